#include "export/ExportTagDlg.h"
#include "ui_ExportTagDlg.h"

#include "export/TagFileExporter.h"

#include <QListWidgetItem>

namespace {
// The row's coupler travels in the item's user data.
constexpr int CouplerRole = Qt::UserRole;
} // namespace

ExportTagDlg::ExportTagDlg(const std::vector<NetworkAdapter::network_adapter_t> &couplers,
                           const QString &folder, bool eds_mode, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ExportTagDlg>()), folder(folder), eds_mode(eds_mode)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    // The two option boxes belong to the EDS export.
    ui->pu_counter_mode_check->setVisible(eds_mode);
    ui->input_assembly_check->setVisible(eds_mode);
    if (!eds_mode) {
        for (const NetworkAdapter::network_adapter_t &coupler : couplers)
            addTagRow(coupler);
    }
}

ExportTagDlg::~ExportTagDlg() = default;

NetworkAdapter::network_adapter_t ExportTagDlg::coupler(const QListWidgetItem *item)
{
    return item->data(CouplerRole).value<NetworkAdapter::network_adapter_t>();
}

void ExportTagDlg::addTagRow(const NetworkAdapter::network_adapter_t &coupler)
{
    auto *item = new QListWidgetItem(coupler->displayName(), ui->listWidget);
    item->setData(CouplerRole, QVariant::fromValue(coupler));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
}

std::vector<NetworkAdapter::network_adapter_t> ExportTagDlg::checkedCouplers() const
{
    std::vector<NetworkAdapter::network_adapter_t> couplers;
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        const QListWidgetItem *item = ui->listWidget->item(row);
        if (item->checkState() == Qt::Checked)
            couplers.push_back(coupler(item));
    }
    return couplers;
}

void ExportTagDlg::on_OKButton_clicked()
{
    if (eds_mode)
        return;  // the EDS export is not part of the tag export
    TagFileExporter(folder, this).exportCouplers(checkedCouplers());
    accept();
}

void ExportTagDlg::on_CancelButton_clicked()
{
    reject();
}
