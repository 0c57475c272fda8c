/*
 * Turns one coupler into an EDS file and then, for a base model, aligns the device with the chosen
 * option. exportCoupler settles the replace question before it builds anything, so a refusal
 * leaves file and device alone. The device is contacted only after a successful write.
 */
#include "export/EdsFileExporter.h"

#include "export/AssemblySizeEnhancement.h"
#include "export/eds_writer.h"
#include "export/export_files.h"

#include <QDir>
#include <QMessageBox>

EdsFileExporter::EdsFileExporter(const QString &folder, QWidget *parent) : folder(folder), parent(parent) {}

QString EdsFileExporter::fileName(const NetworkAdapter &coupler)
{
    return remote_io_utils::export_file_name(coupler.displayName(), QStringLiteral(".eds"));
}

EdsFileExporter::Result EdsFileExporter::exportCoupler(const NetworkAdapter::network_adapter_t &coupler,
                                                       const Options &options)
{
    const QString name = fileName(*coupler);
    const QString path = QDir(folder).filePath(name);
    const QMessageBox::StandardButton answer = remote_io_utils::ask_replace_existing(parent, path);
    if (answer == QMessageBox::Cancel)
        return Result::Cancelled;
    // An answer other than Yes or Cancel passes over this coupler only, which callers can tell
    // apart from Cancelled.
    if (answer != QMessageBox::Yes)
        return Result::Skipped;

    eds_writer writer;
    writer.set_options(quint16(coupler->modelCode), options.puCounterMode, options.assemblySizeEnhancement,
                       options.minRevision);
    writer.set_modules(coupler);
    if (!writer.write_eds(path)) {
        remote_io_utils::show_write_failed(parent, name, folder);
        return Result::Failed;
    }
    // apply returns nothing, so an offline device or a declined question still gives Exported: the
    // result speaks of the file alone.
    if (coupler->isBaseModel())
        AssemblySizeEnhancement(coupler, parent).apply(options.assemblySizeEnhancement);
    return Result::Exported;
}
