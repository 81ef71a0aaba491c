// The A320 HYD page: one draw from the page data.
#include "displays/a320/Hyd.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/record/SdA320HydPageData.h"
#include "displays/ecam/SdPageSetup.h"

#include <cstring>

namespace colour = DisplayColour;

// Draws one frame of the HYD page from its data block. Update returns early without a surface or
// data, then draws the title, system lines, pressures, names, engine numbers, pumps, RAT, output
// triangles and PTU in that order. The pressurised flags are worked out once and shared by the
// names, the output triangles and the yellow pump triangle, so these agree within a frame.
static_assert(sizeof(HydSysLine::HydSystemStatus) == sizeof(SdHydSystemData));

namespace {

constexpr int kCentred213 = TextRecord::kCentre | TextRecord::kSize213;

} // namespace

double Hyd::ShownPressure(float bar) const
{
    // The limit of 20 is applied after rounding to tens. 206.8 bar is about 2999.4 PSI and shows
    // 3000; 1 bar is 14.5, rounds to 10 and shows 0; 1.3 bar is about 18.9, rounds to 20 and stays
    // 20.
    const float psi = bar * m_psiPerBar;
    const double shown = SdPageSetup::HeldInt(psi / 10.0 + 0.5) * 10.0;
    return shown < 20.0 ? 0.0 : shown;
}

void Hyd::DrawCentred(SdText& text, const char* string, gdi::ColorRef textColour)
{
    text.DrawString(string, kCentred213, textColour);
}

void Hyd::DrawName(int system, const char* name, bool pressurised)
{
    m_surface->DrawTextRecord(TextOnBlack(m_labelPoints[system], name,
                                          pressurised ? colour::White : colour::Amber, kCentred213,
                                          colour::White));
}

void Hyd::DrawElecPump(SdText& elec, SdText& ovht, bool overheat)
{
    if (overheat) {
        DrawCentred(elec, "ELEC", colour::Amber);
        DrawCentred(ovht, "OVHT", colour::Amber);
    } else {
        DrawCentred(elec, "ELEC", colour::White);
    }
}

void Hyd::Update()
{
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdA320HydPageData& data = *m_data;

    m_title.DrawTitle("HYD", true);

    constexpr bool kValve[kSystemCount] = {true, false, true};
    for (int i = 0; i < kSystemCount; ++i) {
        HydSysLine::HydSystemStatus status;
        // The record is copied byte for byte into the item's own status type. The static_assert
        // above compares only the sizes, so a change in the order of fields in either struct must
        // be matched in the other by hand.
        std::memcpy(&status, &data.systems[i], sizeof status);
        m_lines[i].DrawA320(status, kValve[i]);
    }

    for (int i = 0; i < kSystemCount; ++i) {
        const SdHydSystemData& system = data.systems[i];
        m_pressures[i].Draw(ShownPressure(system.pressure), system.pressureStatus);
    }

    const bool pressurised[kSystemCount] = {
        data.systems[0].pressurised != 0, data.systems[1].pressurised != 0, data.systems[2].pressurised != 0};
    DrawName(0, "GREEN", pressurised[0]);
    DrawName(1, "BLUE", pressurised[1]);
    DrawName(2, "YELLOW", pressurised[2]);
    m_unitsLabels[0].Draw(colour::Cyan);
    m_unitsLabels[1].Draw(colour::Cyan);

    DrawCentred(m_engineLabels[0], "1", data.engineRunning[0] != 0 ? colour::White : colour::Amber);
    DrawCentred(m_engineLabels[1], "2", data.engineRunning[1] != 0 ? colour::White : colour::Amber);

    DrawElecPump(m_texts[BlueElec], m_texts[BlueOvht], data.blueElecPumpOvht != 0);
    DrawElecPump(m_texts[YellowElec], m_texts[YellowOvht], data.yellowElecPumpOvht != 0);
    // The YELLOW record's second byte: the electric pump running.
    if (data.systems[2].elecPumpRunning != 0) {
        // The triangle keeps its direction between frames, so both branches set it before drawing.
        m_yellowPumpTriangle.SetDirection(SystemTriangle::kFilledLeft);
        m_yellowPumpTriangle.Draw(pressurised[2] ? colour::Green : colour::Amber);
    } else {
        m_yellowPumpTriangle.SetDirection(SystemTriangle::kOutlineLeft);
        m_yellowPumpTriangle.Draw(colour::White);
    }

    DrawCentred(m_texts[Rat], "RAT", colour::White);
    // The order of the tests gives the priority: flags 1 and 2 together are amber, flag 1 alone is
    // green, and flag 0 counts only when flag 1 is clear. Flags {1, 0, 1} thus give the white
    // outline. With flags 0 and 1 both clear, only the "RAT" text is drawn.
    if (data.ratFlags[1] != 0 && data.ratFlags[2] != 0) {
        m_ratTriangle.SetDirection(SystemTriangle::kFilledRight);
        m_ratTriangle.Draw(colour::Amber);
    } else if (data.ratFlags[1] != 0) {
        m_ratTriangle.SetDirection(SystemTriangle::kFilledRight);
        m_ratTriangle.Draw(colour::Green);
    } else if (data.ratFlags[0] != 0) {
        m_ratTriangle.SetDirection(SystemTriangle::kOutlineRight);
        m_ratTriangle.Draw(colour::White);
    }

    for (int i = 0; i < kSystemCount; ++i) {
        m_outputTriangles[i].SetDirection(pressurised[i] ? SystemTriangle::kFilledUp
                                                         : SystemTriangle::kOutlineUp);
        m_outputTriangles[i].Draw(pressurised[i] ? colour::Green : colour::Amber);
    }

    // Flag 1 wins over flag 2, and flag 2 over flag 0; with none set the state is 4. Flags {1, 0,
    // 1} give 3, not 1.
    const int ptu = data.ptuFlags[1] != 0 ? 2 : data.ptuFlags[2] != 0 ? 3 : data.ptuFlags[0] != 0 ? 1 : 4;
    m_ptu.Draw(ptu);
}
