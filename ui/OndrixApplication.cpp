/*
 * Catches standard exceptions that escape event delivery and reports them, so the event loop goes
 * on. notify() passes the failure to reportFailure(), which gets its text from failureText() and
 * writes it to the console and, when one is set, to the log table. That table is static state
 * shared by all callers and set through setFailureLog().
 */
#include "ui/OndrixApplication.h"

#include "base/LogTableWidget.h"
#include "comm/dialogs/failure_reports.h"
#include "comm/modbus/connection_exception.h"
#include "comm/modbus/firmware_not_support_analog_module_exception.h"
#include "comm/modbus/missing_profile_entry_exception.h"
#include "model/no_such_element_exception.h"

#include <QtDebug>

namespace {

QPointer<LogTableWidget> &failure_log()
{
    // The QPointer turns null when the table is destroyed, so a later failure goes to the console
    // only.
    static QPointer<LogTableWidget> log;
    return log;
}

} // namespace

OndrixApplication::OndrixApplication(int &argc, char **argv) : QApplication(argc, argv) {}

void OndrixApplication::setFailureLog(LogTableWidget *log)
{
    failure_log() = log;
}

QString OndrixApplication::failureText(const std::exception &failure)
{
    if (const auto *missing = dynamic_cast<const no_such_element_exception *>(&failure))
        return tr("Operation failed. The coupler profile has no parameter '%1'.")
            .arg(QString::fromUtf8(missing->message ? missing->message : ""));
    if (const auto *missing = dynamic_cast<const remote_io_utils::missing_profile_entry_exception *>(&failure))
        return tr("Operation failed. The coupler profile has no parameter '%1'.")
            .arg(QString::fromStdString(missing->textId));
    if (const auto *refused = dynamic_cast<const remote_io_utils::firmware_not_support_analog_module_exception *>(&failure))
        return remote_io_utils::firmware_not_supported_text(refused->revision);
    if (const auto *connection = dynamic_cast<const connection_exception *>(&failure))
        return remote_io_utils::connection_failure_text(connection->adapter());
    // Reached only when no type above matched, as those carry details for a more exact text.
    return tr("Operation failed. %1").arg(QString::fromLocal8Bit(failure.what()));
}

void OndrixApplication::reportFailure(const std::exception &failure)
{
    const QString text = failureText(failure);
    qCritical().noquote() << text;
    if (LogTableWidget *log = failure_log())
        log->addLog(text);
}

bool OndrixApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &failure) {
        reportFailure(failure);
    }
    // The event counts as not handled. Exceptions not derived from std::exception are not caught
    // here.
    return false;
}
