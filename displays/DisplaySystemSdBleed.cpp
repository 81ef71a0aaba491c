// The SD BLEED page: the air source table, the packs, both engines' bleed monitors and the
// valve codes of the pneumatic model, passed through from the record.
#include "displays/DisplaySystem.h"

#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

// Fills bleedPage afresh from the record at each call; no page value carries over from the call
// before. SdBleedPage tests the record pointer once and then leans on helpers that do not test it
// again: AirSource for the ducts, BleedValveState for the valves, CopyPack and CopyMonitor for the
// packs and engines. Most of the data is only narrowed to float, while the valve codes, the flow
// flags and the normal flags are worked out here.
const char* const kSourceRevision =
    "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdBleed $Revision: 1.3 $ ";

constexpr int kPageCode = 7;
constexpr double kBleedTemperatureLimit = 275.0;             // deg C
constexpr double kBleedPressureMinimum = 27578.607329033926; // Pa, 4 psi
constexpr int kValveInTransit = 10;

// Commanded and position bytes of the valves 0 to 7; valve 8 is the ram-air valve.
constexpr std::uint8_t BleedValveStatus::*kValveCommand[8] = {
    &BleedValveStatus::engBleedValveCommand1, &BleedValveStatus::engBleedValveCommand2,
    &BleedValveStatus::hpValveCommand1,       &BleedValveStatus::hpValveCommand2,
    &BleedValveStatus::apuBleedAvailable,     &BleedValveStatus::crossbleedCommand,
    &BleedValveStatus::packValveCommand1,     &BleedValveStatus::packValveCommand2};
// Has to stay in step with kValveCommand, as BleedValveState compares the same index in both
// tables. Index 4, for example, sets apuBleedAvailable against apuBleedValveOpen.
constexpr std::uint8_t BleedValveStatus::*kValvePosition[8] = {
    &BleedValveStatus::engBleedValveOpen1, &BleedValveStatus::engBleedValveOpen2,
    &BleedValveStatus::hpValveOpen1,       &BleedValveStatus::hpValveOpen2,
    &BleedValveStatus::apuBleedValveOpen,  &BleedValveStatus::crossbleedOpen,
    &BleedValveStatus::packValveOpen1,     &BleedValveStatus::packValveOpen2};

// Entry i of the air source table: the engine bleeds, the APU bleed, both manifolds, the pack
// inlets and the cabin supply.
BleedSource AirSource(const GenericSimSharedMemory& record, int i)
{
    const AircraftStateArea& state = record.aircraftState;
    const AutoflightInterfaceArea& air = record.autoflight;
    switch (i) {
    case 0:
    case 1:
    case 2:
    case 3:
        return state.bleedSources[i];
    case 4:
        return {state.bleedLeftManifoldTemperature, state.bleedLeftManifoldPressure,
                state.bleedLeftManifoldFlow};
    case 5:
        // The flow of the right manifold comes from the autoflight area, unlike its temperature
        // and pressure and unlike the left side.
        return {state.bleedRightManifoldTemperature, state.bleedRightManifoldPressure,
                air.bleedRightManifoldFlow};
    case 6:
    case 7:
        // Indexes 6 and 7 become pack inlets 0 and 1.
        return air.packInletSources[i - 6];
    default:
        // Takes index 8 and whatever else falls outside 0 to 7, so a wrong index never reads past
        // an array.
        return air.cabinSupplySource;
    }
}

void CopyPack(const PackOutputRecord& source, SdBleedPack& pack)
{
    pack.bypassValve = static_cast<float>(source.bypassValve);
    pack.flow = static_cast<float>(source.flow);
    pack.compressorTemperature = static_cast<float>(source.compressorTemperature);
    pack.outletTemperature = static_cast<float>(source.outletTemperature);
}

void CopyMonitor(const BleedSideMonitor& source, SdBleedEngine& engine)
{
    const float temperature = source.temperature;
    const float pressure = source.pressureAboveAmbient;
    engine.temperature = temperature;
    engine.pressure = pressure;
    // Both limits are strict: exactly 275.0 already counts as not normal. A NaN reading gives 0 in
    // both flags, because comparisons with NaN are false.
    engine.temperatureNormal = temperature < kBleedTemperatureLimit ? 1 : 0;
    engine.pressureNormal = pressure > kBleedPressureMinimum ? 1 : 0;
}

} // namespace

void DisplaySystem::RegisterSdBleedVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision});
}

// Turns command and position into a drawing code. A crossbleed valve commanded open but still
// closed gives 10, and 3 once it is open; a pack valve closed on both counts gives 2. The record
// must not be null here.
int DisplaySystem::BleedValveState(int valve) const
{
    // Guards the two member tables against a bad index; such a valve is reported as in transit.
    if (valve < 0 || valve >= SdBleedPageData::kValveCount) {
        return kValveInTransit;
    }
    const AutoflightInterfaceArea& air = record->autoflight;
    // Indexes 0 to 7 go through the tables. The ram-air valve has no entry there and keeps its
    // command in byte 0 and its position in byte 1.
    const bool commanded = valve < 8 ? air.bleedValves.*kValveCommand[valve] != 0 : air.ramAirValve[0] != 0;
    const bool open = valve < 8 ? air.bleedValves.*kValvePosition[valve] != 0 : air.ramAirValve[1] != 0;
    if (commanded != open) {
        return kValveInTransit;
    }
    // The HP and crossbleed valves lie on horizontal ducts.
    const bool horizontal = valve == 2 || valve == 3 || valve == 5;
    if (horizontal) {
        return open ? 3 : 4;
    }
    return open ? 1 : 2;
}

void DisplaySystem::SdBleedPage()
{
    if (record == nullptr) {
        return;
    }
    SdBleedPageData& page = record->displayOutputs.sd.bleedPage;
    const AircraftStateArea& state = record->aircraftState;
    const AutoflightInterfaceArea& air = record->autoflight;
    // The automatic page choice reads this code back to learn which page is up, as in AutoDoorPage
    // and AutoWheelPage.
    record->displayOutputs.sd.pageCode = kPageCode;
    for (int i = 0; i < SdBleedPageData::kDuctCount; ++i) {
        const BleedSource source = AirSource(*record, i);
        page.duct[i].value = static_cast<float>(source.temperature);
        page.duct[i].pressure = static_cast<float>(source.pressure);
        // Only a flow above zero sets the flag; zero or reverse flow leaves the duct at 0.
        page.duct[i].flag = source.flow > 0.0 ? 1 : 0;
    }
    for (int i = 0; i < SdBleedPageData::kValveCount; ++i) {
        page.valvePosition[i] = BleedValveState(i);
    }
    for (int p = 0; p < 2; ++p) {
        CopyPack(air.packOutputs[p], page.pack[p]);
    }
    for (int e = 0; e < 2; ++e) {
        CopyMonitor(air.bleedSideMonitor[e], page.engine[e]);
    }
    page.ductOverpressure[0] = air.airSystemFaults.bleedOverpressure1;
    page.ductOverpressure[1] = air.airSystemFaults.bleedOverpressure2;
    page.apuShown = air.apuBleedReady;
    page.groundShown = air.apuBleedSpare;
    // Both weight-on-wheels flags must be set, so one wheel on the ground is not enough.
    page.onGround = state.weightOnWheels1 != 0 && state.weightOnWheels2 != 0 ? 1 : 0;
    page.engineAvailable[0] = state.engine1Running;
    page.engineAvailable[1] = state.engine2Running;
    page.antiIce[0] = air.airSystemFlags.wingAiValve1;
    page.antiIce[1] = air.airSystemFlags.wingAiValve2;
}
