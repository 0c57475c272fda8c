#pragma once

#include <string>

namespace station {

// Broadcast-capable adapters for discovery tests, made inside the private network
// namespace of enterPrivateNetwork() (which this calls first) so that no broadcast ever
// leaves the test process's own network. Every adapter goes with the namespace when the
// process ends, so nothing is left behind.
//
// Adapters: "ondx0" 10.77.1.1/24 and "ondx1" 10.77.2.1/24 + 10.77.2.2/24, a veth pair,
// both up; "ondx2" 10.77.3.1/24, the end of a second veth pair left down.
// Responders and Modbus stations live on 127.0.0.x (loopback, which discovery skips).
//
// False, with the reason, when the namespace or its adapters cannot be had.
bool enterDiscoveryNetwork(std::string *why = nullptr);

// enterDiscoveryNetwork(), or the program ends at once reporting itself skipped to CTest.
void requireDiscoveryNetwork();

// Brings the two up adapters down or up again (the down pair stays down).
bool setDiscoveryAdaptersUp(bool up);

} // namespace station
