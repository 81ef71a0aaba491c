#pragma once
// What a plan's waypoints predict, summed as the trip checks read it.
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"

// The fuel the plan's legs burn, kg, up to the first marker that ends the predictions.
inline double PlanLegFuel(CRouteManager& route)
{
    double sum = 0.0;
    for (int slot = 0; slot < route.GetNumberOfWayPoints(); ++slot) {
        const CWayPoint* w = route.GetWayPoint(slot);
        const int type = w->GetType();
        if (type == DISC_WAYPOINT || type == END_WAYPOINT || type == END_OF_ROUTE_WAYPOINT)
            break;
        sum += w->GetLegFuel();
    }
    return sum;
}

// The predicted time from the FROM waypoint to the destination, HHMM; -1 without a destination.
inline int PlanDestinationTime(CRouteManager& route)
{
    const CWayPoint* last = route.GetEndWayPoint();
    if (!last)
        return -1;
    const int elapsed = last->GetPredictedUtc() - route.GetWayPoint(0)->GetPredictedUtc();
    return elapsed / 3600 * 100 + elapsed % 3600 / 60;
}
