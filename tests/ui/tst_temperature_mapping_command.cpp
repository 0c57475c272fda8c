// "User-Defined Temp. Table" in the main window: enabled for a temperature module only, it
// opens the mapping dialog on that module, which reads the module's table at once.

#include "tests/support/ModalAnswerer.h"
#include "tests/ui/device_fixture.h"
#include "tests/ui/window_fixture.h"
#include "tools/TemperatureDlg.h"
#include "tools/TemperatureTableRegisters.h"
#include "ui/TavrelOndrix.h"

#include <QAction>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

using namespace device_fixture;

namespace {

// One table point as four registers: words 0 and 1 hold the temperature, words 2 and 3 the analog
// value, each a float split in two.
SimulatedCoupler::TemperaturePointWords pointWords(float temperature, float analog)
{
    SimulatedCoupler::TemperaturePointWords words{};
    TemperatureTableRegisters::float_to_words(temperature, &words[0]);
    TemperatureTableRegisters::float_to_words(analog, &words[2]);
    return words;
}

} // namespace

class TestTemperatureMappingCommand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpProgram(); }

    void opensTheDialogOnTheSelectedTemperatureModule()
    {
        window_fixture::StationWindow bench(NetworkAdapter::BaseModelCode, {AI4, TI4});
        // The temperature module is in slot 1.
        bench.station.setTemperatureTable(analogRegister(1, 0), 1,
                                          {pointWords(0, 100), pointWords(100, 138.51f), pointWords(200, 175.86f)});
        // Must be running before the action is triggered, because the dialog reads the table as it
        // opens.
        QVERIFY2(bench.station.start(), bench.station.errorString().c_str());
        auto *action = part<QAction>(bench.window, "actionTemperature_Mapping");

        // An analog module, then the coupler row (-1), then the temperature module. The action has
        // to follow each change of selection, not just the first.
        bench.select(0);
        QVERIFY(!action->isEnabled());
        bench.select(-1);
        QVERIFY(!action->isEnabled());
        bench.select(1);
        QVERIFY(action->isEnabled());

        QString mode;
        // Neither start value can pass the checks below, so a handler that never ran or left early
        // is noticed.
        int rows = -1;
        ModalAnswerer answer;
        // Texts and row count are copied out while the dialog is open and compared after it has
        // closed.
        answer.dialog([&](QWidget *widget) {
            auto *dialog = qobject_cast<TemperatureDlg *>(widget);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Temperature Dialog"));
            QCOMPARE(dialog->parentWidget(), &bench.window);
            mode = dialog->findChild<QLabel *>(QStringLiteral("mode"))->text();
            rows = dialog->findChild<QTableWidget *>(QStringLiteral("tableWidget"))->rowCount();
            dialog->reject();
        });
        action->trigger();
        QVERIFY(answer.waitUntilDone());
        QCOMPARE(mode, QStringLiteral("Resistance 0-500 Ohm"));
        // One row for each of the three points set on the station.
        QCOMPARE(rows, 3);
        // No message box appeared, so the read reported no failure.
        QCOMPARE(answer.boxes().size(), 0);
    }
};

QTEST_MAIN(TestTemperatureMappingCommand)
#include "tst_temperature_mapping_command.moc"
