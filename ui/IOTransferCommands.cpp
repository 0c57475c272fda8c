/*
 * Carries out the transfers between the shown coupler or module and its station and turns their
 * results into message boxes, log lines and view updates. Both downloads first commit an open
 * edit, then check the station, and connect and write after that. readOnline fetches and passes
 * the result straight to applyRead, which can equally take a read made earlier; a failure is kept
 * inside that result until then.
 */
#include "ui/IOTransferCommands.h"

#include "base/LogTableWidget.h"
#include "base/message_utils.h"
#include "comm/dialogs/failure_reports.h"
#include "comm/dialogs/online_config_check.h"
#include "comm/modbus/connection_exception.h"
#include "ui/DeviceTreeWidgetItem.h"
#include "ui/IOTreeWidget.h"

IOTransferCommands::IOTransferCommands(IOTreeWidget *view, LogTableWidget *log) : view(view), logTable(log) {}

void IOTransferCommands::log(const QString &text) const
{
    if (logTable)
        logTable->addLog(text);
}

bool IOTransferCommands::downloadCouplerOutputs()
{
    const NetworkAdapter::network_adapter_t coupler = view->currentCoupler();
    if (!coupler)
        return false;
    // An editor still open holds a value that has not reached the project yet; without this the
    // old one would be written.
    view->commitEdit();
    // Check, connect and write share one try, so a connection_exception from any of these steps
    // ends in the same box and false.
    try {
        if (!remote_io_utils::check_online_config(view, coupler, view->catalog(), logTable, false))
            return false;
        if (IOTransfer::couplerOutputBits(*coupler).empty()) {
            remote_io_utils::show_message(view, QMessageBox::Critical,
                                          tr("Network coupler has no output bit. Target: %1").arg(coupler->displayName()));
            return false;
        }
        const tvr_modbus::ptr modbus = tvr_modbus::connect(coupler->ip);
        IOTransfer::writeCouplerOutputs(modbus, *coupler);
    } catch (const connection_exception &) {
        remote_io_utils::show_message(view, QMessageBox::Critical,
                                      tr("Connection failed. Please check field of IP and port is correct"));
        return false;
    }
    log(tr("Download output bit is completed. Target: %1").arg(coupler->displayName()));
    return true;
}

bool IOTransferCommands::downloadModuleOutputs()
{
    const NetworkAdapter::network_adapter_t coupler = view->currentCoupler();
    const BaseModule::base_module_t module = view->currentModule();
    if (!coupler || !module)
        return false;
    view->commitEdit();
    try {
        if (!remote_io_utils::check_online_config(view, coupler, view->catalog(), logTable, false))
            return false;
        // Nothing to write counts as success, without connecting or a log line.
        if (IOTransfer::outputWidth(*module) <= 0)
            return true;
        const tvr_modbus::ptr modbus = tvr_modbus::connect(coupler->ip);
        IOTransfer::writeModuleOutputs(modbus, *coupler, module);
    } catch (const connection_exception &) {
        remote_io_utils::show_message(view, QMessageBox::Critical,
                                      tr("Connection failed. Please check field of IP and port is correct"));
        return false;
    }
    if (module->isDigital())
        log(tr("Download output bit is completed. Target: %1").arg(view->title()));
    else if (!module->isMotion())
        log(tr("Download analog output is completed. Target: %1").arg(view->title()));
    return true;
}

bool IOTransferCommands::readOnline(DeviceTreeWidgetItem *item, const NetworkAdapter::network_adapter_t &coupler,
                                    bool quiet)
{
    if (!item || !coupler)
        return false;
    const bool coupler_row = item->isCoupler();
    // A module row is of use only while the view has a current module, because the result is
    // stored there.
    if (!coupler_row && (!item->isModule() || !view->currentModule()))
        return false;
    // A null module asks for the whole coupler.
    return applyRead(IOTransfer::readOnline(coupler, coupler_row ? BaseModule::base_module_t() : view->currentModule()),
                     coupler, coupler_row, quiet);
}

bool IOTransferCommands::applyRead(const IOTransfer::OnlineRead &read, const NetworkAdapter::network_adapter_t &coupler,
                                   bool coupler_row, bool quiet)
{
    // The stored failure is thrown again inside the callback, so report_device_access meets it
    // just as if the read took place there.
    const bool matched = remote_io_utils::report_device_access(view, coupler, view->catalog(), logTable, quiet, [&read] {
        if (read.failure)
            std::rethrow_exception(read.failure);
        return read.config;
    });
    if (!matched)
        return false;
    if (read.noModule) {
        if (!quiet)
            remote_io_utils::show_message(view, QMessageBox::Critical,
                                          tr("This network coupler has no module. Target: %1").arg(coupler->displayName()));
        return false;
    }
    if (coupler_row) {
        IOTransfer::storeOnlineOutputs(*coupler, read.states);
        view->showCouplerImage(coupler, read.states);
    } else {
        // The image is stored in whichever module the view shows now, so the caller has to apply a
        // read while its module is still current.
        IOTransfer::storeOnlineOutputs(view->currentModule(), read.image);
        view->showModuleImage(read.image);
    }
    return true;
}
