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
// opened. In EDS mode each row has a selection box and a MinRev choice, one coupler is
// selected at a time, and "Export" writes its EDS file; the dialog stays open until "Exit".
class ExportTagDlg : public QDialog
{
    Q_OBJECT
public:
    ExportTagDlg(const std::vector<NetworkAdapter::network_adapter_t> &couplers, const QString &folder,
                 bool eds_mode, QWidget *parent = nullptr);
    ~ExportTagDlg() override;

    // EDS-mode rows.
    void addEdsDeviceRow(const QString &display_name, QListWidgetItem *item);
    bool isEdsDeviceChecked(QListWidgetItem *item) const;
    void uncheckEdsDevice(QListWidgetItem *item);
    quint8 minRevision(QListWidgetItem *item) const;

private slots:
    void on_OKButton_clicked();
    void on_CancelButton_clicked();
    void on_input_assembly_check_clicked(bool is_check);

private:
    // A row's selection box was clicked; connected per row, not by name (no object is
    // called "eds").
    void on_eds_device_checked(bool is_check, QListWidgetItem *item);
    void exportEds();
    // The coupler a list row stands for.
    static NetworkAdapter::network_adapter_t coupler(const QListWidgetItem *item);
    void addTagRow(const NetworkAdapter::network_adapter_t &coupler);
    std::vector<NetworkAdapter::network_adapter_t> checkedCouplers() const;

    std::unique_ptr<Ui::ExportTagDlg> ui;
    QString folder;
    bool eds_mode;
};
