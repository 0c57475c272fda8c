#pragma once

#include "comm/modbus/tvr_modbus.h"
#include "model/NetworkAdapter.h"

#include <QString>
#include <QtGlobal>

class QWidget;

// The EtherNet/IP assembly size enhancement of a base-model coupler: a word that the
// firmware reads at holding register 1201, taken into use by a command word at 6000.
// Every step asks, informs and warns in boxes parented to `parent`.
class AssemblySizeEnhancement
{
public:
    static constexpr int RegEnhancement = 1201;
    static constexpr int RegCommand = 6000;
    // Firmware words: the enhancement word when switched on (0 when off), and the command
    // that applies a changed enhancement word.
    static constexpr quint16 EnableWord = 0x0001;
    static constexpr quint16 ApplyCommandWord = 0x00AA;

    AssemblySizeEnhancement(const NetworkAdapter::network_adapter_t &coupler, QWidget *parent);

    // Whether the coupler answers a connection.
    bool isOnline() const;
    // Brings the device to `enabled`: reads 1201 and, when it differs, asks and switches it.
    // An unreachable device or a failed read gives the offline warning.
    void apply(bool enabled) const;

    // Ask, then write 1201 and the apply command over `connection`.
    void enable(tvr_modbus &connection) const;
    void disable(tvr_modbus &connection) const;

    // "%1(%2): Is offline, device need use special commands to enable."
    QString offlineText() const;

private:
    void change(tvr_modbus &connection, quint16 word, const QString &question, const QString &failure) const;
    QString coupler_name() const;
    QString coupler_ip() const;

    NetworkAdapter::network_adapter_t coupler;
    QWidget *parent;
};
