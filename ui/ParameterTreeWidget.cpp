#include "ParameterTreeWidget.h"

ParameterTreeWidget::ParameterTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
}

void ParameterTreeWidget::setContext(bool *modified, LogTableWidget *log)
{
    this->modified = modified;
    this->log = log;
    setColumnWidth(0, 320);
    setColumnWidth(1, 120);
    setColumnWidth(2, 180);
    setColumnWidth(3, 180);
}
