#pragma once

#include <string>

// The jog function of the high-speed output's motion: target speed, acceleration and
// deceleration, direction, run command, state and current speed.
class KSTHSOMotionJogHandle
{
public:
    explicit KSTHSOMotionJogHandle(const std::string &ip);

    bool get_target_speed(unsigned int &speed);
    bool set_target_speed(unsigned int speed);
    bool get_acc_dcc(unsigned short &acc_dcc);
    bool set_acc_dcc(unsigned short acc_dcc);
    bool get_direction(unsigned short &direction);
    bool set_direction_forward();
    bool set_direction_reverse();
    // 1 start, 2 stop.
    bool set_run_command(unsigned short command);
    bool get_jog_state(unsigned short &state);
    bool get_current_speed(unsigned int &speed);

private:
    std::string ip;
};
