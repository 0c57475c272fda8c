/*
 * Sends the host's discovery datagrams and drains the replies to them. Search, blink and IP
 * configuration requests are broadcast once from each usable local address, while an
 * acknowledgement goes straight to the coupler that replied. sendSearch() opens the channel when
 * its port is 0, and receiveDiscoveryReplies() then takes, decodes and acknowledges what arrives
 * there. The shared DiscoveryChannel ties these steps together: its port is written into search,
 * blink and acknowledge datagrams, so a reopened channel needs a new search to make its new port
 * known.
 */
#include "comm/discovery/discovery.h"

#include "comm/discovery/DiscoveryChannel.h"
#include "comm/discovery/UdpSocket.h"
#include "comm/discovery/discovery_datagrams.h"
#include "comm/discovery/discovery_reply.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace {

// Bounds one call, so that a flood of datagrams cannot hold the GUI thread.
constexpr int max_datagrams_per_receive = 1024;

bool is_loopback(std::uint32_t address)
{
    return (ntohl(address) >> 24) == 127;
}

bool is_unicast(std::uint32_t address)
{
    const std::uint32_t host_order = ntohl(address);
    const bool multicast = (host_order >> 28) == 0xe;
    return host_order != INADDR_ANY && host_order != INADDR_BROADCAST && !multicast;
}

std::uint32_t routed_local_address(std::uint32_t destination)
{
    const std::uint32_t local =
        tvr::UdpSocket::routed_local_address(destination, discovery::coupler_port);
    // 0 stands for no usable address, so callers need to test for that value alone.
    return is_unicast(local) ? local : 0;
}

// The first IPv4 address, not loopback, that the host's own name resolves to.
std::uint32_t host_name_address()
{
    char name[256] = {};
    // A name that is cut may come back without a terminator; passing one byte less keeps the
    // buffer's last zero.
    if (::gethostname(name, sizeof name - 1) != 0)
        return 0;
    addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0)
        return 0;
    std::uint32_t address = 0;
    for (const addrinfo *entry = found; entry && address == 0; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET || entry->ai_addrlen < sizeof(sockaddr_in))
            continue;
        const std::uint32_t candidate =
            reinterpret_cast<const sockaddr_in *>(entry->ai_addr)->sin_addr.s_addr;
        if (!is_loopback(candidate))
            address = candidate;
    }
    ::freeaddrinfo(found);
    return address;
}

// Sends the datagram made for each local address from that address and local_port;
// answers whether at least one left whole.
template <typename MakeDatagram>
bool broadcast_from_every_address(quint16 local_port, MakeDatagram make_datagram)
{
    bool sent = false;
    for (const std::uint32_t local : local_broadcast_addresses()) {
        // Built inside the loop because search and blink datagrams carry the local address they
        // leave from.
        const QByteArray datagram = make_datagram(local);
        // The |= does not short-circuit, so sending goes on through the remaining addresses after
        // one has succeeded.
        sent |= tvr::UdpSocket::broadcast_from(local, discovery::coupler_port, datagram.constData(),
                                               datagram.size(), local_port)
                == datagram.size();
    }
    return sent;
}

} // namespace

QList<std::uint32_t> local_broadcast_addresses()
{
    QList<std::uint32_t> addresses;
    ifaddrs *list = nullptr;
    if (::getifaddrs(&list) != 0)
        return addresses;
    // The system lists IPv4 addresses adapter by adapter, in adapter order; an address
    // entry carries the flags of its adapter.
    const unsigned usable = IFF_UP | IFF_RUNNING | IFF_BROADCAST;
    for (const ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        // An adapter without an address is listed with a null ifa_addr, so that test has to come
        // before the family is read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET
            || (entry->ifa_flags & usable) != usable || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        const std::uint32_t address =
            reinterpret_cast<const sockaddr_in *>(entry->ifa_addr)->sin_addr.s_addr;
        if (!is_loopback(address))
            addresses.append(address);
    }
    ::freeifaddrs(list);
    return addresses;
}

bool sendSearch()
{
    DiscoveryChannel &channel = DiscoveryChannel::instance();
    // Port 0 marks a closed channel, for example after an earlier reopen() found no port; the
    // search tries once more, since it must name a port for the replies.
    if (channel.port() == 0 && !channel.reopen())
        return false;
    const quint16 port = channel.port();
    // Leaves from the discovery port, where the replies are expected.
    return broadcast_from_every_address(port, [port](std::uint32_t local) {
        return discovery::search_datagram(local, port);
    });
}

bool sendBlink(const std::uint8_t mac[6])
{
    const quint16 port = DiscoveryChannel::instance().port();
    // Unlike the search, this leaves from the couplers' own port; the discovery port travels only
    // inside the datagram.
    return broadcast_from_every_address(discovery::coupler_port, [mac, port](std::uint32_t local) {
        return discovery::blink_datagram(mac, local, port);
    });
}

bool sendSetIp(std::uint32_t ip, std::uint32_t mask, std::uint32_t gateway,
               const std::uint8_t mac[6])
{
    // Carries no local address, so one datagram is built and the same bytes are sent from each
    // address.
    const QByteArray datagram = discovery::set_ip_datagram(mac, ip, mask, gateway);
    return broadcast_from_every_address(discovery::coupler_port,
                                        [&datagram](std::uint32_t) { return datagram; });
}

bool sendDiscoveryAck(const web_remote_io_info &reply, std::uint32_t local_address)
{
    DiscoveryChannel &channel = DiscoveryChannel::instance();
    const boost::shared_ptr<tvr::UdpSocket> socket = channel.socket();
    if (!socket || channel.port() == 0)
        return false;
    std::uint32_t host = local_address;
    if (!is_unicast(host))
        host = routed_local_address(reply.sender_address);
    // Last resort when no route gives an address; if the host name yields none either, the
    // datagram carries 0.0.0.0.
    if (host == 0)
        host = host_name_address();
    const QByteArray datagram = discovery::acknowledge_datagram(host, channel.port());
    return socket->send_to(reply.sender_address, discovery::coupler_port, datagram.constData(),
                           datagram.size())
           == datagram.size();
}

bool receiveDiscoveryReplies(std::queue<web_remote_io_info> &replies)
{
    DiscoveryChannel &channel = DiscoveryChannel::instance();
    bool taken = false;
    // One byte more than the largest datagram taken in shows a longer one as cut.
    char buffer[discovery_max_datagram + 1];
    for (int i = 0; i < max_datagrams_per_receive; ++i) {
        // The copied pointer keeps the socket object alive for the whole pass.
        boost::shared_ptr<tvr::UdpSocket> socket = channel.socket();
        // Waits 1 ms because 0 would wait forever; the first millisecond without a datagram ends
        // the loop.
        const int readable = socket ? socket->wait_readable(1) : -1;
        if (readable == 0)
            break;
        if (readable < 0) {
            // A broken socket, not a datagram: only then does the port change.
            channel.reopen();
            break;
        }
        std::uint32_t source = 0;
        std::uint32_t destination = 0;
        // The full length comes back even for a cut datagram: one of 1600 bytes fills the
        // 1501-byte buffer, returns 1600 and is dropped below.
        const qint64 length = socket->recv_from(buffer, sizeof buffer, &source, &destination);
        if (length < 0) {
            channel.reopen();
            break;
        }
        web_remote_io_info reply;
        if (length > qint64(discovery_max_datagram)
            || !decodeDiscoveryReply(buffer, std::size_t(length), reply))
            continue;
        // The sender is not part of the datagram's content, so it is filled in here, before the
        // acknowledgement that is addressed to it.
        reply.sender_address = source;
        replies.push(reply);
        taken = true;
        // The result is not used: the reply stays queued even when its acknowledgement could not
        // be sent.
        sendDiscoveryAck(reply, destination);
    }
    return taken;
}
