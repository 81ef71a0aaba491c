/*
 * Maps the stick to an elevator command through an attitude gain, less the washed-out pitch rate,
 * scaled by airspeed, with no integrator or attitude hold.
 */
#include "flightcontrols/a320/A320_PitchDirect.h"

void A320_PitchDirect::Initialise()
{
    lawGain_ = 2.0;
    normalStickGain_ = 1.0;
    directStickGain_ = 0.2;
    pitchRateWashout_.TimeConstant1 = 0.1;
    pitchRateWashout_.TimeConstant2 = 0.1;
}

// These limits serve rotation mode only. Both start at zero, which blocks nose-up stick at
// positive pitch until they are set.
void A320_PitchDirect::SetPitchLimits(double upper, double lower)
{
    rotationUpperLimit_ = upper;
    rotationLowerLimit_ = lower;
}

double A320_PitchDirect::Compute(bool rotationMode, PitchLawInputs& in)
{
    CopyPitchInputs(in);
    SetFilterStep(in.dt);
    elapsed_ += in.dt;

    // The stick is taken without dead band.
    double c;
    double k;
    if (rotationMode) {
        c = in.stick * directStickGain_ * DirectSpeedGain() + bias_;
        k = PitchAttitudeGainBetween(rotationUpperLimit_, rotationLowerLimit_, in.stick);
    } else {
        c = in.stick * normalStickGain_ + bias_;
        k = PitchAttitudeGainBetween(in.pitchUpperLimit, in.pitchLowerLimit, in.stick);
    }

    const double x = LimitAbove(c * k, 1000.0);
    const double y = x - PitchRateWashout(q_);
    const double command = SpeedGain() * y;
    // Limiting starts 5 degrees before the limit: upper limit 30 and pitch 27 give k = 0.6.
    protectionLimited_ = k < 1.0;
    return -command;
}
