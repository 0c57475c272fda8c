#pragma once

// Project couplers to match simulated stations, built the way the tests expect them.

#include "ModuleList.h"
#include "NetworkAdapter.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <string>

namespace station {

// A coupler `name` at `ip`; a model with built-in I/O gets its two built-in terminals
// ("KR-IO") first. Plug-in module i is named "M<i>" (its position on the coupler).
inline NetworkAdapter::network_adapter_t projectCoupler(const ModuleList &modules, const std::string &name,
                                                        const char *ip, qint32 model,
                                                        std::initializer_list<qint32> codes)
{
    auto adapter = std::make_shared<NetworkAdapter>();
    adapter->name = name;
    adapter->ip = ip;
    adapter->modelCode = model;
    if (NetworkAdapter::isBuiltInModuleModel(model)) {
        for (int i = 0; i < 2; ++i) {
            auto terminal = modules.createModule(BaseModule::BuiltInTerminalCode);
            terminal->setUserName(QStringLiteral("KR-IO"));
            adapter->modules.push_back(terminal);
        }
    }
    for (qint32 code : codes) {
        auto module = modules.createModule(code);
        module->setUserName(QStringLiteral("M%1").arg(adapter->modules.size()));
        adapter->modules.push_back(module);
    }
    return adapter;
}

} // namespace station
