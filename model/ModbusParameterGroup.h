#pragma once

#include "model/ModbusParameterAddress.h"

// A register area with one block per module slot: a slot's register for a parameter is
// Offset + slot * Interval + the parameter's Address. Callers count slots without the
// coupler's built-in modules.
class ModbusParameterGroup
{
public:
    qint32 Offset = 0;
    qint32 Interval = 0;
    ModbusParameterAddressVector parameters;

    qint32 address(int slot, qint32 address) const { return Offset + slot * Interval + address; }
};
