#pragma once

#include "model/BaseModule.h"
#include "model/ProjectValue.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <string>
#include <vector>

// One coupler of the project: its identity, its modules in slot order (index 0 next to
// the coupler) and the project values of its own and of its coupler-side channel
// parameters. addModule keeps the station within its module count and 5 V budget.
class NetworkAdapter
{
public:
    typedef std::shared_ptr<NetworkAdapter> network_adapter_t;

    static constexpr qint32 BaseModelCode = 1794;     // Kesto
    static constexpr qint32 BuiltInIOModelCode = 2675; // Kesto-R
    static constexpr qint32 HighSpeedModelCode = 2673; // Kesto-P, built-in I/O and high-speed output

    static constexpr int MaxModules = 16;
    // 5 V module supply in milliwatts; the coupler itself draws part of it.
    static constexpr qint64 Power5VBudgetMilliwatts = 10000;
    static constexpr qint64 CouplerPower5VMilliwatts = 1100;
    static constexpr qint64 CouplerPower24VMilliwatts = 2400;

    // Fills both value maps with the profile defaults. The first coupler registers
    // network_adapter_t with Qt's meta-type system under its typedef name.
    NetworkAdapter();

    // Plain members: the project commands, the scan and the file readers set them directly.
    // Those readers and the scan also append to `modules` without the limits of addModule.
    std::string name; // UTF-8
    std::string ip;   // dotted quad
    std::vector<BaseModule::base_module_t> modules;
    ProjectValueMap channelParameterValues; // by TextId, couplerChannelParameters
    ProjectValueMap couplerParameterValues; // by TextId, couplerParameters
    qint32 modelCode = 0;

    // Appends the module, or throws add_module_exception when the coupler already holds
    // 16 modules or the 5 V total would exceed 10 W (exactly 10 W is allowed).
    void addModule(const BaseModule::base_module_t &module);
    // Does nothing for a module that is not on the coupler.
    void removeModule(const BaseModule::base_module_t &module);
    // Swap with the neighbour; an index at the end of the vector does nothing.
    void moveModuleUp(int index);
    void moveModuleDown(int index);

    // The module's index, or -1 when it is not on the coupler.
    int moduleIndex(const BaseModule::base_module_t &module) const;
    // The module's slot: for a plug-in module its index less the built-in modules before
    // it, so plug-in modules count from 0 whatever the built-in terminals; for a built-in
    // terminal its index; -1 when it is not on the coupler.
    int moduleSlot(const BaseModule::base_module_t &module) const;
    // Returns the module's index and gives its offsets in the process image of its family
    // (digital points, analog-family words, motion words), counted over the earlier
    // modules of the same family. For a module not on the coupler: -1, offsets 0.
    int moduleRegisterOffsets(const BaseModule::base_module_t &module, int &inputOffset,
                              int &outputOffset) const;
    // The number of motion modules with points that stand before the module (its axis,
    // from 0); -1 when it is not on the coupler.
    int axisIndex(const BaseModule::base_module_t &module) const;

    // In W: the coupler's own draw plus every module's.
    double powerConsumption5V() const;
    double powerConsumption24V() const;
    qint64 powerConsumption5VMilliwatts() const;

    // Process-image sizes: digital points of the DIGITAL modules, words of the
    // analog-family modules.
    int digitalInputCount() const;
    int digitalOutputCount() const;
    int wordInputCount() const;
    int wordOutputCount() const;

    // "name (ip)", the coupler in every message.
    QString displayName() const;

    bool isBaseModel() const { return modelCode == BaseModelCode; }
    bool hasBuiltInModules() const { return isBuiltInModuleModel(modelCode); }
    bool hasHighSpeedOutput() const { return modelCode == HighSpeedModelCode; }
    static bool isBuiltInModuleModel(qint32 code)
    {
        return code == BuiltInIOModelCode || code == HighSpeedModelCode;
    }
    // The built-in flag of the module at `index`; false past the last module.
    bool isBuiltInModule(int index) const;
};

Q_DECLARE_METATYPE(NetworkAdapter::network_adapter_t)
