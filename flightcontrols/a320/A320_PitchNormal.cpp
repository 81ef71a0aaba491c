/*
 * Sums a limited rate demand, an integrator and an attitude-hold term into one pitch command; the
 * flare entry point only moves the reference and then runs the same computation. Order matters in
 * Compute: inputs are copied before the gains read them, AlphaProtection runs before LimitAbove
 * because it decides whether the upper limit applies, and both limiters run before the integrator
 * and hold term, which read their flags.
 */
#include "flightcontrols/a320/A320_PitchNormal.h"

#include "core/Limiters.h"

namespace {
// Flare: the reference starts to fall at 30 ft and the law is in flare below 50 ft.
constexpr double kFlareReferenceHeight = 9.144;
constexpr double kFlareHeight = 15.24;
constexpr double kFlareMinimumPitch = 2.0;
} // namespace

void A320_PitchNormal::Initialise()
{
    lawGain_ = 1.0;
    stickGain_ = 1.0;
    attitudeHoldGain_ = 4.0;
    attitudeRateGain_ = 0.25;
    integratorGain_ = 1.0;
    pitchRateWashout_.TimeConstant1 = 0.1;
    pitchRateWashout_.TimeConstant2 = 0.1;
}

double A320_PitchNormal::Compute(PitchLawInputs& in)
{
    const double s = DeadBand(in.stick, in.deadBand);
    CopyPitchInputs(in);
    SetFilterStep(in.dt);

    const double upper = AlphaProtection(in.dt, in.alphaSpeeds);
    const double lower = in.highSpeedTerm;

    const double c = s * PitchAttitudeGain(true, s) * PitchRateGain() * stickGain_;
    const double d = LimitBelow(LimitAbove(c, upper), lower) - PitchAttitudeRate() * attitudeRateGain_;
    // Takes the unlimited demand c to judge stick neutral, and must precede AttitudeHoldTerm
    // because it updates attitudeReference_.
    const double i = PitchIntegrator(c, in.dt);
    const double h = AttitudeHoldTerm(c);
    const double w = PitchRateWashout(q_);

    const double u = d * lawGain_ - w;
    const double v = h * attitudeHoldGain_ + u + i;
    const double command = (v - TrimOutput()) * SpeedGain();

    attitudeTerm_ = h;
    outputs_.stickCommand = c;
    outputs_.limitedCommand = d;
    outputs_.integratorTerm = i;
    outputs_.attitudeHoldTerm = h;
    outputs_.command = command;
    outputs_.lastStick = in.stick;
    outputs_.lastPitch = pitch_;
    outputs_.attitudeReference = attitudeReference_;
    outputs_.pitchRateWashout = w;
    outputs_.referenceCaptured = referenceCaptured_;
    return -command;
}

double A320_PitchNormal::ComputeFlare(double flareEntryPitch, double radioAltitude, PitchLawInputs& in)
{
    if (radioAltitude > kFlareReferenceHeight) {
        flareReference_ = flareEntryPitch;
    } else {
        // The fall slows with height: at 6 m and dt 0.02 the reference drops 0.012 per step.
        flareReference_ -= radioAltitude * 0.1 * in.dt;
    }
    flareReference_ = Clamp(kFlareMinimumPitch, flareReference_, flareEntryPitch);
    // Set before Compute, which then takes flareReference_ as its attitude reference; it persists
    // until ClearFlare or a later call here.
    flare_ = radioAltitude < kFlareHeight;
    return Compute(in);
}
