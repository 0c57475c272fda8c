#pragma once

#include "model/BaseModule.h"
#include "model/NetworkAdapter.h"
#include "model/ProjectValue.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CouplerList;
class ModbusParameterAddress;
class ModuleList;
class QDomElement;

// Pieces of reading a project file that the current and the older layout share.
namespace remote_io_utils {

// What opening a project file gives.
struct project_file_content
{
    enum Status {
        Read,        // `couplers` replace the project (a 1.0/1.1 file even with none)
        Unreadable,  // the file does not open or parse, or gives no coupler
        Newer,       // written by a newer program of version `newer_version`
    };
    Status status = Unreadable;
    std::vector<NetworkAdapter::network_adapter_t> couplers;
    std::string newer_version;
};

// Reads a project file of the current or the older layout, as Open does. Never throws for
// what the file holds.
project_file_content read_project_file(const QString &path, const std::shared_ptr<ModuleList> &modules,
                                       const std::shared_ptr<CouplerList> &couplers);

// Element names of project files are matched without regard to case.
bool is_element_named(const QDomElement &element, const QString &name);

// How a parameter element's text lies over the default value it replaces.
enum class ValueOverlay {
    Words,  // the file's words replace the default's from word 0; the rest keep the default
    Bits,   // for a Bin record each '1' or '0' sets or clears its bit of the default; the rest keep it
};

// The value a parameter element's text gives, laid over `current` (the default): a text
// shorter than the default keeps the default's remaining words. A Bin record's text is a
// bit text, any other a hexadecimal word text.
ProjectValue::project_value_t read_parameter_value(const ModbusParameterAddress &record, const QString &text,
                                                   const ProjectValue::project_value_t &current,
                                                   ValueOverlay overlay);

// `value` as read from a file, with the words past its end taken from `current`.
ProjectValue::project_value_t padded_with_default(const ProjectValue::project_value_t &value,
                                                  const ProjectValue::project_value_t &current);

// A module from a ModuleNode element: its product code from "ID" (throws parser_exception
// when missing or not a number), made by the catalog (the "?" placeholder for an unknown
// code, or without a catalog), its "UserName", and the project output bits of a "DO" child.
// Every other child element goes to `read_child`, if given.
BaseModule::base_module_t
read_module_element(const QDomElement &node, const std::shared_ptr<ModuleList> &modules,
                    const std::function<void(const QDomElement &child, BaseModule::base_module_t &module)> &read_child);

} // namespace remote_io_utils
