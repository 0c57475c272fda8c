/*
 * Checks the address rows built for one coupler, field by field and in order. The profile is
 * parsed into the shared ModbusAddressCollection first, and the catalog then supplies the modules.
 * Each test fills a NetworkAdapter with stored values, and modules where needed, before handing it
 * to ModbusAddressTable. In the mixed-coupler test, expected and built rows are both turned into
 * strings by the two describe overloads, so a single list comparison covers fields, order and row
 * count.
 */
#include "model/KSTXmlParser.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModbusAddressTable.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"

#include <QtTest>

#include <boost/make_shared.hpp>

static const QString FixtureData = QStringLiteral(ONDRIX_TEST_DATA);

// The fields of one row the test checks; `length` only for process-image blocks.
struct Row
{
    const char *type;
    const char *label;
    const char *name;
    // Stays 0 on process-image rows, where recordAddress carries the position instead.
    int wordAddress;
    // Equals wordAddress for coupler, area and channel parameters. For a module's common
    // parameters it is the offset in the slot's block, such as 1 for register 1011. On
    // process-image rows it is the module's first point or word, such as 10 for the second
    // terminal's inputs.
    int recordAddress;
    // Counts from 0 within the module; -1 marks a row that belongs to no single channel.
    int channel;
    int bit;
    // For 4x_Bit rows this is the whole register word, not the one bit, so sixteen points share
    // one value.
    int value;
    bool isIO;
    int length;
};

// Flattens an entry into one line. The length is forced to 0 unless the entry is a process-image
// block, so a length on another record cannot cause a mismatch with a Row.
static QString describe(const ModbusAddressEntry &e)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
        .arg(e.registerType, e.label, e.parameter.DisplayName)
        .arg(e.wordAddress)
        .arg(e.parameter.Address)
        .arg(e.channel)
        .arg(e.bit)
        .arg(e.value)
        .arg(e.isIO ? 1 : 0)
        .arg(e.isIO ? e.parameter.Length : 0);
}

// Must keep the field order of the overload above, since the two strings are compared directly.
// The length is taken as written, so a non-I/O row has to state 0.
static QString describe(const Row &r)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
        .arg(QLatin1String(r.type), QString::fromUtf8(r.label), QLatin1String(r.name))
        .arg(r.wordAddress)
        .arg(r.recordAddress)
        .arg(r.channel)
        .arg(r.bit)
        .arg(r.value)
        .arg(r.isIO ? 1 : 0)
        .arg(r.length);
}

class tst_ModbusAddressTable : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<ModuleList> m_catalog;

    // Makes a new module and names it, since the user name feeds the label column. A code missing
    // from the catalog yields a placeholder, not null, so a wrong code shows up as wrong rows.
    BaseModule::base_module_t module(qint32 code, const char *name)
    {
        auto m = m_catalog->createModule(code);
        m->setUserName(QString::fromLatin1(name));
        return m;
    }

    // Stores a fresh ProjectValue under the key, adding it or replacing the pointer there. The
    // earlier object is left untouched, so another holder of it would not see these words.
    static void setWords(ProjectValueMap &values, const char *textId, const std::vector<quint16> &words)
    {
        values[QString::fromLatin1(textId)] = boost::make_shared<ProjectValue>(words);
    }

private slots:
    void initTestCase()
    {
        // The profile goes in first because modules and couplers take their default values from
        // the collection when they are created.
        KSTXmlParser(FixtureData + "/address_table_profile.xml").parse(ModbusAddressCollection::instance());
        m_catalog = std::make_shared<ModuleList>(FixtureData + "/address_table_modules.csv");
        QVERIFY(m_catalog->warnings().isEmpty());
    }

    // A Kesto-R coupler: built-in terminals (10 DI, 2 DO each) at positions 0 and 1, then a
    // digital, an analog, a temperature and a motion module at slots 0 to 3.
    void rowsOfMixedCoupler()
    {
        auto coupler = std::make_shared<NetworkAdapter>();
        coupler->name = "Line 1";
        // The model decides which records apply: BaseOnly belongs to the base model, so on this
        // coupler its row stays but reads 0 although 7 is stored.
        coupler->modelCode = NetworkAdapter::BuiltInIOModelCode;
        // Both terminals get the same name; their labels differ by position, giving KR-IO 'I' and
        // KR-IO 'II'.
        for (const char *name : {"KR-IO", "KR-IO"})
            coupler->modules.push_back(module(BaseModule::BuiltInTerminalCode, name));
        auto digital = module(101, "DM");
        auto analog = module(201, "AM");
        auto temperature = module(301, "TM");
        auto motion = module(401, "MM");
        for (const auto &m : {digital, analog, temperature, motion})
            coupler->modules.push_back(m);

        setWords(coupler->couplerParameterValues, "LifeGuardTime", {500});
        setWords(coupler->couplerParameterValues, "BaseOnly", {7});  // another model's record: 0
        // One mask word serves sixteen points. The coupler has 10 + 10 + 4 = 24 digital inputs, so
        // points 0 to 15 read the first word and points 16 to 23 the second. Point 16 is channel 6
        // of the second terminal, at register 2001, bit 0.
        setWords(coupler->channelParameterValues, "DIMask", {0x1111, 0x2222});
        setWords(coupler->channelParameterValues, "DOErrorValue", {10, 11, 12, 13});  // points 4, 5 past the end
        setWords(coupler->channelParameterValues, "AOErrorValue", {40, 41});
        // The map is taken into a local copy, changed and handed back; without setProjectValues
        // the new pointer would stay in the local map.
        ProjectValueMap values = digital->projectValues();
        setWords(values, "ModuleTimeout", {33});  // the other modules hold no value of it: 0
        digital->setProjectValues(values);
        values = analog->projectValues();
        setWords(values, "InputMode", {5, 6});
        analog->setProjectValues(values);
        values = temperature->projectValues();
        setWords(values, "SensorType", {9});
        temperature->setProjectValues(values);

        const char *I = "KR-IO 'I'";
        const char *II = "KR-IO 'II'";
        // type, label, name, word address, record address, channel, bit, value, isIO, length
        const QList<Row> expected = {
            {"4x", "", "Life Guard Time", 100, 100, -1, 0, 500, false, 0},
            {"4x", "", "Base Only", 101, 101, -1, 0, 0, false, 0},
            {"4x", "", "Host Name", 110, 110, -1, 0, 0, false, 0},
            // built-in terminal I, slot 0; digital points 0-9, outputs 0-1
            {"4x", I, "Product Code", 1000, 0, -1, 0, 0, false, 0},
            {"4x", I, "Module Timeout", 1001, 1, -1, 0, 0, false, 0},
            {"1x", I, "Digital Input", 0, 0, -1, 0, 0, true, 10},
            {"0x", I, "Digital Output", 0, 0, -1, 0, 0, true, 2},
            {"4x_Bit", I, "DI Mask", 2000, 2000, 0, 0, 0x1111, false, 0},
            {"4x_Bit", I, "DI Mask", 2000, 2000, 1, 1, 0x1111, false, 0},
            {"4x_Bit", I, "DI Mask", 2000, 2000, 2, 2, 0x1111, false, 0},
            {"4x_Bit", I, "DI Mask", 2000, 2000, 3, 3, 0x1111, false, 0},
            {"4x_Bit", I, "DI Mask", 2000, 2000, 4, 4, 0x1111, false, 0},
            {"4x_Bit", I, "DI Mask", 2000, 2000, 5, 5, 0x1111, false, 0},
            {"4x_Bit", I, "DI Mask", 2000, 2000, 6, 6, 0x1111, false, 0},
            {"4x_Bit", I, "DI Mask", 2000, 2000, 7, 7, 0x1111, false, 0},
            {"4x_Bit", I, "DI Mask", 2000, 2000, 8, 8, 0x1111, false, 0},
            {"4x_Bit", I, "DI Mask", 2000, 2000, 9, 9, 0x1111, false, 0},
            {"4x", I, "DO Error Value", 2100, 2100, 0, 0, 10, false, 0},
            {"4x", I, "DO Error Value", 2101, 2101, 1, 0, 11, false, 0},
            // built-in terminal II, slot 1; points 10-19 cross into the next register
            {"4x", II, "Product Code", 1010, 0, -1, 0, 0, false, 0},
            {"4x", II, "Module Timeout", 1011, 1, -1, 0, 0, false, 0},
            {"1x", II, "Digital Input", 0, 10, -1, 0, 0, true, 10},
            {"0x", II, "Digital Output", 0, 2, -1, 0, 0, true, 2},
            {"4x_Bit", II, "DI Mask", 2000, 2000, 0, 10, 0x1111, false, 0},
            {"4x_Bit", II, "DI Mask", 2000, 2000, 1, 11, 0x1111, false, 0},
            {"4x_Bit", II, "DI Mask", 2000, 2000, 2, 12, 0x1111, false, 0},
            {"4x_Bit", II, "DI Mask", 2000, 2000, 3, 13, 0x1111, false, 0},
            {"4x_Bit", II, "DI Mask", 2000, 2000, 4, 14, 0x1111, false, 0},
            {"4x_Bit", II, "DI Mask", 2000, 2000, 5, 15, 0x1111, false, 0},
            {"4x_Bit", II, "DI Mask", 2001, 2001, 6, 0, 0x2222, false, 0},
            {"4x_Bit", II, "DI Mask", 2001, 2001, 7, 1, 0x2222, false, 0},
            {"4x_Bit", II, "DI Mask", 2001, 2001, 8, 2, 0x2222, false, 0},
            {"4x_Bit", II, "DI Mask", 2001, 2001, 9, 3, 0x2222, false, 0},
            {"4x", II, "DO Error Value", 2102, 2102, 0, 0, 12, false, 0},
            {"4x", II, "DO Error Value", 2103, 2103, 1, 0, 13, false, 0},
            // digital module at position 2: slot 0 again; points 20-23, outputs 4-5
            {"4x", "DM", "Product Code", 1000, 0, -1, 0, 0, false, 0},
            {"4x", "DM", "Module Timeout", 1001, 1, -1, 0, 33, false, 0},
            {"1x", "DM", "Digital Input", 0, 20, -1, 0, 0, true, 4},
            {"0x", "DM", "Digital Output", 0, 4, -1, 0, 0, true, 2},
            {"4x_Bit", "DM", "DI Mask", 2001, 2001, 0, 4, 0x2222, false, 0},
            {"4x_Bit", "DM", "DI Mask", 2001, 2001, 1, 5, 0x2222, false, 0},
            {"4x_Bit", "DM", "DI Mask", 2001, 2001, 2, 6, 0x2222, false, 0},
            {"4x_Bit", "DM", "DI Mask", 2001, 2001, 3, 7, 0x2222, false, 0},
            {"4x", "DM", "DO Error Value", 2104, 2104, 0, 0, 0, false, 0},
            {"4x", "DM", "DO Error Value", 2105, 2105, 1, 0, 0, false, 0},
            // analog module, slot 1: area 3000 + 1 x 20; first word module
            {"4x", "AM", "Product Code", 1010, 0, -1, 0, 0, false, 0},
            {"4x", "AM", "Module Timeout", 1011, 1, -1, 0, 0, false, 0},
            {"4x", "AM", "Error Code", 3020, 3020, -1, 0, 0, false, 0},
            {"4x", "AM", "Conversion Time", 3021, 3021, -1, 0, 0, false, 0},
            {"4x", "AM", "Input Mode", 3022, 3022, 0, 0, 5, false, 0},
            {"4x", "AM", "Input Mode", 3023, 3023, 1, 0, 6, false, 0},
            {"4x", "AM", "Output Mode", 3026, 3026, 0, 0, 0, false, 0},
            {"3x", "AM", "Analog Input", 0, 0, -1, 0, 0, true, 2},
            {"4x", "AM", "Analog Output", 0, 0, -1, 0, 0, true, 1},
            {"4x", "AM", "AO Error Value", 2200, 2200, 0, 0, 40, false, 0},
            // temperature module, slot 2: its words follow the analog module's
            {"4x", "TM", "Product Code", 1020, 0, -1, 0, 0, false, 0},
            {"4x", "TM", "Module Timeout", 1021, 1, -1, 0, 0, false, 0},
            {"4x", "TM", "Error Code", 3040, 3040, -1, 0, 0, false, 0},
            {"4x", "TM", "Sensor Type", 3041, 3041, 0, 0, 9, false, 0},
            {"3x", "TM", "Analog Input", 0, 2, -1, 0, 0, true, 1},
            // motion module, slot 3: its common parameters only
            {"4x", "MM", "Product Code", 1030, 0, -1, 0, 0, false, 0},
            {"4x", "MM", "Module Timeout", 1031, 1, -1, 0, 0, false, 0},
        };

        const QList<ModbusAddressEntry> rows = ModbusAddressTable(coupler).entries();
        QStringList actual;
        for (const ModbusAddressEntry &e : rows)
            actual << describe(e);
        QStringList wanted;
        for (const Row &r : expected)
            wanted << describe(r);
        // Comparing string lists makes a failure name the first differing index and show both rows
        // as text, and it also catches missing, extra or reordered rows.
        QCOMPARE(actual, wanted);
        for (const ModbusAddressEntry &e : rows)
            QCOMPARE(e.deviceName, QStringLiteral("Line 1"));
        // Index 5 is the first terminal's input block and index 6 its output block, after three
        // coupler rows and two common parameters. Inputs can be read, outputs also written.
        QCOMPARE(rows.at(5).parameter.Access, ModbusParameterAddress::R);
        QCOMPARE(rows.at(6).parameter.Access, ModbusParameterAddress::RW);
    }

    // A coupler with no modules still lists one row per coupler parameter of the profile; a null
    // coupler gives an empty table.
    void couplerWithoutModules()
    {
        auto coupler = std::make_shared<NetworkAdapter>();
        coupler->modelCode = NetworkAdapter::BaseModelCode;
        setWords(coupler->couplerParameterValues, "BaseOnly", {7});
        const QList<ModbusAddressEntry> rows = ModbusAddressTable(coupler).entries();
        QCOMPARE(rows.size(), ModbusAddressCollection::instance()->couplerParameters.size());
        for (const ModbusAddressEntry &e : rows)
            QVERIFY(e.label.isEmpty());
        QCOMPARE(rows.at(1).value, quint16(7));  // the base model's own record
        QVERIFY(ModbusAddressTable(nullptr).entries().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ModbusAddressTable)
#include "tst_ModbusAddressTable.moc"
