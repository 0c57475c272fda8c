/*
 * Builds the main window and passes its menu, tree and tab events on to helpers that share the
 * views and the session. DeviceCommands and StationMonitor are kept until the window is destroyed;
 * ProjectCommands, ScanCommands and the dialogs are made for a single command. A change of row or
 * tab runs update_actions, which makes the selected device current in the session and then sets
 * the actions in layers, a later layer overriding an earlier one: row rules, monitoring or editing
 * rules, tab rules. The last layer also has DeviceCommands refill the shown tab.
 */
#include "ui/TavrelOndrix.h"
#include "ui_TavrelOndrix.h"

#include "ui/AboutDlg.h"
#include "ui/SpecialCommandDlg.h"

#include "comm/dialogs/Communicator.h"
#include "ui/DeviceCommands.h"
#include "ui/DeviceTreeWidgetItem.h"
#include "ui/ActionIcons.h"
#include "ui/ProfileLoader.h"
#include "model/ModbusAddressCollection.h"
#include "base/ProgramFolder.h"
#include "ui/ProjectCommands.h"
#include "ui/OndrixApplication.h"
#include "ui/ProjectSession.h"
#include "ui/ScanCommands.h"
#include "model/Serializer.h"
#include "ui/StationMonitor.h"
#include "ui/TreeStyleSheet.h"
#include "ui/language.h"
#include "tools/TemperatureDlg.h"
#include "base/message_utils.h"
#include "tools/KSTHsoExecuteDialog.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QUrl>

namespace {

// These must follow the page order of the form's tab widget: a page moved there would get another
// page's rules in refresh_current_tab.
const int io_tab_index = 0;
const int address_tab_index = 1;
const int param_tab_index = 2;
const int power_tab_index = 3;


} // namespace

// The icons are compiled into this static library; register them before first use.
// (Q_INIT_RESOURCE must stand outside any namespace.)
static void init_images()
{
    Q_INIT_RESOURCE(ondrix_images);
}

// The order of the steps matters. The form comes first because the communicator, the views and the
// connections take their widgets from it; the session needs both catalogs; the commands need the
// views, the session and the communicator; the monitor needs the commands.
TavrelOndrix::TavrelOndrix(const QString &language_code, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::TavrelOndrix)
{
    init_images();
    // The coupler profile is read while the form is built; on an error the program goes on
    // with what was read.
    ProfileLoader profile(program_folder::dataTypePath() + QStringLiteral("/Kesto.xml"));
    ui->setupUi(this);
    action_icons::set(*ui);
    if (const std::optional<QString> error = profile.finish())
        remote_io_utils::show_message(this, QMessageBox::Critical,
                                      tr("Parse Kesto.xml failed.") + QLatin1Char(' ') + *error);

    const auto module_list = std::make_shared<ModuleList>(program_folder::dataTypePath()
                                                          + QStringLiteral("/RemoteIOModules.csv"));
    const auto coupler_list = std::make_shared<CouplerList>(
        module_list, program_folder::dataTypePath() + QStringLiteral("/remote-io-coupler.csv"));
    // A Qt child of the window, so it is deleted after the destructor's body has ended the monitor
    // and the commands, which are given a plain pointer to it.
    session = new ProjectSession(module_list, coupler_list, this);
    // A path such as /work/line1 gives the title "<application name> : line1"; an empty path
    // leaves the name alone.
    connect(session, &ProjectSession::projectPathChanged, this, [this](const QString &path) {
        if (path.isEmpty())
            setWindowTitle(QCoreApplication::applicationName());
        else
            setWindowTitle(QCoreApplication::applicationName() + QStringLiteral(" : ")
                           + QFileInfo(path).fileName());
    });
    communicator = std::make_shared<Communicator>(ui->log_tableWidget);
    // A failure no command caught is logged here (OndrixApplication).
    OndrixApplication::setFailureLog(ui->log_tableWidget);

    tree_style_sheet::setBeforeFirstRows(ui->process_image_treeWidget);
    tree_style_sheet::setBeforeFirstRows(ui->parameter_treeWidget);
    // The views' in-place edits change the project.
    ui->process_image_treeWidget->setContext(nullptr, ui->log_tableWidget);
    ui->parameter_treeWidget->setContext(nullptr, ui->log_tableWidget);
    // The session is the context object of both connections, so Qt drops them when it goes.
    connect(ui->process_image_treeWidget, &IOTreeWidget::edited, session, [this] { session->setModified(); });
    connect(ui->parameter_treeWidget, &ParameterTreeWidget::edited, session, [this] { session->setModified(); });
    // The values are matched by position, so their order must follow the fields of DeviceViews.
    // Copies of this struct hold plain widget pointers and must not be used once the form is
    // deleted.
    views = DeviceViews{this, ui->device_treeWidget, ui->tabWidget, ui->process_image_treeWidget,
                        ui->address_map_treeWidget, ui->parameter_treeWidget,
                        ui->power_consumption_treeWidget, ui->log_tableWidget};
    // The monitor's constructor takes the commands, so they are made first; setMonitor then gives
    // them the monitor in return.
    device_commands = std::make_unique<DeviceCommands>(views, session, communicator);
    station_monitor = std::make_unique<StationMonitor>(this, views, session, device_commands.get());
    device_commands->setMonitor(station_monitor.get());
    connect(ui->parameter_treeWidget, &ParameterTreeWidget::upload, this, &TavrelOndrix::upload_current);

    // The project is still empty: only what makes sense without a coupler may be on until the
    // first update_actions.
    reset_actions();
    build_tree_context_menu();

    ui->log_tableWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->log_tableWidget, &QWidget::customContextMenuRequested, this,
            &TavrelOndrix::log_tableWidget_customMenuRequested);

    ui->log_tableWidget->addLog(tr("%1 is started. ProductVersion:%2")
                                    .arg(QCoreApplication::applicationName(),
                                         Serializer::programVersion()));
    // Rows of the catalogs that could not be used, once.
    for (const QString &warning : module_list->warnings() + coupler_list->warnings())
        ui->log_tableWidget->addLog(warning);

    build_language_menu(language_code);
}

TavrelOndrix::~TavrelOndrix()
{
    // Monitoring (and its reads) ends before the views it fills.
    station_monitor.reset();
    // The monitor holds a plain pointer to the commands, so it had to go before them; both go
    // before the form, whose widgets they use.
    device_commands.reset();
    delete ui;
}

// The state for an empty project: a coupler can be added, while whatever needs a coupler or a row
// is off. Open, Automatic Scan and the save actions are not in the list and keep their state.
// ScanCommands calls this when a scan leaves the tree empty.
void TavrelOndrix::reset_actions()
{
    ui->actionNetwork_Adapter->setEnabled(true);
    for (QAction *action : {ui->actionNew, ui->actionExport_Tag, ui->actionModule,
                            ui->actionMove_Down, ui->actionMove_Up, ui->actionDelete,
                            ui->actionRename, ui->actionChange_IP_Offline, ui->actionDownload,
                            ui->actionUpload, ui->actionDownload_All, ui->actionUpload_All,
                            ui->actionStart_Monitoring, ui->actionStop_Monitoring,
                            ui->actionMonitoring_Once, ui->actionCompare_with_Offline,
                            ui->actionChange_IP, ui->actionSpecial_Commands,
                            ui->actionTemperature_Mapping, ui->actionExport_PLCopenXML,
                            ui->actionExport_EDS, ui->actionHigh_Speed_Setting})
        action->setEnabled(false);
}

// The actions that need a selected row, switched as one group. update_actions uses it when no row
// is selected; with a row, the rule methods decide action by action.
void TavrelOndrix::set_item_actions_enabled(bool enabled)
{
    for (QAction *action : {ui->actionModule, ui->actionMove_Up, ui->actionMove_Down,
                            ui->actionDelete, ui->actionRename, ui->actionChange_IP_Offline,
                            ui->actionDownload, ui->actionDownload_All, ui->actionUpload,
                            ui->actionUpload_All, ui->actionMonitoring_Once,
                            ui->actionCompare_with_Offline, ui->actionChange_IP,
                            ui->actionSpecial_Commands, ui->actionTemperature_Mapping,
                            ui->actionHigh_Speed_Setting})
        action->setEnabled(enabled);
}

// Sets the session's current device first, because the rules below read the current coupler from
// it. The tab step must come last: with a module selected on the I/O tab and monitoring off,
// apply_editing_rules switches Upload All on and refresh_current_tab switches it off again.
void TavrelOndrix::update_actions()
{
    DeviceTreeWidgetItem *item = ui->device_treeWidget->selectedItem();
    if (item) {
        if (item->isModule()) {
            // A module row hangs under its coupler's row, which supplies the coupler to make
            // current. Without a parent the session keeps what it had.
            if (DeviceTreeWidgetItem *coupler_item = item->parentItem())
                session->setCurrent(coupler_item->coupler(), item->module());
            apply_module_rules(item);
        } else if (item->isCoupler()) {
            session->setCurrent(item->coupler());
            apply_coupler_rules(item);
        }
        const NetworkAdapter::network_adapter_t current_coupler = session->currentCoupler();
        // Asked of the coupler even when one of its modules is selected.
        ui->actionHigh_Speed_Setting->setEnabled(current_coupler
                                                 && current_coupler->hasHighSpeedOutput());
        // Set for both kinds of row, and not among the actions monitoring switches off, so
        // renaming stays possible while monitoring runs.
        ui->actionRename->setEnabled(true);
    } else {
        // Nothing selected (the row was deleted, or a click on empty space): the actions on
        // a row go off, while the rest still follows the project and the monitoring state.
        set_item_actions_enabled(false);
    }
    // The monitor is empty until late in the constructor; a call before that counts as not
    // monitoring.
    if (station_monitor && station_monitor->isRunning())
        set_monitoring_actions();
    else
        apply_editing_rules(item);
    refresh_current_tab();
}

// Needs the session's current coupler to be the one this row belongs to, as update_actions has set
// it. What is switched on here is a starting point that the monitoring and tab rules may take
// back.
void TavrelOndrix::apply_module_rules(DeviceTreeWidgetItem *item)
{
    const BaseModule::base_module_t module = item->module();
    ui->actionTemperature_Mapping->setEnabled(module && module->isTemperature());
    ui->actionModule->setEnabled(true);
    // A built-in terminal has a fixed place.
    if (module && module->isBuiltIn()) {
        ui->actionMove_Up->setEnabled(false);
        ui->actionMove_Down->setEnabled(false);
    } else {
        DeviceTreeWidgetItem *coupler_item = item->parentItem();
        // A row without a parent counts as the only one, position 0 of 1, which leaves both moves
        // off below.
        int index = coupler_item ? coupler_item->indexOfChild(item) : 0;
        int count = coupler_item ? coupler_item->childCount() : 1;
        // The two built-in terminals of Kesto-R and Kesto-P stay first; only the plug-in
        // modules after them move.
        const NetworkAdapter::network_adapter_t current_coupler = session->currentCoupler();
        if (current_coupler && current_coupler->hasBuiltInModules()) {
            index -= 2;
            count -= 2;
        }
        // With built-in terminals and five rows, the plug-in modules in rows 2 to 4 count as 0 to
        // 2 of 3. Row 2 cannot move up into the terminals, and row 4 is the last and cannot move
        // down.
        ui->actionMove_Up->setEnabled(count > 1 && index > 0);
        ui->actionMove_Down->setEnabled(count > 1 && index < count - 1);
    }
    for (QAction *action : {ui->actionUpload, ui->actionDownload, ui->actionDownload_All,
                            ui->actionMonitoring_Once})
        action->setEnabled(true);
}

// Couplers move among the top-level rows: of three, the first can only go down and the last only
// up, and a single one cannot move at all.
void TavrelOndrix::apply_coupler_rules(DeviceTreeWidgetItem *item)
{
    const int index = ui->device_treeWidget->indexOfTopLevelItem(item);
    const int count = ui->device_treeWidget->topLevelItemCount();
    ui->actionTemperature_Mapping->setEnabled(false);
    ui->actionModule->setEnabled(true);
    ui->actionMove_Up->setEnabled(count >= 2 && index > 0);
    ui->actionMove_Down->setEnabled(count > 1 && index < count - 1);
    for (QAction *action : {ui->actionUpload, ui->actionDownload, ui->actionDownload_All,
                            ui->actionMonitoring_Once})
        action->setEnabled(true);
}

// The state while monitoring is off. Together with the row rules it has to bring back what
// set_monitoring_actions switched off, so an action added to that list needs a place here or in
// the row rules too.
void TavrelOndrix::apply_editing_rules(DeviceTreeWidgetItem *item)
{
    const bool has_coupler = ui->device_treeWidget->topLevelItemCount() > 0;
    // These are switched on here but not off: with an empty tree they keep their state, and
    // reset_actions is what turns the exports off.
    if (has_coupler) {
        for (QAction *action : {ui->actionNew, ui->actionExport_Tag, ui->actionExport_PLCopenXML,
                                ui->actionExport_EDS})
            action->setEnabled(true);
    }
    ui->actionNetwork_Adapter->setEnabled(true);
    ui->actionOpen->setEnabled(true);
    ui->actionAutomatic_Scan->setEnabled(true);
    ui->actionStart_Monitoring->setEnabled(has_coupler);
    ui->actionStop_Monitoring->setEnabled(false);
    // Without a row the remaining actions stay off, as set_item_actions_enabled has just left
    // them.
    if (!item)
        return;
    ui->actionDownload_All->setEnabled(true);
    ui->actionUpload_All->setEnabled(true);
    const BaseModule::base_module_t module = item->module();
    // Couplers and plug-in modules can be deleted; a built-in terminal cannot be taken from its
    // coupler.
    ui->actionDelete->setEnabled(!(item->isModule() && module && module->isBuiltIn()));
    for (QAction *action : {ui->actionChange_IP_Offline, ui->actionCompare_with_Offline,
                            ui->actionChange_IP, ui->actionSpecial_Commands})
        action->setEnabled(true);
}

// While the timer runs, the project's structure and the addresses must stay as they were checked
// at the start, so the actions that change them go off. StationMonitor calls this directly after a
// start, without the row rules before it, so it does not count on an earlier state.
void TavrelOndrix::set_monitoring_actions()
{
    for (QAction *action : {ui->actionNew, ui->actionOpen, ui->actionNetwork_Adapter,
                            ui->actionModule, ui->actionMove_Up, ui->actionMove_Down,
                            ui->actionDelete, ui->actionChange_IP_Offline,
                            ui->actionStart_Monitoring, ui->actionAutomatic_Scan,
                            ui->actionCompare_with_Offline, ui->actionChange_IP,
                            ui->actionSpecial_Commands, ui->actionMonitoring_Once})
        action->setEnabled(false);
    ui->actionStop_Monitoring->setEnabled(true);
    // The transfers act on the selected row: without one they stay off.
    const bool has_item = ui->device_treeWidget->selectedItem() != nullptr;
    // This also switches them on, whatever the tab allows; the tab rules that follow take back
    // what does not fit the shown page.
    for (QAction *action : {ui->actionUpload, ui->actionUpload_All, ui->actionDownload,
                            ui->actionDownload_All})
        action->setEnabled(has_item);
}

// Fits the transfer actions to the shown tab and then refills it. The monitor and the IP commands
// also call it alone, when the shown values may have changed but the selection has not.
void TavrelOndrix::refresh_current_tab()
{
    const bool has_item = ui->device_treeWidget->selectedItem() != nullptr;
    switch (ui->tabWidget->currentIndex()) {
    case io_tab_index:
        // Only the single transfers remain on this tab. Their state is left as the earlier rules
        // set it.
        ui->actionDownload_All->setEnabled(false);
        ui->actionUpload_All->setEnabled(false);
        break;
    case address_tab_index:
    case power_tab_index:
        // These pages offer no transfer, so even what monitoring leaves on goes off.
        for (QAction *action : {ui->actionDownload, ui->actionDownload_All, ui->actionUpload,
                                ui->actionUpload_All, ui->actionMonitoring_Once})
            action->setEnabled(false);
        break;
    case param_tab_index:
        // Without a row there is nothing to transfer, and the actions stay as they were.
        if (has_item) {
            for (QAction *action : {ui->actionDownload, ui->actionDownload_All, ui->actionUpload,
                                    ui->actionUpload_All})
                action->setEnabled(true);
        }
        break;
    default:
        break;
    }
    // A call before the constructor has made the commands only sets the actions.
    if (device_commands)
        device_commands->refill_current_tab();
}

void TavrelOndrix::set_project_path(const QString &path)
{
    session->setProjectPath(path);
}

// The entries are the form's own actions, so the enabling rules above hold in this menu as well.
// Qt shows a widget's action list as its context menu under the ActionsContextMenu policy.
void TavrelOndrix::build_tree_context_menu()
{
    // The menu lives as long as the window, as the "Add" action that carries it.
    auto *add_menu = new QMenu(this);
    add_menu->addAction(ui->actionNetwork_Adapter);
    add_menu->addAction(ui->actionModule);
    // Kept in a member because change_language has to translate its text again.
    add_action = new QAction(tr("Add"), this);
    add_action->setMenu(add_menu);

    auto *separator = new QAction(this);
    separator->setSeparator(true);
    DeviceTreeWidget *tree = ui->device_treeWidget;
    tree->addAction(add_action);
    tree->addAction(separator);
    tree->addAction(ui->actionMove_Down);
    tree->addAction(ui->actionMove_Up);
    tree->addAction(ui->actionDelete);
    tree->addAction(ui->actionRename);
    tree->addAction(ui->actionChange_IP_Offline);
}

void TavrelOndrix::log_tableWidget_customMenuRequested(const QPoint &point)
{
    QMenu menu(this);
    QAction *clear = menu.addAction(tr("Clear Log"));
    // For a scrolling view the requested point is in viewport coordinates, so the viewport maps
    // it; the table itself would misplace the menu by its header and frame. A dismissed menu
    // returns null and ends here too.
    if (menu.exec(ui->log_tableWidget->viewport()->mapToGlobal(point)) != clear)
        return;
    if (remote_io_utils::ask_question(this, QMessageBox::Warning,
                                      tr("Are sure you want to delete logs?"))
        == QMessageBox::Yes)
        ui->log_tableWidget->setRowCount(0);
}

// Looks the code up whole and then by its first two letters: "zh_tw" is found as it stands,
// "de_at" falls back to "de", and a code that matches neither way gives "en".
void TavrelOndrix::build_language_menu(const QString &code)
{
    language_actions = {
        {QStringLiteral("zh_cn"), ui->actionChinese_Simplefied},
        {QStringLiteral("zh_tw"), ui->actionChinese_Tradition},
        {QStringLiteral("en"), ui->actionEnglish},
        {QStringLiteral("fr"), ui->actionFrench},
        {QStringLiteral("de"), ui->actionGerman},
        {QStringLiteral("it"), ui->actionItalian},
        {QStringLiteral("ja"), ui->actionJapanese},
        {QStringLiteral("ko"), ui->actionKorean},
        {QStringLiteral("pl"), ui->actionPolish},
        {QStringLiteral("ru"), ui->actionRussian},
        {QStringLiteral("es"), ui->actionSpanish},
        {QStringLiteral("tr"), ui->actionTurkish},
    };
    QString chosen = QStringLiteral("en");
    if (language_actions.contains(code))
        chosen = code;
    else if (language_actions.contains(code.left(2)))
        chosen = code.left(2);
    // The language settled on is saved, not the code passed in, so an unknown code is stored as
    // "en".
    save_language(chosen);
    // setChecked does not emit triggered, so ticking an entry in code never runs change_language.
    language_actions.value(chosen)->setChecked(true);

    language_group = new QActionGroup(this);
    // Ticking one language unticks the others, which also gives keyReleaseEvent a single checked
    // action to ask for.
    language_group->setExclusive(true);
    for (auto it = language_actions.cbegin(); it != language_actions.cend(); ++it) {
        language_group->addAction(it.value());
        // One slot serves all the languages and reads from this data which was chosen.
        it.value()->setData(it.key());
        connect(it.value(), &QAction::triggered, this, &TavrelOndrix::change_language);
    }
}

void TavrelOndrix::change_language()
{
    // Null when the slot is called directly and not through a signal; nothing is changed then.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString code = action->data().toString();
    if (!change_translation(code, true)) {
        remote_io_utils::show_message(this, QMessageBox::Critical,
                                      tr("Cannot load '%1' translation file.").arg(code));
        // Moves the tick away from the language that failed to load; the texts are set again below
        // in either case.
        language_actions.value(QStringLiteral("en"))->setChecked(true);
    }
    ui->retranslateUi(this);
    // retranslateUi knows only what the form made. This action was made in code, so its text is
    // set by hand.
    add_action->setText(tr("Add"));
}

void TavrelOndrix::on_device_treeWidget_itemSelectionChanged()
{
    update_actions();
}

void TavrelOndrix::on_tabWidget_currentChanged(int)
{
    // The full update is needed, not just refresh_current_tab: going from the address tab to the
    // I/O tab, Upload is off and the I/O rules do not touch it, so the row rules must switch it on
    // again.
    update_actions();
}

void TavrelOndrix::on_parameter_treeWidget_clicked(const QModelIndex &index)
{
    // The view belongs to the selected device, so a click without one is ignored.
    if (ui->device_treeWidget->selectedItem())
        ui->parameter_treeWidget->showMapping(index);
}

void TavrelOndrix::on_parameter_treeWidget_doubleClicked(const QModelIndex &index)
{
    if (ui->device_treeWidget->selectedItem())
        ui->parameter_treeWidget->startEdit(index);
}

void TavrelOndrix::on_process_image_treeWidget_doubleClicked(const QModelIndex &index)
{
    // The same view shows a coupler's rows or a module's, and the two are edited differently; the
    // selected row tells which is shown.
    DeviceTreeWidgetItem *item = ui->device_treeWidget->selectedItem();
    if (item && item->isCoupler())
        ui->process_image_treeWidget->editCouplerRow(index);
    else if (item && item->isModule())
        ui->process_image_treeWidget->editModuleRow(index);
}

void TavrelOndrix::on_actionLog_View_triggered(bool checked)
{
    // triggered comes from the user and not from setChecked, so the visibility slots below can set
    // the tick without calling back here.
    ui->log_dockWidget->setVisible(checked);
}

void TavrelOndrix::on_actionProject_Window_triggered(bool checked)
{
    ui->device_dockWidget->setVisible(checked);
}

void TavrelOndrix::on_actionToolbar_triggered(bool checked)
{
    ui->mainToolBar->setVisible(checked);
}

void TavrelOndrix::on_log_dockWidget_visibilityChanged(bool visible)
{
    // The dock can also be closed by its own button, so the tick follows the dock and not only the
    // menu.
    ui->actionLog_View->setChecked(visible);
}

void TavrelOndrix::on_device_dockWidget_visibilityChanged(bool visible)
{
    ui->actionProject_Window->setChecked(visible);
}

void TavrelOndrix::on_mainToolBar_visibilityChanged(bool visible)
{
    ui->actionToolbar->setChecked(visible);
}

void TavrelOndrix::open_user_manual()
{
    // The language part is fixed, so Ondrix_UserManual_en.pdf in the program folder is opened
    // whatever language is ticked.
    const QString manual = program_folder::path()
        + QStringLiteral("/Ondrix_UserManual_%1.pdf").arg(QStringLiteral("en"));
    QDesktopServices::openUrl(QUrl::fromLocalFile(manual));
}

void TavrelOndrix::keyReleaseEvent(QKeyEvent *event)
{
    // A held key can deliver repeated release events; only the real release counts, so one press
    // opens the manual once.
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    // The group is null until the language menu has been built, and F1 does nothing before that.
    if (event->key() == Qt::Key_F1 && language_group && language_group->checkedAction())
        open_user_manual();
    QMainWindow::keyReleaseEvent(event);
}

void TavrelOndrix::closeEvent(QCloseEvent *event)
{
    // Asked before the question about ending: a false answer keeps the window open at once, and
    // the second question is not put.
    if (!ProjectCommands(this, views, session).ask_save_modified()) {
        event->ignore();
        return;
    }
    if (remote_io_utils::ask_question(this, QMessageBox::Question, tr("Terminate application?"))
        == QMessageBox::Yes)
        event->accept();
    else
        event->ignore();
}

// Also reached from the parameter view's upload signal, so it is more than a menu handler; the
// result of DeviceCommands is passed on unchanged.
bool TavrelOndrix::upload_current(bool is_monitoring) { return device_commands->upload_current(is_monitoring); }
// The monitor calls update_actions on this window in turn, which brings the editing actions back.
void TavrelOndrix::stop_monitoring() { station_monitor->stop_monitoring(); }
void TavrelOndrix::on_actionDownload_triggered() { device_commands->download(); }
void TavrelOndrix::on_actionDownload_All_triggered() { device_commands->download_all(); }
void TavrelOndrix::on_actionUpload_triggered() { device_commands->upload(); }
void TavrelOndrix::on_actionUpload_All_triggered() { device_commands->upload_all(); }
void TavrelOndrix::on_actionMonitoring_Once_triggered() { device_commands->monitoring_once(); }
void TavrelOndrix::on_actionCompare_with_Offline_triggered() { device_commands->compare_with_offline(); }
void TavrelOndrix::on_actionExport_Tag_triggered() { device_commands->export_tag(); }
void TavrelOndrix::on_actionExport_EDS_triggered() { device_commands->export_eds(); }
void TavrelOndrix::on_actionExport_PLCopenXML_triggered() { device_commands->export_plcopenxml(); }
void TavrelOndrix::on_actionModbus_triggered() { device_commands->start_modbus_tool(); }

void TavrelOndrix::on_actionTemperature_Mapping_triggered()
{
    DeviceTreeWidgetItem *item = ui->device_treeWidget->selectedItem();
    const NetworkAdapter::network_adapter_t current_coupler = session->currentCoupler();
    // The dialog is given both the coupler and the module, so each must exist before it is made.
    if (!item || !item->isModule() || !item->module() || !current_coupler)
        return;
    TemperatureDlg dialog(current_coupler, item->module(), ui->log_tableWidget, this);
    dialog.set_module_list(session->moduleList());
    dialog.exec();
}

void TavrelOndrix::on_actionStart_Monitoring_triggered() { station_monitor->start_command(); }
void TavrelOndrix::on_actionStop_Monitoring_triggered() { station_monitor->stop_command(); }
// The monitor's timer is connected to this slot by name through SLOT(), so renaming it would still
// build but break the connection at run time.
void TavrelOndrix::upload_monitoring() { station_monitor->tick(); }

void TavrelOndrix::on_actionHigh_Speed_Setting_triggered()
{
    const NetworkAdapter::network_adapter_t current_coupler = session->currentCoupler();
    // Checks the same condition that enables the action, so a call by another way opens nothing.
    if (!current_coupler || !current_coupler->hasHighSpeedOutput())
        return;
    KSTHsoExecuteDialog dialog(current_coupler->ip, nullptr);
    dialog.exec();
}

void TavrelOndrix::on_actionSpecial_Commands_triggered()
{
    const NetworkAdapter::network_adapter_t current_coupler = session->currentCoupler();
    // Without a coupler the dialog would open with an empty list and nothing to send.
    if (!current_coupler)
        return;
    SpecialCommandDlg dialog(current_coupler, ui->log_tableWidget, this);
    dialog.exec();
}

void TavrelOndrix::on_actionAbout_triggered()
{
    AboutDlg dialog(this);
    dialog.exec();
}

// Each of these commands runs on a temporary that lasts until the end of the statement, nested
// dialogs included. Whatever must outlive a command therefore belongs in the session or the views.
void TavrelOndrix::on_actionNetwork_Adapter_triggered() { ProjectCommands(this, views, session).addNetworkAdapter(); }
void TavrelOndrix::on_actionModule_triggered() { ProjectCommands(this, views, session).addModule(); }
void TavrelOndrix::on_actionDelete_triggered() { ProjectCommands(this, views, session).deleteItem(); }
void TavrelOndrix::on_actionMove_Up_triggered() { ProjectCommands(this, views, session).moveUp(); }
void TavrelOndrix::on_actionMove_Down_triggered() { ProjectCommands(this, views, session).moveDown(); }
void TavrelOndrix::on_actionRename_triggered() { ProjectCommands(this, views, session).rename(); }
void TavrelOndrix::on_actionNew_triggered() { ProjectCommands(this, views, session).newProject(); }
void TavrelOndrix::on_actionOpen_triggered() { ProjectCommands(this, views, session).open(); }
void TavrelOndrix::on_actionSave_As_triggered() { ProjectCommands(this, views, session).saveAs(); }
void TavrelOndrix::on_actionSave_triggered() { ProjectCommands(this, views, session).save(); }
// The scan and IP commands also take a share of the communicator, so the window and the running
// command use the same one.
void TavrelOndrix::on_actionAutomatic_Scan_triggered() { ScanCommands(this, views, session, communicator).automaticScan(); }
void TavrelOndrix::on_actionChange_IP_triggered() { ScanCommands(this, views, session, communicator).changeIp(true); }
void TavrelOndrix::on_actionChange_IP_Offline_triggered() { ScanCommands(this, views, session, communicator).changeIp(false); }
