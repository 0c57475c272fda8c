#pragma once

#include <QtGlobal>

#include <boost/shared_ptr.hpp>

namespace tvr {
class UdpSocket;
}

// The process-wide socket on which discovery replies arrive and acknowledges leave,
// bound to a random port that every search names. Released with the application object.
class DiscoveryChannel
{
public:
    static constexpr quint16 first_port = 10000;
    static constexpr quint16 last_port = 29999;

    // Creates the channel on first use and opens it once.
    static DiscoveryChannel &instance();

    // Binds a new socket to a port drawn uniformly from first_port to last_port, drawing
    // again (a bounded number of times) while a port is taken. False when none could be
    // bound; the channel is then closed (port 0).
    bool reopen();

    quint16 port() const { return discovery_port; }
    boost::shared_ptr<tvr::UdpSocket> socket() const { return udp_socket; }

private:
    DiscoveryChannel() = default;
    void release();

    quint16 discovery_port = 0;
    boost::shared_ptr<tvr::UdpSocket> udp_socket;
};
