// The two IP change dialogs: entry and refusals, offline changes, and online changes that
// read a simulated station over Modbus and reach its discovery responder by broadcast
// inside a private network namespace.
#include "tests/station/DiscoveryNetwork.h"
#include "tests/station/DiscoveryResponder.h"
#include "base/LogTableWidget.h"
#include "tests/support/ModalAnswerer.h"
#include "model/NetworkAdapter.h"
#include "comm/dialogs/NetworkSettingDlg.h"
#include "comm/dialogs/RemoteModifyIP.h"
#include "tests/support/log_texts.h"
#include "tests/station/SimulatedCoupler.h"
#include "base/IPWidget.h"
#include "tests/station/ipv4_host_address.h"

#include <QApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The online tests give this address to the coupler and to the responder alike, so that both act
// as one device.
const std::array<uint8_t, 6> station_mac = {0x00, 0x60, 0xe9, 0x0a, 0x0b, 0x0c};

// Reads the four entry fields straight from the widgets, named by the prefix and 1 to 4, so it
// shows what a user would see and not what ip() computes. A missing field would crash the test,
// because the pointer is not checked.
QString entries(RemoteModifyIP &dialog, const QString &prefix)
{
    QStringList texts;
    for (int i = 1; i <= 4; ++i)
        texts << dialog.findChild<QLineEdit *>(prefix + QString::number(i))->text();
    return texts.join('.');
}

// setText() is not held back by a validator, so letters can be entered here that typing would
// refuse. A text with fewer than four parts leaves the remaining fields empty, because value()
// returns an empty string past the end.
void setEntries(RemoteModifyIP &dialog, const QString &prefix, const QString &text)
{
    const QStringList parts = text.split('.');
    for (int i = 1; i <= 4; ++i)
        dialog.findChild<QLineEdit *>(prefix + QString::number(i))->setText(parts.value(i - 1));
}

// The dialog returns its addresses as 32-bit values in network byte order, which this turns back
// into dotted text.
QString networkText(std::uint32_t value)
{
    return station::ipv4_from_network(value).toString();
}

NetworkAdapter::network_adapter_t makeAdapter(const char *ip)
{
    auto adapter = std::make_shared<NetworkAdapter>();
    adapter->name = "Line 3";
    adapter->ip = ip;
    adapter->modelCode = NetworkAdapter::BaseModelCode;
    return adapter;
}

// Returns null when the dialog has no such widget. The callers use the result unchecked.
IPWidget *ipWidget(NetworkSettingDlg &dialog, const char *name)
{
    return dialog.findChild<IPWidget *>(QLatin1String(name));
}

} // namespace

class TestIpDialogs : public QObject
{
    Q_OBJECT
private:
    // One log for all the tests. init() removes its rows, so lastLog() sees only what the current
    // test wrote. It has no parent, hence the delete in cleanupTestCase().
    LogTableWidget *log = nullptr;

    QString lastLog() const { return log_texts::last(*log); }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("Ondrix");
        // Comes before all the tests, since the online ones depend on this network and one of them
        // switches its adapters off.
        station::requireDiscoveryNetwork();
        log = new LogTableWidget;
        log->setColumnCount(3);
    }
    void cleanupTestCase() { delete log; }
    void init() { log->setRowCount(0); }

    void remoteModifyIp_presetAndValues()
    {
        RemoteModifyIP dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("RemoteModifyIP"));
        const std::uint8_t mask[4] = {255, 255, 255, 0};
        const std::uint8_t gateway[4] = {192, 168, 1, 254};
        // The line break at the end must not reach the fourth field, which has to read "10".
        dialog.set_address("192.168.1.10\n", mask, gateway);  // as the scan hands it over
        QCOMPARE(entries(dialog, "ip"), QStringLiteral("192.168.1.10"));
        QCOMPARE(entries(dialog, "mask"), QStringLiteral("255.255.255.0"));
        QCOMPARE(entries(dialog, "gateway"), QStringLiteral("192.168.1.254"));
        QCOMPARE(networkText(dialog.ip()), QStringLiteral("192.168.1.10"));
        QCOMPARE(networkText(dialog.mask()), QStringLiteral("255.255.255.0"));
        QCOMPARE(networkText(dialog.gateway()), QStringLiteral("192.168.1.254"));
        // A sample across the three groups, to show that fields of each group take at most three
        // characters and have an integer validator.
        for (const char *name : {"ip1", "mask4", "gateway1", "gateway4"}) {
            auto *edit = dialog.findChild<QLineEdit *>(name);
            QCOMPARE(edit->maxLength(), 3);
            QVERIFY(qobject_cast<const QIntValidator *>(edit->validator()));
        }
        // One unreadable field makes the whole address invalid. The result is all ones, the same
        // bits as 255.255.255.255.
        dialog.findChild<QLineEdit *>("gateway2")->setText("ab");
        QCOMPARE(dialog.gateway(), std::uint32_t(0xffffffffu));
        // Read as octal, "010" would be 8. The leading zero must be ignored so that the result is
        // 10.
        setEntries(dialog, "ip", "010.1.2.3");  // decimal, never octal
        QCOMPARE(networkText(dialog.ip()), QStringLiteral("10.1.2.3"));
    }

    void remoteModifyIp_apply_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        // Part of the expected warning text. An empty value means that the dialog must accept the
        // entries without showing a box.
        QTest::addColumn<QString>("refusal");
        QTest::newRow("good") << "192.168.1.20" << "255.255.255.0" << "192.168.1.1" << "";
        QTest::newRow("no gateway") << "192.168.1.20" << "255.255.0.0" << "0.0.0.0" << "";
        QTest::newRow("any address") << "0.0.0.0" << "255.255.255.0" << "0.0.0.0" << "cannot be the IP address";
        QTest::newRow("broadcast") << "255.255.255.255" << "255.255.255.0" << "0.0.0.0" << "cannot be the IP address";
        QTest::newRow("multicast") << "224.0.0.5" << "255.255.255.0" << "0.0.0.0" << "multicast";
        // Splitting "192.168.1." yields an empty fourth part, so the last field stays blank.
        QTest::newRow("incomplete") << "192.168.1." << "255.255.255.0" << "0.0.0.0" << "not a valid IP address";
        // In binary, the ones of a mask must come first without a break. Here a zero byte lies
        // between two bytes of ones.
        QTest::newRow("mask with a gap") << "192.168.1.20" << "255.0.255.0" << "0.0.0.0" << "contiguous";
        QTest::newRow("gateway letters") << "192.168.1.20" << "255.255.255.0" << "a.b.c.d" << "not a valid gateway";
    }
    void remoteModifyIp_apply()
    {
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(QString, refusal);
        RemoteModifyIP dialog;
        setEntries(dialog, "ip", ip);
        setEntries(dialog, "mask", mask);
        setEntries(dialog, "gateway", gateway);
        // show() returns at once, unlike exec(), so the test can click and then read result()
        // itself.
        dialog.show();
        ModalAnswerer answer;
        // The answer has to be prepared before the click, because a modal box runs its own event
        // loop and the click does not return until the box is closed.
        if (!refusal.isEmpty())
            answer.box(QMessageBox::Ok);
        QTest::mouseClick(dialog.findChild<QPushButton *>("ApplyButton"), Qt::LeftButton);
        if (refusal.isEmpty()) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // Shows that good entries are taken silently, with no box of any kind.
            QCOMPARE(answer.boxes().size(), 0);
        } else {
            QVERIFY(answer.waitUntilDone());
            QCOMPARE(answer.boxes().size(), 1);
            QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Warning);
            // Only a part of the text is compared, and the full text is printed on a mismatch.
            QVERIFY2(answer.boxes().at(0).text.contains(refusal), qPrintable(answer.boxes().at(0).text));
            QVERIFY(dialog.isVisible());  // stays open for a correction
        }
    }

    void remoteModifyIp_cancel()
    {
        RemoteModifyIP dialog;
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>("CancelButton"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void offline_changesTheProjectOnly()
    {
        auto adapter = makeAdapter("192.168.1.10");
        // The second argument selects online or offline mode. With false, no station is needed.
        NetworkSettingDlg dialog(adapter, false, log);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Change IP address(Offline)"));
        // Needed before the visibility checks: isVisible() is false for each child of a dialog
        // that is not shown, so the hidden fields would pass for the wrong reason.
        dialog.show();
        QVERIFY(ipWidget(dialog, "ip_widget")->isVisible());
        // Offline, only the address can be changed, so the MAC, mask and gateway fields and their
        // labels are hidden.
        for (const char *name : {"mac_label", "mac", "sm_label", "sm_widget", "gw_label", "gw_widget"})
            QVERIFY2(!dialog.findChild<QWidget *>(name)->isVisible(), name);
        QCOMPARE(ipWidget(dialog, "ip_widget")->text(), QByteArray("192.168.1.10"));

        ipWidget(dialog, "ip_widget")->setText("192.168.5.7");
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The dialog shares the adapter object with the test, so the change is visible here
        // directly.
        QCOMPARE(adapter->ip, std::string("192.168.5.7"));
        // The target carries the old address, so the text must be built from the address as it was
        // before the change.
        QCOMPARE(lastLog(), QStringLiteral("Change IP to 192.168.5.7 locally(Project only), Target: Line 3 (192.168.1.10)"));
    }

    void offline_refusesAddressAndCancelKeepsAll()
    {
        auto adapter = makeAdapter("192.168.1.10");
        NetworkSettingDlg dialog(adapter, false, log);
        dialog.show();
        ipWidget(dialog, "ip_widget")->setText("255.255.255.255");
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        // A refused address leaves the dialog open and writes nothing. The reject() further down
        // then closes it with the adapter and the log untouched.
        dialog.accept();
        QVERIFY(answer.waitUntilDone());
        QVERIFY(answer.boxes().at(0).text.contains("cannot be the IP address of a coupler"));
        QVERIFY(dialog.isVisible());
        dialog.reject();
        QCOMPARE(adapter->ip, std::string("192.168.1.10"));
        QCOMPARE(log->rowCount(), 0);
    }

    void online_unreachableFallsBackToOffline()
    {
        auto adapter = makeAdapter("127.0.0.5");  // nothing listens there
        ModalAnswerer answer;
        // Prepared before the dialog is built, because the connection is tried in the constructor
        // and the error box appears there.
        answer.box(QMessageBox::Ok);
        NetworkSettingDlg dialog(adapter, true, log);
        QVERIFY(answer.waitUntilDone());
        const QString text = QStringLiteral("Connection failed. cannot connect to Target: Line 3 IP: 127.0.0.5.\t"
                                            "IP changing only effect on this project.");
        QCOMPARE(answer.boxes().at(0).text, text);
        QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Critical);
        // The box and the log must carry the same text, including the tab between the sentences.
        QCOMPARE(lastLog(), text);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Change IP address(Offline)"));
        // After the failed connection the dialog goes on in offline mode, with the title and the
        // flag to match.
        QVERIFY(!dialog.is_online());
    }

    void online_changesTheStationAndTheProject()
    {
        SimulatedCoupler station("127.0.0.2");
        station.setIdentity(station_mac, {255, 255, 255, 0}, {127, 0, 0, 1}, "Line 3 station");
        QVERIFY(station.start());
        DiscoveryResponder::Identity identity;
        identity.address = "127.0.0.2";
        identity.mac = station_mac;
        DiscoveryResponder responder(identity);
        QVERIFY(responder.start());

        auto adapter = makeAdapter("127.0.0.2");
        NetworkSettingDlg dialog(adapter, true, log);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Change IP address"));
        // The fields are filled by the constructor from the station's identity, with the MAC in
        // upper-case hex pairs joined by hyphens.
        QCOMPARE(dialog.findChild<QLabel *>("mac")->text(), QStringLiteral("00-60-E9-0A-0B-0C"));
        QCOMPARE(ipWidget(dialog, "ip_widget")->text(), QByteArray("127.0.0.2"));
        QCOMPARE(ipWidget(dialog, "sm_widget")->text(), QByteArray("255.255.255.0"));
        QCOMPARE(ipWidget(dialog, "gw_widget")->text(), QByteArray("127.0.0.1"));

        ipWidget(dialog, "ip_widget")->setText("127.0.0.9");
        ipWidget(dialog, "sm_widget")->setText("255.255.0.0");
        ipWidget(dialog, "gw_widget")->setText("127.0.0.254");
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(adapter->ip, std::string("127.0.0.9"));
        // Online, the entry names all three settings, and the target is again the address before
        // the change.
        QCOMPARE(lastLog(), QStringLiteral("Change IP to 127.0.0.9, Submask to 255.255.0.0, Gateway to 127.0.0.254. "
                                           "Target: Line 3 (127.0.0.2)"));
        // The broadcast is handled apart from accept(), so the new address is awaited. Mask and
        // gateway are compared after it without a further wait.
        QTRY_COMPARE(responder.identity().address, std::string("127.0.0.9"));
        QCOMPARE(responder.identity().mask, (std::array<uint8_t, 4>{255, 255, 0, 0}));
        QCOMPARE(responder.identity().gateway, (std::array<uint8_t, 4>{127, 0, 0, 254}));
    }

    void online_nothingSentLeavesTheProject()
    {
        SimulatedCoupler station("127.0.0.2");
        station.setIdentity(station_mac, {255, 255, 255, 0}, {0, 0, 0, 0}, "");
        QVERIFY(station.start());
        auto adapter = makeAdapter("127.0.0.2");
        NetworkSettingDlg dialog(adapter, true, log);
        ipWidget(dialog, "ip_widget")->setText("127.0.0.9");

        // Switched off only after the dialog is built, so that it has already gone online and just
        // the sending fails.
        QVERIFY(station::setDiscoveryAdaptersUp(false));
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        dialog.accept();
        // Switched on again before the other checks, because a failed check returns at once and
        // would leave the network down for the tests that follow.
        QVERIFY(station::setDiscoveryAdaptersUp(true));
        QVERIFY(answer.waitUntilDone());
        QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Critical);
        QVERIFY(answer.boxes().at(0).text.startsWith("Failed to send the new IP settings"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The project follows only a change that was really sent, so adapter and station keep the
        // same address.
        QCOMPARE(adapter->ip, std::string("127.0.0.2"));
        QVERIFY(!lastLog().startsWith("Change IP"));
    }

    void online_macReadFailsChangesNothing()
    {
        SimulatedCoupler station("127.0.0.2");
        station.setIdentity(station_mac, {255, 255, 255, 0}, {0, 0, 0, 0}, "");
        QVERIFY(station.start());
        DiscoveryResponder::Identity identity;
        identity.mac = station_mac;
        DiscoveryResponder responder(identity);
        QVERIFY(responder.start());
        auto adapter = makeAdapter("127.0.0.2");
        NetworkSettingDlg dialog(adapter, true, log);
        ipWidget(dialog, "ip_widget")->setText("127.0.0.9");
        // Stopped between constructor and accept(): the dialog has opened online, but the station
        // can no longer be reached when accept() connects again for the MAC.
        station.stop();

        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        dialog.accept();
        QVERIFY(answer.waitUntilDone());
        QCOMPARE(answer.boxes().at(0).text,
                 QStringLiteral("Failed to connect to network coupler. Please check field of IP is correct. "
                                "Target: Line 3 (127.0.0.2)."));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(adapter->ip, std::string("127.0.0.2"));
        // Gives a broadcast time to arrive, so that the zero count means nothing was sent and not
        // that it was counted too early.
        QTest::qWait(50);
        QCOMPARE(responder.received(19).size(), 0);
    }
};

// This main creates a QApplication, which the dialogs need as widgets. The tests without widgets
// use the variant without a GUI.
QTEST_MAIN(TestIpDialogs)
#include "tst_ip_dialogs.moc"
