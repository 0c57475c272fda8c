#include "tools/hso_state_look.h"

#include "tools/hso_registers.h"

#include <QLabel>

namespace hso_state_look {

const char *const IdleStyle = "color:#808080;";
const char *const ActiveStyle = "color:#00A600;";
const char *const ErrorStyle = "color:#ae0000;";

void show(QLabel *label, const HsoStateLook &look)
{
    label->setText(look.text);
    label->setStyleSheet(look.style);
}

HsoStateLook pwm_slot(unsigned short state)
{
    static const struct
    {
        const char *text;
        const char *style;
    } looks[] = {
        {"Stop output", IdleStyle},
        {"Outputting", ActiveStyle},
        {"Complete output", IdleStyle},
        {"Output is paused", ErrorStyle},
        {"Not in operating mode", ErrorStyle},
        {"Output mode setting error", ErrorStyle},
        {"Cycle setting error", ErrorStyle},
        {"Width setting error", ErrorStyle},
    };
    if (state >= sizeof looks / sizeof looks[0])
        return {};
    return {QString::fromLatin1(looks[state].text), QString::fromLatin1(looks[state].style)};
}

HsoStateLook pwm_slot_unknown() { return pwm_slot(hso_registers::PwmStateStopped); }

bool pwm_slot_active(unsigned short state)
{
    return state == hso_registers::PwmStateOutputting || state == hso_registers::PwmStatePaused
           || state > hso_registers::PwmStateWidthError;
}

} // namespace hso_state_look
