/*
 * Builds and runs the message boxes in run_box, which returns only once the box is closed; exec()
 * runs its own event loop meanwhile, so timers still fire.
 */
#include "base/message_utils.h"

#include "base/LogTableWidget.h"

#include <QCoreApplication>

namespace remote_io_utils {
namespace {

QMessageBox::StandardButton run_box(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                    QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, buttons, parent,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Replaces the flags given to the constructor; CustomizeWindowHint turns off the default title
    // bar hints, so only those named here remain.
    box.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                       | Qt::WindowCloseButtonHint);
    // Has to be set before exec() shows the box. Without a parent there is no single window to
    // block, so the whole application is blocked.
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void show_message(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    run_box(parent, icon, text, QMessageBox::Ok);
}

void show_message_and_log(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                          LogTableWidget *log)
{
    run_box(parent, icon, text, QMessageBox::Ok);
    // Logged after the box is closed, so the entry carries that time.
    if (log)
        log->addLog(text);
}

QMessageBox::StandardButton ask_question(QWidget *parent, QMessageBox::Icon icon,
                                         const QString &text, bool with_cancel)
{
    // Closing the box without a choice counts as No, or as Cancel when that button is there.
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (with_cancel)
        buttons |= QMessageBox::Cancel;
    return run_box(parent, icon, text, buttons);
}

} // namespace remote_io_utils
