#pragma once

#include "ui/DeviceViews.h"

#include <QMainWindow>
#include <QModelIndex>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QActionGroup;
class DeviceTreeWidgetItem;
class Communicator;
class DeviceCommands;
class ProjectSession;
class StationMonitor;

namespace Ui {
class TavrelOndrix;
}

// The main window: menus, tool bar, the project and log docks, the four view tabs, and
// the rules that enable the actions by selection, tab and monitoring state.
class TavrelOndrix : public QMainWindow
{
    Q_OBJECT
public:
    explicit TavrelOndrix(const QString &language_code, QWidget *parent = nullptr);
    ~TavrelOndrix() override;

    // The start state of the actions (construction, New, deleting the last coupler).
    void reset_actions();
    // The rules after a selection or tab change, and after the commands.
    void update_actions();
    // The state while monitoring runs.
    void set_monitoring_actions();
    // Refills the shown tab for the selected row and narrows the transfer actions to it.
    void refresh_current_tab();
    // Keeps the project file's path and shows its file name in the title; empty: no file.
    void set_project_path(const QString &path);

    // Re-reads the values shown for the selected row (the parameter view's upload signal).
    bool upload_current(bool is_monitoring);
    void stop_monitoring();
    StationMonitor *stationMonitor() const { return station_monitor.get(); }

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void on_actionNetwork_Adapter_triggered();
    void on_actionModule_triggered();
    void on_actionDelete_triggered();
    void on_actionMove_Up_triggered();
    void on_actionMove_Down_triggered();
    void on_device_treeWidget_itemSelectionChanged();
    void on_actionRename_triggered();
    void on_actionAutomatic_Scan_triggered();
    void on_actionDownload_triggered();
    void on_actionUpload_triggered();
    void on_actionStart_Monitoring_triggered();
    void on_actionStop_Monitoring_triggered();
    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    void on_actionSave_As_triggered();
    void on_actionSave_triggered();
    // Double-clicks into the I/O view edit the rows of the selected coupler or module.
    void on_process_image_treeWidget_doubleClicked(const QModelIndex &index);
    void on_actionCompare_with_Offline_triggered();
    void on_actionChange_IP_triggered();
    void on_tabWidget_currentChanged(int index);
    void on_actionModbus_triggered();
    void on_actionLog_View_triggered(bool checked);
    void on_actionProject_Window_triggered(bool checked);
    void on_log_dockWidget_visibilityChanged(bool visible);
    void on_device_dockWidget_visibilityChanged(bool visible);
    // Clicks and double-clicks into the parameter view count only while a project-tree row is
    // selected.
    void on_parameter_treeWidget_doubleClicked(const QModelIndex &index);
    void on_mainToolBar_visibilityChanged(bool visible);
    void on_actionToolbar_triggered(bool checked);
    void on_actionChange_IP_Offline_triggered();
    void on_actionExport_Tag_triggered();
    void on_actionExport_EDS_triggered();
    void on_actionExport_PLCopenXML_triggered();
    void on_actionDownload_All_triggered();
    void on_actionUpload_All_triggered();
    void on_actionMonitoring_Once_triggered();
    void on_actionTemperature_Mapping_triggered();
    // The high-speed output test dialog of the current (Kesto-P) coupler.
    void on_actionHigh_Speed_Setting_triggered();
    // Clicks into the parameter view: see the double-click above.
    void on_parameter_treeWidget_clicked(const QModelIndex &index);
    void on_actionSpecial_Commands_triggered();
    void on_actionAbout_triggered();
    void log_tableWidget_customMenuRequested(const QPoint &point);
    void upload_monitoring();
    void change_language();

private:
    // Actions that act on the selected row (or its coupler).
    void set_item_actions_enabled(bool enabled);
    void apply_module_rules(DeviceTreeWidgetItem *item);
    void apply_coupler_rules(DeviceTreeWidgetItem *item);
    void apply_editing_rules(DeviceTreeWidgetItem *item);
    void build_tree_context_menu();
    void build_language_menu(const QString &code);
    void open_user_manual();

    Ui::TavrelOndrix *ui = nullptr;
    QAction *add_action = nullptr;
    QActionGroup *language_group = nullptr;
    QMap<QString, QAction *> language_actions;
    ProjectSession *session = nullptr;
    DeviceViews views;
    std::shared_ptr<Communicator> communicator;
    std::unique_ptr<DeviceCommands> device_commands;
    std::unique_ptr<StationMonitor> station_monitor;

    friend class TestTavrelOndrix;
};
