// The route manager's set-up, slot primitives and per-step route main.

#include "flightplan/CRouteManager.h"

#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

#include <cmath>
#include <cstring>
#include <new>

namespace {

constexpr int kFmsPhaseDone = 8;
// Positions 9 to 16 do no work, so each background task gets one call in 17 steps.
constexpr int kBackgroundPositions = 17;

bool NeedsNoPosition(int type)
{
    return type == DISC_WAYPOINT || type == END_WAYPOINT || type == END_OF_ROUTE_WAYPOINT || type == 37;
}

} // namespace

const char* CRouteManager::HeaderRevision()
{
    return "%Z% KW-P-00001-02 KW-P-0001-02-7100 CRouteManager.h $Revision: 1.2 $";
}

const char* CRouteManager::MainRevision()
{
    return "%Z% KW-P-00001-02 KW-P-0001-02-7100 RouteManagerMain.cpp $Revision: 1.2 $";
}

// The static flag makes the registration happen once for the whole program, however many managers
// are built.
void CRouteManager::RegisterVersion()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    BeginRevisionGroup("CRouteManager Class ");
    for (const char* revision : {HeaderRevision(), MainRevision(), LegsRevision(), QueriesRevision(),
                                 DeletionRevision(), EditingRevision(), SequencingRevision(), PositionsRevision(),
                                 PseudoRevision(), StepsRevision()})
        AddRevision(revision);
    {
        CBkgAbeam abeam;
        abeam.RegisterVersion();
        CBkgRadial radial;
        radial.RegisterVersion();
    }
    // Built just for what its construction does, before the group is closed.
    CWayPoint temporary;
    RegisterNavFcnsVersion();
    EndRevisionGroup();
}

CRouteManager::CRouteManager()
{
    RegisterVersion();
    ResetRouteManager();
}

CRouteManager::~CRouteManager()
{
    DeleteAllWayPoints();
}

// This waypoint is a member and never sits in a slot. It is filled directly because
// CreateNewWayPoint would refuse its zero position, and DoRouteManagement writes the real position
// on each step.
void CRouteManager::BuildPresentPosition()
{
    waypoint record{};
    BoundedCopy(record.ident, "PPOS", sizeof record.ident);
    record.type = PRESENT_POS_WAYPOINT;
    record.phase = POF_PRESENT_POSITION;
    record.constraint = NO_CSTR;
    record.databaseIndex = -1;
    m_presentPosition.Reset();
    m_presentPosition.SetFromRecord(record);
    m_presentPosition.SetDistanceToNext(0.0);
    m_presentPosition.SetCourse(0.0);
}

// Returns the manager to its state after construction. The shared block is dropped too, so
// DoRouteManagement returns false until InitialiseRouteManagement has run again, and a secondary
// plan has to be marked anew.
void CRouteManager::ResetRouteManager()
{
    // The slots own their waypoints: a reset of a plan in use frees them first.
    DeleteAllWayPoints();
    ResetSlots();
    m_wayPointIndex = 0;
    // With -1 remembered, the first real airport index counts as a change and loads the airport.
    m_originWatch.SetInt(-1);
    m_originWatch.Remember();
    m_destinationWatch.SetInt(-1);
    m_destinationWatch.Remember();
    m_sweepCounter = 0;
    m_routeDistanceSum = m_routeDistance = 0.0;
    m_distanceToTo = 0.0;
    m_routeChangeCountdown = 0;
    m_sweepCount = 0;
    m_nextUniqueId = kActiveFirstId;
    m_sequenceInhibit = -10;
    m_distanceToDestination = 0.0;
    m_flightPlanEntered = m_exitingHold = m_temporaryPlan = m_pageMessagePending = false;
    m_block = nullptr;
    m_perf = nullptr;
    m_performance = nullptr;
    m_backgroundCounter = 0;
    m_descentSpeedLimitId = m_climbSpeedLimitId = -1;
    BuildPresentPosition();
    m_stepKeep = false;
    m_secondaryPlan = false;
    m_dump = true;
}

// Both pointers are checked before either is stored, so a failed call leaves the manager as it
// was. Call it on an empty plan: the slots are set to null without freeing what they hold, and the
// waypoint count is not touched.
bool CRouteManager::InitialiseRouteManagement(FmcSharedData* block, FmcPerformanceArea* performance)
{
    const char* where = "CRouteManager::InitialiseRouteManagement";
    if (!block) {
        SetError(where, "NULL Ptr for RoutePage Interface");
        return false;
    }
    if (!performance) {
        SetError(where, "NULL Ptr for RoutePerf Interface");
        return false;
    }
    m_block = block;
    m_perf = performance;
    for (int& entry : m_block->RouteSlotTable)
        entry = -1;
    for (CWayPoint*& slot : m_slots)
        slot = nullptr;
    m_block->FlownWaypointCount = 0;
    m_from = m_to = nullptr;
    // Comes last because the tasks are handed the block stored above.
    InitialiseBackgroundTasks();
    return true;
}

void CRouteManager::SetPerformanceManagerPtr(PerformanceManagerInterface* performance)
{
    // A null pointer is stored as well as reported, so it detaches the earlier manager.
    m_performance = performance;
    if (!performance)
        SetError("CRouteManager::SetPerformanceManagerPtr", "NULL Ptr given for Performanace Manager Object");
}

// Call this after a reset, which clears the mark, and before creating waypoints: those already
// made keep the ids they were given.
void CRouteManager::MarkSecondaryPlan()
{
    m_secondaryPlan = true;
    m_nextUniqueId = kSecondaryFirstId;
}

bool CRouteManager::ReadFixDataBase(const char* path)
{
    if (m_database.ReadFixDataBase(path))
        return true;
    SetError("CRouteManager::ReadFixDataBase", m_database.GetErrorText());
    return false;
}

bool CRouteManager::ReadNavDataBase(const char* folder)
{
    if (!m_database.ReadNavDataBase(folder)) {
        SetError("CRouteManager::ReadNavDataBase", m_database.GetErrorText());
        return false;
    }
    CopyTextN(m_airacCycle, m_database.GetAiracCycle(), 49);
    return true;
}

// ---- per step -------------------------------------------------------------

bool CRouteManager::TakeRouteChange()
{
    // A change is handed out once, and not before a step has set m_updateComplete. SweepStep does
    // that in the pause between sweeps, so a change raised during a sweep waits until its
    // distances and times are finished.
    if (!m_routeChange || !m_updateComplete)
        return false;
    m_routeChange = false;
    return true;
}

void CRouteManager::SetRouteChange(const char* caller, bool value)
{
    m_log.WriteLine("");
    m_log.WriteFormatted("  >>>>>>>>> %s set RouteChange %c <<<<< ", caller ? caller : "", value ? 'T' : 'F');
    m_log.WriteLine("");
    m_routeChange = value;
}

// Raises the change after the given number of steps. A new call replaces a running count, and 0
// cancels it.
void CRouteManager::SetRouteChangeIn(const char* caller, int steps)
{
    m_log.WriteLine("");
    m_log.WriteFormatted("  >>>>>>>>> %s set RouteChange in %d Frames<<<<< ", caller ? caller : "", steps);
    m_log.WriteLine("");
    m_routeChangeCountdown = steps;
}

// With a count of 3, the third call raises the change. DoRouteManagement returns before this call
// while fuel planning iterates, so the count stands still meanwhile.
void CRouteManager::CountRouteChangeDelay()
{
    if (m_routeChangeCountdown == 0)
        return;
    if (--m_routeChangeCountdown == 0)
        SetRouteChange("RouteChangeCntr TimeOut", true);
}

// One message is held at a time; a newer one replaces a message not yet taken.
void CRouteManager::SetPageMessage(const char* text)
{
    CopyTextN(m_pageMessage, text ? text : "", 22);
    m_pageMessagePending = true;
}

bool CRouteManager::TakePageMessage(char* buffer, int length)
{
    if (!buffer || length <= 0 || !m_pageMessagePending)
        return false;
    BoundedCopy(buffer, m_pageMessage, length);
    m_pageMessagePending = false;
    return true;
}

void CRouteManager::PostHelpText(const char* text)
{
    if (!text || !m_block || !m_block->HelpText)
        return;
    CopyTextN(m_block->HelpText->text, text, 499);
    m_block->HelpText->shown = true;
}

// Takes the first unit with a valid track. If there is none, the last track stays in the block and
// is merely converted again. The block must be set, which DoRouteManagement checks.
void CRouteManager::SelectTrackSource()
{
    for (const FmcIrsRecord& irs : m_block->IrsData) {
        if (irs.trackValid) {
            m_block->FmsTrack = irs.trueTrack;
            m_block->HoldAngle = static_cast<float>(To360(Wrap180(irs.trueHeading)));
            break;
        }
    }
    m_block->FmsTrack360 = static_cast<float>(To360(Wrap180(m_block->FmsTrack)));
}

void CRouteManager::WatchAirport(bool origin)
{
    KW_Remember& watch = origin ? m_originWatch : m_destinationWatch;
    const int index = origin ? m_block->OriginAirportIndex : m_block->DestinationAirportIndex;
    watch.SetInt(index);
    // The new index is remembered before it is tested for 0. Clearing an airport therefore leaves
    // its waypoint alone, but entering the same one again, as in 12, 0, 12, loads it a second
    // time.
    if (!watch.ChangedAndRemember() || index == 0)
        return;
    AirportRecord airport{};
    if (!m_airports.GetAirportRecord(index, &airport))
        return;
    waypoint record{};
    CopyTextN(record.ident, airport.ident, 9);
    record.latitude = airport.latitude;
    record.longitude = airport.longitude;
    record.databaseIndex = index;
    if (origin) {
        record.type = FIRST_WAYPOINT;
        SetStartWayPoint(record);
        m_block->TransitionAltitude = airport.transitionAltitude;
        SetReferenceWaypoint(airport.ident, 0);
    } else {
        record.type = END_WAYPOINT;
        record.targetAltitude = m_block->DestinationElevation;
        SetEndWayPoint(record);
        m_block->ArrivalTransitionAltitude = airport.transitionAltitude;
        SetReferenceWaypoint(airport.ident, 1);
    }
}

// Spreads the route computation over many steps, one slot per step, then one closing step and a
// pause. The closing step sets the counter to -8, so the next seven steps count -7 to -1 before
// slot 0 comes round again. A route of 10 waypoints thus takes 10 + 1 + 7 = 18 steps.
void CRouteManager::SweepStep()
{
    ++m_sweepCounter;
    if (m_sweepCounter < 0) {
        if (m_block->FlownWaypointCount < 1)
            m_block->LastSequencedAltitude = m_block->CruiseAltitude;
        m_updateComplete = true;
    } else if (m_sweepCounter >= GetWayPointIndex()) {
        // The route flown ends at the destination; the alternate's route after it is not counted.
        m_routeDistance = m_routeDistanceSum;
        for (int i = 1; i < GetWayPointIndex(); ++i) {
            const CWayPoint* w = m_slots[i];
            if (w && (w->GetType() == END_WAYPOINT || w->GetType() == END_RWY_WAYPOINT)) {
                m_routeDistance = w->GetDistanceFromAircraft();
                break;
            }
        }
        if (m_block->V2.entered && m_perf)
            m_perf->RunwaySpeed = m_block->V2.value * Units::kKnotLegacy;
        m_sweepCounter = -8;
        ++m_sweepCount;
        // Must precede the destination time below, which is read from the predicted time of the
        // last waypoint.
        PublishSweepTimes();
        if (GetWayPointIndex() > 0) {
            if (CWayPoint* last = GetWayPoint(GetWayPointIndex() - 1))
                SetDestinationUtc(last->GetPredictedUtc());
        }
        // A change raised during this sweep is still pending here, because TakeRouteChange gives
        // it out no earlier than the pause.
        if (!m_block->EtpInhibit && (m_routeChange || !m_block->EtpValid))
            UpdateEquiTimePoint();
    } else {
        CWayPoint* w = GetWayPoint(m_sweepCounter);
        if (w && !w->IsAlternate()) {
            // Set around this one call, so that UpdateRoute writes sweep times here while
            // UpdateAllWayPoints, run between steps, writes predicted times.
            m_sweeping = true;
            UpdateRoute(m_sweepCounter);
            m_sweeping = false;
        }
    }
}

// Copies the times in one go, so readers of the predicted times do not meet a mixture of old and
// new while a sweep is under way. Alternate waypoints are not swept and keep theirs.
void CRouteManager::PublishSweepTimes()
{
    for (int i = 0; i < GetWayPointIndex(); ++i) {
        CWayPoint* w = m_slots[i];
        if (w && !w->IsAlternate())
            w->SetPredictedUtc(w->GetSweepUtc());
    }
}

// Runs one step of the route. The result is true in the pause after a sweep, and also while fuel
// planning iterates, when airports are still watched but nothing is swept.
bool CRouteManager::DoRouteManagement()
{
    if (!m_block)
        return false;
    m_presentPosition.SetCourse(m_block->SteeringCourse * MathConstants::kDegToRad);
    m_presentPosition.SetLatitude(m_block->PresentLatitude);
    m_presentPosition.SetLongitude(m_block->PresentLongitude);
    // This is still the distance of the previous step; the new one is computed after the sweep.
    m_presentPosition.SetDistanceToNext(m_distanceToTo);

    SelectTrackSource();
    m_updateComplete = false;
    WatchAirport(true);
    WatchAirport(false);

    if (m_block->FuelPlanningState == PLANNING_ITERATING)
        return true;

    SweepStep();

    if (m_to)
        m_distanceToTo = DistanceFromAircraft({m_to->GetLongitude(), m_to->GetLatitude()});
    else
        m_distanceToTo = kNoToDistance;

    // A discontinuity has no place to arrive at, so it is never reported as reached.
    if (m_to)
        m_block->WaypointSequenced = m_to->GetType() == DISC_WAYPOINT ? false : AtNextWaypoint();

    // The count is tested first because GetWayPoint logs a request beyond the route.
    CWayPoint* next = GetWayPointIndex() > 2 ? GetWayPoint(2) : nullptr;
    m_block->NextIsDiscontinuity = next && next->GetType() == DISC_WAYPOINT;
    m_block->RouteDistance = m_routeDistance;
    m_block->DestinationDistance = UpdateDistanceToDestination();
    // Near standstill the last time is kept, which also avoids a division by zero.
    if (m_block->GroundSpeed > 1.0f)
        m_block->TimeToWaypoint = m_distanceToTo / m_block->GroundSpeed;
    CheckSequencePerfUpdate(m_distanceToTo);
    BackgroundTasks();
    CountRouteChangeDelay();
    return m_updateComplete;
}

void CRouteManager::BackgroundTasks()
{
    if (++m_backgroundCounter >= kBackgroundPositions)
        m_backgroundCounter = 0;
    const int position = m_backgroundCounter;
    if (position <= 1)
        m_abeamTasks[position].StepTask(position);
    else if (position <= 7)
        m_radialTasks[position - 2].StepTask((position - 2) / 3, (position - 2) % 3);
    else if (position == 8)
        CheckTemporaryWayPoints();
}

void CRouteManager::InitialiseBackgroundTasks()
{
    for (CBkgAbeam& task : m_abeamTasks)
        task.Initialise(m_block, this);
    for (CBkgRadial& task : m_radialTasks)
        task.Initialise(m_block, this);
}

// ---- slot primitives ------------------------------------------------------

int CRouteManager::GetWayPointIndex() const
{
    // The stored count can go below 0 in CloseSlots or reach kMaxWayPoints in
    // IncrementWayPointIndex. Callers get it limited to kMaxWayPoints - 1, so the highest slot
    // GetWayPoint can return is kMaxWayPoints - 2.
    if (m_wayPointIndex < 0)
        return 0;
    return m_wayPointIndex > kMaxWayPoints - 1 ? kMaxWayPoints - 1 : m_wayPointIndex;
}

// Returns null outside the counted route, and a counted slot may hold null too, so callers test
// the result. An empty plan or the done phase is not worth a log line.
CWayPoint* CRouteManager::GetWayPoint(int slot)
{
    if (slot >= 0 && slot < kMaxWayPoints && slot < GetWayPointIndex())
        return m_slots[slot];
    if (GetWayPointIndex() == 0 || (m_block && m_block->FmsPhase == kFmsPhaseDone))
        return nullptr;
    if (slot < 0)
        m_log.WriteFormattedOnce("CRouteManager::GetWayPoint-> NULL waypoint for %d", slot);
    else if (slot >= kMaxWayPoints)
        m_log.WriteFormattedOnce("CRouteManager::GetWayPoint-> NULL waypoint for %d where max waypoints is %d",
                                 slot, kMaxWayPoints);
    else
        m_log.WriteFormattedOnce("CRouteManager::GetWayPoint-> NULL waypoint for %d where WayPointIndex is %d",
                                 slot, m_wayPointIndex);
    return nullptr;
}

// Forgets the pointers without freeing them; waypoints still in use must be deleted first.
void CRouteManager::ResetSlots()
{
    m_from = m_to = nullptr;
    m_wayPointIndex = 0;
    for (int i = 0; i < kMaxWayPoints; ++i) {
        m_slots[i] = nullptr;
        m_slotWatch[i].SetInt(-1);
        m_slotWatch[i].Remember();
    }
    UpDateToFrom();
}

// Neither frees the former occupant nor changes the count; both are left to the caller.
void CRouteManager::SetSlotWayPoint(int slot, CWayPoint* wayPoint)
{
    if (slot < 0 || slot >= kMaxWayPoints)
        return;
    m_slots[slot] = wayPoint;
    UpDateToFrom();
}

void CRouteManager::DeleteSlotWayPoint(int slot)
{
    if (slot < 0 || slot >= kMaxWayPoints)
        return;
    DeleteWayPoint(m_slots[slot]);
}

void CRouteManager::OpenSlot(int slot)
{
    if (slot < 0 || slot >= kMaxWayPoints)
        return;
    // Copies from the top down so that no pointer is overwritten before it has moved. Opening slot
    // 3 leaves the same waypoint in 3 and 4 until the caller stores the new one in 3. The entry in
    // kMaxWayPoints - 2 is lost, so there must be room beforehand.
    for (int i = kMaxWayPoints - 2; i > slot; --i)
        m_slots[i] = m_slots[i - 1];
    UpDateToFrom();
}

// Moves the slots from first upwards down by count, over the ones just below first. With first 5
// and count 2, slot 5 goes to 3 and 6 to 4. The waypoints in 3 and 4 must have been dealt with
// before, as their pointers are overwritten.
void CRouteManager::CloseSlots(int first, int count)
{
    if (first < 0 || first >= kMaxWayPoints || count < 0)
        return;
    for (int i = first; i < kMaxWayPoints; ++i) {
        const int target = i - count;
        if (target >= 0 && target < kMaxWayPoints)
            m_slots[target] = m_slots[i];
    }
    // The top slots were moved down and are no longer theirs: a pointer left
    // there would be owned twice.
    for (int i = kMaxWayPoints - count < 0 ? 0 : kMaxWayPoints - count; i < kMaxWayPoints; ++i)
        m_slots[i] = nullptr;
    m_wayPointIndex -= count;
    UpDateToFrom();
}

void CRouteManager::IncrementWayPointIndex()
{
    if (m_wayPointIndex < kMaxWayPoints)
        ++m_wayPointIndex;
}

void CRouteManager::DecrementWayPointIndex()
{
    if (m_wayPointIndex > 0)
        --m_wayPointIndex;
}

void CRouteManager::ClearSlotsAbove()
{
    for (int i = GetWayPointIndex(); i < kMaxWayPoints; ++i)
        m_slots[i] = nullptr;
}

bool CRouteManager::AreSlotsAboveIndexEmpty() const
{
    for (int i = m_wayPointIndex < 0 ? 0 : m_wayPointIndex; i < kMaxWayPoints; ++i)
        if (m_slots[i])
            return false;
    return true;
}

// FROM and TO are second pointers to the waypoints in slots 0 and 1, not owners, so they have to
// be refreshed whenever slots move.
void CRouteManager::UpDateToFrom()
{
    // Straight from the slots: an insertion stores its waypoint before it counts it,
    // so the count may still be one short here.
    m_from = m_slots[0];
    m_to = m_slots[1];
    if (m_from)
        m_log.WriteFormatted("CRouteManager::UpDateToFrom->FROM waypoint is %s %d %p", m_from->GetName(),
                             m_from->GetUniqueId(), static_cast<void*>(m_from));
    if (m_to)
        m_log.WriteFormatted("CRouteManager::UpDateToFrom->TO waypoint is %s %d %p", m_to->GetName(),
                             m_to->GetUniqueId(), static_cast<void*>(m_to));
    if (m_from) {
        m_fromSlot = 0;
        if (m_wayPointIndex > 0)
            m_toSlot = 1;
    }
}

CWayPoint* CRouteManager::CreateNewWayPoint(waypoint& record)
{
    // A position within 0.0001 of zero in both coordinates is taken as not filled in. A point on
    // the equator at longitude 10 passes.
    if (!NeedsNoPosition(record.type) && !(std::fabs(record.latitude) > 0.0001 || std::fabs(record.longitude) > 0.0001))
        return nullptr;
    record.uniqueId = m_nextUniqueId;
    CWayPoint* w = new (std::nothrow) CWayPoint;
    if (!w) {
        m_log.WriteFormatted("CRouteManager::CreateNewWayPoint -> Unable to create waypoint for %s", record.ident);
        return nullptr;
    }
    w->SetFromRecord(record);
    m_log.WriteFormatted("CRouteManager::CreateNewWayPoint ->Created waypoint for %s with Unique Id of %d",
                         w->GetName(), w->GetUniqueId());
    // Advanced after a successful creation, so a failed one uses up no id. The id has 16 bits and
    // goes from 65535 to 0.
    m_nextUniqueId = static_cast<std::uint16_t>(m_nextUniqueId + 1);
    if (m_block && m_block->OffsetActive)
        AdjustForOffset(w);
    // Done after the offset step, so the variation belongs to the position the waypoint ends up
    // with.
    w->SetMagVar(m_world.ComputeMagVar(w->GetLatitude(), w->GetLongitude()));
    return w;
}

void CRouteManager::LogWayPointIndex()
{
    m_log.WriteFormatted("WaypointIndex now at %d", GetWayPointIndex());
}
