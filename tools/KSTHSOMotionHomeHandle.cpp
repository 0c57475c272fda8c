/*
 * Ties each homing value to one register address and passes it, with the stored ip, to the shared
 * access functions. The object keeps only that ip, so a value just set is not remembered here. The
 * bool of the access function goes back to the caller unchanged.
 */
#include "tools/KSTHSOMotionHomeHandle.h"

#include "tools/hso_register_access.h"
#include "tools/hso_registers.h"

using namespace hso_register_access;
using namespace hso_registers;

KSTHSOMotionHomeHandle::KSTHSOMotionHomeHandle(const std::string &ip_) : ip(ip_) {}

bool KSTHSOMotionHomeHandle::get_home_mode(unsigned short &mode) { return read_word(ip, HomeMode, mode); }
bool KSTHSOMotionHomeHandle::set_home_mode(unsigned short mode) { return write_word(ip, HomeMode, mode); }
// An unsigned int, so it takes the pair access, unlike the unsigned short values around it.
bool KSTHSOMotionHomeHandle::get_home_speed(unsigned int &speed) { return read_pair(ip, HomeSpeed, speed); }
bool KSTHSOMotionHomeHandle::set_home_speed(unsigned int speed) { return write_pair(ip, HomeSpeed, speed); }
bool KSTHSOMotionHomeHandle::get_home_acc(unsigned short &acc) { return read_word(ip, HomeAcc, acc); }
bool KSTHSOMotionHomeHandle::set_home_acc(unsigned short acc) { return write_word(ip, HomeAcc, acc); }
bool KSTHSOMotionHomeHandle::get_home_dcc(unsigned short &dcc) { return read_word(ip, HomeDcc, dcc); }
bool KSTHSOMotionHomeHandle::set_home_dcc(unsigned short dcc) { return write_word(ip, HomeDcc, dcc); }
// Written as given, with no range check. Here 0 stops, while the jog and position commands use 2
// for that.
bool KSTHSOMotionHomeHandle::set_home_run(unsigned short run) { return write_word(ip, HomeRun, run); }
bool KSTHSOMotionHomeHandle::get_home_process(unsigned short &process) { return read_word(ip, HomeProcess, process); }
bool KSTHSOMotionHomeHandle::get_home_direction(unsigned short &direction) { return read_word(ip, HomeDirection, direction); }
bool KSTHSOMotionHomeHandle::get_current_speed(unsigned int &speed) { return read_pair(ip, HomeCurrentSpeed, speed); }
bool KSTHSOMotionHomeHandle::get_home_state(unsigned short &state) { return read_word(ip, HomeState, state); }
