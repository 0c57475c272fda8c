/*
 * Holds the project state the commands share and signals changes of path and modified flag,
 * storing the new value before emitting.
 */
#include "ui/ProjectSession.h"

ProjectSession::ProjectSession(ModuleList::module_list_t modules, CouplerList::coupler_list_t couplers,
                               QObject *parent)
    : QObject(parent), modules(std::move(modules)), couplers(std::move(couplers))
{
}

void ProjectSession::setProjectPath(const QString &projectPath)
{
    path = projectPath;
    Q_EMIT projectPathChanged(path);
}

void ProjectSession::setModified(bool isModified)
{
    // Setting the same state again emits nothing, so repeated edits signal once.
    if (modified == isModified)
        return;
    modified = isModified;
    Q_EMIT modifiedChanged(modified);
}

void ProjectSession::setCurrent(const NetworkAdapter::network_adapter_t &currentCoupler,
                                const BaseModule::base_module_t &currentModule)
{
    coupler = currentCoupler;
    // An omitted module clears the previous one.
    module = currentModule;
}
