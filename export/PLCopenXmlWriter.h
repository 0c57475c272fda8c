#pragma once

#include "export/modbus_channels.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class QTextStream;
class QXmlStreamWriter;

// Writes the PLCopenXML file (PLCopen TC6 XML 2.00) that a PLC programming tool imports as
// Modbus TCP slave devices: one configuration per coupler with its connection parameters,
// its initial values (CHANNEL_INIT) and its channels (CHANNEL_PACKED with their register
// bit mappings). UTF-8 without byte-order mark, CR LF line ends, every text escaped.
class PLCopenXmlWriter
{
public:
    // Writes the whole file or nothing: a file that cannot be written leaves no partial
    // file behind and returns false.
    bool write(const QString &path, const QList<CouplerModbusChannels> &selection,
               const QString &version) const;

    static void writeDocument(QTextStream &stream, const QList<CouplerModbusChannels> &selection,
                              const QString &version);
    static void writeChannelInit(QXmlStreamWriter &xml, const ModbusChannel &init, qint64 identifier);
    static void writeChannelPacked(QXmlStreamWriter &xml, const ModbusChannel &channel, qint64 identifier);

    // ParameterIds: initial value `index` (from 0), channel `number` (from 1).
    static qint64 initParameterId(int index);
    static qint64 channelParameterId(int number);

private:
    static void writeHead(QXmlStreamWriter &xml);
    static void writeConfiguration(QXmlStreamWriter &xml, const CouplerModbusChannels &coupler,
                                   const QString &version);
    static void writeTail(QXmlStreamWriter &xml);
};
