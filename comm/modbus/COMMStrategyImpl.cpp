/*
 * Transfers a register block in one request, swapping bytes after a read or before a write; a
 * count of 0 or less sends nothing.
 */
#include "comm/modbus/COMMStrategyImpl.h"

#include "model/remote_io_utils_convert.h"

std::vector<uint16_t> COMMStrategyImpl::read(const tvr_modbus::ptr &modbus)
{
    if (count <= 0)
        return {};
    std::vector<uint16_t> words(size_t(count), 0);
    modbus->read_registers(address, count, words.data());
    if (reverse)
        remote_io_utils::swap_bytes(words.data(), count);
    return words;
}

int COMMStrategyImpl::write(const tvr_modbus::ptr &modbus, uint16_t *words)
{
    if (count <= 0)
        return 0;
    // The caller's buffer stays swapped afterwards, so sending it again would reverse the order.
    if (reverse)
        remote_io_utils::swap_bytes(words, count);
    return modbus->write_registers(address, count, words);
}
