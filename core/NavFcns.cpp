/*
 * Computes spherical-earth geometry from the values passed in; the only state kept is the
 * registration flag. Positions arrive in degrees and are turned into radians inside each function.
 * Central angles and great-circle courses come back in radians, so callers that need a bearing
 * multiply by kRadToDeg. The constructions for abeam points and radial intersections chain course,
 * distance and DestinationPoint, and pass on its refusal as their own.
 */
#include "core/NavFcns.h"

#include "core/Angle.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/RevisionRegistry.h"
#include "core/Units.h"

#include <algorithm>
#include <cmath>

using namespace MathConstants;
using namespace NavConstants;

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-CORE-018 NavFcns.cpp $Revision: 1.1 $";

// The smaller of the two angles between two directions, 0 to 180 degrees.
double SmallerAngleBetween(double a, double b)
{
    // fmod keeps the sign of a - b, so the absolute value is needed before folding. Directions 350
    // and 10 give 340, which folds to 20.
    double d = std::fabs(std::fmod(a - b, 360.0));
    if (d > 180.0) {
        d = 360.0 - d;
    }
    return d;
}

// -99 is a possible longitude but not a possible latitude, so the latitude is what tells this mark
// from a real position.
void SetNoPosition(GeoPoint& p)
{
    p.longitude = kNoPosition;
    p.latitude = kNoPosition;
}

} // namespace

void RegisterNavFcnsVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision});
}

// Whole turns are cut off toward zero, which leaves a remainder between -360 and 360 with the sign
// of x, so one correction is enough: 725 becomes 5 and 350 becomes -10. The trip through radians
// can change the last digits, so results should not be compared for exact equality with the input.
double Wrap180(double x)
{
    double radians = x * kDegToRad;
    radians -= std::trunc(radians / kTwoPi) * kTwoPi;
    double degrees = radians * kRadToDeg;
    if (degrees > -180.0 && degrees < 180.0) {
        return degrees;
    }
    if (degrees > 180.0) {
        degrees -= 360.0;
    }
    if (degrees < -180.0) {
        degrees += 360.0;
    }
    return degrees;
}

// Negative angles gain a turn, so -10 becomes 350, and -180 and 180 both give 180. Callers wrap
// with Wrap180 first to stay in the accepted range.
double To360(double x)
{
    if (x >= -180.0 && x <= 180.0) {
        return x < 0.0 ? x + 360.0 : x;
    }
    return -1.0;
}

// At most one turn is added or removed. 360 is left as it is, so north can come out as 0 or as
// 360.
double Wrap360(double x)
{
    if (x > 360.0) {
        x -= 360.0;
    }
    if (x < 0.0) {
        x += 360.0;
    }
    return x;
}

double WrapLatitude(double x)
{
    // Over a pole the latitude folds back: 100 becomes 80, -100 becomes -80.
    double d = Wrap180(x);
    // 190 wraps to -170 first and then folds to -10.
    if (d > 90.0) {
        d = 180.0 - d;
    } else if (d < -90.0) {
        d = -180.0 - d;
    }
    return d;
}

// Wrap360 corrects by one turn, so the course must lie between -180 and 900. A course of 90 gives
// -90 and then 270.
double ReciprocalCourse(double course)
{
    return Wrap360(course - 180.0);
}

// Signed a - b by the shorter way round, for angles from -360 to 360. With a = 10 and b = 350, b
// becomes -10 and the result is 20. A value of a below -180 is not moved first; the correction of
// the difference at the end takes care of it.
double AngleDifference(double a, double b)
{
    if (b > 180.0) {
        b -= 360.0;
    } else if (b < -180.0) {
        b += 360.0;
    }
    if (a > 180.0) {
        a -= 360.0;
    }
    double d = a - b;
    if (d > 180.0) {
        d -= 360.0;
    } else if (d < -180.0) {
        d += 360.0;
    }
    return d;
}

double DeltaLatitudeFolded(double a, double b)
{
    double d = Wrap180(a) - Wrap180(b);
    // Two wrapped angles can differ by up to 360, so one fold may still leave up to 180 and a
    // second is needed. A difference of 300 folds to -120 and then to -60.
    for (int pass = 0; pass < 2; ++pass) {
        if (d > 90.0) {
            d = 180.0 - d;
        } else if (d < -90.0) {
            d = -180.0 - d;
        }
    }
    return d;
}

// Spherical law of cosines; the bracket is the cosine of the longitude difference written out. The
// result is in radians, 0 to pi.
double CentralAngle(const GeoPoint& p, const GeoPoint& q)
{
    const double lonP = p.longitude * kDegToRad;
    const double latP = p.latitude * kDegToRad;
    const double lonQ = q.longitude * kDegToRad;
    const double latQ = q.latitude * kDegToRad;
    const double c = std::cos(latP) * std::cos(latQ) *
                         (std::cos(lonP) * std::cos(lonQ) + std::sin(lonP) * std::sin(lonQ)) +
                     std::sin(latP) * std::sin(latQ);
    // Rounding can carry the cosine of nearly equal positions just past 1.
    return std::acos(std::clamp(c, -1.0, 1.0));
}

double GreatCircleDistance(const GeoPoint& p, const GeoPoint& q)
{
    // The guard is about 1 cm on the ground. Near a cosine of 1 the arc cosine moves in steps of
    // roughly 1e-8 radians, several centimetres of distance, so the formula cannot resolve
    // separations this small.
    if (std::fabs(p.latitude - q.latitude) < kSamePositionGuardDegrees &&
        std::fabs(p.longitude - q.longitude) < kSamePositionGuardDegrees) {
        return 0.0;
    }
    return kEarthRadiusMetres * CentralAngle(p, q);
}

double GreatCircleCourse(const GeoPoint& p, const GeoPoint& q)
{
    // The course of the great circle through p and q taken at q: the final
    // course of the route from p to q.
    const double latP = p.latitude * kDegToRad;
    const double latQ = q.latitude * kDegToRad;
    const double dLon = (q.longitude - p.longitude) * kDegToRad;
    const double y = std::sin(dLon) * std::cos(latP);
    const double x = std::sin(latP) * std::cos(latQ) - std::cos(dLon) * std::sin(latQ) * std::cos(latP);
    double a = 0.0;
    // For equal positions x and y are both zero and this branch gives pi / 2, so the returned
    // course is 90 degrees. From (0, 0) to a point due east on the equator x is zero too, and the
    // course is again pi / 2.
    if (x == 0.0) {
        a = y >= 0.0 ? kHalfPi : -kHalfPi;
    } else {
        a = std::atan2(y, x);
    }
    // atan2 lies within -pi to pi, so the course lies within 0 to 2 pi, which in degrees fits the
    // bearing range DestinationPoint accepts.
    return kPi - a;
}

double CourseTo(const GeoPoint& p, const GeoPoint& q)
{
    return GreatCircleCourse(p, q);
}

double InitialCourse(const GeoPoint& p, const GeoPoint& q)
{
    const double latP = p.latitude * kDegToRad;
    const double latQ = q.latitude * kDegToRad;
    const double dLon = (q.longitude - p.longitude) * kDegToRad;
    const double y = std::sin(dLon) * std::cos(latQ);
    const double x = std::cos(latP) * std::sin(latQ) - std::sin(latP) * std::cos(latQ) * std::cos(dLon);
    if (x == 0.0 && y == 0.0) {
        return kHalfPi;
    }
    const double a = std::atan2(y, x);
    // Due west leaves the arc tangent as -pi / 2 and is returned as 3 pi / 2.
    return a < 0.0 ? a + kTwoPi : a;
}

// Solves for the point reached from p along a bearing. The bearing must already be within 0 to
// 360; a wrapped one such as -45 is refused. The distance is not checked, and a negative one leads
// the opposite way. When the result is false, out has not been written.
bool DestinationPoint(const GeoPoint& p, double bearing, double distance, GeoPoint& out)
{
    if (p.latitude > 90.0 || p.latitude < -90.0 || p.longitude > 180.0 || p.longitude < -180.0 ||
        bearing < 0.0 || bearing > 360.0) {
        return false;
    }
    // Metres become nautical miles and then radians of arc. This scale differs by about 0.2
    // percent from the radius used by GreatCircleDistance, so measuring the distance back does not
    // return exactly the one given.
    const double delta = distance * Units::kNmPerMetreLegacy * kRadiansPerNauticalMile;
    const double theta = bearing * kDegToRad;
    const double lat1 = p.latitude * kDegToRad;
    const double lon1 = p.longitude * kDegToRad;
    const double lat2 = std::asin(std::clamp(
        std::sin(lat1) * std::cos(delta) + std::cos(lat1) * std::sin(delta) * std::cos(theta), -1.0, 1.0));
    const double y = std::sin(theta) * std::sin(delta) * std::cos(lat1);
    const double x = std::cos(delta) - std::sin(lat1) * std::sin(lat2);
    // Both zero only from a pole, where no longitude follows from the bearing.
    if (x == 0.0 && y == 0.0) {
        return false;
    }
    // The two-argument arc tangent keeps destinations more than 90 degrees of
    // longitude away in their own hemisphere.
    double lon2 = lon1 + std::atan2(y, x);
    // The start and the change are each within half a turn, so one correction suffices: 170 plus
    // 20 gives 190, which becomes -170.
    if (lon2 > kPi) {
        lon2 -= kTwoPi;
    } else if (lon2 < -kPi) {
        lon2 += kTwoPi;
    }
    out.longitude = lon2 * kRadToDeg;
    out.latitude = lat2 * kRadToDeg;
    return true;
}

// A degree of longitude shrinks with the cosine of the latitude: about 111319 m at the equator and
// half of that at 60 degrees.
double MetresPerDegreeLongitude(double latitude)
{
    return std::cos(std::fabs(latitude) * kDegToRad) * kEarthRadiusMetres * kTwoPi / 360.0;
}

double DistanceBetween(const GeoPoint3& p, const GeoPoint3& q)
{
    return kEarthRadiusMetres * CentralAngleBetween(p, q);
}

double CentralAngleBetween(const GeoPoint3& p, const GeoPoint3& q)
{
    return CentralAngle(GeoPoint{p.longitude, p.latitude}, GeoPoint{q.longitude, q.latitude});
}

// In radians, like GreatCircleCourse.
double CourseBetween(const GeoPoint3& p, const GeoPoint3& q)
{
    return GreatCircleCourse(GeoPoint{p.longitude, p.latitude}, GeoPoint{q.longitude, q.latitude});
}

void ComputeAbeamPoint(AbeamQuery& query)
{
    const double courseLeg = GreatCircleCourse(query.legStart, query.legEnd) * kRadToDeg;
    const double coursePoint = GreatCircleCourse(query.legStart, query.point) * kRadToDeg;
    const double distancePoint = GreatCircleDistance(query.legStart, query.point);
    const double delta = SmallerAngleBetween(courseLeg, coursePoint);
    // Beyond this angle the point lies beside or behind the leg's start, and no foot on the leg is
    // sought.
    if (delta > kAbeamLimitDegrees) {
        SetNoPosition(query.result);
        return;
    }
    // The adjacent side of a flat right triangle whose hypotenuse runs from the leg's start to the
    // point: 10000 m at 60 degrees off the leg gives 5000 m along it.
    const double along = std::cos(delta * kDegToRad) * distancePoint;
    GeoPoint abeam{};
    if (!DestinationPoint(query.legStart, courseLeg, along, abeam) ||
        !IsBetween(query.legStart, query.legEnd, abeam)) {
        SetNoPosition(query.result);
        return;
    }
    query.result = abeam;
}

// Every comparison is strict, so a point that shares a latitude or longitude with either end does
// not count as between.
bool IsBetween(const GeoPoint& a, const GeoPoint& b, const GeoPoint& x)
{
    const bool latitudeInside = (x.latitude > a.latitude && x.latitude < b.latitude) ||
                                (x.latitude > b.latitude && x.latitude < a.latitude);
    const bool longitudeInside = (x.longitude > a.longitude && x.longitude < b.longitude) ||
                                 (x.longitude > b.longitude && x.longitude < a.longitude);
    return latitudeInside && longitudeInside;
}

// Finds where two radials cross by solving a flat triangle and then projecting the sides onto the
// sphere. A1 and A2 are the angles at the two stations between the base line and each radial. A
// false result leaves the record unchanged.
bool IntersectRadials(RadialFix& fix)
{
    const GeoPoint p1{fix.first.longitude, fix.first.latitude};
    const GeoPoint p2{fix.second.longitude, fix.second.latitude};
    const double w1 = Wrap180(fix.radialFromFirst);
    const double w2 = Wrap180(fix.radialFromSecond);
    const double c12 = CourseTo(p1, p2);

    Angle a1;
    a1.SetRadians(c12 - w1 * kDegToRad);
    double c21 = c12 - kPi;
    if (c21 < 0.0) {
        c21 += kTwoPi;
    }
    Angle a2;
    a2.SetRadians(w2 * kDegToRad - c21);
    if (a2.GetDegrees() > 90.0) {
        return false;
    }

    // The flat triangle on the base P1 P2 with the two radials as its sides.
    const double d = GreatCircleDistance(p1, p2);
    // A zero tangent means the second radial runs along the base line, and the ratio below would
    // divide by zero.
    if (a2.GetTan() == 0.0) {
        return false;
    }
    const double k = a1.GetTan() / a2.GetTan();
    // Here the tangents are equal and opposite: the radials are parallel and have no crossing.
    if (k == -1.0) {
        return false;
    }
    // The height h splits the base into h / tan A1 and h / tan A2, which add up to d; solving for
    // h gives this line. With both angles at 45 degrees k is 1, h is d / 2 and each side is about
    // 0.707 d.
    const double h = a1.GetTan() * d / (1.0 + k);
    // h / sin A1, written so that a first radial through the second position
    // (A1 = 0, no height) reaches that position instead of dividing 0 by 0.
    const double d1 = d / ((1.0 + k) * (a1.GetCos() + 1e-10));
    const double d2 = h / a2.GetSin();

    GeoPoint x1{};
    GeoPoint x2{};
    // The radials go in as supplied, not as the wrapped w1 and w2, because DestinationPoint
    // refuses negative bearings.
    const bool firstFound = DestinationPoint(p1, fix.radialFromFirst, d1, x1);
    const bool secondFound = DestinationPoint(p2, fix.radialFromSecond, d2, x2);
    // DestinationPoint does not check its distance, so a distance that is not finite would show up
    // only in the coordinates.
    if (!firstFound || !std::isfinite(x1.longitude) || !std::isfinite(x1.latitude)) {
        return false;
    }
    fix.result.longitude = x1.longitude;
    fix.result.latitude = x1.latitude;
    // The gap between the points reached from each station shows how well the flat solution fits;
    // -1 means the second point could not be computed.
    fix.missDistance = secondFound ? GreatCircleDistance(x1, x2) : -1.0;
    return true;
}

bool IsAbeam(const AbeamTest& test)
{
    const GeoPoint p1{test.first.longitude, test.first.latitude};
    const GeoPoint p2{test.second.longitude, test.second.latitude};
    const double c = Wrap180(GreatCircleCourse(p1, p2) * kRadToDeg);
    const double a1 = Wrap180(test.direction + 90.0);
    const double a2 = Wrap180(a1 + 180.0);
    // Either side counts. With direction 0 and tolerance 5, courses of 92 and -88 both pass. The
    // comparison is strict, so a tolerance of 0 is never met.
    return SmallerAngleBetween(c, a1) < test.tolerance || SmallerAngleBetween(c, a2) < test.tolerance;
}

bool WindTriangle(WindTriangleRecord& record)
{
    const double alphaB = Wrap180(record.directionB);
    const double alphaA = Wrap180(record.directionA);
    const double delta = Wrap180(alphaB - alphaA) * kDegToRad;
    const double a = record.speedA;
    const double b = record.speedB;
    const double halfSine = std::sin(delta / 2.0);
    // Length of vector B minus vector A. The half-angle form equals a^2 + b^2 - 2ab cos(delta) but
    // does not lose digits when the vectors are nearly equal.
    record.resultSpeed = std::sqrt(4.0 * a * b * halfSine * halfSine + (b - a) * (b - a));
    const double phi = std::atan2(b * std::sin(delta), b * std::cos(delta) - a);
    const double theta = alphaA * kDegToRad + phi;
    double direction = 0.0;
    // The stored direction is opposite to the difference vector, within -180 to 180. Speeds of 100
    // with A at 0 and B at 90 give theta 135, so -45 is stored with a speed of about 141.4.
    if (theta > kPi) {
        direction = theta - kPi;
    } else if (theta < -kPi) {
        direction = theta + kPi;
    } else {
        direction = theta < 0.0 ? theta + kPi : theta - kPi;
    }
    record.resultDirection = direction * kRadToDeg;
    return true;
}

void WindComponents(WindComponentsRecord& record)
{
    // A vector clockwise of the reference gives a positive across part: speed 20 at 30 degrees to
    // the right gives about 17.3 along and 10 across.
    const double d =
        Wrap180(Wrap180(record.vectorDirection) - Wrap180(record.referenceDirection)) * kDegToRad;
    record.along = record.speed * std::cos(d);
    record.across = record.speed * std::sin(d);
}

// Pythagoras on the coordinate differences, with longitude scaled by the geometric mean of the two
// cosines. The longitude difference is not wrapped, so both positions must lie on the same side of
// the 180 degree meridian.
double FlatAngularDistance(const GeoPoint& p, const GeoPoint& q)
{
    const double dLon = (q.longitude - p.longitude) * kDegToRad;
    const double dLat = (q.latitude - p.latitude) * kDegToRad;
    return std::sqrt(dLon * dLon * std::cos(p.latitude * kDegToRad) * std::cos(q.latitude * kDegToRad) +
                     dLat * dLat);
}

double FlatDistance(const GeoPoint& p, const GeoPoint& q)
{
    return kEarthRadiusMetres * FlatAngularDistance(p, q);
}

double SlantRange(double arc, double h1, double h2)
{
    if (h1 < 0.0 || h2 < 0.0) {
        return 0.0;
    }
    if (arc > -0.1 && arc < 0.1) {
        return h1 - h2;
    }
    // Law of cosines in the triangle with the earth's centre; the arc is a ground distance in
    // metres, and dividing it by the radius gives the angle at the centre.
    const double r1 = kEarthRadiusMetres + h1;
    const double r2 = kEarthRadiusMetres + h2;
    return std::sqrt(r1 * r1 + r2 * r2 - 2.0 * r1 * r2 * std::cos(arc / kEarthRadiusMetres));
}

double AbsAngleBetween(double a, double b)
{
    const double wrappedA = Wrap180(Clamp(-180.0, a, 360.0));
    const double wrappedB = Wrap180(Clamp(-180.0, b, 360.0));
    // Wrapping the difference first keeps it in the range To360 accepts. 350 and 10 give -20, then
    // 340, and finally 20.
    const double d = To360(Wrap180(wrappedA - wrappedB));
    return d > 180.0 ? 360.0 - d : d;
}

// The third value of out is never written, and out may be the same record as p because p is copied
// before anything is stored.
bool DestinationFrom(const GeoPoint3& p, double bearing, double distance, GeoPoint3& out)
{
    GeoPoint reached{};
    if (!DestinationPoint(GeoPoint{p.longitude, p.latitude}, bearing, distance, reached)) {
        return false;
    }
    out.longitude = reached.longitude;
    out.latitude = reached.latitude;
    return true;
}
