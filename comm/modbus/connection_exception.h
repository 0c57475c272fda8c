#pragma once

#include <exception>
#include <memory>

class NetworkAdapter;

// A failed device operation. Carries no text: the command that catches it words the report.
// Raised by tvr_modbus with no coupler; the module comparison re-raises it with its coupler.
class connection_exception : public std::exception
{
public:
    // The same type as NetworkAdapter::network_adapter_t.
    using network_adapter_t = std::shared_ptr<NetworkAdapter>;

    explicit connection_exception(network_adapter_t adapter = network_adapter_t());

    const network_adapter_t &adapter() const { return m_adapter; }

private:
    network_adapter_t m_adapter;
};
