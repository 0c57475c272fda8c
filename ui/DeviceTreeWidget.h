#pragma once

#include "model/BaseModule.h"
#include "ui/DeviceTreeWidgetItem.h"
#include "model/NetworkAdapter.h"

#include <QTreeWidget>
#include <QVector>

#include <string>

// The project tree, and the only container of the open project: its top-level rows are
// the couplers in project order, their children the coupler's modules in slot order.
class DeviceTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit DeviceTreeWidget(QWidget *parent = nullptr);
    ~DeviceTreeWidget() override;

    // A new coupler with its profile defaults, appended as the last row and selected.
    NetworkAdapter::network_adapter_t newCoupler(const std::string &name, const std::string &ip,
                                                 int model_code);
    // Appends the coupler's row (without module rows) and makes it the only selected row.
    DeviceTreeWidgetItem *addCouplerItem(const NetworkAdapter::network_adapter_t &coupler);
    // Appends the module's row under the coupler row, labelled for its position there,
    // and expands the coupler row; the selection stays as it is.
    void addModuleItem(DeviceTreeWidgetItem *coupler_item, const BaseModule::base_module_t &module);
    // Appends the couplers with their module rows; the last one ends selected, with one
    // selection change for the whole list.
    void addCouplers(const QVector<NetworkAdapter::network_adapter_t> &couplers);

    // The couplers of the top-level rows in row order.
    QVector<NetworkAdapter::network_adapter_t> couplers() const;
    DeviceTreeWidgetItem *couplerItem(int index) const;
    // The first selected row, or null.
    DeviceTreeWidgetItem *selectedItem() const;

    // Clears every row's error flag and background.
    void resetErrors();
    // Clears the error flags only, leaving the colours for paintErrors to change where
    // they differ (a monitoring tick).
    void clearErrorFlags();
    // Colours every row by its error flag: couplers light green or red, modules
    // transparent or red.
    void paintErrors();

private:
    DeviceTreeWidgetItem *appendCouplerItem(const NetworkAdapter::network_adapter_t &coupler);
    void selectOnly(QTreeWidgetItem *item);

    template <typename Visit>
    void forEachItem(Visit visit);
};
