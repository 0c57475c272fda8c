#pragma once

#include "model/BaseModule.h"
#include "model/ModbusParameterAddress.h"
#include "model/NetworkAdapter.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class ModbusParameterGroup;

// One register, register bit or process-image block of a coupler.
struct ModbusAddressEntry
{
    ModbusParameterAddress parameter;  // the profile record, its Address the row's register
    QString label;                     // empty for coupler parameters, else the module's label
    QString deviceName;                // the coupler's name
    QString registerType;              // "4x", "4x_Bit", "3x", "1x" or "0x"
    qint32 wordAddress = 0;            // the row's register; 0 for process-image blocks
    bool isIO = false;                 // a process-image block
    quint16 value = 0;                 // project value word for CodesysDisType 2 records
    qint32 channel = -1;               // point or channel index of per-channel rows
    quint8 bit = 0;                    // bit within the register of "4x_Bit" rows
};

// Every Modbus register and register block of one project coupler, in this order: the
// coupler's parameters, then per module its common slot parameters, its family rows
// (process-image blocks, analog or temperature area) and its coupler-side channel
// parameters. Built once from the profile and the coupler as they are; never updated.
class ModbusAddressTable
{
public:
    // The value type (CodesysDisType) of records whose project value is an initial value.
    static constexpr qint32 InitialValueType = 2;

    explicit ModbusAddressTable(const NetworkAdapter::network_adapter_t &coupler);

    QList<ModbusAddressEntry> entries() const { return m_entries; }

private:
    void addCouplerParameters();
    void addModuleRows(const BaseModule::base_module_t &module, int index, int slot);
    void addAreaRows(const BaseModule::base_module_t &module, const QString &label, int slot,
                     const ModbusParameterGroup &group);
    void addBlock(const BaseModule::base_module_t &module, const QString &label, const QString &name,
                  const QString &registerType, ModbusParameterAddress::AccessType access, bool inputs);
    void addChannelRows(const BaseModule::base_module_t &module, const QString &label);
    ModbusAddressEntry entry(const ModbusParameterAddress &record, const QString &label,
                             const QString &registerType, qint32 wordAddress) const;

    QList<ModbusAddressEntry> m_entries;
    NetworkAdapter::network_adapter_t m_coupler;
};
