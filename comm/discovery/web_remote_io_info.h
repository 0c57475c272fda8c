#pragma once

#include <QMetaType>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

// The part of a discovery reply every coupler sends, whatever its information version.
struct remote_io_info
{
    remote_io_info() = default;
    remote_io_info(const remote_io_info &) = default;
    remote_io_info &operator=(const remote_io_info &) = default;
    virtual ~remote_io_info() = default;

    virtual std::string name() const { return announced_name; }
    virtual std::string ip() const = 0;
    virtual boost::shared_ptr<remote_io_info> clone() const = 0;

    // First two bytes of the model code field, little-endian.
    std::uint16_t model_code() const;

    std::string announced_name;
    std::uint8_t model_code_field[4] = {};
    std::uint8_t kept[16] = {};
};

// One decoded discovery reply with the sender's address and, from information version
// 100 on, the coupler's MAC address, subnet mask, gateway and device name.
struct web_remote_io_info : remote_io_info
{
    static constexpr std::uint16_t extended_version = 100;

    std::string name() const override;
    // Sender address as dotted decimal text.
    std::string ip() const override;
    boost::shared_ptr<remote_io_info> clone() const override;

    // Device name up to its first zero byte (at most 32 bytes).
    std::string device_name_text() const;
    bool has_extended_info() const { return info_version >= extended_version; }

    // Octets in network order in memory, as the socket layer delivers a source address.
    std::uint32_t sender_address = 0;
    std::uint8_t mac[6] = {};
    std::uint8_t subnet_mask[4] = {};
    std::uint8_t gateway[4] = {};
    char device_name[32] = {};
    // 0 for a reply below version 100, else 100.
    std::uint16_t info_version = 0;
    std::uint8_t kept_byte = 0;
};

Q_DECLARE_METATYPE(web_remote_io_info)
