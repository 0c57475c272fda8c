#pragma once

#include "ui/DeviceCommands.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <vector>

class ProjectSession;
class TavrelOndrix;
struct StationRead;

// Monitoring of every station of the project: every 500 ms each coupler is connected, the
// error codes of the coupler and of its analog and temperature modules are logged, the
// values shown for the selected row are re-read when they belong to that coupler, and the
// project tree is coloured. The monitor owns its timer, whose timeouts reach the window's
// `upload_monitoring` slot.
//
// A tick reads every station at once off the GUI thread (one task and one connection of its
// own per coupler, so stations that do not answer cost one connect time, not one each) and
// then applies the results on the GUI thread in tree order: log lines, colours, shown
// values and boxes. A tick that comes while the reads of the last are still running, or
// while their results are applied (a box is open), is skipped.
class StationMonitor : public QObject
{
    Q_OBJECT

public:
    static constexpr int PeriodMs = 500;

    StationMonitor(TavrelOndrix *window, const DeviceViews &views, ProjectSession *session,
                   DeviceCommands *commands);
    // Waits for running reads.
    ~StationMonitor() override;

    bool isRunning() const { return running; }
    QTimer *monitorTimer() { return &timer; }
    // A tick's reads run or their results are being applied.
    bool isTicking() const;

    // Start Monitoring: a refused start is logged and shown in a critical box.
    void start_command();
    // Stop Monitoring: asks first; anything but No stops.
    void stop_command();

    // Checks the project and the stations and starts the timer; false with the reason in
    // `error` after stopping.
    bool start_monitoring(QString &error);
    // Stops the timer, clears the tree's colours and logs so, without waiting for reads
    // still running: their results are dropped when they end (until then isTicking() and
    // later ticks are skipped). Also when monitoring was off. Safe from inside a tick.
    void stop_monitoring();
    // Starts one pass over every coupler, unless one is still running.
    void tick();

private:
    void apply_reads();
    void apply_read(const StationRead &read);

    TavrelOndrix *window;
    DeviceViews views;
    ProjectSession *session;
    DeviceCommands *commands;
    QTimer timer;
    bool running = false;
    bool applying = false;
    bool drop_reads = false;  // the running tick's results come after a stop
    QThreadPool pool;
    std::vector<StationRead> reads;  // the running tick's, in tree order
    QFutureWatcher<void> watcher;

    friend class TestTavrelOndrix;
};
