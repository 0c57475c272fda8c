#pragma once

#include <QMessageBox>
#include <QString>

class LogTableWidget;
class QWidget;

// Every message box of the program: titled with the application name, the given icon,
// a title bar with a close button only, modal.
namespace remote_io_utils {

void show_message(QWidget *parent, QMessageBox::Icon icon, const QString &text);
void show_message_and_log(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                          LogTableWidget *log);
QMessageBox::StandardButton ask_question(QWidget *parent, QMessageBox::Icon icon,
                                         const QString &text, bool with_cancel = false);

} // namespace remote_io_utils
