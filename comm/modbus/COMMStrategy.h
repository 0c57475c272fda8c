#pragma once

#include "comm/modbus/tvr_modbus.h"

#include <cstdint>
#include <vector>

// Moves one parameter's register words between the project and a coupler. Made per
// parameter by Communicator::createStrategy, used once and dropped. Every register access
// can throw connection_exception; nothing is caught, so what was written stays written.
class COMMStrategy
{
public:
    // The parameter's words as the coupler holds them.
    virtual std::vector<uint16_t> read(const tvr_modbus::ptr &modbus) = 0;
    // Writes the parameter from `words`; returns the count of the last register write.
    virtual int write(const tvr_modbus::ptr &modbus, uint16_t *words) = 0;

protected:
    // Strategies are owned by a shared pointer made from their own type, never deleted
    // through this base.
    ~COMMStrategy() = default;
};
