// The main window's Automatic Scan and Change IP commands against simulated couplers:
// discovery responders on 127.0.0.x reached by real broadcasts inside a private network
// namespace, each with a Modbus station at the same address.
#include "ui/DeviceTreeWidget.h"
#include "tests/ui/device_fixture.h"
#include "tests/ui/window_fixture.h"
#include "tests/station/DiscoveryNetwork.h"
#include "tests/station/DiscoveryResponder.h"
#include "base/IPWidget.h"
#include "base/LogTableWidget.h"
#include "tests/support/ModalAnswerer.h"
#include "model/NetworkAdapter.h"
#include "base/ProgramFolder.h"
#include "tests/station/SimulatedCoupler.h"
#include "ui/TavrelOndrix.h"
#include "comm/discovery/discovery.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace device_fixture;
using namespace window_fixture;

// Registers of the shipped profile.
constexpr int RegProductCode = 2000;
constexpr int RegDIFilterTime = 5000;

std::array<uint8_t, 6> mac(uint8_t tail)
{
    return {0x00, 0x60, 0xe9, 0x00, 0x01, tail};
}

// A coupler on the network: its discovery responder and its Modbus station at one address.
struct NetworkCoupler
{
    NetworkCoupler(const char *address, uint16_t reply_model, uint8_t mac_tail, const std::vector<uint16_t> &modules)
        : station(address), responder(identity(address, reply_model, mac_tail))
    {
        station.setIdentity(mac(mac_tail), {255, 255, 255, 0}, {127, 0, 0, 1}, "");
        station.setModules(modules);
        station.setRegister(RegProductCode, reply_model);
        station.setRegister(RegFirmware, 0x0101);
    }
    bool start() { return station.start() && responder.start(); }

    static DiscoveryResponder::Identity identity(const char *address, uint16_t model, uint8_t mac_tail)
    {
        DiscoveryResponder::Identity id;
        id.announcedName = model == NetworkAdapter::BaseModelCode ? "Kesto" : "Kesto-R";
        id.address = address;
        id.modelCode = model;
        id.mac = mac(mac_tail);
        id.gateway = {127, 0, 0, 1};
        return id;
    }

    SimulatedCoupler station;
    DiscoveryResponder responder;
};

} // namespace

class TestScanCommands : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TavrelOndrix> window;
    std::unique_ptr<ModalAnswerer> answer;

    DeviceTreeWidget *tree() { return part<DeviceTreeWidget>(*window, "device_treeWidget"); }
    QAction *action(const char *name) { return part<QAction>(*window, name); }
    NetworkAdapter::network_adapter_t couplerAt(const std::string &ip)
    {
        for (const auto &coupler : tree()->couplers()) {
            if (coupler->ip == ip)
                return coupler;
        }
        return nullptr;
    }

    // Whether the project counts as changed: New asks to save only then (and otherwise
    // clears the project, so this comes last in a test).
    void verifyModified(bool expected)
    {
        QVERIFY(action("actionNew")->isEnabled());
        QCOMPARE(answer->unexpected(), 0);
        answer = std::make_unique<ModalAnswerer>();
        answer->box(QMessageBox::Cancel);
        action("actionNew")->trigger();
        answer->waitUntilDone(300);
        const bool asked = !answer->boxes().isEmpty()
                           && answer->boxes().first().text == QStringLiteral("Project is modified. Do you want to save?");
        answer = std::make_unique<ModalAnswerer>(); // drops the answer New did not need
        QCOMPARE(asked, expected);
    }

    // Runs the scan dialog from the window: scan, close "Scanning Complete.", then OK with
    // the given choice. `boxes` more boxes are expected after OK (upload failures).
    void scan(bool overwrite, int boxes = 0)
    {
        answer->dialog([](QWidget *dialog) { part<QPushButton>(*dialog, "scan_button")->click(); });
        answer->dialog([](QWidget *) {}); // the progress dialog closes when the scan ends
        answer->box(QMessageBox::Ok);
        answer->dialog([overwrite](QWidget *dialog) {
            part<QRadioButton>(*dialog, overwrite ? "overwrite_radioButton" : "add_radioButton")->setChecked(true);
            clickOk(dialog);
        });
        for (int i = 0; i < boxes; ++i)
            answer->box(QMessageBox::Ok);
        action("actionAutomatic_Scan")->trigger();
        QVERIFY(answer->waitUntilDone(20000));
        QCOMPARE(answer->boxes().at(0).text, QStringLiteral("Scanning Complete."));
    }

    // Runs the window's Change IP command (online or offline) on the selected coupler.
    void changeIp(const char *action_name, const QString &ip, const QString &mask = QString(),
                  const QString &gateway = QString())
    {
        answer->dialog([=](QWidget *dialog) {
            part<IPWidget>(*dialog, "ip_widget")->setText(ip);
            if (!mask.isEmpty())
                part<IPWidget>(*dialog, "sm_widget")->setText(mask);
            if (!gateway.isEmpty())
                part<IPWidget>(*dialog, "gw_widget")->setText(gateway);
            clickOk(dialog);
        });
        action(action_name)->trigger();
        QVERIFY(answer->waitUntilDone());
    }

    void selectCoupler(int index)
    {
        tree()->clearSelection();
        tree()->topLevelItem(index)->setSelected(true);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
        program_folder::setOverride(QStringLiteral(ONDRIX_SOURCE_DATA));
        station::requireDiscoveryNetwork();
        QTRY_COMPARE_WITH_TIMEOUT(local_broadcast_addresses().size(), 3, 5000);
    }

    void init()
    {
        QSettings().clear();
        answer = std::make_unique<ModalAnswerer>();
        window = std::make_unique<TavrelOndrix>(QStringLiteral("en"));
        window->show();
    }

    void cleanup()
    {
        QCOMPARE(answer->unexpected(), 0);
        window.reset();
        answer.reset();
    }

    // Overwrite: the old project goes, every checked coupler comes with its modules and the
    // values read from its station; a station whose values cannot be read is still added.
    void scan_overwriteReadsValues()
    {
        tree()->newCoupler("Old", "192.168.1.10", NetworkAdapter::BaseModelCode);

        NetworkCoupler base("127.0.0.21", NetworkAdapter::BaseModelCode, 0x21, {DI16, DO16});
        base.station.setRegister(RegLifeGuardTime, 1234);
        base.station.setRegister(RegDIFilterTime, 7);
        // The station's product code wins over the model the discovery reply announced.
        NetworkCoupler renamed("127.0.0.22", NetworkAdapter::BuiltInIOModelCode, 0x22, {DI16});
        renamed.station.setRegister(RegProductCode, NetworkAdapter::HighSpeedModelCode);
        // Its identity and modules can be read, its parameters cannot.
        NetworkCoupler failing("127.0.0.23", NetworkAdapter::BaseModelCode, 0x23, {DO16});
        failing.station.setRegister(RegProductCode, NetworkAdapter::HighSpeedModelCode);
        failing.station.setRegister(RegLifeGuardTime, 999);
        failing.station.answerException(2, 3, RegLifeGuardTime, RegLifeGuardTime);
        for (NetworkCoupler *coupler : {&base, &renamed, &failing})
            QVERIFY2(coupler->start(), qPrintable(coupler->responder.errorString()));

        scan(true, 1);
        QCOMPARE(answer->boxes().last().icon, QMessageBox::Critical);
        QCOMPARE(answer->boxes().last().text,
                 QStringLiteral("Failed to connect to network coupler. Please check field of IP is correct. "
                                "Target: Kesto (127.0.0.23)."));

        QCOMPARE(tree()->topLevelItemCount(), 3);
        QVERIFY(!couplerAt("192.168.1.10"));

        const auto first = couplerAt("127.0.0.21");
        QVERIFY(first);
        QCOMPARE(first->modelCode, NetworkAdapter::BaseModelCode);
        QCOMPARE(first->couplerParameterValues.value("LifeGuardTime")->word(0), quint16(1234));
        QCOMPARE(first->channelParameterValues.value("DIFilterTime")->word(0), quint16(7));

        const auto second = couplerAt("127.0.0.22");
        QVERIFY(second);
        QCOMPARE(second->modelCode, NetworkAdapter::HighSpeedModelCode);
        QCOMPARE(second->modules.size(), size_t(3));

        const auto third = couplerAt("127.0.0.23");
        QVERIFY(third);
        QCOMPARE(third->modelCode, NetworkAdapter::BaseModelCode);
        QCOMPARE(third->couplerParameterValues.value("LifeGuardTime")->word(0), quint16(0));
        QCOMPARE(third->modules.size(), size_t(1));

        for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
            DeviceTreeWidgetItem *item = tree()->couplerItem(i);
            QCOMPARE(item->text(0), item->coupler()->displayName());
            QCOMPARE(item->childCount(), int(item->coupler()->modules.size()));
            for (int k = 0; k < item->childCount(); ++k)
                QCOMPARE(item->childItem(k)->module(), item->coupler()->modules.at(size_t(k)));
        }
        // The last coupler added is selected and the actions follow it.
        QCOMPARE(tree()->selectedItem(), tree()->couplerItem(2));
        QVERIFY(action("actionChange_IP")->isEnabled());
        verifyModified(true);
    }

    // Add: the project stays and the found couplers follow it; Cancel changes nothing.
    void scan_appendKeepsProject()
    {
        tree()->newCoupler("Old", "192.168.1.10", NetworkAdapter::BaseModelCode);
        NetworkCoupler found("127.0.0.24", NetworkAdapter::BaseModelCode, 0x24, {DI16});
        QVERIFY(found.start());

        answer->dialog([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
        action("actionAutomatic_Scan")->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(treeTexts(*window), QStringList{"Old (192.168.1.10)"});
        QCOMPARE(found.responder.received().size(), 0);

        scan(false);
        QCOMPARE(treeTexts(*window), (QStringList{"Old (192.168.1.10)", "Kesto (127.0.0.24)", "  LM-101"}));
        verifyModified(true);
    }

    // Online: the new settings reach the station by discovery, the log names the coupler
    // by its old address, the row shows the new one and the project counts as changed (its
    // file still names the old address).
    void changeIp_onlineChangesTheStation()
    {
        NetworkCoupler coupler("127.0.0.25", NetworkAdapter::BaseModelCode, 0x25, {});
        QVERIFY(coupler.start());
        tree()->newCoupler("Line 5", "127.0.0.25", NetworkAdapter::BaseModelCode);
        selectCoupler(0);

        changeIp("actionChange_IP", "127.0.0.26", "255.255.0.0", "127.0.0.254");
        QCOMPARE(lastLog(*window), QStringLiteral("Change IP to 127.0.0.26, Submask to 255.255.0.0, Gateway to 127.0.0.254. "
                                           "Target: Line 5 (127.0.0.25)"));
        QTRY_COMPARE(coupler.responder.identity().address, std::string("127.0.0.26"));
        QCOMPARE(coupler.responder.identity().mask, (std::array<uint8_t, 4>{255, 255, 0, 0}));
        QCOMPARE(coupler.responder.identity().gateway, (std::array<uint8_t, 4>{127, 0, 0, 254}));
        QCOMPARE(treeTexts(*window), QStringList{"Line 5 (127.0.0.26)"});
        QCOMPARE(tree()->couplers().at(0)->ip, std::string("127.0.0.26"));
        verifyModified(true);
    }

    // Offline: only the project changes, and counts as changed; the station is never
    // contacted; Cancel keeps all.
    void changeIp_offlineChangesTheProjectOnly()
    {
        NetworkCoupler coupler("127.0.0.27", NetworkAdapter::BaseModelCode, 0x27, {});
        QVERIFY(coupler.start());
        tree()->newCoupler("Line 7", "127.0.0.27", NetworkAdapter::BaseModelCode);
        selectCoupler(0);

        QString title;
        answer->dialog([&title](QWidget *dialog) {
            title = dialog->windowTitle();
            part<IPWidget>(*dialog, "ip_widget")->setText("127.0.0.29");
            static_cast<QDialog *>(dialog)->reject();
        });
        action("actionChange_IP_Offline")->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(title, QStringLiteral("Change IP address(Offline)"));
        QCOMPARE(treeTexts(*window), QStringList{"Line 7 (127.0.0.27)"});

        changeIp("actionChange_IP_Offline", "127.0.0.28");
        QCOMPARE(lastLog(*window), QStringLiteral("Change IP to 127.0.0.28 locally(Project only), Target: Line 7 (127.0.0.27)"));
        QCOMPARE(treeTexts(*window), QStringList{"Line 7 (127.0.0.28)"});
        QCOMPARE(coupler.station.connectionCount(), 0);
        QCOMPARE(coupler.responder.received().size(), 0);
        QCOMPARE(coupler.responder.identity().address, std::string("127.0.0.27"));
        verifyModified(true);
    }

    // The dialog accepted with the address the coupler has: nothing to save.
    void changeIp_sameAddressLeavesTheProjectUnchanged()
    {
        tree()->newCoupler("Line 8", "127.0.0.30", NetworkAdapter::BaseModelCode);
        selectCoupler(0);
        changeIp("actionChange_IP_Offline", "127.0.0.30");
        QCOMPARE(treeTexts(*window), QStringList{"Line 8 (127.0.0.30)"});
        verifyModified(false);
    }
};

QTEST_MAIN(TestScanCommands)
#include "tst_scan_commands.moc"
