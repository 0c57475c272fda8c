/*
 * Drives the coil on/off page and the pulse output page against a simulated station, and checks
 * both what the widgets show and what goes over the wire. A test puts registers in the station,
 * works the page's buttons and edits by object name, then compares labels, button states and the
 * station's request log with exact expectations. The station is shared by the tests, so it is
 * reset and its log emptied before each one. Polling, the re-enabling of buttons and failure boxes
 * depend on the event loop, so most checks on them wait with QTRY macros or qWait. Faults are
 * injected at the station, and a ModalAnswerer set up beforehand closes the box that follows.
 */
#include "tests/support/ModalAnswerer.h"
#include "tests/tools/hso_fixture.h"
#include "tools/HSOCoilOnOffWidget.h"
#include "tools/HSOPulseOutputWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using hso_fixture::countRequests;
using hso_fixture::part;
using hso_fixture::Texts;
namespace reg = hso_registers;

namespace {

// A loopback address, so the traffic between pages and station stays on this machine.
const char *const Ip = "127.0.0.2";
// Compared word for word with the failure box, so a changed message in the page needs the same
// change here.
const QString ConnectionFailed =
    QStringLiteral("Connection failed. Please check field of IP and port is correct.");

// Start, Stop, Pause enabled: "110" and the like.
QString buttonStates(QWidget &page, int slot)
{
    // The order of the names fixes the order of the digits: "100" is an idle slot that can only be
    // started, "011" a running one that can be stopped or paused, "000" one whose buttons are all
    // held after a click.
    QString states;
    for (const char *name : {"Start", "Stop", "Pause"}) {
        // Kept in a named variable because constData() points into it; slot 1 and "Start" give
        // "Slot1StartButton".
        const QByteArray object = "Slot" + QByteArray::number(slot) + name + "Button";
        states += part<QPushButton>(page, object.constData())->isEnabled() ? '1' : '0';
    }
    return states;
}

} // namespace

// Qt Test runs each private slot as a test, apart from initTestCase() and init(), and feeds a test
// once per row of the slot with the same name plus "_data". A failed QCOMPARE or QVERIFY returns
// from the function it stands in, so the rest of that test is skipped.
class TestHsoPages : public QObject
{
    Q_OBJECT

    SimulatedCoupler station{Ip};

    // The caller owns the page, so it is destroyed with its timers at the end of the test, before
    // init() resets the station for the next one.
    static std::unique_ptr<HSOPulseOutputWidget> pulsePage()
    {
        return hso_fixture::shownPage<HSOPulseOutputWidget>(Ip);
    }

    // Slot `slot` set up for a run of `pulses` pulses of `cycle` time bases each.
    void putPwmSlot(int slot, uint16_t cycle, uint16_t width, uint16_t pulses)
    {
        // Any slot number but 1 selects slot 2.
        const int base = slot == 1 ? reg::PwmSlot1Base : reg::PwmSlot2Base;
        // The three words lie in consecutive registers from the base: for slot 1 that is cycle at
        // 8020, width at 8021 and number of pulses at 8022, the addresses refresh() is later seen
        // to read.
        station.setRegisters(base, {cycle, width, pulses});
    }

    static QString stateText(QWidget &page, int slot)
    {
        const QByteArray name = "Slot" + QByteArray::number(slot) + "State";
        return part<QLabel>(page, name.constData())->text();
    }
    static QString stateStyle(QWidget &page, int slot)
    {
        const QByteArray name = "Slot" + QByteArray::number(slot) + "State";
        return part<QLabel>(page, name.constData())->styleSheet();
    }

private Q_SLOTS:
    // Runs once before all tests; if the station does not start, Qt Test runs none of them.
    void initTestCase() { QVERIFY(hso_fixture::startStation(station)); }

    // Runs before every test and every data row, so registers and faults left by one case do not
    // leak into the next.
    void init()
    {
        hso_fixture::resetStation(station);
        hso_fixture::putInOperation(station);
        // Comes last so that requests logged during the setup do not show up in the exact
        // comparisons of the tests.
        station.clearRequests();
    }

    // ---- coil on/off page

    void coilPageShowsAndSwitchesTheMask()
    {
        // Bit 0 is slot 1 and bit 1 is slot 2, so 3 means both on.
        station.setRegister(reg::CoilMask, 3);
        HSOCoilOnOffWidget page;
        page.set_ip(Ip);
        QVERIFY(part<QRadioButton>(page, "Slot1OffButton")->isChecked()); // as built
        page.refresh();
        QVERIFY(part<QRadioButton>(page, "Slot1OnButton")->isChecked());
        QVERIFY(part<QRadioButton>(page, "Slot2OnButton")->isChecked());

        // Each click changes one bit of the mask: 3 without bit 1 is 1, without bit 0 it is 0, and
        // with bit 1 set again it is 2.
        part<QRadioButton>(page, "Slot2OffButton")->click();
        QCOMPARE(station.registerValue(reg::CoilMask), uint16_t(1));
        part<QRadioButton>(page, "Slot1OffButton")->click();
        QCOMPARE(station.registerValue(reg::CoilMask), uint16_t(0));
        part<QRadioButton>(page, "Slot2OnButton")->click();
        // The single read comes from refresh(). The clicks write without reading first, so the
        // page works from the mask it remembers.
        QCOMPARE(station.requestTexts(), (Texts{"fc3 8010 1", "fc6 8010 1 [0x0001]",
                                                "fc6 8010 1 [0x0000]", "fc6 8010 1 [0x0002]"}));
    }

    void coilPageKeepsTheCouplersStateAfterAFailedWrite_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        // slot 2 is on at the coupler, slot 1 off
        QTest::newRow("on refused") << "Slot1OnButton" << "Slot1OffButton";
        // The refused click must fall back to the opposite button of the same slot, since the
        // coupler still holds mask 2.
        QTest::newRow("off refused") << "Slot2OffButton" << "Slot2OnButton";
    }

    void coilPageKeepsTheCouplersStateAfterAFailedWrite()
    {
        QFETCH(QString, button);
        QFETCH(QString, shown);
        station.setRegister(reg::CoilMask, 2);
        HSOCoilOnOffWidget page;
        page.set_ip(Ip);
        page.refresh();
        // Set after refresh(), and for function 6 only, so the page has already read the mask and
        // just the write is refused.
        station.answerException(4, 6);
        // Has to exist before the click: the failure box blocks inside click(), and nothing else
        // would close it. That is also why the number of boxes can be compared directly
        // afterwards.
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        part<QRadioButton>(page, button.toLatin1().constData())->click();
        QCOMPARE(answer.boxes().size(), 1);
        QVERIFY(part<QRadioButton>(page, shown.toLatin1().constData())->isChecked());
        QCOMPARE(station.registerValue(reg::CoilMask), uint16_t(2));

        // The next click writes the mask the coupler has, with only its own bit changed.
        station.clearFaults();
        // Drops the refused write from the log, leaving only the request of the next click to
        // compare.
        station.clearRequests();
        const bool slot1 = button.startsWith("Slot1");
        // Uses the slot that did not fail, to expose a wrongly kept bit. After "on refused" the
        // mask is 2, so turning slot 2 off must write 0; had the page kept slot 1's refused bit it
        // would write 1. After "off refused" turning slot 1 on must write 3, not 1.
        part<QRadioButton>(page, slot1 ? "Slot2OffButton" : "Slot1OnButton")->click();
        QCOMPARE(station.requestTexts(),
                 Texts{slot1 ? "fc6 8010 1 [0x0000]" : "fc6 8010 1 [0x0003]"});
    }

    // ---- pulse output page

    void refreshShowsBothSlotsAndTheTimeBase()
    {
        putPwmSlot(1, 1000, 500, 30);
        putPwmSlot(2, 200, 100, 7);
        // The two slots get different states, so a mix-up of their labels or state registers would
        // show.
        station.setRegister(reg::PwmSlot2State, 6);
        station.setRegister(reg::PwmTimeBase, 12);
        auto page = pulsePage();
        // The label's text as built. It differs from "Stop output", so the later comparison shows
        // that refresh() really set it.
        QCOMPARE(stateText(*page, 1), QStringLiteral("Stop"));
        page->refresh();
        // Nine reads of one register each: cycle, width, pulses and state of slot 1, the same for
        // slot 2, then the time base. The exact match also shows that building the page sends
        // nothing.
        QCOMPARE(station.requestTexts(),
                 (Texts{"fc3 8020 1", "fc3 8021 1", "fc3 8022 1", "fc3 8028 1", "fc3 8024 1",
                        "fc3 8025 1", "fc3 8026 1", "fc3 8029 1", "fc3 8002 1"}));
        QCOMPARE(part<QLineEdit>(*page, "Slot1CycleEdit")->text(), QStringLiteral("1000"));
        QCOMPARE(part<QLineEdit>(*page, "Slot1PulesNuberEdit")->text(), QStringLiteral("30"));
        QCOMPARE(part<QLineEdit>(*page, "Slot2WidthEdit")->text(), QStringLiteral("100"));
        QCOMPARE(part<QLineEdit>(*page, "PWMTimeBaseEdit")->text(), QStringLiteral("12"));
        QCOMPARE(stateText(*page, 1), QStringLiteral("Stop output"));
        QCOMPARE(stateStyle(*page, 1), QStringLiteral("color:#808080;"));
        QCOMPARE(stateText(*page, 2), QStringLiteral("Cycle setting error"));
        QCOMPARE(stateStyle(*page, 2), QStringLiteral("color:#ae0000;"));
        QCOMPARE(buttonStates(*page, 1), QStringLiteral("100"));
        QCOMPARE(buttonStates(*page, 2), QStringLiteral("100"));
        // A slot in an error state counts as idle, like a stopped one.
        QVERIFY(!page->output_running());
    }

    void entriesWriteOnceAndShowTheValueReadBack_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("returnKey"); // or leaving the edit
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("shown");
        // The time base is held between 1 and 40: an empty entry and 0 both become 1, and 41
        // becomes 40 (0x0028).
        QTest::newRow("time base empty") << "PWMTimeBaseEdit" << "" << true << "fc6 8002 1 [0x0001]" << "1";
        QTest::newRow("time base 0") << "PWMTimeBaseEdit" << "0" << true << "fc6 8002 1 [0x0001]" << "1";
        QTest::newRow("time base 41") << "PWMTimeBaseEdit" << "41" << true << "fc6 8002 1 [0x0028]" << "40";
        // The edit takes no third digit, so "123" is cut to 12 while typing and is not clamped to
        // 40.
        QTest::newRow("time base, two digits at most") << "PWMTimeBaseEdit" << "123" << true << "fc6 8002 1 [0x000c]" << "12";
        // The largest value of a 16-bit register; a plain cut to 16 bits would have written 34463
        // instead.
        QTest::newRow("cycle 99999") << "Slot1CycleEdit" << "99999" << true << "fc6 8020 1 [0xffff]" << "65535";
        QTest::newRow("width, left by focus") << "Slot1WidthEdit" << "250" << false << "fc6 8021 1 [0x00fa]" << "250";
        QTest::newRow("slot2 pulses, letters refused") << "Slot2PulesNuberEdit" << "4x2" << true << "fc6 8026 1 [0x002a]" << "42";
        // Unlike the time base, an empty cycle is written as 0.
        QTest::newRow("slot2 cycle empty") << "Slot2CycleEdit" << "" << true << "fc6 8024 1 [0x0000]" << "0";
    }

    void entriesWriteOnceAndShowTheValueReadBack()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(bool, returnKey);
        QFETCH(QString, write);
        QFETCH(QString, shown);
        auto page = pulsePage();
        auto *line = part<QLineEdit>(*page, edit.toLatin1().constData());
        // The edit needs the focus first, otherwise clearFocus() below would not count as leaving
        // it.
        line->setFocus();
        line->clear();
        // Real key events pass through the edit's own input checks, which setText() would bypass;
        // this is how the "x" in "4x2" gets dropped.
        QTest::keyClicks(line, typed);
        if (returnKey)
            QTest::keyClick(line, Qt::Key_Return);
        else
            line->clearFocus();
        QApplication::processEvents();
        // Cuts the register number out of the expected write: "fc6 8002 1 [0x0001]" gives "8002",
        // from which the expected read back is built.
        const std::string address = write.mid(4, 4).toStdString();
        // Exactly one write and then one read of the same register. Return also takes the focus
        // away, so an entry handled once for the key and again for the lost focus would show here
        // as a second write.
        QCOMPARE(hso_fixture::joined(station.requestTexts()),
                 hso_fixture::joined({write.toStdString(), "fc3 " + address + " 1"}));
        QCOMPARE(line->text(), shown);
        QVERIFY(!line->hasFocus());
    }

    void aFailedReadBackShowsTheFallback_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("shown");
        // The typed 77 is above the limit, so the entry shown is the clamped 40.
        QTest::newRow("time base: the entry") << "PWMTimeBaseEdit" << "40";
        QTest::newRow("cycle: 0") << "Slot1CycleEdit" << "0";
    }

    void aFailedReadBackShowsTheFallback()
    {
        QFETCH(QString, edit);
        QFETCH(QString, shown);
        auto page = pulsePage();
        // Only reads fail, so the write of the entry goes through and the failure box comes from
        // the read back.
        station.answerException(4, 3);
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        auto *line = part<QLineEdit>(*page, edit.toLatin1().constData());
        line->setFocus();
        line->clear();
        QTest::keyClicks(line, "77");
        QTest::keyClick(line, Qt::Key_Return);
        QTRY_COMPARE(answer.boxes().size(), 1);
        QCOMPARE(line->text(), shown);
    }

    // A run from start to its last pulse: the texts the slot's state label shows on the way.
    void pwmRunFromStartToComplete()
    {
        putPwmSlot(1, 1000, 500, 40); // 40 pulses of 10 ms
        auto page = pulsePage();
        // Brings the label to "Stop output", the first text expected in the list below.
        page->refresh();
        // Removes the state read made by refresh(), so that the counts at the end cover the run
        // alone.
        station.clearRequests();

        QStringList seen;
        // Records a text only when it differs from the last one, so the list holds the changes and
        // not every sample.
        auto note = [&] {
            if (seen.isEmpty() || seen.last() != stateText(*page, 1))
                seen << stateText(*page, 1);
        };
        QTest::mouseClick(part<QPushButton>(*page, "Slot1StartButton"), Qt::LeftButton);
        // The click itself only writes the start command; state reads come later from the timer.
        QCOMPARE(station.requestTexts(), Texts{"fc6 8023 1 [0x0001]"});
        QCOMPARE(buttonStates(*page, 1), QStringLiteral("000")); // held after the click
        QVERIFY(page->output_running());
        QElapsedTimer elapsed;
        elapsed.start();
        // Samples every 20 ms against a poll of about 100 ms, so no text is missed. The 5 s limit
        // ends a run that never completes, and the comparison after the loop then fails.
        while (stateText(*page, 1) != QLatin1String("Complete output") && elapsed.elapsed() < 5000) {
            QTest::qWait(20);
            note();
            if (stateText(*page, 1) == QLatin1String("Outputting")) {
                QCOMPARE(stateStyle(*page, 1), QStringLiteral("color:#00A600;"));
                QCOMPARE(buttonStates(*page, 1), QStringLiteral("011"));
            }
        }
        QCOMPARE(seen, (QStringList{"Stop output", "Outputting", "Complete output"}));
        QCOMPARE(stateStyle(*page, 1), QStringLiteral("color:#808080;"));
        QCOMPARE(buttonStates(*page, 1), QStringLiteral("100"));
        QVERIFY(!page->output_running());

        // Polling ended with the run; the one-second re-enable reads once more at most.
        QTest::qWait(1200);
        const int reads = countRequests(station, "fc3 8028");
        QTest::qWait(400);
        // Equal counts 400 ms apart, about four ticks, show that the timer has stopped.
        QCOMPARE(countRequests(station, "fc3 8028"), reads);
        // One state read per tick while it ran (about one per 100 ms, never two).
        QVERIFY2(reads <= 8, qPrintable(QString::number(reads)));
        // Starting slot 1 must not set off polling of slot 2.
        QCOMPARE(countRequests(station, "fc3 8029"), 0);
    }

    void startErrorsShowInRed_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("cycle");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        // Each row breaks one condition for a start, while operation state 2, output function 1
        // and a width within the cycle would be accepted.
        QTest::newRow("not in operation") << 1 << 1 << 100 << 50 << "Not in operating mode";
        QTest::newRow("not PWM") << 2 << 0 << 100 << 50 << "Output mode setting error";
        // The width of 50 is above the cycle of 0 as well, so this row also fixes that the cycle
        // error is reported ahead of the width error.
        QTest::newRow("no cycle") << 2 << 1 << 0 << 50 << "Cycle setting error";
        QTest::newRow("width above cycle") << 2 << 1 << 100 << 101 << "Width setting error";
    }

    void startErrorsShowInRed()
    {
        QFETCH(int, operation);
        QFETCH(int, function);
        QFETCH(int, cycle);
        QFETCH(int, width);
        QFETCH(QString, text);
        station.setRegister(reg::OperationState, uint16_t(operation));
        station.setRegister(reg::OutputFunction, uint16_t(function));
        putPwmSlot(2, uint16_t(cycle), uint16_t(width), 5);
        auto page = pulsePage();
        // The page was not refreshed, so the error text can only come from the state read after
        // the start command.
        QTest::mouseClick(part<QPushButton>(*page, "Slot2StartButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(stateText(*page, 2), text, 2000);
        QCOMPARE(stateStyle(*page, 2), QStringLiteral("color:#ae0000;"));
        QTRY_COMPARE(buttonStates(*page, 2), QStringLiteral("100"));
    }

    // A state word the page has no text for shows nothing, uncoloured, and counts as running.
    void anUnknownStateShowsNothingAndKeepsPolling()
    {
        putPwmSlot(1, 60000, 100, 60000); // long enough
        auto page = pulsePage();
        QTest::mouseClick(part<QPushButton>(*page, "Slot1StartButton"), Qt::LeftButton);
        QTRY_COMPARE(stateText(*page, 1), QStringLiteral("Outputting"));
        // Written straight into the station while the slot runs, so the page meets it on an
        // ordinary tick.
        station.setRegister(reg::PwmSlot1State, 9);
        QTRY_COMPARE(stateText(*page, 1), QString());
        QCOMPARE(stateStyle(*page, 1), QString());
        QTRY_COMPARE(buttonStates(*page, 1), QStringLiteral("011"));
        QVERIFY(page->output_running());
        const int reads = countRequests(station, "fc3 8028");
        QTest::qWait(350);
        QVERIFY(countRequests(station, "fc3 8028") > reads); // still polling
        QCOMPARE(stateText(*page, 1), QString());
    }

    void pauseContinueAndStop()
    {
        // 60000 pulses of 60000 time bases run for hours, so the output cannot complete during the
        // test.
        putPwmSlot(1, 60000, 100, 60000); // long enough
        station.setRegister(reg::PwmTimeBase, 40);
        auto page = pulsePage();
        auto *pause = part<QPushButton>(*page, "Slot1PauseButton");
        QTest::mouseClick(part<QPushButton>(*page, "Slot1StartButton"), Qt::LeftButton);
        QTRY_COMPARE(stateText(*page, 1), QStringLiteral("Outputting"));
        QTRY_VERIFY(pause->isEnabled());

        pause->click();
        // Register 8023 takes slot 1's commands, the same one the start command was written to.
        QCOMPARE(station.registerValue(8023), reg::PwmPause);
        // The button's text changes within the click, while the state label has to wait for the
        // next tick.
        QCOMPARE(pause->text(), QStringLiteral("Continue"));
        QTRY_COMPARE(stateText(*page, 1), QStringLiteral("Output is paused"));
        QCOMPARE(stateStyle(*page, 1), QStringLiteral("color:#ae0000;"));
        QTRY_COMPARE(buttonStates(*page, 1), QStringLiteral("011")); // polling goes on

        pause->click();
        QCOMPARE(station.registerValue(8023), reg::PwmContinue);
        QCOMPARE(pause->text(), QStringLiteral("Pause"));
        QTRY_COMPARE(stateText(*page, 1), QStringLiteral("Outputting"));

        QTRY_VERIFY(part<QPushButton>(*page, "Slot1StopButton")->isEnabled());
        part<QPushButton>(*page, "Slot1StopButton")->click();
        QCOMPARE(station.registerValue(8023), reg::PwmStop);
        // Stop sets the label at once, without a poll; the buttons stay held until the later
        // re-enable offers Start again.
        QCOMPARE(stateText(*page, 1), QStringLiteral("Stop output"));
        QCOMPARE(buttonStates(*page, 1), QStringLiteral("000"));
        QTRY_COMPARE_WITH_TIMEOUT(buttonStates(*page, 1), QStringLiteral("100"), 2000);
        QVERIFY(!page->output_running());
    }

    // Slot 2 polls every 500 ms beside slot 1's 100 ms; a second start reuses the one
    // connection of the timer, so each tick reads the state once.
    void slotsPollAtTheirIntervals()
    {
        putPwmSlot(1, 60000, 100, 60000);
        putPwmSlot(2, 60000, 100, 60000);
        station.setRegister(reg::PwmTimeBase, 40);
        auto page = pulsePage();
        auto *start1 = part<QPushButton>(*page, "Slot1StartButton");
        // Start, stop and start again is the sequence that would connect the timer twice if each
        // start added a connection.
        start1->click();
        QTRY_VERIFY(part<QPushButton>(*page, "Slot1StopButton")->isEnabled());
        part<QPushButton>(*page, "Slot1StopButton")->click();
        // Start stays disabled for about a second after Stop, and click() on a disabled button
        // does nothing.
        QTRY_VERIFY_WITH_TIMEOUT(start1->isEnabled(), 3000);
        start1->click();
        part<QPushButton>(*page, "Slot2StartButton")->click();
        QTest::qWait(1500); // the one-second re-enable is over
        // Counting begins after the re-enable of both slots, whose extra state reads would distort
        // the figures.
        station.clearRequests();
        QTest::qWait(2000);
        const int slot1 = countRequests(station, "fc3 8028");
        const int slot2 = countRequests(station, "fc3 8029");
        // In 2 s slot 1 has 20 ticks due and slot 2 has 4. The lower limits allow for late timers,
        // while a doubled connection would give about 40 and 8 reads and break the upper ones.
        QVERIFY2(slot1 >= 12 && slot1 <= 21, qPrintable(QString::number(slot1)));
        QVERIFY2(slot2 >= 3 && slot2 <= 5, qPrintable(QString::number(slot2)));
    }

    void hidingThePageStopsItsPolls()
    {
        putPwmSlot(1, 60000, 100, 60000);
        station.setRegister(reg::PwmTimeBase, 40);
        auto page = pulsePage();
        part<QPushButton>(*page, "Slot1StartButton")->click();
        QTRY_COMPARE(stateText(*page, 1), QStringLiteral("Outputting"));
        page->hide();
        QTest::qWait(1200); // the pending re-enable reads once
        station.clearRequests();
        QTest::qWait(500);
        QCOMPARE(station.requests().size(), size_t(0));
        // Hiding ends the page's reading only; the last command stays Start, so the output at the
        // coupler is not stopped.
        QCOMPARE(station.registerValue(8023), reg::PwmStart); // nothing written either
    }

    // Both slots run when the station stops answering: one box; while it is open the ticks
    // that fall due are skipped or fail quietly, and both slots end idle.
    void aStationLostMidPollGivesOneBox_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("state reads refused") << "exception";
        QTest::newRow("connections dropped") << "drop";
        QTest::newRow("station gone") << "refuse";
    }

    void aStationLostMidPollGivesOneBox()
    {
        QFETCH(QString, fault);
        putPwmSlot(1, 60000, 100, 60000);
        putPwmSlot(2, 60000, 100, 60000);
        station.setRegister(reg::PwmTimeBase, 40);
        auto page = pulsePage();
        part<QPushButton>(*page, "Slot2StartButton")->click();
        part<QPushButton>(*page, "Slot1StartButton")->click();
        QTRY_COMPARE(stateText(*page, 2), QStringLiteral("Outputting"));
        // Waits until the one-second re-enable of both starts is over, so that only ticks meet the
        // fault.
        QTest::qWait(1100);

        ModalAnswerer answer;
        int readsWhileOpen = -1;
        // The box stays open for 1.2 s: a dozen slot 1 ticks and two of slot 2 fall due.
        answer.dialog([&](QWidget *box) {
            // The box is the timer's context object, so the callback is dropped if the box is
            // destroyed first. The pointer is captured by value because the parameter is gone when
            // the timer fires.
            QTimer::singleShot(1200, box, [&, box] {
                readsWhileOpen = countRequests(station, "fc3 8028");
                static_cast<QDialog *>(box)->accept();
            });
        });
        station.clearRequests();
        // Three ways to fail: the state registers answer with an exception, the connection is
        // dropped, or it is not accepted at all.
        if (fault == "exception")
            station.answerException(4, 3, reg::PwmSlot1State, reg::PwmSlot2State);
        else if (fault == "drop")
            station.dropAfter(0);
        else
            station.refuseConnections(true);

        QTRY_COMPARE_WITH_TIMEOUT(buttonStates(*page, 1), QStringLiteral("100"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(buttonStates(*page, 2), QStringLiteral("100"), 5000);
        // Time for a second box to appear, should a late tick still raise one.
        QTest::qWait(1200);
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes().at(0).text, ConnectionFailed);
        QCOMPARE(answer.unexpected(), 0);
        for (int slot : {1, 2}) {
            QCOMPARE(stateText(*page, slot), QStringLiteral("Stop output"));
            QCOMPARE(stateStyle(*page, slot), QStringLiteral("color:#808080;"));
        }
        if (fault != "refuse") // a refused connection never reaches the station's log
            QVERIFY2(readsWhileOpen <= 1, qPrintable(QString::number(readsWhileOpen)));
        // No more polling.
        station.clearRequests();
        // Longer than slot 2's interval of 500 ms, so a timer still running in either slot would
        // be noticed.
        QTest::qWait(600);
        QCOMPARE(station.requests().size(), size_t(0));
        station.clearFaults();
    }

    // Slot 1's first tick fails and its box stays open for 1.5 s while further ticks and the
    // one-second re-enable after Start fall due: none of them reads, and the slot ends idle
    // with one box.
    void stackedPollsAreSkipped()
    {
        putPwmSlot(1, 60000, 100, 60000);
        station.setRegister(reg::PwmTimeBase, 40);
        auto page = pulsePage();
        ModalAnswerer answer;
        // Stays -1 until the box is about to close, so the wait for 1 below also waits for the
        // whole time the box is open.
        int readsWhileOpen = -1;
        answer.dialog([&](QWidget *box) {
            QTimer::singleShot(1500, box, [&, box] {
                readsWhileOpen = countRequests(station, "fc3 8028");
                // With the station answering again, a tick that went on polling would succeed and
                // be counted, so the final 0 means the polling itself has ended.
                station.clearFaults(); // back before the box is closed
                static_cast<QDialog *>(box)->accept();
            });
        });
        // Set before Start but limited to reads of slot 1's state, so the start command is still
        // accepted and the first tick is what fails.
        station.answerException(4, 3, reg::PwmSlot1State, reg::PwmSlot1State);
        part<QPushButton>(*page, "Slot1StartButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(readsWhileOpen, 1, 5000);
        QTRY_COMPARE(buttonStates(*page, 1), QStringLiteral("100"));
        QCOMPARE(stateText(*page, 1), QStringLiteral("Stop output"));
        QCOMPARE(answer.boxes().size(), 1);
        station.clearRequests();
        QTest::qWait(400);
        QCOMPARE(countRequests(station, "fc3 8028"), 0); // that tick ended the polling
    }

    // Paused, the station lost and back, a new start: the button offers Pause again.
    void thePauseButtonFollowsThePolledState()
    {
        putPwmSlot(1, 60000, 100, 60000);
        station.setRegister(reg::PwmTimeBase, 40);
        auto page = pulsePage();
        auto *pause = part<QPushButton>(*page, "Slot1PauseButton");
        part<QPushButton>(*page, "Slot1StartButton")->click();
        QTRY_VERIFY(pause->isEnabled());
        pause->click();
        QCOMPARE(pause->text(), QStringLiteral("Continue"));
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        station.answerException(4, 3, reg::PwmSlot1State, reg::PwmSlot1State);
        QTRY_COMPARE_WITH_TIMEOUT(buttonStates(*page, 1), QStringLiteral("100"), 3000);
        // Losing the station leaves the button's text alone; the next polled state corrects it, as
        // the new start shows.
        QCOMPARE(pause->text(), QStringLiteral("Continue"));
        station.clearFaults();
        part<QPushButton>(*page, "Slot1StartButton")->click();
        QTRY_COMPARE(stateText(*page, 1), QStringLiteral("Outputting"));
        QCOMPARE(pause->text(), QStringLiteral("Pause"));
    }

    // A command's failure box is open while a running slot's tick fails: no second box.
    void aCommandsBoxCoversThePolls()
    {
        putPwmSlot(1, 60000, 100, 60000);
        station.setRegister(reg::PwmTimeBase, 40);
        auto page = pulsePage();
        part<QPushButton>(*page, "Slot1StartButton")->click();
        QTRY_COMPARE(stateText(*page, 1), QStringLiteral("Outputting"));

        ModalAnswerer answer;
        answer.dialog([&](QWidget *box) {
            // Half a second covers several of slot 1's 100 ms ticks, which run in the event loop
            // of the open box and fail there.
            QTimer::singleShot(500, box, [box] { static_cast<QDialog *>(box)->accept(); });
        });
        station.refuseConnections(true);
        // The write fails inside click(), which returns only once the box is closed, so the checks
        // below need no wait.
        part<QPushButton>(*page, "Slot2StartButton")->click();
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(buttonStates(*page, 1), QStringLiteral("100")); // its tick failed meanwhile
        QTest::qWait(300);
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.unexpected(), 0);
        station.clearFaults();
    }

    // A page destroyed while one of its ticks waits on a failure box is not touched after.
    void aPageDestroyedDuringItsBoxIsLeftAlone()
    {
        putPwmSlot(1, 60000, 100, 60000);
        station.setRegister(reg::PwmTimeBase, 40);
        auto page = pulsePage();
        part<QPushButton>(*page, "Slot1StartButton")->click();
        QTRY_COMPARE(stateText(*page, 1), QStringLiteral("Outputting"));
        ModalAnswerer answer;
        answer.dialog([&](QWidget *box) {
            // Destroys the page while its tick is still on the call stack, waiting for the box to
            // return.
            page.reset();
            static_cast<QDialog *>(box)->accept();
        });
        station.refuseConnections(true);
        // The pointer becomes null in the callback above, so this waits for the box to have
        // appeared.
        QTRY_VERIFY(!page);
        // Runs the event loop for about three more tick times, in which a leftover timer or
        // callback of the destroyed page would act.
        QTest::qWait(300);
        QCOMPARE(answer.boxes().size(), 1);
        station.clearFaults();
    }
};

// Provides main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestHsoPages)
#include "tst_hso_pages.moc"
