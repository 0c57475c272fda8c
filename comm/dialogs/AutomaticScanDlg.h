#pragma once

#include "model/CouplerList.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "comm/discovery/web_remote_io_info.h"

#include <QDialog>
#include <QElapsedTimer>

#include <memory>
#include <vector>

class LogTableWidget;
class QProgressDialog;
class QTimer;
class QTreeWidgetItem;
struct coupler_network_texts;

namespace Ui {
class AutomaticScanDlg;
}

// Finds the couplers on the network by discovery broadcast for two seconds, lists those
// of a known model, reads each one's identity and modules over Modbus and offers them to
// the project. A coupler found but not readable keeps a red row (when its reply carries
// its network settings) that can still be given a new IP configuration.
class AutomaticScanDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int poll_interval_ms = 50;
    static constexpr int search_interval_ms = 500;
    static constexpr int scan_duration_ms = 2000;

    explicit AutomaticScanDlg(LogTableWidget *log, QWidget *parent = nullptr);
    ~AutomaticScanDlg() override;

    void set_coupler_list(const CouplerList::coupler_list_t &couplers);
    void set_module_list(const ModuleList::module_list_t &modules);

    // The couplers of the checked rows, in row order.
    std::vector<NetworkAdapter::network_adapter_t> get_network_adapters() const;
    bool is_overwrite() const;

public Q_SLOTS:
    void search();
    void open_modify_ip_dialog(QTreeWidgetItem *row);

private Q_SLOTS:
    void on_scan_button_clicked();
    void on_blink_button_clicked();
    void on_select_all_pushButton_clicked();
    void on_unselect_all_pushButton_clicked();
    void on_treeWidget_itemChanged(QTreeWidgetItem *item, int column);
    void on_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);

private:
    void list_replies();
    void finish();
    void end_scan();
    // Fills the row from its station; false, with the row unchanged, when it cannot be read.
    bool build_row(QTreeWidgetItem *row, const web_remote_io_info &reply);
    void fill_row_from_reply(QTreeWidgetItem *row, const web_remote_io_info &reply);
    void fill_texts(QTreeWidgetItem *row, const coupler_network_texts &texts,
                    const web_remote_io_info &reply);
    // Builds the row again or, when the station cannot be read, shows it red or removes it.
    // False when the row was removed.
    bool settle_row(QTreeWidgetItem *row, const web_remote_io_info &reply);

    std::unique_ptr<Ui::AutomaticScanDlg> ui;
    std::unique_ptr<QTimer> poll_timer;
    QElapsedTimer scan_clock;
    std::unique_ptr<QProgressDialog> progress;
    qint64 last_search_ms = 0;
    bool searching = false; // a tick is under way
    ModuleList::module_list_t module_list;
    CouplerList::coupler_list_t coupler_list;
    LogTableWidget *log;
};
