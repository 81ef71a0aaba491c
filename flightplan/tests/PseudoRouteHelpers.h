#pragma once
// A route manager bound to its own data block, with a plan laid slot by slot
// from a table of points, for the tests of the positions, pseudo waypoints and
// step points. Legs come from the route manager's own leg computation.

#include "core/FmcSharedData.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/Units.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/tests/PerformanceManagerStandIn.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

struct PlanPoint
{
    const char* ident;
    int type;
    double latitude;
    double longitude;
    double estimatedAltitude = 0.0; // m
    double targetAltitude = 0.0;    // m
};

class PlanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        block = std::make_unique<FmcSharedData>();
        std::memset(block.get(), 0, sizeof(FmcSharedData));
        help = FmcHelpText{};
        performance = PerformanceManagerStandIn();
        block->HelpText = &help;
        block->FmsPhase = 1; // preflight: cumulative distances follow every leg update
        block->CruiseAltitude = 11000.0;
        route = std::make_unique<CRouteManager>();
        ASSERT_TRUE(route->InitialiseRouteManagement(block.get(), &block->Perf));
        route->SetPerformanceManagerPtr(&performance);
    }

    // Appends the points after the plan's last slot and recomputes the legs.
    void Lay(const std::vector<PlanPoint>& points)
    {
        for (const PlanPoint& p : points) {
            waypoint record{};
            std::strncpy(record.ident, p.ident, sizeof record.ident - 1);
            record.type = p.type;
            record.phase = POF_CRUISE;
            record.constraint = NO_CSTR;
            record.latitude = p.latitude;
            record.longitude = p.longitude;
            record.targetAltitude = p.targetAltitude;
            record.databaseIndex = -1;
            CWayPoint* w = Access(*route).CreateNewWayPoint(record);
            ASSERT_NE(w, nullptr) << p.ident;
            const int slot = route->GetWayPointIndex();
            Access(*route).OpenSlot(slot);
            Access(*route).SetSlotWayPoint(slot, w);
            Access(*route).IncrementWayPointIndex();
            w->SetEstimatedAlt(p.estimatedAltitude);
        }
        CWayPoint* from = route->GetWayPoint(0);
        ASSERT_NE(from, nullptr);
        block->PresentLatitude = from->GetLatitude();
        block->PresentLongitude = from->GetLongitude();
        // One route main refreshes the distance to TO that the distances to destination start from.
        route->DoRouteManagement();
        route->UpdateAllWayPoints();
    }

    CWayPoint* At(int slot) { return route->GetWayPoint(slot); }

    std::string Idents()
    {
        std::string text;
        for (int i = 0; i < route->GetWayPointIndex(); ++i) {
            if (i)
                text += ' ';
            text += At(i) ? At(i)->GetName() : "?";
        }
        return text;
    }

    int CountOfType(int type)
    {
        int n = 0;
        for (int i = 0; i < route->GetWayPointIndex(); ++i)
            if (At(i) && At(i)->GetType() == type)
                ++n;
        return n;
    }

    std::string HelpText() const { return help.text; }

    static GeoPoint PositionOf(const CWayPoint* w, bool base = false)
    {
        return {w->GetLongitude(base), w->GetLatitude(base)};
    }

    FmcHelpText help{};
    PerformanceManagerStandIn performance;
    std::unique_ptr<FmcSharedData> block;
    std::unique_ptr<CRouteManager> route;
};

// The great-circle distance in the measure of the destination-point function,
// whose nautical miles of arc make a smaller earth than the distance function's.
inline double NavDistance(const GeoPoint& a, const GeoPoint& b)
{
    const double radius = 1.0 / (Units::kNmPerMetreLegacy * NavConstants::kRadiansPerNauticalMile);
    return GreatCircleDistance(a, b) * radius / NavConstants::kEarthRadiusMetres;
}

// Bearing (degrees) of b from a.
inline double BearingDegrees(const GeoPoint& a, const GeoPoint& b)
{
    return InitialCourse(a, b) * MathConstants::kRadToDeg;
}

// A plan flown eastwards along 50 N: origin, waypoints W1..Wn a degree of
// longitude apart (or the given spacing), destination.
inline std::vector<PlanPoint> EastwardPlan(int count, double altitude = 0.0, double spacing = 1.0)
{
    static std::vector<std::string> names;
    names.clear();
    for (int i = 1; i <= count; ++i)
        names.push_back("W" + std::to_string(i));
    std::vector<PlanPoint> plan;
    plan.push_back({"ORIG", FIRST_WAYPOINT, 50.0, 0.2, 0.0, 0.0});
    for (int i = 1; i <= count; ++i)
        plan.push_back(
            {names[i - 1].c_str(), STANDARD_WAYPOINT, 50.0, 0.2 + spacing * i, altitude, altitude});
    plan.push_back({"DEST", END_WAYPOINT, 50.0, 0.2 + spacing * (count + 1), 0.0, 0.0});
    return plan;
}
