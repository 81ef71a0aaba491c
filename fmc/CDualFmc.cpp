/*
 * Runs a pair of MCDU sides over one active and one secondary flight plan, each plan with its own
 * data block, route manager and performance manager. Update copies the FMS inputs from the shared
 * record, decides whether the pair is powered and then runs either the powered model or the
 * unpowered one. The powered model updates both MCDUs on each call and spreads the route,
 * performance and output work over six cycle phases. Power loss and the end of a flight share one
 * reset, which clears the working data but keeps the loaded data bases. The shared record must be
 * bound by Initialise before Update does more than count the step.
 */
#include "fmc/CDualFmc.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/FmcCallObserver.h"
#include "fmc/MessageList.h"

#include <cstring>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7038 CDualFmc.cpp $Revision: 2.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7038 CDualFmc.h $Revision: 2.1 $";
constexpr int kStartUpSlot = 27;
constexpr int kDoneFmgsPhase = 8;
constexpr int kCruiseFmgsPhase = 4;
constexpr int kLastCyclePhase = 5;
constexpr int kNavRollMode = 5;
constexpr int kPageMessageSize = 23;
// Each limit speed is held in knots and in m/s; the two forms must be changed together.
constexpr double kA330VmoKt = 330.0;
constexpr double kA330Vmo = 330.0 * Units::kKnotLegacy; // m/s
constexpr double kA330Mmo = 0.86;
constexpr double kA320VmoKt = 350.0;
constexpr double kA320Vmo = 350.0 * Units::kKnotLegacy; // m/s
constexpr double kA320Mmo = 0.82;

} // namespace

// The managers must be in place before Initialise, which binds them to the plans and fails without
// them. Its result is not returned here; a failure shows in m_initialised and the error text. Fit
// 8 selects the A330 key records and speed limits as the starting state.
CDualFmc::CDualFmc(GenericSimSharedMemory* record, std::unique_ptr<McduManagerInterface> side0,
                   std::unique_ptr<McduManagerInterface> side1)
{
    m_mcdu[0] = std::move(side0);
    m_mcdu[1] = std::move(side1);
    Initialise(record);
    m_secondaryRoute.MarkSecondaryPlan();
    SetAircraftFit(8);
}

CDualFmc::~CDualFmc()
{
    // The start-up message is held by a plain pointer and needs an explicit delete; the MCDU
    // managers are released by their unique_ptrs.
    delete m_initMessage;
}

void CDualFmc::RegisterVersion()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the other classes are called, so a second call adds nothing to the registry.
    registered = true;
    AddRevision(kRevision);
    AddRevision(kHeaderRevision);
    CMessages::RegisterVersion();
    CPerformanceManager::RegisterVersion();
    CRouteManager::RegisterVersion();
    CWayPoint::RegisterVersion();
    WayPointManager::RegisterVersion();
    CAtmosphere::RegisterVersion();
    TextFunctions::RegisterVersion();
}

// Takes over the error text of a failed part and marks the FMC as not initialised. Callers carry
// on with the remaining parts, so one failure does not stop the rest of the set-up.
void CDualFmc::Fail(KW_ErrorReport& part)
{
    SetErrorText(part.GetErrorText());
    m_initialised = false;
}

// Loads both data bases into one route manager; it is called once for each plan. The second is
// tried even if the first fails, and the result is true only if both were read.
bool CDualFmc::ReadDataBases(CRouteManager& route)
{
    if (m_record == nullptr)
        return false;
    char fixPath[sizeof m_record->paths.fixDataFile];
    char navPath[sizeof m_record->paths.navDataPath];
    BoundedCopy(fixPath, m_record->paths.fixDataFile, static_cast<int>(sizeof fixPath));
    BoundedCopy(navPath, m_record->paths.navDataPath, static_cast<int>(sizeof navPath));
    bool ok = true;
    if (!route.ReadFixDataBase(fixPath)) {
        Fail(route);
        ok = false;
    }
    if (!route.ReadNavDataBase(navPath)) {
        Fail(route);
        ok = false;
    }
    return ok;
}

// Binds the shared record and connects managers, routes and performance managers of both plans. A
// null record or a missing MCDU manager ends it at once with m_record null, which keeps Update
// idle. Later failures are noted, and the set-up continues to the end.
bool CDualFmc::Initialise(GenericSimSharedMemory* record)
{
    // The message table is the program's own: a new FMC pair starts from its
    // program-start state, not from what an earlier pair in this process
    // suppressed or left showing.
    RestoreMessageList();
    for (int side = 0; side < kSideCount; ++side) {
        m_messageClearMemory[side].SetBool(false);
        m_clrMemory[side].SetBool(false);
    }
    // Built unpowered: the first powered call logs the power-on, and only a
    // power loss after it resets the FMC.
    m_unpowered.SetBool(true);
    m_unpowered.Remember();
    // Assumed good from here; a failing step below sets it to false.
    m_initialised = true;
    m_updateCounter = 0;
    m_dirToHoldUntil = 0;
    m_cyclePhase = 0;
    m_powerOffDelayTimer = 0.0;
    m_activeData.PoweredTime = 0.0;
    m_speedLimit = m_selectedSpeedKt = m_selectedSpeed = 0.0;
    m_goAroundRampLow = m_goAroundRamp = m_presetTimer = 0.0;
    m_endOfFlightReportWritten = false;
    m_tocDeleted = false;
    // The help text is forgotten here, so SetHelpText has to be called after construction.
    m_savedHelpText = nullptr;

    ClearDataBlocks();
    ClearPerformanceAreas();

    m_record = record;
    if (record == nullptr) {
        SetError("CDualFmc::Initialise", "NULL Ptr for the shared record");
        m_initialised = false;
        return false;
    }
    if (!HasMcduManagers()) {
        SetError("CDualFmc::Initialise", "NULL Ptr for an MCDU manager");
        // Dropping the record stops Update from reaching the missing managers.
        m_record = nullptr;
        m_initialised = false;
        return false;
    }
    m_initMessage = new KWP0001_02_InitMessage(record, kStartUpSlot);
    m_initMessage->Report("CDualFmc::CDualFmc", "Instansaited Fmc Model KW-P-0001-02-7038");
    m_screenSide = 0;

    ResetOutputs();
    bool ok = InitialiseSecondary();

    for (int side = 0; side < kSideCount; ++side) {
        // The shared data is handed over before the manager is initialised with the active route
        // and performance manager.
        m_mcdu[side]->SetFmcSharedData(&m_activeData);
        if (!m_mcdu[side]->InitialiseMcduManager(record, &m_activeRoute, &m_activePerformance, side)) {
            SetError3("CDualFmc::Initialise", "The MCDU manager failed to initialise",
                      m_mcdu[side]->GetErrorText());
            m_initialised = false;
            ok = false;
        }
    }

    if (!m_activeRoute.InitialiseRouteManagement(&m_activeData, &m_activeData.Perf)) {
        Fail(m_activeRoute);
        ok = false;
    }
    m_activeRoute.SetPerformanceManagerPtr(&m_activePerformance);
    // The read stands left of && so that it still runs when an earlier step has already failed.
    ok = ReadDataBases(m_activeRoute) && ok;
    if (!m_activePerformance.Initialise({&m_activeRoute, &m_activeData.Perf, &m_activeData})) {
        SetError("CDualFmc::Initialise", "The performance manager failed to initialise");
        m_initialised = false;
        ok = false;
    }

    for (int side = 0; side < kSideCount; ++side) {
        if (!m_messages[side].InitialiseMcduManager(record, &m_activeData, side)) {
            Fail(m_messages[side]);
            ok = false;
        }
    }

    m_activeData.HelpTextState = 0;
    ClearScreenBlock();
    m_updateCounter = 0;
    return ok;
}

// Does for the secondary plan what Initialise does for the active one. The managers receive the
// secondary data block before they bind the secondary route and performance manager.
bool CDualFmc::InitialiseSecondary()
{
    bool ok = true;
    for (auto& manager : m_mcdu) {
        manager->SetSecFmcSharedData(&m_secondaryData);
        if (!manager->InitialiseSecFltPlan(&m_secondaryRoute, &m_secondaryPerformance)) {
            SetError3("CDualFmc::InitialiseSecondary", "The MCDU manager failed to bind the secondary plan",
                      manager->GetErrorText());
            m_initialised = false;
            ok = false;
        }
    }
    if (!m_secondaryRoute.InitialiseRouteManagement(&m_secondaryData, &m_secondaryData.Perf)) {
        Fail(m_secondaryRoute);
        ok = false;
    }
    m_secondaryRoute.SetPerformanceManagerPtr(&m_secondaryPerformance);
    ok = ReadDataBases(m_secondaryRoute) && ok;
    if (!m_secondaryPerformance.Initialise({&m_secondaryRoute, &m_secondaryData.Perf, &m_secondaryData})) {
        SetError("CDualFmc::InitialiseSecondary", "The performance manager failed to initialise");
        m_initialised = false;
        ok = false;
    }
    return ok;
}

// Fits 5 and 6 are handled as A340, 7 to 9 as A330 and 10 to 13 as A320. Any other number changes
// no fit and only hands the current key records to the managers again.
void CDualFmc::SetAircraftFit(int fit)
{
    if (!HasMcduManagers())
        return;
    if (m_record != nullptr && fit >= 5 && fit <= 13) {
        // This branch leaves the key records and speed limits as they were; straight after
        // construction those are the A330's.
        if (fit <= 6) {
            for (auto& manager : m_mcdu)
                manager->SetA340Fit(fit);
            m_a320Family = false;
        } else if (fit <= 9) {
            for (int side = 0; side < kSideCount; ++side)
                m_keyRecords[side] = &m_record->panels.mcduKeys[side];
            for (auto& manager : m_mcdu)
                manager->SetA330Fit(fit);
            m_a320Family = false;
            m_vmoKt = kA330VmoKt;
            m_vmo = kA330Vmo;
            m_mmo = kA330Mmo;
        } else {
            // The A320 cockpit has key records of its own in the shared record, so SetClearFlag
            // must read from there too.
            for (int side = 0; side < kSideCount; ++side)
                m_keyRecords[side] = &m_record->a320Cockpit.mcduKeys[side];
            for (auto& manager : m_mcdu)
                manager->SetA320Fit(fit);
            m_activePerformance.SetA320Family();
            m_secondaryPerformance.SetA320Family();
            m_a320Family = true;
            m_vmoKt = kA320VmoKt;
            m_vmo = kA320Vmo;
            m_mmo = kA320Mmo;
        }
    }
    for (int side = 0; side < kSideCount; ++side)
        m_mcdu[side]->SetKeyRecord(side, m_keyRecords[side]);
}

// Keeps a second copy of the pointer, from which DoUnPoweredModel restores the one in the active
// data.
void CDualFmc::SetHelpText(FmcHelpText* helpText)
{
    m_activeData.HelpText = helpText;
    m_savedHelpText = helpText;
}

// Clears the first kClearedSize bytes of one screen block, that of m_screenSide, not of both
// sides.
void CDualFmc::ClearScreenBlock()
{
    if (m_record == nullptr)
        return;
    McduScreenBlock& screen = m_record->mcduFms.mcduScreens[m_screenSide];
    std::memset(static_cast<void*>(&screen), 0, McduScreenBlock::kClearedSize);
}

void CDualFmc::Note(const char* operation) const
{
    FmcCallObserver::Note(m_callObserver, operation);
}

// ---- Update ------------------------------------------------------------------

void CDualFmc::Update(double dt)
{
    // Counted even while the simulation is frozen or no record is bound.
    ++m_updateCounter;
    m_stepTime = dt;
    if (m_record == nullptr || m_record->requests.frozen != 0)
        return;
    // The inputs come first, so that everything after them in the step works with the same values.
    CopyFmsInputs();
    UpdateDisplayEnable();

    // Both sides are evaluated before the || below. Written inside it, a powered side 0 would skip
    // the call for side 1 and stop that side's power-on timer.
    const bool side0 = IsMcduPowered(0);
    const bool side1 = IsMcduPowered(1);
    // One powered side keeps the whole pair running, and the off-delay timer is there to bridge
    // short interruptions.
    if (OffDelayTimer(side0 || side1, kPowerOffDelay, m_powerOffDelayTimer, dt))
        DoPoweredModel(dt);
    else
        DoUnPoweredModel();

    // Runs with or without power, since the flight phase comes from the shared record.
    UpdateEndOfFlight();

    // Stored only after UpdateDisplayEnable has compared it, as the end of a light test is
    // recognised by this difference.
    m_previousLightTest = m_record->annunciatorLightTest;
    WriteDebugPages();
    // The A320 screen area mirrors both A330 MCDU screen blocks.
    std::memcpy(static_cast<void*>(m_record->a320Cockpit.mcduScreens),
                static_cast<const void*>(m_record->mcduFms.mcduScreens),
                sizeof m_record->mcduFms.mcduScreens);
}

// Both plans get the same aircraft state, so the secondary plan is worked out from current values
// too.
void CDualFmc::CopyFmsInputs()
{
    const FmsOutputArea& inputs = m_record->mcduFms.fmsOutputs;
    RefreshFmsInputs(m_activeData, inputs);
    RefreshFmsInputs(m_secondaryData, inputs);
}

void CDualFmc::UpdateDisplayEnable()
{
    const std::uint8_t lightTest = m_record->annunciatorLightTest;
    for (int side = 0; side < kSideCount; ++side) {
        McduScreenBlock& screen = m_record->mcduFms.mcduScreens[side];
        // The display follows the power flag directly, without the on and off delays that govern
        // the model.
        screen.displayEnabled = m_record->mcduFms.fmsOutputs.mcduPowerAvailable[side];
        if (lightTest != 0 && screen.displayEnabled != 0) {
            screen.annunciators[0] = McduScreenBlock::kAnnunciatorsLit;
            screen.annunciators[1] = McduScreenBlock::kAnnunciatorsLit;
        } else if (lightTest == 0 && m_previousLightTest != 0) {
            // Cleared when the test ends: a side without power keeps its words during the test.
            screen.annunciators[0] = 0;
            screen.annunciators[1] = 0;
        }
    }
}

// Call this once per side and step: every call adds m_stepTime to the side's timer. A side counts
// as powered only after more than kPowerOnDelay of unbroken power, and a single step without power
// starts the wait again.
bool CDualFmc::IsMcduPowered(int side)
{
    const int s = ClampSide(side);
    const FmsOutputArea& inputs = m_record->mcduFms.fmsOutputs;
    FmsPower& power = m_fmsPower[s];
    power.power = s == 0 ? inputs.fmsOutputFlag1 : inputs.fmsOutputFlag2;
    power.onTime += m_stepTime;
    if (power.power == 0)
        power.onTime = 0.0;
    return power.onTime > kPowerOnDelay;
}

// On entering the done phase, tells the managers once and resets the FMC; on leaving it, tells
// them that the phase has ended. Two flags are needed because the reset clears m_endOfFlightDone
// but not m_endOfFlightReportWritten. A power loss during the done phase can thus repeat the
// reset, but not the OnFlightDone call.
void CDualFmc::UpdateEndOfFlight()
{
    if (m_record->autoflight.fmgsFlightPhase == kDoneFmgsPhase) {
        if (m_endOfFlightDone)
            return;
        if (!m_endOfFlightReportWritten) {
            for (auto& manager : m_mcdu)
                manager->OnFlightDone();
            m_endOfFlightReportWritten = true;
        }
        ResetOnPowerLoss();
        // Must follow the reset, which sets this flag to false through ResetOutputs; in the other
        // order the FMC would be reset on every step of the done phase.
        m_endOfFlightDone = true;
        return;
    }
    if (m_endOfFlightDone) {
        for (auto& manager : m_mcdu)
            manager->OnFlightDoneEnd();
    }
    m_endOfFlightDone = false;
    m_endOfFlightReportWritten = false;
}

void CDualFmc::DoPoweredModel(double dt)
{
    m_activeData.PoweredTime += dt;
    // Counts 0 to 5 and starts over. It is raised before use, so the first powered call after
    // Initialise runs phase 1, with the routes, and phase 0 comes round on the sixth.
    if (++m_cyclePhase > kLastCyclePhase)
        m_cyclePhase = 0;

    m_unpowered.SetBool(false);
    if (m_unpowered.CheckFallingEdge())
        m_log.WriteLine("CDualFmc::DoPoweredModel->MCDU Powerwed On");

    // The CLR flags are set before the managers run, so a key press takes effect in the same step.
    SetClearFlag(0);
    SetClearFlag(1);

    Note("CMcduManagement::Update(0)");
    m_mcdu[0]->Update();
    Note("CMcduManagement::Update(1)");
    m_mcdu[1]->Update();

    RunCyclePhase();

    Call(&CDualFmc::LatSteering, "LatSteering");
    Note("FmsToHsi");
    FmsToHsi(m_cyclePhase);
    Call(&CDualFmc::SetAltitudeTargets, "SetAltitudeTargets");
    Call(&CDualFmc::SetVerticalSpeedRequest, "SetVerticalSpeedRequest");
    Note("CMessages::DoMessages(0)");
    m_messages[0].DoMessages();
    Note("CMessages::DoMessages(1)");
    m_messages[1].DoMessages();

    // Fuel is burnt in blocks: every kFuelBurnInterval steps the time of the whole block is taken
    // at once, with the current dt standing for each step. Only the active plan burns fuel here.
    if (m_updateCounter % kFuelBurnInterval == 0) {
        const double burnTime = kFuelBurnInterval * dt;
        m_activePerformance.BurnFuel(burnTime);
        m_activePerformance.UpdateGrossWeight(burnTime);
    }

    SendPendingTexts();
    UpdateSecondaryActivation();
}

// A page message of the active plan goes to both scratchpads, the route
// manager's first.
void CDualFmc::SendPendingTexts()
{
    char text[kPageMessageSize];
    // If the route manager has a message, the performance manager is not asked, so its own message
    // stays with it until a later call.
    if (m_activeRoute.TakePageMessage(text, kPageMessageSize)) {
        for (auto& queue : m_messages)
            queue.SetMessage(text, 0);
        return;
    }
    int colour = 0;
    if (m_activePerformance.TakePageMessage(text, kPageMessageSize, colour)) {
        for (auto& queue : m_messages)
            queue.SetMessage(text, colour);
    }
}

// Performance work falls in the even phases and route work in the odd ones, so either runs on
// every second powered call and the two never share a step. An output named in one phase only is
// refreshed once in six powered calls.
void CDualFmc::RunCyclePhase()
{
    // Built once from the record's flight phase and the active plan's inputs, and used for both
    // performance managers.
    const PerformanceStateRecord state{m_record->autoflight.fmgsFlightPhase,
                                       static_cast<double>(m_activeData.FmsInputs.groundSpeed),
                                       static_cast<double>(m_activeData.FmsInputs.standardAltitude),
                                       static_cast<double>(m_activeData.FmsInputs.altitude)};
    auto performance = [&] {
        Note("CPerformanceManager::PerformanceMain(active)");
        m_activePerformance.PerformanceMain(state);
        Note("CPerformanceManager::PerformanceMain(secondary)");
        m_secondaryPerformance.PerformanceMain(state);
    };
    auto routes = [&] {
        Note("CRouteManager::DoRouteManagement(active)");
        m_activeRoute.DoRouteManagement();
        Note("CRouteManager::DoRouteManagement(secondary)");
        m_secondaryRoute.DoRouteManagement();
    };
    switch (m_cyclePhase) {
    case 0:
        performance();
        Call(&CDualFmc::PublishRadios, "PublishRadios");
        Call(&CDualFmc::UpdatePhaseEvents, "UpdatePhaseEvents");
        Call(&CDualFmc::PublishDestinationElevation, "PublishDestinationElevation");
        Call(&CDualFmc::PublishDerate, "PublishDerate");
        break;
    case 1:
        routes();
        Call(&CDualFmc::SetManagedSpeedOutputs, "SetManagedSpeedOutputs");
        // Also called in phase 3, so the autothrust targets are renewed twice per cycle.
        Call(&CDualFmc::SetAutothrustTargets, "SetAutothrustTargets");
        Call(&CDualFmc::PublishVerticalDeviation, "PublishVerticalDeviation");
        break;
    case 2:
        performance();
        Call(&CDualFmc::SendIrsPosition, "SendIrsPosition");
        Call(&CDualFmc::UpdatePhaseEvents, "UpdatePhaseEvents");
        Call(&CDualFmc::SetTakeoffAltitudeOutputs, "SetTakeoffAltitudeOutputs");
        break;
    case 3:
        routes();
        Call(&CDualFmc::SetAutothrustTargets, "SetAutothrustTargets");
        Call(&CDualFmc::PublishApproachMinima, "PublishApproachMinima");
        Call(&CDualFmc::PublishApproachDeviation, "PublishApproachDeviation");
        Call(&CDualFmc::PublishTransitionAltitude, "PublishTransitionAltitude");
        break;
    case 4:
        // Comes before the performance run, which then works on the route without the top of
        // climb.
        DeleteTopOfClimbInCruise();
        performance();
        Call(&CDualFmc::PublishNearDestination, "PublishNearDestination");
        Call(&CDualFmc::SetIlsApproachOutputs, "SetIlsApproachOutputs");
        break;
    // This is phase 5, since the counter never goes beyond kLastCyclePhase.
    default:
        Call(&CDualFmc::PublishTakeoffSpeeds, "PublishTakeoffSpeeds");
        routes();
        Call(&CDualFmc::PublishFlexTemperature, "PublishFlexTemperature");
        Call(&CDualFmc::SetHoldOutput, "SetHoldOutput");
        Call(&CDualFmc::PublishTakeoffFlaps, "PublishTakeoffFlaps");
        break;
    }
}

// Names the operation to the observer before running it, so the last name noted is the operation
// in progress.
void CDualFmc::Call(void (CDualFmc::*operation)(), const char* name)
{
    Note(name);
    (this->*operation)();
}

// Acts once per flight: m_tocDeleted blocks further calls until Initialise or ReInitialiseFmc
// clears it. As it is polled in phase 4 only, the deletion can come up to six powered calls after
// cruise begins.
void CDualFmc::DeleteTopOfClimbInCruise()
{
    if (m_tocDeleted || m_record->autoflight.fmgsFlightPhase != kCruiseFmgsPhase)
        return;
    Note("CRouteManager::DeleteTopOfClimb");
    m_activeRoute.DeleteTopOfClimb();
    m_tocDeleted = true;
}

// The secondary plan may be activated unless NAV follows the active plan and
// the secondary plan's next waypoint is not the TO waypoint shown on the ND.
void CDualFmc::UpdateSecondaryActivation()
{
    bool allowed = true;
    if (m_record->autoflight.activeRollMode == kNavRollMode) {
        waypoint next{};
        char toIdent[sizeof m_record->mcduFms.toWaypoint.ident + 1];
        BoundedCopy(toIdent, m_record->mcduFms.toWaypoint.ident, static_cast<int>(sizeof toIdent));
        // Slot 1 is the waypoint after the FROM waypoint in slot 0. A secondary plan without a
        // slot 1 refuses activation while NAV is engaged, and && keeps the unfilled waypoint out
        // of the comparison.
        allowed = m_secondaryRoute.GetWayPointData(1, &next) && MatchIgnoringSpaces(next.ident, toIdent);
    }
    m_secondaryData.SecActivationAllowed = allowed;
}

void CDualFmc::DoUnPoweredModel()
{
    m_unpowered.SetBool(true);
    // The reset belongs to the moment power is lost and is not repeated on every unpowered step.
    if (m_unpowered.CheckRisingEdge()) {
        m_log.WriteLine("CDualFmc::DoUnPoweredModel->MCDU Powerwed Off");
        ResetOnPowerLoss();
    }
    // Restored on each unpowered call, after any reset of the data blocks.
    m_activeData.HelpText = m_savedHelpText;
}

// ---- CLR handshake -----------------------------------------------------------

void CDualFmc::SetClearFlag(int side)
{
    const int s = ClampSide(side);
    const McduKeyRecord* keys = m_keyRecords[s];
    if (keys == nullptr)
        return;
    // Both memories take the new key state before either edge is tested, because the message-clear
    // branch returns early.
    m_messageClearMemory[s].SetBool(keys->messageClearRequest != 0);
    m_clrMemory[s].SetBool(keys->clrRequest != 0);
    if (m_messageClearMemory[s].CheckRisingEdge()) {
        m_log.WriteLine("CDualFmc::SetClearFlag->Setting McduData->ClearSet to false");
        m_messages[s].SendClrPressedNow();
        m_activeData.ClearSet[s] = false;
        return;
    }
    // The CLR edge is kept until byte 0's edge has been handled.
    if (m_clrMemory[s].CheckRisingEdge()) {
        m_log.WriteLine("CDualFmc::SetClearFlag->Setting McduData->ClearSet");
        m_activeData.ClearSet[s] = true;
        m_secondaryData.ClearSet[s] = true;
        // CLR is written to the scratchpad only if the active data accepts it for this side.
        if (m_activeData.ClrAccepted[s])
            m_mcdu[s]->SetScratchpadMessage("CLR");
    }
}

// ---- Resets ------------------------------------------------------------------

void CDualFmc::ResetOnPowerLoss()
{
    ReInitialiseFmc();
    ClearFlightPlanData();
    ClearDataBlocks();
    ClearPerformanceAreas();
    ResetSpeedMemories();
    m_activePerformance.ResetFuelPlan();
    m_activePerformance.Reset();
    for (auto& queue : m_messages)
        queue.ResetMessageState();
    for (auto& manager : m_mcdu) {
        manager->ResetPageId();
        manager->ResetAllPages();
        manager->ResetSecPages();
    }
    m_secondaryPerformance.ResetFuelPlan();
    m_secondaryPerformance.Reset();
}

// Returns the working state to its start without reading files or binding managers again. Without
// both MCDU managers it does nothing.
void CDualFmc::ReInitialiseFmc()
{
    if (!HasMcduManagers())
        return;
    m_unpowered.SetBool(false);
    m_initialised = true;
    m_updateCounter = 0;
    m_dirToHoldUntil = 0;
    m_tocDeleted = false;
    ClearFlightPlanData();
    ClearDataBlocks();
    ClearPerformanceAreas();
    ResetOutputs();
    ClearScreenBlock();
    for (auto& manager : m_mcdu)
        manager->ResetAllPages();
    m_log.WriteLine("CDualFmc::ReInitialiseFmc->Re-Initialised the MCDU/FMC");
}

void CDualFmc::ClearDataBlocks()
{
    ClearFmcMainPart(m_activeData);
    ClearFmcMainPart(m_secondaryData);
}

void CDualFmc::ClearPerformanceAreas()
{
    ClearFmcPerformanceArea(m_activeData);
    ClearFmcPerformanceArea(m_secondaryData);
}

// Clears the data blocks of both plans, but only the active plan's route.
void CDualFmc::ClearFlightPlanData()
{
    ResetOutputs();
    ClearDataBlocks();
    m_activeRoute.ClearFlightPlan();
    for (auto& manager : m_mcdu)
        manager->ClearInitData();
}

// Zeroes the timers, counters and steering memory behind the outputs. It has side effects for its
// callers: it also clears m_endOfFlightDone and restarts the power-on delay of both sides.
void CDualFmc::ResetOutputs()
{
    m_transferIndex = 0;
    m_roundRobinIndex = 0;
    m_roundRobinHoldCount = 0;
    m_lastRouteVersion = 0;
    m_sequencedMemory.SetBool(false);
    // Remembering the false state keeps the reset itself from being seen as an edge.
    m_sequencedMemory.Remember();
    m_fadeTimer = 0.0;
    m_steeringCommand = 0.0;
    m_endOfFlightDone = false;
    m_levelAccumulator = 0.0;
    m_atCruiseLevelTimer = 0.0;
    m_todPassedTimer = 0.0;
    m_newDestinationTimer = 0.0;
    m_cruiseAltitudeChangedTimer = 0.0;
    m_initPageTimer = 0.0;
    m_approachActivationTimer = 0.0;
    m_activeData.TodPassed = false;
    m_activeData.IlsDecelPassed = false;
    // After a reset each side must again hold power for kPowerOnDelay before IsMcduPowered reports
    // it.
    for (auto& power : m_fmsPower)
        power.onTime = 0.0;
}

// ---- Accessors ---------------------------------------------------------------

int CDualFmc::GetActiveWaypointCount() const
{
    return m_activeRoute.GetNumberOfWayPoints();
}

// Returns a copy held in one buffer, so a change to it does not reach the route. The next
// successful call overwrites the buffer; a caller needing two waypoints must copy the first. A
// slot outside the route gives null.
CWayPoint* CDualFmc::GetActiveWayPoint(int slot)
{
    if (slot < 0 || slot >= m_activeRoute.GetNumberOfWayPoints())
        return nullptr;
    CWayPoint* w = m_activeRoute.GetWayPoint(slot);
    if (w == nullptr)
        return nullptr;
    m_wayPointBuffer.CopyFrom(*w);
    return &m_wayPointBuffer;
}

int CDualFmc::GetTocSlot()
{
    return m_activeRoute.GetTocSlot();
}

int CDualFmc::GetTodSlot()
{
    return m_activeRoute.GetTodSlot();
}

bool CDualFmc::HasDiscontinuity()
{
    return m_activeRoute.HasDiscontinuity();
}

bool CDualFmc::IsHoldActive() const
{
    return m_activeRoute.IsHoldActive();
}

bool CDualFmc::IsHoldExitArmed()
{
    return m_activeRoute.IsHoldExitArmed();
}

double CDualFmc::GetDistanceToDestination() const
{
    return m_activeData.DestinationDistance;
}

double CDualFmc::GetRouteDistance() const
{
    return m_activeData.RouteDistance;
}

// The FROM waypoint is slot 0 of the active route. With no such waypoint the result is 0.0, which
// a caller cannot tell from a real latitude of zero; longitude and course behave the same way.
double CDualFmc::GetFromLatitude()
{
    waypoint from{};
    return m_activeRoute.GetWayPointData(0, &from) ? from.latitude : 0.0;
}

double CDualFmc::GetFromLongitude()
{
    waypoint from{};
    return m_activeRoute.GetWayPointData(0, &from) ? from.longitude : 0.0;
}

double CDualFmc::GetFromCourse()
{
    waypoint from{};
    return m_activeRoute.GetWayPointData(0, &from) ? from.courseToNext : 0.0;
}

double CDualFmc::GetZeroFuelWeight() const
{
    return m_activePerformance.GetZeroFuelWeight();
}

double CDualFmc::GetFuelOnBoard() const
{
    return m_activeData.FUEL_NOW;
}

// Any non-zero flag suspends the active plan's performance data, and zero releases it; the
// secondary plan is not touched.
void CDualFmc::SetRepositionFlag(std::uint8_t flag)
{
    m_activeData.Perf.Suspend = flag != 0;
}

// Sets the phase in the active data only. The phase given to the performance managers is read from
// the shared record instead.
void CDualFmc::SetPhaseOfFlight(int phase)
{
    m_activeData.FmsPhase = phase;
}

// Without a valid runway the text is four dashes and the length below is 0.0. The caller does not
// own the returned text.
const char* CDualFmc::GetDepartureRunwayIdent() const
{
    return m_activeData.TakeOffRunway.valid ? m_activeData.TakeOffRunway.name : "----";
}

double CDualFmc::GetDepartureRunwayLength() const
{
    return m_activeData.TakeOffRunway.valid ? m_activeData.TakeOffRunway.length : 0.0;
}
