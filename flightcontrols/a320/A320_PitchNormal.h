#pragma once
// The A320 normal pitch law: a pitch-rate demand with attitude and rate limits, attitude hold
// with the stick neutral, alpha protection above and the computer's high-speed term below.
// The computer also flies it in flare through ComputeFlare.
#include "flightcontrols/a320/BaseClaw.h"

class A320_PitchNormal : public BaseClaw
{
public:
    void Initialise() override;

    double Compute(PitchLawInputs& in);
    double ComputeFlare(double flareEntryPitch, double radioAltitude, PitchLawInputs& in);
    bool IsFlare() const { return flare_; }
    void ClearFlare() { flare_ = false; }
    double GetFlareReference() const { return flareReference_; }
    void CopyOutputs(PitchLawOutputs& dst) const { dst = outputs_; }
};
