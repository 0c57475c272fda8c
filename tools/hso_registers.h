#pragma once

// Holding registers of the Kesto-P built-in high-speed output (zero-based protocol addresses).
// A 32-bit value occupies two registers: the low 16 bits at the named address, the high 16
// bits at the next one.
namespace hso_registers {

// Slot input points 10 and 11 serve the motion function: FlagSet, otherwise FlagClear.
constexpr int Slot1PointCheck = 4044;
constexpr int Slot2PointCheck = 4045;
constexpr unsigned short FlagSet = 20;
constexpr unsigned short FlagClear = 0;

constexpr int OperationState = 8000; // 0 Init, 1 Pre-operation, 2 Operation
constexpr int OutputFunction = 8001; // 0 coil, 1 PWM, 2 motion CW/CCW, 3 motion pulse/direction
constexpr int PwmTimeBase = 8002;    // microseconds
constexpr int LedRouting = 8003;     // 0 LEDs show inputs 0/1, 1 they show HSO1/HSO2
constexpr int CoilMask = 8010;       // bit 0 slot 1 on, bit 1 slot 2 on

// PWM slots: cycle, width, pulse number and command at base + 0..3; states apart.
constexpr int PwmSlot1Base = 8020;
constexpr int PwmSlot2Base = 8024;
constexpr int PwmCycleOffset = 0;
constexpr int PwmWidthOffset = 1;
constexpr int PwmPulseNumberOffset = 2;
constexpr int PwmCommandOffset = 3;
constexpr int PwmSlot1State = 8028;
constexpr int PwmSlot2State = 8029;

// Values of a PWM slot's command register.
constexpr unsigned short PwmStart = 1;
constexpr unsigned short PwmStop = 2;
constexpr unsigned short PwmPause = 3;
constexpr unsigned short PwmContinue = 4;

// Values of a PWM slot's state register.
constexpr unsigned short PwmStateStopped = 0;
constexpr unsigned short PwmStateOutputting = 1;
constexpr unsigned short PwmStateComplete = 2;
constexpr unsigned short PwmStatePaused = 3;
constexpr unsigned short PwmStateNotOperating = 4;
constexpr unsigned short PwmStateModeError = 5;
constexpr unsigned short PwmStateCycleError = 6;
constexpr unsigned short PwmStateWidthError = 7;

constexpr int MotionMode = 8100; // 0 none, 1 jog, 2 position, 3 home
constexpr int VBias = 8101;

constexpr int JogTargetSpeed = 8200; // 32 bits
constexpr int JogAccDcc = 8202;
constexpr int JogDirection = 8203;   // 0 forward, 1 reverse
constexpr int JogCommand = 8204;     // 1 start, 2 stop
constexpr int JogState = 8205;
constexpr int JogCurrentSpeed = 8206; // 32 bits

constexpr int PositionPulseAmount = 8500; // 32 bits
constexpr int PositionSpeed = 8502;       // 32 bits
constexpr int PositionAcc = 8504;
constexpr int PositionDcc = 8505;
constexpr int PositionDirection = 8506; // 0 forward, 1 reverse
constexpr int PositionBlend = 8507;     // 1 on, 0 off
constexpr int PositionCommand = 8508;   // 1 start, 2 stop
constexpr int PositionBufferResponse = 8509;
constexpr int PositionBufferStatus = 8510; // 0 not writable, 1 writable
constexpr int PositionControlState = 8511;
constexpr int PositionPulseNumber = 8512;  // 32 bits
// Values of the position control status.
constexpr unsigned short ControlStop = 0;
constexpr unsigned short ControlAccelerating = 2;
constexpr unsigned short ControlAtSpeed = 3;
constexpr unsigned short ControlDecelerating = 4;
constexpr unsigned short ControlFinish = 5;
constexpr unsigned short ControlStopping = 6;
constexpr int PositionCurrentSpeed = 8514; // 32 bits

constexpr int HomeMode = 8600;  // 23 or 26
constexpr int HomeSpeed = 8601; // 32 bits
constexpr int HomeAcc = 8603;
constexpr int HomeDcc = 8604;
constexpr int HomeRun = 8605;     // 1 run, 0 stop
constexpr int HomeProcess = 8606; // 0 none, 1 home complete
constexpr int HomeDirection = 8607; // 0 CW, 1 CCW
constexpr int HomeCurrentSpeed = 8608; // 32 bits
constexpr int HomeState = 8610;

} // namespace hso_registers
