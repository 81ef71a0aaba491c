/*
 * Turns each route entry into a map marker and passes them, with the middle one as centre, to the
 * WriteRouteMapPage overload that takes markers.
 */
#include "flightplan/FltPlanMapPage.h"

#include "core/TextFunctions.h"
#include "flightplan/CFltPlanAccess.h"

#include <vector>

namespace {

MapMarker MarkerOf(const CFltPlanAccess& route, int i)
{
    // Zeroed first, so a field that the read leaves alone is 0.
    FltPlanEntry w{};
    route.GetFlightPlanWayPoint(i, &w);
    MapMarker point{};
    BoundedCopy(point.name, w.name, sizeof point.name);
    point.latitude = w.latitude;
    point.longitude = w.longitude;
    return point;
}

} // namespace

bool WriteRouteMapPage(SettingsFileClass& page, const CFltPlanAccess& route, const char* scriptAddress)
{
    const int count = route.GetNumberOfEntries();
    std::vector<MapMarker> waypoints;
    for (int i = 0; i < count; ++i)
        waypoints.push_back(MarkerOf(route, i));
    // Four and five entries both centre on index 2.
    return WriteRouteMapPage(page, MarkerOf(route, count / 2), waypoints, scriptAddress);
}
