#pragma once
// The A320 direct pitch law: stick to elevator with the attitude gain between the given pitch
// limits; in rotation mode the stick is scaled by the direct speed gain and limited by the
// limits set for rotation.
#include "flightcontrols/a320/BaseClaw.h"

class A320_PitchDirect : public BaseClaw
{
public:
    void Initialise() override;

    double Compute(bool rotationMode, PitchLawInputs& in);
    void SetPitchLimits(double upper, double lower);
    bool IsProtectionLimited() const { return protectionLimited_; }
    double GetElapsedTime() const { return elapsed_; }

private:
    double bias_ = 0.0;
    double rotationUpperLimit_ = 0.0;
    double rotationLowerLimit_ = 0.0;
    double elapsed_ = 0.0;
    bool protectionLimited_ = false;
};
