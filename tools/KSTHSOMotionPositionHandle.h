#pragma once

#include <string>

// The positioning function of the high-speed output's motion: pulse amount, speed,
// acceleration, deceleration, direction, blending, run command, command buffer, control
// state, pulses output and current speed.
class KSTHSOMotionPositionHandle
{
public:
    explicit KSTHSOMotionPositionHandle(const std::string &ip);

    bool get_pulse_amount(unsigned int &amount);
    bool set_pulse_amount(unsigned int amount);
    bool get_pulse_speed(unsigned int &speed);
    bool set_pulse_speed(unsigned int speed);
    bool get_pulse_acc(unsigned short &acc);
    bool set_pulse_acc(unsigned short acc);
    bool get_pulse_dcc(unsigned short &dcc);
    bool set_pulse_dcc(unsigned short dcc);
    // 0 forward, 1 reverse.
    bool get_direction(unsigned short &direction);
    bool set_direction(unsigned short direction);
    // 1 on, 0 off.
    bool get_blend(unsigned short &blend);
    bool set_blend(unsigned short blend);
    // 1 start, 2 stop.
    bool set_run_command(unsigned short command);
    bool get_buff_response(unsigned short &response);
    bool get_buff_status(unsigned short &status);
    bool get_control_state(unsigned short &state);
    bool get_pulse_number(unsigned int &number);
    bool get_current_speed(unsigned int &speed);

private:
    std::string ip;
};
