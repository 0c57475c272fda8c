#pragma once

#include "BaseModule.h"

class ModbusParameterGroup;
class ModbusParameterAddressVector;

// Where a module's own parameters live in the profile.
namespace remote_io_utils {

// temperatureParameters for a temperature module, motionParameters for a motion module,
// analogParameters for every other module (digital and NA included).
ModbusParameterGroup &module_parameter_group(const BaseModule &module);
ModbusParameterGroup &module_parameter_group(const BaseModule::base_module_t &module);
// That group's parameter list.
ModbusParameterAddressVector &module_channel_parameters(const BaseModule &module);
ModbusParameterAddressVector &module_channel_parameters(const BaseModule::base_module_t &module);

} // namespace remote_io_utils
