#pragma once

#include <array>
#include <chrono>
#include <cstdint>

// The Kesto-P built-in high-speed output behind a simulated coupler's holding registers.
// Every register holds what is written; a write to a PWM slot's command register moves the
// slot's state register as the coupler does:
//   start     -> 1 outputting, unless the output is not in operation (4), not set to PWM (5),
//                the cycle is 0 (6) or the width is 0 or above the cycle (7)
//   stop      -> 0 stopped
//   pause     -> 3 paused (while outputting), continue -> 1 outputting (while paused)
// An outputting slot reports 2 (complete) once its pulses are out: pulse number x cycle x
// time base microseconds of outputting time (a pulse number of 0 completes at once).
//
// Motion, when the coupler is in operation with a motion output (2, 3) and the command's
// motion function chosen (8100), otherwise with the coupler's error codes:
//   jog start  -> state 1, current speed = target speed (a target below 20: 6); stop -> 0
//   move start -> response 1, buffer writable, status 2 accelerating (a fifth of the move,
//                 at most 300 ms), 3 at speed, 4 decelerating (as long), 5 finished; the move takes
//                 pulse amount / speed seconds and counts its pulses out; a speed below 20
//                 answers 6. Stop -> status 6 for 100 ms, then 0.
//   home run   -> status 1 running at the homing speed for the 150 pulses to the home point,
//                 then 0 with progress 1 (home complete); a speed of 0 answers 6, slot 1's input points not set as
//                 motion function 10. Run 0 -> status 0, progress 0.
// A read of the high half of a live 32-bit value sees the value its low half was read from,
// as the coupler latches it. The station calls it from its serving thread under its lock.
class SimulatedHso
{
public:
    using Clock = std::chrono::steady_clock;

    // Before a request (`function`, `address`) is answered: the time-driven state changes up
    // to now.
    void advance(uint16_t *registers, int function, int address, Clock::time_point now = Clock::now());
    // After a write of `count` registers from `address` was applied.
    void written(uint16_t *registers, int address, int count, Clock::time_point now = Clock::now());

private:
    struct PwmSlot
    {
        Clock::duration total{};   // time the pulse train takes
        Clock::duration elapsed{}; // outputting time before `since`
        Clock::time_point since{}; // the last start or continue
    };

    struct Run
    {
        Clock::time_point since{};
        Clock::duration total{};
    };

    void command(uint16_t *registers, int slot, Clock::time_point now);
    void jog(uint16_t *registers);
    void move(uint16_t *registers, Clock::time_point now);
    void home(uint16_t *registers, Clock::time_point now);
    void advanceMotion(uint16_t *registers, Clock::time_point now);
    // The error code of a motion command for `function`, 0 when it may run.
    static uint16_t motionError(const uint16_t *registers, uint16_t function);

    std::array<PwmSlot, 2> pwm{};
    Run moveRun;
    Run stopRun;
    Run homeRun;
};
