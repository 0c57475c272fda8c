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
// The station calls it from its serving thread under its own lock.
class SimulatedHso
{
public:
    using Clock = std::chrono::steady_clock;

    // Before a request is answered: the time-driven state changes up to now.
    void advance(uint16_t *registers, Clock::time_point now = Clock::now());
    // After a write of `count` registers from `address` was applied.
    void written(uint16_t *registers, int address, int count, Clock::time_point now = Clock::now());

private:
    struct PwmSlot
    {
        Clock::duration total{};   // time the pulse train takes
        Clock::duration elapsed{}; // outputting time before `since`
        Clock::time_point since{}; // the last start or continue
    };

    void command(uint16_t *registers, int slot, Clock::time_point now);

    std::array<PwmSlot, 2> pwm{};
};
