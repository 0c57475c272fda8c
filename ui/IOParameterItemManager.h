#pragma once

#include "ui/ItemManager.h"
#include "ui/ParameterTreeWidgetItem.h"

#include <QMap>
#include <QObject>
#include <QString>

class LogTableWidget;
class ModbusParameterAddress;
class QPushButton;
class QWidget;

// Per-channel I/O parameters of a module (strategy kind 5): one row per channel, whose
// project value is word `channel` of the module's value. Parameters with a reset command
// get a "Reset" button that sends the command for the channel to the station; a menu
// choice of a "Broadcast" parameter resets the listening parameters of the same channel.
class IOParameterItemManager : public QObject, public ItemManager
{
    Q_OBJECT
public:
    IOParameterItemManager(ParameterTreeWidget *view, LogTableWidget *log);
    ~IOParameterItemManager() override;

    void createItems(ParameterTreeWidgetItem *parent, const ParameterEntry &entry) override;
    void showOnlineValue(ParameterTreeWidgetItem *first, const std::vector<quint16> &words) override;
    void showProjectValue(ParameterTreeWidgetItem *first) override;
    // Skips the channel rows.
    ParameterTreeWidgetItem *nextItem(ParameterTreeWidgetItem *first) override;

    // One channel row under `parent`.
    void addChannelRow(ParameterTreeWidgetItem *parent, const BaseModule::base_module_t &module,
                       const ParameterEntry &entry, int channel);
    // A plain widget with the label (when not empty) and a "Reset" button for the row.
    QWidget *makeResetWidget(ParameterTreeWidgetItem *row, const QString &label);
    // The height a reset widget needs; the parameter view's rows are at least this tall.
    static int resetWidgetHeight();
    // The row's selection box, on word `index` of the module's project value.
    void showMenu(ParameterTreeWidgetItem *row);
    // The linked reset of this manager's row of `channel` after `name` changed to a choice
    // with these attributes.
    void listen(const QString &name, int channel, const QMap<QString, QString> &attributes);

    // The command a row's Reset button sends for `channel`: the record's "ResetCommand" plus
    // the channel. False (no button) when the command does not read, the sum does not fit
    // 16 bits, or the profile has no analog command register.
    static bool resetCommandFor(const ModbusParameterAddress &record, int channel, quint16 &command);

public Q_SLOTS:
    void reset_clicked();
    void value_change(int index);

private:
    static QPushButton *makeResetButton();
    ProjectValue::project_value_t projectValue(const QString &name) const;
    void showProjectWord(ParameterTreeWidgetItem *row);
    void sendReset(const ParameterTreeWidgetItem::Data &data);

    LogTableWidget *log = nullptr;
};
