// The A320 ENGINE page: one draw from the page data.
#include "displays/a320/CA320SdEng.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/TextFunctions.h"
#include "core/record/SdA320EnginePageData.h"
#include "displays/ecam/SdPageDraw.h"
#include "displays/ecam/SdPageSetup.h"

namespace colour = DisplayColour;

namespace {

constexpr std::uint16_t kCentred213 = TextRecord::kCentre | TextRecord::kSize213;
constexpr std::uint16_t kCentred160 = TextRecord::kCentre | TextRecord::kSize160;
// Pa to psi.
constexpr double kPsiPerPascal = 1.4504e-4;

} // namespace

// Uses the surface without a test; the public entry points, Update and DrawVibration, check it
// before anything gets here.
void CA320SdEng::DrawText(gdi::Point point, const char* text, gdi::ColorRef textColour, std::uint16_t flags)
{
    SdPageDraw::DrawText(*m_surface, point, text, textColour, flags, colour::White);
}

void CA320SdEng::DrawBracket(int bracket)
{
    m_surface->DrawLine(m_brackets[bracket][0], 1, colour::White);
    m_surface->DrawLine(m_brackets[bracket][1], 1, colour::White);
}

// Makes its own null checks because it can be called without going through Update. The argument
// must point to two consecutive entries, one per engine.
void CA320SdEng::DrawVibration(const SdEngineVibration* vibration)
{
    if (m_surface == nullptr || vibration == nullptr) {
        return;
    }
    for (int k = 0; k < 2; ++k) {
        m_n1Vibrations[k].Draw(vibration[k].n1.value, vibration[k].n1.status);
    }
    // One heading split over two points: VIB stands above the first engine's value and (N1) above
    // the second's, reading across the bracket between them.
    DrawText(m_vibN1Points[0], "VIB", colour::Green, kCentred213);
    DrawText(m_vibN1Points[1], "(N1)", colour::Green, kCentred213);
    for (int k = 0; k < 2; ++k) {
        m_n2Vibrations[k].Draw(vibration[k].n2.value, vibration[k].n2.status);
    }
    DrawText(m_vibN2Points[0], "VIB", colour::Green, kCentred213);
    DrawText(m_vibN2Points[1], "(N2)", colour::Green, kCentred213);
    DrawBracket(N1Bracket);
    DrawBracket(N2Bracket);
}

void CA320SdEng::DrawFilters(const SdA320EnginePageData& data)
{
    DrawText(m_oilFilterPoint, "OIL  FILTER", colour::Green, kCentred213);
    DrawText(m_fuelFilterPoint, " F. FILTER", colour::Green, kCentred213);
    // The titles are always drawn, while each CLOG depends on its own flag, so one filter on one
    // engine can be marked alone.
    if (data.fuelFilterClog[0] != 0) {
        DrawText(m_fuelFilterClogPoints[0], "CLOG", colour::Amber, kCentred213);
    }
    if (data.fuelFilterClog[1] != 0) {
        DrawText(m_fuelFilterClogPoints[1], "CLOG", colour::Amber, kCentred213);
    }
    if (data.oilFilterClog[0] != 0) {
        DrawText(m_oilFilterClogPoints[0], "CLOG", colour::Amber, kCentred213);
    }
    if (data.oilFilterClog[1] != 0) {
        DrawText(m_oilFilterClogPoints[1], "CLOG", colour::Amber, kCentred213);
    }
    DrawBracket(OilFilterBracket);
    DrawBracket(FuelFilterBracket);
}

void CA320SdEng::DrawStartView(const SdA320EnginePageData& data)
{
    for (int k = 0; k < 2; ++k) {
        m_startValves[k].ShowPosition(data.startValveOpen[k] != 0 ? DisplayValve::kHorizontalGreen
                                                                  : DisplayValve::kVerticalGreen);
    }
    for (int k = 0; k < 2; ++k) {
        const SdValueStatus& air = data.startAirPressure[k];
        // A field of three: at most two characters.
        char text[3];
        gdi::ColorRef textColour = colour::Green;
        // Status 0 gives a green figure and 2 an amber one; any other status leaves a blank, so
        // the value is not shown at all.
        if (air.status == 0 || air.status == 2) {
            // The record holds pascals: 275000 times 1.4504e-4 is about 39.9, which HeldInt then
            // turns into a whole number for the %d.
            BoundedFormat(text, sizeof text, "%d", SdPageSetup::HeldInt(air.value * kPsiPerPascal));
            textColour = air.status == 0 ? colour::Green : colour::Amber;
        } else {
            BoundedCopy(text, " ", static_cast<int>(sizeof text));
        }
        DrawText(m_startAirPoints[k], text, textColour, kCentred160);
    }
    for (int k = 0; k < 2; ++k) {
        const std::uint8_t ignition = data.ignition[k];
        // The lowest set bit wins. 0x01 shows A, 0x02 shows B and 0x04 shows both, but 0x03 shows
        // A alone because b needs a to be false, and 0x05 does the same.
        const bool a = (ignition & 0x01) != 0;
        const bool b = !a && (ignition & 0x02) != 0;
        const bool both = !a && !b && (ignition & 0x04) != 0;
        if (a || both) {
            DrawText(m_igniterPoints[k][0], "A", colour::Green, TextRecord::kSize160);
        }
        if (b || both) {
            DrawText(m_igniterPoints[k][1], "B", colour::Green, TextRecord::kSize160);
        }
    }
    DrawText(m_ignPoint, "IGN", colour::White, kCentred160);
    // The first valve's line width serves the ducts of both engines, so the lines match the valve
    // symbols as long as the two valves are the same size.
    const unsigned width = static_cast<unsigned>(m_startValves[0].GetLineWidth());
    for (const DisplayLine& duct : m_ducts) {
        m_surface->DrawLine(duct, width, colour::Green);
    }
}

void CA320SdEng::Update()
{
    // DrawFilters and DrawStartView rely on this check and make none of their own.
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdA320EnginePageData& data = *m_data;

    // Has to come before SetLabels below, which reads m_fuelUnit; any non-zero flag selects
    // pounds.
    BoundedCopy(m_fuelUnit, data.fuelInPounds != 0 ? "LBS" : "KG", kFuelUnitSize);
    m_title.DrawTitle("ENGINE", true);
    m_surface->DrawLine(m_divider, static_cast<unsigned>(m_dividerWidth), colour::White);

    for (int k = 0; k < 2; ++k) {
        m_fuelUsed[k].Draw(data.fuelUsed[k].value, data.fuelUsed[k].status);
    }
    m_fuelUsedLabel.SetLabels("F.USED", m_fuelUnit);
    m_fuelUsedLabel.Draw();

    m_oilQuantityLabel.Draw();
    for (int k = 0; k < 2; ++k) {
        // The readings keep their own status, which goes to the dial with the value; the white
        // passed here is the same for both engines and for the pressure dials.
        const SdValueStatus& q = data.oil[k].quantity;
        m_oilQuantityDials[k].DrawInColour({q.value, q.status}, colour::White);
    }
    m_oilPressureLabel.Draw();
    for (int k = 0; k < 2; ++k) {
        const SdValueStatus& p = data.oil[k].pressure;
        m_oilPressureDials[k].DrawInColour({p.value, p.status}, colour::White);
    }

    DrawVibration(data.vibration);
    DrawFilters(data);

    for (int k = 0; k < 2; ++k) {
        m_oilTemperatures[k].Draw(data.oil[k].temperature.value, data.oil[k].temperature.status);
    }
    m_oilTemperatureLabel.Draw();

    // The start view and the nacelle temperatures share the same area of the page, so just one is
    // drawn. A flag from either engine switches both engines to the start view.
    if (data.startView[0] != 0 || data.startView[1] != 0) {
        DrawStartView(data);
    } else {
        for (int k = 0; k < 2; ++k) {
            m_nacelleTemperatures[k].Draw(data.nacelleTemperature[k].value,
                                          data.nacelleTemperature[k].status);
        }
        m_nacelleLabel.Draw();
    }
}
