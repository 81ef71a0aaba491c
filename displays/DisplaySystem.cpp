/*
 * Runs the display system once per simulation step over the shared memory record. Initialise
 * creates the buses, power supplies, PFD and ND objects, and SetAircraftType selects the cockpit
 * panel layout to read. Update first hands the heading and source selections to both sides, then
 * works out the power and DMC availability, and after that updates the E/WD, PFDs, SD, NDs and
 * standby instruments. Results go back into the record's display outputs. The small static helpers
 * at the end classify values and read bus signals.
 */
#include "displays/DisplaySystem.h"

#include "core/InopSystem.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/RevisionRegistry.h"
#include "core/ViewInitialise.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystemHsi.h"
#include "displays/DisplaySystemPfd.h"
#include "fmc/A320_PerformanceTables.h"
#include "fmc/A330_PerformanceTables.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystem $Revision: 1.3 $ ";
const char* const kHeaderRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystem.h $Revision: 1.3 $ ";
const char* const kProgressText = "Display System KW-P-0001-02-7024 :: $Revision: 1.3 $";

constexpr int kInitMessageSlot = 20;
constexpr int kDmcLoads[DisplaySystem::kDmcCount] = {44, 46, 47};
// E/WD unit, SD unit, captain PFD, first officer PFD, captain ND, first officer ND.
constexpr int kUnitLoads[DisplaySystem::kUnitCount] = {52, 53, 48, 49, 50, 51};
// The order must match kUnitLoads: duPower is filled by that array's index and read through these
// names.
enum UnitLoadIndex
{
    LoadEwd,
    LoadSd,
    LoadCaptainPfd,
    LoadFirstOfficerPfd,
    LoadCaptainNd,
    LoadFirstOfficerNd
};
// Failure flag indexes.
enum FailureIndex
{
    FailCaptainPfd,
    FailFirstOfficerPfd,
    FailCaptainNd,
    FailFirstOfficerNd,
    FailEwd,
    FailSd,
    // The last entry is a base: UpdatePower adds 0 to 2 to it, so the two indexes after it belong
    // to the other DMCs.
    FailDmc1
};
// Seconds of power after which each DMC is available.
constexpr double kDmcPowerUpTime[DisplaySystem::kDmcCount] = {1.3, 2.5, 0.6};
// Selected heading shown this long after a change in the heading-select mode.
constexpr int kSelectedHeadingShowSeconds = 45;
// Bytes of a display switching block and of the ECAM control block.
constexpr int kSwitchPfdOn = 1;
// Offsets from the start of the switching block, to which UnitPowerBits adds them; the block
// differs by aircraft type but the offsets do not.
constexpr int kSwitchNdOn = 2;
constexpr int kSwitchDmcSelector = 4;
constexpr int kEcamEwdOn = 7;
constexpr int kEcamSdOn = 8;

} // namespace

void DisplaySystem::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "DisplaySystem Class ", {kSourceRevision, kHeaderRevision});
    DisplaySystemPfd::RegisterVersion();
    RegisterSdEngineVersion();
    RegisterSdBleedVersion();
    RegisterSdApuVersion();
    RegisterSdElecAcVersion();
    RegisterSdElecDcVersion();
    RegisterSdHydVersion();
    RegisterSdFuelVersion();
    RegisterSdA320Versions();
    RegisterSdCabPressVersion();
    RegisterSdCondVersion();
    RegisterSdDoorVersion();
    RegisterSdWheelVersion();
    RegisterSdFctlVersion();
    RegisterSdCbVersion();
    RegisterSdCruiseVersion();
    RegisterSdStatusVersion();
    RegisterSdVersion();
    RegisterSdAutoVersion();
    RegisterStandbyVersion();
}

PfdSpeedTables PfdSpeedTablesOf(const A330_PerformanceTables& tables)
{
    return {tables.GetTable(A330_PerformanceTables::kSSpeed),
            tables.GetTable(A330_PerformanceTables::kFSpeed)};
}

DisplaySystem::DisplaySystem() = default;

DisplaySystem::DisplaySystem(GenericSimSharedMemory* rec)
{
    // The flag has to be cleared before Initialise, which returns at once when it is set.
    initialised = false;
    record = rec;
    Initialise();
    InitialiseAutoPage(kDefaultAircraftType);
    aircraftType = kDefaultAircraftType;
    a320 = false;
}

// The objects made in Initialise are owned here. The record is not, and the switching and failure
// pointers lead into it, so none of those are deleted.
DisplaySystem::~DisplaySystem()
{
    delete initMessage;
    delete bus1;
    delete bus3;
    delete bus4;
    for (int side = 0; side < 2; ++side) {
        delete pfd[side];
        delete nd[side];
    }
    delete performanceA330;
    delete performanceA320;
    delete inop;
}

void DisplaySystem::Initialise()
{
    // A second call would allocate everything again and lose the first set. Without a record
    // nothing is created, and Update then does nothing either.
    if (initialised || !record) {
        return;
    }
    ViewInitialise progress;
    progress.ReportMessage(kProgressText);
    initMessage = new KWP0001_02_InitMessage(record, kInitMessageSlot);
    initMessage->SetIdentity("DisplaySystem", kProgressText, " -- ");

    // Bus numbers count from 1 and the array from 0, so bus 3 uses element 2 and bus 4 element 3.
    bus1 = new KWP0001_02_ArincBus(1, &record->buses[0]);
    bus3 = new KWP0001_02_ArincBus(3, &record->buses[2]);
    bus4 = new KWP0001_02_ArincBus(4, &record->buses[3]);

    for (int k = 0; k < kDmcCount; ++k) {
        dmcPower[k].SetUp(record, kDmcLoads[k], k);
    }
    for (int u = 0; u < kUnitCount; ++u) {
        duPower[u].SetUpOnRecord(record, kUnitLoads[u]);
    }

    // The tables come before the PFDs, which receive speed tables of both aircraft types here; the
    // destructor releases them after the PFDs.
    performanceA330 = new A330_PerformanceTables;
    performanceA320 = new A320_PerformanceTables;
    for (int side = 0; side < 2; ++side) {
        pfd[side] = new DisplaySystemPfd(side, record);
        pfd[side]->SetSpeedTables(PfdSpeedTablesOf(*performanceA330), PfdSpeedTablesOf(*performanceA320));
        nd[side] = new DisplaySystemHsi(side, record);
    }

    for (std::uint8_t& flag : sdFlags) {
        flag = 0;
    }
    ResetSd();
    stepCounter = 0;
    engineHoldCount[0] = engineHoldCount[1] = 0;

    inop = new InopSystem(record);

    standbyPitch = -25.0;
    standbyRoll = 35.0;
    standbyAligned = false;
    standbyTimer = -1.0;
    driftRate = 0.0;
    // These point into the record, so each step reads the present switch positions without
    // copying. SetAircraftType redirects them for the A320 cockpit.
    captainSwitching = &record->panels.captainDisplaySwitching;
    foSwitching = &record->panels.firstOfficerDisplaySwitching;
    ecamSwitching = record->panels.ecamControl;
    failureArea = record->systemStatus.unitFailures;
    lastSelectedHeading = 0.0;
    headingDisplayEnd = 0;
    for (double& t : dmcPowerTime) {
        t = 0.0;
    }
    // Set last, once every object that Update uses without a null test exists.
    initialised = true;
}

void DisplaySystem::SetAircraftType(int type)
{
    aircraftType = type;
    InitialiseAutoPage(type);
    // Types 10, 12, 13 and 14 use the A320 arrangement; 11 is not among them.
    if (type == 10 || type == 12 || type == 13 || type == 14) {
        for (int side = 0; side < 2; ++side) {
            if (nd[side]) {
                nd[side]->SetA320();
            }
            if (pfd[side]) {
                pfd[side]->SetA320();
            }
        }
        if (record) {
            captainSwitching = &record->a320Cockpit.captainDisplaySwitching;
            foSwitching = &record->a320Cockpit.firstOfficerDisplaySwitching;
            ecamSwitching = record->a320Cockpit.ecamControl;
        }
        a320 = true;
    } else {
        a320 = false;
    }
}

void DisplaySystem::Update(double stepTime)
{
    dt = stepTime;
    // While the simulation is frozen nothing is recalculated, so the outputs keep their last
    // values and the DMC power timers stand still.
    if (!record || !initialised || record->requests.frozen != 0) {
        return;
    }
    const AircraftStateArea& state = record->aircraftState;
    // All three signals must agree before the aircraft counts as on the ground.
    onGround = state.onGround != 0 && state.weightOnWheels1 != 0 && state.weightOnWheels2 != 0;

    // Selections are passed on before the PFD and ND updates, so a turned selector reaches them in
    // the same step.
    UpdateSelectedHeading();
    UpdateSources();
    // The factor is 1 for kilograms and the pound conversion otherwise, so it is meant for weights
    // held in kilograms.
    weightFactor = record->options.weightsInKilograms != 0 ? 1.0f : kPoundsPerKilogram;
    UpdatePower();
    UpdateEwd(dt);
    for (DisplaySystemPfd* side : pfd) {
        side->Update(dt);
    }
    UpdateSd(dt);
    for (DisplaySystemHsi* side : nd) {
        side->Update(dt);
    }
    UpdateStandby();

    // Counts 0 to 100 and starts over, a cycle of 101 steps.
    if (++stepCounter > 100) {
        stepCounter = 0;
    }
    inop->SetUnitStates(dmcReady[0], dmcReady[1], dmcReady[2], "DMC", kDmcInopId);

    // Acting on the edge resets the status levels once when both engines are off on the ground,
    // not in every step of the stop.
    statusTrigger.SetBool(onGround && state.engine1Running == 0 && state.engine2Running == 0);
    if (statusTrigger.RisingEdge()) {
        ResetStatusLevels();
    }
}

void DisplaySystem::UpdateSelectedHeading()
{
    const double selected = record->autoflight.fcuSelectedHeading;
    const bool changed = selected != lastSelectedHeading;
    // Stored in every step, also with the mode off, so a heading turned earlier does not count as
    // a change when the mode engages.
    lastSelectedHeading = selected;
    const int now = record->simulatedTime.utc;
    if (record->autoflight.navEngaged != 0 && changed) {
        // Each further change restarts the time: one at utc 1000 shows the heading up to 1044,
        // since the test below is strict.
        headingDisplayEnd = now + kSelectedHeadingShowSeconds;
    }
    const bool show = headingDisplayEnd > now;
    for (int side = 0; side < 2; ++side) {
        pfd[side]->SetShowSelectedHeading(show);
        nd[side]->SetShowSelectedHeading(show);
    }
}

void DisplaySystem::UpdateSources()
{
    const std::int32_t attitudeSelector = a320 ? record->a320Cockpit.attitudeHeadingSourceSelector
                                               : record->panels.attitudeHeadingSourceSelector;
    const std::int32_t airDataSelector =
        a320 ? record->a320Cockpit.airDataSourceSelector : record->panels.airDataSourceSelector;
    // Sources 0, 1, 2 are IRS/ADC 1, 2, 3; the selectors put either side on the third.
    const int captainIrs = attitudeSelector == 7 ? 2 : 0;
    // One selector can move only one side: 7 puts the captain on source 2 and leaves the first
    // officer on 1, while 1 gives 0 and 2. Any other position keeps 0 and 1.
    const int captainAdc = airDataSelector == 7 ? 2 : 0;
    const int firstOfficerIrs = attitudeSelector == 1 ? 2 : 1;
    const int firstOfficerAdc = airDataSelector == 1 ? 2 : 1;
    pfd[0]->SetSources(captainIrs, captainAdc);
    nd[0]->SetSources(captainIrs, captainAdc);
    pfd[1]->SetSources(firstOfficerIrs, firstOfficerAdc);
    nd[1]->SetSources(firstOfficerIrs, firstOfficerAdc);
}

void DisplaySystem::UpdatePower()
{
    for (int k = 0; k < kDmcCount; ++k) {
        // UpdatePower stands first in the condition so that a failed DMC still has its supply
        // refreshed.
        const bool powered = dmcPower[k].UpdatePower() && failureArea[FailDmc1 + k].failed == 0;
        // Any loss of power clears the time, so the full start-up delay runs again. With steps of
        // 0.5 s DMC 2 is ready on the sixth: 2.5 does not exceed its limit, 3.0 does.
        dmcPowerTime[k] = powered ? dmcPowerTime[k] + dt : 0.0;
        dmcReady[k] = dmcPowerTime[k] > kDmcPowerUpTime[k];
    }
    const std::uint8_t bits = UnitPowerBits();
    // Every display area receives the same byte with the bits of all six units, not just its own.
    DisplayOutputArea& out = record->displayOutputs;
    out.ewd.powerBits = bits;
    out.sd.powerBits = bits;
    for (int side = 0; side < 2; ++side) {
        out.pfd[side].powerBits = bits;
        out.nd[side].powerBits = bits;
    }
    // Has to follow the loop above, as it reads the dmcReady values of this step.
    WriteDmcAvailability();
}

std::uint8_t DisplaySystem::UnitPowerBits()
{
    struct UnitPower
    {
        int load;
        const std::uint8_t* switchByte;
        int failure;
        std::uint8_t bit;
    };
    // Built anew on each call, because SetAircraftType can point the switching blocks elsewhere.
    const UnitPower units[kUnitCount] = {
        {LoadCaptainPfd, captainSwitching + kSwitchPfdOn, FailCaptainPfd, kCaptainPfdBit},
        {LoadFirstOfficerPfd, foSwitching + kSwitchPfdOn, FailFirstOfficerPfd, kFirstOfficerPfdBit},
        {LoadCaptainNd, captainSwitching + kSwitchNdOn, FailCaptainNd, kCaptainNdBit},
        {LoadFirstOfficerNd, foSwitching + kSwitchNdOn, FailFirstOfficerNd, kFirstOfficerNdBit},
        {LoadEwd, ecamSwitching + kEcamEwdOn, FailEwd, kEwdBit},
        {LoadSd, ecamSwitching + kEcamSdOn, FailSd, kSdBit},
    };
    std::uint8_t bits = 0;
    for (const UnitPower& unit : units) {
        // Every load is refreshed each step, whatever its switch.
        const bool powered = duPower[unit.load].UpdatePower();
        // A unit's bit needs supply, a switch that is not zero and no failure. A missing condition
        // leaves the bit clear, as bits starts from 0.
        if (powered && *unit.switchByte != 0 && failureArea[unit.failure].failed == 0) {
            bits |= unit.bit;
        }
    }
    return bits;
}

// Maps one side's selector to a DMC: 0 is the side's own, 1 the opposite side's and 3 the third.
// Any other value counts as no DMC, so the side's displays lose their source.
bool DisplaySystem::DmcReadyBySideSelector(bool captain, std::uint8_t selector) const
{
    switch (selector) {
    case 0:
        return captain ? dmcReady[0] : dmcReady[1];
    case 1:
        return captain ? dmcReady[1] : dmcReady[0];
    case 3:
        return dmcReady[2];
    default:
        return false;
    }
}

void DisplaySystem::WriteDmcAvailability()
{
    bool ecam = false;
    bool captain = false;
    bool firstOfficer = false;
    if (a320) {
        const std::int32_t selector = record->a320Cockpit.eisDmcSelector;
        // On the A320 the captain's displays share DMC 1 with the E/WD, and the first officer's
        // share DMC 2 with the SD. Position 7 puts the third DMC in for the first group and
        // position 1 for the second.
        ecam = selector == 7 ? dmcReady[2] : dmcReady[0];
        captain = ecam;
        firstOfficer = selector == 1 ? dmcReady[2] : dmcReady[1];
        const bool sd = firstOfficer;
        DisplayOutputArea& out = record->displayOutputs;
        out.ewd.sourceAvailable = ecam;
        out.sd.sourceAvailable = sd;
    } else {
        switch (record->panels.ecamDmcSelector) {
        case 0:
            // Only this position accepts either of two DMCs; the others depend on a single one and
            // give no source when it is not ready.
            ecam = dmcReady[2] || dmcReady[0];
            break;
        case 1:
            ecam = dmcReady[1];
            break;
        case 3:
            ecam = dmcReady[2];
            break;
        case 7:
            ecam = dmcReady[0];
            break;
        default:
            ecam = false;
            break;
        }
        // The PFD and ND of a side follow that side's own selector, apart from the ECAM choice
        // above.
        captain = DmcReadyBySideSelector(true, captainSwitching[kSwitchDmcSelector]);
        firstOfficer = DmcReadyBySideSelector(false, foSwitching[kSwitchDmcSelector]);
        record->displayOutputs.ewd.sourceAvailable = ecam;
        record->displayOutputs.sd.sourceAvailable = ecam;
    }
    DisplayOutputArea& out = record->displayOutputs;
    out.pfd[0].sourceAvailable = captain;
    out.nd[0].sourceAvailable = captain;
    out.pfd[1].sourceAvailable = firstOfficer;
    out.nd[1].sourceAvailable = firstOfficer;
}

void DisplaySystem::ResetStatusLevels()
{
    if (inop) {
        inop->ResetLevels();
    }
}

// Returns 3 above the red limit, 2 above the amber limit and 0 otherwise. Red is tested first, so
// the red limit should not lie below the amber one. A value on a limit stays in the lower class:
// with 100 and 90, 100 gives 2 and 90 gives 0.
int DisplaySystem::ColourAbove(double redLimit, double amberLimit, double value)
{
    if (value > redLimit) {
        return 3;
    }
    return value > amberLimit ? 2 : 0;
}

// The mirror of ColourAbove for low limits, with red at or under amber: for 20 and 30, 19 gives 3,
// 20 gives 2 and 30 gives 0.
int DisplaySystem::ColourBelow(double redLimit, double amberLimit, double value)
{
    if (value < redLimit) {
        return 3;
    }
    return value < amberLimit ? 2 : 0;
}

// The second field of the result is 0 for a value that was read and 1 for none. The number is then
// 0.0, so callers must look at the flag to tell it from a real zero.
void DisplaySystem::ReadBusValue(int signal, BusValue& out, KWP0001_02_ArincBus* bus)
{
    double value = 0.0;
    if (bus && bus->GetSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble)) {
        out = {static_cast<float>(value), 0};
    } else {
        out = {0.0f, 1};
    }
}

// Returns 0 on success and 1 on failure, the reverse of the GetSignal result. A null bus or a
// source status of 0 ends the call before the request's values are touched.
int DisplaySystem::ReadBusSignal(BusSignalRequest& request)
{
    if (!request.bus || request.bus->GetLriStatus(request.sourceLri) == 0) {
        return 1;
    }
    // The type also picks the field that receives the value: doubleValue for kTypeDouble, intValue
    // for every other type.
    const bool read = request.type == KWP0001_02_ArincBus::kTypeDouble
                          ? request.bus->GetSignal(request.signal, &request.doubleValue, request.type)
                          : request.bus->GetSignal(request.signal, &request.intValue, request.type);
    return read ? 0 : 1;
}

// The mapping is not in numeric order: type 5 takes index 2 and type 3 takes index 3. Unlisted
// types, 4 among them, share index 4.
int DisplaySystem::GaugeTypeIndex(int type)
{
    switch (type) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 3;
    case 5:
        return 2;
    default:
        return 4;
    }
}
