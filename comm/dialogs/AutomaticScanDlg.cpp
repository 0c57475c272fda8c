/*
 * Finds couplers by sending searches over the network, lists those that answer and hands the
 * checked ones to the caller as network adapters. A poll timer drives the scan: each tick drains
 * replies into provisional rows, repeats the search when due and, when time is up, reads each
 * listed coupler to settle its row. The rows hold the state: the name column's user data is the
 * raw reply at first and becomes the adapter once the coupler has been read, while the IP column
 * keeps the reply for blinking and changing the address. The coupler and module lists have to be
 * set before a scan.
 */
#include "comm/dialogs/AutomaticScanDlg.h"

#include "base/LogTableWidget.h"
#include "comm/dialogs/RemoteModifyIP.h"
#include "comm/modbus/connection_exception.h"
#include "comm/discovery/discovery.h"
#include "comm/discovery/ipv4_address.h"
#include "base/message_utils.h"
#include "comm/discovery/scanned_coupler.h"
#include "model/remote_io_utils_xml_text.h"
#include "ui_AutomaticScanDlg.h"

#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QPushButton>
#include <QTimer>

#include <cstring>
#include <queue>

namespace {

// The order is that of the tree's columns and of the widths set in the constructor.
enum column { name_column, ip_column, mac_column, mask_column, gateway_column, modify_column };

constexpr Qt::WindowFlags common_flags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;

const QColor unreachable_colour(QStringLiteral("#FF0000"));
const QColor reachable_colour(QStringLiteral("#000000"));

// The name column can hold a reply or an adapter, so the stored type tells a row still carrying
// its reply from one already read. On false, the output argument is left untouched.
bool reply_of(const QTreeWidgetItem *row, int column, web_remote_io_info &reply)
{
    const QVariant data = row->data(column, Qt::UserRole);
    if (data.metaType() != QMetaType::fromType<web_remote_io_info>())
        return false;
    reply = data.value<web_remote_io_info>();
    return true;
}

QVariant carried(const web_remote_io_info &reply)
{
    return QVariant::fromValue(reply);
}

} // namespace

AutomaticScanDlg::AutomaticScanDlg(LogTableWidget *log, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::AutomaticScanDlg>()), log(log)
{
    ui->setupUi(this);
    setWindowFlags(common_flags);
    const int widths[] = {150, 100, 120, 90, 100, 100};
    for (int column = 0; column < 6; ++column)
        ui->treeWidget->setColumnWidth(column, widths[column]);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
}

AutomaticScanDlg::~AutomaticScanDlg() = default;

void AutomaticScanDlg::set_coupler_list(const CouplerList::coupler_list_t &couplers)
{
    coupler_list = couplers;
}

void AutomaticScanDlg::set_module_list(const ModuleList::module_list_t &modules)
{
    module_list = modules;
}

std::vector<NetworkAdapter::network_adapter_t> AutomaticScanDlg::get_network_adapters() const
{
    std::vector<NetworkAdapter::network_adapter_t> adapters;
    for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = ui->treeWidget->topLevelItem(i);
        if (row->checkState(name_column) != Qt::Checked)
            continue;
        // A value of another type converts to a null adapter, so a checked row that carries only a
        // reply is left out.
        const auto adapter = row->data(name_column, Qt::UserRole).value<NetworkAdapter::network_adapter_t>();
        if (adapter)
            adapters.push_back(adapter);
    }
    return adapters;
}

bool AutomaticScanDlg::is_overwrite() const
{
    return !ui->add_radioButton->isChecked();
}

void AutomaticScanDlg::on_scan_button_clicked()
{
    progress = std::make_unique<QProgressDialog>(tr("Automatic Scanning..."), tr("Abort"), 0, 100, this);
    progress->setWindowModality(Qt::WindowModal);
    progress->setWindowFlags(common_flags);
    progress->setFixedSize(300, 100);
    progress->show();

    ui->treeWidget->clear();
    ui->scan_button->setEnabled(false);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    // The search sent just below counts as time zero, so the next one falls due a full search
    // interval later.
    last_search_ms = 0;

    if (!sendSearch()) {
        // No adapter to search from: back to idle with the reason.
        progress.reset();
        ui->scan_button->setEnabled(true);
        remote_io_utils::show_message_and_log(
            this, QMessageBox::Warning,
            tr("Automatic scan failed: no network adapter could send the search."), log);
        return;
    }
    scan_clock.restart();
    poll_timer = std::make_unique<QTimer>();
    connect(poll_timer.get(), &QTimer::timeout, this, &AutomaticScanDlg::search);
    poll_timer->start(poll_interval_ms);
}

// Rows are keyed by sender address: repeated searches make the same coupler answer again, and only
// its first answer is listed. A reply whose model code matches no known coupler gets no row, and
// without a coupler list every reply is dropped. This relies on the name column still holding
// replies, which is true until the rows are settled.
void AutomaticScanDlg::list_replies()
{
    std::queue<web_remote_io_info> replies;
    receiveDiscoveryReplies(replies);
    for (; !replies.empty(); replies.pop()) {
        const web_remote_io_info &reply = replies.front();
        bool listed = false;
        for (int i = 0; i < ui->treeWidget->topLevelItemCount() && !listed; ++i) {
            web_remote_io_info held;
            listed = reply_of(ui->treeWidget->topLevelItem(i), name_column, held)
                     && held.sender_address == reply.sender_address;
        }
        if (listed || !coupler_list)
            continue;
        for (const Coupler::coupler_t &coupler : coupler_list->couplers()) {
            if (coupler->productCode() != reply.model_code())
                continue;
            auto *row = new QTreeWidgetItem(ui->treeWidget);
            row->setText(name_column, remote_io_utils::to_xml_text(QString::fromStdString(reply.name())));
            row->setData(name_column, Qt::UserRole, carried(reply));
        }
    }
}

void AutomaticScanDlg::search()
{
    // The modal progress dialog runs the event loop in setValue(): a tick that falls due in
    // there is dropped rather than run inside this one, which could end the scan twice or
    // delete the progress dialog under its own setValue().
    if (searching)
        return;
    const QScopedValueRollback<bool> tick(searching, true);
    list_replies();
    if (!progress || progress->wasCanceled()) {
        ui->treeWidget->clear();
        end_scan();
        progress.reset();
        return;
    }
    const qint64 elapsed = scan_clock.elapsed();
    // The bar is scaled to 2200 ms: 1100 ms gives 1100 * 100 / 2200 = 50.
    progress->setValue(int(elapsed * 100 / 2200));
    if (elapsed - last_search_ms >= search_interval_ms) {
        last_search_ms = elapsed;
        sendSearch();
    }
    if (elapsed >= scan_duration_ms) {
        // The timer is stopped before the rows are settled, so no further tick starts while the
        // couplers are read and the result is shown.
        end_scan();
        finish();
    }
    // Late replies are acknowledged, so that their couplers stop answering, but not listed.
    std::queue<web_remote_io_info> late;
    receiveDiscoveryReplies(late);
}

// Shared by cancelling and normal completion. Releasing the pointer leaves it null, so a second
// call merely enables the scan button again.
void AutomaticScanDlg::end_scan()
{
    if (poll_timer) {
        poll_timer->stop();
        poll_timer.release()->deleteLater();  // this may run inside its timeout
    }
    ui->scan_button->setEnabled(true);
}

void AutomaticScanDlg::finish()
{
    // The index advances only when the row stays. A row that cannot be settled is deleted and the
    // next one moves into its place: if row 1 of three goes, the former row 2 is now at index 1
    // and must be looked at there.
    for (int i = 0; i < ui->treeWidget->topLevelItemCount();) {
        QTreeWidgetItem *row = ui->treeWidget->topLevelItem(i);
        web_remote_io_info reply;
        if (!reply_of(row, name_column, reply) || settle_row(row, reply))
            ++i;
    }
    if (progress) {
        progress->setMaximum(1);
        progress->setValue(1);
        progress.reset();
    }

    QString box_text = tr("Scanning Complete.");
    QString log_text = tr("Auto scan is successfully completed.");
    if (ui->treeWidget->topLevelItemCount() > 0) {
        ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
    } else {
        box_text += QLatin1Char(' ') + tr("No devices found.");
        log_text += QLatin1Char(' ') + tr("No devices found.");
    }
    remote_io_utils::show_message(this, QMessageBox::Information, box_text);
    if (log)
        log->addLog(log_text);
}

// Tries the coupler itself first, then falls back on what its reply said. When neither gives
// enough, the row is deleted and false is returned, after which the caller must not touch the
// pointer.
bool AutomaticScanDlg::settle_row(QTreeWidgetItem *row, const web_remote_io_info &reply)
{
    if (build_row(row, reply))
        return true;
    if (reply.has_extended_info()) {
        fill_row_from_reply(row, reply);
        return true;
    }
    delete row;
    return false;
}

bool AutomaticScanDlg::build_row(QTreeWidgetItem *row, const web_remote_io_info &reply)
{
    coupler_network_texts texts;
    NetworkAdapter::network_adapter_t adapter;
    try {
        // This comes before any change to the row, so a failed connection leaves the row as it was
        // for the fallback. Only connection exceptions are handled here; others pass through to
        // the caller.
        adapter = build_scanned_coupler(reply, *module_list, texts);
    } catch (const connection_exception &) {
        return false;
    }
    fill_texts(row, texts, reply);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(name_column, Qt::Checked);
    for (const BaseModule::base_module_t &module : adapter->modules)
        new QTreeWidgetItem(row, QStringList(module->modelName()));
    // Replaces the raw reply, so from here on the reply can be had only from the IP column.
    row->setData(name_column, Qt::UserRole, QVariant::fromValue(adapter));
    return true;
}

void AutomaticScanDlg::fill_row_from_reply(QTreeWidgetItem *row, const web_remote_io_info &reply)
{
    fill_texts(row, network_texts_from_reply(reply), reply);
    row->setFlags(row->flags() & ~Qt::ItemIsUserCheckable);
    // An empty value removes the check box altogether, where an unchecked state would still draw
    // one. With the checkable flag cleared as well, select all and unselect all pass the row by.
    row->setData(name_column, Qt::CheckStateRole, QVariant());
    // After an address change the row may still hold the adapter read earlier; the reply takes its
    // place.
    row->setData(name_column, Qt::UserRole, carried(reply));
    row->setForeground(name_column, unreachable_colour);
    row->setForeground(ip_column, unreachable_colour);
}

void AutomaticScanDlg::fill_texts(QTreeWidgetItem *row, const coupler_network_texts &texts,
                                  const web_remote_io_info &reply)
{
    row->setText(name_column, texts.name);
    row->setText(ip_column, texts.ip);
    row->setText(mac_column, texts.mac);
    row->setText(mask_column, texts.mask);
    row->setText(gateway_column, texts.gateway);
    // Kept apart from the name column, whose reply is overwritten once the coupler has been read.
    row->setData(ip_column, Qt::UserRole, carried(reply));

    auto *modify = new QPushButton(tr("modify"));
    modify->setEnabled(reply.has_extended_info());
    connect(modify, &QPushButton::clicked, this, [this, row] { open_modify_ip_dialog(row); });
    // The tree takes ownership of the button. Settling a row again replaces the earlier button,
    // and Qt deletes that one later, which matters because its own click may have led here.
    ui->treeWidget->setItemWidget(row, modify_column, modify);
}

void AutomaticScanDlg::on_blink_button_clicked()
{
    for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = ui->treeWidget->topLevelItem(i);
        web_remote_io_info reply;
        if (row->isSelected()) {
            // Read from the IP column, so blinking works for rows with an adapter and for red ones
            // alike. Only the first selected row is considered.
            if (reply_of(row, ip_column, reply))
                sendBlink(reply.mac);
            return;
        }
    }
}

void AutomaticScanDlg::on_select_all_pushButton_clicked()
{
    for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = ui->treeWidget->topLevelItem(i);
        // Setting a check state on a red row would bring its check box back.
        if (row->flags() & Qt::ItemIsUserCheckable)
            row->setCheckState(name_column, Qt::Checked);
    }
}

void AutomaticScanDlg::on_unselect_all_pushButton_clicked()
{
    for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = ui->treeWidget->topLevelItem(i);
        if (row->flags() & Qt::ItemIsUserCheckable)
            row->setCheckState(name_column, Qt::Unchecked);
    }
}

// Runs on any change to a row, including the texts written during a scan. Rows without a check
// state count as unchecked, so provisional rows do not enable OK.
void AutomaticScanDlg::on_treeWidget_itemChanged(QTreeWidgetItem *, int)
{
    bool any_checked = false;
    for (int i = 0; i < ui->treeWidget->topLevelItemCount() && !any_checked; ++i)
        any_checked = ui->treeWidget->topLevelItem(i)->checkState(name_column) == Qt::Checked;
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(any_checked);
}

void AutomaticScanDlg::on_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    web_remote_io_info reply;
    ui->blink_button->setEnabled(current && reply_of(current, ip_column, reply)
                                 && reply.has_extended_info());
}

// Works on a copy of the row's reply, so cancelling or a failed send leaves the row unchanged. The
// coupler is addressed by its MAC, since the IP address is what changes.
void AutomaticScanDlg::open_modify_ip_dialog(QTreeWidgetItem *row)
{
    web_remote_io_info reply;
    if (!reply_of(row, ip_column, reply))
        return;
    RemoteModifyIP dialog(this);
    dialog.set_address(QString::fromStdString(reply.ip()) + QLatin1Char('\n'), reply.subnet_mask,
                       reply.gateway);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!sendSetIp(dialog.ip(), dialog.mask(), dialog.gateway(), reply.mac)) {
        remote_io_utils::show_message_and_log(
            this, QMessageBox::Critical,
            tr("Failed to send the new IP settings: no network adapter could send them. "
               "Target: %1")
                .arg(row->text(name_column)),
            log);
        return;
    }
    remote_io_utils::show_message(this, QMessageBox::Information, tr("IP data modify finish"));

    reply.sender_address = dialog.ip();
    const std::uint32_t mask = dialog.mask();
    const std::uint32_t gateway = dialog.gateway();
    // The reply keeps mask and gateway as four raw bytes, so the dialog's values are copied in
    // their memory order, without conversion.
    std::memcpy(reply.subnet_mask, &mask, 4);
    std::memcpy(reply.gateway, &gateway, 4);
    // Reading the coupler again appends its modules as new children, so the old ones go first or
    // they would be listed twice.
    qDeleteAll(row->takeChildren());
    // The row is looked at only if it survived. The checkable flag then shows that the coupler was
    // really read at its new address, so a formerly red row turns black; after the fallback it
    // stays red.
    if (settle_row(row, reply) && (row->flags() & Qt::ItemIsUserCheckable)) {
        row->setForeground(name_column, reachable_colour);
        row->setForeground(ip_column, reachable_colour);
    }
}
