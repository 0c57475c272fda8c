#pragma once

#include <QString>

#include <cstdint>

// Checks of the IPv4 texts a user enters for a coupler. Values are IPv4 addresses with
// the octets in network order in memory, as the socket layer and the discovery datagrams
// use them.
namespace remote_io_utils {

// The value for a text that is not an address, as the dotted-address conversion gives it.
constexpr std::uint32_t ipv4_none = 0xffffffffu;

// Four parts of one to three decimal digits, each 0 to 255, separated by dots; white space
// around the text (such as a trailing line feed) is ignored. No octal, hexadecimal or
// shortened forms.
bool parse_ipv4(const QString &text, std::uint32_t *address = nullptr);
// The parsed value, or ipv4_none for a text parse_ipv4 refuses.
std::uint32_t ipv4_value(const QString &text);

// Each answers an empty string when the text is acceptable, else the message to show.
// A coupler address is never 0.0.0.0, 255.255.255.255 or a multicast address.
QString check_coupler_address(const QString &text);
// A mask's one bits are contiguous from the left.
QString check_subnet_mask(const QString &text);
QString check_gateway(const QString &text);

} // namespace remote_io_utils
