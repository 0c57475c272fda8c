#include "IOTreeWidget.h"

IOTreeWidget::IOTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnWidth(0, 200);
}

void IOTreeWidget::setContext(bool *modified, LogTableWidget *log)
{
    this->modified = modified;
    this->log = log;
}
