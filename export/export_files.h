#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;
class QWidget;

// Files the exports write: named after a coupler and written whole or not at all.
namespace remote_io_utils {

// The coupler's display name with `extension` (".csv", ".eds"), each character that a file
// name cannot hold (\ / : * ? " < > | and control characters) replaced by "_".
QString export_file_name(const QString &display_name, const QString &extension);

// Writes `path` through `write` as UTF-8 without byte-order mark. The text goes to a
// temporary file that replaces the old one only when it is complete, so a failure leaves
// any previous file as it was and no partial file behind. Returns false when the file
// cannot be created or written; `error` then says why.
bool write_export_file(const QString &path, const std::function<void(QTextStream &)> &write,
                       QString *error = nullptr);

// Yes when nothing is at `path`; else the answer (Yes, No or Cancel) to the question
// whether to replace the file there.
QMessageBox::StandardButton ask_replace_existing(QWidget *parent, const QString &path);

// The critical box for a file that could not be written.
void show_write_failed(QWidget *parent, const QString &file_name, const QString &folder);

// The summary after an export: the files written, or that none was.
void show_export_summary(QWidget *parent, const QStringList &file_names, const QString &folder);

} // namespace remote_io_utils
