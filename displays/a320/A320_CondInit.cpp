/*
 * Lays out the A320 COND page as a chain in which parts are placed from earlier ones: zone item 0
 * and the hot-air valve fix the upper line, its midpoint fixes the manifold, and the manifold
 * starts the duct to the forward cargo compartment. The order of the steps therefore matters.
 */
#include "displays/a320/A320_Cond.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

namespace {

using SdPageSetup::Bottom;
using SdPageSetup::Left;
using SdPageSetup::Right;
using SdPageSetup::Top;

constexpr SdText::Style kLargeCentred = {1, 1, 0, 0};
constexpr SdText::Style kSmallCentred = {0, 1, 0, 0};
constexpr SdText::Style kLargeLeft = {1, 0, 0, 0};

constexpr double kCargoX = 23.0;
constexpr double kCargoY = 65.0;

} // namespace

void A320_Cond::Initialise(const DisplayInit& init)
{
    m_a320Surface = init.surface;
    m_a320Record = init.record;
    // These layout members are set before the base Initialise so that it can work from them;
    // m_zones is read only afterwards.
    m_airframeX = 5.0;
    m_airframeY = 20.0;
    m_zoneRowY = m_airframeY + 15.5;
    m_zoneXOffset = 5.0;
    DisplayCond::Initialise(init);

    Place(m_hotAirValve, 74.0, m_zoneRowY + 7.0, 6.0, 6.0);
    const gdi::Point z0 = Bottom(m_zones[0]);
    const gdi::Point v = Left(m_hotAirValve);
    SetLine(m_hotAirLineA, {z0.x, v.y}, v, false);
    // Halfway between zone item 0 and the valve, 250 units lower: with x 200 and 600 the branch
    // drops at 400. PlaceForwardCargo reads this point, so it must be set first.
    m_manifold = {z0.x + (v.x - z0.x) / 2, v.y + Units(250)};
    SetLine(m_hotAirLineB, {m_manifold.x, v.y}, m_manifold, true);

    Place(m_modeText, 37.0, 12.0, 5.0, 5.0);
    m_modeText.SetText("ALTN MODE", kLargeCentred);
    Place(m_hotAirTexts320[0], 85.0, m_zoneRowY + 6.0, 5.0, 5.0);
    Place(m_hotAirTexts320[1], 85.0, m_zoneRowY + 10.0, 5.0, 5.0);
    m_hotAirTexts320[0].SetText("HOT", kLargeCentred);
    m_hotAirTexts320[1].SetText("AIR", kLargeCentred);
    Place(m_fanTexts[0], 28.0, m_airframeY - 3.0, 5.0, 5.0);
    Place(m_fanTexts[1], 70.0, m_airframeY - 3.0, 5.0, 5.0);
    m_fanTexts[0].SetText("FAN", kSmallCentred);
    m_fanTexts[1].SetText("FAN", kSmallCentred);

    PlaceForwardCargo();
    m_tempAnchor = {init.left + Units(550), init.top + Units(20)};
}

void A320_Cond::PlaceForwardCargo()
{
    A320CondCargoSection& c = m_fwdCargo;
    Place(c.zone, kCargoX, kCargoY, 8.0, 10.0);
    c.zone.HideValue();
    c.zone.ShowHotLabel();
    c.zone.ShowColdLabel();
    const gdi::Point bt = Bottom(c.zone);
    c.box = {bt.x - Units(100), bt.y - Units(208), bt.x + Units(100), bt.y - Units(138)};
    // The duct runs level from the manifold to the x of the cargo item, then vertically to that
    // item's bottom point.
    SetLine(c.horizontal, m_manifold, {bt.x, m_manifold.y}, false);
    SetLine(c.vertical, {bt.x, m_manifold.y}, bt, true);
    Place(c.valveA, kCargoX + 1.5, kCargoY - 5.0, 5.0, 5.0);
    Place(c.valveB, kCargoX + 14.0, kCargoY - 14.5, 5.0, 5.0);
    const gdi::Point a = Top(c.valveA);
    c.value1 = {a.x - Units(15), a.y - Units(35)};
    Place(c.label, 15.0, 51.5, 0.0, 0.0);
    c.label.SetText("FWD", kLargeLeft);
    // The label has to be placed before its right edge can anchor value2.
    const gdi::Point r = Right(c.label);
    c.value2 = {r.x + Units(130), r.y - Units(2)};
}
