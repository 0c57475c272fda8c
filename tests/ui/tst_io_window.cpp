// The "IO / Modules" tab in the main window: Download, Upload and Monitoring Once write and
// read the process image of a simulated station, and monitoring keeps the view's online
// values current.

#include "model/DigitalModule.h"
#include "ui/IOTreeWidget.h"
#include "ui/IOTreeWidgetItem.h"
#include "tests/support/ModalAnswerer.h"
#include "ui/ParameterTreeWidget.h"
#include "ui/TavrelOndrix.h"

#include "tests/ui/device_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace device_fixture;
using Texts = std::vector<std::string>;
using Bits = std::vector<uint8_t>;

namespace {

// The tests expect this text both as the view's title and as the target at the end of the
// coupler's log messages. It joins the name and IP that Bench passes to coupler(), so the three
// have to change together.
const QString station_name = QStringLiteral("Station (127.0.0.2)");
constexpr int IoTab = 0;

// Reduces each recorded request to function code, address and count, such as "fc15 0 16". A
// comparison therefore checks the order and extent of the traffic, but not the values written.
Texts headers(const SimulatedCoupler &station)
{
    Texts texts;
    for (const auto &request : station.requests())
        texts.push_back("fc" + std::to_string(request.function) + " " + std::to_string(request.address) + " "
                        + std::to_string(request.count));
    return texts;
}

} // namespace

class TestIOWindow : public QObject
{
    Q_OBJECT

    struct Bench
    {
        // Members are initialised in declaration order, so the window has to stay first: ui, io
        // and stopMonitoring are all looked up in it.
        TavrelOndrix window{QStringLiteral("en")};
        WindowParts ui{window};
        IOTreeWidget *io = part<IOTreeWidget>(window, "process_image_treeWidget");
        QAction *stopMonitoring = part<QAction>(window, "actionStop_Monitoring");
        NetworkAdapter::network_adapter_t adapter;
        SimulatedCoupler station{"127.0.0.2"};
        int logStart = 0;

        // The station is configured here but not started. A test that needs traffic calls
        // station.start() itself; doubleClickEdits works without one.
        Bench()
        {
            adapter = coupler("Station", "127.0.0.2", NetworkAdapter::BaseModelCode, {DI16, DO16, AI4});
            configure(station, *adapter);
            ui.device_treeWidget->addCouplers({adapter});
            logStart = ui.log_tableWidget->rowCount();
        }
        QStringList log() const { return logSince(ui.log_tableWidget, logStart); }
        // A negative child selects the coupler row. Otherwise it is the module's position in the
        // list given to coupler(): 0 is DI16, 1 is DO16, 2 is AI4.
        void select(int child)
        {
            ui.tabWidget->setCurrentIndex(IoTab);
            DeviceTreeWidgetItem *item = ui.device_treeWidget->couplerItem(0);
            ui.device_treeWidget->setCurrentItem(child < 0 ? item : item->child(child));
        }
        // What a row stands for depends on the selection: with a module selected row(3) is its
        // channel 3, with the coupler selected row(1) is the whole DO16 module.
        QTreeWidgetItem *row(int i) const { return io->topLevelItem(0)->child(i); }
        // Relies on DO16 staying second in the module list. With another kind of module there the
        // cast would give null, and this dereferences it unchecked.
        DigitalModule &outputs() const { return *boost::dynamic_pointer_cast<DigitalModule>(adapter->modules[1]); }
    };

private Q_SLOTS:
    void initTestCase() { setUpProgram(); }

    // Download on the coupler row: the error code, the station check, the coil block, then
    // the view is read again.
    void downloadCoupler()
    {
        Bench bench;
        QVERIFY(bench.station.start());
        bench.outputs().setProjectOutputs(0x00F0);
        // Going through a module row first makes the next call a real change of the current row;
        // Qt emits no change signal for a row that is already current.
        bench.select(1);
        bench.select(-1);
        QCOMPARE(bench.io->title(), station_name);
        // Selecting rows may have caused reads of its own, so the record is emptied to let the
        // expected list begin with the download.
        bench.station.clearRequests();
        ModalAnswerer answer;
        bench.ui.actionDownload->trigger();

        // The pair fc3 10033 and fc3 10001 appears twice, once before the write and once before
        // the view is read again. fc15 writes all 16 coils in one request; fc2 and fc1 then fetch
        // the 16 inputs and 16 coils.
        QCOMPARE(headers(bench.station), (Texts{"fc3 2010 1", "fc3 10033 2", "fc3 10001 3", "fc15 0 16",
                                                "fc3 10033 2", "fc3 10001 3", "fc2 0 16", "fc1 0 16"}));
        QCOMPARE(bench.log(), (QStringList{"Download output bit is completed. Target: " + station_name,
                                           "Download parameters is completed. Target: " + station_name}));
        // Column 2 is the online value and column 3 the project value. They agree only if 0x00F0
        // reached the coils and was read back.
        QCOMPARE(bench.row(1)->text(2), QStringLiteral("0x00F0"));
        QCOMPARE(bench.row(1)->text(3), QStringLiteral("0x00F0"));
        QCOMPARE(answer.boxes().size(), 0);
    }

    void uploadModule()
    {
        Bench bench;
        QVERIFY(bench.station.start());
        Bits coils(16, 0);
        // Coil n becomes bit n of the project word: 0x0004 for coil 2 plus 0x8000 for coil 15
        // gives the 0x8004 expected below.
        coils[2] = coils[15] = 1;
        bench.station.setCoils(0, coils);
        bench.select(1);
        ModalAnswerer answer;
        bench.ui.actionUpload->trigger();
        QCOMPARE(bench.log(), QStringList{"Upload output bit/value is completed. Target: M1"});
        QCOMPARE(bench.outputs().projectOutputs(), 0x8004u);
        QCOMPARE(bench.row(2)->text(3), QStringLiteral("1"));
        QCOMPARE(bench.row(2)->text(2), QStringLiteral("1"));
        QCOMPARE(bench.row(3)->text(3), QStringLiteral("0"));
        QCOMPARE(answer.boxes().size(), 0);
    }

    void monitoringOnce()
    {
        Bench bench;
        QVERIFY(bench.station.start());
        // Registers are unsigned, so -100 travels as 65436. Row 1 has to turn it back into a
        // signed number.
        bench.station.setRegisters(0, {100, quint16(-100), 0, 7});
        bench.select(2);
        // Monitoring may change online values only; the project word is kept here to prove that it
        // stays as it was.
        const quint32 before = bench.outputs().projectOutputs();
        bench.ui.actionMonitoring_Once->trigger();
        QCOMPARE(bench.log(), QStringList{"Monitor output bit is completed. Target: M2"});
        QCOMPARE(bench.row(0)->text(2), QStringLiteral("100"));
        QCOMPARE(bench.row(1)->text(2), QStringLiteral("-100"));
        QCOMPARE(bench.row(3)->text(2), QStringLiteral("7"));
        QCOMPARE(bench.outputs().projectOutputs(), before);
    }

    // A double-click on the I/O view edits by the kind of the selected project-tree row.
    void doubleClickEdits()
    {
        Bench bench;
        bench.select(1);
        // Column 3 holds the project value. On a module row the double-click flips a single
        // output, so channel 3 turns 0 into 0x8.
        const QModelIndex output = bench.io->indexFromItem(bench.row(3), 3);
        Q_EMIT bench.io->doubleClicked(output);
        QCOMPARE(bench.outputs().projectOutputs(), 0x8u);
        QCOMPARE(bench.row(3)->text(3), QStringLiteral("1"));

        bench.select(-1);
        // With the coupler selected the same gesture opens a line editor for the module's whole
        // word. The typed "ff00" needs no prefix and replaces the earlier 0x8 entirely.
        Q_EMIT bench.io->doubleClicked(bench.io->indexFromItem(bench.row(1), 3));
        auto *editor = qobject_cast<QLineEdit *>(bench.io->itemWidget(bench.row(1), 3));
        QVERIFY(editor);
        editor->setText(QStringLiteral("ff00"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(bench.outputs().projectOutputs(), 0xFF00u);
        QCOMPARE(bench.row(1)->text(3), QStringLiteral("0xFF00"));

        QVERIFY(!bench.io->editingItem());
    }

    // A channel's Reset on the parameter tab sends the command to the module's slot and
    // the window reads the parameters again: the button is then labelled with the value.
    void resetRereadsParameters()
    {
        Bench bench;
        QVERIFY(bench.station.start());
        const int slot = 2;
        // Four different values show which channel the window reads back: "#1" is the second one,
        // so its button has to end up labelled 6.
        bench.station.setRegisters(analogRegister(slot, 34), {5, 6, 7, 8}); // InputMaxValue
        bench.ui.tabWidget->setCurrentIndex(2);
        bench.ui.device_treeWidget->setCurrentItem(bench.ui.device_treeWidget->couplerItem(0)->child(slot));
        const QList<QTreeWidgetItem *> found = bench.ui.parameter_treeWidget->findItems(
            QStringLiteral("Input Maximum Value #1"), Qt::MatchExactly | Qt::MatchRecursive, 0);
        QCOMPARE(found.size(), 1);
        QWidget *cell = bench.ui.parameter_treeWidget->itemWidget(found[0], 2);
        QVERIFY(cell);
        bench.station.clearRequests();
        ModalAnswerer answer;
        QTest::mouseClick(cell->findChild<QPushButton *>(), Qt::LeftButton);
        QCOMPARE(bench.station.requestTexts().at(0), std::string("fc16 12176 1 [0x0011]"));
        QTRY_VERIFY(cell->findChild<QLabel *>() && cell->findChild<QLabel *>()->text() == QStringLiteral("6"));
        QCOMPARE(answer.boxes().size(), 0);
    }

    // While monitoring runs, each tick reads the shown module again.
    void monitoringRefreshesTheView()
    {
        Bench bench;
        QVERIFY(bench.station.start());
        bench.select(0);
        ModalAnswerer answer;
        bench.ui.actionStart_Monitoring->trigger();
        QVERIFY(bench.log().contains(QStringLiteral("Monitor is started.")));
        Bits inputs(16, 0);
        inputs[5] = 1;
        // The inputs change only after monitoring has started, so the new value can reach row 5
        // only through a later read.
        bench.station.setDiscreteInputs(0, inputs);
        QTRY_COMPARE_WITH_TIMEOUT(bench.row(5)->text(2), QStringLiteral("1"), 5000);
        QCOMPARE(bench.row(4)->text(2), QStringLiteral("0"));
        inputs[5] = 0;
        inputs[4] = 1;
        bench.station.setDiscreteInputs(0, inputs);
        QTRY_COMPARE_WITH_TIMEOUT(bench.row(4)->text(2), QStringLiteral("1"), 5000);
        // No waiting here: the read that set row 4 must also have cleared row 5.
        QCOMPARE(bench.row(5)->text(2), QStringLiteral("0"));

        // A station that goes away is logged quietly, without a box.
        bench.station.stop();
        // Counted after the station stops, so the wait below ends only when a new entry is logged.
        const int logged = bench.log().size();
        QTRY_VERIFY_WITH_TIMEOUT(bench.log().size() > logged, 5000);
        QVERIFY(bench.log().contains(
            QStringLiteral("Failed to connect to network coupler. Please check field of IP is correct. Target: %1.")
                .arg(station_name)));
        QCOMPARE(answer.boxes().size(), 0);

        // Stopping asks for confirmation, and the answer must be lined up before trigger() because
        // a modal box blocks until it is closed.
        answer.box(QMessageBox::Yes);
        bench.stopMonitoring->trigger();
        QVERIFY(bench.log().contains(QStringLiteral("Monitoring is stopped.")));
    }
};

QTEST_MAIN(TestIOWindow)
#include "tst_io_window.moc"
