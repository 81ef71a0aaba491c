// The SD HYD page: the three hydraulic systems and the four engine-driven pumps of the
// hydraulic model; green has a second line for its engine 2 pump.
#include "displays/DisplaySystem.h"

#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char* const kSourceRevision =
    "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdHyd $Revision: 1.3 $ ";

constexpr int kPageCode = 11;
constexpr double kPressurisedMinimum = 100.0; // bar
constexpr double kReservoirMinimum = 1.0;     // %
constexpr int kStatusNormal = 0;
constexpr int kStatusAmber = 2;
constexpr int kSecondGreenLine = 3;
// Engine-driven pump p feeds page line kPumpLine[p] and runs on engine kPumpEngine[p].
constexpr int kPumpLine[4] = {0, 1, 2, kSecondGreenLine};
constexpr int kPumpEngine[4] = {0, 0, 1, 1};

// Fire valve open, pump running and its pressure not low, from the line's bytes as they stand.
std::uint8_t EnginePumpNormal(const SdHydSystemData& line)
{
    return line.fireValveOpen != 0 && line.enginePumpRunning != 0 && line.enginePumpLowPressure == 0 ? 1 : 0;
}

} // namespace

void DisplaySystem::RegisterSdHydVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision});
}

void DisplaySystem::SdHydPage()
{
    if (record == nullptr) {
        return;
    }
    SdHydPageData& page = record->displayOutputs.sd.hydPage;
    const AircraftStateArea& state = record->aircraftState;
    record->displayOutputs.sd.pageCode = kPageCode;
    for (int s = 0; s < SdHydPageData::kSystemCount; ++s) {
        const HydSystemStatus& status = state.hydSystemStatus[s];
        SdHydSystemData& line = page.systems[s];
        const double reservoir = status.reservoirLevelCopy;
        line.reservoirLevel = static_cast<float>(reservoir);
        line.reservoirStatus = kStatusNormal;
        line.reservoirPressurised = status.reservoirPressurised;
        line.overheat = status.overheat;
        line.fireValveOpen = status.fireValveOpen;
        line.elecPumpRunning = status.elecPumpRunning;
        line.elecPumpPowered = status.elecPumpPowered;
        const double pressure = state.hydSystemOutputs[s].pressure;
        // The limit itself counts as pressurised, so 100 is normal and 99.9 is amber.
        const bool pressurised = pressure >= kPressurisedMinimum;
        line.pressurised = pressurised ? 1 : 0;
        line.pressure = static_cast<float>(pressure);
        line.pressureStatus = pressurised ? kStatusNormal : kStatusAmber;
        // The level must be above 1, so a reading of exactly 1.0 is not enough. The status set a
        // few lines earlier has to be written before this test.
        line.reservoirOk = reservoir > kReservoirMinimum && line.reservoirStatus == 0 ? 1 : 0;
        // The fire valve byte is fresh at this point, but the pump bytes are those left by the
        // pump loop of the previous call. A pump that has just started therefore changes this flag
        // one call later.
        line.enginePumpNormal = EnginePumpNormal(line);
        line.pressurisedCopy = line.pressurised;
    }

    const SdHydSystemData& green = page.systems[0];
    SdHydSystemData& second = page.systems[kSecondGreenLine];
    second.reservoirLevel = green.reservoirLevel;
    second.reservoirStatus = green.reservoirStatus;
    second.fireValveOpen = state.hydSystemStatus[2].fireValveOpen;
    // The electric pump belongs to the first green line, so it is never shown running on this one.
    second.elecPumpRunning = 0;
    second.pressurised = green.pressurised;
    second.reservoirOk = green.reservoirOk;
    second.enginePumpNormal = EnginePumpNormal(second);
    second.pressurisedCopy = second.pressurised;

    for (int p = 0; p < 4; ++p) {
        const HydPumpLowPressure& pump = state.hydPumpLowPressure[p];
        SdHydSystemData& line = page.systems[kPumpLine[p]];
        const bool engineRunning = state.engines[kPumpEngine[p]].engineRunning != 0;
        // Running is inferred, not measured: the switch must be on and the driving engine turning.
        // With the switch on and the engine stopped the byte is 0.
        line.enginePumpRunning = pump.pumpSwitch != 0 && engineRunning ? 1 : 0;
        // Copied even when the pump is not running, so low pressure and running are independent
        // bytes and EnginePumpNormal has to test both.
        line.enginePumpLowPressure = pump.lowPressure;
    }
    page.engineAvailable[0] = state.engine1Running;
    page.engineAvailable[1] = state.engine2Running;
}
