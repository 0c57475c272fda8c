#pragma once

#include "comm/modbus/device_checks.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"

class LogTableWidget;
class QWidget;

namespace remote_io_utils {

// The check before every transfer: refuses unrecognised project modules, compares with the
// station and reports a difference (log line when quiet, else a box and the compare dialog).
// A connection_exception passes to the caller.
bool check_online_config(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                         const ModuleList::module_list_t &modules, LogTableWidget *log, bool quiet);
// The reports of check_online_config for an outcome read before; true for Matches.
bool report_online_config(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                          const ModuleList::module_list_t &modules, LogTableWidget *log, bool quiet,
                          OnlineConfig outcome);

} // namespace remote_io_utils
