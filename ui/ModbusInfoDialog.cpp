/*
 * Shows a register's function codes and address in a one-column table. The constructor parses the
 * address text once, lets a bit suffix replace the entry's bit, and then calls fill(), which picks
 * the rows by register type. Each row goes through addRow(), and rowTitles() and rowValues() read
 * the same table back.
 */
#include "ui/ModbusInfoDialog.h"
#include "ui_ModbusInfoDialog.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace {

// "0x07d0", "07d0" or, for one bit of the register, "0x07d0[a]".
const QRegularExpression &addressPattern()
{
    // Group 1 holds the register digits and group 2 the bit digit. The digits are hexadecimal even
    // without the prefix, so "10" names register 16.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(?:0[xX])?([0-9a-fA-F]{1,8})(?:\\[([0-9a-fA-F])\\])?\\s*$"));
    return pattern;
}

QString hexText(quint64 value)
{
    // Four digits are the least, not the most: 2000 gives "0x07d0", while a longer number keeps
    // all its digits.
    return QStringLiteral("0x%1").arg(value, 4, 16, QLatin1Char('0'));
}

} // namespace

ModbusInfoDialog::ModbusInfoDialog(const ModbusAddressEntry &entry, const QString &addressText, QWidget *parent)
    : QDialog(parent), ui(new Ui::ModbusInfoDialog), entry(entry), address(parseAddress(addressText))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    // The cell shows the bit it stands for; the table row found for it may be another
    // point of the same parameter.
    if (const std::optional<quint8> bit = parseBit(addressText))
        this->entry.bit = *bit;
    ui->ModbusInfoWidget->setColumnCount(1);
    fill();
}

ModbusInfoDialog::~ModbusInfoDialog()
{
    delete ui;
}

void ModbusInfoDialog::showModbusInfo(const ModbusAddressEntry &entry, const QString &addressText)
{
    ModbusInfoDialog dialog(entry, addressText);
    dialog.exec();
}

std::optional<quint32> ModbusInfoDialog::parseAddress(const QString &addressText)
{
    const QRegularExpressionMatch match = addressPattern().match(addressText);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    // The pattern allows at most eight hex digits, which just fit 32 bits.
    const quint32 value = match.captured(1).toUInt(&ok, 16);
    return ok ? std::optional<quint32>(value) : std::nullopt;
}

std::optional<quint8> ModbusInfoDialog::parseBit(const QString &addressText)
{
    const QRegularExpressionMatch match = addressPattern().match(addressText);
    // Testing the capture keeps a missing suffix apart from "[0]", which is bit 0; "[a]" gives 10.
    if (!match.hasMatch() || !match.hasCaptured(2))
        return std::nullopt;
    return quint8(match.captured(2).toUInt(nullptr, 16));
}

void ModbusInfoDialog::addRow(const QString &title, const QString &value)
{
    QTableWidget *table = ui->ModbusInfoWidget;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setVerticalHeaderItem(row, new QTableWidgetItem(title));
    auto *cell = new QLineEdit(value, table);
    cell->setReadOnly(true);
    table->setCellWidget(row, 0, cell);
}

void ModbusInfoDialog::fill()
{
    const QString &type = entry.registerType;
    const bool holding = type == QLatin1String("4x") || type == QLatin1String("4x_Bit");
    if (type == QLatin1String("0x")) {
        addRow(tr("Read function code"), QStringLiteral("1"));
        addRow(tr("Write function code"), QStringLiteral("15"));
    } else if (type == QLatin1String("1x")) {
        addRow(tr("Read function code"), QStringLiteral("2"));
    } else if (type == QLatin1String("3x")) {
        addRow(tr("Read function code"), QStringLiteral("4"));
    } else if (holding) {
        addRow(tr("Read function code"), QStringLiteral("3"));
        addRow(tr("Write function code"), QStringLiteral("6"));
    } else {
        // An unlisted register type leaves the table empty, without address rows too.
        return;
    }
    // A text that names no register gets no address rows rather than address 0.
    if (address) {
        // Held in 64 bits so that adding 1 cannot wrap: 0xffffffff becomes 0x100000000 rather than
        // 0.
        const quint64 zeroBased = *address;
        addRow(tr("0 base hex address"), hexText(zeroBased));
        addRow(tr("0 base dec address"), QString::number(zeroBased));
        addRow(tr("1 base hex address"), hexText(zeroBased + 1));
        addRow(tr("1 base dec address"), QString::number(zeroBased + 1));
    }
    // The constructor has already put the suffix bit into the entry, so "0x07d0[a]" shows 10 here;
    // without a suffix the entry's own bit shows.
    if (type == QLatin1String("4x_Bit"))
        addRow(tr("Bit offset"), QString::number(entry.bit));
}

QStringList ModbusInfoDialog::rowTitles() const
{
    QStringList titles;
    for (int row = 0; row < ui->ModbusInfoWidget->rowCount(); ++row)
        titles << ui->ModbusInfoWidget->verticalHeaderItem(row)->text();
    return titles;
}

QStringList ModbusInfoDialog::rowValues() const
{
    QStringList values;
    // The unchecked cast relies on addRow(), which gives each row it adds a QLineEdit; another
    // widget type there would break it.
    for (int row = 0; row < ui->ModbusInfoWidget->rowCount(); ++row)
        values << static_cast<QLineEdit *>(ui->ModbusInfoWidget->cellWidget(row, 0))->text();
    return values;
}

void ModbusInfoDialog::on_OkButton_clicked()
{
    accept();
}
