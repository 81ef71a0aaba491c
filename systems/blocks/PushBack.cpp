/*
 * Runs the push-back as a state machine that Step advances once per time step: standby, attached,
 * active, complete and back to standby. A rising command edge latches the target heading and turn
 * distance, and while active the speed and steering controllers turn the aircraft's motion into a
 * force and a yaw moment. The block passed to Step is kept as a pointer for the controllers and
 * GetYawRateDegrees, so it must outlive those calls.
 */
#include "systems/blocks/PushBack.h"

#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/RevisionRegistry.h"
#include "core/record/PushBackInterface.h"

#include <cmath>

namespace {
constexpr double kPushSpeed = -3.0; // m/s
} // namespace

PushBack::PushBack(double forceGain, double yawGain) : m_forceGain(forceGain), m_yawGain(yawGain)
{
    m_engageDelay = 3.0;
    Reset();
}

// Kept for the configuration listing; the tug does not register itself.
void PushBack::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "PushBack",
                          {"%Z% KW_P_0001_02 ZZ-SYSTEMS-001 PushBack.cpp $Revision: 1.1 $",
                           "%Z% KW_P_0001_02 ZZ-SYSTEMS-001 PushBack.h $Revision: 1.1 $"});
}

void PushBack::Reset()
{
    m_commandEdge.SetBool(false);
    m_state = PUSH_TUG_STDBY;
    m_engaged = false;
    m_turning = false;
    m_turnComplete = false;
    m_speedIntegral = 0.0;
    m_targetSpeed = 0.0;
    m_tugForce = 0.0;
    m_distance = 0.0;
    m_tugYawMoment = 0.0;
    m_targetHeading = 0.0;
    m_turnDistance = -50.0;
    m_headingError = 0.0;
    m_yawGainFactor = 1.0;
    m_engagedTime = 0.0;
    m_yawRateCommand = 0.0;
    m_yawRateError = 0.0;
}

double PushBack::GetYawRateDegrees() const
{
    return m_interface ? m_interface->tugYawRate * MathConstants::kRadToDeg : 0.0;
}

double PushBack::TargetHeadingFor(double heading, bool turnLeft)
{
    // A single correction is enough for headings from 0 to 360: 30 to the left gives -60 and then
    // 300, and 300 to the right gives 390 and then 30.
    double h = turnLeft ? heading - 90.0 : heading + 90.0;
    if (h > 360.0)
        h -= 360.0;
    if (h < 0.0)
        h += 360.0;
    return h;
}

void PushBack::Step(PushBackInterface* block, double dt)
{
    m_interface = block;
    m_engaged = block->tugDisengage == 0 && block->tugOnGround != 0;
    m_commandEdge.SetBool(block->tugCommand != 0);
    if (m_commandEdge.IsRisingEdge(true)) {
        m_targetHeading = TargetHeadingFor(block->tugHeading, block->tugTurnLeft != 0);
        m_turnDistance = block->tugTurnDistance;
        m_state = PUSH_ATTACHED;
    }
    switch (m_state) {
    case PUSH_ATTACHED:
        m_tugForce = 0.0;
        m_targetSpeed = 0.0;
        m_tugYawMoment = 0.0;
        // The engaged time also runs in standby, so an aircraft already free for more than 3 s
        // goes from command to active within one Step.
        if (m_engaged && m_engagedTime > m_engageDelay)
            m_state = PUSH_ACTIVE;
        break;
    case PUSH_ACTIVE:
        m_targetSpeed = (m_engaged && !m_turnComplete) ? kPushSpeed : 0.0;
        // Backward speed is negative, so the distance falls below zero as the push proceeds.
        m_distance += dt * block->tugSpeed;
        // Disengaged, the force and moment keep their last values.
        if (m_engaged) {
            SpeedControl(dt);
            SteeringControl(dt);
        }
        // This needs the engaged time from before the release, so it must run before the reset to
        // 0 at the end of Step.
        if (m_engagedTime > m_engageDelay && !m_engaged)
            m_state = PUSH_COMPLETE;
        break;
    case PUSH_COMPLETE:
        Reset();
        m_distance = 0.0;
        break;
    default:
        m_tugForce = 0.0;
        m_targetSpeed = 0.0;
        m_tugYawMoment = 0.0;
        break;
    }
    m_engagedTime += dt;
    if (!m_engaged)
        m_engagedTime = 0.0;
}

void PushBack::SpeedControl(double dt)
{
    // The speed a second ahead.
    const double v = m_interface->tugAccel + m_interface->tugSpeed;
    // The force comes from the integral alone, and the limit of 2 keeps it within twice the force
    // gain. At rest with a target of -3 and dt = 0.1, one step adds -0.3.
    m_speedIntegral = Clamp(-2.0, m_speedIntegral + (m_targetSpeed - v) * dt, 2.0);
    m_tugForce = m_speedIntegral * m_forceGain;
}

void PushBack::SteeringControl(double)
{
    // Both distances are negative: with -50 set, the aircraft is pushed straight until it has
    // moved back 50 m.
    if (m_distance > m_turnDistance) {
        m_yawRateCommand = 0.0;
        m_tugYawMoment = 0.0;
        m_headingError = 0.0;
        m_turnComplete = false;
        m_turning = false;
        return;
    }
    m_headingError = AngleDifference(Wrap180(m_targetHeading), Wrap180(m_interface->tugHeading));
    const double s = m_headingError > 0.0 ? 1.0 : -1.0;
    const double c = Clamp(-5.0, m_headingError / 90.0 * 5.0, 5.0);
    // The added sign keeps the command above 1 degree per second near the target. An error of 45
    // degrees gives c = 2.5 and a command of 3.5.
    m_yawRateCommand = (c + s) * MathConstants::kDegToRad;
    // The gain rises as the error closes: 0.5 at 90 degrees, 10.5 at 72 and 20 at 45.
    m_yawGainFactor = Clamp(0.5, (5.05 - std::fabs(c)) * 10.0, 20.0);
    if (std::fabs(m_headingError) < 5.0) {
        m_yawRateCommand = 0.0;
        // Step reads this flag before steering, so the target speed drops to 0 on the next call.
        // The moment below still works against the remaining yaw rate.
        m_turnComplete = true;
        m_turning = false;
    } else {
        m_turning = true;
    }
    m_yawRateError = (m_yawRateCommand - m_interface->tugYawRate) * MathConstants::kRadToDeg;
    m_tugYawMoment = m_yawRateError * m_yawGainFactor * m_yawGain;
}
