/*
 * Edits a coupler's address in one of two modes, which the constructor settles by trying to read
 * the coupler's settings when online is asked for. A failed read turns the dialog into a
 * project-only editor. accept() checks the entries, sends them to the coupler when online, and
 * only then stores the new address in the adapter. The adapter therefore keeps its old address
 * through every refusal or failure, and change_on_device() relies on that address to reach the
 * coupler.
 */
#include "comm/dialogs/NetworkSettingDlg.h"

#include "base/LogTableWidget.h"
#include "comm/modbus/connection_exception.h"
#include "comm/modbus/device_checks.h"
#include "comm/discovery/discovery.h"
#include "comm/dialogs/failure_reports.h"
#include "base/ip_entry.h"
#include "base/message_utils.h"
#include "ui_NetworkSettingDlg.h"

#include <QLayout>

// The parameters hide the members of the same name here, so the mode has to be read and changed
// through this->online.
NetworkSettingDlg::NetworkSettingDlg(const NetworkAdapter::network_adapter_t &adapter,
                                     bool online, LogTableWidget *log, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::NetworkSettingDlg>()), adapter(adapter),
      online(online), log(log)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    // The size is fixed while all fields are still visible, so the offline form keeps the size of
    // the full one.
    setFixedSize(layout()->sizeHint());

    const QString ip = QString::fromStdString(adapter->ip);
    if (this->online) {
        // The values are read into locals first, so a failed read leaves the fields untouched.
        QString mac, mask, gateway, name;
        try {
            remote_io_utils::read_coupler_info(adapter->ip, mac, mask, gateway, name);
            setWindowTitle(tr("Change IP address"));
            ui->mac->setText(mac);
            ui->ip_widget->setText(ip);
            ui->sm_widget->setText(mask);
            ui->gw_widget->setText(gateway);
        } catch (const connection_exception &) {
            const QString text = tr("Connection failed. cannot connect to Target: %1 IP: %2")
                                     .arg(QString::fromStdString(adapter->name), ip)
                                 + QStringLiteral(".\t") + tr("IP changing only effect on this project.");
            remote_io_utils::show_message_and_log(parentWidget(), QMessageBox::Critical, text, log);
            // From here on refusal() and accept() treat the dialog as offline, and is_online()
            // tells the caller so.
            this->online = false;
        }
    }
    if (!this->online)
        show_offline();
}

NetworkSettingDlg::~NetworkSettingDlg() = default;

// Also sets the address field, which the constructor has not filled when the dialog starts offline
// or the read failed.
void NetworkSettingDlg::show_offline()
{
    setWindowTitle(tr("Change IP address(Offline)"));
    // The casts give the braced list one element type; the widgets' own pointer types differ.
    for (QWidget *widget : {static_cast<QWidget *>(ui->mac_label), static_cast<QWidget *>(ui->mac),
                            static_cast<QWidget *>(ui->sm_label), static_cast<QWidget *>(ui->sm_widget),
                            static_cast<QWidget *>(ui->gw_label), static_cast<QWidget *>(ui->gw_widget)})
        widget->hide();
    ui->ip_widget->setText(QString::fromStdString(adapter->ip));
}

// The first refusal wins, in the order address, mask, gateway. Offline, mask and gateway are
// hidden and were not filled from the coupler, so checking them would block a change that does not
// use them.
QString NetworkSettingDlg::refusal() const
{
    QString refused = remote_io_utils::check_coupler_address(QString::fromUtf8(ui->ip_widget->text()));
    if (refused.isEmpty() && online)
        refused = remote_io_utils::check_subnet_mask(QString::fromUtf8(ui->sm_widget->text()));
    if (refused.isEmpty() && online)
        refused = remote_io_utils::check_gateway(QString::fromUtf8(ui->gw_widget->text()));
    return refused;
}

// A refused entry keeps the dialog open, while a failure on the device closes it as rejected, with
// the project unchanged.
void NetworkSettingDlg::accept()
{
    const QString refused = refusal();
    if (!refused.isEmpty()) {
        remote_io_utils::show_message(this, QMessageBox::Warning, refused);
        return;  // the user corrects the entry or cancels
    }
    const std::string ip = ui->ip_widget->text().toStdString();
    const QString ip_text = QString::fromStdString(ip);
    // Taken before the adapter changes, so the log names the target as it was known under its old
    // address.
    const QString target = adapter->displayName();

    if (online) {
        const QString mask = QString::fromUtf8(ui->sm_widget->text());
        const QString gateway = QString::fromUtf8(ui->gw_widget->text());
        if (!change_on_device(ip, mask, gateway)) {
            reject();
            return;
        }
        if (log)
            log->addLog(tr("Change IP to %1, Submask to %2, Gateway to %3. Target: %4")
                            .arg(ip_text, mask, gateway, target));
    } else if (log) {
        log->addLog(tr("Change IP to %1 locally(Project only), Target: %2").arg(ip_text, target));
    }
    adapter->ip = ip;
    QDialog::accept();
}

// True means that the datagram could be sent; nothing here reads the coupler again to see whether
// it took the settings.
bool NetworkSettingDlg::change_on_device(const std::string &ip, const QString &mask,
                                         const QString &gateway)
{
    // The MAC address is read afresh from the coupler's current address, as the one in the dialog
    // is only text for display. This has to happen before accept() overwrites adapter->ip.
    std::uint8_t mac[6] = {};
    try {
        remote_io_utils::read_coupler_mac(adapter->ip, mac);
    } catch (const connection_exception &) {
        remote_io_utils::report_connection_failure(this, adapter, log, false);
        return false;
    }
    // refusal() has already passed these three texts, so they are converted without another check.
    if (!sendSetIp(remote_io_utils::ipv4_value(QString::fromStdString(ip)),
                   remote_io_utils::ipv4_value(mask), remote_io_utils::ipv4_value(gateway), mac)) {
        remote_io_utils::show_message_and_log(
            this, QMessageBox::Critical,
            tr("Failed to send the new IP settings: no network adapter could send them. "
               "Target: %1")
                .arg(adapter->displayName()),
            log);
        return false;
    }
    return true;
}
