#pragma once

#include "comm/discovery/tvrSocket.h"

#include <QtGlobal>

#include <cstdint>

namespace tvr {

// An IPv4 datagram socket. Addresses are 32-bit values with the octets in network order
// in memory, as the socket layer hands them over.
class UdpSocket : public tvrSocket
{
public:
    // Non-blocking and closed on exec; reports the local address each datagram came to.
    int create() override;

    // With fresh, replaces an open socket by a new one; answers whether a socket is open.
    bool open(bool fresh = false);
    void close();
    // Binds to any local address at port, sharing the port with sockets bound to one
    // local address (the search leaves from such a socket on the discovery port).
    bool bind(quint16 port);
    quint16 local_port() const;

    // Positive when a datagram waits, 0 on time-out, negative on error; 0 ms waits forever.
    int wait_readable(int milliseconds);
    // Receives one datagram, copying at most size bytes, and returns its full length
    // (so a result above size means the datagram was cut), or -1 on error.
    // destination receives the local address the datagram was sent to (0 when unknown).
    qint64 recv_from(char *buffer, qint64 size, std::uint32_t *source = nullptr,
                     std::uint32_t *destination = nullptr);
    qint64 send_to(std::uint32_t address, quint16 port, const char *data, qint64 length);

    // The local address the system would send to destination:port from, found by connecting
    // a datagram socket (which sends nothing); 0 when there is no route.
    static std::uint32_t routed_local_address(std::uint32_t destination, quint16 port);

    // Sends data to 255.255.255.255:destination_port from a socket of its own bound to
    // local_address:local_port, closed again at once; -1 when it cannot be bound.
    static qint64 broadcast_from(std::uint32_t local_address, quint16 destination_port,
                                 const char *data, qint64 length, quint16 local_port);
};

} // namespace tvr
