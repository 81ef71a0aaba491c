// Arcs of the moving map: one circle arc about a position, and the turn arc
// at a flight-plan waypoint.
#include "displays/MapCanvas.h"

#include "cockpit/DisplayColours.h"

namespace {

namespace colour = DisplayColour;

constexpr float kMinimumTurnRadius = 500.0f;

} // namespace

void MapCanvas::DrawCurve(const Curve& curve)
{
    gdi::Point centre;
    if (m_mapSurface == nullptr || !ProjectPoint(curve.latitude, curve.longitude, centre)) {
        return;
    }
    const double pixels = curve.radius / m_rangeMetres * m_radius;
    if (!(pixels > -1.0e6 && pixels < 1.0e6)) {
        return;
    }
    const int r = static_cast<int>(pixels);
    m_mapSurface->DrawArc({centre.x - r, centre.y - r, centre.x + r, centre.y + r}, curve.start, curve.end, 2,
                          curve.colour);
}

void MapCanvas::DrawTurn(const MapObjectRecord& at, const MapObjectRecord& next)
{
    if (!(at.turnRadius >= kMinimumTurnRadius)) {
        return;
    }
    // Turn points: start, centre and end, longitude first.
    const float* t = at.turnPoints;
    gdi::Point a, b;
    ProjectPoint(t[1], t[0], a);
    ProjectPoint(t[5], t[4], b);
    const bool secondary = IsSecondary(at.typeCode);
    Curve curve;
    curve.colour = IsTemporary(next.typeCode) ? colour::Amber : secondary ? colour::White : colour::Green;
    if (secondary && !m_showSecondary) {
        return;
    }
    curve.latitude = t[3];
    curve.longitude = t[2];
    curve.radius = at.turnRadius;
    curve.start = at.turnSide == 0 ? a : b;
    curve.end = at.turnSide == 0 ? b : a;
    DrawCurve(curve);
}
