#pragma once
// The hydraulic actuator of one control surface in one channel. It follows its command through a
// first-order lag within its travel limits, narrows them above the blow-down speed, holds a given
// position while its channel has no pressure and droops with falling airspeed when no channel has
// any. Its position is the surface deflection in degrees.
#include "core/EngineeringFilter.h"

struct PowerControlUnitParameters
{
    double upperLimit;      // deg
    double lowerLimit;      // deg
    double lagTimeConstant; // s
    double initialTimeStep; // s
};

class PowerControlUnit
{
public:
    explicit PowerControlUnit(const PowerControlUnitParameters& parameters);
    ~PowerControlUnit();

    PowerControlUnit(const PowerControlUnit&) = delete;
    PowerControlUnit& operator=(const PowerControlUnit&) = delete;

    static void RegisterVersion();

    // One step towards the command (deg) over dt (s) at the true airspeed (m/s); the new position.
    double Drive(double command, double dt, double trueAirspeed);
    // Puts the surface at the position and returns it.
    double Hold(double position);
    // The unpowered surface: at the lower limit at rest, streamlined at 0 from 30 m/s.
    double Droop(double trueAirspeed);

private:
    double upperLimit;
    double lowerLimit;
    double lagTimeConstant;
    double initialTimeStep;
    double blowDownSpeed; // m/s of true airspeed
    EngineeringFilter lag;
};
