/*
 * Lays out the PLAN page: base and map set-up, the circle's centre and radius from the rose, the
 * four markers, then the plan layout and the aircraft symbol.
 */
#include "displays/DisplayPlan.h"

#include "displays/NdPageLayout.h"

namespace {

struct MarkerPlace
{
    // Percent of the display area; 47.5 plus half of the 5 % size centres a marker at 50.
    double x;
    double y;
    int direction;
};

// North, south, west and east, each 5 % square, pointing outward.
constexpr MarkerPlace kMarkerPlaces[DisplayPlan::kMarkerCount] = {
    {47.5, 12.0, SystemTriangle::kOutlineUp},
    {47.5, 82.0, SystemTriangle::kOutlineDown},
    {12.0, 47.5, SystemTriangle::kOutlineLeft},
    {82.0, 47.5, SystemTriangle::kOutlineRight},
};

} // namespace

void DisplayPlan::Initialise(const DisplayHeadInit& init)
{
    StandardHsi::Initialise(init);
    NdPage::InitialiseMap(m_map, init);

    m_rose.SetPlacement(NdPage::Placement(init, 100.0, 100.0, 0.0, 0.0));
    m_centreX = m_rose.GetCentreX();
    m_centreY = m_rose.GetCentreY();
    m_circleRadius = m_rose.PercentToPixels(38);

    for (int i = 0; i < kMarkerCount; ++i) {
        // The array order is the marker index that GetMarker takes.
        m_markers[i].SetPlacement(NdPage::Placement(init, 5.0, 5.0, kMarkerPlaces[i].x, kMarkerPlaces[i].y));
        m_markers[i].SetDirection(kMarkerPlaces[i].direction);
    }
    m_map.SetPlanLayout();
    m_aircraft.SetPlacement(NdPage::Placement(init, 3.0, 3.0, 0.0, 0.0));
}
