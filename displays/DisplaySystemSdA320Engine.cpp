// The A320 ENGINE page: start air pressure, oil, vibration, fuel used and nacelle values of
// both engines, the start valves and the ignition.
#include "displays/DisplaySystem.h"

#include "core/BusSignals.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystemSdA320.h"
#include "displays/DisplaySystemSdHelpers.h"

using namespace sdpages;

namespace {

const char* const kRevision =
    "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdA320Engine $Revision: 1.2 $ ";

constexpr int kStatusNotAvailable = 1;
constexpr double kPsiPerBar = 14.50399562340815;
constexpr double kOilQuantityLow = 4.73;
constexpr double kOilPressureHigh = 26.88914214580808;
constexpr double kOilPressureRed = 4.136791099355089;
constexpr double kOilPressureAmber = 5.515721465806785;
constexpr double kOilTemperatureRed = 165.0;
constexpr double kOilTemperatureHot = 155.0;
constexpr double kOilTemperatureCold = -10.0;
constexpr double kOilHotTimeLimit = 900.0; // s
// The bleed block's ducts that carry the engines' start air.
constexpr int kStartAirDuct[2] = {6, 12};

} // namespace

const char* SdA320EngineRevision()
{
    return kRevision;
}

void DisplaySystem::SdEnginePageA320()
{
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = kSdPageEngineA320;
    const bool enginesOn = record->a320Cockpit.a320EnginesOn != 0;

    // The start helper reads the bleed duct values of the record; on the A320 they come from
    // the A320 bleed block.
    SdA320BleedPageData bleed;
    record->systemDisplay.CopySpan(SystemDisplayDataArea::kA320BleedBlock, &bleed);
    record->aircraftState.bleedLeftManifoldPressure = bleed.ducts[kStartAirDuct[0]].pressure;
    record->aircraftState.bleedRightManifoldPressure = bleed.ducts[kStartAirDuct[1]].pressure;
    SdEngineStart(enginesOn);

    SdA320EnginePageData& page = sd.a320EnginePage;
    for (int e = 0; e < 2; ++e) {
        SdEngineOilA320(e, page.oil[e]);
    }
    for (int e = 0; e < 2; ++e) {
        SdEngineVib(e, page.vibration[e]);
    }
    for (int e = 0; e < 2; ++e) {
        SdEngineFuelUsed(e, page.fuelUsed[e]);
    }
    for (int e = 0; e < 2; ++e) {
        SdEngineAux(e, page.nacelleTemperature[e]);
    }
    for (int e = 0; e < 2; ++e) {
        SdEngineStarterA320(enginesOn, e);
    }
    page.oilFilterClog[0] = page.oilFilterClog[1] = 0;
    page.fuelFilterClog[0] = page.fuelFilterClog[1] = 0;
    page.showN3Vibration = 0;
}

void DisplaySystem::SdEngineOilA320(int engine, ::SdEngineOil& block)
{
    const bool blink = record->blink.fast != 0;
    const int pulse = blink ? 4 : 0;
    double value = 0.0;

    if (ReadEngineValue(bus3, bussignal::kOilQuantity, engine, value)) {
        block.quantity = {static_cast<float>(value), value < kOilQuantityLow ? pulse : 0};
    } else {
        block.quantity.status = kStatusNotAvailable;
    }

    if (ReadEngineValue(bus3, bussignal::kOilPressure, engine, value)) {
        int status = 0;
        if (value > kOilPressureHigh) {
            status = pulse;
        } else if (value < kOilPressureRed) {
            status = 3;
        } else if (value < kOilPressureAmber) {
            status = 2;
        }
        block.pressure = {static_cast<float>(value * kPsiPerBar), status};
    } else {
        block.pressure.status = kStatusNotAvailable;
    }

    if (ReadEngineValue(bus3, bussignal::kOilTemperature, engine, value)) {
        sdOilHotTime[engine] = value > kOilTemperatureHot ? sdOilHotTime[engine] + dt : 0.0;
        int status = 2;
        if (value > kOilTemperatureRed || sdOilHotTime[engine] > kOilHotTimeLimit) {
            status = 2;
        } else if (value > kOilTemperatureHot) {
            status = pulse;
        } else if (value > kOilTemperatureCold) {
            status = 0;
        }
        block.temperature = {static_cast<float>(value), status};
    } else {
        block.temperature.status = kStatusNotAvailable;
    }
}

void DisplaySystem::SdEngineStarterA320(bool enginesOn, int engine)
{
    SdA320EnginePageData& page = record->displayOutputs.sd.a320EnginePage;
    const AircraftStateArea& state = record->aircraftState;
    const EngineStartFaults start = record->options.startFaults[engine];
    const bool bothRunning = state.engines[0].engineRunning != 0 && state.engines[1].engineRunning != 0;
    page.startValveOpen[engine] = start.startValveOpen;
    page.startView[engine] = state.engines[engine].engineStarting != 0 || (onGround && !bothRunning);
    page.ignition[engine] = enginesOn && start.ignitionOn != 0 ? start.ignitionCode : 0;
}
