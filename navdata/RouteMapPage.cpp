#include "navdata/RouteMapPage.h"

#include "core/TextFunctions.h"
#include "navdata/CFltPlanAccess.h"
#include "navdata/GoogleMapPlot.h"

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
    GoogleMapPlot plot;
    if (!plot.SetScriptAddress(scriptAddress))
        return false;
    plot.SetOutputFile(&page);
    const int count = route.GetNumberOfEntries();
    FltPlanEntry centre{};
    route.GetFlightPlanWayPoint(count / 2, &centre);
    plot.WritePageHead(centre.latitude, centre.longitude);
    plot.BeginFlightPath();
    for (int i = 0; i < count; ++i)
        plot.AddPathPoint(MarkerOf(route, i));
    plot.EndFlightPath();
    for (int i = 0; i < count; ++i)
        plot.AddMarker(MarkerOf(route, i));
    plot.WritePageEnd();
    return !plot.WriteFailed();
}
