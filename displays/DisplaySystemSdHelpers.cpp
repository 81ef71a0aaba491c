// Helpers of the A330 SD pages that the A320 pages reuse: the cabin pressure statuses with
// their advisory latches, and the gear position codes.
#include "displays/DisplaySystem.h"

#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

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

// Fills altitude, differential pressure and vertical speed in the same three steps: write the
// value with status 0, apply the advisory latch, then let a hard limit overrule it. The latches
// are members, so the result depends on earlier calls. The caller must have checked the record.
void DisplaySystem::SdPressStatus(SdPressValues& out)
{
    const AircraftStateArea& state = record->aircraftState;
    const bool blink = record->blink.fast != 0;
    // A latched advisory alternates between status 4 and 0 with the fast blink flag, so it pulses
    // on the page.
    const int advisory = blink ? 4 : 0;

    const double altitude = state.cabinAltitude;
    out.cabinAltitude = {static_cast<float>(altitude), 0};
    // Between the two limits the latch keeps its state, which stops flicker: at 2650 m the
    // advisory shows if the cabin came down from 2700 m, but not if it climbed from 2600 m.
    if (altitude > kAltitudeLatchOn) {
        sdPressLatch[kLatchAltitude] = true;
    } else if (sdPressLatch[kLatchAltitude] && altitude < kAltitudeLatchOff) {
        sdPressLatch[kLatchAltitude] = false;
    }
    if (sdPressLatch[kLatchAltitude]) {
        out.cabinAltitude.status = advisory;
    }
    // Comes after the advisory so that above 2910.84 m the status is a steady 3 and not the
    // blinking 4.
    if (altitude > kAltitudeWarning) {
        out.cabinAltitude.status = 3;
    }

    const double deltaP = state.cabinDeltaP;
    out.deltaP = {static_cast<float>(deltaP), 0};
    if (deltaP > kDeltaPLatchOn) {
        // Above the upper limit the latch follows the flight phase on each call: it is set in
        // phase 7 and cleared in any other.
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
    // The latch looks at climb only, while the limit further down uses the size of the rate, so a
    // fast descent can give status 2 but no advisory.
    if (vs > kVsLatchOn) {
        sdPressLatch[kLatchVs] = true;
    } else if (sdPressLatch[kLatchVs] && vs < kVsLatchOff) {
        sdPressLatch[kLatchVs] = false;
    }
    if (sdPressLatch[kLatchVs]) {
        out.cabinVs.status = advisory;
    }
    // On the A330 this limit lies just above the latch limit, so the advisory shows mainly as the
    // rate falls back toward 8.128. On the A320 a rate of 9.5 still shows the advisory, as the
    // limit is 10.16.
    if (std::fabs(vs) > (a320 ? kVsHighA320 : kVsHighA330)) {
        out.cabinVs.status = 2;
    }
}

// States 0 and 1 are the ends and state 2 the travel between them; the stored flag tells which end
// was left. The states 0, 2, 1, 2, 0 give codes 0, 1, 2, 3, 0. An unknown state gives 0 and leaves
// the flag alone.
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
