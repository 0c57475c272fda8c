/*
 * Moves process-image values between the project's modules and a station, choosing bit or register
 * requests by module family. Writes take the project outputs, while reads fill plain result
 * structures first and store the outputs as online outputs in a separate step. That split lets
 * readOnline work without touching the project, leaving the storing to its caller.
 * takeOnlineOutputs closes the loop by turning stored online outputs into project outputs. Module
 * addresses come from the coupler's module order, so the project must match the station before
 * values are moved.
 */
#include "comm/modbus/IOTransfer.h"
#include "model/ModbusAddressCollection.h"

#include "model/AnalogModule.h"
#include "model/DigitalModule.h"
#include "model/MotionModule.h"
#include "comm/modbus/device_checks.h"
#include "model/remote_io_utils_convert.h"

#include <algorithm>

namespace {

// Copies at most count leading words, clamped to what the container holds; a negative count gives
// an empty result instead of an invalid iterator range.
template <typename Words>
std::vector<quint16> firstWords(const Words &words, int count)
{
    count = std::min<int>(count, int(words.size()));
    return std::vector<quint16>(words.begin(), words.begin() + std::max(count, 0));
}

// Copies the shorter of the two lengths. Words beyond what was read keep their earlier values, so
// a short read does not clear the rest.
template <typename Words>
void storeWords(Words &words, const std::vector<quint16> &read)
{
    std::copy_n(read.begin(), std::min(read.size(), words.size()), words.begin());
}

// Returns one byte per point, from coils or from discrete inputs. These are separate Modbus
// tables, so the same address means a different point in each. A count of 0 or less returns an
// empty vector without a request.
std::vector<uint8_t> readBits(const tvr_modbus::ptr &modbus, bool coils, int address, int count)
{
    std::vector<uint8_t> bits(size_t(std::max(count, 0)), 0);
    if (count <= 0)
        return bits;
    if (coils)
        modbus->read_bits(address, count, bits.data());
    else
        modbus->read_input_bits(address, count, bits.data());
    return bits;
}

std::vector<quint16> readWords(const tvr_modbus::ptr &modbus, int address, int count)
{
    std::vector<quint16> words(size_t(std::max(count, 0)), 0);
    if (count > 0)
        modbus->read_registers(address, count, words.data());
    return words;
}

// Packs up to 32 points into one value with the point at from in bit 0. Points missing at the end
// are left out: with 10 bits, from 8 and count 4, only 2 are packed.
quint32 packBits(const std::vector<uint8_t> &bits, size_t from, int count)
{
    // Clamping from to the size before subtracting keeps the unsigned difference from wrapping to
    // a huge count when from lies past the end.
    const int available = int(std::min(bits.size() - std::min(bits.size(), from), size_t(std::max(count, 0))));
    return available > 0 ? remote_io_utils::bytes_to_bits(bits.data() + from, std::min(available, 32)) : 0;
}

} // namespace

// The family flag is tested before the cast, and both must agree; callers therefore treat null as
// either an empty pointer or another family.
DigitalModule *IOTransfer::asDigital(const BaseModule::base_module_t &module)
{
    return module && module->isDigital() ? dynamic_cast<DigitalModule *>(module.get()) : nullptr;
}

AnalogModule *IOTransfer::asAnalog(const BaseModule::base_module_t &module)
{
    return module && module->isAnalogFamily() ? dynamic_cast<AnalogModule *>(module.get()) : nullptr;
}

MotionModule *IOTransfer::asMotion(const BaseModule::base_module_t &module)
{
    return module && module->isMotion() ? dynamic_cast<MotionModule *>(module.get()) : nullptr;
}

// Caps the declared output count at the storage of the module's class, so loops and copies over
// project values stay within it. A module of no known family keeps its own count.
int IOTransfer::outputWidth(const BaseModule &module)
{
    int capacity = module.outputCount();
    if (module.isDigital())
        capacity = DigitalModule::MaxOutputs;
    else if (module.isMotion())
        capacity = MotionModule::MaxOutputs;
    else if (module.isAnalogFamily())
        capacity = AnalogModule::MaxOutputs;
    return std::min<int>(module.outputCount(), capacity);
}

// Builds one byte per coil by appending modules in order. With modules of 8 and 4 outputs, the
// second one's first point lands at index 8. Points from index 32 up are sent as 0, because
// shifting a 32-bit value that far is undefined.
std::vector<uint8_t> IOTransfer::couplerOutputBits(const NetworkAdapter &coupler)
{
    std::vector<uint8_t> bits;
    for (const BaseModule::base_module_t &module : coupler.modules) {
        if (!module->hasDigitalOutputs())
            continue;
        const DigitalModule *outputs = asDigital(module);
        // Every point keeps its place in the block, so a module whose values cannot be
        // reached still moves the modules after it to their own coils.
        for (int i = 0; i < module->outputCount(); ++i)
            bits.push_back(outputs && i < 32 ? uint8_t((outputs->projectOutputs() >> i) & 1u) : 0);
    }
    return bits;
}

int IOTransfer::writeCouplerOutputs(const tvr_modbus::ptr &modbus, const NetworkAdapter &coupler)
{
    const std::vector<uint8_t> bits = couplerOutputBits(coupler);
    if (bits.empty())
        return 0;
    // One request covers the whole block, so every digital output of the coupler is overwritten,
    // not just the changed ones.
    modbus->write_bits(0, int(bits.size()), bits.data());
    return int(bits.size());
}

bool IOTransfer::writeModuleOutputs(const tvr_modbus::ptr &modbus, const NetworkAdapter &coupler,
                                    const BaseModule::base_module_t &module)
{
    const int count = module ? outputWidth(*module) : 0;
    if (count <= 0)
        return false;
    // Both offsets are filled in by moduleRegisterOffsets; only the output one is needed here.
    int inputOffset = 0;
    int outputOffset = 0;
    coupler.moduleRegisterOffsets(module, inputOffset, outputOffset);

    if (const DigitalModule *outputs = asDigital(module)) {
        std::vector<uint8_t> bits(size_t(count), 0);
        for (int i = 0; i < count; ++i)
            bits[size_t(i)] = uint8_t((outputs->projectOutputs() >> i) & 1u);
        modbus->write_bits(outputOffset, count, bits.data());
        return true;
    }
    if (const AnalogModule *outputs = asAnalog(module)) {
        // The request length follows the copied words rather than count, so it never announces
        // more words than the buffer holds.
        const std::vector<quint16> words = firstWords(outputs->projectOutputs(), count);
        modbus->write_registers(outputOffset + AnalogOutputBase, int(words.size()), words.data());
        return true;
    }
    if (const MotionModule *outputs = asMotion(module)) {
        const std::vector<quint16> words = firstWords(outputs->projectOutputs(), count);
        // With an output offset of 4 the first word goes to register 40504; an analog module with
        // that offset starts at 260.
        modbus->write_registers(MotionOutputBase + outputOffset, int(words.size()), words.data());
        return true;
    }
    return false;
}

std::vector<IOTransfer::DigitalState> IOTransfer::readCouplerImage(const tvr_modbus::ptr &modbus,
                                                                   const NetworkAdapter &coupler)
{
    // Storing happens only after both reads have succeeded, so a connection failure leaves the
    // online outputs as they were.
    const std::vector<DigitalState> states = fetchCouplerImage(modbus, coupler);
    storeOnlineOutputs(coupler, states);
    return states;
}

IOTransfer::ModuleImage IOTransfer::readModuleImage(const tvr_modbus::ptr &modbus,
                                                    const NetworkAdapter::network_adapter_t &coupler,
                                                    const BaseModule::base_module_t &module)
{
    const ModuleImage image = fetchModuleImage(modbus, coupler, module);
    storeOnlineOutputs(module, image);
    return image;
}

void IOTransfer::storeOnlineOutputs(const NetworkAdapter &coupler, const std::vector<DigitalState> &states)
{
    for (const DigitalState &state : states) {
        // States refer to modules by position, so an index that no longer fits the coupler's list
        // is skipped. A module swapped at the same position would still receive the value.
        if (state.index < 0 || size_t(state.index) >= coupler.modules.size())
            continue;
        if (DigitalModule *values = asDigital(coupler.modules[size_t(state.index)]))
            values->setOnlineOutputs(state.outputs);
    }
}

// Only outputs are stored; the inputs stay in the image for the caller to show. Digital points are
// packed into one value, the other families are copied word by word.
void IOTransfer::storeOnlineOutputs(const BaseModule::base_module_t &module, const ModuleImage &image)
{
    if (!module)
        return;
    if (DigitalModule *values = asDigital(module))
        values->setOnlineOutputs(packBits(image.outputBits, 0, int(image.outputBits.size())));
    else if (MotionModule *values = asMotion(module))
        storeWords(values->onlineOutputs(), image.outputWords);
    else if (AnalogModule *values = asAnalog(module))
        storeWords(values->onlineOutputs(), image.outputWords);
}

// Check failure first when using the result: if the online check itself throws, config still holds
// its default of Matches. A mismatch returns before the second connection is opened, and a failed
// fetch leaves states and image empty.
IOTransfer::OnlineRead IOTransfer::readOnline(const NetworkAdapter::network_adapter_t &coupler,
                                              const BaseModule::base_module_t &module)
{
    OnlineRead read;
    try {
        read.config = remote_io_utils::read_online_config(coupler);
        if (read.config != remote_io_utils::OnlineConfig::Matches)
            return read;
        if (!module && coupler->modules.empty()) {
            read.noModule = true;
            return read;
        }
        const tvr_modbus::ptr modbus = tvr_modbus::connect(coupler->ip);
        if (module)
            read.image = fetchModuleImage(modbus, coupler, module);
        else
            read.states = fetchCouplerImage(modbus, *coupler);
    } catch (const std::exception &) {
        // Keeping the exception pointer preserves the concrete type, so the receiver can rethrow
        // it on its own thread and handle each kind separately.
        read.failure = std::current_exception();
    }
    return read;
}

// Adds up the points of all modules first, then reads inputs and outputs with one request each
// instead of one per module, and finally cuts the two blocks into per-module states.
std::vector<IOTransfer::DigitalState> IOTransfer::fetchCouplerImage(const tvr_modbus::ptr &modbus,
                                                                    const NetworkAdapter &coupler)
{
    int inputCount = 0;
    int outputCount = 0;
    for (const BaseModule::base_module_t &module : coupler.modules) {
        if (module->hasDigitalInputs())
            inputCount += module->inputCount();
        if (module->hasDigitalOutputs())
            outputCount += module->outputCount();
    }
    const std::vector<uint8_t> inputs = readBits(modbus, false, 0, inputCount);
    const std::vector<uint8_t> outputs = readBits(modbus, true, 0, outputCount);

    std::vector<DigitalState> states;
    size_t inputAt = 0;
    size_t outputAt = 0;
    // The index counts every module, including those skipped, so a state can be traced back to its
    // place on the coupler.
    for (size_t index = 0; index < coupler.modules.size(); ++index) {
        const BaseModule::base_module_t &module = coupler.modules[index];
        if (!module->isDigital())
            continue;
        DigitalState state;
        state.index = int(index);
        state.inputs = packBits(inputs, inputAt, module->inputCount());
        state.outputs = packBits(outputs, outputAt, module->outputCount());
        // The positions advance by the full point count, even where packing stops at 32 bits, so
        // the next module still starts at its own first point. After modules with 8 and 16 inputs,
        // the third begins at 24.
        inputAt += module->inputCount();
        outputAt += module->outputCount();
        states.push_back(state);
    }
    return states;
}

IOTransfer::ModuleImage IOTransfer::fetchModuleImage(const tvr_modbus::ptr &modbus,
                                                     const NetworkAdapter::network_adapter_t &coupler,
                                                     const BaseModule::base_module_t &module)
{
    ModuleImage image;
    if (!module)
        return image;
    int inputOffset = 0;
    int outputOffset = 0;
    coupler->moduleRegisterOffsets(module, inputOffset, outputOffset);
    // Outputs are read only as far as the module class can store them, while inputs use the
    // declared count.
    const int outputs = outputWidth(*module);

    if (module->isDigital()) {
        image.inputBits = readBits(modbus, false, inputOffset, module->inputCount());
        image.outputBits = readBits(modbus, true, outputOffset, outputs);
        return image;
    }

    // Digital modules have already returned, so only register-based families are checked. The
    // check runs before their registers are read, and an exception from it ends the fetch with
    // nothing read.
    remote_io_utils::check_module_firmware(modbus, coupler, module);
    if (module->isMotion()) {
        image.inputWords = readWords(modbus, MotionInputBase + inputOffset, module->inputCount());
        image.outputWords = readWords(modbus, MotionOutputBase + outputOffset, outputs);
    } else {
        image.inputWords = readWords(modbus, inputOffset, module->inputCount());
        image.outputWords = readWords(modbus, outputOffset + AnalogOutputBase, outputs);
    }
    return image;
}

bool IOTransfer::sendChannelReset(const NetworkAdapter &coupler, const BaseModule::base_module_t &module,
                                  quint16 command)
{
    // The slot is looked up before connecting, so a module that is not on this coupler costs no
    // connection. The register address is then derived from that slot and the profile's command
    // address.
    const int slot = coupler.moduleSlot(module);
    if (slot < 0)
        return false;
    const auto profile = ModbusAddressCollection::instance();
    const int address = profile->analogParameters.address(slot, profile->analogCommands.Address);
    const tvr_modbus::ptr modbus = tvr_modbus::connect(coupler.ip);
    modbus->write_registers(address, 1, &command);
    return true;
}

// Works on stored values only, without a connection, so the result is as recent as the last stored
// read. For register-based families the whole container is assigned, not just the words the module
// declares.
bool IOTransfer::takeOnlineOutputs(const BaseModule::base_module_t &module)
{
    if (!module || module->outputCount() == 0)
        return false;
    if (DigitalModule *values = asDigital(module)) {
        values->setProjectOutputs(values->onlineOutputs());
        return true;
    }
    if (AnalogModule *values = asAnalog(module)) {
        values->projectOutputs() = values->onlineOutputs();
        return true;
    }
    if (MotionModule *values = asMotion(module)) {
        values->projectOutputs() = values->onlineOutputs();
        return true;
    }
    return false;
}
