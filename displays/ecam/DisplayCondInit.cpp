/*
 * Works out the geometry of the COND page once, for Update to draw from. Items are placed in
 * percent of the design square; lines, boxes and black patches are then derived from the edge
 * points of items already placed. This fixes the order of the steps: cargo needs the ducts, the
 * cold-air lines need the forward box and the cold valve, and the manifolds need zones, valves and
 * texts.
 */
#include "displays/ecam/DisplayCond.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

namespace {

constexpr SdText::Style kCentredStyle = {1, 1, 0, 0}; // size 213, centred

using SdPageSetup::Bottom;
using SdPageSetup::Left;
using SdPageSetup::Right;
using SdPageSetup::Top;

} // namespace

// Takes position before size, while SdPageSetup::Place wants size first. Reads m_init, so
// Initialise stores that before it places anything.
void DisplayCond::Place(BaseDisplayItem& item, double x, double y, double width, double height) const
{
    item.SetPlacement(SdPageSetup::Place(m_init, width, height, x, y));
}

void DisplayCond::SetLine(SystemLine& line, gdi::Point a, gdi::Point b, bool vertical) const
{
    SdPageSetup::PixelLine(line, m_init, a, b, vertical);
}

void DisplayCond::Initialise(const DisplayInit& init)
{
    m_init = init;
    m_surface = init.surface;
    m_record = init.record;
    m_data = init.record != nullptr ? &init.record->displayOutputs.sd.condPage : nullptr;

    // Units scales through m_title, so the title is placed before PlaceZones makes the first Units
    // call.
    Place(m_title, 2.0, 0.0, 100.0, 10.0);
    PlaceZones();
    Place(m_airframe, m_airframeX, m_airframeY, 96.0, 18.0);
    PlaceCargo();
    PlaceValves();
    PlaceHotAirTexts();
    PlaceColdAir();
    PlaceManifolds();
    PlaceJunctions();
}

void DisplayCond::PlaceZones()
{
    for (int i = 0; i < kCabinZones; ++i) {
        // With the default offset of 0 the zones stand at x 12, 24 and so on up to 84.
        Place(m_zones[i], m_zoneXOffset + 12.0 + 12.0 * i, m_zoneRowY, 8.0, 10.0);
        const gdi::Point t = Top(m_zones[i]);
        // A black patch 40 units wide, from 5 above the item's top to 20 below it, painted over
        // the outline before the item is drawn.
        m_zoneClear[i] = {t.x - Units(20), t.y - Units(5), t.x + Units(20), t.y + Units(20)};
    }
    m_zones[0].ShowColdLabel();
    m_zones[kCabinZones - 1].ShowHotLabel();
    Place(m_forwardDuct, 27.0, 70.0, 8.0, 10.0);
    // DrawCargo prints the duct temperatures itself at its own anchors, so the two duct items hide
    // theirs.
    m_forwardDuct.HideValue();
    m_forwardDuct.ShowHotLabel();
    m_forwardDuct.ShowColdLabel();
    Place(m_bulkDuct, 68.0, 70.0, 8.0, 10.0);
    m_bulkDuct.HideValue();
}

void DisplayCond::PlaceCargo()
{
    Place(m_fwdText, 32.5, 57.0, 15.0, 0.0);
    Place(m_bulkText, 68.0, 57.0, 15.0, 0.0);
    m_fwdText.SetText("FWD", kCentredStyle);
    m_bulkText.SetText("BULK", kCentredStyle);

    auto boxOf = [this](SdText& text) {
        const gdi::Point l = Left(text);
        const gdi::Point r = Right(text);
        return gdi::Rect{l.x - Units(70), l.y - Units(30), r.x, l.y + Units(50)};
    };
    m_fwdBox = boxOf(m_fwdText);
    m_bulkBox = boxOf(m_bulkText);
    const gdi::Point b = Top(m_bulkDuct);
    m_bulkDuctBox = {b.x - Units(70), b.y - Units(5), b.x + Units(70), b.y + Units(100)};

    const int cargoY = Left(m_bulkText).y;
    m_fwdAnchor = {m_fwdBox.left + Units(120), cargoY};
    m_bulkAnchor = {m_bulkBox.left + Units(130), cargoY};
    const gdi::Point f = {Top(m_forwardDuct).x, m_fwdBox.bottom - Units(10)};
    const gdi::Point g = {b.x, m_bulkBox.bottom - Units(10)};
    m_forwardDuctAnchor = f;
    m_bulkDuctAnchor = g;
    m_bulkDuctLine = {b.x, b.y, b.x, m_bulkBox.bottom};
    // Runs from 5 above the anchor to 30 below it. The anchor lies 10 above the box's bottom edge,
    // so the patch opens a gap in that edge around the duct temperature.
    m_cargoClear[0] = {f.x - Units(20), f.y - Units(5), f.x + Units(20), f.y + Units(30)};
    m_cargoClear[1] = {g.x - Units(30), g.y - Units(10), g.x + Units(30), g.y + Units(20)};
    m_cargoClear[2] = {b.x - Units(30), b.y - Units(10), b.x + Units(30), b.y + Units(20)};
}

void DisplayCond::PlaceValves()
{
    Place(m_hotAirValves[0], 4.0, 60.0, 6.0, 6.0);
    Place(m_hotAirValves[1], 89.0, 60.0, 6.0, 6.0);
    Place(m_crossfeedValve, 44.0, 38.0, 6.0, 6.0);
    Place(m_coldValve, 39.0, 67.0, 6.0, 6.0);
}

void DisplayCond::PlaceHotAirTexts()
{
    const char* const numbers[2] = {"1", "2"};
    // Half a valve width right of the hot-air valves' x: 4 + 3 = 7 and 89 + 3 = 92. Moving a valve
    // means moving its text.
    const double xs[2] = {7.0, 92.0};
    for (int group = 0; group < 2; ++group) {
        const char* const texts[3] = {"HOT", "AIR", numbers[group]};
        const double ys[3] = {70.0, 74.0, 78.0};
        for (int i = 0; i < 3; ++i) {
            Place(m_hotAirTexts[group][i], xs[group], ys[i], 5.0, 5.0);
            m_hotAirTexts[group][i].SetText(texts[i], kCentredStyle);
        }
    }
}

void DisplayCond::PlaceColdAir()
{
    Place(m_coldText, 50.0, 72.0, 5.0, 5.0);
    Place(m_airText, 50.0, 76.0, 5.0, 5.0);
    m_coldText.SetText("COLD", kCentredStyle);
    m_airText.SetText("AIR", kCentredStyle);
    const gdi::Point cold = Top(m_coldText);
    const gdi::Point vLeft = Left(m_coldValve);
    const gdi::Point vRight = Right(m_coldValve);
    const gdi::Point dBottom = Bottom(m_forwardDuct);
    const gdi::Point dLeft = Left(m_forwardDuct);
    // The supply rises from COLD to the valve's height, then runs left through the valve to the
    // forward duct's x.
    SetLine(m_coldLines[0], {cold.x, vLeft.y}, cold, true);
    SetLine(m_coldLines[1], vRight, {cold.x, vRight.y}, false);
    SetLine(m_coldLines[2], {vLeft.x, vRight.y}, {dBottom.x, vRight.y}, false);
    SetLine(m_coldLines[3], {dBottom.x, dLeft.y - Units(18)}, {dBottom.x, m_fwdBox.bottom}, true);
}

void DisplayCond::PlaceManifolds()
{
    Place(m_manifoldLevel, 15.0, 50.0, 5.0, 5.0);
    const gdi::Point k = Top(m_manifoldLevel);
    const gdi::Point v1 = Top(m_hotAirValves[0]);
    const gdi::Point v2 = Top(m_hotAirValves[1]);
    const gdi::Point z0 = Bottom(m_zones[0]);
    const gdi::Point d = Bottom(m_forwardDuct);
    const int hot1 = Top(m_hotAirTexts[0][0]).y;
    const int hot2 = Top(m_hotAirTexts[1][0]).y;

    SetLine(m_upperManifold[0], z0, {v2.x, z0.y}, false);
    SetLine(m_upperManifold[4], v2, {v2.x, z0.y}, true);
    SetLine(m_upperManifold[5], v2, {v2.x, hot2}, true);

    SetLine(m_lowerManifold[0], {v1.x, k.y}, {Bottom(m_zones[6]).x, k.y}, false);
    const int branches[3] = {1, 4, 6};
    for (int i = 0; i < 3; ++i) {
        const gdi::Point z = Bottom(m_zones[branches[i]]);
        SetLine(m_lowerManifold[1 + i], {z.x, k.y}, z, true);
    }
    SetLine(m_lowerManifold[4], v1, {v1.x, k.y}, true);
    SetLine(m_lowerManifold[5], {v1.x, hot1}, v1, true);
    SetLine(m_lowerManifold[6], k, {k.x, d.y}, true);
    SetLine(m_lowerManifold[7], {k.x, d.y}, d, false);

    const gdi::Point xTop = Top(m_crossfeedValve);
    const gdi::Point xBottom = Bottom(m_crossfeedValve);
    // Join the valve's top to the upper manifold and its bottom to the lower one.
    m_crossfeedSegments[0] = {xTop.x, xTop.y, xTop.x, z0.y};
    m_crossfeedSegments[1] = {xBottom.x, xBottom.y, xBottom.x, k.y};
}

void DisplayCond::PlaceJunctions()
{
    const int d = SdPageSetup::Units(m_init, 10);
    // Must match the branch zones in PlaceManifolds: these boxes interrupt the upper manifold
    // where a lower branch reaches its zone.
    const int zones[3] = {1, 4, 6};
    for (int i = 0; i < 3; ++i) {
        const gdi::Point p = Bottom(m_zones[zones[i]]);
        m_junctions[i] = {p.x - d, p.y - d, p.x + d, p.y + d};
    }
}
