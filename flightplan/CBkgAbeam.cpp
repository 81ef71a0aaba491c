/*
 * Searches the flight plan for the point abeam a reference fix, testing one leg per call. StepTask
 * copies the state from the shared block and Step dispatches on it; the handlers write the next
 * state back to the block, so it takes effect on the following call. The waypoint counter belongs
 * to the task and not to the reference, so a running search relies on the other reference not
 * being started meanwhile.
 */
#include "flightplan/CBkgAbeam.h"

#include "core/FmcSharedData.h"
#include "core/NavFcns.h"
#include "flightplan/CRouteManager.h"

namespace {

constexpr double kNearLimit = 500000.0; // m
// Just above the near limit, so a leg without a valid point also fails the distance test.
constexpr double kNotNear = 500001.0;   // m
constexpr const char* kRule = "============================================================";

// One zero among the six coordinates makes the product zero, and the leg is then passed over.
bool NonZeroProduct(const GeoPoint& a, const GeoPoint& b, const GeoPoint& c)
{
    return a.longitude * a.latitude * b.longitude * b.latitude * c.longitude * c.latitude != 0.0;
}

} // namespace

CBkgAbeam::CBkgAbeam()
    : BkgTask("%Z% KW-P-00001-02 KW-P-0001-02-7100 BkgAbeam.cpp $Revision: 1.1 $",
              "%Z% KW-P-00001-02 KW-P-0001-02-7100 BkgAbeam.h $Revision: 1.1 $")
{
}

CBkgAbeam::~CBkgAbeam() = default;

void CBkgAbeam::StepTask(int reference)
{
    // The bounds keep the index within the two references, and the pointer checks let the handlers
    // use block and route unchecked.
    if (!m_active || !m_block || !m_route || reference < 0 || reference > 1)
        return;
    m_reference = reference;
    m_state = m_block->FixInfo[reference].AbeamState;
    Step();
}

void CBkgAbeam::OnStart()
{
    m_secondCounter = m_route->GetWayPointIndex();
    m_progressCounter = 0;
    m_block->FixInfo[m_reference].AbeamState = FIX_INFO_SEARCHING;
}

void CBkgAbeam::Fail(const char* text)
{
    m_log.WriteLine("================ ===========================================");
    m_log.WriteLine(text);
    m_log.WriteLine(kRule);
    m_block->FixInfo[m_reference].AbeamState = FIX_INFO_NOT_FOUND;
}

// Counter value n tests the leg from waypoint n to n + 1. The search ends as not found once either
// waypoint is null.
void CBkgAbeam::OnWorking()
{
    FixInfoRecord& entry = m_block->FixInfo[m_reference];
    CWayPoint* start = m_route->GetWayPoint(m_progressCounter);
    if (!start) {
        Fail("CBkgAbeam::OnWorking->Failed Fix Info Abeam, NULL Start Waypoint ");
        return;
    }
    CWayPoint* end = m_route->GetWayPoint(m_progressCounter + 1);
    if (!end) {
        Fail("CBkgAbeam::OnWorking->Failed Fix Info Abeam NULL End Waypoint");
        return;
    }

    AbeamQuery query{};
    query.legStart = {start->GetLongitude(), start->GetLatitude()};
    query.legEnd = {end->GetLongitude(), end->GetLatitude()};
    query.point = {entry.ReferenceLongitude, entry.ReferenceLatitude};
    ComputeAbeamPoint(query);
    const GeoPoint& abeam = query.result;

    const bool valid = abeam.latitude > -90.0 && abeam.latitude != 0.0 &&
                       NonZeroProduct(query.legStart, query.legEnd, query.point);
    const double distance = valid ? GreatCircleDistance(abeam, query.point) : kNotNear;
    const bool near = distance < kNearLimit;

    // Advanced whether or not the leg matches, so the next call looks at the following leg.
    ++m_progressCounter;
    m_log.WriteLine("================ ===========================================");
    m_log.WriteFormatted("CBkgAbeam::OnWorking->Looking between %s and %s Pos Val = %c Distance Val =%c",
                         start->GetName(), end->GetName(), valid ? 'T' : 'F', near ? 'T' : 'F');
    m_log.WriteLine(kRule);

    // The result is filled in before the state turns to found. Slot 0 of Points is the abeam one;
    // the radial task uses the slots from 1 up.
    if (valid && near) {
        entry.AbeamLongitude = abeam.longitude;
        entry.AbeamLatitude = abeam.latitude;
        entry.Points[0].legStartId = start->GetUniqueId();
        entry.Points[0].legEndId = end->GetUniqueId();
        entry.Points[0].value = distance;
        entry.AbeamState = FIX_INFO_FOUND;
    }
}
