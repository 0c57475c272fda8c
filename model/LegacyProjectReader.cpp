#include "model/LegacyProjectReader.h"

#include "model/ModbusAddressCollection.h"
#include "model/ProjectValue.h"
#include "model/remote_io_utils_convert.h"
#include "model/remote_io_utils_parse.h"
#include "model/remote_io_utils_project_file.h"
#include "model/parser_exception.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>

#include <boost/make_shared.hpp>

#include <algorithm>

namespace {

// Words of the coupler's host name register block as the older layout stored it in text.
constexpr int HostNameWords = 16;

bool hasName(const QDomElement &element, const char *name)
{
    return remote_io_utils::is_element_named(element, QLatin1String(name));
}

// The older layout kept these per module; the current model keeps them on the coupler.
bool isModuleChannelText(const QString &name)
{
    return name == QLatin1String("DOErrorMode") || name == QLatin1String("DOErrorValue")
        || name == QLatin1String("DIFilterTime");
}

// A hexadecimal word text over the parameter's default, as the current reader lays it.
ProjectValue::project_value_t valueFromHexText(const QString &text, const ProjectValue::project_value_t &current)
{
    auto value = boost::make_shared<ProjectValue>();
    value->setFromHexText(text);
    return remote_io_utils::padded_with_default(value, current);
}

// The older texts of a few coupler parameters, as hexadecimal word texts. Throws
// parser_exception when the record refuses the text.
QString couplerParameterHexText(const ModbusParameterAddress &record, const QString &text)
{
    if (record.TextId == QLatin1String("LifeGuardTime")) {
        bool ok = false;
        const quint16 milliseconds = text.toUShort(&ok);
        return QString::asprintf("%04x", ok ? milliseconds : 0);
    }
    if (record.TextId == QLatin1String("kBusContinueRun"))
        return text == QLatin1String("ON") ? QStringLiteral("0001") : QStringLiteral("0000");
    if (record.TextId == QLatin1String("HostName")) {
        // The buffer covers whatever the record's conversion may write.
        const int words = std::max({HostNameWords, record.Length, record.rawWordCount()});
        std::vector<quint16> raw(static_cast<size_t>(words), 0);
        record.fromText(text, raw.data());
        return remote_io_utils::words_to_hex_text(raw.data(), std::max(HostNameWords, record.Length));
    }
    return text;
}

} // namespace

LegacyProjectReader::LegacyProjectReader(const QString &path) : file_path(path) {}

std::vector<NetworkAdapter::network_adapter_t>
LegacyProjectReader::read(const ModuleList::module_list_t &modules)
{
    std::vector<NetworkAdapter::network_adapter_t> couplers;
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return couplers;
    QDomDocument document;
    if (!document.setContent(&file))
        return couplers;

    for (QDomElement node = document.documentElement().firstChildElement(); !node.isNull();
         node = node.nextSiblingElement()) {
        if (hasName(node, "CouplerNode"))
            couplers.push_back(readCoupler(node, modules));
    }
    return couplers;
}

NetworkAdapter::network_adapter_t
LegacyProjectReader::readCoupler(const QDomElement &node, const ModuleList::module_list_t &modules)
{
    auto coupler = std::make_shared<NetworkAdapter>();
    coupler->name = node.attribute(QStringLiteral("UserName")).toStdString();
    coupler->ip = node.attribute(QStringLiteral("IP")).toStdString();
    // The older layout names no model. The current reader drops couplers whose model the
    // catalog lacks, so these become base-model couplers, which every catalog has.
    coupler->modelCode = NetworkAdapter::BaseModelCode;
    channel_texts.clear();

    for (QDomElement child = node.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (hasName(child, "Parameter"))
            readCouplerParameters(child, *coupler);
        else if (hasName(child, "ModuleNode"))
            coupler->modules.push_back(readModule(child, modules));
    }
    storeChannelParameters(*coupler);
    return coupler;
}

void LegacyProjectReader::readCouplerParameters(const QDomElement &node, NetworkAdapter &coupler) const
{
    const auto profile = ModbusAddressCollection::instance();
    for (QDomElement element = node.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        const QString name = element.tagName();
        const int index = profile->couplerParameters.indexOfTextId(name);
        if (index < 0)
            continue;
        try {
            const QString text = couplerParameterHexText(profile->couplerParameters.at(index),
                                                         element.text().trimmed());
            coupler.couplerParameterValues[name] = valueFromHexText(text, coupler.couplerParameterValues.value(name));
        } catch (const remote_io_utils::parser_exception &) {
            // A text the record refuses keeps the default.
        }
    }
}

BaseModule::base_module_t LegacyProjectReader::readModule(const QDomElement &node,
                                                          const ModuleList::module_list_t &modules)
{
    return remote_io_utils::read_module_element(node, modules, [this](const QDomElement &child,
                                                                      BaseModule::base_module_t &) {
        if (!hasName(child, "Parameter"))
            return;
        for (QDomElement element = child.firstChildElement(); !element.isNull();
             element = element.nextSiblingElement()) {
            if (isModuleChannelText(element.tagName()))
                channel_texts[element.tagName()] += element.text().trimmed();
        }
    });
}

void LegacyProjectReader::storeChannelParameters(NetworkAdapter &coupler) const
{
    const auto profile = ModbusAddressCollection::instance();
    const ModbusParameterAddressVector &records = profile->couplerChannelParameters.parameters;
    for (auto it = channel_texts.cbegin(); it != channel_texts.cend(); ++it) {
        const int index = records.indexOfTextId(it.key());
        if (index < 0)
            continue;
        // Laid over the default as the current reader lays a channel value.
        coupler.channelParameterValues[it.key()] = remote_io_utils::read_parameter_value(
            records.at(index), it.value(), coupler.channelParameterValues.value(it.key()),
            remote_io_utils::ValueOverlay::Bits);
    }
}
