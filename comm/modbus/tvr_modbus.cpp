#include "comm/modbus/tvr_modbus.h"

#include "comm/modbus/connection_exception.h"

#include <modbus/modbus.h>

namespace {

int checked(int result)
{
    if (result == -1)
        throw connection_exception();
    return result;
}

} // namespace

tvr_modbus::ptr tvr_modbus::connect(const std::string &ip)
{
    // Owned at once, so every failure below closes and frees what was made.
    ptr connection(new tvr_modbus);
    // The library refuses an address text longer than it can hold by returning no context.
    connection->context = modbus_new_tcp(ip.c_str(), Port);
    if (!connection->context)
        throw connection_exception();
    checked(modbus_connect(connection->context));
    return connection;
}

tvr_modbus::~tvr_modbus()
{
    if (context) {
        modbus_close(context);
        modbus_free(context);
    }
}

int tvr_modbus::read_bits(int address, int count, uint8_t *dest)
{
    return checked(modbus_read_bits(context, address, count, dest));
}

int tvr_modbus::read_input_bits(int address, int count, uint8_t *dest)
{
    return checked(modbus_read_input_bits(context, address, count, dest));
}

int tvr_modbus::read_registers(int address, int count, uint16_t *dest)
{
    return checked(modbus_read_registers(context, address, count, dest));
}

int tvr_modbus::write_bits(int address, int count, const uint8_t *src)
{
    return checked(modbus_write_bits(context, address, count, src));
}

int tvr_modbus::write_register(int address, uint16_t value)
{
    return checked(modbus_write_register(context, address, value));
}

int tvr_modbus::write_registers(int address, int count, const uint16_t *src)
{
    return checked(modbus_write_registers(context, address, count, src));
}
