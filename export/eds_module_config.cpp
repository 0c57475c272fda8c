/*
 * Produces the configuration parameters of a coupler's modules in three independent lists.
 * analog_config_params gives one group per analog or temperature module, with the slot as the
 * instance. The two functions on class 0x71 work across modules: there the instance is the kind of
 * setting and the attribute counts sets, channels or points. ModuleRows puts the slot prefix
 * before a name and passes the row to a ConfigList, which numbers and stores it. Digital point
 * totals come in as arguments, while the analog channels are counted here.
 */
#include "export/eds_params.h"

#include <algorithm>

// Configuration of the analog, temperature and digital modules as the coupler's CIP objects
// hold it: class 0x70 per analog slot, class 0x71 for the fault and idle values and filters.
namespace eds {

namespace {

constexpr quint8 AnalogConfigClass = 0x70;
constexpr quint8 OutputConfigClass = 0x71;

// Keys start at 1 and match the limits 1 to 7 given in analogInputs.
const EnumValues conversionTimes = {
    {1, " 2ms  "}, {2, " 5ms  "}, {3, " 10ms "}, {4, " 15ms "}, {5, " 25ms "}, {6, " 60ms "},
    {7, " 0.5ms-Fast Conversion Mode "}};

// Shared by input and output channels; the limits 0 to 5 given with it have to follow its keys.
const EnumValues analogModes = {{0, " Disable "},     {1, " -10v -10v "},     {2, " -5v -5v "},
                                {3, " 1v -5v "},      {4, " -20mA - 20mA "}, {5, " 4mA - 20mA "}};

// Keys are written out because they have gaps: 28 is followed by 35, and 44 by 46. The ohm entries
// use QStringLiteral, so the sign is stored as UTF-16 and does not depend on how narrow text is
// decoded.
const EnumValues temperatureModes = {
    {0, " Close "},          {1, " J-Type "},         {2, " K-Type "},         {3, " R-Type "},
    {4, " S-Type "},         {5, " T-Type "},         {6, " E-Type "},         {7, " N-Type "},
    {8, " B-Type "},         {9, " C-Type "},         {10, " L-Type "},        {11, " U-Type "},
    {12, " TXK/XK(L)-Type"}, {13, " TBP/BP A1 Type"}, {14, " TBP/BP A2 Type"}, {15, " TBP/BP A3 Type"},
    {16, " M-Type"},         {17, " PT100-385"},      {18, " PT100-392"},      {19, " PT1000-385"},
    {20, " PT1000-392"},     {21, " LGNi1000"},       {22, " Ni100"},          {23, " Ni1000"},
    {24, " Cu50"},           {25, " Cu100"},          {26, " User-defined"},
    {27, QStringLiteral(" 0-500\u03A9")}, {28, QStringLiteral(" 0-5K\u03A9")},
    {35, " -2V-2V"},         {36, " -1V-1V"},         {37, " -500mV-500mV"},   {38, " -250mV-250mV"},
    {39, " -125mV-125mV"},   {40, " -62.5mV-62.5mV"}, {41, " -31.5mV-31.5mV"}, {42, " JPT100"},
    {43, " PT200"},          {44, " PT500"},          {46, " Ni120"}};

const EnumValues temperatureUnits = {{0, " Celsius  "}, {1, " Fahrenheit  "}};

const EnumValues coldJunctionSources = {{0, " Buil-In Temperature  for CJC "},
                                        {1, " ch#0 Temperature for CJC "},
                                        {2, " ch#1 Temperature for CJC "},
                                        {3, " ch#2 Temperature for CJC "},
                                        {4, " ch#3 Temperature for CJC "}};

// Appends configuration parameters with link paths and consecutive numbers.
class ConfigList
{
public:
    // Refers to the caller's vector, which must outlive the list. Class and help are common to the
    // rows added through it, unless a caller changes the returned Param.
    ConfigList(std::vector<Param> &params, int start, quint8 objectClass, const QString &help)
        : params(params), start(start), objectClass(objectClass), help(help)
    {
    }

    Param &add(quint8 instance, quint8 attribute, DataType type, const QString &name, qint64 min, qint64 max,
               qint64 defaultValue, const EnumValues &values = {})
    {
        Param param = linked_param(next_number(params, start), LinkPath{objectClass, instance, attribute}, type, name,
                                   min, max, defaultValue);
        param.help = help;
        // Copied into the parameter, so the temporary behind the default argument may end with the
        // call.
        param.values = values;
        params.push_back(param);
        // Valid until the next add, which may reallocate the vector; callers set help or units at
        // once.
        return params.back();
    }

private:
    std::vector<Param> &params;
    int start;
    quint8 objectClass;
    QString help;
};

// The rows of one analog or temperature module in slot `slot`.
class ModuleRows
{
public:
    // The slot serves twice, as the one-byte instance and as a number in the names: slot 3 with
    // "LM_201" gives the prefix "slot 3 LM_201 ".
    ModuleRows(std::vector<Param> &params, int start, int slot, const char *model)
        : list(params, start, AnalogConfigClass, QStringLiteral("New Help String")), slot(quint8(slot)),
          prefix(QStringLiteral("slot %1 %2 ").arg(slot).arg(QLatin1String(model)))
    {
    }

    Param &add(quint8 attribute, DataType type, const QString &rest, qint64 min, qint64 max,
               qint64 defaultValue, const EnumValues &values = {})
    {
        return list.add(slot, attribute, type, prefix + rest, min, max, defaultValue, values);
    }

    // One parameter per channel: "ch#<c><rest>" at attribute first + c.
    void channels(int count, quint8 first, const QString &rest, qint64 min, qint64 max, qint64 defaultValue,
                  const EnumValues &values = {}, const QString &help = QString())
    {
        for (int c = 0; c < count; ++c) {
            // With first at 0x14, four channels take 0x14 to 0x17, so the starts of two
            // four-channel runs must be at least four apart.
            Param &param = add(quint8(first + c), DataType::INT, QStringLiteral("ch#%1").arg(c) + rest, min,
                               max, defaultValue, values);
            // An empty help keeps the common text of the list instead of erasing it.
            if (!help.isEmpty())
                param.help = help;
        }
    }

    // 17 parameters on attributes 0x13 to 0x23. analogOutputs stays at or below 0x0F for up to
    // four channels, so a module with both kinds can use both methods on one instance.
    void analogInputs()
    {
        add(0x13, DataType::INT, QStringLiteral("Conversion Time"), 1, 7, 1, conversionTimes).help =
            QStringLiteral(" 0.5 ms Fast Conversion Mode/Only one channel work ");
        channels(4, 0x14, QStringLiteral(" Input Mode"), 0, 5, 1, analogModes);
        channels(4, 0x18, QStringLiteral(" Input Scale Range Upper Limit"), -32768, 32767, 32000);
        channels(4, 0x1C, QStringLiteral(" Input Scale Range Lower Limit"), -32768, 32767, -32000);
        channels(4, 0x20, QStringLiteral(" input Filter Frame Size"), 0, 20, 5, {}, QStringLiteral("0 = Disable"));
    }

    // The runs start four attributes apart whatever the count: two channels use 0x00, 0x01, 0x04,
    // 0x05 and so on, and the attributes between stay unused.
    void analogOutputs(int count)
    {
        channels(count, 0x00, QStringLiteral(" Output Mode"), 0, 5, 1, analogModes);
        channels(count, 0x04, QStringLiteral(" Output Scale Range Upper Limit"), -32768, 32767, 32000);
        channels(count, 0x08, QStringLiteral(" Output Scale Range Lower Limit"), -32768, 32767, -32000);
        for (int c = 0; c < count; ++c) {
            // Counted in steps of 10 ms, so the default 5 is 50 ms and the limit 3200 is 32 s.
            Param &param = add(quint8(0x0C + c), DataType::INT, QStringLiteral("ch#%1 Output Updata Time").arg(c), 0,
                               3200, 5);
            param.units = QStringLiteral("10ms");
            param.help = QStringLiteral("0 = Disable");
        }
    }

    // 23 parameters, five runs of four and three single ones. Attributes overlap with the analog
    // methods, 0x13 being the temperature unit here and the conversion time there, so the two must
    // not be combined on one instance.
    void temperatureInputs()
    {
        channels(4, 0x00, QStringLiteral(" Mode"), 0, 46, 1, temperatureModes);
        channels(4, 0x04, QStringLiteral(" Input Scale Range Upper Limit"), -32768, 32767, 32000);
        channels(4, 0x08, QStringLiteral(" Input Scale Range Lower Limit"), -32768, 32767, -32000);
        channels(4, 0x0C, QStringLiteral(" input Filter Frame Size"), 0, 20, 5, {}, QStringLiteral("0 = Disable"));
        add(0x12, DataType::WORD, QStringLiteral(" Channel Dectect "), 0, 255, 0);
        add(0x13, DataType::INT, QStringLiteral(" Celsius / Fahrenheit Setting"), 0, 1, 0, temperatureUnits);
        channels(4, 0x14, QStringLiteral(" Temperature Offset"), -32768, 32767, 32000);
        add(0x29, DataType::UINT, QStringLiteral("4 CJC Setting "), 0, 4, 0, coldJunctionSources);
    }

private:
    ConfigList list;
    quint8 slot;
    QString prefix;
};

} // namespace

std::vector<ModuleParams> analog_config_params(const Layout &layout, int start)
{
    std::vector<ModuleParams> modules;
    int next = start;
    for (std::size_t i = 0; i < layout.modules.size(); ++i) {
        const qint32 code = layout.modules[i];
        // Other modules are passed over but still count as slots: LM201, LM101, LM204 give groups
        // for slots 1 and 3.
        if (code != LM201 && code != LM203 && code != LM204 && code != LM202)
            continue;
        ModuleParams module;
        module.slot = int(i) + 1;
        module.productCode = code;
        switch (code) {
        case LM201: {
            // Holds a reference to module.params and ends with the case, before module is moved
            // from.
            ModuleRows rows(module.params, next, module.slot, "LM_201");
            rows.analogInputs();
            break;
        }
        case LM203: {
            ModuleRows rows(module.params, next, module.slot, "LM_203");
            rows.temperatureInputs();
            break;
        }
        case LM204: {
            ModuleRows rows(module.params, next, module.slot, "LM_204");
            rows.analogOutputs(4);
            break;
        }
        case LM202: {
            ModuleRows rows(module.params, next, module.slot, "LM_202");
            rows.analogInputs();
            rows.analogOutputs(2);
            break;
        }
        }
        // Carries the numbering on to the next module and has to come before the move, which takes
        // the list away. With a start of 400, an LM201 takes 400 to 416 and an LM204 behind it
        // begins at 417.
        next = next_number(module.params, next);
        modules.push_back(std::move(module));
    }
    return modules;
}

std::vector<Param> analog_fault_params(const Layout &layout, int start)
{
    int channels = 0;
    for (qint32 code : layout.modules) {
        if (code == LM204)
            channels += 4;
    }
    std::vector<Param> params;
    if (channels == 0)
        return params;
    // Rounds up to sets of 16: 20 channels give (20 + 15) / 16 = 2 sets, labelled 0-15 and 16-31.
    const int sets = (channels + 15) / 16;
    const QString piece = QStringLiteral(" Analog Output CH#");
    ConfigList list(params, start, OutputConfigClass, QStringLiteral("New Help String"));
    const auto range = [&piece](int set) { return piece + QStringLiteral("%1-%2").arg(16 * set).arg(16 * set + 15); };
    // Numbers run kind by kind, action words per set and values per channel: 20 channels give 2 +
    // 20 + 2 + 20 = 44 parameters. Attributes count from 1 and have to fit one byte.
    for (int j = 0; j < sets; ++j)
        list.add(0x05, quint8(j + 1), DataType::WORD, range(j) + QStringLiteral(" Fault Action "), 0, 65535, 65535);
    for (int i = 0; i < channels; ++i)
        list.add(0x06, quint8(i + 1), DataType::INT, piece + QString::number(i) + QStringLiteral(" Fault Value"),
                 -32767, 32678, 0);
    for (int j = 0; j < sets; ++j)
        list.add(0x09, quint8(j + 1), DataType::WORD, range(j) + QStringLiteral(" Run to Idle Action "), 0, 65535,
                 65535);
    for (int i = 0; i < channels; ++i)
        list.add(0x0a, quint8(i + 1), DataType::INT,
                 piece + QString::number(i) + QStringLiteral(" Run to Idle Value "), -32767, 32678, 0);
    return params;
}

std::vector<Param> digital_config_params(const Layout &layout, int digitalInputPoints, int digitalOutputPoints,
                                         int start)
{
    std::vector<Param> params;
    ConfigList list(params, start, OutputConfigClass, QString());
    // Four words per set, on one attribute under four instances, so the numbers run set by set and
    // not kind by kind as in analog_fault_params.
    const auto outputSet = [&list](const QString &name, int attribute) {
        list.add(0x03, quint8(attribute), DataType::WORD, name + QStringLiteral(" Fault Action"), 0, 65535, 65535);
        list.add(0x04, quint8(attribute), DataType::WORD, name + QStringLiteral(" Fault Value"), 0, 65535, 0);
        list.add(0x07, quint8(attribute), DataType::WORD, name + QStringLiteral(" Run To Idle Action "), 0, 65535,
                 65535);
        list.add(0x08, quint8(attribute), DataType::WORD, name + QStringLiteral(" Run To Idle Value"), 0, 65535, 0);
    };
    // point moves by 16 and attribute by 1 per set. With built-in outputs and 32 points, attribute
    // 1 is the built-in set and attribute 2 covers points 16-31; without them, attribute 1 covers
    // 0-15.
    int point = 0;
    int attribute = 1;
    if (has_built_in_terminals(layout.model) && digitalOutputPoints > 0) {
        outputSet(QStringLiteral("built-in Relay Output"), attribute++);
        point = 16;
    }
    // A partly used last set is described whole: 24 points give 0-15 and 16-31.
    for (; point < digitalOutputPoints; point += 16)
        outputSet(QStringLiteral("Digital Output point %1-%2").arg(point).arg(point + 15), attribute++);

    // The attribute is one byte: a point past 255 has no filter object to describe.
    const int filters = std::min(digitalInputPoints, 256);
    // Here the attribute is the point itself, counted from 0. With 300 points the last filter is
    // that of point 255; with no points the loop adds nothing.
    for (int i = 0; i < filters; ++i) {
        list.add(0x02, quint8(i), DataType::UINT, QStringLiteral("Digital Input point %1 Filter ").arg(i), 0, 1000, 0)
            .units = QStringLiteral("ms");
    }
    return params;
}

} // namespace eds
