/*
 * Turns target attitudes and a target throttle into stored commands and writes them to the pilot
 * inputs of the shared record. Each call moves a command by one small step, so a hold takes effect
 * only through repeated calls. The commands live on between calls and start again from 0 after a
 * reset.
 */
#include "app/AutoSequenceControls.h"

#include "core/record/GenericSimSharedMemory.h"

void AutoSequenceControls::Reset()
{
    m_pitchCommand = 0.0;
    m_bankCommand = 0.0;
    m_autopilotHolds = false;
    m_throttleCommand = 0.0;
}

bool AutoSequenceControls::AutopilotEngaged(const GenericSimSharedMemory& record)
{
    return record.autoflight.autopilot1Engaged != 0 || record.autoflight.autopilot2Engaged != 0;
}

// With a target of 12 degrees, a pitch of 5 adds 0.02 on each call until the command stops at 20.
// Between 11 and 13 degrees the command drops to 0 at once instead of stepping back.
void AutoSequenceControls::HoldPitch(GenericSimSharedMemory& record, double targetPitch)
{
    const double pitch = record.aircraftState.pitchDegrees;
    if (pitch < targetPitch - kAttitudeBand) {
        m_pitchCommand += kPitchStep;
    } else if (pitch > targetPitch + kAttitudeBand) {
        m_pitchCommand -= kPitchStep;
    } else {
        m_pitchCommand = 0.0;
    }
    m_pitchCommand = Clamp(kPitchCommandMin, m_pitchCommand, kPitchCommandMax);
    m_autopilotHolds = AutopilotEngaged(record);
    record.pilotInputs.pitchInput = m_autopilotHolds ? 0.0 : m_pitchCommand;
}

void AutoSequenceControls::HoldBank(GenericSimSharedMemory& record, double targetBank)
{
    // An order of 90 becomes wings level, while one of 60 is still an order and is cut to 45.
    const double target = targetBank > kNoBankOrder || targetBank < -kNoBankOrder
                              ? 0.0
                              : Clamp(-kBankTargetMax, targetBank, kBankTargetMax);
    const double bank = record.aircraftState.bankDegrees;
    if (bank < target - kAttitudeBand) {
        m_bankCommand += kBankStep;
    } else if (bank > target + kAttitudeBand) {
        m_bankCommand -= kBankStep;
    } else {
        m_bankCommand = 0.0;
    }
    m_bankCommand = Clamp(-kBankCommandMax, m_bankCommand, kBankCommandMax);
    record.pilotInputs.rollInput = AutopilotEngaged(record) ? 0.0 : m_bankCommand;
}

void AutoSequenceControls::CentreControls(GenericSimSharedMemory& record)
{
    record.pilotInputs.rollInput = 0.0;
    record.pilotInputs.pitchInput = 0.0;
}

void AutoSequenceControls::SetThrottleCommand(GenericSimSharedMemory& record, double target,
                                              bool throttleOverride)
{
    // At 5 percent per second over 0.1 s the command moves by at most 0.5 a call. It is updated
    // before the override is tested, so the levers resume from the current command when the
    // override ends.
    m_throttleCommand = Clamp(0.0, RateLimit(target, m_throttleCommand, kThrottleLimiter), 100.0);
    if (!throttleOverride) {
        record.pilotInputs.throttleLever1 = m_throttleCommand;
        record.pilotInputs.throttleLever2 = m_throttleCommand;
    }
}
