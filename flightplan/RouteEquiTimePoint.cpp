// The equi-time point: the point of the plan from which the times to two
// reference places are equal, computed from the predicted times over them and
// inserted as the pseudo waypoint "(ETP)".

#include "flightplan/CRouteManager.h"

#include "core/MathConstants.h"
#include "core/TextFunctions.h"
#include "flightplan/EtpPlacement.h"

namespace {

// GeoPoint takes longitude first while EtpReference is read by field name, so building the point
// here keeps the two coordinates from being swapped at each call.
GeoPoint PositionOf(const EtpReference& reference)
{
    return {reference.longitude, reference.latitude};
}

double Degrees180(double radians)
{
    return Wrap180(radians * MathConstants::kRadToDeg);
}

} // namespace

// Gives null without a data block or for an index other than 0 and 1. The per-reference methods
// below start with this call, so a non-null result also tells them that m_block may be used.
EtpReference* CRouteManager::EtpRef(int reference)
{
    if (!m_block || reference < 0 || reference > 1)
        return nullptr;
    return &m_block->EtpRefs[reference];
}

// Reads m_block without a test, so a caller has to have checked the block first, directly or
// through EtpRef.
GeoPoint CRouteManager::AircraftPosition() const
{
    return {m_block->PresentLongitude, m_block->PresentLatitude};
}

// Tries the ident as an airport first, then as a plan waypoint. An ident known as an airport never
// falls through to the waypoint search: it must be the origin, destination or alternate, or the
// call ends. Each failing path returns before the first write to the reference, so the old one
// stays usable.
void CRouteManager::SetReferenceWaypoint(const char* ident, int reference)
{
    EtpReference* ref = EtpRef(reference);
    if (!ref || !ident)
        return;
    if (m_airports.FindAirport(ident)) {
        const int index = m_airports.FindAirportContaining(ident);
        AirportRecord airport{};
        if (!m_airports.GetAirportRecord(index, &airport)) {
            m_log.WriteFormatted("CRouteManager::SetReferenceWaypoint->%s ", m_airports.GetErrorText());
            return;
        }
        if (index != m_block->OriginAirportIndex && index != m_block->DestinationAirportIndex &&
            index != m_block->AlternateAirportIndex) {
            m_log.WriteFormatted("CRouteManager::SetReferenceWaypoint->%s Not in flightplan", ident);
            return;
        }
        BoundedCopy(ref->ident, ident, sizeof ref->ident);
        ref->set = true;
        ref->latitude = airport.latitude;
        ref->longitude = airport.longitude;
        // The position comes from the airport record, so a negative slot is accepted here, unlike
        // in the waypoint branch below.
        ref->slot = FindWayPointSlot(ident);
        // The unique id is looked up from ref->slot, so the slot has to be stored before this
        // call.
        RefreshEtpRefId(reference);
        // One flag serves both references, so the last successful call decides it. ComputeEpt
        // reads it to choose whether reference 0 gets a fresh time.
        m_block->EtpRefIsAirport = true;
        // Clearing this makes GetEtpRefUtc read the live prediction again instead of the stored
        // eta.
        ref->passed = false;
        return;
    }
    const int slot = FindWayPointSlot(ident);
    if (slot < 0) {
        m_log.WriteFormatted("CRouteManager::SetReferenceWaypoint-> No slot for this waypoint >%s< ", ident);
        return;
    }
    CWayPoint* w = GetWayPoint(slot);
    if (!w) {
        m_log.WriteFormatted(
            "CRouteManager::SetReferenceWaypoint->Failed to aquire waypoint  >%s<  for slot %d", ident, slot);
        return;
    }
    BoundedCopy(ref->ident, ident, sizeof ref->ident);
    ref->set = true;
    ref->latitude = w->GetLatitude();
    ref->longitude = w->GetLongitude();
    ref->slot = slot;
    RefreshEtpRefId(reference);
    m_block->EtpRefIsAirport = false;
    ref->passed = false;
}

// The ETP's own removal and insertion leave RouteChange as they found it: a change the pilot made
// since the last recalculation still starts the next one.
void CRouteManager::UpdateEquiTimePoint()
{
    // While inhibited, an ETP already in the plan stays there, because the return comes before the
    // removal.
    if (!m_block || m_block->EtpInhibit)
        return;
    const bool routeChange = m_routeChange;
    // The old point goes first, so that the placement does not work on a plan containing the
    // previous ETP. With either reference unset, the removal is all that happens.
    RemoveEtp();
    if (m_block->EtpRefs[0].set && m_block->EtpRefs[1].set) {
        ComputeEtpDistanceEstimate();
        ComputeEpt();
    }
    m_routeChange = routeChange;
}

void CRouteManager::RemoveEtp()
{
    if (!m_block)
        return;
    // Slot 0 holds the FROM waypoint. An ETP that has become FROM is kept, and EtpValid keeps its
    // value too, so its distance, time and bearing can still be reported.
    const int id = m_block->EtpUniqueId;
    CWayPoint* from = GetWayPoint(0);
    if (from && from->GetType() == ETP_WAYPOINT && from->GetUniqueId() == id) {
        m_log.WriteLine("CRouteManager::RemoveEtp-> XXXX Cant remove the ETP as it is the FROM waypoint");
        return;
    }
    // Only the ETP itself goes, whatever waypoint now carries a stale id.
    for (int slot = 0; slot < GetWayPointIndex(); ++slot) {
        CWayPoint* w = GetWayPoint(slot);
        if (w && w->GetUniqueId() == id && w->GetType() == ETP_WAYPOINT) {
            // The loop ends with the deletion, so it never walks on over slots that the deletion
            // may have changed.
            DeleteThisWayPoint(id);
            break;
        }
    }
    // Cleared even if no ETP was found. The distance and time methods then give 0 and the bearing
    // method gives -1 until ComputeEpt succeeds.
    m_block->EtpValid = false;
}

void CRouteManager::ComputeEtpDistanceEstimate()
{
    if (!m_block || !m_block->EtpRefs[0].set || !m_block->EtpRefs[1].set)
        return;
    const EtpReference& r0 = m_block->EtpRefs[0];
    const EtpReference& r1 = m_block->EtpRefs[1];
    // Distance to reference 0 plus half the great circle between the references, without regard to
    // the plan's legs or the wind. With 200 to reference 0 and 1000 between the two, the estimate
    // is 700. It remains available when ComputeEpt finds no point.
    m_block->EtpAlongTrack =
        DistanceFromAircraft(PositionOf(r0)) + GreatCircleDistance(PositionOf(r0), PositionOf(r1)) / 2.0;
}

// With fromEtp the course starts at EtpLocation, which ComputeEpt fills. EtpValid is not tested
// here, so the caller has to know that the location is current.
void CRouteManager::ComputeEtpRefBearing(int reference, bool fromEtp)
{
    EtpReference* ref = EtpRef(reference);
    if (!ref)
        return;
    if (!ref->set) {
        ref->bearingFromAircraft = -1.0;
        return;
    }
    if (fromEtp) {
        const GeoPoint etp{m_block->EtpLocation.longitude, m_block->EtpLocation.latitude};
        ref->bearingFromEtp = Degrees180(CourseTo(etp, PositionOf(*ref)));
    } else {
        ref->bearingFromAircraft = Degrees180(CourseTo(AircraftPosition(), PositionOf(*ref)));
    }
}

void CRouteManager::ComputeEtpRefDistance(int reference, bool fromEtp)
{
    EtpReference* ref = EtpRef(reference);
    if (!ref)
        return;
    if (!ref->set) {
        ref->distanceFromAircraft = -1.0;
        return;
    }
    if (fromEtp) {
        const GeoPoint etp{m_block->EtpLocation.longitude, m_block->EtpLocation.latitude};
        ref->distanceFromEtp = GreatCircleDistance(etp, PositionOf(*ref));
    } else {
        ref->distanceFromAircraft = DistanceFromAircraft(PositionOf(*ref));
    }
}

// Works on the distance stored by ComputeEtpRefDistance, which has to run first with the same
// flag. The two results differ in kind: if the distance takes 300 s and CurrentUtc is 36000,
// timeViaEtp becomes the clock time 36300, while timeFromAircraft becomes the duration 300.
void CRouteManager::ComputeEtpRefTime(int reference, bool viaEtp)
{
    EtpReference* ref = EtpRef(reference);
    if (!ref)
        return;
    if (!ref->set) {
        ref->eta = 0;
        return;
    }
    const int t = SecondsToCover(viaEtp ? ref->distanceFromEtp : ref->distanceFromAircraft, m_block->GroundSpeed);
    if (viaEtp)
        ref->timeViaEtp = t + m_block->CurrentUtc;
    else
        ref->timeFromAircraft = t;
}

void CRouteManager::ComputeEtpDistanceFromAircraft()
{
    if (!m_block)
        return;
    m_block->EtpDistance =
        m_block->EtpValid
            ? DistanceFromAircraft({m_block->EtpLocation.longitude, m_block->EtpLocation.latitude})
            : 0.0;
}

void CRouteManager::ComputeEtpTime()
{
    if (!m_block)
        return;
    if (!m_block->EtpValid) {
        m_block->EtpTimeOver = 0;
        return;
    }
    const int t =
        SecondsToCover(DistanceFromAircraft({m_block->EtpLocation.longitude, m_block->EtpLocation.latitude}),
                  m_block->GroundSpeed);
    // A travel time below one second gives 0, the same value as for no valid ETP. With t = 300 at
    // 36000 the result is 36300.
    m_block->EtpTimeOver = t < 1 ? 0 : t + m_block->CurrentUtc;
}

void CRouteManager::ComputeEtpBearing()
{
    if (!m_block)
        return;
    m_block->EtpBearing = m_block->EtpValid
                              ? Degrees180(CourseTo(AircraftPosition(), {m_block->EtpLocation.longitude,
                                                                         m_block->EtpLocation.latitude}))
                              : -1.0;
}

// Changes the slot alone; the unique id still names the former waypoint until RefreshEtpRefId
// runs. SetEtpReference does both in the order they need.
void CRouteManager::SetEtpRefSlot(int reference, int slot)
{
    if (EtpReference* ref = EtpRef(reference))
        ref->slot = slot;
}

void CRouteManager::SetEtpReference(int reference, int slot)
{
    SetEtpRefSlot(reference, slot);
    RefreshEtpRefId(reference);
}

// Goes from ident to slot, while RefreshEtpRefId goes from slot to unique id. After slots have
// moved, this one has to come first, or the id is taken from whatever now sits in the old slot.
void CRouteManager::RefreshEtpRefSlot(int reference)
{
    if (EtpReference* ref = EtpRef(reference))
        ref->slot = FindWayPointSlot(ref->ident);
}

void CRouteManager::RefreshEtpRefId(int reference)
{
    if (EtpReference* ref = EtpRef(reference))
        ref->uniqueId = GetUniqueIdOfSlot(ref->slot);
}

// Once a reference is passed, its stored eta is the answer, since its waypoint may have left the
// plan. Before that the waypoint is sought by unique id, because insertions and deletions move
// slots. A result of 0 means that no time was found.
int CRouteManager::GetEtpRefUtc(int reference)
{
    EtpReference* ref = EtpRef(reference);
    if (!ref)
        return 0;
    if (ref->passed)
        return ref->eta;
    if (ref->uniqueId < 0)
        return 0;
    for (int slot = 0; slot < GetWayPointIndex(); ++slot) {
        CWayPoint* w = GetWayPoint(slot);
        if (w && w->GetUniqueId() == ref->uniqueId)
            return w->GetPredictedUtc();
    }
    return 0;
}

void CRouteManager::MarkEtpReferencePassed(int uniqueId)
{
    if (!m_block)
        return;
    // The loop does not stop at a match, so both references are marked if they share one waypoint.
    // From then on their eta no longer follows the predictions.
    for (EtpReference& ref : m_block->EtpRefs)
        if (ref.set && ref.uniqueId == uniqueId)
            ref.passed = true;
}

void CRouteManager::ReleaseEtpReferences()
{
    if (!m_block)
        return;
    // With set cleared, the next UpdateEquiTimePoint removes the ETP and computes no new one. The
    // id -1 matches the no-waypoint test in GetEtpRefUtc; ident, position and eta keep their old
    // values.
    for (EtpReference& ref : m_block->EtpRefs) {
        ref.set = false;
        ref.slot = 0;
        ref.uniqueId = -1;
        ref.passed = true;
    }
}

// Takes the two reference times, derives the equal time, finds the leg containing it and inserts a
// waypoint there. True is returned only once that waypoint is in the plan. A failure can still
// leave new values in EtpUtc, EtpDistanceToNext or EtpNextIdent, so readers should go by EtpValid.
bool CRouteManager::ComputeEpt()
{
    if (!m_block)
        return false;
    m_log.WriteLine("  ");
    m_log.WriteLine("---- CRouteManager::ComputeEpt-> ETP Computation started ----");
    EtpReference& r0 = m_block->EtpRefs[0];
    EtpReference& r1 = m_block->EtpRefs[1];
    if (!r0.set) {
        m_log.WriteLine("   XXXX CRouteManager::ComputeEpt->Ref 0 not set");
        return false;
    }
    if (!r1.set) {
        m_log.WriteLine("   XXXX CRouteManager::ComputeEpt->Ref 1 not set");
        return false;
    }
    if (HasDiscontinuity()) {
        m_log.WriteLine("  XXXX CRouteManager::ComputeEpt->Discontinuity present");
        return false;
    }

    // An airport reference left behind keeps the time last computed for it.
    if (!m_block->EtpRefIsAirport || m_block->FmsPhase == 1)
        r0.eta = GetEtpRefUtc(0);
    // For a passed reference this stores its own eta back, so the frozen time survives the
    // assignment.
    r1.eta = GetEtpRefUtc(1);
    const int t0 = r0.eta;
    const int t1 = r1.eta;
    // EquiTime and the placement are reached only with a pair of times that passed this check;
    // each other result logs its reason and leaves the plan without a new ETP.
    switch (CheckEtpTimes(t0, t1)) {
    case kEtpSameTime:
        m_log.WriteFormatted("  XXXX CRouteManager::ComputeEpt->ETA same time: Start %d > End %d", t0, t1);
        return false;
    case kEtpStartAfterEnd:
        m_log.WriteFormatted("  XXXX CRouteManager::ComputeEpt->ETA : Start %d > End %d", t0, t1);
        return false;
    case kEtpStartInvalid:
        m_log.WriteFormatted("  XXXX CRouteManager::ComputeEpt->ETA : Start %d invalid", t0);
        return false;
    case kEtpEndInvalid:
        m_log.WriteFormatted("  XXXX CRouteManager::ComputeEpt->ETA : End %d invalid", t1);
        return false;
    case kEtpTimesValid:
        break;
    }

    const int etpTime = EquiTime(t0, t1);
    m_block->EtpUtc = etpTime;

    // The waypoint after the ETP time (a) and the last one before it (b).
    EtpPlanPoint points[kMaxWayPoints];
    int count = 0;
    waypoint record{};
    // Reading stops at the first slot without data or when the array is full. Entry i stands for
    // slot i, which is why the indices returned by PlaceEtp can be used directly as slot numbers.
    while (count < kMaxWayPoints && GetWayPointData(count, &record))
        points[count++] = {record.predictedTime, record.targetVtas, record.distanceToNext};
    const EtpPlacement placement = PlaceEtp(points, count, etpTime);
    const int after = placement.after;
    const int before = placement.before;
    const double offset = placement.offset;

    // A negative index means that no waypoint lies after the ETP; the distance and ident of the
    // next waypoint then keep their former values.
    if (CWayPoint* next = after >= 0 ? GetWayPoint(after) : nullptr) {
        // The offset is measured from the waypoint before the ETP. On a leg of 80000 with an
        // offset of 30000, 50000 remain to the next waypoint.
        m_block->EtpDistanceToNext = next->GetLegDistance() - offset;
        BoundedCopy(m_block->EtpNextIdent, next->GetName(), sizeof m_block->EtpNextIdent);
        m_log.WriteFormatted("  CRouteManager::ComputeEpt->Slot After ETP is %s", next->GetName());
    }
    if (before < 0)
        return false;
    CWayPoint* b = GetWayPoint(before);
    if (!b) {
        m_log.WriteFormatted("   XXXX CRouteManager::ComputeEpt->Invalid Waypoint returned for index %d",
                             before);
        return false;
    }

    m_log.WriteFormatted("  CRouteManager::ComputeEpt->Slot before ETP is %s", b->GetName());
    // Along the leg's great circle from b: the course kept at b is the one taken at the leg's end.
    const CWayPoint* end = GetWayPoint(before + 1);
    const GeoPoint start{b->GetLongitude(), b->GetLatitude()};
    const double course = b->GetInitialCourseTo(end);
    GeoPoint etp{};
    if (!end || !DestinationPoint(start, course, b->ClampToLegWindow(offset), etp)) {
        m_log.WriteFormatted(
            "   XXXX CRouteManager::ComputeEpt->Could not compute a position to insert ETP for offset %f",
            offset);
        return false;
    }
    m_log.WriteFormatted("  CRouteManager::ComputeEpt->ETP is Lat %9.6f Long %9.6f ", etp.latitude,
                         etp.longitude);
    // Stored ahead of the insertion; EtpValid is set further down, so a refused insertion does not
    // make this position count.
    m_block->EtpLocation = {etp.longitude, etp.latitude};

    PseudoWayPointRecord position{};
    // The ETP takes the slot of the leg's end and pushes that waypoint on. With before = 3, the
    // ETP goes into slot 4 and the former slot 4 becomes slot 5.
    position.slot = before + 1;
    position.latitude = etp.latitude;
    position.longitude = etp.longitude;
    position.altitude = b->GetEstimatedAlt();
    position.trueAirspeed = b->GetTgtVtasOrDefault();
    const int id = InsertPesudoWaypint("(ETP)", ETP_WAYPOINT, position);

    // A refused insertion leaves another waypoint in the slot; that one stays as it is.
    CWayPoint* e = GetWayPoint(position.slot);
    if (id < 0 || !e || e->GetUniqueId() != id) {
        m_log.WriteFormatted("XXXX CRouteManager::ComputeEpt->Unable to set ETP waypoint Alt at %d",
                             position.slot);
        return false;
    }
    b->InheritStep(e);
    b->InheritTgtAlt(e);
    b->InheritSpeedAndWind(e);
    b->InheritPhase(e);
    // Set again after the inheriting calls, so the waypoint ends up with this type whatever they
    // changed. RemoveEtp finds the ETP by type and unique id together, so both have to be right
    // when this method returns.
    e->SetType(ETP_WAYPOINT);
    m_block->EtpUniqueId = e->GetUniqueId();
    m_block->EtpValid = true;
    e->WriteDebugLine();
    m_log.WriteLine("---- CRouteManager::ComputeEpt-> ETP Computation Ended ----");
    m_log.WriteLine("  ");
    return true;
}
