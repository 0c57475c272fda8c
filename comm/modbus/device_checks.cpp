#include "comm/modbus/device_checks.h"

#include "model/ModbusAddressCollection.h"
#include "model/VersionNumber.h"
#include "comm/modbus/connection_exception.h"
#include "comm/modbus/firmware_not_support_analog_module_exception.h"
#include "comm/modbus/missing_profile_entry_exception.h"
#include "comm/discovery/ipv4_address.h"
#include "model/no_such_element_exception.h"

#include <algorithm>

namespace remote_io_utils {
namespace {

uint8_t high_byte(uint16_t word) { return uint8_t(word >> 8); }
uint8_t low_byte(uint16_t word) { return uint8_t(word & 0xFF); }

// Registers hold their two bytes high byte first.
void unpack_bytes(const uint16_t *words, int count, uint8_t *bytes)
{
    for (int i = 0; i < count; ++i) {
        bytes[2 * i] = high_byte(words[i]);
        bytes[2 * i + 1] = low_byte(words[i]);
    }
}

QString dotted(const uint16_t words[2])
{
    uint8_t b[4];
    unpack_bytes(words, 2, b);
    return dotted_text(b);
}

} // namespace

int read_module_ids(const std::string &ip, std::vector<uint16_t> &ids)
{
    tvr_modbus::ptr modbus = tvr_modbus::connect(ip);
    uint16_t header[2] = {0, 0};
    modbus->read_registers(RegModuleCount, 2, header);
    const int reported = header[0];
    // A station cannot carry more than 32; never ask for more codes than that.
    const int count = std::min(reported, MaxStationModules);
    if (count > 0) {
        std::vector<uint16_t> codes(size_t(count), 0);
        modbus->read_registers(RegModuleIds, count, codes.data());
        ids.insert(ids.end(), codes.begin(), codes.end());
    }
    return reported;
}

bool compare_module_ids(const NetworkAdapter::network_adapter_t &adapter)
{
    std::vector<uint16_t> online;
    int reported = 0;
    try {
        reported = read_module_ids(adapter->ip, online);
    } catch (const connection_exception &failure) {
        throw failure.withAdapter(adapter);
    }
    if (reported > MaxStationModules)
        return false;
    size_t index = 0;
    for (const BaseModule::base_module_t &module : adapter->modules) {
        if (module->isBuiltIn())
            continue;
        if (index >= online.size() || module->productCode() != qint32(online[index]))
            return false;
        ++index;
    }
    return true;
}

OnlineConfig read_online_config(const NetworkAdapter::network_adapter_t &adapter)
{
    for (const BaseModule::base_module_t &module : adapter->modules) {
        if (module->isUnknown())
            return OnlineConfig::UnknownModule;
    }
    return compare_module_ids(adapter) ? OnlineConfig::Matches : OnlineConfig::Differs;
}

std::string read_firmware_revision(const tvr_modbus::ptr &modbus)
{
    // Through a const profile: monitoring reads from several threads at once, and a
    // non-const lookup could detach the shared list.
    const boost::shared_ptr<const ModbusAddressCollection> profile = ModbusAddressCollection::instance();
    const ModbusParameterAddress &record = profile->couplerParameters.find(QStringLiteral("FirmwareRevision"));
    // The register is at most 16 words; the text conversion may look at more words than
    // that, so the buffer covers both and stays zero beyond what was read.
    const int words = std::clamp(int(record.Length), 0, MaxFirmwareRevisionWords);
    std::vector<quint16> raw(size_t(std::max(MaxFirmwareRevisionWords, record.rawWordCount())), 0);
    if (words > 0)
        modbus->read_registers(record.Address, words, raw.data());
    return record.toText(raw.data()).toStdString();
}

void check_firmware_revision(const tvr_modbus::ptr &modbus, const BaseModule::base_module_t &module)
{
    if (!module || !module->isAnalogFamily())
        return;
    const std::string revision = read_firmware_revision(modbus);
    // A text that does not read as four numbers keeps zeros for the missing parts, so it
    // compares as old firmware.
    if (VersionNumber::fromString(QString::fromStdString(revision))
        < VersionNumber(1, 0, 1, 0))
        throw firmware_not_support_analog_module_exception(revision);
}

void check_module_firmware(const tvr_modbus::ptr &modbus, const NetworkAdapter::network_adapter_t &adapter,
                           const BaseModule::base_module_t &module)
{
    if (!adapter || !adapter->isBaseModel())
        return;
    try {
        check_firmware_revision(modbus, module);
    } catch (const no_such_element_exception &) {
        throw missing_profile_entry_exception("FirmwareRevision");
    }
}

void read_coupler_info(const std::string &ip, QString &mac, QString &mask, QString &gateway,
                       QString &name)
{
    tvr_modbus::ptr modbus = tvr_modbus::connect(ip);
    uint16_t words[16] = {};
    uint8_t bytes[33] = {};

    modbus->read_registers(RegMac, 3, words);
    unpack_bytes(words, 3, bytes);
    mac = mac_text(bytes);

    modbus->read_registers(RegSubnetMask, 2, words);
    mask = dotted(words);
    modbus->read_registers(RegGateway, 2, words);
    gateway = dotted(words);

    modbus->read_registers(RegDeviceName, 16, words);
    std::fill(std::begin(bytes), std::end(bytes), 0);
    unpack_bytes(words, 16, bytes); // bytes[32] stays zero: a 32-character name is whole
    name += QString::fromUtf8(reinterpret_cast<const char *>(bytes));
}

void read_coupler_mac(const std::string &ip, uint8_t mac[6])
{
    tvr_modbus::ptr modbus = tvr_modbus::connect(ip);
    uint16_t words[3] = {};
    modbus->read_registers(RegMac, 3, words);
    unpack_bytes(words, 3, mac);
}

} // namespace remote_io_utils
