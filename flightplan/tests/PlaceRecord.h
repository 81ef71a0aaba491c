#pragma once
// Lays a record of any type into a plan through the route manager's own
// insertion, leaving the RouteChange flag to the test.

#include "core/TextFunctions.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/tests/RouteManagerAccess.h"

// A point of a test plan given by its position, in no database.
inline waypoint PositionPoint(const char* ident, int type, double latitude, double longitude)
{
    waypoint w{};
    BoundedCopy(w.ident, ident, static_cast<int>(sizeof w.ident));
    w.type = type;
    w.latitude = latitude;
    w.longitude = longitude;
    w.databaseIndex = CWayPoint::kLatLonPointIndex;
    return w;
}

// Inserts the record in front of the slot and renumbers every waypoint's slot;
// RouteChange stays as it was. A FIRST record names the plan's origin, an END
// or END_RWY record its destination. The slot, or -1 when the waypoint was not made.
inline int PlaceRecord(CRouteManager& route, int slot, const waypoint& record)
{
    const bool routeChange = Access(route).IsRouteChangeSet();
    const int placed = route.InsertWayPointRecord(record, slot);
    if (placed >= 0) {
        for (int i = 0; i < route.GetWayPointIndex(); ++i)
            if (CWayPoint* w = route.GetWayPoint(i))
                w->SetSlot(i);
        waypoint created{};
        route.GetWayPointData(slot, &created);
        if (record.type == FIRST_WAYPOINT) {
            Access(route).SetStartWayPoint(created);
        } else if (record.type == END_WAYPOINT || record.type == END_RWY_WAYPOINT) {
            created.type = END_WAYPOINT;
            Access(route).SetEndWayPoint(created);
        }
    }
    Access(route).SetRouteChange("PlaceRecord", routeChange);
    return placed >= 0 ? slot : -1;
}
