/*
 * Draws one frame of the cabin pressure page. Update points the inherited draw data at the current
 * record and runs the drawing steps in a fixed order; two of them, the outflow valve and the
 * landing elevation, are this class's overrides.
 */
#include "displays/a320/A320_Press.h"

#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

namespace colour = DisplayColour;

constexpr float kFeetPerMetre = static_cast<float>(Units::kFeetPerMetreShortLegacy);

} // namespace

void A320_Press::Update()
{
    if (m_a320Surface == nullptr || m_a320Record == nullptr) {
        return;
    }
    m_drawData = &m_a320Record->displayOutputs.sd.cabPressPage;
    m_title.DrawTitle("CAB PRESS", true);
    const SdCabPressPageData& d = *m_drawData;
    DrawDeltaP(d);
    DrawCabinVs(d);
    DrawCabinAltitude(d);
    DrawOutline(d);
    DrawOutflowValves(d);
    DrawLandingElevation(d);
    DrawPacks(d);
}

void A320_Press::DrawOutflowValves(const SdCabPressPageData& data)
{
    // "Normal" comes from the first valve position, the pointer from the second.
    const bool normal = data.outflowValve[0] > 0.5f;
    // With positions 0.5 and 0.3 the valve is not normal, because the comparison is strict, and
    // the pointer is drawn from 0.3.
    m_outflow[0].DrawFull(data.outflowValve[1], false, false, normal);
}

void A320_Press::DrawLandingElevation(const SdCabPressPageData& data)
{
    // Outside automatic mode the value, label and mode text are all left out together.
    if (data.outflowAuto == 0) {
        return;
    }
    m_ldgValue.Draw(data.landingElevation * kFeetPerMetre, 0);
    m_ldgLabel.Draw(colour::White);
    // "MAN" here refers to the landing elevation, not the valve: it can appear only while the
    // outflow valve is automatic, and it is green like "AUTO".
    m_ldgMode.DrawString(data.manualLandingElevation != 0 ? "MAN" : "AUTO", TextRecord::kSize213,
                         colour::Green);
}
