#pragma once

#include "model/BaseModule.h"
#include "model/ModuleList.h"

#include <QDialog>
#include <QModelIndex>

#include <memory>

class QAbstractButton;

namespace Ui {
class AddModuleDlg;
}

// Picks a module model from the module catalog and a title for the new module. The dialog
// changes nothing in the project; the caller takes createModule() once it was accepted.
class AddModuleDlg : public QDialog
{
    Q_OBJECT
public:
    explicit AddModuleDlg(std::shared_ptr<ModuleList> module_list, QWidget *parent = nullptr);
    ~AddModuleDlg() override;

    // A new project module of the selected model, named by the title when one is given;
    // an empty pointer when no row is selected.
    BaseModule::base_module_t createModule() const;

public Q_SLOTS:
    void accept() override;

private Q_SLOTS:
    void on_buttonBox_clicked(QAbstractButton *button);
    void on_tableWidget_doubleClicked(QModelIndex index);
    void on_tableWidget_itemSelectionChanged();

private:
    void fillTable();

    Ui::AddModuleDlg *ui;
    std::shared_ptr<ModuleList> module_list;
};
