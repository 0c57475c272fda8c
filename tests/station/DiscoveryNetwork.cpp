/*
 * Builds the test network by running ip commands through the shell, once per process, and
 * remembers the outcome. Entering the private namespace comes first, and each later step runs only
 * if those before it succeeded.
 */
#include "tests/station/DiscoveryNetwork.h"

#include "tests/station/PrivateNetwork.h"

#include <cstdlib>

namespace station {
namespace {

bool run(const char *command, std::string *why)
{
    // Output is discarded, so only the exit status decides and the reason can name just the
    // command.
    const std::string line = std::string(command) + " >/dev/null 2>&1";
    if (std::system(line.c_str()) == 0)
        return true;
    if (why)
        *why = std::string("failed: ") + command;
    return false;
}

} // namespace

bool enterDiscoveryNetwork(std::string *why)
{
    // Both persist between calls, so a failed setup is not retried and later callers get the same
    // reason.
    static int state = 0;  // 0 not tried, 1 ready, -1 failed
    static std::string reason;
    if (state == 0) {
        // Never touch adapters outside a namespace of our own.
        state = enterPrivateNetwork(&reason) ? 1 : -1;
        const char *setup[] = {
            "ip link add ondx0 type veth peer name ondx1",
            "ip addr add 10.77.1.1/24 broadcast + dev ondx0",
            "ip addr add 10.77.2.1/24 broadcast + dev ondx1",
            "ip addr add 10.77.2.2/24 broadcast + dev ondx1",
            "ip link add ondx2 type veth peer name ondx3",
            "ip addr add 10.77.3.1/24 broadcast + dev ondx2",
        };
        for (const char *command : setup) {
            if (state != 1)
                break;
            if (!run(command, &reason))
                state = -1;
        }
        if (state == 1 && !setDiscoveryAdaptersUp(true)) {
            reason = "cannot bring the adapters up";
            state = -1;
        }
    }
    if (state != 1 && why)
        *why = reason;
    return state == 1;
}

void requireDiscoveryNetwork()
{
    std::string why;
    if (!enterDiscoveryNetwork(&why))
        skipProgram("needs a private network namespace with test adapters", why);
}

bool setDiscoveryAdaptersUp(bool up)
{
    // Indexed by the bool: row 0 is down, row 1 is up. If the first command fails, the second is
    // not run.
    const char *commands[2][2] = {
        {"ip link set ondx0 down", "ip link set ondx1 down"},
        {"ip link set ondx0 up", "ip link set ondx1 up"},
    };
    return run(commands[up][0], nullptr) && run(commands[up][1], nullptr);
}

} // namespace station
