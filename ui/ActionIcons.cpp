/*
 * Decodes PNG resources with libpng and hands them to the form's actions as icons. set() walks a
 * fixed table that pairs a form member with a file name and passes the full resource path to
 * fromPng(). That reads the bytes and lets decoded() turn them into a QImage. A null image is the
 * one sign of failure, and the icon is then made straight from the resource path.
 */
#include "ui/ActionIcons.h"

#include "ui_TavrelOndrix.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

#include <png.h>

namespace {

// 8-bit straight alpha in the byte order of QImage::Format_ARGB32 on this machine.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr png_uint_32 argb32_format = PNG_FORMAT_BGRA;
#else
constexpr png_uint_32 argb32_format = PNG_FORMAT_ARGB;
#endif

// Two calls share the state in `image`: the first reads the header and gives the size, the second
// writes the pixels straight into the QImage buffer.
QImage decoded(const QByteArray &png)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.constData(), size_t(png.size())))
        return {};
    // Set only after the first call, which stores the file's own format here and would overwrite
    // an earlier choice.
    image.format = argb32_format;
    QImage pixels(int(image.width), int(image.height), QImage::Format_ARGB32);
    if (pixels.isNull()) {
        // The finishing call is not reached on this path, so the decoder's memory has to be
        // released by hand.
        png_image_free(&image);
        return {};
    }
    // Frees the decoder whether or not it succeeds.
    if (!png_image_finish_read(&image, nullptr, pixels.bits(), pixels.bytesPerLine(), nullptr))
        return {};
    return pixels;
}

struct ActionIcon
{
    // A pointer to member, so the table needs no form until set() applies it to one.
    QAction *Ui::TavrelOndrix::*action;
    const char *file;
};

const ActionIcon action_icon_files[] = {
    {&Ui::TavrelOndrix::actionOpen, "open.png"},
    {&Ui::TavrelOndrix::actionNew, "new.png"},
    {&Ui::TavrelOndrix::actionSave, "save.png"},
    {&Ui::TavrelOndrix::actionSave_As, "save_as.png"},
    {&Ui::TavrelOndrix::actionNetwork_Adapter, "add_network_coupler.png"},
    {&Ui::TavrelOndrix::actionModule, "add_module.png"},
    {&Ui::TavrelOndrix::actionMove_Up, "move_up.png"},
    {&Ui::TavrelOndrix::actionMove_Down, "move_down.png"},
    {&Ui::TavrelOndrix::actionDelete, "delete.png"},
    {&Ui::TavrelOndrix::actionAutomatic_Scan, "automatic_scan.png"},
    {&Ui::TavrelOndrix::actionCompare_with_Offline, "compare_with_offline.png"},
    {&Ui::TavrelOndrix::actionDownload, "download.png"},
    {&Ui::TavrelOndrix::actionDownload_All, "download_all.png"},
    {&Ui::TavrelOndrix::actionUpload, "upload.png"},
    {&Ui::TavrelOndrix::actionUpload_All, "upload_all.png"},
    {&Ui::TavrelOndrix::actionStart_Monitoring, "start_monitoring.png"},
    {&Ui::TavrelOndrix::actionMonitoring_Once, "monitor_once.png"},
    {&Ui::TavrelOndrix::actionStop_Monitoring, "stop_monitoring.png"},
    {&Ui::TavrelOndrix::actionAbout, "about.png"},
    {&Ui::TavrelOndrix::actionHigh_Speed_Setting, "high_speed_setting.png"},
};

} // namespace

namespace action_icons {

QIcon fromPng(const QString &resource)
{
    QFile file(resource);
    const QImage pixels = file.open(QIODevice::ReadOnly) ? decoded(file.readAll()) : QImage();
    if (pixels.isNull())
        return QIcon(resource);
    return QIcon(QPixmap::fromImage(pixels));
}

void set(Ui::TavrelOndrix &form)
{
    // The form's actions must exist by now. "open.png" is read from ":/Images/resource/open.png".
    for (const ActionIcon &icon : action_icon_files)
        (form.*icon.action)->setIcon(fromPng(QStringLiteral(":/Images/resource/") + QLatin1String(icon.file)));
}

} // namespace action_icons
