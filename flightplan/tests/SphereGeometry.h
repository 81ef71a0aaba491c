#pragma once
// Positions on the sphere of the navigation functions, worked out here on
// their own so that tests check the code against an independent computation.

#include "core/NavFcns.h"
#include "core/Units.h"

#include <cmath>

namespace SphereGeometry {

inline constexpr double kPi = 3.141592653589793;
// One nautical mile is one minute of arc.
inline constexpr double kEarthRadius = Units::kNmLegacy * 10800.0 / kPi;

inline GeoPoint Destination(GeoPoint from, double bearingDegrees, double metres)
{
    const double d = metres / kEarthRadius;
    const double t = bearingDegrees * kPi / 180.0;
    const double lat1 = from.latitude * kPi / 180.0;
    const double lon1 = from.longitude * kPi / 180.0;
    const double lat2 = std::asin(std::sin(lat1) * std::cos(d) + std::cos(lat1) * std::sin(d) * std::cos(t));
    const double lon2 = lon1 + std::atan2(std::sin(t) * std::sin(d) * std::cos(lat1),
                                          std::cos(d) - std::sin(lat1) * std::sin(lat2));
    return GeoPoint{lon2 * 180.0 / kPi, lat2 * 180.0 / kPi};
}

// Haversine distance (m).
inline double Distance(GeoPoint a, GeoPoint b)
{
    const double lat1 = a.latitude * kPi / 180.0, lat2 = b.latitude * kPi / 180.0;
    const double dLat = lat2 - lat1, dLon = (b.longitude - a.longitude) * kPi / 180.0;
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1) * std::cos(lat2) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2.0 * kEarthRadius * std::asin(std::sqrt(h));
}

} // namespace SphereGeometry
