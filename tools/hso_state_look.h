#pragma once

#include <QString>

class QLabel;

// How a state label of the high-speed output pages shows a device state: the text as the
// coupler's manual words it (never translated) and the label's style sheet.
struct HsoStateLook
{
    QString text;
    QString style;
};

namespace hso_state_look {

extern const char *const IdleStyle;   // grey
extern const char *const ActiveStyle; // green: active or success
extern const char *const ErrorStyle;  // red: error or paused

void show(QLabel *label, const HsoStateLook &look);

// A PWM slot's state register (0 to 7; anything above shows nothing).
HsoStateLook pwm_slot(unsigned short state);
// The state shown after a failed read.
HsoStateLook pwm_slot_unknown();
// Outputting or paused (and the values above 7): the slot is running.
bool pwm_slot_active(unsigned short state);

// The motion pages' read-outs; a value outside a table shows nothing.
HsoStateLook jog_state(unsigned short state);
HsoStateLook position_response(unsigned short response);
HsoStateLook position_control(unsigned short state);
QString position_buffer(unsigned short status);
HsoStateLook home_state(unsigned short state);
QString home_progress(unsigned short progress);
QString home_direction(unsigned short direction);

} // namespace hso_state_look
