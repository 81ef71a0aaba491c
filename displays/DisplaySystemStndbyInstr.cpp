// The standby instruments: the standby horizon follows the aircraft while powered, aligned and
// within its limits and drifts toward its stops otherwise; altitude and airspeed come from ADC 3.
#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystem.h"

#include <cmath>
#include <cstring>

namespace {

const char* const kSourceRevision =
    "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemStndbyInstr $Revision: 1.3 $ ";

constexpr int kAdc3 = 3;
constexpr int kIrs3 = 6;
constexpr int kThirdSlot = 2;
constexpr double kPitchLimit = 40.0;
constexpr double kRollLimit = 80.0;
// Seconds of lost attitude that one successful reset allows before alignment is gone.
constexpr double kAlignedHoldTime = 20.0;
// Added to the drift rate on each call and not scaled by dt, so the speed of the drift depends on
// how often the update runs.
constexpr double kDriftStep = 0.00001;
constexpr double kDriftPitchStop = 25.0;
constexpr double kDriftRollStop = 45.0;

// A slot of the third air data computer: its valid byte and its value (0 when invalid).
struct SlotValue
{
    bool valid;
    double value;
};

// A missing bus, a missing slot and a cleared valid byte all give the same result, invalid with
// value 0, so callers need no tests of their own. The bytes are copied with memcpy because the
// slot holds them raw, not as a double.
SlotValue ReadThirdSlot(KWP0001_02_ArincBus* bus, int lri, int signal)
{
    SlotValue out{false, 0.0};
    if (!bus) {
        return out;
    }
    const BusSlot* slot = bus->GetSourceSlot(lri, signal, kThirdSlot);
    if (slot && slot->valid != 0) {
        out.valid = true;
        std::memcpy(&out.value, slot->value, sizeof(out.value));
    }
    return out;
}

} // namespace

void DisplaySystem::RegisterStandbyVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "DisplaySystem Standby ", {kSourceRevision});
}

// Works out power, attitude and alignment in that order, then writes the outputs. The timer,
// alignment flag, drift rate and last shown attitude persist between calls, so each call continues
// from the one before.
void DisplaySystem::UpdateStandby()
{
    const AircraftStateArea& state = record->aircraftState;
    bool horizonPowered = false;
    bool altimeterPowered = false;
    std::uint8_t resetPressed = 0;
    std::int32_t baroSetting = 0;
    if (a320) {
        const ElectricalBusRecord* buses = record->systemDisplay.electricalBusesA320;
        horizonPowered = buses[6].powered != 0;
        altimeterPowered = buses[7].powered != 0;
        resetPressed = record->a320Cockpit.a320StandbyHorizonReset;
        baroSetting = record->a320Cockpit.a320StandbyBaroSetting;
    } else {
        horizonPowered = state.electricalBuses[elecbus::Dc1].powered != 0;
        altimeterPowered = horizonPowered;
        resetPressed = record->panels.standbyHorizonReset;
        baroSetting = record->panels.standbyBaroSetting;
    }

    const SlotValue altitude = ReadThirdSlot(bus1, kAdc3, bussignal::kAltitude);
    const SlotValue airspeed = ReadThirdSlot(bus1, kAdc3, bussignal::kVcas);
    // Only the validity of the roll slot is used; the angles themselves come from the aircraft
    // state below.
    const bool rollValid = ReadThirdSlot(bus1, kIrs3, bussignal::kRoll).valid;

    const double pitch = state.eqmPitchDegrees;
    const double roll = state.eqmRollDegrees;
    const bool attitudeOk = rollValid && std::fabs(pitch) < kPitchLimit && std::fabs(roll) < kRollLimit;
    const bool attitudeAvailable = attitudeOk && horizonPowered;

    // A reset without usable attitude drops alignment at once, as the timer goes straight to -1.
    if (resetPressed != 0) {
        standbyTimer = attitudeAvailable ? kAlignedHoldTime : -1.0;
        standbyAligned = attitudeAvailable;
    }
    // The timer runs only while attitude is unavailable and is not refilled when it returns. After
    // a reset, a loss of 12 seconds leaves 8, and a later loss of 9 seconds ends alignment until
    // the next successful reset.
    if (!attitudeAvailable) {
        standbyTimer -= dt;
    }
    if (standbyTimer < 0.0) {
        standbyAligned = false;
        standbyTimer = -1.0;
    }

    StandbyOutputBlock& out = record->mcduFms.standbyOutputs;
    out.attitudeAvailable = attitudeAvailable ? 1 : 0;
    out.attitudeAligned = standbyAligned ? 1 : 0;

    if (attitudeAvailable && standbyAligned) {
        standbyPitch = pitch;
        standbyRoll = roll;
        driftRate = 0.0;
    } else {
        // The rate itself grows, so the drift accelerates: from rest, 1000 calls move the horizon
        // by about 5 degrees. The clamp also acts at once, so a pitch of 30 jumps to 25 on the
        // first drifting call.
        driftRate += kDriftStep;
        standbyPitch = Clamp(-kDriftPitchStop, standbyPitch + driftRate, kDriftPitchStop);
        standbyRoll = Clamp(-kDriftRollStop, standbyRoll + driftRate, kDriftRollStop);
    }
    out.pitch = standbyPitch;
    out.roll = standbyRoll;

    out.airspeed = airspeed.valid && horizonPowered ? airspeed.value : 0.0;
    // Passed on even without power; altitudeValid carries the power condition, whereas airspeed is
    // zeroed instead.
    out.altitude = altitude.value;
    out.baroSetting = baroSetting;
    out.altitudeValid = altitude.valid && altimeterPowered ? 1 : 0;
    out.attitudeAvailable2 = attitudeOk && horizonPowered ? 1 : 0;
}
