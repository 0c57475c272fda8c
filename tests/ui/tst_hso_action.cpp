/*
 * Checks when the high-speed output action is available and what it opens. Whether it is enabled
 * depends on the model of the selected coupler, or of the coupler that the selected module belongs
 * to. When triggered, it opens a modal dialog whose mode page comes from the station, so the
 * registers are set and the station is started first.
 */
#include "tests/support/ModalAnswerer.h"
#include "tests/ui/device_fixture.h"
#include "tests/ui/window_fixture.h"
#include "tools/KSTHsoExecuteDialog.h"

#include <QComboBox>
#include <QtTest>

using namespace device_fixture;

// "High Speed Output Point Setting" opens the high-speed output dialog of a Kesto-P coupler.
class TestHsoAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpProgram(); }

    // Coupler rows (child -1) and module rows are both covered, since the action follows the
    // coupler's model and not the kind of row.
    void enabledForKestoPOnly_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("child");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Kesto-P coupler") << int(NetworkAdapter::HighSpeedModelCode) << -1 << true;
        QTest::newRow("Kesto-P module") << int(NetworkAdapter::HighSpeedModelCode) << 2 << true;
        QTest::newRow("Kesto-R coupler") << int(NetworkAdapter::BuiltInIOModelCode) << -1 << false;
        QTest::newRow("base model module") << int(NetworkAdapter::BaseModelCode) << 0 << false;
    }

    void enabledForKestoPOnly()
    {
        QFETCH(int, model);
        QFETCH(int, child);
        QFETCH(bool, enabled);
        window_fixture::StationWindow bench(model, {DI16});
        bench.select(child);
        QCOMPARE(part<QAction>(bench.window, "actionHigh_Speed_Setting")->isEnabled(), enabled);
    }

    void opensTheDialogForTheCurrentCoupler()
    {
        window_fixture::StationWindow bench(NetworkAdapter::HighSpeedModelCode, {DI16});
        // The dialog has to read these registers to arrive at page 1.
        bench.station.setRegisters(8000, {1, 1});
        QVERIFY2(bench.station.start(), bench.station.errorString().c_str());
        // A module row is selected, yet the dialog must open for the coupler above it.
        bench.select(2);
        ModalAnswerer answer;
        QString title;
        // Starts at -1, so the check below also fails if the dialog never opens or is of another
        // class.
        int page = -1;
        answer.dialog([&](QWidget *dialog) {
            title = dialog->windowTitle();
            if (qobject_cast<KSTHsoExecuteDialog *>(dialog))
                page = dialog->findChild<QComboBox *>(QStringLiteral("CurrentModeCombo"))->currentIndex();
            // Ends the modal dialog, which lets the trigger return.
            static_cast<QDialog *>(dialog)->reject();
        });
        part<QAction>(bench.window, "actionHigh_Speed_Setting")->trigger();
        QCOMPARE(title, QStringLiteral("High Speed Output Settings"));
        QCOMPARE(page, 1); // read from the coupler's station
        QCOMPARE(answer.unexpected(), 0);
        QCOMPARE(bench.log(), QStringList()); // nothing logged
    }
};

QTEST_MAIN(TestHsoAction)
#include "tst_hso_action.moc"
