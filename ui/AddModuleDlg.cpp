/*
 * Lists the catalog's modules in a table and turns the chosen row and the title into a new module.
 * The product code stored in a row's first item is the link back to the catalog, so no row number
 * has to match a catalog index. Selecting a row proposes its model name as the title and enables
 * OK. The OK button and a double click both end in accept(), which closes the dialog only when
 * title and row pass its checks.
 */
#include "ui/AddModuleDlg.h"

#include "ui_AddModuleDlg.h"

#include "base/message_utils.h"
#include "model/remote_io_utils_xml_text.h"

#include <QPushButton>

AddModuleDlg::AddModuleDlg(std::shared_ptr<ModuleList> module_list, QWidget *parent)
    : QDialog(parent), ui(new Ui::AddModuleDlg), module_list(std::move(module_list))
{
    // Creates the widgets the lines below use and connects the on_... slots by name; renaming a
    // widget or slot breaks that link without a compile error.
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    fillTable();
    ui->tableWidget->resizeColumnsToContents();
    ui->tableWidget->resizeRowsToContents();
    // OK is off until a model is chosen; it stays the button that Return presses.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
}

AddModuleDlg::~AddModuleDlg()
{
    delete ui;
}

void AddModuleDlg::fillTable()
{
    if (!module_list)
        return;
    // Built-in terminals come only with their coupler.
    for (const auto &module : module_list->modules()) {
        if (!module || module->isBuiltIn())
            continue;
        const int row = ui->tableWidget->rowCount();
        ui->tableWidget->insertRow(row);
        auto *model = new QTableWidgetItem(module->modelName());
        // createModule() reads this code back, so it must stay on column 0's item.
        model->setData(Qt::UserRole, module->productCode());
        ui->tableWidget->setItem(row, 0, model);
        ui->tableWidget->setItem(row, 1, new QTableWidgetItem(module->description()));
    }
}

BaseModule::base_module_t AddModuleDlg::createModule() const
{
    // With no current cell the row is -1, for which item() gives null.
    const QTableWidgetItem *item = ui->tableWidget->item(ui->tableWidget->currentRow(), 0);
    if (!item || !module_list)
        return {};
    auto module = module_list->createModule(item->data(Qt::UserRole).toInt());
    // With an empty title the module keeps the name it was created with.
    if (!ui->title_lineEdit->text().isEmpty())
        module->setUserName(ui->title_lineEdit->text());
    return module;
}

void AddModuleDlg::accept()
{
    if (ui->title_lineEdit->text().isEmpty()) {
        remote_io_utils::show_message(this, QMessageBox::Warning, tr("Please input a title"));
        return;
    }
    if (!remote_io_utils::is_xml_text(ui->title_lineEdit->text())) {
        remote_io_utils::show_message(this, QMessageBox::Warning, remote_io_utils::xml_invalid_name_text());
        return;
    }
    // A second guard beside the disabled OK button, since a double click comes here without it.
    if (!ui->tableWidget->item(ui->tableWidget->currentRow(), 0))
        return;
    QDialog::accept();
}

void AddModuleDlg::on_buttonBox_clicked(QAbstractButton *button)
{
    if (button == ui->buttonBox->button(QDialogButtonBox::Ok))
        accept();
    else
        reject();
}

void AddModuleDlg::on_tableWidget_doubleClicked(QModelIndex)
{
    accept();
}

void AddModuleDlg::on_tableWidget_itemSelectionChanged()
{
    const QTableWidgetItem *item = ui->tableWidget->item(ui->tableWidget->currentRow(), 0);
    if (!item)
        return;
    // Replaces whatever title was there, typed text included.
    ui->title_lineEdit->setText(item->text());
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
}
