/*
 * Runs the export dialog in one of two modes fixed at construction. Both modes keep the coupler in
 * each list item's user data, so a row leads back to its coupler without a parallel list. Tag rows
 * use the item's own check box, while EDS rows carry a widget whose parts are found again by
 * object name. In EDS mode, on_eds_device_checked keeps at most one row selected and decides
 * whether the export button and the enhancement option can be used. exportEds then reads the row
 * and the options and hands the work to EdsFileExporter.
 */
#include "export/ExportTagDlg.h"
#include "ui_ExportTagDlg.h"

#include "base/message_utils.h"
#include "export/AssemblySizeEnhancement.h"
#include "export/EdsFileExporter.h"
#include "export/TagFileExporter.h"
#include "export/export_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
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
        return;
    }
    ui->OKButton->setText(tr("Export"));
    // No row is selected yet; on_eds_device_checked enables the button with the first selection.
    ui->OKButton->setEnabled(false);
    ui->CancelButton->setText(tr("Exit"));
    ui->input_assembly_check->setEnabled(false);
    for (const NetworkAdapter::network_adapter_t &coupler : couplers) {
        // The item has to be in the list before addEdsDeviceRow runs, because setItemWidget works
        // only on an item that the list already holds.
        auto *item = new QListWidgetItem(ui->listWidget);
        item->setData(CouplerRole, QVariant::fromValue(coupler));
        addEdsDeviceRow(coupler->displayName(), item);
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

// Meant for tag mode, where the check state lies in the item itself. EDS rows keep theirs in the
// row widget.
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

void ExportTagDlg::addEdsDeviceRow(const QString &display_name, QListWidgetItem *item)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *select = new QCheckBox(display_name, row);
    // rowPart searches for this exact name, and likewise for "min_rev_value" below. A name changed
    // in one place only would make the row read as unchecked or as revision 1.
    select->setObjectName(QStringLiteral("selet"));
    layout->addWidget(select);
    layout->addStretch();
    layout->addWidget(new QLabel(tr("MinRev :"), row));
    auto *min_rev = new QComboBox(row);
    min_rev->setObjectName(QStringLiteral("min_rev_value"));
    for (int revision = 1; revision <= 9; ++revision)
        min_rev->addItem(QString::number(revision));
    layout->addWidget(min_rev);
    // The item has no text of its own, so without this hint the list would not reserve the height
    // the row widget needs.
    item->setSizeHint(row->sizeHint());
    ui->listWidget->setItemWidget(item, row);
    // clicked fires for user clicks but not for setChecked. The handler can therefore uncheck the
    // other rows without being called again for each of them, which would disable the export
    // button.
    connect(select, &QCheckBox::clicked, this, [this, item](bool checked) { on_eds_device_checked(checked, item); });
}

namespace {

// Gives null for an item without a row widget, as in tag mode, so callers test the result before
// use.
template <typename T>
T *rowPart(const QListWidget *list, QListWidgetItem *item, const char *name)
{
    QWidget *row = list->itemWidget(item);
    return row ? row->findChild<T *>(QLatin1String(name)) : nullptr;
}

} // namespace

bool ExportTagDlg::isEdsDeviceChecked(QListWidgetItem *item) const
{
    const QCheckBox *select = rowPart<QCheckBox>(ui->listWidget, item, "selet");
    return select && select->isChecked();
}

void ExportTagDlg::uncheckEdsDevice(QListWidgetItem *item)
{
    if (QCheckBox *select = rowPart<QCheckBox>(ui->listWidget, item, "selet"))
        select->setChecked(false);
}

// The entry's text is the number itself, so choosing "3" gives 3. A row without the combo box
// gives 1, the lowest revision offered.
quint8 ExportTagDlg::minRevision(QListWidgetItem *item) const
{
    const QComboBox *min_rev = rowPart<QComboBox>(ui->listWidget, item, "min_rev_value");
    return min_rev ? quint8(min_rev->currentText().toUInt()) : quint8(1);
}

void ExportTagDlg::on_eds_device_checked(bool is_check, QListWidgetItem *item)
{
    if (!eds_mode)
        return;
    // Only one row can be selected, so unchecking it leaves nothing to export.
    if (!is_check) {
        ui->OKButton->setEnabled(false);
        ui->input_assembly_check->setEnabled(false);
        return;
    }
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        if (ui->listWidget->item(row) != item)
            uncheckEdsDevice(ui->listWidget->item(row));
    }
    ui->OKButton->setEnabled(true);
    if (coupler(item)->isBaseModel()) {
        ui->input_assembly_check->setEnabled(true);
        // The option can still be checked from an earlier selection. The newly selected device has
        // not been tried yet, so the online test runs again for it.
        if (ui->input_assembly_check->isChecked())
            on_input_assembly_check_clicked(true);
    } else {
        ui->input_assembly_check->setEnabled(false);
        // Clears the option as well as disabling it, since exportEds reads the check state even
        // from a disabled box.
        ui->input_assembly_check->setChecked(false);
    }
}

// Tests whether the selected coupler can be reached as soon as the option is switched on. An
// offline device only brings a warning: the option stays checked and the export stays possible.
void ExportTagDlg::on_input_assembly_check_clicked(bool is_check)
{
    if (!is_check)
        return;
    // Both buttons stay disabled through the connection attempt and the warning box.
    ui->OKButton->setEnabled(false);
    ui->CancelButton->setEnabled(false);
    QString offline;
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        QListWidgetItem *item = ui->listWidget->item(row);
        if (!isEdsDeviceChecked(item))
            continue;
        AssemblySizeEnhancement enhancement(coupler(item), this);
        if (!enhancement.isOnline())
            offline = enhancement.offlineText();
    }
    if (!offline.isEmpty())
        remote_io_utils::show_message(this, QMessageBox::Warning, offline);
    ui->OKButton->setEnabled(true);
    ui->CancelButton->setEnabled(true);
}

void ExportTagDlg::exportEds()
{
    QStringList exported;
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        QListWidgetItem *item = ui->listWidget->item(row);
        if (!isEdsDeviceChecked(item))
            continue;
        const NetworkAdapter::network_adapter_t selected = coupler(item);
        EdsFileExporter::Options options;
        options.puCounterMode = ui->pu_counter_mode_check->isChecked();
        options.assemblySizeEnhancement = ui->input_assembly_check->isChecked();
        options.minRevision = minRevision(item);
        const EdsFileExporter::Result result = EdsFileExporter(folder, this).exportCoupler(selected, options);
        // exportCoupler has already reported the failed write, so no summary follows.
        if (result == EdsFileExporter::Result::Failed)
            return;
        if (result == EdsFileExporter::Result::Exported)
            exported << EdsFileExporter::fileName(*selected);
        // At most one row is selected, so the search ends here. After a skipped or cancelled
        // export the summary receives an empty list.
        break;
    }
    remote_io_utils::show_export_summary(this, exported, folder);
}

void ExportTagDlg::on_OKButton_clicked()
{
    if (eds_mode) {
        exportEds();
        return;
    }
    TagFileExporter(folder, this).exportCouplers(checkedCouplers());
    accept();
}

void ExportTagDlg::on_CancelButton_clicked()
{
    reject();
}
