#pragma once

#include "model/ModbusParameterAddress.h"
#include "model/NetworkAdapter.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// A Modbus TCP slave channel a PLC polls, or an initial value it writes once at start-up.
struct ModbusChannel
{
    // A copy of the profile record: DisplayName the channel's name, Address and Length
    // its register range.
    ModbusParameterAddress parameter;
    quint16 functionCode = 0;  // 1, 2, 3, 4 or 15 for channels
    quint16 initValue = 0;     // for initial values
};

// The channels and initial values of one coupler, in the order of its address table.
struct CouplerModbusChannels
{
    QString name;  // the coupler's display name, "name (ip)"
    QString ip;    // the coupler's IP address, dotted
    QList<ModbusChannel> channels;
    QList<ModbusChannel> inits;
};

namespace plcopen {

// Modbus function codes of the channels.
enum FunctionCode : quint16 {
    ReadCoils = 1,
    ReadDiscreteInputs = 2,
    ReadHoldingRegisters = 3,
    ReadInputRegisters = 4,
    WriteMultipleCoils = 15,
    WriteSingleRegister = 6,
    WriteMultipleRegisters = 16,
    ReadWriteMultipleRegisters = 23,
};

} // namespace plcopen

// Fills `out` with the coupler's process-image blocks as channels and its initial-value
// parameters as initial values, from the coupler's address table.
void collectModbusChannels(const NetworkAdapter::network_adapter_t &coupler, CouplerModbusChannels &out);
