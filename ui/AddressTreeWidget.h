#pragma once

#include "model/BaseModule.h"
#include "model/NetworkAdapter.h"

#include <QTreeWidget>

// The "Address Map" view: the Modbus addresses of the selected coupler's I/O points and words.
//
// Columns: 0 "Slot# / Model", 1 "Ch#", 2 "Input Word(3x)", 3 "Input Bit(1x)",
// 4 "Output Word(4x)", 5 "Output Bit(0x)".
class AddressTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit AddressTreeWidget(QWidget *parent = nullptr);
    ~AddressTreeWidget() override = default;

    // Adds the rows of every module of the coupler to the (already cleared) view, under a
    // coupler row when no module is given; with a module only its rows stay visible, while
    // the addresses still count over every module before it.
    void showAddresses(const NetworkAdapter::network_adapter_t &coupler,
                       const BaseModule::base_module_t &module = BaseModule::base_module_t());
};
