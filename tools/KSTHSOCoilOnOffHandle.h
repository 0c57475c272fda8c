#pragma once

#include <string>

// The coil on/off mask of the high-speed output (bit 0 slot 1 on, bit 1 slot 2 on).
class KSTHSOCoilOnOffHandle
{
public:
    explicit KSTHSOCoilOnOffHandle(std::string ip);

    bool get_coil_state(unsigned short &mask);
    bool set_coil_state(unsigned short mask);

private:
    std::string ip;
};
