/*
 * Turns address bytes into octets and text; since values are already in network order, a plain
 * copy yields the first octet first on hosts of either byte order.
 */
#include "comm/discovery/ipv4_address.h"

#include <cstring>

namespace remote_io_utils {

void ipv4_octets(std::uint32_t address, std::uint8_t octets[4])
{
    std::memcpy(octets, &address, 4);
}

QString dotted_text(const std::uint8_t octets[4])
{
    return QString::asprintf("%d.%d.%d.%d", octets[0], octets[1], octets[2], octets[3]);
}

QString mac_text(const std::uint8_t bytes[6])
{
    return QString::asprintf("%02X-%02X-%02X-%02X-%02X-%02X", bytes[0], bytes[1], bytes[2], bytes[3],
                             bytes[4], bytes[5]);
}

} // namespace remote_io_utils
