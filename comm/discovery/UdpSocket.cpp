/*
 * Wraps the system's IPv4 datagram calls around one long-lived handle, while the static helpers
 * work on a short-lived socket that closes itself. open() has to come before bind(), and calls
 * made while no handle is open return their failure value without reaching the system. A receiver
 * waits in wait_readable() and then takes one datagram with recv_from(). Addresses pass through in
 * network order, but ports are in host order at the interface.
 */
#include "comm/discovery/UdpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace tvr {
namespace {

sockaddr_in ipv4_endpoint(std::uint32_t address, quint16 port)
{
    sockaddr_in endpoint;
    std::memset(&endpoint, 0, sizeof endpoint);
    endpoint.sin_family = AF_INET;
    endpoint.sin_addr.s_addr = address;
    // The address is already in network order, so only the port is swapped: 10275 is 0x2823 and is
    // stored as the bytes 28 23.
    endpoint.sin_port = htons(port);
    return endpoint;
}

bool enable(int socket, int level, int option)
{
    const int on = 1;
    return ::setsockopt(socket, level, option, &on, sizeof on) == 0;
}

int new_datagram_socket()
{
    return ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// Address reuse lets a socket bound to one local address share the port of a socket
// bound to any address (both must ask for it).
bool bind_shared(int socket, std::uint32_t address, quint16 port)
{
    const sockaddr_in endpoint = ipv4_endpoint(address, port);
    // The option has to be set before bind(), which is where the system decides whether the port
    // may be shared.
    return enable(socket, SOL_SOCKET, SO_REUSEADDR)
           && ::bind(socket, reinterpret_cast<const sockaddr *>(&endpoint), sizeof endpoint) == 0;
}

qint64 send_datagram(int socket, std::uint32_t address, quint16 port, const char *data,
                     qint64 length)
{
    const sockaddr_in endpoint = ipv4_endpoint(address, port);
    ssize_t sent;
    // A signal can interrupt the call before anything is sent, so that one error is retried and
    // others are returned.
    do {
        sent = ::sendto(socket, data, size_t(length), MSG_NOSIGNAL,
                        reinterpret_cast<const sockaddr *>(&endpoint), sizeof endpoint);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

// Closes a socket of its own on every path.
struct OwnSocket
{
    int handle = new_datagram_socket();
    ~OwnSocket()
    {
        if (handle >= 0)
            ::close(handle);
    }
};

} // namespace

int UdpSocket::create()
{
    const int socket = new_datagram_socket();
    // Makes the system attach packet information to received datagrams; without it recv_from()
    // finds no such header and reports destination 0.
    if (socket >= 0)
        enable(socket, IPPROTO_IP, IP_PKTINFO);
    return socket;
}

bool UdpSocket::open(bool fresh)
{
    if (fresh)
        close();
    if (handle < 0)
        handle = create();
    return handle >= 0;
}

void UdpSocket::close()
{
    close_handle();
}

bool UdpSocket::bind(quint16 port)
{
    return handle >= 0 && bind_shared(handle, htonl(INADDR_ANY), port);
}

quint16 UdpSocket::local_port() const
{
    sockaddr_in local;
    socklen_t size = sizeof local;
    if (handle < 0 || ::getsockname(handle, reinterpret_cast<sockaddr *>(&local), &size) != 0
        || local.sin_family != AF_INET)
        return 0;
    return ntohs(local.sin_port);
}

int UdpSocket::wait_readable(int milliseconds)
{
    if (handle < 0)
        return -1;
    using clock = std::chrono::steady_clock;
    // A fixed deadline keeps interruptions from lengthening the wait: a 100 ms wait interrupted
    // after 30 ms resumes with about 70 ms.
    const clock::time_point deadline = clock::now() + std::chrono::milliseconds(milliseconds);
    pollfd watched = {handle, POLLIN, 0};
    for (;;) {
        // poll() takes a negative timeout as no limit, which is what a zero or negative argument
        // selects here.
        int timeout = -1;
        if (milliseconds > 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now());
            // Clamped at 0 because a deadline already passed would give a negative value, and
            // poll() would then wait forever.
            timeout = left.count() > 0 ? int(left.count()) : 0;
        }
        const int ready = ::poll(&watched, 1, timeout);
        if (ready >= 0 || errno != EINTR)
            return ready;
    }
}

qint64 UdpSocket::recv_from(char *buffer, qint64 size, std::uint32_t *source,
                            std::uint32_t *destination)
{
    if (handle < 0 || size < 0)
        return -1;
    sockaddr_in sender;
    std::memset(&sender, 0, sizeof sender);
    iovec data = {buffer, size_t(size)};
    // Ancillary data is parsed as cmsghdr records, so the buffer needs that type's alignment and
    // room for one in_pktinfo with its header.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))];
    msghdr message;
    std::memset(&message, 0, sizeof message);
    message.msg_name = &sender;
    message.msg_namelen = sizeof sender;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t received;
    do {
        // With MSG_TRUNC the result is the datagram's full length, even when it was cut.
        received = ::recvmsg(handle, &message, MSG_TRUNC | MSG_DONTWAIT);
    } while (received < 0 && errno == EINTR);
    if (received < 0)
        return -1;
    if (source)
        *source = sender.sin_family == AF_INET ? sender.sin_addr.s_addr : 0;
    if (destination) {
        *destination = 0;
        for (cmsghdr *header = CMSG_FIRSTHDR(&message); header;
             header = CMSG_NXTHDR(&message, header)) {
            if (header->cmsg_level == IPPROTO_IP && header->cmsg_type == IP_PKTINFO) {
                in_pktinfo info;
                // Copied out because the data behind a control header need not be aligned for
                // in_pktinfo.
                std::memcpy(&info, CMSG_DATA(header), sizeof info);
                *destination = info.ipi_addr.s_addr;
            }
        }
    }
    return received;
}

qint64 UdpSocket::send_to(std::uint32_t address, quint16 port, const char *data, qint64 length)
{
    // The system refuses to send to a broadcast address without this option, so it is set before
    // each send.
    if (handle < 0 || !enable(handle, SOL_SOCKET, SO_BROADCAST))
        return -1;
    return send_datagram(handle, address, port, data, length);
}

std::uint32_t UdpSocket::routed_local_address(std::uint32_t destination, quint16 port)
{
    OwnSocket probe;
    const sockaddr_in remote = ipv4_endpoint(destination, port);
    // Connecting makes the system choose a route and with it a local address, which getsockname()
    // then reads back.
    if (probe.handle < 0
        || ::connect(probe.handle, reinterpret_cast<const sockaddr *>(&remote), sizeof remote) != 0)
        return 0;
    sockaddr_in local;
    socklen_t size = sizeof local;
    if (::getsockname(probe.handle, reinterpret_cast<sockaddr *>(&local), &size) != 0
        || local.sin_family != AF_INET)
        return 0;
    return local.sin_addr.s_addr;
}

qint64 UdpSocket::broadcast_from(std::uint32_t local_address, quint16 destination_port,
                                 const char *data, qint64 length, quint16 local_port)
{
    OwnSocket socket;
    // The bind gives the datagram its source address and port; address reuse lets local_port be
    // one that the long-lived socket already holds.
    if (socket.handle < 0 || !bind_shared(socket.handle, local_address, local_port)
        || !enable(socket.handle, SOL_SOCKET, SO_BROADCAST))
        return -1;
    return send_datagram(socket.handle, htonl(INADDR_BROADCAST), destination_port, data, length);
}

} // namespace tvr
