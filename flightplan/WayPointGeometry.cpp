/*
 * Computes results from the arguments alone and keeps no state, so the functions may be called in
 * any order. ClampWithin is the shared base: the ground speed, turn distance, altitude and leg
 * window limits go through it and treat their bounds alike. IsRtaMet takes its tolerance from
 * RtaTolerance, which converts metres to thousands of nautical miles before it picks a step.
 */
#include "flightplan/WayPointGeometry.h"

#include "core/MathConstants.h"
#include "core/Units.h"

#include <cmath>

namespace {

constexpr double kMinGroundSpeed = 50.0;
constexpr double kMaxGroundSpeed = 1000.0;
constexpr double kMinTurnDistance = 250.0;
constexpr double kMaxTurnDistance = 1000000.0;
constexpr double kMaxCruiseAltitude = 22000.0;
constexpr double kMetresToThousandsNm = Units::kNmPerMetreLegacy / 1000.0;
constexpr double kRtaBaseTolerance = 30.0;    // s
constexpr double kRtaTolerancePerStep = 60.0; // s a thousand NM
constexpr double kRtaNearDistance = 2.0;      // thousands of NM

} // namespace

double ClampWithin(double lower, double x, double upper)
{
    return x >= upper ? upper : (x < lower ? lower : x);
}

double AlongTrackWind(double courseToNext, double windSpeed, double windDirection)
{
    return windSpeed * std::cos((courseToNext - windDirection) * MathConstants::kDegToRad);
}

double GroundSpeedWithinLimits(double groundSpeed)
{
    return ClampWithin(kMinGroundSpeed, groundSpeed, kMaxGroundSpeed);
}

int LegTimeOfDistance(double distance, double speed)
{
    if (speed < 0.001)
        speed = 0.0;
    return speed > 1.0 ? static_cast<int>(distance / speed) : 0;
}

double TimeOfDistance(double distance, double trueAirspeed)
{
    return trueAirspeed < 1.0 ? 0.0 : distance / trueAirspeed;
}

double TurnDistanceWithinLimits(double distance)
{
    return ClampWithin(kMinTurnDistance, distance, kMaxTurnDistance);
}

LegWindow SecondLegWindow(double legDistance, double d1, double d2)
{
    if (d1 > d2)
        return {0.0, legDistance};
    // d2 is the farther distance from the leg's end, so it gives the start: on a 10000 m leg, d1
    // 2000 and d2 5000 give 5000 to 8000.
    return {ClampWithin(0.0, legDistance - d2, legDistance), ClampWithin(0.0, legDistance - d1, legDistance)};
}

double CruiseAltitudeWithinLimits(double altitude)
{
    return ClampWithin(0.0, altitude, kMaxCruiseAltitude);
}

int CruiseFlightLevel(double cruiseAltitude)
{
    // Half a metre is added before the conversion, then the cast and the integer division both cut
    // off: 10668 m gives about 35001 ft and level 350.
    return static_cast<int>((cruiseAltitude + 0.5) * Units::kFeetPerMetreLegacy) / 100;
}

int WholeFeet(double altitude)
{
    return static_cast<int>(altitude * Units::kFeetPerMetreLegacy + 0.5);
}

double RtaTolerance(double distanceFromAircraft)
{
    const double d = distanceFromAircraft * kMetresToThousandsNm;
    // The tolerance jumps at the limit: just under 2 gives 30 s, exactly 2 gives 60 * 2 + 30 = 150
    // s.
    return d < kRtaNearDistance ? kRtaBaseTolerance
                                : kRtaTolerancePerStep * std::floor(d) + kRtaBaseTolerance;
}

bool IsRtaMet(const RtaCheck& check)
{
    const double tolerance = RtaTolerance(check.distanceFromAircraft);
    if (std::fabs(check.error) < tolerance)
        return true;
    // A positive error is an arrival predicted before the required time, so this case bounds only
    // the late side.
    if (check.error > -tolerance && check.atOrBefore)
        return true;
    return check.error < tolerance && check.atOrAfter;
}
