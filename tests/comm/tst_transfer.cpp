/*
 * Runs the Communicator's downloads and uploads against a simulated coupler and checks the Modbus
 * requests they send, the values that arrive on either side, and what is logged or shown on
 * failure. A test builds a project coupler, usually puts the same modules on the station, runs a
 * transfer and then compares the station's request list with an expected one. Expected lists are
 * assembled from the traffic tables, with the online check in front. Station, module catalog, log
 * and parameter profile are shared by the tests; init() clears the faults, requests and log
 * between runs.
 */
#include "comm/dialogs/Communicator.h"
#include "model/KSTXmlParser.h"
#include "base/LogTableWidget.h"
#include "tests/support/ModalAnswerer.h"
#include "model/ModbusAddressCollection.h"
#include "tests/station/SimulatedCoupler.h"
#include "tests/comm/station_fixture.h"

#include <modbus/modbus.h>

#include <QApplication>

#include <boost/make_shared.hpp>
#include <QtTest>

#include <functional>

using Codes = std::vector<uint16_t>;
using Words = std::vector<quint16>;

namespace {

const char *const StationIp = "127.0.0.2";
const QString Target = QStringLiteral("Station (127.0.0.2)");

// Product codes of the shipped module catalog.
enum : qint32 { DI16 = 340, DI8DO8 = 849, DO16 = 593, AI4AO2 = 1589, TI4 = 1062, PLS = 2073 };

// The online check makes two reads, and the length of the second follows the number of modules on
// the station, not in the project: differentModulesTouchNothing() has five in the project and
// three on the station, and expects a length of 3.
const QStringList Check5 = {"fc3 10033 2", "fc3 10001 5"};
const QStringList Check3 = {"fc3 10033 2", "fc3 10001 3"};
// The register read here is the one setFirmware() fills.
const QStringList Firmware = {"fc3 2001 1"};

// Writing one motion object takes three requests in this order: the object index, the selector
// with subindex and size, then two value words.
QStringList mailboxWrite(int times)
{
    QStringList out;
    for (int i = 0; i < times; ++i)
        out << "fc16 65520 1" << "fc16 65521 1" << "fc16 65522 2";
    return out;
}

// Reading also starts with two writes, index and selector, because they choose the object whose
// two words the final fc3 returns.
QStringList mailboxRead(int times)
{
    QStringList out;
    for (int i = 0; i < times; ++i)
        out << "fc16 65524 1" << "fc16 65525 1" << "fc3 65526 2";
    return out;
}

// The requests each item's parameters make, by coupler model: download, then upload.
struct ItemTraffic
{
    // Entry 0 of a table is the coupler itself and entry i + 1 is project module i. For the
    // Kesto-R table the built-in terminals count as project modules 0 and 1, so the module in slot
    // 0 is entry 3.
    QStringList download;
    // Module addresses in the lists move with the slot. The first upload read is at 11000 + 16 *
    // slot, so slot 2 gives 11032, and the analog block starts at 12000 + 64 * slot, so AI4/AO2
    // begins at 12128 in slot 2 and at 12064 in slot 1.
    QStringList upload;
};

// Base model, modules DI16, DO16, AI4/AO2, TI4, PLS in slots 0 to 4.
const std::vector<ItemTraffic> BaseTraffic = {
    {{"fc16 2100 1", "fc16 2120 2", "fc16 2130 1"},
     {"fc3 2001 1", "fc3 2100 1", "fc3 2120 2", "fc3 2130 1"}},
    {{"fc16 5000 16"}, {"fc3 11000 1", "fc3 5000 16"}},
    // 16 output bits from bit 0: one register written, two read.
    {{"fc3 5600 1", "fc16 5600 1"}, {"fc3 11016 1", "fc3 5600 2"}},
    {{"fc16 5710 2", "fc16 12129 1", "fc16 12142 4"},
     {"fc3 11032 1", "fc3 5710 2", "fc3 12128 1", "fc3 12129 1", "fc3 12142 4", "fc3 12162 4"}},
    {{"fc16 12193 4", "fc16 12209 1"},
     {"fc3 11048 1", "fc3 12192 1", "fc3 12193 4", "fc3 12209 1"}},
    // Two objects and the writable child of the group; upload: three objects, two children.
    {mailboxWrite(3), QStringList{"fc3 11064 1"} + mailboxRead(5)},
};

// Kesto-R: two built-in terminals (16 in, 8 out each), then DI8/DO8, AI4/AO2, PLS in slots
// 0 to 2. Built-in terminals have no module area and are not on the station's list.
const std::vector<ItemTraffic> KestoRTraffic = {
    {{"fc16 2100 1", "fc16 2120 2", "fc16 2130 1", "fc16 2140 1"},
     {"fc3 2001 1", "fc3 2100 1", "fc3 2120 2", "fc3 2130 1", "fc3 2140 1"}},
    {{"fc16 5000 16", "fc3 5600 1", "fc16 5600 1"}, {"fc3 5000 16", "fc3 5600 1"}},
    {{"fc16 5016 16", "fc3 5600 1", "fc16 5600 1"}, {"fc3 5016 16", "fc3 5600 2"}},
    {{"fc16 5032 8", "fc3 5601 1", "fc16 5601 1"}, {"fc3 11000 1", "fc3 5032 8", "fc3 5601 1"}},
    {{"fc16 5710 2", "fc16 12065 1", "fc16 12078 4"},
     {"fc3 11016 1", "fc3 5710 2", "fc3 12064 1", "fc3 12065 1", "fc3 12078 4", "fc3 12098 4"}},
    {mailboxWrite(3), QStringList{"fc3 11032 1"} + mailboxRead(5)},
};

// Values are dropped so that a sequence can be compared by function, address and count alone;
// tests that care about values read the station's registers instead.
QString withoutValues(const SimulatedCoupler::Request &request)
{
    return QStringLiteral("fc%1 %2 %3").arg(request.function).arg(request.address).arg(request.count);
}

} // namespace

class TestTransfer : public QObject
{
    Q_OBJECT

    SimulatedCoupler station{StationIp};
    ModuleList::module_list_t modules;
    LogTableWidget *log = nullptr;
    // Built with the raw log pointer, so it has to be destroyed before the log.
    std::unique_ptr<Communicator> communicator;

    // The order of the codes fixes the module indexes used throughout the tests: on the base model
    // AI4AO2 is module 2 and PLS is module 4. On the other model the two built-in terminals come
    // first, which makes DI8DO8 module 2 and AI4AO2 module 3.
    NetworkAdapter::network_adapter_t makeCoupler(qint32 model)
    {
        if (model == NetworkAdapter::BaseModelCode)
            return fixture::coupler(*modules, StationIp, model, {DI16, DO16, AI4AO2, TI4, PLS});
        return fixture::coupler(*modules, StationIp, model, {DI8DO8, AI4AO2, PLS});
    }

    // Makes the station's module list match the project, without which the online check refuses
    // the transfer.
    void putOnStation(const NetworkAdapter::network_adapter_t &adapter)
    {
        station::putModules(station, *adapter);
    }

    // Covers the requests since the last clearRequests(), including those of the online check.
    QStringList sent() const
    {
        QStringList out;
        for (const auto &request : station.requests())
            out << withoutValues(request);
        return out;
    }

    // Runs one of the six transfers by name; module index -1 for the coupler-wide ones.
    bool run(const QString &transfer, const NetworkAdapter::network_adapter_t &adapter,
             int module, bool quiet, UploadedWords *values = nullptr,
             UploadedModuleWords *moduleValues = nullptr)
    {
        // The uploads need somewhere to put their results; callers that only look at requests or
        // the return value leave the pointers null and get these throwaway maps.
        UploadedWords scratch;
        UploadedModuleWords scratchModules;
        if (!values)
            values = &scratch;
        if (!moduleValues)
            moduleValues = &scratchModules;
        // For index -1 the module pointer stays empty, which is fine because the coupler-wide
        // branches do not use it.
        const auto item = module >= 0 ? adapter->modules[size_t(module)] : BaseModule::base_module_t();
        // Only uploadCoupler and uploadModule receive the quiet flag; for the other transfers it
        // has no effect.
        if (transfer == "downloadAll")
            return communicator->downloadAll(nullptr, adapter, modules);
        if (transfer == "downloadCoupler")
            return communicator->downloadCoupler(nullptr, adapter, modules);
        if (transfer == "downloadModule")
            return communicator->downloadModule(nullptr, adapter, item, modules);
        if (transfer == "uploadAll")
            return communicator->uploadAll(nullptr, adapter, *values, *moduleValues, modules);
        if (transfer == "uploadCoupler")
            return communicator->uploadCoupler(nullptr, adapter, *values, modules, quiet);
        // Any name not matched above ends up here, so a misspelt transfer name runs uploadModule.
        return communicator->uploadModule(nullptr, adapter, item, *values, modules, quiet);
    }

    static void setFirmware(SimulatedCoupler &station, uint16_t versionWord)
    {
        station.setRegister(2001, versionWord);
    }

private Q_SLOTS:
    void initTestCase()
    {
        std::string error;
        QVERIFY2(fixture::startStation(station, error), error.c_str());
        // The profile goes into a process-wide instance that all tests read, so a test that edits
        // it must put it back.
        KSTXmlParser(QStringLiteral(ONDRIX_TEST_DATA "/transfer_profile.xml"))
            .parse(ModbusAddressCollection::instance());
        // A failed check in initTestCase() makes Qt Test skip all the tests, so a profile or
        // catalog that did not load is reported here and not as a string of odd request
        // mismatches.
        QCOMPARE(ModbusAddressCollection::instance()->motionParameters.parameters.size(), 4);
        modules = std::make_shared<ModuleList>(
            QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/RemoteIOModules.csv"));
        QVERIFY(modules->find(PLS));
        log = fixture::makeLog();
        communicator = std::make_unique<Communicator>(log);
    }

    void cleanupTestCase()
    {
        // The communicator goes first because it was given a pointer to the log.
        communicator.reset();
        delete log;
    }

    void init()
    {
        // Registers and motion objects are not reset here, apart from the firmware word, so a test
        // that depends on an earlier register value has to set it itself.
        station.clearFaults();
        station.clearRequests();
        // With this version the analog and temperature uploads in requestSequence() are accepted.
        setFirmware(station, 0x1010); // 1.0.1.0
        log->setRowCount(0);
    }

    // Builds one row for each transfer that a coupler model allows: four coupler-wide ones, plus a
    // download and an upload for each module. The expected list is the online check followed by
    // the table entries the transfer covers.
    void requestSequence_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("transfer");
        QTest::addColumn<int>("module"); // project index, -1 for coupler-wide transfers
        QTest::addColumn<QStringList>("requests");

        const std::vector<std::pair<int, const std::vector<ItemTraffic> *>> couplers = {
            {NetworkAdapter::BaseModelCode, &BaseTraffic},
            {NetworkAdapter::BuiltInIOModelCode, &KestoRTraffic}};
        for (const auto &[model, traffic] : couplers) {
            const bool base = model == NetworkAdapter::BaseModelCode;
            const QStringList check = base ? Check5 : Check3;
            const QString name = base ? "Kesto" : "Kesto-R";
            // Analog and temperature modules of a base-model coupler need firmware 1.0.1.0.
            auto firmware = [&](int item) {
                // The item numbers are table entries, so 3 and 4 mean modules 2 and 3, AI4AO2 and
                // TI4. Only upload lists use this, as the downloads make no firmware read.
                return base && (item == 3 || item == 4) ? Firmware : QStringList();
            };
            // The check stands once at the front, even when a transfer covers the coupler and all
            // its modules.
            QStringList downloadAll = check, uploadAll = check;
            for (size_t i = 0; i < traffic->size(); ++i) {
                downloadAll += (*traffic)[i].download;
                // The firmware read is added for each analog or temperature module, so a
                // base-model uploadAll is expected to make it twice, each time just before that
                // module's own reads.
                uploadAll += firmware(int(i)) + (*traffic)[i].upload;
            }
            QTest::addRow("%s downloadAll", qPrintable(name)) << model << "downloadAll" << -1 << downloadAll;
            QTest::addRow("%s uploadAll", qPrintable(name)) << model << "uploadAll" << -1 << uploadAll;
            QTest::addRow("%s downloadCoupler", qPrintable(name))
                << model << "downloadCoupler" << -1 << check + (*traffic)[0].download;
            QTest::addRow("%s uploadCoupler", qPrintable(name))
                << model << "uploadCoupler" << -1 << check + (*traffic)[0].upload;
            // Starts at 1 because entry 0 is the coupler, and subtracts 1 to get back to the
            // project's module index.
            for (size_t i = 1; i < traffic->size(); ++i) {
                QTest::addRow("%s downloadModule %zu", qPrintable(name), i - 1)
                    << model << "downloadModule" << int(i - 1) << check + (*traffic)[i].download;
                QTest::addRow("%s uploadModule %zu", qPrintable(name), i - 1)
                    << model << "uploadModule" << int(i - 1)
                    << check + firmware(int(i)) + (*traffic)[i].upload;
            }
        }
    }

    void requestSequence()
    {
        QFETCH(int, model);
        QFETCH(QString, transfer);
        QFETCH(int, module);
        QFETCH(QStringList, requests);
        auto adapter = makeCoupler(model);
        putOnStation(adapter);
        ModalAnswerer answer;
        QVERIFY(run(transfer, adapter, module, false));
        QCOMPARE(sent(), requests);
        // The online check and the transfer each open one connection.
        QCOMPARE(station.connectionCount(), 2);
        // No answer was queued and no row may be logged: a transfer that succeeds reports nothing.
        QCOMPARE(answer.boxes().size(), 0);
        QCOMPARE(log->rowCount(), 0);
    }

    void downloadWritesTheProjectValues()
    {
        auto adapter = makeCoupler(NetworkAdapter::BaseModelCode);
        putOnStation(adapter);
        // Differs from the 100 that connectionLostMidTransfer() expects from an unchanged project,
        // so the register can only hold 250 if the edited value was sent.
        adapter->couplerParameterValues[QStringLiteral("LifeGuardTime")]->setWord(0, 250);
        // Cleared first, so that all 16 bits have to come from the download.
        station.setRegister(5600, 0x0000);
        QVERIFY(communicator->downloadAll(nullptr, adapter, modules));
        QCOMPARE(station.registerValue(2100), uint16_t(250));
        QCOMPARE(station.registerValue(5600), uint16_t(0xFFFF)); // "1" for each of 16 outputs
        QCOMPARE(station.registers(5710, 2), (Codes{7, 7}));
        QCOMPARE(station.registers(12142, 4), (Codes{5, 5, 5, 5}));

        const auto pls = adapter->modules[4]->projectValues();
        const Words method = pls[QStringLiteral("PulseInputMethod")]->words();
        // motionObject() takes the index and subindex and returns two words; for this object only
        // the first is compared with the project.
        QCOMPARE(station.motionObject(0x4001, 0)[0], uint16_t(method.at(0)));
        const Words polarity = pls[QStringLiteral("InputPolarity")]->words();
        const std::array<uint16_t, 2> polarityWords{polarity.at(0), polarity.at(1)};
        QCOMPARE(station.motionObject(0x4002, 0), polarityWords);
        const Words pwm = pls[QStringLiteral("PWMOutputSetting")]->words();
        QCOMPARE(station.motionObject(0x401A, 1), (std::array<uint16_t, 2>{pwm.at(0), pwm.at(1)}));
        // uploadDeliversWhatTheStationHolds() stores this same object, but it is declared later
        // and so runs after this test in a full run.
        QVERIFY(!station.hasMotionObject(0x401A, 2)); // read-only child
        // The selector carries subindex and size: U32 at subindex 0 is 0x0004.
        bool polaritySelector = false;
        // Every mailbox write goes through register 65521 with its own selector, so the loop looks
        // for one match among them.
        for (const auto &request : station.requests())
            polaritySelector |= request.address == 65521 && request.values == Codes{0x0004};
        QVERIFY(polaritySelector);
    }

    void bitFieldWriteKeepsTheNeighbours()
    {
        // The second built-in terminal's 8 error-mode bits share register 5600 with the first's.
        auto adapter = makeCoupler(NetworkAdapter::BuiltInIOModelCode);
        putOnStation(adapter);
        // One 24-bit value serves three modules: bits 0 to 7 (0xC3) belong to the first terminal,
        // bits 8 to 15 (0xA5) to the second and bits 16 to 23 (0x00) to DI8/DO8.
        adapter->channelParameterValues[QStringLiteral("DOErrorMode")]->setBits(0, 24, 0x00A5C3);
        station.setRegisters(5600, {0x0000, 0xFF00});
        // Only 0xA5 may go out, into the high byte of 5600. The low byte stays 0x00, since writing
        // the first terminal's 0xC3 as well would give 0xA5C3.
        QVERIFY(communicator->downloadModule(nullptr, adapter, adapter->modules[1], modules));
        QCOMPARE(station.registers(5600, 2), (Codes{0xA500, 0xFF00}));
        // This module's bits are the low byte of 5601. They are written as 0x00, which was already
        // there, while the 0xFF above them has to survive.
        QVERIFY(communicator->downloadModule(nullptr, adapter, adapter->modules[2], modules));
        QCOMPARE(station.registers(5600, 2), (Codes{0xA500, 0xFF00})); // DI8/DO8: bits 16-23
    }

    void uploadDeliversWhatTheStationHolds()
    {
        auto adapter = makeCoupler(NetworkAdapter::BaseModelCode);
        putOnStation(adapter);
        station.setRegister(2100, 4321);
        station.setRegisters(2120, {0x1122, 0x3344});
        // The upload reads both registers, but the 16-bit result checked below is the first word
        // alone.
        station.setRegisters(5600, {0x8001, 0x0000});
        station.setRegisters(12142, {1, 2, 3, 4});
        station.setMotionObject(0x4002, 0, {0xBEEF, 0x0001});
        station.setMotionObject(0x401A, 1, {0x0102, 0x0304});
        station.setMotionObject(0x401A, 2, {0x0033, 0});

        // Filled beforehand to show that an upload adds to the caller's map and does not replace
        // it.
        UploadedWords coupler{{QStringLiteral("Other"), {1}}};
        UploadedModuleWords moduleValues;
        QVERIFY(communicator->uploadAll(nullptr, adapter, coupler, moduleValues, modules));
        QCOMPARE(coupler.value(QStringLiteral("LifeGuardTime")), Words{4321});
        QCOMPARE(coupler.value(QStringLiteral("HostName")), (Words{0x2211, 0x4433})); // byte swap
        QCOMPARE(coupler.value(QStringLiteral("Other")), Words{1}); // other ids stay
        QCOMPARE(moduleValues.size(), 5);
        QCOMPARE(moduleValues[1].value(QStringLiteral("DOErrorMode")), Words{0x8001});
        QCOMPARE(moduleValues[2].value(QStringLiteral("InputFilter")), (Words{1, 2, 3, 4}));
        QCOMPARE(moduleValues[4].value(QStringLiteral("InputPolarity")), (Words{0xBEEF, 0x0001}));
        // Each child of the group takes two words, so subindex 1 fills words 0 and 1 and subindex
        // 2 fills words 2 and 3. Eight zero words follow them in the result.
        QCOMPARE(moduleValues[4].value(QStringLiteral("PWMOutputSetting")),
                 (Words{0x0102, 0x0304, 0x0033, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }

    void rowWithoutProjectValueIsSkipped()
    {
        auto adapter = makeCoupler(NetworkAdapter::BaseModelCode);
        putOnStation(adapter);
        adapter->couplerParameterValues.remove(QStringLiteral("LifeGuardTime"));
        // A marker value: if the missing row were sent as zeros, this register would show it.
        station.setRegister(2100, 999);
        // A missing project value is not a failure. The remaining rows are still sent, the result
        // is true, and the skipped row only leaves a log entry.
        QVERIFY(communicator->downloadCoupler(nullptr, adapter, modules));
        QCOMPARE(sent(), Check5 + QStringList({"fc16 2120 2", "fc16 2130 1"}));
        QCOMPARE(station.registerValue(2100), uint16_t(999)); // never written as zeros
        QCOMPARE(fixture::logTexts(*log),
                 QStringList{"Parameter 'Life Guard Time' has no project value and is not "
                             "downloaded. Target: " + Target});
    }

    void wideBitFieldSpansItsRegisters()
    {
        // 24 bits from bit 8: one word and a half of the value, two registers on the station.
        ParameterMap map;
        // The entry is built by hand and passed to the parameter functions directly, so no
        // profile, coupler or online check is involved.
        ParameterEntry &entry = map[QStringLiteral("Wide")];
        entry.record.TextId = entry.record.DisplayName = QStringLiteral("Wide");
        entry.record.Access = ModbusParameterAddress::RW;
        entry.record.Display = ModbusParameterAddress::Bin;
        entry.address = 6000;
        entry.offset = 8;
        entry.count = 24;
        // The kind selects the bit-field transfer, for which offset and count are in bits and not
        // registers.
        entry.kind = BinaryChannelKind;
        entry.value = boost::make_shared<ProjectValue>(Words{0xAB00, 0xCDEF});
        // The set low byte of 6000 and the word in 6002 lie outside the field and show whether its
        // neighbours are kept.
        station.setRegisters(6000, {0x00FF, 0x0000, 0x1234});

        auto modbus = tvr_modbus::connect(StationIp);
        communicator->writeParameters(modbus, map);
        // The field is taken from the project value at the same bit offset as on the station: bits
        // 8 to 15 give 0xAB and the second word gives 0xCDEF. The low byte of 6000 stays 0xFF.
        QCOMPARE(station.registers(6000, 3), (Codes{0xABFF, 0xCDEF, 0x1234}));
        UploadedWords values;
        communicator->readParameters(modbus, map, values);
        // An upload returns the field shifted down to bit 0. The 24 bits 0xCDEFAB therefore become
        // 0xEFAB and 0x00CD, which is not the layout that was written from.
        QCOMPARE(values.value(QStringLiteral("Wide")), (Words{0xEFAB, 0x00CD}));
        QCOMPARE(sent(), (QStringList{"fc3 6000 2", "fc16 6000 2", "fc3 6000 2"}));
    }

    void rowLongerThanTheWriteBufferIsSkipped()
    {
        ParameterMap map;
        ParameterEntry &entry = map[QStringLiteral("Long")];
        entry.record.TextId = entry.record.DisplayName = QStringLiteral("Long");
        entry.record.Access = ModbusParameterAddress::RW;
        entry.address = 6100;
        // One more than the 64 words a row may have.
        entry.count = 65;
        entry.value = boost::make_shared<ProjectValue>(Words(65, 1));
        communicator->writeParameters(tvr_modbus::connect(StationIp), map, Target);
        // The row is dropped as a whole; no shortened block is sent.
        QCOMPARE(sent(), QStringList());
        QCOMPARE(fixture::logTexts(*log),
                 QStringList{"Parameter 'Long' is longer than 64 words and is not downloaded. "
                             "Target: " + Target});
    }

    void firmwareCheck_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("versionWord");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<bool>("passes");
        QTest::newRow("1.0.0.9 refused") << 1794 << 0x1009 << false << false;
        QTest::newRow("1.0.0.9 refused, quiet") << 1794 << 0x1009 << true << false;
        QTest::newRow("1.0.10.0 passes") << 1794 << 0x10A0 << false << true;
        // This model passes with the version refused above, because its uploads make no firmware
        // read.
        QTest::newRow("Kesto-R is not checked") << 2675 << 0x1009 << false << true;
    }

    void firmwareCheck()
    {
        QFETCH(int, model);
        QFETCH(int, versionWord);
        QFETCH(bool, quiet);
        QFETCH(bool, passes);
        auto adapter = makeCoupler(model);
        putOnStation(adapter);
        setFirmware(station, uint16_t(versionWord));
        // AI4AO2 is module 2 on the base model and module 3 on Kesto-R, where the two built-in
        // terminals come before the others.
        const int analog = model == 1794 ? 2 : 3;
        ModalAnswerer answer;
        // An answer is queued only where a box is due. In the quiet case a box would be counted by
        // unexpected().
        if (!passes && !quiet)
            answer.box(QMessageBox::Ok);
        UploadedWords values;
        QCOMPARE(communicator->uploadModule(nullptr, adapter, adapter->modules[size_t(analog)],
                                            values, modules, quiet),
                 passes);
        // Zero means that the queued answer was used, so the box really did open.
        QCOMPARE(answer.pending(), 0);
        QCOMPARE(answer.unexpected(), 0);
        if (passes) {
            QVERIFY(values.contains(QStringLiteral("InputFilter")));
            return;
        }
        const QString text = "Operation failed. Current firmware version of this coupler is "
                             "'1.0.0.9'. Please update the firmware of coupler to version above "
                             "'1.0.1.0' for supporting analog and temperature module.";
        QCOMPARE(fixture::logTexts(*log), QStringList{text});
        if (!quiet) {
            QCOMPARE(answer.boxes().at(0).text, text);
            QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Warning);
        }
        QCOMPARE(sent(), Check5 + Firmware); // refused before the module is read
        QVERIFY(values.isEmpty());
    }

    void firmwareRefusedMidUploadAllKeepsWhatWasRead()
    {
        auto adapter = makeCoupler(NetworkAdapter::BaseModelCode);
        putOnStation(adapter);
        setFirmware(station, 0x1009);
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        UploadedWords coupler;
        UploadedModuleWords moduleValues;
        QVERIFY(!communicator->uploadAll(nullptr, adapter, coupler, moduleValues, modules));
        // The four coupler parameters match the four reads of its table entry; they stay in the
        // caller's map although the upload returns false.
        QCOMPARE(coupler.size(), 4);
        // The refused module gets no entry, because its firmware is checked before anything is
        // stored for it.
        QCOMPARE(moduleValues.size(), 2); // the two digital modules before the analog one
        QCOMPARE(log->rowCount(), 1);
    }

    void profileWithoutFirmwareRevision()
    {
        auto &parameters = ModbusAddressCollection::instance()->couplerParameters;
        const int index = parameters.indexOfTextId(QStringLiteral("FirmwareRevision"));
        // A copy, since the element itself is about to be removed.
        const ModbusParameterAddress record = parameters.at(index);
        parameters.removeAt(index);
        auto adapter = makeCoupler(NetworkAdapter::BaseModelCode);
        putOnStation(adapter);
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        UploadedWords values;
        const bool result = communicator->uploadModule(nullptr, adapter, adapter->modules[2],
                                                       values, modules, false);
        // Put back before the first check, because a failing QVERIFY or QCOMPARE returns at once
        // and would leave the shared profile without this row for the tests that follow.
        parameters.insert(index, record);
        QVERIFY(!result);
        const QString text = "Operation failed. The coupler profile has no parameter "
                             "'FirmwareRevision'. Target: " + Target;
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes().at(0).text, text);
        QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Critical);
        QCOMPARE(fixture::logTexts(*log), QStringList{text});
        QVERIFY(values.isEmpty());
    }

    void unreachableStation_data()
    {
        QTest::addColumn<QString>("transfer");
        QTest::addColumn<bool>("quiet");
        for (const char *transfer : {"downloadAll", "downloadCoupler", "downloadModule", "uploadAll",
                                     "uploadCoupler", "uploadModule"})
            QTest::newRow(transfer) << transfer << false;
        // Only these two transfers have a quiet form.
        QTest::newRow("uploadCoupler, quiet") << "uploadCoupler" << true;
        QTest::newRow("uploadModule, quiet") << "uploadModule" << true;
    }

    void unreachableStation()
    {
        QFETCH(QString, transfer);
        QFETCH(bool, quiet);
        auto adapter = makeCoupler(NetworkAdapter::BaseModelCode);
        // The station's modules are not set, because the transfer fails before it can read them.
        station.refuseConnections(true);
        ModalAnswerer answer;
        if (!quiet)
            answer.box(QMessageBox::Ok);
        // Module 0 is passed for every transfer; the coupler-wide ones ignore it.
        QVERIFY(!run(transfer, adapter, 0, quiet));
        const QString text = "Failed to connect to network coupler. Please check field of IP is "
                             "correct. Target: " + Target + ".";
        QCOMPARE(fixture::logTexts(*log), QStringList{text});
        QCOMPARE(answer.boxes().size(), quiet ? 0 : 1);
        QCOMPARE(answer.unexpected(), 0);
        if (!quiet)
            QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Critical);
    }

    void connectionLostMidTransfer_data()
    {
        QTest::addColumn<QString>("transfer");
        QTest::addColumn<QString>("fault");
        QTest::newRow("downloadAll, dropped") << "downloadAll" << "drop";
        QTest::newRow("downloadAll, exception") << "downloadAll" << "exception";
        QTest::newRow("uploadAll, dropped") << "uploadAll" << "drop";
    }

    void connectionLostMidTransfer()
    {
        QFETCH(QString, transfer);
        QFETCH(QString, fault);
        auto adapter = makeCoupler(NetworkAdapter::BaseModelCode);
        putOnStation(adapter);
        const bool download = transfer == "downloadAll";
        // Served: the online check, the coupler's and the first module's parameters.
        const QStringList served = Check5 + (download ? BaseTraffic[0].download + BaseTraffic[1].download
                                                      : BaseTraffic[0].upload + BaseTraffic[1].upload);
        // A download is served 2 + 3 + 1 = 6 requests and an upload 2 + 4 + 2 = 8. The next one,
        // the first of module 1, is lost.
        if (fault == "drop")
            station.dropAfter(served.size());
        else
            station.answerException(MODBUS_EXCEPTION_SLAVE_OR_SERVER_FAILURE, 3, 5600, 5600);
        // Cleared so that the 100 checked at the end must come from this download.
        station.setRegister(2100, 0);
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        UploadedWords coupler;
        UploadedModuleWords moduleValues;
        QVERIFY(!run(transfer, adapter, -1, false, &coupler, &moduleValues));
        QCOMPARE(sent().mid(0, served.size()), served);
        // Exactly one more request: after a failure the transfer neither retries nor goes on to
        // the next module.
        QCOMPARE(sent().size(), served.size() + 1); // the request that failed
        QCOMPARE(log->rowCount(), 1); // one report
        QCOMPARE(answer.boxes().size(), 1);
        if (download) {
            QCOMPARE(station.registerValue(2100), uint16_t(100)); // stays written
        } else {
            QCOMPARE(coupler.size(), 4);
            // Module 0 is complete with its two values. Module 1 has an entry too, although its
            // first read failed, unlike a module refused for its firmware.
            QCOMPARE(moduleValues.size(), 2);
            QCOMPARE(moduleValues[0].size(), 2);
        }
    }

    void differentModulesTouchNothing()
    {
        auto adapter = makeCoupler(NetworkAdapter::BaseModelCode);
        station.setModules({DI16, DO16, TI4});
        UploadedWords values;
        // Quiet, so the mismatch is only logged. The two reads of the check are all that is sent.
        QVERIFY(!communicator->uploadCoupler(nullptr, adapter, values, modules, true));
        QCOMPARE(sent(), (QStringList{"fc3 10033 2", "fc3 10001 3"}));
        QCOMPARE(fixture::logTexts(*log),
                 QStringList{"Module setting is different between online and offline. Target: "
                             + Target});

        // Starts the second half afresh, so the connection count below covers the download alone.
        station.clearRequests();
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok); // configurations differ
        answer.box(QMessageBox::Ok); // the compare dialog's result
        // The compare dialog waits for the user, and accepting it lets downloadAll() return.
        answer.dialog([](QWidget *dialog) { static_cast<QDialog *>(dialog)->accept(); });
        QVERIFY(!communicator->downloadAll(nullptr, adapter, modules));
        QCOMPARE(answer.pending(), 0);
        QCOMPARE(station.connectionCount(), 2); // the check and the compare dialog's read
        // Function 3 only reads, so nothing was written to a station with other modules.
        for (const auto &request : station.requests())
            QCOMPARE(request.function, 3);
    }

    void createStrategyRefusesUnknownKinds()
    {
        ParameterEntry entry;
        // Kinds 0 to 8 each give a strategy, while the values just outside the range give an empty
        // result, which callers have to test for.
        for (int kind = 0; kind <= 8; ++kind) {
            entry.kind = kind;
            QVERIFY(communicator->createStrategy(entry));
        }
        entry.kind = 9;
        QVERIFY(!communicator->createStrategy(entry));
        entry.kind = -1;
        QVERIFY(!communicator->createStrategy(entry));
    }
};

QTEST_MAIN(TestTransfer)
#include "tst_transfer.moc"
