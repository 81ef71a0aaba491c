#pragma once
// A shipped company route put into a route manager as the pilot's plan:
// origin, the route's waypoints and destination.
#include "core/TextFunctions.h"
#include "flightplan/CFltPlanAccess.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <gtest/gtest.h>
#include <string>

inline void LoadShippedRoute(CRouteManager& route, FmcSharedData& block, const char* origin,
                             const char* destination, const char* file)
{
    route.ClearFlightPlan();
    route.AddOriginWayPoint(origin);
    DestinationPageData end{};
    BoundedCopy(end.ident, destination, static_cast<int>(sizeof end.ident));
    Access(route).AddDestinationWayPoint(end, 1);
    CFltPlanAccess company;
    ASSERT_TRUE(company.ReadFlightPlanFile((std::string(ZZ_DATA_DIR) + "/CoRoutes/" + file).c_str(), nullptr))
        << company.GetErrorText();
    company.InsertFlightPlan(&route, &block);
}
