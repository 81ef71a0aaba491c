#pragma once
// One channel's flight-control computer. Built with the default constructor it holds only its laws
// and its alpha-speed tables, with no record: the performance predictions keep one for the stall
// speeds.
#include "flightcontrols/FccAlphaSpeeds.h"
#include "flightcontrols/PitchCLaw.h"
#include "flightcontrols/RollCLaw.h"
#include "flightcontrols/YawCLaw.h"

class KWP0001_02_FlightControlComputer
{
public:
    KWP0001_02_FlightControlComputer();
    ~KWP0001_02_FlightControlComputer();

    KWP0001_02_FlightControlComputer(const KWP0001_02_FlightControlComputer&) = delete;
    KWP0001_02_FlightControlComputer& operator=(const KWP0001_02_FlightControlComputer&) = delete;

    // Clears the alpha speeds and builds their tables.
    void InitialiseAlphaSpeeds() { alphaSpeeds.InitialiseAlphaSpeeds(); }
    void ReleaseAlphaSpeeds() { alphaSpeeds.ReleaseAlphaSpeeds(); }
    // The stall speed (m/s) of the flap angle (deg) and weight (kg); 0 while the tables are not built.
    double AlphaSpeedLookup(double flapAngle, double weightKg) const
    {
        return alphaSpeeds.AlphaSpeedLookup(flapAngle, weightKg);
    }

private:
    PitchCLaw pitchLaw;
    RollCLaw rollLaw;
    YawCLaw yawLaw;
    FccAlphaSpeeds alphaSpeeds;
};
