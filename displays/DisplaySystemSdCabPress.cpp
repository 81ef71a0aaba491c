// The CAB PRESS page of the SD and the cabin pressure statuses with their advisory latches,
// which the pressure pages of both families share.
#include "displays/DisplaySystem.h"

#include "core/RevisionRegistry.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

const char* const kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdCabPress $Revision: 1.3 $ ";

constexpr int kPageCode = 8;
constexpr int kPageCodeA320 = 31;
constexpr int kAdvisoryPhase = 7;
constexpr int kStatusNormal = 0;
constexpr int kStatusAmber = 2;
constexpr int kStatusRed = 3;
constexpr int kStatusOff = 4;

// Cabin altitude, m: advisory from 8800 ft until below 8600 ft, red above 9550 ft.
constexpr double kAltitudeAdvisoryOn = 2682.24;
constexpr double kAltitudeAdvisoryOff = 2621.28;
constexpr double kAltitudeRed = 2910.84;
// Differential pressure, Pa: advisory from 1.5 psi in its phase until below 1.01 psi; amber above
// 8.5 psi (A320) or 8.85 psi (A330), or below -0.4 psi.
constexpr double kDeltaPAdvisoryOn = 10341.977748387722;
constexpr double kDeltaPAdvisoryOff = 6963.59835058106637;
constexpr double kDeltaPAmberA320 = 58604.54057419709;
constexpr double kDeltaPAmberA330 = 61017.66871548756;
constexpr double kDeltaPAmberLow = -2757.860732903393;
// Cabin vertical speed, m/s: advisory from 1800 ft/min until below 1600 ft/min; amber beyond
// 2000 ft/min (A320) or 1800 ft/min (A330) either way.
constexpr double kVsAdvisoryOn = 9.144000000036575;
constexpr double kVsAdvisoryOff = 8.128000000032513;
constexpr double kVsAmberA320 = 2000.0 * Units::kFootLegacy / 60.0;
constexpr double kVsAmberA330 = 9.1441111923921;

// One advisory latch: set above on, cleared when set and below off.
void MoveLatch(bool& latch, bool setNow, double value, double off)
{
    if (setNow) {
        latch = true;
    }
    if (latch && value < off) {
        latch = false;
    }
}

} // namespace

void DisplaySystem::RegisterSdCabPressVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kRevision});
}

void DisplaySystem::SdPressStatus(SdPressValues& out)
{
    const AircraftStateArea& state = record->aircraftState;
    const bool blink = record->blink.fast != 0;
    const int advisory = blink ? kStatusOff : kStatusNormal;

    const double altitude = state.cabinAltitude;
    out.cabinAltitude = {static_cast<float>(altitude), kStatusNormal};
    MoveLatch(sdPressLatch[0], altitude > kAltitudeAdvisoryOn, altitude, kAltitudeAdvisoryOff);
    if (sdPressLatch[0]) {
        out.cabinAltitude.status = advisory;
    }
    if (altitude > kAltitudeRed) {
        out.cabinAltitude.status = kStatusRed;
    }

    const double deltaP = state.cabinDeltaP;
    out.deltaP = {static_cast<float>(deltaP), kStatusNormal};
    if (deltaP > kDeltaPAdvisoryOn) {
        sdPressLatch[1] = record->autoflight.ecamFlightPhase == kAdvisoryPhase;
    }
    MoveLatch(sdPressLatch[1], false, deltaP, kDeltaPAdvisoryOff);
    if (sdPressLatch[1]) {
        out.deltaP.status = advisory;
    }
    if (deltaP > (a320 ? kDeltaPAmberA320 : kDeltaPAmberA330) || deltaP < kDeltaPAmberLow) {
        out.deltaP.status = kStatusAmber;
    }

    const double vs = state.cabinVerticalSpeed;
    out.cabinVs = {static_cast<float>(vs), kStatusNormal};
    MoveLatch(sdPressLatch[2], vs > kVsAdvisoryOn, vs, kVsAdvisoryOff);
    if (sdPressLatch[2]) {
        out.cabinVs.status = advisory;
    }
    if (std::fabs(vs) > (a320 ? kVsAmberA320 : kVsAmberA330)) {
        out.cabinVs.status = kStatusAmber;
    }
}

void DisplaySystem::SdCabPressPage()
{
    if (!record) {
        return;
    }
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = a320 ? kPageCodeA320 : kPageCode;
    SdCabPressPageData& page = sd.cabPressPage;
    const AircraftStateArea& state = record->aircraftState;
    const AirSystemFlags& air = record->autoflight.airSystemFlags;

    page.cabinPressPowered = air.cabinPressPowered;
    page.packFlow[0] = air.pack1Flowing;
    page.packFlow[1] = air.pack2Flowing;
    page.outflowValve[0] = static_cast<float>(state.outflowValve1);
    page.outflowValve[1] = static_cast<float>(state.outflowValve2);
    page.outflowAuto = state.cabinPressStatus;
    page.landingElevation = static_cast<float>(state.landingElevation);
    page.manualLandingElevation = state.landingElevationAuto == 0 ? 1 : 0;

    SdPressValues values{};
    values.landingElevation = page.landingElevation;
    SdPressStatus(values);
    page.cabinAltitude = values.cabinAltitude;
    page.cabinVs = values.cabinVs;
    page.deltaP = values.deltaP;

    page.system1Active = air.cabinPress1Active;
    page.system1Fault = air.cabinPress1Fault;
    page.system2Active = air.cabinPress2Active;
    page.system2Fault = air.cabinPress2Fault;
    page.extractValve = air.outflowGroundVent1;
    page.safetyValve = air.safetyValveOpen;
    page.inletValve = air.outflowGroundVent2;
}
