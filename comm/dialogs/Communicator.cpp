/*
 * Every public transfer packs one call on the core into a lambda and hands it to transfer(), which
 * runs it under the shared failure reporter. The core talks to the station and answers how its
 * modules compare with the project. The reporter turns that answer, or an access exception it
 * handles, into boxes, log lines and the bool the caller gets. The downloads and uploadAll are
 * never quiet; the single coupler and module uploads leave that choice to the caller.
 */
#include "comm/dialogs/Communicator.h"

#include "base/LogTableWidget.h"
#include "comm/dialogs/failure_reports.h"

// The core gets a callback instead of the widget. The callback captures the constructor's pointer
// by value, not this object, and drops the text when there is no log. The widget is not owned and
// has to outlive this object.
Communicator::Communicator(LogTableWidget *log_)
    : log(log_), core([log_](const QString &text) {
          if (log_)
              log_->addLog(text);
      })
{
}

// The lambdas passed as run capture their caller's arguments by reference. That holds because run
// is called before this returns and is not kept.
bool Communicator::transfer(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                            const ModuleList::module_list_t &modules, bool quiet,
                            const std::function<ParameterTransfer::OnlineConfig()> &run)
{
    return remote_io_utils::report_device_access(parent, adapter, modules, log, quiet, run);
}

bool Communicator::downloadAll(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                               const ModuleList::module_list_t &modules)
{
    return transfer(parent, adapter, modules, false, [&] { return core.downloadAll(adapter); });
}

bool Communicator::downloadCoupler(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                                   const ModuleList::module_list_t &modules)
{
    return transfer(parent, adapter, modules, false, [&] { return core.downloadCoupler(adapter); });
}

bool Communicator::downloadModule(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                                  const BaseModule::base_module_t &module,
                                  const ModuleList::module_list_t &modules)
{
    return transfer(parent, adapter, modules, false, [&] { return core.downloadModule(adapter, module); });
}

// Both containers are filled through references while the core runs. Only a true result tells that
// the upload ran to its end.
bool Communicator::uploadAll(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                             UploadedWords &couplerValues, UploadedModuleWords &moduleValues,
                             const ModuleList::module_list_t &modules)
{
    return transfer(parent, adapter, modules, false,
                    [&] { return core.uploadAll(adapter, couplerValues, moduleValues); });
}

bool Communicator::uploadCoupler(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                                 UploadedWords &values, const ModuleList::module_list_t &modules,
                                 bool quiet)
{
    return transfer(parent, adapter, modules, quiet, [&] { return core.uploadCoupler(adapter, values); });
}

bool Communicator::uploadModule(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                                const BaseModule::base_module_t &module, UploadedWords &values,
                                const ModuleList::module_list_t &modules, bool quiet)
{
    return transfer(parent, adapter, modules, quiet,
                    [&] { return core.uploadModule(adapter, module, values); });
}
