#pragma once

#include "model/NetworkAdapter.h"

#include <QDialog>

#include <memory>

class LogTableWidget;

namespace Ui {
class NetworkSettingDlg;
}

// Changes a project coupler's IP configuration. Online, it reads the coupler's network
// settings over Modbus, sends the new ones with the set-IP datagram (which reaches the
// coupler by its MAC address) and then changes the project's IP address; offline, or when
// the coupler cannot be reached, it changes the project's IP address only.
class NetworkSettingDlg : public QDialog
{
    Q_OBJECT
public:
    NetworkSettingDlg(const NetworkAdapter::network_adapter_t &adapter, bool online,
                      LogTableWidget *log, QWidget *parent = nullptr);
    ~NetworkSettingDlg() override;

    bool is_online() const { return online; }

public Q_SLOTS:
    void accept() override;

private:
    // An empty answer when the entries may be taken, else the message to show.
    QString refusal() const;
    bool change_on_device(const std::string &ip, const QString &mask, const QString &gateway);
    void show_offline();

    std::unique_ptr<Ui::NetworkSettingDlg> ui;
    NetworkAdapter::network_adapter_t adapter;
    bool online;
    LogTableWidget *log;
};
