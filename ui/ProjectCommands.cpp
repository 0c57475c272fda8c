/*
 * Carries out the project commands on the tree, the detail views and the session. New and Open
 * first settle unsaved changes, and only then is the shown project replaced. Changes to modules go
 * to the coupler object first and to the tree rows after it; then the session is marked modified
 * and the window is told to update. A module row's position doubles as its index in the coupler's
 * module list, so both must keep the same order. Loading and saving clear the modified flag only
 * once they have succeeded.
 */
#include "ui/ProjectCommands.h"

#include "ui/AddModuleDlg.h"
#include "ui/AddNetworkAdapterDlg.h"
#include "model/CouplerList.h"
#include "ui/DeviceTreeWidget.h"
#include "ui/NameInputDialog.h"
#include "base/LogTableWidget.h"
#include "model/ModuleList.h"
#include "model/Serializer.h"
#include "ui/TavrelOndrix.h"
#include "ui/ProjectSession.h"
#include "ui/AddressTreeWidget.h"
#include "ui/IOTreeWidget.h"
#include "ui/ParameterTreeWidget.h"
#include "model/add_module_exception.h"
#include "base/message_utils.h"
#include "model/parser_exception.h"
#include "model/remote_io_utils_project_file.h"

#include <QDir>
#include <QFileDialog>
#include <QSignalBlocker>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kFilePathKey = QStringLiteral("Settings/filepath");

QVector<NetworkAdapter::network_adapter_t> to_vector(const std::vector<NetworkAdapter::network_adapter_t> &couplers)
{
    return QVector<NetworkAdapter::network_adapter_t>(couplers.begin(), couplers.end());
}

int index_of(DeviceTreeWidgetItem *item)
{
    // A top-level row has no parent item, so its position comes from the tree instead.
    QTreeWidgetItem *parent = item->parent();
    return parent ? parent->indexOfChild(item) : item->treeWidget()->indexOfTopLevelItem(item);
}

} // namespace

ProjectCommands::ProjectCommands(TavrelOndrix *window, const DeviceViews &views, ProjectSession *session)
    : window(window), views(views), session(session)
{
}

DeviceTreeWidget *ProjectCommands::tree() const
{
    return views.tree;
}

LogTableWidget *ProjectCommands::log() const
{
    return views.log;
}

ModuleList::module_list_t ProjectCommands::module_list() const
{
    return session->moduleList();
}

CouplerList::coupler_list_t ProjectCommands::coupler_list() const
{
    return session->couplerList();
}

QString ProjectCommands::start_folder() const
{
    // A key that was never stored gives a null string, and the home directory is used then.
    const QString folder = QSettings().value(kFilePathKey).toString();
    return folder.isNull() ? QDir::homePath() : folder;
}

void ProjectCommands::remember_folder(const QString &file)
{
    QSettings().setValue(kFilePathKey, QFileInfo(file).absolutePath());
}

bool ProjectCommands::ask_save_modified()
{
    // An empty tree is never worth a question, even if the modified flag is set, for instance
    // after the last coupler was deleted.
    if (!session->isModified() || tree()->topLevelItemCount() == 0)
        return true;
    const auto answer = remote_io_utils::ask_question(window, QMessageBox::Warning,
                                                      tr("Project is modified. Do you want to save?"), true);
    // Cancel stops the caller. No falls through to the final return, so the caller goes on and the
    // changes are dropped.
    if (answer == QMessageBox::Cancel)
        return false;
    // A save that was attempted and failed keeps the project: going on would lose it.
    if (answer == QMessageBox::Yes && !save())
        return false;
    return true;
}

// Empties the four views only. The modified flag and the project path are left to the callers,
// since loading and starting anew treat the path differently.
void ProjectCommands::clear_project()
{
    tree()->clear();
    views.io->clear();
    views.parameters->clear();
    views.address->clear();
}

void ProjectCommands::newProject()
{
    if (!ask_save_modified())
        return;
    clear_project();
    // This has to follow the clearing: emptying the parameter view commits an open line editor,
    // and that edit belongs to the project being dropped.
    session->setModified(false);
    window->reset_actions();
    window->set_project_path(QString());
    log()->addLog(tr("New empty project is created."));
}

void ProjectCommands::open()
{
    if (!ask_save_modified())
        return;
    const QString file = QFileDialog::getOpenFileName(window, tr("Select Tavrel Ondrix Project to open"),
                                                      start_folder(),
                                                      tr("Ondrix Project(*.ondp);; All files (*.*)"));
    if (file.isEmpty())
        return;
    remember_folder(file);
    // The session's path changes only after a successful load. After a failure the old project
    // stays in the tree, and its path must stay with it, or the next Save would write it over the
    // file that could not be opened.
    if (load_project(file)) {
        window->set_project_path(file);
        log()->addLog(tr("Open project is completed. Path: %1").arg(file));
    } else {
        log()->addLog(tr("Open project is failed. Path: %1").arg(file));
    }
}

bool ProjectCommands::load_project(const QString &path)
{
    // The file is read completely into `content` before any view is touched, which is why the
    // early returns below leave the current project as it was.
    const auto content = remote_io_utils::read_project_file(path, module_list(), coupler_list());
    if (content.status == remote_io_utils::project_file_content::Newer) {
        remote_io_utils::show_message(window, QMessageBox::Critical,
                                      tr("Cannot open project file created by newer version %1, Current version: %2")
                                          .arg(QString::fromStdString(content.newer_version), Serializer::programVersion()));
        return false;
    }
    if (content.status != remote_io_utils::project_file_content::Read)
        return false;
    replace_project(content.couplers);
    return true;
}

void ProjectCommands::replace_project(const std::vector<NetworkAdapter::network_adapter_t> &couplers)
{
    {
        // The selection changes once, when the new rows are in.
        const QSignalBlocker hold(tree());
        clear_project();
    }
    // The blocker is gone by now, so adding the couplers can report the new selection. Without
    // couplers no row is added, and the actions are updated directly.
    if (couplers.empty())
        window->update_actions();
    else
        tree()->addCouplers(to_vector(couplers));
    // Comes last so that nothing done while the views are cleared and filled leaves the new
    // project marked as modified.
    session->setModified(false);
}

bool ProjectCommands::save()
{
    // A project without a file yet goes through the file dialog.
    if (session->projectPath().isEmpty())
        return saveAs();
    return save_project(session->projectPath());
}

bool ProjectCommands::saveAs()
{
    // A name typed without an extension still gets ".ondp" (and the replace question for that
    // file), so the saved project shows up under the Open dialog's filter.
    QFileDialog dialog(window, tr("Choose location to save project file"), start_folder(),
                       tr("Ondrix Project(*.ondp)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("ondp"));
    // A cancelled dialog saved nothing: callers about to drop the project must stop.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString file = dialog.selectedFiles().constFirst();
    if (file.isEmpty())
        return false;
    remember_folder(file);
    // A project whose file could not be written keeps the path it had.
    if (!save_project(file))
        return false;
    // From here on a plain Save writes to this file without asking.
    window->set_project_path(file);
    return true;
}

bool ProjectCommands::save_project(const QString &path)
{
    Serializer serializer(path);
    if (!serializer.write(tree()->couplers())) {
        remote_io_utils::show_message_and_log(window, QMessageBox::Critical,
                                              tr("Save project is failed. Path: %1").arg(path), log());
        return false;
    }
    // Reached only after a successful write, so a failed save still leads to the save question
    // later.
    session->setModified(false);
    log()->addLog(tr("Save project is completed. Path: %1").arg(path));
    return true;
}

void ProjectCommands::addNetworkAdapter()
{
    // The addresses already in the project are handed to the dialog, gathered afresh for each
    // call.
    std::vector<std::string> used_ips;
    for (const auto &coupler : tree()->couplers())
        used_ips.push_back(coupler->ip);

    AddNetworkAdapterDlg dialog(used_ips, coupler_list(), window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const auto coupler = tree()->newCoupler(dialog.title(), dialog.ipAddress(), dialog.productCode());
    session->setModified();

    // The built-in modules below go to the selected row, so this relies on newCoupler() leaving
    // the new coupler's row selected.
    DeviceTreeWidgetItem *item = tree()->selectedItem();
    // Every coupler gets built-in modules of its own, never the catalog's objects.
    for (const auto &built_in : dialog.builtInModules())
        add_module_to_coupler(built_in->clone(), item);

    log()->addLog(tr("Add network coupler successfully, Target: %1").arg(coupler->displayName()));
}

void ProjectCommands::addModule()
{
    DeviceTreeWidgetItem *item = tree()->selectedItem();
    if (!item)
        return;
    // The selection may be a module row; its top item is the coupler that takes the new module.
    DeviceTreeWidgetItem *coupler_item = item->topItem();

    AddModuleDlg dialog(module_list(), window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An empty result adds nothing and leaves the modified flag alone.
    if (const auto module = dialog.createModule())
        add_module_to_coupler(module, coupler_item);
}

void ProjectCommands::add_module_to_coupler(const BaseModule::base_module_t &module,
                                            DeviceTreeWidgetItem *coupler_item)
{
    if (!coupler_item)
        return;
    const auto coupler = coupler_item->coupler();
    if (!coupler)
        return;
    // The coupler decides first whether it takes the module. If it throws, the function returns
    // before a row is added, so the tree doesn't show a module the coupler doesn't hold.
    try {
        coupler->addModule(module);
    } catch (const add_module_exception &e) {
        remote_io_utils::show_message(window, QMessageBox::Warning,
                                      tr("Failed to add module \"%1\". %2").arg(module->userName(), e.message()));
        return;
    }
    tree()->addModuleItem(coupler_item, module);
    session->setModified();
    window->refresh_current_tab();
}

void ProjectCommands::deleteItem()
{
    DeviceTreeWidgetItem *item = tree()->selectedItem();
    if (!item)
        return;
    // Copied before the row is deleted, because both the question and the log entry need it.
    const QString text = item->text(0);
    if (remote_io_utils::ask_question(window, QMessageBox::Question, tr("Do you really want to delete %1?").arg(text))
        != QMessageBox::Yes)
        return;
    log()->addLog(tr("Delete item successfully, Target: %1").arg(text));

    {
        // The actions and the shown tab follow once, below.
        const QSignalBlocker hold(tree());
        if (item->isModule()) {
            DeviceTreeWidgetItem *coupler_item = item->parentItem();
            // The coupler must give up the module while the row still exists, since the row is
            // what supplies it.
            if (const auto coupler = coupler_item ? coupler_item->coupler() : nullptr)
                coupler->removeModule(item->module());
            delete item;
            // Labels depend on the position, so the rows after the deleted one need new ones: with
            // rows 0 to 3, deleting row 1 turns row 2 into row 1.
            relabel_module_items(coupler_item);
        } else {
            // Deleting a tree item also takes it out of the tree and deletes its child rows, so
            // the module rows go with their coupler.
            delete item;
        }
    }

    if (tree()->topLevelItemCount() == 0) {
        // The session would otherwise go on holding the deleted coupler as the current one.
        session->setCurrent(nullptr);
        window->reset_actions();
    }
    window->update_actions();
    session->setModified();
}

void ProjectCommands::move(int step)
{
    DeviceTreeWidgetItem *item = tree()->selectedItem();
    if (!item)
        return;
    const int index = index_of(item);
    // Moving up from position 2 gives target 1. At either end the target falls outside the range,
    // and the checks below return before anything has changed.
    const int target = index + step;
    // The row leaves and comes back selected: the actions and the shown tab follow once, below.
    const QSignalBlocker hold(tree());

    if (item->isModule()) {
        DeviceTreeWidgetItem *coupler_item = item->parentItem();
        const auto coupler = coupler_item ? coupler_item->coupler() : nullptr;
        if (!coupler || target < 0 || target >= coupler_item->childCount())
            return;
        // The module list is changed in step with the rows, because relabelling and renaming pair
        // row k with module k.
        if (step < 0)
            coupler->moveModuleUp(index);
        else
            coupler->moveModuleDown(index);
        coupler_item->takeChild(index);
        // The target still fits after the row was taken out: moving A down in A, B, C takes it
        // from 0, leaves B, C, and inserting at 1 gives B, A, C.
        coupler_item->insertChild(target, item);
        relabel_module_items(coupler_item);
    } else {
        if (target < 0 || target >= tree()->topLevelItemCount())
            return;
        // Taking a row out of the tree forgets whether it was expanded.
        const bool expanded = item->isExpanded();
        tree()->takeTopLevelItem(index);
        tree()->insertTopLevelItem(target, item);
        item->setExpanded(expanded);
    }
    // Leaves the moved row as the only selected one, so repeated moves act on the same item.
    tree()->clearSelection();
    item->setSelected(true);

    window->update_actions();
    session->setModified();
}

void ProjectCommands::rename()
{
    DeviceTreeWidgetItem *item = tree()->selectedItem();
    if (!item)
        return;
    DeviceTreeWidgetItem *coupler_item = item->topItem();
    const auto coupler = coupler_item->coupler();
    if (!coupler)
        return;
    BaseModule::base_module_t module;
    if (item->isModule()) {
        // The module is looked up by its row position, and the range check covers a row without a
        // counterpart in the list.
        const int index = index_of(item);
        if (index < 0 || index >= int(coupler->modules.size()))
            return;
        module = coupler->modules.at(size_t(index));
    }

    NameInputDialog dialog(window);
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(QCoreApplication::applicationName());
    dialog.setLabelText(tr("New name:"));
    // Offers the bare name for editing, not the composed text that the row shows.
    dialog.setTextValue(module ? module->userName() : QString::fromStdString(coupler->name));
    dialog.resize(300, 100);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.textValue();
    if (name.isEmpty()) {
        remote_io_utils::show_message(window, QMessageBox::Warning, tr("Name cannot be empty."));
        return;
    }

    if (module) {
        module->setUserName(name);
        // The row text is built by the module from its name and position, so it is regenerated
        // rather than set to the typed name.
        relabel_module_items(coupler_item);
    } else {
        coupler->name = name.toStdString();
        coupler_item->setText(0, coupler->displayName());
    }
    window->refresh_current_tab();
    session->setModified();
}

void ProjectCommands::relabel_module_items(DeviceTreeWidgetItem *coupler_item)
{
    if (!coupler_item)
        return;
    const auto coupler = coupler_item->coupler();
    if (!coupler)
        return;
    // Stops at the shorter of the two, so neither a surplus row nor a surplus module is accessed
    // out of range.
    for (int k = 0; k < coupler_item->childCount() && k < int(coupler->modules.size()); ++k)
        coupler_item->child(k)->setText(0, coupler->modules.at(size_t(k))->label(k));
}

void ProjectCommands::relabel_coupler_items()
{
    for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
        // A row without a coupler keeps its text.
        DeviceTreeWidgetItem *item = tree()->couplerItem(i);
        if (item && item->coupler())
            item->setText(0, item->coupler()->displayName());
    }
}
