// Waypoint sequencing: the decision, at each route main, whether the aircraft
// has reached the TO waypoint (at the FROM waypoint's turn distance, or by the
// wrong-way test after flying past it), the sequencing itself with the type
// actions of the passed waypoint, and the flown-waypoint history.

#include "flightplan/CRouteManager.h"

#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

#include <cmath>
#include <cstring>

namespace {

// The two fixed distances of 2000 m and 2200 m lie above the 1100 m minimum, so in
// GetSequencingDistance the minimum only ever raises a turn distance.
constexpr double kSpecialSequencingDistance = 2000.0;  // m, DECCEL, HOLD and HOLD_FIX
constexpr double kExitHoldSequencingDistance = 2200.0; // m
constexpr double kMinSequencingDistance = 1100.0;      // m
constexpr double kWrongWayWindow = 5000.0;             // m either side of the sequencing distance
constexpr double kWrongWayDelay = 3.0;                 // s
// The route main runs at a fixed rate; the wrong-way timer counts its calls.
constexpr double kSequencingTimeStep = 0.1; // s
constexpr unsigned kPerfUpdateCalls = 200;
constexpr double kPerfUpdateMinDistance = 10000.0; // m
// RecordSequencing keeps the history count at or below this index, so the count can serve directly
// as the next write position.
constexpr int kLastHistoryEntry = FmcSharedData::kFlownWaypointCapacity - 1;

const char* const kPlusRow = "++++++++++++++++++++++++++++++++++++++++++++++++++++";

bool IsSpecialSequencingType(int type)
{
    return type == DECCEL_WAYPOINT || type == HOLD_WAYPOINT || type == HOLD_FIX_WAYPOINT;
}

// A temporary type lasts until its waypoint is passed, when ConsumeWaypoint makes it a
// STANDARD_WAYPOINT. TEMP_HOLD_WAYPOINT takes that path too, and not the HOLD_WAYPOINT one that
// calls SetHoldExit.
bool IsTemporaryType(int type)
{
    return type == TEMPORAY_WAYPOINT || type == TEMP_SID_WAYPOINT || type == TEMP_STAR_WAYPOINT ||
           type == TEMP_HOLD_WAYPOINT || type == TEMP_DECCEL_WAYPOINT;
}

// Legs ending or starting at these get their predictions from the performance
// manager's own recalculation.
bool IsPerfUpdateExcluded(int type)
{
    return type == TOD_WAYPOINT || type == TOC_WAYPOINT || type == CLB_ACCELL_WAYPOINT ||
           type == DES_DECCEL_WAYPOINT || type == TEMPORAY_WAYPOINT || type == STEP_CLIMB_WAYPOINT ||
           type == STEP_DESCENT_WAYPOINT;
}

} // namespace

const char* CRouteManager::SequencingRevision()
{
    return "%Z% KW-P-00001-02 KW-P-0001-02-7100 RouteSequencing.cpp $Revision: 1.1 $";
}

// The record is copied as raw bytes in both directions, so a size change on either side has to
// stop the build.
static_assert(sizeof(waypoint) == sizeof(FmcOverheadReport::record),
              "the last-sequenced record holds a whole waypoint record");

// Returns false, with out untouched, when out is null or no waypoint has been recorded yet. The
// valid field is a running count, so the test is for at least 1.
bool CRouteManager::GetLastSequencedRecord(const FmcSharedData& block, waypoint* out)
{
    if (!out || block.OVHD_REPORT.valid < 1)
        return false;
    std::memcpy(out, block.OVHD_REPORT.record, sizeof(waypoint));
    return true;
}

// Positive while the distance shrinks: from 5000 m to 4980 m in 0.1 s gives 200 m/s. A reset first
// makes the previous distance equal to the new one, so the rate comes out as 0. A zero or negative
// time step also gives 0 instead of a division.
double CRouteManager::ComputeClosureRate(bool reset, double distance, double timeStep)
{
    if (reset)
        m_previousDistanceToTo = distance;
    m_closureRate = timeStep > 0.0 ? (m_previousDistanceToTo - distance) / timeStep : 0.0;
    m_previousDistanceToTo = distance;
    return m_closureRate;
}

// The TO waypoint's type decides first, then the hold exit, and only then the FROM waypoint's turn
// distance. A special type therefore keeps its 2000 m even while a hold is being left.
double CRouteManager::GetSequencingDistance()
{
    if (!m_to || !m_from)
        return kMinSequencingDistance;
    double distance;
    if (IsSpecialSequencingType(m_to->GetType()))
        distance = kSpecialSequencingDistance;
    else if (m_exitingHold)
        distance = kExitHoldSequencingDistance;
    else
        distance = m_from->GetTurnDistance();
    // A turn distance of 800 m becomes 1100 m, while one of 3000 m is used unchanged.
    return distance < kMinSequencingDistance ? kMinSequencingDistance : distance;
}

// Called once per time step, because both the inhibit counter and the wrong-way timer advance by
// calls. True normally means that ConsumeWaypoint has run, but the end of an inhibit also returns
// true without passing a waypoint.
bool CRouteManager::AtNextWaypoint()
{
    --m_sequenceInhibit;
    if (m_sequenceInhibit > 0)
        return false;
    // The counter passes zero once and then goes on below it, so this true is given for a single
    // call. Normal sequencing starts with the next one.
    if (m_sequenceInhibit == 0)
        return true;
    if (!m_block)
        return false;
    FmcSharedData& block = *m_block;
    if (block.OnGround) {
        block.WrongWay = false;
        // Keeps the previous distance current on the ground, so that the first rate in flight is
        // not taken against an old value.
        ComputeClosureRate(true, m_distanceToTo, kSequencingTimeStep);
        return false;
    }
    if (GetWayPointIndex() < 1)
        return false;
    // In a hold the distance tests below are not reached; the exit request is the only way on.
    if (block.InHold) {
        if (block.HoldExitRequest) {
            // Stays set after this call, so the next waypoint is judged with the 2200 m exit
            // distance. The sequencing of that waypoint clears it.
            m_exitingHold = true;
            block.InHold = false;
            block.HoldExitArmed = false;
            m_log.WriteLine(kPlusRow);
            m_log.WriteLine("++++++++   Exit Hold at next crossing     ++++++++++");
            m_log.WriteLine(kPlusRow);
            m_log.WriteLine("CRouteManager::AtNextWaypoint->Cosumming Hold ");
            ConsumeWaypoint();
            return true;
        }
        block.WrongWay = false;
        return false;
    }
    if (!m_from || !m_to)
        return false;

    const double sequencingDistance = GetSequencingDistance();
    // Despite its name the flag says only that the distance is within 5000 m of the sequencing
    // distance. The direction comes from the sign of the closure rate.
    block.WrongWay = std::fabs(m_distanceToTo - sequencingDistance) < kWrongWayWindow;
    const double rate = ComputeClosureRate(false, m_distanceToTo, kSequencingTimeStep);
    bool fired = false;
    if (block.WrongWay) {
        // A negative rate means the TO waypoint is getting farther away. The 3 s delay, 30 steps
        // of 0.1 s, keeps a brief reversal from sequencing it.
        fired = OnDelayTimer(rate < 0.0, kWrongWayDelay, m_wrongWayTimer, kSequencingTimeStep);
    } else {
        // Outside the window the rate reads 0 and the timer starts afresh, so time gathered on an
        // earlier pass does not count.
        ComputeClosureRate(true, m_distanceToTo, kSequencingTimeStep);
        m_wrongWayTimer = 0.0;
    }
    // The negated less-than also rejects a NaN distance, which would otherwise slip past a
    // greater-or-equal test.
    if (!(m_distanceToTo < sequencingDistance) && !fired)
        return false;

    if (fired && IsSpecialSequencingType(m_to->GetType())) {
        m_log.WriteLine("===========================================================");
        m_log.WriteLine("== Waypoint sequenced with Going the Wrong Way flag set ===");
        m_log.WriteLine("===========================================================");
    }
    // A hold reached with an exit already requested is not entered; it falls through and is
    // consumed like other waypoints.
    if (m_to->GetType() == HOLD_WAYPOINT && !block.HoldExitRequest) {
        block.InHold = true;
        m_log.WriteLine(kPlusRow);
        m_log.WriteLine("++++++++      Entering a Holding Patern   ++++++++++");
        m_log.WriteLine(kPlusRow);
        // When the hold cannot be entered, the request makes the next call take the exit branch
        // above, so the route does not stay stuck at the hold.
        if (!EnterHold(m_to))
            block.HoldExitRequest = true;
        m_to->MarkHoldNext();
    }
    // A hold entered just above stays the TO waypoint, and the call returns false.
    if (GetWayPointIndex() > 0 && !block.InHold) {
        m_log.WriteFormatted("CRouteManager::AtNextWaypoint->We are now at NextWaypoint %s", m_to->GetName());
        ConsumeWaypoint();
        if (m_exitingHold)
            m_log.WriteLine("CRouteManager::AtNextWaypoint-> IsExitingHold is True");
        m_exitingHold = false;
        return true;
    }
    return false;
}

// With 3, the next two AtNextWaypoint calls return false, the third returns true and the fourth
// tests normally. Zero or less inhibits nothing.
void CRouteManager::SetSequenceInhibit(int steps)
{
    m_sequenceInhibit = steps;
}

// Fills the last-sequenced report and one history entry. Both m_block and the waypoint are used
// unchecked, so the caller must have tested them, as ConsumeWaypoint does.
void CRouteManager::RecordSequencing(CWayPoint* sequenced)
{
    FmcSharedData& block = *m_block;
    waypoint record{};
    FmcOverheadReport& report = block.OVHD_REPORT;
    // When no record is available the report keeps its previous one and the count stands still,
    // but the flight data below is still refreshed.
    if (sequenced->GetRecord(&record)) {
        std::memcpy(report.record, &record, sizeof record);
        ++report.valid;
    }
    report.altitude = block.AircraftAltitude;
    report.staticAirTemperature = block.StaticAirTemperature;
    report.windDirection = block.WindDirection;
    report.windSpeed = block.WindSpeed;
    report.fuelOnBoard = block.FUEL_NOW;
    report.distanceFlown = block.DistanceFlown;
    FormatUtcHoursMinutes(report.time, block.CurrentUtc);
    report.referenceAltitude = record.phase == POF_CRUISE ? record.targetAltitude : block.CruiseAltitude;
    m_distanceFlownAtSequencing = block.DistanceFlown;

    int& count = block.FlownWaypointCount;
    if (count < 0)
        count = 0;
    // Once the history is full, each further waypoint overwrites the last entry; the earlier ones
    // stay. The clamp on both sides also keeps a bad count in the block from indexing outside the
    // array.
    if (count > kLastHistoryEntry)
        count = kLastHistoryEntry;
    FlownWaypointEntry& entry = block.FlownWaypoints[count];
    BoundedCopy(entry.ident, record.ident, sizeof entry.ident);
    FormatUtcHoursMinutes(entry.time, block.CurrentUtc);
    entry.calibratedAirspeed = m_atmosphere.CasFromTas(block.TrueAirspeed, block.AircraftAltitude);
    entry.altitude = block.AircraftAltitude;
    entry.fuelOnBoard = block.FUEL_NOW;
    entry.wind = sequenced->GetAlongTrackWind();
    entry.trueAirspeed = block.TrueAirspeed;
    entry.staticAirTemperature = block.StaticAirTemperature;
    entry.course = sequenced->GetCourseToNext();
    entry.distanceFlown = block.DistanceFlown;
    if (count < kLastHistoryEntry)
        ++count;
}

// Slot 1 holds the waypoint being passed. It is recorded first, then slot 0 is dropped and the
// others close up, which makes the passed waypoint the new FROM. The type actions come last
// because they need the route in its new order.
void CRouteManager::ConsumeWaypoint()
{
    CWayPoint* sequenced = GetWayPoint(1);
    if (!sequenced || !m_block)
        return;
    m_log.WriteLine("================================================================================");
    m_log.WriteFormatted("CRouteManager::ConsumeWaypoint->Sequencing %s, ID=%d of type %s",
                         sequenced->GetName(), sequenced->GetUniqueId(), sequenced->GetTypeText());
    m_log.WriteFormatted("Estimated Alt % 8.1f Actual Alt % 8.1f",
                         sequenced->GetEstimatedAlt() * Units::kFeetPerMetreLegacy,
                         m_block->AircraftAltitude * Units::kFeetPerMetreLegacy);
    m_log.WriteLine("================================================================================");
    RecordSequencing(sequenced);

    // Only the old slot 0 is deleted, so the sequenced pointer remains usable below.
    if (GetWayPointIndex() > 0) {
        DeleteSlotWayPoint(0);
        CloseSlots(0, 1);
    }
    if (std::strstr(sequenced->GetName(), "(LOC)"))
        m_log.WriteLine("CRouteManager::ConsumeWaypoint->Sequencing LOC waypoint");
    // Without a next waypoint the type actions and the performance update are skipped; the record
    // and history entry have already been made.
    if (!m_to)
        return;
    if (m_to->GetType() == HOLD_WAYPOINT || m_to->GetType() == TEMP_HOLD_WAYPOINT) {
        m_log.WriteLine("CRouteManager::ConsumeWaypoint->Next Waypoint is a Hold");
        m_to->SetHoldKind(1);
    }
    const int type = sequenced->GetType();
    if (type == HOLD_WAYPOINT) {
        m_log.WriteLine("CRouteManager::ConsumeWaypoint->Sequencing HOLD WAYPOINT");
        SetHoldExit(false);
    } else if (IsTemporaryType(type)) {
        m_log.WriteLine("CRouteManager::ConsumeWaypoint->Sequencing  A temporary Waypoint");
        sequenced->SetType(STANDARD_WAYPOINT);
    } else if (type == END_RWY_WAYPOINT) {
        m_log.WriteLine("CRouteManager::ConsumeWaypoint->Sequencing END_RWY_WAYPOINT");
    } else if (type == TOD_WAYPOINT) {
        m_log.WriteLine("CRouteManager::ConsumeWaypoint->Sequencing TOD WAYPOINT");
        m_block->TodPassed = true;
    } else if (type == ILS_INCPT_WAYPOINT) {
        m_log.WriteLine("CRouteManager::ConsumeWaypoint->Sequencing ILS_INCPT_WAYPOINT");
    } else if (type == STEP_CLIMB_WAYPOINT || type == STEP_DESCENT_WAYPOINT) {
        m_log.WriteLine("CRouteManager::ConsumeWaypoint->Sequencing a STEP ALT");
        CheckSequencedStep(sequenced);
    } else if (type == ETP_WAYPOINT) {
        m_log.WriteLine("CRouteManager::ConsumeWaypoint->Sequencing ETP WAYPOINT");
        ReleaseEtpReferences();
    } else if (type == ILS_DECEL_WAYPOINT) {
        m_log.WriteLine("CRouteManager::ConsumeWaypoint->Sequencing  ILS DECEL WAYPOINT");
        m_block->IlsDecelPassed = true;
    }
    sequenced->TakeRtaSequenced();
    MarkEtpReferencePassed(sequenced->GetUniqueId());
    ArmSequencePerfUpdate();
}

// Counts calls after a sequencing and, from the 201st on, sets the flag that
// IsSequencePerfUpdateNeeded reports. The counter is not reset here, so the answer is worked out
// again on later calls.
void CRouteManager::CheckSequencePerfUpdate(double distanceToTo)
{
    if (!m_block)
        return;
    FmcSharedData& block = *m_block;
    if (block.SequenceUpdateArmed)
        ++block.SequenceUpdateCounter;
    // While a condition fails the needed flag keeps its last value.
    if (block.SequenceUpdateCounter <= kPerfUpdateCalls || !(distanceToTo > kPerfUpdateMinDistance) ||
        block.WaypointSequenced)
        return;
    if (!m_to) {
        m_log.WriteLine("CRouteManager::CheckSequencePerfUpdate->Null To waypoint Pointer");
        block.SequenceUpdateNeeded = false;
    } else if (!m_from) {
        m_log.WriteLine("CRouteManager::CheckSequencePerfUpdate->Null From waypoint Pointer");
        block.SequenceUpdateNeeded = false;
    } else {
        block.SequenceUpdateNeeded =
            !IsPerfUpdateExcluded(m_to->GetType()) && !IsPerfUpdateExcluded(m_from->GetType());
    }
}

bool CRouteManager::IsSequencePerfUpdateNeeded() const
{
    return m_block && m_block->SequenceUpdateNeeded;
}

// Each passed waypoint restarts the count, so waypoints in quick succession put the update off
// until 200 calls have gone by after the last one.
void CRouteManager::ArmSequencePerfUpdate()
{
    if (!m_block)
        return;
    m_block->SequenceUpdateArmed = true;
    m_block->SequenceUpdateCounter = 0;
    m_block->SequenceUpdateNeeded = false;
}

// The counter must be zeroed along with the arming, since CheckSequencePerfUpdate tests the count
// and not the armed flag before it raises the request.
void CRouteManager::ClearSequencePerfUpdate()
{
    if (!m_block)
        return;
    m_block->SequenceUpdateArmed = false;
    m_block->SequenceUpdateCounter = 0;
    m_block->SequenceUpdateNeeded = false;
}
