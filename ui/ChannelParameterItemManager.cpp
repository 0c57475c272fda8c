/*
 * Shows a coupler's channel parameters for the points of the module on display. range() yields the
 * module's first point and point count; createItems() makes that many sibling rows, and the later
 * methods take the same count of steps from the first row to refresh or skip them. The rows of one
 * parameter must therefore stay adjacent and in channel order. Column 1 holds the address, column
 * 2 the online value and column 3 the project value.
 */
#include "ui/ChannelParameterItemManager.h"

#include "model/ParameterMap.h"
#include "ui/ParameterTreeWidget.h"
#include "ui/ParameterTreeWidgetItem.h"
#include "model/module_channels.h"
#include "model/remote_io_utils_convert.h"

#include <QCoreApplication>

ChannelParameterItemManager::ChannelParameterItemManager(ParameterTreeWidget *view) : ItemManager(view) {}

void ChannelParameterItemManager::range(const ItemManager &manager, const ModbusParameterAddress &record, int &start,
                                        int &count)
{
    // Cleared first, so a caller sees an empty range when no coupler or module is shown.
    start = 0;
    count = 0;
    const NetworkAdapter::network_adapter_t adapter = manager.coupler();
    const BaseModule::base_module_t shown = manager.module();
    if (adapter && shown)
        remote_io_utils::channel_range(adapter, shown, record, start, count);
}

void ChannelParameterItemManager::createItems(ParameterTreeWidgetItem *parent, const ParameterEntry &entry)
{
    const ModbusParameterAddress &record = entry.record;
    int start = 0;
    int count = 0;
    range(*this, record, start, count);
    for (int channel = 0; channel < count; ++channel)
        addChannelRow(parent, record, start, channel);
}

void ChannelParameterItemManager::addChannelRow(ParameterTreeWidgetItem *parent, const ModbusParameterAddress &record,
                                                int start, int channel)
{
    // The label counts channels within the module, while `start` + `channel` counts them over the
    // coupler's block. With `start` 18, channel 3 is labelled "#3" but handed on as 21.
    ParameterTreeWidgetItem *row =
        addRow(parent, record.TextId, record.isBinary() ? 0 : 1, start + channel,
               record.isBinary() ? BinaryChannelKind : ChannelKind, record,
               QStringLiteral("%1 #%2").arg(profileText(record.DisplayName)).arg(channel));
    const int point = start + channel;
    // Bin points are packed sixteen to a word: point 21 lies one word above the record's address
    // and ends in "[5]". The bit is a hexadecimal digit, so point 26 ends in "[a]". Other records
    // take one word per point.
    if (record.isBinary())
        row->setText(1, QStringLiteral("%1[%2]")
                            .arg(remote_io_utils::to_hex4(quint32(record.Address + point / 16)))
                            .arg(point % 16, 1, 16));
    else
        row->setText(1, remote_io_utils::to_hex4(quint32(record.Address + point)));
    showChannelProjectValue(row);
}

void ChannelParameterItemManager::showChannelProjectValue(ParameterTreeWidgetItem *row)
{
    const ParameterTreeWidgetItem::Data data = row->itemData();
    const ModbusParameterAddress &record = data.parameter;
    // A read-only parameter has no project value, and its column is left alone.
    if (!record.isWritable())
        return;
    const NetworkAdapter::network_adapter_t adapter = coupler();
    // One value object under the parameter's name holds all channels; the row's index picks the
    // bit or word further down.
    const ProjectValue::project_value_t value =
        adapter ? adapter->channelParameterValues.value(data.name) : ProjectValue::project_value_t();
    if (!value) {
        // Blanked, so that a value shown earlier does not stay behind.
        row->setText(3, QString());
        return;
    }
    row->setText(3, wordText(record, record.isBinary() ? quint16(value->bit(data.index) ? 1 : 0)
                                                       : value->word(data.index)));
}

// `words` starts at the module's first channel, so it is indexed by `i` and not by the point
// number in the coupler's block. For a Bin record, channel 18 is bit 2 of word 1.
void ChannelParameterItemManager::showOnlineValue(ParameterTreeWidgetItem *first, const std::vector<quint16> &words)
{
    if (!first)
        return;
    const ModbusParameterAddress record = first->itemData().parameter;
    int start = 0;
    int count = 0;
    range(*this, record, start, count);
    ParameterTreeWidgetItem *row = first;
    for (int i = 0; i < count && row; ++i, row = row->nextSibling()) {
        // Bin values travel packed from bit 0, sixteen channels to a word; every channel
        // is read from its own word, so modules with more than sixteen points show them all.
        const size_t word = record.isBinary() ? size_t(i / 16) : size_t(i);
        // A reply shorter than the channel count shows 0 for the channels it lacks.
        const quint16 source = word < words.size() ? words[word] : 0;
        row->setText(2, wordText(record, record.isBinary() ? quint16((source >> (i % 16)) & 1) : source));
    }
}

void ChannelParameterItemManager::showProjectValue(ParameterTreeWidgetItem *first)
{
    if (!first)
        return;
    int start = 0;
    int count = 0;
    range(*this, first->itemData().parameter, start, count);
    ParameterTreeWidgetItem *row = first;
    // Stops at the last sibling even if the range asks for more rows than exist.
    for (int i = 0; i < count && row; ++i, row = row->nextSibling())
        showChannelProjectValue(row);
}

ParameterTreeWidgetItem *ChannelParameterItemManager::nextItem(ParameterTreeWidgetItem *first)
{
    return skipChannelRows(*this, first);
}

// With four points, the walk from `first` ends on the fourth sibling after it, where the next
// parameter begins, or on null at the end of the list. It takes the manager as an argument because
// it is static and needs that manager's coupler and module.
ParameterTreeWidgetItem *ChannelParameterItemManager::skipChannelRows(const ItemManager &manager,
                                                                      ParameterTreeWidgetItem *first)
{
    if (!first)
        return nullptr;
    int start = 0;
    int count = 0;
    range(manager, first->itemData().parameter, start, count);
    ParameterTreeWidgetItem *row = first;
    for (int i = 0; i < count && row; ++i)
        row = row->nextSibling();
    // The walk must always move on, even for a parameter without points.
    return count > 0 ? row : first->nextSibling();
}
