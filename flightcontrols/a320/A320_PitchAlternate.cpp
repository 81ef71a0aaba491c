/*
 * Forwards to the normal law's non-virtual Compute; initialisation and flare are inherited.
 */
#include "flightcontrols/a320/A320_PitchAlternate.h"

double A320_PitchAlternate::Compute(PitchLawInputs& in)
{
    return A320_PitchNormal::Compute(in);
}
