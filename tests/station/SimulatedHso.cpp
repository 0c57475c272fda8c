/*
 * Plays a high-speed output by rewriting the register array the caller passes in. written() reacts
 * to command registers, sets state registers and notes when a run began and how long it takes.
 * Nothing runs on a timer: advance() works out from the clock how far those runs have got and
 * updates the registers to match. The state registers decide what is running, while the members
 * hold just times, so a write must already be in the array when written() is called.
 */
#include "tests/station/SimulatedHso.h"

#include "tools/hso_registers.h"

#include <algorithm>

using namespace hso_registers;

namespace {

// Indexed by slot, 0 or 1, in step with SlotState and the pwm member.
constexpr int SlotBase[2] = {PwmSlot1Base, PwmSlot2Base};
constexpr int SlotState[2] = {PwmSlot1State, PwmSlot2State};

} // namespace

namespace {

uint32_t pair(const uint16_t *registers, int address)
{
    // The low word comes first: 100000 (0x186A0) is 0x86A0 at address and 1 at address + 1.
    return uint32_t(registers[address + 1]) << 16 | registers[address];
}

void setPair(uint16_t *registers, int address, uint32_t value)
{
    registers[address] = uint16_t(value & 0xFFFF);
    registers[address + 1] = uint16_t(value >> 16);
}

bool isLiveHighHalf(int address)
{
    return address == JogCurrentSpeed + 1 || address == PositionPulseNumber + 1
           || address == PositionCurrentSpeed + 1 || address == HomeCurrentSpeed + 1;
}


} // namespace

void SimulatedHso::advance(uint16_t *registers, int function, int address, Clock::time_point now)
{
    // Motion stands still for a read that starts at a high half; otherwise a count passing 65535
    // between two single reads would join halves of different values. PWM completion below is
    // still updated.
    if (!(function == 3 && isLiveHighHalf(address)))
        advanceMotion(registers, now);
    for (int slot = 0; slot < 2; ++slot) {
        uint16_t &state = registers[SlotState[slot]];
        const PwmSlot &run = pwm[slot];
        // A paused slot fails the state test, so it cannot complete however long it waits.
        if (state == PwmStateOutputting && run.elapsed + (now - run.since) >= run.total)
            state = PwmStateComplete;
    }
}

void SimulatedHso::written(uint16_t *registers, int address, int count, Clock::time_point now)
{
    // True when reg lies in the half-open range written, so one block write can set parameters and
    // trigger their command together. Rewriting an unchanged command value triggers it again.
    auto touched = [&](int reg) { return address <= reg && reg < address + count; };
    if (touched(JogCommand))
        jog(registers);
    if (touched(PositionCommand))
        move(registers, now);
    if (touched(HomeRun))
        home(registers, now);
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
    // The first failing check decides the state, so a slot with several faults reports the
    // earliest one. A refused start leaves the run's times alone.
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
            // 1000 pulses with cycle 50 and time base 10 take 500000 microseconds, half a second.
            // Widening pulses first keeps the product out of int, which 65535 x 65535 would
            // already overflow.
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
            // Banks the time output so far; continue then restarts since, so the pause itself is
            // not counted.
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

uint16_t SimulatedHso::motionError(const uint16_t *registers, uint16_t function)
{
    if (registers[OperationState] != 2)
        return 4;
    if (registers[OutputFunction] != 2 && registers[OutputFunction] != 3)
        return 5;
    if (registers[MotionMode] != function)
        return 7;
    return 0;
}

void SimulatedHso::jog(uint16_t *registers)
{
    if (registers[JogCommand] == 1) {
        uint16_t error = motionError(registers, 1);
        // Tested only when motionError() found nothing, so its codes take precedence over the
        // speed code.
        if (!error && pair(registers, JogTargetSpeed) < 20)
            error = 6;
        registers[JogState] = error ? error : 1;
        setPair(registers, JogCurrentSpeed, error ? 0 : pair(registers, JogTargetSpeed));
    } else if (registers[JogCommand] == 2) {
        registers[JogState] = 0;
        setPair(registers, JogCurrentSpeed, 0);
    }
}

void SimulatedHso::move(uint16_t *registers, Clock::time_point now)
{
    if (registers[PositionCommand] == 1) {
        const uint32_t speed = pair(registers, PositionSpeed);
        uint16_t error = motionError(registers, 2);
        if (!error && speed < 20)
            error = 6;
        registers[PositionBufferResponse] = error ? error : 1;
        // A refused start returns before the control state and moveRun change, so a move already
        // under way carries on. It also keeps a zero speed away from the division below.
        if (error)
            return;
        registers[PositionBufferStatus] = 1;
        registers[PositionControlState] = ControlAccelerating;
        setPair(registers, PositionPulseNumber, 0);
        moveRun.since = now;
        // 2000 pulses at speed 1000 give 2000000 microseconds. Multiplying before dividing keeps
        // the fraction of a second, and 64 bits hold the largest 32-bit amount times a million.
        moveRun.total = std::chrono::microseconds(
            std::chrono::microseconds::rep(pair(registers, PositionPulseAmount)) * 1000000 / speed);
    } else if (registers[PositionCommand] == 2) {
        registers[PositionControlState] = ControlStopping;
        stopRun.since = now;
        stopRun.total = std::chrono::milliseconds(100);
    }
    // Brings speed and state up to date at once; a move of 0 pulses is finished here already.
    advanceMotion(registers, now);
}

void SimulatedHso::home(uint16_t *registers, Clock::time_point now)
{
    if (registers[HomeRun] == 1) {
        uint16_t error = motionError(registers, 3);
        if (!error && pair(registers, HomeSpeed) == 0)
            error = 6;
        if (!error && registers[Slot1PointCheck] != FlagSet)
            error = 10;
        registers[HomeState] = error ? error : 1;
        registers[HomeProcess] = 0;
        registers[HomeDirection] = registers[HomeMode] == 26 ? 1 : 0;
        setPair(registers, HomeCurrentSpeed, error ? 0 : pair(registers, HomeSpeed));
        homeRun.since = now;
        // At homing speed 50 this is 3 seconds. With an error the old total stays but goes unused,
        // as HomeState then holds a code other than 1.
        if (!error)
            homeRun.total = std::chrono::microseconds(150ll * 1000000 / pair(registers, HomeSpeed));
    } else if (registers[HomeRun] == 0) {
        registers[HomeState] = 0;
        registers[HomeProcess] = 0;
        setPair(registers, HomeCurrentSpeed, 0);
    }
}

void SimulatedHso::advanceMotion(uint16_t *registers, Clock::time_point now)
{
    // A reference, so each assignment to control changes the register itself.
    uint16_t &control = registers[PositionControlState];
    if (control == ControlAccelerating || control == ControlAtSpeed || control == ControlDecelerating) {
        // A total of 0 counts as done, which avoids dividing by zero.
        const double done = moveRun.total.count() > 0
                                ? double((now - moveRun.since).count()) / double(moveRun.total.count())
                                : 1.0;
        const uint32_t amount = pair(registers, PositionPulseAmount);
        const uint32_t speed = pair(registers, PositionSpeed);
        if (done >= 1.0) {
            control = ControlFinish;
            setPair(registers, PositionPulseNumber, amount);
            setPair(registers, PositionCurrentSpeed, 0);
        } else {
            // A fifth of the move, at most 300 ms, for each ramp.
            const auto elapsed = now - moveRun.since;
            // A 1 s move ramps for 200 ms and is at speed from 200 to 800 ms; a 4 s move hits the
            // limit and is at speed from 300 ms to 3.7 s.
            const auto ramp = std::min<Clock::duration>(moveRun.total / 5, std::chrono::milliseconds(300));
            control = elapsed < ramp                    ? ControlAccelerating
                      : elapsed < moveRun.total - ramp ? ControlAtSpeed
                                                        : ControlDecelerating;
            // The count grows evenly with time, ramps included, and is rounded down: 1000 pulses
            // at a quarter of the time give 250.
            setPair(registers, PositionPulseNumber, uint32_t(amount * done));
            // Both ramps report half the target speed rather than a rising or falling one.
            setPair(registers, PositionCurrentSpeed, control == ControlAtSpeed ? speed : speed / 2);
        }
    } else if (control == ControlStopping && now - stopRun.since >= stopRun.total) {
        control = ControlStop;
        setPair(registers, PositionCurrentSpeed, 0);
    }
    // Homing is checked apart from the positioning state. Leaving state 1 makes this happen once
    // per run, and the progress of 1 stays until the next run command.
    if (registers[HomeState] == 1 && now - homeRun.since >= homeRun.total) {
        registers[HomeState] = 0;
        registers[HomeProcess] = 1;
        setPair(registers, HomeCurrentSpeed, 0);
    }
}
