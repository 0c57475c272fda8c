// libFuzzer target: any file read as the module catalog "RemoteIOModules.csv".
#include "fuzz/fuzz_input_file.h"
#include "model/ModuleList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ModuleList catalog(fuzz_input::write(data, size, ".csv"));
    std::size_t sink = std::size_t(catalog.warnings().size());
    for (const auto &module : catalog.modules()) {
        sink += std::size_t(module->modelName().size());
        // A module made from the row, as the add dialog and the readers make them.
        sink += catalog.createModule(module->productCode()) ? 1 : 0;
    }
    volatile std::size_t keep = sink;
    (void)keep;
    return 0;
}
