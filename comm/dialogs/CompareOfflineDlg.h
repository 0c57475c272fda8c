#pragma once

#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class LogTableWidget;

namespace Ui {
class CompareOfflineDlg;
}

// Shows, position by position, where the modules a station reports differ from the
// coupler's modules in the project. Reads only; changes neither.
class CompareOfflineDlg : public QDialog
{
    Q_OBJECT
public:
    struct Row
    {
        QString item;
        QString offline;
        QString online;
    };

    CompareOfflineDlg(NetworkAdapter::network_adapter_t adapter,
                      std::shared_ptr<ModuleList> modules, bool compareAtOnce,
                      LogTableWidget *log, QWidget *parent = nullptr);
    ~CompareOfflineDlg() override;

    // Reads the station's modules, fills the table and reports the outcome.
    void compare();

    // The rows for a project coupler and the station's codes (the two built-in positions
    // included), in table order. unlisted: modules the station reports after the codes it
    // lists (a station reporting more than 32); their codes are unknown ("?").
    static std::vector<Row> compareRows(const NetworkAdapter &adapter,
                                        const std::vector<uint16_t> &online,
                                        const ModuleList &catalog, int unlisted = 0);

private Q_SLOTS:
    void on_CompareButton_clicked();

private:
    std::unique_ptr<Ui::CompareOfflineDlg> ui;
    NetworkAdapter::network_adapter_t adapter;
    std::shared_ptr<ModuleList> modules;
    LogTableWidget *log;
};
