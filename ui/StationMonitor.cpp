#include "ui/StationMonitor.h"

#include "ui/DeviceTreeWidget.h"
#include "ui/DeviceTreeWidgetItem.h"
#include "base/LogTableWidget.h"
#include "ui/ProjectSession.h"
#include "ui/TavrelOndrix.h"
#include "comm/modbus/connection_exception.h"
#include "comm/modbus/device_checks.h"
#include "comm/dialogs/online_config_check.h"
#include "comm/dialogs/failure_reports.h"
#include "base/message_utils.h"
#include "comm/modbus/tvr_modbus.h"

#include <QPointer>
#include <QTabWidget>

#include <set>
#include <string>

StationMonitor::StationMonitor(TavrelOndrix *window, const DeviceViews &views, ProjectSession *session,
                               DeviceCommands *commands)
    : window(window), views(views), session(session), commands(commands)
{
    timer.setInterval(PeriodMs);
    QObject::connect(&timer, SIGNAL(timeout()), window, SLOT(upload_monitoring()));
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
    if (remote_io_utils::ask_question(views.window, QMessageBox::Question,
                                      tr("Do you want to stop monitoring?"))
        != QMessageBox::No)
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
    window->update_actions();
    views.tree->resetErrors();
    views.log->addLog(tr("Monitoring is stopped."));
}

void StationMonitor::tick()
{
    // A box of the running tick (the online check of the parameter re-read) runs a nested
    // event loop in which the timer keeps firing: those ticks are dropped, so boxes never stack.
    if (ticking)
        return;
    ticking = true;
    struct Reset
    {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{ticking};

    DeviceTreeWidget *tree = views.tree;
    tree->resetErrors();
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        // Held weakly: a row that goes while a box is open is passed over.
        QPointer<DeviceTreeWidgetItem> item = tree->couplerItem(index);
        const NetworkAdapter::network_adapter_t coupler = item ? item->coupler() : nullptr;
        if (!coupler)
            continue;
        bool error = false;
        try {
            const tvr_modbus::ptr connection = tvr_modbus::connect(coupler->ip);
            error = commands->errorCheck().check_device_errors(connection, item);
            const int tab = views.tabs->currentIndex();
            // Without a selected row nothing is shown that could be re-read.
            if (tab != DeviceCommands::AddressTab && tab != DeviceCommands::PowerTab
                && coupler == session->currentCoupler() && tree->selectedItem()
                && !commands->upload_current(true))
                error = true;
        } catch (const connection_exception &) {
            remote_io_utils::report_connection_failure(views.window, coupler, views.log, true);
            error = true;
        }
        if (item)
            item->setError(error);
    }
    tree->paintErrors();
}
