#pragma once

#include "model/BaseModule.h"
#include "model/ModbusParameterAddress.h"
#include "model/NetworkAdapter.h"
#include "model/ProjectValue.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

// Which access strategy moves a parameter map entry, and what its count means.
enum ParameterKind {
    CouplerParameterKind = 0,  // a coupler parameter that is no Group: words
    ModuleParameterKind = 1,   // a plain module parameter (common, family without IO, union): words
    GroupKind = 2,             // a Group record (bits of a register group): words
    BinaryChannelKind = 3,     // a Bin coupler-side channel parameter for one module: bits
    ChannelKind = 4,           // any other coupler-side channel parameter for one module: words
    PerChannelKind = 5,        // a family parameter with IO type, one value per channel: channels
    ErrorCodeKind = 6,         // a family ErrorCode parameter: words, never a value
    MotionKind = 7,            // a motion parameter: words
    MotionGroupKind = 8        // a MotionGroup motion parameter: the record's SubIndex
};

// One row of a parameter map: the profile record, where the parameter lies on this
// coupler or module, and the project value it moves (shared with the project).
class ParameterEntry
{
public:
    ModbusParameterAddress record;
    qint32 address = 0;  // first holding register
    qint32 offset = 0;   // first word (for BinaryChannelKind first bit) inside the value
    qint32 count = 0;    // words, bits, channels or sub-items, by kind
    qint32 kind = CouplerParameterKind;
    ProjectValue::project_value_t value;  // empty for read-only parameters
};

// The ordered parameters of one coupler or module, by TextId. Iteration follows the order
// in which names were first inserted; inserting a name again overwrites its entry in place.
class ParameterMap
{
public:
    // The entry of a name, inserting a default entry at the end when the name is new.
    ParameterEntry &operator[](const QString &textId);

    bool contains(const QString &textId) const { return m_entries.contains(textId); }
    // A copy of the entry, or a default entry when the name is absent.
    ParameterEntry value(const QString &textId) const { return m_entries.value(textId); }
    // The names in insertion order.
    const QStringList &names() const { return m_names; }
    // The entries in insertion order.
    QList<ParameterEntry> entries() const;
    int size() const { return m_names.size(); }
    bool isEmpty() const { return m_names.isEmpty(); }

private:
    QMap<QString, ParameterEntry> m_entries;
    QStringList m_names;
};

// Words an upload read, by TextId; an upload of all modules gives one map per module in
// slot order.
typedef QMap<QString, std::vector<quint16>> UploadedWords;
typedef QVector<UploadedWords> UploadedModuleWords;

// The coupler's own parameters that apply to its model.
ParameterMap makeAdapterParameterMap(const NetworkAdapter::network_adapter_t &coupler);
// The parameters of one module of the coupler at its slot (built-in modules not counted),
// with the coupler-side channel parameters of its points.
ParameterMap makeModuleParameterMap(const NetworkAdapter::network_adapter_t &coupler,
                                    const BaseModule::base_module_t &module);

// Copy uploaded words into the project values of the writable entries. An entry without a
// value or without uploaded words is left alone; a value too short for its entry first grows
// to its default length; nothing is read or written outside either buffer.
void applyUploadedValues(const NetworkAdapter::network_adapter_t &coupler, const UploadedWords &couplerWords,
                         const UploadedModuleWords &moduleWords);
void applyUploadedAdapterValues(const NetworkAdapter::network_adapter_t &coupler, const UploadedWords &couplerWords);
void applyUploadedModuleValues(const NetworkAdapter::network_adapter_t &coupler,
                               const BaseModule::base_module_t &module, const UploadedWords &moduleWords);
