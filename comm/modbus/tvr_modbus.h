#pragma once

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

struct _modbus;

// One Modbus TCP connection to a coupler on port 502, open for one operation: releasing the
// last shared pointer closes it. Every library failure (refused or lost connection, time-out,
// exception response, a request the library refuses) throws connection_exception.
// Addresses are zero-based protocol addresses; bit buffers hold one byte (0 or 1) per bit.
class tvr_modbus
{
public:
    using ptr = boost::shared_ptr<tvr_modbus>;

    static constexpr int Port = 502;

    // The coupler's IPv4 address as dotted text. The library's default time-outs apply.
    static ptr connect(const std::string &ip);

    ~tvr_modbus();
    tvr_modbus(const tvr_modbus &) = delete;
    tvr_modbus &operator=(const tvr_modbus &) = delete;

    int read_bits(int address, int count, uint8_t *dest);         // function 1
    int read_input_bits(int address, int count, uint8_t *dest);   // function 2
    int read_registers(int address, int count, uint16_t *dest);   // function 3
    int write_bits(int address, int count, const uint8_t *src);   // function 15
    int write_register(int address, uint16_t value);              // function 6
    int write_registers(int address, int count, const uint16_t *src); // function 16

private:
    tvr_modbus() = default;
    // `result`, or the library's failure thrown as connection_exception.
    int checked(int result, const char *operation, int first = -1, int count = 0) const;

    _modbus *context = nullptr;
    std::string address;
};
