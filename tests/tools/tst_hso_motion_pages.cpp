/*
 * Drives the motion page and its jog, position and home pages against a simulated coupler, by
 * typing and clicking as a user does. Entries and clicks write registers, refreshes and polls read
 * them back, and the tests compare the logged requests with the labels, style sheets and buttons.
 * The station plays moves in real time, so a run test first sets the operation state, the motion
 * function and a distance and speed that fix its duration. It then waits for the page to follow.
 * Later tests cover a station lost during a move and pages that are hidden and shown again.
 */
#include "tests/support/ModalAnswerer.h"
#include "tests/tools/hso_fixture.h"
#include "tools/HSOMotionHomeWidget.h"
#include "tools/HSOMotionJogWidget.h"
#include "tools/HSOMotionPositionWidget.h"
#include "tools/HSOMotionWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using hso_fixture::countRequests;
using hso_fixture::joined;
using hso_fixture::part;
namespace reg = hso_registers;

namespace {

// Pages get this address through shown, so station and pages cannot drift apart as long as both
// use the constant.
const char *const Ip = "127.0.0.2";

// Takes the label's object name. Both helpers look the label up again on each call, so they can be
// used in the polling loops and QTRY macros below.
QString text(QWidget &page, const char *label) { return part<QLabel>(page, label)->text(); }
// The run tests and readOuts compare the whole style sheet string, so even the letter case of a
// colour value has to match.
QString style(QWidget &page, const char *label) { return part<QLabel>(page, label)->styleSheet(); }

// Binds the fixture's page helper to the test address, leaving only the page type to choose.
template <typename Page>
std::unique_ptr<Page> shown()
{
    return hso_fixture::shownPage<Page>(Ip);
}

// refresh is called while the concrete type is still known, since QWidget has no such method.
// Returning the page as a QWidget pointer is sound because QWidget's destructor is virtual.
template <typename Page>
std::unique_ptr<QWidget> shownAs(bool refreshed)
{
    auto page = shown<Page>();
    if (refreshed)
        page->refresh();
    return page;
}

// A shown page by name: "motion", "jog", "position" or "home"; refreshed when asked.
std::unique_ptr<QWidget> shownPage(const QString &name, bool refreshed = false)
{
    // Compares the name with the first three pages. Every other string ends at the home page, so a
    // misspelt name in a data row shows up only later, as a widget that does not match.
    if (name == QLatin1String("motion"))
        return shownAs<HSOMotionWidget>(refreshed);
    if (name == QLatin1String("jog"))
        return shownAs<HSOMotionJogWidget>(refreshed);
    if (name == QLatin1String("position"))
        return shownAs<HSOMotionPositionWidget>(refreshed);
    return shownAs<HSOMotionHomeWidget>(refreshed);
}

// Texts a label shows over time, each change once.
struct Seen
{
    // Changes in the order they were seen, for comparison with a complete expected sequence.
    QStringList texts;
    void note(const QString &text)
    {
        // Only the last entry is compared, so a text that comes back is recorded again. Stop,
        // Running, Stop gives three entries however often each was sampled.
        if (texts.isEmpty() || texts.last() != text)
            texts << text;
    }
};

} // namespace

// One station serves all tests here. Moves run inside it, so a test that leaves one going has to
// rely on the reset in init or end it itself.
class TestHsoMotionPages : public QObject
{
    Q_OBJECT

    SimulatedCoupler station{Ip};

    // In operation with a motion output, the motion function chosen.
    void putInMotion(uint16_t function)
    {
        // State 2 and output function 2 go to neighbouring registers. Without them a run is
        // answered with an operation mode or output type error instead of a move.
        station.setRegisters(reg::OperationState, {2, 2});
        station.setRegister(reg::MotionMode, function);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(hso_fixture::startStation(station)); }
    // Runs before each data row too, so registers that a test does not set have the fixture's
    // reset values.
    void init() { hso_fixture::resetStation(station); }

    // ---- motion page

    void motionPageShowsTheFunctionChosen_data()
    {
        // Empty strings stand for no button checked and no function page visible, which is the
        // case of motion mode 0.
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("page");
        QTest::newRow("none") << 0 << "" << "";
        QTest::newRow("jog") << 1 << "JogButton" << "Jog";
        QTest::newRow("position") << 2 << "PositionButton" << "Position";
        QTest::newRow("home") << 3 << "HomeButton" << "Home";
    }

    void motionPageShowsTheFunctionChosen()
    {
        QFETCH(int, function);
        QFETCH(QString, checked);
        QFETCH(QString, page);
        // Output function 3 is the pulse/direction output, so PulseButton is expected below.
        station.setRegisters(reg::OutputFunction, {3});
        // Motion mode and V-bias are neighbours, at 8100 and 8101 in the requests, so 1234 has to
        // appear in VBaseEdit.
        station.setRegisters(reg::MotionMode, {uint16_t(function), 1234});
        station.setRegisters(reg::Slot1PointCheck, {20, 1});
        auto motion = shown<HSOMotionWidget>();
        motion->refresh();
        // Stays null when no button is checked, and a null QString compares equal to the empty
        // string of the first row.
        QString checkedNow;
        for (const char *name : {"JogButton", "PositionButton", "HomeButton"}) {
            if (part<QRadioButton>(*motion, name)->isChecked())
                checkedNow = QLatin1String(name);
        }
        QCOMPARE(checkedNow, checked);
        auto *functions = part<QStackedWidget>(*motion, "FunctionWidget");
        QCOMPARE(functions->isVisible(), !page.isEmpty());
        // The stack is hidden while no function is chosen, so its current page has no meaning in
        // that row.
        if (!page.isEmpty())
            QCOMPARE(functions->currentWidget()->objectName(), page);
        QVERIFY(part<QRadioButton>(*motion, "PulseButton")->isChecked());
        QCOMPARE(part<QLineEdit>(*motion, "VBaseEdit")->text(), QStringLiteral("1234"));
        QVERIFY(part<QCheckBox>(*motion, "Slot1PointCheck")->isChecked());
        QVERIFY(!part<QCheckBox>(*motion, "Slot2PointCheck")->isChecked()); // 1 is not 20
        // The mode is the first register read. Only the first request is compared, as the rest
        // depends on the function page chosen.
        QCOMPARE(station.requestTexts().front(), "fc3 8100 1");
    }

    void motionPageControlsWrite()
    {
        // The page is shown without a refresh, and the expected list begins with the write of the
        // first click.
        auto motion = shown<HSOMotionWidget>();
        part<QRadioButton>(*motion, "PulseButton")->click();
        part<QRadioButton>(*motion, "CWButton")->click();
        part<QCheckBox>(*motion, "Slot1PointCheck")->click();
        // Two clicks check and uncheck the box, so both words of the flag appear: 20 (0x0014) for
        // set and 0 for cleared.
        part<QCheckBox>(*motion, "Slot2PointCheck")->click();
        part<QCheckBox>(*motion, "Slot2PointCheck")->click();
        QCOMPARE(joined(station.requestTexts()),
                 QStringLiteral("fc6 8001 1 [0x0003] | fc6 8001 1 [0x0002] | fc6 4044 1 [0x0014] | "
                                "fc6 4045 1 [0x0014] | fc6 4045 1 [0x0000]"));
        station.clearRequests();
        part<QRadioButton>(*motion, "PositionButton")->click();
        QCOMPARE(station.requestTexts().front(), "fc6 8100 1 [0x0002]");
        // Only the first two requests are fixed. They prove that the choice is written before the
        // page it brings up is read.
        QCOMPARE(station.requestTexts().at(1), "fc3 8510 1"); // the positioning page is read
        QCOMPARE(part<QStackedWidget>(*motion, "FunctionWidget")->currentWidget()->objectName(),
                 QStringLiteral("Position"));
    }

    // ---- entries of every motion page: the limited value written, then read back

    void entries_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("requests");
        QTest::addColumn<QString>("shown_text");
        // 40000 is the upper limit: 99999 is written as 0x9c40, and the edit shows the value read
        // back, not the typed one.
        QTest::newRow("v-bias 99999") << "motion" << "VBaseEdit" << "99999" << "fc6 8101 1 [0x9c40] | fc3 8101 1" << "40000";
        QTest::newRow("v-bias empty") << "motion" << "VBaseEdit" << "" << "fc6 8101 1 [0x0000] | fc3 8101 1" << "0";
        // Speeds of the jog and position pages have a lower limit too. 5 is raised to 20, sent as
        // 0x0014 with a high word of 0.
        QTest::newRow("jog speed below 20") << "jog" << "TargetSpeedEdit" << "5"
                                            << "fc6 8200 1 [0x0014] | fc6 8201 1 [0x0000] | fc3 8200 1 | fc3 8201 1" << "20";
        QTest::newRow("jog acc 70000") << "jog" << "ACCDCCEdit" << "70000" << "fc6 8202 1 [0x9c40] | fc3 8202 1" << "40000";
        // The entry is larger than 32 bits can hold. It has to end at the maximum 4294967295, both
        // words 0xffff, and not wrap to its low 32 bits, 1410065407.
        QTest::newRow("pulse amount over 32 bits") << "position" << "PulseAmountEdit" << "9999999999"
                                                   << "fc6 8500 1 [0xffff] | fc6 8501 1 [0xffff] | fc3 8500 1 | fc3 8501 1"
                                                   << "4294967295";
        // 135732 = 2 * 65536 + 4660, so the low word is 0x1234 and the high word 0x0002. This row
        // would catch swapped words, which equal words would hide.
        QTest::newRow("pulse amount 135732") << "position" << "PulseAmountEdit" << "135732"
                                             << "fc6 8500 1 [0x1234] | fc6 8501 1 [0x0002] | fc3 8500 1 | fc3 8501 1" << "135732";
        QTest::newRow("position speed 5") << "position" << "PulseSpeedEdit" << "5"
                                          << "fc6 8502 1 [0x0014] | fc6 8503 1 [0x0000] | fc3 8502 1 | fc3 8503 1" << "20";
        QTest::newRow("position speed 50000") << "position" << "PulseSpeedEdit" << "50000"
                                              << "fc6 8502 1 [0x9c40] | fc6 8503 1 [0x0000] | fc3 8502 1 | fc3 8503 1" << "40000";
        // An empty entry counts as 0 and is then limited like a typed number, so a position speed
        // becomes 20.
        QTest::newRow("position speed empty") << "position" << "PulseSpeedEdit" << ""
                                              << "fc6 8502 1 [0x0014] | fc6 8503 1 [0x0000] | fc3 8502 1 | fc3 8503 1" << "20";
        // Acceleration has no lower limit of 20: a 0 is written as it is.
        QTest::newRow("position acc 0") << "position" << "PulseACCEdit" << "0" << "fc6 8504 1 [0x0000] | fc3 8504 1" << "0";
        // One above the limit, so this row pins the boundary at exactly 40000.
        QTest::newRow("position dcc 40001") << "position" << "PulseDCCEdit" << "40001" << "fc6 8505 1 [0x9c40] | fc3 8505 1" << "40000";
        QTest::newRow("home speed 99999") << "home" << "HomeSpeedEdit" << "99999"
                                          << "fc6 8601 1 [0x9c40] | fc6 8602 1 [0x0000] | fc3 8601 1 | fc3 8602 1" << "40000";
        // The home speed accepts 0, unlike the jog and position speeds, while its upper limit is
        // the same 40000.
        QTest::newRow("home speed empty") << "home" << "HomeSpeedEdit" << ""
                                          << "fc6 8601 1 [0x0000] | fc6 8602 1 [0x0000] | fc3 8601 1 | fc3 8602 1" << "0";
        QTest::newRow("home dec 123") << "home" << "HomeDCCEdit" << "123" << "fc6 8604 1 [0x007b] | fc3 8604 1" << "123";
    }

    void entries()
    {
        QFETCH(QString, page);
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, requests);
        QFETCH(QString, shown_text);
        const std::unique_ptr<QWidget> widget = shownPage(page);
        // Removes what showing the page may have sent, so the list holds the entry's own requests
        // only.
        station.clearRequests();
        auto *line = part<QLineEdit>(*widget, edit.toLatin1().constData());
        // The key events go to the edit directly, but the focus makes it behave as during real
        // input.
        line->setFocus();
        // Removes the old text, so the typed characters do not add to it. In the rows with an
        // empty entry no key is sent before Return, and the cleared edit itself is the input.
        line->clear();
        QTest::keyClicks(line, typed);
        QTest::keyClick(line, Qt::Key_Return);
        QApplication::processEvents();
        // The match is exact, so it also shows that Return wrote the value once and not a second
        // time through another signal of the edit.
        QCOMPARE(joined(station.requestTexts()), requests);
        QCOMPARE(line->text(), shown_text);
    }

    // The read-back after an entry fails: the jog's edits show the limited entry, the others 0.
    void aFailedReadBackShowsThePreset_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // The limit is applied before the read-back: 5 has become 20 by then, and this is what
        // stays visible on the jog page.
        QTest::newRow("jog speed") << "jog" << "TargetSpeedEdit" << "5" << "20";
        QTest::newRow("jog acc/dcc") << "jog" << "ACCDCCEdit" << "70000" << "40000";
        QTest::newRow("v-bias") << "motion" << "VBaseEdit" << "77" << "0";
        // Same entry as on the jog page, different result: this page shows 0 after the failed
        // read, not the limited 20.
        QTest::newRow("position speed") << "position" << "PulseSpeedEdit" << "5" << "0";
        QTest::newRow("home acc") << "home" << "HomeACCEdit" << "77" << "0";
    }

    void aFailedReadBackShowsThePreset()
    {
        QFETCH(QString, page);
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        const std::unique_ptr<QWidget> widget = shownPage(page);
        // The function code 3 confines the exception to reads. The entry is therefore stored in
        // the station, and only the display after it is in question.
        station.answerException(4, 3); // every read refused, the writes go through
        ModalAnswerer answer;
        // One answer is enough for the speed pairs as well, since a failed pair access reports
        // once.
        answer.box(QMessageBox::Ok);
        auto *line = part<QLineEdit>(*widget, edit.toLatin1().constData());
        line->setFocus();
        line->clear();
        QTest::keyClicks(line, typed);
        QTest::keyClick(line, Qt::Key_Return);
        QTRY_COMPARE(answer.boxes().size(), 1);
        QCOMPARE(line->text(), expected);
    }

    // ---- runs from start to finish, with the texts seen on the page

    void jogRunAndStop()
    {
        // Motion function 1 is jog. Any other value would end the run in the motion mode error
        // that JogState 7 shows.
        putInMotion(1);
        // Low word, then high word: a target speed of 1000, which the speed label must show once
        // the output is going.
        station.setRegisters(reg::JogTargetSpeed, {1000, 0});
        auto jog = shown<HSOMotionJogWidget>();
        auto *run = part<QPushButton>(*jog, "RunButton");
        run->click();
        // The click first reads the jog state and decides from it. At rest it writes 1 to start;
        // the second click below finds the output running and writes 2.
        QCOMPARE(joined(station.requestTexts()), QStringLiteral("fc3 8205 1 | fc6 8204 1 [0x0001]"));
        // The button is locked by the click and released later, so a quick second click cannot
        // send a command based on an outdated state.
        QVERIFY(!run->isEnabled());
        QTRY_COMPARE(run->text(), QStringLiteral("Stop"));
        QCOMPARE(text(*jog, "JogState"), QStringLiteral("Pulse output state"));
        QCOMPARE(style(*jog, "JogState"), QStringLiteral("color:#00A600;"));
        QCOMPARE(text(*jog, "SpeedText"), QStringLiteral("1000"));
        QVERIFY(jog->output_running());
        // A click on a disabled button does nothing, so the test has to wait for the release
        // before it can stop the jog.
        QTRY_VERIFY_WITH_TIMEOUT(run->isEnabled(), 2000);
        station.clearRequests();
        run->click();
        // Cut to 32 characters, exactly the length of the two expected entries, so a poll read
        // that follows them does not disturb the comparison.
        QCOMPARE(joined(station.requestTexts()).left(32), QStringLiteral("fc3 8205 1 | fc6 8204 1 [0x0002]"));
        QTRY_COMPARE(run->text(), QStringLiteral("Start"));
        QCOMPARE(text(*jog, "JogState"), QStringLiteral("Stop"));
        QCOMPARE(style(*jog, "JogState"), QStringLiteral("color:#808080;"));
        QVERIFY(!jog->output_running());
        // The state Stop has been seen by now, so the polling should be over. The wait of 300 ms
        // spans several poll periods.
        station.clearRequests();
        QTest::qWait(300);
        QCOMPARE(countRequests(station, "fc3 8205"), 0);
    }

    void positionRunFromStartToFinish()
    {
        putInMotion(2);
        // Amount 8000 and speed 4000, each as low word and high word: 8000 / 4000 gives the two
        // seconds.
        station.setRegisters(reg::PositionPulseAmount, {8000, 0, 4000, 0}); // two seconds
        auto position = shown<HSOMotionPositionWidget>();
        auto *run = part<QPushButton>(*position, "PulseRunButton");
        run->click();
        // As with the jog, the state is read before the command is chosen, here at 8511 and 8508.
        QCOMPARE(joined(station.requestTexts()), QStringLiteral("fc3 8511 1 | fc6 8508 1 [0x0001]"));
        QVERIFY(!run->isEnabled());
        Seen control;
        QElapsedTimer elapsed;
        elapsed.start();
        // Samples the label until the move has finished. The limit of 6 seconds ends the loop when
        // the end never comes, and the sequence comparison then fails.
        while (text(*position, "ControlStateText") != QLatin1String("Output finish") && elapsed.elapsed() < 6000) {
            // qWait keeps the event loop running, which the page's polling needs. The step is
            // shorter than a poll period, so no displayed text is skipped.
            QTest::qWait(20);
            control.note(text(*position, "ControlStateText"));
            // The speed is compared in this phase alone, because it is still changing while the
            // output accelerates or decelerates.
            if (text(*position, "ControlStateText") == QLatin1String("Current speed output")) {
                QCOMPARE(text(*position, "PulseCurrentSpeedText"), QStringLiteral("4000"));
                QVERIFY(position->output_running());
            }
        }
        // STOP in capitals is the label's text before the first poll has answered. A control state
        // of 0 read from the station shows Stop.
        QCOMPARE(control.texts, (QStringList{"STOP", "Accelerating", "Current speed output",
                                              "Decelerating", "Output finish"}));
        // All 8000 pulses must have been counted, so the last poll took in the final number before
        // the polling ended.
        QCOMPARE(text(*position, "PulseNumberText"), QStringLiteral("8000"));
        QCOMPARE(text(*position, "BuffResponseText"), QStringLiteral("Write success"));
        QCOMPARE(style(*position, "BuffResponseText"), QStringLiteral("color:#00A600;"));
        QCOMPARE(text(*position, "BuffStatusText"), QStringLiteral("Writable"));
        QCOMPARE(run->text(), QStringLiteral("Start"));
        QVERIFY(run->isEnabled());
        QVERIFY(!position->output_running());
        // Here the whole log has to stay empty, not just the reads of the control state: a
        // finished move ends all traffic of the page.
        station.clearRequests();
        QTest::qWait(300);
        QCOMPARE(station.requests().size(), size_t(0));
    }

    void positionStopDuringAMove()
    {
        putInMotion(2);
        // 40000 pulses at 1000 per second take about 40 seconds, so the move can only end through
        // the stop.
        station.setRegisters(reg::PositionPulseAmount, {40000, 0, 1000, 0});
        auto position = shown<HSOMotionPositionWidget>();
        auto *run = part<QPushButton>(*position, "PulseRunButton");
        run->click();
        QTRY_COMPARE(run->text(), QStringLiteral("Stop"));
        QTRY_VERIFY_WITH_TIMEOUT(run->isEnabled(), 2000);
        station.clearRequests();
        run->click();
        // The same button and the same first read as for the start. The running move found at 8511
        // turns the command into 2.
        QCOMPARE(joined(station.requestTexts()), QStringLiteral("fc3 8511 1 | fc6 8508 1 [0x0002]"));
        QTRY_COMPARE(text(*position, "ControlStateText"), QStringLiteral("Stop and decelerating"));
        // Stop has been sent and the output is still slowing down, so there is nothing the button
        // could do yet.
        QVERIFY(!run->isEnabled());
        QTRY_COMPARE(text(*position, "ControlStateText"), QStringLiteral("Stop"));
        QCOMPARE(run->text(), QStringLiteral("Start"));
        QTRY_VERIFY_WITH_TIMEOUT(run->isEnabled(), 2000);
    }

    void positionErrorAnswersShowInRed()
    {
        putInMotion(1); // jog chosen, not position
        station.setRegisters(reg::PositionPulseAmount, {100, 0, 1000, 0});
        auto position = shown<HSOMotionPositionWidget>();
        part<QPushButton>(*position, "PulseRunButton")->click();
        // The click itself succeeds and the refusal arrives with a poll: the buffer response holds
        // 7, while the control state stays at 0, shown as Stop.
        QTRY_COMPARE(text(*position, "BuffResponseText"), QStringLiteral("Motion mode error"));
        QCOMPARE(style(*position, "BuffResponseText"), QStringLiteral("color:#ae0000;"));
        QCOMPARE(text(*position, "ControlStateText"), QStringLiteral("Stop"));
    }

    void homingRunsToCompleteAndResets()
    {
        putInMotion(3);
        // The flag word 20 marks the home point as set. homingWithoutItsHomePointShowsInRed leaves
        // this out and gets the error.
        station.setRegister(reg::Slot1PointCheck, 20);
        // Mode at 8600, then the speed as low and high word. 150 / 500 makes the homing last 0.3
        // seconds, long enough to be sampled every 20 ms.
        station.setRegisters(reg::HomeMode, {26, 500, 0}); // 150 pulses at 500/s
        auto home = shown<HSOMotionHomeWidget>();
        home->refresh();
        QVERIFY(part<QRadioButton>(*home, "Mode26Button")->isChecked());
        auto *run = part<QPushButton>(*home, "HomeRunButton");
        station.clearRequests();
        run->click();
        // At rest the state alone does not settle the command, so the progress register is read as
        // well. It is not complete yet, so 1 is written.
        QCOMPARE(joined(station.requestTexts()), QStringLiteral("fc3 8610 1 | fc3 8606 1 | fc6 8605 1 [0x0001]"));
        Seen status;
        QElapsedTimer elapsed;
        elapsed.start();
        // The loop ends on the progress text, not on the status, because Stop is shown both before
        // and after the homing.
        while (text(*home, "ProcessText") != QLatin1String("Home complete") && elapsed.elapsed() < 4000) {
            QTest::qWait(20);
            status.note(text(*home, "HomeStatusText"));
            // Button text, direction and speed are compared only while the homing is seen running,
            // as they differ before and after it.
            if (text(*home, "HomeStatusText") == QLatin1String("Running")) {
                QCOMPARE(run->text(), QStringLiteral("Stop"));
                QCOMPARE(text(*home, "DirectText"), QStringLiteral("CCW"));
                QCOMPARE(text(*home, "HomeCurrentSpeedText"), QStringLiteral("500"));
            }
        }
        QCOMPARE(status.texts, (QStringList{"Stop", "Running", "Stop"})); // refreshed first
        QCOMPARE(run->text(), QStringLiteral("Run"));
        QTRY_VERIFY_WITH_TIMEOUT(run->isEnabled(), 2000);
        // Complete: a click resets the run register and starts no polling.
        station.clearRequests();
        run->click();
        // The same two reads as for the start, but progress 1 now means complete, so the click
        // writes 0.
        QCOMPARE(joined(station.requestTexts()), QStringLiteral("fc3 8610 1 | fc3 8606 1 | fc6 8605 1 [0x0000]"));
        QTest::qWait(300);
        QCOMPARE(countRequests(station, "fc3 8600"), 0);
    }

    // A click while homing runs stops it, whatever the progress register holds.
    void homingStopsWhileRunning()
    {
        putInMotion(3);
        station.setRegister(reg::Slot1PointCheck, 20);
        // Mode 23 at speed 50: 150 / 50 gives three seconds, enough to wait for the button and
        // stop the homing before it completes by itself.
        station.setRegisters(reg::HomeMode, {23, 50, 0}); // three seconds
        auto home = shown<HSOMotionHomeWidget>();
        auto *run = part<QPushButton>(*home, "HomeRunButton");
        run->click();
        QTRY_COMPARE(text(*home, "HomeStatusText"), QStringLiteral("Running"));
        QTRY_VERIFY_WITH_TIMEOUT(run->isEnabled(), 2000);
        QVERIFY(home->output_running());
        station.clearRequests();
        run->click();
        // A running state decides alone: the progress at 8606 is not read, and 0 is written at
        // once. Homing has no separate stop word like the 2 of jog and position.
        QCOMPARE(joined(station.requestTexts()), QStringLiteral("fc3 8610 1 | fc6 8605 1 [0x0000]"));
        QTRY_COMPARE(text(*home, "HomeStatusText"), QStringLiteral("Stop"));
        // A stopped homing must not be shown as complete, as the next click would then reset
        // instead of start.
        QCOMPARE(text(*home, "ProcessText"), QStringLiteral("None"));
        QCOMPARE(run->text(), QStringLiteral("Run"));
        QVERIFY(!home->output_running());
    }

    void homingWithoutItsHomePointShowsInRed()
    {
        putInMotion(3);
        // No point check is set here, so the station answers the run with state 10 instead of
        // moving.
        station.setRegisters(reg::HomeMode, {23, 500, 0});
        auto home = shown<HSOMotionHomeWidget>();
        part<QPushButton>(*home, "HomeRunButton")->click();
        QTRY_COMPARE(text(*home, "HomeStatusText"), QStringLiteral("Home point not set"));
        QCOMPARE(style(*home, "HomeStatusText"), QStringLiteral("color:#ae0000;"));
        QCOMPARE(part<QPushButton>(*home, "HomeRunButton")->text(), QStringLiteral("Run"));
    }

    // ---- a station lost during a move: one box, and the page stops polling it (each connect to
    // a silent station would block the window); Start reads the state again

    // ---- read-outs: each register word as its label shows it after a refresh (untranslated
    // texts; "-" where the label's table sets no style sheet). The states of a move or homing
    // under way are the station's own; the runs above show them.

    void readOuts_data()
    {
        // Each row sets one register and names the one label that shows it, with the exact text
        // and style expected.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("look");
        const QString grey = QStringLiteral("color:#808080;");
        const QString green = QStringLiteral("color:#00A600;");
        const QString red = QStringLiteral("color:#ae0000;");
        // An empty look is still compared: the label must have no style sheet. Rows with unset
        // skip that comparison altogether.
        const QString none;
        const QString unset = QStringLiteral("-");
        // Kept as plain C types apart from the look, so the table below can be written compactly
        // with the register constants.
        struct Row
        {
            const char *page;
            int address;
            int word;
            const char *label;
            const char *shown;
            QString look;
        };
        // Words without a meaning are listed as well, such as jog states 2, 3 and 8, and have to
        // give an empty text. Texts are compared by case, so the jog's "motion mode error" and the
        // position page's "Motion mode error" are different entries.
        const Row rows[] = {
            {"jog", reg::JogState, 0, "JogState", "Stop", grey},
            {"jog", reg::JogState, 1, "JogState", "Pulse output state", green},
            {"jog", reg::JogState, 2, "JogState", "", none},
            {"jog", reg::JogState, 3, "JogState", "", none},
            {"jog", reg::JogState, 4, "JogState", "Operation mode error", red},
            {"jog", reg::JogState, 5, "JogState", "High speed output type error", red},
            {"jog", reg::JogState, 6, "JogState", "Target speed error", red},
            {"jog", reg::JogState, 7, "JogState", "motion mode error", red},
            {"jog", reg::JogState, 8, "JogState", "", none},
            {"position", reg::PositionBufferStatus, 0, "BuffStatusText", "Not writable", unset},
            {"position", reg::PositionBufferStatus, 1, "BuffStatusText", "Writable", unset},
            {"position", reg::PositionBufferStatus, 2, "BuffStatusText", "", unset},
            {"position", reg::PositionBufferResponse, 0, "BuffResponseText", "None", grey},
            {"position", reg::PositionBufferResponse, 1, "BuffResponseText", "Write success", green},
            {"position", reg::PositionBufferResponse, 2, "BuffResponseText", "Write fail", red},
            {"position", reg::PositionBufferResponse, 3, "BuffResponseText", "", none},
            {"position", reg::PositionBufferResponse, 4, "BuffResponseText", "Operation mode error", red},
            {"position", reg::PositionBufferResponse, 5, "BuffResponseText", "High speed output type error", red},
            {"position", reg::PositionBufferResponse, 6, "BuffResponseText", "Target speed error", red},
            {"position", reg::PositionBufferResponse, 7, "BuffResponseText", "Motion mode error", red},
            {"position", reg::PositionControlState, 0, "ControlStateText", "Stop", grey},
            {"position", reg::PositionControlState, 1, "ControlStateText", "", none},
            {"position", reg::PositionControlState, 5, "ControlStateText", "Output finish", green},
            {"position", reg::PositionControlState, 7, "ControlStateText", "", none},
            {"home", reg::HomeState, 0, "HomeStatusText", "Stop", grey},
            {"home", reg::HomeState, 4, "HomeStatusText", "Operation mode error", red},
            {"home", reg::HomeState, 5, "HomeStatusText", "High speed output type error", red},
            {"home", reg::HomeState, 6, "HomeStatusText", "Speed error", red},
            {"home", reg::HomeState, 7, "HomeStatusText", "Motion mode error", red},
            {"home", reg::HomeState, 8, "HomeStatusText", "", none},
            {"home", reg::HomeState, 10, "HomeStatusText", "Home point not set", red},
            {"home", reg::HomeState, 11, "HomeStatusText", "The right limit point is not set", red},
            {"home", reg::HomeProcess, 0, "ProcessText", "None", unset},
            {"home", reg::HomeProcess, 1, "ProcessText", "Home complete", unset},
            {"home", reg::HomeProcess, 2, "ProcessText", "", unset},
            {"home", reg::HomeDirection, 0, "DirectText", "CW", unset},
            {"home", reg::HomeDirection, 1, "DirectText", "CCW", unset},
            {"home", reg::HomeDirection, 2, "DirectText", "", unset},
        };
        for (const Row &row : rows) {
            // The tag is built from page, address and word, for example "jog 8205 = 4", which
            // keeps it distinct for every row of the table.
            QTest::addRow("%s %d = %d", row.page, row.address, row.word)
                << row.page << row.address << row.word << row.label << row.shown << row.look;
        }
    }

    void readOuts()
    {
        QFETCH(QString, page);
        QFETCH(int, address);
        QFETCH(int, word);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        QFETCH(QString, look);
        // The word has to be in the station before the page is created, because the page is
        // refreshed inside shownPage and not read again afterwards.
        station.setRegister(address, uint16_t(word));
        const std::unique_ptr<QWidget> widget = shownPage(page, true);
        // A named array keeps the characters alive for both lookups below. A pointer taken from a
        // temporary would dangle after its statement.
        const QByteArray name = label.toLatin1();
        QCOMPARE(text(*widget, name.constData()), expected);
        // Rows marked "-" assert the text only.
        if (look != QLatin1String("-"))
            QCOMPARE(style(*widget, name.constData()), look);
    }

    // A homing mode other than 23 or 26 leaves both mode buttons as they were.
    void anUnknownHomingModeChecksNoButton()
    {
        // 25 lies between the two known modes. Both buttons start out unchecked on a new page, so
        // they have to stay that way.
        station.setRegister(reg::HomeMode, 25);
        auto home = shown<HSOMotionHomeWidget>();
        home->refresh();
        QVERIFY(!part<QRadioButton>(*home, "Mode23Button")->isChecked());
        QVERIFY(!part<QRadioButton>(*home, "Mode26Button")->isChecked());
        QCOMPARE(text(*home, "HomeStatusText"), QStringLiteral("Stop")); // the page was read
    }

    void aStationLostMidMoveGivesOneBox()
    {
        putInMotion(2);
        // About 40 seconds of movement, so the move is still going when the station is cut off and
        // when it answers again.
        station.setRegisters(reg::PositionPulseAmount, {40000, 0, 1000, 0});
        auto position = shown<HSOMotionPositionWidget>();
        part<QPushButton>(*position, "PulseRunButton")->click();
        // Waiting for the constant phase gives a known label text, which is compared again at the
        // end.
        QTRY_COMPARE(text(*position, "ControlStateText"), QStringLiteral("Current speed output"));
        ModalAnswerer answer;
        // The box is left open for 600 ms before it is accepted. Its event loop keeps timers
        // running, so polls that went on behind it could fail and open further boxes. The box is
        // the timer's context object, so the lambda cannot run after the box is gone.
        answer.dialog([](QWidget *box) {
            QTimer::singleShot(600, box, [box] { static_cast<QDialog *>(box)->accept(); });
        });
        // The refusal starts only after the answer is prepared, because the next poll may open the
        // box at once.
        station.refuseConnections(true);
        QTRY_COMPARE(answer.boxes().size(), 1);
        QTRY_COMPARE(part<QPushButton>(*position, "PulseRunButton")->text(), QStringLiteral("Start"));
        // The station answers again before the quiet period is measured, so polls would be logged
        // if the page still sent them.
        station.refuseConnections(false);
        station.clearRequests();
        QTest::qWait(500); // five poll periods: a lost station is not polled on
        QCOMPARE(countRequests(station, "fc3 8511"), 0);
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.unexpected(), 0);
        // The label keeps the last text that was read. Only the button has changed, back to Start.
        QCOMPARE(text(*position, "ControlStateText"), QStringLiteral("Current speed output"));
        // Gives the simulated move its stop command, since the page no longer controls it and it
        // has most of its 40 seconds left.
        station.setRegister(reg::PositionCommand, 2);
        station.clearFaults();
    }

    // Choosing another function hides the page and ends its polling.
    // A function page left while its output runs and shown again when the output has ended
    // meanwhile: it polls at once, so its button offers a start again, not a stop that would
    // start the output.
    void aPageShownAgainFollowsTheCoupler_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("idle");
        // The columns are motion function, page name, run button, the radio button that brings the
        // page back, and the button text at rest. That text is Run for homing and Start for the
        // others.
        QTest::newRow("jog") << 1 << "Jog" << "RunButton" << "JogButton" << "Start";
        QTest::newRow("position") << 2 << "Position" << "PulseRunButton" << "PositionButton" << "Start";
        QTest::newRow("home") << 3 << "Home" << "HomeRunButton" << "HomeButton" << "Run";
    }

    void aPageShownAgainFollowsTheCoupler()
    {
        QFETCH(int, function);
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, choice);
        QFETCH(QString, idle);
        putInMotion(uint16_t(function));
        // The registers of all three functions are set in every row, so one test body serves them.
        // Those of the functions not under test are not used.
        station.setRegisters(reg::JogTargetSpeed, {1000, 0});
        station.setRegisters(reg::PositionPulseAmount, {2000, 0, 4000, 0}); // half a second
        station.setRegister(reg::Slot1PointCheck, 20);
        station.setRegisters(reg::HomeMode, {23, 50, 0}); // three seconds
        auto motion = shown<HSOMotionWidget>();
        motion->refresh();
        auto *function_page = part<QWidget>(*motion, page.toLatin1().constData());
        // The button is searched within the function page, not the whole motion page, so it is
        // certain to belong to the function under test.
        auto *run = part<QPushButton>(*function_page, button.toLatin1().constData());
        run->click();
        QTRY_COMPARE(run->text(), QStringLiteral("Stop"));
        // Waits until the start has been fully taken in, so the page is hidden in a settled
        // running state.
        QTRY_VERIFY_WITH_TIMEOUT(run->isEnabled(), 2000);

        // Picks a function other than the one under test: homing for the jog, and the jog for the
        // other two.
        part<QRadioButton>(*motion, function == 1 ? "HomeButton" : "JogButton")->click();
        QVERIFY(!function_page->isVisible());
        // The click above has written the other function to the motion mode register. Putting the
        // tested one back lets the station go on with its output.
        station.setRegister(reg::MotionMode, uint16_t(function));
        // The coupler ends the output while the page is hidden.
        if (function == 1)
            station.setRegister(reg::JogState, 0);
        // Three seconds of homing outlast the wait below, so it is ended by hand: command and
        // progress are cleared together, then the state. The position move needs nothing, as it
        // runs out by itself.
        if (function == 3) {
            station.setRegisters(reg::HomeRun, {0, 0});
            station.setRegister(reg::HomeState, 0);
        }
        // Also longer than several poll periods, so the page had ample time to notice the end if
        // it were still polling.
        QTest::qWait(1200); // the move of half a second is over
        station.clearRequests();
        // Brings the page back through its radio button, as a user would, and not by a call to
        // refresh.
        part<QRadioButton>(*motion, choice.toLatin1().constData())->click();
        QVERIFY(function_page->isVisible());
        // The button still says Stop from the time before. It can only change through a read made
        // after the page is shown again.
        QTRY_COMPARE(run->text(), idle);
        QVERIFY(!motion->output_running());
        // Idle seen: the page polls no more.
        station.clearRequests();
        QTest::qWait(300);
        QCOMPARE(station.requestTexts().size(), size_t(0));
    }

    void hiddenFunctionPagesStopPolling()
    {
        putInMotion(2);
        // The long move ensures that the polling can only stop because the page is hidden, not
        // because the output has ended.
        station.setRegisters(reg::PositionPulseAmount, {40000, 0, 1000, 0});
        auto motion = shown<HSOMotionWidget>();
        motion->refresh();
        auto *position = part<HSOMotionPositionWidget>(*motion, "Position");
        part<QPushButton>(*position, "PulseRunButton")->click();
        QTRY_COMPARE(text(*position, "ControlStateText"), QStringLiteral("Current speed output"));
        // The motion page passes on the running state of the function page inside it.
        QVERIFY(motion->output_running());
        part<QRadioButton>(*motion, "JogButton")->click();
        // Cleared after the switch, since showing the jog page may send reads of its own.
        station.clearRequests();
        // Four poll periods of 100 ms, so a page that went on polling would leave several reads of
        // 8511 in the log.
        QTest::qWait(400);
        QCOMPARE(countRequests(station, "fc3 8511"), 0);
        QCOMPARE(station.registerValue(reg::PositionCommand), uint16_t(1)); // nothing written
    }
};

// The generated moc code is included after the class because it needs the full definition, which
// exists only in this source file.
QTEST_MAIN(TestHsoMotionPages)
#include "tst_hso_motion_pages.moc"
