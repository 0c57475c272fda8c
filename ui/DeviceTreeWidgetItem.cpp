/*
 * Keeps a row's payload, a shared pointer to a coupler or a module, in the item data of column 0
 * and finds the rows around it. The setters write kind and payload together, while the getters go
 * by the stored type: a module row asked for its coupler gives an empty pointer, not its parent's
 * coupler.
 */
#include "ui/DeviceTreeWidgetItem.h"

#include <QVariant>

DeviceTreeWidgetItem::DeviceTreeWidgetItem()
    : QObject(), QTreeWidgetItem(QTreeWidgetItem::Type)
{
}

void DeviceTreeWidgetItem::setCoupler(const NetworkAdapter::network_adapter_t &coupler)
{
    kind = CouplerKind;
    setData(0, Qt::UserRole, QVariant::fromValue(coupler));
}

void DeviceTreeWidgetItem::setModule(const BaseModule::base_module_t &module)
{
    kind = ModuleKind;
    setData(0, Qt::UserRole, QVariant::fromValue(module));
}

NetworkAdapter::network_adapter_t DeviceTreeWidgetItem::coupler() const
{
    const QVariant payload = data(0, Qt::UserRole);
    // Both payloads use the same role, so only the stored type tells them apart.
    if (payload.metaType() != QMetaType::fromType<NetworkAdapter::network_adapter_t>())
        return {};
    return payload.value<NetworkAdapter::network_adapter_t>();
}

BaseModule::base_module_t DeviceTreeWidgetItem::module() const
{
    const QVariant payload = data(0, Qt::UserRole);
    if (payload.metaType() != QMetaType::fromType<BaseModule::base_module_t>())
        return {};
    return payload.value<BaseModule::base_module_t>();
}

DeviceTreeWidgetItem *DeviceTreeWidgetItem::parentItem() const
{
    return dynamic_cast<DeviceTreeWidgetItem *>(QTreeWidgetItem::parent());
}

DeviceTreeWidgetItem *DeviceTreeWidgetItem::topItem()
{
    DeviceTreeWidgetItem *parent_item = parentItem();
    // One step up is enough, as modules sit directly under their coupler.
    return parent_item ? parent_item : this;
}

DeviceTreeWidgetItem *DeviceTreeWidgetItem::childItem(int index) const
{
    return dynamic_cast<DeviceTreeWidgetItem *>(child(index));
}
