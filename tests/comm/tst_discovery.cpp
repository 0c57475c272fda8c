// Discovery datagrams byte by byte, the reply decoder against well-formed and hostile
// replies, and the receive path with real datagrams on loopback.
#include "comm/discovery/DiscoveryChannel.h"
#include "tests/station/DiscoveryNetwork.h"
#include "tests/station/DiscoveryResponder.h"
#include "comm/discovery/MemeryIArchive.h"
#include "comm/discovery/UdpSocket.h"
#include "comm/discovery/discovery.h"
#include "comm/discovery/discovery_datagrams.h"
#include "comm/discovery/discovery_reply.h"
#include "tests/station/ipv4_host_address.h"
#include "comm/discovery/web_remote_io_info.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>

#include <fcntl.h>

#include <stdexcept>

namespace {

// Returns the address in network byte order, the form in which the datagram builders, the sockets
// and sender_address take it.
std::uint32_t ipv4(const char *text)
{
    return station::ipv4_to_network(QHostAddress(QString::fromLatin1(text)));
}

const std::uint8_t test_mac[6] = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};

// Version 100 is what makes the reply carry MAC, mask, gateway and device name; with 99 the
// decoder leaves the MAC at zero.
DiscoveryResponder::Identity extendedIdentity()
{
    DiscoveryResponder::Identity identity;
    identity.announcedName = "Kesto-R";
    identity.modelCode = 2675;
    identity.mac = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
    identity.mask = {255, 255, 252, 0};
    identity.gateway = {192, 168, 1, 254};
    identity.deviceName = "Line 3 station";
    identity.infoVersion = 100;
    return identity;
}

// The empty default name keeps the reply lengths fixed, 46 bytes for version 99 and 93 for version
// 100, which the cut and padding cases rely on.
QByteArray withVersion(std::uint16_t version, std::string name = "")
{
    DiscoveryResponder::Identity identity = extendedIdentity();
    identity.announcedName = std::move(name);
    identity.infoVersion = version;
    return DiscoveryResponder::replyDatagram(identity);
}

// The process's open file descriptors.
int open_descriptors()
{
    // QDir::System is needed because sockets are not regular files. Listing the directory opens a
    // descriptor too, so only differences between two counts mean anything.
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// Shows the handle the socket holds.
struct ProbedSocket : tvr::UdpSocket
{
    int fd() const { return handle; }
};

} // namespace

class TestDiscovery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Only loopback unicast is sent here; a namespace of our own keeps port 10275 apart
        // from other tests running at the same time.
        std::string why;
        // Not being able to enter a separate network is only reported; the tests then run in the
        // shared one.
        if (!station::enterDiscoveryNetwork(&why))
            qInfo("running in the shared network (%s)", why.c_str());
    }

    void datagram_bytes_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QByteArray>("expected");
        // After the magic and command 2 comes the host address with its last octet first, then the
        // port low byte first: 10275 is 0x2823 and is sent as 23 28.
        QTest::newRow("search") << discovery::search_datagram(ipv4("192.168.1.10"), 10275)
                                << QByteArray::fromHex("54415652 00000002 0a01a8c0 00002328")
                                       + QByteArray(32, '\0');
        QTest::newRow("search port 23456")
            << discovery::search_datagram(ipv4("10.0.0.1"), 23456)
            << QByteArray::fromHex("54415652 00000002 0100000a 0000a05b") + QByteArray(32, '\0');
        QTest::newRow("acknowledge") << discovery::acknowledge_datagram(ipv4("172.16.5.9"), 12345)
                                     << QByteArray::fromHex("54415652 00000003 090510ac 00003930");
        QTest::newRow("set ip")
            << discovery::set_ip_datagram(test_mac, ipv4("192.168.2.20"), ipv4("255.255.255.0"),
                                          ipv4("192.168.2.1"))
            << QByteArray::fromHex(
                   "54415652 00000013 001a2b3c4d5e c0a80214 ffffff00 c0a80201 00");
        // The MAC picks the device, and the host address is again reversed; port 20000 is 0x4E20,
        // sent as 20 4e.
        QTest::newRow("blink") << discovery::blink_datagram(test_mac, ipv4("192.168.1.10"), 20000)
                               << QByteArray::fromHex(
                                      "54415652 00000015 001a2b3c4d5e 0a01a8c0 0000204e");
    }
    void datagram_bytes()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QByteArray, expected);
        // Compared as spaced hex so that a failure prints readable bytes.
        QCOMPARE(datagram.toHex(' '), expected.toHex(' '));
    }

    void decode_extendedReply()
    {
        const QByteArray data = DiscoveryResponder::replyDatagram(extendedIdentity());
        web_remote_io_info info;
        QVERIFY(decodeDiscoveryReply(data.constData(), size_t(data.size()), info));
        QCOMPARE(info.name(), std::string("Kesto-R"));
        QCOMPARE(info.model_code(), std::uint16_t(2675));
        QCOMPARE(info.info_version, std::uint16_t(100));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(info.mac), 6).toHex(), QByteArray("001a2b3c4d5e"));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(info.subnet_mask), 4).toHex(), QByteArray("fffffc00"));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(info.gateway), 4).toHex(), QByteArray("c0a801fe"));
        QCOMPARE(info.device_name_text(), std::string("Line 3 station"));
    }

    // Each case: the datagram and whether it is taken, with the version it then carries.
    void decode_table_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("version");

        const QByteArray v99 = withVersion(99);
        const QByteArray v100 = withVersion(100);
        // The stored version is either 0 or 100: 99 becomes 0 here, and 250 becomes 100 below.
        QTest::newRow("version 99, no name: 46 bytes") << v99 << true << 0;
        QTest::newRow("version 0") << withVersion(0, "x") << true << 0;
        QTest::newRow("version 100: 93 bytes") << v100 << true << 100;
        QTest::newRow("version 250 stored as 100") << withVersion(250, "abc") << true << 100;
        // One byte short of the full length. The version 99 case after it does the same with 45 of
        // 46 bytes.
        QTest::newRow("version 100 cut to 92") << v100.left(92) << false << 0;
        QTest::newRow("version 99 cut to 45") << v99.left(45) << false << 0;
        QTest::newRow("trailing bytes ignored") << v100 + QByteArray(20, 'x') << true << 100;
        // Padded to exactly discovery_max_datagram; the next row adds one more byte and must be
        // refused.
        QTest::newRow("largest datagram taken")
            << v100 + QByteArray(int(discovery_max_datagram) - v100.size(), '\0') << true << 100;
        QTest::newRow("oversize") << v100 + QByteArray(int(discovery_max_datagram) - v100.size() + 1, '\0')
                                  << false << 0;
        QTest::newRow("empty") << QByteArray() << false << 0;
        QTest::newRow("magic only") << QByteArray("TAVR") << false << 0;

        QByteArray bad_magic = v100;
        bad_magic[0] = 'X';
        QTest::newRow("bad magic") << bad_magic << false << 0;
        QByteArray own_ack = v100;
        // Byte 7 is the lowest byte of the command, which is sent high byte first, so this turns
        // the reply into command 3, the acknowledge.
        own_ack[7] = 3;
        QTest::newRow("command 3 (own acknowledge echoed)") << own_ack << false << 0;

        QByteArray huge_name = v100;
        // Bytes 10 and 11 hold the length of the name, low byte first, and the name starts at byte
        // 12.
        huge_name[10] = char(0xff);
        huge_name[11] = char(0xff);
        QTest::newRow("name length 0xFFFF") << huge_name << false << 0;
        QByteArray long_name = v100;
        // The reply has 93 bytes, so 81 remain after the first 12; the length is set to 82.
        long_name[10] = char(v100.size() - 12 + 1);  // one byte more than remains
        QTest::newRow("name length one past the end") << long_name << false << 0;
    }
    void decode_table()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, taken);
        QFETCH(int, version);
        web_remote_io_info info;
        // A marker that has to survive a refused datagram: the decoder may not touch the record
        // unless it accepts the whole reply.
        info.announced_name = "untouched";
        QCOMPARE(decodeDiscoveryReply(data.constData(), size_t(data.size()), info), taken);
        if (taken) {
            QCOMPARE(int(info.info_version), version);
            QCOMPARE(info.model_code(), std::uint16_t(2675));
            // A reply below version 100 brings no MAC, so the field must stay zero rather than
            // pick up other bytes.
            if (version == 0)
                QCOMPARE(QByteArray(reinterpret_cast<char *>(info.mac), 6), QByteArray(6, '\0'));
        } else {
            QCOMPARE(info.announced_name, std::string("untouched"));
        }
    }

    // Covers each length from 0 to one below the full size. Cuts long enough for a version 99
    // reply must fail too, because the version field still says 100.
    void decode_everyCutIsDropped()
    {
        const QByteArray full = DiscoveryResponder::replyDatagram(extendedIdentity());
        for (int length = 0; length < full.size(); ++length) {
            web_remote_io_info info;
            QVERIFY2(!decodeDiscoveryReply(full.constData(), size_t(length), info),
                     qPrintable(QString::number(length)));
        }
    }

    void archive_boundsAndText()
    {
        const char bytes[3] = {1, 2, 3};
        serial::MemeryIArchive archive(bytes, sizeof bytes);
        char out[4] = {};
        // Reading nothing is allowed and does not move the position.
        archive.read(out, 0);
        archive.read(out, 2);
        QCOMPARE(archive.remaining(), size_t(1));
        try {
            archive.read(out, size_t(-1));  // would wrap a pointer compare
            QFAIL("no error");
        } catch (const std::runtime_error &error) {
            QCOMPARE(QByteArray(error.what()), QByteArray("serial read error"));
        }
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, archive.read(out, 2));
        // The last byte is still there after two failed reads, so a refused read consumes nothing.
        archive.read(out, 1);
        QCOMPARE(out[0], char(3));
    }

    void record_textAndCopy()
    {
        web_remote_io_info info;
        QCOMPARE(info.ip(), std::string("0.0.0.0"));
        QCOMPARE(info.info_version, std::uint16_t(0));
        info.sender_address = ipv4("192.168.1.10");
        info.announced_name = "Kesto";
        // With all 32 bytes filled, the text has to end at the size of the field instead of
        // searching for a zero.
        std::memset(info.device_name, 'n', sizeof info.device_name);  // no terminator
        QCOMPARE(info.ip(), std::string("192.168.1.10"));
        QCOMPARE(info.device_name_text(), std::string(32, 'n'));
        // The copy is used through the base type, so address and name must still come from the
        // derived record.
        const boost::shared_ptr<remote_io_info> copy = info.clone();
        QCOMPARE(copy->ip(), std::string("192.168.1.10"));
        QCOMPARE(copy->name(), std::string("Kesto"));
        const QVariant carried = QVariant::fromValue(info);
        QCOMPARE(carried.value<web_remote_io_info>().ip(), std::string("192.168.1.10"));
    }

    void broadcastFrom_unboundAddressFails()
    {
        const QByteArray data = discovery::search_datagram(ipv4("192.0.2.1"), 10000);
        const int before = open_descriptors();
        // 192.0.2.1 is no local address, so no socket can be bound to it.
        QCOMPARE(tvr::UdpSocket::broadcast_from(ipv4("192.0.2.1"), discovery::coupler_port,
                                                data.constData(), data.size(), 10000),
                 qint64(-1));
        // A socket left open on the failed bind would raise the count by one.
        QCOMPARE(open_descriptors(), before);
    }

    // A handle is made close-on-exec, replaced on a fresh open, and released by close and
    // by the destructor.
    void socket_handleLifecycle()
    {
        const int before = open_descriptors();
        {
            ProbedSocket socket;
            QCOMPARE(socket.fd(), -1);
            // -1 for a socket that is not open differs from the 0 that an open one returns when
            // the wait times out.
            QCOMPARE(socket.wait_readable(1), -1);
            QVERIFY(socket.open());
            const int first = socket.fd();
            QVERIFY(first >= 0);
            QVERIFY(::fcntl(first, F_GETFD) & FD_CLOEXEC);
            // A plain open() on an open socket keeps the handle; open(true) below asks for a fresh
            // one.
            QVERIFY(socket.open());
            QCOMPARE(socket.fd(), first);
            QVERIFY(socket.open(true));
            // The count is checked rather than the handle's number, because the system may give
            // the new socket the same number. It shows that the old one was closed.
            QCOMPARE(open_descriptors(), before + 1);
            socket.close();
            QCOMPARE(socket.fd(), -1);
            QCOMPARE(open_descriptors(), before);
            // Left open on purpose, so that the end of the block tests the destructor.
            QVERIFY(socket.open());
            QCOMPARE(open_descriptors(), before + 1);
        }
        QCOMPARE(open_descriptors(), before);
    }

    // A datagram longer than the buffer fills only the buffer and reports its full length,
    // with the addresses it came from and went to; a send names its own port.
    void socket_receiveLongDatagram()
    {
        tvr::UdpSocket receiver;
        // Port 0 lets the system choose a free port, which is then read back for the sender.
        QVERIFY(receiver.open() && receiver.bind(0));
        const quint16 port = receiver.local_port();
        QVERIFY(port != 0);
        tvr::UdpSocket sender;
        QVERIFY(sender.open() && sender.bind(0));
        QByteArray data(1000, 'x');
        data[0] = 'a';
        // Index 7 is the last byte that fits into the 8 offered and index 8 the first that must
        // not arrive. The buffer's ninth byte stays '-' to show that nothing was written past the
        // limit.
        data[7] = 'b';
        data[8] = 'c';
        QCOMPARE(sender.send_to(ipv4("127.0.0.5"), port, data.constData(), data.size()),
                 qint64(data.size()));
        QVERIFY(receiver.wait_readable(2000) > 0);
        char buffer[9];
        std::memset(buffer, '-', sizeof buffer);
        std::uint32_t source = 0;
        std::uint32_t destination = 0;
        // Returning 1000 rather than 8 lets a caller notice that the datagram was cut.
        QCOMPARE(receiver.recv_from(buffer, 8, &source, &destination), qint64(1000));
        QCOMPARE(QByteArray(buffer, 9), QByteArray("axxxxxxb-"));
        QCOMPARE(station::ipv4_from_network(destination).toString(), QString("127.0.0.5"));
        QCOMPARE(source, ipv4("127.0.0.1"));
        // The part that did not fit is gone; it does not wait as a second read.
        QCOMPARE(receiver.wait_readable(1), 0);
        // Nothing is waiting: the receive fails at once rather than blocking.
        QCOMPARE(receiver.recv_from(buffer, 8), qint64(-1));
    }

    void channel_portRange()
    {
        DiscoveryChannel &channel = DiscoveryChannel::instance();
        bool low = false;
        bool high = false;
        // Ports differ from one reopen to the next, so many rounds are needed to see both halves
        // of the range, below 20000 and from 20000 up.
        for (int i = 0; i < 200; ++i) {
            QVERIFY(channel.reopen());
            const quint16 port = channel.port();
            QVERIFY2(port >= 10000 && port <= 29999 && port != 10275, qPrintable(QString::number(port)));
            // The port the channel reports must be the one its socket is really bound to.
            QCOMPARE(channel.socket()->local_port(), port);
            low |= port < 20000;
            high |= port >= 20000;
        }
        QVERIFY(low && high);
    }

    // Hostile and broken datagrams reach the channel over loopback; only the good reply is
    // taken and acknowledged, and the port stays.
    void receive_dropsBadDatagramsAndAcknowledges()
    {
        DiscoveryChannel &channel = DiscoveryChannel::instance();
        QVERIFY(channel.port() != 0);
        const quint16 port = channel.port();

        // Plays a coupler at 127.0.0.3: replies from there, acknowledges arrive there.
        QUdpSocket coupler;
        QVERIFY(coupler.bind(QHostAddress("127.0.0.3"), discovery::coupler_port,
                             QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
        const QByteArray good = DiscoveryResponder::replyDatagram(extendedIdentity());
        QByteArray huge_name = good;
        huge_name[10] = huge_name[11] = char(0xff);
        QByteArray own_ack = good;
        own_ack[7] = 3;
        // The good reply goes last: once it has been taken, the six bad datagrams sent before it
        // have been handled as well.
        const QList<QByteArray> sent = {QByteArray(), QByteArray(4000, 'A'), huge_name,
                                        good.left(60), own_ack, QByteArray("garbage"), good};
        for (const QByteArray &datagram : sent)
            QCOMPARE(coupler.writeDatagram(datagram, QHostAddress::LocalHost, port), qint64(datagram.size()));

        std::queue<web_remote_io_info> replies;
        // The macro may evaluate its expression again after it was true, when the socket is
        // already empty; the second condition keeps that from counting as a failure.
        QTRY_VERIFY(receiveDiscoveryReplies(replies) || !replies.empty());
        receiveDiscoveryReplies(replies);
        QCOMPARE(replies.size(), size_t(1));
        // The address comes from the datagram's sender, not from its contents.
        QCOMPARE(replies.front().ip(), std::string("127.0.0.3"));
        QCOMPARE(replies.front().name(), std::string("Kesto-R"));
        QCOMPARE(channel.port(), port);

        QVERIFY(coupler.waitForReadyRead(2000));
        const QNetworkDatagram ack = coupler.receiveDatagram();
        // The host address is the one the reply was sent to.
        QCOMPARE(ack.data().toHex(' '), (QByteArray::fromHex("54415652 00000003 0100007f 0000")
                                         + char(port & 0xff) + char(port >> 8)).toHex(' '));
        // The acknowledge has to leave from the channel's own port, the same one that its data
        // names.
        QCOMPARE(ack.senderPort(), int(port));
        // Seven datagrams were sent and one acknowledge came back, so the bad ones got no answer.
        QVERIFY(!coupler.hasPendingDatagrams());
    }
};

// No widgets are used here, so a core application without a display is enough; it still provides
// the event loop for QTRY_VERIFY and QUdpSocket.
QTEST_GUILESS_MAIN(TestDiscovery)
#include "tst_discovery.moc"
