/*
 * Decodes a reply in one forward pass: each read moves the archive on, so the order of the reads
 * is the datagram's layout. read_reply() returns false for a wrong magic or command, and the
 * archive throws when bytes run out; decodeDiscoveryReply() turns both into false. The command is
 * big-endian, the 16-bit fields are little-endian.
 */
#include "comm/discovery/discovery_reply.h"

#include "comm/discovery/MemeryIArchive.h"
#include "comm/discovery/web_remote_io_info.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::uint32_t reply_command = 35;

std::uint16_t read_u16_le(serial::IArchive &archive)
{
    std::uint8_t bytes[2];
    archive.read(bytes, sizeof bytes);
    // Low byte first: the bytes 34 12 give 0x1234.
    return std::uint16_t(bytes[0] | (bytes[1] << 8));
}

std::uint32_t read_u32_be(serial::IArchive &archive)
{
    std::uint8_t bytes[4];
    archive.read(bytes, sizeof bytes);
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16)
           | (std::uint32_t(bytes[2]) << 8) | std::uint32_t(bytes[3]);
}

bool read_reply(serial::MemeryIArchive &archive, web_remote_io_info &info)
{
    char magic[4];
    archive.read(magic, sizeof magic);
    if (std::memcmp(magic, "TAVR", 4) != 0)
        return false;
    if (read_u32_be(archive) != reply_command)
        return false;
    read_u16_le(archive);  // carried by every reply, meaning unknown

    const std::uint16_t name_length = read_u16_le(archive);
    // Tested before the name is allocated, so an announced length beyond the datagram reserves no
    // memory.
    if (name_length > archive.remaining())
        throw std::runtime_error("serial read error");
    info.announced_name.assign(name_length, '\0');
    archive.read(&info.announced_name[0], name_length);

    archive.read(info.model_code_field, sizeof info.model_code_field);
    archive.read(info.kept, sizeof info.kept);
    std::uint8_t skipped[12];
    archive.read(skipped, sizeof skipped);

    // A lower version ends the reply here and leaves the fields below as constructed; a higher one
    // is read, and recorded, as extended_version.
    if (read_u16_le(archive) >= web_remote_io_info::extended_version) {
        info.info_version = web_remote_io_info::extended_version;
        archive.read(info.mac, sizeof info.mac);
        archive.read(info.subnet_mask, sizeof info.subnet_mask);
        archive.read(info.gateway, sizeof info.gateway);
        archive.read(&info.kept_byte, sizeof info.kept_byte);
        archive.read(info.device_name, sizeof info.device_name);
    }
    return true;
}

} // namespace

bool decodeDiscoveryReply(const void *data, std::size_t size, web_remote_io_info &info)
{
    if (!data || size == 0 || size > discovery_max_datagram)
        return false;
    serial::MemeryIArchive archive(data, size);
    // Filled separately and copied to info after full success, because a read may fail halfway.
    web_remote_io_info decoded;
    try {
        if (!read_reply(archive, decoded))
            return false;
    } catch (const std::runtime_error &) {
        return false;  // shorter than its fields
    }
    info = decoded;
    return true;
}
