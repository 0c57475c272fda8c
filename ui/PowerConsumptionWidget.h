#pragma once

#include "model/BaseModule.h"
#include "model/NetworkAdapter.h"

#include <QString>
#include <QTreeWidget>

// The "Power Information" view: the 5 V and 24 V figures of the selected coupler or module.
//
// Columns: 0 "Total Consumption(5V)", 1 "Total Consumption(24V)".
class PowerConsumptionWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit PowerConsumptionWidget(QWidget *parent = nullptr);
    ~PowerConsumptionWidget() override = default;

    // Adds one row: the module's own figures, or without a module the coupler's totals
    // (its own draw and every module's).
    void showPower(const NetworkAdapter::network_adapter_t &coupler,
                   const BaseModule::base_module_t &module = BaseModule::base_module_t());

    // "NA" for 0, else the watts in the shortest notation with up to 6 digits and "w".
    static QString powerText(double watts);
};
