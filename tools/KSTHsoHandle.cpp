/*
 * Ties the settings common to the whole high-speed output to their registers at the stored ip:
 * point checks, operation state, output function, LED routing, motion mode and bias. The point
 * checks go through flag access as bool, the others through word access. Values are neither cached
 * nor checked, so callers must pass codes the register knows.
 */
#include "tools/KSTHsoHandle.h"

#include "tools/hso_register_access.h"
#include "tools/hso_registers.h"

#include <utility>

using namespace hso_register_access;
namespace reg = hso_registers;

KSTHsoHandle::KSTHsoHandle(std::string ip_) : ip(std::move(ip_)) {}

bool KSTHsoHandle::get_slot1_point_check(bool &is_set) { return read_flag(ip, reg::Slot1PointCheck, is_set); }
bool KSTHsoHandle::set_slot1_point_check(bool is_set) { return write_flag(ip, reg::Slot1PointCheck, is_set); }
bool KSTHsoHandle::get_slot2_point_check(bool &is_set) { return read_flag(ip, reg::Slot2PointCheck, is_set); }
bool KSTHsoHandle::set_slot2_point_check(bool is_set) { return write_flag(ip, reg::Slot2PointCheck, is_set); }
// The dialog uses 0 for init, 1 for pre-operation and 2 for operation.
bool KSTHsoHandle::get_operation_state(unsigned short &state) { return read_word(ip, reg::OperationState, state); }
bool KSTHsoHandle::set_operation_state(unsigned short state) { return write_word(ip, reg::OperationState, state); }
bool KSTHsoHandle::get_output_function(unsigned short &function) { return read_word(ip, reg::OutputFunction, function); }
bool KSTHsoHandle::set_output_function(unsigned short function) { return write_word(ip, reg::OutputFunction, function); }
// Shorthand for set_output_function(0), as the next one is for 1. The motion functions, 2 and 3,
// need the general setter.
bool KSTHsoHandle::set_output_function_coil() { return write_word(ip, reg::OutputFunction, 0); }
bool KSTHsoHandle::set_output_function_pwm() { return write_word(ip, reg::OutputFunction, 1); }
bool KSTHsoHandle::get_led_routing(unsigned short &routing) { return read_word(ip, reg::LedRouting, routing); }
// The dialog writes 0 to route the LEDs to the input and 1 for the high-speed output.
bool KSTHsoHandle::set_led_routing(unsigned short routing) { return write_word(ip, reg::LedRouting, routing); }
bool KSTHsoHandle::get_motion_mode(unsigned short &mode) { return read_word(ip, reg::MotionMode, mode); }
bool KSTHsoHandle::set_motion_mode(unsigned short mode) { return write_word(ip, reg::MotionMode, mode); }
bool KSTHsoHandle::get_vbias(unsigned short &vbias) { return read_word(ip, reg::VBias, vbias); }
bool KSTHsoHandle::set_vbias(unsigned short vbias) { return write_word(ip, reg::VBias, vbias); }
