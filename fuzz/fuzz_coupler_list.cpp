// libFuzzer target: any file read as the coupler catalog "remote-io-coupler.csv", with the
// shipped module catalog for its built-in modules.
#include "fuzz/fuzz_input_file.h"
#include "model/CouplerList.h"
#include "model/ModuleList.h"

namespace {

std::shared_ptr<ModuleList> modules;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    modules = std::make_shared<ModuleList>(fuzz_input::dataType("RemoteIOModules.csv"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CouplerList catalog(modules, fuzz_input::write(data, size, ".csv"));
    std::size_t sink = std::size_t(catalog.warnings().size());
    for (const auto &coupler : catalog.couplers())
        sink += std::size_t(coupler->modelName().size()) + coupler->builtInModules().size();
    volatile std::size_t keep = sink;
    (void)keep;
    return 0;
}
