/*
 * Exports tag data coupler by coupler: a name is derived from the coupler, joined to the target
 * folder, put to the user and then given to the file writer, which fills the file through a
 * callback. Names whose write succeeded are collected, and that list feeds both the summary box
 * and the return value.
 */
#include "export/TagFileExporter.h"

#include "export/TagCsvWriter.h"
#include "export/export_files.h"

#include <QDir>
#include <QMessageBox>

TagFileExporter::TagFileExporter(const QString &folder, QWidget *parent)
    : folder(folder), parent(parent)
{
}

QString TagFileExporter::fileName(const NetworkAdapter &coupler)
{
    return remote_io_utils::export_file_name(coupler.displayName(), QStringLiteral(".csv"));
}

QStringList TagFileExporter::exportCouplers(const std::vector<NetworkAdapter::network_adapter_t> &couplers)
{
    QStringList exported;
    for (const NetworkAdapter::network_adapter_t &coupler : couplers) {
        const QString name = fileName(*coupler);
        const QString path = QDir(folder).filePath(name);
        const QMessageBox::StandardButton answer = remote_io_utils::ask_replace_existing(parent, path);
        // Leaves the loop but not the method, so files written before Cancel still reach the
        // summary.
        if (answer == QMessageBox::Cancel)
            break;
        if (answer != QMessageBox::Yes)
            continue;
        const bool written = remote_io_utils::write_export_file(path, [&coupler](QTextStream &stream) {
            TagCsvWriter::writeCouplerTags(stream, coupler);
        });
        if (written)
            exported << name;
        else
            remote_io_utils::show_write_failed(parent, name, folder);
    }
    remote_io_utils::show_export_summary(parent, exported, folder);
    return exported;
}
