/*
 * Turns the error codes a station reports into log lines and row flags. Each check reads over the
 * caller's open connection and hands the result to its apply counterpart, so codes read beforehand
 * are reported in the same way. A coupler's code is only logged, while a module's code also sets
 * or clears the flag of its row; the colours are left alone here.
 */
#include "ui/DeviceErrorCheck.h"

#include "base/LogTableWidget.h"
#include "model/ModbusAddressCollection.h"
#include "ui/DeviceTreeWidgetItem.h"

void DeviceErrorCheck::log_error(const QString &target, quint16 code, const monitor_address &monitor) const
{
    // The registry's text serves as a translation key at run time, so a text the translations lack
    // is logged as it stands.
    const QString text = ModbusAddressCollection::instance()->monitorRegistry->codeText(monitor, code);
    log->addLog(tr("Target: %1 has error. Error code: %2. Error message: %3")
                    .arg(target)
                    .arg(code)
                    .arg(tr(text.toUtf8().constData())));
}

bool DeviceErrorCheck::check_coupler_error(const tvr_modbus::ptr &connection,
                                           DeviceTreeWidgetItem *coupler_item) const
{
    // A null row or a module row ends here, before anything is read from the station.
    if (!coupler_item || !coupler_item->coupler())
        return false;
    return apply_coupler_error(remote_io_utils::read_coupler_error_code(connection), coupler_item);
}

bool DeviceErrorCheck::apply_coupler_error(quint16 code, DeviceTreeWidgetItem *coupler_item) const
{
    const NetworkAdapter::network_adapter_t coupler = coupler_item ? coupler_item->coupler() : nullptr;
    if (!coupler || code == 0)
        return false;
    log_error(coupler->displayName(), code, remote_io_utils::coupler_error_monitor());
    return true;
}

bool DeviceErrorCheck::check_module_errors(const tvr_modbus::ptr &connection,
                                           DeviceTreeWidgetItem *coupler_item) const
{
    const NetworkAdapter::network_adapter_t coupler = coupler_item ? coupler_item->coupler() : nullptr;
    if (!coupler)
        return false;
    return apply_module_errors(remote_io_utils::read_module_error_codes(connection, *coupler), coupler_item);
}

bool DeviceErrorCheck::apply_module_errors(const std::vector<remote_io_utils::ModuleErrorCode> &codes,
                                           DeviceTreeWidgetItem *coupler_item) const
{
    const NetworkAdapter::network_adapter_t coupler = coupler_item ? coupler_item->coupler() : nullptr;
    if (!coupler)
        return false;
    bool found = false;
    for (const remote_io_utils::ModuleErrorCode &read : codes) {
        // A child's index is its module's position on the coupler.
        DeviceTreeWidgetItem *module_item = coupler_item->childItem(read.index);
        // With three modules, index 3 is skipped; a negative index finds no child row, so the
        // size_t cast below never sees one.
        if (!module_item || read.index >= int(coupler->modules.size()))
            continue;
        if (read.code == 0) {
            module_item->setError(false);
            continue;
        }
        log_error(coupler->modules[size_t(read.index)]->label(read.index), read.code, read.monitor);
        module_item->setError(true);
        found = true;
    }
    return found;
}

bool DeviceErrorCheck::check_device_errors(const tvr_modbus::ptr &connection,
                                           DeviceTreeWidgetItem *coupler_item) const
{
    // Both results are stored before they are combined: with || between the calls, a coupler error
    // would skip the module check and leave the module flags stale.
    const bool coupler_error = check_coupler_error(connection, coupler_item);
    const bool module_error = check_module_errors(connection, coupler_item);
    return coupler_error || module_error;
}
