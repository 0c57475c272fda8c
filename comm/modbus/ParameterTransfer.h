#pragma once

#include "comm/modbus/COMMStrategy.h"
#include "comm/modbus/device_checks.h"
#include "comm/modbus/tvr_modbus.h"
#include "model/NetworkAdapter.h"
#include "model/ParameterMap.h"

#include <QCoreApplication>
#include <QString>

#include <boost/shared_ptr.hpp>

#include <functional>

// Downloads the project values of a coupler's and its modules' parameters to a station and
// uploads them back, without reports of its own: each transfer runs the online check (its
// own connection) and, when the station matches, the body over one connection. It returns
// the check's outcome (anything but Matches: nothing was transferred) and throws
// connection_exception, firmware_not_support_analog_module_exception and
// missing_profile_entry_exception. What was written before a failure stays written; uploads
// keep what was read. Communicator (comm/dialogs) reports the outcomes.
class ParameterTransfer
{
    // The skipped-parameter texts keep the context of the transfer's reports.
    Q_DECLARE_TR_FUNCTIONS(Communicator)
public:
    // Receives the log lines of skipped parameters; may be empty.
    using Log = std::function<void(const QString &)>;

    explicit ParameterTransfer(Log log = Log());

    using OnlineConfig = remote_io_utils::OnlineConfig;
    OnlineConfig downloadAll(const NetworkAdapter::network_adapter_t &adapter);
    OnlineConfig downloadCoupler(const NetworkAdapter::network_adapter_t &adapter);
    OnlineConfig downloadModule(const NetworkAdapter::network_adapter_t &adapter,
                                const BaseModule::base_module_t &module);
    // Module maps are appended to `moduleValues`, one per module in slot order.
    OnlineConfig uploadAll(const NetworkAdapter::network_adapter_t &adapter, UploadedWords &couplerValues,
                           UploadedModuleWords &moduleValues);
    OnlineConfig uploadCoupler(const NetworkAdapter::network_adapter_t &adapter, UploadedWords &values);
    OnlineConfig uploadModule(const NetworkAdapter::network_adapter_t &adapter,
                              const BaseModule::base_module_t &module, UploadedWords &values);
    // The upload of a map made before (the coupler's when `module` is empty, else the
    // module's, after its firmware check), its skipped rows logged with `target`;
    // monitoring makes its maps and texts on the GUI thread.
    OnlineConfig uploadMap(const NetworkAdapter::network_adapter_t &adapter,
                           const BaseModule::base_module_t &module, const ParameterMap &map,
                           UploadedWords &values, const QString &target);

    // The strategy of the entry's kind; empty for an unknown kind.
    boost::shared_ptr<COMMStrategy> createStrategy(const ParameterEntry &entry) const;

    // Writes every writable row. Rows that cannot be written as the project holds them (no
    // project value, no strategy, longer than the write buffer) are skipped with a log line
    // naming `target`.
    void writeParameters(const tvr_modbus::ptr &modbus, const ParameterMap &map,
                         const QString &target = QString());
    // Reads every row into `values` under its TextId, replacing what was there.
    void readParameters(const tvr_modbus::ptr &modbus, const ParameterMap &map,
                        UploadedWords &values, const QString &target = QString());

    static constexpr int WriteBufferWords = 64;

private:
    OnlineConfig run(const NetworkAdapter::network_adapter_t &adapter,
                     const std::function<void(const tvr_modbus::ptr &)> &body);
    void logSkipped(const char *reason, const ParameterEntry &entry, const QString &target) const;

    Log log;
};
