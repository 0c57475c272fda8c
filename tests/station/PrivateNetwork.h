#pragma once

#include <string>

namespace station {

// Moves the calling thread (and every thread it starts afterwards) into a network namespace
// of its own with only the loopback interface up, so that test programs running side by side
// can all serve 127.0.0.x:502. Call it once, before any station or client socket is made.
// Without the privilege for it (not root) the test runs in the shared network and returns
// false with the reason in `why`.
bool enterPrivateNetwork(std::string *why = nullptr);

} // namespace station
