/*
 * Turns the rows of a coupler's address table into the lists a PLC export needs. Each row is first
 * checked against the coupler's model, then copied and named after its module. I/O rows become
 * polled channels with a function code chosen by register type, while other rows count only if
 * they are initial values, one for each register. The output keeps the table's order.
 */
#include "export/modbus_channels.h"

#include "comm/modbus/IOTransfer.h"
#include "model/ModbusAddressTable.h"

#include <algorithm>

namespace {

// The rows of other models are left out; a CoupleType that names no model is kept.
bool rowFitsModel(quint16 couple_type, const NetworkAdapter &coupler)
{
    // Built-in I/O rows are matched by whether the coupler has built-in modules, not by its own
    // model code. Rows for the other two models need an exact match of the code.
    switch (couple_type) {
    case NetworkAdapter::BuiltInIOModelCode:
        return coupler.hasBuiltInModules();
    case NetworkAdapter::HighSpeedModelCode:
    case NetworkAdapter::BaseModelCode:
        return coupler.modelCode == couple_type;
    default:
        return true;
    }
}

ModbusChannel channel(const ModbusParameterAddress &record, const QString &suffix, quint16 function_code)
{
    // The suffix is added to a copy, so one record can be passed in twice and give two channels
    // with different names.
    ModbusChannel result;
    result.parameter = record;
    result.parameter.DisplayName += suffix;
    result.functionCode = function_code;
    return result;
}

} // namespace

void collectModbusChannels(const NetworkAdapter::network_adapter_t &coupler, CouplerModbusChannels &out)
{
    out.name = coupler->displayName();
    out.ip = QString::fromStdString(coupler->ip);
    // Both lists are emptied first, so an `out` used before does not keep channels of another
    // coupler.
    out.channels.clear();
    out.inits.clear();

    const ModbusAddressTable table(coupler);
    for (const ModbusAddressEntry &row : table.entries()) {
        if (!rowFitsModel(row.parameter.CoupleType, *coupler))
            continue;
        // The name and address are changed below, so this works on a copy and leaves the table's
        // row as it was.
        ModbusParameterAddress record = row.parameter;
        if (!row.label.isEmpty()) {
            // Plug-in module labels lose their first character; built-in terminals keep it.
            const QString label = coupler->hasBuiltInModules() ? row.label : row.label.mid(1);
            // With row label "#M1" and record name "Out", this gives "M1.Out" on a coupler without
            // built-in modules and "#M1.Out" on one with them. Rows without a label keep the plain
            // record name.
            record.DisplayName = QStringLiteral("%1.%2").arg(label, record.DisplayName);
        }

        if (row.isIO) {
            if (row.registerType == QLatin1String("0x")) {
                // Coils can be both read and written, so one row gives two channels over the same
                // address range, with function codes 1 and 15. The suffixes keep their names
                // apart.
                out.channels << channel(record, QStringLiteral("(R)"), plcopen::ReadCoils)
                             << channel(record, QStringLiteral("(W)"), plcopen::WriteMultipleCoils);
            } else if (row.registerType == QLatin1String("1x")) {
                out.channels << channel(record, QString(), plcopen::ReadDiscreteInputs);
            } else if (row.registerType == QLatin1String("3x")) {
                out.channels << channel(record, QString(), plcopen::ReadInputRegisters);
            } else if (row.registerType == QLatin1String("4x")) {
                // Analog output words lie above the process image's first 256 holding words.
                record.Address += IOTransfer::AnalogOutputBase;
                out.channels << channel(record, QString(), plcopen::ReadHoldingRegisters);
            }
            // An I/O row ends here even if its register type matched none of the four, so it can
            // never become an initial value.
            continue;
        }

        if (record.CodesysDisType != ModbusAddressTable::InitialValueType)
            continue;
        // A common module parameter's record keeps its offset inside the slot; the value
        // belongs to the slot's register.
        record.Address = row.wordAddress;
        // The first row for a register wins: if two rows share a word address, the second is
        // dropped along with its value. The test must come after the address is set above, since
        // offsets inside a slot can repeat from slot to slot.
        const bool known = std::any_of(out.inits.cbegin(), out.inits.cend(), [&record](const ModbusChannel &init) {
            return init.parameter.Address == record.Address;
        });
        if (known)
            continue;
        ModbusChannel init;
        init.parameter = record;
        init.initValue = row.value;
        out.inits << init;
    }
}
