/*
 * Turns the PWM settings and commands of two slots into single word accesses at the stored ip.
 * Each slot has a block of registers found by adding shared offsets to its base, while the time
 * base and the slot states have addresses of their own. No method keeps a value or calls another,
 * so any order between settings and start is up to the caller.
 */
#include "tools/KSTHSOPWMHandle.h"

#include "tools/hso_register_access.h"
#include "tools/hso_registers.h"

#include <utility>

using namespace hso_register_access;
using namespace hso_registers;

namespace {

// Both slots use the same offsets, so a change to one offset moves that register for slot 1 and
// slot 2 together.
constexpr int Slot1Cycle = PwmSlot1Base + PwmCycleOffset;
constexpr int Slot1Width = PwmSlot1Base + PwmWidthOffset;
constexpr int Slot1PulseNumber = PwmSlot1Base + PwmPulseNumberOffset;
constexpr int Slot1Command = PwmSlot1Base + PwmCommandOffset;
constexpr int Slot2Cycle = PwmSlot2Base + PwmCycleOffset;
constexpr int Slot2Width = PwmSlot2Base + PwmWidthOffset;
constexpr int Slot2PulseNumber = PwmSlot2Base + PwmPulseNumberOffset;
constexpr int Slot2Command = PwmSlot2Base + PwmCommandOffset;

} // namespace

KSTHSOPWMHandle::KSTHSOPWMHandle(std::string ip_) : ip(std::move(ip_)) {}

// One time base register serves both slots, so setting it for one affects the other.
bool KSTHSOPWMHandle::get_time_base(unsigned short &microseconds) { return read_word(ip, PwmTimeBase, microseconds); }
bool KSTHSOPWMHandle::set_time_base(unsigned short microseconds) { return write_word(ip, PwmTimeBase, microseconds); }

bool KSTHSOPWMHandle::get_slot1_cycle(unsigned short &cycle) { return read_word(ip, Slot1Cycle, cycle); }
bool KSTHSOPWMHandle::set_slot1_cycle(unsigned short cycle) { return write_word(ip, Slot1Cycle, cycle); }
bool KSTHSOPWMHandle::get_slot1_width(unsigned short &width) { return read_word(ip, Slot1Width, width); }
bool KSTHSOPWMHandle::set_slot1_width(unsigned short width) { return write_word(ip, Slot1Width, width); }
bool KSTHSOPWMHandle::get_slot1_pulse_number(unsigned short &number) { return read_word(ip, Slot1PulseNumber, number); }
// The count is one word, at most 65535, while the position handle's pulse amount is an unsigned
// int.
bool KSTHSOPWMHandle::set_slot1_pulse_number(unsigned short number) { return write_word(ip, Slot1PulseNumber, number); }
// Start, stop, pause and continue write different values to the same command register; none of
// them reads the slot's state first.
bool KSTHSOPWMHandle::slot1_start() { return write_word(ip, Slot1Command, PwmStart); }
bool KSTHSOPWMHandle::slot1_stop() { return write_word(ip, Slot1Command, PwmStop); }
bool KSTHSOPWMHandle::slot1_pause() { return write_word(ip, Slot1Command, PwmPause); }
bool KSTHSOPWMHandle::slot1_continue() { return write_word(ip, Slot1Command, PwmContinue); }
// Read from its own address, not from the command register, so it does not simply echo the last
// command.
bool KSTHSOPWMHandle::get_slot1_state(unsigned short &state) { return read_word(ip, PwmSlot1State, state); }

bool KSTHSOPWMHandle::get_slot2_cycle(unsigned short &cycle) { return read_word(ip, Slot2Cycle, cycle); }
bool KSTHSOPWMHandle::set_slot2_cycle(unsigned short cycle) { return write_word(ip, Slot2Cycle, cycle); }
bool KSTHSOPWMHandle::get_slot2_width(unsigned short &width) { return read_word(ip, Slot2Width, width); }
bool KSTHSOPWMHandle::set_slot2_width(unsigned short width) { return write_word(ip, Slot2Width, width); }
bool KSTHSOPWMHandle::get_slot2_pulse_number(unsigned short &number) { return read_word(ip, Slot2PulseNumber, number); }
bool KSTHSOPWMHandle::set_slot2_pulse_number(unsigned short number) { return write_word(ip, Slot2PulseNumber, number); }
// Writes slot 2's own command register, so slot 1's command is left untouched.
bool KSTHSOPWMHandle::slot2_start() { return write_word(ip, Slot2Command, PwmStart); }
bool KSTHSOPWMHandle::slot2_stop() { return write_word(ip, Slot2Command, PwmStop); }
bool KSTHSOPWMHandle::slot2_pause() { return write_word(ip, Slot2Command, PwmPause); }
bool KSTHSOPWMHandle::slot2_continue() { return write_word(ip, Slot2Command, PwmContinue); }
bool KSTHSOPWMHandle::get_slot2_state(unsigned short &state) { return read_word(ip, PwmSlot2State, state); }
