#include "comm/discovery/MemeryIArchive.h"

#include <cstring>
#include <stdexcept>

namespace serial {

MemeryIArchive::MemeryIArchive(const void *begin, std::size_t size)
    : cursor(static_cast<const unsigned char *>(begin)), end(cursor + size)
{
}

void MemeryIArchive::read(void *destination, std::size_t count)
{
    if (count == 0)
        return;
    // Compared as a remaining length so that a huge count cannot wrap the pointer.
    if (count > remaining())
        throw std::runtime_error("serial read error");
    std::memcpy(destination, cursor, count);
    cursor += count;
}

} // namespace serial
