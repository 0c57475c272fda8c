/*
 * Matches a coupler-side channel record with the points of a module and finds where those points
 * lie. A match needs both the record's kind and a module that has such points. channel_count
 * builds on that match, while channel_range goes by the record's direction alone.
 */
#include "model/module_channels.h"

#include "model/ModbusParameterAddress.h"

namespace remote_io_utils {

bool applies_to_inputs(const ModbusParameterAddress &record, const BaseModule::base_module_t &module)
{
    return (record.isAnalogInput() && module->hasWordInputs()) || (record.isDigitalInput() && module->hasDigitalInputs());
}

bool applies_to_outputs(const ModbusParameterAddress &record, const BaseModule::base_module_t &module)
{
    return (record.isAnalogOutput() && module->hasWordOutputs())
           || (record.isDigitalOutput() && module->hasDigitalOutputs());
}

bool applies_to_module(const ModbusParameterAddress &record, const BaseModule::base_module_t &module)
{
    return applies_to_inputs(record, module) || applies_to_outputs(record, module);
}

quint16 channel_count(const ModbusParameterAddress &record, const BaseModule::base_module_t &module)
{
    // Inputs are tested first, so a record that applied to both directions would get the input
    // count.
    if (applies_to_inputs(record, module))
        return module->inputCount();
    if (applies_to_outputs(record, module))
        return module->outputCount();
    return 0;
}

void channel_range(const NetworkAdapter::network_adapter_t &coupler, const BaseModule::base_module_t &module,
                   const ModbusParameterAddress &record, int &start, int &count)
{
    // Leaving before the offsets are fetched keeps start and count untouched, so the caller must
    // have given them values beforehand.
    if (!record.isInput() && !record.isOutput())
        return;
    int inputOffset = 0;
    int outputOffset = 0;
    coupler->moduleRegisterOffsets(module, inputOffset, outputOffset);
    if (record.isInput()) {
        start = inputOffset;
        count = module->inputCount();
    } else {
        start = outputOffset;
        count = module->outputCount();
    }
}

} // namespace remote_io_utils
