#pragma once

// Free functions for positions on a spherical earth: angle wraps, great-circle
// distance and course, the destination point, abeam points, radial
// intersections and wind vectors. Positions and bearings are in degrees,
// distances in metres. Invalid input gives false, the position (-99, -99) or
// the sentinel -1.0; nothing is reported elsewhere.

namespace NavConstants {

inline constexpr double kEarthRadiusMetres = 6378137.0;
// The destination point works in nautical miles of 1851.60413505 m, one
// minute of arc each (an effective radius of 6365346.136 m).
inline constexpr double kRadiansPerNauticalMile = 0.0002908882086657216;
inline constexpr double kSamePositionGuardDegrees = 1e-7;
inline constexpr double kAbeamLimitDegrees = 89.0;
inline constexpr double kNoPosition = -99.0;

} // namespace NavConstants

struct GeoPoint
{
    double longitude;
    double latitude;
};

// A wider position record: longitude and latitude followed by a value these
// functions ignore.
struct GeoPoint3
{
    double longitude;
    double latitude;
    double other;
};

struct AbeamQuery
{
    GeoPoint legStart;
    GeoPoint legEnd;
    GeoPoint point;
    GeoPoint result;
};

struct RadialFix
{
    GeoPoint3 first;
    GeoPoint3 second;
    double radialFromSecond;
    double radialFromFirst;
    GeoPoint3 result;
    double missDistance;
};

struct AbeamTest
{
    GeoPoint3 first;
    GeoPoint3 second;
    double direction;
    double tolerance;
};

struct WindTriangleRecord
{
    double speedA;
    double speedB;
    double directionB;
    double directionA;
    double resultSpeed;
    double resultDirection;
};

struct WindComponentsRecord
{
    double speed;
    double referenceDirection;
    double vectorDirection;
    double along;
    double across;
};

// Angle wraps (degrees).
double Wrap180(double x);
double To360(double x);   // -180..180 as 0..360; -1 for any other angle, which callers test for
double Wrap360(double x); // -360..720 brought into 0..360
double WrapLatitude(double x);
double ReciprocalCourse(double course);
double AngleDifference(double a, double b);
double DeltaLatitudeFolded(double a, double b);

// Distances and courses.
double CentralAngle(const GeoPoint& p, const GeoPoint& q);
double GreatCircleDistance(const GeoPoint& p, const GeoPoint& q);
double GreatCircleCourse(const GeoPoint& p, const GeoPoint& q);
double CourseTo(const GeoPoint& p, const GeoPoint& q);
// The course (radians, 0 .. 2 pi) at p of the great circle from p to q; pi / 2 when it is undefined.
double InitialCourse(const GeoPoint& p, const GeoPoint& q);
bool DestinationPoint(const GeoPoint& p, double bearing, double distance, GeoPoint& out);
double MetresPerDegreeLongitude(double latitude);
double DistanceBetween(const GeoPoint3& p, const GeoPoint3& q);
double CentralAngleBetween(const GeoPoint3& p, const GeoPoint3& q);
double CourseBetween(const GeoPoint3& p, const GeoPoint3& q);

// Geometric constructions.
void ComputeAbeamPoint(AbeamQuery& query);
bool IsBetween(const GeoPoint& a, const GeoPoint& b, const GeoPoint& x);
bool IntersectRadials(RadialFix& fix);
bool IsAbeam(const AbeamTest& test);
bool WindTriangle(WindTriangleRecord& record);
void WindComponents(WindComponentsRecord& record);

// Approximations and helpers offered beside the functions above.
double FlatAngularDistance(const GeoPoint& p, const GeoPoint& q);
double FlatDistance(const GeoPoint& p, const GeoPoint& q);
double SlantRange(double arc, double h1, double h2);
// The unsigned angle between two directions, 0 to 180 degrees.
double AbsAngleBetween(double a, double b);
bool DestinationFrom(const GeoPoint3& p, double bearing, double distance, GeoPoint3& out);

// Registers the unit's revision string once; called by its first user.
void RegisterNavFcnsVersion();
