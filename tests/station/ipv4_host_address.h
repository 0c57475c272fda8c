#pragma once

// The discovery code's IPv4 values (octets in network order in memory) to and from the
// widget toolkit's address type, for tests that name addresses as text.

#include <QHostAddress>
#include <QtEndian>

#include <cstdint>

namespace station {

// 0 for an address that is not IPv4.
inline std::uint32_t ipv4_to_network(const QHostAddress &address)
{
    bool ok = false;
    const quint32 host_order = address.toIPv4Address(&ok);
    return ok ? qToBigEndian(host_order) : 0;
}

inline QHostAddress ipv4_from_network(std::uint32_t address)
{
    return QHostAddress(qFromBigEndian(address));
}

} // namespace station
