#include "ui/DeviceErrorCheck.h"

#include "ui/DeviceTreeWidgetItem.h"
#include "base/LogTableWidget.h"
#include "model/ModbusAddressCollection.h"

#include <algorithm>
#include <array>

namespace {

const QString coupler_monitor = QStringLiteral("CouplerErrorCode");
const QString analog_monitor = QStringLiteral("ANErrorCode");
const QString temperature_monitor = QStringLiteral("TRErrorCode");

// A copy, so a monitor the profile lacks is not inserted into it.
monitor_address profile_monitor(const QString &text_id)
{
    return ModbusAddressCollection::instance()->monitorRegistry->monitors.value(text_id);
}

} // namespace

quint16 DeviceErrorCheck::read_code(const tvr_modbus::ptr &connection, int address, int length)
{
    // A family without a monitor (or a profile without it) has nothing to read; a zero-length
    // request would only be refused by the station.
    if (length <= 0)
        return 0;
    std::array<uint16_t, MaxCodeWords> words{};
    connection->read_registers(address, std::min(length, MaxCodeWords), words.data());
    return words[0];
}

void DeviceErrorCheck::log_error(const QString &target, quint16 code, const monitor_address &monitor) const
{
    const QString text = ModbusAddressCollection::instance()->monitorRegistry->codeText(monitor, code);
    log->addLog(tr("Target: %1 has error. Error code: %2. Error message: %3")
                    .arg(target)
                    .arg(code)
                    .arg(tr(text.toUtf8().constData())));
}

bool DeviceErrorCheck::check_coupler_error(const tvr_modbus::ptr &connection,
                                           DeviceTreeWidgetItem *coupler_item) const
{
    const NetworkAdapter::network_adapter_t coupler = coupler_item ? coupler_item->coupler() : nullptr;
    if (!coupler)
        return false;
    const monitor_address monitor = profile_monitor(coupler_monitor);
    const quint16 code = read_code(connection, monitor.Address, monitor.Length);
    if (code == 0)
        return false;
    log_error(coupler->displayName(), code, monitor);
    return true;
}

bool DeviceErrorCheck::check_module_errors(const tvr_modbus::ptr &connection,
                                           DeviceTreeWidgetItem *coupler_item) const
{
    const NetworkAdapter::network_adapter_t coupler = coupler_item ? coupler_item->coupler() : nullptr;
    if (!coupler)
        return false;
    const boost::shared_ptr<ModbusAddressCollection> profile = ModbusAddressCollection::instance();
    const monitor_address analog = profile_monitor(analog_monitor);
    const monitor_address temperature = profile_monitor(temperature_monitor);

    bool found = false;
    // The built-in terminals come first and are not checked; slots count the modules after them.
    const int first = coupler->hasBuiltInModules() ? 2 : 0;
    for (int index = first; index < coupler_item->childCount(); ++index) {
        DeviceTreeWidgetItem *module_item = coupler_item->childItem(index);
        const BaseModule::base_module_t module = module_item ? module_item->module() : nullptr;
        if (!module || module->isDigital() || module->isMotion())
            continue;
        const int slot = index - first;
        monitor_address monitor;  // a kind of its own has no monitor
        const ModbusParameterGroup *group = nullptr;
        if (module->isTemperature()) {
            monitor = temperature;
            group = &profile->temperatureParameters;
        } else if (module->isAnalog() && !module->isUnknown()) {
            monitor = analog;
            group = &profile->analogParameters;
        }
        if (!group)
            continue;
        const quint16 code = read_code(connection, group->address(slot, monitor.Address), monitor.Length);
        if (code == 0) {
            module_item->setError(false);
            continue;
        }
        log_error(module->label(index), code, monitor);
        module_item->setError(true);
        found = true;
    }
    return found;
}

bool DeviceErrorCheck::check_device_errors(const tvr_modbus::ptr &connection,
                                           DeviceTreeWidgetItem *coupler_item) const
{
    const bool coupler_error = check_coupler_error(connection, coupler_item);
    const bool module_error = check_module_errors(connection, coupler_item);
    return coupler_error || module_error;
}
