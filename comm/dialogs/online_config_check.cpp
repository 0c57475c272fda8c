/*
 * Turns the outcome of the online check into a bool and tells the user about anything but a match.
 * check_online_config() reads the station itself, while report_online_config() takes an outcome
 * the caller already has. Quiet callers get log lines only; others get a box and, for a
 * difference, the comparison dialog.
 */
#include "comm/dialogs/online_config_check.h"

#include "base/LogTableWidget.h"
#include "base/message_utils.h"
#include "comm/dialogs/CompareOfflineDlg.h"

#include <QCoreApplication>
#include <QObject>

namespace remote_io_utils {

// There is no try here, so whatever read_online_config() throws reaches the caller unreported,
// unlike in report_device_access().
bool check_online_config(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                         const ModuleList::module_list_t &modules, LogTableWidget *log, bool quiet)
{
    return report_online_config(parent, adapter, modules, log, quiet, read_online_config(adapter));
}

bool report_online_config(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                          const ModuleList::module_list_t &modules, LogTableWidget *log, bool quiet,
                          OnlineConfig outcome)
{
    switch (outcome) {
    case OnlineConfig::Matches:
        return true;
    case OnlineConfig::UnknownModule: {
        const QString text = QObject::tr("Detect unrecognized module(s). Please download newer "
                                         "version of %1.")
                                 .arg(QCoreApplication::applicationName());
        // Quiet callers (monitoring) must not block on a box.
        if (quiet) {
            if (log)
                log->addLog(text);
        } else {
            show_message(parent, QMessageBox::Critical, text);
        }
        return false;
    }
    // Leaves the switch for the code below, which handles a difference.
    case OnlineConfig::Differs:
        break;
    }
    if (quiet) {
        if (log)
            log->addLog(QObject::tr("Module setting is different between online and offline. "
                                    "Target: %1")
                            .arg(adapter->displayName()));
        return false;
    }
    show_message(parent, QMessageBox::Critical,
                 QObject::tr("Offline and online configuration is different. Please correct "
                             "problems according to next dialog."));
    // Passing true makes the dialog read the station again, so its rows show the modules at that
    // moment, not those behind outcome.
    CompareOfflineDlg dialog(adapter, modules, true, log, parent);
    dialog.exec();
    // Still false after the dialog closes: the operation is not resumed and has to be started
    // again.
    return false;
}

} // namespace remote_io_utils
