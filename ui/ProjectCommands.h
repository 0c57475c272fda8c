#pragma once

#include "model/BaseModule.h"
#include "model/CouplerList.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "ui/DeviceViews.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

class DeviceTreeWidget;
class DeviceTreeWidgetItem;
class LogTableWidget;
class ProjectSession;
class TavrelOndrix;

// The main window's commands that build and keep the project: New, Open, Save, Save As,
// adding couplers and modules, deleting, moving and renaming tree rows, and the save
// question. The project lives in the window's tree and its session; a ProjectCommands is
// made for one command and works on the views and session it is given.
class ProjectCommands
{
    Q_DECLARE_TR_FUNCTIONS(TavrelOndrix)

public:
    ProjectCommands(TavrelOndrix *window, const DeviceViews &views, ProjectSession *session);

    void newProject();
    void open();
    // False only when a file was chosen and could not be written (a cancelled file dialog
    // is no failure).
    bool save();
    bool saveAs();
    void addNetworkAdapter();
    void addModule();
    void deleteItem();
    void moveUp() { move(-1); }
    void moveDown() { move(+1); }
    void rename();

    // Asks to save a modified, non-empty project. False: the user cancelled and the
    // calling command must stop.
    bool ask_save_modified();
    // Reads a project file into the tree; false leaves the tree as it was.
    bool load_project(const QString &path);
    // Writes the tree's project; false (reported in a box and the log) leaves the
    // modified flag set and the previous file whole.
    bool save_project(const QString &path);
    // Appends a module to the coupler of `coupler_item` and to the tree, within the
    // coupler's limits.
    void add_module_to_coupler(const BaseModule::base_module_t &module, DeviceTreeWidgetItem *coupler_item);
    void relabel_module_items(DeviceTreeWidgetItem *coupler_item);
    void relabel_coupler_items();

private:
    void move(int step);
    void clear_project();
    // The tree shows these couplers in place of the project, which counts as unmodified.
    void replace_project(const std::vector<NetworkAdapter::network_adapter_t> &couplers);
    QString start_folder() const;
    static void remember_folder(const QString &file);

    DeviceTreeWidget *tree() const;
    LogTableWidget *log() const;
    ModuleList::module_list_t module_list() const;
    CouplerList::coupler_list_t coupler_list() const;

    TavrelOndrix *window;
    DeviceViews views;
    ProjectSession *session;
};
