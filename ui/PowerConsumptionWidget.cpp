/*
 * Turns the figures of a module, or of a coupler when no module is given, into one row of text.
 */
#include "ui/PowerConsumptionWidget.h"

PowerConsumptionWidget::PowerConsumptionWidget(QWidget *parent)
    : QTreeWidget(parent)
{
}

QString PowerConsumptionWidget::powerText(double watts)
{
    if (watts == 0.0)
        return QStringLiteral("NA");
    // For example, 12.5 becomes "12.5w" and 0.1234567 becomes "0.123457w".
    return QString::number(watts, 'g', 6) + QLatin1Char('w');
}

void PowerConsumptionWidget::showPower(const NetworkAdapter::network_adapter_t &coupler,
                                       const BaseModule::base_module_t &module)
{
    // With neither device there is nothing to read, so no row is added.
    if (!coupler && !module)
        return;
    const double power5V = module ? module->power5V() : coupler->powerConsumption5V();
    const double power24V = module ? module->power24V() : coupler->powerConsumption24V();
    auto *row = new QTreeWidgetItem(this);
    row->setText(0, powerText(power5V));
    row->setText(1, powerText(power24V));
}
