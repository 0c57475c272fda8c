#include "tests/station/SimulatedHso.h"

#include "tools/hso_registers.h"

using namespace hso_registers;

namespace {

constexpr int SlotBase[2] = {PwmSlot1Base, PwmSlot2Base};
constexpr int SlotState[2] = {PwmSlot1State, PwmSlot2State};

} // namespace

void SimulatedHso::advance(uint16_t *registers, Clock::time_point now)
{
    for (int slot = 0; slot < 2; ++slot) {
        uint16_t &state = registers[SlotState[slot]];
        const PwmSlot &run = pwm[slot];
        if (state == PwmStateOutputting && run.elapsed + (now - run.since) >= run.total)
            state = PwmStateComplete;
    }
}

void SimulatedHso::written(uint16_t *registers, int address, int count, Clock::time_point now)
{
    for (int slot = 0; slot < 2; ++slot) {
        const int command_register = SlotBase[slot] + PwmCommandOffset;
        if (address <= command_register && command_register < address + count)
            command(registers, slot, now);
    }
}

void SimulatedHso::command(uint16_t *registers, int slot, Clock::time_point now)
{
    const int base = SlotBase[slot];
    const uint16_t cycle = registers[base + PwmCycleOffset];
    const uint16_t width = registers[base + PwmWidthOffset];
    const uint16_t pulses = registers[base + PwmPulseNumberOffset];
    uint16_t &state = registers[SlotState[slot]];
    PwmSlot &run = pwm[slot];
    switch (registers[base + PwmCommandOffset]) {
    case PwmStart:
        if (registers[OperationState] != 2)
            state = PwmStateNotOperating;
        else if (registers[OutputFunction] != 1)
            state = PwmStateModeError;
        else if (cycle == 0)
            state = PwmStateCycleError;
        else if (width == 0 || width > cycle)
            state = PwmStateWidthError;
        else {
            state = PwmStateOutputting;
            run.total = std::chrono::microseconds(
                std::chrono::microseconds::rep(pulses) * cycle * registers[PwmTimeBase]);
            run.elapsed = Clock::duration::zero();
            run.since = now;
        }
        break;
    case PwmStop:
        state = PwmStateStopped;
        break;
    case PwmPause:
        if (state == PwmStateOutputting) {
            run.elapsed += now - run.since;
            state = PwmStatePaused;
        }
        break;
    case PwmContinue:
        if (state == PwmStatePaused) {
            run.since = now;
            state = PwmStateOutputting;
        }
        break;
    default:
        break;
    }
}
