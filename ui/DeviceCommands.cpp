/*
 * Carries out the commands on the selected device: transfers to and from the station, comparison,
 * export and refilling the shown tab. Most transfers follow one path: commit the open editor,
 * check that the station answers, let the communicator move the words, refresh the views and log
 * the outcome. The shown tab decides whether I/O outputs or parameters are meant. Project values
 * change only after a successful upload, and the session is marked modified only if the words
 * really differ.
 */
#include "ui/DeviceCommands.h"

#include "ui/AddressTreeWidget.h"
#include "comm/dialogs/Communicator.h"
#include "comm/dialogs/CompareOfflineDlg.h"
#include "ui/DeviceTreeWidget.h"
#include "ui/DeviceTreeWidgetItem.h"
#include "export/ExportTagDlg.h"
#include "export/ModelParameterSelectDlg.h"
#include "ui/IOTransferCommands.h"
#include "ui/IOTreeWidget.h"
#include "base/LogTableWidget.h"
#include "ui/ParameterTreeWidget.h"
#include "ui/PowerConsumptionWidget.h"
#include "base/ProgramFolder.h"
#include "ui/ProjectSession.h"
#include "ui/StationMonitor.h"
#include "comm/modbus/connection_exception.h"
#include "comm/dialogs/failure_reports.h"
#include "comm/modbus/tvr_modbus.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTabWidget>

#include <vector>

namespace {

// Every project word of the coupler and its modules, in a fixed order, to see whether an
// upload changed the project.
QList<std::vector<quint16>> project_words(const NetworkAdapter::network_adapter_t &coupler)
{
    QList<std::vector<quint16>> words;
    if (!coupler)
        return words;
    const auto add = [&words](const ProjectValueMap &values) {
        // A missing value adds an empty entry rather than none, so the entries keep their places
        // and a value that appears later counts as a change.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            words.append(it.value() ? it.value()->words() : std::vector<quint16>());
    };
    add(coupler->couplerParameterValues);
    add(coupler->channelParameterValues);
    for (const BaseModule::base_module_t &module : coupler->modules) {
        if (module)
            add(module->projectValues());
    }
    return words;
}

} // namespace

// The views and the session are used through plain pointers and must outlive this object, while
// the communicator is shared.
DeviceCommands::DeviceCommands(const DeviceViews &views, ProjectSession *session,
                               std::shared_ptr<Communicator> communicator)
    : views(views), session(session), communicator(std::move(communicator)), errors(views.log)
{
}

DeviceTreeWidgetItem *DeviceCommands::selected() const
{
    return views.tree->selectedItem();
}

int DeviceCommands::shownTab() const
{
    return views.tabs->currentIndex();
}

bool DeviceCommands::monitoring() const
{
    // Without a monitor object the answer is simply false.
    return monitor && monitor->isRunning();
}

void DeviceCommands::commit_open_editor()
{
    // Transfers call this before they start, so that a value still open in the parameter editor is
    // taken along.
    views.parameters->commitEdit();
}

void DeviceCommands::mark_modified_if_changed(const QList<std::vector<quint16>> &before)
{
    // `before` must come from project_words() for the same coupler, taken before the new values
    // were applied. An upload that brings equal words leaves the project unmodified.
    if (project_words(session->currentCoupler()) != before)
        session->setModified();
}

// True means that the station could be reached, not that it is free of errors: the findings of the
// error checks do not enter the result. The caller must have made sure that there is a current
// coupler. The item may be null only with a check that does not use it, as download_all() does
// with NoErrors.
bool DeviceCommands::check_before_transfer(DeviceTreeWidgetItem *coupler_item, ErrorCheck check)
{
    try {
        const tvr_modbus::ptr connection = tvr_modbus::connect(session->currentCoupler()->ip);
        if (check == CouplerErrors)
            errors.check_coupler_error(connection, coupler_item);
        else if (check == DeviceErrors)
            errors.check_device_errors(connection, coupler_item);
    } catch (const connection_exception &) {
        remote_io_utils::report_connection_failure(views.window, session->currentCoupler(), views.log, monitoring());
        return false;
    }
    return true;
}

// Only fills `values`; applying them to the project and showing them is left to the caller. An
// item that is neither module nor coupler gives false.
bool DeviceCommands::read_parameters(DeviceTreeWidgetItem *item, UploadedWords &values)
{
    if (!session->currentCoupler())
        return false;
    if (item->isModule()) {
        const BaseModule::base_module_t module = item->module();
        return module
            && communicator->uploadModule(views.window, session->currentCoupler(), module, values, session->moduleList(), false);
    }
    if (item->isCoupler())
        return communicator->uploadCoupler(views.window, session->currentCoupler(), values, session->moduleList(), false);
    return false;
}

// The common start of download() and upload(). Null tells the caller to stop without a log line,
// either because nothing fitting is selected or shown, or because the station did not answer.
DeviceTreeWidgetItem *DeviceCommands::begin_transfer()
{
    DeviceTreeWidgetItem *item = selected();
    if (!item || !session->currentCoupler())
        return nullptr;
    const int tab = shownTab();
    if (tab != IoTab && tab != ParameterTab)
        return nullptr;
    // Before the check, so the typed value is committed even if the connection then fails.
    commit_open_editor();
    // The error check runs for a coupler only; a module goes straight to its transfer.
    if (item->isCoupler() && !check_before_transfer(item, CouplerErrors))
        return nullptr;
    return item;
}

void DeviceCommands::download()
{
    DeviceTreeWidgetItem *item = begin_transfer();
    if (!item)
        return;
    const int tab = shownTab();

    bool done = false;
    if (tab == IoTab) {
        // The read-back runs only after a successful write, and the log reports completion only
        // when both went well. The parameter branches below follow the same pattern.
        done = io_download_outputs(item) && upload_current(false);
    } else if (item->isModule()) {
        done = item->module()
            && communicator->downloadModule(views.window, session->currentCoupler(), item->module(), session->moduleList())
            && reload_parameters();
    } else {
        done = communicator->downloadCoupler(views.window, session->currentCoupler(), session->moduleList())
            && reload_parameters();
    }
    views.log->addLog(done ? tr("Download parameters is completed. Target: %1").arg(item->text(0))
                           : tr("Download parameters is failed. Target: %1").arg(item->text(0)));
}

void DeviceCommands::download_all()
{
    // The transfer covers the whole coupler, but a selection is still needed, because the reload
    // afterwards reads the selected item.
    if (!selected() || !session->currentCoupler())
        return;
    commit_open_editor();
    // Only that the station answers.
    if (!check_before_transfer(nullptr, NoErrors))
        return;
    const bool done = communicator->downloadAll(views.window, session->currentCoupler(), session->moduleList())
        && reload_parameters();
    const QString target = session->currentCoupler()->displayName();
    views.log->addLog(done ? tr("Download parameters is completed. Target: %1 and it's modules").arg(target)
                           : tr("Download parameters is failed. Target: %1 and all it's modules").arg(target));
}

void DeviceCommands::upload()
{
    DeviceTreeWidgetItem *item = begin_transfer();
    if (!item)
        return;
    const int tab = shownTab();

    QString subject;
    bool done = false;
    if (tab == IoTab) {
        subject = tr("output bit/value");
        // The online values are read first; the outputs are taken over only when that succeeded.
        done = upload_current(false) && io_upload_outputs(item);
    } else {
        subject = tr("parameters");
        UploadedWords values;
        // Has to be taken before the values are applied, or the comparison would find no change.
        const QList<std::vector<quint16>> before = project_words(session->currentCoupler());
        done = read_parameters(item, values);
        // A failed read leaves the project and both value columns as they were.
        if (done) {
            if (item->isModule())
                applyUploadedModuleValues(session->currentCoupler(), item->module(), values);
            else
                applyUploadedAdapterValues(session->currentCoupler(), values);
            mark_modified_if_changed(before);
            views.parameters->showOnlineValues(values);
            // The project values have just been replaced, so their column is refreshed beside the
            // online one.
            views.parameters->showProjectValues();
        }
    }
    views.log->addLog(done ? tr("Upload %1 is completed. Target: %2").arg(subject, item->text(0))
                           : tr("Upload %1 is failed. Target: %2").arg(subject, item->text(0)));
}

void DeviceCommands::upload_all()
{
    DeviceTreeWidgetItem *item = selected();
    if (!item || !session->currentCoupler())
        return;
    commit_open_editor();
    // The top item stands for the coupler, so the check covers it even when a module is selected.
    if (!check_before_transfer(item->topItem(), DeviceErrors))
        return;

    UploadedWords coupler_values;
    UploadedModuleWords module_values;
    const QList<std::vector<quint16>> before = project_words(session->currentCoupler());
    const bool done = communicator->uploadAll(views.window, session->currentCoupler(), coupler_values,
                                              module_values, session->moduleList());
    // Nothing is applied unless the whole transfer succeeded, so a broken upload does not leave
    // the project half updated.
    if (done) {
        applyUploadedValues(session->currentCoupler(), coupler_values, module_values);
        mark_modified_if_changed(before);
        if (item->isModule()) {
            // The maps follow the coupler's modules, built-in terminals included.
            const int index = session->currentCoupler()->moduleIndex(item->module());
            // If the module is not found, or the upload brought no entry for it, the online column
            // is left unchanged.
            if (index >= 0 && index < module_values.size())
                views.parameters->showOnlineValues(module_values.at(index));
        } else {
            views.parameters->showOnlineValues(coupler_values);
        }
        views.parameters->showProjectValues();
    }
    const QString target = session->currentCoupler()->displayName();
    views.log->addLog(done ? tr("Upload parameteres is completed. Target: %1 and it's modules").arg(target)
                           : tr("Upload parameteres is failed. Target: %1 and it's modules").arg(target));
}

// Reads the shown tab once, without the editor commit and the connection check that the transfers
// make first. Tabs other than I/O and parameters are left without a log line.
void DeviceCommands::monitoring_once()
{
    DeviceTreeWidgetItem *item = selected();
    if (!item)
        return;
    QString subject;
    bool done = false;
    switch (shownTab()) {
    case IoTab:
        subject = tr("output bit");
        done = upload_current(false);
        break;
    case ParameterTab:
        subject = tr("parameters");
        done = reload_parameters();
        break;
    default:
        return;
    }
    views.log->addLog(done ? tr("Monitor %1 is completed. Target: %2").arg(subject, item->text(0))
                           : tr("Monitor %1 is failed. Target: %2").arg(subject, item->text(0)));
}

void DeviceCommands::compare_with_offline()
{
    if (!session->currentCoupler())
        return;
    CompareOfflineDlg dialog(session->currentCoupler(), session->moduleList(), false, views.log, views.window);
    // exec() returns only when the dialog is closed, so the dialog can live on the stack.
    dialog.exec();
}

std::vector<NetworkAdapter::network_adapter_t> DeviceCommands::tree_couplers() const
{
    const QVector<NetworkAdapter::network_adapter_t> couplers = views.tree->couplers();
    // Copies the handles in tree order into the container the export dialogs take.
    return {couplers.cbegin(), couplers.cend()};
}

void DeviceCommands::export_tag()
{
    run_export_dialog(false);
}

void DeviceCommands::export_eds()
{
    run_export_dialog(true);
}

// Serves both export commands; `eds_mode` is passed on to the dialog and changes nothing here.
void DeviceCommands::run_export_dialog(bool eds_mode)
{
    const std::vector<NetworkAdapter::network_adapter_t> couplers = tree_couplers();
    const QString folder = QFileDialog::getExistingDirectory(
        views.window, tr("Select directory to export tag"), QDir::homePath(), QFileDialog::ShowDirsOnly);
    // An empty path means that the folder choice was cancelled.
    if (folder.isEmpty())
        return;
    ExportTagDlg dialog(couplers, folder, eds_mode, views.window);
    dialog.exec();
}

void DeviceCommands::export_plcopenxml()
{
    ModelParameterSelectDlg dialog(tree_couplers(), views.window);
    dialog.exec();
}

QString DeviceCommands::modbusToolPath()
{
    return program_folder::path() + QStringLiteral("/Brenvo.exe");
}

void DeviceCommands::start_modbus_tool()
{
    // The address is added only when a coupler is current; otherwise the tool starts with the file
    // argument alone.
    QStringList arguments{QStringLiteral("-file"), QStringLiteral("Kesto.csv")};
    if (session->currentCoupler())
        arguments << QStringLiteral("-ip") << QString::fromStdString(session->currentCoupler()->ip);
    // The program is optional: without it the command does nothing. The argument list goes
    // to the program as it stands, never through a shell.
    const QString program = modbusToolPath();
    if (!QFileInfo(program).isFile())
        return;
    // The program folder is the working directory, so the relative file name is looked up there.
    // Being detached, the tool keeps running after this program ends.
    QProcess::startDetached(program, arguments, program_folder::path());
}

// Clears and fills only the shown tab, so it has to run again when the tab or the selection
// changes.
void DeviceCommands::refill_current_tab()
{
    DeviceTreeWidgetItem *item = selected();
    // Null for a coupler as well as for no selection; the branches test `item` to tell these
    // apart.
    const BaseModule::base_module_t module = item && item->isModule() ? item->module() : nullptr;
    switch (shownTab()) {
    case IoTab:
        io_refill(item);
        break;
    case AddressTab:
        views.address->clear();
        if (item)
            views.address->showAddresses(session->currentCoupler(), module);
        break;
    case ParameterTab:
        // clear() keeps a value still being typed: it belongs to the row shown so far.
        views.parameters->clear();
        if (!item) {
            // Drops the former coupler from the view, so that it does not stay current with
            // nothing selected.
            views.parameters->setCurrent(nullptr);
            break;
        }
        // Comes before showParameters(), which is given only the title and relies on the coupler
        // and module set here.
        views.parameters->setCurrent(session->currentCoupler(), module);
        views.parameters->showParameters(item->text(0));
        break;
    case PowerTab:
        views.power->clear();
        if (item)
            views.power->showPower(session->currentCoupler(), module);
        break;
    default:
        break;
    }
}

// Reads the online values of the selected item for the shown tab. `is_monitoring` reaches only the
// I/O read; the parameter branch does not look at it.
bool DeviceCommands::upload_current(bool is_monitoring)
{
    DeviceTreeWidgetItem *item = selected();
    if (!item)
        return false;
    switch (shownTab()) {
    case IoTab:
        return io_read_online(item, is_monitoring);
    case ParameterTab:
        if (reload_parameters())
            return true;
        // A failed parameter read ends a running monitor, so it does not go on to repeat the
        // failure.
        if (monitor)
            monitor->stop_monitoring();
        return false;
    default:
        return false;
    }
}

// Reads the selected item from the station and fills the online values only; the project values
// and the modified mark are not touched.
bool DeviceCommands::reload_parameters()
{
    DeviceTreeWidgetItem *item = selected();
    if (!item)
        return false;
    UploadedWords values;
    if (!read_parameters(item, values))
        return false;
    views.parameters->showOnlineValues(values);
    return true;
}

// The I/O tab's refill, online read and output transfers belong to the I/O view.
void DeviceCommands::io_refill(DeviceTreeWidgetItem *item)
{
    // Done before the item is looked at, so the view stays empty when nothing is selected.
    views.io->clear();
    if (item && item->isCoupler()) {
        // An empty module stands for the coupler as a whole. The current objects must be set
        // before the rows are shown.
        views.io->setCurrent(session->currentCoupler(), BaseModule::base_module_t(), session->moduleList());
        views.io->showCoupler();
    } else if (item && item->isModule()) {
        views.io->setCurrent(session->currentCoupler(), item->module(), session->moduleList());
        views.io->showModule(item->text(0));
    }
}

bool DeviceCommands::io_read_online(DeviceTreeWidgetItem *item, bool quiet)
{
    // The helper is made anew for each call and keeps nothing from one transfer to the next.
    return IOTransferCommands(views.io, views.log).readOnline(item, session->currentCoupler(), quiet);
}

bool DeviceCommands::io_download_outputs(DeviceTreeWidgetItem *item)
{
    // A coupler sends the outputs of the coupler view, a module those of the module view; any
    // other item gives false.
    if (item->isCoupler())
        return IOTransferCommands(views.io, views.log).downloadCouplerOutputs();
    return item->isModule() && IOTransferCommands(views.io, views.log).downloadModuleOutputs();
}

bool DeviceCommands::io_upload_outputs(DeviceTreeWidgetItem *item)
{
    if (item->isCoupler())
        views.io->uploadCouplerOutputs();
    else if (item->isModule())
        views.io->uploadModuleOutputs();
    // The two calls above report no result, so this says only whether the item was of a kind that
    // has outputs to take over.
    return item->isCoupler() || item->isModule();
}
