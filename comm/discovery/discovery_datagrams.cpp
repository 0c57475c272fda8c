/*
 * Lays out the four requests a host sends, each a fixed-size block that starts with "TAVR" and a
 * big-endian command number. header() allocates the full size, and the builders then write their
 * fields at fixed offsets, so a size and its offsets must change together. Host addresses go in
 * reversed, whereas the new IP configuration keeps its octets in order.
 */
#include "comm/discovery/discovery_datagrams.h"

#include <cstring>

namespace discovery {
namespace {

constexpr int search_size = 48;
constexpr int acknowledge_size = 16;
constexpr int set_ip_size = 27;
constexpr int blink_size = 22;

QByteArray header(command number, int size)
{
    // Zero filling settles the bytes no builder writes, such as 16 to 47 of a search.
    QByteArray datagram(size, '\0');
    std::memcpy(datagram.data(), "TAVR", 4);
    datagram[4] = char(number >> 24);
    datagram[5] = char(number >> 16);
    datagram[6] = char(number >> 8);
    datagram[7] = char(number);
    return datagram;
}

// Octets last first.
void put_reversed_address(QByteArray &datagram, int offset, std::uint32_t address)
{
    std::uint8_t octets[4];
    std::memcpy(octets, &address, 4);
    for (int i = 0; i < 4; ++i)
        datagram[offset + i] = char(octets[3 - i]);
}

void put_address(QByteArray &datagram, int offset, std::uint32_t address)
{
    std::memcpy(datagram.data() + offset, &address, 4);
}

// Two zero bytes, then the port's low byte and high byte.
void put_port(QByteArray &datagram, int offset, quint16 port)
{
    datagram[offset] = 0;
    datagram[offset + 1] = 0;
    // Port 20000 is 0x4E20, so the four bytes are 00 00 20 4E.
    datagram[offset + 2] = char(port & 0xff);
    datagram[offset + 3] = char(port >> 8);
}

} // namespace

QByteArray search_datagram(std::uint32_t local_address, quint16 discovery_port)
{
    QByteArray datagram = header(search_command, search_size);
    put_reversed_address(datagram, 8, local_address);
    put_port(datagram, 12, discovery_port);
    return datagram;
}

QByteArray acknowledge_datagram(std::uint32_t host_address, quint16 discovery_port)
{
    QByteArray datagram = header(acknowledge_command, acknowledge_size);
    put_reversed_address(datagram, 8, host_address);
    put_port(datagram, 12, discovery_port);
    return datagram;
}

QByteArray set_ip_datagram(const std::uint8_t mac[6], std::uint32_t ip, std::uint32_t mask,
                           std::uint32_t gateway)
{
    QByteArray datagram = header(set_ip_command, set_ip_size);
    std::memcpy(datagram.data() + 8, mac, 6);
    put_address(datagram, 14, ip);
    put_address(datagram, 18, mask);
    // The gateway ends at byte 25, so the last of the 27 bytes, 26, stays zero.
    put_address(datagram, 22, gateway);
    return datagram;
}

QByteArray blink_datagram(const std::uint8_t mac[6], std::uint32_t host_address,
                          quint16 discovery_port)
{
    QByteArray datagram = header(blink_command, blink_size);
    std::memcpy(datagram.data() + 8, mac, 6);
    // The MAC address fills bytes 8 to 13, which puts the host address at 14 and the port at 18.
    put_reversed_address(datagram, 14, host_address);
    put_port(datagram, 18, discovery_port);
    return datagram;
}

} // namespace discovery
