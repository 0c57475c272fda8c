#pragma once

#include "comm/modbus/IOTransfer.h"
#include "model/NetworkAdapter.h"

#include <QCoreApplication>

class DeviceTreeWidgetItem;
class IOTreeWidget;
class LogTableWidget;

// The transfers of the "IO / Modules" tab: writes the shown coupler's or module's project
// outputs to the station and reads the process image into the view, with the station check
// before and the boxes and log lines of their outcomes. The view only shows.
class IOTransferCommands
{
    // The texts belong to the view's tab.
    Q_DECLARE_TR_FUNCTIONS(IOTreeWidget)

public:
    IOTransferCommands(IOTreeWidget *view, LogTableWidget *log);

    // Writes the digital outputs of every module of the shown coupler as one coil block
    // from 0; true when written.
    bool downloadCouplerOutputs();
    // Writes the shown module's project outputs; true after the station check passed.
    bool downloadModuleOutputs();
    // Reads the shown device's inputs and outputs into the view: the whole coupler for a
    // coupler row, the shown module for a module row. Quiet: reports go to the log only.
    bool readOnline(DeviceTreeWidgetItem *item, const NetworkAdapter::network_adapter_t &coupler, bool quiet);
    // Reports and shows a read made before (possibly off the GUI thread) for the coupler
    // (`coupler_row`) or the view's module.
    bool applyRead(const IOTransfer::OnlineRead &read, const NetworkAdapter::network_adapter_t &coupler,
                   bool coupler_row, bool quiet);

private:
    void log(const QString &text) const;

    IOTreeWidget *view;
    LogTableWidget *logTable;
};
