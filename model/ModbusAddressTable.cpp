/*
 * Flattens one coupler and the shared profile into a list of register rows, all built in the
 * constructor. Coupler records come first, then each module's rows in project order, where the
 * module's family decides what follows its common rows. Rows start in entry(), which copies the
 * record and sets its Address to the row's register; the callers then correct the address or add
 * bit, channel and value where their kind of row differs. Values come from the project's value
 * maps.
 */
#include "model/ModbusAddressTable.h"

#include "model/ModbusAddressCollection.h"
#include "model/module_channels.h"

namespace {

const QString HoldingRegister = QStringLiteral("4x");
const QString HoldingRegisterBit = QStringLiteral("4x_Bit");
const QString InputRegister = QStringLiteral("3x");
const QString DiscreteInput = QStringLiteral("1x");
const QString Coil = QStringLiteral("0x");

// Word `index` of the value stored under the record's TextId when the record carries an
// initial value; 0 otherwise, and for a missing value or a word past its end.
quint16 initialValue(const ModbusParameterAddress &record, const ProjectValueMap &values, int index)
{
    if (record.CodesysDisType != ModbusAddressTable::InitialValueType)
        return 0;
    const ProjectValue::project_value_t value = values.value(record.TextId);
    return value ? value->word(index) : 0;
}

} // namespace

ModbusAddressTable::ModbusAddressTable(const NetworkAdapter::network_adapter_t &coupler)
    : m_coupler(coupler)
{
    // Without a coupler the table stays empty. The other methods use m_coupler unchecked, so this
    // test has to come before them.
    if (!m_coupler)
        return;
    addCouplerParameters();
    for (int index = 0; index < int(m_coupler->modules.size()); ++index) {
        const BaseModule::base_module_t &module = m_coupler->modules[index];
        // The list index goes into the label, while the slot selects the registers; the two are
        // obtained separately and must not be swapped.
        addModuleRows(module, index, m_coupler->moduleSlot(module));
    }
}

ModbusAddressEntry ModbusAddressTable::entry(const ModbusParameterAddress &record, const QString &label,
                                             const QString &registerType, qint32 wordAddress) const
{
    ModbusAddressEntry row;
    row.parameter = record;
    row.parameter.Address = wordAddress;
    row.label = label;
    row.deviceName = QString::fromStdString(m_coupler->name);
    row.registerType = registerType;
    row.wordAddress = wordAddress;
    return row;
}

void ModbusAddressTable::addCouplerParameters()
{
    const auto profile = ModbusAddressCollection::instance();
    for (const ModbusParameterAddress &record : profile->couplerParameters) {
        ModbusAddressEntry row = entry(record, QString(), HoldingRegister, record.Address);
        // A record meant for another coupler model still gets its row, but the value stays 0.
        if (record.appliesToModel(m_coupler->modelCode))
            row.value = initialValue(record, m_coupler->couplerParameterValues, 0);
        m_entries.append(row);
    }
}

void ModbusAddressTable::addModuleRows(const BaseModule::base_module_t &module, int index, int slot)
{
    const auto profile = ModbusAddressCollection::instance();
    const QString label = module->label(index);
    const ProjectValueMap values = module->projectValues();

    // The common area keeps each record's own Address; the row carries the slot's register.
    const ModbusParameterGroup &common = profile->moduleParameters;
    for (const ModbusParameterAddress &record : common.parameters) {
        ModbusAddressEntry row = entry(record, label, HoldingRegister, common.address(slot, record.Address));
        row.parameter.Address = record.Address;
        row.value = initialValue(record, values, 0);
        m_entries.append(row);
    }

    // A module outside the three families gets only its common rows and its channel rows.
    if (module->isDigital()) {
        if (module->hasDigitalInputs())
            addBlock(module, label, QStringLiteral("Digital Input"), DiscreteInput, ModbusParameterAddress::R, true);
        if (module->hasDigitalOutputs())
            addBlock(module, label, QStringLiteral("Digital Output"), Coil, ModbusParameterAddress::RW, false);
    } else if (module->isAnalog()) {
        addAreaRows(module, label, slot, profile->analogParameters);
    } else if (module->isTemperature()) {
        addAreaRows(module, label, slot, profile->temperatureParameters);
    }

    addChannelRows(module, label);
}

void ModbusAddressTable::addAreaRows(const BaseModule::base_module_t &module, const QString &label, int slot,
                                     const ModbusParameterGroup &group)
{
    const ProjectValueMap values = module->projectValues();
    for (const ModbusParameterAddress &record : group.parameters) {
        const qint32 address = group.address(slot, record.Address);
        // Records that are not per channel, including union ones, give a single row with channel
        // -1 and value word 0.
        int count = 1;
        bool perChannel = false;
        if (record.isIO()) {
            if (!remote_io_utils::applies_to_module(record, module))
                continue;
            if (!record.isUnion()) {
                int start = 0;
                // The start is not used here, because the slot address already belongs to this
                // module. With a count of 4, the rows take address to address + 3, channels 0 to 3
                // and value words 0 to 3.
                remote_io_utils::channel_range(m_coupler, module, record, start, count);
                perChannel = true;
            }
        }
        for (int i = 0; i < count; ++i) {
            ModbusAddressEntry row = entry(record, label, HoldingRegister, address + i);
            row.channel = perChannel ? i : -1;
            row.value = initialValue(record, values, i);
            m_entries.append(row);
        }
    }
    // Temperature modules come through here too, so their word inputs and outputs get the analog
    // block rows.
    if (module->hasWordInputs())
        addBlock(module, label, QStringLiteral("Analog Input"), InputRegister, ModbusParameterAddress::R, true);
    if (module->hasWordOutputs())
        addBlock(module, label, QStringLiteral("Analog Output"), HoldingRegister, ModbusParameterAddress::RW, false);
}

void ModbusAddressTable::addBlock(const BaseModule::base_module_t &module, const QString &label,
                                  const QString &name, const QString &registerType,
                                  ModbusParameterAddress::AccessType access, bool inputs)
{
    int inputOffset = 0;
    int outputOffset = 0;
    m_coupler->moduleRegisterOffsets(module, inputOffset, outputOffset);

    ModbusParameterAddress block;
    block.DisplayName = name;
    block.Access = access;
    block.Address = inputs ? inputOffset : outputOffset;
    block.Length = inputs ? module->inputCount() : module->outputCount();

    // Passing 0 clears both the row's wordAddress and the record's Address; the next line puts the
    // process-image offset back into the record alone.
    ModbusAddressEntry row = entry(block, label, registerType, 0);
    row.parameter.Address = block.Address;
    row.isIO = true;
    m_entries.append(row);
}

void ModbusAddressTable::addChannelRows(const BaseModule::base_module_t &module, const QString &label)
{
    const auto profile = ModbusAddressCollection::instance();
    // These values belong to the coupler and are indexed by point across it, unlike the module's
    // own values in addAreaRows().
    const ProjectValueMap &values = m_coupler->channelParameterValues;
    for (const ModbusParameterAddress &record : profile->couplerChannelParameters.parameters) {
        if (!remote_io_utils::applies_to_module(record, module))
            continue;
        int start = 0;
        int count = 0;
        remote_io_utils::channel_range(m_coupler, module, record, start, count);
        for (int i = 0; i < count; ++i) {
            const int point = start + i;
            ModbusAddressEntry row;
            if (record.isBinary()) {
                // Sixteen points share one register. With start 14 and count 4, points 14 and 15
                // are bits 14 and 15 of the first register, and points 16 and 17 are bits 0 and 1
                // of the next.
                row = entry(record, label, HoldingRegisterBit, record.Address + point / 16);
                row.bit = quint8(point % 16);
                // The value is the whole register word, so rows of the same register carry the
                // same value and the bit field tells them apart.
                row.value = initialValue(record, values, point / 16);
            } else {
                row = entry(record, label, HoldingRegister, record.Address + point);
                row.value = initialValue(record, values, point);
            }
            // Counted from the module's own first channel, not from the coupler's.
            row.channel = i;
            m_entries.append(row);
        }
    }
}
