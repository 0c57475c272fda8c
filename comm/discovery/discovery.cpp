#include "comm/discovery/discovery.h"

#include "comm/discovery/DiscoveryChannel.h"
#include "comm/discovery/UdpSocket.h"
#include "comm/discovery/discovery_datagrams.h"
#include "comm/discovery/discovery_reply.h"
#include "comm/discovery/ipv4_address.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QUdpSocket>

#include <cstring>

namespace {

// Bounds one call, so that a flood of datagrams cannot hold the GUI thread.
constexpr int max_datagrams_per_receive = 1024;

bool is_unicast(const QHostAddress &address)
{
    return !address.isNull() && address != QHostAddress(QHostAddress::AnyIPv4)
           && address != QHostAddress(QHostAddress::Broadcast) && !address.isMulticast()
           && !address.isBroadcast();
}

// The source address the system would pick for sending to destination, found by
// connecting a datagram socket (which sends nothing).
std::uint32_t routed_local_address(std::uint32_t destination)
{
    QUdpSocket probe;
    probe.connectToHost(remote_io_utils::ipv4_from_network(destination), discovery::coupler_port);
    if (probe.state() == QAbstractSocket::ConnectedState || probe.waitForConnected(100)) {
        const QHostAddress local = probe.localAddress();
        if (is_unicast(local))
            return remote_io_utils::ipv4_to_network(local);
    }
    return 0;
}

std::uint32_t host_name_address()
{
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress &address : info.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return remote_io_utils::ipv4_to_network(address);
    }
    return 0;
}

// Sends the datagram made for each local address from that address and local_port;
// answers whether at least one left whole.
template <typename MakeDatagram>
bool broadcast_from_every_address(quint16 local_port, MakeDatagram make_datagram)
{
    bool sent = false;
    for (const std::uint32_t local : local_broadcast_addresses()) {
        const QByteArray datagram = make_datagram(local);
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
    const auto usable = QNetworkInterface::IsUp | QNetworkInterface::IsRunning
                        | QNetworkInterface::CanBroadcast;
    for (const QNetworkInterface &adapter : QNetworkInterface::allInterfaces()) {
        if ((adapter.flags() & usable) != usable
            || adapter.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : adapter.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.ip().isLoopback())
                addresses.append(remote_io_utils::ipv4_to_network(entry.ip()));
        }
    }
    return addresses;
}

bool sendSearch()
{
    DiscoveryChannel &channel = DiscoveryChannel::instance();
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
    return broadcast_from_every_address(discovery::coupler_port, [mac, port](std::uint32_t local) {
        return discovery::blink_datagram(mac, local, port);
    });
}

bool sendSetIp(std::uint32_t ip, std::uint32_t mask, std::uint32_t gateway,
               const std::uint8_t mac[6])
{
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
    if (!is_unicast(remote_io_utils::ipv4_from_network(host)))
        host = routed_local_address(reply.sender_address);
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
        boost::shared_ptr<tvr::UdpSocket> socket = channel.socket();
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
        const qint64 length = socket->recv_from(buffer, sizeof buffer, &source, &destination);
        if (length < 0) {
            channel.reopen();
            break;
        }
        web_remote_io_info reply;
        if (length > qint64(discovery_max_datagram)
            || !decodeDiscoveryReply(buffer, std::size_t(length), reply))
            continue;
        reply.sender_address = source;
        replies.push(reply);
        taken = true;
        sendDiscoveryAck(reply, destination);
    }
    return taken;
}
