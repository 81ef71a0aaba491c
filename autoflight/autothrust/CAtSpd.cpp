/*
 * Computes the lever rate that holds the selected speed or Mach number. The rate is the speed
 * error times a gain, less damping from airspeed and N1, plus a pitch term, the last three passed
 * through washout filters that respond to change and let steady values fade. Both laws run the
 * filters first, then the error, and leave the result in the block's speedLawRate. Reset should
 * come before a law takes over, so that the filters start from present values.
 */
#include "autoflight/autothrust/CAtSpd.h"

#include "autoflight/autothrust/AtsDataBlock.h"
#include "core/Limiters.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>
#include <cstring>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7600 AtSpd.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7600 AtSpd.h $Revision: 1.1 $";

constexpr double kWashoutTime = 1.0; // s, both time constants of the three filters

} // namespace

CAtSpd::CAtSpd()
    : CAtBase(kSourceRevision, kHeaderRevision),
      m_speedFilter(EngineeringFilter::Washout, kWashoutTime, kWashoutTime),
      m_pitchFilter(EngineeringFilter::Washout, kWashoutTime, kWashoutTime),
      m_n1Filter(EngineeringFilter::Washout, kWashoutTime, kWashoutTime)
{
    m_speedFilter.Reset(0.0);
    m_pitchFilter.Reset(0.0);
    m_n1Filter.Reset(0.0);
}

void CAtSpd::Reset()
{
    if (!m_data)
        return;
    m_speedFilter.Reset(m_data->calibratedAirspeed);
    m_pitchFilter.Reset(m_data->pitchAttitude);
    // Loads the N1 filter with the present mean and runs it once; the result is not needed here.
    N1Damping(true);
    m_machToSpeedGain = kMachToSpeedGain;
}

double CAtSpd::SpeedDamping()
{
    return m_speedFilter.Filter(m_data->calibratedAirspeed, m_data->deltaTime);
}

double CAtSpd::N1Damping(bool reset)
{
    const AtsDataBlock& d = *m_data;
    // The mean covers running engines only: with engine 2 stopped, 80 % on engine 1 gives 80 and
    // not 40. With none running it is 0.
    double meanN1 = 0.0;
    if (d.engine1Running && d.engine2Running)
        meanN1 = (d.n1Engine1 + d.n1Engine2) / 2.0;
    else if (d.engine1Running)
        meanN1 = d.n1Engine1;
    else if (d.engine2Running)
        meanN1 = d.n1Engine2;
    if (reset)
        m_n1Filter.Reset(meanN1);
    return m_n1Filter.Filter(meanN1, d.deltaTime);
}

double CAtSpd::PitchFeedForward()
{
    m_pitchFeedForward = m_pitchFilter.Filter(m_data->pitchAttitude, m_data->deltaTime);
    return m_pitchFeedForward;
}

double CAtSpd::Error()
{
    // A selected Mach of exactly zero means that a speed is selected, the same convention as in
    // CAtMode::Update.
    m_speedError = m_data->selectedMach == 0.0 ? SpeedError() : MachError();
    return m_speedError;
}

double CAtSpd::SpeedError()
{
    const AtsDataBlock& d = *m_data;
    m_casUsed = d.calibratedAirspeed;
    m_debug.target = d.selectedSpeed;
    m_debug.actual = d.calibratedAirspeed;
    // The target is bounded before the subtraction: 80 selected, a maximum of 75 and an airspeed
    // of 70 give an error of 5.
    return Clamp(d.minSpeed, d.selectedSpeed, d.maxSpeed) - d.calibratedAirspeed;
}

double CAtSpd::MachError()
{
    const AtsDataBlock& d = *m_data;
    m_casUsed = d.calibratedAirspeed;
    m_debug.target = d.selectedMach;
    m_debug.actual = d.mach;
    // The gain turns the Mach error into a speed error, so the same error gain serves both
    // targets.
    const double machError = (Clamp(kMinimumMach, d.selectedMach, d.mmo) - d.mach) * m_machToSpeedGain;
    // Never faster than the maximum speed, whatever the Mach error.
    const double speedMargin = d.maxSpeed - d.calibratedAirspeed;
    // Above the maximum speed the margin is negative and forces a slowdown, even if the Mach
    // target asks for more.
    return machError <= speedMargin ? machError : speedMargin;
}

bool CAtSpd::LowN1() const
{
    return m_data->n1Engine1 < kLowN1 || m_data->n1Engine2 < kLowN1;
}

void CAtSpd::ReadGains(double& kerr, double& kdmp, double& kfwd) const
{
    // Without a record these gains stay zero, and only the N1 damping term, whose gain is in the
    // data block, still acts.
    kerr = kdmp = kfwd = 0.0;
    if (!m_record)
        return;
    const OptionsArea& o = m_record->options;
    kerr = o.athrSpeedErrorGain;
    kdmp = o.athrSpeedDampingGain;
    kfwd = o.athrPitchFeedForwardGain;
}

void CAtSpd::SpeedLaw()
{
    if (!m_data)
        return;
    // The filters run before the early return below, so their state stays current while the fixed
    // rate is in use.
    const double damping = SpeedDamping();
    const double n1Damping = N1Damping(false);
    const double feedForward = PitchFeedForward();
    const double error = Error();
    AtsDataBlock& d = *m_data;
    // From low N1 a fixed rate takes the place of the law to bring the engines up. Single-engine
    // flight is left out, because the stopped engine's N1 alone would satisfy LowN1.
    if (LowN1() && error > 0.0 && !d.oneEngineRunning) {
        d.speedLawRate = kFastAdvanceRate;
        return;
    }
    double kerr, kdmp, kfwd;
    ReadGains(kerr, kdmp, kfwd);
    d.speedLawRate = error * kerr - damping * kdmp - n1Damping * d.n1DampingGain + feedForward * kfwd;
}

void CAtSpd::SpeedLawA320()
{
    if (!m_data)
        return;
    const double damping = SpeedDamping();
    const double n1Damping = N1Damping(false);
    const double feedForward = PitchFeedForward();
    const double error = Error();
    AtsDataBlock& d = *m_data;
    double kerr, kdmp, kfwd;
    ReadGains(kerr, kdmp, kfwd);
    // The damping term ends the fast advance early when speed is already building: an error of 10
    // with damping 1 leaves 2 and stays fast, while damping 1.5 leaves -2 and returns to the
    // normal law.
    if (LowN1() && error - 8.0 * damping > 0.0 && !d.oneEngineRunning)
        d.speedLawRate = kFastAdvanceRate;
    else
        d.speedLawRate = error * kerr - damping * kdmp - n1Damping * d.n1DampingGain + feedForward * kfwd;
    // The terms are recorded in both cases, so during the fast advance the command is not their
    // sum.
    m_debug.errorTerm = error * kerr;
    m_debug.dampingTerm = damping * kdmp;
    m_debug.n1DampingTerm = n1Damping * d.n1DampingGain;
    m_debug.feedForwardTerm = feedForward * kfwd;
    m_debug.command = d.speedLawRate;
}

void CAtSpd::GetDebugData(void* buffer, int length) const
{
    if (!buffer || length <= 0)
        return;
    // A short buffer gets only the first bytes of the data; in a longer one the rest is left
    // untouched.
    std::memcpy(buffer, &m_debug, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof m_debug));
}
