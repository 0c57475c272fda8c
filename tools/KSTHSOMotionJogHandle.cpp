/*
 * Ties each jog value to one register address and passes it, with the stored ip, to the shared
 * access functions. Setting the parameters and giving the run command are separate writes; no
 * method here starts the jog as a side effect.
 */
#include "tools/KSTHSOMotionJogHandle.h"

#include "tools/hso_register_access.h"
#include "tools/hso_registers.h"

using namespace hso_register_access;
using namespace hso_registers;

KSTHSOMotionJogHandle::KSTHSOMotionJogHandle(const std::string &ip_) : ip(ip_) {}

bool KSTHSOMotionJogHandle::get_target_speed(unsigned int &speed) { return read_pair(ip, JogTargetSpeed, speed); }
bool KSTHSOMotionJogHandle::set_target_speed(unsigned int speed) { return write_pair(ip, JogTargetSpeed, speed); }
// One value serves both acceleration and deceleration, unlike homing and positioning, which have a
// register for each.
bool KSTHSOMotionJogHandle::get_acc_dcc(unsigned short &acc_dcc) { return read_word(ip, JogAccDcc, acc_dcc); }
bool KSTHSOMotionJogHandle::set_acc_dcc(unsigned short acc_dcc) { return write_word(ip, JogAccDcc, acc_dcc); }
bool KSTHSOMotionJogHandle::get_direction(unsigned short &direction) { return read_word(ip, JogDirection, direction); }
// The two setters fix the coding of the register: get_direction gives 0 for forward and 1 for
// reverse.
bool KSTHSOMotionJogHandle::set_direction_forward() { return write_word(ip, JogDirection, 0); }
bool KSTHSOMotionJogHandle::set_direction_reverse() { return write_word(ip, JogDirection, 1); }
bool KSTHSOMotionJogHandle::set_run_command(unsigned short command) { return write_word(ip, JogCommand, command); }
bool KSTHSOMotionJogHandle::get_jog_state(unsigned short &state) { return read_word(ip, JogState, state); }
bool KSTHSOMotionJogHandle::get_current_speed(unsigned int &speed) { return read_pair(ip, JogCurrentSpeed, speed); }
