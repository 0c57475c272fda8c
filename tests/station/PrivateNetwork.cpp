#include "tests/station/PrivateNetwork.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace station {
namespace {

std::string failure(const char *step)
{
    return std::string(step) + ": " + std::strerror(errno);
}

bool writeProcFile(const char *path, const std::string &text, std::string *why)
{
    const int file = ::open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0) {
        *why = failure(path);
        return false;
    }
    const bool written = ::write(file, text.data(), text.size()) == ssize_t(text.size());
    if (!written)
        *why = failure(path);
    ::close(file);
    return written;
}

// A user namespace with the caller's user and group as root, and a network namespace
// owned by it.
bool enterUserNetwork(std::string *why)
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) {
        // EINVAL: the process has threads already; EPERM/ENOSPC: the kernel forbids it
        // (user.max_user_namespaces = 0, or kernel.unprivileged_userns_clone = 0).
        *why = failure("unshare(CLONE_NEWUSER | CLONE_NEWNET)");
        return false;
    }
    // setgroups must be denied before an unprivileged process may write its gid map.
    return writeProcFile("/proc/self/setgroups", "deny", why)
        && writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1", why)
        && writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1", why);
}

bool bringLoopbackUp(std::string *why)
{
    // A fresh namespace has its loopback interface down.
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        *why = failure("socket");
        return false;
    }
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ioctl(socket, SIOCGIFFLAGS, &request) == 0;
    if (up) {
        request.ifr_flags |= IFF_UP | IFF_RUNNING;
        up = ioctl(socket, SIOCSIFFLAGS, &request) == 0;
    }
    if (!up)
        *why = failure("loopback up");
    ::close(socket);
    return up;
}

} // namespace

bool enterPrivateNetwork(std::string *why)
{
    static int state = 0;  // 0 not tried, 1 entered, -1 failed
    static std::string reason;
    if (state == 0) {
        bool entered = unshare(CLONE_NEWNET) == 0;
        if (!entered) {
            const std::string direct = failure("unshare(CLONE_NEWNET)");
            entered = enterUserNetwork(&reason);
            if (!entered)
                reason = direct + "; " + reason;
        }
        state = entered && bringLoopbackUp(&reason) ? 1 : -1;
    }
    if (state != 1 && why)
        *why = reason;
    return state == 1;
}

namespace {

// A user namespace can only be had while the process has one thread, which a test program
// no longer is once its application object exists: every program that uses this file enters
// its namespace before main. The calls above then only report how that went.
const bool entered_at_start = enterPrivateNetwork();

} // namespace

void skipProgram(const std::string &what, const std::string &why)
{
    std::fprintf(stdout, "SKIP: %s: %s\n", what.c_str(), why.c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(SkipExitCode);
}

void requirePrivateNetwork()
{
    std::string why;
    if (!enterPrivateNetwork(&why))
        skipProgram("needs a private network namespace", why);
}

} // namespace station
