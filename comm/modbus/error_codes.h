#pragma once

#include "comm/modbus/tvr_modbus.h"
#include "model/NetworkAdapter.h"
#include "model/monitor_address_coll.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// Reads of the error codes a station reports through the profile's monitors
// ("CouplerErrorCode", "ANErrorCode", "TRErrorCode") over an open connection. They touch
// neither the project nor a widget, so monitoring runs them off the GUI thread.
// Connection failures throw connection_exception.
namespace remote_io_utils {

// Words read for one code; a longer monitor is read only this far.
constexpr int MaxErrorCodeWords = 16;

// One plug-in module's code.
struct ModuleErrorCode
{
    int index = -1;  // position on the coupler (built-in terminals counted)
    monitor_address monitor;
    quint16 code = 0;
};

// The profile's monitor of that text id; an empty one when the profile lacks it.
monitor_address profile_monitor(const QString &text_id);
monitor_address coupler_error_monitor();
// The coupler's own code (0 without reading when the profile gives no registers).
quint16 read_coupler_error_code(const tvr_modbus::ptr &connection);
// The codes of the plug-in analog and temperature modules in slot order; built-in, digital
// and pulse modules are not read.
std::vector<ModuleErrorCode> read_module_error_codes(const tvr_modbus::ptr &connection,
                                                     const NetworkAdapter &coupler);

} // namespace remote_io_utils
