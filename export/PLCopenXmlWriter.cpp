/*
 * Turns a selection of couplers into one XML document, built piece by piece with a
 * QXmlStreamWriter. The export helper supplies write with a stream for writeDocument, which calls
 * writeHead, then writeConfiguration for each coupler, then writeTail. The parts share one stack
 * of open elements: the head leaves project, instances and configurations open and the tail closes
 * them, so the order is fixed. Everything but the XML declaration passes through a string buffer
 * that is converted to CR LF and emptied after each part. Parameter ids are computed from list
 * positions, so reordering a selection gives its entries other ids.
 */
#include "export/PLCopenXmlWriter.h"

#include "export/export_files.h"

#include <QStringList>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <initializer_list>
#include <utility>

namespace {

const QString PLCopenNamespace = QStringLiteral("http://www.plcopen.org/xml/tc6_0200");
const QString SchemaInstanceNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString SchemaNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString ProjectInformationData = QStringLiteral("http://www.3s-software.com/plcopenxml/projectinformation");
const QString ObjectIdData = QStringLiteral("http://www.3s-software.com/plcopenxml/objectid");
const QString ProjectStructureData = QStringLiteral("http://www.3s-software.com/plcopenxml/projectstructure");

// The "Modbus TCP slave" device of the target tool.
const QString DeviceType = QStringLiteral("89");
const QString DeviceId = QStringLiteral("0000 0005");
// Written twice, as the ObjectId of each configuration and in the Object entry of writeTail; the
// two must stay equal for the structure to refer to the device.
const QString DeviceObjectId = QStringLiteral("4df6da5d-8a1a-4d82-a97b-957aa457cc79");
const QString DeviceObjectName = QStringLiteral("Modbus_TCP_Slave");
const QString FixedDateTime = QStringLiteral("2000-01-01T00:00:00.0000000");

// Ids of initial values grow from here by one each and must stay below 8000, where the fixed
// parameters of writeConfiguration start; that leaves room for 900.
constexpr qint64 FirstInitId = 7100;
constexpr qint64 ChannelIdBase = 0x100000;
// Gap between two channels. A channel's mapping arrays take ids inside its gap: the largest
// offset, 0x740000, plus a Modbus address of at most 0xFFFF gives 0x74FFFF, still short of the
// next channel at 0x1000000.
constexpr qint64 ChannelIdStep = 0x1000000;
constexpr qint64 OutputMappingOffset = 0x740000;
constexpr int ModbusTcpPort = 502;

using Attributes = std::initializer_list<std::pair<const char *, QString>>;

// Line breaks inside a text read back as "\n" whichever form they had; written as "\n" they
// survive the conversion of every line end to CR LF unchanged.
QString lineText(QString text)
{
    // The pair goes first. With the single CR replaced first, "a\r\nb" would become "a\n\nb" and
    // gain an empty line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void textElement(QXmlStreamWriter &xml, const char *name, const QString &text)
{
    xml.writeTextElement(QLatin1String(name), lineText(text));
}

void attributes(QXmlStreamWriter &xml, Attributes list)
{
    for (const auto &attribute : list)
        xml.writeAttribute(QLatin1String(attribute.first), attribute.second);
}

// Closes itself, so no writeEndElement belongs to it; an extra one would close the parent instead.
void emptyElement(QXmlStreamWriter &xml, const char *name, Attributes list = {})
{
    xml.writeEmptyElement(QLatin1String(name));
    attributes(xml, list);
}

void startElement(QXmlStreamWriter &xml, const char *name, Attributes list = {})
{
    xml.writeStartElement(QLatin1String(name));
    attributes(xml, list);
}

void valueElement(QXmlStreamWriter &xml, const char *name, const QString &text)
{
    xml.writeStartElement(QStringLiteral("Element"));
    xml.writeAttribute(QStringLiteral("name"), QLatin1String(name));
    xml.writeCharacters(text);
    xml.writeEndElement();
}

void startData(QXmlStreamWriter &xml, const QString &name, const char *handle_unknown)
{
    startElement(xml, "data", {{"name", name}, {"handleUnknown", QLatin1String(handle_unknown)}});
}

// The QXmlStreamWriter lays out the document with "\n" line ends; they reach the stream as
// CR LF each time the buffer is handed on.
class CrLfXmlOutput
{
public:
    explicit CrLfXmlOutput(QTextStream &stream) : stream(stream), xml(&buffer)
    {
        xml.setAutoFormatting(true);
        xml.setAutoFormattingIndent(0);
    }
    QXmlStreamWriter &writer() { return xml; }
    void flush()
    {
        // Correct only because the buffer is emptied below: text left over from an earlier flush
        // would have its "\r\n" turned into "\r\r\n". The writer keeps its own stack of open
        // elements, so a flush may happen while elements are open.
        buffer.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        stream << buffer;
        buffer.clear();
    }

private:
    QTextStream &stream;
    QString buffer;
    QXmlStreamWriter xml;
};

// "[192, 168, 1, 10]" for 192.168.1.10; a part that does not read is 0.
QString ipArray(const QString &ip)
{
    QStringList parts = ip.split(QLatin1Char('.'));
    // Pads a short address with null parts, which do not parse and become 0, and drops parts past
    // the fourth: "10.0.300" gives "[10, 0, 0, 0]", as 300 exceeds 255 and the fourth part is
    // missing.
    parts.resize(4);
    QStringList octets;
    for (const QString &part : parts) {
        bool ok = false;
        const uint octet = part.trimmed().toUInt(&ok);
        octets << QString::number(ok && octet <= 255 ? octet : 0);
    }
    return QLatin1Char('[') + octets.join(QLatin1String(", ")) + QLatin1Char(']');
}

// One connection parameter of the device. A null value gives an empty Value element, a
// null description no Description element.
void fixedParameter(QXmlStreamWriter &xml, qint64 id, const char *type, int index, Attributes attribute_list,
                    const QString &value, const char *name, const char *description)
{
    startElement(xml, "Parameter", {{"ParameterId", QString::number(id)},
                                    {"type", QLatin1String(type)},
                                    {"IndexInDevDesc", QString::number(index)}});
    emptyElement(xml, "Attributes", attribute_list);
    if (value.isNull())
        emptyElement(xml, "Value");
    else
        textElement(xml, "Value", value);
    textElement(xml, "Name", QLatin1String(name));
    if (description)
        textElement(xml, "Description", QLatin1String(description));
    xml.writeEndElement();
}

// ReadWriteMultipleRegisters counts as a read here and as a write in isWrite, so such a channel
// gets both halves filled in writeChannelPacked. A code that neither accepts gets "0" in both.
bool isRead(quint16 function_code)
{
    switch (function_code) {
    case plcopen::ReadCoils:
    case plcopen::ReadDiscreteInputs:
    case plcopen::ReadHoldingRegisters:
    case plcopen::ReadInputRegisters:
    case plcopen::ReadWriteMultipleRegisters:
        return true;
    default:
        return false;
    }
}

bool isWrite(quint16 function_code)
{
    return function_code == plcopen::WriteMultipleCoils || function_code == plcopen::ReadWriteMultipleRegisters;
}

bool isBitChannel(quint16 function_code)
{
    return function_code == plcopen::ReadCoils || function_code == plcopen::ReadDiscreteInputs
           || function_code == plcopen::WriteMultipleCoils;
}

// Where the tool keeps a channel's register bit mapping, by function code.
qint64 mappingOffset(quint16 function_code)
{
    // The two holding register codes share an offset because the output half of a read-write
    // channel is mapped separately, at OutputMappingOffset. An unlisted code adds 0, which leaves
    // the mapping id at channel id plus address.
    switch (function_code) {
    case plcopen::ReadHoldingRegisters:
    case plcopen::ReadWriteMultipleRegisters:
        return 0x340000;
    case plcopen::ReadInputRegisters:
        return 0x330000;
    case plcopen::ReadDiscreteInputs:
        return 0x310000;
    case plcopen::ReadCoils:
        return 0x320000;
    case plcopen::WriteMultipleCoils:
        return 0x720000;
    default:
        return 0;
    }
}

// The bit-mapping array of a channel: one Value per register word (16 bits) or per byte of
// points (8 bits); a last byte that is only partly used is still mapped.
void bitMapping(QXmlStreamWriter &xml, const ModbusChannel &channel, qint64 id, bool words, bool input)
{
    const ModbusParameterAddress &record = channel.parameter;
    // Ten points need (10 + 7) / 8 = 2 bytes, so the type below reads ARRAY[0..1] OF BYTE; ten
    // registers give ARRAY[0..9] OF WORD. Length has to be at least 1, as 0 would yield an upper
    // bound of -1.
    const int values = words ? record.Length : (record.Length + 7) / 8;
    const int bits = words ? 16 : 8;
    startElement(xml, "Parameter",
                 {{"ParameterId", QString::number(id)},
                  {"type", QStringLiteral("std:ARRAY[0..%1] OF %2")
                               .arg(values - 1)
                               .arg(words ? QLatin1String("WORD") : QLatin1String("BYTE"))}});
    emptyElement(xml, "Attributes", {{"channel", input ? QStringLiteral("input") : QStringLiteral("output")}});

    // The element names carry the parameter id in decimal with its first digit split off: id
    // 21233920 gives "_0x0032_1233920_0_0_0_", followed by the bit number. The names therefore
    // change whenever the id does.
    const QString digits = QString::number(id);
    const QString prefix = QStringLiteral("_0x003%1_%2_0_0_0_").arg(digits.left(1), digits.mid(1));
    const QString desc = QStringLiteral("0x%1").arg(record.Address, 4, 16, QLatin1Char('0'));
    for (int value = 0; value < values; ++value) {
        xml.writeStartElement(QStringLiteral("Value"));
        for (int bit = 0; bit < bits; ++bit) {
            xml.writeStartElement(QStringLiteral("Element"));
            xml.writeAttribute(QStringLiteral("name"), prefix + QString::number(bit));
            if (!words)
                xml.writeAttribute(QStringLiteral("desc"), desc);
            xml.writeCharacters(QStringLiteral("FALSE"));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    textElement(xml, "Name", record.DisplayName);
    textElement(xml, "Description", record.DisplayName);
    xml.writeEndElement();
}

} // namespace

qint64 PLCopenXmlWriter::initParameterId(int index)
{
    return FirstInitId + index;
}

// Channel 1 gets 0x1100000, or 17825792. Channel 127, the dialog's limit, gets 0x7F100000, so it
// and its mapping ids still fit a signed 32-bit number; channel 128 would not.
qint64 PLCopenXmlWriter::channelParameterId(int number)
{
    return ChannelIdBase + qint64(number) * ChannelIdStep;
}

bool PLCopenXmlWriter::write(const QString &path, const QList<CouplerModbusChannels> &selection,
                             const QString &version) const
{
    return remote_io_utils::write_export_file(path, [&](QTextStream &stream) {
        writeDocument(stream, selection, version);
    });
}

void PLCopenXmlWriter::writeDocument(QTextStream &stream, const QList<CouplerModbusChannels> &selection,
                                     const QString &version)
{
    // The writer's own declaration names the encoding in upper case; the tool's files
    // carry this one. Its line end comes with the root element.
    stream << QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    CrLfXmlOutput output(stream);
    writeHead(output.writer());
    output.flush();
    // Flushing after each coupler keeps no more than one configuration in the buffer. An empty
    // selection still gives a complete document with nothing inside configurations.
    for (const CouplerModbusChannels &coupler : selection) {
        writeConfiguration(output.writer(), coupler, version);
        output.flush();
    }
    writeTail(output.writer());
    output.flush();
}

// Returns with project, instances and configurations still open, in that nesting, for the
// configurations to land in; contentHeader and types are complete. writeTail relies on exactly
// these three.
void PLCopenXmlWriter::writeHead(QXmlStreamWriter &xml)
{
    startElement(xml, "project", {{"xmlns", PLCopenNamespace}});
    emptyElement(xml, "fileHeader", {{"companyName", QString()},
                                     {"productName", QStringLiteral("CODESYS")},
                                     {"productVersion", QStringLiteral("CODESYS V3.5 SP10 Patch 3")},
                                     {"creationDateTime", FixedDateTime}});
    startElement(xml, "contentHeader", {{"name", QStringLiteral("Untitled1.project")},
                                        {"modificationDateTime", FixedDateTime}});
    startElement(xml, "coordinateInfo");
    // The tool's own layout: "<fbd><scaling .../>", "<scaling .../></ld>".
    for (const char *language : {"fbd", "ld", "sfc"}) {
        const bool scalingOnTagLine = qstrcmp(language, "fbd") == 0;
        const bool endOnScalingLine = qstrcmp(language, "ld") == 0;
        startElement(xml, language);
        // With formatting off, the next tag follows on the same line. For fbd that is the scaling
        // element, for ld the end tag, while sfc has each tag on its own line. The last call
        // restores line breaks for the next language.
        xml.setAutoFormatting(!scalingOnTagLine);
        emptyElement(xml, "scaling", {{"x", QStringLiteral("1")}, {"y", QStringLiteral("1")}});
        xml.setAutoFormatting(!endOnScalingLine);
        xml.writeEndElement();
        xml.setAutoFormatting(true);
    }
    xml.writeEndElement();  // coordinateInfo
    startElement(xml, "addData");
    startData(xml, ProjectInformationData, "implementation");
    emptyElement(xml, "ProjectInformation");
    xml.writeEndElement();  // data
    xml.writeEndElement();  // addData
    xml.writeEndElement();  // contentHeader
    startElement(xml, "types");
    emptyElement(xml, "dataTypes");
    emptyElement(xml, "pous");
    xml.writeEndElement();
    startElement(xml, "instances");
    startElement(xml, "configurations");
}

// Nothing here limits the number of initial values or channels; the lists are written as they
// come, so callers must keep to the limits.
void PLCopenXmlWriter::writeConfiguration(QXmlStreamWriter &xml, const CouplerModbusChannels &coupler,
                                          const QString &version)
{
    startElement(xml, "configuration", {{"name", coupler.name}});
    startElement(xml, "addData");
    startData(xml, QStringLiteral("Device"), "discard");
    startElement(xml, "Device", {{"xmlns:xsi", SchemaInstanceNamespace},
                                 {"xmlns:xsd", SchemaNamespace},
                                 {"xmlns", QString()}});
    startElement(xml, "DeviceType");
    // The identification stands on one line.
    startElement(xml, "DeviceIdentification");
    xml.setAutoFormatting(false);
    textElement(xml, "Type", DeviceType);
    textElement(xml, "Id", DeviceId);
    textElement(xml, "Version", version);
    xml.writeEndElement();
    xml.setAutoFormatting(true);
    startElement(xml, "Connector", {{"moduleType", DeviceType},
                                    {"role", QStringLiteral("child")},
                                    {"interface", QStringLiteral("Common.ModbusTCPMaster")},
                                    {"connectorId", QStringLiteral("1")}});
    startElement(xml, "HostParameterSet");

    for (int i = 0; i < coupler.inits.size(); ++i)
        writeChannelInit(xml, coupler.inits.at(i), initParameterId(i));
    fixedParameter(xml, 8000, "std:BOOL", 0,
                   {{"download", QStringLiteral("false")}, {"offlineaccess", QStringLiteral("read")}},
                   QStringLiteral("true"), "NewChannelConfig", "Use the new Channel-Config format");
    fixedParameter(xml, 9100, "std:USINT", 1, {}, QString(), "Unit-ID", "Unit-ID of the Device");
    fixedParameter(xml, 9101, "std:DWORD", 2, {}, QStringLiteral("1000"), "ResponseTimeout",
                   "Maximum time for a Slave to respond in ms");
    fixedParameter(xml, 9102, "std:ARRAY[0..3] OF BYTE", 3, {}, ipArray(coupler.ip), "IPAddress",
                   "Configure IP Address of TCP SLave.");
    fixedParameter(xml, 9103, "std:UINT", 4, {}, QString::number(ModbusTcpPort), "Port",
                   "Port where the slave is listening");
    // Channels count from 1. Each adds its CHANNEL_PACKED parameter followed by one or two mapping
    // parameters to the set.
    for (int i = 0; i < coupler.channels.size(); ++i)
        writeChannelPacked(xml, coupler.channels.at(i), channelParameterId(i + 1));
    // Id 1879052288 is 0x70001000, which falls between the ids of channel 111, ending at
    // 0x6F84FFFF, and channel 112 at 0x70100000, so it does not meet a channel's id.
    fixedParameter(xml, 1879052288, "std:UDINT", 5,
                   {{"offlineaccess", QStringLiteral("read")}, {"onlineaccess", QStringLiteral("read")}},
                   QStringLiteral("16#03050300"), "ConfigVersion", nullptr);

    xml.writeEndElement();  // HostParameterSet
    xml.writeEndElement();  // Connector
    emptyElement(xml, "DeviceParameterSet");
    xml.writeEndElement();  // DeviceType
    xml.writeEndElement();  // Device
    xml.writeEndElement();  // data
    startData(xml, ObjectIdData, "discard");
    textElement(xml, "ObjectId", DeviceObjectId);
    xml.writeEndElement();  // data
    xml.writeEndElement();  // addData
    xml.writeEndElement();  // configuration
}

// Has to run last and once. The first two ends belong to elements opened in writeHead, and
// writeEndDocument closes whatever is still open, which is project.
void PLCopenXmlWriter::writeTail(QXmlStreamWriter &xml)
{
    xml.writeEndElement();  // configurations
    xml.writeEndElement();  // instances
    startElement(xml, "addData");
    startData(xml, ProjectStructureData, "discard");
    startElement(xml, "ProjectStructure");
    emptyElement(xml, "Object", {{"Name", DeviceObjectName}, {"ObjectId", DeviceObjectId}});
    xml.writeEndElement();  // ProjectStructure
    xml.writeEndElement();  // data
    xml.writeEndElement();  // addData
    xml.writeEndDocument();  // project
}

void PLCopenXmlWriter::writeChannelInit(QXmlStreamWriter &xml, const ModbusChannel &init, qint64 identifier)
{
    const ModbusParameterAddress &record = init.parameter;
    startElement(xml, "Parameter", {{"ParameterId", QString::number(identifier)},
                                    {"type", QStringLiteral("localTypes:CHANNEL_INIT")}});
    emptyElement(xml, "Attributes");
    xml.writeStartElement(QStringLiteral("Value"));
    // A record of length 0 or 1 is written with the single-register code, a longer one with the
    // multiple-register code; InitValue stays one number in both cases.
    valueElement(xml, "FunctionCode",
                 QString::number(record.Length <= 1 ? plcopen::WriteSingleRegister : plcopen::WriteMultipleRegisters));
    valueElement(xml, "WriteOffset", QString::number(record.Address));
    valueElement(xml, "WriteLength", QString::number(record.Length));
    valueElement(xml, "InitValue", QString::number(init.initValue));
    xml.writeEndElement();
    // Named by TextId, not by DisplayName as channels are, with the decimal address: "DIFilterTime
    // (=4096)" for such a record at 4096.
    textElement(xml, "Name", QStringLiteral("%1 (=%2)").arg(record.TextId).arg(record.Address));
    xml.writeEndElement();
}

void PLCopenXmlWriter::writeChannelPacked(QXmlStreamWriter &xml, const ModbusChannel &channel, qint64 identifier)
{
    const ModbusParameterAddress &record = channel.parameter;
    quint16 function = channel.functionCode;
    // A writable holding register is exported as one channel for both directions. The local copy
    // must be used from here on: with channel.functionCode the write half and the output mapping
    // would be lost.
    if (function == plcopen::ReadHoldingRegisters && record.isWritable())
        function = plcopen::ReadWriteMultipleRegisters;
    const QString address = QStringLiteral("10#%1").arg(record.Address);
    const QString length = QString::number(record.Length);
    const QString none = QStringLiteral("0");

    startElement(xml, "Parameter", {{"ParameterId", QString::number(identifier)},
                                    {"type", QStringLiteral("localTypes:CHANNEL_PACKED")}});
    emptyElement(xml, "Attributes");
    xml.writeStartElement(QStringLiteral("Value"));
    valueElement(xml, "FunctionCode", QString::number(function));
    // Offset and length of an unused direction are "0". A writable holding register at 256 with
    // length 2 gets 10#256 and 2 for reading and again for writing; the same record without write
    // access gets 0 and 0 for writing.
    valueElement(xml, "ReadOffset", isRead(function) ? address : none);
    valueElement(xml, "ReadLength", isRead(function) ? length : none);
    valueElement(xml, "WriteOffset", isWrite(function) ? address : none);
    valueElement(xml, "WriteLength", isWrite(function) ? length : none);
    valueElement(xml, "Trigger", QStringLiteral("5"));
    valueElement(xml, "CycleTime", QStringLiteral("100"));
    valueElement(xml, "ErrorHandling", QStringLiteral("true"));
    valueElement(xml, "EnableRegisterBitMapping", QString());
    xml.writeEndElement();
    textElement(xml, "Name", record.DisplayName);
    textElement(xml, "Description", record.DisplayName);
    xml.writeEndElement();

    const bool words = !isBitChannel(function);
    // For channel 1 at address 256 with ReadHoldingRegisters this is 17825792 + 256 + 3407872 =
    // 21233920.
    const qint64 mapping = identifier + record.Address + mappingOffset(function);
    bitMapping(xml, channel, mapping, words, function != plcopen::WriteMultipleCoils);
    // The first array covers what is read; this one adds the output words of the same registers.
    // With the numbers above, its id is 17825792 + 256 + 7602176 = 25428224.
    if (function == plcopen::ReadWriteMultipleRegisters)
        bitMapping(xml, channel, identifier + record.Address + OutputMappingOffset, true, false);
}
