// Holds on the moving map: the racetrack's two turns and straight legs from
// the FMC's hold geometry and, at the TO waypoint, the entry path.
#include "displays/MapCanvas.h"

#include "cockpit/DisplayColours.h"

#include <cmath>
#include <cstring>

namespace {

namespace colour = DisplayColour;

constexpr int kHoldBlock = 96; // offset of the hold geometry in the record

float FloatAt(const MapObjectRecord& record, int offset)
{
    float v;
    std::memcpy(&v, record.displayBlock + (offset - kHoldBlock), sizeof v);
    return v;
}

std::uint8_t ByteAt(const MapObjectRecord& record, int offset)
{
    return record.displayBlock[offset - kHoldBlock];
}

} // namespace

bool MapCanvas::s_entryDrawn = false;
bool MapCanvas::s_entryDirect = false;

void MapCanvas::DrawHold(const MapObjectRecord& hold, int cueCode, const float (&cueData)[9])
{
    const float radius = FloatAt(hold, 148);
    const char direction = static_cast<char>(ByteAt(hold, 152));
    const bool skipFirstTurn = ByteAt(hold, 153) != 0;
    const gdi::ColorRef turnColour = hold.typeCode == 18   ? colour::Amber
                                     : hold.typeCode == 38 ? colour::White
                                                           : colour::Green;

    for (int k = 0; k < 2; ++k) {
        const int base = 96 + 24 * k;
        gdi::Point& pa = m_holdPoints[2 * k];
        gdi::Point& pb = m_holdPoints[2 * k + 1];
        ProjectPoint(FloatAt(hold, base), FloatAt(hold, base + 4), pa);
        ProjectPoint(FloatAt(hold, base + 16), FloatAt(hold, base + 20), pb);
        if (k == 0 && skipFirstTurn) {
            continue;
        }
        Curve curve;
        curve.latitude = FloatAt(hold, base + 8);
        curve.longitude = FloatAt(hold, base + 12);
        curve.radius = radius;
        curve.start = pb;
        curve.end = pa;
        curve.colour = turnColour;
        DrawCurve(curve);
    }
    // Turn 0's first point to turn 1's second, turn 0's second to turn 1's first.
    DrawLeg({m_holdPoints[0].x, m_holdPoints[0].y, m_holdPoints[3].x, m_holdPoints[3].y}, hold.typeCode);
    DrawLeg({m_holdPoints[1].x, m_holdPoints[1].y, m_holdPoints[2].x, m_holdPoints[2].y}, hold.typeCode);

    if (hold.transferIndex != 1) {
        return;
    }
    switch (cueCode) {
    case 8:
    case 9:
        s_entryDrawn = false;
        break;
    case 6:
        s_entryDrawn = true;
        s_entryDirect = true;
        break;
    case 7:
        s_entryDrawn = true;
        s_entryDirect = false;
        break;
    default:
        break;
    }
    // Entry points P1, P2, P3 and the centre P4 as (longitude, latitude), then the radius.
    if (!s_entryDrawn || !(std::fabs(cueData[1]) <= 90.0f)) {
        return;
    }
    gdi::Point p0, p[4];
    ProjectPoint(hold.baseLatitude, hold.baseLongitude, p0);
    for (int i = 0; i < 4; ++i) {
        ProjectPoint(cueData[2 * i + 1], cueData[2 * i], p[i]);
    }
    if (s_entryDirect) {
        DrawRouteLine({p0.x, p0.y, p[1].x, p[1].y}, colour::Green);
    } else {
        DrawRouteLine({p0.x, p0.y, p[0].x, p[0].y}, colour::Green);
        DrawRouteLine({p[0].x, p[0].y, p[1].x, p[1].y}, colour::Green);
    }
    const bool right = (s_entryDirect && direction == 'R') || (!s_entryDirect && direction == 'L');
    Curve curve;
    curve.latitude = cueData[7];
    curve.longitude = cueData[6];
    curve.radius = cueData[8];
    curve.start = right ? p[2] : p[1];
    curve.end = right ? p[1] : p[2];
    curve.colour = colour::Green;
    DrawCurve(curve);
}
