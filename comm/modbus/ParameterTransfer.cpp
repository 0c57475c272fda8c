/*
 * Moves parameter values between a project and a station, one map row at a time. The public
 * transfers hand a body to run, which calls it with an open connection only after the station
 * passed the online check. The body walks a parameter map; for each row createStrategy picks the
 * register access, and the strategy then writes a buffer filled from the project value or returns
 * the words it read. Rows that cannot be moved are logged and passed over, while exceptions end
 * the transfer and reach the caller.
 */
#include "comm/modbus/ParameterTransfer.h"

#include "comm/modbus/BinaryChannelCOMMStrategyImpl.h"
#include "comm/modbus/COMMStrategyImpl.h"
#include "comm/modbus/ChannelCOMMStrategyImpl.h"
#include "comm/modbus/MotionCOMMStrategyImpl.h"
#include "model/remote_io_utils_module.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <vector>

namespace {

// How many buffer words the row's write fills and its strategy may look at.
int write_word_count(const ParameterEntry &entry)
{
    // The buffer must cover both what fill_write_buffer copies and the two words per child that
    // the group strategy indexes, so the larger of the two counts.
    if (entry.kind == MotionGroupKind) {
        const int children = entry.record.Children ? int(entry.record.Children->size()) : 0;
        return std::max(2 * remote_io_utils::motion_group_word_count(entry.record), 2 * children);
    }
    // The motion strategy sends two words whatever the object's size, so a one-word value goes out
    // with a zero second word.
    if (entry.kind == MotionKind)
        return 2;
    // Rounds bits up to whole words: 16 bits take one word, 17 take two, and a count of 0 still
    // takes one.
    if (entry.record.isBinary())
        return std::max(1, (entry.count + 15) / 16);
    return std::max(entry.count, 0);
}

// The row's words as the strategy writes them, from the project value; words beyond the
// value's end are zero.
void fill_write_buffer(const ParameterEntry &entry, std::vector<uint16_t> &buffer)
{
    // The value must be present; writeParameters passes over rows without one before it gets here.
    const ProjectValue &value = *entry.value;
    // With offset 4 and count 20, the first pass takes 16 bits from bit 4 into word 0, the second
    // the remaining 4 bits from bit 20 into word 1.
    if (entry.record.isBinary()) {
        // A field of more than 16 bits (a module with more points) takes a word per 16 bits.
        for (int i = 0; 16 * i < entry.count; ++i)
            buffer[size_t(i)] =
                value.bits(entry.offset + 16 * i, std::min(16, entry.count - 16 * i));
    } else if (entry.kind == MotionGroupKind) {
        // A group is copied from the start of its value; the entry's offset plays no part.
        value.copyWords(buffer.data(), 0, 2 * remote_io_utils::motion_group_word_count(entry.record));
    } else {
        value.copyWords(buffer.data(), entry.offset, entry.count);
    }
}

} // namespace

ParameterTransfer::ParameterTransfer(Log log_) : log(std::move(log_)) {}

// Each call makes a new strategy and copies the row's settings into it, so strategies share no
// state between rows.
boost::shared_ptr<COMMStrategy> ParameterTransfer::createStrategy(const ParameterEntry &entry) const
{
    switch (entry.kind) {
    case CouplerParameterKind:
    case ModuleParameterKind:
    case GroupKind:
    case PerChannelKind:
    case ErrorCodeKind: {
        auto strategy = boost::make_shared<COMMStrategyImpl>();
        strategy->setAddress(entry.address);
        strategy->setCount(entry.count);
        strategy->setReverse(entry.record.Reverse);
        return strategy;
    }
    case BinaryChannelKind:
    case ChannelKind: {
        // Made as its own type, so the shared pointer destroys it as that type.
        const boost::shared_ptr<ChannelCOMMStrategyImpl> strategy =
            entry.kind == BinaryChannelKind
                ? boost::shared_ptr<ChannelCOMMStrategyImpl>(boost::make_shared<BinaryChannelCOMMStrategyImpl>())
                : boost::make_shared<ChannelCOMMStrategyImpl>();
        strategy->setAddress(entry.address);
        strategy->setOffset(entry.offset);
        strategy->setCount(entry.count);
        return strategy;
    }
    case MotionKind: {
        auto strategy = boost::make_shared<MotionCOMMStrategyImpl>();
        strategy->setMode(MotionCOMMStrategyImpl::Object);
        // The casts keep only the low 16 bits of the index and the low 8 bits of subindex and
        // size, the widths the mailbox selector is built from.
        strategy->setIndex(uint16_t(entry.record.Index));
        strategy->setSubIndex(uint8_t(entry.record.SubIndex));
        strategy->setSize(uint8_t(entry.record.Length));
        return strategy;
    }
    case MotionGroupKind: {
        auto strategy = boost::make_shared<MotionCOMMStrategyImpl>();
        strategy->setMode(MotionCOMMStrategyImpl::Group);
        strategy->setIndex(uint16_t(entry.record.Index));
        std::vector<MotionCOMMStrategyImpl::Child> children;
        // A group without a child list gets a strategy with no children: its read returns an empty
        // vector and its write sends nothing. The order of the children is kept, because it
        // decides which word pair belongs to which child.
        if (entry.record.Children) {
            for (const ModbusParameterAddress &child : *entry.record.Children)
                children.push_back({uint8_t(child.motionObjectSize()),
                                    uint8_t(child.isWritable() ? 1 : 0), uint8_t(child.SubIndex)});
        }
        strategy->setChildren(std::move(children));
        return strategy;
    }
    // Both callers test for the empty pointer and log the row instead of using it.
    default:
        return boost::shared_ptr<COMMStrategy>();
    }
}

// The reason arrives untranslated, only marked by QT_TR_NOOP at the call, and is translated here.
// Both texts go into one arg call, so a percent sign in a parameter name is not taken for a place
// marker.
void ParameterTransfer::logSkipped(const char *reason, const ParameterEntry &entry,
                              const QString &target) const
{
    // Calling an empty std::function would throw, so without a log the row is skipped silently.
    if (log)
        log(tr(reason).arg(tr(entry.record.DisplayName.toUtf8().constData()), target));
}

void ParameterTransfer::writeParameters(const tvr_modbus::ptr &modbus, const ParameterMap &map,
                                   const QString &target)
{
    for (const ParameterEntry &entry : map.entries()) {
        if (!entry.record.isWritable())
            continue;
        // Writing zeros in place of a missing value would change the device behind the
        // user's back.
        if (!entry.value) {
            logSkipped(QT_TR_NOOP("Parameter '%1' has no project value and is not downloaded. "
                                  "Target: %2"),
                       entry, target);
            continue;
        }
        const boost::shared_ptr<COMMStrategy> strategy = createStrategy(entry);
        if (!strategy) {
            logSkipped(QT_TR_NOOP("Parameter '%1' has no access method and is not downloaded. "
                                  "Target: %2"),
                       entry, target);
            continue;
        }
        // This must come before the fill, which copies into a buffer of fixed size. A binary row
        // of 1024 bits needs exactly 64 words and passes; 1025 bits need 65 and the row is
        // skipped.
        if (write_word_count(entry) > WriteBufferWords) {
            logSkipped(QT_TR_NOOP("Parameter '%1' is longer than 64 words and is not "
                                  "downloaded. Target: %2"),
                       entry, target);
            continue;
        }
        // A fresh zeroed buffer per row keeps words of the previous row from being sent after a
        // shorter value.
        std::vector<uint16_t> buffer(WriteBufferWords, 0);
        fill_write_buffer(entry, buffer);
        strategy->write(modbus, buffer.data());
    }
}

void ParameterTransfer::readParameters(const tvr_modbus::ptr &modbus, const ParameterMap &map,
                                  UploadedWords &values, const QString &target)
{
    // Read-only rows are read too, unlike in writeParameters, and no project value is needed.
    for (const ParameterEntry &entry : map.entries()) {
        const boost::shared_ptr<COMMStrategy> strategy = createStrategy(entry);
        if (!strategy) {
            logSkipped(QT_TR_NOOP("Parameter '%1' has no access method and is not uploaded. "
                                  "Target: %2"),
                       entry, target);
            continue;
        }
        values[entry.record.TextId] = strategy->read(modbus);
    }
}

ParameterTransfer::OnlineConfig ParameterTransfer::run(const NetworkAdapter::network_adapter_t &adapter,
                                                       const std::function<void(const tvr_modbus::ptr &)> &body)
{
    // The check comes first, so neither the transfer's connection nor the body is reached for a
    // station that differs or a project with an unknown module.
    const OnlineConfig outcome = remote_io_utils::read_online_config(adapter);
    if (outcome != OnlineConfig::Matches)
        return outcome;
    const tvr_modbus::ptr modbus = tvr_modbus::connect(adapter->ip);
    body(modbus);
    return outcome;
}

ParameterTransfer::OnlineConfig ParameterTransfer::downloadAll(const NetworkAdapter::network_adapter_t &adapter)
{
    // Capturing by reference is fine here, as run calls the body before it returns and does not
    // keep it.
    return run(adapter, [&](const tvr_modbus::ptr &modbus) {
        const QString target = adapter->displayName();
        writeParameters(modbus, makeAdapterParameterMap(adapter), target);
        // The coupler's rows go first, then the modules in project order; an exception in one
        // module leaves the later ones unwritten.
        for (const BaseModule::base_module_t &module : adapter->modules)
            writeParameters(modbus, makeModuleParameterMap(adapter, module), target);
    });
}

ParameterTransfer::OnlineConfig ParameterTransfer::downloadCoupler(const NetworkAdapter::network_adapter_t &adapter)
{
    return run(adapter, [&](const tvr_modbus::ptr &modbus) {
        writeParameters(modbus, makeAdapterParameterMap(adapter), adapter->displayName());
    });
}

ParameterTransfer::OnlineConfig ParameterTransfer::downloadModule(const NetworkAdapter::network_adapter_t &adapter,
                                                                  const BaseModule::base_module_t &module)
{
    return run(adapter, [&](const tvr_modbus::ptr &modbus) {
        writeParameters(modbus, makeModuleParameterMap(adapter, module), adapter->displayName());
    });
}

ParameterTransfer::OnlineConfig ParameterTransfer::uploadAll(const NetworkAdapter::network_adapter_t &adapter,
                                                             UploadedWords &couplerValues,
                                                             UploadedModuleWords &moduleValues)
{
    return run(adapter, [&](const tvr_modbus::ptr &modbus) {
        const QString target = adapter->displayName();
        readParameters(modbus, makeAdapterParameterMap(adapter), couplerValues, target);
        for (const BaseModule::base_module_t &module : adapter->modules) {
            // The check throws before this module's map is appended: if the third module fails it,
            // two maps were added. Positions in the list therefore still match the modules
            // reached.
            remote_io_utils::check_module_firmware(modbus, adapter, module);
            // Appended before it is read, so a failure keeps what the module gave so far.
            moduleValues.append(UploadedWords());
            readParameters(modbus, makeModuleParameterMap(adapter, module), moduleValues.last(),
                           target);
        }
    });
}

ParameterTransfer::OnlineConfig ParameterTransfer::uploadCoupler(const NetworkAdapter::network_adapter_t &adapter,
                                                                 UploadedWords &values)
{
    // The empty module tells uploadMap to leave out the firmware check. The map is made before the
    // online check here, whereas the downloads make theirs inside the body.
    return uploadMap(adapter, BaseModule::base_module_t(), makeAdapterParameterMap(adapter), values,
                     adapter->displayName());
}

ParameterTransfer::OnlineConfig ParameterTransfer::uploadModule(const NetworkAdapter::network_adapter_t &adapter,
                                                                const BaseModule::base_module_t &module,
                                                                UploadedWords &values)
{
    return uploadMap(adapter, module, makeModuleParameterMap(adapter, module), values, adapter->displayName());
}

ParameterTransfer::OnlineConfig ParameterTransfer::uploadMap(const NetworkAdapter::network_adapter_t &adapter,
                                                             const BaseModule::base_module_t &module,
                                                             const ParameterMap &map, UploadedWords &values,
                                                             const QString &target)
{
    return run(adapter, [&](const tvr_modbus::ptr &modbus) {
        // Runs on the transfer's own connection and before any row is read, so a refused module
        // leaves the values untouched.
        if (module)
            remote_io_utils::check_module_firmware(modbus, adapter, module);
        readParameters(modbus, map, values, target);
    });
}
