#pragma once

#include <QTreeWidget>

// The "Address Map" view: the Modbus addresses of the selected coupler's I/O points and words.
class AddressTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit AddressTreeWidget(QWidget *parent = nullptr);
};
