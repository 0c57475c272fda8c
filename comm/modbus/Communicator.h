#pragma once

#include "comm/modbus/COMMStrategy.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "model/ParameterMap.h"
#include "comm/modbus/tvr_modbus.h"

#include <QCoreApplication>
#include <QString>

#include <boost/shared_ptr.hpp>

#include <functional>

class LogTableWidget;
class QWidget;

// Downloads the project values of a coupler's and its modules' parameters to a station and
// uploads them back. Every transfer first checks the station's modules against the project
// and reports its own failures; it returns true only when it ran to its end. What was
// written before a failure stays written; uploads keep what was read.
class Communicator
{
    Q_DECLARE_TR_FUNCTIONS(Communicator)
public:
    explicit Communicator(LogTableWidget *log);

    bool downloadAll(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                     const ModuleList::module_list_t &modules);
    bool downloadCoupler(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                         const ModuleList::module_list_t &modules);
    bool downloadModule(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                        const BaseModule::base_module_t &module,
                        const ModuleList::module_list_t &modules);
    // Module maps are appended to `moduleValues`, one per module in slot order.
    bool uploadAll(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                   UploadedWords &couplerValues, UploadedModuleWords &moduleValues,
                   const ModuleList::module_list_t &modules);
    bool uploadCoupler(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                       UploadedWords &values, const ModuleList::module_list_t &modules, bool quiet);
    bool uploadModule(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                      const BaseModule::base_module_t &module, UploadedWords &values,
                      const ModuleList::module_list_t &modules, bool quiet);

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
    // Online check, one connection, the body, and the failure reports.
    bool transfer(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                  const ModuleList::module_list_t &modules, bool quiet,
                  const std::function<void(const tvr_modbus::ptr &)> &body);
    void checkFirmware(const tvr_modbus::ptr &modbus, const NetworkAdapter::network_adapter_t &adapter,
                       const BaseModule::base_module_t &module) const;
    void logSkipped(const char *reason, const ParameterEntry &entry, const QString &target) const;

    LogTableWidget *log;
};
