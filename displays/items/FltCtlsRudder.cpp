/*
 * Draws a rudder indication as vector shapes, from geometry worked out at placement. OnPlaced
 * fixes the pivot, the radii and the shapes that do not move, and RudderPoint turns angles into
 * pixels for it and for the drawing methods. Draw takes fractions of kFullDeflection, while
 * DrawDegrees takes degrees and reuses the trim line that Draw stored. DrawSweepTest keeps its own
 * angle between calls. Placement has to come before drawing, as both radii are zero until then.
 */
#include "displays/items/FltCtlsRudder.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"

#include <cmath>
#include <numbers>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1160 FltCtlsRudder.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1160 FltCtlsRudder.h $Revision: 1.1 $";

DisplayLine Between(gdi::Point a, gdi::Point b)
{
    return {a.x, a.y, b.x, b.y};
}

} // namespace

FltCtlsRudder::FltCtlsRudder() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

gdi::Point FltCtlsRudder::RudderPoint(double angleDeg, double r, double m) const
{
    const double a = Clamp(-m, angleDeg, m) * std::numbers::pi / 180.0;
    return {m_pivot.x - static_cast<int>(std::trunc(r * std::sin(a))),
            m_pivot.y + static_cast<int>(std::trunc(r * std::cos(a)))};
}

void FltCtlsRudder::OnPlaced()
{
    m_box = GetRect();
    const int l = m_left, t = m_top, r = m_right, b = m_bottom;
    const int w = r - l, h = b - t;
    gdi::Point bottom;
    GetBottomCentre(bottom);

    // The division by 3 comes first and drops the remainder: a box 300 wide gives an arc rectangle
    // 360 wide and 500 high, resting on the bottom edge of the box.
    m_arcRect = {l - w / 10, b - 5 * (w / 3), r + w / 10, b};
    m_arcStart = {m_arcRect.left + ScaleLength(40), b};
    m_arcEnd = {m_arcRect.right - ScaleLength(40), b};

    // Pivot and radius must be set before the ScalePoint and RudderPoint calls below, which read
    // them.
    m_pivot = {bottom.x, t};
    m_radius = h;
    m_outerRadius = 1.15 * h;
    const int u10 = ScaleLength(10);
    m_pivotCircle = {m_pivot.x - u10, t - u10, m_pivot.x + u10, t + u10};

    const gdi::Point p = ScalePoint(30.0), q = ScalePoint(-30.0);
    m_markPlus = {p.x - 4, p.y, p.x + 4, p.y + 2};
    m_markMinus = {q.x - 4, q.y, q.x + 4, q.y + 2};
    // These rectangles leave the middle open, from 30 scaled units outside one mark to 30 outside
    // the other.
    m_maskLeft = {l, t, p.x - ScaleLength(30), b};
    m_maskRight = {q.x + ScaleLength(30), t, r, b};

    const int u6 = ScaleLength(6), u12 = ScaleLength(12);
    m_outerArcRect = {m_arcRect.left - u6, m_arcRect.top - u6, m_arcRect.right + u6, m_arcRect.bottom + u6};
    m_leftStopStart = {m_arcStart.x, b};
    m_leftStopEnd = {m_arcStart.x + u12, b};
    m_rightStopStart = {m_arcEnd.x - u12, b};
    m_rightStopEnd = {m_arcEnd.x, b};

    const double inner = 1.04 * m_radius;
    // The bound of 89 leaves 45 and 52 degrees unclamped. With a radius of 200 the ticks start
    // about 208 from the pivot and end at about 218 or 216, beyond the rudder's tip.
    m_ticks[0] = Between(RudderPoint(52.0, inner, 89.0), RudderPoint(52.0, 1.09 * m_radius, 89.0));
    m_ticks[1] = Between(RudderPoint(45.0, inner, 89.0), RudderPoint(45.0, 1.08 * m_radius, 89.0));
    m_ticks[2] = Between(RudderPoint(-52.0, inner, 89.0), RudderPoint(-52.0, 1.09 * m_radius, 89.0));
    m_ticks[3] = Between(RudderPoint(-45.0, inner, 89.0), RudderPoint(-45.0, 1.08 * m_radius, 89.0));
}

void FltCtlsRudder::DrawRadialPair(double angleDeg, gdi::ColorRef colour)
{
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    m_surface->DrawLine(
        Between(RudderPoint(angleDeg, m_radius, kLimit), RudderPoint(angleDeg, m_outerRadius, kLimit)), pen,
        colour);
    m_surface->DrawLine(
        Between(RudderPoint(-angleDeg, m_radius, kLimit), RudderPoint(-angleDeg, m_outerRadius, kLimit)), pen,
        colour);
}

void FltCtlsRudder::Draw(gdi::ColorRef colour, double rudder, double limit, double trim)
{
    if (m_surface == nullptr) {
        return;
    }
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    m_surface->DrawArc(m_arcRect, m_arcStart, m_arcEnd, pen, DisplayColour::White);
    m_surface->DrawArc(m_outerArcRect, m_leftStopStart, m_leftStopEnd, pen, DisplayColour::White);
    m_surface->DrawArc(m_outerArcRect, m_rightStopStart, m_rightStopEnd, pen, DisplayColour::White);
    for (const DisplayLine& tick : m_ticks) {
        m_surface->DrawLine(tick, pen, DisplayColour::White);
    }

    // A trim of 0.5 becomes 22.5 degrees; fractions beyond about 1.22 are held at 55 degrees by
    // RudderPoint.
    const double trimAngle = trim * kFullDeflection;
    m_trimLine =
        Between(RudderPoint(trimAngle, m_radius, kLimit), RudderPoint(trimAngle, m_outerRadius, kLimit));
    m_surface->DrawLine(m_trimLine, pen, DisplayColour::Cyan);

    DrawRadialPair(limit * kFullDeflection, colour);

    const gdi::Point tip = RudderPoint(rudder * kFullDeflection, m_radius, kLimit);
    const int u10 = ScaleLength(10);
    // The two lines start at the left and right edges of the pivot circle, whose radius is the
    // same 10 scaled units, and meet at the tip as a wedge.
    m_surface->DrawLine({m_pivot.x - u10, m_pivot.y, tip.x, tip.y}, pen, colour);
    m_surface->DrawLine({m_pivot.x + u10, m_pivot.y, tip.x, tip.y}, pen, colour);
    m_surface->DrawEllipse(m_pivotCircle, pen, colour);
}

void FltCtlsRudder::DrawDegrees(gdi::ColorRef colour, double rudderDegrees, double limitDegrees)
{
    if (m_surface == nullptr) {
        return;
    }
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    m_surface->DrawArc(m_arcRect, m_arcStart, m_arcEnd, 1, DisplayColour::White);
    m_surface->FillEllipse(m_markPlus, DisplayColour::White);
    m_surface->FillEllipse(m_markMinus, DisplayColour::White);
    // The masks must follow the arc, whose ends they cover, and precede the pivot, trim, rudder
    // and limit shapes, which they would paint over wherever they overlap.
    m_surface->FillRect(m_maskLeft, DisplayColour::Black);
    m_surface->FillRect(m_maskRight, DisplayColour::Black);
    m_surface->DrawEllipse(m_pivotCircle, 1, colour);
    m_surface->DrawLine(m_trimLine, pen, DisplayColour::White);

    const gdi::Point tip = RudderPoint(rudderDegrees, m_radius, kLimit);
    const int u10 = ScaleLength(10);
    m_surface->DrawLine({m_pivot.x - u10, m_pivot.y, tip.x, tip.y}, pen, colour);
    m_surface->DrawLine({m_pivot.x + u10, m_pivot.y, tip.x, tip.y}, pen, colour);
    DrawRadialPair(limitDegrees, colour);
}

void FltCtlsRudder::DrawSweepTest()
{
    // The angle advances even without a surface. ScalePoint clamps to 40 degrees, so the line
    // stands still while the angle runs from 40 to 90, about 1000 calls, and changes sides on the
    // wrap to -90.
    m_sweepAngle += 0.05;
    if (m_sweepAngle > 90.0) {
        m_sweepAngle = -90.0;
    }
    if (m_surface == nullptr) {
        return;
    }
    m_surface->DrawLine(Between(m_pivot, ScalePoint(m_sweepAngle)), 1, DisplayColour::Red);
}
