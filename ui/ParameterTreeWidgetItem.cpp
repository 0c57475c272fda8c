/*
 * Keeps a row's record as one QVariant on the item itself and finds the row below by asking
 * whichever owner, parent item or tree, holds this one.
 */
#include "ui/ParameterTreeWidgetItem.h"

#include <QTreeWidget>

namespace {

void registerDataType()
{
    // The static local makes the registration run once, however many rows are created.
    static const int id = qRegisterMetaType<ParameterTreeWidgetItem::Data>("ParameterTreeWidgetItem::Data");
    Q_UNUSED(id);
}

} // namespace

ParameterTreeWidgetItem::ParameterTreeWidgetItem() : QTreeWidgetItem(0)
{
    registerDataType();
}

ParameterTreeWidgetItem::ParameterTreeWidgetItem(QTreeWidgetItem *parent) : QTreeWidgetItem(parent, 0)
{
    registerDataType();
}

ParameterTreeWidgetItem::Data ParameterTreeWidgetItem::itemData() const
{
    const QVariant value = data(0, Qt::UserRole);
    // A row that was never given a record holds an invalid variant, which doesn't convert.
    if (value.canConvert<Data>())
        return value.value<Data>();
    return Data();
}

void ParameterTreeWidgetItem::setItemData(const Data &data)
{
    setData(0, Qt::UserRole, QVariant::fromValue(data));
}

ParameterTreeWidgetItem *ParameterTreeWidgetItem::nextSibling() const
{
    QTreeWidgetItem *next = nullptr;
    if (QTreeWidgetItem *owner = QTreeWidgetItem::parent()) {
        // One past the last child yields null, which the cast below passes on.
        next = owner->child(owner->indexOfChild(const_cast<ParameterTreeWidgetItem *>(this)) + 1);
    } else if (QTreeWidget *tree = treeWidget()) {
        next = tree->topLevelItem(tree->indexOfTopLevelItem(const_cast<ParameterTreeWidgetItem *>(this)) + 1);
    }
    return dynamic_cast<ParameterTreeWidgetItem *>(next);
}
