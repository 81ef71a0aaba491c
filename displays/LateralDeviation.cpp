#include "displays/LateralDeviation.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/MathConstants.h"
#include "displays/CompassPoint.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kSourceRevision =
    "%Z% KW-P-0001-02 KW-P-0001-02-1304 LateralDeviation.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-1304 LateralDeviation.h $Revision: 1.1 $";

using ndgeometry::CompassPoint;
using ndgeometry::Truncate;

// The point at distance d across the course (n = (cos rho, sin rho), to the
// right of the course direction).
gdi::Point Across(gdi::Point from, double d, double rhoRad)
{
    return {from.x + Truncate(d * std::cos(rhoRad)), from.y + Truncate(d * std::sin(rhoRad))};
}

} // namespace

LateralDeviation::LateralDeviation() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

LateralDeviation::~LateralDeviation() = default;

void LateralDeviation::OnPlaced()
{
    m_roseCentreX = GetCentreX();
    m_roseCentreY = GetCentreY();
    m_pointerWidth = PercentToPixels(1);
    m_barHalfLength = PercentToPixels(12);
    m_crossBarHalfLength = PercentToPixels(3);
}

void LateralDeviation::Draw(const LateralDeviationInput& in)
{
    m_isVor = in.isVor;
    m_toFlag = in.toFlag;
    const gdi::ColorRef colour = m_isVor != 0 ? DisplayColour::Cyan : DisplayColour::Magenta;
    const int r = in.roseRadius;
    m_halfRadius = r / 2;
    m_outerDot = r / 2 - 2;
    m_innerDot = r / 4;
    const int dotRadius = r / 30;

    const double rhoDeg = std::isfinite(in.course - in.heading) ? in.course - in.heading : 0.0;
    const double rho = rhoDeg * MathConstants::kDegToRad;
    const gdi::Point c{m_roseCentreX, m_roseCentreY};
    if (m_surface == nullptr) {
        return;
    }

    // Deviation scale, drawn whether or not the deviation is valid.
    const int dots[4] = {m_outerDot, m_innerDot, -m_outerDot, -m_innerDot};
    for (int d : dots) {
        const gdi::Point p = Across(c, d, rho);
        m_surface->DrawDisc(p.x, p.y, dotRadius, 1, DisplayColour::White);
    }

    // Course pointer: head and tail segments from the rose inward.
    const int inner = m_halfRadius * 8 / 10;
    m_headEnd = CompassPoint(c.x, c.y, r, rhoDeg);
    m_tailEnd = CompassPoint(c.x, c.y, r, rhoDeg + 180.0);
    const gdi::Point headInner = CompassPoint(c.x, c.y, inner, rhoDeg);
    const gdi::Point tailInner = CompassPoint(c.x, c.y, inner, rhoDeg + 180.0);
    m_surface->DrawCappedLine({m_headEnd.x, m_headEnd.y, headInner.x, headInner.y}, m_pointerWidth, colour);
    m_surface->DrawCappedLine({m_tailEnd.x, m_tailEnd.y, tailInner.x, tailInner.y}, m_pointerWidth, colour);
    const int lx = m_headEnd.x - m_tailEnd.x;
    const int ly = m_headEnd.y - m_tailEnd.y;
    m_lineAngle = (lx == 0 && ly == 0) ? rhoDeg : std::atan2(lx, -ly) / MathConstants::kDegToRad;

    if (in.deviationValid != 0) {
        const double k = m_isVor != 0 ? m_outerDot / 10.0 : m_outerDot / 1.6;
        // Clamped before the truncation, so that a huge deviation still
        // stops at the outer dot.
        const double lo = std::min(-m_outerDot, m_outerDot);
        const double hi = std::max(-m_outerDot, m_outerDot);
        const int d = Truncate(std::clamp(-in.deviation * k, lo, hi));
        m_barCentre = Across(c, d, rho);
        const int l = m_barHalfLength;
        const gdi::Point front = CompassPoint(m_barCentre.x, m_barCentre.y, l, m_lineAngle);
        const gdi::Point back = CompassPoint(m_barCentre.x, m_barCentre.y, l, m_lineAngle + 180.0);
        m_surface->DrawCappedLine({back.x, back.y, front.x, front.y}, m_pointerWidth, colour);
        if (m_isVor != 0) {
            // The apex at the end toward the head (TO) or the tail (FROM);
            // the strokes run back toward the bar centre at 30 degrees.
            const gdi::Point apex = m_toFlag != 0 ? front : back;
            const double backward = m_toFlag != 0 ? m_lineAngle + 180.0 : m_lineAngle;
            for (double side : {30.0, -30.0}) {
                const gdi::Point e = CompassPoint(apex.x, apex.y, l / 5, backward + side);
                m_surface->DrawCappedLine({apex.x, apex.y, e.x, e.y}, m_pointerWidth, colour);
            }
        }
    }

    // Cross-bar across the head segment at half the radius.
    const gdi::Point mid = CompassPoint(c.x, c.y, m_halfRadius, rhoDeg);
    const gdi::Point left = Across(mid, -m_crossBarHalfLength, rho);
    const gdi::Point right = Across(mid, m_crossBarHalfLength, rho);
    m_surface->DrawCappedLine({left.x, left.y, right.x, right.y}, m_pointerWidth, colour);
}
