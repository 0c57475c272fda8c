#pragma once

#include "comm/modbus/ChannelCOMMStrategyImpl.h"

// A bit field in consecutive registers: `offset` counts bits from bit 0 of the base
// register, `count` is the width; bits continue with bit 0 of the next register.
// The value travels packed from bit 0, 16 bits per word (one word up to 16 bits).
class BinaryChannelCOMMStrategyImpl : public ChannelCOMMStrategyImpl
{
public:
    std::vector<uint16_t> read(const tvr_modbus::ptr &modbus) override;
    // Read-modify-write of every register the field spans; other bits stay as read.
    int write(const tvr_modbus::ptr &modbus, uint16_t *words) override;

    // Registers fetched before a read or a write (a read of a field ending exactly at a
    // register boundary also fetches the next one).
    int readRegisterCount() const;
    int writeRegisterCount() const;
    int valueWordCount() const { return (count + 15) / 16; }

private:
    int firstRegister() const { return address + offset / 16; }
    int firstBit() const { return offset % 16; }
};
