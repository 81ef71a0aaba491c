// The SD ENGINE page: bleed duct pressures, N2, fuel used, oil and vibration of both engines
// from the engine computers on bus 3, the nacelle temperatures, starter and ignition.
#include "displays/DisplaySystem.h"

#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

// Reads engine values from bus 3 and gives each a status, using EngineSlot as the common gate for
// source and validity. SdEnginePage runs the parts in a fixed order, because SdEngineIgnition
// needs the N2 that SdEngineN2 has just stored in sdEngineN2. Values with an invalid slot stay as
// last shown and change only their status. The igniter choice, the previous start state, N2 and
// fuel used live in members and carry over from call to call. SdEngineFuelUsed also serves the
// FUEL page, which adds up the stored figures.
const char* const kSourceRevision =
    "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdEngine $Revision: 1.3 $ ";

constexpr int kPageCode = 6;
constexpr int kFirstEngineLri = 54; // engine e on LRI 54 + e, slot e
constexpr int kStatusNormal = 0;
constexpr int kStatusNotAvailable = 1;
constexpr int kStatusRed = 3;
// Oil pressure below which a running engine's pressure is red.
constexpr double kLowOilPressure = 4.826256282580937;
constexpr double kStarterCutOutN2 = 50.0;
constexpr double kEngineStoppedN2 = 2.0;
// Ignition codes.
constexpr std::uint8_t kIgnitionNone = 0;
constexpr std::uint8_t kIgniterA = 1;
constexpr std::uint8_t kIgniterB = 2;
constexpr std::uint8_t kIgnitionBoth = 4;

// The slot of engine e's signal on bus 3, or null when it is not valid.
const BusSlot* EngineSlot(KWP0001_02_ArincBus* bus, int signal, int engine)
{
    if (bus == nullptr) {
        return nullptr;
    }
    // The engine number serves twice, as the offset of the source and as the slot, so engine 1 is
    // read from LRI 55, slot 1.
    const BusSlot* slot = bus->GetSourceSlot(kFirstEngineLri + engine, signal, engine);
    return slot->valid != 0 ? slot : nullptr;
}

// A value of engine e with the colour of its limits; an invalid slot keeps the value, status 1.
template <typename Colour>
void ReadEngineValue(KWP0001_02_ArincBus* bus, int signal, int engine, SdValueStatus& out, Colour colour)
{
    const BusSlot* slot = EngineSlot(bus, signal, engine);
    if (slot == nullptr) {
        out.status = kStatusNotAvailable;
        return;
    }
    const double value = slot->GetDouble();
    // The colour is worked out from the double as read, before the narrowing to float, so rounding
    // cannot move a value across a limit.
    out.value = static_cast<float>(value);
    out.status = colour(value);
}

} // namespace

void DisplaySystem::RegisterSdEngineVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision});
}

void DisplaySystem::SdEnginePage()
{
    if (record == nullptr) {
        return;
    }
    SdEnginePageData& page = record->displayOutputs.sd.enginePage;
    // One switch value serves both engines and is passed on, so the start view and the ignition
    // work from the same reading within a call.
    const bool enginesOn = record->panels.engineStartSwitch3 != 0;
    record->displayOutputs.sd.pageCode = kPageCode;
    SdEngineStart(enginesOn);
    for (int e = 0; e < 2; ++e) {
        SdEngineOil(e, page.oil[e]);
    }
    for (int e = 0; e < 2; ++e) {
        SdEngineVib(e, page.vibration[e]);
    }
    for (int e = 0; e < 2; ++e) {
        SdEngineN2(e, page.n2[e]);
    }
    for (int e = 0; e < 2; ++e) {
        SdEngineAux(e, page.nacelleTemperature[e]);
    }
    for (int e = 0; e < 2; ++e) {
        // Must come after the N2 loop. Run earlier, the start valve and ignition would be judged
        // by the speed of the previous call.
        SdEngineIgnition(enginesOn, sdEngineN2[e], e);
    }
    for (int e = 0; e < 2; ++e) {
        SdEngineFuelUsed(e, page.fuelUsed[e]);
    }
    // Only the display of N3 depends on the engine type; SdEngineVib reads the N3 signal for every
    // type.
    page.showN3Vibration = record->options.engineType == 0 ? 1 : 0;
}

void DisplaySystem::SdEngineStart(bool enginesOn)
{
    SdEnginePageData& page = record->displayOutputs.sd.enginePage;
    const AircraftStateArea& state = record->aircraftState;
    page.startAirPressure[0] = {static_cast<float>(state.bleedLeftManifoldPressure), 0};
    page.startAirPressure[1] = {static_cast<float>(state.bleedRightManifoldPressure), 0};
    for (int e = 0; e < 2; ++e) {
        const EngineRecord& engine = state.engines[e];
        // The start view shows during a start, and also while the switch is on and the engine is
        // not yet running. It therefore stays up before the start begins and disappears once the
        // engine runs, unless engineStarting is still set.
        const bool starting = engine.engineStarting != 0 || (enginesOn && engine.engineRunning == 0);
        page.startView[e] = starting ? 1 : 0;
    }
}

// The parameter type needs the leading :: because inside the class scope the plain name finds this
// method instead of the type.
void DisplaySystem::SdEngineOil(int engine, ::SdEngineOil& block)
{
    ReadEngineValue(bus3, bussignal::kOilQuantity, engine, block.quantity,
                    [](double quantity) { return ColourBelow(3.0, 3.1, quantity); });
    // With the engine not running the limit drops to 0, so a pressure of 0 stays normal at rest
    // but is red on a running engine, where anything under about 4.83 is.
    const double lowLimit = record->aircraftState.engines[engine].engineRunning != 0 ? kLowOilPressure : 0.0;
    ReadEngineValue(bus3, bussignal::kOilPressure, engine, block.pressure,
                    [lowLimit](double pressure) { return pressure < lowLimit ? kStatusRed : kStatusNormal; });
    ReadEngineValue(bus3, bussignal::kOilTemperature, engine, block.temperature,
                    [](double temperature) { return ColourAbove(177.0, 167.0, temperature); });
}

void DisplaySystem::SdEngineVib(int engine, SdEngineVibration& block)
{
    const auto colour = [](double vibration) { return ColourAbove(0.9, 0.7, vibration); };
    ReadEngineValue(bus3, bussignal::kVibN1, engine, block.n1, colour);
    ReadEngineValue(bus3, bussignal::kVibN2, engine, block.n2, colour);
    ReadEngineValue(bus3, bussignal::kVibN3, engine, block.n3, colour);
}

// Stores the speed for SdEngineIgnition as well as showing it. When the slot is invalid sdEngineN2
// keeps the last good speed, and the ignition goes on using it.
void DisplaySystem::SdEngineN2(int engine, SdValueStatus& out)
{
    const BusSlot* slot = EngineSlot(bus3, bussignal::kN2, engine);
    if (slot == nullptr) {
        out.status = kStatusNotAvailable;
        return;
    }
    const double n2 = slot->GetDouble();
    sdEngineN2[engine] = n2;
    out.value = static_cast<float>(n2);
    // Below 2 the figure is still written but marked not available: 1.5 gives status 1, and only
    // from 2.0 up do the colour limits apply.
    out.status = n2 < kEngineStoppedN2 ? kStatusNotAvailable : ColourAbove(115.0, 108.0, n2);
}

void DisplaySystem::SdEngineAux(int engine, SdValueStatus& out)
{
    out.value = static_cast<float>(record->autoflight.airSystemFlags.nacelleTemperature[engine]);
    out.status = kStatusNormal;
}

// Works out the igniter change, the start valve and the ignition code for one engine. It must run
// once per engine and pass, since it compares the start state with the one stored by the last
// call.
void DisplaySystem::SdEngineIgnition(bool enginesOn, double speed, int engine)
{
    SdEnginePageData& page = record->displayOutputs.sd.enginePage;
    const std::uint8_t start = record->aircraftState.engines[engine].engineStarting != 0 ? 1 : 0;
    // Each new start takes the other igniter.
    if (start != 0 && sdEngineStartPrev[engine] == 0) {
        sdIgniterB[engine] = sdIgniterB[engine] != 0 ? 0 : 1;
    }
    // Stored after the edge test; stored before it, a new start would never be seen and the
    // igniters would not alternate.
    sdEngineStartPrev[engine] = start;
    // The valve shows open only during a start and below 50: 49.9 gives 1, 50.0 gives 0.
    page.startValveOpen[engine] = start != 0 && speed < kStarterCutOutN2 ? 1 : 0;
    std::uint8_t code = kIgniterA;
    // The order of the tests is the priority: switch off or N2 under 2 gives no ignition even with
    // the manual start switch on, and manual start gives both igniters whichever one is due. With
    // sdIgniterB at 0, the next start sets it to 1 and yields code 2, the one after that code 1.
    if (!enginesOn || speed < kEngineStoppedN2) {
        code = kIgnitionNone;
    } else if (record->panels.manStartSwitch[engine] != 0) {
        code = kIgnitionBoth;
    } else if (sdIgniterB[engine] != 0) {
        code = kIgniterB;
    }
    page.ignition[engine] = code;
}

void DisplaySystem::SdEngineFuelUsed(int engine, SdValueStatus& out)
{
    const BusSlot* slot = EngineSlot(bus3, bussignal::kFuelUsed, engine);
    if (slot == nullptr) {
        out.status = kStatusNotAvailable;
        return;
    }
    // Drops the last digit toward zero, so 1239 becomes 1230. The rounded figure is what is stored
    // for the total.
    const double rounded = std::trunc(slot->GetDouble() / 10.0) * 10.0;
    sdFuelUsed[engine] = rounded;
    out.value = static_cast<float>(rounded);
    // Anything under 10 has been cut to 0 by now and is marked not available, so 9.9 shows status
    // 1 and 10 shows normal.
    out.status = rounded < 10.0 ? kStatusNotAvailable : kStatusNormal;
}
