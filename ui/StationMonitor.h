#pragma once

#include "ui/DeviceCommands.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>

class ProjectSession;
class TavrelOndrix;

// Monitoring of every station of the project: every 500 ms each coupler is connected, the
// error codes of the coupler and of its analog and temperature modules are logged, the
// values shown for the selected row are re-read when they belong to that coupler, and the
// project tree is coloured. The monitor owns its timer, whose timeouts reach the window's
// `upload_monitoring` slot.
class StationMonitor
{
    Q_DECLARE_TR_FUNCTIONS(TavrelOndrix)

public:
    static constexpr int PeriodMs = 500;

    StationMonitor(TavrelOndrix *window, const DeviceViews &views, ProjectSession *session,
                   DeviceCommands *commands);

    bool isRunning() const { return running; }
    QTimer *monitorTimer() { return &timer; }

    // Start Monitoring: a refused start is logged and shown in a critical box.
    void start_command();
    // Stop Monitoring: asks first; anything but No stops.
    void stop_command();

    // Checks the project and the stations and starts the timer; false with the reason in
    // `error` after stopping.
    bool start_monitoring(QString &error);
    // Stops the timer, clears the tree's colours and logs so; also when
    // monitoring was off. Safe from inside a tick.
    void stop_monitoring();
    // One pass over every coupler. A tick that comes while another is still running (one
    // of its boxes is open) is skipped.
    void tick();

private:
    TavrelOndrix *window;
    DeviceViews views;
    ProjectSession *session;
    DeviceCommands *commands;
    QTimer timer;
    bool running = false;
    bool ticking = false;

    friend class TestTavrelOndrix;
};
