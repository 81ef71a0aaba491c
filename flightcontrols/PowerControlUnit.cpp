/*
 * Moves one control surface through a first-order lag that holds all the position memory. Driving
 * advances the lag and limits only the value it returns, while holding and drooping reset the lag
 * to a position, so that the next driven step starts from there. The travel limits are fixed at
 * construction and narrow with airspeed inside the driven step.
 */
#include "flightcontrols/PowerControlUnit.h"

#include "core/Limiters.h"
#include "core/RevisionRegistry.h"

#include <cmath>

namespace {

constexpr double kBlowDownSpeed = 400.0;  // m/s
constexpr double kBlowDownGradient = 0.2; // deg of travel lost per m/s above the blow-down speed
constexpr double kStreamlineSpeed = 30.0; // m/s
constexpr double kZeroThreshold = 1e-10;  // deg

} // namespace

void PowerControlUnit::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "Power Control Unit",
                          {"%Z% KW-P-00001-02 ZZ-FLIGHTCONTROLS-002 PowerControlUnit.cpp $Revision: 1.3 $",
                           "%Z% KW-P-00001-02 ZZ-FLIGHTCONTROLS-002 PowerControlUnit.h $Revision: 1.2 $"});
}

PowerControlUnit::PowerControlUnit(const PowerControlUnitParameters& parameters)
    : upperLimit(parameters.upperLimit), lowerLimit(parameters.lowerLimit),
      lagTimeConstant(parameters.lagTimeConstant), initialTimeStep(parameters.initialTimeStep),
      blowDownSpeed(kBlowDownSpeed),
      lag(EngineeringFilter::Definition(EngineeringFilter::Lag, lagTimeConstant, 0.0, initialTimeStep))
{
    RegisterVersion();
}

PowerControlUnit::~PowerControlUnit() = default;

double PowerControlUnit::Drive(double command, double dt, double trueAirspeed)
{
    const double x = lag.Filter(command, dt);
    // The filter keeps its tiny state; the surface reads exactly 0.
    if (std::fabs(x) < kZeroThreshold)
        return 0.0;
    if (trueAirspeed <= blowDownSpeed)
        return Clamp(lowerLimit, x, upperLimit);
    // With an upper limit of 30 deg, 450 m/s leaves 30 - 50 * 0.2 = 20 deg.
    double limit = upperLimit - (trueAirspeed - blowDownSpeed) * kBlowDownGradient;
    // Without this floor the lower bound -limit would rise above the upper one at very high speed.
    if (limit < 0.0)
        limit = 0.0;
    return Clamp(-limit, x, limit);
}

double PowerControlUnit::Hold(double position)
{
    return lag.Reset(position);
}

double PowerControlUnit::Droop(double trueAirspeed)
{
    // At 15 m/s the factor is 0.5, so the surface hangs at half its lower limit; the clamp keeps
    // it at 0 above 30 m/s.
    const double position =
        lowerLimit * Clamp(0.0, (kStreamlineSpeed - trueAirspeed) / kStreamlineSpeed, 1.0);
    return lag.Reset(position);
}
