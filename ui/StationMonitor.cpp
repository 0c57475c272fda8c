#include "ui/StationMonitor.h"

#include "base/LogTableWidget.h"
#include "base/message_utils.h"
#include "comm/dialogs/failure_reports.h"
#include "comm/dialogs/online_config_check.h"
#include "comm/modbus/IOTransfer.h"
#include "comm/modbus/ParameterTransfer.h"
#include "comm/modbus/connection_exception.h"
#include "comm/modbus/device_checks.h"
#include "comm/modbus/error_codes.h"
#include "comm/modbus/tvr_modbus.h"
#include "model/ParameterMap.h"
#include "ui/DeviceTreeWidget.h"
#include "ui/DeviceTreeWidgetItem.h"
#include "ui/IOTransferCommands.h"
#include "ui/IOTreeWidget.h"
#include "ui/ParameterTreeWidget.h"
#include "ui/ProjectSession.h"
#include "ui/TavrelOndrix.h"

#include <QPointer>
#include <QTabWidget>
#include <QtConcurrent>

#include <exception>
#include <set>
#include <string>

// One coupler's share of a tick: what to read, made on the GUI thread, and what the read
// gave, filled by its task.
struct StationRead
{
    enum ReRead { NoReRead, IoCoupler, IoModule, Parameters, ReReadRefused };

    // The job.
    QPointer<DeviceTreeWidgetItem> item;
    NetworkAdapter::network_adapter_t coupler;  // the project's, to match the results to
    // A copy of the coupler as the tick found it, which the task reads: after a stop the
    // reads go on while the user may change the project's coupler (its modules, its address).
    NetworkAdapter::network_adapter_t station;
    ReRead reRead = NoReRead;
    BaseModule::base_module_t module;  // the re-read module, or empty for the coupler
    ParameterMap map;                  // Parameters: the rows to read
    QString target;                    // Parameters: the coupler's display name
    // What the re-read belongs to: applied only while the same row and tab are shown.
    QPointer<DeviceTreeWidgetItem> selected;
    int tab = -1;

    // The result.
    bool connected = false;
    std::exception_ptr failure;  // anything but a connection failure of the error codes
    quint16 couplerCode = 0;
    std::vector<remote_io_utils::ModuleErrorCode> moduleCodes;
    IOTransfer::OnlineRead io;
    remote_io_utils::OnlineConfig config = remote_io_utils::OnlineConfig::Matches;
    std::exception_ptr parameterFailure;
    UploadedWords values;
    QStringList parameterLog;  // skipped rows of the parameter read

    // Runs on a pool thread: touches neither a widget nor the project.
    void read();
};

void StationRead::read()
{
    try {
        const tvr_modbus::ptr connection = tvr_modbus::connect(station->ip);
        couplerCode = remote_io_utils::read_coupler_error_code(connection);
        moduleCodes = remote_io_utils::read_module_error_codes(connection, *station);
        connected = true;
        // The re-read opens connections of its own while this one stays open.
        if (reRead == IoCoupler || reRead == IoModule) {
            io = IOTransfer::readOnline(station, module);
        } else if (reRead == Parameters) {
            try {
                ParameterTransfer transfer([this](const QString &line) { parameterLog << line; });
                config = transfer.uploadMap(station, module, map, values, target);
            } catch (...) {
                parameterFailure = std::current_exception();
            }
        }
    } catch (const connection_exception &) {
        connected = false;
    } catch (...) {
        failure = std::current_exception();
    }
}

StationMonitor::StationMonitor(TavrelOndrix *window, const DeviceViews &views, ProjectSession *session,
                               DeviceCommands *commands)
    : window(window), views(views), session(session), commands(commands)
{
    timer.setInterval(PeriodMs);
    QObject::connect(&timer, SIGNAL(timeout()), window, SLOT(upload_monitoring()));
    // Every station of a large project at once: a station that does not answer holds its
    // thread for a connect time.
    pool.setMaxThreadCount(32);
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, this, &StationMonitor::apply_reads);
}

StationMonitor::~StationMonitor()
{
    watcher.disconnect(this);
    watcher.waitForFinished();
    // The pool's threads may still be leaving the finished tasks.
    pool.waitForDone();
}

bool StationMonitor::isTicking() const
{
    return applying || watcher.isRunning() || !reads.empty();
}

void StationMonitor::start_command()
{
    QString error;
    if (!start_monitoring(error)) {
        const QString text = tr("Failed to start monitoring. %1").arg(error);
        views.log->addLog(text);
        remote_io_utils::show_message(views.window, QMessageBox::Critical, text);
    }
    window->refresh_current_tab();
}

void StationMonitor::stop_command()
{
    // A tick may stop monitoring itself while the question is open.
    if (remote_io_utils::ask_question(views.window, QMessageBox::Question,
                                      tr("Do you want to stop monitoring?"))
            != QMessageBox::No
        && running)
        stop_monitoring();
}

bool StationMonitor::start_monitoring(QString &error)
{
    const QVector<NetworkAdapter::network_adapter_t> couplers = views.tree->couplers();

    std::set<std::string> addresses;
    for (const NetworkAdapter::network_adapter_t &coupler : couplers) {
        if (!addresses.insert(coupler->ip).second) {
            error = tr("There has at least two network coupler has same IP. Target: %1")
                        .arg(coupler->displayName());
            stop_monitoring();
            return false;
        }
    }

    for (const NetworkAdapter::network_adapter_t &coupler : couplers) {
        try {
            if (!remote_io_utils::check_online_config(views.window, coupler, session->moduleList(), views.log, false)) {
                error = tr("Online setting is different to project setting. Target: %1")
                            .arg(coupler->displayName());
                stop_monitoring();
                return false;
            }
        } catch (const connection_exception &failure) {
            const NetworkAdapter::network_adapter_t target = failure.adapter() ? failure.adapter() : coupler;
            error = tr("Connection failed. Target: %1").arg(target->displayName());
            stop_monitoring();
            return false;
        }
    }

    running = true;
    window->set_monitoring_actions();
    timer.start();
    views.log->addLog(tr("Monitor is started."));
    return true;
}

void StationMonitor::stop_monitoring()
{
    running = false;
    timer.stop();
    // The reads of a running tick go on in the background (a slow station would hold the
    // window for their whole length) and what they give is dropped when they end.
    if (!applying && !reads.empty())
        drop_reads = true;
    window->update_actions();
    views.tree->resetErrors();
    views.log->addLog(tr("Monitoring is stopped."));
}

void StationMonitor::tick()
{
    // Reads still running, or a box of the last tick's results open in a nested event loop
    // in which the timer keeps firing: this tick is dropped, so reads and boxes never stack.
    if (isTicking())
        return;

    DeviceTreeWidget *tree = views.tree;
    DeviceTreeWidgetItem *selected = tree->selectedItem();
    const int tab = views.tabs->currentIndex();
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        DeviceTreeWidgetItem *item = tree->couplerItem(index);
        const NetworkAdapter::network_adapter_t coupler = item ? item->coupler() : nullptr;
        if (!coupler)
            continue;
        StationRead read;
        read.item = item;
        read.coupler = coupler;
        read.station = std::make_shared<NetworkAdapter>(*coupler);
        read.selected = selected;
        read.tab = tab;
        // Without a selected row nothing is shown that could be re-read.
        if (tab != DeviceCommands::AddressTab && tab != DeviceCommands::PowerTab
            && coupler == session->currentCoupler() && selected) {
            if (tab == DeviceCommands::IoTab) {
                if (selected->isCoupler())
                    read.reRead = StationRead::IoCoupler;
                else if (selected->isModule() && views.io->currentModule()) {
                    read.reRead = StationRead::IoModule;
                    read.module = views.io->currentModule();
                } else {
                    read.reRead = StationRead::ReReadRefused;
                }
            } else if (tab == DeviceCommands::ParameterTab) {
                read.module = selected->isModule() ? selected->module() : nullptr;
                if (selected->isModule() && !read.module) {
                    read.reRead = StationRead::ReReadRefused;
                } else {
                    read.reRead = StationRead::Parameters;
                    read.map = read.module ? makeModuleParameterMap(coupler, read.module)
                                           : makeAdapterParameterMap(coupler);
                    read.target = coupler->displayName();
                }
            } else {
                read.reRead = StationRead::ReReadRefused;
            }
        }
        reads.push_back(std::move(read));
    }
    if (reads.empty()) {
        tree->clearErrorFlags();
        tree->paintErrors();
        return;
    }
    watcher.setFuture(QtConcurrent::map(&pool, reads, [](StationRead &read) { read.read(); }));
}

void StationMonitor::apply_reads()
{
    if (drop_reads) {
        drop_reads = false;
        reads.clear();
        return;
    }
    if (reads.empty())
        return;
    applying = true;
    struct Reset
    {
        StationMonitor *monitor;
        ~Reset()
        {
            monitor->applying = false;
            monitor->reads.clear();
        }
    } reset{this};

    views.tree->clearErrorFlags();
    // A box opened by a result runs a nested event loop: the rows are held weakly and a row
    // that goes meanwhile is passed over.
    const std::vector<StationRead> done = std::move(reads);
    reads.clear();
    for (const StationRead &read : done)
        apply_read(read);
    views.tree->paintErrors();
}

void StationMonitor::apply_read(const StationRead &read)
{
    if (read.failure)
        std::rethrow_exception(read.failure);
    DeviceTreeWidgetItem *item = read.item;
    if (!item || item->coupler() != read.coupler)
        return;
    if (!read.connected) {
        remote_io_utils::report_connection_failure(views.window, read.coupler, views.log, true);
        item->setError(true);
        return;
    }
    const DeviceErrorCheck &errors = commands->errorCheck();
    const bool coupler_error = errors.apply_coupler_error(read.couplerCode, item);
    const bool module_error = errors.apply_module_errors(read.moduleCodes, item);
    bool error = coupler_error || module_error;

    // The shown values, when the same row and tab are still shown.
    const bool still_shown = read.selected && views.tree->selectedItem() == read.selected
        && views.tabs->currentIndex() == read.tab;
    switch (read.reRead) {
    case StationRead::NoReRead:
        break;
    case StationRead::ReReadRefused:
        error = true;
        break;
    case StationRead::IoCoupler:
    case StationRead::IoModule:
        if (still_shown
            && !IOTransferCommands(views.io, views.log)
                    .applyRead(read.io, read.coupler, read.reRead == StationRead::IoCoupler, true))
            error = true;
        break;
    case StationRead::Parameters: {
        if (!still_shown)
            break;
        for (const QString &line : read.parameterLog)
            views.log->addLog(line);
        // The parameter re-read reports as Upload does, and its failure stops monitoring.
        const bool done = remote_io_utils::report_device_access(
            views.window, read.coupler, session->moduleList(), views.log, false, [&read] {
                if (read.parameterFailure)
                    std::rethrow_exception(read.parameterFailure);
                return read.config;
            });
        if (done) {
            views.parameters->showOnlineValues(read.values);
        } else {
            stop_monitoring();
            error = true;
        }
        break;
    }
    }
    // The row may have gone while a box was open.
    if (read.item)
        read.item->setError(error);
}
