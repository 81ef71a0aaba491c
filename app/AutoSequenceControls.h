#pragma once
// The automatic sequencer's hands on the controls: the pitch and bank holds
// that nudge the column and wheel inputs toward a target attitude a little
// each model step, and the throttle command that moves the levers at a
// limited rate. While an autopilot is engaged the holds keep integrating but
// leave the inputs at zero; with the throttle override on the command still
// follows its target but the levers are the slider's.
#include "core/Limiters.h"

struct GenericSimSharedMemory;

class AutoSequenceControls
{
public:
    // Pitch and bank command steps per call, and their ranges (column and wheel units).
    static constexpr double kPitchStep = 0.02;
    static constexpr double kBankStep = 0.1;
    static constexpr double kPitchCommandMin = -10.0, kPitchCommandMax = 20.0;
    static constexpr double kBankCommandMax = 30.0;
    // Attitude band (degrees) inside which a hold lets go of its command.
    static constexpr double kAttitudeBand = 1.0;
    // Bank targets beyond this mean no order and hold the wings level; others are limited.
    static constexpr double kNoBankOrder = 70.0;
    static constexpr double kBankTargetMax = 45.0;
    // The throttle command's rates, percent per second, over a time step of 0.1 s.
    static constexpr RateLimitRecord kThrottleLimiter{5.0, -5.0, 0.1};

    // Commands at 0, the autopilot not holding the controls.
    void Reset();

    // Moves the pitch command toward the target pitch (degrees) and writes the column input.
    void HoldPitch(GenericSimSharedMemory& record, double targetPitch);
    // Moves the bank command toward the target bank (degrees) and writes the wheel input.
    void HoldBank(GenericSimSharedMemory& record, double targetBank);
    // Column and wheel inputs at 0; the commands are kept.
    static void CentreControls(GenericSimSharedMemory& record);
    // One rate-limited step of the throttle command toward the target (percent); both
    // throttle levers follow it unless the override is on.
    void SetThrottleCommand(GenericSimSharedMemory& record, double target, bool throttleOverride);

    double GetPitchCommand() const { return m_pitchCommand; }
    double GetBankCommand() const { return m_bankCommand; }
    double GetThrottleCommand() const { return m_throttleCommand; }
    // An autopilot was engaged at the last pitch hold.
    bool AutopilotHoldsControls() const { return m_autopilotHolds; }

private:
    static bool AutopilotEngaged(const GenericSimSharedMemory& record);

    double m_pitchCommand = 0.0;
    double m_bankCommand = 0.0;
    bool m_autopilotHolds = false;
    double m_throttleCommand = 0.0;
};
