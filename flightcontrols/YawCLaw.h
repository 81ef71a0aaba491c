#pragma once
// The yaw law of one flight-control computer: the pedals with a washed-out sideslip damper that
// opposes a change of sideslip, in every mode. Rudder commands are degrees, positive nose left.
#include "core/EngineeringFilter.h"
#include "flightcontrols/ControlLawRates.h"

class YawCLaw
{
public:
    YawCLaw();

    double Step(double pedals, double dt, const ControlLawRates& rates);
    void Reset();

private:
    EngineeringFilter sideslipWashout;
    double sideslip = 0.0; // deg
    double damper = 0.0;
    double dt = 0.0;
};
