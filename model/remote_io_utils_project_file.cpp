/*
 * Rebuilds project data from XML elements and files. read_project_file tries the current reader,
 * falls back to the legacy one for the old format, and reports the outcome as a status instead of
 * letting the caught exceptions out. read_module_element builds one module and leaves children
 * other than DO to a callback. read_parameter_value merges stored text with the value a parameter
 * already has.
 */
#include "model/remote_io_utils_project_file.h"

#include "model/DigitalModule.h"
#include "model/LegacyProjectReader.h"
#include "model/Serializer.h"
#include "model/parser_exception.h"
#include "model/ModbusParameterAddress.h"
#include "model/ModuleList.h"
#include "model/remote_io_utils_convert.h"
#include "model/remote_io_utils_parse.h"

#include <QDomElement>

#include <boost/make_shared.hpp>
#include <boost/pointer_cast.hpp>

#include <algorithm>

namespace remote_io_utils {

bool is_element_named(const QDomElement &element, const QString &name)
{
    return element.tagName().compare(name, Qt::CaseInsensitive) == 0;
}

ProjectValue::project_value_t padded_with_default(const ProjectValue::project_value_t &value,
                                                  const ProjectValue::project_value_t &current)
{
    // The object behind value is itself extended, and the same pointer is returned. With 2 words
    // read and 4 in current, words 2 and 3 come from current; if either pointer is null, nothing
    // is filled.
    if (value && current && current->size() > value->size()) {
        // The old size must be taken before the resize, as it marks where the filling starts.
        const int read = value->size();
        value->resize(current->size());
        for (int i = read; i < current->size(); ++i)
            value->setWord(i, current->word(i));
    }
    return value;
}

ProjectValue::project_value_t read_parameter_value(const ModbusParameterAddress &record, const QString &text,
                                                   const ProjectValue::project_value_t &current,
                                                   ValueOverlay overlay)
{
    auto value = boost::make_shared<ProjectValue>();
    if (record.isBinary() && overlay == ValueOverlay::Bits && current) {
        // Starting from the current words keeps each bit that the text does not reach or marks
        // with something other than 0 or 1.
        value->words() = current->words();
        // Rounds up to whole words: 17 characters give (17 + 15) / 16 = 2. The resize must come
        // before text_to_word_bits, which writes without a bounds check.
        const int needed = (int(text.size()) + 15) / 16;
        if (value->size() < needed)
            value->resize(needed);
        text_to_word_bits(text, value->words().data());
        return value;
    }
    // Here the text replaces the value, and current only supplies whole words beyond those read.
    if (record.isBinary())
        value->setFromBitText(text);
    else
        value->setFromHexText(text);
    return padded_with_default(value, current);
}

BaseModule::base_module_t
read_module_element(const QDomElement &node, const std::shared_ptr<ModuleList> &modules,
                    const std::function<void(const QDomElement &child, BaseModule::base_module_t &module)> &read_child)
{
    // A missing ID reads as empty text, so parse_int throws parser_exception before any module is
    // made.
    const qint32 code = parse_int(node.attribute(QStringLiteral("ID")));
    BaseModule::base_module_t module;
    if (modules) {
        module = modules->createModule(code);
    } else {
        // Without a module list the element still gives a module, which is handed the code from
        // the file.
        module.reset(new BaseModule);
        module->setUnknown(code);
    }
    module->setUserName(node.attribute(QStringLiteral("UserName")));

    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        // A DO element is consumed here even when the module is not digital; read_child does not
        // get to see it.
        if (is_element_named(child, QStringLiteral("DO"))) {
            // Only the module's own points: the text may be longer than the module.
            if (const auto digital = boost::dynamic_pointer_cast<DigitalModule>(module)) {
                // With 8 outputs, a text of 16 characters is cut to its first 8. Uncut, characters
                // from 32 on would wrap round onto the first outputs in text_to_bits.
                const int count = std::min<int>(digital->outputCount(), DigitalModule::MaxOutputs);
                digital->setProjectOutputs(text_to_bits(child.text().trimmed().left(count)));
            }
        } else if (read_child) {
            // The module is passed by reference, so the callback may put another one in its place,
            // and that one is returned.
            read_child(child, module);
        }
    }
    return module;
}

project_file_content read_project_file(const QString &path, const std::shared_ptr<ModuleList> &modules,
                                       const std::shared_ptr<CouplerList> &couplers)
{
    project_file_content content;
    Serializer serializer(path);
    serializer.setCouplerList(couplers);
    try {
        content.couplers = serializer.read(modules);
    } catch (const Serializer::higher_version_exception &e) {
        content.status = project_file_content::Newer;
        content.newer_version = e.version;
        return content;
    } catch (const Serializer::not_support_1_1_x_x_version_exception &) {
        // This needs its own try, because an exception thrown inside a handler is not caught by
        // the handlers beside it.
        try {
            content.couplers = LegacyProjectReader(path).read(modules);
            // A legacy file counts as read even with no couplers, unlike the current format below,
            // which needs at least one.
            content.status = project_file_content::Read;
        } catch (const parser_exception &) {
            // The status is not set on this path, so it stays as project_file_content was
            // constructed.
            content.couplers.clear();
        }
        return content;
    } catch (const parser_exception &) {
        return content;
    }
    // Reading without an exception is not enough: an empty result leaves the status as it was
    // constructed.
    if (!content.couplers.empty())
        content.status = project_file_content::Read;
    return content;
}

} // namespace remote_io_utils
