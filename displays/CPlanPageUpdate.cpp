/*
 * Draws the north-up plan page, centred on a chosen waypoint or else on the aircraft. The circle
 * and its letters go down before the map, and the aircraft symbol is then placed at its projected
 * position, since it need not be at the centre.
 */
#include "displays/DisplayPlan.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/Units.h"
#include "core/record/McduFmsExchangeArea.h"
#include "displays/NdPageLayout.h"

namespace {

constexpr int kLabelSize = 213;

// Positions in m_markers, so their order must match the order in which the markers are stored.
enum Marker
{
    kNorth,
    kSouth,
    kWest,
    kEast
};

} // namespace

void DisplayPlan::Update(const NdOutputBlock* block, std::int16_t planReference)
{
    if (block == nullptr || m_surface == nullptr) {
        return;
    }
    m_planReference = planReference;
    DrawWindAt(0.0);
    ReadWind(block);

    // The plan centre: the waypoint of the reference, else the aircraft.
    m_centreLatitude = block->latitude;
    m_centreLongitude = block->longitude;
    MapObjectRecord centre{};
    // A reference below 1 skips the search, and a failed search also leaves the aircraft's
    // position as the centre.
    if (m_planReference >= 1 && m_map.FindObjectById(m_planReference, centre) != 0) {
        m_centreLatitude = centre.latitude;
        m_centreLongitude = centre.longitude;
    }

    DrawCircle();

    m_aircraftRange = block->range;
    m_aircraftHeading = block->heading;
    m_aircraftLatitude = block->latitude;
    m_aircraftLongitude = block->longitude;

    // The plan centre goes to the map only; the block keeps the aircraft's
    // position for the other readers of the record.
    m_map.Draw(NdPage::MakeMapInput(*block, m_centreX, m_centreY, m_circleRadius, m_centreLatitude,
                                    m_centreLongitude, 0.0, m_surface));
    SetMapPartial(m_map.IsMapPartial() != 0);

    // Range and position are those of the aircraft, not of the plan centre, and an up direction of
    // 0 matches the map drawn above.
    MapPoint aircraft{};
    aircraft.rangeMetres = m_aircraftRange * Units::kNmLegacy;
    aircraft.longitude = m_aircraftLongitude;
    aircraft.latitude = m_aircraftLatitude;
    aircraft.upDirectionDeg = 0.0;
    // Without a successful projection x and y are not usable, so no symbol is drawn.
    if (m_map.Project(aircraft)) {
        m_aircraft.Draw(aircraft.x, aircraft.y, m_aircraftHeading);
    }
    DrawMessage(block);
}

void DisplayPlan::DrawCircle()
{
    m_surface->DrawDisc(m_centreX, m_centreY, m_circleRadius, 2, DisplayColour::White);
    for (SystemTriangle& marker : m_markers) {
        marker.Draw(DisplayColour::White);
    }
    gdi::Point p;
    m_markers[kNorth].GetBottomCentre(p);
    // The offsets move each letter inwards from its marker; y grows downwards, so N is lowered and
    // S raised. ScaleLength keeps the gaps in proportion to the marker.
    p.y += m_markers[kNorth].ScaleLength(15);
    m_surface->DrawTextCentred(p, "N", DisplayColour::Black, DisplayColour::White, kLabelSize);
    m_markers[kSouth].GetTopCentre(p);
    p.y -= m_markers[kSouth].ScaleLength(40);
    m_surface->DrawTextCentred(p, "S", DisplayColour::Black, DisplayColour::White, kLabelSize);
    m_markers[kWest].GetRightCentre(p);
    p.y -= m_markers[kWest].ScaleLength(12);
    p.x += m_markers[kWest].ScaleLength(25);
    m_surface->DrawTextCentred(p, "W", DisplayColour::Black, DisplayColour::White, kLabelSize);
    m_markers[kEast].GetLeftCentre(p);
    p.y -= m_markers[kEast].ScaleLength(12);
    p.x -= m_markers[kEast].ScaleLength(25);
    m_surface->DrawTextCentred(p, "E", DisplayColour::Black, DisplayColour::White, kLabelSize);
}
