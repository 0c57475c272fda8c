#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

// The records of an EtherNet/IP EDS file and the builders of its parameter bands. Every
// builder is a plain function of the coupler's layout, so each band can be checked alone.
namespace eds {

// CIP elementary data types as the EDS data-type field writes them.
enum class DataType : quint8 {
    SINT = 0xC2,
    INT = 0xC3,
    DINT = 0xC4,
    USINT = 0xC6,
    UINT = 0xC7,
    UDINT = 0xC8,
    BYTE = 0xD1,
    WORD = 0xD2,
};

// Size in bytes.
int data_size(DataType type);
// The whole range of the type.
qint64 type_min(DataType type);
qint64 type_max(DataType type);

// Product codes of the modules that contribute to the file.
enum ProductCode : qint32 {
    LM101 = 340,  // 16 DI
    LM106 = 579,  // 8 relay outputs
    LM104 = 593,  // 16 DO
    LM105 = 594,  // 16 DO
    LM102 = 849,  // 8 DI, 8 DO
    LM103 = 850,  // 8 DI, 8 DO
    LM201 = 1061, // 4 AI
    LM203 = 1062, // 4 temperature inputs
    LM204 = 1317, // 4 AO
    LM202 = 1589, // 4 AI, 2 AO
    LM301 = 2073, // pulse/motion axis
};

constexpr quint16 BaseModel = 1794;
constexpr quint16 HighSpeedModel = 2673; // Kesto-P
constexpr quint16 BuiltInIOModel = 2675; // Kesto-R

// Descriptor of a read-only value.
constexpr quint16 ReadOnly = 0x0010;

// CIP path 20 <class> 24 <instance> 30 <attribute>.
struct LinkPath
{
    quint8 objectClass = 0;
    quint8 instance = 0;
    quint8 attribute = 0;
};

using EnumValues = std::vector<std::pair<qint64, QString>>;

// One ParamN entry and, when it has named values, its EnumN.
struct Param
{
    int number = 0;
    std::optional<LinkPath> path;
    quint16 descriptor = 0;
    DataType type = DataType::WORD;
    QString name;
    QString units;
    QString help;
    std::optional<qint64> min;
    std::optional<qint64> max;
    qint64 defaultValue = 0;
    EnumValues values;
};

// A linked configuration parameter with limits and default; help and units empty.
Param linked_param(int number, const LinkPath &path, DataType type, const QString &name, qint64 min, qint64 max,
                   qint64 defaultValue);

// What the file describes: the options of the export and the plug-in modules in slot order.
struct Layout
{
    quint16 model = BaseModel;
    bool puCounterMode = false;
    bool assemblySizeEnhancement = false;
    std::vector<qint32> modules; // product codes, slot 1 first
};

bool has_built_in_terminals(quint16 model);

// The parameters of one module, for its group.
struct ModuleParams
{
    int slot = 0; // from 1
    qint32 productCode = 0;
    std::vector<Param> params;
};

// Coupler parameters Param1 to Param5.
std::vector<Param> coupler_params(quint16 model);

// Assembly members: inputs from 100, outputs from `outputStart` (200 unless the inputs run
// past it), and the digital point totals.
struct AssemblyMembers
{
    std::vector<Param> inputs;
    std::vector<Param> outputs;
    int digitalInputPoints = 0;
    int digitalOutputPoints = 0;
};
AssemblyMembers assembly_members(const Layout &layout, int outputStart = 200);

// Analog and temperature module configuration, numbered from `start`; one entry per
// module of those kinds.
std::vector<ModuleParams> analog_config_params(const Layout &layout, int start = 300);
// Analog output fault and idle values of the LM-204 modules.
std::vector<Param> analog_fault_params(const Layout &layout, int start = 600);
// Digital output fault/idle sets and digital input filters.
std::vector<Param> digital_config_params(const Layout &layout, int digitalInputPoints,
                                         int digitalOutputPoints, int start = 700);
// Built-in high-speed output (model 2673) and input (models 2673 and 2675).
std::vector<Param> hso_params(int start = 800);
std::vector<Param> hsi_params(int start = 900);
// One pulse/motion module's dictionary; `axis` is its ordinal among the pulse/motion
// modules (0-3).
std::vector<Param> axis_params(int slot, int axis, bool puCounterMode, int start);

// The number after the last record, or `start` for an empty list.
int next_number(const std::vector<Param> &params, int start);

// A group of the [Groups] section.
struct Group
{
    QString name;
    std::vector<int> members;
};

// Every parameter of the file in the order it is written, with its groups. Each band starts
// at its own number, or right after the band before it when that one runs past it, so no
// number is used twice however many modules the coupler carries.
struct FileParams
{
    std::vector<Param> coupler;
    AssemblyMembers members;
    std::vector<ModuleParams> analogConfig;
    std::vector<Param> analogFault;
    std::vector<Param> digitalConfig;
    std::vector<Param> highSpeedOutput;
    std::vector<Param> highSpeedInput;
    std::vector<ModuleParams> axes; // one per pulse/motion module, empty from the fifth on
    std::vector<Group> groups;

    std::vector<const Param *> all() const;
};
FileParams file_params(const Layout &layout);

// Pulse/motion modules with a parameter block of their own.
constexpr int MaxAxisBlocks = 4;

} // namespace eds
