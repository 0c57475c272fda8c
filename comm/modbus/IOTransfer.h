#pragma once

#include "model/BaseModule.h"
#include "model/NetworkAdapter.h"
#include "comm/modbus/device_checks.h"
#include "comm/modbus/tvr_modbus.h"

#include <QtGlobal>

#include <cstdint>
#include <exception>
#include <vector>

class AnalogModule;
class DigitalModule;
class MotionModule;

// The process-image traffic of the "IO / Modules" tab: writing a coupler's or a module's
// project outputs and reading inputs and outputs back, over a connection the caller holds.
//
// Process image, per family, counted over the earlier modules of the same family
// (NetworkAdapter::moduleRegisterOffsets):
//   digital        inputs: discrete inputs from the input offset; outputs: coils from the
//                  output offset; a coupler's digital outputs together form one coil
//                  block from 0
//   analog family  inputs: holding registers from the input offset; outputs: holding
//                  registers from output offset + 256
//   motion         inputs: holding registers from 40000 + input offset; outputs: from
//                  40500 + output offset
//
// No request ever carries a count of 0: a module or coupler without points in one
// direction has that direction skipped. Connection failures throw connection_exception.
class IOTransfer
{
public:
    static constexpr int AnalogOutputBase = 256;
    static constexpr int MotionInputBase = 40000;
    static constexpr int MotionOutputBase = 40500;

    // What a read of one module gave: one entry per point (bits 0/1) or word, in order.
    struct ModuleImage
    {
        std::vector<uint8_t> inputBits;   // digital
        std::vector<uint8_t> outputBits;  // digital
        std::vector<quint16> inputWords;  // analog family, motion
        std::vector<quint16> outputWords; // analog family, motion
    };

    // One digital module's share of a coupler read (the points packed from bit 0).
    struct DigitalState
    {
        int index = -1; // position on the coupler
        quint32 inputs = 0;
        quint32 outputs = 0;
    };

    // What the I/O view's online read of a coupler or a module gave, to be reported and shown
    // on the GUI thread.
    struct OnlineRead
    {
        remote_io_utils::OnlineConfig config = remote_io_utils::OnlineConfig::Matches;
        std::exception_ptr failure;  // connection, firmware or profile failure, or null
        bool noModule = false;       // a coupler read of a coupler without modules: nothing read
        std::vector<DigitalState> states;  // coupler read
        ModuleImage image;                 // module read
    };

    // The coupler's coil block: the project outputs of its modules with digital outputs,
    // in slot order. Empty when no module has digital outputs.
    static std::vector<uint8_t> couplerOutputBits(const NetworkAdapter &coupler);
    // Writes that block from coil 0; returns the number of coils written (0: nothing sent).
    static int writeCouplerOutputs(const tvr_modbus::ptr &modbus, const NetworkAdapter &coupler);

    // Writes the module's project outputs by family; false (and nothing sent) for a module
    // without outputs.
    static bool writeModuleOutputs(const tvr_modbus::ptr &modbus, const NetworkAdapter &coupler,
                                   const BaseModule::base_module_t &module);

    // Reads the digital inputs and outputs of the whole coupler from 0 and stores each
    // digital module's outputs as its online outputs; one state per digital module.
    static std::vector<DigitalState> readCouplerImage(const tvr_modbus::ptr &modbus,
                                                      const NetworkAdapter &coupler);
    // Reads the module's inputs and outputs and stores the outputs as its online outputs.
    // For an analog-family or motion module on a base-model coupler the firmware is
    // checked first (remote_io_utils::check_module_firmware).
    static ModuleImage readModuleImage(const tvr_modbus::ptr &modbus, const NetworkAdapter::network_adapter_t &coupler,
                                       const BaseModule::base_module_t &module);
    // The two reads without storing anything in the project, so they may run off the GUI
    // thread; store their outputs with storeOnlineOutputs.
    static std::vector<DigitalState> fetchCouplerImage(const tvr_modbus::ptr &modbus, const NetworkAdapter &coupler);
    static ModuleImage fetchModuleImage(const tvr_modbus::ptr &modbus, const NetworkAdapter::network_adapter_t &coupler,
                                        const BaseModule::base_module_t &module);
    static void storeOnlineOutputs(const NetworkAdapter &coupler, const std::vector<DigitalState> &states);
    static void storeOnlineOutputs(const BaseModule::base_module_t &module, const ModuleImage &image);
    // The I/O view's online read: the online check, then (when the station matches) one
    // connection reading the whole coupler (`module` empty) or the module. Failures are
    // kept in the result; nothing is stored in the project.
    static OnlineRead readOnline(const NetworkAdapter::network_adapter_t &coupler,
                                 const BaseModule::base_module_t &module);

    // Writes a reset command to the command register of the analog module at its slot on the
    // coupler (one connection); false, and nothing sent, for a module the coupler lacks.
    static bool sendChannelReset(const NetworkAdapter &coupler, const BaseModule::base_module_t &module,
                                 quint16 command);

    // The module's online outputs become its project outputs; false for a module without
    // outputs, which is left unchanged.
    static bool takeOnlineOutputs(const BaseModule::base_module_t &module);

    // The module as its family's class, or null when it is of another family.
    static DigitalModule *asDigital(const BaseModule::base_module_t &module);
    static AnalogModule *asAnalog(const BaseModule::base_module_t &module);
    static MotionModule *asMotion(const BaseModule::base_module_t &module);

    // Output points (digital) or words a module's project values can hold: the output
    // count, kept within what the module class stores.
    static int outputWidth(const BaseModule &module);
};
