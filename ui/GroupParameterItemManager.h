#pragma once

#include "ui/ItemManager.h"

class ModbusParameterAddress;

// Bit groups (strategy kind 2): a group row with one bit row per module point that a
// member applies to, or twelve per member for a coupler with built-in modules.
class GroupParameterItemManager : public ItemManager
{
public:
    explicit GroupParameterItemManager(ParameterTreeWidget *view);

    void createItems(ParameterTreeWidgetItem *parent, const ParameterEntry &entry) override;
    void showOnlineValue(ParameterTreeWidgetItem *first, const std::vector<quint16> &words) override;
    void showProjectValue(ParameterTreeWidgetItem *first) override;

    // One bit row: member `child` numbered `number`, bound to bit `bit` of the group's value.
    void addBitRow(ParameterTreeWidgetItem *group, const QString &name, const ModbusParameterAddress &child,
                   int number, int bit);

    // Bit rows of a coupler's group on a coupler with built-in modules.
    static constexpr int CouplerGroupBits = 12;
    // Output points of a module sit after its four input bits.
    static constexpr int OutputBitOffset = 4;

private:
    ProjectValue::project_value_t groupValue(const QString &name) const;
    void showBitProjectValue(ParameterTreeWidgetItem *row);
};
