/*
 * Gives runway length, runway bearing and the place of a displaced threshold on one common sphere,
 * so that a point moved by MovePoint lies, but for rounding, at the distance and on the course
 * that DistanceM and CourseDeg measure from its start.
 */
#pragma once
// Spherical-earth helpers of the importer (radius 6378137 m, as the trainer uses).

#include "core/MathConstants.h"

#include <cmath>

namespace navimport {

constexpr double kEarthRadiusM = 6378137.0;
constexpr double kPi = 3.14159265358979323846;

inline double DistanceM(double lat1, double lon1, double lat2, double lon2)
{
    double p1 = lat1 * MathConstants::kDegToRad, p2 = lat2 * MathConstants::kDegToRad;
    double dp = p2 - p1, dl = (lon2 - lon1) * MathConstants::kDegToRad;
    // Haversine form: it stays precise for points close together, such as the two ends of a
    // runway, where an arc cosine would not.
    double a = std::sin(dp / 2) * std::sin(dp / 2) +
               std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    return 2.0 * kEarthRadiusM * std::atan2(std::sqrt(a), std::sqrt(1.0 - a));
}

// Initial great-circle course from point 1 to point 2, degrees true 0..360.
inline double CourseDeg(double lat1, double lon1, double lat2, double lon2)
{
    double p1 = lat1 * MathConstants::kDegToRad, p2 = lat2 * MathConstants::kDegToRad,
           dl = (lon2 - lon1) * MathConstants::kDegToRad;
    double y = std::sin(dl) * std::cos(p2);
    double x = std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl);
    double c = std::atan2(y, x) / MathConstants::kDegToRad;
    // atan2 gives -180..180, so a westerly course of -90 becomes 270.
    return c < 0.0 ? c + 360.0 : c;
}

inline void MovePoint(double lat, double lon, double courseDeg, double distanceM, double& outLat,
                      double& outLon)
{
    double d = distanceM / kEarthRadiusM, c = courseDeg * MathConstants::kDegToRad;
    double p1 = lat * MathConstants::kDegToRad, l1 = lon * MathConstants::kDegToRad;
    double p2 = std::asin(std::sin(p1) * std::cos(d) + std::cos(p1) * std::sin(d) * std::cos(c));
    double l2 =
        l1 + std::atan2(std::sin(c) * std::sin(d) * std::cos(p1), std::cos(d) - std::sin(p1) * std::sin(p2));
    outLat = p2 / MathConstants::kDegToRad;
    // Brings a longitude carried past the date line back into -180..180: 181 becomes -179.
    outLon = std::remainder(l2 / MathConstants::kDegToRad, 360.0);
}

} // namespace navimport
