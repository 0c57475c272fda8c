// libFuzzer target: any datagram handed to the discovery reply decoder.
#include "comm/discovery/discovery_reply.h"
#include "comm/discovery/web_remote_io_info.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    web_remote_io_info info;
    if (decodeDiscoveryReply(data, size, info)) {
        // Touch what a caller reads, so the sanitizer checks it too.
        volatile std::size_t sink = info.name().size() + info.device_name_text().size()
                                    + info.ip().size() + info.model_code();
        (void)sink;
    }
    return 0;
}
