#pragma once

#include <memory>

class QUdpSocket;

namespace tvr {

// Owns one platform socket; null when closed.
class tvrSocket
{
public:
    tvrSocket();
    tvrSocket(const tvrSocket &) = delete;
    tvrSocket &operator=(const tvrSocket &) = delete;
    virtual ~tvrSocket();

    // Makes a new platform socket.
    virtual std::unique_ptr<QUdpSocket> create() = 0;

protected:
    std::unique_ptr<QUdpSocket> handle;
};

} // namespace tvr
