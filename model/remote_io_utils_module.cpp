#include "remote_io_utils_module.h"

#include "ModbusAddressCollection.h"

namespace remote_io_utils {

ModbusParameterGroup &module_parameter_group(const BaseModule &module)
{
    // The profile lives for the whole process, so the reference stays valid.
    ModbusAddressCollection &profile = *ModbusAddressCollection::instance();
    if (module.isTemperature())
        return profile.temperatureParameters;
    if (module.isMotion())
        return profile.motionParameters;
    return profile.analogParameters;
}

ModbusParameterGroup &module_parameter_group(const BaseModule::base_module_t &module)
{
    return module_parameter_group(*module);
}

ModbusParameterAddressVector &module_channel_parameters(const BaseModule &module)
{
    return module_parameter_group(module).parameters;
}

ModbusParameterAddressVector &module_channel_parameters(const BaseModule::base_module_t &module)
{
    return module_parameter_group(*module).parameters;
}

} // namespace remote_io_utils
