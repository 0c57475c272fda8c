/*
 * Runs KSTHsoExecuteDialog against a simulated coupler on a loopback address and compares both
 * ends: the Modbus requests the station logged, and what the dialog's widgets show. Registers and
 * faults are set before the dialog is built, because its constructor already reads the station.
 * The one station is shared by the tests and reset before each of them, and widgets are looked up
 * by object name through part. A ModalAnswerer gets its answers queued before the step that opens
 * a message box, since a modal box would otherwise hold up the test. Where a test measures one
 * step, it clears the request log just before it.
 */
#include "tests/support/ModalAnswerer.h"
#include "tests/tools/hso_fixture.h"
#include "tools/HSOPulseOutputWidget.h"
#include "tools/KSTHsoExecuteDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using hso_fixture::countRequests;
using hso_fixture::joined;
using hso_fixture::part;
using hso_fixture::Texts;
namespace reg = hso_registers;

namespace {

// The station and every dialog here must use the same address. The whole 127 block is loopback, so
// the traffic stays on this machine.
const char *const Ip = "127.0.0.2";
// What a refresh of the PWM page reads.
const QString PwmRefresh = QStringLiteral(
    "fc3 8020 1 | fc3 8021 1 | fc3 8022 1 | fc3 8028 1 | fc3 8024 1 | fc3 8025 1 | fc3 8026 1 | "
    "fc3 8029 1 | fc3 8002 1");
// Function code, address and register count of the three reads that begin each expected list:
// operation state, LED routing, output function. What follows them in a row depends on the
// function value read.
const QString Opening = QStringLiteral("fc3 8000 1 | fc3 8003 1 | fc3 8001 1");
// What a refresh of the motion page reads when no motion function is set.
const QString MotionRefresh =
    QStringLiteral("fc3 8100 1 | fc3 8101 1 | fc3 8001 1 | fc3 4044 1 | fc3 4045 1");

// The checked button of a group, by object name.
QString checked(QWidget &dialog, std::initializer_list<const char *> names)
{
    // Returns at the first checked button. The names passed should belong to one exclusive group,
    // or a second checked button would go unnoticed.
    for (const char *name : names) {
        if (part<QRadioButton>(dialog, name)->isChecked())
            return QLatin1String(name);
    }
    // A null QString compares equal to "" and to no button name, so a group with nothing checked
    // fails a comparison that expects a button.
    return {};
}

// The strings must match the dialog's object names letter for letter, OperatioMode included,
// because the buttons are found by them.
QString operationChecked(QWidget &dialog)
{
    return checked(dialog, {"InitMide", "PreOperationMode", "OperatioMode"});
}

// Empty when neither routing button is checked, which differs from routing 0, where LedToInput is
// checked.
QString ledChecked(QWidget &dialog) { return checked(dialog, {"LedToInput", "LedToHSO"}); }

} // namespace

// The station is a member, so it outlives each test function. Registers, faults and request log
// would carry over from one test to the next without the reset in init.
class TestHsoDialog : public QObject
{
    Q_OBJECT

    SimulatedCoupler station{Ip};

private Q_SLOTS:
    // QtTest skips the test functions when initTestCase fails, so a station that cannot start
    // gives one failure here instead of one in each test.
    void initTestCase() { QVERIFY(hso_fixture::startStation(station)); }
    // QtTest calls this before each test function and also before each data row, so the rows of
    // opening do not see each other's registers.
    void init() { hso_fixture::resetStation(station); }

    // Each row holds three register values to preset, then the checked buttons, the page index,
    // whether the mode combo is enabled, and the complete request list in order. One read too
    // many, or a write nobody asked for, fails the row.
    void opening_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("routing");
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("led");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("comboEnabled");
        QTest::addColumn<QString>("requests");
        // Function 0 shows page 0 and reads only the coil mask at 8010. The list has no fc6, so
        // opening on the coil page leaves the coupler as it was.
        QTest::newRow("init, coil") << 0 << 0 << 0 << "InitMide" << "LedToInput" << 0 << true
                                    << Opening + " | fc3 8010 1";
        QTest::newRow("pre-operation, PWM: refreshed twice, written again")
            << 1 << 1 << 1 << "PreOperationMode" << "LedToHSO" << 1 << true
            << Opening + " | " + PwmRefresh + " | fc6 8001 1 [0x0001] | " + PwmRefresh;
        // Page index and register value differ for motion: function 3 is shown on page 2, yet the
        // write must carry 3. The read of 8001 right before the write supplies that value. With
        // PWM held instead, as in theControlsWriteTheirRegisters, the same choice ends in 2.
        QTest::newRow("operation, pulse/direction motion: 3 written back")
            << 2 << 0 << 3 << "OperatioMode" << "LedToInput" << 2 << false
            << Opening + " | " + MotionRefresh + " | fc3 8001 1 | fc6 8001 1 [0x0003] | " + MotionRefresh;
        // Function 7 belongs to no page, so the stack stays on page 0 and not even the coil mask
        // is read.
        QTest::newRow("unknown function: nothing more") << 0 << 0 << 7 << "InitMide" << "LedToInput"
                                                        << 0 << true << Opening;
        // State 5 and routing 2 match no button and end on the first button of each group. The
        // missing fc6 shows that this display is not written back to the station.
        QTest::newRow("unknown state and routing") << 5 << 2 << 0 << "InitMide" << "LedToInput" << 0
                                                   << true << Opening + " | fc3 8010 1";
    }

    // The dialog reads the operation state, LED routing and output function and shows them.
    void opening()
    {
        QFETCH(int, state);
        QFETCH(int, routing);
        QFETCH(int, function);
        QFETCH(QString, operation);
        QFETCH(QString, led);
        QFETCH(int, page);
        QFETCH(bool, comboEnabled);
        QFETCH(QString, requests);
        // setRegisters fills consecutive addresses from the first one. State 2 with function 3
        // puts 2 into 8000 and 3 into 8001.
        station.setRegisters(reg::OperationState, {uint16_t(state), uint16_t(function)});
        station.setRegister(reg::LedRouting, uint16_t(routing));
        // No answer is queued because no row expects a box. The count is compared with 0 further
        // down.
        ModalAnswerer answer;
        KSTHsoExecuteDialog dialog(Ip);
        QCOMPARE(joined(station.requestTexts()), requests);
        QCOMPARE(operationChecked(dialog), operation);
        QCOMPARE(ledChecked(dialog), led);
        QCOMPARE(part<QStackedWidget>(dialog, "FunctionWidget")->currentIndex(), page);
        QCOMPARE(part<QComboBox>(dialog, "CurrentModeCombo")->currentIndex(), page);
        QCOMPARE(part<QComboBox>(dialog, "CurrentModeCombo")->isEnabled(), comboEnabled);
        QCOMPARE(answer.boxes().size(), 0);
        // Each accessor call uses a connection of its own, and this opening touches single
        // registers only, so the two counts agree. A 32-bit value would take two requests on one
        // connection and break the equality.
        QCOMPARE(station.connectionCount(), int(station.requests().size()));
        // The motion output choice is locked only by a click on "Operation Mode".
        QVERIFY(part<QRadioButton>(dialog, "CWButton")->isEnabled());
        // The opening has already checked this button. click still emits clicked on a checked
        // radio button while its checked state does not change, which is how the lock can be
        // absent before the click and present after it.
        if (state == 2) {
            part<QRadioButton>(dialog, "OperatioMode")->click();
            QVERIFY(!part<QRadioButton>(dialog, "CWButton")->isEnabled());
            QVERIFY(!part<QRadioButton>(dialog, "PulseButton")->isEnabled());
            part<QRadioButton>(dialog, "InitMide")->click();
            QVERIFY(part<QRadioButton>(dialog, "PulseButton")->isEnabled());
        }
    }

    // The flags are tested one by one because CustomizeWindowHint switches off the default window
    // decorations: only hints set explicitly, here the title, remain.
    void theWindowCarriesATitleOnly()
    {
        ModalAnswerer answer;
        KSTHsoExecuteDialog dialog(Ip);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("High Speed Output Settings"));
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        const QStringList items = {"Coil On Off", "PWM output", "Motion"};
        auto *combo = part<QComboBox>(dialog, "CurrentModeCombo");
        // The item order is part of the contract. opening compares the combo index and the
        // FunctionWidget page with the same number, so Coil On Off, PWM output and Motion must
        // stay at 0, 1 and 2.
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(combo->itemText(i), items[i]);
    }

    // The pages share the height of the tallest (motion) page: the PWM page keeps its
    // time base row at the top, right above the slot 1 box.
    void thePwmPageKeepsItsRowsTogether()
    {
        // Function 1 makes the PWM page current from the start, so it gets its real size when the
        // dialog is shown.
        station.setRegister(reg::OutputFunction, 1);
        ModalAnswerer answer;
        KSTHsoExecuteDialog dialog(Ip);
        dialog.show();
        // Positions and sizes are only meaningful once the window has been laid out and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *page = part<QWidget>(dialog, "PulseOutput");
        // This is the precondition of the spacing checks. With less than 100 pixels to spare, the
        // rows would sit close together whatever the layout does.
        QVERIFY(page->height() > page->sizeHint().height() + 100);
        auto *edit = part<QWidget>(*page, "PWMTimeBaseEdit");
        auto *slot1 = part<QWidget>(*page, "Slot1Box"); // the coil page has one too
        // Both edges are mapped into page coordinates because edit and box may have different
        // parents. An edit at y 10 with height 25 ends at 35, so the box must then start above 65.
        const int editBottom = edit->mapTo(page, QPoint(0, edit->height())).y();
        const int slotTop = slot1->mapTo(page, QPoint(0, 0)).y();
        QVERIFY2(slotTop - editBottom < 30, qPrintable(QString::number(slotTop - editBottom)));
        QVERIFY(edit->mapTo(page, QPoint(0, 0)).y() < 60);
    }

    // A station that does not answer: one box per read, the built defaults with the LEDs on
    // HSO, the coil page, and nothing written.
    void openingOnAFailingStation_data()
    {
        // A refused connection fails all three opening reads, which makes three boxes and leaves
        // the LED choice at its built default. In the second row only 8001 is refused, so routing
        // 0 is still read and LedToInput is shown.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("led");
        QTest::newRow("unreachable") << "refuse" << 3 << "LedToHSO";
        QTest::newRow("output function refused") << "function" << 1 << "LedToInput";
    }

    void openingOnAFailingStation()
    {
        QFETCH(QString, fault);
        QFETCH(int, boxes);
        QFETCH(QString, led);
        station.setRegisters(reg::OperationState, {2, 1}); // would show operation and PWM
        // The second fault is narrow: exception code 2, for function code 3, at the address of the
        // output function alone. The other reads are answered normally.
        if (fault == "refuse")
            station.refuseConnections(true);
        else
            station.answerException(2, 3, reg::OutputFunction, reg::OutputFunction);
        ModalAnswerer answer;
        // Each expected box needs its own queued answer, because the constructor does not return
        // while one is open.
        for (int i = 0; i < boxes; ++i)
            answer.box(QMessageBox::Ok);
        KSTHsoExecuteDialog dialog(Ip);
        QCOMPARE(answer.boxes().size(), boxes);
        for (const auto &box : answer.boxes()) {
            QCOMPARE(box.text,
                     QStringLiteral("Connection failed. Please check field of IP and port is correct."));
        }
        QCOMPARE(ledChecked(dialog), led);
        QCOMPARE(part<QStackedWidget>(dialog, "FunctionWidget")->currentIndex(), 0);
        QCOMPARE(part<QComboBox>(dialog, "CurrentModeCombo")->currentIndex(), 0);
        // rfind with position 0 tests for a prefix: it yields 0 only if the request text starts
        // with fc6, that is, if it is a write.
        for (const std::string &request : station.requestTexts())
            QVERIFY2(request.rfind("fc6", 0) != 0, request.c_str());
        // The coil page is on display while the station still holds 1, so the fallback did not
        // switch the coupler to coil output.
        QCOMPARE(station.registerValue(reg::OutputFunction), uint16_t(1));
        // Only here was the operation state left unread. In the other row 8000 is answered with 2,
        // and the default button would be the wrong expectation.
        if (fault == "refuse")
            QCOMPARE(operationChecked(dialog), QStringLiteral("InitMide"));
    }

    // The PWM page left for the coil page while slot 1 outputs and shown again: it polls
    // the slot again, and its buttons offer Stop and Pause, not Start.
    void thePwmPageShownAgainFollowsARunningSlot()
    {
        // Operation state, output function and time base are neighbours at 8000 to 8002, so one
        // call sets all three. The output then has to outlast the time the page is hidden.
        station.setRegisters(reg::OperationState, {2, 1, 1});
        station.setRegisters(reg::PwmSlot1Base, {1000, 500, 60000}); // a minute
        ModalAnswerer answer;
        KSTHsoExecuteDialog dialog(Ip);
        dialog.show();
        auto *page = part<HSOPulseOutputWidget>(dialog, "PulseOutput");
        QVERIFY(page->isVisible());
        auto *start = part<QPushButton>(*page, "Slot1StartButton");
        auto *stop = part<QPushButton>(*page, "Slot1StopButton");
        auto *pause = part<QPushButton>(*page, "Slot1PauseButton");
        start->click();
        // The buttons follow the state the page reads from the coupler, not the click itself, so
        // the test has to wait.
        QTRY_VERIFY_WITH_TIMEOUT(stop->isEnabled(), 2000);
        auto *combo = part<QComboBox>(dialog, "CurrentModeCombo");
        combo->setCurrentIndex(0);
        QVERIFY(!page->isVisible());
        // Cleared after the page is hidden, so the count covers only what is sent while it is out
        // of sight.
        station.clearRequests();
        QTest::qWait(300);
        QCOMPARE(countRequests(station, "fc3 8028"), 0); // no polls while hidden
        combo->setCurrentIndex(1);
        QVERIFY(page->isVisible());
        QTRY_COMPARE(part<QLabel>(*page, "Slot1State")->text(), QStringLiteral("Outputting"));
        QTRY_VERIFY(stop->isEnabled() && pause->isEnabled() && !start->isEnabled());
        // Showing the page may cause a read by itself. Asking for two or more in 400 ms after a
        // clear shows that the polling repeats.
        station.clearRequests();
        QTest::qWait(400);
        QVERIFY(countRequests(station, "fc3 8028") >= 2); // polling goes on
        QVERIFY(answer.boxes().isEmpty());
    }

    void theControlsWriteTheirRegisters()
    {
        ModalAnswerer answer;
        KSTHsoExecuteDialog dialog(Ip);
        dialog.show();
        auto *combo = part<QComboBox>(dialog, "CurrentModeCombo");
        // Drops the reads of the opening, so the first list below begins with the first click.
        station.clearRequests();

        // Operation mode locks the function choice and pre-operation frees it again. The combo
        // changes further down depend on it being enabled by then.
        part<QRadioButton>(dialog, "OperatioMode")->click();
        QVERIFY(!combo->isEnabled());
        part<QRadioButton>(dialog, "PreOperationMode")->click();
        QVERIFY(combo->isEnabled());
        part<QRadioButton>(dialog, "InitMide")->click();
        part<QRadioButton>(dialog, "LedToHSO")->click();
        part<QRadioButton>(dialog, "LedToInput")->click();
        QCOMPARE(joined(station.requestTexts()),
                 QStringLiteral("fc6 8000 1 [0x0002] | fc6 8000 1 [0x0001] | fc6 8000 1 [0x0000] | "
                                "fc6 8003 1 [0x0001] | fc6 8003 1 [0x0000]"));

        station.clearRequests();
        // The choice is written first and the page read afterwards. The list holds two complete
        // refreshes after the write, and a change to the showing of the page would show up here.
        combo->setCurrentIndex(1);
        QCOMPARE(joined(station.requestTexts()),
                 "fc6 8001 1 [0x0001] | " + PwmRefresh + " | " + PwmRefresh);
        QCOMPARE(part<QStackedWidget>(dialog, "FunctionWidget")->currentIndex(), 1);

        // Motion while the coupler holds PWM: CW/CCW.
        station.clearRequests();
        combo->setCurrentIndex(2);
        // Only the first request and the resulting register are compared. The station held 1,
        // which is no motion value, so 2 is written.
        QCOMPARE(station.requestTexts().front(), "fc3 8001 1");
        QCOMPARE(station.registerValue(reg::OutputFunction), uint16_t(2));

        station.clearRequests();
        combo->setCurrentIndex(0);
        QCOMPARE(joined(station.requestTexts()),
                 QStringLiteral("fc6 8001 1 [0x0000] | fc3 8010 1 | fc3 8010 1"));
        QCOMPARE(answer.boxes().size(), 0);
    }

    // Closing writes nothing; with an output running it asks first.
    void closingWhileAnOutputRunsAsks()
    {
        hso_fixture::putInOperation(station, 40);
        // Cycle 60000 times 60000 pulses is 3.6 billion time base units, so the output cannot run
        // out while the test is closing the dialog.
        station.setRegisters(reg::PwmSlot1Base, {60000, 100, 60000});
        station.setRegister(reg::OutputFunction, 1);
        ModalAnswerer answer;
        KSTHsoExecuteDialog dialog(Ip);
        dialog.show();
        part<QPushButton>(dialog, "Slot1StartButton")->click();
        // The page has to have seen the output running before the close is tried, which the label
        // shows.
        QTRY_COMPARE(part<QLabel>(dialog, "Slot1State")->text(), QStringLiteral("Outputting"));

        // Queued before the click, because the click does not return until the question has been
        // answered.
        answer.box(QMessageBox::No);
        part<QPushButton>(dialog, "OkButton")->click();
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes().at(0).text,
                 QStringLiteral("A high speed output is still running. Close and leave it running?"));
        QVERIFY(dialog.isVisible());

        station.clearRequests();
        answer.box(QMessageBox::Yes);
        // Escape closes by another way than the button and must ask the same question. With Yes
        // the dialog ends as Rejected.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(answer.boxes().size(), 2);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QTest::qWait(300);
        for (const std::string &request : station.requestTexts())
            QVERIFY2(request.rfind("fc6", 0) != 0, request.c_str());
        QCOMPARE(station.registerValue(reg::PwmSlot1State), reg::PwmStateOutputting);
        // The log was cleared before the key press, so this covers the closing itself as well as
        // the 300 ms after it.
        QCOMPARE(station.requests().size(), size_t(0)); // polling stopped with the dialog
    }

    // The counterpart of the running case: OkButton ends the dialog as Accepted at once, without a
    // question and without a request to the station.
    void closingAnIdleDialogAsksNothing()
    {
        ModalAnswerer answer;
        KSTHsoExecuteDialog dialog(Ip);
        dialog.show();
        station.clearRequests();
        part<QPushButton>(dialog, "OkButton")->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(answer.boxes().size(), 0);
        QCOMPARE(station.requests().size(), size_t(0));
    }
};

// QTEST_MAIN supplies main with a QApplication, which the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestHsoDialog)
#include "tst_hso_dialog.moc"
