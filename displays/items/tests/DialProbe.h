#pragma once
// Probes of the dial tests: expected dial points computed from the scale and
// pointer conventions, and checks that a line or colour lies where expected.
#include "testsupport/SurfaceFixture.h"

#include <cmath>
#include <numbers>

namespace dialprobe {

inline double Rad(double deg)
{
    return deg * (std::numbers::pi / 180.0);
}

// Pointer angle: from straight up, clockwise.
inline gdi::Point PointerPoint(int cx, int cy, int r, double angleDeg)
{
    return {cx + static_cast<int>(std::trunc(std::sin(Rad(angleDeg)) * r)),
            cy - static_cast<int>(std::trunc(std::cos(Rad(angleDeg)) * r))};
}

// Scale angle: from straight down, counterclockwise on the screen.
inline gdi::Point ScalePoint(int cx, int cy, int r, double angleDeg)
{
    return {cx + static_cast<int>(std::trunc(std::sin(Rad(angleDeg)) * r)),
            cy + static_cast<int>(std::trunc(std::cos(Rad(angleDeg)) * r))};
}

inline bool Near(const gdi::DeviceContext& dc, gdi::Point p, gdi::ColorRef colour, int reach = 1)
{
    return FindColour(dc, colour, {p.x - reach, p.y - reach, p.x + reach + 1, p.y + reach + 1}).count > 0;
}

// True when every sampled point between 15 % and 85 % of the segment has a
// pixel of the colour within one pixel.
inline bool LineDrawn(const gdi::DeviceContext& dc, gdi::Point a, gdi::Point b, gdi::ColorRef colour)
{
    for (int i = 15; i <= 85; i += 10) {
        const gdi::Point p{a.x + (b.x - a.x) * i / 100, a.y + (b.y - a.y) * i / 100};
        if (!Near(dc, p, colour)) {
            return false;
        }
    }
    return true;
}

// Pixels of the colour in a square of half-size reach around a point.
inline int CountNear(const gdi::DeviceContext& dc, gdi::Point p, gdi::ColorRef colour, int reach)
{
    return FindColour(dc, colour, {p.x - reach, p.y - reach, p.x + reach + 1, p.y + reach + 1}).count;
}

} // namespace dialprobe
