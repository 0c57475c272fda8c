/*
 * Builds, for a coupler or one of its modules, an ordered table that gives each parameter its
 * register address, its count, its position inside the project value and a pointer to that value.
 * The upload functions rebuild the same table and use it to store words read from the station,
 * matched by TextId. The value pointers are shared with the project, so writing through an entry
 * changes the coupler or module itself. Channel parameters point into the coupler's values, family
 * and motion parameters into the module's own. Addresses and offsets follow the current module
 * order, so a table is outdated once modules move.
 */
#include "model/ParameterMap.h"

#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "model/module_channels.h"
#include "model/remote_io_utils_module.h"

#include <algorithm>

ParameterEntry &ParameterMap::operator[](const QString &textId)
{
    // Must be tested before the lookup below, which inserts the key. A repeated TextId keeps its
    // first place: A, B, A gives the order A, B, with A holding what was assigned last.
    if (!m_entries.contains(textId))
        m_names.append(textId);
    return m_entries[textId];
}

QList<ParameterEntry> ParameterMap::entries() const
{
    QList<ParameterEntry> ordered;
    ordered.reserve(m_names.size());
    for (const QString &name : m_names)
        ordered.append(m_entries.value(name));
    return ordered;
}

// The project value of a writable record; an absent key gives an empty value and leaves the
// project's map as it is, so no empty pointer ever enters a coupler or module.
static ProjectValue::project_value_t writableValue(const ModbusParameterAddress &record,
                                                   const ProjectValueMap &values)
{
    return record.isWritable() ? values.value(record.TextId) : ProjectValue::project_value_t();
}

ParameterMap makeAdapterParameterMap(const NetworkAdapter::network_adapter_t &coupler)
{
    ParameterMap map;
    for (const ModbusParameterAddress &record : ModbusAddressCollection::instance()->couplerParameters) {
        if (!record.appliesToModel(coupler->modelCode))
            continue;
        ParameterEntry &entry = map[record.TextId];
        // Starts from a blank entry, so nothing survives from an earlier record with the same
        // TextId; offset, for instance, is not set below.
        entry = ParameterEntry();
        entry.record = record;
        entry.address = record.Address;
        entry.count = record.Length;
        entry.kind = record.isGroup() ? GroupKind : CouplerParameterKind;
        entry.value = writableValue(record, coupler->couplerParameterValues);
    }
    return map;
}

// These entries get no project value, so applyUploaded passes over them. With Offset 1000,
// Interval 20 and slot 2, a record at Address 3 lies at 1000 + 2 * 20 + 3 = 1043.
static void addCommonParameters(ParameterMap &map, int slot)
{
    const ModbusParameterGroup &group = ModbusAddressCollection::instance()->moduleParameters;
    for (const ModbusParameterAddress &record : group.parameters) {
        ParameterEntry &entry = map[record.TextId];
        entry = ParameterEntry();
        entry.record = record;
        entry.address = group.address(slot, record.Address);
        entry.count = record.Length;
        entry.kind = ModuleParameterKind;
    }
}

static void addChannelParameters(ParameterMap &map, const NetworkAdapter::network_adapter_t &coupler,
                                 const BaseModule::base_module_t &module)
{
    for (const ModbusParameterAddress &record : ModbusAddressCollection::instance()->couplerChannelParameters.parameters) {
        if (!remote_io_utils::applies_to_module(record, module))
            continue;
        int start = 0;
        int channels = 0;
        remote_io_utils::channel_range(coupler, module, record, start, channels);
        ParameterEntry &entry = map[record.TextId];
        entry = ParameterEntry();
        entry.record = record;
        // The address does not depend on the slot: the modules share the register area, and offset
        // marks where this module's part begins, in points for a binary record and in words
        // otherwise.
        entry.address = record.Address;
        entry.offset = start;
        entry.count = remote_io_utils::channel_count(record, module);
        entry.kind = record.isBinary() ? BinaryChannelKind : ChannelKind;
        entry.value = writableValue(record, coupler->channelParameterValues);
    }
}

static void addFamilyParameters(ParameterMap &map, const ModbusParameterGroup &group,
                                const BaseModule::base_module_t &module, int slot)
{
    const ProjectValueMap values = module->projectValues();
    for (const ModbusParameterAddress &record : group.parameters) {
        // Decides for IO records only; a record without an IO type is entered for every module of
        // the family.
        const bool applies = remote_io_utils::applies_to_module(record, module);
        int count = record.Length;
        int kind = ModuleParameterKind;
        if (record.isGroup()) {
            if (record.isIO() && !applies)
                continue;
            kind = GroupKind;
        } else if (record.isIO()) {
            if (!applies)
                continue;
            // A union record keeps its Length and is handled as one block of the module, not as
            // one item per channel.
            if (!record.isUnion()) {
                count = remote_io_utils::channel_count(record, module);
                kind = PerChannelKind;
            }
        } else if (record.isErrorCode()) {
            kind = ErrorCodeKind;
        }
        ParameterEntry &entry = map[record.TextId];
        entry = ParameterEntry();
        entry.record = record;
        entry.address = group.address(slot, record.Address);
        entry.count = count;
        entry.kind = kind;
        // An error code stays without a value even if its record is writable, so an upload cannot
        // store it in the project.
        if (kind != ErrorCodeKind)
            entry.value = writableValue(record, values);
    }
}

// Motion parameters are addressed by axis: low registers per 256, the window above 0x6000
// per 2048.
static void addMotionParameters(ParameterMap &map, const NetworkAdapter::network_adapter_t &coupler,
                                const BaseModule::base_module_t &module)
{
    static constexpr qint32 LowWindowEnd = 0x6000;
    // A module that is not on the coupler gives -1, which is treated as the first axis.
    const int axis = std::max(coupler->axisIndex(module), 0);
    const ProjectValueMap values = module->projectValues();
    for (const ModbusParameterAddress &record : ModbusAddressCollection::instance()->motionParameters.parameters) {
        ParameterEntry &entry = map[record.TextId];
        entry = ParameterEntry();
        entry.record = record;
        // On axis 2, a record at 0x10 moves by 512 to 0x210, and one at 0x6040 moves by 4096 to
        // 0x7040. Address 0x6000 itself still uses the step of 256.
        entry.address = record.Address + axis * (record.Address <= LowWindowEnd ? 256 : 2048);
        if (record.isMotionGroup()) {
            // This count is the SubIndex, not a number of words; applyUploaded works out the word
            // count for motion groups separately.
            entry.count = qint32(record.SubIndex);
            entry.kind = MotionGroupKind;
        } else {
            entry.count = record.Length;
            entry.kind = MotionKind;
        }
        entry.value = writableValue(record, values);
    }
}

ParameterMap makeModuleParameterMap(const NetworkAdapter::network_adapter_t &coupler,
                                    const BaseModule::base_module_t &module)
{
    ParameterMap map;
    // A module that is not on the coupler is addressed as slot 0.
    const int slot = std::max(coupler->moduleSlot(module), 0);
    const auto profile = ModbusAddressCollection::instance();
    if (module->isTemperature()) {
        addCommonParameters(map, slot);
        addFamilyParameters(map, profile->temperatureParameters, module, slot);
    } else if (module->isDigital()) {
        // For a built-in terminal moduleSlot returns the plain index, which is no slot of the
        // module area: index 1 would address the block of the second plug-in module.
        if (!module->isBuiltIn())
            addCommonParameters(map, slot);
        addChannelParameters(map, coupler, module);
    } else if (module->isMotion()) {
        addCommonParameters(map, slot);
        addMotionParameters(map, coupler, module);
    } else {
        // Takes every remaining kind, not just analog modules. The family records come last, so on
        // an equal TextId they replace the entries made before.
        addCommonParameters(map, slot);
        addChannelParameters(map, coupler, module);
        addFamilyParameters(map, profile->analogParameters, module, slot);
    }
    return map;
}

// The length a value of this entry has when the project creates it.
static int defaultLength(const ParameterEntry &entry, const BaseModule::base_module_t &module)
{
    // The lengths must agree with those used at creation: TotalLength as in the NetworkAdapter
    // constructor, projectValueCount as in createProjectValues. That function's -1 becomes 0,
    // which prevents any growth. Without a module, as for coupler parameters, Length applies.
    switch (entry.kind) {
    case BinaryChannelKind:
    case ChannelKind:
        return entry.record.TotalLength;
    case MotionGroupKind:
        return 2 * remote_io_utils::motion_group_word_count(entry.record);
    case ModuleParameterKind:
    case GroupKind:
    case PerChannelKind:
        if (module)
            return std::max(ModuleList::projectValueCount(entry.record, *module), 0);
        return entry.record.Length;
    default:
        return entry.record.Length;
    }
}

// A value shorter than `needed` words grows to its default length, the new words taking
// the profile default; it never grows beyond that.
static void growToDefault(ProjectValue &value, const ParameterEntry &entry, const BaseModule::base_module_t &module,
                          int needed)
{
    if (value.size() >= needed)
        return;
    const int length = defaultLength(entry, module);
    if (length <= value.size())
        return;
    ProjectValue defaults;
    // For a motion group setDefault is given motion_group_word_count, half the length computed
    // above, which is also the count used when the project creates the value.
    defaults.setDefault(entry.record, entry.kind == MotionGroupKind ? length / 2 : length);
    const int oldSize = value.size();
    value.resize(length);
    // Only the added words are filled: a value of 2 words that needs 5 and has a default length of
    // 8 keeps words 0 and 1 and takes defaults for words 2 to 7.
    for (int i = oldSize; i < length; ++i)
        value.setWord(i, defaults.word(i));
}

static void applyUploaded(const ParameterMap &map, const UploadedWords &uploaded,
                          const BaseModule::base_module_t &module)
{
    for (const QString &name : map.names()) {
        const ParameterEntry entry = map.value(name);
        if (!entry.record.isWritable() || !entry.value || !uploaded.contains(name))
            continue;
        const std::vector<quint16> &words = uploaded[name];
        // An empty result leaves the project value untouched.
        if (words.empty())
            continue;
        ProjectValue &value = *entry.value;
        switch (entry.kind) {
        case BinaryChannelKind:
            // Rounds up to the word holding the last point: offset 4 with 20 points needs (24 +
            // 15) / 16 = 2 words. The loop then puts 16 points from the first uploaded word at bit
            // 4 and the other 4 from the second at bit 20.
            growToDefault(value, entry, module, (entry.offset + entry.count + 15) / 16);
            // A field wider than 16 points arrives as one word per 16 points.
            for (int done = 0, word = 0; done < entry.count && word < int(words.size()); done += 16, ++word)
                value.setBits(entry.offset + done, std::min(16, entry.count - done), words[word]);
            break;
        case MotionGroupKind: {
            const int count = 2 * remote_io_utils::motion_group_word_count(entry.record);
            growToDefault(value, entry, module, count);
            // A motion group is stored from its first word, since its entry carries no offset. A
            // shorter upload replaces just the words it brought.
            value.setWords(0, std::min<int>(count, int(words.size())), words.data());
            break;
        }
        default:
            growToDefault(value, entry, module, entry.offset + entry.count);
            // For channel records the offset limits the write to this module's part of the shared
            // value; the other kinds here start at 0.
            value.setWords(entry.offset, std::min<int>(entry.count, int(words.size())), words.data());
            break;
        }
    }
}

void applyUploadedAdapterValues(const NetworkAdapter::network_adapter_t &coupler, const UploadedWords &couplerWords)
{
    // The empty module pointer makes defaultLength fall back to the record's Length.
    applyUploaded(makeAdapterParameterMap(coupler), couplerWords, BaseModule::base_module_t());
}

void applyUploadedModuleValues(const NetworkAdapter::network_adapter_t &coupler,
                               const BaseModule::base_module_t &module, const UploadedWords &moduleWords)
{
    applyUploaded(makeModuleParameterMap(coupler, module), moduleWords, module);
}

void applyUploadedValues(const NetworkAdapter::network_adapter_t &coupler, const UploadedWords &couplerWords,
                         const UploadedModuleWords &moduleWords)
{
    applyUploadedAdapterValues(coupler, couplerWords);
    // Word sets are paired with modules by index, so the list must still have the order it had
    // when they were read. With 5 modules and 3 sets, the last two modules keep their values.
    const int modules = std::min<int>(int(coupler->modules.size()), moduleWords.size());
    for (int i = 0; i < modules; ++i)
        applyUploadedModuleValues(coupler, coupler->modules[i], moduleWords[i]);
}
