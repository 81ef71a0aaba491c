/*
 * Paints the COND page from the shared record and turns valve states into drawing codes. Later
 * drawing covers earlier drawing, so the order matters: outline, black patches, upper manifold,
 * junction boxes, lower manifold, then texts, valves and zone items, with the cargo area last.
 * Initialise must have run first, as it supplies the geometry; Update takes the data pointer anew
 * from the record.
 */
#include "displays/ecam/DisplayCond.h"

#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

namespace colour = DisplayColour;

gdi::ColorRef GreenOr(std::uint8_t normal)
{
    return normal != 0 ? colour::Green : colour::Amber;
}

} // namespace

// State 1 gives a green vertical valve and 4 a green horizontal one; 0, 3 or an unknown value
// falls to the amber diagonal. The flag matters for state 2 alone: there the crossfeed valve is
// drawn green, the hot-air valves amber.
int DisplayCond::ValveCode(int state, bool shutIsGreen)
{
    switch (state) {
    case 1:
        return DisplayValve::kVerticalGreen;
    case 2:
        return shutIsGreen ? DisplayValve::kHorizontalGreen : DisplayValve::kHorizontalAmber;
    case 4:
        return DisplayValve::kHorizontalGreen;
    default:
        return DisplayValve::kDiagonalAmber;
    }
}

// Open wins if both flags are set; with neither set the valve is drawn horizontal.
int DisplayCond::ColdValveCode(const SdCondPageData& data)
{
    if (data.coldValveOpen != 0) {
        return DisplayValve::kVerticalGreen;
    }
    return data.coldValveClosed != 0 ? DisplayValve::kDiagonalGreen : DisplayValve::kHorizontalGreen;
}

// Does nothing for an index outside 0 to 6 or while there is no page data.
void DisplayCond::DrawZone(int zone)
{
    if (m_data == nullptr || zone < 0 || zone >= kCabinZones) {
        return;
    }
    const SdCondZone& z = m_data->zone[zone];
    m_zones[zone].Draw(z.temperature, z.trimValve, static_cast<int>(colour::Green));
}

void DisplayCond::DrawA320Zones(const float airframe[3])
{
    m_airframe.DrawA320(airframe[0], airframe[1], airframe[2]);
    for (int i : {0, 2, 4}) {
        // Uses m_surface untested, so the caller must have checked it. The patches come first, or
        // they would wipe out the items.
        m_surface->FillRect(m_zoneClear[i], colour::Black);
    }
    for (int zone = 0; zone < 3; ++zone) {
        DrawZone(zone);
    }
}

void DisplayCond::DrawNumber(gdi::Point at, float value, std::uint16_t flags)
{
    m_surface->DrawNumberRecord(NumberOnBlack(at, value, 0, flags, colour::Black));
}

void DisplayCond::Update()
{
    if (m_surface == nullptr || m_record == nullptr) {
        return;
    }
    m_data = &m_record->displayOutputs.sd.condPage;
    const SdCondPageData& d = *m_data;
    m_title.DrawTitle("COND", true);

    const float cabin[AirframeCond::kZoneCount] = {d.compartmentTemperature[0], d.compartmentTemperature[1],
                                                   d.compartmentTemperature[2], d.compartmentTemperature[3]};
    m_airframe.DrawA330(cabin);
    for (const gdi::Rect& r : m_zoneClear) {
        m_surface->FillRect(r, colour::Black);
    }

    const gdi::ColorRef upper = GreenOr(d.rightManifoldNormal);
    m_upperManifold[0].Draw(upper);
    m_upperManifold[4].Draw(upper);
    m_upperManifold[5].Draw(GreenOr(d.hotAir[1].pressureNormal));

    // Cuts the upper manifold where the lower branches reach zones 1, 4 and 6. It has to come
    // after the upper lines and before the lower ones, or the branches would be cut as well.
    for (const gdi::Rect& r : m_junctions) {
        m_surface->FillRectOutlined(r, colour::Black);
    }

    const gdi::ColorRef lower = GreenOr(d.leftManifoldNormal);
    for (int i : {0, 6, 7, 1, 2, 3, 4}) {
        m_lowerManifold[i].Draw(lower);
    }
    m_lowerManifold[5].Draw(GreenOr(d.hotAir[0].pressureNormal));

    for (int group = 0; group < 2; ++group) {
        const gdi::ColorRef c = GreenOr(d.hotAir[group].pressureNormal);
        for (SdText& text : m_hotAirTexts[group]) {
            text.Draw(c);
        }
    }
    const gdi::ColorRef coldText = d.coldAirNormal != 0 ? colour::White : colour::Amber;
    m_coldText.Draw(coldText);
    m_airText.Draw(coldText);

    m_coldValve.ShowPosition(ColdValveCode(d));
    m_coldLines[0].Draw(colour::Green);
    m_coldLines[1].Draw(colour::Green);
    m_coldLines[2].Draw(colour::Green);
    m_coldLines[3].Draw(colour::White);

    // In other states the segments are left out, though the valve symbol is still drawn.
    if (d.crossfeedValveState == 1) {
        for (const DisplayLine& segment : m_crossfeedSegments) {
            m_surface->DrawLine(segment, 1, lower);
        }
    }

    // Draws the items directly, not through DrawZone, so an override of DrawZone does not change
    // this page.
    for (int i = 0; i < kCabinZones; ++i) {
        m_zones[i].Draw(d.zone[i].temperature, d.zone[i].trimValve, static_cast<int>(colour::Green));
    }
    m_forwardDuct.Draw(d.zone[7].temperature, d.zone[7].trimValve, static_cast<int>(colour::Green));
    m_bulkDuct.Draw(d.zone[8].temperature, d.zone[8].trimValve, static_cast<int>(colour::Green));

    m_hotAirValves[0].ShowPosition(ValveCode(d.hotAirValve1State, false));
    m_hotAirValves[1].ShowPosition(ValveCode(d.hotAirValve2State, false));
    m_crossfeedValve.ShowPosition(ValveCode(d.crossfeedValveState, true));

    DrawCargo(d);
}

void DisplayCond::DrawCargo(const SdCondPageData& d)
{
    m_fwdText.Draw(colour::White);
    m_bulkText.Draw(colour::White);
    m_surface->DrawRect(m_fwdBox, 1, colour::White);
    m_surface->DrawRect(m_bulkBox, 1, colour::White);
    m_surface->DrawRect(m_bulkDuctBox, 1, colour::White);
    // Has to follow the boxes, whose edges it opens, and precede the numbers and the duct line,
    // which it would cover.
    for (const gdi::Rect& r : m_cargoClear) {
        m_surface->FillRect(r, colour::Black);
    }
    const std::uint16_t small = NumberRecord::kCentre | NumberRecord::kSize160;
    DrawNumber(m_fwdAnchor, d.compartmentTemperature[4], 0);
    DrawNumber(m_forwardDuctAnchor, d.zone[7].temperature, small);
    DrawNumber(m_bulkAnchor, d.compartmentTemperature[5], 0);
    m_surface->DrawLine(m_bulkDuctLine, 1, colour::Green);
    DrawNumber(m_bulkDuctAnchor, d.zone[8].temperature, small);
}
