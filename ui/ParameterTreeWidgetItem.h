#pragma once

#include "model/ModbusParameterAddress.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTreeWidgetItem>

// One row of the parameter view. Its payload, in column 0 under Qt::UserRole, says which
// parameter the row shows and which words or bit of the project value it edits.
class ParameterTreeWidgetItem : public QObject, public QTreeWidgetItem
{
    Q_OBJECT
public:
    struct Data
    {
        QString name;   // TextId of the parameter (of the group for bit and motion child rows)
        int count = 0;  // project-value words the row edits
        int index = 0;  // first word, or the bit, inside the project value
        int kind = 0;   // strategy kind of the parameter, or the kind of a channel/child row
        ModbusParameterAddress parameter;
    };

    ParameterTreeWidgetItem();
    explicit ParameterTreeWidgetItem(QTreeWidgetItem *parent);

    // The payload; an empty record for a row without one.
    Data itemData() const;
    void setItemData(const Data &data);

    // The next row under the same parent (the next top-level row for a top-level row);
    // null after the last.
    ParameterTreeWidgetItem *nextSibling() const;
};

Q_DECLARE_METATYPE(ParameterTreeWidgetItem::Data)
