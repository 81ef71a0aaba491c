/*
 * Turns a stick or autopilot pitch demand into an elevator command in degrees. NormalStep limits
 * the demand, holds attitude when the stick is centred and feeds back pitch rate; DirectStep
 * scales the demand without attitude hold. Both call CopyRates first, because the gains, limits
 * and washout work from the stored rates and time step. The attitude target, hold integral and
 * filter data carry over between steps. StepLowHeightBias prepares a bias that DirectStep adds,
 * and AutoTrimStep separately derives a trim command from the elevator.
 */
#include "flightcontrols/PitchCLaw.h"

#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/Units.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWashoutTimeConstant = 0.1; // s
constexpr double kInitialTimeStep = 0.1;     // s
constexpr double kStickDeadBand = 0.001;
constexpr double kApGainSpeed = 190.0 * Units::kKnotLegacy; // m/s (190 kt): the autopilot gain rises below it
constexpr double kAttitudeFactorGain = 0.2;        // authority lost per degree inside the last 5
constexpr double kLowHeightRampTime = 20.0;        // s
constexpr double kLowHeightBiasFloor = -4.0;
constexpr double kTrimRate = 2.0;      // accumulator units per second
constexpr double kTrimMaxTime = 10.0;  // s of trimming before it stops
constexpr double kCommandLimit = 30.0; // deg

} // namespace

PitchCLaw::PitchCLaw()
{
    Initialise();
}

void PitchCLaw::Initialise()
{
    upperPitchLimit = 30.0;
    lowerPitchLimit = -15.0;
    limited = false;
    attitudeTarget = 0.0;
    storedTarget = 0.0;
    holdIntegral = 0.0;
    holdProportional = 0.0;
    holdIntegralRate = 1.0;
    // Fresh filter data drops the history of earlier steps. The initial time step lasts until
    // CopyRates overwrites it.
    pitchRateWashout = FilterData{};
    pitchRateWashout.TimeConstant1 = kWashoutTimeConstant;
    pitchRateWashout.TimeConstant2 = kWashoutTimeConstant;
    pitchRateWashout.TimeStep = kInitialTimeStep;
    cStarGain = 2.0;
    holdGain = 4.0;
    stickGain = 0.2;
    pitchRateWeight = 0.25;
    apCommandGain = 0.22;
    directStickGain = 1.0;
    apUpperLimit = 30.0;
    apLowerLimit = -15.0;
    limitFactorBelowOne = false;
    unlimitedCommand = 0.0;
    lowHeightTimer = 0.0;
    lowHeightBias = 0.0;

    trimState = Idle;
    trimRate = 0.0;
    trimAccumulator = 0.0;
    trimStopped = true;
    trimCommand = 0.0;
    trimUpperThreshold = 10.0;
    trimLowerThreshold = -10.0;
    trimDownCommand = -0.1;
    trimUpCommand = 0.1;

    published.fill(0.0);
}

void PitchCLaw::Reset()
{
    Initialise();
    trimTimer = 0.0;
}

void PitchCLaw::CopyRates(const ControlLawRates& in, double dt)
{
    rates = in;
    pitchRateWashout.TimeStep = dt;
}

double PitchCLaw::SpeedGain() const
{
    // Airspeed is in m/s: the gain is 1.0 up to 100, 0.7 at 200 and 0.1 from 400 on. The floor
    // above zero also lets GetApSync divide by it.
    return Clamp(0.1, 1.3 - 0.003 * rates.calibratedAirspeed, 1.0);
}

double PitchCLaw::EulerPitchRate() const
{
    const double roll = rates.roll * MathConstants::kDegToRad;
    // Gives the rate of the pitch attitude, not the body rate: in a banked turn the r term takes
    // out the part of q that belongs to the turn. Wings level it equals q.
    return rates.q * std::cos(roll) - rates.r * std::sin(roll);
}

double PitchCLaw::PitchRateWashout(double q)
{
    return WashoutFilter(q, pitchRateWashout);
}

double PitchCLaw::AttitudeFactor(double x) const
{
    return ApLimitFactor(upperPitchLimit, lowerPitchLimit, x);
}

// The authority left for a command towards a limit within its last five degrees.
double PitchCLaw::ApLimitFactor(double upper, double lower, double x) const
{
    // Only commands away from level fade; those back towards it keep full authority. At pitch 27
    // with an upper limit of 30, a nose-up command keeps (30 - 27) * 0.2 = 0.6 of itself, and at
    // 30 or above nothing.
    if (rates.pitch > 0.0 && x > 0.0)
        return Clamp(0.0, (upper - rates.pitch) * kAttitudeFactorGain, 1.0);
    if (rates.pitch <= 0.0 && x < 0.0)
        return Clamp(0.0, (rates.pitch - lower) * kAttitudeFactorGain, 1.0);
    return 1.0;
}

// Rises by 1 for every 22 m/s below the threshold and stops at 3, reached 44 m/s below it. It is 1
// at the threshold, so the gain does not jump there.
double PitchCLaw::ApGain() const
{
    if (rates.calibratedAirspeed <= kApGainSpeed)
        return Clamp(1.0, (kApGainSpeed - rates.calibratedAirspeed) / 22.0 + 1.0, 3.0);
    return 1.0;
}

// Keeps the target on the present pitch, so a later hold starts from there. The clamp still
// applies: with an upper limit of 30, a stick released at pitch 32 leaves a target of 30 and the
// hold lowers the nose.
void PitchCLaw::FollowAttitude()
{
    storedTarget = rates.pitch;
    HoldAttitude();
}

void PitchCLaw::HoldAttitude()
{
    storedTarget = Clamp(lowerPitchLimit, storedTarget, upperPitchLimit);
    attitudeTarget = storedTarget;
}

double PitchCLaw::NormalStep(double column, double dt, double alphaFloorTerm, double overspeedTerm,
                             const ControlLawRates& in)
{
    CopyRates(in, dt);
    double x = column;
    if (normal)
        x = column * AttitudeFactor(column);
    const double demand = x * stickGain;
    // The alpha floor caps the demand first and the overspeed term raises it afterwards, so the
    // overspeed term wins if the two conflict.
    const double a = std::min(demand, alphaFloorTerm);
    limited = alphaFloorTerm <= demand;
    const double b = std::max(a, overspeedTerm);
    const double eulerPitchRate = EulerPitchRate();
    const double c = b - pitchRateWeight * eulerPitchRate;

    const bool stickActive = std::fabs(demand) > kStickDeadBand;
    if (limited) {
        FollowAttitude();
    } else if (stickActive) {
        FollowAttitude();
        // Decays by dt a step; it is nudged up from exactly 0, as the law always did.
        holdIntegral += holdIntegral <= 0.0 ? dt : -dt;
    } else {
        HoldAttitude();
        holdIntegral += (attitudeTarget - rates.pitch) * holdIntegralRate * dt;
        // Bounded so that a lasting pitch error cannot wind the integral up; nose up gets more
        // room than nose down.
        holdIntegral = Clamp(-1.0, holdIntegral, 4.0);
    }
    holdProportional = (stickActive || limited) ? 0.0 : Clamp(-30.0, attitudeTarget - rates.pitch, 30.0);

    const double washedPitchRate = PitchRateWashout(rates.q);
    const double e = cStarGain * c - washedPitchRate;
    const double sum = holdGain * holdProportional + e + holdIntegral;
    unlimitedCommand = SpeedGain() * sum;

    published[ColumnValue] = column;
    published[DemandValue] = demand;
    published[AlphaFloorValue] = alphaFloorTerm;
    published[OverspeedValue] = overspeedTerm;
    published[LimitedDemandValue] = b;
    published[EulerPitchRateValue] = eulerPitchRate;
    published[AttitudeTargetValue] = attitudeTarget;
    published[RateWeightedDemandValue] = c;
    published[CStarErrorValue] = e;
    published[SumValue] = sum;
    published[FeedBackSumValue] = sum;
    published[ScheduledCommandValue] = unlimitedCommand;
    published[WashedPitchRateValue] = washedPitchRate;
    published[CosRollValue] = std::cos(rates.roll * MathConstants::kDegToRad);

    // Inside the law positive means nose up; the returned elevator command has the opposite sign.
    return -Clamp(-kCommandLimit, unlimitedCommand, kCommandLimit);
}

double PitchCLaw::DirectStep(double input, double dt, const ControlLawRates& in, bool apEngaged)
{
    CopyRates(in, dt);
    double d = 0.0;
    double factor = 1.0;
    if (!apEngaged) {
        d = input * directStickGain + lowHeightBias;
    } else {
        d = input * apCommandGain * ApGain() + lowHeightBias;
        factor = ApLimitFactor(apUpperLimit, apLowerLimit, input);
    }
    constexpr double kDirectCeiling = 1000.0;
    // The bias is already part of the demand, so near an autopilot pitch limit the factor fades
    // both together.
    const double limitedDemand = std::min(d * factor, kDirectCeiling);
    limited = kDirectCeiling <= d * factor;
    const double washedPitchRate = PitchRateWashout(rates.q);
    const double y = limitedDemand - washedPitchRate;
    limitFactorBelowOne = factor < 1.0;
    const double command = SpeedGain() * y;

    published[ColumnValue] = input;
    published[DemandValue] = d;
    published[LimitedDemandValue] = limitedDemand;
    published[ScheduledCommandValue] = command;
    published[WashedPitchRateValue] = washedPitchRate;
    published[CosRollValue] = std::cos(rates.roll * MathConstants::kDegToRad);

    return -Clamp(-kCommandLimit, command, kCommandLimit);
}

void PitchCLaw::SetApLimits(double upper, double lower)
{
    apUpperLimit = upper;
    apLowerLimit = lower;
}

void PitchCLaw::Recentre(double pitch)
{
    attitudeTarget = storedTarget = pitch;
    holdIntegral = 0.0;
}

// Divides out the NormalStep gains to find the stick input that matches its last command. At 200
// m/s a command of 0.28 gives 0.28 / 0.7 / 2.0 / 0.2 = 1.0. DirectStep leaves unlimitedCommand
// unchanged.
double PitchCLaw::GetApSync() const
{
    return unlimitedCommand / SpeedGain() / cStarGain / stickGain;
}

// Below ten feet the bias falls by 1 a second to -4, stays there until the timer passes 20 s, then
// returns to 0 in about 4 s. Leaving that height band clears bias and timer at once.
void PitchCLaw::StepLowHeightBias(bool belowTenFeet, double dt)
{
    if (!belowTenFeet) {
        lowHeightTimer = 0.0;
        lowHeightBias = 0.0;
    } else if (lowHeightTimer <= kLowHeightRampTime) {
        lowHeightBias -= 1.0 * dt;
        lowHeightTimer += dt;
    } else {
        lowHeightBias += dt;
    }
    lowHeightBias = Clamp(kLowHeightBiasFloor, lowHeightBias, 0.0);
}

double PitchCLaw::AutoTrimStep(bool clean, double elevator, double dt, double roll)
{
    // Stopping at a lower threshold than starting keeps the trim from switching on and off around
    // one elevator value.
    trimStartThreshold = clean ? 1.4 : 1.0;
    trimStopThreshold = clean ? 1.1 : 0.8;
    const double bankLimit = clean ? 15.0 : 10.0;

    if (trimState == Idle) {
        if (std::fabs(elevator) > trimStartThreshold) {
            trimRate = elevator <= 0.0 ? -kTrimRate : kTrimRate;
            trimStopped = false;
        }
        trimTimer = 0.0;
    } else {
        if (std::fabs(elevator) < trimStopThreshold) {
            trimRate = 0.0;
            trimStopped = true;
            trimTimer = 0.0;
        }
        trimTimer += dt;
        if (trimTimer > kTrimMaxTime) {
            trimRate = 0.0;
            trimStopped = true;
            trimTimer = 0.0;
        }
    }

    if (!trimStopped) {
        // Grows only while idle: at 2 units a second it takes about 5 s to pass 10 and start a
        // run. During the run it stays past the threshold, so the checks below set the command
        // again each step.
        if (trimState == Idle)
            trimAccumulator += trimRate * dt;
    } else {
        trimAccumulator = 0.0;
        trimState = Idle;
        trimCommand = 0.0;
    }

    // Too much bank zeroes the command but not the state, so the run's timer goes on and the
    // command returns if the wings level before the run ends.
    const bool banked = std::fabs(roll) > bankLimit;
    if (trimAccumulator > trimUpperThreshold) {
        trimCommand = banked ? 0.0 : trimDownCommand;
        trimState = TrimDown;
    } else if (trimAccumulator < trimLowerThreshold) {
        trimCommand = banked ? 0.0 : trimUpCommand;
        trimState = TrimUp;
    }
    return trimCommand;
}
