#include "PowerConsumptionWidget.h"

PowerConsumptionWidget::PowerConsumptionWidget(QWidget *parent)
    : QTreeWidget(parent)
{
}
