/*
 * Turns a value into an angle on a circular scale and draws arc, needle and ticks from it.
 * Placement fixes centre and radius, SetDialType then derives angles, range and arc ends, and
 * ticks are built on both, so the calls have to come in that order. Ticks are kept as finished
 * pixel positions, while the needle is worked out anew from the reading on each Draw or
 * DrawToValue. Placement does not recompute the arc ends, so SetDialType has to follow it.
 */
#include "displays/items/DisplayDial.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1164 DisplayDial.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1164 DisplayDial.h $Revision: 1.1 $";

// Angles in degrees. The needle stands at zeroAngle for value 0 and turns by minus sweep up to
// full scale: type 3 goes from -20 to -200, the same direction as its startAngle of 160.
struct DialGeometry
{
    int type;
    double startAngle;
    double endAngle;
    double zeroAngle;
    double sweep;
};

constexpr DialGeometry kGeometries[] = {
    {1, 120.0, -120.0, -120.0, 120.0}, // zone temperature
    {3, 160.0, -20.0, -20.0, 180.0},   // cabin altitude, cabin delta P
    {4, 179.9, -0.1, -0.1, 180.0},     // cabin vertical speed
    {5, 170.0, -90.0, -90.0, 80.0},    // outflow valve
};

} // namespace

DisplayDial::DisplayDial() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

DisplayDial::~DisplayDial() = default;

void DisplayDial::OnPlaced()
{
    m_rect = ComputeRect();
    m_dialCentreX = m_rect.left + (m_rect.right - m_rect.left) / 2;
    m_dialCentreY = m_rect.top + (m_rect.bottom - m_rect.top) / 2;
    m_radius = (m_rect.right - m_rect.left) / 2;
    m_markerOn = 0;
    for (DialTick& tick : m_ticks) {
        tick = DialTick{};
    }
    m_tickCount = 0;
    // Both widths fall back to the thin line here, so UseThickArc and UseThickTicks only last if
    // called after placement.
    m_tickWidth = m_lineWidth;
    m_arcWidth = m_lineWidth;
}

gdi::Point DisplayDial::PointAt(double angleDeg, int radius) const
{
    gdi::Point offset;
    BaseDisplay::PolarPoint(offset, radius, angleDeg * MathConstants::kDegToRad);
    return {m_dialCentreX + offset.x, m_dialCentreY + offset.y};
}

void DisplayDial::SetDialType(int type, double min, double max)
{
    for (const DialGeometry& g : kGeometries) {
        if (g.type == type) {
            m_startAngle = g.startAngle;
            m_endAngle = g.endAngle;
            m_zeroAngle = g.zeroAngle;
            m_sweep = g.sweep;
        }
    }
    // An unlisted type still gets the new range, and its arc ends are recomputed from the angles
    // already held.
    m_min = min;
    m_max = max;
    m_range = max - min;
    m_arcStart = PointAt(m_startAngle, m_radius);
    m_arcEnd = PointAt(m_endAngle, m_radius);
}

// For type 3 with a scale of 0 to 10, a value of 5 gives -20 - 0.5 × 180 = -110 degrees; 12 is
// clamped to 10 and gives -200.
double DisplayDial::NeedleAngleOf(double value) const
{
    // The clamped value itself over the range: every owner's scale starts at
    // 0. An empty range leaves the needle at its zero angle.
    const double v = Clamp(m_min, value, m_max);
    return m_range != 0.0 ? m_zeroAngle - v / m_range * m_sweep : m_zeroAngle;
}

void DisplayDial::AddTick(double value, bool inward, double lengthPercent, int colour)
{
    AddLinkedTick(value, inward, lengthPercent, colour, -1);
}

// The angle follows the type and range in force now, so a later SetDialType does not move the
// tick. With a radius of 200 and a length of 10 %, the second end lies at radius 180 inward or 220
// outward. Ticks beyond the tenth are dropped silently.
void DisplayDial::AddLinkedTick(double value, bool inward, double lengthPercent, int colour, int link)
{
    if (m_tickCount >= kMaxTicks) {
        return;
    }
    const double angle = NeedleAngleOf(value);
    const double length = lengthPercent / 100.0 * m_radius;
    const int end = static_cast<int>(std::trunc(inward ? m_radius - length : m_radius + length));
    DialTick& tick = m_ticks[m_tickCount++];
    const gdi::Point outer = PointAt(angle, m_radius);
    const gdi::Point inner = PointAt(angle, end);
    tick = {outer.x, outer.y, inner.x, inner.y, colour, link};
}

void DisplayDial::SetMarker(double insetPercent)
{
    m_markerOn = 1;
    m_markerRadius = static_cast<int>(std::trunc(m_radius - insetPercent / 100.0 * m_radius));
}

void DisplayDial::ComputeNeedle(double value)
{
    m_needleAngle = NeedleAngleOf(value);
    m_needleTip = PointAt(m_needleAngle, m_radius);
}

void DisplayDial::DrawNeedle(gdi::ColorRef colour)
{
    const unsigned thin = static_cast<unsigned>(m_lineWidth);
    m_surface->DrawLine({m_dialCentreX, m_dialCentreY, m_needleTip.x, m_needleTip.y}, thin, colour);
    if (m_markerOn) {
        const gdi::Point a = PointAt(m_needleAngle + 10.0, m_markerRadius);
        const gdi::Point b = PointAt(m_needleAngle - 10.0, m_markerRadius);
        m_surface->DrawLine({m_needleTip.x, m_needleTip.y, a.x, a.y}, thin, colour);
        m_surface->DrawLine({m_needleTip.x, m_needleTip.y, b.x, b.y}, thin, colour);
    }
}

void DisplayDial::DrawTicks()
{
    for (int i = 0; i < m_tickCount; ++i) {
        const DialTick& tick = m_ticks[i];
        // A negative x marks an unset tick; one whose rim point lies left of pixel 0 is skipped
        // too.
        if (tick.x1 < 0) {
            continue;
        }
        const gdi::ColorRef colour = static_cast<gdi::ColorRef>(tick.colour);
        m_surface->DrawLine({tick.x1, tick.y1, tick.x2, tick.y2}, static_cast<unsigned>(m_tickWidth), colour);
        // The link is checked here and not when it is added, so a tick may name one added after
        // it.
        if (tick.link >= 0 && tick.link < m_tickCount) {
            const DialTick& other = m_ticks[tick.link];
            m_surface->DrawLine({tick.x2, tick.y2, other.x2, other.y2}, static_cast<unsigned>(m_lineWidth),
                                colour);
        }
    }
}

void DisplayDial::Draw(const DialReading& reading)
{
    if (!m_surface) {
        return;
    }
    m_surface->DrawArc(m_rect, m_arcStart, m_arcEnd, static_cast<unsigned>(m_arcWidth),
                       static_cast<gdi::ColorRef>(reading.arcColour));
    ComputeNeedle(reading.value);
    DrawNeedle(static_cast<gdi::ColorRef>(reading.needleColour));
    DrawTicks();
}

void DisplayDial::DrawToValue(const DialReading& reading)
{
    if (!m_surface) {
        return;
    }
    DrawTicks();
    // The tip must be known before the arc is drawn, as the arc ends there instead of at m_arcEnd.
    ComputeNeedle(reading.value);
    DrawNeedle(static_cast<gdi::ColorRef>(reading.needleColour));
    m_surface->DrawArc(m_rect, m_arcStart, m_needleTip, static_cast<unsigned>(m_arcWidth),
                       static_cast<gdi::ColorRef>(reading.needleColour));
}

// Uses m_lineWidth, so UseThickArc has no effect on this arc.
void DisplayDial::DrawArcWhite()
{
    if (m_surface) {
        m_surface->DrawArc(m_rect, m_arcStart, m_arcEnd, static_cast<unsigned>(m_lineWidth),
                           DisplayColour::White);
    }
}
