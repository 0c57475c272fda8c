/*
 * Turns couplers, their modules and their project values into an XML tree and builds them again
 * from such a tree. Writing checks the free texts, builds the whole document in memory and only
 * then hands it to the file helper. Reading walks the children of the root in file order, checks
 * the version where it meets it, and builds each coupler together with its modules. Values are
 * matched by TextId against the profile records in both directions, so the profile decides which
 * values are written and which are taken back. The coupler list must be set before reading,
 * because couplers it does not know are dropped.
 */
#include "model/Serializer.h"

#include "model/AnalogModule.h"
#include "model/CouplerList.h"
#include "model/DigitalModule.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "model/VersionNumber.h"
#include "model/parser_exception.h"
#include "model/remote_io_utils_convert.h"
#include "model/remote_io_utils_module.h"
#include "model/remote_io_utils_whole_file.h"
#include "model/remote_io_utils_parse.h"
#include "model/remote_io_utils_project_file.h"
#include "model/remote_io_utils_xml_text.h"

#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QTextStream>

#include <algorithm>

namespace {

// These names are part of the file format. The reader compares against the same constants, so
// changing one would keep it from finding those elements or attributes in files already saved.
const QString kProjectInfo = QStringLiteral("ProjectInfo");
const QString kAppVersion = QStringLiteral("AppVersion");
const QString kVer = QStringLiteral("ver");
const QString kCouplerNode = QStringLiteral("CouplerNode");
const QString kModuleNode = QStringLiteral("ModuleNode");
const QString kParameter = QStringLiteral("Parameter");
const QString kChannelParameter = QStringLiteral("ChannelParameter");
const QString kDO = QStringLiteral("DO");
const QString kAO = QStringLiteral("AO");
const QString kID = QStringLiteral("ID");
const QString kUserName = QStringLiteral("UserName");
const QString kIP = QStringLiteral("IP");

using remote_io_utils::ValueOverlay;

bool is_named(const QDomElement &element, const QString &name)
{
    return remote_io_utils::is_element_named(element, name);
}

// Placing the text in a text node leaves the escaping of characters such as '<' to the DOM when
// the document is saved.
QDomElement text_element(QDomDocument &doc, const QString &name, const QString &text)
{
    QDomElement element = doc.createElement(name);
    element.appendChild(doc.createTextNode(text));
    return element;
}

// The first `count` bits or words of a value; positions the value does not hold are
// written as 0, so a value shorter than its image is never read past its end.
QString bit_text(const ProjectValue &value, int count)
{
    QString text;
    text.reserve(count);
    for (int i = 0; i < count; ++i)
        text += value.bit(i) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QString hex_text(const ProjectValue &value, int count)
{
    QString text;
    text.reserve(count * 4);
    for (int i = 0; i < count; ++i)
        text += QString::asprintf("%04x", value.word(i));
    return text;
}

// Writes one element per writable record of `records` that has a value, in profile order.
void write_parameters(QDomDocument &doc, QDomElement &parent,
                      const ModbusParameterAddressVector &records, const ProjectValueMap &values)
{
    QSet<QString> written;
    for (const ModbusParameterAddress &record : records) {
        // A TextId may occur in several records but has just one value in the map, so the first
        // writable record that finds a value writes it and later ones are skipped.
        if (!record.isWritable() || written.contains(record.TextId))
            continue;
        const auto value = values.value(record.TextId);
        if (!value)
            continue;
        written.insert(record.TextId);
        // A binary parameter becomes a single character from bit 0. Others are written at their
        // full stored length, so words 0x0001 and 0x00ff give "000100ff".
        const QString text = record.isBinary() ? bit_text(*value, 1) : value->toHexText();
        parent.appendChild(text_element(doc, record.TextId, text));
    }
}

// The length of a channel parameter over the whole coupler: words for analog directions, points
// for digital ones. It follows from the coupler's counts, not from the size of the stored value. A
// record without an IO direction gets 0, which makes the caller leave it out.
int channel_image_size(const ModbusParameterAddress &record, const NetworkAdapter &coupler)
{
    switch (record.IO) {
    case ModbusParameterAddress::AO: return coupler.wordOutputCount();
    case ModbusParameterAddress::AI: return coupler.wordInputCount();
    case ModbusParameterAddress::DO: return coupler.digitalOutputCount();
    case ModbusParameterAddress::DI: return coupler.digitalInputCount();
    default: return 0;
    }
}

void write_channel_parameters(QDomDocument &doc, QDomElement &parent, const NetworkAdapter &coupler)
{
    const auto &records = ModbusAddressCollection::instance()->couplerChannelParameters.parameters;
    // QMap iterates in ascending key order: the TextIds in ordinal string order.
    for (auto it = coupler.channelParameterValues.cbegin(); it != coupler.channelParameterValues.cend(); ++it) {
        // Values are kept by name only, so the record is looked up to learn direction and format.
        // A name the profile lacks cannot be formatted and is left out.
        const int index = records.indexOfTextId(it.key());
        if (index < 0 || !it.value())
            continue;
        const ModbusParameterAddress &record = records.at(index);
        if (!record.isWritable())
            continue;
        const int size = channel_image_size(record, coupler);
        if (size <= 0)
            continue;
        // The text is cut or padded to the image size. With 10 digital points, a one-word value
        // gives 10 characters from bits 0 to 9, and an empty value gives ten zeros.
        const QString text = record.isBinary() ? bit_text(*it.value(), size) : hex_text(*it.value(), size);
        parent.appendChild(text_element(doc, it.key(), text));
    }
}

// Builds the element of one module. The casts select the output image that fits its type, and only
// outputs are written, since inputs are not project data here. The module pointer must not be
// null; coupler_element checks that.
QDomElement module_element(QDomDocument &doc, const BaseModule::base_module_t &module)
{
    QDomElement node = doc.createElement(kModuleNode);
    node.setAttribute(kID, remote_io_utils::to_hex4(quint32(module->productCode())));
    node.setAttribute(kUserName, module->userName());

    if (const auto digital = boost::dynamic_pointer_cast<DigitalModule>(module)) {
        if (digital->hasDigitalOutputs()) {
            // The count is capped at MaxOutputs, so a module that reports more outputs still
            // writes no more than that many. The analog branch below does the same in words.
            const int count = std::min<int>(digital->outputCount(), DigitalModule::MaxOutputs);
            node.appendChild(text_element(doc, kDO,
                                          remote_io_utils::bits_to_text(digital->projectOutputs(), count)));
        }
    }
    if (const auto analog = boost::dynamic_pointer_cast<AnalogModule>(module)) {
        if (analog->hasWordOutputs()) {
            const int count = std::min<int>(analog->outputCount(), AnalogModule::MaxOutputs);
            node.appendChild(text_element(doc, kAO,
                                          remote_io_utils::words_to_hex_text(analog->projectOutputs().data(), count)));
        }
    }
    // Digital modules get no Parameter element. Other modules get one even when it stays empty.
    // The records come from the same helper that readModule uses, so the names written here are
    // found again on reading.
    if (!module->isDigital()) {
        QDomElement parameters = doc.createElement(kParameter);
        write_parameters(doc, parameters, remote_io_utils::module_channel_parameters(*module), module->projectValues());
        node.appendChild(parameters);
    }
    return node;
}

QDomElement coupler_element(QDomDocument &doc, const NetworkAdapter &coupler)
{
    QDomElement node = doc.createElement(kCouplerNode);
    node.setAttribute(kID, remote_io_utils::to_hex4(quint32(coupler.modelCode)));
    node.setAttribute(kUserName, QString::fromStdString(coupler.name));
    node.setAttribute(kIP, QString::fromStdString(coupler.ip));

    QDomElement parameters = doc.createElement(kParameter);
    write_parameters(doc, parameters, ModbusAddressCollection::instance()->couplerParameters,
                     coupler.couplerParameterValues);
    node.appendChild(parameters);

    // No slot number is written: the order of the module elements alone carries the order of the
    // modules. A null entry is skipped and leaves no gap, so the modules after it move up by one
    // when the file is read.
    for (const auto &module : coupler.modules) {
        if (module)
            node.appendChild(module_element(doc, module));
    }

    QDomElement channels = doc.createElement(kChannelParameter);
    write_channel_parameters(doc, channels, coupler);
    node.appendChild(channels);
    return node;
}

// Lays the values of the parameter elements under `parent` over `values`. Names the
// records lack and nodes that are not elements are skipped.
void read_parameters(const QDomElement &parent, const ModbusParameterAddressVector &records,
                     ProjectValueMap &values, remote_io_utils::ValueOverlay bin_overlay)
{
    for (QDomNode child = parent.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomElement element = child.toElement();
        if (element.isNull())
            continue;
        const int index = records.indexOfTextId(element.tagName());
        if (index < 0)
            continue;
        const ModbusParameterAddress &record = records.at(index);
        // The current value, null if there is none, goes in as the base, and the result replaces
        // it in the map. A name that occurs twice is therefore read over the result of its first
        // occurrence.
        values.insert(record.TextId, remote_io_utils::read_parameter_value(record, element.text().trimmed(),
                                                                           values.value(record.TextId), bin_overlay));
    }
}

} // namespace

QString Serializer::programVersion()
{
    // Raising this makes the files saved from then on unreadable for programs with a lower
    // version, and lowering it makes read refuse files saved under the higher one, because read
    // throws for any version above this.
    return QStringLiteral("1.5.9.0");
}

Serializer::Serializer(const QString &path) : file_path(path) {}

void Serializer::setCouplerList(const std::shared_ptr<CouplerList> &couplers)
{
    coupler_list = couplers;
}

bool Serializer::write(const QVector<NetworkAdapter::network_adapter_t> &couplers)
{
    // Cleared first, so errorString() speaks of the latest write only.
    error_string.clear();
    // A text XML cannot hold would make a file that no longer opens: write nothing.
    for (const auto &coupler : couplers) {
        if (!coupler)
            continue;
        // These are the texts that come from outside the code. The other contents are digits
        // formatted here and names from the profile or the constants above. A control character
        // such as U+0001 is an example of what XML 1.0 does not allow.
        QStringList texts{QString::fromStdString(coupler->name), QString::fromStdString(coupler->ip)};
        for (const auto &module : coupler->modules) {
            if (module)
                texts.append(module->userName());
        }
        for (const QString &text : texts) {
            if (!remote_io_utils::is_xml_text(text)) {
                error_string = remote_io_utils::xml_invalid_name_text();
                return false;
            }
        }
    }

    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(kProjectInfo);
    doc.appendChild(root);
    QDomElement version = doc.createElement(kAppVersion);
    version.setAttribute(kVer, programVersion());
    // The version goes in before the couplers because read handles elements in file order: a file
    // it must refuse is then refused before any coupler is parsed.
    root.appendChild(version);
    for (const auto &coupler : couplers) {
        if (coupler)
            root.appendChild(coupler_element(doc, *coupler));
    }

    return remote_io_utils::write_whole_file(file_path, QIODevice::Text, [&doc](QIODevice &file) {
        QTextStream stream(&file);
        // Must agree with the encoding named in the XML declaration above, or names outside ASCII
        // would be read back wrongly.
        stream.setEncoding(QStringConverter::Utf8);
        doc.save(stream, 4);
        // Flushing before the status is checked brings out write errors for text still in the
        // buffer. Without it the function could report success for text that never reached the
        // device.
        stream.flush();
        return stream.status() == QTextStream::Ok;
    }, &error_string);
}

std::vector<NetworkAdapter::network_adapter_t> Serializer::read(const std::shared_ptr<ModuleList> &modules)
{
    std::vector<NetworkAdapter::network_adapter_t> result;

    QFile file(file_path);
    // Neither this return nor the next sets error_string, so an empty result can mean an
    // unreadable file as well as a file without known couplers.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return result;
    QDomDocument doc;
    if (!doc.setContent(&file))
        return result;
    file.close();

    const VersionNumber program = VersionNumber::fromString(programVersion());
    const QDomElement root = doc.documentElement();
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomElement element = child.toElement();
        if (element.isNull())
            continue;
        if (is_named(element, kAppVersion)) {
            bool ok = false;
            const VersionNumber version = VersionNumber::fromString(element.attribute(kVer), &ok);
            // Without a readable version the layout of the file is unknown.
            if (!ok)
                throw remote_io_utils::parser_exception(remote_io_utils::illegal_value_text());
            if (version > program)
                throw higher_version_exception(version.toString().toStdString());
            if (version.part(0) == 1 && version.part(1) <= 1)
                throw not_support_1_1_x_x_version_exception();
        } else if (is_named(element, kCouplerNode)) {
            auto coupler = readCoupler(element, modules);
            // The range test must come before the cast to quint16: a code of 0x10001 would be cut
            // to 0x0001 and could match a different coupler. The coupler has been read completely
            // by now, so an illegal ID in it or in one of its modules throws even if its model is
            // unknown. An unknown coupler is left out with its modules, without an error.
            const bool known = coupler_list && coupler->modelCode >= 0 && coupler->modelCode <= 0xFFFF
                               && coupler_list->find(quint16(coupler->modelCode));
            if (known)
                result.push_back(coupler);
        }
    }
    return result;
}

NetworkAdapter::network_adapter_t Serializer::readCoupler(const QDomElement &node,
                                                          const std::shared_ptr<ModuleList> &modules) const
{
    auto coupler = std::make_shared<NetworkAdapter>();
    coupler->name = node.attribute(kUserName).toStdString();
    coupler->ip = node.attribute(kIP).toStdString();
    coupler->modelCode = remote_io_utils::parse_int(node.attribute(kID));

    const auto profile = ModbusAddressCollection::instance();
    // Parameters, channel parameters and modules go to separate members, so their order relative
    // to each other does not matter. The order among the module elements does, as it becomes the
    // order of coupler->modules.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomElement element = child.toElement();
        if (element.isNull())
            continue;
        if (is_named(element, kParameter)) {
            // Only bit 0 of a Bin coupler parameter is stored: it is the whole of word 0.
            read_parameters(element, profile->couplerParameters, coupler->couplerParameterValues,
                            ValueOverlay::Words);
        } else if (is_named(element, kChannelParameter)) {
            // One bit per digital point: the points the file names replace the defaults.
            read_parameters(element, profile->couplerChannelParameters.parameters,
                            coupler->channelParameterValues, ValueOverlay::Bits);
        } else if (is_named(element, kModuleNode)) {
            coupler->modules.push_back(readModule(element, modules));
        }
    }
    return coupler;
}

BaseModule::base_module_t Serializer::readModule(const QDomElement &node,
                                                 const std::shared_ptr<ModuleList> &modules) const
{
    // The shared helper creates the module and passes elements to this callback, which acts on AO
    // and Parameter and ignores other names.
    return remote_io_utils::read_module_element(node, modules, [](const QDomElement &element,
                                                                   BaseModule::base_module_t &module) {
        if (is_named(element, kAO)) {
            if (const auto analog = boost::dynamic_pointer_cast<AnalogModule>(module)) {
                // The limit comes from the module and not from the length of the text in the file.
                // An AO element under a module that is not analog fails the cast above and is
                // ignored.
                const int count = std::min<int>(analog->outputCount(), AnalogModule::MaxOutputs);
                remote_io_utils::hex_text_to_words(element.text().trimmed(), analog->projectOutputs().data(), count);
            }
        } else if (is_named(element, kParameter)) {
            // Inserts go into a local copy of the map and do not reach the module by themselves,
            // so the finished map has to be handed back with setProjectValues. Starting from the
            // module's present values keeps those the file does not name.
            ProjectValueMap values = module->projectValues();
            read_parameters(element, remote_io_utils::module_channel_parameters(*module), values, ValueOverlay::Words);
            module->setProjectValues(values);
        }
    });
}
