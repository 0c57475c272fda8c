#include "comm/modbus/connection_exception.h"

#include <utility>

connection_exception::connection_exception(network_adapter_t adapter)
    : m_adapter(std::move(adapter))
{
}
