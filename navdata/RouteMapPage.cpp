#include "navdata/RouteMapPage.h"

#include "core/TextFunctions.h"
#include "navdata/CFltPlanAccess.h"

#include <vector>

namespace {

MapMarker MarkerOf(const CFltPlanAccess& route, int i)
{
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
    return WriteRouteMapPage(page, MarkerOf(route, count / 2), waypoints, scriptAddress);
}

bool WriteRouteMapPage(SettingsFileClass& page, const MapMarker& centre, std::span<const MapMarker> waypoints,
                       const char* scriptAddress)
{
    GoogleMapPlot plot;
    if (!plot.SetScriptAddress(scriptAddress))
        return false;
    plot.SetOutputFile(&page);
    plot.WritePageHead(centre.latitude, centre.longitude);
    plot.BeginFlightPath();
    for (const MapMarker& w : waypoints)
        plot.AddPathPoint(w);
    plot.EndFlightPath();
    for (const MapMarker& w : waypoints)
        plot.AddMarker(w);
    plot.WritePageEnd();
    return !plot.WriteFailed();
}

bool WriteTrackMapPage(SettingsFileClass& page, double latitude, double longitude, int zoom,
                       std::span<const MapMarker> track, const char* scriptAddress)
{
    GoogleMapPlot plot;
    if (!plot.SetScriptAddress(scriptAddress))
        return false;
    plot.SetOutputFile(&page);
    plot.WritePageHead(latitude, longitude, zoom);
    plot.BeginFlightPath();
    for (const MapMarker& p : track)
        plot.AddPathPoint(p);
    plot.EndFlightPath();
    plot.WritePageEnd();
    return !plot.WriteFailed();
}
