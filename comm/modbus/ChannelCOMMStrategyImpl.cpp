/*
 * Transfers a block of unswapped words starting at base plus offset, in one request; a count of 0
 * or less skips the connection entirely.
 */
#include "comm/modbus/ChannelCOMMStrategyImpl.h"

std::vector<uint16_t> ChannelCOMMStrategyImpl::read(const tvr_modbus::ptr &modbus)
{
    if (count <= 0)
        return {};
    std::vector<uint16_t> words(size_t(count), 0);
    modbus->read_registers(address + offset, count, words.data());
    return words;
}

int ChannelCOMMStrategyImpl::write(const tvr_modbus::ptr &modbus, uint16_t *words)
{
    if (count <= 0)
        return 0;
    return modbus->write_registers(address + offset, count, words);
}
