#pragma once

#include "model/NetworkAdapter.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

class QListWidgetItem;

namespace Ui {
class ExportTagDlg;
}

// The export dialog: lists the project's couplers and exports the checked ones. In tag
// mode it writes one tag CSV file per checked coupler into the folder chosen before it
// opened; the EDS mode shares the form, the list and the OK slot.
class ExportTagDlg : public QDialog
{
    Q_OBJECT
public:
    ExportTagDlg(const std::vector<NetworkAdapter::network_adapter_t> &couplers, const QString &folder,
                 bool eds_mode, QWidget *parent = nullptr);
    ~ExportTagDlg() override;

private slots:
    void on_OKButton_clicked();
    void on_CancelButton_clicked();

private:
    // The coupler a list row stands for.
    static NetworkAdapter::network_adapter_t coupler(const QListWidgetItem *item);
    void addTagRow(const NetworkAdapter::network_adapter_t &coupler);
    std::vector<NetworkAdapter::network_adapter_t> checkedCouplers() const;

    std::unique_ptr<Ui::ExportTagDlg> ui;
    QString folder;
    bool eds_mode;
};
