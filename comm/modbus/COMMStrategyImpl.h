#pragma once

#include "comm/modbus/COMMStrategy.h"

// A plain block of holding registers, optionally byte-swapped word by word.
class COMMStrategyImpl : public COMMStrategy
{
public:
    std::vector<uint16_t> read(const tvr_modbus::ptr &modbus) override;
    // With byte swap the caller's words are swapped in place before they are sent.
    int write(const tvr_modbus::ptr &modbus, uint16_t *words) override;

    void setAddress(int value) { address = value; }
    void setCount(int value) { count = value; }
    void setReverse(bool value) { reverse = value; }

private:
    int address = 0;
    int count = 0;
    bool reverse = false;
};
