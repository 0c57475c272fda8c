#include "ui/AddressTreeWidget.h"

AddressTreeWidget::AddressTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnWidth(0, 250);
}
