/*
 * Tests the strategies that turn one parameter into Modbus requests: plain register blocks,
 * channel blocks, bit fields and motion objects reached through a mailbox. Each test configures a
 * strategy, reads or writes through one shared connection to a simulated coupler, and compares
 * both the data and the exact request texts. init() zeroes the test registers and clears the
 * request list, but it does not clear faults or reopen the connection. A test that breaks the
 * connection has to do both itself.
 */
#include "comm/modbus/BinaryChannelCOMMStrategyImpl.h"
#include "comm/modbus/COMMStrategyImpl.h"
#include "comm/modbus/ChannelCOMMStrategyImpl.h"
#include "comm/modbus/MotionCOMMStrategyImpl.h"
#include "tests/station/SimulatedCoupler.h"
#include "comm/modbus/connection_exception.h"
#include "tests/comm/station_fixture.h"

#include <boost/make_shared.hpp>

#include <QtTest>

using Texts = std::vector<std::string>;
using Words = std::vector<uint16_t>;

// Needed before these vector types can be used as test data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(Words)
Q_DECLARE_METATYPE(Texts)

static Words operator+(Words a, const Words &b)
{
    // The left operand was passed by value, so the caller's vector is not changed.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class TestTransferStrategies : public QObject
{
    Q_OBJECT

    SimulatedCoupler station{"127.0.0.2"};
    tvr_modbus::ptr modbus;

private Q_SLOTS:
    void initTestCase()
    {
        std::string error;
        QVERIFY2(fixture::startStation(station, error), error.c_str());
        modbus = tvr_modbus::connect("127.0.0.2");
    }

    void init()
    {
        // Clears 4000 to 4007, the registers used by the block and bit-field tests.
        station.setRegisters(4000, Words(8, 0));
        station.clearRequests();
    }

    void plainBlock()
    {
        station.setRegisters(4000, {0x1234, 0xABCD});
        auto strategy = boost::make_shared<COMMStrategyImpl>();
        strategy->setAddress(4000);
        strategy->setCount(2);
        // Swaps the two bytes in each word, on reading and on writing; the order of the words
        // stays the same.
        strategy->setReverse(true);
        QCOMPARE(strategy->read(modbus), (Words{0x3412, 0xCDAB}));

        uint16_t buffer[2] = {0x0102, 0x0304};
        // The swap is done in place, so passing the same buffer again would swap it back and send
        // the other byte order.
        strategy->write(modbus, buffer);
        QCOMPARE(station.registers(4000, 2), (Words{0x0201, 0x0403}));
        // The caller's buffer is left swapped.
        QCOMPARE(buffer[0], uint16_t(0x0201));
        QCOMPARE(station.requestTexts(), (Texts{"fc3 4000 2", "fc16 4000 2 [0x0201 0x0403]"}));
    }

    void channelBlock()
    {
        station.setRegisters(4003, {7, 8});
        auto strategy = boost::make_shared<ChannelCOMMStrategyImpl>();
        strategy->setAddress(4000);
        // Here the offset counts registers, so the block starts at 4000 + 3 = 4003.
        strategy->setOffset(3);
        strategy->setCount(2);
        QCOMPARE(strategy->read(modbus), (Words{7, 8}));
        uint16_t buffer[2] = {9, 10};
        strategy->write(modbus, buffer);
        QCOMPARE(station.requestTexts(), (Texts{"fc3 4003 2", "fc16 4003 2 [0x0009 0x000a]"}));
    }

    void bitField_data()
    {
        // Offsets count bits from bit 0 of register 4000, and values hold their low word first.
        // For offset 4 and width 32, the value 0x56781234 moves up four bits over registers of all
        // ones, which gives 0x234F, 0x6781 and 0xFFF5.
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::addColumn<Words>("value");    // written, then read back
        QTest::addColumn<Words>("registers"); // 4000.. after the write, from all ones
        QTest::addColumn<Texts>("requests");  // read, then the write's read and write
        // The field ends exactly on a register boundary (12 + 4 = 16). The read still takes the
        // next register, while the write touches only the one it needs.
        QTest::newRow("offset 12 width 4: reads two, writes one")
            << 12 << 4 << Words{0x5} << Words{0x5FFF, 0xFFFF}
            << Texts{"fc3 4000 2", "fc3 4000 1", "fc16 4000 1 [0x5fff]"};
        // The value 6 is binary 0110. Its low bits 10 go to bits 14 and 15, giving 0xBFFF, and its
        // high bits 01 go to bits 0 and 1 of the next register, giving 0xFFFD.
        QTest::newRow("offset 14 width 4: crosses into the next register")
            << 14 << 4 << Words{0x6} << Words{0xBFFF, 0xFFFD}
            << Texts{"fc3 4000 2", "fc3 4000 2", "fc16 4000 2 [0xbfff 0xfffd]"};
        QTest::newRow("offset 0 width 16: reads two, writes one")
            << 0 << 16 << Words{0x1234} << Words{0x1234, 0xFFFF}
            << Texts{"fc3 4000 2", "fc3 4000 1", "fc16 4000 1 [0x1234]"};
        // Bit 20 is bit 4 of register 4001, so 4000 is neither read nor written.
        QTest::newRow("offset 20 width 3: in the second register")
            << 20 << 3 << Words{0x2} << Words{0xFFFF, 0xFFAF}
            << Texts{"fc3 4001 1", "fc3 4001 1", "fc16 4001 1 [0xffaf]"};
        // Wider than one register: every register the field spans is read and written.
        QTest::newRow("offset 4 width 32: spans three registers")
            << 4 << 32 << Words{0x1234, 0x5678} << Words{0x234F, 0x6781, 0xFFF5}
            << Texts{"fc3 4000 3", "fc3 4000 3", "fc16 4000 3 [0x234f 0x6781 0xfff5]"};
        QTest::newRow("offset 0 width 20")
            << 0 << 20 << Words{0xAAAA, 0x3} << Words{0xAAAA, 0xFFF3, 0xFFFF}
            << Texts{"fc3 4000 2", "fc3 4000 2", "fc16 4000 2 [0xaaaa 0xfff3]"};
    }

    void bitField()
    {
        QFETCH(int, offset);
        QFETCH(int, width);
        QFETCH(Words, value);
        QFETCH(Words, registers);
        QFETCH(Texts, requests);
        // With all bits set, a write that clears a bit outside the field becomes visible.
        station.setRegisters(4000, Words(3, 0xFFFF));
        auto strategy = boost::make_shared<BinaryChannelCOMMStrategyImpl>();
        strategy->setAddress(4000);
        strategy->setOffset(offset);
        strategy->setCount(width);

        Words ones(value.size(), 0xFFFF);
        // The last word holds only the remaining bits: width 20 gives 0xFFFF and 0x000F. A
        // multiple of 16 has to skip this, as the mask would come out as 0.
        if (width % 16)
            ones.back() = uint16_t((1u << (width % 16)) - 1);
        QCOMPARE(strategy->read(modbus), ones);
        // write() takes a pointer it may change, and the original value is needed for the last
        // comparison.
        Words buffer = value;
        strategy->write(modbus, buffer.data());
        // Every bit outside the field keeps what the station held.
        QCOMPARE(station.registers(4000, 3), (Words(registers.begin(), registers.end())
                                             + Words(3 - registers.size(), 0xFFFF)));
        QCOMPARE(station.requestTexts(), requests);
        station.clearRequests();
        QCOMPARE(strategy->read(modbus), value);
    }

    void motionObject_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<Words>("read");
        // The station holds 0x5678 and 0x1234. Size 1 keeps the low byte of the first word, size 2
        // the whole word and size 4 both words, low word first.
        QTest::newRow("size 1") << 1 << Words{0x0078};
        QTest::newRow("size 2") << 2 << Words{0x5678};
        QTest::newRow("size 4") << 4 << Words{0x5678, 0x1234};
    }

    void motionObject()
    {
        QFETCH(int, size);
        QFETCH(Words, read);
        station.setMotionObject(0x2010, 3, {0x5678, 0x1234});
        auto strategy = boost::make_shared<MotionCOMMStrategyImpl>();
        // Mode 7 is used for a single object; motionGroup() uses mode 8 with a list of children.
        strategy->setMode(7);
        strategy->setIndex(0x2010);
        strategy->setSubIndex(3);
        strategy->setSize(uint8_t(size));
        QCOMPARE(strategy->read(modbus), read);
        // The selector has the subindex in its high byte and the size in its low byte, for example
        // 0x0304 for subindex 3 and size 4.
        const QString selector = QString::asprintf("0x%04x", 0x0300 + size);
        QCOMPARE(station.requestTexts(),
                 (Texts{"fc16 65524 1 [0x2010]", "fc16 65525 1 [" + selector.toStdString() + "]",
                        "fc3 65526 2"}));

        station.clearRequests();
        uint16_t buffer[2] = {0x00AA, 0x00BB};
        // Both words are sent whatever the size is; only the selector tells the station how many
        // bytes count.
        strategy->write(modbus, buffer);
        QCOMPARE(station.requestTexts(),
                 (Texts{"fc16 65520 1 [0x2010]", "fc16 65521 1 [" + selector.toStdString() + "]",
                        "fc16 65522 2 [0x00aa 0x00bb]"}));
        QCOMPARE(station.motionObject(0x2010, 3), (std::array<uint16_t, 2>{0x00AA, 0x00BB}));
    }

    void motionGroup()
    {
        station.setMotionObject(0x3000, 1, {0x0011, 0});
        station.setMotionObject(0x3000, 2, {0x2222, 0});
        station.setMotionObject(0x3000, 3, {0x4444, 0x3333});
        auto strategy = boost::make_shared<MotionCOMMStrategyImpl>();
        strategy->setMode(8);
        strategy->setIndex(0x3000);
        // Each child is given as size, writable flag and subindex, so {4, 1, 3} produces the
        // selector 0x0304.
        strategy->setChildren({{1, 1, 1}, {2, 0, 2}, {4, 1, 3}});
        // Each child takes two words whatever its size, and eight zero words follow the last one.
        QCOMPARE(strategy->read(modbus),
                 (Words{0x0011, 0, 0x2222, 0, 0x4444, 0x3333, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(station.requestTexts(),
                 (Texts{"fc16 65524 1 [0x3000]", "fc16 65525 1 [0x0101]", "fc3 65526 2",
                        "fc16 65524 1 [0x3000]", "fc16 65525 1 [0x0202]", "fc3 65526 2",
                        "fc16 65524 1 [0x3000]", "fc16 65525 1 [0x0304]", "fc3 65526 2"}));

        // The read-only second child sends nothing; the third takes words 4 and 5.
        station.clearRequests();
        // The read-only child keeps its place in the buffer, so 0x6666 is passed over and must not
        // reach the station.
        Words buffer{0x0055, 0, 0x6666, 0, 0x8888, 0x7777};
        strategy->write(modbus, buffer.data());
        QCOMPARE(station.requestTexts(),
                 (Texts{"fc16 65520 1 [0x3000]", "fc16 65521 1 [0x0101]",
                        "fc16 65522 2 [0x0055 0x0000]", "fc16 65520 1 [0x3000]",
                        "fc16 65521 1 [0x0304]", "fc16 65522 2 [0x8888 0x7777]"}));
        QCOMPARE(station.motionObject(0x3000, 2), (std::array<uint16_t, 2>{0x2222, 0}));
    }

    void failureMidGroupKeepsWhatWasWritten()
    {
        auto strategy = boost::make_shared<MotionCOMMStrategyImpl>();
        strategy->setMode(8);
        strategy->setIndex(0x3100);
        strategy->setChildren({{2, 1, 1}, {2, 1, 2}});
        // Three requests complete the first child, so the connection goes at the first request of
        // the second.
        station.dropAfter(3);
        Words buffer{0x0101, 0, 0x0202, 0};
        // The failure comes out as an exception and nothing is rolled back, so the first child
        // stays written.
        QVERIFY_THROWS_EXCEPTION(connection_exception, strategy->write(modbus, buffer.data()));
        QCOMPARE(station.motionObject(0x3100, 1), (std::array<uint16_t, 2>{0x0101, 0}));
        QVERIFY(!station.hasMotionObject(0x3100, 2));
        // The fault and the dead connection would otherwise carry over to whatever test runs next,
        // since init() resets neither.
        station.clearFaults();
        modbus = tvr_modbus::connect("127.0.0.2");
    }
};

// No widgets are used here, so a core application is enough.
QTEST_GUILESS_MAIN(TestTransferStrategies)
#include "tst_transfer_strategies.moc"
