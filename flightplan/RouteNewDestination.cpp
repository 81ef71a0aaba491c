// The NEW DEST revision: the pending new destination entered at a waypoint is
// carried out (the plan after the discontinuity ends at the new airport, the
// alternate route joins the plan) or taken back.

#include "flightplan/CRouteManager.h"

#include "core/TextFunctions.h"
#include "core/Units.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int kCopyIndex = 999999;

} // namespace

void CRouteManager::NewDestination()
{
    if (!m_block)
        return;
    const int start = m_block->NewDestSlot;
    int end = GetLastEndSlot();
    if (end < start)
        end = GetEndOfRouteSlot();
    CutBetween(end, start);

    double highest = 0.0;
    for (int slot = 0; slot < GetWayPointIndex(); ++slot) {
        CWayPoint* w = GetWayPoint(slot);
        if (w && w->GetTgtAlt() > highest)
            highest = w->GetTgtAlt();
    }
    m_block->CruiseAltitude = highest > 0.0 ? highest : m_block->AircraftAltitude;
    m_block->CruiseFlightLevel.entered = true;
    const double feet = m_block->CruiseAltitude * Units::kFeetPerMetreLegacy;
    const int wholeFeet = std::isfinite(feet) && std::fabs(feet) < 2.0e9 ? static_cast<int>(feet) : 0;
    std::snprintf(m_block->CruiseFlightLevel.text, sizeof m_block->CruiseFlightLevel.text, "%d", wholeFeet);

    TakeNewDestinationAirport();
    ReplaceDestinationWayPoint(start);
    m_block->NewDestPending = false;
    m_block->NewDestNotice = false;
    m_block->NewDestIdent[0] = '\0';
    m_block->NewDestinationEvent = true;
    RemoveEtp();

    // The alternate made the destination takes its route once, before it.
    bool converted = false;
    if (m_block->AltnEnabledAsDest && m_block->AltnRouteSelected) {
        if (CWayPoint* destination = GetEndWayPoint()) {
            ConvertAlternateRoute(GetWayPointSlot(destination->GetUniqueId()));
            converted = true;
        }
    }
    if (!converted)
        MoveAlternateRouteWayPoints(start - 1);
    ClearAlternateRoute();
}

void CRouteManager::CancelNewDestination()
{
    if (!m_block)
        return;
    m_block->NewDestAirport = -1;
    m_block->NewDestNotice = false;
    m_block->NewDestPending = false;
    m_block->NewDestSlot = -1;
    m_block->NewDestDistance = -1;
    m_block->NewDestIdent[0] = '\0';
    DeleteThisWayPoint(m_block->NewDestDiscontinuityId);
}

void CRouteManager::TakeNewDestinationAirport()
{
    if (!m_block)
        return;
    BoundedCopy(m_block->DEST, m_block->NewDestIdent, sizeof m_block->DEST);
    m_block->DestinationAirportIndex = m_block->NewDestAirport;
    m_block->DestinationElevation = 0.0;
    m_block->ElevationsValid = true;
}

void CRouteManager::ReplaceDestinationWayPoint(int slot)
{
    if (!m_block)
        return;
    if (CWayPoint* destination = GetEndWayPoint()) {
        destination->SetName(m_block->NewDestIdent);
        destination->SetLatitude(m_block->NewDestLatitude);
        destination->SetLongitude(m_block->NewDestLongitude);
        destination->SetTgtAlt(m_block->NewDestElevation);
        return;
    }
    DestinationPageData page{};
    BoundedCopy(page.ident, m_block->NewDestIdent, sizeof page.ident);
    page.elevation = m_block->NewDestElevation;
    AddDestinationWayPoint(page, slot);
}

void CRouteManager::MoveAlternateRouteWayPoints(int slot)
{
    int ids[kMaxWayPoints];
    const int count = CollectAlternateRouteIds(ids);
    if (count == 0)
        return;
    for (int i = 0; i < count; ++i) {
        InsertAlternateRouteCopy(slot, FindAlternateRouteWayPoint(ids[i]));
        ++slot;
    }
    for (int i = 0; i < count; ++i)
        if (FindAlternateRouteWayPoint(ids[i]))
            DeleteThisWayPoint(ids[i]);
}

void CRouteManager::InsertAlternateRouteCopy(int slot, CWayPoint* wayPoint)
{
    if (!wayPoint)
        return;
    waypoint record = StandardCopyRecord(*wayPoint, POF_UNSET, -1, kCopyIndex);
    BoundedCopy(record.airway, " ", sizeof record.airway);
    InsertWayPointRecord(record, slot);
}
