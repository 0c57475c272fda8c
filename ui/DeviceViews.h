#pragma once

class AddressTreeWidget;
class DeviceTreeWidget;
class IOTreeWidget;
class LogTableWidget;
class ParameterTreeWidget;
class PowerConsumptionWidget;
class QTabWidget;
class QWidget;

// The main window's widgets that the device commands and monitoring read and fill.
struct DeviceViews
{
    QWidget *window = nullptr;  // parent of every box and dialog
    DeviceTreeWidget *tree = nullptr;
    QTabWidget *tabs = nullptr;
    IOTreeWidget *io = nullptr;
    AddressTreeWidget *address = nullptr;
    ParameterTreeWidget *parameters = nullptr;
    PowerConsumptionWidget *power = nullptr;
    LogTableWidget *log = nullptr;
};
