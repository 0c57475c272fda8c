/*
 * Tests how a module catalog is read from CSV and how modules are made from it. A ModuleList loads
 * rows into prototypes, reports bad rows as warnings, finds prototypes by product code and turns
 * them into separate modules whose parameter values come from the profile. The profile has to be
 * parsed into the shared ModbusAddressCollection first, which initTestCase does once for the whole
 * run. Tests that need a catalog build their own ModuleList, from the shipped file or a fixture,
 * so they share just that profile.
 */
#include "model/AnalogModule.h"
#include "model/DigitalModule.h"
#include "model/KSTXmlParser.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "model/MotionModule.h"
#include "model/remote_io_utils_module.h"

#include <boost/pointer_cast.hpp>

#include <QtTest>

using Words = std::vector<quint16>;

static const QString ShippedCatalog = QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/RemoteIOModules.csv");
static const QString FixtureData = QStringLiteral(ONDRIX_TEST_DATA);

// Returns the words stored under textId, or the marker 999 when the key is missing or its pointer
// is null. That turns an absent value into a readable list mismatch instead of a null dereference.
static Words words(const BaseModule::base_module_t &module, const QString &textId)
{
    const ProjectValueMap values = module->projectValues();
    return values.contains(textId) && values[textId] ? values[textId]->words() : Words{999};
}

class tst_ModuleList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Modules take their default values from this collection when created, so it must be
        // filled before a test calls createModule.
        KSTXmlParser(FixtureData + "/catalog_profile.xml").parse(ModbusAddressCollection::instance());
        QVERIFY(!ModbusAddressCollection::instance()->analogParameters.parameters.isEmpty());
    }

    // One row per catalog entry. shippedCatalog also checks the total of 12, so a new entry in the
    // CSV needs a row here and a new total there.
    void shippedCatalog_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<bool>("builtIn");

        QTest::newRow("LM-101") << 340 << "LM-101" << int(BaseModule::DIGITAL) << 16 << 0 << false;
        QTest::newRow("LM-106") << 579 << "LM-106" << int(BaseModule::DIGITAL) << 0 << 8 << false;
        QTest::newRow("LM-104") << 593 << "LM-104" << int(BaseModule::DIGITAL) << 0 << 16 << false;
        QTest::newRow("LM-105") << 594 << "LM-105" << int(BaseModule::DIGITAL) << 0 << 16 << false;
        QTest::newRow("LM-102") << 849 << "LM-102" << int(BaseModule::DIGITAL) << 8 << 8 << false;
        QTest::newRow("LM-103") << 850 << "LM-103" << int(BaseModule::DIGITAL) << 8 << 8 << false;
        QTest::newRow("LM-201") << 1061 << "LM-201" << int(BaseModule::ANALOG) << 4 << 0 << false;
        QTest::newRow("LM-203") << 1062 << "LM-203" << int(BaseModule::TEMPERATURE) << 4 << 0 << false;
        QTest::newRow("LM-204") << 1317 << "LM-204" << int(BaseModule::ANALOG) << 0 << 4 << false;
        QTest::newRow("LM-202") << 1589 << "LM-202" << int(BaseModule::ANALOG) << 4 << 2 << false;
        QTest::newRow("LM-301") << 2073 << "LM-301" << int(BaseModule::MOTION) << 16 << 16 << false;
        QTest::newRow("built-in terminal") << 0xFFFF << "Built-in I/O" << int(BaseModule::DIGITAL) << 16 << 8 << true;
    }

    void shippedCatalog()
    {
        QFETCH(int, code);
        QFETCH(QString, model);
        QFETCH(int, kind);
        QFETCH(int, inputs);
        QFETCH(int, outputs);
        QFETCH(bool, builtIn);

        const ModuleList catalog(ShippedCatalog);
        QCOMPARE(catalog.warnings(), QStringList());
        QCOMPARE(catalog.modules().size(), std::size_t(12));
        const BaseModule::base_module_t entry = catalog.find(code);
        QVERIFY(entry);
        QCOMPARE(entry->modelName(), model);
        QCOMPARE(catalog.modelName(code), model);
        QCOMPARE(entry->kind(), kind);
        QCOMPARE(int(entry->inputCount()), inputs);
        QCOMPARE(int(entry->outputCount()), outputs);
        QCOMPARE(entry->isBuiltIn(), builtIn);
        // A built-in terminal comes with its model name as user name; a plug-in module starts
        // unnamed.
        QCOMPARE(entry->userName(), builtIn ? model : QString());
        QVERIFY(entry->power5V() > 0.0 && entry->power5V() < 2.0);
        QVERIFY(!entry->description().isEmpty());
        // The class follows the kind.
        QCOMPARE(bool(boost::dynamic_pointer_cast<DigitalModule>(entry)), kind == BaseModule::DIGITAL);
        // Analog and temperature modules share one class, so kind, not class, tells them apart. A
        // cast to the wrong class gives null, hence false.
        QCOMPARE(bool(boost::dynamic_pointer_cast<AnalogModule>(entry)),
                 kind == BaseModule::ANALOG || kind == BaseModule::TEMPERATURE);
        QCOMPARE(bool(boost::dynamic_pointer_cast<MotionModule>(entry)), kind == BaseModule::MOTION);
    }

    // Every bad row is skipped or clamped with one warning naming its row; the good rows load.
    void badRowsAreReportedNotFatal()
    {
        const ModuleList catalog(FixtureData + "/modules_bad_rows.csv");
        QStringList codes;
        for (const auto &module : catalog.modules())
            codes << QString::number(module->productCode());
        // Rows 4 to 6 are skipped, so their codes are missing here; rows 7 to 9 stay, with reduced
        // output counts.
        QCOMPARE(codes, (QStringList{"100", "103", "104", "105", "106", "107"}));

        const QStringList warnings = catalog.warnings();
        QCOMPARE(warnings.size(), 6);
        QVERIFY2(warnings[0].startsWith("modules_bad_rows.csv, row 4: 6 fields"), qPrintable(warnings[0]));
        QVERIFY2(warnings[1].startsWith("modules_bad_rows.csv, row 5: product code 'ten'"), qPrintable(warnings[1]));
        QVERIFY2(warnings[2].startsWith("modules_bad_rows.csv, row 6: kind 7"), qPrintable(warnings[2]));
        QVERIFY2(warnings[3].contains("row 7: Output count 40") && warnings[3].contains("32 is used"),
                 qPrintable(warnings[3]));
        QVERIFY2(warnings[4].contains("row 8: Output count 6") && warnings[4].contains("4 is used"),
                 qPrintable(warnings[4]));
        QVERIFY2(warnings[5].contains("row 9: Output count 20") && warnings[5].contains("16 is used"),
                 qPrintable(warnings[5]));

        // The limit depends on the module class: 40 becomes 32 for digital, 6 becomes 4 for analog
        // and 20 becomes 16 for motion.
        QCOMPARE(int(catalog.find(103)->outputCount()), DigitalModule::MaxOutputs);
        QCOMPARE(int(catalog.find(104)->outputCount()), AnalogModule::MaxOutputs);
        QCOMPARE(int(catalog.find(105)->outputCount()), MotionModule::MaxOutputs);
        QCOMPARE(int(catalog.find(105)->inputCount()), 16);
    }

    // A missing file is a warning, not an error. The list is empty, modelName answers "?" and
    // createModule still returns a placeholder, so callers get an object to work with.
    void missingCatalog()
    {
        const ModuleList catalog(FixtureData + "/absent.csv");
        QVERIFY(catalog.modules().empty());
        QCOMPARE(catalog.warnings().size(), 1);
        QCOMPARE(catalog.modelName(340), QStringLiteral("?"));
        QCOMPARE(catalog.createModule(340)->modelName(), QStringLiteral("?"));
    }

    void consumptionField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("watts");
        QTest::newRow("bare number") << "0.5" << 0.5;
        QTest::newRow("unit letter") << "0.5W" << 0.5;
        QTest::newRow("blank and unit") << "0.45 W" << 0.45;
        QTest::newRow("integer with unit") << "2W" << 2.0;
        QTest::newRow("unit only") << "W" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }

    // The number before an optional blank and unit is taken; a field without a number counts as
    // 0.0, not as an error. QCOMPARE allows a tiny relative difference between doubles, which for
    // an expected 0.0 means exactly zero.
    void consumptionField()
    {
        QFETCH(QString, field);
        QFETCH(double, watts);
        QCOMPARE(BaseModule::parsePower(field), watts);
    }

    void consumptionsFromCatalog()
    {
        const ModuleList catalog(FixtureData + "/modules_bad_rows.csv");
        QCOMPARE(catalog.find(100)->power5V(), 0.5);
        // Milliwatts are whole numbers, so they can be added and compared exactly where
        // floating-point watts would drift: 0.5 W is 500.
        QCOMPARE(catalog.find(100)->power5VMilliwatts(), qint64(500));
        QCOMPARE(catalog.find(100)->power24V(), 0.1);
        QCOMPARE(catalog.find(106)->power5V(), 0.0);
        QCOMPARE(catalog.find(107)->power24V(), 1.2);
    }

    // The catalog is read once; each module is a copy with values of its own.
    void createModuleMakesIndependentCopies()
    {
        const ModuleList catalog(ShippedCatalog);
        const BaseModule::base_module_t first = catalog.createModule(1061);
        const BaseModule::base_module_t second = catalog.createModule(1061);
        QVERIFY(first && second && first != second);
        QVERIFY(first != catalog.find(1061));
        // The prototype holds no values; createModule adds them to the copy. So find serves to
        // look up catalog data, and createModule to get a module that can hold settings.
        QVERIFY(catalog.find(1061)->projectValues().isEmpty());
        QVERIFY(boost::dynamic_pointer_cast<AnalogModule>(first));
        QVERIFY(first->userName().isEmpty());

        const ProjectValueMap a = first->projectValues();
        const ProjectValueMap b = second->projectValues();
        QVERIFY(a.contains("ANSampling"));
        QVERIFY(a["ANSampling"] != b["ANSampling"]);
        // The map returned by projectValues shares its ProjectValue pointers with the module.
        // Writing 77 through a therefore changes first, while second keeps its default of 5.
        a["ANSampling"]->setWord(0, 77);
        QCOMPARE(b["ANSampling"]->word(0), quint16(5));
        QCOMPARE(first->projectValues()["ANSampling"]->word(0), quint16(77));
    }

    // A clone must have the same derived class as its source, with outputs and user name copied.
    // Its parameter values are duplicated, not shared, or an edit of the copy would change the
    // source.
    void cloneKeepsClassAndOutputs()
    {
        const ModuleList catalog(ShippedCatalog);
        auto digital = boost::dynamic_pointer_cast<DigitalModule>(catalog.createModule(849));
        digital->setProjectOutputs(0xA5);
        digital->setUserName("DIO");
        auto copy = boost::dynamic_pointer_cast<DigitalModule>(digital->clone());
        QVERIFY(copy && copy != digital);
        QCOMPARE(copy->projectOutputs(), quint32(0xA5));
        QCOMPARE(copy->userName(), QStringLiteral("DIO"));
        QCOMPARE(copy->projectValues().keys(), digital->projectValues().keys());
        QVERIFY(copy->projectValues().first() != digital->projectValues().first());

        auto motion = boost::dynamic_pointer_cast<MotionModule>(catalog.createModule(2073));
        // Index 15 is the last of the 16 outputs. Index 16 is ignored on writing and reads as 0,
        // so neither call goes out of range.
        motion->setProjectOutput(15, 0x1234);
        motion->setProjectOutput(16, 0x9999);  // outside the block: dropped
        auto motionCopy = boost::dynamic_pointer_cast<MotionModule>(motion->clone());
        QCOMPARE(motionCopy->projectOutput(15), quint16(0x1234));
        QCOMPARE(motionCopy->projectOutput(16), quint16(0));
    }

    // The placeholder keeps the code it was asked for, so a project written back keeps it.
    void unknownCodeKeepsItsCode()
    {
        const ModuleList catalog(ShippedCatalog);
        // Apart from its code the placeholder carries "?" as its names, no points and no power, so
        // it adds nothing to point counts or power sums.
        const BaseModule::base_module_t module = catalog.createModule(4242);
        QCOMPARE(module->productCode(), 4242);
        QCOMPARE(module->modelName(), QStringLiteral("?"));
        QCOMPARE(module->userName(), QStringLiteral("?"));
        QCOMPARE(module->label(3), QStringLiteral("?"));
        QCOMPARE(module->kind(), int(BaseModule::NA));
        QCOMPARE(int(module->inputCount()), 0);
        QCOMPARE(int(module->outputCount()), 0);
        QCOMPARE(module->power5V(), 0.0);
        // The analogParameters records that apply to a module without points.
        QCOMPARE(module->projectValues().keys(), (QStringList{"ANOptions", "ANSampling"}));
    }

    // Values per family at the profile defaults: only the records that apply.
    void projectValuesPerFamily_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("keys");

        // Digital: the analog family's writable records without IO type.
        QTest::newRow("digital") << 340 << QStringList{"ANOptions", "ANSampling"};
        // AIRange, AIUnion and ANGroupAI appear with analog inputs and AORange with analog
        // outputs, while ANOptions and ANSampling appear in both cases. The lists are in key
        // order, as the map returns them.
        QTest::newRow("analog inputs") << 1061 << QStringList{"AIRange", "AIUnion", "ANGroupAI", "ANOptions", "ANSampling"};
        QTest::newRow("analog outputs") << 1317 << QStringList{"ANOptions", "ANSampling", "AORange"};
        QTest::newRow("analog in and out")
            << 1589 << QStringList{"AIRange", "AIUnion", "ANGroupAI", "ANOptions", "ANSampling", "AORange"};
        QTest::newRow("temperature") << 1062 << QStringList{"TRMode", "TRUnit"};
        QTest::newRow("motion") << 2073 << QStringList{"MOHighWindow", "MOJog", "MOVBias"};
    }

    void projectValuesPerFamily()
    {
        QFETCH(int, code);
        QFETCH(QStringList, keys);
        const ModuleList catalog(ShippedCatalog);
        QCOMPARE(catalog.createModule(code)->projectValues().keys(), keys);
    }

    void projectValueDefaults()
    {
        const ModuleList catalog(ShippedCatalog);
        const BaseModule::base_module_t analog = catalog.createModule(1589);  // 4 in, 2 out
        // One word per channel: four inputs give four words and two outputs give two, at the
        // profile default. ANSampling belongs to the module as a whole, so it has a single word.
        QCOMPARE(words(analog, "AIRange"), (Words{2, 2, 2, 2}));
        QCOMPARE(words(analog, "AORange"), (Words{3, 3}));
        QCOMPARE(words(analog, "AIUnion"), (Words{0x11, 0x11, 0x11, 0x11}));
        QCOMPARE(words(analog, "ANSampling"), Words{5});

        const BaseModule::base_module_t temperature = catalog.createModule(1062);
        QCOMPARE(words(temperature, "TRMode"), (Words{4, 4, 4, 4}));

        // A motion group: one 32-bit slot per child (U32, U16, U32 count 5 words, twice held).
        const BaseModule::base_module_t motion = catalog.createModule(2073);
        // The U16 child 20 still takes two words, 20 and 0. The three children fill six of the ten
        // words, and the remaining four stay 0.
        QCOMPARE(words(motion, "MOJog"), (Words{10000, 0, 20, 0, 0x1170, 1, 0, 0, 0, 0}));
        QCOMPARE(words(motion, "MOVBias"), Words{1000});
    }

    void familyGroup()
    {
        const ModuleList catalog(ShippedCatalog);
        const auto profile = ModbusAddressCollection::instance();
        // Addresses are compared to show that the very group in the collection is returned, not a
        // copy with the same contents. A digital module gets the analog group.
        QCOMPARE(&remote_io_utils::module_parameter_group(catalog.find(340)), &profile->analogParameters);
        QCOMPARE(&remote_io_utils::module_parameter_group(catalog.find(1061)), &profile->analogParameters);
        QCOMPARE(&remote_io_utils::module_parameter_group(catalog.find(1062)), &profile->temperatureParameters);
        QCOMPARE(&remote_io_utils::module_parameter_group(catalog.find(2073)), &profile->motionParameters);
        QCOMPARE(&remote_io_utils::module_channel_parameters(catalog.find(1062)),
                 &profile->temperatureParameters.parameters);
    }

    void predicates()
    {
        const ModuleList catalog(ShippedCatalog);
        const auto temperature = catalog.find(1062);
        // A temperature module belongs to the analog family but is not isAnalog, so code meant for
        // both must ask isAnalogFamily.
        QVERIFY(temperature->isTemperature() && temperature->isAnalogFamily() && !temperature->isAnalog());
        QVERIFY(temperature->hasWordInputs() && !temperature->hasWordOutputs());
        const auto dio = catalog.find(849);
        QVERIFY(dio->hasDigitalInputs() && dio->hasDigitalOutputs() && !dio->hasWordInputs());
        const auto motion = catalog.find(2073);
        QVERIFY(motion->hasMotionInputs() && motion->hasMotionOutputs() && !motion->isAnalogFamily());
        const auto unknown = catalog.createModule(1);
        // The placeholder answers true to isAnalog though its kind is NA, so isUnknown has to be
        // asked to tell it from a real analog module.
        QVERIFY(unknown->isUnknown() && unknown->isAnalog() && !unknown->hasWordInputs());
    }

    void labels()
    {
        const ModuleList catalog(ShippedCatalog);
        const auto terminal = catalog.createModule(0xFFFF);
        // The argument is the position on the coupler. A built-in terminal gets a numeral at 0 and
        // 1 and its bare name at 2, while the plug-in module below ignores the position.
        QCOMPARE(terminal->label(0), QStringLiteral("Built-in I/O 'I'"));
        QCOMPARE(terminal->label(1), QStringLiteral("Built-in I/O 'II'"));
        QCOMPARE(terminal->label(2), QStringLiteral("Built-in I/O"));
        const auto plugIn = catalog.createModule(340);
        plugIn->setUserName("Inputs");
        QCOMPARE(plugIn->label(0), QStringLiteral("Inputs"));
        QCOMPARE(plugIn->label(1), QStringLiteral("Inputs"));
    }
};

QTEST_GUILESS_MAIN(tst_ModuleList)
#include "tst_ModuleList.moc"
