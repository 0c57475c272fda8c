#pragma once

#include <QString>

#include <cstdint>

// IPv4 values as the socket layer uses them: octets in network order in memory.
namespace remote_io_utils {

// The four octets, first octet first.
void ipv4_octets(std::uint32_t address, std::uint8_t octets[4]);

// "%d.%d.%d.%d" of four octets, first octet first.
QString dotted_text(const std::uint8_t octets[4]);
// "%02X-%02X-%02X-%02X-%02X-%02X" of a MAC address, first byte first.
QString mac_text(const std::uint8_t bytes[6]);

} // namespace remote_io_utils
