#pragma once

#include "model/BaseModule.h"
#include "model/NetworkAdapter.h"

#include <QObject>
#include <QTreeWidgetItem>

// One row of the project tree: a coupler (top level) or one of its modules. The row's
// copy of the shared pointer keeps its coupler or module alive.
class DeviceTreeWidgetItem : public QObject, public QTreeWidgetItem
{
    Q_OBJECT
public:
    enum Kind { NoPayload = 0, CouplerKind = 1, ModuleKind = 2 };

    DeviceTreeWidgetItem();

    // parent() means the parent row, not the QObject parent (which rows do not use).
    using QTreeWidgetItem::parent;

    bool isCoupler() const { return kind == CouplerKind; }
    bool isModule() const { return kind == ModuleKind; }

    void setCoupler(const NetworkAdapter::network_adapter_t &coupler);
    void setModule(const BaseModule::base_module_t &module);
    // The payload; an empty pointer when the row carries none of that type.
    NetworkAdapter::network_adapter_t coupler() const;
    BaseModule::base_module_t module() const;

    void setError(bool error) { this->error = error; }
    bool hasError() const { return error; }

    // Null for a top-level row.
    DeviceTreeWidgetItem *parentItem() const;
    // The coupler row of this row: the parent, or the row itself when it is top-level.
    DeviceTreeWidgetItem *topItem();
    DeviceTreeWidgetItem *childItem(int index) const;

private:
    int kind = NoPayload;
    bool error = false;
};
