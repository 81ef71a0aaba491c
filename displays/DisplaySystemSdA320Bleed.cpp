// The A320 BLEED page: a copy of the A320 bleed block, its valve codes in the page's coding,
// the engines' overheat timers and normal flags, the packs and the pack valves.
#include "displays/DisplaySystem.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystemSdA320.h"

namespace {

const char* const kRevision =
    "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdA320Bleed $Revision: 1.2 $ ";

constexpr double kPressureNormal = 27578.607329033926; // Pa, 4 psi
constexpr double kTemperatureShown = 150.0;
constexpr double kHotTimeLimit = 55.0; // s
// Above each temperature the overheat timer grows at the rate beside it.
constexpr double kHotBands[3][2] = {{290.0, 3.0}, {270.0, 2.0}, {255.0, 1.0}};

// The record's open (1) and shut (2) become the horizontal valves' 3 and 4.
std::int32_t HorizontalValveCode(std::int32_t code)
{
    if (code == 1) {
        return 3;
    }
    return code == 2 ? 4 : code;
}

} // namespace

const char* SdA320BleedRevision()
{
    return kRevision;
}

void DisplaySystem::SdBleedPageA320()
{
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = kSdPageBleedA320;
    record->systemDisplay.CopySpan(SystemDisplayDataArea::kA320BleedBlock, &sd.a320BleedPage);
    SdBleedValvesA320();
    SdBleedEngineA320(0);
    SdBleedEngineA320(1);
    SdBleedExtraA320();
}

void DisplaySystem::SdBleedValvesA320()
{
    SdA320BleedPageData& page = record->displayOutputs.sd.a320BleedPage;
    page.hpValve1 = HorizontalValveCode(page.hpValve1);
    page.hpValve2 = HorizontalValveCode(page.hpValve2);
    page.crossbleedValve = HorizontalValveCode(page.crossbleedValve);
}

void DisplaySystem::SdBleedEngineA320(int engine)
{
    SdBleedEngine& out = record->displayOutputs.sd.a320BleedPage.engines[engine];
    const double temperature = out.temperature;
    double rate = 0.0;
    for (const auto& band : kHotBands) {
        if (temperature > band[0]) {
            rate = band[1];
            break;
        }
    }
    sdBleedHotTime[engine] = rate > 0.0 ? sdBleedHotTime[engine] + rate * dt : 0.0;
    out.temperatureNormal = temperature > kTemperatureShown && sdBleedHotTime[engine] < kHotTimeLimit;
    out.pressureNormal = out.pressure > kPressureNormal;
}

void DisplaySystem::SdBleedExtraA320()
{
    SdA320BleedPageData& page = record->displayOutputs.sd.a320BleedPage;
    const SystemDisplayDataArea& systems = record->systemDisplay;
    page.engineAvailable[0] = record->aircraftState.engines[0].engineRunning;
    page.engineAvailable[1] = record->aircraftState.engines[1].engineRunning;
    page.antiIce[0] = systems.a320AntiIce[0];
    page.antiIce[1] = systems.a320AntiIce[1];
    page.packs[0] = systems.a320Packs[0];
    page.packs[1] = systems.a320Packs[1];
    page.packValves[0] = systems.a320PackValves[0];
    page.packValves[1] = systems.a320PackValves[1];
    page.outletPressure = systems.a320PackOutletPressure;
    page.ramAirValve = systems.a320RamAirValve;
}
