// The HYD page: one draw from the page data.
#include "displays/ecam/DisplayHydraulics.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/record/SdHydPageData.h"
#include "displays/ecam/SdPageSetup.h"

#include <cstring>

namespace colour = DisplayColour;

// Update copies the bytes of one structure into the other. The check compares sizes alone, so the
// fields must also keep the same order and types on both sides.
static_assert(sizeof(HydSysLine::HydSystemStatus) == sizeof(SdHydSystemData));

double DisplayHydraulics::ShownPressure(float bar)
{
    // The product is held in single precision before the rounding. For 210 bar it is about 3045.8;
    // a tenth of that plus 0.5 is about 305.1, which gives 305 and a shown 3050.
    const float psi = bar * kPsiPerBar;
    return SdPageSetup::HeldInt(psi / 10.0 + 0.5) * 10.0;
}

void DisplayHydraulics::DrawName(int line, const char* name, bool pressurised)
{
    m_surface->DrawTextRecord(TextOnBlack(m_labelPoints[line], name,
                                          pressurised ? colour::White : colour::Amber,
                                          TextRecord::kCentre | TextRecord::kSize213, colour::White));
}

void DisplayHydraulics::Update()
{
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdHydPageData& data = *m_data;

    m_title.DrawTitle("HYD", true);

    for (int i = 0; i < kLineCount; ++i) {
        // Each line has its own entry in the page data, the second GREEN line included: it takes
        // its status from entry 3.
        HydSysLine::HydSystemStatus status;
        std::memcpy(&status, &data.systems[i], sizeof status);
        m_lines[i].Draw(status);
    }

    for (int i = 0; i < kSystemCount; ++i) {
        const SdHydSystemData& system = data.systems[i];
        m_pressures[i].Draw(ShownPressure(system.pressure), system.pressureStatus);
    }

    // Both GREEN names take their colour from entry 0, so they change between white and amber
    // together, whatever entry 3 holds.
    const bool green = data.systems[0].pressurised != 0;
    DrawName(0, "GREEN", green);
    DrawName(1, "BLUE", data.systems[1].pressurised != 0);
    DrawName(2, "YELLOW", data.systems[2].pressurised != 0);
    DrawName(3, "GREEN", green);
    m_units.Draw(colour::Cyan);

    for (int i = 0; i < kSystemCount; ++i) {
        m_triangles[i].Draw(data.systems[i].pressurised != 0 ? colour::Green : colour::Amber);
    }

    m_engineLabels[0].Draw(data.engineAvailable[0] != 0 ? colour::White : colour::Amber);
    m_engineLabels[1].Draw(data.engineAvailable[1] != 0 ? colour::White : colour::Amber);
}
