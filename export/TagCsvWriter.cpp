/*
 * Writes a coupler's Modbus registers and points as named lines of text. writeCouplerTags drives
 * it: the coupler's own parameters first, then for each module a name prefix, the common
 * parameters, the digital or analog family lines and the coupler-side channel parameters. Record
 * definitions come from the shared ModbusAddressCollection instance; addresses are the record's
 * own for the coupler, computed from the slot for module parameters and from register offsets for
 * inputs and outputs. No method returns a status, so a failed write shows only on the stream.
 */
#include "export/TagCsvWriter.h"

#include "comm/modbus/IOTransfer.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModbusParameterGroup.h"
#include "model/module_channels.h"

#include <QTextStream>

namespace {

// Modbus areas as the tag file names them, the separators around them included.
const char *const HoldingRegister = ", 4x, ";
// The channel forms have no blank after the second comma, unlike the others, so the address
// follows at once: "K1.Mode #0", 4x,4096, 3.
const char *const HoldingRegisterChannel = ", 4x,";
const char *const HoldingRegisterBit = ", 4x_Bit,";
const char *const InputRegister = ", 3x, ";
const char *const DiscreteInput = ", 1x, ";
const char *const Coil = ", 0x, ";

constexpr int PointTypeCode = 0;
constexpr int WordTypeCode = 3;

// The area text brings its own commas, so none is added before the address. The address is text
// because a bit address ends in a padded bit number.
void writeLine(QTextStream &stream, const QString &tag, const char *area, const QString &address,
               int typeCode)
{
    stream << TagCsvWriter::quotedTagName(tag) << area << address << ", " << typeCode << "\r\n";
}

void writeLine(QTextStream &stream, const QString &tag, const char *area, qint64 address,
               int typeCode)
{
    writeLine(stream, tag, area, QString::number(address), typeCode);
}

QString couplerName(const NetworkAdapter &coupler)
{
    return QString::fromStdString(coupler.name);
}

// "<coupler>.<label>-<position>." for a built-in terminal, else
// "<slot>#<coupler>.<label>-<position>.".
QString modulePrefix(const NetworkAdapter &coupler, const BaseModule &module, int position, int slot)
{
    if (module.isBuiltIn())
        return QStringLiteral("%1.%2-%3.").arg(couplerName(coupler), module.label(position)).arg(position);
    return QStringLiteral("%1#%2.%3-%4.")
        .arg(slot)
        .arg(couplerName(coupler), module.label(position))
        .arg(position);
}

void writeChannelParameterTags(QTextStream &stream, const NetworkAdapter::network_adapter_t &coupler,
                               const BaseModule::base_module_t &module, const QString &prefix)
{
    const auto profile = ModbusAddressCollection::instance();
    for (const ModbusParameterAddress &record : profile->couplerChannelParameters.parameters) {
        if (!remote_io_utils::applies_to_module(record, module))
            continue;
        // A built-in terminal's inputs have no filter of their own.
        if (module->isBuiltIn() && record.TextId == QLatin1String("DIFilterTime"))
            continue;
        // These registers belong to the coupler, so start moves to the module's first channel,
        // while the number in the tag restarts at 0 for each module. With start 8 and count 4,
        // tags #0 to #3 of a non-binary record sit at Address + 8 to Address + 11.
        int start = 0;
        int count = 0;
        remote_io_utils::channel_range(coupler, module, record, start, count);
        const int typeCode = TagCsvWriter::tagTypeCode(record.Display);
        for (int j = 0; j < count; ++j) {
            const QString tag = prefix + record.DisplayName + QStringLiteral(" #") + QString::number(j);
            const int channel = start + j;
            if (record.isBinary()) {
                // One register holds 16 channels as bits, and the address is the register followed
                // by a two-digit bit number: channel 18 of a record at 4096 is register 4097, bit
                // 2, written 409702. Without the padding it would read 40972.
                const QString address = QString::number(qint64(record.Address) + channel / 16)
                    + QStringLiteral("%1").arg(channel % 16, 2, 10, QLatin1Char('0'));
                writeLine(stream, tag, HoldingRegisterBit, address, typeCode);
            } else {
                writeLine(stream, tag, HoldingRegisterChannel, qint64(record.Address) + channel, typeCode);
            }
        }
    }
}

} // namespace

QString TagCsvWriter::quotedTagName(const QString &name)
{
    QString field = name;
    // The pair goes first, otherwise a CR LF break would leave two blanks.
    field.replace(QLatin1String("\r\n"), QLatin1String(" "));
    field.replace(QLatin1Char('\r'), QLatin1Char(' '));
    field.replace(QLatin1Char('\n'), QLatin1Char(' '));
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

// Takes a plain int, so a display value outside the enum is accepted and ends in the default.
// Float and Group share code 3 with the unsigned 8-bit and 16-bit types.
int TagCsvWriter::tagTypeCode(int display)
{
    switch (display) {
    case ModbusParameterAddress::Text:
        return 8;
    case ModbusParameterAddress::Short:
    case ModbusParameterAddress::S8:
    case ModbusParameterAddress::S16:
        return 4;
    case ModbusParameterAddress::FirmwareVersion:
    case ModbusParameterAddress::Version:
        return 1;
    case ModbusParameterAddress::U32:
        return 5;
    case ModbusParameterAddress::S32:
        return 6;
    case ModbusParameterAddress::Hex:
    case ModbusParameterAddress::Dec:
    case ModbusParameterAddress::Bin:
    case ModbusParameterAddress::Group:
    case ModbusParameterAddress::Float:
    case ModbusParameterAddress::Menu:
    case ModbusParameterAddress::U8:
    case ModbusParameterAddress::U16:
    case ModbusParameterAddress::Value:
        return 3;
    default:  // ErrorCode, MotionGroup and anything unknown
        return 0;
    }
}

void TagCsvWriter::writeCouplerTags(QTextStream &stream, const NetworkAdapter::network_adapter_t &coupler)
{
    const auto profile = ModbusAddressCollection::instance();
    const QString name = couplerName(*coupler);
    // These addresses are used as they stand; the module records further down must be combined
    // with the slot through the group's address function.
    for (const ModbusParameterAddress &record : profile->couplerParameters) {
        if (!record.appliesToModel(coupler->modelCode))
            continue;
        writeLine(stream, QStringLiteral("%1.%2").arg(name, record.DisplayName), HoldingRegister,
                  record.Address, tagTypeCode(record.Display));
    }

    const ModbusParameterGroup &moduleGroup = profile->moduleParameters;
    for (int position = 0; position < int(coupler->modules.size()); ++position) {
        const BaseModule::base_module_t &module = coupler->modules[size_t(position)];
        const int slot = coupler->moduleSlot(module);
        const QString prefix = modulePrefix(*coupler, *module, position, slot);

        if (!module->isBuiltIn()) {
            for (const ModbusParameterAddress &record : moduleGroup.parameters)
                writeLine(stream, prefix + record.DisplayName, HoldingRegister,
                          moduleGroup.address(slot, record.Address), tagTypeCode(record.Display));
        }

        // The first match wins: a module that counts as both temperature and analog takes the
        // temperature parameters. One that matches none still gets its channel parameters below.
        if (module->isDigital())
            writeDigitalModuleTags(stream, coupler, module, slot);
        else if (module->isTemperature())
            writeAnalogModuleTags(stream, profile->temperatureParameters, coupler, module, slot);
        else if (module->isAnalog())
            writeAnalogModuleTags(stream, profile->analogParameters, coupler, module, slot);

        writeChannelParameterTags(stream, coupler, module, prefix);
    }
}

void TagCsvWriter::writeDigitalModuleTags(QTextStream &stream,
                                          const NetworkAdapter::network_adapter_t &coupler,
                                          const BaseModule::base_module_t &module, int slot)
{
    int inputOffset = 0;
    int outputOffset = 0;
    // Fills both offsets and returns the module's position, which has to match the loop index in
    // writeCouplerTags for a module's tags to share one prefix.
    const int position = coupler->moduleRegisterOffsets(module, inputOffset, outputOffset);
    const QString prefix = modulePrefix(*coupler, *module, position, slot);

    // Inputs and outputs are tested separately, so a mixed module gets both blocks, each numbered
    // from 0. With inputOffset 8 and four inputs, the addresses run from 8 to 11.
    if (module->hasDigitalInputs()) {
        for (int i = 0; i < module->inputCount(); ++i)
            writeLine(stream, prefix + QStringLiteral("Digital Input #") + QString::number(i),
                      DiscreteInput, inputOffset + i, PointTypeCode);
    }
    if (module->hasDigitalOutputs()) {
        for (int i = 0; i < module->outputCount(); ++i)
            writeLine(stream, prefix + QStringLiteral("Digital Output #") + QString::number(i), Coil,
                      outputOffset + i, PointTypeCode);
    }
}

void TagCsvWriter::writeAnalogModuleTags(QTextStream &stream, const ModbusParameterGroup &group,
                                         const NetworkAdapter::network_adapter_t &coupler,
                                         const BaseModule::base_module_t &module, int slot)
{
    int inputOffset = 0;
    int outputOffset = 0;
    const int position = coupler->moduleRegisterOffsets(module, inputOffset, outputOffset);
    const QString label = module->label(position);
    // The module's own lines name it without its position.
    const QString prefix = module->isBuiltIn()
        ? QStringLiteral("%1.%2.").arg(couplerName(*coupler), label)
        : QStringLiteral("%1#%2.%3.").arg(slot).arg(couplerName(*coupler), label);

    for (const ModbusParameterAddress &record : group.parameters) {
        const qint64 address = group.address(slot, record.Address);
        const int typeCode = tagTypeCode(record.Display);
        // Only IO records are tested against the module; the rest are written for each module that
        // gets here.
        if (record.isIO() && !remote_io_utils::applies_to_module(record, module))
            continue;
        // A union record is one register for all channels.
        if (!record.isIO() || record.isUnion()) {
            writeLine(stream, prefix + record.DisplayName, HoldingRegister, address, typeCode);
            continue;
        }
        int start = 0;
        int count = 0;
        remote_io_utils::channel_range(coupler, module, record, start, count);
        // start stays unused here, since address was already computed for this module's slot and
        // channel j lies j registers further on.
        for (int j = 0; j < count; ++j)
            writeLine(stream, prefix + record.DisplayName + QStringLiteral(" #") + QString::number(j),
                      HoldingRegister, address + j, typeCode);
    }

    if (module->hasWordInputs()) {
        for (int i = 0; i < module->inputCount(); ++i)
            writeLine(stream, prefix + QStringLiteral("Analog Input #") + QString::number(i),
                      InputRegister, inputOffset + i, WordTypeCode);
    }
    if (module->hasWordOutputs()) {
        // Outputs share the 4x area with the parameters, so AnalogOutputBase is added to place
        // them: outputOffset 4 puts #0 at AnalogOutputBase + 4. Inputs use the 3x area and need no
        // base.
        for (int i = 0; i < module->outputCount(); ++i)
            writeLine(stream, prefix + QStringLiteral("Analog Output #") + QString::number(i),
                      HoldingRegister, outputOffset + IOTransfer::AnalogOutputBase + i, WordTypeCode);
    }
}
