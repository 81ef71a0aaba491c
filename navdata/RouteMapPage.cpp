/*
 * Builds the two kinds of map page by driving one GoogleMapPlot through its fixed order: script
 * address, output file, head, path, markers for a route, end. Write errors are not checked along
 * the way; the plot remembers them and the result is read once after the last fragment.
 */
#include "navdata/RouteMapPage.h"

bool WriteRouteMapPage(SettingsFileClass& page, const MapMarker& centre, std::span<const MapMarker> waypoints,
                       const char* scriptAddress)
{
    GoogleMapPlot plot;
    // Checked before the file is attached, so a refused address leaves the page file untouched.
    if (!plot.SetScriptAddress(scriptAddress))
        return false;
    plot.SetOutputFile(&page);
    plot.WritePageHead(centre.latitude, centre.longitude);
    plot.BeginFlightPath();
    for (const MapMarker& w : waypoints)
        plot.AddPathPoint(w);
    plot.EndFlightPath();
    // A second pass over the same points, because the polyline has to be closed before the first
    // marker is written.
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
