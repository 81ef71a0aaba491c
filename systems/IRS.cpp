/*
 * Simulates an inertial unit that must align before it delivers data. The setters store supply,
 * commanded mode, inputs and position; Step then settles the mode and runs the handler for it.
 * StepOff, StepAlign and StepSelfTest pass the alignment and self-test state to one another, while
 * Navigate fills m_out from the stored inputs. After construction only Navigate refreshes m_out,
 * so the outputs keep their last values in the other modes. Call SetInputs and SetPosition before
 * Step, or Navigate works with older data.
 */
#include "systems/IRS.h"

#include "core/EngineeringFilter.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"

#include <cmath>

namespace {

constexpr double kQuickRealignTime = 15.0;
constexpr double kQuickRealignOffLimit = 5.0;
constexpr double kPositionKeptOffLimit = 6.0;
constexpr double kPositionHold = 60.0;
constexpr double kTrackSamplePeriod = 0.1;

} // namespace

IRS::IRS(double leverX, double leverY, double leverZ)
{
    Initialise(leverX, leverY, leverZ, 5.0 / 3600.0, 720.0);
}

IRS::IRS(double leverX, double leverY, double leverZ, double driftPerHour)
{
    Initialise(leverX, leverY, leverZ, driftPerHour / 3600.0, 720.0);
}

IRS::IRS(double leverX, double leverY, double leverZ, double driftPerHour, double alignTime)
{
    Initialise(leverX, leverY, leverZ, driftPerHour / 3600.0, alignTime);
}

void IRS::Initialise(double leverX, double leverY, double leverZ, double driftPerSecond, double alignTime)
{
    m_leverX = leverX;
    m_leverY = leverY;
    m_leverZ = leverZ;
    m_driftRate = driftPerSecond;
    m_alignTime = alignTime;
    m_defaultAlignTime = alignTime;
    m_out = IRS_Out{};
    FilterDefinition lag{};
    lag.type = EngineeringFilter::Lag;
    lag.timeConstant1 = 0.5;
    lag.timeStep = 0.01;
    m_trackFilter = EngineeringFilter(lag);
    FilterDefinition washout{};
    washout.type = EngineeringFilter::Washout;
    washout.timeConstant1 = 1.0;
    washout.timeConstant2 = 1.0;
    washout.timeStep = 0.01;
    m_headingWashout = EngineeringFilter(washout);
    m_trackFilter.Reset(0.0);
    m_headingWashout.Reset(0.0);
}

void IRS::SetPower(bool powered, double dt)
{
    m_powered = powered;
    m_timeStep = dt;
}

// The sign is turned on the stored copy, so m_in.verticalVelocityDown is positive up from here on
// and Navigate passes it out unchanged. The heading washout advances here rather than in Step, so
// this belongs once in each step.
void IRS::SetInputs(const IRS_In& in)
{
    m_in = in;
    m_in.verticalVelocityDown = -in.verticalVelocityDown;
    m_washedHeading = m_headingWashout.Step(in.trueHeading);
}

void IRS::SetPosition(double longitude, double latitude)
{
    m_inputLongitude = longitude;
    m_inputLatitude = latitude;
}

// Elapsed time is put one step past the limit and the position counts as entered, so no hold
// applies. A pending self-test still runs first, and an Off step cancels the alignment again.
void IRS::ForceAligned()
{
    m_alignElapsed = m_alignTime + m_timeStep;
    m_aligned = true;
    m_positionEntered = true;
}

double IRS::GetAlignTimeRemaining() const
{
    if (m_aligned)
        return 0.0;
    return Clamp(0.0, m_alignTime - m_alignElapsed, m_alignTime);
}

bool IRS::IsAwaitingPosition() const
{
    // Turns true one second before the hold in StepAlign: with 720 s the request starts past 659 s
    // and the count stops past 660 s.
    return m_alignElapsed > m_alignTime - 61.0 && !m_positionEntered;
}

bool IRS::GetPosition(double& longitude, double& latitude) const
{
    if (!m_aligned)
        return false;
    longitude = m_out.longitude;
    latitude = m_out.latitude;
    return true;
}

void IRS::SetAlignTime(double seconds)
{
    m_alignTime = seconds;
    m_defaultAlignTime = seconds;
}

void IRS::Step(double dt)
{
    m_timeStep = dt;
    // Later tests override earlier ones. Commanding Nav on an unaligned unit with a pending
    // self-test therefore runs the self-test, then Align, and reaches Navigate only once m_aligned
    // is set; missing supply or commanded mode 0 beats them all.
    int mode = m_commandedMode;
    if (!m_aligned)
        mode = Align;
    if (m_selfTestPending && m_commandedMode != 0)
        mode = SelfTest;
    if (!m_powered)
        mode = Off;
    if (m_commandedMode == 0)
        mode = Off;
    m_mode = mode;

    switch (m_mode) {
    case Off:
        StepOff();
        break;
    case Nav:
        // Off time is cleared only here, so interruptions without Nav in between add up.
        m_timeOff = 0.0;
        m_wasInNav = true;
        if (m_aligned)
            Navigate();
        break;
    case Align:
        StepAlign();
        break;
    case SelfTest:
        StepSelfTest();
        break;
    default:
        break;
    }
}

void IRS::StepOff()
{
    m_timeOff += m_timeStep;
    // After Nav, 3 s off on the ground keeps the position and earns a 15 s alignment; beyond 6 s
    // position and Nav history are lost and the default time returns.
    if (m_timeOff > kPositionKeptOffLimit) {
        m_positionEntered = false;
        m_wasInNav = false;
        m_alignTime = m_defaultAlignTime;
    }
    m_alignElapsed = 0.0;
    m_aligned = false;
    m_selfTestPending = true;
    m_selfTestTimer = 0.0;
}

void IRS::StepAlign()
{
    if (m_in.onGround && m_wasInNav && m_timeOff < kQuickRealignOffLimit)
        m_alignTime = kQuickRealignTime;
    if (m_aligned)
        return;
    if (m_alignElapsed > m_alignTime - kPositionHold && !m_positionEntered)
        return;
    m_alignElapsed += m_timeStep;
    if (m_alignElapsed > m_alignTime) {
        m_drift = 0.0;
        m_aligned = true;
    }
}

void IRS::StepSelfTest()
{
    m_selfTestTimer += m_timeStep;
    m_selfTestPending = m_selfTestTimer < m_selfTestDuration;
}

void IRS::Navigate()
{
    const double p = m_in.p, q = m_in.q, r = m_in.r;
    const double pd = m_in.pDot, qd = m_in.qDot, rd = m_in.rDot;
    const double x = m_leverX, y = m_leverY, z = m_leverZ;
    const double st = std::sin(m_in.theta), ct = std::cos(m_in.theta);
    const double sp = std::sin(m_in.phi), cp = std::cos(m_in.phi);

    // The rate products and angular accelerations move the acceleration from the centre of gravity
    // to the mounting point: with q = 0.1 rad/s and x = 5 m, the q * q term takes off 0.05 m/s2.
    m_out.longitudinalForce =
        (m_in.ax - (q * q + r * r) * x + (p * q - rd) * y + (p * r + qd) * z - MathConstants::kGravity * st) /
        MathConstants::kGravity;
    m_out.lateralForce = (m_in.ay + (p * q + rd) * x - (p * p + r * r) * y + (q * r - pd) * z -
                          MathConstants::kGravity * ct * sp) /
                         MathConstants::kGravity;
    m_out.normalForce = (m_in.az + (p * r - qd) * x + (q * r + pd) * y - (p * p + q * q) * z -
                         MathConstants::kGravity * ct * cp) /
                        MathConstants::kGravity;
    m_out.loadFactor = (m_in.normalAcceleration + (p * r - qd) * x + (q * r + pd) * y - (p * p + q * q) * z) /
                       MathConstants::kGravity;

    m_out.pitch = Wrap180(m_in.pitchDegrees);
    m_out.roll = Wrap180(m_in.rollDegrees);
    m_out.trueHeading = Wrap180(m_in.trueHeading);
    m_out.pitchRate = m_in.pitchRate * MathConstants::kRadToDeg;
    m_out.rollRate = m_in.rollRate * MathConstants::kRadToDeg;
    m_out.yawRate = m_in.yawRate * MathConstants::kRadToDeg;
    m_out.verticalSpeed = m_in.verticalVelocityDown;

    m_drift += m_driftRate * m_timeStep;
    m_out.longitude = m_inputLongitude + m_drift;
    m_out.latitude = m_inputLatitude - m_drift;

    if (m_trackTimer >= kTrackSamplePeriod) {
        const GeoPoint3 from{m_previousLongitude, m_previousLatitude, 0.0};
        const GeoPoint3 to{m_out.longitude, m_out.latitude, 0.0};
        m_rawCourse = Wrap180(CourseBetween(from, to) * MathConstants::kRadToDeg);
        m_previousLongitude = m_out.longitude;
        m_previousLatitude = m_out.latitude;
        m_trackTimer = 0.0;
    } else {
        m_trackTimer += m_timeStep;
    }
    // The heading change bridges the time between course samples: a washed heading of 2 adds 1
    // degree, while 4 is held at 1.5.
    const double lead = Clamp(-1.5, 0.5 * m_washedHeading, 1.5);
    const double t = Wrap180(m_rawCourse + lead);
    // Crossing the +-180 line restarts the filter instead of swinging it through 0.
    if (t * m_filteredTrack < 0.0)
        m_filteredTrack = m_trackFilter.Reset(t);
    else
        m_filteredTrack = m_trackFilter.Filter(t, m_timeStep);
    m_out.track = m_filteredTrack;
}
