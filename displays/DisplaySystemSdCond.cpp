// The COND page of the SD: zone and duct temperatures of the zone temperature control, the
// hot-air and cold-air states and the bleed supply of the packs.
#include "displays/DisplaySystem.h"

#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

// Copies the zone temperature control's output to condPage and adds the bleed supply. SdCondPage
// tests the record and then calls SdCondBleed, which relies on that test. Temperatures and trim
// valves depend on one written flag, while the hot-air valve states and the bleed data are copied
// whatever it says.
const char* const kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdCond $Revision: 1.3 $ ";

constexpr int kPageCode = 14;
constexpr float kNotValid = -1.0f;
// The hot-air supply of an engine is normal below 300 degrees and above 4 psi.
constexpr float kBleedTemperatureLimit = 300.0f;
constexpr double kBleedPressureMinimum = 27578.607329033926;
constexpr int kSelectorColdOpen = 7;
constexpr int kSelectorColdClosed = 0;
constexpr int kSelectorOne = 1;

} // namespace

void DisplaySystem::RegisterSdCondVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kRevision});
}

void DisplaySystem::SdCondPage()
{
    if (!record) {
        return;
    }
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = kPageCode;
    SdCondPageData& page = sd.condPage;
    const EcsOutput& ecs = record->autoflight.ecsOutput;
    const bool valid = ecs.zoneTemperaturesWritten != 0;

    for (int z = 0; z < 6; ++z) {
        page.compartmentTemperature[z] = valid ? static_cast<float>(ecs.zoneTemperature[z]) : kNotValid;
    }
    // Passed on beside the values because -1 could also be a real temperature; the flag tells the
    // two apart.
    page.sourceValid = ecs.zoneTemperaturesWritten;
    for (int d = 0; d < 9; ++d) {
        page.zone[d].temperature = valid ? static_cast<float>(ecs.ductTemperature[d]) : kNotValid;
    }
    for (int d = 0; d < 9; ++d) {
        // Trim positions fall back to -1 by the same flag as the temperatures, although they are
        // not temperatures.
        page.zone[d].trimValve = valid ? static_cast<float>(ecs.trimValvePosition[d]) : kNotValid;
    }
    page.hotAirValve1State = ecs.hotAirValveState[0];
    page.hotAirValve2State = ecs.hotAirValveState[1];
    page.crossfeedValveState = ecs.hotAirValveState[2];
    SdCondBleed();
}

void DisplaySystem::SdCondBleed()
{
    SdCondPageData& page = record->displayOutputs.sd.condPage;
    for (int e = 0; e < 2; ++e) {
        const BleedSideMonitor& monitor = record->autoflight.bleedSideMonitor[e];
        SdBleedEngine& out = page.hotAir[e];
        out.temperature = monitor.temperature;
        out.pressure = monitor.pressureAboveAmbient;
        // Tests the value just copied, so the copy has to come first. The limit is higher than on
        // the BLEED page: 290 degrees is normal here and not normal there.
        out.temperatureNormal = out.temperature < kBleedTemperatureLimit ? 1 : 0;
        out.pressureNormal = out.pressure > kBleedPressureMinimum ? 1 : 0;
    }
    const EcsOutput& ecs = record->autoflight.ecsOutput;
    page.leftManifoldNormal = ecs.hotAirSupplied1;
    page.rightManifoldNormal = ecs.hotAirSupplied2;
    page.coldAirNormal = record->autoflight.airSystemFlags.pack1Flowing;
    const std::int32_t selector = record->panels.zone7Step;
    // At most one of the three selector flags is set: 7 gives open, 0 closed and 1 the third flag.
    // A value such as 3 leaves all of them at 0.
    page.coldValveOpen = selector == kSelectorColdOpen ? 1 : 0;
    page.coldValveClosed = selector == kSelectorColdClosed ? 1 : 0;
    page.cabinSelectorOne = selector == kSelectorOne ? 1 : 0;
}
