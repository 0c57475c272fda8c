/*
 * Checks six handle classes against one table that pairs every listed accessor with the Modbus
 * requests it must send and the value it must yield. The getter, setter and command templates wrap
 * member functions of different classes and types into one call type, so a single test body can
 * run the whole table. The simulated station is reset and refilled with known register values
 * before each row. The failure tests pick rows from the same table by index, so its order matters
 * to them. The last test follows how failed accesses become message boxes inside and outside a
 * PollScope.
 */
#include "tests/support/ModalAnswerer.h"
#include "tests/tools/hso_fixture.h"
#include "tools/KSTHSOCoilOnOffHandle.h"
#include "tools/KSTHSOMotionHomeHandle.h"
#include "tools/KSTHSOMotionJogHandle.h"
#include "tools/KSTHSOMotionPositionHandle.h"
#include "tools/KSTHSOPWMHandle.h"
#include "tools/KSTHsoHandle.h"
#include "tools/hso_register_access.h"

#include <QtTest>

#include <functional>

using hso_fixture::Texts;

namespace {

// The station member and the handles built inside the wrappers both take this address, so it has
// to stay the same for both.
const char *const Ip = "127.0.0.2";
// A marker that the prefilled registers cannot produce: they give 0x1234 or 0x21234. Narrower
// types keep only part of it, 0xBEEF in an unsigned short and true in a bool.
const unsigned long long Untouched = 0xDEADBEEFull;

// One accessor call on a fresh handle: its result, and the value a getter stored into a
// variable preset to Untouched (Untouched again for a setter).
using Call = std::function<bool(unsigned long long &value)>;

// The template deduces handle class and value type from the member pointer, so a table row names
// nothing but the accessor.
template <typename Handle, typename T>
Call getter(bool (Handle::*method)(T &))
{
    return [method](unsigned long long &value) {
        // The handle is built inside the lambda, so each run starts from a fresh one and no state
        // passes between rows.
        Handle handle{std::string(Ip)};
        T out = T(Untouched);
        const bool ok = (handle.*method)(out);
        // The comparison is made in T, and an unchanged variable is widened back to the full
        // marker. An unsigned short still at 0xBEEF is reported as 0xDEADBEEF. For a bool the
        // marker is true, so only a stored false counts as a change, which is what the flag rows
        // expect as 0.
        value = out == T(Untouched) ? Untouched : (unsigned long long)out;
        return ok;
    };
}

// T is deduced from the method and from the argument, and both must agree. That is why the table
// writes u16(2) or u32(40000): a plain int would not compile.
template <typename Handle, typename T>
Call setter(bool (Handle::*method)(T), T argument)
{
    // The value parameter stays unnamed and unwritten, so the caller's variable keeps the marker
    // that a setter row expects by default.
    return [method, argument](unsigned long long &) {
        Handle handle{std::string(Ip)};
        return (handle.*method)(argument);
    };
}

// For accessors without an argument, such as start and stop, where the value written is fixed
// inside the handle and appears only in the expected request.
template <typename Handle>
Call command(bool (Handle::*method)())
{
    return [method](unsigned long long &) {
        Handle handle{std::string(Ip)};
        return (handle.*method)();
    };
}

// Rows are filled by aggregate initialisation. Setter and command rows leave out the last member
// and get Untouched from its default.
struct Row
{
    // Also the QtTest row tag, so it should be distinct for a failure to be traced to its
    // accessor.
    const char *name;
    Call call;
    Texts requests;          // the station's requests, in order
    unsigned long long value = Untouched; // what a getter yields (register 0x1234 everywhere)
};

using H = KSTHsoHandle;
using C = KSTHSOCoilOnOffHandle;
using P = KSTHSOPWMHandle;
using J = KSTHSOMotionJogHandle;
using M = KSTHSOMotionPositionHandle;
using O = KSTHSOMotionHomeHandle;
using u16 = unsigned short;
using u32 = unsigned int;

// Every register holds 0x1234 (its high neighbour 0x0002 for pairs) when a getter runs.
const unsigned long long Word = 0x1234;
// The first register of a pair is the low word: 0x0002 * 65536 + 0x1234 = 0x21234, or 135732 in
// decimal. Swapped words would give 0x12340002 instead.
const unsigned long long Pair = 0x21234;

// The whole register map, accessor by accessor.
const std::vector<Row> &rows()
{
    // Built on the first call and kept for the whole run, so references to its rows stay valid.
    // The failure tests use rows 4, 42 and 43, counted from 0, and a row inserted above them
    // shifts these numbers. Setters of 32-bit values also send the low word first: 65536 as home
    // speed becomes 0x0000 at 8601 and then 0x0001 at 8602.
    static const std::vector<Row> table = {
        {"slot1 point check get", getter(&H::get_slot1_point_check), {"fc3 4044 1"}, 0},
        {"slot1 point check set", setter(&H::set_slot1_point_check, true), {"fc6 4044 1 [0x0014]"}},
        {"slot2 point check get", getter(&H::get_slot2_point_check), {"fc3 4045 1"}, 0},
        {"slot2 point check clear", setter(&H::set_slot2_point_check, false), {"fc6 4045 1 [0x0000]"}},
        {"operation state get", getter(&H::get_operation_state), {"fc3 8000 1"}, Word},
        {"operation state set", setter(&H::set_operation_state, u16(2)), {"fc6 8000 1 [0x0002]"}},
        {"output function get", getter(&H::get_output_function), {"fc3 8001 1"}, Word},
        {"output function set", setter(&H::set_output_function, u16(3)), {"fc6 8001 1 [0x0003]"}},
        {"output function coil", command(&H::set_output_function_coil), {"fc6 8001 1 [0x0000]"}},
        {"output function pwm", command(&H::set_output_function_pwm), {"fc6 8001 1 [0x0001]"}},
        {"led routing get", getter(&H::get_led_routing), {"fc3 8003 1"}, Word},
        {"led routing set", setter(&H::set_led_routing, u16(1)), {"fc6 8003 1 [0x0001]"}},
        {"motion mode get", getter(&H::get_motion_mode), {"fc3 8100 1"}, Word},
        {"motion mode set", setter(&H::set_motion_mode, u16(3)), {"fc6 8100 1 [0x0003]"}},
        {"vbias get", getter(&H::get_vbias), {"fc3 8101 1"}, Word},
        {"vbias set", setter(&H::set_vbias, u16(40000)), {"fc6 8101 1 [0x9c40]"}},

        {"coil mask get", getter(&C::get_coil_state), {"fc3 8010 1"}, Word},
        {"coil mask set", setter(&C::set_coil_state, u16(2)), {"fc6 8010 1 [0x0002]"}},

        {"time base get", getter(&P::get_time_base), {"fc3 8002 1"}, Word},
        {"time base set", setter(&P::set_time_base, u16(40)), {"fc6 8002 1 [0x0028]"}},
        {"slot1 cycle get", getter(&P::get_slot1_cycle), {"fc3 8020 1"}, Word},
        {"slot1 cycle set", setter(&P::set_slot1_cycle, u16(65535)), {"fc6 8020 1 [0xffff]"}},
        {"slot1 width get", getter(&P::get_slot1_width), {"fc3 8021 1"}, Word},
        {"slot1 width set", setter(&P::set_slot1_width, u16(7)), {"fc6 8021 1 [0x0007]"}},
        {"slot1 pulses get", getter(&P::get_slot1_pulse_number), {"fc3 8022 1"}, Word},
        {"slot1 pulses set", setter(&P::set_slot1_pulse_number, u16(9)), {"fc6 8022 1 [0x0009]"}},
        {"slot1 start", command(&P::slot1_start), {"fc6 8023 1 [0x0001]"}},
        {"slot1 stop", command(&P::slot1_stop), {"fc6 8023 1 [0x0002]"}},
        {"slot1 pause", command(&P::slot1_pause), {"fc6 8023 1 [0x0003]"}},
        {"slot1 continue", command(&P::slot1_continue), {"fc6 8023 1 [0x0004]"}},
        {"slot1 state", getter(&P::get_slot1_state), {"fc3 8028 1"}, Word},
        {"slot2 cycle get", getter(&P::get_slot2_cycle), {"fc3 8024 1"}, Word},
        {"slot2 cycle set", setter(&P::set_slot2_cycle, u16(100)), {"fc6 8024 1 [0x0064]"}},
        {"slot2 width get", getter(&P::get_slot2_width), {"fc3 8025 1"}, Word},
        {"slot2 width set", setter(&P::set_slot2_width, u16(50)), {"fc6 8025 1 [0x0032]"}},
        {"slot2 pulses get", getter(&P::get_slot2_pulse_number), {"fc3 8026 1"}, Word},
        {"slot2 pulses set", setter(&P::set_slot2_pulse_number, u16(3)), {"fc6 8026 1 [0x0003]"}},
        {"slot2 start", command(&P::slot2_start), {"fc6 8027 1 [0x0001]"}},
        {"slot2 stop", command(&P::slot2_stop), {"fc6 8027 1 [0x0002]"}},
        {"slot2 pause", command(&P::slot2_pause), {"fc6 8027 1 [0x0003]"}},
        {"slot2 continue", command(&P::slot2_continue), {"fc6 8027 1 [0x0004]"}},
        {"slot2 state", getter(&P::get_slot2_state), {"fc3 8029 1"}, Word},

        {"jog speed get", getter(&J::get_target_speed), {"fc3 8200 1", "fc3 8201 1"}, Pair},
        {"jog speed set", setter(&J::set_target_speed, u32(135732)), {"fc6 8200 1 [0x1234]", "fc6 8201 1 [0x0002]"}},
        {"jog acc get", getter(&J::get_acc_dcc), {"fc3 8202 1"}, Word},
        {"jog acc set", setter(&J::set_acc_dcc, u16(20)), {"fc6 8202 1 [0x0014]"}},
        {"jog direction get", getter(&J::get_direction), {"fc3 8203 1"}, Word},
        {"jog forward", command(&J::set_direction_forward), {"fc6 8203 1 [0x0000]"}},
        {"jog reverse", command(&J::set_direction_reverse), {"fc6 8203 1 [0x0001]"}},
        {"jog run", setter(&J::set_run_command, u16(2)), {"fc6 8204 1 [0x0002]"}},
        {"jog state", getter(&J::get_jog_state), {"fc3 8205 1"}, Word},
        {"jog current speed", getter(&J::get_current_speed), {"fc3 8206 1", "fc3 8207 1"}, Pair},

        {"pulse amount get", getter(&M::get_pulse_amount), {"fc3 8500 1", "fc3 8501 1"}, Pair},
        {"pulse amount set max", setter(&M::set_pulse_amount, u32(4294967295u)), {"fc6 8500 1 [0xffff]", "fc6 8501 1 [0xffff]"}},
        {"pulse speed get", getter(&M::get_pulse_speed), {"fc3 8502 1", "fc3 8503 1"}, Pair},
        {"pulse speed set", setter(&M::set_pulse_speed, u32(40000)), {"fc6 8502 1 [0x9c40]", "fc6 8503 1 [0x0000]"}},
        {"pulse acc get", getter(&M::get_pulse_acc), {"fc3 8504 1"}, Word},
        {"pulse acc set", setter(&M::set_pulse_acc, u16(5)), {"fc6 8504 1 [0x0005]"}},
        {"pulse dcc get", getter(&M::get_pulse_dcc), {"fc3 8505 1"}, Word},
        {"pulse dcc set", setter(&M::set_pulse_dcc, u16(6)), {"fc6 8505 1 [0x0006]"}},
        {"position direction get", getter(&M::get_direction), {"fc3 8506 1"}, Word},
        {"position direction set", setter(&M::set_direction, u16(1)), {"fc6 8506 1 [0x0001]"}},
        {"blend get", getter(&M::get_blend), {"fc3 8507 1"}, Word},
        {"blend set", setter(&M::set_blend, u16(1)), {"fc6 8507 1 [0x0001]"}},
        {"position run", setter(&M::set_run_command, u16(1)), {"fc6 8508 1 [0x0001]"}},
        {"buffer response", getter(&M::get_buff_response), {"fc3 8509 1"}, Word},
        {"buffer status", getter(&M::get_buff_status), {"fc3 8510 1"}, Word},
        {"control state", getter(&M::get_control_state), {"fc3 8511 1"}, Word},
        {"pulses out", getter(&M::get_pulse_number), {"fc3 8512 1", "fc3 8513 1"}, Pair},
        {"position current speed", getter(&M::get_current_speed), {"fc3 8514 1", "fc3 8515 1"}, Pair},

        {"home mode get", getter(&O::get_home_mode), {"fc3 8600 1"}, Word},
        {"home mode set", setter(&O::set_home_mode, u16(26)), {"fc6 8600 1 [0x001a]"}},
        {"home speed get", getter(&O::get_home_speed), {"fc3 8601 1", "fc3 8602 1"}, Pair},
        {"home speed set", setter(&O::set_home_speed, u32(65536)), {"fc6 8601 1 [0x0000]", "fc6 8602 1 [0x0001]"}},
        {"home acc get", getter(&O::get_home_acc), {"fc3 8603 1"}, Word},
        {"home acc set", setter(&O::set_home_acc, u16(1)), {"fc6 8603 1 [0x0001]"}},
        {"home dcc get", getter(&O::get_home_dcc), {"fc3 8604 1"}, Word},
        {"home dcc set", setter(&O::set_home_dcc, u16(2)), {"fc6 8604 1 [0x0002]"}},
        {"home run", setter(&O::set_home_run, u16(0)), {"fc6 8605 1 [0x0000]"}},
        {"home process", getter(&O::get_home_process), {"fc3 8606 1"}, Word},
        {"home direction", getter(&O::get_home_direction), {"fc3 8607 1"}, Word},
        {"home current speed", getter(&O::get_current_speed), {"fc3 8608 1", "fc3 8609 1"}, Pair},
        {"home state", getter(&O::get_home_state), {"fc3 8610 1"}, Word},
    };
    return table;
}

} // namespace

// All rows share the one station, and init restores it before each of them. A setter row therefore
// cannot change what a later getter row reads.
class TestHsoHandles : public QObject
{
    Q_OBJECT

    SimulatedCoupler station{Ip};

    // Every accessed register holds 0x1234 and each pair's high register 2.
    void fillRegisters()
    {
        // 0x1234 is not the flag word 20, so the point check getters must store false here.
        for (int address : {4044, 4045})
            station.setRegister(address, 0x1234);
        // Thirty registers from each start reach the highest address the table uses in that block.
        // For the first block this is exactly 8029, the state of slot 2.
        for (int first : {8000, 8100, 8200, 8500, 8600})
            station.setRegisters(first, std::vector<uint16_t>(30, 0x1234));
        // This has to come after the block fill, which would overwrite the 2 with 0x1234. A new
        // pair getter in the table needs its high address added to this list.
        for (int high : {8201, 8207, 8501, 8503, 8513, 8515, 8602, 8609})
            station.setRegister(high, 2);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(hso_fixture::startStation(station)); }

    void init()
    {
        // The reset comes first, as it would otherwise undo the fill. registerMap compares the
        // request log and the connection count without clearing them, so both have to start empty.
        hso_fixture::resetStation(station);
        fillRegisters();
    }

    void registerMap_data()
    {
        // Only the index travels through the data table. An int needs no metatype declaration,
        // which a Row with its std::function would.
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < rows().size(); ++i)
            QTest::newRow(rows()[i].name) << int(i);
    }

    // Each accessor: its requests in order, all on one connection, and the value it yields.
    void registerMap()
    {
        QFETCH(int, row);
        // A reference is enough because the table lives until the program ends.
        const Row &expected = rows()[size_t(row)];
        ModalAnswerer answer;
        // Starts as the marker, so a getter that returns true without storing anything is caught
        // by the value comparison.
        unsigned long long value = Untouched;
        QVERIFY(expected.call(value));
        QCOMPARE(station.requestTexts(), expected.requests);
        // Accessors of 32-bit values send two requests, and both have to travel over the same
        // connection.
        QCOMPARE(station.connectionCount(), 1);
        QCOMPARE(value, expected.value);
        QCOMPARE(answer.boxes().size(), 0);
        // The station notices the closed socket with a delay, so the count is awaited instead of
        // compared once.
        QTRY_COMPARE(station.openConnectionCount(), 0); // closed when the call returns
    }

    // The number has to be changed together with the table, so a row lost or doubled by an edit
    // does not pass silently.
    void handlesHaveEveryAccessorOnce()
    {
        // Six handles: 16 + 2 + 24 + 10 + 18 + 13 accessors, each once in the table.
        QCOMPARE(rows().size(), size_t(83));
    }

    // The rows sit around the boundary: 1 is non-zero and 21 is next to 20, and both must read as
    // not set. A test for non-zero would fail on them.
    void flagsReadTwentyAsSet_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<bool>("isSet");
        QTest::newRow("20") << 20 << true;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("21") << 21 << false;
    }

    void flagsReadTwentyAsSet()
    {
        QFETCH(int, word);
        QFETCH(bool, isSet);
        station.setRegister(hso_registers::Slot2PointCheck, uint16_t(word));
        KSTHsoHandle handle("127.0.0.2");
        // Preset to the opposite of the expected answer, so a getter that leaves the variable
        // alone fails for either value.
        bool value = !isSet;
        QVERIFY(handle.get_slot2_point_check(value));
        QCOMPARE(value, isSet);
    }

    void failuresShowOneBoxAndLeaveTheVariable_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("requests");
        // These are positions in the table above. The two comparisons below stop the test if an
        // edit has moved the first two rows; row 43 is expected right behind row 42.
        const int word = 4;   // operation state get
        const int pair = 42;  // jog speed get
        const int pairSet = 43;
        QCOMPARE(rows()[size_t(word)].requests, Texts{"fc3 8000 1"});
        QCOMPARE(rows()[size_t(pair)].requests.size(), size_t(2));
        // The last number is how many requests reach the station. A refused connection lets none
        // through, so a pair fails with 0 requests just as a single word does.
        QTest::newRow("refused, word") << "refuse" << word << 0;
        QTest::newRow("refused, pair") << "refuse" << pair << 0;
        QTest::newRow("exception, word") << "exception" << word << 1;
        // The low word is answered and only 8201 is refused, so both requests are logged before
        // the call fails.
        QTest::newRow("high word refused, pair") << "high" << pair << 2;
        // One request is answered before the station drops the connection. The second still
        // arrives and is counted, which makes 2.
        QTest::newRow("dropped, pair") << "drop" << pair << 2;
        QTest::newRow("high word refused, pair write") << "high" << pairSet << 2;
    }

    // A failed access: one warning box, false, the getter's variable as the caller left it.
    void failuresShowOneBoxAndLeaveTheVariable()
    {
        QFETCH(QString, fault);
        QFETCH(int, row);
        QFETCH(int, requests);
        // The exception for the high word has to hit a read in one row and a write in the other.
        // It is therefore set with 0 as function code, in contrast to faults elsewhere that name 3
        // for reads alone.
        if (fault == "refuse")
            station.refuseConnections(true);
        else if (fault == "exception")
            station.answerException(2);
        else if (fault == "high")
            station.answerException(2, 0, 8201, 8201);
        else if (fault == "drop")
            station.dropAfter(1);

        ModalAnswerer answer;
        // A single answer is queued even for pairs: a failed access reports once, however many
        // registers it covers.
        answer.box(QMessageBox::Ok);
        unsigned long long value = Untouched;
        QVERIFY(!rows()[size_t(row)].call(value));
        // In the pair rows with a fault on the second request, the low word 0x1234 has already
        // arrived. The variable must still hold the marker, so no half-read value reaches the
        // caller.
        QCOMPARE(value, Untouched);
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes().at(0).text,
                 QStringLiteral("Connection failed. Please check field of IP and port is correct."));
        QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Warning);
        QCOMPARE(int(station.requests().size()), requests);
        // Refused rows see no connection and the others exactly one. A second one would mean that
        // the access was tried again or that the pair was split.
        QVERIFY(station.connectionCount() <= 1);
        // A pair write whose high word failed keeps its low word.
        if (fault == "high" && row == 43)
            QCOMPARE(station.registerValue(8200), uint16_t(0x1234));
        // The connection has to be closed on the failing paths as well as after a success.
        QTRY_COMPARE(station.openConnectionCount(), 0);
    }

    // Failures inside a poll report a station once, until it answers again; outside a poll
    // every failure has its box.
    void pollFailuresReportAStationOnce()
    {
        // Three Ok answers are queued in this test, each just before the step that should open a
        // box, and the count is compared after every step.
        station.refuseConnections(true);
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        KSTHSOPWMHandle handle("127.0.0.2");
        unsigned short state = 0;
        {
            // The scope object marks the accesses made during its lifetime as polls. Both reads
            // fail within it, but only the first opens a box.
            hso_register_access::PollScope poll;
            QVERIFY(!handle.get_slot1_state(state));
            QVERIFY(!handle.get_slot2_state(state));
        }
        QCOMPARE(answer.boxes().size(), 1);
        answer.box(QMessageBox::Ok);
        QVERIFY(!handle.slot1_start()); // a user's command is always answered
        QCOMPARE(answer.boxes().size(), 2);
        {
            // A new scope does not start afresh: the station was reported before, so this failure
            // still returns false but opens nothing.
            hso_register_access::PollScope poll;
            QVERIFY(!handle.get_slot1_state(state));
        }
        QCOMPARE(answer.boxes().size(), 2);

        station.refuseConnections(false);
        // This successful read is made outside a scope, and it is enough to make the station
        // reportable again.
        QVERIFY(handle.get_slot1_state(state)); // answering again ends the quiet
        station.refuseConnections(true);
        answer.box(QMessageBox::Ok);
        {
            hso_register_access::PollScope poll;
            QVERIFY(!handle.get_slot1_state(state));
        }
        // First poll failure, user command, first poll failure after the recovery: three boxes for
        // five failed calls.
        QCOMPARE(answer.boxes().size(), 3);
        QCOMPARE(answer.unexpected(), 0);
    }
};

// A main with QApplication is needed although no page is tested here, because failed accesses open
// message boxes.
QTEST_MAIN(TestHsoHandles)
#include "tst_hso_handles.moc"
