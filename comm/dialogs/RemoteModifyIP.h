#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>

class QLineEdit;

namespace Ui {
class RemoteModifyIP;
}

// Edits the IP address, subnet mask and gateway of a coupler found by the scan, which
// then sends them with the set-IP datagram. Apply is refused, with a message, for an
// address a coupler cannot take, a mask that is not contiguous or an incomplete entry.
class RemoteModifyIP : public QDialog
{
    Q_OBJECT
public:
    explicit RemoteModifyIP(QWidget *parent = nullptr);
    ~RemoteModifyIP() override;

    // ip as dotted text (white space around the last octet, such as a line feed, is
    // dropped); mask and gateway as four bytes, first octet first.
    void set_address(const QString &ip, const std::uint8_t mask[4], const std::uint8_t gateway[4]);

    // The entries as IPv4 values with the octets in network order in memory;
    // 255.255.255.255 for entries that do not form an address.
    std::uint32_t ip() const;
    std::uint32_t mask() const;
    std::uint32_t gateway() const;

    QString ip_text() const;
    QString mask_text() const;
    QString gateway_text() const;

private Q_SLOTS:
    void on_ApplyButton_clicked();
    void on_CancelButton_clicked();

private:
    std::unique_ptr<Ui::RemoteModifyIP> ui;
};
