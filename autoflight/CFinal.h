#pragma once
// FINAL APP (pitch mode 13): the FPA law on a flight-path target that runs from the entry angle down to
// -3 degrees at 0.1 degree per second (held at most at +1), corrected by the FMS's vertical deviation from
// the final path.
#include "autoflight/CFpa.h"

class CFinal : public CFpa
{
public:
    CFinal();

    // The final-approach step; returns the pitch command (degrees).
    double Update(bool firstStep);

    double GetPathAngle() const { return pathAngle; }
    double GetDeviationGain() const { return deviationGain; }

private:
    double pathAngle = 0.0;
    double deviationGain = 0.0;
};
