#pragma once
// The A320 alternate roll law: it follows a bank-angle command with roll-rate damping.
#include "flightcontrols/a320/BaseClaw.h"

class A320_RollAlternate : public BaseClaw
{
public:
    void Initialise() override;

    double Compute(double bankCommand, RollLawInputs& in);

private:
    double RollSpeedGain() const;

    double filterGain_ = 0.5;
};
