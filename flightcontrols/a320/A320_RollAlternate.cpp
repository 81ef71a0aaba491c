/*
 * Drives the bank towards a command clamped to 88 degrees either way, with a gain that shrinks as
 * speed rises.
 */
#include "flightcontrols/a320/A320_RollAlternate.h"

#include "core/Limiters.h"

void A320_RollAlternate::Initialise()
{
    InitialiseRoll();
    filterGain_ = 0.5;
}

double A320_RollAlternate::RollSpeedGain() const
{
    // Falls from 1.0 at zero speed to 0.1 at 180 m/s and above.
    return Clamp(0.1, 1.0 - 0.005 * vcas_, 1.0);
}

double A320_RollAlternate::Compute(double bankCommand, RollLawInputs& in)
{
    const double rate = FilteredRollRate(in);
    const double c = Clamp(-88.0, bankCommand, 88.0);
    const double e = rate * filterGain_ + (c - bank_);
    const double command = -e * RollSpeedGain();
    return Clamp(-67.0, command, 67.0);
}
