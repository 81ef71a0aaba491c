/*
 * Draws one engine's fuel flow per call at a point fixed in OnPlaced, so showing both engines
 * takes two calls, and each call redraws the shared label and unit in the same place. Texts and
 * number are all drawn with the centre flag, so the stored points are centring points.
 */
#include "displays/a320/A320FuelFlow.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"
#include "core/RevisionRegistry.h"

namespace {

// The class file string is the engine-limit item's.
const char* const kSourceRevision = "%Z% KW-P-0023 KW-P-0023 A320EngLim.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02 A320FuelFlow.h $Revision: 1.1 $";

void DrawCentred(BaseDisplay& surface, gdi::Point at, const char* text, gdi::ColorRef colour,
                 std::uint16_t size)
{
    surface.DrawTextRecord(
        TextOnBlack(at, text, colour, static_cast<std::uint16_t>(TextRecord::kCentre | size)));
}

} // namespace

A320FuelFlow::A320FuelFlow() = default;

A320FuelFlow::~A320FuelFlow() = default;

void A320FuelFlow::RegisterRevisions()
{
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
}

void A320FuelFlow::OnPlaced()
{
    ToPixel(20.0, 50.0, m_value[0]);
    ToPixel(80.0, 50.0, m_value[1]);
    ToPixel(30.0, 15.0, m_label);
    ToPixel(65.0, 20.0, m_unit);
    ComputeRect();
}

void A320FuelFlow::Draw(int engine, float value, std::int32_t status, std::uint8_t pounds)
{
    // The engine number indexes the two-element m_value below, so other numbers have to be turned
    // away before anything is drawn.
    if (m_surface == nullptr || (engine != 0 && engine != 1)) {
        return;
    }
    DrawCentred(*m_surface, m_label, "F.F.", DisplayColour::White, TextRecord::kSize213);
    DrawCentred(*m_surface, m_unit, pounds != 0 ? "LBS/HR" : "KG/HR", DisplayColour::Cyan,
                TextRecord::kSize160);
    // Status 1 puts amber crosses in place of the number and returns, so the value is not used;
    // other statuses are passed on with the number.
    if (status == 1) {
        DrawCentred(*m_surface, m_value[engine], " XX ", DisplayColour::Amber, TextRecord::kSize213);
        return;
    }
    m_surface->DrawNumberRecord(NumberOnBlack(m_value[engine], value, status,
                                              NumberRecord::kCentre | NumberRecord::kSize213,
                                              DisplayColour::White));
}
