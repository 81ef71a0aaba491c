/*
 * Sizes and positions the two bearing pointers and decides which of them appear in a frame.
 * SetLayout turns the owner's sizes into a large and a small symbol set and must come before Draw.
 * Draw copies the frame into members and derives the radii along the pointer, which DrawSingle and
 * DrawDouble then read. Both build their lines from Along, Line and LineAlong.
 */
#include "displays/DisplayNavPointer.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/MathConstants.h"

#include <cmath>

const char* const DisplayNavPointer::kSourceRevision =
    "%Z% KW-P-0001-02 ZZ-DISPLAYS-001 DisplayNavPointer.cpp $Revision: 1.1 $";
const char* const DisplayNavPointer::kHeaderRevision =
    "%Z% KW-P-0001-02 ZZ-DISPLAYS-001 DisplayNavPointer.h $Revision: 1.1 $";

namespace {

// The half-angle of an arrowhead of the shaft width at a radius, degrees; the
// sine of the ratio stands for the angle, as small angles allow.
double HalfAngle(int shaftWidth, int radius)
{
    // A radius of zero, as in an unset layout, would divide by zero, so it gives no opening angle.
    if (radius <= 0) {
        return 0.0;
    }
    return std::sin(shaftWidth / 2.0 / radius) * MathConstants::kRadToDeg;
}

} // namespace

DisplayNavPointer::DisplayNavPointer() = default;

void DisplayNavPointer::SetLayout(const NavPointerLayout& layout)
{
    m_layout = layout;
    m_largeWidth = layout.arrowheadDepth;
    m_largeShaft = layout.shaftWidth;
    // Multiplying before dividing keeps the integer percentage: a depth of 15 gives 1050 / 100 =
    // 10.
    m_smallWidth = m_largeWidth * 70 / 100;
    m_smallShaft = m_largeShaft * 80 / 100;
    m_pen = m_largeShaft / 10;
    // Shafts under 10 pixels would give a pen of 0.
    if (m_pen < 1) {
        m_pen = 1;
    }
    m_largeAngle = HalfAngle(m_largeShaft, layout.largeRadius);
    m_smallAngle = HalfAngle(m_largeShaft, layout.smallRadius);
}

void DisplayNavPointer::Draw(const NavPointerFrame& frame)
{
    m_surface = frame.surface;
    m_first = frame.first;
    m_second = frame.second;
    m_outer = frame.outerRadius;
    m_inner = frame.innerRadius;
    m_heading = frame.heading;
    m_largeSymbols = frame.largeSymbols;
    m_magenta = frame.magenta;
    m_centreX = frame.centreX;
    m_centreY = frame.centreY;

    // With outer 300 and inner 100, m_middle is 200, m_p1 290, m_p2 250 and m_d 40.
    m_middle = m_inner + (m_outer - m_inner) / 2;
    m_p1 = m_outer - (m_outer - m_middle) * 10 / 100;
    m_p2 = m_outer - (m_outer - m_middle) / 2;
    m_d = m_p1 - m_p2;
    const bool large = m_largeSymbols != 0;
    m_width = large ? m_largeWidth : m_smallWidth;
    m_shaft = large ? m_largeShaft : m_smallShaft;
    m_angle = large ? m_largeAngle : m_smallAngle;
    m_arrowBase = m_p2 - m_width;
    m_shaftEnd = large ? m_middle : m_middle - m_smallWidth;

    if (m_surface == nullptr) {
        return;
    }
    // A bearing or heading that is not finite must stop here, since Along casts its results to
    // int.
    if (m_first.shown != 0 && m_first.source != 4 && std::isfinite(Direction(m_first))) {
        DrawSingle();
    }
    if (m_second.shown != 0 && m_second.source != 4 && std::isfinite(Direction(m_second))) {
        DrawDouble();
    }
}

gdi::Point DisplayNavPointer::Along(double rho, double deg) const
{
    const double a = deg / MathConstants::kRadToDeg;
    // Screen y grows downward, hence the minus: rho 100 at 45 degrees lands 70 pixels right and 70
    // up.
    return {m_centreX + static_cast<int>(std::trunc(rho * std::sin(a))),
            m_centreY - static_cast<int>(std::trunc(rho * std::cos(a)))};
}

void DisplayNavPointer::Line(gdi::Point a, gdi::Point b, gdi::ColorRef colour) const
{
    m_surface->DrawLine({a.x, a.y, b.x, b.y}, static_cast<unsigned>(m_pen), colour);
}

void DisplayNavPointer::LineAlong(double rho1, double rho2, double deg, gdi::ColorRef colour) const
{
    Line(Along(rho1, deg), Along(rho2, deg), colour);
}

gdi::ColorRef DisplayNavPointer::Colour(const NdPointerRecord& entry) const
{
    if (m_magenta != 0) {
        return DisplayColour::Magenta;
    }
    return entry.source == 1 ? DisplayColour::White : DisplayColour::Green;
}

double DisplayNavPointer::Direction(const NdPointerRecord& entry) const
{
    return static_cast<double>(entry.bearing) - m_heading;
}
