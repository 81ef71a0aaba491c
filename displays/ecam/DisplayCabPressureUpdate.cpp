/*
 * Draws the page once from the shared record: the title first, then seven parts in a fixed order,
 * each taking its values from the page data passed to it. The parts rely on Initialise having
 * placed the items. They do not test for null themselves, so the check in Update guards them all.
 */
#include "displays/ecam/DisplayCabPressure.h"

#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>

namespace {

namespace colour = DisplayColour;

constexpr float kFeetPerMetre = static_cast<float>(Units::kFeetPerMetreShortLegacy);

// DrawOutline copies sizeof(CabPressPageData) bytes out of the page data, so a larger view would
// read past its end. Only the size is checked here; the field layouts must be kept in step by
// hand.
static_assert(sizeof(CabPressPageData) <= sizeof(SdCabPressPageData),
              "the outline reads no further than the page data");

} // namespace

void DisplayCabPressure::Update()
{
    if (m_surface == nullptr || m_record == nullptr) {
        return;
    }
    m_drawData = &m_record->displayOutputs.sd.cabPressPage;
    m_title.DrawTitle("CAB PRESS", true);
    // The A330 page runs its own parts; the A320 page has an Update of its own.
    const SdCabPressPageData& d = *m_drawData;
    // The qualified names switch off virtual dispatch, so an override in a derived page is not
    // reached from here.
    DisplayCabPressure::DrawDeltaP(d);
    DisplayCabPressure::DrawCabinVs(d);
    DisplayCabPressure::DrawCabinAltitude(d);
    DisplayCabPressure::DrawOutline(d);
    DisplayCabPressure::DrawOutflowValves(d);
    DisplayCabPressure::DrawLandingElevation(d);
    DisplayCabPressure::DrawPacks(d);
}

void DisplayCabPressure::DrawDeltaP(const SdCabPressPageData& data)
{
    m_deltaP.Draw(data.deltaP.value, data.deltaP.status);
}

void DisplayCabPressure::DrawCabinVs(const SdCabPressPageData& data)
{
    m_cabinVs.Draw(data.cabinVs.value, data.cabinVs.status);
}

void DisplayCabPressure::DrawCabinAltitude(const SdCabPressPageData& data)
{
    m_cabinAltitude.Draw(data.cabinAltitude.value, data.cabinAltitude.status);
}

void DisplayCabPressure::DrawOutline(const SdCabPressPageData& data)
{
    // The outline's own view of the same bytes.
    CabPressPageData outline;
    // Copying the bytes avoids reading one type through a pointer to another, which the language
    // does not allow.
    std::memcpy(&outline, &data, sizeof outline);
    m_outline.Draw(outline);
}

void DisplayCabPressure::DrawOutflowValves(const SdCabPressPageData& data)
{
    // One flag puts both valves into manual together.
    const bool manual = data.outflowAuto == 0;
    m_outflow[0].DrawWithManual(data.outflowValve[0], manual);
    m_outflow[1].DrawWithManual(data.outflowValve[1], manual);
}

void DisplayCabPressure::DrawLandingElevation(const SdCabPressPageData& data)
{
    m_ldgLabel.Draw(colour::White);
    m_ldgMode.DrawString(data.manualLandingElevation != 0 ? "MAN" : "AUTO", TextRecord::kSize213,
                         colour::Green);
    // Converted from metres to match the FT unit set in PlaceLandingElevation.
    m_ldgValue.Draw(data.landingElevation * kFeetPerMetre, 0);
}

void DisplayCabPressure::DrawPacks(const SdCabPressPageData& data)
{
    for (int i = 0; i < kPacks; ++i) {
        m_packs[i].label.Draw(colour::White);
        m_packs[i].arrow.Draw(data.packFlow[i] != 0 ? colour::Green : colour::White);
    }
}
