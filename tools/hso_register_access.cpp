/*
 * Performs coupler register accesses and decides whether a failure shows a box. The read and write
 * functions pass their requests to access(), which connects, runs them and turns a
 * connection_exception into false. Three file-wide values steer the reporting: the number of open
 * boxes, the poll depth raised by PollScope, and the stations whose poll failure was already
 * shown. They have no lock, so calls must stay on one thread.
 */
#include "tools/hso_register_access.h"

#include "comm/dialogs/failure_reports.h"
#include "comm/modbus/connection_exception.h"
#include "comm/modbus/tvr_modbus.h"
#include "tools/hso_registers.h"

#include <cstdint>
#include <set>

namespace hso_register_access {
namespace {

// GUI thread only, like every access.
int open_boxes = 0;
// A counter, so that the end of an inner PollScope does not end the outer one.
int poll_depth = 0;
std::set<std::string> &lost_stations()
{
    static std::set<std::string> stations;
    return stations;
}

void report_failure(const std::string &ip)
{
    if (open_boxes > 0)
        return; // the box on screen already says it
    // Outside a poll the set is not touched, so a failed button press shows its box without
    // silencing later polls.
    if (poll_depth > 0 && !lost_stations().insert(ip).second)
        return; // this station's polls have reported it already
    ++open_boxes;
    remote_io_utils::show_connection_failed();
    --open_boxes;
}

// Runs the requests on a connection of their own; the connection is closed before a failure
// is reported, so no box holds a connection open.
template <typename Requests>
bool access(const std::string &handle_ip, Requests requests)
{
    // The copy outlives the box's event loop, in which the owner of the caller's string may be
    // destroyed.
    const std::string ip = handle_ip;
    try {
        const tvr_modbus::ptr connection = tvr_modbus::connect(ip);
        requests(*connection);
    } catch (const connection_exception &) {
        report_failure(ip);
        return false;
    }
    lost_stations().erase(ip);
    return true;
}

} // namespace

bool read_word(const std::string &ip, int address, unsigned short &value)
{
    uint16_t word = 0;
    if (!access(ip, [&](tvr_modbus &modbus) { modbus.read_registers(address, 1, &word); }))
        return false;
    value = word;
    return true;
}

bool read_pair(const std::string &ip, int address, unsigned int &value)
{
    uint16_t low = 0;
    uint16_t high = 0;
    const bool read = access(ip, [&](tvr_modbus &modbus) {
        modbus.read_registers(address, 1, &low);
        modbus.read_registers(address + 1, 1, &high);
    });
    if (!read)
        return false;
    // Widening before the shift keeps a high word of 0x8000 or more out of a sign bit; high 1 and
    // low 0x86A0 give 100000.
    value = (unsigned int)high << 16 | low;
    return true;
}

bool read_flag(const std::string &ip, int address, bool &value)
{
    unsigned short word = 0;
    if (!read_word(ip, address, word))
        return false;
    value = word == hso_registers::FlagSet;
    return true;
}

bool write_word(const std::string &ip, int address, unsigned short value)
{
    return access(ip, [&](tvr_modbus &modbus) { modbus.write_register(address, value); });
}

bool write_pair(const std::string &ip, int address, unsigned int value)
{
    return access(ip, [&](tvr_modbus &modbus) {
        modbus.write_register(address, uint16_t(value & 0xFFFF));
        modbus.write_register(address + 1, uint16_t(value >> 16));
    });
}

bool write_flag(const std::string &ip, int address, bool value)
{
    return write_word(ip, address, value ? hso_registers::FlagSet : hso_registers::FlagClear);
}

PollScope::PollScope() { ++poll_depth; }

PollScope::~PollScope() { --poll_depth; }

} // namespace hso_register_access
