#pragma once

#include <QByteArray>

#include <cstdint>

// Datagrams the host sends to couplers. Addresses are IPv4 values with the octets in
// network order in memory; a MAC address is six bytes as the coupler's reply carried it.
namespace discovery {

constexpr quint16 coupler_port = 10275;

enum command : std::uint32_t {
    search_command = 2,
    acknowledge_command = 3,
    set_ip_command = 19,
    blink_command = 21,
    reply_command = 35,
};

QByteArray search_datagram(std::uint32_t local_address, quint16 discovery_port);
QByteArray acknowledge_datagram(std::uint32_t host_address, quint16 discovery_port);
QByteArray set_ip_datagram(const std::uint8_t mac[6], std::uint32_t ip, std::uint32_t mask,
                           std::uint32_t gateway);
QByteArray blink_datagram(const std::uint8_t mac[6], std::uint32_t host_address,
                          quint16 discovery_port);

} // namespace discovery
