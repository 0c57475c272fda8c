// A profile without "FirmwareRevision" (a "Kesto.xml" that failed to load, or an older one)
// and a base-model coupler with an analog module: every read of the module reports the
// missing entry and the window goes on. A failure that no command catches is logged by the
// application's last-resort handler.

#include "comm/modbus/missing_profile_entry_exception.h"
#include "model/ModbusAddressCollection.h"
#include "model/no_such_element_exception.h"
#include "tests/support/ModalAnswerer.h"
#include "ui/DeviceCommands.h"
#include "ui/OndrixApplication.h"
#include "ui/StationMonitor.h"
#include "ui/TavrelOndrix.h"

#include "tests/ui/device_fixture.h"
#include "tests/ui/window_fixture.h"

#include <QtTest>

using namespace device_fixture;

namespace {

const QString missing_text = QStringLiteral(
    "Operation failed. The coupler profile has no parameter 'FirmwareRevision'. Target: Station (127.0.0.2)");

// Takes "FirmwareRevision" out of the profile for as long as it lives (each window reads
// the profile into the one store again).
struct ProfileWithoutFirmwareRevision
{
    ModbusParameterAddressVector &parameters = ModbusAddressCollection::instance()->couplerParameters;
    QList<QPair<int, ModbusParameterAddress>> removed;

    ProfileWithoutFirmwareRevision()
    {
        for (int index; (index = parameters.indexOfTextId(QStringLiteral("FirmwareRevision"))) >= 0;) {
            removed.prepend({index, parameters.at(index)});
            parameters.removeAt(index);
        }
    }
    ~ProfileWithoutFirmwareRevision()
    {
        for (const auto &entry : removed)
            parameters.insert(entry.first, entry.second);
    }
};

} // namespace

class TestTavrelOndrix : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpProgram(); }

    void readPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("box");
        QTest::newRow("Upload, parameters") << "upload" << int(DeviceCommands::ParameterTab) << true;
        QTest::newRow("Upload All, parameters") << "upload all" << int(DeviceCommands::ParameterTab) << true;
        QTest::newRow("Monitoring Once, I/O") << "once" << int(DeviceCommands::IoTab) << true;
        QTest::newRow("Monitoring Once, parameters") << "once" << int(DeviceCommands::ParameterTab) << true;
        QTest::newRow("monitoring tick, I/O") << "tick" << int(DeviceCommands::IoTab) << false;
        QTest::newRow("monitoring tick, parameters") << "tick" << int(DeviceCommands::ParameterTab) << true;
    }

    void readPaths()
    {
        QFETCH(QString, path);
        QFETCH(int, tab);
        QFETCH(bool, box);
        window_fixture::StationWindow bench(NetworkAdapter::BaseModelCode, {DI16, AI4});
        QVERIFY(bench.station.start());
        bench.select(1);  // the analog module
        bench.showTab(tab);
        ProfileWithoutFirmwareRevision profile;
        StationMonitor *monitor = bench.window.stationMonitor();
        if (path == "tick") {
            ModalAnswerer start;
            bench.ui->actionStart_Monitoring->trigger();
            QVERIFY(monitor->isRunning());
            monitor->monitorTimer()->stop();
        }
        bench.markLog();

        ModalAnswerer answer;
        if (box)
            answer.box(QMessageBox::Ok);
        if (path == "upload")
            bench.ui->actionUpload->trigger();
        else if (path == "upload all")
            bench.ui->actionUpload_All->trigger();
        else if (path == "once")
            bench.ui->actionMonitoring_Once->trigger();
        else {
            QVERIFY(QMetaObject::invokeMethod(&bench.window, "upload_monitoring"));
            QTRY_VERIFY_WITH_TIMEOUT(!monitor->isTicking(), 5000);
        }

        QCOMPARE(answer.unexpected(), 0);
        QCOMPARE(answer.boxes().size(), box ? 1 : 0);
        if (box) {
            QCOMPARE(answer.boxes().at(0).text, missing_text);
            QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Critical);
        }
        QCOMPARE(bench.log().count(missing_text), 1);
        // The window and its project are still there.
        QCOMPARE(bench.ui->device_treeWidget->topLevelItemCount(), 1);
        if (path == "tick" && tab == DeviceCommands::IoTab) {
            QVERIFY(monitor->isRunning());  // a quiet re-read failure only colours the row
            QCOMPARE(rowColour(bench.couplerRow()), red);
        }
        if (path == "tick" && tab == DeviceCommands::ParameterTab)
            QVERIFY(!monitor->isRunning());  // a failed parameter re-read stops monitoring
        if (monitor->isRunning())
            bench.window.stop_monitoring();
    }

    // The last resort: an exception of the program's own leaving a slot is logged, and the
    // event loop and the window go on.
    void uncaughtFailure_isLoggedAndTheWindowGoesOn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("profile lookup") << 0 << "Operation failed. The coupler profile has no parameter 'FirmwareRevision'.";
        QTest::newRow("missing entry") << 1 << "Operation failed. The coupler profile has no parameter 'FirmwareRevision'.";
        QTest::newRow("other") << 2 << "Operation failed. broken";
    }

    void uncaughtFailure_isLoggedAndTheWindowGoesOn()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        window_fixture::StationWindow bench(NetworkAdapter::BaseModelCode, {DI16, AI4});
        bench.window.show();
        QTimer::singleShot(0, &bench.window, [kind] {
            if (kind == 0)
                throw no_such_element_exception("FirmwareRevision");
            if (kind == 1)
                throw remote_io_utils::missing_profile_entry_exception("FirmwareRevision");
            throw std::runtime_error("broken");
        });
        QTRY_VERIFY(!bench.log().isEmpty());
        QCOMPARE(bench.log(), QStringList{text});
        // The event loop goes on.
        bool later = false;
        QTimer::singleShot(0, &bench.window, [&later] { later = true; });
        QTRY_VERIFY(later);
        QVERIFY(bench.window.isVisible());
        QCOMPARE(bench.ui->device_treeWidget->topLevelItemCount(), 1);
    }
};

int main(int argc, char **argv)
{
    OndrixApplication application(argc, argv);
    TestTavrelOndrix test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_missing_profile_entry.moc"
