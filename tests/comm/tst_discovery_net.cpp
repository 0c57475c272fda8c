// Discovery end to end with real broadcasts, inside a private network namespace with
// adapters of its own: ondx0 10.77.1.1, ondx1 10.77.2.1 and 10.77.2.2 (up), ondx2
// 10.77.3.1 (down), loopback. Simulated couplers answer from 127.0.0.x.
#include "comm/discovery/DiscoveryChannel.h"
#include "tests/station/DiscoveryNetwork.h"
#include "tests/station/DiscoveryResponder.h"
#include "comm/discovery/discovery.h"
#include "tests/station/ipv4_host_address.h"

#include <QtTest>

#include <algorithm>

namespace {

// Listed in ascending text order because the tests compare it with sorted lists, so an address
// added here must keep that order. The address of ondx2 is left out, as that adapter is down.
const QStringList adapter_addresses = {"10.77.1.1", "10.77.2.1", "10.77.2.2"};

QByteArray reversed(const QString &address)
{
    QByteArray octets;
    for (const QString &part : address.split('.'))
        octets.prepend(char(part.toInt()));
    return octets;
}

// Builds a four-byte field of two zero bytes, then the port with its low byte first. Port 10275 is
// 0x2823 and gives 00 00 23 28.
QByteArray portField(quint16 port)
{
    return QByteArray(2, '\0') + char(port & 0xff) + char(port >> 8);
}

// Couplers in one test need different last MAC bytes, because blink and set-IP requests pick their
// target by MAC. The device name contains the address, so a test can check that a reply's name and
// sender belong together.
DiscoveryResponder::Identity coupler(const char *address, uint8_t last_mac_byte,
                                     uint16_t model = 1794)
{
    DiscoveryResponder::Identity identity;
    identity.address = address;
    identity.modelCode = model;
    identity.mac = {0x00, 0x60, 0xe9, 0x10, 0x20, last_mac_byte};
    identity.deviceName = std::string("station ") + address;
    return identity;
}

// Duplicates are kept, so comparing the result with adapter_addresses also proves that each
// address sent exactly one datagram.
QStringList sortedSources(const QList<DiscoveryResponder::Datagram> &datagrams)
{
    QStringList sources;
    for (const auto &datagram : datagrams)
        sources << datagram.source.toString();
    sources.sort();
    return sources;
}

// Alternates between running the event loop and draining received replies until the expected
// number is there or 3 seconds have passed. On a timeout the shorter list is returned, so callers
// must check its size. Surplus replies are returned too, which lets that same check catch
// duplicates.
std::vector<web_remote_io_info> collectReplies(size_t expected)
{
    std::queue<web_remote_io_info> queue;
    QElapsedTimer clock;
    clock.start();
    while (queue.size() < expected && clock.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        receiveDiscoveryReplies(queue);
    }
    QTest::qWait(100);  // anything beyond the expected would show up now
    QCoreApplication::processEvents();
    receiveDiscoveryReplies(queue);
    std::vector<web_remote_io_info> replies;
    // Taking from the front keeps the replies in the order they were queued.
    for (; !queue.empty(); queue.pop())
        replies.push_back(queue.front());
    return replies;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share the adapters and the one
// DiscoveryChannel instance. Each test makes its own responders, sends a request and checks both
// the raw datagrams and the effect. Because a request goes out once per adapter address, a single
// call shows up three times at every responder. The slot that takes the adapters down comes last
// and brings them up again.
class TestDiscoveryNet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        station::requireDiscoveryNetwork();
        // Adapter addresses may take a moment to appear, so the list is polled for up to 5
        // seconds. The datagram counts in the later tests rest on these three addresses.
        QTRY_COMPARE_WITH_TIMEOUT(local_broadcast_addresses().size(), 3, 5000);
    }

    void adapters_skipLoopbackAndDown()
    {
        QStringList found;
        // The addresses come as integers in network byte order and are converted to text before
        // sorting and comparing, so the order of enumeration doesn't matter.
        for (std::uint32_t address : local_broadcast_addresses())
            found << station::ipv4_from_network(address).toString();
        found.sort();
        QCOMPARE(found, adapter_addresses);
    }

    // One search per address, each naming its own address and the discovery port; the
    // couplers answer every one of them, and every reply is acknowledged with the address
    // it was sent to.
    void search_replyAndAcknowledge()
    {
        DiscoveryResponder first(coupler("127.0.0.2", 1));
        // A model code different from the first coupler's shows that each reply carries its own
        // sender's data.
        DiscoveryResponder second(coupler("127.0.0.3", 2, 2675));
        QVERIFY2(first.start(), qPrintable(first.errorString()));
        QVERIFY2(second.start(), qPrintable(second.errorString()));
        // Taken from the channel instead of written as a constant, since the same number must
        // appear both inside the datagrams and as their UDP source port.
        const quint16 port = DiscoveryChannel::instance().port();

        QVERIFY(sendSearch());
        // The argument of received() selects datagrams by command code; 2 is the search, sent once
        // from each of the three adapter addresses.
        QTRY_COMPARE(first.received(2).size(), 3);
        for (const auto &search : first.received(2)) {
            // The expected search is 48 bytes: a 4-byte tag, a 4-byte command, the reversed host
            // address, the port field and 32 zero bytes. The host address is derived from the
            // source of the same datagram, so a search that names another adapter's address fails.
            // Hex text makes a mismatch readable.
            QCOMPARE(search.data.toHex(' '),
                     (QByteArray("TAVR") + QByteArray::fromHex("00000002")
                      + reversed(search.source.toString()) + portField(port) + QByteArray(32, '\0'))
                         .toHex(' '));
            QCOMPARE(search.sourcePort, port);
        }
        QCOMPARE(sortedSources(first.received(2)), adapter_addresses);
        QTRY_COMPARE(second.received(2).size(), 3);

        // Two couplers each answer three searches, which makes six replies.
        const std::vector<web_remote_io_info> replies = collectReplies(6);
        QCOMPARE(replies.size(), size_t(6));
        QStringList senders;
        for (const web_remote_io_info &reply : replies) {
            senders << QString::fromStdString(reply.ip());
            QVERIFY(reply.has_extended_info());
            QCOMPARE(reply.device_name_text(), "station " + reply.ip());
            QCOMPARE(reply.model_code(), reply.ip() == "127.0.0.2" ? 1794 : 2675);
        }
        senders.sort();
        QCOMPARE(senders, QStringList({"127.0.0.2", "127.0.0.2", "127.0.0.2", "127.0.0.3",
                                       "127.0.0.3", "127.0.0.3"}));

        // The test sends no acknowledgement itself; these result from receiving the replies in
        // collectReplies(), so they can be expected only after that call.
        QTRY_COMPARE(first.received(3).size(), 3);
        QTRY_COMPARE(second.received(3).size(), 3);
        QStringList acked;
        for (const auto &ack : first.received(3)) {
            QCOMPARE(ack.data.size(), 16);
            QCOMPARE(ack.data.left(8), QByteArray("TAVR") + QByteArray::fromHex("00000003"));
            QCOMPARE(ack.data.mid(12), portField(port));
            QCOMPARE(ack.sourcePort, port);
            QByteArray host = ack.data.mid(8, 4);
            std::reverse(host.begin(), host.end());
            acked << QHostAddress(qFromBigEndian<quint32>(host.constData())).toString();
        }
        acked.sort();
        // Not the loopback address the host name stands for.
        QCOMPARE(acked, adapter_addresses);
    }

    // Without the address a reply came to, the host address is the one the system sends
    // to the coupler from.
    void acknowledge_routedHostAddress()
    {
        DiscoveryResponder onAdapter(coupler("10.77.2.2", 9));
        QVERIFY2(onAdapter.start(), qPrintable(onAdapter.errorString()));
        web_remote_io_info reply;
        // Just the sender address is filled in, which leaves the acknowledgement without a
        // receiving address to name.
        reply.sender_address = station::ipv4_to_network(QHostAddress("10.77.2.2"));
        QVERIFY(sendDiscoveryAck(reply));
        QTRY_COMPARE(onAdapter.received(3).size(), 1);
        // The system sends to a local address from its adapter's primary address.
        QCOMPARE(onAdapter.received(3).at(0).data.mid(8, 4), reversed("10.77.2.1"));
    }

    void blink_onlyTheAddressedCoupler()
    {
        DiscoveryResponder first(coupler("127.0.0.2", 1));
        DiscoveryResponder second(coupler("127.0.0.3", 2));
        QVERIFY(first.start() && second.start());
        const quint16 port = DiscoveryChannel::instance().port();

        // The request is broadcast, so both couplers receive it, and the MAC inside decides which
        // one blinks.
        QVERIFY(sendBlink(first.identity().mac.data()));
        QTRY_COMPARE(first.blinkCount(), 3);
        QCOMPARE(sortedSources(first.received(21)), adapter_addresses);
        for (const auto &blink : first.received(21)) {
            // The blink datagram is 22 bytes: tag, command 0x15 (21), the six MAC bytes in normal
            // order, then the reversed host address and the port field.
            QCOMPARE(blink.data.toHex(' '),
                     (QByteArray("TAVR") + QByteArray::fromHex("00000015 0060e9102001")
                      + reversed(blink.source.toString()) + portField(port))
                         .toHex(' '));
            // The source port is compared with a fixed number here, while the port field inside
            // the datagram carries the channel's port.
            QCOMPARE(blink.sourcePort, quint16(10275));
        }
        // Gives a wrongly triggered blink time to be counted before the count is compared with
        // zero.
        QTest::qWait(50);
        QCOMPARE(second.blinkCount(), 0);
        QCOMPARE(second.received(21).size(), 3);  // heard, but not meant for it
    }

    void setIp_changesWhatTheCouplerReports()
    {
        DiscoveryResponder first(coupler("127.0.0.2", 1));
        DiscoveryResponder second(coupler("127.0.0.3", 2));
        QVERIFY(first.start() && second.start());
        // The spy has to exist before the request is sent, or the change could be missed.
        QSignalSpy changed(&first, &DiscoveryResponder::identityChanged);

        const auto ip = [](const char *text) {
            return station::ipv4_to_network(QHostAddress(QString(text)));
        };
        QVERIFY(sendSetIp(ip("127.0.0.9"), ip("255.255.0.0"), ip("127.0.0.254"),
                          first.identity().mac.data()));
        // Three copies of the request arrive, yet one change is expected, because the repeats
        // carry values the coupler already has.
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(first.received(19).size(), 3);
        for (const auto &setIp : first.received(19)) {
            // These 27 bytes are tag, command 0x13 (19), MAC, address, mask, gateway and one zero
            // byte. Unlike the host address in a search, the addresses are in normal order:
            // 7f000009 is 127.0.0.9.
            QCOMPARE(setIp.data.toHex(' '),
                     QByteArray::fromHex("54415652 00000013 0060e9102001 7f000009 ffff0000 7f0000fe 00")
                         .toHex(' '));
            QCOMPARE(setIp.sourcePort, quint16(10275));
        }
        QCOMPARE(first.identity().address, std::string("127.0.0.9"));
        QCOMPARE(second.identity().address, std::string("127.0.0.3"));

        // A new search checks the change from outside, through what the coupler now reports, and
        // not just through the responder's own state.
        QVERIFY(sendSearch());
        const std::vector<web_remote_io_info> replies = collectReplies(6);
        QCOMPARE(replies.size(), size_t(6));
        int moved = 0;
        for (const web_remote_io_info &reply : replies) {
            if (reply.ip() != "127.0.0.9")
                continue;
            ++moved;
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply.subnet_mask), 4).toHex(),
                     QByteArray("ffff0000"));
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply.gateway), 4).toHex(),
                     QByteArray("7f0000fe"));
        }
        // The moved coupler answers each of the three searches; this count also keeps the loop
        // from passing without having checked a single reply.
        QCOMPARE(moved, 3);
    }

    void noAdapter_nothingSentIsReported()
    {
        QVERIFY(station::setDiscoveryAdaptersUp(false));
        // The adapters' disappearance must have taken effect before sending, otherwise a request
        // could still go out and return true.
        QTRY_COMPARE(local_broadcast_addresses().size(), 0);
        const std::uint8_t mac[6] = {};
        QVERIFY(!sendSearch());
        QVERIFY(!sendBlink(mac));
        QVERIFY(!sendSetIp(0, 0, 0, mac));
        QVERIFY(station::setDiscoveryAdaptersUp(true));
        QTRY_COMPARE_WITH_TIMEOUT(local_broadcast_addresses().size(), 3, 5000);
        // Sending works again once the addresses are back, so the earlier failures leave no
        // lasting state behind.
        QVERIFY(sendSearch());
    }
};

// Runs with a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(TestDiscoveryNet)
#include "tst_discovery_net.moc"
