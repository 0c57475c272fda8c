/*
 * Spreads one bit-field parameter over child rows and shows its bits there. createItems adds the
 * group row and decides from the shown module or coupler which bits get rows; addBitRow stores the
 * group's name and the bit number in each row, and the later updates go by these. Online words are
 * handed in by the caller, while project bits are looked up by name in the module, or in the
 * coupler when no module is shown.
 */
#include "ui/GroupParameterItemManager.h"

#include "model/ParameterMap.h"
#include "ui/ParameterTreeWidget.h"
#include "ui/ParameterTreeWidgetItem.h"
#include "model/module_channels.h"
#include "model/remote_io_utils_convert.h"

#include <QCoreApplication>

GroupParameterItemManager::GroupParameterItemManager(ParameterTreeWidget *view) : ItemManager(view) {}

void GroupParameterItemManager::createItems(ParameterTreeWidgetItem *parent, const ParameterEntry &entry)
{
    const ModbusParameterAddress &record = entry.record;
    ParameterTreeWidgetItem *group =
        addRow(parent, record.TextId, 0, 0, entry.kind, record, profileText(record.DisplayName));
    group->setText(1, remote_io_utils::to_hex4(quint32(entry.address)));

    const BaseModule::base_module_t shown = module();
    const NetworkAdapter::network_adapter_t adapter = coupler();
    if (record.Children) {
        for (const ModbusParameterAddress &child : *record.Children) {
            // Without a module the rows depend on the coupler alone, and a coupler without
            // built-in modules leaves the group empty.
            if (!shown) {
                if (adapter && adapter->hasBuiltInModules()) {
                    for (int bit = 0; bit < CouplerGroupBits; ++bit)
                        addBitRow(group, record.TextId, child, bit, bit);
                }
            } else if (remote_io_utils::applies_to_inputs(child, shown)) {
                for (int point = 0; point < shown->inputCount(); ++point)
                    addBitRow(group, record.TextId, child, point, point);
            } else if (remote_io_utils::applies_to_outputs(child, shown)) {
                // The point number in the label and the bit differ for outputs: point 2 is
                // labelled #2 but bound to bit 6. A member that applies to inputs has been handled
                // above and gets no output rows.
                for (int point = 0; point < shown->outputCount(); ++point)
                    addBitRow(group, record.TextId, child, point, point + OutputBitOffset);
            }
        }
    }
    group->setExpanded(true);
}

void GroupParameterItemManager::addBitRow(ParameterTreeWidgetItem *group, const QString &name,
                                          const ModbusParameterAddress &child, int number, int bit)
{
    // The row carries the group's name but the member's record: the name finds the shared value,
    // the record supplies the texts for 0 and 1.
    ParameterTreeWidgetItem *row = addRow(group, name, 0, bit, ModuleParameterKind, child,
                                          QStringLiteral("%1 #%2").arg(profileText(child.DisplayName)).arg(number));
    showBitProjectValue(row);
}

ProjectValue::project_value_t GroupParameterItemManager::groupValue(const QString &name) const
{
    if (const BaseModule::base_module_t shown = module())
        return shown->projectValues().value(name);
    if (const NetworkAdapter::network_adapter_t adapter = coupler())
        return adapter->couplerParameterValues.value(name);
    return ProjectValue::project_value_t();
}

void GroupParameterItemManager::showBitProjectValue(ParameterTreeWidgetItem *row)
{
    const ParameterTreeWidgetItem::Data data = row->itemData();
    // A row that is not writable keeps column 3 untouched, whereas a writable one without a
    // project value is emptied.
    if (!data.parameter.isWritable())
        return;
    const ProjectValue::project_value_t value = groupValue(data.name);
    if (!value) {
        row->setText(3, QString());
        return;
    }
    row->setText(3, wordText(data.parameter, value->bit(data.index) ? 1 : 0));
}

void GroupParameterItemManager::showOnlineValue(ParameterTreeWidgetItem *first, const std::vector<quint16> &words)
{
    if (!first)
        return;
    for (int i = 0; i < first->childCount(); ++i) {
        auto *row = dynamic_cast<ParameterTreeWidgetItem *>(first->child(i));
        if (!row)
            continue;
        const ParameterTreeWidgetItem::Data data = row->itemData();
        // Bit b lies in word b / 16 of what was read, as in the project value.
        const int bit = data.index % 32;
        // Index 20 reads word 1, bit 4; a bit beyond the words delivered is shown as 0.
        const size_t word = size_t(bit / 16);
        const quint16 set = word < words.size() ? quint16((words[word] >> (bit % 16)) & 1) : 0;
        row->setText(2, wordText(data.parameter, set));
    }
}

void GroupParameterItemManager::showProjectValue(ParameterTreeWidgetItem *first)
{
    if (!first)
        return;
    for (int i = 0; i < first->childCount(); ++i) {
        if (auto *row = dynamic_cast<ParameterTreeWidgetItem *>(first->child(i)))
            showBitProjectValue(row);
    }
}
