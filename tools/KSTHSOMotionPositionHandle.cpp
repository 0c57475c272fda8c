/*
 * Ties each positioning value to one register address and passes it, with the stored ip, to the
 * shared access functions, word access for unsigned short and pair access for unsigned int.
 * Parameters, command and feedback have separate registers, so a move is set up by several
 * independent writes before the run command. Nothing is cached or checked here.
 */
#include "tools/KSTHSOMotionPositionHandle.h"

#include "tools/hso_register_access.h"
#include "tools/hso_registers.h"

using namespace hso_register_access;
using namespace hso_registers;

KSTHSOMotionPositionHandle::KSTHSOMotionPositionHandle(const std::string &ip_) : ip(ip_) {}

bool KSTHSOMotionPositionHandle::get_pulse_amount(unsigned int &amount) { return read_pair(ip, PositionPulseAmount, amount); }
// The amount asked for; the pulses already output are read from another register by
// get_pulse_number.
bool KSTHSOMotionPositionHandle::set_pulse_amount(unsigned int amount) { return write_pair(ip, PositionPulseAmount, amount); }
bool KSTHSOMotionPositionHandle::get_pulse_speed(unsigned int &speed) { return read_pair(ip, PositionSpeed, speed); }
bool KSTHSOMotionPositionHandle::set_pulse_speed(unsigned int speed) { return write_pair(ip, PositionSpeed, speed); }
bool KSTHSOMotionPositionHandle::get_pulse_acc(unsigned short &acc) { return read_word(ip, PositionAcc, acc); }
bool KSTHSOMotionPositionHandle::set_pulse_acc(unsigned short acc) { return write_word(ip, PositionAcc, acc); }
bool KSTHSOMotionPositionHandle::get_pulse_dcc(unsigned short &dcc) { return read_word(ip, PositionDcc, dcc); }
bool KSTHSOMotionPositionHandle::set_pulse_dcc(unsigned short dcc) { return write_word(ip, PositionDcc, dcc); }
bool KSTHSOMotionPositionHandle::get_direction(unsigned short &direction) { return read_word(ip, PositionDirection, direction); }
// Takes the raw value, where the jog handle has one setter for each direction.
bool KSTHSOMotionPositionHandle::set_direction(unsigned short direction) { return write_word(ip, PositionDirection, direction); }
bool KSTHSOMotionPositionHandle::get_blend(unsigned short &blend) { return read_word(ip, PositionBlend, blend); }
bool KSTHSOMotionPositionHandle::set_blend(unsigned short blend) { return write_word(ip, PositionBlend, blend); }
// The bool reports only the register write. How the move goes on has to be read through the buffer
// and control state getters below.
bool KSTHSOMotionPositionHandle::set_run_command(unsigned short command) { return write_word(ip, PositionCommand, command); }
bool KSTHSOMotionPositionHandle::get_buff_response(unsigned short &response) { return read_word(ip, PositionBufferResponse, response); }
bool KSTHSOMotionPositionHandle::get_buff_status(unsigned short &status) { return read_word(ip, PositionBufferStatus, status); }
bool KSTHSOMotionPositionHandle::get_control_state(unsigned short &state) { return read_word(ip, PositionControlState, state); }
bool KSTHSOMotionPositionHandle::get_pulse_number(unsigned int &number) { return read_pair(ip, PositionPulseNumber, number); }
bool KSTHSOMotionPositionHandle::get_current_speed(unsigned int &speed) { return read_pair(ip, PositionCurrentSpeed, speed); }
