#pragma once
// The A320 normal roll law: a roll demand with bank-angle protection while the stick is out,
// bank-angle hold of the captured reference (limited to 33 degrees) once it is released.
#include "flightcontrols/a320/BaseClaw.h"

class A320_AileronNormal : public BaseClaw
{
public:
    void Initialise() override;

    // lateralDemand beyond the dead band opens the bank limits to the inputs' bankLimit.
    double Compute(double lateralDemand, RollLawInputs& in);

private:
    double BankProtectionGain(double x);
};
