#pragma once

#include "model/ModbusAddressTable.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace Ui {
class ModbusInfoDialog;
}

// The function codes of one register shown in the parameter view and its address counted
// from 0 and from 1, in hexadecimal and decimal, as read-only cells that can be copied.
class ModbusInfoDialog : public QDialog
{
    Q_OBJECT
public:
    // `addressText` is the "Modbus Mapping" text of the clicked cell: "0x%04x", or
    // "0x%04x[%x]" for one bit of the register.
    ModbusInfoDialog(const ModbusAddressEntry &entry, const QString &addressText, QWidget *parent = nullptr);
    ~ModbusInfoDialog() override;

    // Runs the dialog for the row modally, without parent.
    static void showModbusInfo(const ModbusAddressEntry &entry, const QString &addressText);

    // The register of an address text, or none when the text names no register.
    static std::optional<quint32> parseAddress(const QString &addressText);
    // The bit of an address text's "[%x]" suffix, or none without one.
    static std::optional<quint8> parseBit(const QString &addressText);

    // Row headers and values as shown.
    QStringList rowTitles() const;
    QStringList rowValues() const;

private Q_SLOTS:
    void on_OkButton_clicked();

private:
    void addRow(const QString &title, const QString &value);
    void fill();

    Ui::ModbusInfoDialog *ui;
    ModbusAddressEntry entry;
    std::optional<quint32> address;
};
