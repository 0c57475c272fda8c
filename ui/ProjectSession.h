#pragma once

#include "model/BaseModule.h"
#include "model/CouplerList.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"

#include <QObject>
#include <QString>

// What the main window's commands share about the open project besides its tree: the two
// catalogs, the project file's path, the modified flag and the current coupler and module
// (the selected row's). The window owns it and hands it to its commands.
class ProjectSession : public QObject
{
    Q_OBJECT
public:
    ProjectSession(ModuleList::module_list_t modules, CouplerList::coupler_list_t couplers,
                   QObject *parent = nullptr);

    const ModuleList::module_list_t &moduleList() const { return modules; }
    const CouplerList::coupler_list_t &couplerList() const { return couplers; }

    // Empty: the project has no file yet.
    const QString &projectPath() const { return path; }
    void setProjectPath(const QString &projectPath);

    bool isModified() const { return modified; }
    void setModified(bool isModified = true);

    const NetworkAdapter::network_adapter_t &currentCoupler() const { return coupler; }
    const BaseModule::base_module_t &currentModule() const { return module; }
    // The coupler of the selected row and, for a module row, its module.
    void setCurrent(const NetworkAdapter::network_adapter_t &currentCoupler,
                    const BaseModule::base_module_t &currentModule = BaseModule::base_module_t());

Q_SIGNALS:
    void modifiedChanged(bool modified);
    void projectPathChanged(const QString &path);

private:
    ModuleList::module_list_t modules;
    CouplerList::coupler_list_t couplers;
    QString path;
    bool modified = false;
    NetworkAdapter::network_adapter_t coupler;
    BaseModule::base_module_t module;
};
