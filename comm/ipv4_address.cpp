#include "ipv4_address.h"

#include <QtEndian>

#include <cstring>

namespace remote_io_utils {

std::uint32_t ipv4_to_network(const QHostAddress &address)
{
    bool ok = false;
    const quint32 host_order = address.toIPv4Address(&ok);
    // An address without an IPv4 form yields 0, the same value as 0.0.0.0.
    return ok ? qToBigEndian(host_order) : 0;
}

QHostAddress ipv4_from_network(std::uint32_t address)
{
    return QHostAddress(qFromBigEndian(address));
}

void ipv4_octets(std::uint32_t address, std::uint8_t octets[4])
{
    std::memcpy(octets, &address, 4);
}

} // namespace remote_io_utils
