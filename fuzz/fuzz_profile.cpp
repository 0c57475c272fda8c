// libFuzzer target: any file read as the coupler profile "Kesto.xml".
#include "fuzz/fuzz_input_file.h"
#include "model/KSTXmlParser.h"
#include "model/ModbusAddressCollection.h"

#include <boost/make_shared.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    auto profile = boost::make_shared<ModbusAddressCollection>();
    try {
        KSTXmlParser(fuzz_input::write(data, size, ".xml")).parse(profile);
    } catch (const KSTXmlParser::ParseErrorException &) {
        // The program reports this and goes on with what was read.
    }
    // Touch what the views and transfers read of the records kept.
    volatile std::size_t sink = std::size_t(profile->couplerParameters.size() + profile->menus.size());
    (void)sink;
    return 0;
}
