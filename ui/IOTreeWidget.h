#pragma once

#include "model/BaseModule.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"

#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QTreeWidget>

class DeviceTreeWidgetItem;
class EnterReturnedQLineEdit;
class IOTreeWidgetItem;
class LogTableWidget;

// The "IO / Modules" view: the modules of the selected coupler, or the points, channels
// and motion words of the selected module, with the values last read from the station
// (column 2) and the project outputs (column 3), which the user edits in place. It also
// carries the output transfers of the device commands on its tab.
//
// Columns: 0 "Channel Name", 1 "Type", 2 "Online Value", 3 "Project Value".
class IOTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit IOTreeWidget(QWidget *parent = nullptr);
    ~IOTreeWidget() override;

    // A modified flag set when the user edits a value (may be null; `edited` tells too) and
    // the log.
    void setContext(bool *modified, LogTableWidget *log);
    // The device to show: a coupler, or a module of that coupler (empty for the coupler).
    void setCurrent(const NetworkAdapter::network_adapter_t &coupler, const BaseModule::base_module_t &module,
                    const ModuleList::module_list_t &catalog);
    NetworkAdapter::network_adapter_t currentCoupler() const { return coupler; }
    BaseModule::base_module_t currentModule() const { return module; }

    // Rows of the current coupler: one per module.
    void showCoupler();
    // Rows of the current module by family, under a title row with `title`.
    void showModule(const QString &title);
    // Column-0 text of the title row; empty for an empty view.
    QString title() const;

    // Double-click handlers of the coupler view and the module view.
    void editCouplerRow(const QModelIndex &index);
    void editModuleRow(const QModelIndex &index);

    // Writes the digital outputs of every module of the coupler as one coil block from 0;
    // true when written.
    bool downloadCouplerOutputs();
    // Writes the shown module's project outputs; true after the station check passed.
    bool downloadModuleOutputs();
    // Reads the shown device's inputs and outputs into column 2: the whole coupler for a
    // coupler row, the shown module for a module row. Quiet: reports go to the log only.
    bool readOnline(DeviceTreeWidgetItem *item, const NetworkAdapter::network_adapter_t &coupler, bool quiet);
    // The online outputs last read become the project outputs.
    void uploadCouplerOutputs();
    void uploadModuleOutputs();

    // The row whose editor is open, or null.
    IOTreeWidgetItem *editingItem() const;
    // Ends an open editor as Return would (storing or refusing its text); nothing when
    // none is open. Transfers call it first, so a typed value is not lost.
    void commitEdit();
    // Removes every row; an open editor's text is stored (or refused) first.
    void clear();

Q_SIGNALS:
    // The user changed a project value in the view.
    void edited();

public Q_SLOTS:
    // End an edit of the coupler view, an analog output, a motion output.
    void io_finishEdit();
    void analog_finishEdit();
    void motion_finishEdit();

private:
    void showDigitalModule();
    void showAnalogModule();
    void showMotionModule();
    QTreeWidgetItem *addTitleRow(const QString &title);
    IOTreeWidgetItem *addRow(QTreeWidgetItem *parent, const QString &name, const QString &type, qint32 index,
                             qint32 rowType);

    bool readCouplerOnline(const NetworkAdapter::network_adapter_t &coupler, bool quiet);
    // The shown module's inputs and outputs by family.
    bool readModuleOnline(const NetworkAdapter::network_adapter_t &coupler);
    // The station check before a write; false when it failed (it has reported).
    bool checkBeforeWrite();
    void showModuleProjectOutputs();

    // The rows below the title row; in the coupler view, the row of the module at `index`.
    QList<IOTreeWidgetItem *> rows() const;
    IOTreeWidgetItem *moduleRow(qint32 index) const;
    IOTreeWidgetItem *rowAt(const QModelIndex &index) const;

    void openEditor(IOTreeWidgetItem *row, void (IOTreeWidget::*finish)());
    // The open editor's text and row when the sender is that editor; false otherwise (a
    // second end-of-editing report after the editor was closed).
    bool takeEditor(QString &text, IOTreeWidgetItem *&row);
    void setModified();
    void log(const QString &text) const;

    bool *modified = nullptr;
    NetworkAdapter::network_adapter_t coupler;
    BaseModule::base_module_t module;
    ModuleList::module_list_t catalog;
    QPointer<IOTreeWidgetItem> editingRow;
    QPointer<EnterReturnedQLineEdit> editor;
    LogTableWidget *logTable = nullptr;
};
