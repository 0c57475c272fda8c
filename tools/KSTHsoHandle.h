#pragma once

#include <string>

// The high-speed output's operation state, output function, LED routing, motion function,
// V-bias and slot input-point registers of one coupler. Every call opens its own connection;
// false after the failure box (a getter then leaves its argument unchanged).
class KSTHsoHandle
{
public:
    explicit KSTHsoHandle(std::string ip);

    bool get_slot1_point_check(bool &is_set);
    bool set_slot1_point_check(bool is_set);
    bool get_slot2_point_check(bool &is_set);
    bool set_slot2_point_check(bool is_set);
    bool get_operation_state(unsigned short &state);
    bool set_operation_state(unsigned short state);
    bool get_output_function(unsigned short &function);
    bool set_output_function(unsigned short function);
    bool set_output_function_coil();
    bool set_output_function_pwm();
    bool get_led_routing(unsigned short &routing);
    bool set_led_routing(unsigned short routing);
    bool get_motion_mode(unsigned short &mode);
    bool set_motion_mode(unsigned short mode);
    bool get_vbias(unsigned short &vbias);
    bool set_vbias(unsigned short vbias);

private:
    std::string ip;
};
