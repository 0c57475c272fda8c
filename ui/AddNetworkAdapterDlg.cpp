/*
 * Lets the user choose a coupler model, an address and a title, and keeps them in the widgets
 * until the caller asks. The table's first column carries the product code, from which
 * productCode() and builtInModules() work out the model again on each call. Selecting a row writes
 * its model name into the title. accept() checks address, title and row in turn and closes the
 * dialog only when all of them pass.
 */
#include "ui/AddNetworkAdapterDlg.h"

#include "ui_AddNetworkAdapterDlg.h"

#include "base/message_utils.h"
#include "model/remote_io_utils_xml_text.h"

#include <algorithm>

namespace {

// The overload is picked by the type that the address widget's text() returns, so ipAddress()
// compiles with a QByteArray as well as with a std::string.
std::string to_std_string(const QByteArray &text)
{
    return text.toStdString();
}

// Marked maybe_unused because a build calls only the overload that fits the widget.
[[maybe_unused]] std::string to_std_string(const std::string &text)
{
    return text;
}

QTableWidgetItem *read_only_item(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Table items are editable by default, and an edited model name would be copied into the title
    // on selection. The other flags stay as they are.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

AddNetworkAdapterDlg::AddNetworkAdapterDlg(std::vector<std::string> used_ips,
                                           std::shared_ptr<CouplerList> coupler_list, QWidget *parent)
    : QDialog(parent),
      ui(new Ui::AddNetworkAdapterDlg),
      used_ips(std::move(used_ips)),
      coupler_list(std::move(coupler_list))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    fillTable();
    // The selection slot is already connected by setupUi(), so choosing the first row also fills
    // in the title. An empty catalog leaves nothing selected.
    if (ui->CouplerTableWidget->rowCount() > 0)
        ui->CouplerTableWidget->selectRow(0);
}

AddNetworkAdapterDlg::~AddNetworkAdapterDlg()
{
    delete ui;
}

void AddNetworkAdapterDlg::fillTable()
{
    if (!coupler_list)
        return;
    for (const auto &coupler : coupler_list->couplers()) {
        const int row = ui->CouplerTableWidget->rowCount();
        ui->CouplerTableWidget->insertRow(row);
        QTableWidgetItem *name = read_only_item(coupler->modelName());
        // The code sits on column 0 only, which is why the readers below ask for that column
        // whatever cell is current.
        name->setData(Qt::UserRole, coupler->productCode());
        ui->CouplerTableWidget->setItem(row, 0, name);
        ui->CouplerTableWidget->setItem(row, 1, read_only_item(coupler->kindName()));
        ui->CouplerTableWidget->setItem(row, 2, read_only_item(QString::number(coupler->inputSize())));
        ui->CouplerTableWidget->setItem(row, 3, read_only_item(QString::number(coupler->outputSize())));
    }
}

quint16 AddNetworkAdapterDlg::productCode() const
{
    const QTableWidgetItem *item = ui->CouplerTableWidget->item(ui->CouplerTableWidget->currentRow(), 0);
    // 0 stands for no current row; builtInModules() passes it to the catalog search like any other
    // code.
    return item ? quint16(item->data(Qt::UserRole).toUInt()) : 0;
}

std::string AddNetworkAdapterDlg::ipAddress() const
{
    return to_std_string(ui->ip_widget->text());
}

std::string AddNetworkAdapterDlg::title() const
{
    return ui->title_lineEdit->text().toStdString();
}

std::vector<BaseModule::base_module_t> AddNetworkAdapterDlg::builtInModules() const
{
    if (!coupler_list)
        return {};
    const auto coupler = coupler_list->find(productCode());
    // A code the catalog does not find gives an empty list.
    return coupler ? coupler->builtInModules() : std::vector<BaseModule::base_module_t>{};
}

void AddNetworkAdapterDlg::accept()
{
    // Comes first because the duplicate check below needs a finished address text.
    if (!ui->ip_widget->isComplete()) {
        remote_io_utils::show_message(this, QMessageBox::Warning, tr("Please input a valid IP Address."));
        return;
    }
    const std::string ip = ipAddress();
    // An exact text comparison, so `used_ips` must be written in the same form as ipAddress()
    // returns.
    if (std::find(used_ips.begin(), used_ips.end(), ip) != used_ips.end()) {
        remote_io_utils::show_message(this, QMessageBox::Warning,
                                      tr("Communication setting of the network coulper already exist."));
        return;
    }
    if (ui->title_lineEdit->text().isEmpty()) {
        remote_io_utils::show_message(this, QMessageBox::Warning, tr("Please input a title"));
        return;
    }
    if (!remote_io_utils::is_xml_text(ui->title_lineEdit->text())) {
        remote_io_utils::show_message(this, QMessageBox::Warning, remote_io_utils::xml_invalid_name_text());
        return;
    }
    // Without a catalog row there is no model to make a coupler of.
    if (!ui->CouplerTableWidget->item(ui->CouplerTableWidget->currentRow(), 0)) {
        remote_io_utils::show_message(this, QMessageBox::Warning, tr("Please select a network coupler model."));
        return;
    }
    QDialog::accept();
}

void AddNetworkAdapterDlg::on_CouplerTableWidget_itemSelectionChanged()
{
    const QTableWidgetItem *item = ui->CouplerTableWidget->item(ui->CouplerTableWidget->currentRow(), 0);
    // Choosing another model replaces a title the user has typed.
    if (item)
        ui->title_lineEdit->setText(item->text());
}
