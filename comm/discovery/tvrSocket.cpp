#include "comm/discovery/tvrSocket.h"

#include <unistd.h>

namespace tvr {

tvrSocket::tvrSocket() = default;

tvrSocket::~tvrSocket()
{
    close_handle();
}

void tvrSocket::close_handle()
{
    if (handle < 0)
        return;
    // Not retried on EINTR: Linux releases the descriptor whatever close answers.
    ::close(handle);
    handle = -1;
}

} // namespace tvr
