#pragma once
// Screen points of the heading-up navigation display: the point at distance
// rho from a centre at a bearing offset in degrees clockwise from straight up,
// with y downward, each product truncated toward zero before it is added. A
// product that is not a number or outside the int range counts as 0, so bad
// angles give the centre rather than undefined conversions.
#include "core/MathConstants.h"
#include "platform/gdi/GdiTypes.h"

#include <cmath>

namespace ndgeometry {

inline int Truncate(double v)
{
    if (!(v > -1.0e9 && v < 1.0e9)) {
        return 0;
    }
    return static_cast<int>(std::trunc(v));
}

inline gdi::Point CompassPoint(int cx, int cy, double rho, double offsetDeg)
{
    const double a = offsetDeg * MathConstants::kDegToRad;
    return {cx + Truncate(rho * std::sin(a)), cy - Truncate(rho * std::cos(a))};
}

// An angle brought into [0, 360); 0 for a value that is not finite.
inline double Normalise360(double deg)
{
    if (!std::isfinite(deg)) {
        return 0.0;
    }
    double a = std::fmod(deg, 360.0);
    if (a < 0.0) {
        a += 360.0;
    }
    return a >= 360.0 ? 0.0 : a;
}

} // namespace ndgeometry
