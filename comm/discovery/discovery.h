#pragma once

#include "comm/discovery/web_remote_io_info.h"

#include <QList>

#include <cstdint>
#include <queue>

// Finding couplers on the local network, acknowledging their replies, making one blink
// and giving one a new IP configuration. Couplers are reached by limited broadcast from
// every local IPv4 address, so this works whether or not their address fits the network.

// The IPv4 addresses (network order in memory) of every adapter that is up, running and
// can broadcast; loopback adapters are left out.
QList<std::uint32_t> local_broadcast_addresses();

// Each send answers whether at least one datagram left.
bool sendSearch();
bool sendBlink(const std::uint8_t mac[6]);
// ip, mask and gateway in network order in memory.
bool sendSetIp(std::uint32_t ip, std::uint32_t mask, std::uint32_t gateway,
               const std::uint8_t mac[6]);
// To the reply's sender at the couplers' port from the discovery channel. The host
// address it carries is local_address when given (the address the reply came to), else
// the local address the system would send to the sender from.
bool sendDiscoveryAck(const web_remote_io_info &reply, std::uint32_t local_address = 0);

// Takes every reply waiting on the discovery channel, acknowledges each and appends it to
// replies; anything that is not a well-formed reply is dropped. Answers whether a reply
// was taken.
bool receiveDiscoveryReplies(std::queue<web_remote_io_info> &replies);
