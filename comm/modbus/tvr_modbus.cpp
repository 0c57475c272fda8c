/*
 * Wraps a libmodbus TCP context so that a failed library call becomes an exception instead of a -1
 * result. connect creates the object, its context and the link in that order. The read and write
 * methods pass their library call's result through checked, which returns it unchanged or hands
 * over to fail, and fail turns errno into a log line and a throw. The destructor releases the
 * context, also when connect throws halfway.
 */
#include "comm/modbus/tvr_modbus.h"

#include "comm/modbus/connection_exception.h"
#include "comm/modbus/modbus_log.h"

#include <modbus/modbus.h>

#include <cerrno>

namespace {

// Throws the failure the library reported in errno, after writing its cause to the log.
[[noreturn]] void fail(const std::string &address, const char *operation, int first = -1, int count = 0)
{
    // Takes errno before anything else runs, since the string building and logging below may
    // overwrite it.
    const connection_exception failure(errno);
    QString what = QString::fromLatin1(operation);
    if (first >= 0)
        what += QStringLiteral(" (address %1, count %2)").arg(first).arg(count);
    QString line = QStringLiteral("%1 at %2 failed: %3 (errno %4)")
                       .arg(what, QString::fromStdString(address), QString::fromStdString(failure.cause()))
                       .arg(failure.errorNumber());
    if (failure.exceptionCode())
        line += QStringLiteral(", Modbus exception code %1").arg(failure.exceptionCode());
    qCWarning(lcModbus).noquote() << line;
    throw failure;
}

} // namespace

// Only -1 counts as failure. Other results pass through, so a read of 3 registers returns 3.
int tvr_modbus::checked(int result, const char *operation, int first, int count) const
{
    if (result == -1)
        fail(address, operation, first, count);
    return result;
}

tvr_modbus::ptr tvr_modbus::connect(const std::string &ip)
{
    // Owned at once, so every failure below closes and frees what was made.
    ptr connection(new tvr_modbus);
    connection->address = ip;
    // The library refuses an address text longer than it can hold by returning no context.
    connection->context = modbus_new_tcp(ip.c_str(), Port);
    // There is no int result to check here, so fail is called directly.
    if (!connection->context)
        fail(ip, "connect");
    connection->checked(modbus_connect(connection->context), "connect");
    return connection;
}

tvr_modbus::~tvr_modbus()
{
    // The context is null when modbus_new_tcp failed. Closing comes first because it still uses
    // the context that modbus_free releases.
    if (context) {
        modbus_close(context);
        modbus_free(context);
    }
}

int tvr_modbus::read_bits(int address, int count, uint8_t *dest)
{
    return checked(modbus_read_bits(context, address, count, dest), "read coils", address, count);
}

int tvr_modbus::read_input_bits(int address, int count, uint8_t *dest)
{
    return checked(modbus_read_input_bits(context, address, count, dest), "read discrete inputs", address, count);
}

int tvr_modbus::read_registers(int address, int count, uint16_t *dest)
{
    return checked(modbus_read_registers(context, address, count, dest), "read holding registers", address, count);
}

int tvr_modbus::write_bits(int address, int count, const uint8_t *src)
{
    return checked(modbus_write_bits(context, address, count, src), "write coils", address, count);
}

// The count of 1 serves only the log text.
int tvr_modbus::write_register(int address, uint16_t value)
{
    return checked(modbus_write_register(context, address, value), "write register", address, 1);
}

int tvr_modbus::write_registers(int address, int count, const uint16_t *src)
{
    return checked(modbus_write_registers(context, address, count, src), "write registers", address, count);
}
