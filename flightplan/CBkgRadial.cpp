/*
 * Walks the flight plan in 5 km steps to find where it crosses a chosen radial of a reference fix.
 * StepTask selects the fix and radial and takes the state from the shared block; OnStart loads the
 * first leg, and OnWorking moves the walk position one step per call and compares its bearing with
 * the radial. Position, course and distance walked live in the task between calls, so LoadLeg must
 * have run before OnWorking.
 */
#include "flightplan/CBkgRadial.h"

#include "core/FmcSharedData.h"
#include "core/MathConstants.h"
#include "flightplan/CRouteManager.h"

#include <cmath>

namespace {

constexpr double kWalkStep = 5000.0;     // m
constexpr double kOutOfReach = 750000.0; // m: legs this far from the fix are skipped
constexpr double kLongestLeg = 500000.0; // m
constexpr double kNearLimit = 500000.0;  // m
constexpr double kNotNear = 500001.0;    // m
constexpr double kRadialTolerance = 4.0; // degrees

} // namespace

CBkgRadial::CBkgRadial()
    : BkgTask("%Z% KW-P-00001-02 KW-P-0001-02-7100 BkgAbeam.cpp $Revision: 1.1 $",
              "%Z% KW-P-00001-02 KW-P-0001-02-7100 BkgRadial.h $Revision: 1.1 $")
{
}

CBkgRadial::~CBkgRadial() = default;

void CBkgRadial::StepTask(int reference, int radial)
{
    // Two references with three radials each; radial 0..2 maps to Points slots 1..3.
    if (!m_active || !m_block || !m_route || reference < 0 || reference > 1 || radial < 0 || radial > 2)
        return;
    m_reference = reference;
    m_radialIndex = radial;
    m_state = m_block->FixInfo[reference].RadialState[radial];
    Step();
}

void CBkgRadial::SetRadialState(int state)
{
    m_block->FixInfo[m_reference].RadialState[m_radialIndex] = state;
}

void CBkgRadial::OnStart()
{
    m_secondCounter = m_route->GetWayPointIndex();
    m_progressCounter = 0;
    // Set before LoadLeg, which may replace it with not found; the other order would hide that
    // failure.
    SetRadialState(FIX_INFO_SEARCHING);
    const FixInfoRecord& entry = m_block->FixInfo[m_reference];
    // Copied once per search, so a fix moved during the search counts only after a restart.
    m_referencePosition = {entry.ReferenceLongitude, entry.ReferenceLatitude};
    LoadLeg();
}

void CBkgRadial::LoadLeg()
{
    CWayPoint* start = m_route->GetWayPoint(m_progressCounter);
    if (!start) {
        SetRadialState(FIX_INFO_NOT_FOUND);
        return;
    }
    FixInfoPoint& point = m_block->FixInfo[m_reference].Points[1 + m_radialIndex];
    m_walk = {start->GetLongitude(), start->GetLatitude()};
    m_legLength = start->GetDistanceToNext();
    m_legCourse = start->GetCourseToNext();
    m_walked = 0.0;
    // The wanted radial is an input here, read again for each leg loaded.
    m_radial = point.value;
    // A leg that cannot be walked ends the search; the task keeps it loaded.
    if (m_legLength < 0.0 || m_legLength > kLongestLeg || m_legCourse < 0.0 || m_legCourse > 360.0 ||
        m_walk.latitude < -90.0)
        SetRadialState(FIX_INFO_NOT_FOUND);
    point.legStartId = start->GetUniqueId();
}

void CBkgRadial::OnWorking()
{
    if (GreatCircleDistance(m_referencePosition, m_walk) >= kOutOfReach) {
        LoadLeg();
        ++m_progressCounter;
        return;
    }

    GeoPoint next{};
    // If no destination can be computed, the position stays put but the distance still grows, so
    // the leg comes to an end.
    if (DestinationPoint(m_walk, m_legCourse, kWalkStep, next))
        m_walk = next;
    m_walked += kWalkStep;
    // A 12 km leg ends on the third step, at 15 km. LoadLeg then resets the distance to zero, and
    // the test below looks at the start of the new leg.
    if (m_walked >= m_legLength) {
        m_secondCounter = m_route->GetWayPointIndex();
        ++m_progressCounter;
        if (m_progressCounter > m_secondCounter)
            SetRadialState(FIX_INFO_NOT_FOUND);
        else
            LoadLeg();
    }

    // The bearing at the fix of the walk position; the differences are not wrapped.
    const double back = Wrap180(CourseTo(m_walk, m_referencePosition) * MathConstants::kRadToDeg);
    // The course from the walk position to the fix is turned round to give the radial it lies on:
    // -90 becomes 90. Both directions are compared, so a course of 10 matches radial 10 as well as
    // radial 190.
    double radialHere = back + 180.0;
    if (radialHere > 360.0)
        radialHere -= 360.0;
    const bool valid =
        m_walk.latitude > -90.0 && m_walk.latitude != 0.0 &&
        m_walk.longitude * m_walk.latitude * m_referencePosition.longitude * m_referencePosition.latitude !=
            0.0;
    const double distance = valid ? GreatCircleDistance(m_walk, m_referencePosition) : kNotNear;
    if (valid && distance < kNearLimit &&
        (std::fabs(back - m_radial) < kRadialTolerance ||
         std::fabs(radialHere - m_radial) < kRadialTolerance)) {
        FixInfoRecord& entry = m_block->FixInfo[m_reference];
        entry.Crossing[m_radialIndex].longitude = m_walk.longitude;
        entry.Crossing[m_radialIndex].latitude = m_walk.latitude;
        // Distance from the start of the leg whose identifier LoadLeg stored, in multiples of the
        // 5 km step.
        entry.Points[1 + m_radialIndex].distanceAlongLeg = m_walked;
        SetRadialState(FIX_INFO_FOUND);
    }
}
