/*
 * Runs the IOTransfer calls against a simulated Modbus station and checks the requests that arrive
 * and the values that move. A test builds a coupler with make(), connects, runs a transfer, then
 * compares the station's request log, its memory or the module objects. The station and the module
 * list are set up once in initTestCase() and shared. init() clears faults and logged requests and
 * restores the firmware word, but it leaves coils and registers alone, so a test that reads
 * station memory first puts its own values there.
 */
#include "model/AnalogModule.h"
#include "model/DigitalModule.h"
#include "comm/modbus/IOTransfer.h"
#include "model/KSTXmlParser.h"
#include "model/ModbusAddressCollection.h"
#include "model/MotionModule.h"
#include "tests/station/SimulatedCoupler.h"
#include "comm/modbus/connection_exception.h"
#include "comm/modbus/firmware_not_support_analog_module_exception.h"
#include "tests/support/shipped_codes.h"
#include "tests/comm/station_fixture.h"

#include <QtTest>

using Texts = std::vector<std::string>;
using Codes = std::vector<qint32>;
using Bits = std::vector<uint8_t>;
using Words = std::vector<uint16_t>;


// addColumn and QFETCH carry these vectors inside a QVariant, which needs the types registered.
// The macro specialises a Qt template, so it has to stand at global scope.
Q_DECLARE_METATYPE(Codes)
Q_DECLARE_METATYPE(Texts)

namespace {

// The station listens here and the tests connect here, so both sides must use this one constant.
// It lies in the loopback range.
const char *const StationIp = "127.0.0.2";
// Holding register with the firmware number, one hex digit for each part: 0x1010 reads as 1.0.1.0.
constexpr int FirmwareRegister = 2001;

using namespace shipped;

// The two coupler operations work on the whole adapter. The two module operations also use the
// index column of the table.
enum class Operation { WriteCoupler, WriteModule, ReadCoupler, ReadModule };

// "fc15 0 16": the request without its values, for sequence tables.
Texts headers(const std::vector<SimulatedCoupler::Request> &requests)
{
    // The texts keep the order of arrival, so comparing them also proves the order of requests,
    // such as the firmware read coming before the analog read.
    Texts texts;
    for (const auto &request : requests)
        texts.push_back("fc" + std::to_string(request.function) + " " + std::to_string(request.address) + " "
                        + std::to_string(request.count));
    return texts;
}

} // namespace

// Placed after the namespace closes because the macro must be used at global scope. The enum is
// still visible here, since names of an unnamed namespace are.
Q_DECLARE_METATYPE(Operation)

class TestIOTransfer : public QObject
{
    Q_OBJECT

    SimulatedCoupler station{StationIp};
    // Filled by initTestCase(). make() dereferences it without a check, so no adapter can be built
    // before that.
    ModuleList::module_list_t modules;

    // Appends the modules in the order of the codes, and that order decides their offsets. A
    // built-in I/O model already holds its two terminals at indexes 0 and 1, so its first added
    // module has index 2. On the base model the first added module has index 0.
    NetworkAdapter::network_adapter_t make(qint32 model, const Codes &codes)
    {
        auto adapter = fixture::coupler(*modules, StationIp, model, {});
        for (qint32 code : codes)
            adapter->modules.push_back(modules->createModule(code));
        return adapter;
    }

private Q_SLOTS:
    void initTestCase()
    {
        std::string error;
        // A failed check in initTestCase() makes Qt Test skip all the test functions, so none of
        // them runs without a station.
        QVERIFY2(fixture::startStation(station, error), error.c_str());
        modules = std::make_shared<ModuleList>(QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/RemoteIOModules.csv"));
        // A lower limit on the catalogue, so that an unreadable or cut-off CSV stops the run here
        // and not in some later createModule() call.
        QVERIFY(modules->modules().size() >= 12);
        // The addresses go into one process-wide instance, so parsing once serves all the tests.
        KSTXmlParser(QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/Kesto.xml"))
            .parse(ModbusAddressCollection::instance());
    }

    void init()
    {
        // Qt Test calls init() before each data row too. Without the clearing, a row would also
        // see the requests of the rows before it.
        station.clearFaults();
        station.clearRequests();
        // Set again each time because oldFirmwareRefusesAnalogRead() lowers it, which would make
        // later analog reads on the base model throw.
        station.setRegister(FirmwareRegister, 0x1010); // 1.0.1.0
    }

    // The requests of every transfer: addresses per family, offsets over earlier modules
    // of the same family, and never a request with a count of 0.
    void requestSequence_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<Codes>("codes");
        QTest::addColumn<Operation>("operation");
        // Coupler rows leave this at 0, but the test looks the module up for them as well, so such
        // a row needs at least one module.
        QTest::addColumn<int>("index"); // module, for the module operations
        QTest::addColumn<Texts>("requests");
        const int base = NetworkAdapter::BaseModelCode, kestoR = NetworkAdapter::BuiltInIOModelCode;
        const Operation wc = Operation::WriteCoupler, wm = Operation::WriteModule, rc = Operation::ReadCoupler,
                        rm = Operation::ReadModule;

        // Only output bits count towards the coil block: DI16 and AI4 add nothing, which leaves 16
        // coils from address 0.
        QTest::newRow("coupler write: 16 DI, 16 DO, AI") << base << Codes{DI16, DO16, AI4} << wc << 0 << Texts{"fc15 0 16"};
        QTest::newRow("coupler write: 16 DO then 8 RO") << base << Codes{DO16, RO8} << wc << 0 << Texts{"fc15 0 24"};
        // The two built-in terminals bring 8 outputs each, so the block is 8 + 8 + 16 = 32 coils.
        QTest::newRow("coupler write: built-in outputs first") << kestoR << Codes{DO16} << wc << 0 << Texts{"fc15 0 32"};
        QTest::newRow("coupler write: no output bit") << base << Codes{DI16, AO4} << wc << 0 << Texts{};
        // Discrete inputs are read before coils, and each kind has its own block starting at 0.
        QTest::newRow("coupler read: 16 DI, 16 DO, AI") << base << Codes{DI16, DO16, AI4} << rc << 0
                                                       << Texts{"fc2 0 16", "fc1 0 16"};
        QTest::newRow("coupler read: inputs only") << base << Codes{DI16, AI4} << rc << 0 << Texts{"fc2 0 16"};
        QTest::newRow("coupler read: outputs only") << base << Codes{DO16, RO8} << rc << 0 << Texts{"fc1 0 24"};
        QTest::newRow("coupler read: no digital module") << base << Codes{AI4, PLS} << rc << 0 << Texts{};
        // The terminals bring 16 inputs and 8 outputs each. With DI8DO8 that makes 32 + 8 = 40
        // inputs and 16 + 8 = 24 coils.
        QTest::newRow("coupler read: built-in terminals") << kestoR << Codes{DI8DO8} << rc << 0
                                                          << Texts{"fc2 0 40", "fc1 0 24"};

        QTest::newRow("module write: 8 RO after 16 DO") << base << Codes{DO16, RO8} << wm << 1 << Texts{"fc15 16 8"};
        // Analog output words start at 256, and the first AO4 takes four of them: 256 + 4 = 260.
        QTest::newRow("module write: AO4 after AO4") << base << Codes{AO4, AO4} << wm << 1 << Texts{"fc16 260 4"};
        // AI4 has no output words, so it does not move the outputs of the module behind it from
        // 256.
        QTest::newRow("module write: AO2 after AI4") << base << Codes{AI4, AI4AO2} << wm << 1 << Texts{"fc16 256 2"};
        // A motion module takes 16 words from 40500 on. The DI16 in between belongs to another
        // family and shifts nothing: 40500 + 16 = 40516.
        QTest::newRow("module write: second motion") << base << Codes{PLS, DI16, PLS} << wm << 2
                                                     << Texts{"fc16 40516 16"};
        QTest::newRow("module write: inputs only") << base << Codes{DI16} << wm << 0 << Texts{};
        QTest::newRow("module write: built-in terminal II") << kestoR << Codes{} << wm << 1 << Texts{"fc15 8 8"};

        // Inputs and outputs are offset separately: DI16 pushes the inputs to 16, while the coils
        // still start at 0.
        QTest::newRow("module read: 8 DI / 8 DO after 16 DI") << base << Codes{DI16, DI8DO8} << rm << 1
                                                             << Texts{"fc2 16 8", "fc1 0 8"};
        QTest::newRow("module read: inputs only") << base << Codes{DI16} << rm << 0 << Texts{"fc2 0 16"};
        QTest::newRow("module read: outputs only") << base << Codes{DO16} << rm << 0 << Texts{"fc1 0 16"};
        QTest::newRow("module read: AI4 on Kesto-R, no firmware check") << kestoR << Codes{AI4} << rm << 2
                                                                        << Texts{"fc3 0 4"};
        QTest::newRow("module read: AI4 on base model, firmware first") << base << Codes{AI4} << rm << 0
                                                                        << Texts{"fc3 2001 1", "fc3 0 4"};
        // Temperature inputs share the input words with the analog modules, so the four inputs of
        // AI4AO2 move TI4 to address 4.
        QTest::newRow("module read: temperature after AI4/AO2") << kestoR << Codes{AI4AO2, TI4} << rm << 3
                                                                << Texts{"fc3 4 4"};
        // Output words are read back as holding registers. AI4AO2 holds 256 and 257, so AO4 starts
        // at 258.
        QTest::newRow("module read: AO4 after AI4/AO2") << kestoR << Codes{AI4AO2, AO4} << rm << 3
                                                        << Texts{"fc3 258 4"};
        // A motion read takes two blocks, inputs from 40000 and outputs from 40500, each moved by
        // 16 for the first motion module.
        QTest::newRow("module read: second motion") << kestoR << Codes{PLS, PLS} << rm << 3
                                                    << Texts{"fc3 40016 16", "fc3 40516 16"};
    }

    void requestSequence()
    {
        QFETCH(int, model);
        QFETCH(Codes, codes);
        QFETCH(Operation, operation);
        QFETCH(int, index);
        QFETCH(Texts, requests);
        const auto adapter = make(model, codes);
        // at() throws when a row names a module the coupler does not have, so a wrong index cannot
        // pass unnoticed.
        const auto module = adapter->modules.at(size_t(index));

        auto modbus = tvr_modbus::connect(StationIp);
        switch (operation) {
        case Operation::WriteCoupler:
            // The call returns the number of coils written, which must be above zero exactly when
            // the row expects a request.
            QCOMPARE(IOTransfer::writeCouplerOutputs(modbus, *adapter) > 0, !requests.empty());
            break;
        case Operation::WriteModule:
            QCOMPARE(IOTransfer::writeModuleOutputs(modbus, *adapter, module), !requests.empty());
            break;
        case Operation::ReadCoupler:
            IOTransfer::readCouplerImage(modbus, *adapter);
            break;
        case Operation::ReadModule:
            IOTransfer::readModuleImage(modbus, adapter, module);
            break;
        }
        modbus.reset();
        QCOMPARE(headers(station.requests()), requests);
    }

    // The coil block holds each module's project outputs at its own entries.
    void couplerBlockValues()
    {
        const auto adapter = make(NetworkAdapter::BaseModelCode, {DO16, AI4, RO8});
        boost::dynamic_pointer_cast<DigitalModule>(adapter->modules[0])->setProjectOutputs(0x8001);
        boost::dynamic_pointer_cast<DigitalModule>(adapter->modules[2])->setProjectOutputs(0x81);
        // Starting from all ones proves that the zeros in the expected block were written and not
        // just left over.
        station.setCoils(0, Bits(24, 1));
        auto modbus = tvr_modbus::connect(StationIp);
        QCOMPARE(IOTransfer::writeCouplerOutputs(modbus, *adapter), 24);
        Bits expected(24, 0);
        // 0x8001 sets bits 0 and 15 of the first module. RO8 starts at coil 16, since AI4 takes no
        // coils, so 0x81 lands on 16 + 0 and 16 + 7.
        expected[0] = expected[15] = expected[16] = expected[23] = 1;
        QCOMPARE(station.coils(0, 24), expected);
    }

    // Words come from the module's project outputs: analog as two's complement, a motion
    // 32-bit value low half first.
    void moduleWordValues()
    {
        const auto adapter = make(NetworkAdapter::BaseModelCode, {AO4, PLS});
        auto out = boost::dynamic_pointer_cast<AnalogModule>(adapter->modules[0]);
        // One value per channel. As a 16-bit word, -5 is 65536 - 5 = 0xFFFB, which is what the
        // station must hold.
        out->projectOutputs() = {1, quint16(-5), 300, 0x7FFF};
        auto axis = boost::dynamic_pointer_cast<MotionModule>(adapter->modules[1]);
        axis->setProjectOutput(0, 0x1203);
        // 70000 is 0x11170, so word 4 gets the low half 0x1170 and word 5 the high half 1.
        axis->setProjectOutput(4, quint16(70000 & 0xFFFF));
        axis->setProjectOutput(5, quint16(70000 >> 16));

        auto modbus = tvr_modbus::connect(StationIp);
        QVERIFY(IOTransfer::writeModuleOutputs(modbus, *adapter, out));
        QVERIFY(IOTransfer::writeModuleOutputs(modbus, *adapter, axis));
        QCOMPARE(station.registers(256, 4), (Words{1, 0xFFFB, 300, 0x7FFF}));
        const Words block = station.registers(40500, 16);
        QCOMPARE(block[0], uint16_t(0x1203));
        QCOMPARE(block[4], uint16_t(70000 & 0xFFFF));
        QCOMPARE(block[5], uint16_t(1));
    }

    // A read stores what the station holds as the online outputs; taking them makes them
    // the project outputs.
    void readStoresOnlineOutputs()
    {
        const auto adapter = make(NetworkAdapter::BaseModelCode, {DI8DO8, DO16, AO4, PLS});
        Bits inputs(8, 0);
        inputs[2] = 1;
        station.setDiscreteInputs(0, inputs);
        Bits coils(24, 0);
        // Coils 0 and 7 fall to DI8DO8 and give 0x81. Coil 8 is the first one of DO16 and gives
        // 0x01 there.
        coils[0] = coils[7] = coils[8] = 1;
        station.setCoils(0, coils);
        station.setRegisters(256, {10, 20, 30, 40});
        station.setRegisters(40500, Words{7, 8, 9});

        auto modbus = tvr_modbus::connect(StationIp);
        const auto states = IOTransfer::readCouplerImage(modbus, *adapter);
        // The coupler image covers the two digital modules only. AO4 and PLS are read one by one
        // further down.
        QCOMPARE(int(states.size()), 2);
        QCOMPARE(states[0].index, 0);
        QCOMPARE(states[0].inputs, 0x04u);
        QCOMPARE(states[0].outputs, 0x81u);
        QCOMPARE(states[1].index, 1);
        QCOMPARE(states[1].outputs, 0x01u);
        auto mixed = boost::dynamic_pointer_cast<DigitalModule>(adapter->modules[0]);
        QCOMPARE(mixed->onlineOutputs(), 0x81u);
        // Reading must not touch the project outputs. They stay 0 until takeOnlineOutputs() copies
        // the online value over.
        QCOMPARE(mixed->projectOutputs(), 0u);
        QVERIFY(IOTransfer::takeOnlineOutputs(mixed));
        QCOMPARE(mixed->projectOutputs(), 0x81u);

        const auto analogImage = IOTransfer::readModuleImage(modbus, adapter, adapter->modules[2]);
        QCOMPARE(analogImage.outputWords, (Words{10, 20, 30, 40}));
        auto out = boost::dynamic_pointer_cast<AnalogModule>(adapter->modules[2]);
        QVERIFY(IOTransfer::takeOnlineOutputs(out));
        QCOMPARE(out->projectOutput(3), quint16(40));

        IOTransfer::readModuleImage(modbus, adapter, adapter->modules[3]);
        auto axis = boost::dynamic_pointer_cast<MotionModule>(adapter->modules[3]);
        // Output 2 is register 40502, the third of the words 7, 8, 9 set above.
        QCOMPARE(axis->onlineOutput(2), quint16(9));
        QVERIFY(IOTransfer::takeOnlineOutputs(axis));
        QCOMPARE(axis->projectOutput(1), quint16(8));

        // A module without outputs has nothing to take.
        const auto inputsOnly = make(NetworkAdapter::BaseModelCode, {DI16});
        QVERIFY(!IOTransfer::takeOnlineOutputs(inputsOnly->modules[0]));
    }

    void oldFirmwareRefusesAnalogRead()
    {
        station.setRegister(FirmwareRegister, 0x1009); // 1.0.0.9
        const auto adapter = make(NetworkAdapter::BaseModelCode, {AI4});
        auto modbus = tvr_modbus::connect(StationIp);
        QVERIFY_THROWS_EXCEPTION(remote_io_utils::firmware_not_support_analog_module_exception,
                                 IOTransfer::readModuleImage(modbus, adapter, adapter->modules[0]));
        // The firmware word is the only request, so the refusal comes before any analog register
        // is asked for.
        QCOMPARE(headers(station.requests()), (Texts{"fc3 2001 1"}));
    }

    void exceptionAnswerThrows()
    {
        // Exception code 2 for function 15, the coil write. init() removes the fault before the
        // next test.
        station.answerException(2, 15);
        const auto adapter = make(NetworkAdapter::BaseModelCode, {DO16});
        auto modbus = tvr_modbus::connect(StationIp);
        QVERIFY_THROWS_EXCEPTION(connection_exception, IOTransfer::writeCouplerOutputs(modbus, *adapter));
    }
};

QTEST_GUILESS_MAIN(TestIOTransfer)
#include "tst_io_transfer.moc"
