/*
 * Plays a coupler on the discovery port with two UDP sockets: one bound to any IPv4 address, which
 * can hear broadcasts, and one bound to the coupler's own address, which sends the replies. Both
 * feed readPending(), which logs each datagram before handle() looks at it. There the command word
 * selects a search reply, a blink or a new IP configuration. A new configuration changes the
 * stored identity at once, but the own-address socket is swapped later, from the event loop.
 */
#include "tests/station/DiscoveryResponder.h"

#include <QNetworkDatagram>
#include <QPointer>
#include <QUdpSocket>
#include <QtEndian>

#include <cstring>

namespace {

// Both sockets bind the same port, so the second bind depends on this sharing.
constexpr auto sharedBind = QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint;

// Gives 0 for a datagram that is too short or lacks the prefix; handle() ignores that value.
uint32_t commandOf(const QByteArray &data)
{
    if (data.size() < 8 || !data.startsWith("TAVR"))
        return 0;
    return qFromBigEndian<quint32>(data.constData() + 4);
}

// Reads network byte order, so the bytes 127 0 0 2 give 127.0.0.2. The caller must have checked
// the length.
QHostAddress addressAt(const QByteArray &data, int offset)
{
    return QHostAddress(qFromBigEndian<quint32>(data.constData() + offset));
}

std::array<uint8_t, 4> octetsAt(const QByteArray &data, int offset)
{
    std::array<uint8_t, 4> octets;
    std::memcpy(octets.data(), data.constData() + offset, 4);
    return octets;
}

// Low byte first: 1794 is 0x0702 and goes out as 02 07.
void appendLe16(QByteArray &data, uint16_t value)
{
    data.append(char(value & 0xff));
    data.append(char(value >> 8));
}

} // namespace

DiscoveryResponder::DiscoveryResponder(Identity identity, QObject *parent)
    : QObject(parent), current(std::move(identity))
{
}

DiscoveryResponder::~DiscoveryResponder() = default;

bool DiscoveryResponder::start()
{
    stop();
    broadcastSocket = std::make_unique<QUdpSocket>();
    if (!broadcastSocket->bind(QHostAddress(QHostAddress::AnyIPv4), port, sharedBind)) {
        error = broadcastSocket->errorString();
        broadcastSocket.reset();
        return false;
    }
    QUdpSocket *socket = broadcastSocket.get();
    connect(socket, &QUdpSocket::readyRead, this, [this, socket] { readPending(socket); });
    // A failed second bind releases the first socket too, so false leaves nothing bound.
    if (!bindUnicast()) {
        stop();
        return false;
    }
    return true;
}

void DiscoveryResponder::stop()
{
    broadcastSocket.reset();
    unicastSocket.reset();
}

bool DiscoveryResponder::bindUnicast()
{
    unicastSocket = std::make_unique<QUdpSocket>();
    if (!unicastSocket->bind(QHostAddress(QString::fromStdString(current.address)), port,
                             sharedBind)) {
        error = unicastSocket->errorString();
        unicastSocket.reset();
        return false;
    }
    QUdpSocket *socket = unicastSocket.get();
    connect(socket, &QUdpSocket::readyRead, this, [this, socket] { readPending(socket); });
    return true;
}

QList<DiscoveryResponder::Datagram> DiscoveryResponder::received(uint32_t command) const
{
    QList<Datagram> matching;
    for (const Datagram &datagram : log) {
        if (command == 0 || commandOf(datagram.data) == command)
            matching.append(datagram);
    }
    return matching;
}

// With the name "Kesto" the part up to infoVersion takes 51 bytes; an infoVersion of 100 or more
// adds 47, which makes 98.
QByteArray DiscoveryResponder::replyDatagram(const Identity &identity)
{
    QByteArray data("TAVR");
    char command[4];
    // The command is big-endian, unlike the 16-bit fields that follow it.
    qToBigEndian<quint32>(35, command);
    data.append(command, 4);
    appendLe16(data, 0x0001);
    appendLe16(data, uint16_t(identity.announcedName.size()));
    data.append(identity.announcedName.data(), int(identity.announcedName.size()));
    appendLe16(data, identity.modelCode);
    data.append(QByteArray(2 + 16 + 12, '\0'));
    appendLe16(data, identity.infoVersion);
    if (identity.infoVersion >= 100) {
        data.append(reinterpret_cast<const char *>(identity.mac.data()), 6);
        data.append(reinterpret_cast<const char *>(identity.mask.data()), 4);
        data.append(reinterpret_cast<const char *>(identity.gateway.data()), 4);
        data.append('\0');
        // Cutting to 32 bytes first keeps the padding length from going negative.
        QByteArray name = QByteArray::fromStdString(identity.deviceName).left(32);
        name.append(QByteArray(32 - name.size(), '\0'));
        data.append(name);
    }
    return data;
}

void DiscoveryResponder::readPending(QUdpSocket *socket)
{
    // Handling a set-IP datagram may replace the socket this was called for.
    QPointer<QUdpSocket> guard(socket);
    while (guard && socket->hasPendingDatagrams()) {
        const QNetworkDatagram received = socket->receiveDatagram();
        Datagram datagram{received.data(), received.senderAddress(),
                          quint16(received.senderPort()), received.destinationAddress()};
        log.append(datagram);
        handle(datagram);
    }
}

void DiscoveryResponder::handle(const Datagram &datagram)
{
    const QByteArray &data = datagram.data;
    // The length test comes first because the MAC is compared at bytes 8 to 13.
    const bool forMe = data.size() >= 14
                       && std::memcmp(data.constData() + 8, current.mac.data(), 6) == 0;
    switch (commandOf(data)) {
    case 2:
        if (data.size() == 48 && unicastSocket) {
            // The reply goes to the port named in the datagram, not to its source port: bytes 23
            // 28 (hex) give 0x2823, which is 10275. The uint8_t casts stop a byte above 0x7f from
            // being sign-extended.
            const quint16 replyPort = quint16(uint8_t(data[14]) | (uint8_t(data[15]) << 8));
            unicastSocket->writeDatagram(replyDatagram(current), datagram.source, replyPort);
        }
        break;
    case 21:
        if (data.size() == 22 && forMe)
            ++blinks;
        break;
    case 19:
        if (data.size() == 27 && forMe) {
            const std::string address = addressAt(data, 14).toString().toStdString();
            // The same datagram arrives once from every host address.
            if (address == current.address && octetsAt(data, 18) == current.mask
                && octetsAt(data, 22) == current.gateway)
                break;
            // Updated before the queued swap, so a repeat of this datagram already matches the
            // test above and does not queue a second one.
            current.address = address;
            current.mask = octetsAt(data, 18);
            current.gateway = octetsAt(data, 22);
            // The socket that delivered this datagram may be the one replaced here.
            QMetaObject::invokeMethod(this, [this] {
                unicastSocket.reset();
                bindUnicast();
                emit identityChanged();
            }, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
}
