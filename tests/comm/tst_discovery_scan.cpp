// The automatic scan dialog against simulated couplers: discovery responders on 127.0.0.x
// reached by real broadcasts in a private network namespace, Modbus stations behind some.
#include "comm/dialogs/AutomaticScanDlg.h"
#include "model/CouplerList.h"
#include "tests/station/DiscoveryNetwork.h"
#include "tests/station/DiscoveryResponder.h"
#include "base/LogTableWidget.h"
#include "tests/support/ModalAnswerer.h"
#include "model/ModuleList.h"
#include "tests/station/SimulatedCoupler.h"
#include "comm/discovery/discovery.h"
#include "tests/support/log_texts.h"
#include "tests/support/xml_names.h"
#include "model/remote_io_utils_xml_text.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include <map>
#include <memory>

namespace {

// The announced name follows the model, while the device name starts with "reply" so that a test
// can tell which source a displayed name came from. The MAC tail must differ between couplers in
// one scan. A test passes a version below the default of 100 to get a reply without the extra
// information.
DiscoveryResponder::Identity identity(const char *address, uint16_t model, uint8_t mac_tail,
                                      uint16_t version = 100)
{
    DiscoveryResponder::Identity id;
    id.announcedName = model == 2675 ? "Kesto-R" : "Kesto";
    id.address = address;
    id.modelCode = model;
    id.mac = {0x00, 0x60, 0xe9, 0x00, 0x00, mac_tail};
    id.mask = {255, 255, 255, 0};
    id.gateway = {127, 0, 0, 1};
    id.deviceName = std::string("reply ") + address;
    id.infoVersion = version;
    return id;
}

// Returns the first-column texts of the direct children from top to bottom, which for a coupler
// row are its modules in order.
QStringList childTexts(const QTreeWidgetItem *row)
{
    QStringList texts;
    for (int i = 0; i < row->childCount(); ++i)
        texts << row->child(i)->text(0);
    return texts;
}

} // namespace

// Drives the real dialog by mouse clicks and reads the outcome from its tree, its buttons and the
// log. Discovery responders supply the broadcast replies, and a SimulatedCoupler on the same
// address supplies the Modbus side; leaving that out makes a coupler that is found but can't be
// read. The log and the catalogs are shared by all tests, while each test gets a new dialog. Modal
// boxes are answered by a ModalAnswerer that is set up before the click that opens them.
class TestDiscoveryScan : public QObject
{
    Q_OBJECT
private:
    // One widget serves all tests: init() empties it, and cleanupTestCase() deletes it after the
    // last dialog that was given it is gone.
    LogTableWidget *log = nullptr;
    ModuleList::module_list_t modules;
    CouplerList::coupler_list_t couplers;
    // Replaced before each test and destroyed after it, so rows, selection and radio buttons don't
    // carry over.
    std::unique_ptr<AutomaticScanDlg> dialog;

    // Widgets are looked up by object name, so renaming one in the form makes these helpers return
    // null.
    QTreeWidget *tree() const { return dialog->findChild<QTreeWidget *>("treeWidget"); }
    QPushButton *button(const char *name) const { return dialog->findChild<QPushButton *>(name); }
    QPushButton *okButton() const
    {
        return dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
    }
    // Column 1 holds the IP address. Returns null if no coupler row has it, which the tests also
    // use to prove that a coupler isn't listed. After an address change the row has to be looked
    // up under the new address.
    QTreeWidgetItem *row(const QString &ip) const
    {
        for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
            if (tree()->topLevelItem(i)->text(1) == ip)
                return tree()->topLevelItem(i);
        }
        return nullptr;
    }
    QString lastLog() const { return log_texts::last(*log); }

    // Runs one scan to its end and answers the closing box; returns that box's text.
    QString scan()
    {
        // Answers are queued in the order the windows are expected: first the progress dialog,
        // then the closing box.
        ModalAnswerer answer;
        answer.dialog([](QWidget *) {});  // the progress dialog stays until the scan ends
        answer.box(QMessageBox::Ok);
        QTest::mouseClick(button("scan_button"), Qt::LeftButton);
        // On a timeout a text is returned that matches no expected message, so the caller's
        // comparison fails with a readable reason.
        if (!answer.waitUntilDone(15000))
            return QStringLiteral("no closing box");
        return answer.boxes().isEmpty() ? QString() : answer.boxes().last().text;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("Ondrix");
        station::requireDiscoveryNetwork();
        QTRY_COMPARE_WITH_TIMEOUT(local_broadcast_addresses().size(), 3, 5000);
        log = new LogTableWidget;
        log->setColumnCount(3);
        const QString folder = QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/");
        // The module list must be loaded first because the coupler list is built from it.
        modules = std::make_shared<ModuleList>(folder + "RemoteIOModules.csv");
        couplers = std::make_shared<CouplerList>(modules, folder + "remote-io-coupler.csv");
    }
    void cleanupTestCase() { delete log; }
    void init()
    {
        // Emptied so that tests counting log rows see just the lines of their own scan.
        log->setRowCount(0);
        dialog = std::make_unique<AutomaticScanDlg>(log);
        // Both catalogs are handed over before any scan starts; the scan needs them to recognize
        // model codes and to name modules.
        dialog->set_module_list(modules);
        dialog->set_coupler_list(couplers);
        dialog->show();
    }
    void cleanup() { dialog.reset(); }

    void form()
    {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Automatic Scan"));
        // As the scan tests read them, the columns are name, IP address, MAC, mask, gateway and
        // the modify button.
        QCOMPARE(tree()->columnCount(), 6);
        QCOMPARE(tree()->headerItem()->text(4), QStringLiteral("Gateway"));
        // Nothing is listed or selected yet, so there is nothing to accept or to blink.
        QVERIFY(!okButton()->isEnabled());
        QVERIFY(!button("blink_button")->isEnabled());
        QVERIFY(dialog->is_overwrite());
    }

    // Five couplers cover the possible outcomes of a scan: two are read completely, one is listed
    // in red, and two don't appear at all. The later steps build on the resulting rows, so their
    // order matters.
    void scan_listsReadsAndMarks()
    {
        SimulatedCoupler base("127.0.0.2");
        base.setIdentity({0x00, 0x60, 0xe9, 0x00, 0x00, 0x02}, {255, 255, 255, 0}, {127, 0, 0, 1}, "Line A");
        // These module codes appear in the tree as LM-101 and LM-102.
        base.setModules({340, 849});
        SimulatedCoupler builtIn("127.0.0.7");
        // The empty device name forces the dialog to fall back to the name announced in the
        // discovery reply.
        builtIn.setIdentity({0x00, 0x60, 0xe9, 0x00, 0x00, 0x07}, {255, 255, 0, 0}, {127, 0, 0, 1}, "");
        builtIn.setModules({593});
        QVERIFY(base.start() && builtIn.start());

        DiscoveryResponder a(identity("127.0.0.2", 1794, 0x02));
        DiscoveryResponder red(identity("127.0.0.3", 2675, 0x03));          // no Modbus
        DiscoveryResponder unknown(identity("127.0.0.4", 9999, 0x04));      // not in the catalog
        DiscoveryResponder old(identity("127.0.0.6", 1794, 0x06, 99));      // no Modbus, no extras
        DiscoveryResponder r(identity("127.0.0.7", 2675, 0x07));
        for (DiscoveryResponder *responder : {&a, &red, &unknown, &old, &r})
            QVERIFY2(responder->start(), qPrintable(responder->errorString()));

        QCOMPARE(scan(), QStringLiteral("Scanning Complete."));
        QCOMPARE(lastLog(), QStringLiteral("Auto scan is successfully completed."));
        // Each round reaches the responder three times, once per adapter address, so four rounds
        // give at least 12 searches.
        QVERIFY(a.received(2).size() >= 3 * 4);  // searched again every 500 ms
        QVERIFY(unknown.received(3).size() > 0); // acknowledged, never listed

        QCOMPARE(tree()->topLevelItemCount(), 3);  // every coupler once
        QTreeWidgetItem *first = row("127.0.0.2");
        QVERIFY(first);
        QCOMPARE(first->text(0), QStringLiteral("Line A"));
        QCOMPARE(first->text(2), QStringLiteral("00-60-E9-00-00-02"));
        QCOMPARE(first->text(3), QStringLiteral("255.255.255.0"));
        QCOMPARE(first->text(4), QStringLiteral("127.0.0.1"));
        QCOMPARE(first->checkState(0), Qt::Checked);
        QCOMPARE(childTexts(first), QStringList({"LM-101", "LM-102"}));
        auto *modify = qobject_cast<QPushButton *>(tree()->itemWidget(first, 5));
        QVERIFY(modify && modify->isEnabled());
        QCOMPARE(modify->text(), QStringLiteral("modify"));

        QTreeWidgetItem *withBuiltIn = row("127.0.0.7");
        QVERIFY(withBuiltIn);
        QCOMPARE(withBuiltIn->text(0), QStringLiteral("Kesto-R"));  // no device name set
        // Model 2675 has two built-in entries that come before the one plugged-in module.
        QCOMPARE(childTexts(withBuiltIn), QStringList({"Built-in I/O", "Built-in I/O", "LM-104"}));

        QTreeWidgetItem *unreachable = row("127.0.0.3");
        QVERIFY(unreachable);
        // With no station to read from, name and MAC come from the discovery reply alone.
        QCOMPARE(unreachable->text(0), QStringLiteral("reply 127.0.0.3"));
        QCOMPARE(unreachable->text(2), QStringLiteral("00-60-E9-00-00-03"));
        QCOMPARE(unreachable->foreground(0).color(), QColor("#FF0000"));
        QCOMPARE(unreachable->foreground(1).color(), QColor("#FF0000"));
        QVERIFY(!(unreachable->flags() & Qt::ItemIsUserCheckable));
        QCOMPARE(unreachable->childCount(), 0);
        QVERIFY(!row("127.0.0.4") && !row("127.0.0.6"));

        QVERIFY(okButton()->isEnabled());
        // The OK button follows the check marks: clearing them all disables it, and setting them
        // enables it again.
        QTest::mouseClick(button("unselect_all_pushButton"), Qt::LeftButton);
        QVERIFY(!okButton()->isEnabled());
        QVERIFY(dialog->get_network_adapters().empty());
        QTest::mouseClick(button("select_all_pushButton"), Qt::LeftButton);
        QVERIFY(okButton()->isEnabled());
        // Selecting all must skip the red row, since a coupler that couldn't be read has no
        // modules to hand over.
        QCOMPARE(unreachable->checkState(0), Qt::Unchecked);

        const auto adapters = dialog->get_network_adapters();
        QCOMPARE(adapters.size(), size_t(2));
        for (const auto &adapter : adapters) {
            const bool isBase = adapter->ip == "127.0.0.2";
            QCOMPARE(adapter->modelCode, isBase ? 1794 : 2675);
            QCOMPARE(adapter->modules.size(), size_t(isBase ? 2 : 3));
            QCOMPARE(adapter->name, std::string(isBase ? "Line A" : "Kesto-R"));
            // A scanned module has no name of its own yet, so it starts with its model name.
            QCOMPARE(adapter->modules.back()->userName(), adapter->modules.back()->modelName());
        }
        // The adapters are returned in the order of their rows, so the project gets them as the
        // user sees them.
        QCOMPARE(tree()->indexOfTopLevelItem(row(QString::fromStdString(adapters[0]->ip)))
                     < tree()->indexOfTopLevelItem(row(QString::fromStdString(adapters[1]->ip))),
                 true);
        QCOMPARE(dialog->is_overwrite(), true);
        dialog->findChild<QRadioButton *>("add_radioButton")->setChecked(true);
        QCOMPARE(dialog->is_overwrite(), false);

        // Blink goes to the selected coupler only.
        tree()->setCurrentItem(first);
        QVERIFY(button("blink_button")->isEnabled());
        // A module row is not a coupler, so selecting one disables the blink button even though
        // its parent could blink.
        tree()->setCurrentItem(first->child(0));
        QVERIFY(!button("blink_button")->isEnabled());
        tree()->setCurrentItem(first);
        QTest::mouseClick(button("blink_button"), Qt::LeftButton);
        // One click sends one request per adapter address, and the coupler counts all three.
        QTRY_COMPARE(a.blinkCount(), 3);
        QCOMPARE(red.blinkCount(), 0);

        // A red row can still be given a new address; unreachable there too, it stays red
        // with the new values.
        {
            ModalAnswerer answer;
            // The answer is queued before the click, because the modify dialog is modal and has to
            // be filled in while it is open. It must start with the row's current address, so the
            // last octet reads 3.
            answer.dialog([](QWidget *widget) {
                auto *modify = qobject_cast<QDialog *>(widget);
                QCOMPARE(modify->findChild<QLineEdit *>("ip4")->text(), QStringLiteral("3"));
                modify->findChild<QLineEdit *>("ip4")->setText("8");
                modify->findChild<QLineEdit *>("mask3")->setText("0");
                QTest::mouseClick(modify->findChild<QPushButton *>("ApplyButton"), Qt::LeftButton);
            });
            answer.box(QMessageBox::Ok);
            QTest::mouseClick(qobject_cast<QPushButton *>(tree()->itemWidget(unreachable, 5)), Qt::LeftButton);
            QVERIFY(answer.waitUntilDone());
            QCOMPARE(answer.boxes().last().text, QStringLiteral("IP data modify finish"));
        }
        QTRY_COMPARE(red.identity().address, std::string("127.0.0.8"));
        QCOMPARE(red.identity().mask, (std::array<uint8_t, 4>{255, 255, 0, 0}));
        // Looked up again by the new address, since the change may have replaced the row item.
        QTreeWidgetItem *moved = row("127.0.0.8");
        QVERIFY(moved);
        QCOMPARE(moved->text(3), QStringLiteral("255.255.0.0"));
        QCOMPARE(moved->foreground(0).color(), QColor("#FF0000"));

        // Moved to an address where a station answers, the row turns black and checkable.
        SimulatedCoupler there("127.0.0.9");
        // Has the same MAC as the red coupler because it plays that coupler at its new address. It
        // must be running before the change is applied, as the dialog tries to read the station
        // there.
        there.setIdentity({0x00, 0x60, 0xe9, 0x00, 0x00, 0x03}, {255, 255, 255, 0}, {127, 0, 0, 1}, "Moved");
        there.setModules({340});
        QVERIFY(there.start());
        ModalAnswerer again;
        again.dialog([](QWidget *widget) {
            widget->findChild<QLineEdit *>("ip4")->setText("9");
            QTest::mouseClick(widget->findChild<QPushButton *>("ApplyButton"), Qt::LeftButton);
        });
        again.box(QMessageBox::Ok);
        QTest::mouseClick(qobject_cast<QPushButton *>(tree()->itemWidget(moved, 5)), Qt::LeftButton);
        QVERIFY(again.waitUntilDone());
        QTreeWidgetItem *reached = row("127.0.0.9");
        QVERIFY(reached);
        QCOMPARE(reached->text(0), QStringLiteral("Moved"));
        QCOMPARE(reached->foreground(0).color(), QColor("#000000"));
        QCOMPARE(reached->checkState(0), Qt::Checked);
        // The two built-in entries show that the row kept its model 2675 through both moves; the
        // station itself lists a single module.
        QCOMPARE(childTexts(reached), QStringList({"Built-in I/O", "Built-in I/O", "LM-101"}));
        QCOMPARE(dialog->get_network_adapters().size(), size_t(3));
    }

    // Characters a project file cannot hold are replaced in a scanned name, whether it comes
    // from the station's device name or, without one, from the reply's announced name.
    void scan_replacesWhatAProjectCannotHold()
    {
        const auto names = xml_names::table(true);
        // These vectors keep every station and responder alive until the test ends; objects local
        // to the loop would be gone before the scan.
        std::vector<std::unique_ptr<SimulatedCoupler>> stations;
        std::vector<std::unique_ptr<DiscoveryResponder>> responders;
        std::map<std::string, QString> expected;
        for (int i = 0; i < int(names.size()); ++i) {
            for (const bool fromDevice : {true, false}) {
                const std::string ip = "127.0.0." + std::to_string(20 + 2 * i + (fromDevice ? 0 : 1));
                const uint8_t tail = uint8_t(20 + 2 * i + (fromDevice ? 0 : 1));
                auto station = std::make_unique<SimulatedCoupler>(ip);
                // An empty device name makes the scan use the announced name, so each of the two
                // sources is tested by itself.
                station->setIdentity({0x00, 0x60, 0xe9, 0x00, 0x01, tail}, {255, 255, 255, 0}, {127, 0, 0, 1},
                                     fromDevice ? names[i].name.toStdString() : std::string());
                QVERIFY(station->start());
                DiscoveryResponder::Identity id = identity(ip.c_str(), 1794, tail);
                id.announcedName = fromDevice ? "Kesto" : names[i].name.toStdString();
                auto responder = std::make_unique<DiscoveryResponder>(id);
                QVERIFY2(responder->start(), qPrintable(responder->errorString()));
                stations.push_back(std::move(station));
                responders.push_back(std::move(responder));
                expected[ip] = names[i].stored;
            }
        }
        QCOMPARE(scan(), QStringLiteral("Scanning Complete."));
        const auto adapters = dialog->get_network_adapters();
        // Just checked rows are returned, so this count also shows that every station was read.
        QCOMPARE(adapters.size(), expected.size());
        for (const auto &adapter : adapters) {
            // Checked before the lookup because operator[] on the map would quietly add an empty
            // entry for an unknown address.
            QVERIFY2(expected.count(adapter->ip), adapter->ip.c_str());
            QCOMPARE(QString::fromStdString(adapter->name), expected[adapter->ip]);
            QVERIFY(remote_io_utils::is_xml_text(QString::fromStdString(adapter->name)));
            // The list shows the name the project gets.
            QCOMPARE(row(QString::fromStdString(adapter->ip))->text(0), expected[adapter->ip]);
        }
    }

    // A station whose module count is more than a station can carry lists modules that
    // cannot be read: it shows as a found but unreadable coupler, not with unknown modules.
    void scan_impossibleModuleCount_unreadable()
    {
        SimulatedCoupler station("127.0.0.2");
        station.setModules({340, 849});
        // Set after setModules() so that the station claims 40 modules while it has two.
        station.setRegister(SimulatedCoupler::RegModuleCount, 40);
        QVERIFY(station.start());
        DiscoveryResponder a(identity("127.0.0.2", 1794, 0x02));
        QVERIFY(a.start());
        QCOMPARE(scan(), QStringLiteral("Scanning Complete."));
        QTreeWidgetItem *found = row("127.0.0.2");
        QVERIFY(found);
        QCOMPARE(found->foreground(0).color(), QColor("#FF0000"));
        QCOMPARE(found->childCount(), 0);
        QVERIFY(!(found->flags() & Qt::ItemIsUserCheckable));
        // The red row can't be checked, so the coupler doesn't get into the project.
        QVERIFY(dialog->get_network_adapters().empty());
    }

    // No responder is started, so the scan runs to its end without a reply and must report that in
    // both the box and the log.
    void scan_nothingFound()
    {
        QCOMPARE(scan(), QStringLiteral("Scanning Complete. No devices found."));
        QCOMPARE(lastLog(), QStringLiteral("Auto scan is successfully completed. No devices found."));
        QVERIFY(!okButton()->isEnabled());
        QVERIFY(button("scan_button")->isEnabled());
    }

    void scan_abort()
    {
        DiscoveryResponder a(identity("127.0.0.2", 1794, 0x02));
        QVERIFY(a.start());
        ModalAnswerer answer;
        answer.dialog([](QWidget *widget) {
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            QVERIFY(progress);
            QCOMPARE(progress->labelText(), QStringLiteral("Automatic Scanning..."));
            // Cancelling after 600 ms lets the scan get past its first 500 ms search interval, so
            // it is stopped while under way. The progress dialog is the timer's context, so the
            // call is dropped if the dialog is destroyed first.
            QTimer::singleShot(600, progress, [progress] { progress->cancel(); });
        });
        QTest::mouseClick(button("scan_button"), Qt::LeftButton);
        // The click returns while the scan is still running, and the button stays disabled to
        // prevent a second scan at the same time.
        QVERIFY(!button("scan_button")->isEnabled());
        QTRY_VERIFY(button("scan_button")->isEnabled());
        // The coupler may already have replied by now, but an aborted scan must not list it.
        QCOMPARE(tree()->topLevelItemCount(), 0);
        QVERIFY(!okButton()->isEnabled());
        // Long enough for a timer left running to show itself through a closing box or a log line,
        // which the next checks rule out.
        QTest::qWait(2000);  // the scan does not finish after all
        QCOMPARE(answer.boxes().size(), 0);
        QCOMPARE(log->rowCount(), 0);
    }

    // A tick that falls due while the progress dialog updates (its setValue() runs the event
    // loop) is dropped: the scan ends once, with one box and one log line.
    void scan_tickDueInsideTheProgressUpdate()
    {
        DiscoveryResponder a(identity("127.0.0.2", 1794, 0x02));
        QVERIFY(a.start());
        ModalAnswerer answer;
        AutomaticScanDlg *scan_dialog = dialog.get();
        answer.dialog([scan_dialog](QWidget *widget) {
            auto *bar = widget->findChild<QProgressBar *>();
            QVERIFY(bar);
            // The last tick's update: the tick queued here is delivered inside it.
            QObject::connect(bar, &QProgressBar::valueChanged, scan_dialog, [scan_dialog](int value) {
                // The range picks the progress update just before the end. The call is queued, so
                // it runs from the event loop inside setValue() and not directly from this
                // handler. The slot is invoked by name, so renaming "search" breaks this test at
                // run time, not when compiling.
                if (value >= 90 && value < 100)
                    QMetaObject::invokeMethod(scan_dialog, "search", Qt::QueuedConnection);
            });
        });
        answer.box(QMessageBox::Ok);
        QTest::mouseClick(button("scan_button"), Qt::LeftButton);
        QVERIFY(answer.waitUntilDone(15000));
        // Leaves time for a second ending, which would show up as another box or log row.
        QTest::qWait(300);
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes().at(0).text, QStringLiteral("Scanning Complete."));
        QCOMPARE(log->rowCount(), 1);
        QCOMPARE(tree()->topLevelItemCount(), 1);
    }

    void scan_noAdapter()
    {
        QVERIFY(station::setDiscoveryAdaptersUp(false));
        // The scan must start after the addresses are gone, or its first search could still be
        // sent.
        QTRY_COMPARE(local_broadcast_addresses().size(), 0);
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);  // the progress dialog goes before the box opens
        QTest::mouseClick(button("scan_button"), Qt::LeftButton);
        QVERIFY(answer.waitUntilDone());
        // Brought up again before the texts are checked, because a failing check returns from the
        // function at once and would leave the adapters down.
        QVERIFY(station::setDiscoveryAdaptersUp(true));
        QVERIFY(answer.boxes().last().text.contains("no network adapter could send the search"));
        QVERIFY(button("scan_button")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(local_broadcast_addresses().size(), 3, 5000);
    }
};

// The dialog and its widgets need a full QApplication, unlike the test of the bare discovery
// functions.
QTEST_MAIN(TestDiscoveryScan)
#include "tst_discovery_scan.moc"
