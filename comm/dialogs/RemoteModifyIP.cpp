/*
 * Holds an address, a mask and a gateway as twelve octet fields. set_address() spreads the given
 * values over the fields, the text getters join them with dots, and the numeric getters convert
 * that joined text. Apply checks the same texts and accepts the dialog only when all three pass,
 * so a caller should read the getters after acceptance.
 */
#include "comm/dialogs/RemoteModifyIP.h"

#include "base/ip_entry.h"
#include "base/message_utils.h"
#include "ui_RemoteModifyIP.h"

#include <QIntValidator>

namespace {

// Joins without checking: an empty third field gives "10.0..1", which is left for the address
// checks to judge.
QString joined(QLineEdit *a, QLineEdit *b, QLineEdit *c, QLineEdit *d)
{
    return QStringLiteral("%1.%2.%3.%4").arg(a->text(), b->text(), c->text(), d->text());
}

} // namespace

RemoteModifyIP::RemoteModifyIP(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::RemoteModifyIP>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    // The gateway takes decimal octets as well: it goes to the coupler like the others.
    for (QLineEdit *edit : {ui->ip1, ui->ip2, ui->ip3, ui->ip4, ui->mask1, ui->mask2, ui->mask3,
                            ui->mask4, ui->gateway1, ui->gateway2, ui->gateway3, ui->gateway4})
        edit->setValidator(new QIntValidator(0, 255, edit));
}

RemoteModifyIP::~RemoteModifyIP() = default;

// mask and gateway are plain pointers despite the [4], so each must point to four readable bytes.
// Missing parts of ip blank their fields: "10.0" fills the first two and empties the others.
void RemoteModifyIP::set_address(const QString &ip, const std::uint8_t mask[4],
                                 const std::uint8_t gateway[4])
{
    const QStringList parts = ip.split(QLatin1Char('.'));
    QLineEdit *const ip_edits[] = {ui->ip1, ui->ip2, ui->ip3};
    for (int i = 0; i < 3; ++i)
        ip_edits[i]->setText(i < parts.size() ? parts.at(i) : QString());
    // Everything after the third dot, without the line feed the scan hands over.
    ui->ip4->setText(parts.size() > 3 ? parts.mid(3).join(QLatin1Char('.')).trimmed() : QString());

    QLineEdit *const mask_edits[] = {ui->mask1, ui->mask2, ui->mask3, ui->mask4};
    QLineEdit *const gateway_edits[] = {ui->gateway1, ui->gateway2, ui->gateway3, ui->gateway4};
    for (int i = 0; i < 4; ++i) {
        mask_edits[i]->setText(QString::number(mask[i]));
        gateway_edits[i]->setText(QString::number(gateway[i]));
    }
}

QString RemoteModifyIP::ip_text() const
{
    return joined(ui->ip1, ui->ip2, ui->ip3, ui->ip4);
}

QString RemoteModifyIP::mask_text() const
{
    return joined(ui->mask1, ui->mask2, ui->mask3, ui->mask4);
}

QString RemoteModifyIP::gateway_text() const
{
    return joined(ui->gateway1, ui->gateway2, ui->gateway3, ui->gateway4);
}

std::uint32_t RemoteModifyIP::ip() const
{
    return remote_io_utils::ipv4_value(ip_text());
}

std::uint32_t RemoteModifyIP::mask() const
{
    return remote_io_utils::ipv4_value(mask_text());
}

std::uint32_t RemoteModifyIP::gateway() const
{
    return remote_io_utils::ipv4_value(gateway_text());
}

// The validators still let a field stay empty, so the joined texts are checked here. All three
// checks run before the loop starts, but only the first refusal is shown, and the dialog stays
// open for correction.
void RemoteModifyIP::on_ApplyButton_clicked()
{
    for (const QString &refusal : {remote_io_utils::check_coupler_address(ip_text()),
                                   remote_io_utils::check_subnet_mask(mask_text()),
                                   remote_io_utils::check_gateway(gateway_text())}) {
        if (!refusal.isEmpty()) {
            remote_io_utils::show_message(this, QMessageBox::Warning, refusal);
            return;
        }
    }
    accept();
}

void RemoteModifyIP::on_CancelButton_clicked()
{
    reject();
}
