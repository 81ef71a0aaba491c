#include "flightcontrols/YawCLaw.h"

#include "core/Limiters.h"
#include "core/MathConstants.h"

namespace {

constexpr double kWashoutTimeConstant = 1.0; // s
constexpr double kRudderLimit = 25.0;        // deg

} // namespace

YawCLaw::YawCLaw() : sideslipWashout(EngineeringFilter::Washout, kWashoutTimeConstant, kWashoutTimeConstant)
{
}

double YawCLaw::Step(double pedals, double stepTime, const ControlLawRates& rates)
{
    dt = stepTime;
    sideslip = rates.sideslip * MathConstants::kRadToDeg;
    damper = sideslipWashout.Filter(sideslip, dt);
    // Positive rudder yaws the nose left, and a positive sideslip has the nose left of the
    // airflow: the damper yaws the nose into a building sideslip.
    return Clamp(-kRudderLimit, pedals - damper, kRudderLimit);
}

void YawCLaw::Reset()
{
    sideslipWashout.Reset(0.0);
}
