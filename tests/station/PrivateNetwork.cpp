#include "tests/station/PrivateNetwork.h"

#include <cerrno>
#include <cstring>

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace station {

bool enterPrivateNetwork(std::string *why)
{
    static bool entered = false;
    if (entered)
        return true;
    if (unshare(CLONE_NEWNET) != 0) {
        if (why)
            *why = std::string("unshare: ") + std::strerror(errno);
        return false;
    }
    // A fresh namespace has its loopback interface down.
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        if (why)
            *why = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ioctl(socket, SIOCGIFFLAGS, &request) == 0;
    if (up) {
        request.ifr_flags |= IFF_UP | IFF_RUNNING;
        up = ioctl(socket, SIOCSIFFLAGS, &request) == 0;
    }
    if (!up && why)
        *why = std::string("loopback up: ") + std::strerror(errno);
    ::close(socket);
    entered = up;
    return up;
}

} // namespace station
