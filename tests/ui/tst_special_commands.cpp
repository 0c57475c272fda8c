// The special command dialog: the commands it lists for a coupler and its analog-family
// modules, the single register write it sends to the station, and its reports.

#include "ui/SpecialCommandDlg.h"
#include "model/ModbusAddressCollection.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/ui/window_fixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// The coupler's name and address as the reports must print them. StationWindow gives its coupler
// these same two values, so they have to change together.
const QString target = QStringLiteral("Station (127.0.0.2)");

QListWidget *list(QWidget &dialog)
{
    return dialog.findChild<QListWidget *>(QStringLiteral("listWidget"));
}

// Finds the button by its object name, so a test can check or click it without access to the
// dialog's own members.
QPushButton *button(QWidget &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

// "text -> register = value" for every entry.
QStringList entries(QWidget &dialog)
{
    // One entry reads like "Reboot Coupler -> 2300 = 1", so a single list comparison covers text,
    // register, value and order. The "?" put before a differing text makes that comparison fail
    // with the culprit visible.
    QStringList texts;
    QListWidget *view = list(dialog);
    for (int i = 0; i < view->count(); ++i) {
        const auto data = view->item(i)->data(Qt::UserRole).value<SpecialCommandDlg::Data>();
        // The record's text is the one shown.
        const QString shown = data.text == view->item(i)->text() ? data.text : QStringLiteral("?") + data.text;
        texts << QStringLiteral("%1 -> %2 = %3").arg(shown).arg(data.registerAddress).arg(data.value);
    }
    return texts;
}

// Selects a command by its full text, which also enables Send. Exactly one match is required, so a
// missing entry and a doubled one both fail here. QVERIFY2 leaves this helper only, not the
// calling test.
void choose(QWidget &dialog, const QString &text)
{
    const QList<QListWidgetItem *> found = list(dialog)->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    list(dialog)->setCurrentItem(found.first());
}

} // namespace

// The dialog is built directly on the window's coupler and log table, except in the last test,
// which opens it through the window's action. Answers to modal boxes are queued before the click
// or trigger that opens them, because that call does not return until the boxes are closed.
class tst_special_commands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { device_fixture::setUpProgram(); }

    void listsCouplerThenModuleCommands_data()
    {
        using namespace device_fixture;
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<qint32>>("codes");
        QTest::addColumn<QStringList>("expected");

        // These three share register 2300 and differ only in the value written. Both models list
        // them first.
        const QStringList common = {"Reboot Coupler -> 2300 = 1", "Restore Coupler Factory Settings -> 2300 = 2",
                                    "Clear Coupler Error Code -> 2300 = 3"};
        // Expected for the base model row alone, between the common commands and the module ones.
        const QStringList baseOnly = {"Enable EIP Assembly Size Enhancement -> 2300 = 16",
                                      "Disable EIP Assembly Size Enhancement -> 2300 = 17"};
        // Built-in terminals at 0 and 1: the analog module at index 2 is slot 0 (12000 + 48),
        // the temperature module slot 2 (12000 + 2 x 64 + 48).
        QTest::newRow("Kesto-P") << int(NetworkAdapter::HighSpeedModelCode) << QList<qint32>{AI4, DI16, TI4, PLS}
                                 << (common + QStringList{"Restore Module Factory Settings (M2) -> 12048 = 1",
                                                          "Clear Module Error Code (M2) -> 12048 = 2",
                                                          "Restore Module Factory Settings (M4) -> 12176 = 1",
                                                          "Clear Module Error Code (M4) -> 12176 = 2"});
        // No built-in terminals here, so DO16 is module 0 in slot 0. It has no commands of its own
        // but still takes up a slot, which puts AI4AO2 in slot 1: 12000 + 1 x 64 + 48 = 12112.
        QTest::newRow("base model") << int(NetworkAdapter::BaseModelCode) << QList<qint32>{DO16, AI4AO2}
                                    << (common + baseOnly
                                        + QStringList{"Restore Module Factory Settings (M1) -> 12112 = 1",
                                                      "Clear Module Error Code (M1) -> 12112 = 2"});
    }

    void listsCouplerThenModuleCommands()
    {
        QFETCH(int, model);
        QFETCH(QList<qint32>, codes);
        QFETCH(QStringList, expected);

        // Made without extra modules; the loop adds them one by one, so that each has a known name
        // before the dialog is built.
        window_fixture::StationWindow w(model, {});
        for (qint32 code : codes) {
            w.adapter->modules.push_back(device_fixture::catalog()->createModule(code));
            // The new module is already counted, so size - 1 is its index. With two built-in
            // terminals in front, the first one added is the third module and becomes M2.
            w.adapter->modules.back()->setUserName(QStringLiteral("M%1").arg(w.adapter->modules.size() - 1));
        }
        SpecialCommandDlg dialog(w.adapter, w.ui->log_tableWidget);
        QCOMPARE(entries(dialog), expected);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Special Commands"));
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint)));
        // A new dialog has no current row, so there is nothing to send until one is chosen.
        QVERIFY(!button(dialog, "send_pushButton")->isEnabled());
        list(dialog)->setCurrentRow(0);
        QVERIFY(button(dialog, "send_pushButton")->isEnabled());
    }

    // Commands whose register or value do not fit one 16-bit register write are not offered,
    // nor module commands of a profile without the command register.
    void refusesCommandsOutside16Bits()
    {
        const auto profile = ModbusAddressCollection::instance();
        window_fixture::StationWindow w(NetworkAdapter::BaseModelCode, {device_fixture::AI4});
        // Both sides of each limit: value 0xFFFF is the largest that fits and 0x10000 the first
        // that does not; register 65535 is the last one, while -1 and 70000 are out of range. A
        // value of 0 is valid and must be listed.
        profile->couplerCommands.entries = {{"Fits", 2300, 0, 0xFFFF},  {"Too large", 2300, 0, 0x10000},
                                            {"Negative", 2300, 0, -1},  {"No register", -1, 0, 1},
                                            {"Register past 16 bits", 70000, 0, 1}, {"Last register", 65535, 0, 0}};
        // The AI4 in the window would otherwise add two entries; without a register it adds none.
        profile->analogCommands.Address = -1;

        SpecialCommandDlg dialog(w.adapter, w.ui->log_tableWidget);
        QCOMPARE(entries(dialog), (QStringList{"Fits -> 2300 = 65535", "Last register -> 65535 = 0"}));

        // A module area past the last register.
        profile->analogCommands.Address = 65535;
        SpecialCommandDlg beyond(w.adapter, w.ui->log_tableWidget);
        // The two coupler entries that fit are all that remain, since the module's command
        // register would lie past 65535.
        QCOMPARE(entries(beyond).size(), 2);

        profile->couplerCommands.entries.clear();
        profile->analogCommands.entries.clear();
        // With no entries at all the dialog can still be built, with an empty list and Send
        // disabled.
        SpecialCommandDlg empty(w.adapter, w.ui->log_tableWidget);
        QCOMPARE(list(empty)->count(), 0);
        QVERIFY(!button(empty, "send_pushButton")->isEnabled());
    }

    void noSendsNothing()
    {
        window_fixture::StationWindow w(NetworkAdapter::BaseModelCode, {});
        // The station runs although nothing should reach it: a count of zero connections proves
        // something only if a connection was possible.
        QVERIFY(w.station.start());
        SpecialCommandDlg dialog(w.adapter, w.ui->log_tableWidget);
        dialog.show();
        choose(dialog, QStringLiteral("Reboot Coupler"));
        ModalAnswerer answer;
        answer.box(QMessageBox::No);
        button(dialog, "send_pushButton")->click();
        QVERIFY(answer.waitUntilDone());
        // The question is the only box. After No there is no report, no connection and no log
        // entry.
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(w.station.connectionCount(), 0);
        QVERIFY(w.log().isEmpty());
    }

    // One write of the command's value to its register; a failure is logged and then shown
    // in a box, a success shown and then logged; the dialog stays open for the next command.
    void sendReportsInTheLogAndABox_data()
    {
        QTest::addColumn<int>("station");  // 0 answers, 1 absent, 2 refuses the write
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("icon");

        QTest::newRow("sent") << 0 << "successfully" << int(QMessageBox::Information);
        QTest::newRow("no station") << 1 << "failed" << int(QMessageBox::Critical);
        QTest::newRow("write refused") << 2 << "failed" << int(QMessageBox::Critical);
    }

    void sendReportsInTheLogAndABox()
    {
        QFETCH(int, station);
        QFETCH(QString, outcome);
        QFETCH(int, icon);

        // The built-in terminals are modules 0 and 1, so the TI4 is module 2, named M2, and the
        // first analog slot is its own.
        window_fixture::StationWindow w(NetworkAdapter::BuiltInIOModelCode, {device_fixture::TI4});
        if (station == 2)
            w.station.answerException(2, 6);  // illegal data address
        // The absent station is simply never started, so the connection fails. The refusing one is
        // started and answers the write with an exception.
        if (station != 1)
            QVERIFY(w.station.start());
        SpecialCommandDlg dialog(w.adapter, w.ui->log_tableWidget);
        dialog.show();
        const QString text = QStringLiteral("Clear Module Error Code (M2)");
        choose(dialog, text);

        ModalAnswerer answer;
        answer.box(QMessageBox::Yes);
        QStringList logWhileBoxOpen;
        // Takes the second box, the report. The log is copied while that box is still open, the
        // one moment at which the order of showing and logging can be told apart.
        answer.dialog([&](QWidget *box) {
            logWhileBoxOpen = w.log();
            box->close();
        });
        button(dialog, "send_pushButton")->click();
        QVERIFY(answer.waitUntilDone());

        QCOMPARE(answer.boxes().size(), 2);
        QCOMPARE(answer.boxes().at(0).text, "Do you want to send command \"" + text + "\"");
        QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Question);
        const QString report = "Send command \"" + text + "\" " + outcome + ". Target: " + target;
        QCOMPARE(answer.boxes().at(1).text, report);
        QCOMPARE(int(answer.boxes().at(1).icon), icon);
        // On success the entry is not there yet while the box is open; on failure it already is.
        // Once the box is closed, both cases have the same single entry.
        QCOMPARE(logWhileBoxOpen, station == 0 ? QStringList() : QStringList{report});
        QCOMPARE(w.log(), QStringList{report});
        // Slot 0 of the analog area, after the built-in terminals.
        if (station != 1)
            QCOMPARE(w.station.requestTexts(), std::vector<std::string>{"fc6 12048 1 [0x0002]"});
        // The request check above also covers the refused write, which reaches the station as the
        // same function 6 request: value 2 to register 12048.
        if (station == 0)
            QCOMPARE(w.station.connectionCount(), 1);
        QVERIFY(dialog.isVisible());
    }

    void openedFromTheWindow()
    {
        window_fixture::StationWindow w(NetworkAdapter::BaseModelCode, {device_fixture::AI4});
        auto *action = device_fixture::part<QAction>(w.window, "actionSpecial_Commands");
        // A module row is selected, not the coupler's, and the dialog must still list the
        // coupler's commands.
        w.select(0);
        QVERIFY(action->isEnabled());
        ModalAnswerer answer;
        QStringList listed;
        answer.dialog([&listed](QWidget *dialog) {
            listed = entries(*dialog);
            button(*dialog, "cancel_pushButton")->click();
        });
        action->trigger();
        QVERIFY(answer.waitUntilDone());
        // 3 common + 2 base model + 2 AI4 commands = 7. The AI4 is module 0 in slot 0, so its
        // register is 12000 + 48 = 12048.
        QCOMPARE(listed.size(), 7);
        QCOMPARE(listed.last(), QStringLiteral("Clear Module Error Code (M0) -> 12048 = 2"));
    }
};

// Supplies main() with the application object that widgets need. The .moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_special_commands)
#include "tst_special_commands.moc"
