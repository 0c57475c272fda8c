#pragma once

#include "model/BaseModule.h"
#include "model/NetworkAdapter.h"

#include <QtGlobal>

class ModbusParameterAddress;

// Which points of a module a coupler-side channel parameter applies to, and where those
// points lie in the coupler's process image.
namespace remote_io_utils {

// An AI record on a module with word inputs, or a DI record on one with digital inputs.
bool applies_to_inputs(const ModbusParameterAddress &record, const BaseModule::base_module_t &module);
// An AO record on a module with word outputs, or a DO record on one with digital outputs.
bool applies_to_outputs(const ModbusParameterAddress &record, const BaseModule::base_module_t &module);
bool applies_to_module(const ModbusParameterAddress &record, const BaseModule::base_module_t &module);

// The module's input count when the record applies to its inputs, else its output count
// when it applies to its outputs, else 0.
quint16 channel_count(const ModbusParameterAddress &record, const BaseModule::base_module_t &module);

// An input record (DI, AI) gets the module's input offset and input count, an output
// record (DO, AO) its output offset and output count; any other record leaves start and
// count as they were.
void channel_range(const NetworkAdapter::network_adapter_t &coupler, const BaseModule::base_module_t &module,
                   const ModbusParameterAddress &record, int &start, int &count);

} // namespace remote_io_utils
