#pragma once

#include <exception>
#include <memory>
#include <string>

class NetworkAdapter;

// A failed device operation. Carries no user text: the command that catches it words the
// report. It keeps the library's cause (errno, its text and, for an exception answer of the
// coupler, the Modbus exception code) for the "ondrix.modbus" log.
// Raised by tvr_modbus with no coupler; the module comparison re-raises it with its coupler.
class connection_exception : public std::exception
{
public:
    // The same type as NetworkAdapter::network_adapter_t.
    using network_adapter_t = std::shared_ptr<NetworkAdapter>;

    explicit connection_exception(network_adapter_t adapter = network_adapter_t());
    // A failure of the library with `errno` value `error_number` (0: none known).
    explicit connection_exception(int error_number);

    const network_adapter_t &adapter() const { return m_adapter; }
    // The same failure, concerning `adapter`.
    connection_exception withAdapter(network_adapter_t adapter) const;

    int errorNumber() const { return m_error_number; }
    // 1-11 when the coupler answered with a Modbus exception, else 0.
    int exceptionCode() const { return m_exception_code; }
    // The library's text for errorNumber() ("Connection refused", "Illegal data address").
    const std::string &cause() const { return m_cause; }

private:
    network_adapter_t m_adapter;
    int m_error_number = 0;
    int m_exception_code = 0;
    std::string m_cause;
};
