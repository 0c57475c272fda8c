/*
 * Holds a coupler's ordered module list and works out everything that depends on that order:
 * slots, process-image offsets, motion axes, power totals and image sizes. Nothing is cached, so
 * each call walks the current list, and an index or offset obtained earlier is stale once a module
 * is added before it, moved or removed. Modules are matched by pointer identity, not by product
 * code. Power is summed in whole milliwatts and turned into watts only for display and callers.
 */
#include "model/NetworkAdapter.h"

#include "model/ModbusAddressCollection.h"
#include "model/add_module_exception.h"

#include <QCoreApplication>

#include <boost/make_shared.hpp>

#include <algorithm>

// Fills `values` with the profile default of every writable record not yet in it, so the
// first of two records with one TextId stands.
template <typename CountOf>
static void fillDefaults(ProjectValueMap &values, const ModbusParameterAddressVector &records, CountOf countOf)
{
    for (const ModbusParameterAddress &record : records) {
        if (values.contains(record.TextId) || !record.isWritable())
            continue;
        auto value = boost::make_shared<ProjectValue>();
        value->setDefault(record, countOf(record));
        values.insert(record.TextId, value);
    }
}

NetworkAdapter::NetworkAdapter()
{
    // A function-local static, so the registration runs once, when the first coupler is
    // constructed.
    static const int registered = qRegisterMetaType<network_adapter_t>("NetworkAdapter::network_adapter_t");
    Q_UNUSED(registered);
    const auto profile = ModbusAddressCollection::instance();
    // A coupler parameter belongs to this coupler alone and takes Length words. A channel
    // parameter takes TotalLength, because one value holds the channels of all the modules and
    // each module uses its own part of it.
    fillDefaults(couplerParameterValues, profile->couplerParameters,
                 [](const ModbusParameterAddress &record) { return record.Length; });
    fillDefaults(channelParameterValues, profile->couplerChannelParameters.parameters,
                 [](const ModbusParameterAddress &record) { return record.TotalLength; });
}

// Both limits are checked before the list is touched, so a throw leaves the station as it was. A
// null module is ignored.
void NetworkAdapter::addModule(const BaseModule::base_module_t &module)
{
    if (!module)
        return;
    // Greater-or-equal also refuses when direct appends have already taken the list past the
    // limit.
    if (modules.size() >= std::size_t(MaxModules))
        throw add_module_exception(
            QCoreApplication::translate("NetworkAdapter", "Exceed the maximum number 16 of modules."));
    // Whole milliwatts, so that a station of exactly 10 W is not refused by rounding.
    const qint64 current = powerConsumption5VMilliwatts();
    // The total includes the coupler's own 1100 mW, which leaves 8900 mW for modules: modules
    // drawing 8900 mW together are accepted, and one more milliwatt is refused.
    if (current + module->power5VMilliwatts() > Power5VBudgetMilliwatts)
        throw add_module_exception(
            QCoreApplication::translate("NetworkAdapter",
                                        "Exceed the maximum power supply 10 W, current power consumption %1 W")
                .arg(QString::number(current / 1000.0, 'g', 6)));
    modules.push_back(module);
}

void NetworkAdapter::removeModule(const BaseModule::base_module_t &module)
{
    // Compares pointers, so a clone with the same product code does not match.
    const auto it = std::find(modules.begin(), modules.end(), module);
    if (it != modules.end())
        modules.erase(it);
}

void NetworkAdapter::moveModuleUp(int index)
{
    if (index >= 1 && index < int(modules.size()))
        std::swap(modules[index], modules[index - 1]);
}

void NetworkAdapter::moveModuleDown(int index)
{
    // The size is cast to int before comparing; with 3 modules, index 2 has no lower neighbour and
    // nothing happens.
    if (index >= 0 && index + 1 < int(modules.size()))
        std::swap(modules[index], modules[index + 1]);
}

int NetworkAdapter::moduleIndex(const BaseModule::base_module_t &module) const
{
    const auto it = std::find(modules.begin(), modules.end(), module);
    return it == modules.end() ? -1 : int(it - modules.begin());
}

int NetworkAdapter::moduleSlot(const BaseModule::base_module_t &module) const
{
    const int index = moduleIndex(module);
    // The index is tested first, so a module that was not found is not dereferenced.
    if (index < 0 || module->isBuiltIn())
        return index;
    const auto builtInsBefore =
        std::count_if(modules.begin(), modules.begin() + index,
                      [](const BaseModule::base_module_t &m) { return m->isBuiltIn(); });
    // With built-in terminals at indexes 0 and 1, the plug-in modules at 2 and 3 get slots 0 and
    // 1.
    return index - int(builtInsBefore);
}

// The three process images: digital points, analog-family words, motion words.
enum class Family { Digital, Word, Motion };

static Family familyOf(const BaseModule &module)
{
    if (module.isDigital())
        return Family::Digital;
    if (module.isMotion())
        return Family::Motion;
    // Whatever is neither digital nor motion shares the word image.
    return Family::Word;
}

int NetworkAdapter::moduleRegisterOffsets(const BaseModule::base_module_t &module, int &inputOffset,
                                          int &outputOffset) const
{
    // Zeroed before the lookup, so the caller gets defined offsets even when -1 is returned.
    inputOffset = 0;
    outputOffset = 0;
    const int index = moduleIndex(module);
    if (index < 0)
        return -1;
    const Family family = familyOf(*module);
    // Built-in modules count here, unlike in moduleSlot. For a digital module with 8 inputs, an
    // analog one with 4 and a second digital one, the second digital module's input offset is 8.
    for (int i = 0; i < index; ++i) {
        const BaseModule &earlier = *modules[i];
        if (familyOf(earlier) != family)
            continue;
        inputOffset += earlier.inputCount();
        outputOffset += earlier.outputCount();
    }
    return index;
}

int NetworkAdapter::axisIndex(const BaseModule::base_module_t &module) const
{
    const int index = moduleIndex(module);
    if (index < 0)
        return -1;
    // Motion modules without points take no axis number. In the order motion, digital, motion,
    // with points on both motion modules, the last one is axis 1.
    return int(std::count_if(modules.begin(), modules.begin() + index, [](const BaseModule::base_module_t &m) {
        return m->hasMotionInputs() || m->hasMotionOutputs();
    }));
}

qint64 NetworkAdapter::powerConsumption5VMilliwatts() const
{
    qint64 total = CouplerPower5VMilliwatts;
    for (const auto &module : modules)
        total += module->power5VMilliwatts();
    return total;
}

double NetworkAdapter::powerConsumption5V() const
{
    return powerConsumption5VMilliwatts() / 1000.0;
}

double NetworkAdapter::powerConsumption24V() const
{
    qint64 total = CouplerPower24VMilliwatts;
    for (const auto &module : modules)
        total += module->power24VMilliwatts();
    return total / 1000.0;
}

// The sum of the input (or output) counts of the modules the test picks.
template <typename Test>
static int sumCounts(const std::vector<BaseModule::base_module_t> &modules, Test picks, bool inputs)
{
    int count = 0;
    for (const auto &module : modules) {
        // The test must keep families apart, because inputCount and outputCount mean points on one
        // family and words on another.
        if (picks(*module))
            count += inputs ? module->inputCount() : module->outputCount();
    }
    return count;
}

int NetworkAdapter::digitalInputCount() const
{
    return sumCounts(modules, [](const BaseModule &m) { return m.hasDigitalInputs(); }, true);
}

int NetworkAdapter::digitalOutputCount() const
{
    return sumCounts(modules, [](const BaseModule &m) { return m.hasDigitalOutputs(); }, false);
}

int NetworkAdapter::wordInputCount() const
{
    return sumCounts(modules, [](const BaseModule &m) { return m.hasWordInputs(); }, true);
}

int NetworkAdapter::wordOutputCount() const
{
    return sumCounts(modules, [](const BaseModule &m) { return m.hasWordOutputs(); }, false);
}

QString NetworkAdapter::displayName() const
{
    // The two-argument arg replaces both markers in one pass, so a name that itself contains "%2"
    // is shown as it is.
    return QStringLiteral("%1 (%2)").arg(QString::fromStdString(name), QString::fromStdString(ip));
}

bool NetworkAdapter::isBuiltInModule(int index) const
{
    return index >= 0 && index < int(modules.size()) && modules[index]->isBuiltIn();
}
