/*
 * Runs the remote_io_utils checks against a simulated coupler on loopback: reading and comparing
 * module codes, the online configuration check with its boxes and log, the firmware revision check
 * and the coupler's identity. One station, module catalogue and log table are set up once and
 * shared, and init() resets station and log before each test or data row. A test typically loads
 * registers, calls the function, then compares the result and the recorded Modbus requests. The
 * firmware tests also edit the process-wide ModbusAddressCollection, so each sets or removes the
 * record it depends on first.
 */
#include "comm/dialogs/CompareOfflineDlg.h"
#include "base/LogTableWidget.h"
#include "tests/support/ModalAnswerer.h"
#include "model/ModbusAddressCollection.h"
#include "tests/station/SimulatedCoupler.h"
#include "comm/modbus/connection_exception.h"
#include "comm/modbus/device_checks.h"
#include "comm/dialogs/online_config_check.h"
#include "comm/modbus/firmware_not_support_analog_module_exception.h"
#include "model/no_such_element_exception.h"
#include "tests/comm/station_fixture.h"

#include <QApplication>
#include <QTableWidget>
#include <QtTest>

#include <cerrno>

using Texts = std::vector<std::string>;
using Codes = std::vector<uint16_t>;
using namespace fixture;

// Needed for addColumn and QFETCH to carry a Codes value in test data; the macro has to stand
// outside the anonymous namespace.
Q_DECLARE_METATYPE(Codes)

namespace {

const char *const StationIp = "127.0.0.2";
// Repeated as 1100 in the expected request texts below, so both must change together.
constexpr int FirmwareRegister = 1100;

// The TextId must stay the one setProfileFirmwareRecord looks for, or old records would pile up in
// the profile. The length counts registers: 8 leads to the request "fc3 1100 8".
ModbusParameterAddress firmwareRecord(ModbusParameterAddress::DisplayType display, int length)
{
    ModbusParameterAddress record;
    record.TextId = QStringLiteral("FirmwareRevision");
    record.DisplayName = QStringLiteral("Firmware Revision");
    record.Address = FirmwareRegister;
    record.Length = length;
    record.Display = display;
    return record;
}

// Replaces the firmware record in the shared profile, or with nullptr just removes it. Removing
// before appending keeps repeated calls from leaving two records with the same TextId.
void setProfileFirmwareRecord(const ModbusParameterAddress *record)
{
    auto &parameters = ModbusAddressCollection::instance()->couplerParameters;
    const int index = parameters.indexOfTextId(QStringLiteral("FirmwareRevision"));
    if (index >= 0)
        parameters.removeAt(index);
    if (record)
        parameters.append(*record);
}

} // namespace

class TestDeviceChecks : public QObject
{
    Q_OBJECT

    SimulatedCoupler station{StationIp};
    ModuleList::module_list_t modules;
    // Stays null until initTestCase reaches its end, so the delete in cleanupTestCase is harmless
    // if station start-up fails first.
    LogTableWidget *log = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        std::string error;
        QVERIFY2(startStation(station, error), error.c_str());
        modules = catalog();
        QCOMPARE(modules->modules().size(), size_t(6));
        log = makeLog();
    }

    void cleanupTestCase() { delete log; }

    void init()
    {
        station.clearFaults();
        station.clearRequests();
        // Forty words cover the longest module list a row writes, so a row with a short list does
        // not see codes left by an earlier one.
        station.setRegisters(SimulatedCoupler::RegModuleIds, Codes(40, 0));
        log->setRowCount(0);
    }

    // The count is a column of its own, apart from the codes, so that a row can make the station
    // report a number that does not fit its list.
    void readModuleIds_data()
    {
        QTest::addColumn<Codes>("onStation");
        QTest::addColumn<int>("reportedCount");
        QTest::addColumn<Codes>("expected");
        QTest::addColumn<QStringList>("requests");
        // Request texts give function code, first register and number of registers. The count is
        // read first, and a count of 0 must lead to no second request.
        QTest::newRow("no module: one read")
            << Codes{} << 0 << Codes{} << QStringList{"fc3 10033 2"};
        QTest::newRow("three modules")
            << Codes{DI16, AI4, PM1} << 3 << Codes{DI16, AI4, PM1}
            << QStringList{"fc3 10033 2", "fc3 10001 3"};
        // A count beyond what a station can carry is not believed: at most 32 codes are read.
        QTest::newRow("count 40") << Codes(40, DO16) << 40 << Codes(32, DO16)
                                  << QStringList{"fc3 10033 2", "fc3 10001 32"};
        // The 33rd code is there to be left out, and the count has to come back as 65535, not as a
        // negative number.
        QTest::newRow("count 65535") << Codes(33, RTD4) << 65535 << Codes(32, RTD4)
                                     << QStringList{"fc3 10033 2", "fc3 10001 32"};
    }

    void readModuleIds()
    {
        QFETCH(Codes, onStation);
        QFETCH(int, reportedCount);
        QFETCH(Codes, expected);
        QFETCH(QStringList, requests);
        station.setRegisters(SimulatedCoupler::RegModuleIds, Codes(40, 0));
        station.setRegisters(SimulatedCoupler::RegModuleIds, onStation);
        // The count is read as two registers; the filler in the second would spoil the returned
        // value if it were taken into the count.
        station.setRegisters(SimulatedCoupler::RegModuleCount, {uint16_t(reportedCount), 0x7777});

        Codes ids{0xABCD}; // appended to, not replaced
        // The return value is the count as reported, not the number of codes appended: for "count
        // 40" it is 40 while only 32 codes arrive.
        QCOMPARE(remote_io_utils::read_module_ids(StationIp, ids), reportedCount);
        expected.insert(expected.begin(), 0xABCD);
        QCOMPARE(ids, expected);
        QStringList sent;
        for (const auto &text : station.requestTexts())
            sent << QString::fromStdString(text);
        QCOMPARE(sent, requests);
        // Count and codes have to be read over one connection.
        QCOMPARE(station.connectionCount(), 1);
    }

    // A match means that the project's list is a prefix of the station's: {DI16} matches {DI16,
    // AI4}, but not the other way round, and order counts.
    void compareModuleIds_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<Codes>("project");
        QTest::addColumn<Codes>("onStation");
        QTest::addColumn<bool>("match");
        QTest::newRow("equal") << 1794 << Codes{DI16, AI4} << Codes{DI16, AI4} << true;
        QTest::newRow("station has more") << 1794 << Codes{DI16} << Codes{DI16, AI4} << true;
        QTest::newRow("station has fewer") << 1794 << Codes{DI16, AI4} << Codes{DI16} << false;
        QTest::newRow("other order") << 1794 << Codes{DI16, AI4} << Codes{AI4, DI16} << false;
        QTest::newRow("no project module") << 1794 << Codes{} << Codes{RTD4} << true;
        QTest::newRow("built-in modules only") << 2675 << Codes{} << Codes{PM1} << true;
        QTest::newRow("built-ins skipped") << 2673 << Codes{DO16} << Codes{DO16} << true;
        // The station's codes are compared from the first one on, so DO16 meets BuiltIn at
        // position 0 and the row expects a mismatch.
        QTest::newRow("built-ins not on station") << 2675 << Codes{DO16} << Codes{BuiltIn, BuiltIn, DO16}
                                                  << false;
        // The project's single DI16 equals the station's first code, so only the station's count
        // of 33, above the limit of 32, can make this false.
        QTest::newRow("more than 32 on station") << 1794 << Codes{DI16} << Codes(33, DI16) << false;
    }

    void compareModuleIds()
    {
        QFETCH(int, model);
        QFETCH(Codes, project);
        QFETCH(Codes, onStation);
        QFETCH(bool, match);
        // Created with an empty list and filled afterwards, so anything the fixture adds for the
        // model stays ahead of the project's modules.
        auto adapter = coupler(*modules, StationIp, model, {});
        for (uint16_t code : project)
            adapter->modules.push_back(modules->createModule(code));
        station.setRegisters(SimulatedCoupler::RegModuleIds, onStation);
        station.setRegisters(SimulatedCoupler::RegModuleCount, {uint16_t(onStation.size())});
        QCOMPARE(remote_io_utils::compare_module_ids(adapter), match);
    }

    void compareModuleIds_unreachableCarriesTheCoupler()
    {
        auto adapter = coupler(*modules, "127.0.0.9", 1794, {DI16});
        try {
            remote_io_utils::compare_module_ids(adapter);
            QFAIL("no exception");
        } catch (const connection_exception &e) {
            QCOMPARE(e.adapter(), adapter);
            // The cause survives the re-raise.
            QCOMPARE(e.errorNumber(), ECONNREFUSED);
            QCOMPARE(e.cause(), std::string("Connection refused"));
        }
    }

    // The outcome is text because it has three values: the two return values and "exception". The
    // boxes and log lines are compared whole and in order, so a changed wording must be changed
    // here too.
    void checkOnlineConfig_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<Codes>("project");
        QTest::addColumn<Codes>("onStation");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("logged");
        const QString different = "Module setting is different between online and offline. "
                                  "Target: Station (127.0.0.2)";
        const QString unknown = "Detect unrecognized module(s). Please download newer version of "
                                "Ondrix.";
        QTest::newRow("equal") << StationIp << Codes{DI16, RTD4} << Codes{DI16, RTD4} << false
                               << "true" << QStringList{} << QStringList{};
        QTest::newRow("prefix") << StationIp << Codes{DI16} << Codes{DI16, RTD4} << false << "true"
                                << QStringList{} << QStringList{};
        QTest::newRow("different, quiet") << StationIp << Codes{DI16, AI4} << Codes{DI16, RTD4}
                                          << true << "false" << QStringList{}
                                          << QStringList{different};
        // The loud path shows two boxes and the comparison dialog, and logs the second box's text;
        // the quiet path above logs a different sentence instead.
        QTest::newRow("different")
            << StationIp << Codes{DI16, AI4} << Codes{DI16, RTD4} << false << "false"
            << QStringList{"Offline and online configuration is different. Please correct "
                           "problems according to next dialog.",
                           "Comparision completed. Configuration is different. Target: Station "
                           "(127.0.0.2)"}
            << QStringList{"Comparision completed. Configuration is different. Target: Station "
                           "(127.0.0.2)"};
        // Project and station hold the same codes, yet the result is false: an unrecognised module
        // in the project fails the check by itself. The message goes to a box here and to the log
        // when quiet.
        QTest::newRow("unrecognised") << StationIp << Codes{DI16, Unknown} << Codes{DI16, Unknown}
                                      << false << "false" << QStringList{unknown} << QStringList{};
        // Monitoring runs quiet: no box may block it.
        QTest::newRow("unrecognised, quiet") << StationIp << Codes{Unknown} << Codes{Unknown} << true
                                             << "false" << QStringList{} << QStringList{unknown};
        // A failed connection leaves the function as an exception, without a box or a log line.
        QTest::newRow("unreachable") << "127.0.0.9" << Codes{DI16} << Codes{DI16} << false
                                     << "exception" << QStringList{} << QStringList{};
    }

    void checkOnlineConfig()
    {
        QFETCH(QString, ip);
        QFETCH(Codes, project);
        QFETCH(Codes, onStation);
        QFETCH(bool, quiet);
        QFETCH(QString, outcome);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, logged);
        auto adapter = coupler(*modules, ip.toLatin1().constData(), 1794, {});
        for (uint16_t code : project)
            adapter->modules.push_back(modules->createModule(code));
        station.setRegisters(SimulatedCoupler::RegModuleIds, onStation);
        station.setRegisters(SimulatedCoupler::RegModuleCount, {uint16_t(onStation.size())});

        // The answers must be queued before the call, because modal windows block inside it until
        // something closes them.
        ModalAnswerer answer;
        for (int i = 0; i < boxes.size(); ++i)
            answer.box(QMessageBox::Ok);
        // -1 means that the dialog was never handled, which keeps it apart from a dialog with an
        // empty table.
        int dialogRows = -1;
        // Only the "different" row meets this condition; the unrecognised one expects a single box
        // and no dialog.
        if (outcome == "false" && !quiet && boxes.size() == 2) {
            answer.dialog([&](QWidget *widget) {
                auto *dialog = qobject_cast<CompareOfflineDlg *>(widget);
                // A failure here leaves only the lambda, not the test function, and dialogRows
                // stays at -1.
                QVERIFY(dialog);
                dialogRows = dialog->findChild<QTableWidget *>("tableWidget")->rowCount();
                dialog->accept();
            });
        }
        QString result;
        try {
            result = remote_io_utils::check_online_config(nullptr, adapter, modules, log, quiet)
                ? "true" : "false";
        } catch (const connection_exception &e) {
            result = "exception";
            QCOMPARE(e.adapter(), adapter);
        }
        QCOMPARE(result, outcome);
        // Together these two checks pin the number of windows: none beyond the queued answers, and
        // no answer left over.
        QCOMPARE(answer.unexpected(), 0);
        QCOMPARE(answer.pending(), 0);
        QStringList shown;
        for (const auto &box : answer.boxes()) {
            shown << box.text;
            QCOMPARE(box.title, QStringLiteral("Ondrix"));
        }
        QCOMPARE(shown, boxes);
        if (!boxes.isEmpty())
            QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Critical);
        if (dialogRows >= 0)
            QCOMPARE(dialogRows, 1); // the comparison ran before the dialog showed
        QCOMPARE(logTexts(*log), logged);
        // An unrecognised module stops the check before the station is asked.
        if (project.back() == Unknown)
            QCOMPARE(station.requests().size(), size_t(0));
    }

    void firmwareRevision_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<QString>("revision");
        QTest::addColumn<bool>("refused");
        const int text = ModbusParameterAddress::Text, version = ModbusParameterAddress::Version;
        QTest::newRow("1.0.0.9") << text << "1.0.0.9" << true;
        QTest::newRow("0.9.9.9") << text << "0.9.9.9" << true;
        QTest::newRow("1.0.1.0") << text << "1.0.1.0" << false;
        QTest::newRow("1.0.10.0") << text << "1.0.10.0" << false; // numbers, not text
        QTest::newRow("2.0.0.0") << text << "2.0.0.0" << false;
        QTest::newRow("not a version") << text << "beta" << true;
        QTest::newRow("1.0.10.0 as version word") << version << "1.0.10.0" << false;
        QTest::newRow("1.0.0.9 as version word") << version << "1.0.0.9" << true;
    }

    void firmwareRevision()
    {
        QFETCH(int, display);
        QFETCH(QString, revision);
        QFETCH(bool, refused);
        const ModbusParameterAddress record =
            firmwareRecord(ModbusParameterAddress::DisplayType(display), 8);
        setProfileFirmwareRecord(&record);
        std::vector<quint16> raw(16, 0);
        if (display == ModbusParameterAddress::Version) {
            const QStringList parts = revision.split('.');
            raw[0] = quint16(parts[0].toInt() << 12 | parts[1].toInt() << 8 | parts[2].toInt() << 4
                             | parts[3].toInt());
        } else {
            record.textToRaw(revision, raw.data());
        }
        station.setRegisters(FirmwareRegister, Codes(raw.begin(), raw.begin() + 8));

        auto modbus = tvr_modbus::connect(StationIp);
        // The unknown code is expected to be checked just like the two analog modules.
        for (qint32 code : {qint32(AI4), qint32(RTD4), qint32(Unknown)}) {
            bool thrown = false;
            try {
                remote_io_utils::check_firmware_revision(modbus, modules->createModule(code));
            } catch (const remote_io_utils::firmware_not_support_analog_module_exception &e) {
                thrown = true;
                // The exception carries the revision as dotted text, even when the register held
                // it as a packed word.
                QCOMPARE(QString::fromStdString(e.revision), revision);
            }
            QCOMPARE(thrown, refused);
        }
        // Three equal requests: the revision is read afresh for each module, not remembered from
        // the previous call.
        QCOMPARE(station.requestTexts(), Texts(3, "fc3 1100 8"));
        setProfileFirmwareRecord(nullptr);
    }

    void firmwareRevision_digitalAndMotionNeverChecked()
    {
        const ModbusParameterAddress record = firmwareRecord(ModbusParameterAddress::Text, 8);
        setProfileFirmwareRecord(&record);
        // Since zeros would be refused, getting through the three calls without an exception shows
        // that the revision was not judged, and the request count shows that it was not even read.
        // The last call passes an empty module pointer.
        station.setRegisters(FirmwareRegister, Codes(8, 0)); // would be refused
        auto modbus = tvr_modbus::connect(StationIp);
        remote_io_utils::check_firmware_revision(modbus, modules->createModule(DI16));
        remote_io_utils::check_firmware_revision(modbus, modules->createModule(PM1));
        remote_io_utils::check_firmware_revision(modbus, BaseModule::base_module_t());
        QCOMPARE(station.requests().size(), size_t(0));
        setProfileFirmwareRecord(nullptr);
    }

    void firmwareRevision_isBounded()
    {
        // A record longer than the register's 16 words: only 16 are read, the rest stays zero.
        const ModbusParameterAddress record = firmwareRecord(ModbusParameterAddress::Text, 40);
        setProfileFirmwareRecord(&record);
        // 0x3131 is the character '1' twice, so 16 words give the 32 characters expected below,
        // where the record's 40 words would give 80.
        station.setRegisters(FirmwareRegister, Codes(40, 0x3131));
        auto modbus = tvr_modbus::connect(StationIp);
        QCOMPARE(remote_io_utils::read_firmware_revision(modbus), std::string(32, '1'));
        QCOMPARE(station.requestTexts(), Texts{"fc3 1100 16"});
        setProfileFirmwareRecord(nullptr);
    }

    // Without a record in the profile the check throws instead of accepting the module. It takes
    // an analog module to show this, as digital ones pass without a read.
    void firmwareRevision_missingInProfile()
    {
        setProfileFirmwareRecord(nullptr);
        auto modbus = tvr_modbus::connect(StationIp);
        QVERIFY_THROWS_EXCEPTION(no_such_element_exception,
                                 remote_io_utils::check_firmware_revision(
                                     modbus, modules->createModule(AI4)));
    }

    void couplerInfo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("short name") << "Line 3" << "Line 3";
        // Fills the 16 name registers completely, two bytes each, which leaves no room for a
        // terminator.
        QTest::newRow("32 characters") << QString(32, 'N') << QString(32, 'N');
        // Nine characters but ten bytes, so the name has to be decoded as UTF-8 rather than byte
        // by byte.
        QTest::newRow("utf-8") << QString::fromUtf8("Halle Süd") << QString::fromUtf8("Halle Süd");
    }

    void couplerInfo()
    {
        QFETCH(QString, name);
        QFETCH(QString, expectedName);
        station.setIdentity({0x00, 0x1A, 0x2B, 0xC3, 0xD4, 0xE5}, {255, 255, 254, 0},
                            {192, 168, 1, 254}, name.toUtf8().toStdString());
        QString mac, mask, gateway, deviceName = QStringLiteral(">");
        remote_io_utils::read_coupler_info(StationIp, mac, mask, gateway, deviceName);
        QCOMPARE(mac, QStringLiteral("00-1A-2B-C3-D4-E5"));
        QCOMPARE(mask, QStringLiteral("255.255.254.0"));
        QCOMPARE(gateway, QStringLiteral("192.168.1.254"));
        QCOMPARE(deviceName, ">" + expectedName); // appended
        // Compared before read_coupler_mac adds a request of its own. The extra parentheses keep
        // the macro from splitting the braced list at its commas.
        QCOMPARE(station.requestTexts(),
                 (Texts{"fc3 1000 3", "fc3 1005 2", "fc3 1007 2", "fc3 3008 16"}));

        uint8_t bytes[6] = {};
        remote_io_utils::read_coupler_mac(StationIp, bytes);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(bytes), 6).toHex(),
                 QByteArray("001a2bc3d4e5"));
    }
};

// The log table, message boxes and dialog need the QApplication that this macro creates.
QTEST_MAIN(TestDeviceChecks)
#include "tst_device_checks.moc"
