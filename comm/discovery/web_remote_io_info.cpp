/*
 * Decodes the raw fields of a discovery reply into text and numbers on demand; nothing is cached,
 * so later field changes show at once.
 */
#include "comm/discovery/web_remote_io_info.h"

#include <cstring>
#include <sstream>

std::uint16_t remote_io_info::model_code() const
{
    // The low byte comes first: bytes 0x34, 0x12 give 0x1234. Bytes 2 and 3 are ignored.
    return std::uint16_t(model_code_field[0] | (model_code_field[1] << 8));
}

std::string web_remote_io_info::name() const
{
    return announced_name;
}

std::string web_remote_io_info::ip() const
{
    std::uint8_t octets[4];
    std::memcpy(octets, &sender_address, sizeof octets);
    std::ostringstream text;
    text << int(octets[0]) << '.' << int(octets[1]) << '.' << int(octets[2]) << '.'
         << int(octets[3]);
    return text.str();
}

boost::shared_ptr<remote_io_info> web_remote_io_info::clone() const
{
    return boost::shared_ptr<remote_io_info>(new web_remote_io_info(*this));
}

std::string web_remote_io_info::device_name_text() const
{
    // A name filling all 32 bytes has no terminator, so the search is bounded by the field size.
    const void *end = std::memchr(device_name, 0, sizeof device_name);
    const std::size_t length =
        end ? std::size_t(static_cast<const char *>(end) - device_name) : sizeof device_name;
    return std::string(device_name, length);
}
