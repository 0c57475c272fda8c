// libFuzzer target: any file handed to Open (current and 1.0/1.1 project layouts), with
// the shipped profile and catalogs loaded as the program loads them.
#include "fuzz/fuzz_input_file.h"
#include "model/CouplerList.h"
#include "model/KSTXmlParser.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "model/remote_io_utils_project_file.h"

namespace {

std::shared_ptr<ModuleList> modules;
std::shared_ptr<CouplerList> couplers;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    KSTXmlParser(fuzz_input::dataType("Kesto.xml")).parse(ModbusAddressCollection::instance());
    modules = std::make_shared<ModuleList>(fuzz_input::dataType("RemoteIOModules.csv"));
    couplers = std::make_shared<CouplerList>(modules, fuzz_input::dataType("remote-io-coupler.csv"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto content = remote_io_utils::read_project_file(fuzz_input::write(data, size, ".ondp"),
                                                            modules, couplers);
    // Touch what the project tree reads of every coupler and module.
    std::size_t sink = content.newer_version.size();
    for (const auto &coupler : content.couplers) {
        sink += coupler->name.size() + coupler->ip.size() + coupler->displayName().size();
        for (const auto &module : coupler->modules) {
            sink += std::size_t(module->userName().size() + module->modelName().size());
            for (const auto &value : module->projectValues())
                sink += value ? value->words().size() : 0;
        }
        for (const auto &value : coupler->channelParameterValues)
            sink += value ? value->words().size() : 0;
    }
    volatile std::size_t keep = sink;
    (void)keep;
    return 0;
}
