#pragma once

#include "model/BaseModule.h"
#include "model/ModbusAddressTable.h"
#include "model/NetworkAdapter.h"
#include "model/ParameterMap.h"
#include "ui/ParameterTreeWidgetItem.h"

#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <boost/shared_ptr.hpp>

#include <optional>
#include <vector>

class ColumnFitter;
class EnterReturnedQLineEdit;
class ItemManager;
class LogTableWidget;

// The "Parameter" view: the profile parameters of the selected coupler or module with the
// values last read from the station (column 2) and the project values (column 3), which
// the user edits in place. What a parameter's rows look like is left to its item manager.
//
// Columns: 0 "Channel Name", 1 "Modbus Mapping", 2 "Online Value", 3 "Project Value".
class ParameterTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    using values_map_t = UploadedWords;  // words read, by parameter name

    explicit ParameterTreeWidget(QWidget *parent = nullptr);
    ~ParameterTreeWidget() override;

    // The main window's modified flag (may be null) and the log; sets the column widths.
    void setContext(bool *modified, LogTableWidget *log);

    // The device to show: a coupler, or a module of that coupler; both empty for nothing.
    void setCurrent(const NetworkAdapter::network_adapter_t &coupler,
                    const BaseModule::base_module_t &module = BaseModule::base_module_t());
    NetworkAdapter::network_adapter_t currentCoupler() const { return coupler; }
    BaseModule::base_module_t currentModule() const { return module; }

    // Builds the rows of the current device under a title row with `title`; the caller
    // clears the view first.
    void showParameters(const QString &title);
    // Column-0 text of the first top-level row; empty for an empty view.
    QString title() const;

    // The words read from the station, by parameter name, into column 2. Parameters not in
    // the map keep their texts.
    void showOnlineValues(const values_map_t &values);
    // The project values of the writable parameters into column 3.
    void showProjectValues();

    // Double-click: toggles a Bin cell or opens the line editor in column 3.
    void startEdit(const QModelIndex &index);
    // Click into column 1: opens the Modbus information of the row's register.
    void showMapping(const QModelIndex &index);
    // The address-table row of a clicked row, from its parent's and its own column-0 text
    // and its record's display name: the first row by display name, or, under a parent
    // whose text holds "#", the first of that label by name or by "name #channel".
    static std::optional<ModbusAddressEntry> findMappingEntry(const QList<ModbusAddressEntry> &entries,
                                                              const QString &parentText, const QString &rowText,
                                                              const QString &displayName);

    // The item manager for the entry's strategy kind; empty for an unknown kind.
    boost::shared_ptr<ItemManager> createManager(const ParameterEntry &entry);
    // Passes a menu choice of a "Broadcast" parameter to the I/O parameter editors.
    void broadcastChange(const QString &name, int channel, const QMap<QString, QString> &attributes);

    // Ends an open line editor by committing its text, as Return would; nothing when
    // none is open. Transfers and refreshes call it first, so no typed value is lost and
    // no editor points into rows that are about to go.
    void commitEdit();
    // Sets the main window's modified flag.
    void markModified();
    LogTableWidget *logTable() const { return log; }
    const ParameterMap &parameters() const { return parameterMap; }
    // The row whose line editor is open, or null.
    ParameterTreeWidgetItem *editingItem() const { return editingRow; }

    // Removes every row and the item managers; an open line editor is committed first.
    void clear();

public Q_SLOTS:
    // Ends the line editor: converts and stores its text, or logs why it was refused.
    void finishEdit();

Q_SIGNALS:
    // Asks the main window to read the shown parameters from the station again.
    void upload(bool is_monitoring);
    // The user changed a project value in the view.
    void edited();

private:
    ItemManager *managerOf(const QString &name) const;
    // Closes the line editor without storing its text.
    void closeEditor();
    void removeEditor(ParameterTreeWidgetItem *row);
    ParameterTreeWidgetItem *firstParameterRow() const;

    // Guarded: a row deleted under an open editor (the tree cleared directly) reads as null.
    QPointer<ParameterTreeWidgetItem> editingRow;
    bool *modified = nullptr;
    NetworkAdapter::network_adapter_t coupler;
    BaseModule::base_module_t module;
    ParameterMap parameterMap;
    QMap<QString, boost::shared_ptr<ItemManager>> managers;
    QStringList managerNames;  // insertion order of `managers`
    LogTableWidget *log = nullptr;
    ColumnFitter *column_fitter = nullptr;
    QPointer<EnterReturnedQLineEdit> editor;
};
