#include "comm/modbus/error_codes.h"

#include "model/ModbusAddressCollection.h"

#include <algorithm>
#include <array>

namespace remote_io_utils {
namespace {

// The first word of the monitor's registers at `address`; 0 without reading when the
// profile gives the monitor no registers (a zero-length request would only be refused).
quint16 read_code(const tvr_modbus::ptr &connection, int address, int length)
{
    if (length <= 0)
        return 0;
    std::array<uint16_t, MaxErrorCodeWords> words{};
    connection->read_registers(address, std::min(length, MaxErrorCodeWords), words.data());
    return words[0];
}

} // namespace

monitor_address profile_monitor(const QString &text_id)
{
    // A copy, so a monitor the profile lacks is not inserted into it.
    return ModbusAddressCollection::instance()->monitorRegistry->monitors.value(text_id);
}

monitor_address coupler_error_monitor()
{
    return profile_monitor(QStringLiteral("CouplerErrorCode"));
}

quint16 read_coupler_error_code(const tvr_modbus::ptr &connection)
{
    const monitor_address monitor = coupler_error_monitor();
    return read_code(connection, monitor.Address, monitor.Length);
}

std::vector<ModuleErrorCode> read_module_error_codes(const tvr_modbus::ptr &connection,
                                                     const NetworkAdapter &coupler)
{
    const boost::shared_ptr<ModbusAddressCollection> profile = ModbusAddressCollection::instance();
    const monitor_address analog = profile_monitor(QStringLiteral("ANErrorCode"));
    const monitor_address temperature = profile_monitor(QStringLiteral("TRErrorCode"));

    std::vector<ModuleErrorCode> codes;
    // The built-in terminals come first and are not checked; slots count the modules after them.
    const int first = coupler.hasBuiltInModules() ? 2 : 0;
    for (int index = first; index < int(coupler.modules.size()); ++index) {
        const BaseModule::base_module_t &module = coupler.modules[size_t(index)];
        if (!module || module->isDigital() || module->isMotion())
            continue;
        const int slot = index - first;
        ModuleErrorCode read;
        read.index = index;
        const ModbusParameterGroup *group = nullptr;
        if (module->isTemperature()) {
            read.monitor = temperature;
            group = &profile->temperatureParameters;
        } else if (module->isAnalog() && !module->isUnknown()) {
            read.monitor = analog;
            group = &profile->analogParameters;
        }
        // A kind of its own has no monitor.
        if (!group)
            continue;
        read.code = read_code(connection, group->address(slot, read.monitor.Address), read.monitor.Length);
        codes.push_back(read);
    }
    return codes;
}

} // namespace remote_io_utils
