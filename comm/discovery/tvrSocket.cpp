#include "comm/discovery/tvrSocket.h"

#include <QUdpSocket>

namespace tvr {

tvrSocket::tvrSocket() = default;

tvrSocket::~tvrSocket() = default;

} // namespace tvr
