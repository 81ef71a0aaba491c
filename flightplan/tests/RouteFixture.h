#pragma once
// A route manager on the shipped navigation data, bound to a data block of its
// own with the stand-in performance manager, and a flight plan built from a
// shipped company route: origin, the route's waypoints, destination.

#include "flightplan/CFltPlanAccess.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/tests/PerformanceManagerStandIn.h"
#include "flightplan/tests/PlaceRecord.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "navdata/CAirportManager.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRunwayManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

inline const std::string kRouteNavData = std::string(ZZ_DATA_DIR) + "/NavData";
inline const std::string kRouteCompanyRoutes = std::string(ZZ_DATA_DIR) + "/CoRoutes";

class RouteFixture : public ::testing::Test
{
protected:
    // The shipped tables are process-wide; other suites unload them, so each suite loads them again.
    static void SetUpTestSuite()
    {
        CAirportManager::UnloadForTest();
        CRunwayManager::UnloadForTest();
        CFixManager::UnloadForTest();
        CNavAidManager::UnloadForTest();
        CRunwayManager runways;
        ASSERT_TRUE(runways.ReadDataBase((kRouteNavData + "/pssrwy.dat").c_str())) << runways.GetErrorText();
        CAirportManager airports;
        ASSERT_TRUE(airports.ReadDataBase((kRouteNavData + "/PSSAPT.dat").c_str())) << airports.GetErrorText();
        CRouteManager loader;
        ASSERT_TRUE(loader.ReadNavDataBase(kRouteNavData.c_str())) << loader.GetErrorText();
        ASSERT_TRUE(loader.ReadFixDataBase((kRouteNavData + "/pssfix.dat").c_str())) << loader.GetErrorText();
    }

    void SetUp() override
    {
        route = std::make_unique<CRouteManager>();
        std::memset(&block, 0, sizeof block);
        block.HelpText = &helpText;
        ASSERT_TRUE(route->InitialiseRouteManagement(&block, &block.Perf));
        route->SetPerformanceManagerPtr(&performance);
    }

    // Index and record of an airport of the shipped data.
    static int AirportIndex(const char* ident, AirportRecord* out = nullptr)
    {
        CAirportManager airports;
        if (!airports.FindAirport(ident))
            return -1;
        const int index = airports.GetCurrentIndex();
        if (out)
            airports.GetAirportRecord(index, out);
        return index;
    }

    // A waypoint record at a position.
    static waypoint Point(const char* ident, double latitude, double longitude, int type = STANDARD_WAYPOINT)
    {
        waypoint w{};
        std::strncpy(w.ident, ident, sizeof w.ident - 1);
        w.latitude = latitude;
        w.longitude = longitude;
        w.type = type;
        w.phase = POF_CRUISE;
        w.constraint = NO_CSTR;
        w.databaseIndex = CWayPoint::kLatLonPointIndex;
        std::strcpy(w.airway, " ");
        return w;
    }

    // Builds the plan of a shipped company route ("EGCC_EGLL_001"): origin
    // airport, the route's points, destination airport; the aircraft stands at
    // the origin. False when the route or an airport is missing.
    bool LoadCompanyRoute(const char* name)
    {
        const std::string file = kRouteCompanyRoutes + "/" + name + ".Flp";
        if (!access.ReadCompanyRouteFile(file.c_str(), route.get()))
            return false;
        AirportRecord origin{};
        AirportRecord destination{};
        const int originIndex = AirportIndex(access.GetOrigin(), &origin);
        const int destinationIndex = AirportIndex(access.GetDestination(), &destination);
        if (originIndex < 0 || destinationIndex < 0)
            return false;
        waypoint first = Point(origin.ident, origin.latitude, origin.longitude, FIRST_WAYPOINT);
        first.databaseIndex = originIndex;
        waypoint last = Point(destination.ident, destination.latitude, destination.longitude, END_RWY_WAYPOINT);
        last.databaseIndex = destinationIndex;
        if (PlaceRecord(*route, 0, first) != 0 || PlaceRecord(*route, 1, last) != 1)
            return false;
        const int before = route->GetNumberOfWayPoints();
        access.InsertFlightPlan(route.get(), &block);
        // The route's points close with a discontinuity before the destination; the pilot clears it.
        Access(*route).DeleteAllOfType(DISC_WAYPOINT);
        if (route->GetNumberOfWayPoints() != before + access.GetNumberOfEntries())
            return false;
        block.PresentLatitude = origin.latitude;
        block.PresentLongitude = origin.longitude;
        return true;
    }

    // Runs the route main until a sweep has completed after this call; false past the cap.
    bool RunSweep(int cap = 1000)
    {
        const int start = route->GetSweepCount();
        for (int i = 0; i < cap; ++i) {
            route->DoRouteManagement();
            if (route->GetSweepCount() > start)
                return true;
        }
        return false;
    }

    FmcSharedData block{};
    FmcHelpText helpText{};
    PerformanceManagerStandIn performance;
    CFltPlanAccess access;
    std::unique_ptr<CRouteManager> route;
};
