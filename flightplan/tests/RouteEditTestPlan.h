#pragma once
// A route manager bound to its own FMC data block on the shipped navigation
// data, with helpers that build and print small plans by ident.

#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "navdata/CAirportManager.h"
#include "navdata/WayPointManager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class RouteEditTestPlan : public ::testing::Test
{
protected:
    static std::string NavData() { return std::string(ZZ_DATA_DIR) + "/NavData"; }

    static void SetUpTestSuite()
    {
        CAirportManager airports;
        ASSERT_TRUE(airports.ReadDataBase((NavData() + "/PSSAPT.dat").c_str())) << airports.GetErrorText();
    }

    void SetUp() override
    {
        block = std::make_unique<FmcSharedData>();
        block->FmsPhase = 4; // cruise
        block->EtpInhibit = true;
        block->CurrentUtc = 36000;
        ASSERT_TRUE(route.InitialiseRouteManagement(block.get(), &block->Perf)) << route.GetErrorText();
        ASSERT_TRUE(route.ReadNavDataBase(NavData().c_str())) << route.GetErrorText();
        ASSERT_TRUE(route.ReadFixDataBase((NavData() + "/pssfix.dat").c_str())) << route.GetErrorText();
    }

    // The database index of the first navaid or fix of that ident.
    int Index(const char* ident)
    {
        int indices[50];
        EXPECT_TRUE(waypoints.FindWayPoints(ident, indices, 50)) << ident;
        return indices[0];
    }

    void Insert(int slot, const char* ident) { route.InsertWayPoint(slot, Index(ident)); }

    void InitA()
    {
        route.AddOriginWayPoint("EGLL");
        route.AddDestination({"EDDF", 111.0});
    }

    // EGLL, the waypoints, EDDF, without discontinuities.
    void BuildPlan(std::initializer_list<const char*> idents)
    {
        InitA();
        int slot = 1;
        for (const char* ident : idents)
            Insert(slot++, ident);
        Access(route).DeleteAllOfType(DISC_WAYPOINT);
    }

    // A SID point (TEMP_SID away from slot 0) or a STAR point (TEMP_STAR away from slot 1).
    int InsertProcedurePoint(int slot, const char* ident, bool star)
    {
        ProcedureRecord point{slot, "", -1, 51.2 + 0.01 * slot, 0.5, 0.0, 0.0, NO_CSTR};
        BoundedCopy(point.ident, ident, sizeof point.ident);
        return star ? route.InsertStarWayPoint(point) : route.InsertSidWayPoint(point);
    }

    void ClearRouteChange() { Access(route).SetRouteChange("RouteEditTestPlan", false); }

    std::string PlanText()
    {
        std::string text;
        waypoint record{};
        for (int slot = 0; route.GetWayPointData(slot, &record); ++slot) {
            if (slot > 0)
                text += ' ';
            text += record.ident;
        }
        return text;
    }

    std::vector<int> PlanTypes()
    {
        std::vector<int> types;
        waypoint record{};
        for (int slot = 0; route.GetWayPointData(slot, &record); ++slot)
            types.push_back(record.type);
        return types;
    }

    GeoPoint PositionOf(const char* ident)
    {
        waypoint record{};
        EXPECT_TRUE(route.GetWayPointData(route.FindWayPointSlot(ident), &record)) << ident;
        return {record.longitude, record.latitude};
    }

    // The aircraft the distance (m) west of the plan's waypoint.
    void PlaceAircraftNear(const char* ident, double distance)
    {
        GeoPoint p{};
        ASSERT_TRUE(DestinationPoint(PositionOf(ident), 270.0, distance, p));
        block->PresentLatitude = p.latitude;
        block->PresentLongitude = p.longitude;
    }

    // The FROM waypoint becomes the turn point at the present position, as a
    // direct-to leaves it.
    void MakeTurnPoint()
    {
        CWayPoint* from = route.GetWayPoint(0);
        ASSERT_NE(from, nullptr);
        from->SetLatitude(block->PresentLatitude);
        from->SetLongitude(block->PresentLongitude);
        from->SetName("T.P");
        from->SetAirway("DIRECT");
    }

    std::unique_ptr<FmcSharedData> block;
    CRouteManager route;
    WayPointManager waypoints;
};
