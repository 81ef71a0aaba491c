/*
 * Draws one frame of the A320 COND page from the record's page data. Update takes the page data
 * pointer and derives the hot-air colour from the valve state. The line, text, zone and cargo
 * steps then read both through members, so those two assignments come first. DrawZone serves a
 * single cabin zone and DrawForwardCargo the cargo section, which sends its numbers through
 * DrawValue.
 */
#include "displays/a320/A320_Cond.h"

#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

namespace colour = DisplayColour;

// The surface's degree-Fahrenheit marker, drawn as a degree sign and "F".
const char* const kFahrenheitMarker = "|";

} // namespace

void A320_Cond::Update()
{
    if (m_a320Surface == nullptr || m_a320Record == nullptr) {
        return;
    }
    // Taken again on each call and kept in a member because DrawZone gets only a zone index and
    // reads its values through this pointer.
    m_a320Data = &m_a320Record->displayOutputs.sd.a320CondPage;
    const SdA320CondPageData& d = *m_a320Data;
    m_title.DrawTitle("COND", true);

    // Only state 3 counts as hot air on. State 4 gives 0 and amber lines and texts, although the
    // valve symbol below is then vertical green.
    m_hotAir = d.hotAirValveState == 3 ? 1 : 0;
    m_hotAirColour = m_hotAir != 0 ? colour::Green : colour::Amber;

    DrawA320Zones(d.airframeValues);
    m_hotAirLineA.Draw(m_hotAirColour);
    m_hotAirLineB.Draw(m_hotAirColour);
    // The diagonal amber symbol is the fallback for any state other than 3 and 4.
    int valveCode = DisplayValve::kDiagonalAmber;
    if (d.hotAirValveState == 3) {
        valveCode = DisplayValve::kHorizontalGreen;
    } else if (d.hotAirValveState == 4) {
        valveCode = DisplayValve::kVerticalGreen;
    }
    m_hotAirValve.ShowPosition(valveCode);
    m_hotAirTexts320[0].Draw(m_hotAirColour);
    m_hotAirTexts320[1].Draw(m_hotAirColour);
    // A fan text appears only while its normal flag is zero; otherwise nothing is drawn in its
    // place.
    if (d.fan1Normal == 0) {
        m_fanTexts[0].Draw(colour::Amber);
    }
    if (d.fan2Normal == 0) {
        m_fanTexts[1].Draw(colour::Amber);
    }

    // The mode text stops at its field's end when it has no terminating zero.
    char mode[SdA320CondPageData::kModeTextSize + 1];
    CopyTextN(mode, d.modeText, static_cast<int>(SdA320CondPageData::kModeTextSize));
    m_modeText.DrawString(mode, TextRecord::kSize213, colour::White);

    m_a320Surface->DrawText(m_tempAnchor, "TEMP : ", colour::Black, colour::White, 213);
    TextRecord unit;
    // The marker is a separate record because its colour differs from the white "TEMP : " text. It
    // starts 110 scaled units right of the same anchor, on the same line.
    unit.x = m_tempAnchor.x + Units(110);
    unit.y = m_tempAnchor.y;
    unit.text = d.unitFlag != 0 ? m_a320Surface->CelsiusMarker() : kFahrenheitMarker;
    unit.background = colour::Black;
    unit.textColour = colour::Cyan;
    unit.flags = TextRecord::kSize213;
    unit.lineColour = colour::Cyan;
    m_a320Surface->DrawTextRecord(unit);

    DrawForwardCargo(d);
}

void A320_Cond::DrawZone(int zone)
{
    // Refuses a call made before Update has set the data pointer, and any zone outside 0 to 2,
    // which would index past the arrays.
    if (m_a320Data == nullptr || zone < 0 || zone > 2) {
        return;
    }
    // Zones use the even entries of m_zones: zone 0 takes entry 0, zone 1 entry 2 and zone 2 entry
    // 4.
    m_zones[2 * zone].Draw(m_a320Data->zones[zone].temperature, m_a320Data->zoneTrimValve[zone],
                           static_cast<int>(m_hotAirColour));
}

void A320_Cond::DrawValue(gdi::Point at, float value, int status)
{
    m_a320Surface->DrawNumberRecord(NumberOnBlack(at, value, status, 0, colour::Black));
}

// Uses the colour and surface as Update left them and checks neither, so it belongs after Update's
// null check and colour choice.
void A320_Cond::DrawForwardCargo(const SdA320CondPageData& d)
{
    A320CondCargoSection& c = m_fwdCargo;
    m_a320Surface->DrawRect(c.box, static_cast<unsigned>(m_airframe.GetLineWidth()), colour::White);
    c.horizontal.Draw(m_hotAirColour);
    c.vertical.Draw(m_hotAirColour);
    c.zone.Draw(d.cargoDuctTemperature, d.cargoTrimValve, static_cast<int>(m_hotAirColour));
    c.valveA.SetState(d.cargoValveAState);
    c.valveB.SetState(d.cargoValveBState);
    // The duct temperature goes out with status 2 while the hot flag is set and 0 otherwise; the
    // cargo temperature below has a fixed status of 0.
    DrawValue(c.value1, d.cargoDuctTemperature, d.cargoDuctHot != 0 ? 2 : 0);
    DrawValue(c.value2, d.cargoTemperature, 0);
    c.label.Draw(colour::White);
}
