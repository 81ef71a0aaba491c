/*
 * Supplies the steps that the pitch and roll laws chain together: input copies, gains, limiters,
 * filters, references and integrators. The steps communicate through shared members as well as
 * return values: AlphaProtection arms the upper limiter, the limiters leave flags, and
 * PitchIntegrator and AttitudeHoldTerm read them. A pitch law therefore copies its inputs and sets
 * the filter step first, then limits, then integrates.
 */
#include "flightcontrols/a320/BaseClaw.h"

#include "core/EngineeringFilter.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"

#include <cmath>
#include <cstring>

namespace {
// 300 kt and 190 kt in m/s: the breaks of the direct law's speed gain.
constexpr double kDirectHighSpeed = 154.33369;
constexpr double kDirectLowSpeed = 97.74467034;
} // namespace

BaseClaw::BaseClaw()
{
    pitchRateWashout_.TimeConstant1 = 0.1;
    pitchRateWashout_.TimeConstant2 = 0.1;
    bankGainLag_.TimeConstant1 = 0.3;
}

BaseClaw::~BaseClaw() = default;

void BaseClaw::Initialise() {}

double BaseClaw::TrimOutput()
{
    return 0.0;
}

// Subtracting the band keeps the output continuous at its edge: with a band of 0.5, a stick of
// 0.75 gives 0.25 and -0.75 gives -0.25.
double BaseClaw::DeadBand(double stick, double deadBand)
{
    if (stick >= deadBand) {
        return stick - deadBand;
    }
    if (stick <= -deadBand) {
        return stick + deadBand;
    }
    return 0.0;
}

double BaseClaw::SpeedGain() const
{
    return Clamp(0.1, 1.1 - 0.003 * vcas_, 0.8);
}

void BaseClaw::ResetPitchReference(double pitch)
{
    attitudeReference_ = pitch;
    heldReference_ = pitch;
    integrator_ = 0.0;
}

void BaseClaw::SetStickThresholds(double neutral, double second)
{
    stickNeutral_ = neutral;
    secondStickThreshold_ = second;
}

double BaseClaw::PitchAttitudeGain(bool fullLowerLimit, double x) const
{
    return PitchAttitudeGainBetween(pitchUpperLimit_, fullLowerLimit ? pitchLowerLimit_ : -4.0, x);
}

// Fades demand away from level over the last 5 degrees before a limit and blocks it beyond: upper
// 30 and pitch 28 give 0.4. Demand back towards level keeps full gain.
double BaseClaw::PitchAttitudeGainBetween(double upper, double lower, double x) const
{
    double e = 1.0;
    if (pitch_ > 0.0 && x > 0.0) {
        e = (upper - pitch_) * 0.2;
    } else if (pitch_ <= 0.0 && x < 0.0) {
        e = (pitch_ - lower) * 0.2;
    }
    return Clamp(0.0, e, 1.0);
}

// Fades over the last unit below the rate limit: with a limit of 12, a rate of 11.4 in either
// direction gives 0.6.
double BaseClaw::PitchRateGain() const
{
    return Clamp(0.0, pitchRateLimit_ - std::fabs(q_), 1.0);
}

// Converts body rates to the rate of change of the pitch angle; at 60 degrees of bank only half of
// q_ counts.
double BaseClaw::PitchAttitudeRate() const
{
    const double bank = bank_ * MathConstants::kDegToRad;
    return q_ * std::cos(bank) - r_ * std::sin(bank);
}

// Without active alpha protection the limit is ignored and the flag cleared, so the zero that
// AlphaProtection returns when inactive never clips.
double BaseClaw::LimitAbove(double x, double limit)
{
    if (protectionActive_ && x >= limit) {
        upperLimited_ = true;
        return limit;
    }
    upperLimited_ = false;
    return x;
}

double BaseClaw::LimitBelow(double x, double limit)
{
    if (x <= limit) {
        lowerLimited_ = true;
        return limit;
    }
    lowerLimited_ = false;
    return x;
}

// Flare overrides following. Otherwise following captures the current pitch in heldReference_,
// which later steps reuse once following stops.
void BaseClaw::UpdateAttitudeReference(bool follow)
{
    referenceCaptured_ = false;
    if (flare_) {
        attitudeReference_ = flareReference_;
        heldReference_ = flareReference_;
    } else if (follow) {
        attitudeReference_ = pitch_;
        heldReference_ = pitch_;
        referenceCaptured_ = true;
    } else {
        attitudeReference_ = heldReference_;
    }
    attitudeReference_ = Clamp(pitchLowerLimit_, attitudeReference_, pitchUpperLimit_);
    heldReference_ = Clamp(pitchLowerLimit_, heldReference_, pitchUpperLimit_);
}

double BaseClaw::PitchIntegrator(double x, double dt)
{
    // While a protection clips the command the reference follows the attitude.
    const bool limited = upperLimited_ || lowerLimited_;
    if (std::fabs(x) <= stickNeutral_) {
        // While limited, the reference equals the pitch (within the pitch limits), so the error is
        // zero and the integrator stops growing.
        UpdateAttitudeReference(limited);
        integrator_ += (attitudeReference_ - pitch_) * integratorGain_ * dt;
        integrator_ = Clamp(-4.0, integrator_, 4.0);
    } else {
        UpdateAttitudeReference(true);
        // With the stick out the integrator bleeds towards zero, by 0.1 per second at gain 1. A
        // remainder no larger than one step is set to zero so that it cannot swing across it.
        const double step = integratorGain_ * 0.1 * dt;
        if (integrator_ > step) {
            integrator_ -= step;
        } else if (integrator_ < -step) {
            integrator_ += step;
        } else {
            integrator_ = 0.0;
        }
    }
    return integrator_;
}

double BaseClaw::AttitudeHoldTerm(double x) const
{
    if (std::fabs(x) <= stickNeutral_ && !upperLimited_) {
        return Clamp(-30.0, attitudeReference_ - pitch_, 30.0);
    }
    return 0.0;
}

double BaseClaw::PitchRateWashout(double q)
{
    return WashoutFilter(q, pitchRateWashout_);
}

double BaseClaw::DirectSpeedGain() const
{
    double gain;
    if (vcas_ > kDirectHighSpeed) {
        gain = 0.5;
    } else if (vcas_ > kDirectLowSpeed) {
        gain = 1.0;
    } else {
        // Rises as speed drops: about 75.74 m/s gives 2.0, and the clamp holds 3.0 below about
        // 53.74 m/s.
        gain = (kDirectLowSpeed - vcas_) / 22.0 + 1.0;
    }
    return Clamp(0.5, gain, 3.0);
}

// Returns the upper command limit. The block must hold kAlphaSpeedCount doubles; a null block or
// negative protection speed disarms the protection and clears its integrator.
double BaseClaw::AlphaProtection(double dt, const double* block)
{
    if (block != nullptr) {
        std::memcpy(alphaSpeeds_, block, sizeof alphaSpeeds_);
    }
    if (block == nullptr || alphaSpeeds_[kAlphaProtectionSpeedIndex] < 0.0) {
        protectionActive_ = false;
        protectionIntegrator_ = 0.0;
        return 0.0;
    }
    // With the default gains and zero bias, flying 5 m/s above the protection speed gives a = 5
    // and raises the integrator by 3.75 per second.
    const double a = (alphaSpeeds_[kAlphaProtectionSpeedIndex] - vcas_) * speedMarginGain_;
    const double b = protectionBias_ * biasGain_;
    protectionIntegrator_ = Clamp(-20.0, protectionIntegrator_ + (a - b) * protectionGain_ * dt, 35.0);
    protectionActive_ = true;
    return (a - b) + (protectionIntegrator_ - pitch_);
}

void BaseClaw::CopyPitchInputs(const PitchLawInputs& in)
{
    vcas_ = in.vcas;
    pitch_ = in.pitch;
    q_ = in.pitchRate;
    bank_ = in.bank;
    r_ = in.yawRate;
}

void BaseClaw::SetFilterStep(double dt)
{
    pitchRateWashout_.TimeStep = dt;
    bankGainLag_.TimeStep = dt;
}

void BaseClaw::InitialiseRoll()
{
    rollRateFilter_ = std::make_unique<EngineeringFilter>(
        EngineeringFilter::Definition(EngineeringFilter::Washout, 0.1, 0.1, 0.1));
    rollRateFilter_->Reset(0.0);
    filteredRollRate_ = 0.0;
    rollIntegratorGain_ = 0.0001;
    bankGain_ = 1.0;
    rateDamping_ = 0.2;
    bankUpperLimit_ = 33.0;
    bankLowerLimit_ = -33.0;
    firstStep_ = true;
}

// Also the roll laws' input copy, so it must run before anything that reads bank_, p_ or vcas_.
// Before InitialiseRoll has created the filter it still copies, but returns the stored value.
double BaseClaw::FilteredRollRate(const RollLawInputs& in)
{
    vcas_ = in.vcas;
    bank_ = in.bank;
    p_ = in.rollRate;
    r_ = in.yawRate;
    if (rollRateFilter_) {
        filteredRollRate_ = rollRateFilter_->Filter(in.rollRate, in.dt);
    }
    return filteredRollRate_;
}

void BaseClaw::ResetRollReference(double bank)
{
    bankReference_ = bank;
    holdReference_ = bank;
    rollIntegrator_ = 0.0;
    ResetRollFilter();
}

void BaseClaw::ResetRollFilter()
{
    if (rollRateFilter_) {
        rollRateFilter_->Reset(0.0);
    }
    filteredRollRate_ = 0.0;
}
