#pragma once

// Project couplers to match simulated stations, built the way the tests expect them.

#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "tests/station/SimulatedCoupler.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace station {

// A coupler `name` at `ip`; a model with built-in I/O gets its two built-in terminals first.
// Built-in terminals are named "KR-IO", module i otherwise "M<i>" (its position on the coupler).
inline NetworkAdapter::network_adapter_t projectCoupler(const ModuleList &modules, const std::string &name,
                                                        const char *ip, qint32 model,
                                                        const std::vector<qint32> &codes)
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
        module->setUserName(module->isBuiltIn() ? QStringLiteral("KR-IO")
                                                : QStringLiteral("M%1").arg(adapter->modules.size()));
        adapter->modules.push_back(module);
    }
    return adapter;
}

// The station carries the coupler's plug-in modules, in order.
inline void putModules(SimulatedCoupler &station, const NetworkAdapter &adapter)
{
    std::vector<uint16_t> codes;
    for (const auto &module : adapter.modules) {
        if (!module->isBuiltIn())
            codes.push_back(uint16_t(module->productCode()));
    }
    station.setModules(codes);
}

} // namespace station
