/*
 * Draws the aircraft symbol as three thick capped bars around a given point. OnPlaced takes every
 * size from the placed width, and Draw turns the bars by the heading through Along, so the
 * placement must come before a useful Draw.
 */
#include "displays/items/AcSymbol.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

#include <cmath>
#include <numbers>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1125 AcSymbol.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1125 AcSymbol.h $Revision: 1.1 $";

// The point at distance rho in direction deg (clockwise from straight up).
gdi::Point Along(int x, int y, double rho, double deg)
{
    const double a = deg * std::numbers::pi / 180.0;
    return {x + static_cast<int>(std::trunc(rho * std::sin(a))),
            y - static_cast<int>(std::trunc(rho * std::cos(a)))};
}

} // namespace

AcSymbol::AcSymbol() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

AcSymbol::~AcSymbol() = default;

void AcSymbol::OnPlaced()
{
    m_length = m_right - m_left;
    m_fuselageLength = m_length;
    m_wingLength = m_length;
    // Integer halves and quarters: a width of 40 gives 20 and 10.
    m_half = m_length / 2;
    m_quarter = m_length / 4;
}

void AcSymbol::Draw(int x, int y, double heading)
{
    // A heading that is not a number has no direction to draw.
    if (m_surface == nullptr || !std::isfinite(heading)) {
        return;
    }
    auto bar = [&](double rho1, double deg1, double rho2, double deg2) {
        const gdi::Point a = Along(x, y, rho1, deg1);
        const gdi::Point b = Along(x, y, rho2, deg2);
        m_surface->DrawCappedLine({a.x, a.y, b.x, b.y}, m_quarter, DisplayColour::Yellow);
    };
    // Fuselage and wings reach this far each way, 60 for a width of 40. The negative radius in the
    // calls below gives the opposite end.
    const double fuselage = m_fuselageLength + m_half;
    const double wings = m_wingLength + m_half;
    bar(fuselage, heading, -fuselage, heading);
    bar(wings, heading + 90.0, -wings, heading + 90.0);
    // The tail bar joins two points 25 degrees either side of straight aft; for a width of 40 and
    // heading 0 it lies 36 pixels behind the centre.
    bar(m_length, heading + 155.0, m_length, heading - 155.0);
}
