#include "comm/dialogs/CompareOfflineDlg.h"
#include "ui_CompareOfflineDlg.h"

#include "base/LogTableWidget.h"
#include "comm/modbus/connection_exception.h"
#include "comm/modbus/device_checks.h"
#include "base/message_utils.h"

#include <QTableWidgetItem>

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

std::vector<CompareOfflineDlg::Row>
CompareOfflineDlg::compareRows(const NetworkAdapter &adapter, const std::vector<uint16_t> &online,
                               const ModuleList &catalog)
{
    std::vector<Row> rows;
    const int projectCount = int(adapter.modules.size());
    const int onlineCount = int(online.size());
    for (int i = 0; i < onlineCount; ++i) {
        const QString onlineName = catalog.modelName(online[size_t(i)]);
        if (i < projectCount) {
            const BaseModule::base_module_t &module = adapter.modules[size_t(i)];
            if (module->productCode() != qint32(online[size_t(i)]))
                rows.push_back({module->label(i), module->modelName(), onlineName});
        } else {
            rows.push_back({tr("#%1: Non-exist offline").arg(i + 1), QStringLiteral("X"),
                            onlineName});
        }
    }
    for (int i = onlineCount; i < projectCount; ++i)
        rows.push_back({tr("#%1: Non-exist online").arg(i + 1),
                        catalog.modelName(adapter.modules[size_t(i)]->productCode()),
                        QStringLiteral("X")});
    return rows;
}

void CompareOfflineDlg::compare()
{
    QTableWidget *table = ui->tableWidget;
    table->setRowCount(0);

    // The station does not report the two built-in modules of the Kesto-R and Kesto-P.
    std::vector<uint16_t> online;
    if (adapter->hasBuiltInModules())
        online.assign(2, 0xFFFF);
    try {
        remote_io_utils::read_module_ids(adapter->ip, online);
    } catch (const connection_exception &) {
        remote_io_utils::show_message_and_log(
            parentWidget(), QMessageBox::Critical,
            tr("Connection failed. Cannot connect to Target: %1").arg(adapter->displayName()), log);
        return;
    }

    const std::vector<Row> rows = compareRows(*adapter, online, *modules);
    for (const Row &row : rows) {
        const int r = table->rowCount();
        table->insertRow(r);
        table->setItem(r, 0, new QTableWidgetItem(row.item));
        table->setItem(r, 1, new QTableWidgetItem(row.offline));
        table->setItem(r, 2, new QTableWidgetItem(row.online));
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
