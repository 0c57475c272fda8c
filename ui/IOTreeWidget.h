#pragma once

#include "comm/modbus/IOTransfer.h"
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
// (column 2) and the project outputs (column 3), which the user edits in place. The
// transfers of its tab are IOTransferCommands.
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
    const ModuleList::module_list_t &catalog() const { return moduleCatalog; }

    // Rows of the current coupler: one per module.
    void showCoupler();
    // Rows of the current module by family, under a title row with `title`.
    void showModule(const QString &title);
    // Column-0 text of the title row; empty for an empty view.
    QString title() const;

    // Double-click handlers of the coupler view and the module view.
    void editCouplerRow(const QModelIndex &index);
    void editModuleRow(const QModelIndex &index);

    // Shows what a read of the coupler's process image or of the shown module gave in
    // column 2.
    void showCouplerImage(const NetworkAdapter::network_adapter_t &coupler,
                          const std::vector<IOTransfer::DigitalState> &states);
    void showModuleImage(const IOTransfer::ModuleImage &image);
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
    ModuleList::module_list_t moduleCatalog;
    QPointer<IOTreeWidgetItem> editingRow;
    QPointer<EnterReturnedQLineEdit> editor;
    LogTableWidget *logTable = nullptr;
};
