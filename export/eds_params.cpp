/*
 * Turns a coupler layout into the numbered parameters and groups of an EDS file. file_params() is
 * the main path: it builds one band after another and carries the next free number along, so the
 * bands have to be built in ascending order. It then walks the modules again to make the groups,
 * which name parameters by number and so need the final numbers. FileParams owns the records, and
 * all() gives pointers to them in writing order.
 */
#include "export/eds_params.h"

#include <algorithm>

namespace eds {

// Input and output assembly sizes and member widths are derived from these values. The switch has
// no default, which lets a compiler warn about an enumerator without a size; a value outside the
// enum gives 0.
int data_size(DataType type)
{
    switch (type) {
    case DataType::SINT:
    case DataType::USINT:
    case DataType::BYTE:
        return 1;
    case DataType::INT:
    case DataType::UINT:
    case DataType::WORD:
        return 2;
    case DataType::DINT:
    case DataType::UDINT:
        return 4;
    }
    return 0;
}

qint64 type_min(DataType type)
{
    switch (type) {
    case DataType::SINT:
        return -128;
    case DataType::INT:
        return -32768;
    case DataType::DINT:
        return -2147483648LL;
    default:
        return 0;
    }
}

qint64 type_max(DataType type)
{
    switch (type) {
    case DataType::SINT:
        return 127;
    case DataType::INT:
        return 32767;
    case DataType::DINT:
        return 2147483647LL;
    case DataType::USINT:
    case DataType::BYTE:
        return 255;
    case DataType::UINT:
    case DataType::WORD:
        return 65535;
    case DataType::UDINT:
        return 4294967295LL;
    }
    return 0;
}

bool has_built_in_terminals(quint16 model)
{
    return model == HighSpeedModel || model == BuiltInIOModel;
}

// Looks only at the last record, so the list must be in ascending number order. Records 100 to 107
// give 108; an empty list gives start back.
int next_number(const std::vector<Param> &params, int start)
{
    return params.empty() ? start : params.back().number + 1;
}

namespace {

Param makeParam(int number, DataType type, const QString &name, std::optional<qint64> min,
                std::optional<qint64> max, qint64 defaultValue)
{
    Param param;
    param.number = number;
    param.type = type;
    param.name = name;
    param.min = min;
    param.max = max;
    param.defaultValue = defaultValue;
    return param;
}

Param couplerParam(int number, DataType type, const QString &name, const QString &help,
                   std::optional<qint64> min, std::optional<qint64> max, qint64 defaultValue,
                   const QString &units = QString())
{
    Param param = makeParam(number, type, name, min, max, defaultValue);
    param.units = units;
    param.help = help;
    return param;
}

} // namespace

Param linked_param(int number, const LinkPath &path, DataType type, const QString &name, qint64 min, qint64 max,
                   qint64 defaultValue)
{
    Param param = makeParam(number, type, name, min, max, defaultValue);
    param.path = path;
    return param;
}

namespace {

// Modes 1 to 6 use the terminal's own counter; 7 and 8 name the other terminal's counter. For
// terminal I, mode 7 therefore names counter 1 and mode 8 simple counter 2/3. The values 0 to 8
// must match the limits given in coupler_params().
EnumValues counterModes(const QString &counter, const QString &other, const QString &simple,
                        const QString &otherSimple)
{
    const QString bidirectional = QStringLiteral("Bidirectional Counter %1 ").arg(counter);
    return {{0, QStringLiteral("General Input")},
            {1, QStringLiteral("Simple Counter %1").arg(simple)},
            {2, bidirectional + QStringLiteral("A/B Phase Quadrature 1X")},
            {3, bidirectional + QStringLiteral("A/B Phase Quadrature 2X")},
            {4, bidirectional + QStringLiteral("A/B Phase Quadrature 4X")},
            {5, bidirectional + QStringLiteral("Up & down")},
            {6, bidirectional + QStringLiteral("Pulse & Direction")},
            {7, QStringLiteral("Bidirectional Counter %1 RunStop & Reset").arg(other)},
            {8, QStringLiteral("Simple Counter %1 RunStop").arg(otherSimple)}};
}

} // namespace

// Param1 to Param5 exist for every model, because the writer's config assembly and connection
// record refer to them by fixed number. A change of type must keep the width listed there: 32 bits
// for Param4, 8 for the others.
std::vector<Param> coupler_params(quint16 model)
{
    const QString newHelp = QStringLiteral("New Help String");
    std::vector<Param> params;
    params.push_back(couplerParam(1, DataType::USINT, QStringLiteral("LED for EIP"), newHelp, 0, 1, 1));
    params.back().values = {{0, QStringLiteral("Disable")}, {1, QStringLiteral("Enable")}};
    if (has_built_in_terminals(model)) {
        params.push_back(couplerParam(2, DataType::USINT, QStringLiteral("Terminal I  input points 10/11 Mode"),
                                      QStringLiteral("A/B Phase - Terminal I  input 10/11"), 0, 8, 0));
        params.back().values = counterModes(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0/1"),
                                            QStringLiteral("2/3"));
        params.push_back(couplerParam(3, DataType::USINT, QStringLiteral("Terminal II input points 10/11 Mode"),
                                      QStringLiteral("A/B Phase - Terminal II input 10/11"), 0, 8, 0));
        params.back().values = counterModes(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2/3"),
                                            QStringLiteral("0/1"));
    } else {
        // One byte each, as wide as the USINT modes they stand in for, so the config assembly has
        // the same layout on each model.
        params.push_back(couplerParam(2, DataType::BYTE, QStringLiteral("Reserve2"), QString(), {}, {}, 0));
        params.push_back(couplerParam(3, DataType::BYTE, QStringLiteral("Reserve3"), QString(), {}, {}, 0));
    }
    params.push_back(couplerParam(4, DataType::UDINT, QStringLiteral("RPI"), newHelp, 5000, 1000000, 10000,
                                  QStringLiteral("us")));
    params.push_back(couplerParam(5, DataType::BYTE, QStringLiteral("Reserve5"), QString(), {}, {}, 0));
    return params;
}

// The pointers lead into this object's own vectors: they hold only while it lives and no band is
// changed.
std::vector<const Param *> FileParams::all() const
{
    std::vector<const Param *> params;
    const auto add = [&params](const std::vector<Param> &band) {
        for (const Param &param : band)
            params.push_back(&param);
    };
    add(coupler);
    add(members.inputs);
    add(members.outputs);
    for (const ModuleParams &module : analogConfig)
        add(module.params);
    add(analogFault);
    add(digitalConfig);
    add(highSpeedOutput);
    add(highSpeedInput);
    for (const ModuleParams &module : axes)
        add(module.params);
    return params;
}

namespace {

std::vector<int> numbers(const std::vector<Param> &params)
{
    std::vector<int> result;
    for (const Param &param : params)
        result.push_back(param.number);
    return result;
}

// The codes listed here must be the ones for which analog_config_params() returns an entry, since
// file_params() moves one entry on for each match. Null means the module gets no analog group.
const char *analogGroupPiece(qint32 code)
{
    switch (code) {
    case LM201:
        return " LM_201 register";
    case LM203:
        return " LM_203 register";
    case LM204:
        return " LM_204 register";
    case LM202:
        return " LM_202 register";
    default:
        return nullptr;
    }
}

} // namespace

FileParams file_params(const Layout &layout)
{
    FileParams file;
    file.coupler = coupler_params(layout.model);
    file.members = assembly_members(layout);
    int next = next_number(file.members.inputs, 100);
    // Outputs start at 200 unless the inputs have used that number. Inputs up to 199 give 200 and
    // nothing changes; inputs up to 204 give 205, and the members are built again with the outputs
    // from there.
    if (next > 200)
        file.members = assembly_members(layout, next);
    // Without outputs the inner call returns its start, so inputs that ran past 300 still push the
    // analog band up.
    next = std::max(300, next_number(file.members.outputs, std::max(200, next)));

    file.analogConfig = analog_config_params(layout, next);
    for (const ModuleParams &module : file.analogConfig)
        next = next_number(module.params, next);
    file.analogFault = analog_fault_params(layout, std::max(600, next));
    next = next_number(file.analogFault, std::max(600, next));
    file.digitalConfig = digital_config_params(layout, file.members.digitalInputPoints,
                                               file.members.digitalOutputPoints, std::max(700, next));
    next = next_number(file.digitalConfig, std::max(700, next));
    if (layout.model == HighSpeedModel) {
        file.highSpeedOutput = hso_params(std::max(800, next));
        next = next_number(file.highSpeedOutput, std::max(800, next));
    }
    if (has_built_in_terminals(layout.model)) {
        file.highSpeedInput = hsi_params(std::max(900, next));
        next = next_number(file.highSpeedInput, std::max(900, next));
    }
    int axis = 0;
    for (std::size_t i = 0; i < layout.modules.size(); ++i) {
        if (layout.modules[i] != LM301)
            continue;
        ModuleParams module;
        module.slot = int(i) + 1;
        module.productCode = LM301;
        if (axis < MaxAxisBlocks) {
            // Blocks begin at 1000, 2000, 3000 and 4000, or later if the numbering has already
            // passed that. A first block ending at 1450 leaves the second at 2000; one ending at
            // 2010 moves it to 2011.
            const int start = std::max(1000 * (axis + 1), next);
            module.params = axis_params(module.slot, axis, layout.puCounterMode, start);
            next = next_number(module.params, start);
        }
        // Pushed even without parameters, from the fifth module on, because the group loop below
        // takes one entry for each LM301.
        file.axes.push_back(std::move(module));
        ++axis;
    }

    std::vector<Group> &groups = file.groups;
    if (!file.members.inputs.empty())
        groups.push_back({QStringLiteral("Input Assembly"), numbers(file.members.inputs)});
    if (!file.members.outputs.empty())
        groups.push_back({QStringLiteral("Output Assembly"), numbers(file.members.outputs)});
    // Both iterators move in step with the module walk, so their entries must be in slot order,
    // one for each matching module. A match without an entry would read past the end.
    auto analog = file.analogConfig.cbegin();
    auto axes = file.axes.cbegin();
    for (std::size_t i = 0; i < layout.modules.size(); ++i) {
        const int slot = int(i) + 1;
        const QString prefix = QStringLiteral("slot %1").arg(slot);
        if (const char *piece = analogGroupPiece(layout.modules[i])) {
            groups.push_back({prefix + QLatin1String(piece), numbers(analog->params)});
            ++analog;
        } else if (layout.modules[i] == LM301) {
            groups.push_back({prefix + QStringLiteral(" Axic register"), numbers(axes->params)});
            ++axes;
        }
    }
    // These groups have an order of their own: digital before analog fault and high-speed input
    // before output, the reverse of all().
    if (!file.digitalConfig.empty())
        groups.push_back({QStringLiteral("Digital In/Out Parameter"), numbers(file.digitalConfig)});
    if (!file.analogFault.empty())
        groups.push_back({QStringLiteral("Analog Output Fault Action Parameter"), numbers(file.analogFault)});
    if (!file.highSpeedInput.empty())
        groups.push_back({QStringLiteral("Built-in High speed input Parameter"), numbers(file.highSpeedInput)});
    if (!file.highSpeedOutput.empty())
        groups.push_back({QStringLiteral("Built-in High speed Output Parameter"), numbers(file.highSpeedOutput)});
    return file;
}

} // namespace eds
