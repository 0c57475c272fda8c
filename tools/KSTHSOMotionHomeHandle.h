#pragma once

#include <string>

// The homing function of the high-speed output's motion: mode, speed, acceleration,
// deceleration, run command, progress, direction, current speed and status.
class KSTHSOMotionHomeHandle
{
public:
    explicit KSTHSOMotionHomeHandle(const std::string &ip);

    // 23 or 26.
    bool get_home_mode(unsigned short &mode);
    bool set_home_mode(unsigned short mode);
    bool get_home_speed(unsigned int &speed);
    bool set_home_speed(unsigned int speed);
    bool get_home_acc(unsigned short &acc);
    bool set_home_acc(unsigned short acc);
    bool get_home_dcc(unsigned short &dcc);
    bool set_home_dcc(unsigned short dcc);
    // 1 run, 0 stop.
    bool set_home_run(unsigned short run);
    // 0 none, 1 home complete.
    bool get_home_process(unsigned short &process);
    // 0 CW, 1 CCW.
    bool get_home_direction(unsigned short &direction);
    bool get_current_speed(unsigned int &speed);
    bool get_home_state(unsigned short &state);

private:
    std::string ip;
};
