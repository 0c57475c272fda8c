/*
 * Sends recorded requests in their order through the matching libmodbus calls and drops whatever
 * data comes back. A failed connect ends the replay at once, while a failed request only turns the
 * result to false and the rest still runs.
 */
#pragma once

// Raw libmodbus issuing a recorded request list again: one plain context per connection the
// recording opened, each closed before the next one opens.

#include "tests/station/SimulatedCoupler.h"

#include <modbus.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

inline bool replay(const std::vector<SimulatedCoupler::Request> &requests, const std::string &ip)
{
    std::map<int, modbus_t *> contexts;
    bool ok = true;
    // Sized for the largest reads libmodbus allows; it refuses larger counts itself.
    uint16_t words[MODBUS_MAX_READ_REGISTERS];
    uint8_t bits[MODBUS_MAX_READ_BITS];
    for (size_t i = 0; i < requests.size(); ++i) {
        const SimulatedCoupler::Request &request = requests[i];
        // A new connection number inserts a null entry. The reference makes the assignment below
        // store the context in the map.
        modbus_t *&context = contexts[request.connection];
        if (!context) {
            context = modbus_new_tcp(ip.c_str(), 502);
            if (!context || modbus_connect(context) == -1)
                return false;
        }
        // Stays -1 for a function code without a case, which then counts as a failure.
        int rc = -1;
        // modbus_write_bits takes one byte per bit, while the recorded values are 16-bit words.
        std::vector<uint8_t> bit_values(request.values.begin(), request.values.end());
        switch (request.function) {
        case 1: rc = modbus_read_bits(context, request.address, request.count, bits); break;
        case 2: rc = modbus_read_input_bits(context, request.address, request.count, bits); break;
        case 3: rc = modbus_read_registers(context, request.address, request.count, words); break;
        case 4: rc = modbus_read_input_registers(context, request.address, request.count, words); break;
        case 5: rc = modbus_write_bit(context, request.address, request.values.at(0)); break;
        case 6: rc = modbus_write_register(context, request.address, request.values.at(0)); break;
        case 15: rc = modbus_write_bits(context, request.address, request.count, bit_values.data()); break;
        case 16:
            rc = modbus_write_registers(context, request.address, request.count, request.values.data());
            break;
        }
        ok = ok && rc != -1;
        // A connection is closed before the next one opens, as the command does.
        if (i + 1 < requests.size() && requests[i + 1].connection != request.connection) {
            modbus_close(context);
            modbus_free(context);
            // Removes the freed pointer, so the same number turning up later connects afresh. For
            // connections 1, 1, 2 this runs after the second request.
            contexts.erase(request.connection);
        }
    }
    // Only the last request's connection is still open here; an empty list has none and returns
    // true.
    for (auto &[id, context] : contexts) {
        modbus_close(context);
        modbus_free(context);
    }
    return ok;
}

} // namespace bench
