/*
 * Compares a coupler's modules in the project with those the station reports and shows only the
 * positions that differ. compare() reads the station's codes, compareRows() turns both lists into
 * rows without touching the dialog, and compare() then fills the table and reports the outcome. An
 * empty row list is the sign of equality. The comparison can run from the constructor and again
 * with each press of the button.
 */
#include "comm/dialogs/CompareOfflineDlg.h"
#include "ui_CompareOfflineDlg.h"

#include "base/LogTableWidget.h"
#include "comm/modbus/connection_exception.h"
#include "comm/modbus/device_checks.h"
#include "base/message_utils.h"

#include <QTableWidgetItem>

#include <algorithm>

// With compareAtOnce the station is read before the dialog is shown. If that read fails, the
// dialog can still be opened, with an empty table and the button to try again.
CompareOfflineDlg::CompareOfflineDlg(NetworkAdapter::network_adapter_t adapter_,
                                     std::shared_ptr<ModuleList> modules_, bool compareAtOnce,
                                     LogTableWidget *log_, QWidget *parent)
    : QDialog(parent), ui(new Ui::CompareOfflineDlg), adapter(std::move(adapter_)),
      modules(std::move(modules_)), log(log_)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    ui->tableWidget->setColumnWidth(0, 150);
    if (compareAtOnce)
        compare();
}

CompareOfflineDlg::~CompareOfflineDlg() = default;

void CompareOfflineDlg::on_CompareButton_clicked() { compare(); }

// Example: 33 project modules, 32 listed codes and unlisted 2 make 34 online positions. #33 exists
// in the project but has no known code, so it gets a row with "?"; #34 becomes "Non-exist offline"
// with "X" and "?". Matching positions give no row.
std::vector<CompareOfflineDlg::Row>
CompareOfflineDlg::compareRows(const NetworkAdapter &adapter, const std::vector<uint16_t> &online,
                               const ModuleList &catalog, int unlisted)
{
    std::vector<Row> rows;
    const int projectCount = int(adapter.modules.size());
    const int listedCount = int(online.size());
    const int onlineCount = listedCount + std::max(unlisted, 0);
    for (int i = 0; i < onlineCount; ++i) {
        const bool listed = i < listedCount;
        const QString onlineName = listed ? catalog.modelName(online[size_t(i)]) : QStringLiteral("?");
        if (i < projectCount) {
            const BaseModule::base_module_t &module = adapter.modules[size_t(i)];
            // The listed test must come first: it keeps the index inside online, and it makes a
            // position without a code count as different.
            if (!listed || module->productCode() != qint32(online[size_t(i)]))
                rows.push_back({module->label(i), module->modelName(), onlineName});
        } else {
            rows.push_back({tr("#%1: Non-exist offline").arg(i + 1), QStringLiteral("X"),
                            onlineName});
        }
    }
    // Runs only when the project has more modules than the station. With 3 against 2 it adds the
    // one row "#3: Non-exist online".
    for (int i = onlineCount; i < projectCount; ++i)
        rows.push_back({tr("#%1: Non-exist online").arg(i + 1),
                        catalog.modelName(adapter.modules[size_t(i)]->productCode()),
                        QStringLiteral("X")});
    return rows;
}

void CompareOfflineDlg::compare()
{
    QTableWidget *table = ui->tableWidget;
    // Cleared before the read, so a failed connection leaves no rows from an earlier comparison.
    table->setRowCount(0);

    // The station does not report the two built-in modules of the Kesto-R and Kesto-P.
    std::vector<uint16_t> online;
    // The two entries hold the built-in positions, so the first reported code lands at index 2, in
    // line with the project. They give no row only if those modules' productCode() equals this
    // value.
    if (adapter->hasBuiltInModules())
        online.assign(2, 0xFFFF);
    const size_t builtIn = online.size();
    int unlisted = 0;
    try {
        // The built-in entries are taken off before the counts are compared. Example: 34 reported
        // and 32 listed on a coupler with built-in modules give a list of 34 entries, 34 - 2 = 32,
        // and unlisted 2.
        const int reported = remote_io_utils::read_module_ids(adapter->ip, online);
        // A station reporting more than the codes it lists: the online check refuses it,
        // so the rows show the modules beyond the list too.
        unlisted = std::max(0, reported - int(online.size() - builtIn));
    } catch (const connection_exception &) {
        remote_io_utils::show_message_and_log(
            parentWidget(), QMessageBox::Critical,
            tr("Connection failed. Cannot connect to Target: %1").arg(adapter->displayName()), log);
        return;
    }

    const std::vector<Row> rows = compareRows(*adapter, online, *modules, unlisted);
    // The rows must exist before setItem(), which does not add any. The table takes ownership of
    // the items.
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        table->setItem(r, 0, new QTableWidgetItem(rows[size_t(r)].item));
        table->setItem(r, 1, new QTableWidgetItem(rows[size_t(r)].offline));
        table->setItem(r, 2, new QTableWidgetItem(rows[size_t(r)].online));
    }

    const bool equal = rows.empty();
    const QString text = equal
        ? tr("Comparision completed. Configuration is equal. Target: %1").arg(adapter->displayName())
        : tr("Comparision completed. Configuration is different. Target: %1")
              .arg(adapter->displayName());
    remote_io_utils::show_message_and_log(parentWidget(),
                                          equal ? QMessageBox::Information : QMessageBox::Warning,
                                          text, log);
}
