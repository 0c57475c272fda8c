/*
 * Makes file names for exports, writes their text through write_whole_file and shows the message
 * boxes around an export. The functions share no state and do not call one another, so their
 * order, such as asking about an existing file before writing it, is up to the caller.
 */
#include "export/export_files.h"

#include "base/message_utils.h"
#include "model/remote_io_utils_whole_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringConverter>
#include <QTextStream>

// The messages are the export dialog's texts, whichever export shows them.
namespace remote_io_utils {

QString export_file_name(const QString &display_name, const QString &extension)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    QString name = display_name + extension;
    for (QChar &c : name) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return name;
}

bool write_export_file(const QString &path, const std::function<void(QTextStream &)> &write,
                       QString *error)
{
    // Binary mode: line ends are written by the caller exactly as the format wants them.
    return write_whole_file(path, QIODevice::NotOpen, [&write](QIODevice &file) {
        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::Utf8);
        stream.setGenerateByteOrderMark(false);
        write(stream);
        // QTextStream buffers its text, so a failed write may show in the status only after this
        // flush. Testing the status earlier could report success for a text that never reached the
        // file.
        stream.flush();
        return stream.status() == QTextStream::Ok;
    }, error);
}

QMessageBox::StandardButton ask_replace_existing(QWidget *parent, const QString &path)
{
    if (!QFileInfo::exists(path))
        return QMessageBox::Yes;
    const QString text = QCoreApplication::translate(
        "ExportTagDlg", "File '%1' exists? Do you want to replace it?");
    return ask_question(parent, QMessageBox::Warning, text.arg(path), true);
}

void show_write_failed(QWidget *parent, const QString &file_name, const QString &folder)
{
    const QString text = QCoreApplication::translate(
        "ExportTagDlg", "Failed to write file '%1' in the folder '%2'");
    // Both values go into one arg() call, which fills the markers in a single pass. With chained
    // calls, a "%2" inside the file name would be taken for the folder's marker.
    show_message(parent, QMessageBox::Critical, text.arg(file_name, folder));
}

void show_export_summary(QWidget *parent, const QStringList &file_names, const QString &folder)
{
    if (file_names.isEmpty()) {
        show_message(parent, QMessageBox::Warning,
                     QCoreApplication::translate("ExportTagDlg", "No files has been exported!"));
        return;
    }
    const QString text = QCoreApplication::translate(
        "ExportTagDlg", "Successfully export %1 file(s) '%2' in the folder '%3'");
    // The count fills %1 first; the names and the folder then fill %2 and %3 together, so a "%"
    // sequence in a file name is left as it is.
    show_message(parent, QMessageBox::Information,
                 text.arg(file_names.size()).arg(file_names.join(QLatin1String(", ")), folder));
}

} // namespace remote_io_utils
