/*
 * Draws one frame of the engine page. Update checks the pointers, converts and groups the paired
 * readings, draws the part that is always shown and then picks either the start view or the
 * nacelle view for the foot of the page. Both views and DrawText use m_surface or m_data unchecked
 * and so depend on that test. The positions they draw at were worked out by Initialise, which has
 * to run first.
 */
#include "displays/ecam/DisplayEng.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageDraw.h"
#include "displays/ecam/SdPageSetup.h"

const char* const DisplayEng::kUpdateRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1525 DisplayEngUpdate.cpp $Revision: 1.2 $";

namespace colour = DisplayColour;

namespace {

constexpr std::uint16_t kCentred160 = TextRecord::kCentre | TextRecord::kSize160;
constexpr std::uint8_t kIgniterA = 0x01;
constexpr std::uint8_t kIgniterB = 0x02;
constexpr std::uint8_t kIgnitersAB = 0x04;

// Packs the values of both engines with their statuses into the form TwinDial draws, engine 1
// first and so on the left.
TwinDialReadings Readings(const SdValueStatus& first, const SdValueStatus& second)
{
    return {first.value, first.status, second.value, second.status};
}

} // namespace

// Shared by both views for text that belongs to no item; white is passed as the last colour
// whatever the text colour is.
void DisplayEng::DrawText(gdi::Point point, const char* text, std::uint16_t flags, gdi::ColorRef textColour)
{
    SdPageDraw::DrawText(*m_surface, point, text, textColour, flags, colour::White);
}

void DisplayEng::Update()
{
    if (m_data == nullptr || m_surface == nullptr) {
        return;
    }
    const SdEnginePageData& data = *m_data;
    m_title.DrawTitle("ENGINE", false);

    // Only the value is scaled to psi, and the status goes along unchanged. A reading of 3 becomes
    // 3 * 14.504, about 43.5. The copy is needed because the record is read-only here.
    const SdValueStatus pressure[kEngines] = {
        {data.oil[0].pressure.value * m_oilPressureFactor, data.oil[0].pressure.status},
        {data.oil[1].pressure.value * m_oilPressureFactor, data.oil[1].pressure.status}};
    m_oilQuantity = Readings(data.oil[0].quantity, data.oil[1].quantity);
    m_oilPressure = Readings(pressure[0], pressure[1]);
    m_nacelleTemperature = Readings(data.nacelleTemperature[0], data.nacelleTemperature[1]);

    m_oilQuantityDials.Draw(m_oilQuantity);
    for (int k = 0; k < kEngines; ++k) {
        m_n2[k].Draw(data.n2[k].value, data.n2[k].status);
    }
    m_n2Label.Draw();
    for (int k = 0; k < kEngines; ++k) {
        m_fuelUsed[k].Draw(data.fuelUsed[k].value, data.fuelUsed[k].status);
    }
    m_fuelUsedLabel.Draw();
    m_oilPressureDials.Draw(m_oilPressure);
    for (int k = 0; k < kEngines; ++k) {
        m_oilTemperature[k].Draw(data.oil[k].temperature.value, data.oil[k].temperature.status);
    }
    m_oilTemperatureLabel.Draw();
    for (int k = 0; k < kEngines; ++k) {
        m_n1Vibration[k].Draw(data.vibration[k].n1.value, data.vibration[k].n1.status);
    }
    m_n1VibrationLabel.Draw();
    for (int k = 0; k < kEngines; ++k) {
        m_n2Vibration[k].Draw(data.vibration[k].n2.value, data.vibration[k].n2.status);
    }
    m_n2VibrationLabel.Draw();
    // The N3 row, label included, appears only when the record asks for it; the rows around it do
    // not move.
    if (data.showN3Vibration != 0) {
        for (int k = 0; k < kEngines; ++k) {
            m_n3Vibration[k].Draw(data.vibration[k].n3.value, data.vibration[k].n3.status);
        }
        m_n3VibrationLabel.Draw();
    }

    // One engine in start is enough to switch the view for both, so the nacelle temperatures are
    // hidden for the other engine too.
    if (data.startView[0] != 0 || data.startView[1] != 0) {
        DrawStartView();
    } else {
        DrawNacelleView();
    }
}

void DisplayEng::DrawNacelleView()
{
    // The order matters: the rectangles must be filled after the dials to hide their numbers, and
    // the two labels drawn after the fill so that it cannot cover them.
    m_nacelle.Draw(m_nacelleTemperature);
    // The gauges' numbers are covered: the pointers alone show the temperatures.
    for (const gdi::Rect& rect : m_blanking) {
        m_surface->FillRect(rect, colour::Black);
    }
    DrawText(m_zeroLabel, "0", kCentred160, colour::White);
    DrawText(m_topLabel, "350", kCentred160, colour::White);
}

void DisplayEng::DrawStartView()
{
    const SdEnginePageData& data = *m_data;
    for (int k = 0; k < kEngines; ++k) {
        m_startValve[k].ShowPosition(data.startValveOpen[k] != 0 ? DisplayValve::kVerticalGreen
                                                                 : DisplayValve::kHorizontalGreen);
    }
    for (int k = 0; k < kEngines; ++k) {
        // The blank text stays in place when the status is not 0, so no number is shown for such a
        // reading.
        char text[kStartAirTextSize] = " ";
        if (data.startAirPressure[k].status == 0) {
            // A pressure of three digits keeps its first two.
            const int psi = SdPageSetup::HeldInt(data.startAirPressure[k].value * kPsiPerPascal);
            BoundedFormat(text, kStartAirTextSize, "%d", psi);
        }
        DrawText(m_startAirPoint[k], text, kCentred160, colour::Green);
    }
    for (int k = 0; k < kEngines; ++k) {
        const std::uint8_t ignition = data.ignition[k];
        // Bit 0 is tested first: a code with bits 0 and 1 shows "A" alone.
        if ((ignition & kIgniterA) != 0) {
            DrawText(m_igniterAPoint[k], "A", TextRecord::kSize160, colour::Green);
        } else if ((ignition & kIgniterB) != 0) {
            DrawText(m_igniterBPoint[k], "B", TextRecord::kSize160, colour::Green);
        } else if ((ignition & kIgnitersAB) != 0) {
            DrawText(m_igniterAPoint[k], "A", TextRecord::kSize160, colour::Green);
            DrawText(m_igniterBPoint[k], "B", TextRecord::kSize160, colour::Green);
        }
    }
}
