#pragma once

namespace tvr {

// Owns one platform socket handle; -1 when closed.
class tvrSocket
{
public:
    tvrSocket();
    tvrSocket(const tvrSocket &) = delete;
    tvrSocket &operator=(const tvrSocket &) = delete;
    // Closes an open handle.
    virtual ~tvrSocket();

    // Makes and returns a new platform socket handle (-1 when none can be made).
    virtual int create() = 0;

protected:
    // Closes the handle when open and marks it closed.
    void close_handle();

    int handle = -1;
};

} // namespace tvr
