#pragma once

#include "comm/modbus/error_codes.h"
#include "comm/modbus/tvr_modbus.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

class DeviceTreeWidgetItem;
class LogTableWidget;
class monitor_address;

// Reads the error codes a station reports through the profile's monitors ("CouplerErrorCode",
// "ANErrorCode", "TRErrorCode") over an open connection, logs every non-zero code and flags
// the module rows. Connection failures leave as connection_exception. The reads themselves
// are remote_io_utils' (comm/modbus/error_codes.h); the apply functions take what they gave.
class DeviceErrorCheck
{
    // The texts belong to the main window, whose commands and monitoring report them.
    Q_DECLARE_TR_FUNCTIONS(TavrelOndrix)

public:
    static constexpr int MaxCodeWords = remote_io_utils::MaxErrorCodeWords;

    explicit DeviceErrorCheck(LogTableWidget *log) : log(log) {}

    // Logs the coupler's code; true when it is not zero.
    bool check_coupler_error(const tvr_modbus::ptr &connection, DeviceTreeWidgetItem *coupler_item) const;
    // Logs the codes of the plug-in analog and temperature modules and sets or clears their
    // rows' error flags; true when any is not zero. Built-in modules are not checked.
    bool check_module_errors(const tvr_modbus::ptr &connection, DeviceTreeWidgetItem *coupler_item) const;
    // Both checks, always both; true when either found an error.
    bool check_device_errors(const tvr_modbus::ptr &connection, DeviceTreeWidgetItem *coupler_item) const;

    // The two checks' reports for codes read before.
    bool apply_coupler_error(quint16 code, DeviceTreeWidgetItem *coupler_item) const;
    bool apply_module_errors(const std::vector<remote_io_utils::ModuleErrorCode> &codes,
                             DeviceTreeWidgetItem *coupler_item) const;

private:
    void log_error(const QString &target, quint16 code, const monitor_address &monitor) const;

    LogTableWidget *log;
};
