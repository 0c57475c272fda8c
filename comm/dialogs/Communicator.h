/*
 * Offers two levels of access over one ParameterTransfer. The download and upload methods take an
 * adapter, go through the private transfer() and end in a report and a bool. The inline methods
 * below them work on a strategy or Modbus connection the caller handles itself and go straight to
 * the core. On that second path nothing here catches exceptions or shows a box, so the caller has
 * to deal with failures.
 */
#pragma once

#include "comm/modbus/ParameterTransfer.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "model/ParameterMap.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class LogTableWidget;
class QWidget;

// The parameter transfers with their reports: every transfer first checks the station's
// modules against the project (ParameterTransfer) and reports its own failures in boxes and
// the log; it returns true only when it ran to its end.
class Communicator
{
    // Gives the class its own tr() context without making it a QObject.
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
    // With quiet set, failures go to the log only, so a caller that repeats the upload is not
    // stopped by a box.
    bool uploadCoupler(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                       UploadedWords &values, const ModuleList::module_list_t &modules, bool quiet);
    bool uploadModule(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                      const BaseModule::base_module_t &module, UploadedWords &values,
                      const ModuleList::module_list_t &modules, bool quiet);

    boost::shared_ptr<COMMStrategy> createStrategy(const ParameterEntry &entry) const
    {
        return core.createStrategy(entry);
    }
    // The caller supplies the open connection, and no comparison of the station with the project
    // is made here first.
    void writeParameters(const tvr_modbus::ptr &modbus, const ParameterMap &map,
                         const QString &target = QString())
    {
        core.writeParameters(modbus, map, target);
    }
    void readParameters(const tvr_modbus::ptr &modbus, const ParameterMap &map,
                        UploadedWords &values, const QString &target = QString())
    {
        core.readParameters(modbus, map, values, target);
    }

    // Repeats the core's limit, so that code using this class needs no second definition that
    // could drift from it.
    static constexpr int WriteBufferWords = ParameterTransfer::WriteBufferWords;

private:
    bool transfer(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                  const ModuleList::module_list_t &modules, bool quiet,
                  const std::function<ParameterTransfer::OnlineConfig()> &run);

    // Not owned and may be null. The core's callback holds the same pointer.
    LogTableWidget *log;
    ParameterTransfer core;
};
