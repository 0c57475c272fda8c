#pragma once

#include <QTreeWidget>

// The "Power Information" view: the 5 V and 24 V figures of the selected coupler or module.
class PowerConsumptionWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit PowerConsumptionWidget(QWidget *parent = nullptr);
};
