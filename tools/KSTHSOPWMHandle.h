/*
 * Declares one method per PWM register access, with separate names for the two slots, so a caller
 * that treats slots alike has to choose the method itself.
 */
#pragma once

#include <string>

// The PWM time base and the two PWM slots: cycle, width, number of pulses, command and state.
class KSTHSOPWMHandle
{
public:
    explicit KSTHSOPWMHandle(std::string ip);

    // Getters deliver the value through the reference and use the bool for success, so check the
    // result before using the value.
    bool get_time_base(unsigned short &microseconds);
    bool set_time_base(unsigned short microseconds);

    bool get_slot1_cycle(unsigned short &cycle);
    bool set_slot1_cycle(unsigned short cycle);
    bool get_slot1_width(unsigned short &width);
    bool set_slot1_width(unsigned short width);
    bool get_slot1_pulse_number(unsigned short &number);
    bool set_slot1_pulse_number(unsigned short number);
    // Commands take no argument; the value written is fixed by the method.
    bool slot1_start();
    bool slot1_stop();
    bool slot1_pause();
    bool slot1_continue();
    bool get_slot1_state(unsigned short &state);

    bool get_slot2_cycle(unsigned short &cycle);
    bool set_slot2_cycle(unsigned short cycle);
    bool get_slot2_width(unsigned short &width);
    bool set_slot2_width(unsigned short width);
    bool get_slot2_pulse_number(unsigned short &number);
    bool set_slot2_pulse_number(unsigned short number);
    bool slot2_start();
    bool slot2_stop();
    bool slot2_pause();
    bool slot2_continue();
    bool get_slot2_state(unsigned short &state);

private:
    // Kept by value, so the handle does not depend on the caller's string.
    std::string ip;
};
