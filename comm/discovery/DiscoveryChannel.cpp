/*
 * Draws random ports until one binds, and keeps the port number in step with the socket: a nonzero
 * port means the socket is bound to it. The first instance() call opens the channel, and a later
 * reopen() keeps the same socket object and replaces its handle.
 */
#include "comm/discovery/DiscoveryChannel.h"

#include "comm/discovery/UdpSocket.h"
#include "comm/discovery/discovery_datagrams.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace {

constexpr int bind_attempts = 64;

} // namespace

DiscoveryChannel &DiscoveryChannel::instance()
{
    static DiscoveryChannel *channel = [] {
        static DiscoveryChannel instance;
        instance.reopen();
        // The socket must go before the application object does.
        qAddPostRoutine([] { instance.release(); });
        return &instance;
    }();
    return *channel;
}

bool DiscoveryChannel::reopen()
{
    discovery_port = 0;
    if (!udp_socket)
        udp_socket = boost::shared_ptr<tvr::UdpSocket>(new tvr::UdpSocket);
    for (int attempt = 0; attempt < bind_attempts; ++attempt) {
        // bounded() leaves out its upper end, so the added 1 lets last_port itself be drawn.
        const auto port =
            quint16(QRandomGenerator::global()->bounded(int(first_port), int(last_port) + 1));
        if (port == discovery::coupler_port)
            continue;  // couplers listen there; our own broadcasts would come back to us
        // Each attempt starts from a new handle, so nothing carries over from a failed bind.
        if (!udp_socket->open(true))
            return false;
        if (udp_socket->bind(port)) {
            discovery_port = port;
            return true;
        }
    }
    udp_socket->close();
    return false;
}

void DiscoveryChannel::release()
{
    if (udp_socket)
        udp_socket->close();
    discovery_port = 0;
}
