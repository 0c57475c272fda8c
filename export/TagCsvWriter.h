#pragma once

#include "model/BaseModule.h"
#include "model/NetworkAdapter.h"

#include <QString>

class ModbusParameterGroup;
class QTextStream;

// The tag list of one coupler: one CSV line per Modbus address of the coupler and of its
// modules, "<tag name>, <area>, <address>, <type code>", CR LF after every line, no header.
// Tag names join the coupler name, the module slot and the module label, so that another
// tool can import the whole station as named tags.
class TagCsvWriter
{
public:
    // The coupler's parameters, then per module in position order its common parameters,
    // its family's lines and the coupler-side channel parameters of its points.
    static void writeCouplerTags(QTextStream &stream, const NetworkAdapter::network_adapter_t &coupler);
    // The digital input (1x) and output (0x) points of a digital module.
    static void writeDigitalModuleTags(QTextStream &stream,
                                       const NetworkAdapter::network_adapter_t &coupler,
                                       const BaseModule::base_module_t &module, int slot);
    // The family parameters of an analog-family module from `group`, then its analog input
    // (3x) and output (4x, from 256) words.
    static void writeAnalogModuleTags(QTextStream &stream, const ModbusParameterGroup &group,
                                      const NetworkAdapter::network_adapter_t &coupler,
                                      const BaseModule::base_module_t &module, int slot);
    // The type column for a profile display type.
    static int tagTypeCode(int display);

    // The tag name as one CSV field: between double quotes, a double quote doubled and a
    // line break replaced by a blank, so that any name stays on its line.
    static QString quotedTagName(const QString &name);
};
