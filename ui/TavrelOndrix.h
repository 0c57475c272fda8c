#pragma once

#include "NetworkAdapter.h"

#include <QMainWindow>
#include <QMap>
#include <QString>

class QAction;
class QActionGroup;
class QTimer;
class DeviceTreeWidgetItem;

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

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void on_device_treeWidget_itemSelectionChanged();
    void on_tabWidget_currentChanged(int index);
    void on_actionLog_View_triggered(bool checked);
    void on_actionProject_Window_triggered(bool checked);
    void on_log_dockWidget_visibilityChanged(bool visible);
    void on_device_dockWidget_visibilityChanged(bool visible);
    void on_mainToolBar_visibilityChanged(bool visible);
    void on_actionToolbar_triggered(bool checked);
    void log_tableWidget_customMenuRequested(const QPoint &point);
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
    NetworkAdapter::network_adapter_t current_coupler;
    QTimer *monitor_timer = nullptr;
    QString project_path;
    QAction *add_action = nullptr;
    QActionGroup *language_group = nullptr;
    QMap<QString, QAction *> language_actions;
    bool modified = false;

    friend class TestTavrelOndrix;
};
