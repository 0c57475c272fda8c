#pragma once

#include "model/BaseModule.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "comm/modbus/tvr_modbus.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// Checks and reads of a station's fixed registers. Each opens its own connection, except
// the firmware checks, which use the caller's. Connection failures throw
// connection_exception. Nothing here shows a box: the reports live in comm/dialogs.
namespace remote_io_utils {

constexpr int RegMac = 1000;          // 3 words, high byte first
constexpr int RegSubnetMask = 1005;   // 2 words
constexpr int RegGateway = 1007;      // 2 words
constexpr int RegDeviceName = 3008;   // 16 words, 32 bytes of text
constexpr int RegModuleIds = 10001;   // one product code per plug-in module
constexpr int RegModuleCount = 10033; // word 0: plug-in module count
constexpr int MaxStationModules = 32;
constexpr int MaxFirmwareRevisionWords = 16;

// Appends the station's plug-in module codes in slot order (at most 32) and returns the
// module count the station reported, which may be larger.
int read_module_ids(const std::string &ip, std::vector<uint16_t> &ids);
// True when the station carries the project's plug-in modules in order (more modules after
// them are not noticed). A station reporting more than 32 modules never matches.
// A connection_exception is re-thrown carrying the coupler.
bool compare_module_ids(const NetworkAdapter::network_adapter_t &adapter);
// What the check before every transfer found.
enum class OnlineConfig {
    Matches,       // every project module is known and the station carries them
    UnknownModule, // a project module is of the unrecognised kind; the station was not asked
    Differs,       // the station carries other modules
};
// The check before every transfer, without its reports (check_online_config in
// comm/dialogs shows them).
OnlineConfig read_online_config(const NetworkAdapter::network_adapter_t &adapter);
// Throws firmware_not_support_analog_module_exception when the coupler's "FirmwareRevision"
// is below 1.0.1.0 and the module belongs to the analog family; no_such_element_exception
// when the profile lacks that parameter. Call it for base-model couplers only.
void check_firmware_revision(const tvr_modbus::ptr &modbus, const BaseModule::base_module_t &module);
// The firmware check every reader of a module runs: nothing for couplers of the other
// models, check_firmware_revision for the base model, with a profile that lacks
// "FirmwareRevision" raised as missing_profile_entry_exception.
void check_module_firmware(const tvr_modbus::ptr &modbus, const NetworkAdapter::network_adapter_t &adapter,
                           const BaseModule::base_module_t &module);
// The "FirmwareRevision" text of the connected coupler.
std::string read_firmware_revision(const tvr_modbus::ptr &modbus);

// MAC "%02X-..-%02X", mask and gateway "%d.%d.%d.%d"; the device name is appended to `name`.
void read_coupler_info(const std::string &ip, QString &mac, QString &mask, QString &gateway,
                       QString &name);
void read_coupler_mac(const std::string &ip, uint8_t mac[6]);

} // namespace remote_io_utils
