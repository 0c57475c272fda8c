// The device code returns what it found and throws the program's exceptions; it reports
// nothing itself. Runs without a GUI.

#include "comm/modbus/IOTransfer.h"
#include "comm/modbus/ParameterTransfer.h"
#include "comm/modbus/connection_exception.h"
#include "comm/modbus/device_checks.h"
#include "comm/modbus/missing_profile_entry_exception.h"
#include "model/KSTXmlParser.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "tests/station/PrivateNetwork.h"
#include "tests/station/SimulatedCoupler.h"
#include "tests/station/project_coupler.h"

#include <QtTest>

using remote_io_utils::OnlineConfig;

namespace {

// Product codes of tests/comm/data/station_modules.csv.
constexpr qint32 DI16 = 4097;
constexpr qint32 AI4 = 8193;
// Stands for a module that the catalog can't name; the code is used for the project side alone.
constexpr qint32 Unknown = 999;
constexpr int FirmwareRegister = 2001;

} // namespace

// Lets the outcome be stored in a test data column and fetched again.
Q_DECLARE_METATYPE(OnlineConfig)

class TestDeviceResults : public QObject
{
    Q_OBJECT

    SimulatedCoupler station{"127.0.0.2"};
    // Filled once in initTestCase() and then shared by the couplers that the tests build.
    ModuleList::module_list_t modules;

    NetworkAdapter::network_adapter_t coupler(const std::vector<qint32> &codes) const
    {
        return station::projectCoupler(*modules, "Station", "127.0.0.2", NetworkAdapter::BaseModelCode, codes);
    }

private Q_SLOTS:
    // The order matters: the network is set up before the station starts to listen in it, and the
    // profile and the catalog are loaded before a test builds a coupler. A failed check here keeps
    // the test functions from running.
    void initTestCase()
    {
        station::requirePrivateNetwork();
        KSTXmlParser(QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/Kesto.xml")).parse(ModbusAddressCollection::instance());
        modules = std::make_shared<ModuleList>(QStringLiteral(ONDRIX_SOURCE_DATA "/../tests/comm/data/station_modules.csv"));
        // A catalog that did not load would make each module unknown, and the later tests would
        // then fail for a misleading reason.
        QVERIFY(!modules->createModule(AI4)->isUnknown());
        QVERIFY2(station.start(), station.errorString().c_str());
    }

    // Runs before each test function and each data row, so faults, modules or registers set by one
    // do not reach the next.
    void init()
    {
        station.clearFaults();
        station.clearRequests();
        station.setModules({DI16, AI4});
        station.setRegister(FirmwareRegister, 0x1010);  // 1.0.1.0
    }

    void onlineConfig_data()
    {
        QTest::addColumn<std::vector<qint32>>("project");
        QTest::addColumn<OnlineConfig>("outcome");
        QTest::addColumn<bool>("asked");
        QTest::newRow("same modules") << std::vector<qint32>{DI16, AI4} << OnlineConfig::Matches << true;
        QTest::newRow("other modules") << std::vector<qint32>{AI4} << OnlineConfig::Differs << true;
        // The project's own list already settles this outcome, so `asked` is false: no connection
        // is made.
        QTest::newRow("unrecognised module") << std::vector<qint32>{DI16, Unknown} << OnlineConfig::UnknownModule
                                             << false;
    }

    void onlineConfig()
    {
        QFETCH(std::vector<qint32>, project);
        QFETCH(OnlineConfig, outcome);
        QFETCH(bool, asked);
        // Taken before the call, so that the comparison below sees just the connections that this
        // call opened.
        const int connections = station.connectionCount();
        QCOMPARE(remote_io_utils::read_online_config(coupler(project)), outcome);
        QCOMPARE(station.connectionCount() > connections, asked);
    }

    // A transfer that finds other modules transfers nothing and says so.
    void transfer_stationDiffers_readsNothing()
    {
        // The same object serves both uploads, which also shows that a refused transfer leaves it
        // fit for the next one.
        ParameterTransfer transfer;
        UploadedWords values;
        // The project lists one module and the station has two, so the configurations differ
        // before any parameter is read.
        QCOMPARE(transfer.uploadCoupler(coupler({AI4}), values), OnlineConfig::Differs);
        QVERIFY(values.isEmpty());
        QCOMPARE(station.connectionCount(), 1);  // the check's own

        QCOMPARE(transfer.uploadCoupler(coupler({DI16, AI4}), values), OnlineConfig::Matches);
        QVERIFY(!values.isEmpty());
    }

    void transfer_stationGone_throwsWithTheCoupler()
    {
        station.refuseConnections(true);
        // Built outside the try block because the handler compares it with the coupler that the
        // exception carries.
        const auto adapter = coupler({DI16, AI4});
        UploadedWords values;
        try {
            ParameterTransfer().uploadCoupler(adapter, values);
            QFAIL("no exception");
        } catch (const connection_exception &failure) {
            QCOMPARE(failure.adapter(), adapter);
        }
        station.refuseConnections(false);
    }

    // The I/O view's read keeps its failure for the GUI thread to report.
    void ioRead_keepsTheFailure_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("no answer") << "no answer";
        QTest::newRow("profile without FirmwareRevision") << "profile";
        QTest::newRow("none") << "none";
    }

    void ioRead_keepsTheFailure()
    {
        QFETCH(QString, fault);
        const auto adapter = coupler({DI16, AI4});
        auto &parameters = ModbusAddressCollection::instance()->couplerParameters;
        QList<QPair<int, ModbusParameterAddress>> removed;
        if (fault == "no answer")
            station.refuseConnections(true);
        if (fault == "profile") {
            // Takes out every entry with this text id and notes the index each one had at its
            // removal. Prepending puts the last removal first: entries at 3 and 7 are removed at 3
            // and then at 6, and are noted as 6, 3.
            for (int index; (index = parameters.indexOfTextId(QStringLiteral("FirmwareRevision"))) >= 0;) {
                removed.prepend({index, parameters.at(index)});
                parameters.removeAt(index);
            }
        }
        const IOTransfer::OnlineRead read = IOTransfer::readOnline(adapter, adapter->modules[1]);
        // Puts the entries back in reverse order of removal: inserting at 6 and then at 3 moves
        // the first one on to 7, its old place. This comes before the checks because a failed
        // check leaves the function, and the profile is shared by the whole program.
        for (const auto &entry : removed)
            parameters.insert(entry.first, entry.second);
        station.refuseConnections(false);

        if (fault == "none") {
            QVERIFY(!read.failure);
            // modules[1] is the AI4 module, and a good read brings as many input words as that
            // module declares.
            QCOMPARE(read.image.inputWords.size(), size_t(adapter->modules[1]->inputCount()));
            return;
        }
        QVERIFY(read.failure);
        try {
            // The stored exception shows its type only when thrown again. Each handler then checks
            // that its type belongs to the fault of this row.
            std::rethrow_exception(read.failure);
        } catch (const connection_exception &) {
            QCOMPARE(fault, QStringLiteral("no answer"));
        } catch (const remote_io_utils::missing_profile_entry_exception &missing) {
            QCOMPARE(fault, QStringLiteral("profile"));
            QCOMPARE(missing.textId, std::string("FirmwareRevision"));
        }
    }
};

QTEST_GUILESS_MAIN(TestDeviceResults)
#include "tst_device_results.moc"
