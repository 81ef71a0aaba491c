#pragma once
// The map page of a company route as the route viewer shows it, written from
// a route that CFltPlanAccess has read: centred on the waypoint at position
// count / 2, the path through its plottable waypoints and a marker titled
// with its ident on every waypoint.

class CFltPlanAccess;
class SettingsFileClass;

// Writes the whole page into the open page file; the caller closes it (and
// checks that close, where a full disk shows). False when a write failed, the
// file's error text saying why, or when the script address is refused (too
// long for the page; nothing written then). A null or empty address is the
// default service's.
bool WriteRouteMapPage(SettingsFileClass& page, const CFltPlanAccess& route, const char* scriptAddress);
