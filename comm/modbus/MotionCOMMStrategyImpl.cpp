/*
 * Moves objects of a module's dictionary through two register mailboxes, one for reading and one
 * for writing. Every access names its object by index and selector before the data words move,
 * once in object mode and once per child in group mode, where all children share the index.
 */
#include "comm/modbus/MotionCOMMStrategyImpl.h"

#include <algorithm>

void MotionCOMMStrategyImpl::fetch(const tvr_modbus::ptr &modbus, uint16_t selectorWord,
                                   uint16_t data[2])
{
    modbus->write_registers(ReadIndex, 1, &index);
    modbus->write_registers(ReadSelector, 1, &selectorWord);
    modbus->read_registers(ReadData, 2, data);
}

int MotionCOMMStrategyImpl::send(const tvr_modbus::ptr &modbus, uint16_t selectorWord,
                                 const uint16_t data[2])
{
    modbus->write_registers(WriteIndex, 1, &index);
    modbus->write_registers(WriteSelector, 1, &selectorWord);
    return modbus->write_registers(WriteData, 2, data);
}

std::vector<uint16_t> MotionCOMMStrategyImpl::read(const tvr_modbus::ptr &modbus)
{
    if (mode == Group) {
        int bytes = 0;
        for (const Child &child : children)
            bytes += child.size;
        // Children of a size that is no integer type count 0 bytes but still take their pair.
        const size_t length = size_t(std::max(2 * bytes, 2 * int(children.size())));
        // Children of 4 and 2 bytes give 12 words: their pairs fill words 0 to 3, the other eight
        // stay zero.
        std::vector<uint16_t> words(length, 0);
        for (size_t i = 0; i < children.size(); ++i)
            fetch(modbus, selector(children[i].subindex, children[i].size), &words[2 * i]);
        return words;
    }
    uint16_t data[2] = {0, 0};
    fetch(modbus, selector(subindex, size), data);
    // The mailbox carries two words: larger objects are cut to them.
    const int count = size <= 1 ? 1 : std::min(size / 2, 2);
    return std::vector<uint16_t>(data, data + count);
}

int MotionCOMMStrategyImpl::write(const tvr_modbus::ptr &modbus, uint16_t *words)
{
    if (mode == Group) {
        int written = 0;
        for (size_t i = 0; i < children.size(); ++i) {
            // A read-only child is passed over but keeps its pair, so child 2 still takes words 4
            // and 5. The result is that of the last send, or 0 when none was made.
            if (children[i].writable)
                written = send(modbus, selector(children[i].subindex, children[i].size),
                               &words[2 * i]);
        }
        return written;
    }
    return send(modbus, selector(subindex, size), words);
}
