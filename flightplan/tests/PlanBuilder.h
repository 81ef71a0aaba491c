#pragma once
// A route manager bound to a zeroed FMC data block, with plans built waypoint
// by waypoint from positions through the slot primitives.

#include "core/FmcSharedData.h"
#include "core/TextFunctions.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <memory>

// Appends a waypoint to the plan, with the database index it came from; returns
// its unique id, -1 when it was not made.
inline int AppendWayPoint(CRouteManager& route, const char* ident, double latitude, double longitude,
                          int type = STANDARD_WAYPOINT, int phase = POF_CRUISE, int databaseIndex = 0)
{
    waypoint record{};
    BoundedCopy(record.ident, ident, sizeof record.ident);
    record.latitude = latitude;
    record.longitude = longitude;
    record.type = type;
    record.phase = phase;
    record.constraint = NO_CSTR;
    record.airway[0] = ' ';
    record.databaseIndex = databaseIndex;
    CWayPoint* w = Access(route).CreateNewWayPoint(record);
    if (!w)
        return -1;
    const int slot = route.GetWayPointIndex();
    Access(route).OpenSlot(slot);
    Access(route).SetSlotWayPoint(slot, w);
    Access(route).IncrementWayPointIndex();
    w->SetSlot(slot);
    return w->GetUniqueId();
}

class PlanBuilder
{
public:
    PlanBuilder() : block(std::make_unique<FmcSharedData>()), route(std::make_unique<CRouteManager>())
    {
        route->InitialiseRouteManagement(block.get(), &block->Perf);
    }

    int Add(const char* ident, double latitude, double longitude, int type = STANDARD_WAYPOINT,
            int phase = POF_CRUISE)
    {
        return AppendWayPoint(*route, ident, latitude, longitude, type, phase);
    }

    // Recomputes every leg with the aircraft at the first waypoint.
    void Legs()
    {
        if (CWayPoint* first = route->GetWayPoint(0)) {
            block->PresentLatitude = first->GetLatitude();
            block->PresentLongitude = first->GetLongitude();
        }
        route->UpdateAllWayPoints();
    }

    CWayPoint* At(int slot) { return route->GetWayPoint(slot); }

    const char* IdentAt(int slot)
    {
        CWayPoint* w = At(slot);
        return w ? w->GetName() : "";
    }

    int TypeAt(int slot)
    {
        CWayPoint* w = At(slot);
        return w ? w->GetType() : -1;
    }

    // The block outlives the route manager bound to it.
    std::unique_ptr<FmcSharedData> block;
    std::unique_ptr<CRouteManager> route;
};
