#pragma once

#include <cstddef>

struct web_remote_io_info;

// Largest discovery datagram taken in; anything longer is dropped unread.
constexpr std::size_t discovery_max_datagram = 1500;

// Reads a reply datagram into info. False, with info untouched, for a datagram that is
// empty, longer than discovery_max_datagram, shorter than the fields it announces, or
// not a reply ("TAVR", command 35). Never reads outside data[0, size).
bool decodeDiscoveryReply(const void *data, std::size_t size, web_remote_io_info &info);
