/*
 * Reads and writes a bit field through whole registers: the covering registers are fetched, then
 * the field is cut out of them or merged into them. Offset 12 with width 8 starts at bit 12 and
 * ends at 20, so two registers are moved.
 */
#include "comm/modbus/BinaryChannelCOMMStrategyImpl.h"

#include "model/remote_io_utils_convert.h"

#include <algorithm>

int BinaryChannelCOMMStrategyImpl::readRegisterCount() const
{
    const int end = firstBit() + count;
    return std::max(end >= 16 ? 2 : 1, (end + 15) / 16);
}

int BinaryChannelCOMMStrategyImpl::writeRegisterCount() const
{
    return std::max(1, (firstBit() + count + 15) / 16);
}

std::vector<uint16_t> BinaryChannelCOMMStrategyImpl::read(const tvr_modbus::ptr &modbus)
{
    if (count <= 0)
        return {0};
    const int registers = readRegisterCount();
    std::vector<uint16_t> raw(size_t(registers), 0);
    modbus->read_registers(firstRegister(), registers, raw.data());
    std::vector<uint16_t> value(size_t(valueWordCount()), 0);
    // Each pass moves up to 16 bits; a 20-bit field gives one full word and one of 4 bits.
    for (int i = 0; i < valueWordCount(); ++i)
        value[size_t(i)] =
            remote_io_utils::get_bits(raw.data(), firstBit() + 16 * i, std::min(16, count - 16 * i));
    return value;
}

int BinaryChannelCOMMStrategyImpl::write(const tvr_modbus::ptr &modbus, uint16_t *words)
{
    if (count <= 0)
        return 0;
    const int registers = writeRegisterCount();
    std::vector<uint16_t> raw(size_t(registers), 0);
    // The registers must be read first, since the write sends them whole and would otherwise zero
    // the neighbouring bits.
    modbus->read_registers(firstRegister(), registers, raw.data());
    for (int i = 0; i < valueWordCount(); ++i)
        remote_io_utils::set_bits(raw.data(), firstBit() + 16 * i, std::min(16, count - 16 * i),
                                  words[i]);
    return modbus->write_registers(firstRegister(), registers, raw.data());
}
