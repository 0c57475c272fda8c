#pragma once

#include "comm/modbus/COMMStrategy.h"

// A block of words at a channel offset from a base register (coupler-side channel tables).
class ChannelCOMMStrategyImpl : public COMMStrategy
{
public:
    std::vector<uint16_t> read(const tvr_modbus::ptr &modbus) override;
    int write(const tvr_modbus::ptr &modbus, uint16_t *words) override;

    void setAddress(int value) { address = value; }
    void setOffset(int value) { offset = value; }
    void setCount(int value) { count = value; }

protected:
    int address = 0;
    int offset = 0;
    int count = 0;
};
