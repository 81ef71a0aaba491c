#pragma once
// The map pages of a route and of a flown track. A route's page is centred on
// a waypoint the caller picks and zoomed out to a continent, with the path
// through its plottable waypoints and a marker titled with its ident on every
// waypoint; a track's page is centred on a position at a zoom level, with the
// path through its plottable points and no markers.

#include "navdata/GoogleMapPlot.h"

#include <span>

class SettingsFileClass;

// Each writes the whole page into the open page file; the caller closes it
// (and checks that close, where a full disk shows). False when a write
// failed, the file's error text saying why, or when the script address is
// refused (too long for the page; nothing written then). A null or empty
// address is the default service's.

bool WriteRouteMapPage(SettingsFileClass& page, const MapMarker& centre, std::span<const MapMarker> waypoints,
                       const char* scriptAddress);
bool WriteTrackMapPage(SettingsFileClass& page, double latitude, double longitude, int zoom,
                       std::span<const MapMarker> track, const char* scriptAddress);
