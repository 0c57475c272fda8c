#pragma once

#include "model/NetworkAdapter.h"
#include "ui/DeviceViews.h"

#include <QCoreApplication>

#include <memory>

class Communicator;
class ProjectSession;
class TavrelOndrix;

// The main window's network commands: the automatic scan, which fills the project with the
// couplers found on the network and their parameter values read from the stations, and the
// two IP change commands for the current coupler. A ScanCommands is made for one command
// and works on the views and session it is given.
class ScanCommands
{
    Q_DECLARE_TR_FUNCTIONS(TavrelOndrix)

public:
    ScanCommands(TavrelOndrix *window, const DeviceViews &views, ProjectSession *session,
                 std::shared_ptr<Communicator> communicator);

    void automaticScan();
    // Online: the coupler's settings are read and changed on the station (falling back to
    // the project when it cannot be reached); offline: the project's IP address only.
    void changeIp(bool online);

private:
    // Reads the coupler's and its modules' parameter values into their project values; a
    // failure has been reported and leaves the values the coupler was made with.
    void upload_values(const NetworkAdapter::network_adapter_t &coupler);

    TavrelOndrix *window;
    DeviceViews views;
    ProjectSession *session;
    std::shared_ptr<Communicator> communicator;
};
