#include "comm/discovery/UdpSocket.h"

#include "comm/discovery/ipv4_address.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

#include <cstring>

namespace tvr {
namespace {

constexpr QAbstractSocket::BindMode shared_bind =
    QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint;

} // namespace

std::unique_ptr<QUdpSocket> UdpSocket::create()
{
    return std::make_unique<QUdpSocket>();
}

bool UdpSocket::open(bool fresh)
{
    if (fresh || !handle)
        handle = create();
    return handle != nullptr;
}

void UdpSocket::close()
{
    handle.reset();
}

bool UdpSocket::bind(quint16 port)
{
    return handle && handle->bind(QHostAddress(QHostAddress::AnyIPv4), port, shared_bind);
}

quint16 UdpSocket::local_port() const
{
    return handle ? handle->localPort() : 0;
}

int UdpSocket::wait_readable(int milliseconds)
{
    if (!handle || handle->state() != QAbstractSocket::BoundState)
        return -1;
    if (handle->hasPendingDatagrams())
        return 1;
    handle->waitForReadyRead(milliseconds == 0 ? -1 : milliseconds);
    if (handle->hasPendingDatagrams())
        return 1;
    return handle->state() == QAbstractSocket::BoundState ? 0 : -1;
}

qint64 UdpSocket::recv_from(char *buffer, qint64 size, std::uint32_t *source,
                            std::uint32_t *destination)
{
    if (!handle)
        return -1;
    const qint64 full_length = handle->pendingDatagramSize();
    if (full_length < 0)
        return -1;
    const QNetworkDatagram datagram = handle->receiveDatagram(size);
    if (datagram.senderAddress().isNull())
        return -1;  // the receive itself failed
    const QByteArray data = datagram.data();
    std::memcpy(buffer, data.constData(), size_t(qMin<qint64>(data.size(), size)));
    if (source)
        *source = remote_io_utils::ipv4_to_network(datagram.senderAddress());
    if (destination)
        *destination = remote_io_utils::ipv4_to_network(datagram.destinationAddress());
    return full_length;
}

qint64 UdpSocket::send_to(std::uint32_t address, quint16 port, const char *data, qint64 length)
{
    if (!handle)
        return -1;
    return handle->writeDatagram(data, length, remote_io_utils::ipv4_from_network(address), port);
}

qint64 UdpSocket::broadcast_from(std::uint32_t local_address, quint16 destination_port,
                                 const char *data, qint64 length, quint16 local_port)
{
    QUdpSocket socket;
    if (!socket.bind(remote_io_utils::ipv4_from_network(local_address), local_port, shared_bind))
        return -1;
    const qint64 sent = socket.writeDatagram(data, length, QHostAddress(QHostAddress::Broadcast),
                                             destination_port);
    socket.close();
    return sent;
}

} // namespace tvr
