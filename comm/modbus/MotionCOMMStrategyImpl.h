#pragma once

#include "comm/modbus/COMMStrategy.h"

// An object of a pulse/motion module's dictionary, reached through the coupler's register
// mailboxes. Mode 7 moves one object; mode 8 a group of objects sharing one index.
class MotionCOMMStrategyImpl : public COMMStrategy
{
public:
    struct Child
    {
        uint8_t size = 0; // bytes
        uint8_t writable = 0;
        uint8_t subindex = 0;
    };

    enum Mode { Object = 7, Group = 8 };

    // Mailbox registers: index, selector (subindex * 256 + size in bytes), two data words.
    static constexpr int WriteIndex = 65520;
    static constexpr int WriteSelector = 65521;
    static constexpr int WriteData = 65522;
    static constexpr int ReadIndex = 65524;
    static constexpr int ReadSelector = 65525;
    static constexpr int ReadData = 65526;

    // Mode 7: one word for sizes 1 and 2, two for 4. Mode 8: two words per child, in child
    // order, the whole result 2 * (sum of the children's sizes) words, zero after the last
    // child's pair.
    std::vector<uint16_t> read(const tvr_modbus::ptr &modbus) override;
    // Mode 7: the first two words. Mode 8: words 2i and 2i + 1 for every writable child i.
    int write(const tvr_modbus::ptr &modbus, uint16_t *words) override;

    void setIndex(uint16_t value) { index = value; }
    void setSubIndex(uint8_t value) { subindex = value; }
    void setSize(uint8_t value) { size = value; }
    void setChildren(std::vector<Child> value) { children = std::move(value); }
    void setMode(int value) { mode = value; }

    static uint16_t selector(uint8_t subindex, uint8_t size) { return uint16_t(subindex << 8 | size); }

private:
    void fetch(const tvr_modbus::ptr &modbus, uint16_t selectorWord, uint16_t data[2]);
    int send(const tvr_modbus::ptr &modbus, uint16_t selectorWord, const uint16_t data[2]);

    uint16_t index = 0;
    uint8_t subindex = 0;
    uint8_t size = 0;
    std::vector<Child> children;
    int mode = Object;
};
