/*
 * Shows an error code bit by bit: a parameter row gets one child row per bit, named from a table
 * of known bits, and an online value marks the set ones red. The table has to be set before the
 * rows are created, since they take their names from it then, and it is consulted again for each
 * online value.
 */
#include "ui/ErrorCodeParameterItemManager.h"

#include "model/ParameterMap.h"
#include "ui/ParameterTreeWidgetItem.h"
#include "model/remote_io_utils_convert.h"

#include <QBrush>
#include <QCoreApplication>

ErrorCodeParameterItemManager::ErrorCodeParameterItemManager(ParameterTreeWidget *view) : ItemManager(view) {}

void ErrorCodeParameterItemManager::setTable(const code_table_t &codes)
{
    table = codes;
}

void ErrorCodeParameterItemManager::createItems(ParameterTreeWidgetItem *parent, const ParameterEntry &entry)
{
    const ModbusParameterAddress &record = entry.record;
    ParameterTreeWidgetItem *row =
        addRow(parent, record.TextId, 0, 0, entry.kind, record, profileText(record.DisplayName));
    row->setText(1, remote_io_utils::to_hex4(quint32(entry.address)));
    // Reserved bits get a row too, in bit order, because showOnlineValue uses the bit number as
    // the child index.
    for (int bit = 0; bit < BitCount; ++bit)
        addBitRow(row, bit);
}

void ErrorCodeParameterItemManager::addBitRow(ParameterTreeWidgetItem *row, int bit)
{
    auto *bitRow = new ParameterTreeWidgetItem(row);
    if (table.contains(bit))
        bitRow->setText(0, QStringLiteral("%1: %2").arg(bit).arg(profileText(table.value(bit))));
    else
        bitRow->setText(0, QStringLiteral("%1: Reserved").arg(bit));
}

void ErrorCodeParameterItemManager::showOnlineValue(ParameterTreeWidgetItem *first, const std::vector<quint16> &words)
{
    if (!first)
        return;
    // No words count as code 0, and words after the first are ignored.
    const quint16 code = words.empty() ? 0 : words.front();
    const QBrush red(Qt::red);
    const QBrush black(Qt::black);
    bool anyError = false;
    for (int bit = 0; bit < BitCount && bit < first->childCount(); ++bit) {
        // Bits the table does not name are passed over: with only bit 0 named, code 0x0005 marks
        // row 0 and leaves row 2 unchanged.
        if (!table.contains(bit))
            continue;
        QTreeWidgetItem *bitRow = first->child(bit);
        if (code & (1u << bit)) {
            anyError = true;
            bitRow->setForeground(0, red);
            bitRow->setForeground(2, red);
            bitRow->setText(2, QStringLiteral("ERROR"));
        } else {
            // Written on each update, so a bit that has cleared since the last value loses its red
            // mark.
            bitRow->setForeground(0, black);
            bitRow->setForeground(2, black);
            bitRow->setText(2, QString());
        }
    }
    if (anyError) {
        first->setForeground(0, red);
        first->setForeground(2, red);
        first->setText(2, QStringLiteral("ERROR"));
        // An error opens the row to show its bits; it is not collapsed again when the error goes.
        first->setExpanded(true);
    } else {
        first->setForeground(0, black);
        first->setForeground(2, QBrush(Qt::green));
        first->setText(2, QStringLiteral("NONE"));
    }
}

void ErrorCodeParameterItemManager::showProjectValue(ParameterTreeWidgetItem *)
{
    // Error codes have no project value.
}
