#pragma once

#include "ui/ItemManager.h"

#include <QMap>
#include <QString>

// Error-code words (strategy kind 6): an error-code row with sixteen bit rows, painted
// red where a bit with a text in the code table is set. Error codes have no project value.
class ErrorCodeParameterItemManager : public ItemManager
{
public:
    using code_table_t = QMap<qint32, QString>;

    explicit ErrorCodeParameterItemManager(ParameterTreeWidget *view);

    void createItems(ParameterTreeWidgetItem *parent, const ParameterEntry &entry) override;
    void showOnlineValue(ParameterTreeWidgetItem *first, const std::vector<quint16> &words) override;
    void showProjectValue(ParameterTreeWidgetItem *first) override;

    // One bit row, without payload.
    void addBitRow(ParameterTreeWidgetItem *row, int bit);
    // Replaces the bit texts (by bit number).
    void setTable(const code_table_t &table);

    static constexpr int BitCount = 16;

private:
    code_table_t table;
};
