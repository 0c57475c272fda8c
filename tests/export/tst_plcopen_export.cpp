/*
 * Builds small stations with known parameter words, writes them as PLCopen XML, reads the file
 * back and compares it with expected text and a schema check. Stations pass through
 * collectModbusChannels into a selection, and PLCopenXmlWriter turns the selection into a file in
 * a temporary folder. readConfigurations flattens each parameter into one line of the format that
 * init, packed and mapping build for the expected side, so reader and builders have to change
 * together. initTestCase fills a shared address collection and loads the module list, and must do
 * so before any data table builds its stations.
 */
#include "export/PLCopenXmlWriter.h"
#include "export/modbus_channels.h"
#include "model/KSTXmlParser.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "tests/station/project_coupler.h"
#include "tests/support/plcopen_schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <boost/make_shared.hpp>

#include <vector>

namespace {

using Selection = QList<CouplerModbusChannels>;

// As in the EDS tests, the macro has to be a string literal, joined with the folder name at
// compile time.
QString fixture(const QString &name)
{
    return QStringLiteral(ONDRIX_TEST_DATA "/plcopen/") + name;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void setWords(ProjectValueMap &values, const QString &text_id, const std::vector<quint16> &words)
{
    // Replaces a value already stored under the same id; the map then owns the new one through the
    // shared pointer.
    values[text_id] = boost::make_shared<ProjectValue>(words);
}

void setModuleWords(const BaseModule::base_module_t &module, const QString &text_id, const std::vector<quint16> &words)
{
    // Works on a local map and sets it back whole, so values given earlier stay: oneAnalogModule
    // sets ModuleTimeout and then AIRange on the same module.
    ProjectValueMap values = module->projectValues();
    setWords(values, text_id, words);
    module->setProjectValues(values);
}

std::vector<quint16> counting(int count, quint16 first)
{
    std::vector<quint16> words;
    // Each word tells its own position: counting(256, 10) yields 10 to 265, so the value at point
    // n is 10 + n. The cast wraps past 65535.
    for (int i = 0; i < count; ++i)
        words.push_back(quint16(first + i));
    return words;
}

// One parameter of a device's HostParameterSet as the tests compare it:
// "ParameterId|type[#IndexInDevDesc]|attributes|value|Name|Description". The value is the
// text of a plain Value, "name=text,..." of a Value of named elements, or for bit-mapping
// arrays "<values>x<elements> <first name>..<last name>[ desc=<desc>]"; a missing
// Description is "-".
struct Configuration
{
    QString name;
    QString version;
    QString objectId;
    // Flattened parameters in document order, which the tests compare position by position.
    QStringList parameters;
};

// Expects the reader on the start of a Parameter and leaves it on the matching end, so the
// caller's loop can simply read on.
QString readParameter(QXmlStreamReader &xml)
{
    QString line = xml.attributes().value(QLatin1String("ParameterId")).toString() + QLatin1Char('|')
                   + xml.attributes().value(QLatin1String("type")).toString();
    // The index is added just where the attribute exists, so a parameter that wrongly gains or
    // loses it no longer matches.
    if (xml.attributes().hasAttribute(QLatin1String("IndexInDevDesc")))
        line += QLatin1Char('#') + xml.attributes().value(QLatin1String("IndexInDevDesc")).toString();
    QStringList attributes;
    QString value;
    QStringList arrayNames;
    QString arrayDesc;
    int arrayValues = 0;
    bool namesRepeat = true;
    QString name;
    // Stays "-" without a Description element, which keeps a missing one apart from an empty one.
    QString description = QStringLiteral("-");
    // Returns false at the end of the Parameter. This works as long as each branch consumes its
    // child completely.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("Attributes")) {
            for (const QXmlStreamAttribute &attribute : xml.attributes())
                attributes << attribute.name().toString() + QLatin1Char('=') + attribute.value().toString();
            // Moves past the end of Attributes; otherwise the next call would meet that end first
            // and stop the loop before Value and Name were read.
            xml.skipCurrentElement();
        } else if (xml.name() == QLatin1String("Value")) {
            QStringList elements;
            QStringList names;
            bool hasElements = false;
            QString text;
            // A Value may hold plain text or child elements. readElementText would report an error
            // at a child by default, so the content is read token by token.
            while (!xml.atEnd()) {
                xml.readNext();
                // Children are consumed whole further down, so the first end tag seen here is that
                // of the Value itself.
                if (xml.isEndElement())
                    break;
                // The reader may deliver text in several pieces, so they are joined.
                if (xml.isCharacters())
                    text += xml.text();
                if (xml.isStartElement()) {
                    hasElements = true;
                    const QString elementName = xml.attributes().value(QLatin1String("name")).toString();
                    if (xml.attributes().hasAttribute(QLatin1String("desc")))
                        arrayDesc = xml.attributes().value(QLatin1String("desc")).toString();
                    // Moves the reader to the child's end tag, so the name and desc attributes
                    // have to be read before it.
                    const QString elementText = xml.readElementText();
                    elements << elementName + QLatin1Char('=') + elementText;
                    names << elementName;
                    // Bits of a mapping are expected to be FALSE. Another value adds an extra
                    // name: eight bits with one TRUE count as nine, and the comparison fails.
                    if (elementText != QLatin1String("FALSE"))
                        names << QStringLiteral("<not FALSE>");
                }
            }
            if (!hasElements) {
                // An empty Value gives an empty field, as expected for parameter 9100.
                value = text;
            } else if (names.first().startsWith(QLatin1Char('_'))) {
                // Names that start with an underscore mark a bit mapping; fields such as
                // FunctionCode do not. Each value is compared with the one before it, and since
                // the flag is never raised again, a single difference is enough to be reported.
                if (arrayValues > 0 && names != arrayNames)
                    namesRepeat = false;
                arrayNames = names;
                ++arrayValues;
            } else {
                value = elements.join(QLatin1Char(','));
            }
        } else if (xml.name() == QLatin1String("Name")) {
            name = xml.readElementText();
        } else if (xml.name() == QLatin1String("Description")) {
            description = xml.readElementText();
        } else {
            // Unknown children are skipped with their whole content and leave no trace in the
            // line.
            xml.skipCurrentElement();
        }
    }
    if (arrayValues > 0) {
        // Four words of sixteen bits become "4x16" followed by the first and last bit name.
        value = QStringLiteral("%1x%2 %3..%4").arg(arrayValues).arg(arrayNames.size()).arg(arrayNames.first(),
                                                                                      arrayNames.last());
        if (!arrayDesc.isEmpty())
            value += QStringLiteral(" desc=") + arrayDesc;
        if (!namesRepeat)
            value += QStringLiteral(" <names differ between values>");
    }
    // Empty fields keep their separators: without attributes and value, parameter 9100 reads
    // "9100|std:USINT#1|||Unit-ID|...".
    return QStringList{line, attributes.join(QLatin1Char(' ')), value, name, description}.join(QLatin1Char('|'));
}

QList<Configuration> readConfigurations(const QString &path)
{
    QList<Configuration> configurations;
    QFile file(path);
    // An unreadable file gives an empty list, which the callers notice when they compare names or
    // the number of configurations.
    if (!file.open(QIODevice::ReadOnly))
        return configurations;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Opens a new entry; Version, ObjectId and Parameter elements that follow belong to the
        // last one opened. Their checks for an empty list are needed because last() must not be
        // called on one.
        if (xml.name() == QLatin1String("configuration"))
            configurations.append({xml.attributes().value(QLatin1String("name")).toString(), {}, {}, {}});
        else if (xml.name() == QLatin1String("Version") && !configurations.isEmpty())
            configurations.last().version = xml.readElementText();
        else if (xml.name() == QLatin1String("ObjectId") && !configurations.isEmpty())
            configurations.last().objectId = xml.readElementText();
        else if (xml.name() == QLatin1String("Parameter") && !configurations.isEmpty())
            configurations.last().parameters << readParameter(xml);
    }
    // A parse error becomes one more configuration with the error as its name, so the comparison
    // of names fails and shows the reason.
    if (xml.hasError())
        configurations.append({QStringLiteral("<not well-formed: %1>").arg(xml.errorString()), {}, {}, {}});
    return configurations;
}

// The element tree of a document outside the HostParameterSets, one line per element:
// its depth as blanks, its name, its namespace declarations and attributes.
QStringList skeleton(const QString &path)
{
    QStringList lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    QXmlStreamReader xml(&file);
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        // The depth falls at an end tag before anything is written and rises after a start tag's
        // line, so siblings are indented alike: project has no blank, fileHeader and contentHeader
        // have one.
        if (xml.isEndElement())
            --depth;
        if (!xml.isStartElement())
            continue;
        QString line = QString(depth, QLatin1Char(' ')) + xml.name().toString();
        for (const QXmlStreamNamespaceDeclaration &declaration : xml.namespaceDeclarations()) {
            // A default namespace gives " xmlns=uri", a prefixed one " xmlns:xsi=uri". Both texts
            // go in with one arg call, so a percent sign in the first cannot be taken for a
            // placeholder.
            line += QStringLiteral(" xmlns%1=%2")
                        .arg(declaration.prefix().isEmpty() ? QString() : QLatin1Char(':') + declaration.prefix().toString(),
                             declaration.namespaceUri().toString());
        }
        for (const QXmlStreamAttribute &attribute : xml.attributes())
            line += QLatin1Char(' ') + attribute.qualifiedName().toString() + QLatin1Char('=') + attribute.value().toString();
        lines << line;
        if (xml.name() == QLatin1String("HostParameterSet")) {
            // Skipping consumes the end tag as well. The loop therefore continues before the depth
            // is raised, or later lines would sit one blank too deep.
            xml.skipCurrentElement();
            continue;
        }
        ++depth;
    }
    // The error becomes the last line, so a broken document cannot match the expected skeleton
    // even if its elements were right up to there.
    if (xml.hasError())
        lines << QStringLiteral("<not well-formed: %1>").arg(xml.errorString());
    return lines;
}

// The address is passed in the form the file uses for an array, "[192, 168, 1, 10]", not as dotted
// text.
QStringList fixedParameters(const QString &ip)
{
    return {QStringLiteral("8000|std:BOOL#0|download=false offlineaccess=read|true|NewChannelConfig|Use the new Channel-Config format"),
            QStringLiteral("9100|std:USINT#1|||Unit-ID|Unit-ID of the Device"),
            QStringLiteral("9101|std:DWORD#2||1000|ResponseTimeout|Maximum time for a Slave to respond in ms"),
            QStringLiteral("9102|std:ARRAY[0..3] OF BYTE#3||%1|IPAddress|Configure IP Address of TCP SLave.").arg(ip),
            QStringLiteral("9103|std:UINT#4||502|Port|Port where the slave is listening")};
}

// Carries index 5, the next after the fixed parameters' 0 to 4, yet stands behind the channels in
// the file: document order and index order differ.
const QString ConfigVersion =
    QStringLiteral("1879052288|std:UDINT#5|offlineaccess=read onlineaccess=read|16#03050300|ConfigVersion|-");

QString init(int id, const char *textId, int address, int length, int value)
{
    // One register is written with Modbus function 6, several with 16. The address fills two
    // places, the offset and the name: ModuleTimeout at 2001 reads "ModuleTimeout (=2001)".
    return QStringLiteral("%1|localTypes:CHANNEL_INIT||FunctionCode=%2,WriteOffset=%3,WriteLength=%4,InitValue=%5|%6 (=%3)|-")
        .arg(id)
        .arg(length <= 1 ? 6 : 16)
        .arg(address)
        .arg(length)
        .arg(value)
        .arg(QLatin1String(textId));
}

QString packed(qint64 id, const QString &name, int function, const char *readOffset, int readLength,
               const char *writeOffset, int writeLength)
{
    // The unused direction has the plain offset "0" and length 0, while the used one is written as
    // "10#8", which is why offsets are passed as text. The name serves as Name and Description and
    // goes in last, so that a percent sign in it is not replaced.
    return QStringLiteral("%1|localTypes:CHANNEL_PACKED||FunctionCode=%2,ReadOffset=%3,ReadLength=%4,WriteOffset=%5,"
                          "WriteLength=%6,Trigger=5,CycleTime=100,ErrorHandling=true,EnableRegisterBitMapping=|%7|%7")
        .arg(id)
        .arg(function)
        .arg(QLatin1String(readOffset))
        .arg(readLength)
        .arg(QLatin1String(writeOffset))
        .arg(writeLength)
        .arg(name);
}

// A bit-mapping array: `prefix` is the element name up to "_0_0_0_".
QString mapping(qint64 id, const char *type, const char *channel, int values, int elements, const char *prefix,
                const QString &name, const char *desc = nullptr)
{
    // The last index is the count minus one: sixteen elements run from 0 to 15. The prefixes in
    // the tables repeat the id with its first digit as a character code, so id 21037056 gives
    // "_0x0032_1037056", since "2" has code 0x32.
    QString line = QStringLiteral("%1|%2|channel=%3|%4x%5 %6_0_0_0_0..%6_0_0_0_%7")
                       .arg(id)
                       .arg(QLatin1String(type), QLatin1String(channel))
                       .arg(values)
                       .arg(elements)
                       .arg(QLatin1String(prefix))
                       .arg(elements - 1);
    // Given for the byte mappings, where it is the first point in hex: 0x0008 for a block that
    // starts at point 8. Word mappings have none.
    if (desc)
        line += QStringLiteral(" desc=") + QLatin1String(desc);
    return line + QLatin1Char('|') + name + QLatin1Char('|') + name;
}

QStringList withFixed(const QStringList &inits, const QString &ip, const QStringList &channels)
{
    // The order is part of the expectation: start-up writes, connection parameters, channels, and
    // the configuration version last.
    return inits + fixedParameters(ip) + channels + QStringList{ConfigVersion};
}

} // namespace

class PLCopenExportTest : public QObject
{
    Q_OBJECT

    ModuleList::module_list_t modules;

    NetworkAdapter::network_adapter_t coupler(const char *name, const char *ip, qint32 model,
                                              const std::vector<qint32> &codes)
    {
        // Needs the module list, so stations can be built in tests and data tables but not before
        // initTestCase has run.
        return station::projectCoupler(*modules, name, ip, model, codes);
    }

    static CouplerModbusChannels collected(const NetworkAdapter::network_adapter_t &coupler)
    {
        CouplerModbusChannels channels;
        collectModbusChannels(coupler, channels);
        return channels;
    }

    // One analog input module on the base model, which drops a label's first character.
    NetworkAdapter::network_adapter_t oneAnalogModule()
    {
        auto solo = coupler("Solo", "192.168.1.10", NetworkAdapter::BaseModelCode, {0x0201});
        // Comes back as "I_0" in the expected channel names, because the base model drops the "A".
        solo->modules[0]->setUserName(QStringLiteral("AI_0"));
        setWords(solo->couplerParameterValues, QStringLiteral("LifeGuardTime"), {500});
        // Two words are stored under one id. The expected start-up write has length 2 but shows
        // just the first word, 0x1234, as its value.
        setWords(solo->couplerParameterValues, QStringLiteral("SafeTimes"), {0x1234, 0x5678});
        setModuleWords(solo->modules[0], QStringLiteral("ModuleTimeout"), {9});
        // Four words for four channels; they are expected as four separate writes, to registers
        // 4001 to 4004.
        setModuleWords(solo->modules[0], QStringLiteral("AIRange"), {11, 12, 13, 14});
        return solo;
    }

    // Two built-in terminals, a digital output, an analog output and a motion module.
    NetworkAdapter::network_adapter_t mixedStation()
    {
        // Three codes but five modules: the model puts its two terminals at positions 0 and 1, so
        // the plug-ins sit at 2, 3 and 4.
        auto st1 = coupler("St1", "10.0.0.5", NetworkAdapter::BuiltInIOModelCode, {0x0102, 0x0202, 0x0401});
        setWords(st1->couplerParameterValues, QStringLiteral("BuiltInOnly"), {7});
        // Gives the positions the values 21 to 25, so the result shows whose value was used. 23
        // and 24 never appear in the expectation, since their registers are already taken by the
        // terminals.
        for (int position = 0; position < 5; ++position)
            setModuleWords(st1->modules[position], QStringLiteral("ModuleTimeout"), {quint16(21 + position)});
        setWords(st1->channelParameterValues, QStringLiteral("DIFilterTime"), counting(256, 10));
        // One bit per output: the first word covers the sixteen outputs of both terminals, the
        // second those of the plug-in behind them.
        setWords(st1->channelParameterValues, QStringLiteral("DOErrorMode"), {0x00A5, 0x0003});
        setWords(st1->channelParameterValues, QStringLiteral("AOErrorValue"), {100, 200});
        return st1;
    }

    // Names with every character XML must escape.
    NetworkAdapter::network_adapter_t oddNames()
    {
        auto odd = coupler("A&B \"x\" <1>", "10.0.0.7", NetworkAdapter::BaseModelCode, {0x0103});
        odd->modules[0]->setUserName(QStringLiteral("<D&\"1'>"));
        // 256 words are stored, but the module has four points, so just 40 to 43 are expected.
        setWords(odd->channelParameterValues, QStringLiteral("DIFilterTime"), counting(256, 40));
        setModuleWords(odd->modules[0], QStringLiteral("ModuleTimeout"), {3});
        return odd;
    }

    static QStringList oneAnalogModuleParameters()
    {
        // Ids count up from 7100 by one per write, not per register: SafeTimes covers two
        // registers and takes one id. BaseOnly was never set and is expected as 0.
        return withFixed({init(7100, "LifeGuardTime", 1030, 1, 500), init(7101, "SafeTimes", 1032, 2, 0x1234),
                          init(7102, "BaseOnly", 1040, 1, 0),
                          // the slot's register, 2000 + 0 x 16 + 1
                          init(7103, "ModuleTimeout", 2001, 1, 9), init(7104, "AIRange", 4001, 1, 11),
                          init(7105, "AIRange", 4002, 1, 12), init(7106, "AIRange", 4003, 1, 13),
                          init(7107, "AIRange", 4004, 1, 14)},
                         QStringLiteral("[192, 168, 1, 10]"),
                         {packed(17825792, "I_0.Analog Input", 4, "10#0", 4, "0", 0),
                          mapping(21168128, "std:ARRAY[0..3] OF WORD", "input", 4, 16, "_0x0032_1168128",
                                  "I_0.Analog Input")});
    }

    static QStringList mixedStationParameters()
    {
        // Timeouts of slots lie sixteen registers apart: 2001 for the first, 2017 for the second,
        // 2033 for the third.
        QStringList inits{init(7100, "LifeGuardTime", 1030, 1, 0), init(7101, "SafeTimes", 1032, 2, 0),
                          init(7102, "BuiltInOnly", 1041, 1, 7), init(7103, "ModuleTimeout", 2001, 1, 21)};
        for (int point = 0; point < 8; ++point)
            inits << init(7104 + point, "DIFilterTime", 3000 + point, 1, 10 + point);
        inits << init(7112, "DOErrorMode", 3200, 1, 0xA5) << init(7113, "ModuleTimeout", 2017, 1, 22);
        // The point number starts at 8 here, so 7106 + 8 gives 7114, the id right after the
        // timeout's 7113.
        for (int point = 8; point < 16; ++point)
            inits << init(7106 + point, "DIFilterTime", 3000 + point, 1, 10 + point);
        // Terminal II's error-mode bits share register 3200, the plug-in modules at positions
        // 2 and 3 the slot registers of the terminals: the first row of a register wins.
        inits << init(7122, "DOErrorMode", 3201, 1, 3) << init(7123, "AOErrorValue", 3300, 1, 100)
              << init(7124, "AOErrorValue", 3301, 1, 200) << init(7125, "ModuleTimeout", 2033, 1, 25);

        // Digital outputs are expected as two channels, (R) to read the state back and (W) to
        // write it, so one terminal yields three channels with its inputs.
        const QString di1 = QStringLiteral("KR-IO 'I'.Digital Input");
        const QString dr1 = QStringLiteral("KR-IO 'I'.Digital Output(R)");
        const QString dw1 = QStringLiteral("KR-IO 'I'.Digital Output(W)");
        const QString di2 = QStringLiteral("KR-IO 'II'.Digital Input");
        const QString dr2 = QStringLiteral("KR-IO 'II'.Digital Output(R)");
        const QString dw2 = QStringLiteral("KR-IO 'II'.Digital Output(W)");
        // The number in the name is the position counted from 0 with the terminals included. The
        // motion module at position 4 has a start-up write but no channel here.
        const QString dr3 = QStringLiteral("M2.Digital Output(R)");
        const QString dw3 = QStringLiteral("M2.Digital Output(W)");
        const QString ao = QStringLiteral("M3.Analog Output");
        // Eight points fill one byte, hence an array with the single index 0.
        const char *byte0 = "std:ARRAY[0..0] OF BYTE";
        // Each packed channel is followed by its mapping. Packed ids rise by 16777216 from one
        // channel to the next, 17825792, 34603008 and so on, while offsets follow the points: 0, 8
        // and 16. Inputs are read with Modbus function 2, outputs read back with 1 and written
        // with 15.
        return withFixed(
            inits, QStringLiteral("[10, 0, 0, 5]"),
            {packed(17825792, di1, 2, "10#0", 8, "0", 0),
             mapping(21037056, byte0, "input", 1, 8, "_0x0032_1037056", di1, "0x0000"),
             packed(34603008, dr1, 1, "10#0", 8, "0", 0),
             mapping(37879808, byte0, "input", 1, 8, "_0x0033_7879808", dr1, "0x0000"),
             packed(51380224, dw1, 15, "0", 0, "10#0", 8),
             mapping(58851328, byte0, "output", 1, 8, "_0x0035_8851328", dw1, "0x0000"),
             packed(68157440, di2, 2, "10#8", 8, "0", 0),
             mapping(71368712, byte0, "input", 1, 8, "_0x0037_1368712", di2, "0x0008"),
             packed(84934656, dr2, 1, "10#8", 8, "0", 0),
             mapping(88211464, byte0, "input", 1, 8, "_0x0038_8211464", dr2, "0x0008"),
             packed(101711872, dw2, 15, "0", 0, "10#8", 8),
             mapping(109182984, byte0, "output", 1, 8, "_0x0031_09182984", dw2, "0x0008"),
             packed(118489088, dr3, 1, "10#16", 8, "0", 0),
             mapping(121765904, byte0, "input", 1, 8, "_0x0031_21765904", dr3, "0x0010"),
             packed(135266304, dw3, 15, "0", 0, "10#16", 8),
             mapping(142737424, byte0, "output", 1, 8, "_0x0031_42737424", dw3, "0x0010"),
             // the writable analog output block (from holding word 256) reads and writes (23), with an output array
             packed(152043520, ao, 23, "10#256", 2, "10#256", 2),
             mapping(155451648, "std:ARRAY[0..1] OF WORD", "input", 2, 16, "_0x0031_55451648", ao),
             mapping(159645952, "std:ARRAY[0..1] OF WORD", "output", 2, 16, "_0x0031_59645952", ao)});
    }

    static QStringList oddNamesParameters()
    {
        // The base model drops the leading "<"; the other special characters have to survive the
        // escaping and come back unchanged.
        const QString di = QStringLiteral("D&\"1'>.Digital Input");
        return withFixed({init(7100, "LifeGuardTime", 1030, 1, 0), init(7101, "SafeTimes", 1032, 2, 0),
                          init(7102, "BaseOnly", 1040, 1, 0), init(7103, "ModuleTimeout", 2001, 1, 3),
                          init(7104, "DIFilterTime", 3000, 1, 40), init(7105, "DIFilterTime", 3001, 1, 41),
                          init(7106, "DIFilterTime", 3002, 1, 42), init(7107, "DIFilterTime", 3003, 1, 43)},
                         QStringLiteral("[10, 0, 0, 7]"),
                         // four points still fill one mapped byte
                         {packed(17825792, di, 2, "10#0", 4, "0", 0),
                          mapping(21037056, "std:ARRAY[0..0] OF BYTE", "input", 1, 8, "_0x0032_1037056", di,
                                  "0x0000")});
    }

private slots:
    void initTestCase()
    {
        // The collection is a single shared instance, so what is parsed here serves the whole run
        // and must not be changed by a test.
        KSTXmlParser(fixture(QStringLiteral("Kesto.xml"))).parse(ModbusAddressCollection::instance());
        // A file that was not read would leave the collection empty, and the expected start-up
        // writes would then be missing for no visible reason.
        QVERIFY(!ModbusAddressCollection::instance()->couplerParameters.isEmpty());
        modules = std::make_shared<ModuleList>(fixture(QStringLiteral("RemoteIOModules.csv")));
        // 0x0401 is the motion module of mixedStation; finding it proves that the list was loaded.
        QVERIFY(modules->find(0x0401));
    }

    void projects_data()
    {
        QTest::addColumn<Selection>("selection");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QStringList>>("parameters");

        QTest::newRow("one analog module")
            << Selection{collected(oneAnalogModule())} << QStringList{"Solo (192.168.1.10)"}
            << QList<QStringList>{oneAnalogModuleParameters()};
        QTest::newRow("digital, analog and motion")
            << Selection{collected(mixedStation())} << QStringList{"St1 (10.0.0.5)"}
            << QList<QStringList>{mixedStationParameters()};
        QTest::newRow("odd characters in names")
            << Selection{collected(oddNames())} << QStringList{"A&B \"x\" <1> (10.0.0.7)"}
            << QList<QStringList>{oddNamesParameters()};
        // Nothing selected of a coupler: its configuration keeps the connection parameters.
        CouplerModbusChannels bare;
        // Filled by hand and not collected from a coupler, so it has no start-up writes and no
        // channels.
        bare.name = QStringLiteral("Bare (10.0.0.9)");
        bare.ip = QStringLiteral("10.0.0.9");
        QTest::newRow("nothing selected") << Selection{bare} << QStringList{"Bare (10.0.0.9)"}
                                          << QList<QStringList>{withFixed({}, "[10, 0, 0, 9]", {})};
        // The expected lists are the same as for each coupler alone: ids start at 7100 again in
        // each configuration, and nothing carries over from the one before.
        QTest::newRow("several couplers in selection order")
            << Selection{collected(mixedStation()), bare, collected(oneAnalogModule())}
            << QStringList{"St1 (10.0.0.5)", "Bare (10.0.0.9)", "Solo (192.168.1.10)"}
            << QList<QStringList>{mixedStationParameters(), withFixed({}, "[10, 0, 0, 9]", {}),
                                  oneAnalogModuleParameters()};
    }

    void projects()
    {
        QFETCH(Selection, selection);
        QFETCH(QStringList, names);
        QFETCH(QList<QStringList>, parameters);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("export.xml"));
        QVERIFY(PLCopenXmlWriter().write(path, selection, QStringLiteral("3.5.10.0")));

        const QList<Configuration> configurations = readConfigurations(path);
        QStringList readNames;
        for (const Configuration &configuration : configurations)
            readNames << configuration.name;
        // Equal name lists also mean equal counts, which keeps the access to the expected
        // parameters by index within range.
        QCOMPARE(readNames, names);
        for (int i = 0; i < configurations.size(); ++i) {
            const Configuration &configuration = configurations.at(i);
            QCOMPARE(configuration.version, QStringLiteral("3.5.10.0"));
            // The object id is the same in each configuration, even when several couplers are
            // exported together.
            QCOMPARE(configuration.objectId, QStringLiteral("4df6da5d-8a1a-4d82-a97b-957aa457cc79"));
            const QStringList &expected = parameters.at(i);
            // Compares the common length first, so a failure shows the first wrong parameter; the
            // count after the loop catches missing or surplus ones.
            for (int k = 0; k < qMin(configuration.parameters.size(), expected.size()); ++k)
                QCOMPARE(configuration.parameters.at(k), expected.at(k));
            QCOMPARE(configuration.parameters.size(), expected.size());
        }
        QCOMPARE(plcopen_schema::errors(path), QString());
    }

    // The document around the configurations, its text form and the device's frame.
    void documentFrame()
    {
        CouplerModbusChannels bare;
        bare.name = QStringLiteral("Bare (10.0.0.9)");
        bare.ip = QStringLiteral("10.0.0.9");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("frame.xml"));
        QVERIFY(PLCopenXmlWriter().write(path, {bare}, QStringLiteral("3.5.10.0")));

        // The raw bytes are checked because an XML reader hides line endings, the declaration and
        // the form of empty elements.
        const QByteArray bytes = readAll(path);
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                 "<project xmlns=\"http://www.plcopen.org/xml/tc6_0200\">\r\n"
                                 "<fileHeader companyName=\"\" productName=\"CODESYS\" "
                                 "productVersion=\"CODESYS V3.5 SP10 Patch 3\" "
                                 "creationDateTime=\"2000-01-01T00:00:00.0000000\"/>\r\n"));
        QVERIFY(bytes.endsWith("</project>\r\n"));
        // Equal counts here and in the next check mean that neither a lone line feed nor a lone
        // carriage return occurs.
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
        QCOMPARE(bytes.count("\r"), bytes.count("\r\n"));
        // No indentation.
        QVERIFY(!bytes.contains("\n "));
        QVERIFY(!bytes.contains("\n\t"));

        const QString pi = QStringLiteral("http://www.3s-software.com/plcopenxml/projectinformation");
        const QString oid = QStringLiteral("http://www.3s-software.com/plcopenxml/objectid");
        const QString ps = QStringLiteral("http://www.3s-software.com/plcopenxml/projectstructure");
        // Leading blanks are the depth of an element. The empty "xmlns=" on Device takes its
        // content out of the project's default namespace.
        const QStringList expected{
            "project xmlns=http://www.plcopen.org/xml/tc6_0200",
            " fileHeader companyName= productName=CODESYS productVersion=CODESYS V3.5 SP10 Patch 3 "
            "creationDateTime=2000-01-01T00:00:00.0000000",
            " contentHeader name=Untitled1.project modificationDateTime=2000-01-01T00:00:00.0000000",
            "  coordinateInfo",
            "   fbd",
            "    scaling x=1 y=1",
            "   ld",
            "    scaling x=1 y=1",
            "   sfc",
            "    scaling x=1 y=1",
            "  addData",
            "   data name=" + pi + " handleUnknown=implementation",
            "    ProjectInformation",
            " types",
            "  dataTypes",
            "  pous",
            " instances",
            "  configurations",
            "   configuration name=Bare (10.0.0.9)",
            "    addData",
            "     data name=Device handleUnknown=discard",
            "      Device xmlns:xsi=http://www.w3.org/2001/XMLSchema-instance "
            "xmlns:xsd=http://www.w3.org/2001/XMLSchema xmlns=",
            "       DeviceType",
            "        DeviceIdentification",
            "         Type",
            "         Id",
            "         Version",
            "        Connector moduleType=89 role=child interface=Common.ModbusTCPMaster connectorId=1",
            "         HostParameterSet",
            "        DeviceParameterSet",
            "     data name=" + oid + " handleUnknown=discard",
            "      ObjectId",
            " addData",
            "  data name=" + ps + " handleUnknown=discard",
            "   ProjectStructure",
            "    Object Name=Modbus_TCP_Slave ObjectId=4df6da5d-8a1a-4d82-a97b-957aa457cc79"};
        QCOMPARE(skeleton(path), expected);
        // The lines that keep two elements together, as the tool writes them.
        QVERIFY(bytes.contains("<coordinateInfo>\r\n<fbd><scaling x=\"1\" y=\"1\"/>\r\n</fbd>\r\n"
                               "<ld>\r\n<scaling x=\"1\" y=\"1\"/></ld>\r\n"
                               "<sfc>\r\n<scaling x=\"1\" y=\"1\"/>\r\n</sfc>\r\n</coordinateInfo>\r\n"));
        // The skeleton holds no element text, so the values of Type and Id are checked here, along
        // with the elements sharing one line.
        QVERIFY(bytes.contains("\r\n<DeviceIdentification><Type>89</Type><Id>0000 0005</Id>"
                               "<Version>3.5.10.0</Version></DeviceIdentification>\r\n<Connector "));
        QCOMPARE(plcopen_schema::errors(path), QString());
    }

    // Escaped names read back as they were; the version text is escaped too.
    void namesReadBack()
    {
        CouplerModbusChannels odd = collected(oddNames());
        // An XML parser turns a raw tab or line break in an attribute into a blank, so the name
        // comes back intact only if these are written as character references.
        odd.name = QStringLiteral("A&B \"x\" <1>\t'y'\r\nz ]]> (10.0.0.7)");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("odd.xml"));
        QVERIFY(PLCopenXmlWriter().write(path, {odd}, QStringLiteral("1.0&<2>")));
        const QList<Configuration> configurations = readConfigurations(path);
        QCOMPARE(configurations.size(), 1);
        QCOMPARE(configurations.at(0).name, odd.name);
        QCOMPARE(configurations.at(0).version, QStringLiteral("1.0&<2>"));
        QCOMPARE(plcopen_schema::errors(path), QString());
    }

    // The model filter keeps rows of the coupler's own model and rows that name no model.
    void modelFilter_data()
    {
        QTest::addColumn<qint32>("model");
        QTest::addColumn<QStringList>("couplerInits");
        QTest::newRow("base model") << NetworkAdapter::BaseModelCode
                                    << QStringList{"LifeGuardTime", "SafeTimes", "BaseOnly"};
        QTest::newRow("built-in I/O") << NetworkAdapter::BuiltInIOModelCode
                                      << QStringList{"LifeGuardTime", "SafeTimes", "BuiltInOnly"};
        // The high-speed model keeps the BuiltInOnly row as well, so that row is not limited to a
        // single model code.
        QTest::newRow("high-speed output") << NetworkAdapter::HighSpeedModelCode
                                           << QStringList{"LifeGuardTime", "SafeTimes", "BuiltInOnly"};
        // A code that matches no model keeps just the rows that name none.
        QTest::newRow("unknown model") << qint32(1000) << QStringList{"LifeGuardTime", "SafeTimes"};
    }

    void modelFilter()
    {
        QFETCH(qint32, model);
        QFETCH(QStringList, couplerInits);
        // No modules are added, so what is collected are the start-up writes of the coupler
        // itself.
        auto bare = std::make_shared<NetworkAdapter>();
        bare->modelCode = model;
        QStringList textIds;
        // The loop binds to a member of the temporary that collected returns, which keeps the
        // whole temporary alive until the loop ends.
        for (const ModbusChannel &init : collected(bare).inits)
            textIds << init.parameter.TextId;
        QCOMPARE(textIds, couplerInits);
    }

    // A file that cannot be created fails without leaving anything behind.
    void failedWrite()
    {
        QTemporaryDir folder;
        // The parent folder does not exist, and the writer must not create it to make the call
        // succeed.
        const QString missing = folder.filePath(QStringLiteral("missing/export.xml"));
        QVERIFY(!PLCopenXmlWriter().write(missing, {collected(oneAnalogModule())}, QStringLiteral("3.5.10.0")));
        QVERIFY(!QFileInfo::exists(missing));
        // A folder in the file's place stays as it was.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.xml")));
        const QString taken = folder.filePath(QStringLiteral("taken.xml"));
        // A folder occupies the target name, so the failure comes from the name itself, not from a
        // missing parent folder.
        QVERIFY(!PLCopenXmlWriter().write(taken, {collected(oneAnalogModule())}, QStringLiteral("3.5.10.0")));
        QVERIFY(QFileInfo(taken).isDir());
        // Hidden files are listed too, so a temporary file left by the failed write would show up
        // whatever its name. The "taken.xml" folder is not listed, as the filter names files.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

// Runs the tests without a GUI, so no display is needed. The moc file is included after the class
// because a Q_OBJECT class in a .cpp file needs its generated code in the same unit.
QTEST_GUILESS_MAIN(PLCopenExportTest)
#include "tst_plcopen_export.moc"
