#include "ui/DeviceCommands.h"
#include "ui/DeviceTreeWidget.h"
#include "base/LogTableWidget.h"
#include "base/IPWidget.h"
#include "tests/support/ModalAnswerer.h"
#include "ui/ParameterTreeWidget.h"
#include "ui/ParameterTreeWidgetItem.h"
#include "ui/StationMonitor.h"
#include "ui/ProjectSession.h"
#include "ui/StationMonitor.h"
#include "ui/TavrelOndrix.h"

#include "tests/ui/device_fixture.h"
#include "tests/ui/window_fixture.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QtTest>

using namespace device_fixture;

namespace {

const QString station_name = QStringLiteral("Station (127.0.0.2)");
const QString difference_box =
    QStringLiteral("Offline and online configuration is different. Please correct problems according to next dialog.");

} // namespace

// The window's test friend: monitoring is driven through the window's actions and slot.
class TestTavrelOndrix : public QObject
{
    Q_OBJECT

    struct Bench : window_fixture::StationWindow
    {
        // A Kesto-R: its two built-in terminals, then DI16 (slot 0), AI4 (slot 1), TI4
        // (slot 2) and the pulse module (slot 3).
        explicit Bench(std::initializer_list<qint32> codes = {DI16, AI4, TI4, PLS})
            : StationWindow(NetworkAdapter::BuiltInIOModelCode, codes)
        {
        }
        QTimer *timer() const
        {
            return window.station_monitor->isRunning() ? window.station_monitor->monitorTimer() : nullptr;
        }
        // One tick, its reads and the applying of their results.
        void tick()
        {
            QVERIFY(QMetaObject::invokeMethod(&window, "upload_monitoring"));
            QTRY_VERIFY_WITH_TIMEOUT(!window.station_monitor->isTicking(), 5000);
        }
        bool start()
        {
            ModalAnswerer answer;
            ui->actionStart_Monitoring->trigger();
            return timer() && answer.unexpected() == 0;
        }
    };

private Q_SLOTS:
    void initTestCase() { setUpProgram(); }

    void startRefused_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("same IP") << "same IP"
                                 << "There has at least two network coupler has same IP. Target: Second (127.0.0.2)";
        QTest::newRow("other modules") << "other modules"
                                       << "Online setting is different to project setting. Target: " + station_name;
        QTest::newRow("no answer") << "no answer" << "Connection failed. Target: " + station_name;
    }

    void startRefused()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        Bench bench;
        if (fault == "same IP") {
            bench.ui->device_treeWidget->addCouplers(
                {coupler("Second", "127.0.0.2", NetworkAdapter::BaseModelCode, {})});
            QVERIFY(bench.station.start());
        } else if (fault == "other modules") {
            bench.station.setModules({AI4});
            QVERIFY(bench.station.start());
        }
        bench.select();
        bench.markLog();
        const QString failure = "Failed to start monitoring. " + reason;

        ModalAnswerer answer;
        if (fault == "other modules") {
            answer.box(QMessageBox::Ok);  // the difference
            answer.box(QMessageBox::Ok);  // the comparison's outcome
            answer.dialog([](QWidget *dialog) { dialog->close(); });  // the compare dialog
        }
        answer.box(QMessageBox::Ok);
        bench.ui->actionStart_Monitoring->trigger();

        QCOMPARE(answer.pending(), 0);
        QCOMPARE(answer.unexpected(), 0);
        QCOMPARE(answer.boxes().last().text, failure);
        QCOMPARE(answer.boxes().last().icon, QMessageBox::Critical);
        QCOMPARE(bench.log().mid(bench.log().size() - 2), (QStringList{"Monitoring is stopped.", failure}));
        QVERIFY(!bench.timer());
        QVERIFY(bench.ui->actionStart_Monitoring->isEnabled());
        QVERIFY(!bench.ui->actionStop_Monitoring->isEnabled());
    }

    // Error codes of the coupler and of the plug-in analog and temperature modules are
    // logged and painted; built-in, digital and pulse modules are not read.
    void ticks_logAndPaintErrorCodes()
    {
        Bench bench;
        QVERIFY(bench.station.start());
        bench.select();
        bench.showTab(DeviceCommands::AddressTab);  // error codes only
        QVERIFY(bench.start());
        QCOMPARE(bench.log().last(), QStringLiteral("Monitor is started."));
        QCOMPARE(bench.timer()->interval(), 500);
        QVERIFY(bench.ui->actionStop_Monitoring->isEnabled());
        QVERIFY(!bench.ui->actionStart_Monitoring->isEnabled());
        QVERIFY(!bench.ui->actionMonitoring_Once->isEnabled());

        // The first tick comes from the timer.
        bench.station.clearRequests();
        QTRY_COMPARE_WITH_TIMEOUT(rowColour(bench.couplerRow()), lightGreen, 2000);
        bench.timer()->stop();  // the rest of the ticks are run by hand

        bench.station.clearRequests();
        bench.station.setRegister(analogRegister(1, 0), 0x0001);
        bench.markLog();
        bench.tick();
        QCOMPARE(bench.log(), QStringList{"Target: M3 has error. Error code: 1. Error message: Channel 0 input over range"});
        QCOMPARE(bench.station.requestTexts(),
                 (std::vector<std::string>{"fc3 2010 1", "fc3 12064 1", "fc3 12128 1"}));
        QCOMPARE(bench.station.openConnectionCount() <= 1, true);
        QCOMPARE(rowColour(bench.couplerRow()), red);
        QCOMPARE(rowColour(bench.moduleRow(3)), red);
        for (int child : {0, 1, 2, 4, 5})
            QCOMPARE(rowColour(bench.moduleRow(child)), transparent);

        bench.station.setRegister(analogRegister(1, 0), 0);
        bench.station.setRegister(analogRegister(2, 0), 0x1000);
        bench.station.setRegister(RegCouplerError, 0x0010);
        bench.markLog();
        bench.tick();
        QCOMPARE(bench.log(),
                 (QStringList{"Target: " + station_name + " has error. Error code: 16. Error message: Life guard time-out",
                              "Target: M4 has error. Error code: 4096. Error message: Cold junction compensation error"}));
        QCOMPARE(rowColour(bench.couplerRow()), red);
        QCOMPARE(rowColour(bench.moduleRow(3)), transparent);
        QCOMPARE(rowColour(bench.moduleRow(4)), red);

        bench.station.setRegister(analogRegister(2, 0), 0);
        bench.station.setRegister(RegCouplerError, 0);
        bench.markLog();
        bench.tick();
        QVERIFY(bench.log().isEmpty());
        QCOMPARE(rowColour(bench.couplerRow()), lightGreen);
        QCOMPARE(rowColour(bench.moduleRow(4)), transparent);
    }

    // A tick writes a row's colour only where it changes: the view is not told to measure
    // and repaint rows whose colour stays.
    void tick_writesOnlyChangedColours()
    {
        Bench bench;
        QVERIFY(bench.station.start());
        bench.showTab(DeviceCommands::AddressTab);
        QVERIFY(bench.start());
        bench.timer()->stop();
        bench.tick();
        QCOMPARE(rowColour(bench.couplerRow()), lightGreen);

        int colour_writes = 0;
        QObject::connect(bench.ui->device_treeWidget->model(), &QAbstractItemModel::dataChanged,
                         [&colour_writes](const QModelIndex &, const QModelIndex &, const QVector<int> &roles) {
                             colour_writes += roles.isEmpty() || roles.contains(Qt::BackgroundRole);
                         });
        bench.tick();
        bench.tick();
        QCOMPARE(colour_writes, 0);

        bench.station.setRegister(analogRegister(1, 0), 0x0001);
        bench.tick();
        QCOMPARE(colour_writes, 2);  // the coupler row and the analog module's row
        QCOMPARE(rowColour(bench.moduleRow(3)), red);
        bench.tick();
        QCOMPARE(colour_writes, 2);
    }

    void tick_stationGone_paintsRedQuietly()
    {
        Bench bench;
        QVERIFY(bench.station.start());
        bench.showTab(DeviceCommands::AddressTab);
        QVERIFY(bench.start());
        bench.timer()->stop();
        bench.station.stop();
        bench.markLog();
        ModalAnswerer answer;
        bench.tick();
        bench.tick();
        const QString failure = QStringLiteral(
            "Failed to connect to network coupler. Please check field of IP is correct. Target: %1.").arg(station_name);
        QCOMPARE(bench.log(), (QStringList{failure, failure}));
        QTest::qWait(50);
        QVERIFY(answer.boxes().isEmpty());
        QCOMPARE(rowColour(bench.couplerRow()), red);
        QVERIFY(bench.timer());  // monitoring goes on

        QVERIFY(bench.station.start());
        bench.tick();
        QCOMPARE(rowColour(bench.couplerRow()), lightGreen);
    }

    void tick_parameterTab_reReadsTheSelectedRow()
    {
        Bench bench;
        QVERIFY(bench.station.start());
        bench.select();
        bench.showTab(DeviceCommands::ParameterTab);
        QVERIFY(bench.start());
        bench.timer()->stop();
        bench.station.setRegister(RegLifeGuardTime, 42);
        bench.tick();
        QTreeWidgetItem *row = parameterRow(bench.ui->parameter_treeWidget, "LifeGuardTime");
        QVERIFY(row);
        QCOMPARE(row->text(2), QStringLiteral("42 ms"));
        QCOMPARE(rowColour(bench.couplerRow()), lightGreen);
        // The project is not changed by a re-read.
        QCOMPARE(bench.adapter->couplerParameterValues.value("LifeGuardTime")->word(0), uint16_t(0));
    }

    // With no row selected there is nothing shown to re-read: only the error codes are read,
    // and the current coupler stays green.
    void tick_nothingSelected_readsErrorCodesOnly()
    {
        Bench bench({AI4});
        QVERIFY(bench.station.start());
        bench.select();
        bench.showTab(DeviceCommands::ParameterTab);
        bench.ui->device_treeWidget->clearSelection();
        bench.station.clearRequests();
        ModalAnswerer answer;
        bench.tick();
        QCOMPARE(bench.station.requestTexts(), (std::vector<std::string>{"fc3 2010 1", "fc3 12000 1"}));
        QCOMPARE(rowColour(bench.couplerRow()), lightGreen);
        QCOMPARE(answer.unexpected(), 0);
    }

    // A module of a kind the catalog does not know has no monitor: it is not read at all
    // (a request for no registers would fail the whole coupler).
    void tick_moduleWithoutMonitor_isNotRead()
    {
        Bench bench({Unknown, AI4});
        QVERIFY(bench.station.start());
        bench.showTab(DeviceCommands::AddressTab);
        bench.station.clearRequests();
        bench.tick();
        QCOMPARE(bench.station.requestTexts(), (std::vector<std::string>{"fc3 2010 1", "fc3 12064 1"}));
        QCOMPARE(rowColour(bench.couplerRow()), lightGreen);
    }

    // The parameter view's request for a re-read that fails stops monitoring, and says so
    // even when monitoring was off.
    void failedReReadRequestedByTheView_logsTheStop()
    {
        Bench bench;  // the station is not started
        bench.select();
        bench.showTab(DeviceCommands::ParameterTab);
        bench.markLog();
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        Q_EMIT bench.ui->parameter_treeWidget->upload(false);
        QCOMPARE(bench.log().last(), QStringLiteral("Monitoring is stopped."));
        QVERIFY(!bench.timer());
    }

    void stop_asksFirst()
    {
        Bench bench;
        QVERIFY(bench.station.start());
        bench.showTab(DeviceCommands::AddressTab);
        QVERIFY(bench.start());
        bench.station.setRegister(RegCouplerError, 1);
        bench.tick();
        QCOMPARE(rowColour(bench.couplerRow()), red);

        ModalAnswerer answer;
        answer.box(QMessageBox::No);
        bench.ui->actionStop_Monitoring->trigger();
        QCOMPARE(answer.boxes().at(0).text, QStringLiteral("Do you want to stop monitoring?"));
        QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Question);
        QVERIFY(bench.timer());

        bench.markLog();
        QTimer *monitor_timer = bench.timer();
        answer.box(QMessageBox::Yes);
        bench.ui->actionStop_Monitoring->trigger();
        QCOMPARE(bench.log(), QStringList{"Monitoring is stopped."});
        QVERIFY(!bench.timer());
        QVERIFY(!monitor_timer->isActive());
        QCOMPARE(rowColour(bench.couplerRow()), transparent);
        QVERIFY(bench.ui->actionStart_Monitoring->isEnabled());
        QVERIFY(!bench.ui->actionStop_Monitoring->isEnabled());

        // Started again: one timer, running.
        QVERIFY(bench.start());
        QVERIFY(bench.timer()->isActive());
    }

    // A tick reads off the GUI thread: a slow station does not hold the window, a tick due
    // while the reads still run is skipped, and a stop waits for the reads and drops them.
    void tick_slowStation_windowKeepsRunning()
    {
        Bench bench;
        QVERIFY(bench.station.start());
        bench.showTab(DeviceCommands::AddressTab);  // three error codes per tick
        QVERIFY(bench.start());
        bench.timer()->stop();
        bench.station.setRegister(RegCouplerError, 0x0010);
        bench.station.setDelay(300);
        bench.station.clearRequests();
        bench.markLog();

        QElapsedTimer clock;
        clock.start();
        QVERIFY(QMetaObject::invokeMethod(&bench.window, "upload_monitoring"));
        QVERIFY(clock.elapsed() < 200);
        QVERIFY(bench.window.station_monitor->isTicking());
        QVERIFY(QMetaObject::invokeMethod(&bench.window, "upload_monitoring"));  // skipped
        QVERIFY(bench.log().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!bench.window.station_monitor->isTicking(), 5000);
        QVERIFY(clock.elapsed() >= 900);
        QCOMPARE(bench.station.requestTexts().size(), size_t(3));
        QCOMPARE(bench.log().size(), 1);
        QCOMPARE(rowColour(bench.couplerRow()), red);

        // Stopped while the reads run: the stop returns before them, without a wait on the
        // slow station, and nothing they read is logged or painted when they end.
        bench.station.clearRequests();
        bench.markLog();
        QVERIFY(QMetaObject::invokeMethod(&bench.window, "upload_monitoring"));
        bench.window.stop_monitoring();
        QVERIFY(bench.window.station_monitor->isTicking());
        QVERIFY(bench.station.requestTexts().size() < size_t(3));
        QCOMPARE(bench.log(), QStringList{"Monitoring is stopped."});
        QTRY_VERIFY_WITH_TIMEOUT(!bench.window.station_monitor->isTicking(), 5000);
        QCOMPARE(bench.station.requestTexts().size(), size_t(3));
        QTest::qWait(100);
        QCOMPARE(bench.log(), QStringList{"Monitoring is stopped."});
        QCOMPARE(rowColour(bench.couplerRow()), transparent);
        bench.station.clearFaults();
    }

    // A pulse module's parameters take some hundred requests per tick: on a station that
    // answers in 20 ms a tick reads for seconds. Stop Monitoring does not wait for it, a
    // start while it still reads skips ticks until it ends, and its late results are
    // dropped: the new monitoring's ticks show what they read.
    void stop_duringLongParameterRead_doesNotWaitAndRestartGoesOn()
    {
        Bench bench;
        QVERIFY(bench.station.start());
        bench.select(5);  // the pulse module
        bench.showTab(DeviceCommands::ParameterTab);
        QVERIFY(bench.start());
        bench.timer()->stop();
        bench.station.setDelay(20);
        QVERIFY(QMetaObject::invokeMethod(&bench.window, "upload_monitoring"));
        QTest::qWait(100);
        {
            ModalAnswerer answer;
            answer.box(QMessageBox::Yes);
            bench.ui->actionStop_Monitoring->trigger();
            QCOMPARE(answer.unexpected(), 0);
        }
        QVERIFY(!bench.timer());
        QVERIFY(bench.window.station_monitor->isTicking());  // the stop did not wait
        QVERIFY(bench.ui->actionStart_Monitoring->isEnabled());

        bench.markLog();
        QVERIFY(bench.start());
        bench.timer()->stop();
        QVERIFY(QMetaObject::invokeMethod(&bench.window, "upload_monitoring"));  // skipped
        bench.station.clearFaults();
        QTRY_VERIFY_WITH_TIMEOUT(!bench.window.station_monitor->isTicking(), 20000);
        QCOMPARE(bench.log(), QStringList{"Monitor is started."});  // the old results dropped
        QCOMPARE(rowColour(bench.couplerRow()), transparent);

        bench.station.setRegister(RegCouplerError, 0x0010);
        bench.tick();
        QCOMPARE(bench.log().size(), 2);
        QCOMPARE(rowColour(bench.couplerRow()), red);
        bench.station.setRegister(RegCouplerError, 0);
        bench.window.stop_monitoring();
    }

    // While Stop Monitoring's question is open a tick's re-read finds the station changed and
    // stops monitoring with its own boxes; the Yes that follows stops nothing more.
    void stop_tickStopsWhileTheQuestionIsOpen()
    {
        Bench bench;
        QVERIFY(bench.station.start());
        bench.select();
        bench.showTab(DeviceCommands::ParameterTab);
        QVERIFY(bench.start());
        bench.timer()->stop();
        bench.station.setModules({TI4});
        bench.markLog();

        ModalAnswerer answer;
        // The question: a tick falls due in its event loop, as the timer's would.
        answer.dialog([&bench](QWidget *) {
            QTimer::singleShot(200, &bench.window,
                               [&bench] { QMetaObject::invokeMethod(&bench.window, "upload_monitoring"); });
        });
        answer.box(QMessageBox::Ok);                              // the tick's difference box
        answer.box(QMessageBox::Ok);                              // the comparison's outcome
        answer.dialog([](QWidget *dialog) { dialog->close(); });  // the compare dialog
        answer.box(QMessageBox::Yes);                             // the question, on top again
        bench.ui->actionStop_Monitoring->trigger();
        QVERIFY(answer.waitUntilDone(5000));
        QCOMPARE(answer.unexpected(), 0);
        QVERIFY(!bench.timer());
        QCOMPARE(bench.log().count(QStringLiteral("Monitoring is stopped.")), 1);
    }

    // After a stop a slow station's reads go on while the user edits the coupler (deletes
    // modules, changes its address offline): the reads keep to the coupler as the tick
    // found it, and the project keeps the edits.
    void stop_editsWhileTheStoppedReadsRun()
    {
        Bench bench({AI4, AI4, AI4, AI4, AI4, AI4});
        QVERIFY(bench.station.start());
        bench.showTab(DeviceCommands::AddressTab);
        bench.select();
        QVERIFY(bench.start());
        bench.timer()->stop();
        bench.station.clearRequests();
        bench.tick();
        const size_t whole_tick = bench.station.requests().size();

        bench.station.setDelay(100);
        bench.station.clearRequests();
        QVERIFY(QMetaObject::invokeMethod(&bench.window, "upload_monitoring"));
        QTRY_VERIFY(bench.station.requests().size() >= 1);
        {
            ModalAnswerer answer;
            answer.box(QMessageBox::Yes);
            bench.ui->actionStop_Monitoring->trigger();
        }
        QVERIFY(bench.window.station_monitor->isTicking());
        {
            ModalAnswerer answer;
            for (int i = 0; i < 4; ++i) {
                bench.select(2);  // the first plug-in module, after the built-in terminals
                answer.box(QMessageBox::Yes);
                bench.window.findChild<QAction *>(QStringLiteral("actionDelete"))->trigger();
            }
            bench.select();
            answer.dialog([](QWidget *dialog) {
                dialog->findChild<IPWidget *>(QStringLiteral("ip_widget"))->setText(QStringLiteral("127.0.0.9"));
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            });
            bench.window.findChild<QAction *>(QStringLiteral("actionChange_IP_Offline"))->trigger();
            QVERIFY(answer.waitUntilDone());
        }
        QVERIFY(bench.window.station_monitor->isTicking());  // the edits did not wait either
        QCOMPARE(bench.adapter->modules.size(), size_t(4));
        QCOMPARE(bench.adapter->ip, std::string("127.0.0.9"));

        QTRY_VERIFY_WITH_TIMEOUT(!bench.window.station_monitor->isTicking(), 10000);
        QCOMPARE(bench.station.requests().size(), whole_tick);  // all eight modules' reads
        QCOMPARE(rowColour(bench.couplerRow()), transparent);    // the results were dropped
        bench.station.clearFaults();
    }

    // The user goes on working while the reads run: rows and tabs change under the ticks,
    // whose results are shown only where their row and tab are still shown.
    void ticks_whileSelectionAndTabsChange()
    {
        Bench bench;
        QVERIFY(bench.station.start());
        bench.select();
        QVERIFY(bench.start());
        bench.station.setDelay(20);
        QElapsedTimer clock;
        clock.start();
        int step = 0;
        while (clock.elapsed() < 4000) {
            bench.select(step % 7 - 1);  // the coupler and each of its six modules
            bench.showTab((step / 7) % 4);
            ++step;
            QTest::qWait(23);
        }
        QVERIFY(bench.timer() && bench.timer()->isActive());
        bench.station.clearFaults();
        bench.window.stop_monitoring();
        QTRY_VERIFY_WITH_TIMEOUT(!bench.window.station_monitor->isTicking(), 5000);
    }

    // A box opened by a tick's re-read runs a nested event loop in which the timer keeps
    // firing: those ticks are skipped (no connection, no second box), and the re-read's
    // failure stops monitoring from inside the tick, which still finishes and paints.
    void tick_boxOpen_laterTicksSkippedAndStopInsideTickIsSafe()
    {
        Bench bench({AI4});
        QVERIFY(bench.station.start());
        bench.select();
        bench.showTab(DeviceCommands::ParameterTab);
        QVERIFY(bench.start());
        QTimer *timer = bench.timer();
        bench.station.setModules({TI4});  // the station changes under the project

        int connections_when_opened = -1;
        int connections_when_closed = -1;
        SimulatedCoupler *station = &bench.station;
        ModalAnswerer answer;
        TavrelOndrix *window = &bench.window;
        answer.dialog([&, station, window](QWidget *box) {
            connections_when_opened = station->connectionCount();
            // A tick delivered while the box is open, as the timer (or any other source of
            // the slot) may deliver one in the box's event loop.
            QTimer::singleShot(200, window, [window] { QMetaObject::invokeMethod(window, "upload_monitoring"); });
            // Left open over two more periods of the timer.
            QTimer::singleShot(1300, box, [&, station, box] {
                connections_when_closed = station->connectionCount();
                box->close();
            });
        });
        answer.box(QMessageBox::Ok);                              // the comparison's outcome
        answer.dialog([](QWidget *dialog) { dialog->close(); });  // the compare dialog
        bench.markLog();
        QVERIFY(answer.waitUntilDone(5000));
        QTRY_VERIFY(!bench.timer());

        QCOMPARE(answer.unexpected(), 0);
        int difference_boxes = 0;
        for (const auto &box : answer.boxes())
            difference_boxes += box.text == difference_box;
        QCOMPARE(difference_boxes, 1);
        QVERIFY(connections_when_opened > 0);
        QCOMPARE(connections_when_closed, connections_when_opened);
        QCOMPARE(bench.log().count("Monitoring is stopped."), 1);
        // The stopping tick painted the tree after the stop.
        QCOMPARE(rowColour(bench.couplerRow()), red);
        QVERIFY(!timer->isActive());
        const int requests = int(bench.station.requests().size());
        QTest::qWait(1100);
        QCOMPARE(int(bench.station.requests().size()), requests);
    }
};

QTEST_MAIN(TestTavrelOndrix)
#include "tst_monitoring.moc"
