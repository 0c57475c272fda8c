/*
 * Moves a temperature module's mapping table between its registers and memory. The constructor
 * turns the module's position into a slot, from which the register addresses are computed through
 * the shared address collection. Reading and writing both go point by point through one window:
 * the selector register is set first, then the two register pairs are transferred, so two
 * transfers to one module must not be interleaved.
 */
#include "tools/TemperatureTableRegisters.h"

#include "model/ModbusAddressCollection.h"

#include <cstring>

TemperatureTableRegisters::TemperatureTableRegisters(const NetworkAdapter &adapter,
                                                     const BaseModule::base_module_t &module)
{
    const int index = adapter.moduleIndex(module);
    m_slot = index;
    // With built-in modules, index 2 becomes slot 0 and index 5 slot 3; indexes 0 and 1 stay as
    // they are.
    if (adapter.hasBuiltInModules() && index >= 2)
        m_slot -= 2;
}

int TemperatureTableRegisters::base() const
{
    return ModbusAddressCollection::instance()->temperatureParameters.address(m_slot, 0);
}

int TemperatureTableRegisters::commandRegister() const
{
    const auto profile = ModbusAddressCollection::instance();
    return profile->analogParameters.address(m_slot, profile->analogCommands.Address);
}

TemperatureTable TemperatureTableRegisters::read(const tvr_modbus::ptr &modbus, qint16 &mode) const
{
    const int b = base();
    uint16_t word = 0;
    modbus->read_registers(b + ModeAddress, 1, &word);
    mode = qint16(word);
    uint16_t count = 0;
    modbus->read_registers(b + CountAddress, 1, &count);

    TemperatureTable table;
    for (int i = 1; i <= int(count); ++i) {
        const uint16_t selector = uint16_t(i);
        // The selector must be written before the pairs are read, or they would not belong to
        // point i.
        modbus->write_registers(b + SelectorAddress, 1, &selector);
        uint16_t temperature[2] = {};
        modbus->read_registers(b + TemperatureAddress, 2, temperature);
        uint16_t analog[2] = {};
        modbus->read_registers(b + AnalogAddress, 2, analog);
        table.append({words_to_float(analog), words_to_float(temperature)});
    }
    return table;
}

void TemperatureTableRegisters::write(const tvr_modbus::ptr &modbus, qint16 mode,
                                      const TemperatureTable &table) const
{
    const int b = base();
    const uint16_t mode_word = uint16_t(mode);
    modbus->write_registers(b + ModeAddress, 1, &mode_word);
    // Narrowing to 16 bits makes MaxPoints the caller's limit: 65536 points would be announced as
    // 0.
    const uint16_t count = uint16_t(table.size());
    modbus->write_registers(b + CountAddress, 1, &count);
    for (int i = 0; i < table.size(); ++i) {
        const uint16_t selector = uint16_t(i + 1);
        modbus->write_registers(b + SelectorAddress, 1, &selector);
        uint16_t words[2];
        float_to_words(table[i].temperature, words);
        modbus->write_registers(b + TemperatureAddress, 2, words);
        float_to_words(table[i].analog, words);
        modbus->write_registers(b + AnalogAddress, 2, words);
    }
    modbus->write_register(commandRegister(), ApplyTableCommand);
}

void TemperatureTableRegisters::float_to_words(float value, uint16_t words[2])
{
    // memcpy takes the bit pattern without converting the number: 25.0f is 0x41C80000, giving
    // words 0x0000 and 0x41C8.
    uint32_t image = 0;
    std::memcpy(&image, &value, sizeof image);
    words[0] = uint16_t(image & 0xFFFF);
    words[1] = uint16_t(image >> 16);
}

float TemperatureTableRegisters::words_to_float(const uint16_t words[2])
{
    const uint32_t image = uint32_t(words[0]) | (uint32_t(words[1]) << 16);
    float value = 0;
    std::memcpy(&value, &image, sizeof value);
    return value;
}
