/*
 * Keeps the payload inside a QVariant, so itemData hands out a copy and a change to it counts only
 * once setItemData stores it back.
 */
#include "ui/IOTreeWidgetItem.h"

IOTreeWidgetItem::IOTreeWidgetItem(QTreeWidgetItem *parent) : QTreeWidgetItem(parent, 0)
{
    static const int registered = qRegisterMetaType<Data>("IOTreeWidgetItem::Data");
    Q_UNUSED(registered);
}

IOTreeWidgetItem::Data IOTreeWidgetItem::itemData() const
{
    const QVariant value = data(0, Qt::UserRole);
    return value.canConvert<Data>() ? value.value<Data>() : Data();
}

void IOTreeWidgetItem::setItemData(const Data &data)
{
    setData(0, Qt::UserRole, QVariant::fromValue(data));
}
