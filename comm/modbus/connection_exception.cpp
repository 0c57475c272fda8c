/*
 * Builds the exception for failed device operations, turning a libmodbus error number into its
 * text and, where one applies, the Modbus exception code.
 */
#include "comm/modbus/connection_exception.h"

#include <modbus/modbus.h>

#include <utility>

connection_exception::connection_exception(network_adapter_t adapter)
    : m_adapter(std::move(adapter))
{
}

connection_exception::connection_exception(int error_number) : m_error_number(error_number)
{
    if (error_number == 0)
        return;
    m_cause = modbus_strerror(error_number);
    // An illegal data address is MODBUS_ENOBASE + 2 and gives 2; a system errno lies below the
    // base, turns negative and leaves 0.
    const int code = error_number - MODBUS_ENOBASE;
    if (code >= MODBUS_EXCEPTION_ILLEGAL_FUNCTION && code < MODBUS_EXCEPTION_MAX)
        m_exception_code = code;
}

connection_exception connection_exception::withAdapter(network_adapter_t adapter) const
{
    connection_exception copy(*this);
    copy.m_adapter = std::move(adapter);
    return copy;
}
