#pragma once

#include "ui/DeviceErrorCheck.h"
#include "ui/DeviceViews.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "model/ParameterMap.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class AddressTreeWidget;
class Communicator;
class DeviceTreeWidget;
class DeviceTreeWidgetItem;
class IOTreeWidget;
class LogTableWidget;
class ParameterTreeWidget;
class PowerConsumptionWidget;
class ProjectSession;
class QTabWidget;
class QWidget;
class StationMonitor;

// The main window's commands that talk to a station or hand the project to a tool: the
// transfers of the selected project-tree row, Monitoring Once, Compare with Offline, Export
// Tag, Export PLCopenXML and the external Modbus test program; with them the refill of the shown tab and the
// re-read of the shown values. Every exchange opens its own connection.
class DeviceCommands
{
    // The texts are the main window's: its translations carry them.
    Q_DECLARE_TR_FUNCTIONS(TavrelOndrix)

public:
    enum Tab { IoTab = 0, AddressTab = 1, ParameterTab = 2, PowerTab = 3 };

    // The current coupler, the catalog and the modified flag are the session's.
    DeviceCommands(const DeviceViews &views, ProjectSession *session,
                   std::shared_ptr<Communicator> communicator);

    // Monitoring decides whether failures are quiet, and a failed re-read stops it.
    void setMonitor(StationMonitor *monitor) { this->monitor = monitor; }

    void download();
    void download_all();
    void upload();
    void upload_all();
    void monitoring_once();
    void compare_with_offline();
    void export_tag();
    void export_eds();
    void export_plcopenxml();
    // Starts "Brenvo.exe" beside the executable, when it is there, without waiting for it.
    void start_modbus_tool();

    // Fills the shown tab for the selected row (the window has set the actions for it).
    void refill_current_tab();
    // Re-reads the values shown for the selected row. A failed parameter re-read stops
    // monitoring (and logs so even when it was off).
    bool upload_current(bool is_monitoring);
    // Reads the selected row's parameters into the parameter view.
    bool reload_parameters();

    const DeviceErrorCheck &errorCheck() const { return errors; }
    static QString modbusToolPath();

private:
    // The folder question, then the export dialog in tag or EDS mode.
    void run_export_dialog(bool eds_mode);
    DeviceTreeWidgetItem *selected() const;
    // The project's couplers in tree order, for the exports.
    std::vector<NetworkAdapter::network_adapter_t> tree_couplers() const;
    int shownTab() const;
    bool monitoring() const;
    enum ErrorCheck { NoErrors, CouplerErrors, DeviceErrors };
    // Connects to the current coupler and logs the error codes the check names (the
    // coupler's, or also its modules'); false after reporting a connection failure.
    bool check_before_transfer(DeviceTreeWidgetItem *coupler_item, ErrorCheck check);
    // The start of Download and Upload: the selected row on a transfer tab, after the
    // coupler's error check for a coupler row; null when the command ends there.
    DeviceTreeWidgetItem *begin_transfer();
    bool read_parameters(DeviceTreeWidgetItem *item, UploadedWords &values);
    // A typed value not yet confirmed goes into the project before a transfer.
    void commit_open_editor();
    void mark_modified_if_changed(const QList<std::vector<quint16>> &before);

    // The I/O view's transfers; they come with the view's outputs.
    bool io_download_outputs(DeviceTreeWidgetItem *item);
    bool io_upload_outputs(DeviceTreeWidgetItem *item);
    bool io_read_online(DeviceTreeWidgetItem *item, bool quiet);
    void io_refill(DeviceTreeWidgetItem *item);

    DeviceViews views;
    ProjectSession *session;
    std::shared_ptr<Communicator> communicator;
    DeviceErrorCheck errors;
    StationMonitor *monitor = nullptr;
};
