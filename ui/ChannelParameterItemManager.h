#pragma once

#include "ui/ItemManager.h"

class ModbusParameterAddress;

// Coupler-side channel parameters applied to a module's points (strategy kinds 3 and 4):
// one sibling row per input or output point of the module.
class ChannelParameterItemManager : public ItemManager
{
public:
    explicit ChannelParameterItemManager(ParameterTreeWidget *view);

    void createItems(ParameterTreeWidgetItem *parent, const ParameterEntry &entry) override;
    void showOnlineValue(ParameterTreeWidgetItem *first, const std::vector<quint16> &words) override;
    void showProjectValue(ParameterTreeWidgetItem *first) override;
    // Skips the parameter's channel rows.
    ParameterTreeWidgetItem *nextItem(ParameterTreeWidgetItem *first) override;

    // One channel row: channel `channel` of the module, point `start` + `channel` of the
    // coupler's channel block.
    void addChannelRow(ParameterTreeWidgetItem *parent, const ModbusParameterAddress &record, int start, int channel);

    // The row after the channel rows of `record` that start at `first`: as many
    // siblings on as the shown module has points in the record's direction. Shared with
    // the I/O parameter editor, whose rows are laid out the same way.
    static ParameterTreeWidgetItem *skipChannelRows(const ItemManager &manager, ParameterTreeWidgetItem *first);
    // The module's first point and point count for the record (0, 0 when it has none).
    static void range(const ItemManager &manager, const ModbusParameterAddress &record, int &start, int &count);

private:
    void showChannelProjectValue(ParameterTreeWidgetItem *row);
};
