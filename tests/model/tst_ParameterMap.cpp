/*
 * Checks how register maps are built for a coupler and its modules, and how words uploaded from a
 * device reach the project values behind those maps. Tests build a coupler first, most of them
 * from one fixed module sequence, so a module's position decides its expected slot, channel
 * offsets and axis. Map tests flatten entries to text rows and compare whole lists; upload tests
 * apply words by entry name and read back the values held by the coupler and its modules. The
 * parsed profile and the module catalog are shared by the tests and are loaded once, before the
 * first of them runs.
 */
#include "model/KSTXmlParser.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "model/ParameterMap.h"
#include "model/module_channels.h"

#include <boost/make_shared.hpp>

#include <QtTest>

using Words = std::vector<quint16>;
using Codes = QList<int>;

// The build must define both data path macros as string literals, because QStringLiteral and the
// joining of adjacent literals in initTestCase work at compile time.
static const QString FixtureData = QStringLiteral(ONDRIX_TEST_DATA);

// One map row as "name address offset count kind", with " v" when it carries a value.
static QStringList describe(const ParameterMap &map)
{
    QStringList rows;
    for (const ParameterEntry &entry : map.entries()) {
        // Only the presence of a value is recorded, not its words: "HostName 1020 0 8 0 v" means
        // address 1020, offset 0, count 8, kind 0 and a value attached.
        rows << QStringLiteral("%1 %2 %3 %4 %5%6")
                    .arg(entry.record.TextId)
                    .arg(entry.address)
                    .arg(entry.offset)
                    .arg(entry.count)
                    .arg(entry.kind)
                    .arg(entry.value ? " v" : "");
    }
    return rows;
}

// Qt Test calls initTestCase first, then the other private slots in order of declaration. A slot
// whose name ends in _data is not a test; it fills the table for the slot it is named after, which
// then runs once per row.
class tst_ParameterMap : public QObject
{
    Q_OBJECT

private:
    // Set in initTestCase and dereferenced by station(), so no coupler can be built before that
    // slot has run.
    std::shared_ptr<ModuleList> m_catalog;

    // Built-in terminals, the analog family, temperature, two motion axes with others
    // between, and a mixed digital module.
    NetworkAdapter::network_adapter_t station(qint32 model)
    {
        auto coupler = std::make_shared<NetworkAdapter>();
        coupler->modelCode = model;
        // The tests address modules by number, so the order here is part of every expectation.
        // With two built-in terminals in front, 1589 is at position 3, 849 at 7 and the two 2073
        // modules at 6 and 8; on model 1794 each is two lower. Inserting a code shifts offsets,
        // slots and axes in the tables below.
        Codes codes = {340, 1589, 1062, 1317, 2073, 849, 2073};
        if (NetworkAdapter::isBuiltInModuleModel(model))
            codes = Codes{0xFFFF, 0xFFFF} + codes;
        for (int code : codes)
            coupler->modules.push_back(m_catalog->createModule(code));
        return coupler;
    }

private slots:
    void initTestCase()
    {
        // The profile goes into the process-wide instance, the same one channelRules reads its
        // records from.
        KSTXmlParser(FixtureData + "/catalog_profile.xml").parse(ModbusAddressCollection::instance());
        m_catalog = std::make_shared<ModuleList>(QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/RemoteIOModules.csv"));
    }

    void insertionOrder()
    {
        // Writing through operator[] creates an entry on first use and later changes it in place,
        // so "b" keeps its first position although it is written last. Looking up "c" with value()
        // yields a default entry and must not add one, which the final size of 2 proves.
        ParameterMap map;
        map["b"].address = 1;
        map["a"].address = 2;
        map["b"].address = 3;
        QCOMPARE(map.names(), (QStringList{"b", "a"}));
        QCOMPARE(map.value("b").address, 3);
        QVERIFY(!map.contains("c"));
        QCOMPARE(map.value("c").kind, 0);
        QCOMPARE(map.size(), 2);
    }

    void couplerMap_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("rows");

        // These rows are common to the three models; only the mode records between them and the
        // closing group depend on the model. FirmwareRevision has no "v" because a read-only
        // record has no project value.
        const QStringList head = {"FirmwareRevision 1010 0 1 0", "HostName 1020 0 8 0 v",
                                  // The second record of one name replaces the entry in place.
                                  "LifeGuardTime 1031 0 1 0 v", "kBusContinueRun 1032 0 1 0 v",
                                  "WatchMask 1033 0 2 0 v", "PulseLimit 1035 0 2 0 v"};
        const QString group = "StatusBits 1043 0 1 2 v";
        QTest::newRow("Kesto") << 1794 << (head + QStringList{"BaseOnly 1042 0 1 0 v", group});
        QTest::newRow("Kesto-R") << 2675 << (head + QStringList{"CounterMode 1040 0 1 0 v", group});
        QTest::newRow("Kesto-P") << 2673
                                 << (head + QStringList{"CounterMode 1040 0 1 0 v", "PulseMode 1041 0 1 0 v", group});
    }

    void couplerMap()
    {
        QFETCH(int, model);
        QFETCH(QStringList, rows);
        const auto coupler = station(model);
        QCOMPARE(describe(makeAdapterParameterMap(coupler)), rows);
    }

    // Every family at its slot; slots count plug-in modules from 0 after the built-in
    // terminals, and motion modules are addressed by their axis index.
    void moduleMap_data()
    {
        QTest::addColumn<int>("model");
        // Position indexes the coupler's whole module list, built-in terminals included, while the
        // slot given to common() leaves them out.
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("rows");

        // Each slot takes 32 registers here: slot 5 gives 20000 + 32 * 5 = 20160 for ModuleID and
        // 20161 for ModuleVersion.
        const auto common = [](int slot) {
            return QStringList{QStringLiteral("ModuleID %1 0 1 1").arg(20000 + 32 * slot),
                               QStringLiteral("ModuleVersion %1 0 1 1").arg(20001 + 32 * slot)};
        };
        // A built-in terminal has no common module parameters.
        QTest::newRow("built-in I") << 2675 << 0
                                    << QStringList{"DIFilterTime 2000 0 16 4 v", "DOErrorMode 2300 0 8 3 v",
                                                   "DOErrorValue 2320 0 8 3 v", "DIState 2340 0 16 3"};
        // The first terminal takes 16 inputs and 8 outputs, so the second starts at input 16 and
        // output 8. Addresses stay the same for channel records; only the offset moves.
        QTest::newRow("built-in II") << 2675 << 1
                                     << QStringList{"DIFilterTime 2000 16 16 4 v", "DOErrorMode 2300 8 8 3 v",
                                                    "DOErrorValue 2320 8 8 3 v", "DIState 2340 16 16 3"};
        QTest::newRow("digital inputs after built-ins")
            << 2675 << 2 << (common(0) + QStringList{"DIFilterTime 2000 32 16 4 v", "DIState 2340 32 16 3"});
        QTest::newRow("digital inputs, base model")
            << 1794 << 0 << (common(0) + QStringList{"DIFilterTime 2000 0 16 4 v", "DIState 2340 0 16 3"});
        // Records of the module itself move with the slot, 64 registers at a time: AIRange is at
        // 24064 for slot 1. AIFilter and AOErrorValue are channel records, which keep their
        // address and count channels from the first analog module.
        QTest::newRow("analog in and out")
            << 2675 << 3
            << (common(1) + QStringList{"AIFilter 2400 0 4 4 v", "AOErrorValue 2500 0 2 4 v", "AIRange 24064 0 4 5 v",
                                        "AORange 24068 0 2 5 v", "AIUnion 24072 0 2 1 v", "ANSampling 24074 0 1 1 v",
                                        "ANErrorCode 24075 0 1 6", "ANOptions 24076 0 1 2 v",
                                        "ANGroupAI 24077 0 1 2 v"});
        // No channel parameters for a temperature module.
        QTest::newRow("temperature")
            << 2675 << 4
            << (common(2) + QStringList{"TRMode 24128 0 4 5 v", "TRUnit 24138 0 1 1 v", "TRErrorCode 24139 0 1 6"});
        // Slot 3 lies two slots after the module at position 3, so AORange is at 24068 + 2 * 64 =
        // 24196. That module's two outputs come first, which gives AOErrorValue offset 2.
        QTest::newRow("analog outputs only")
            << 2675 << 5
            << (common(3) + QStringList{"AOErrorValue 2500 2 4 4 v", "AORange 24196 0 4 5 v",
                                        "ANSampling 24202 0 1 1 v", "ANErrorCode 24203 0 1 6",
                                        "ANOptions 24204 0 1 2 v"});
        // Two numberings meet in one module: slot 4 sets ModuleID to 20128, while axis 0 leaves
        // the motion addresses at their base.
        QTest::newRow("first axis")
            << 2675 << 6
            << (common(4) + QStringList{"MOVBias 8192 0 1 7 v", "MOHighWindow 28672 0 1 7 v", "MOJog 8200 0 3 8 v",
                                        "MOState 8300 0 1 7"});
        // Three modules of 16 inputs come before it, hence input offset 48, and two terminals of 8
        // outputs, hence output offset 16. Analog, temperature and motion modules add no digital
        // points.
        QTest::newRow("mixed digital")
            << 2675 << 7
            << (common(5) + QStringList{"DIFilterTime 2000 48 8 4 v", "DOErrorMode 2300 16 8 3 v",
                                        "DOErrorValue 2320 16 8 3 v", "DIState 2340 48 8 3"});
        // The second axis on a coupler with built-in terminals is axis 1, not reduced.
        QTest::newRow("second axis after built-ins")
            << 2675 << 8
            << (common(6) + QStringList{"MOVBias 8448 0 1 7 v", "MOHighWindow 30720 0 1 7 v", "MOJog 8456 0 3 8 v",
                                        "MOState 8556 0 1 7"});
        // The rows match those of the coupler with built-in terminals, since slot and axis are the
        // same. The step per axis belongs to the record: MOVBias moves by 256, from 8192 to 8448,
        // but MOHighWindow by 2048, from 28672 to 30720.
        QTest::newRow("second axis, base model")
            << 1794 << 6
            << (common(6) + QStringList{"MOVBias 8448 0 1 7 v", "MOHighWindow 30720 0 1 7 v", "MOJog 8456 0 3 8 v",
                                        "MOState 8556 0 1 7"});
        QTest::newRow("Kesto-P analog")
            << 2673 << 3
            << (common(1) + QStringList{"AIFilter 2400 0 4 4 v", "AOErrorValue 2500 0 2 4 v", "AIRange 24064 0 4 5 v",
                                        "AORange 24068 0 2 5 v", "AIUnion 24072 0 2 1 v", "ANSampling 24074 0 1 1 v",
                                        "ANErrorCode 24075 0 1 6", "ANOptions 24076 0 1 2 v",
                                        "ANGroupAI 24077 0 1 2 v"});
    }

    void moduleMap()
    {
        QFETCH(int, model);
        QFETCH(int, position);
        QFETCH(QStringList, rows);
        const auto coupler = station(model);
        QCOMPARE(describe(makeModuleParameterMap(coupler, coupler->modules[position])), rows);
    }

    void unknownModuleMap()
    {
        // A code the catalog does not describe still gives a usable module. It gets the common
        // parameters and the three general analog ones at slot 0, but nothing that depends on
        // channels.
        auto coupler = std::make_shared<NetworkAdapter>();
        coupler->modelCode = 1794;
        coupler->modules.push_back(m_catalog->createModule(4242));
        QCOMPARE(describe(makeModuleParameterMap(coupler, coupler->modules[0])),
                 (QStringList{"ModuleID 20000 0 1 1", "ModuleVersion 20001 0 1 1", "ANSampling 24010 0 1 1 v",
                              "ANErrorCode 24011 0 1 6", "ANOptions 24012 0 1 2 v"}));
    }

    // An entry's value is the project's own object.
    void entriesShareProjectValues()
    {
        const auto coupler = station(2675);
        const auto module = coupler->modules[3];
        ParameterMap map = makeModuleParameterMap(coupler, module);
        map["ANSampling"].value->setWord(0, 42);
        QCOMPARE(module->projectValues()["ANSampling"]->word(0), quint16(42));
        map["AIFilter"].value->setWord(0, 9);
        QCOMPARE(coupler->channelParameterValues["AIFilter"]->word(0), quint16(9));
        // The map is a temporary and is gone after this statement; the write lasts because the
        // entry shares the value object with the coupler.
        makeAdapterParameterMap(coupler)["LifeGuardTime"].value->setWord(0, 5);
        QCOMPARE(coupler->couplerParameterValues["LifeGuardTime"]->word(0), quint16(5));
    }

    // A missing key leaves the entry without a value and the project's map unchanged.
    void missingValueIsNotInserted()
    {
        const auto coupler = station(1794);
        coupler->couplerParameterValues.remove("HostName");
        const auto module = coupler->modules[1];
        // With its values emptied, the module must still produce its entries. A non-const
        // operator[] lookup while building the map could insert a null value under the key, which
        // the last two checks would catch.
        module->setProjectValues({});
        QVERIFY(!makeAdapterParameterMap(coupler).value("HostName").value);
        QVERIFY(!makeModuleParameterMap(coupler, module).value("ANSampling").value);
        QVERIFY(!coupler->couplerParameterValues.contains("HostName"));
        QVERIFY(module->projectValues().isEmpty());
    }

    void uploadIntoCoupler()
    {
        const auto coupler = station(2675);
        UploadedWords words;
        words["HostName"] = Words{0x4241, 0, 0, 0, 0, 0, 0, 0};
        words["LifeGuardTime"] = Words{250};
        words["FirmwareRevision"] = Words{0x1234};  // read-only: not a project value
        words["PulseLimit"] = Words{7};             // shorter than the entry: the rest stays
        applyUploadedAdapterValues(coupler, words);
        // Reading through a const reference keeps the lookups from inserting keys, so the
        // contains() check at the end sees only what the upload did.
        const ProjectValueMap &values = coupler->couplerParameterValues;
        QCOMPARE(values["HostName"]->words(), (Words{0x4241, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(values["LifeGuardTime"]->words(), Words{250});
        QCOMPARE(values["PulseLimit"]->words(), (Words{7, 1}));
        QCOMPARE(values["kBusContinueRun"]->words(), Words{0});
        QVERIFY(!values.contains("FirmwareRevision"));
    }

    void uploadIntoModules()
    {
        const auto coupler = station(2675);
        // Uploaded words are matched to modules by index, so the list is sized to the full module
        // list, built-in terminals included.
        UploadedModuleWords modules(int(coupler->modules.size()));
        // Mixed digital module at position 7: inputs from point 48, outputs from point 16.
        modules[7]["DIFilterTime"] = Words{1, 2, 3, 4, 5, 6, 7, 8};
        // Output modes are packed one bit per point, so eight outputs fit in the low byte of one
        // word, whereas DIFilterTime needs one word per input.
        modules[7]["DOErrorMode"] = Words{0x00A5};
        modules[7]["DIState"] = Words{0xFFFF};  // read-only
        // Analog module at position 3.
        modules[3]["AIRange"] = Words{4, 3, 2, 1};
        modules[3]["ANErrorCode"] = Words{0x0800};
        // First motion module: a group of U32, U16, U32 children read as 2 words each.
        modules[6]["MOJog"] = Words{1, 0, 2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        applyUploadedValues(coupler, UploadedWords(), modules);

        const ProjectValueMap &channels = coupler->channelParameterValues;
        Words filters(256, 3);
        std::copy_n(Words{1, 2, 3, 4, 5, 6, 7, 8}.begin(), 8, filters.begin() + 48);
        QCOMPARE(channels["DIFilterTime"]->words(), filters);
        // 16 words hold 256 points. Point 16 is bit 0 of word 1, so the upload replaces only that
        // word's low byte and its upper eight points keep their default.
        Words errorModes(16, 0xFFFF);
        errorModes[1] = 0xFFA5;  // points 16 to 23
        QCOMPARE(channels["DOErrorMode"]->words(), errorModes);

        QCOMPARE(coupler->modules[3]->projectValues()["AIRange"]->words(), (Words{4, 3, 2, 1}));
        // The project value has 10 words, so the last four of the 14 uploaded ones are dropped.
        QCOMPARE(coupler->modules[6]->projectValues()["MOJog"]->words(), (Words{1, 0, 2, 0, 3, 0, 0, 0, 0, 0}));
        // The second motion module had no upload and keeps its defaults. 70000 is 0x11170, stored
        // low word first as 0x1170, 1.
        QCOMPARE(coupler->modules[8]->projectValues()["MOJog"]->words(), (Words{10000, 0, 20, 0, 0x1170, 1, 0, 0, 0, 0}));
    }

    // Copies never touch memory outside either buffer: empty values are skipped, short
    // ones grow to their default length, short uploads change only what they hold.
    void uploadIntoShortValues()
    {
        const auto coupler = station(1794);
        const auto analog = coupler->modules[1];  // 4 AI, 2 AO
        // The edits are made on this local map and take effect on the module only through
        // setProjectValues below.
        ProjectValueMap values = analog->projectValues();
        values["AIRange"] = boost::make_shared<ProjectValue>();            // empty words
        values["AORange"] = boost::make_shared<ProjectValue>(Words{9});    // one of two words
        values.remove("ANSampling");                                       // no value at all
        analog->setProjectValues(values);
        coupler->channelParameterValues["AIFilter"] = boost::make_shared<ProjectValue>(Words{5});

        UploadedWords words;
        words["AIRange"] = Words{1, 1, 1, 1, 1, 1, 1, 1};  // longer than the entry
        words["AORange"] = Words{6, 7};
        words["ANSampling"] = Words{3};
        words["AIUnion"] = Words{};                        // nothing read
        words["ANOptions"] = Words{0xFFFF};
        words["AIFilter"] = Words{8, 8};                   // shorter than the entry
        applyUploadedModuleValues(coupler, analog, words);

        // AIRange grows from no words to its four and ignores the other four uploaded. ANSampling
        // had no value, so its upload has nowhere to go and must not create one. AIUnion keeps its
        // default because its upload holds no words.
        const ProjectValueMap after = analog->projectValues();
        QCOMPARE(after["AIRange"]->words(), (Words{1, 1, 1, 1}));
        QCOMPARE(after["AORange"]->words(), (Words{6, 7}));
        QVERIFY(!after.contains("ANSampling"));
        QCOMPARE(after["AIUnion"]->words(), (Words{0x11, 0x11, 0x11, 0x11}));
        QCOMPARE(after["ANOptions"]->words(), Words{0xFFFF});
        // The channel value grew to its 64 words of default before the module's channels were set.
        Words filters(64, 8);
        filters[0] = 8;
        filters[1] = 8;
        QCOMPARE(coupler->channelParameterValues["AIFilter"]->words(), filters);
    }

    void uploadWideBitField()
    {
        // Clamped to 32 digital outputs: its error-mode field spans two registers.
        ModuleList wide(FixtureData + "/modules_bad_rows.csv");
        auto coupler = std::make_shared<NetworkAdapter>();
        coupler->modelCode = 1794;
        coupler->modules.push_back(wide.createModule(103));
        coupler->channelParameterValues["DOErrorMode"] = boost::make_shared<ProjectValue>(Words{0, 0});
        UploadedWords words;
        // The two words differ on purpose: a single bit-field write carries at most 16 bits, so a
        // 32-bit field must be copied in pieces, and a lost or repeated piece would show in the
        // second word.
        words["DOErrorMode"] = Words{0x1234, 0xABCD};
        applyUploadedModuleValues(coupler, coupler->modules[0], words);
        QCOMPARE(coupler->channelParameterValues["DOErrorMode"]->words(), (Words{0x1234, 0xABCD}));
    }

    void uploadWithFewerModuleMaps()
    {
        const auto coupler = station(1794);
        // There is one map for seven modules, and the modules after it must be left alone. Word 16
        // is the first input of the mixed module, so it still has the default 3.
        UploadedModuleWords modules(1);
        modules[0]["DIFilterTime"] = Words(16, 1);
        applyUploadedValues(coupler, UploadedWords(), modules);
        QCOMPARE(coupler->channelParameterValues["DIFilterTime"]->word(0), quint16(1));
        QCOMPARE(coupler->channelParameterValues["DIFilterTime"]->word(16), quint16(3));
    }

    void channelRules()
    {
        const auto coupler = station(2675);
        const auto profile = ModbusAddressCollection::instance();
        const auto &channelRecords = profile->couplerChannelParameters.parameters;
        const ModbusParameterAddress diFilter = channelRecords.find("DIFilterTime");
        const ModbusParameterAddress doMode = channelRecords.find("DOErrorMode");
        const ModbusParameterAddress aoError = channelRecords.find("AOErrorValue");
        const auto dio = coupler->modules[7];     // 8 DI, 8 DO
        const auto analogOut = coupler->modules[5];  // 4 AO

        QVERIFY(remote_io_utils::applies_to_inputs(diFilter, dio));
        QVERIFY(!remote_io_utils::applies_to_outputs(diFilter, dio));
        QVERIFY(remote_io_utils::applies_to_outputs(doMode, dio));
        QVERIFY(!remote_io_utils::applies_to_module(diFilter, analogOut));
        QVERIFY(remote_io_utils::applies_to_module(aoError, analogOut));
        QCOMPARE(int(remote_io_utils::channel_count(aoError, analogOut)), 4);
        // A module without channels of the record's type counts 0 instead of failing.
        QCOMPARE(int(remote_io_utils::channel_count(diFilter, analogOut)), 0);

        int start = -1;
        int count = -1;
        remote_io_utils::channel_range(coupler, dio, doMode, start, count);
        // QPoint serves only as a pair, so that start and count are compared and reported
        // together.
        QCOMPARE(QPoint(start, count), QPoint(16, 8));
        remote_io_utils::channel_range(coupler, analogOut, aoError, start, count);
        QCOMPARE(QPoint(start, count), QPoint(2, 4));

        // A record without IO type leaves both outputs as they were.
        start = 77;
        // Arbitrary marks that no real range here produces, so any write to either output would be
        // noticed.
        count = 88;
        remote_io_utils::channel_range(coupler, dio, profile->couplerParameters.find("HostName"), start, count);
        QCOMPARE(QPoint(start, count), QPoint(77, 88));
    }
};

// Runs the tests under a QCoreApplication, without a display. The .moc include has to follow
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_ParameterMap)
#include "tst_ParameterMap.moc"
