/*
 * Checks the tvr_modbus connection against a simulated station: that calls arrive as the right
 * Modbus requests, how long a connection lives, and that failures surface as connection_exception
 * with the errno, its text and any Modbus exception code. One station serves all the tests. init()
 * clears its faults and its request log before each test and data row, while registers and coils
 * keep their values. The last test uses plain register calls to reach motion objects through
 * mailbox registers.
 */
#include "tests/station/PrivateNetwork.h"
#include "tests/station/SimulatedCoupler.h"
#include "comm/modbus/connection_exception.h"
#include "comm/modbus/tvr_modbus.h"

#include <modbus/modbus.h>

#include <QtTest>

#include <cerrno>
#include <functional>

using Texts = std::vector<std::string>;

class TestModbus : public QObject
{
    Q_OBJECT

    SimulatedCoupler station{"127.0.0.2"};

    // The connection_exception a call throws, or an empty optional message when none.
    static bool throwsConnectionException(const std::function<void()> &call,
                                          connection_exception *caught = nullptr)
    {
        // Only connection_exception is caught. Another exception type passes through and fails the
        // test, so a wrong type cannot count as a success.
        try {
            call();
        } catch (const connection_exception &e) {
            // Copied out so that the caller can check the details after the handler ends. When
            // nothing is thrown, the caller's object stays as it was.
            if (caught)
                *caught = e;
            return true;
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Must come before start(), so that the station opens its port inside the private network.
        station::requirePrivateNetwork();
        QVERIFY2(station.start(), station.errorString().c_str());
    }

    void init()
    {
        station.clearFaults();
        station.clearRequests();
    }

    void everyCallReachesTheStation()
    {
        // Each kind of memory gets its own address range and values, so a call that used the wrong
        // function would return something else.
        station.setRegisters(200, {0x1111, 0x2222, 0x3333});
        station.setCoils(10, {1, 0, 1});
        station.setDiscreteInputs(20, {0, 1});

        tvr_modbus::ptr modbus = tvr_modbus::connect("127.0.0.2");
        uint16_t words[3] = {};
        QCOMPARE(modbus->read_registers(200, 3, words), 3);
        QCOMPARE(words[2], uint16_t(0x3333));
        uint8_t bits[3] = {};
        QCOMPARE(modbus->read_bits(10, 3, bits), 3);
        // Packs the three bits into one number: 1, 0, 1 gives 1 + 0 + 4 = 5.
        QCOMPARE(bits[0] + 2 * bits[1] + 4 * bits[2], 5);
        QCOMPARE(modbus->read_input_bits(20, 2, bits), 2);
        QCOMPARE(int(bits[1]), 1);
        const uint8_t out_bits[4] = {0, 1, 1, 0};
        QCOMPARE(modbus->write_bits(0, 4, out_bits), 4);
        QCOMPARE(modbus->write_register(300, 0xBEEF), 1);
        const uint16_t out_words[2] = {0x0102, 0x0304};
        // 65534 and 65535 are the last two registers of the 16-bit address range, so this covers a
        // write that ends exactly at the limit.
        QCOMPARE(modbus->write_registers(65534, 2, out_words), 2);

        // The log holds values for writes only. A single register goes out as function 6 and
        // several as function 16.
        QCOMPARE(station.requestTexts(),
                 (Texts{"fc3 200 3", "fc1 10 3", "fc2 20 2", "fc15 0 4 [0x0000 0x0001 0x0001 0x0000]",
                        "fc6 300 1 [0xbeef]", "fc16 65534 2 [0x0102 0x0304]"}));
        QCOMPARE(station.coils(0, 4), (std::vector<uint8_t>{0, 1, 1, 0}));
        QCOMPARE(station.registerValue(300), uint16_t(0xBEEF));
        QCOMPARE(station.registers(65534, 2), (std::vector<uint16_t>{0x0102, 0x0304}));
        // All six calls share one connection and none of them opens a new one.
        QCOMPARE(station.connectionCount(), 1);
    }

    void releasingTheLastHolderCloses()
    {
        tvr_modbus::ptr first = tvr_modbus::connect("127.0.0.2");
        tvr_modbus::ptr copy = first;
        // The station notices the connection on its own time, so the count is polled. The same
        // holds for the close at the end.
        QTRY_COMPARE(station.openConnectionCount(), 1);
        first.reset();
        uint16_t word = 0;
        QCOMPARE(copy->read_registers(0, 1, &word), 1); // a copy keeps it open
        copy.reset();
        QTRY_COMPARE(station.openConnectionCount(), 0);
    }

    void failuresThrow_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("error");  // the errno the failure keeps; -1: whatever the resolver set
        QTest::newRow("refused") << "127.0.0.2" << "refuse" << ECONNREFUSED;
        // The host answers but has no listener at this address, so the error is the same as for a
        // station that refuses.
        QTest::newRow("nothing listens") << "127.0.0.9" << "" << ECONNREFUSED;
        QTest::newRow("empty address") << "" << "" << EINVAL;
        QTest::newRow("malformed address") << "127.0.0.x" << "" << -1;
        // Too long for the library's context: it returns no context at all.
        QTest::newRow("over-long address") << "127.000.000.002.000.000.000.002" << "" << EINVAL;
    }

    void failuresThrow()
    {
        QFETCH(QString, ip);
        QFETCH(QString, fault);
        if (fault == "refuse")
            station.refuseConnections(true);
        connection_exception caught;
        QFETCH(int, error);
        QVERIFY(throwsConnectionException([&] { tvr_modbus::connect(ip.toStdString()); }, &caught));
        // connect() is given an address only, so the exception cannot name an adapter.
        QVERIFY(!caught.adapter());
        if (error < 0)
            QVERIFY(caught.errorNumber() != 0);
        else
            QCOMPARE(caught.errorNumber(), error);
        // The cause is the library's own text for the same errno, so the two must agree.
        QCOMPARE(caught.cause(), std::string(modbus_strerror(caught.errorNumber())));
        QCOMPARE(caught.exceptionCode(), 0);
        QCOMPARE(station.requests().size(), size_t(0));
        // Lifted within the test, so that the last line can show that a failed attempt does not
        // stop a later one.
        station.refuseConnections(false);
        QVERIFY(tvr_modbus::connect("127.0.0.2")); // the station serves again
    }

    void dataFailuresThrow_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("exceptionCode");
        // The library reports an exception answer as its own errno, its base number plus the
        // exception code. Only this row has a code other than 0.
        QTest::newRow("exception response") << "exception" << int(EMBXILADD) << int(MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
        QTest::newRow("dropped after two requests") << "drop" << ECONNRESET << 0;
        QTest::newRow("answer too late") << "delay" << ETIMEDOUT << 0;
        QTest::newRow("count beyond the protocol") << "count" << int(EMBMDATA) << 0;
    }

    void dataFailuresThrow()
    {
        QFETCH(QString, fault);
        // The fault covers function 3 on addresses 500 to 509. The first read at 400 passes and
        // the later one at 508 is refused.
        if (fault == "exception")
            station.answerException(MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS, 3, 500, 509);
        else if (fault == "drop")
            station.dropAfter(2);

        tvr_modbus::ptr modbus = tvr_modbus::connect("127.0.0.2");
        uint16_t words[200] = {};
        // These two calls show a working connection before the failure. They also use up the two
        // requests that dropAfter(2) lets through, so the third is the one dropped.
        QCOMPARE(modbus->read_registers(400, 2, words), 2);
        QCOMPARE(modbus->write_register(401, 7), 1);
        // Set only now, so that the first two calls are answered in time. The default time-out is
        // 500 ms, and 800 ms is well past it.
        if (fault == "delay") // longer than the library's default response time-out
            station.setDelay(800);
        // A single read may ask for at most 125 registers, so 126 is one too many. The buffer of
        // 200 words would have held them.
        const int count = fault == "count" ? 126 : 2;
        connection_exception caught;
        QVERIFY(throwsConnectionException([&] { modbus->read_registers(508, count, words); },
                                          &caught));
        QVERIFY(!caught.adapter());
        QFETCH(int, error);
        QFETCH(int, exceptionCode);
        QCOMPARE(caught.errorNumber(), error);
        QCOMPARE(caught.exceptionCode(), exceptionCode);
        QCOMPARE(caught.cause(), std::string(modbus_strerror(error)));
        if (fault == "delay")
            QTest::qWait(500); // let the station finish its late answer

        const auto requests = station.requests();
        if (fault == "count") {
            QCOMPARE(requests.size(), size_t(2)); // the library refuses before sending
        } else {
            QCOMPARE(requests.size(), size_t(3));
            // The station logs a request even when it drops the connection instead of answering,
            // and marks it.
            QCOMPARE(requests.back().dropped, fault == "drop");
        }
    }

    // The cause goes to the "ondrix.modbus" category, which is silent until a rule switches it on.
    void causesGoToTheModbusLog_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("default") << QString() << QStringList();
        QTest::newRow("switched on") << QStringLiteral("ondrix.modbus=true")
                                     << QStringList{"connect at 127.0.0.2 failed: Connection refused (errno 111)",
                                                    "read holding registers (address 508, count 2) at 127.0.0.2 "
                                                    "failed: Illegal data address (errno 112345680), Modbus "
                                                    "exception code 2"};
    }

    void causesGoToTheModbusLog()
    {
        QFETCH(QString, rules);
        QFETCH(QStringList, expected);
        // Static because a message handler must be a plain function pointer, so the lambda cannot
        // capture. It outlives a data row and is therefore cleared each time.
        static QStringList lines;
        lines.clear();
        QLoggingCategory::setFilterRules(rules);
        // While this handler is installed, messages of other categories are discarded.
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &context, const QString &message) {
                if (QLatin1String(context.category) == QLatin1String("ondrix.modbus"))
                    lines.append(message);
            });
        station.refuseConnections(true);
        QVERIFY(throwsConnectionException([] { tvr_modbus::connect("127.0.0.2"); }));
        station.refuseConnections(false);
        station.answerException(MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS, 3, 508, 509);
        uint16_t words[2] = {};
        // The temporary connection lives until the end of the full expression, which is long
        // enough for the read.
        QVERIFY(throwsConnectionException([&] { tvr_modbus::connect("127.0.0.2")->read_registers(508, 2, words); }));
        // The handler and the rules are global, so both are put back before the comparison, which
        // returns at once on a mismatch.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(lines, expected);
    }

    void motionMailboxesServeTheObjectDictionary()
    {
        station.setMotionObject(0x6081, 0, {0x5678, 0x1234});
        tvr_modbus::ptr modbus = tvr_modbus::connect("127.0.0.2");
        uint16_t data[2] = {};
        // Index first, then selector, then the data: the two writes choose the object that the
        // read at 65526 returns.
        auto read_object = [&](uint16_t index, uint16_t selector) {
            modbus->write_registers(65524, 1, &index);
            modbus->write_registers(65525, 1, &selector);
            modbus->read_registers(65526, 2, data);
        };
        // The low byte of the selector is the number of bytes and the high byte the subindex, so
        // 0x0004 asks for 4 bytes of subindex 0.
        read_object(0x6081, 0x0004);
        QCOMPARE(data[0], uint16_t(0x5678));
        QCOMPARE(data[1], uint16_t(0x1234));
        read_object(0x6081, 0x0002);
        QCOMPARE(data[1], uint16_t(0)); // only the bytes asked for

        // 0x0304 means 4 bytes of subindex 3. Writing has its own mailbox at 65520 to 65523, and
        // the data words go last, once index and selector are in place.
        const uint16_t index = 0x6083, selector = 0x0304, words[2] = {0xAAAA, 0x5555};
        modbus->write_registers(65520, 1, &index);
        modbus->write_registers(65521, 1, &selector);
        modbus->write_registers(65522, 2, words);
        QCOMPARE(station.motionObject(0x6083, 3), (std::array<uint16_t, 2>{0xAAAA, 0x5555}));
        // Subindex 0 must not appear, which shows that the write used the subindex from the
        // selector.
        QVERIFY(!station.hasMotionObject(0x6083, 0));
    }
};

QTEST_GUILESS_MAIN(TestModbus)
#include "tst_modbus.moc"
