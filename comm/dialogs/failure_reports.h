#pragma once

#include "comm/modbus/device_checks.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"

#include <QString>

#include <functional>
#include <string>

class LogTableWidget;
class QWidget;

// The reports of failed device access, in the program's words.
namespace remote_io_utils {

// "Failed to connect to network coupler. ..." into the log, then (unless quiet) a critical box.
void report_connection_failure(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                               LogTableWidget *log, bool quiet);
// The firmware text: quiet, into the log only; otherwise a warning box, then the log.
void report_firmware_not_supported(QWidget *parent, const std::string &revision,
                                   LogTableWidget *log, bool quiet);
// A profile without the parameter `text_id` an operation needs: into the log, then (unless
// quiet) a critical box.
void report_missing_profile_entry(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                                  const std::string &text_id, LogTableWidget *log, bool quiet);
// The connection box of the high-speed-output pages: a warning box without parent, no log.
void show_connection_failed();

// Runs a device access that returns the online check's outcome and reports what it gave:
// the check's reports (report_online_config), a connection failure, a firmware refusal or a
// missing profile entry. True only when it ran and the station matched.
bool report_device_access(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                          const ModuleList::module_list_t &modules, LogTableWidget *log, bool quiet,
                          const std::function<OnlineConfig()> &access);

QString connection_failure_text(const NetworkAdapter::network_adapter_t &adapter);
QString firmware_not_supported_text(const std::string &revision);
QString missing_profile_entry_text(const NetworkAdapter::network_adapter_t &adapter,
                                   const std::string &text_id);

} // namespace remote_io_utils
