#pragma once

#include "model/BaseModule.h"
#include "model/CouplerList.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class AddNetworkAdapterDlg;
}

// Picks a coupler model from the coupler catalog and the new coupler's IP address and
// title. The dialog changes nothing in the project; the caller reads the results once it
// was accepted.
class AddNetworkAdapterDlg : public QDialog
{
    Q_OBJECT
public:
    // `used_ips`: the IP texts of the couplers already in the project.
    AddNetworkAdapterDlg(std::vector<std::string> used_ips, std::shared_ptr<CouplerList> coupler_list,
                         QWidget *parent = nullptr);
    ~AddNetworkAdapterDlg() override;

    quint16 productCode() const;
    std::string ipAddress() const;
    std::string title() const;  // UTF-8
    // The catalog's built-in modules of the selected model (the catalog's own objects).
    std::vector<BaseModule::base_module_t> builtInModules() const;

public Q_SLOTS:
    void accept() override;

private Q_SLOTS:
    void on_CouplerTableWidget_itemSelectionChanged();

private:
    void fillTable();

    Ui::AddNetworkAdapterDlg *ui;
    std::vector<std::string> used_ips;
    std::shared_ptr<CouplerList> coupler_list;
};
