#pragma once

#include "model/BaseModule.h"

class ModbusParameterAddress;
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

// The words a motion group's value counts per child: 1 for an 8- or 16-bit child, 2 for a
// 32-bit one, 0 for any other. The value itself holds twice as many (two words per child slot).
int motion_group_word_count(const ModbusParameterAddress &record);

} // namespace remote_io_utils
