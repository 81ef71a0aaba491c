// Automatic SD page choice: the page forced by the warning side, or the page of the last of the
// eight events (doors, APU, wheel, engine start, flight controls, cruise, status, A320 electrics)
// that fired in this step.
#include "displays/DisplaySystem.h"

#include "core/BusSignals.h"
#include "core/InopSystem.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

// Picks the SD page for one step. InitialiseAutoPage has to run first, since it fills the page
// table and the two flag pointers for the aircraft type. SelectAutoPage then asks the detectors in
// a fixed order and lets a later hit replace an earlier one. The detectors rest largely on rising
// edges held in sdMemory, so a condition that merely stays true does not call its page again. Two
// timers tie detectors together: sdFltCtlTimer leads from the flight controls page to the wheel
// page, and sdEngPageTime from the engine page to the door page.
const char* const kSourceRevision =
    "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdAuto $Revision: 1.3 $ ";

constexpr int kPhaseDefaultForced = 127;
constexpr int kDoorCount = 12;
constexpr int kApuPageCode = 13;
constexpr int kEnginePageCode = 6;
constexpr int kEnginePageCodeA320 = 30;
constexpr int kWheelPageCode = 16;
constexpr double kEngineStoppedN2 = 4.0;
constexpr double kEngineStartedN2 = 19.0;
constexpr double kApuRunTime = 10.0;
constexpr double kEnginePageTime = 30.0;
constexpr double kFltCtlPageTime = 20.0;
constexpr double kWheelWindow = 0.5;
constexpr int kGearInterfaceLri = 28;
constexpr int kStatusInhibitPhase = 7;

// Indexes sdAutoPageIds, so the order has to match the ids array in InitialiseAutoPage.
enum AutoCondition
{
    AutoDoor,
    AutoApu,
    AutoWheel,
    AutoEngine,
    AutoFltCtl,
    AutoCruise,
    AutoStatus,
    AutoA320Elec
};

bool IsTakeOffState(std::int32_t state)
{
    return state == 4 || state == 5;
}

} // namespace

void DisplaySystem::RegisterSdAutoVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "DisplaySystem SD automatic ", {kSourceRevision});
}

void DisplaySystem::InitialiseAutoPage(int type)
{
    const bool a330Type = type >= 7 && type <= 9;
    const bool a320Type = type >= 10 && type <= 13;
    if (!a330Type && !a320Type) {
        return;
    }
    // These ids are not the codes that the pages write to pageCode: 13 here calls the flight
    // controls page, while pageCode 13 is the APU page. The last entry counts only for the A320
    // types, as AutoA320ElecPage reports false for the others.
    const int ids[8] = {11, 9, 12, 2, 13, 128, 17, a320Type ? 5 : 17};
    for (int i = 0; i < 8; ++i) {
        sdAutoPageIds[i] = ids[i];
    }
    sdAutoA320 = a320Type;
    sdA320Panels = a320Type;
    // Without a record the ids are set but the flag pointers keep their former values; the
    // detectors test them for null before reading.
    if (!record) {
        return;
    }
    if (a320Type) {
        sdApuStartFlag = &record->a320Cockpit.a320ApuPanel[0];
        sdEnginesOnFlag = &record->a320Cockpit.a320EnginesOn;
        ecamSwitching = record->a320Cockpit.ecamControl;
    } else {
        sdApuStartFlag = &record->panels.elecPanel.switches[18];
        sdEnginesOnFlag = &record->panels.engineStartSwitch3;
    }
}

int DisplaySystem::SelectAutoPage(int current)
{
    const AutoflightInterfaceArea& autoflight = record->autoflight;
    // A forced page returns before any detector runs, so door flags, edge memories and timers
    // stand still meanwhile. Page 127 is replaced by the default page of the phase, other numbers
    // pass through unchanged.
    if (autoflight.forcedSdPageActive != 0) {
        const std::int32_t forced = autoflight.forcedSdPage;
        sdForcedPage = true;
        return forced == kPhaseDefaultForced ? PhaseDefaultPage() : forced;
    }
    sdForcedPage = false;
    int result = current;
    // Each detector is called even after a hit, because the calls also update their memories. If a
    // door opens in the step in which the APU start flag rises, result becomes 11 and then 9, and
    // the APU page wins.
    if (AutoDoorPage(record->displayOutputs.sd.pageCode)) {
        result = sdAutoPageIds[AutoDoor];
    }
    if (AutoApuPage()) {
        result = sdAutoPageIds[AutoApu];
    }
    if (AutoWheelPage()) {
        result = sdAutoPageIds[AutoWheel];
    }
    if (AutoEnginePage()) {
        result = sdAutoPageIds[AutoEngine];
    }
    if (AutoFltCtlPage()) {
        result = sdAutoPageIds[AutoFltCtl];
        sdFltCtlTimer = kFltCtlPageTime;
    }
    if (AutoCruisePage()) {
        result = sdAutoPageIds[AutoCruise];
    }
    if (AutoStatusPage()) {
        result = sdAutoPageIds[AutoStatus];
    }
    if (AutoA320ElecPage()) {
        result = sdAutoPageIds[AutoA320Elec];
    }
    // Counted down after the detectors, so AutoWheelPage sees the value left by the step before.
    // It runs on below zero, where the window test fails.
    sdFltCtlTimer -= dt;
    return result;
}

bool DisplaySystem::DoorsOpenedA330()
{
    bool opened = false;
    // The loop goes on after a hit so that all twelve flags are stored; otherwise a second door
    // opened in the same step would fire again in the next.
    for (int i = 0; i < kDoorCount; ++i) {
        const std::uint8_t flag = record->autoflight.doorFlags[i][0];
        if (flag != 0 && sdFlags[i] == 0) {
            opened = true;
        }
        sdFlags[i] = flag;
    }
    return opened;
}

bool DisplaySystem::DoorsOpenedA320()
{
    bool opened = false;
    for (int i = 0; i < kDoorCount; ++i) {
        // Reads the odd entries: door 0 uses entry 1, door 11 uses entry 23.
        const std::uint8_t flag = record->systemDisplay.a320Doors[1 + 2 * i];
        if (flag != 0 && sdFlags[i] == 0) {
            opened = true;
        }
        sdFlags[i] = flag;
    }
    return opened;
}

bool DisplaySystem::AutoDoorPage(int pageCode)
{
    const AircraftStateArea& state = record->aircraftState;
    // When this test fails, sdFlags, sdApuRunTime and sdEngPageTime are left untouched and keep
    // their last values.
    if (!onGround || state.engines[0].engineN1 > kEngineStoppedN2 ||
        state.engines[1].engineN1 > kEngineStoppedN2 || state.engine1Starting != 0 ||
        state.engine2Starting != 0) {
        return false;
    }
    bool fires = sdAutoA320 ? DoorsOpenedA320() : DoorsOpenedA330();

    // One step without the running flag sets the time back to zero. Passing 10 s calls the door
    // page only if the APU page is up.
    sdApuRunTime = state.apuRunningFlag != 0 ? sdApuRunTime + dt : 0.0;
    sdMemory[9].SetBool(sdApuRunTime > kApuRunTime);
    if (pageCode == kApuPageCode && sdMemory[9].CheckRisingEdge()) {
        fires = true;
    }

    if (pageCode == kEnginePageCodeA320 || pageCode == kEnginePageCode) {
        // A level and not an edge: with dt at 0.5 the sum is 30.0 after 60 steps and does not
        // fire, step 61 makes it 30.5 and does. It keeps firing while the sum stays above the
        // limit.
        sdEngPageTime += dt;
        if (sdEngPageTime > kEnginePageTime) {
            fires = true;
        }
    } else {
        sdEngPageTime = 0.0;
    }
    return fires;
}

bool DisplaySystem::AutoApuPage()
{
    sdMemory[4].SetBool(sdApuStartFlag && *sdApuStartFlag != 0);
    return sdMemory[4].CheckRisingEdge();
}

bool DisplaySystem::AutoWheelPage()
{
    const AircraftStateArea& state = record->aircraftState;
    bool gearDiscrete = false;
    if (bus3) {
        // The three positions form one condition, so a second one coming on while the first is
        // still on gives no new edge.
        for (int position : {0, 2, 3}) {
            if (bus3->ReadDiscrete(bussignal::kLgDiscrete272, position, kGearInterfaceLri, 0)) {
                gearDiscrete = true;
            }
        }
    }
    sdMemory[5].SetBool(gearDiscrete);
    // The edge check stands first in the && so that it runs in every step, on the ground too.
    const bool partA = sdMemory[5].CheckRisingEdge() && !onGround;

    const double n2First = state.engines[0].engineN1;
    const double n2Second = state.engines[1].engineN1;
    const bool enginesOn = sdEnginesOnFlag && *sdEnginesOnFlag != 0;
    sdMemory[6].SetBool(!enginesOn && n2First > kEngineStartedN2 && n2Second > kEngineStartedN2 && onGround);
    const bool partB = sdMemory[6].CheckRisingEdge();

    // True in the last half second of the 20 s countdown, about 19.5 s after the stick flag last
    // rose, provided that flag is back at 0. It needs no edge memory, since page code 16 ends it.
    const bool partC = state.stickOverride == 0 && sdFltCtlTimer > 0.0 && sdFltCtlTimer < kWheelWindow &&
                       onGround && (n2First > kEngineStartedN2 || n2Second > kEngineStartedN2) &&
                       record->displayOutputs.sd.pageCode != kWheelPageCode;
    return partA || partB || partC;
}

bool DisplaySystem::AutoEnginePage()
{
    sdMemory[7].SetBool(sdEnginesOnFlag && *sdEnginesOnFlag != 0);
    const bool enginesOnEdge = sdMemory[7].CheckRisingEdge();
    const AutoflightInterfaceArea& autoflight = record->autoflight;
    // Both levers share one memory, so going from state 4 to 5, or the second lever following the
    // first, is no new edge.
    sdMemory[10].SetBool(onGround && (IsTakeOffState(autoflight.leftThrustLeverDetent) ||
                                      IsTakeOffState(autoflight.rightThrustLeverDetent)));
    const bool takeOffEdge = sdMemory[10].CheckRisingEdge();
    // Gives the engine page a fresh 30 s before AutoDoorPage can replace it.
    if (enginesOnEdge) {
        sdEngPageTime = 0.0;
    }
    return (enginesOnEdge && onGround) || takeOffEdge;
}

bool DisplaySystem::AutoFltCtlPage()
{
    sdMemory[8].SetBool(record->aircraftState.stickOverride != 0);
    return sdMemory[8].CheckRisingEdge();
}

bool DisplaySystem::AutoCruisePage()
{
    sdMemory[11].SetBool(record->mcduFms.fmcClimb != 0);
    return sdMemory[11].CheckRisingEdge();
}

bool DisplaySystem::AutoStatusPage()
{
    sdStatusArmed = record->autoflight.ecamFlightPhase != kStatusInhibitPhase;
    if (!sdStatusArmed) {
        // Remembered false, so that the next arming can give its edge.
        sdMemory[12].SetBool(false);
        sdMemory[12].Remember();
        return false;
    }
    if (!inop || inop->IsEmpty()) {
        return false;
    }
    // Nothing sets this memory back to false while armed, so the page is called once per arming,
    // even if the flaps byte changes again. Phase 7 clears it.
    if (record->aircraftState.flapsUpAtRest == 0) {
        sdMemory[12].SetBool(true);
    }
    return sdMemory[12].CheckRisingEdge();
}

bool DisplaySystem::AutoA320ElecPage()
{
    if (!sdA320Panels) {
        return false;
    }
    const A320CockpitArea& cockpit = record->a320Cockpit;
    const bool externalCondition = cockpit.a320ElecAutoFlag != 0 && onGround;
    const bool idgsOff = cockpit.a320Panel.idgFlags[0] == 0 && cockpit.a320Panel.idgFlags[1] == 0;
    // The two conditions are ORed before the edge check: with both IDG flags already at 0, the
    // external condition coming on calls nothing.
    sdMemory[13].SetBool(externalCondition || idgsOff);
    return sdMemory[13].CheckRisingEdge();
}
