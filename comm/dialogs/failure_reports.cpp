/*
 * Turns failed device access into texts for the user, the log or both. report_device_access() is
 * the central path: it runs the access it is given, passes a normal outcome to
 * report_online_config(), and sends each of three exception types to its own report function.
 * Those functions build their text with the *_text() helpers and use the quiet flag to decide
 * whether a box appears. show_connection_failed() stands apart, with a fixed text and no log.
 */
#include "comm/dialogs/failure_reports.h"

#include "base/LogTableWidget.h"
#include "base/message_utils.h"
#include "comm/dialogs/online_config_check.h"
#include "comm/modbus/connection_exception.h"
#include "comm/modbus/firmware_not_support_analog_module_exception.h"
#include "comm/modbus/missing_profile_entry_exception.h"

#include <QObject>

namespace remote_io_utils {

// A null adapter is allowed and leaves the target name empty.
QString connection_failure_text(const NetworkAdapter::network_adapter_t &adapter)
{
    return QObject::tr("Failed to connect to network coupler. Please check field of IP is "
                       "correct. Target: %1.")
        .arg(adapter ? adapter->displayName() : QString());
}

QString firmware_not_supported_text(const std::string &revision)
{
    return QObject::tr("Operation failed. Current firmware version of this coupler is '%1'. "
                       "Please update the firmware of coupler to version above '1.0.1.0' for "
                       "supporting analog and temperature module.")
        .arg(QString::fromStdString(revision));
}

QString missing_profile_entry_text(const NetworkAdapter::network_adapter_t &adapter,
                                   const std::string &text_id)
{
    // Both values go into one arg() call, so a "%2" inside text_id is not taken for the target's
    // place.
    return QObject::tr("Operation failed. The coupler profile has no parameter '%1'. Target: %2")
        .arg(QString::fromStdString(text_id), adapter ? adapter->displayName() : QString());
}

void report_missing_profile_entry(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                                  const std::string &text_id, LogTableWidget *log, bool quiet)
{
    // The log line is written whether quiet or not; quiet only drops the box.
    const QString text = missing_profile_entry_text(adapter, text_id);
    if (log)
        log->addLog(text);
    if (!quiet)
        show_message(parent, QMessageBox::Critical, text);
}

void report_connection_failure(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                               LogTableWidget *log, bool quiet)
{
    const QString text = connection_failure_text(adapter);
    // Logged first, so the row exists while the box is open.
    if (log)
        log->addLog(text);
    if (!quiet)
        show_message(parent, QMessageBox::Critical, text);
}

void report_firmware_not_supported(QWidget *parent, const std::string &revision,
                                   LogTableWidget *log, bool quiet)
{
    const QString text = firmware_not_supported_text(revision);
    // Only the quiet path needs the null test on log here; the other path hands the pointer on to
    // show_message_and_log().
    if (quiet) {
        if (log)
            log->addLog(text);
        return;
    }
    show_message_and_log(parent, QMessageBox::Warning, text, log);
}

// access must hold a callable: an empty std::function throws std::bad_function_call, which is not
// caught here. Other exception types also pass through to the caller.
bool report_device_access(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                          const ModuleList::module_list_t &modules, LogTableWidget *log, bool quiet,
                          const std::function<OnlineConfig()> &access)
{
    try {
        // access() is evaluated as an argument inside the try, so when it throws,
        // report_online_config() is not entered and one report appears, not two.
        return report_online_config(parent, adapter, modules, log, quiet, access());
    } catch (const connection_exception &) {
        report_connection_failure(parent, adapter, log, quiet);
    } catch (const firmware_not_support_analog_module_exception &e) {
        report_firmware_not_supported(parent, e.revision, log, quiet);
    } catch (const missing_profile_entry_exception &e) {
        report_missing_profile_entry(parent, adapter, e.textId, log, quiet);
    }
    // Reached after any of the three handlers, so a reported failure gives the same false as a
    // station that differs.
    return false;
}

void show_connection_failed()
{
    show_message(nullptr, QMessageBox::Warning,
                 QObject::tr("Connection failed. Please check field of IP and port is correct."));
}

} // namespace remote_io_utils
