// The double pointer of the second bearing source: a head line and an
// arrowhead open between its two shafts, two tail shafts closed at their
// end and a tail centre line. The shafts run at +-delta(rho) about the
// direction, half the shaft width apart.
#include "displays/DisplayNavPointer.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

#include <cmath>
#include <numbers>

const char* const DisplayNavPointer::kDoubleRevision =
    "%Z% KW-P-0001-02 ZZ-DISPLAYS-002 DisplayNavPointerDouble.cpp $Revision: 1.1 $";

namespace {

// The shafts' angle off the direction at distance rho, degrees.
double ShaftAngle(int shaft, int rho)
{
    if (rho == 0) {
        return 0.0;
    }
    return std::sin(shaft / 4.0 / rho) * 180.0 / std::numbers::pi;
}

} // namespace

void DisplayNavPointer::DrawDouble()
{
    const gdi::ColorRef colour = Colour(m_second);
    const double head = Direction(m_second);
    const double tail = head + 180.0;

    LineAlong(m_outer, m_p2, head, colour);

    const gdi::Point tip = Along(m_p2, head);
    const gdi::Point left = Along(m_arrowBase, head + m_angle);
    const gdi::Point right = Along(m_arrowBase, head - m_angle);
    Line(tip, left, colour);
    Line(tip, right, colour);
    Line(left, right, colour);

    const double atBase = ShaftAngle(m_shaft, m_arrowBase);
    const double atEnd = ShaftAngle(m_shaft, m_shaftEnd);
    auto shafts = [&](double deg, gdi::ColorRef crossColour, bool reopen) {
        const gdi::Point plusBase = Along(m_arrowBase, deg + atBase);
        const gdi::Point minusBase = Along(m_arrowBase, deg - atBase);
        Line(plusBase, Along(m_shaftEnd, deg + atEnd), colour);
        Line(minusBase, Along(m_shaftEnd, deg - atEnd), colour);
        Line(plusBase, minusBase, crossColour);
        if (reopen) {
            Line(plusBase, minusBase, DisplayColour::Black);
        }
    };
    // The arrowhead's base is drawn and then opened between the shafts.
    shafts(head, colour, true);
    shafts(tail, colour, false);

    LineAlong(m_outer, m_arrowBase, tail, colour);
}
