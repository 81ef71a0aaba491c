// Helpers of the A330 SD pages that the A320 pages reuse: the engine start values, vibration,
// fuel used and nacelle values from the engine computers, the cabin pressure statuses with
// their advisory latches, and the gear position codes.
#include "displays/DisplaySystem.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystemSdHelpers.h"

#include <cmath>

using namespace sdpages;

namespace {

constexpr int kStatusNotAvailable = 1;

// Cabin altitude (m), differential pressure (Pa) and vertical speed (m/s) advisory limits.
constexpr double kAltitudeLatchOn = 2682.24;
constexpr double kAltitudeLatchOff = 2621.28;
constexpr double kAltitudeWarning = 2910.84;
constexpr double kDeltaPLatchOn = 10341.977748387722;
constexpr double kDeltaPLatchOff = 6963.59835058106637;
constexpr double kDeltaPHighA330 = 61017.66871548756;
constexpr double kDeltaPHighA320 = 58604.54057419709;
constexpr double kDeltaPLow = -2757.860732903393;
constexpr double kVsLatchOn = 9.144000000036575;
constexpr double kVsLatchOff = 8.128000000032513;
constexpr double kVsHighA330 = 9.1441111923921;
constexpr double kVsHighA320 = 10.16000000004064;
constexpr int kLatchAltitude = 0;
constexpr int kLatchDeltaP = 1;
constexpr int kLatchVs = 2;
constexpr int kDeltaPLatchPhase = 7;

} // namespace

void DisplaySystem::SdEngineStart(bool enginesOn)
{
    AircraftStateArea& state = record->aircraftState;
    // The A330 and A320 ENGINE pages share these bytes.
    SdA320EnginePageData& page = record->displayOutputs.sd.a320EnginePage;
    page.startAirPressure[0] = {static_cast<float>(state.bleedLeftManifoldPressure), 0};
    page.startAirPressure[1] = {static_cast<float>(state.bleedRightManifoldPressure), 0};
    for (int e = 0; e < 2; ++e) {
        const EngineRecord& engine = state.engines[e];
        page.starting[e] = engine.engineStarting != 0 || (enginesOn && engine.engineRunning == 0);
    }
}

void DisplaySystem::SdEngineVib(int engine, SdEngineVibration& block)
{
    const int signals[3] = {kSignalVibN1, kSignalVibN2, kSignalVibN3};
    SdValueStatus* values[3] = {&block.n1, &block.n2, &block.n3};
    for (int i = 0; i < 3; ++i) {
        double value = 0.0;
        if (ReadEngineValue(bus3, signals[i], engine, value)) {
            *values[i] = {static_cast<float>(value), ColourAbove(0.9, 0.7, value)};
        } else {
            values[i]->status = kStatusNotAvailable;
        }
    }
}

void DisplaySystem::SdEngineFuelUsed(int engine, SdValueStatus& out)
{
    double value = 0.0;
    if (!ReadEngineValue(bus3, kSignalFuelUsed, engine, value)) {
        out.status = kStatusNotAvailable;
        return;
    }
    const double rounded = std::trunc(value / 10.0) * 10.0;
    sdFuelUsed[engine] = rounded;
    out = {static_cast<float>(rounded), value < 10.0 ? kStatusNotAvailable : 0};
}

void DisplaySystem::SdEngineAux(int engine, SdValueStatus& out)
{
    out = {static_cast<float>(record->autoflight.airSystemFlags.nacelleTemperature[engine]), 0};
}

void DisplaySystem::SdPressStatus(SdPressValues& out)
{
    const AircraftStateArea& state = record->aircraftState;
    const bool blink = record->blink.fast != 0;
    const int advisory = blink ? 4 : 0;

    const double altitude = state.cabinAltitude;
    out.cabinAltitude = {static_cast<float>(altitude), 0};
    if (altitude > kAltitudeLatchOn) {
        sdPressLatch[kLatchAltitude] = true;
    } else if (sdPressLatch[kLatchAltitude] && altitude < kAltitudeLatchOff) {
        sdPressLatch[kLatchAltitude] = false;
    }
    if (sdPressLatch[kLatchAltitude]) {
        out.cabinAltitude.status = advisory;
    }
    if (altitude > kAltitudeWarning) {
        out.cabinAltitude.status = 3;
    }

    const double deltaP = state.cabinDeltaP;
    out.deltaP = {static_cast<float>(deltaP), 0};
    if (deltaP > kDeltaPLatchOn) {
        sdPressLatch[kLatchDeltaP] = record->autoflight.ecamFlightPhase == kDeltaPLatchPhase;
    } else if (sdPressLatch[kLatchDeltaP] && deltaP < kDeltaPLatchOff) {
        sdPressLatch[kLatchDeltaP] = false;
    }
    if (sdPressLatch[kLatchDeltaP]) {
        out.deltaP.status = advisory;
    }
    if (deltaP > (a320 ? kDeltaPHighA320 : kDeltaPHighA330) || deltaP < kDeltaPLow) {
        out.deltaP.status = 2;
    }

    const double vs = state.cabinVerticalSpeed;
    out.cabinVs = {static_cast<float>(vs), 0};
    if (vs > kVsLatchOn) {
        sdPressLatch[kLatchVs] = true;
    } else if (sdPressLatch[kLatchVs] && vs < kVsLatchOff) {
        sdPressLatch[kLatchVs] = false;
    }
    if (sdPressLatch[kLatchVs]) {
        out.cabinVs.status = advisory;
    }
    if (std::fabs(vs) > (a320 ? kVsHighA320 : kVsHighA330)) {
        out.cabinVs.status = 2;
    }
}

int DisplaySystem::SdGearCode(int gear)
{
    switch (record->aircraftState.landingGear[gear].state) {
    case 0:
        sdGearStateZero[gear] = 1;
        return 0;
    case 1:
        sdGearStateZero[gear] = 0;
        return 2;
    case 2:
        return sdGearStateZero[gear] != 0 ? 1 : 3;
    default:
        return 0;
    }
}
