#pragma once
// The arithmetic of a waypoint and the leg that ends at it, without the
// waypoint: the wind along the leg, the ground speed and leg time, the turn
// distance and leg windows, the cruise flight level and the required-time
// tolerance. Distances in metres, speeds in m/s, angles in degrees, times in s.

// x >= upper gives upper, x < lower gives lower; not-a-number passes unchanged.
double ClampWithin(double lower, double x, double upper);

// The wind along a leg, positive from behind: the wind direction is the way
// the air moves; the angles may lie outside 0..360.
double AlongTrackWind(double courseToNext, double windSpeed, double windDirection);

// A ground speed kept within 50..1000 m/s.
double GroundSpeedWithinLimits(double groundSpeed);

// The whole seconds to fly a distance, 0 at 1 m/s or below.
int LegTimeOfDistance(double distance, double speed);

// Distance over true airspeed, 0 below 1 m/s.
double TimeOfDistance(double distance, double trueAirspeed);

// The turn anticipation distance kept within 250..1000000 m.
double TurnDistanceWithinLimits(double distance);

struct LegWindow
{
    double start;
    double end;
};

// The part of a leg between d2 and d1 before its end, measured from its
// start and kept on the leg; the whole leg when d1 > d2.
LegWindow SecondLegWindow(double legDistance, double d1, double d2);

// The cruise altitude kept within 0..22000 m, and its flight level.
double CruiseAltitudeWithinLimits(double altitude);
int CruiseFlightLevel(double cruiseAltitude);

// An altitude in whole feet, rounded.
int WholeFeet(double altitude);

struct RtaCheck
{
    double error;                // RTA time - predicted time
    double distanceFromAircraft; // m
    bool atOrBefore;             // an early arrival meets it
    bool atOrAfter;              // a late arrival meets it
};

// 30 s up to 2000 NM out, then 60 s more for each whole 1000 NM.
double RtaTolerance(double distanceFromAircraft);
// The required time met within the tolerance, or early or late as its kind allows.
bool IsRtaMet(const RtaCheck& check);
