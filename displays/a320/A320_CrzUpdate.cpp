/*
 * Draws one frame of the A320 cruise page from the A320 record. The titles, engine values,
 * vibration and cabin figures are read from that record directly, while the contained cruise part
 * is given a local copy in the A330 record type for its rate indicator, delta-P and landing
 * elevation. The zone temperatures are repacked by hand for the fuselage item.
 */
#include "displays/a320/A320_Crz.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/DisplayLine.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/items/SdFusalage.h"

#include <cstring>

namespace {

namespace colour = DisplayColour;

// The copy in Update takes the size of the A330 record from the A320 one, so equal sizes keep it
// within the source. Only the size is checked here: a change to the order of fields in either
// record has to be matched by hand.
static_assert(sizeof(SdA320CruisePageData) == sizeof(SdCruisePageData),
              "the A320 record has the layout of the A330 one");

} // namespace

void A320_Crz::Update()
{
    if (m_a320Surface == nullptr || m_a320Record == nullptr) {
        return;
    }
    m_a320Data = &m_a320Record->displayOutputs.sd.a320CruisePage;
    const SdA320CruisePageData& d = *m_a320Data;
    // The cruise part's steps read the same bytes through the A330 record.
    SdCruisePageData cruise;
    // Copying the bytes, rather than casting the pointer, gives a real object of the other type
    // and avoids breaking the language's aliasing rules.
    std::memcpy(&cruise, &d, sizeof cruise);

    m_airTitle.DrawTitle("AIR", true);
    m_engineTitle.DrawTitle("ENG", true);
    m_a320Surface->DrawLine({m_divider[0].x, m_divider[0].y, m_divider[1].x, m_divider[1].y},
                            static_cast<unsigned>(m_engineTitle.GetThickLineWidth()), colour::White);
    for (CenterDash& label : m_engineLabels) {
        label.Draw();
    }
    for (int k = 0; k < kEngines; ++k) {
        m_fuelUsed[k].Draw(d.fuelUsed[k].value, d.fuelUsed[k].status);
    }
    for (int k = 0; k < kEngines; ++k) {
        m_oilQuantity[k].Draw(d.oil[k].quantity.value, d.oil[k].quantity.status);
    }
    DrawVibration(d.vibration);
    m_cruise.DrawCabinRateIndicator(cruise);
    DrawCabin(d);
    m_cruise.DrawDeltaP(cruise);
    m_cruise.DrawLandingElevation(cruise);

    const float* t = d.zoneTemperature;
    CabinTemperatures zones;
    // The four temperatures are taken by position, cockpit first and aft last, each with a zero
    // beside it, since the source array holds bare floats.
    zones.cockpit = {t[0], 0};
    zones.forward = {t[1], 0};
    zones.mid = {t[2], 0};
    zones.aft = {t[3], 0};
    m_cruise.GetFuselage().DrawA320(zones);
}

void A320_Crz::DrawCabin(const SdA320CruisePageData& data)
{
    const SdValueStatus& rate = data.press.cabinVs;
    const SdValueStatus& altitude = data.press.cabinAltitude;
    m_cabinVsLabel.Draw(colour::White);
    m_cabinVsUnits.Draw(colour::Cyan);
    // Status 4 leaves the number out while its label and units stay on the page; the altitude
    // below follows the same rule. DrawConverted takes the status before the value, the reverse of
    // Draw.
    if (rate.status != 4) {
        m_cabinVsValue.DrawConverted(Units::kFpmPerMpsLegacy, rate.status, rate.value);
    }
    m_cabinAltLabel.Draw(colour::White);
    m_cabinAltUnits.Draw(colour::Cyan);
    if (altitude.status != 4) {
        m_cabinAltValue.DrawConverted(Units::kFeetPerMetreLegacy, altitude.status, altitude.value);
    }
}
