#pragma once

#include "model/BaseModule.h"
#include "model/NetworkAdapter.h"
#include "comm/modbus/tvr_modbus.h"
#include "tools/TemperaturePoint.h"

#include <QtGlobal>

#include <cstdint>

// The mapping table registers of one temperature module, all holding registers from the
// module's temperature area (address 0 of its slot):
//   +32 mode, +33 number of points, +34 1-based selector of the point that
//   +35/+36 (temperature) and +37/+38 (analog value) show or take; floats low word first.
// A download ends with the command 7 to the module's command register in the analog area.
// Every access throws connection_exception on failure.
class TemperatureTableRegisters
{
public:
    static constexpr int ModeAddress = 32;
    static constexpr int CountAddress = 33;
    static constexpr int SelectorAddress = 34;
    static constexpr int TemperatureAddress = 35;
    static constexpr int AnalogAddress = 37;
    static constexpr quint16 ApplyTableCommand = 7;
    static constexpr int MaxPoints = 0xFFFF;  // the count register's range

    TemperatureTableRegisters(const NetworkAdapter &adapter, const BaseModule::base_module_t &module);

    // The module's slot: its index, less the two built-in terminals of a model that has them.
    int slot() const { return m_slot; }
    int base() const;
    int commandRegister() const;

    // Reads the mode and as many points as the module reports, over one connection.
    TemperatureTable read(const tvr_modbus::ptr &modbus, qint16 &mode) const;
    // Writes mode, count and every point, then the command. A failure part way throws and
    // leaves the registers written so far; the command is not sent then.
    void write(const tvr_modbus::ptr &modbus, qint16 mode, const TemperatureTable &table) const;

    static void float_to_words(float value, uint16_t words[2]);
    static float words_to_float(const uint16_t words[2]);

private:
    int m_slot = 0;
};
