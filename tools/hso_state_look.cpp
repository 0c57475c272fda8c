/*
 * Translates state register values into the text and style sheet of a label. The table-based
 * functions hold a static list of values and hand it to look_up(), which returns the matching row
 * or an empty look; show() puts such a look on a label. pwm_slot_active() works without a table
 * and tells running slots from the others by number.
 */
#include "tools/hso_state_look.h"

#include "tools/hso_registers.h"

#include <QLabel>

namespace hso_state_look {

const char *const IdleStyle = "color:#808080;";
const char *const ActiveStyle = "color:#00A600;";
const char *const ErrorStyle = "color:#ae0000;";

// Text and style are both replaced, so an empty look clears what an earlier state left on the
// label.
void show(QLabel *label, const HsoStateLook &look)
{
    label->setText(look.text);
    label->setStyleSheet(look.style);
}

// A failed read thus looks like a stopped slot: "Stop output" in grey.
HsoStateLook pwm_slot_unknown() { return pwm_slot(hso_registers::PwmStateStopped); }

namespace {

struct Row
{
    unsigned short value;
    const char *text;
    // Null for texts that carry no style; look_up() turns it into an empty style sheet.
    const char *style;
};

// N is deduced from the table, so rows can be added without keeping a count.
template <size_t N>
HsoStateLook look_up(const Row (&rows)[N], unsigned short value)
{
    for (const Row &row : rows) {
        if (row.value == value)
            return {QString::fromLatin1(row.text), QString::fromLatin1(row.style ? row.style : "")};
    }
    return {};
}

} // namespace

HsoStateLook jog_state(unsigned short state)
{
    // Values 2 and 3 have no row and give an empty look.
    static const Row rows[] = {
        {0, "Stop", IdleStyle},
        {1, "Pulse output state", ActiveStyle},
        {4, "Operation mode error", ErrorStyle},
        {5, "High speed output type error", ErrorStyle},
        {6, "Target speed error", ErrorStyle},
        {7, "motion mode error", ErrorStyle},
    };
    return look_up(rows, state);
}

HsoStateLook position_response(unsigned short response)
{
    static const Row rows[] = {
        {0, "None", IdleStyle},
        {1, "Write success", ActiveStyle},
        {2, "Write fail", ErrorStyle},
        {4, "Operation mode error", ErrorStyle},
        {5, "High speed output type error", ErrorStyle},
        {6, "Target speed error", ErrorStyle},
        {7, "Motion mode error", ErrorStyle},
    };
    return look_up(rows, response);
}

HsoStateLook position_control(unsigned short state)
{
    // Unlike a completed PWM output, a finished one is green here, not grey.
    static const Row rows[] = {
        {0, "Stop", IdleStyle},
        {2, "Accelerating", ActiveStyle},
        {3, "Current speed output", ActiveStyle},
        {4, "Decelerating", ActiveStyle},
        {5, "Output finish", ActiveStyle},
        {6, "Stop and decelerating", ActiveStyle},
    };
    return look_up(rows, state);
}

QString position_buffer(unsigned short status)
{
    // Just the text is returned, so the rows need no style; status 2 gives an empty string.
    static const Row rows[] = {{0, "Not writable", nullptr}, {1, "Writable", nullptr}};
    return look_up(rows, status).text;
}

HsoStateLook home_state(unsigned short state)
{
    static const Row rows[] = {
        {0, "Stop", IdleStyle},
        {1, "Running", ActiveStyle},
        {4, "Operation mode error", ErrorStyle},
        {5, "High speed output type error", ErrorStyle},
        {6, "Speed error", ErrorStyle},
        {7, "Motion mode error", ErrorStyle},
        {10, "Home point not set", ErrorStyle},
        {11, "The right limit point is not set", ErrorStyle},
    };
    return look_up(rows, state);
}

QString home_progress(unsigned short progress)
{
    static const Row rows[] = {{0, "None", nullptr}, {1, "Home complete", nullptr}};
    return look_up(rows, progress).text;
}

QString home_direction(unsigned short direction)
{
    static const Row rows[] = {{0, "CW", nullptr}, {1, "CCW", nullptr}};
    return look_up(rows, direction).text;
}

HsoStateLook pwm_slot(unsigned short state)
{
    static const Row rows[] = {
        {0, "Stop output", IdleStyle},
        {1, "Outputting", ActiveStyle},
        {2, "Complete output", IdleStyle},
        {3, "Output is paused", ErrorStyle},
        {4, "Not in operating mode", ErrorStyle},
        {5, "Output mode setting error", ErrorStyle},
        {6, "Cycle setting error", ErrorStyle},
        {7, "Width setting error", ErrorStyle},
    };
    return look_up(rows, state);
}

// Complete (2) and the error states 4 to 7 count as not running, while 8 counts as running
// although pwm_slot() has no text for it.
bool pwm_slot_active(unsigned short state)
{
    return state == hso_registers::PwmStateOutputting || state == hso_registers::PwmStatePaused
           || state > hso_registers::PwmStateWidthError;
}

} // namespace hso_state_look
