#pragma once
// The map page of a company route that CFltPlanAccess has read: the route map
// page of navdata/RouteMapPage.h, centred on the waypoint at position count / 2.

#include "navdata/RouteMapPage.h"

class CFltPlanAccess;

bool WriteRouteMapPage(SettingsFileClass& page, const CFltPlanAccess& route, const char* scriptAddress);
