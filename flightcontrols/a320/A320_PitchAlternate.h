#pragma once
// The A320 alternate pitch law: the normal law's computation with the alternate law's own state.
#include "flightcontrols/a320/A320_PitchNormal.h"

class A320_PitchAlternate : public A320_PitchNormal
{
public:
    double Compute(PitchLawInputs& in);
};
