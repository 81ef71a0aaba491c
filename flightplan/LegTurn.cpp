/*
 * TurnAngle gives the geometry of the course change at a waypoint, and TurnRadius turns an
 * included angle and a speed into the radius flown.
 */
#include "flightplan/LegTurn.h"

#include "core/MathConstants.h"
#include "core/NavFcns.h"

#include <algorithm>
#include <cmath>

bool TurnAngle(double outbound, double inbound, double* includedAngle, int* direction)
{
    const double a = Wrap180(outbound);
    const double b = Wrap180(inbound);
    // Inbound 350 and outbound 20 wrap to -10 and 20, so delta is 30: a right turn with an
    // included angle of 150.
    double delta = a - b;
    if (delta > -1.1 && delta < 1.1)
        return false;
    if (delta > 180.0)
        delta -= 360.0;
    else if (delta < -180.0)
        delta += 360.0;
    double angle = 0.0;
    int side = kTurnLeft;
    if (delta >= 0.0) {
        side = kTurnRight;
        angle = 180.0 - delta;
    } else {
        angle = 180.0 + delta;
    }
    if (angle > 180.0)
        angle -= 360.0;
    else if (angle < -180.0)
        angle += 360.0;
    // A reversal has a delta of 180 and thus an angle of 0, which leaves no side to choose.
    if (angle == 0.0 || angle < -180.0 || angle > 180.0)
        return false;
    if (includedAngle)
        *includedAngle = angle;
    if (direction)
        *direction = side;
    return true;
}

double TurnRadius(double includedAngle, double speed)
{
    if (speed < 1.0)
        return 0.0;
    // An angle of 5 gives 15 degrees of bank; from 10 up it stays at 30.
    const double bank = std::fabs(std::clamp(3.0 * includedAngle, -30.0, 30.0));
    if (bank < 0.1)
        return 0.0;
    const double load = std::fabs(std::tan(bank * MathConstants::kDegToRad) * 1.15 * MathConstants::kGravity);
    return std::clamp(speed * speed / (load + 1e-10) + 250.0, 0.0, 75000.0);
}
