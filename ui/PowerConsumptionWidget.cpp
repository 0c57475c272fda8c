#include "ui/PowerConsumptionWidget.h"

PowerConsumptionWidget::PowerConsumptionWidget(QWidget *parent)
    : QTreeWidget(parent)
{
}
