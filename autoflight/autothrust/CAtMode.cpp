/*
 * Chooses the A/THR mode by running through rules in a fixed order, where the first match returns.
 * Update refreshes the lever flags in the data block first, because the later rules read them. It
 * returns the code without storing it: the block's mode must still be the previous step's, which
 * is how the ends of alpha floor, lockout and thrust lock are recognised. The hold timer, the
 * remembered active flag and the locked lever sum carry over between steps.
 */
#include "autoflight/autothrust/CAtMode.h"

#include "autoflight/autothrust/AtsDataBlock.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7600 AtMode.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7600 AtMode.h $Revision: 1.1 $";

using D = AtsDataBlock;

constexpr double kIdleLever = 2.0;
constexpr double kActiveTopBothEngines = 92.0;
constexpr double kActiveTopOneEngine = 97.0;
constexpr double kClimbLever = 80.0;
constexpr double kClimbLeverOneEngine = 92.0;

bool InActiveRange(double lever, double top)
{
    return kIdleLever < lever && lever < top;
}

} // namespace

CAtMode::CAtMode() : CAtBase(kSourceRevision, kHeaderRevision)
{
    m_active.SetBool(false);
}

void CAtMode::UpdateLeverFlags()
{
    AtsDataBlock& d = *m_data;
    d.enginesBelowIdleN1 = d.n1Engine1 < kIdleN1 && d.n1Engine2 < kIdleN1;
    const double* lever = d.leverPosition;
    // With both engines running, one lever inside the range is enough, and the range ends at 92.
    // With one engine, only that engine's lever counts, but its range reaches 97.
    if (d.engine1Running && d.engine2Running)
        d.leversInActiveRange =
            InActiveRange(lever[0], kActiveTopBothEngines) || InActiveRange(lever[1], kActiveTopBothEngines);
    else if (d.engine1Running)
        d.leversInActiveRange = InActiveRange(lever[0], kActiveTopOneEngine);
    else if (d.engine2Running)
        d.leversInActiveRange = InActiveRange(lever[1], kActiveTopOneEngine);
    else
        d.leversInActiveRange = false;
    d.leverAtToga = d.leverDetent[0] == D::kDetentToga || d.leverDetent[1] == D::kDetentToga;
    d.leverAtMct = d.leverDetent[0] == D::kDetentMct || d.leverDetent[1] == D::kDetentMct;
}

bool CAtMode::ThrustLimitRequested() const
{
    const AtsDataBlock& d = *m_data;
    // A lever at 85 asks for a thrust limit with two engines (above 80) but not with one (below
    // 92).
    const double threshold = d.oneEngineRunning ? kClimbLeverOneEngine : kClimbLever;
    return d.leverPosition[0] > threshold || d.leverPosition[1] > threshold ||
           (d.climbThrustRequest && d.leversInActiveRange);
}

bool CAtMode::RetardRequired() const
{
    const AtsDataBlock& d = *m_data;
    const bool bothIdle = d.leverDetent[0] == D::kDetentIdle && d.leverDetent[1] == D::kDetentIdle;
    // Two idle levers call for retard only once the A/THR is engaged; the height rule needs a
    // valid radio altitude.
    return d.idleThrustRequest || (bothIdle && d.engagementState == D::kStateEngaged) ||
           (d.radioAltitudeValid && d.radioAltitude < kRetardHeight);
}

bool CAtMode::AirDataValid() const
{
    const AtsDataBlock& d = *m_data;
    return d.machValid && d.calibratedAirspeedValid && d.longitudinalAccelerationValid;
}

int CAtMode::ThrustMode(bool flexAvailable) const
{
    const AtsDataBlock& d = *m_data;
    // TOGA is tested first, so one lever at TOGA and the other at MCT gives the take-off mode.
    if (d.leverAtToga)
        return D::kModeTakeOff;
    if (d.leverAtMct)
        return flexAvailable ? D::kModeFlex : D::kModeMct;
    return D::kModeClimb;
}

int CAtMode::Update()
{
    if (!m_data)
        return D::kModeNone;
    AtsDataBlock& d = *m_data;
    const int previous = d.mode;
    const bool flexAvailable = d.flexTemperature < kFlexLimit;
    UpdateLeverFlags();
    m_active.SetBool(d.athrActive);

    if (d.alphaFloor) {
        // Reloaded while alpha floor lasts, so A FLOOR outlives it by the full hold time.
        m_alphaFloorHoldTime = kAlphaFloorHoldTime;
        return D::kModeAlphaProt;
    }
    m_alphaFloorHoldTime -= d.deltaTime;
    if (m_alphaFloorHoldTime > 0.0)
        return D::kModeAlphaProt;
    // Reached once the hold has run out. The lockout then feeds itself through the previous mode
    // until the engagement state returns to not on.
    if (previous == D::kModeAlphaProt)
        return D::kModeTogaLockout;
    if (d.engagementState != D::kStateNotOn && previous == D::kModeTogaLockout)
        return D::kModeTogaLockout;
    if (previous == D::kModeThrustLock) {
        // Movement is measured on the sum of both levers: locked at 60 + 60, levers at 61 + 60.5
        // have moved 1.5 and release the lock, while 60.4 + 60.4 has moved 0.8 and does not.
        const double moved = std::fabs(d.leverPosition[0] + d.leverPosition[1] - m_lockedLeverSum);
        if (moved > kLockedLeverMove && d.leversInActiveRange)
            return D::kModeArmed;
        if (!d.athrActive)
            return D::kModeThrustLock;
    }
    // The memory compares with the value it held when this rule was last reached.
    if (m_active.IsFallingEdge(true) &&
        (d.disconnectCause == D::kCauseFcuButton || d.disconnectCause == D::kCauseExternalFault)) {
        // Reference for the release test above; a disconnection with another cause sets no lock
        // and falls through to the rules below.
        m_lockedLeverSum = d.leverPosition[0] + d.leverPosition[1];
        return D::kModeThrustLock;
    }
    if (d.athrArmed)
        return D::kModeArmed;
    if (!d.athrEngaged)
        return D::kModeNotEngaged;
    if (d.n1Engine1Valid && d.n1Engine2Valid && ThrustLimitRequested())
        return ThrustMode(flexAvailable);
    if (RetardRequired())
        return D::kModeIdle;
    if (AirDataValid() && !d.onGround)
        return d.selectedMach != 0.0 ? D::kModeMach : D::kModeSpeed;
    return D::kModeNone;
}
