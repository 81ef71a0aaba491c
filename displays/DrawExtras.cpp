// The moving map's objects from the FMC's ND area: the constraints of the
// flight plan, the FIX INFO references with their links, the TO-waypoint
// box, the approach type and the hold entry's data.
#include "displays/DisplayMap.h"

#include "core/TextFunctions.h"

#include <cstring>

namespace {

constexpr int kApproachType = 66700 - 66256; // in the copy of the FMC's ND area

} // namespace

void DisplayMap::DrawConstraintsLayer()
{
    const int count = GetObjectCount();
    MapObjectRecord object;
    for (int i = 1; i < count; ++i) {
        if (GetObjectAt(i, object) != 0) {
            DrawConstraints(object);
        }
    }
}

void DisplayMap::DrawFixInfo()
{
    const int count = GetObjectCount();
    for (int r = 0; r < 2; ++r) {
        const FixInfoNdArea* reference = GetFixInfo(r);
        gdi::Point point;
        if (reference == nullptr || !DrawFixInfoReference(*reference, point)) {
            continue;
        }
        const std::uint16_t ids[4] = {reference->abeamId, reference->radialIds[0], reference->radialIds[1],
                                      reference->radialIds[2]};
        for (std::uint16_t id : ids) {
            if (id == 0) {
                continue;
            }
            MapObjectRecord object;
            for (int i = 0; i < count; ++i) {
                if (GetObjectAt(i, object) != 0 && object.uniqueId == id) {
                    DrawFixInfoLink(point, object);
                }
            }
        }
    }
}

void DisplayMap::DrawToWaypoint()
{
    ToWaypointRecord record;
    if (!GetToWaypoint(record)) {
        return;
    }
    ToWaypointText text;
    CopyTextN(text.ident, record.ident, static_cast<int>(sizeof record.ident));
    CopyTextN(text.timeText, record.timeText, static_cast<int>(sizeof record.timeText));
    text.bearing = record.fromLegCourse;
    text.distance = record.distance;
    text.trueBearing = record.trueReference;
    m_toWaypoint.Draw(text);
}

int DisplayMap::GetApproachType() const
{
    std::int32_t type;
    std::memcpy(&type, m_fmcArea + kApproachType, sizeof type);
    return type;
}

void DisplayMap::DrawHold(const MapObjectRecord& hold)
{
    float entry[9];
    CopyCueData(entry, static_cast<int>(sizeof entry));
    MapCanvas::DrawHold(hold, GetCueCode(), entry);
}
