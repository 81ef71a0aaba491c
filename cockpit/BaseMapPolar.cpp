// The polar projection of BaseMap.
#include "cockpit/BaseMap.h"

#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/RevisionRegistry.h"

#include <cmath>

namespace {

const char* const kPolarRevision = "%Z% KW-P-0001-03 KW2132 BaseMapPolar.cpp $Revision: 1.2 $";
constexpr double kHalfPi = 1.5707963267948966;

// Truncated towards zero; held within the int range so that a point
// absurdly far off the screen never overflows.
int TruncatePixels(double v)
{
    constexpr double kLimit = 1.0e9;
    if (!(v > -kLimit)) {
        return v != v ? 0 : -static_cast<int>(kLimit);
    }
    return v < kLimit ? static_cast<int>(v) : static_cast<int>(kLimit);
}

} // namespace

const char* BaseMapPolarRevision()
{
    return kPolarRevision;
}

void BaseMap::ResetPolar()
{
    m_reference[0] = 0.0;
    m_reference[1] = 0.0;
    m_reference[2] = 0.0;
    m_screen = MapScreen{};
}

void BaseMap::SetScreen(const MapScreen& screen)
{
    m_screen = screen;
}

void BaseMap::SetReference(double longitude, double latitude)
{
    m_reference[0] = longitude;
    m_reference[1] = latitude;
    m_reference[2] = 0.0;
}

bool BaseMap::RangeBearingToPixel(MapPoint& point) const
{
    if (!(point.rangeMetres > 0.0)) {
        return false;
    }
    const GeoPoint reference{m_reference[0], m_reference[1]};
    const GeoPoint position{point.longitude, point.latitude};
    const double course = CourseTo(reference, position); // radians
    const double distance = GreatCircleDistance(reference, position);
    // Screen angle counter-clockwise from the x axis: the up direction lies at 90 degrees.
    const double a = point.upDirectionDeg * MathConstants::kDegToRad + kHalfPi - course;
    const double metresPerPixel = point.rangeMetres / m_screen.radius;
    const int px = TruncatePixels(std::cos(a) * distance / metresPerPixel);
    const int py = TruncatePixels(std::sin(a) * distance / metresPerPixel);
    point.x = m_screen.centreX + px;
    point.y = m_screen.centreY - py;
    return true;
}
