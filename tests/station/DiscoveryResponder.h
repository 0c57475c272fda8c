#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QUdpSocket;

// The discovery side of a simulated coupler: listens on UDP 10275 for the host's
// broadcasts, answers a search with a reply from its own address to the port the search
// names, blinks and takes a new IP configuration when addressed by its MAC, and records
// every datagram it receives. Runs on the thread's event loop.
//
//   DiscoveryResponder coupler({"Kesto", 1794, {0, 1, 2, 3, 4, 5}, "127.0.0.2"});
//   QVERIFY(coupler.start());
//   sendSearch();
//   QTRY_COMPARE(coupler.received(2).size(), 1);
class DiscoveryResponder : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 port = 10275;

    struct Identity
    {
        std::string announcedName = "Kesto";
        uint16_t modelCode = 1794;
        std::array<uint8_t, 6> mac{};
        // Where it answers from; must be a local address (127.0.0.x in the tests).
        std::string address = "127.0.0.2";
        std::array<uint8_t, 4> mask{{255, 255, 255, 0}};
        std::array<uint8_t, 4> gateway{};
        std::string deviceName;
        uint16_t infoVersion = 100;
    };

    struct Datagram
    {
        QByteArray data;
        QHostAddress source;
        quint16 sourcePort = 0;
        QHostAddress destination;
    };

    explicit DiscoveryResponder(Identity identity, QObject *parent = nullptr);
    ~DiscoveryResponder() override;

    // False with the reason in errorString() when a socket cannot be bound.
    bool start();
    void stop();
    const QString &errorString() const { return error; }

    const Identity &identity() const { return current; }
    int blinkCount() const { return blinks; }
    // Received datagrams whose bytes 4-7 hold this command (0: every datagram).
    QList<Datagram> received(uint32_t command = 0) const;
    void clearReceived() { log.clear(); }

    // The reply datagram a coupler with this identity sends.
    static QByteArray replyDatagram(const Identity &identity);

signals:
    // After a set-IP datagram changed the address, mask and gateway.
    void identityChanged();

private:
    void readPending(QUdpSocket *socket);
    void handle(const Datagram &datagram);
    bool bindUnicast();

    Identity current;
    QString error;
    std::unique_ptr<QUdpSocket> broadcastSocket;
    std::unique_ptr<QUdpSocket> unicastSocket;
    QList<Datagram> log;
    int blinks = 0;
};
