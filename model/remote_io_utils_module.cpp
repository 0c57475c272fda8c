/*
 * Picks the profile's parameter group that fits a module's kind and counts the words of a motion
 * group. The other lookups all go through the first module_parameter_group, so the choice is made
 * in one place. Callers get references into the shared profile, and a change made through one is
 * seen by all.
 */
#include "model/remote_io_utils_module.h"

#include "model/ModbusAddressCollection.h"
#include "model/ModbusParameterAddress.h"

namespace remote_io_utils {

ModbusParameterGroup &module_parameter_group(const BaseModule &module)
{
    // The profile lives for the whole process, so the reference stays valid.
    ModbusAddressCollection &profile = *ModbusAddressCollection::instance();
    // Temperature is tested before motion and wins if both hold.
    if (module.isTemperature())
        return profile.temperatureParameters;
    if (module.isMotion())
        return profile.motionParameters;
    return profile.analogParameters;
}

ModbusParameterGroup &module_parameter_group(const BaseModule::base_module_t &module)
{
    // The pointer is dereferenced unchecked, so it must not be null.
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

int motion_group_word_count(const ModbusParameterAddress &record)
{
    int words = 0;
    if (record.Children) {
        for (const ModbusParameterAddress &child : *record.Children) {
            const int size = child.motionObjectSize();
            // Children of 1, 2 and 4 bytes add 1 + 1 + 2 = 4 words.
            words += size == 4 ? 2 : (size > 0 ? 1 : 0);
        }
    }
    return words;
}

} // namespace remote_io_utils
