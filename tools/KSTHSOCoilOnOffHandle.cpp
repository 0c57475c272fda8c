/*
 * Forwards each call to the one mask register at the stored ip and keeps no copy, so changing one
 * slot's bit means reading the mask first.
 */
#include "tools/KSTHSOCoilOnOffHandle.h"

#include "tools/hso_register_access.h"
#include "tools/hso_registers.h"

#include <utility>

using namespace hso_register_access;

KSTHSOCoilOnOffHandle::KSTHSOCoilOnOffHandle(std::string ip_) : ip(std::move(ip_)) {}

bool KSTHSOCoilOnOffHandle::get_coil_state(unsigned short &mask) { return read_word(ip, hso_registers::CoilMask, mask); }
bool KSTHSOCoilOnOffHandle::set_coil_state(unsigned short mask) { return write_word(ip, hso_registers::CoilMask, mask); }
