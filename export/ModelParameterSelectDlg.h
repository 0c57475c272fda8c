#pragma once

#include "export/modbus_channels.h"
#include "model/NetworkAdapter.h"

#include <QDialog>
#include <QList>

#include <memory>
#include <vector>

class QTreeWidgetItem;

namespace Ui {
class ModelParameterSelectDlg;
}

// "Channel Select": the couplers of the project with their Modbus TCP slave channels and
// initial values, all checked; OK writes the checked ones as a PLCopenXML file within the
// target tool's limits of channels and initial values per device.
class ModelParameterSelectDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MaxChannels = 127;
    static constexpr int MaxInits = 20;

    explicit ModelParameterSelectDlg(const std::vector<NetworkAdapter::network_adapter_t> &couplers,
                                     QWidget *parent = nullptr);
    ~ModelParameterSelectDlg() override;

private slots:
    void on_OKButton_clicked();
    void on_CancelButton_clicked();
    void on_SelectAllButton_clicked();
    void on_UnSelectAllButton_clicked();
    void on_ChannelSelectWidget_itemClicked(QTreeWidgetItem *item, int column);

private:
    void fillChannelTree();
    static void setCheckStateRecursive(QTreeWidgetItem *item, Qt::CheckState state);
    // Each ancestor is checked when at least one of its children is.
    static void updateParentCheckState(QTreeWidgetItem *item);
    static bool hasTooManyInits(QTreeWidgetItem *coupler_item);
    static void markInitLimit(QTreeWidgetItem *coupler_item);
    static void clearInitLimitMarker(QTreeWidgetItem *coupler_item);

    // The checked couplers with their checked channels and initial values, in tree order.
    QList<CouplerModbusChannels> selection() const;
    // The file to write, or empty when the user cancels.
    QString askFileName();

    std::unique_ptr<Ui::ModelParameterSelectDlg> ui;
    QList<CouplerModbusChannels> couplers;
};
