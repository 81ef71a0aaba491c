// The descent monitor seen from the record: a dual FMC flying a scripted
// descent above its profile publishes the deviation and raises MORE DRAG.
#include "DualFmcFixture.h"
#include "flightplan/tests/PlaceRecord.h"

#include "flightplan/CWayPoint.h"

namespace {

// A descent point of the plan without constraints.
waypoint Point(const char* ident, double latitude, double longitude, int type = STANDARD_WAYPOINT)
{
    waypoint w = PositionPoint(ident, type, latitude, longitude);
    w.phase = POF_DESCENT;
    w.constraint = NO_CSTR;
    return w;
}

} // namespace

class DescentMonitorOutputsTest : public DualFmcFixture
{
protected:
    // In DESCENT on the leg from FROM (6000 m) to P1 (4000 m), a quarter of the way along.
    void SetUp() override
    {
        DualFmcFixture::SetUp();
        Step(1);
        ASSERT_NO_FATAL_FAILURE(PowerUp());
        CRouteManager& route = fmc->GetRouteManager(0);
        ASSERT_EQ(PlaceRecord(route, 0, Point("FROM", 50.0, 5.0, FIRST_WAYPOINT)), 0);
        ASSERT_EQ(PlaceRecord(route, 1, Point("DEST", 51.5, 5.0, END_RWY_WAYPOINT)), 1);
        ASSERT_EQ(PlaceRecord(route, 1, Point("P1", 50.5, 5.0)), 1);
        ASSERT_EQ(PlaceRecord(route, 2, Point("P2", 51.0, 5.0)), 2);
        Fms().fmsPhase = 5;
        record->autoflight.fmgsFlightPhase = 5;
        Fms().aircraftLatitude = 50.0;
        Fms().aircraftLongitude = 5.0;
        Fms().groundSpeed = 230.0f;
        Step(Calls(2.0));
        route.GetWayPoint(0)->StoreDistanceToNext();
        route.GetWayPoint(0)->SetEstimatedAlt(6000.0);
        route.GetWayPoint(1)->SetEstimatedAlt(4000.0);
        Fms().aircraftLatitude = 50.125;
        Fms().autopilotMode12 = 1;
        Fms().enginesNotRunning = 1; // a lever at the idle stop
    }

    // The aircraft the height above the profile (5500 m here) for a time.
    void FlyAbove(double height, double seconds)
    {
        Fms().altitude = static_cast<float>(5500.0 + height);
        Step(Calls(seconds));
    }

    McduFmsExchangeArea& Out() { return record->mcduFms; }
};

TEST_F(DescentMonitorOutputsTest, five_hundred_ft_high_is_published_as_the_deviation)
{
    FlyAbove(152.4, 10.0);
    EXPECT_EQ(Out().verticalDeviationValid, 1);
    EXPECT_NEAR(Out().verticalDeviation, 152.4, 2.0);
    EXPECT_EQ(Out().speedMessageCode, 9); // under 200 m: no MORE DRAG
}

TEST_F(DescentMonitorOutputsTest, eight_hundred_ft_high_at_idle_in_managed_descent_is_more_drag)
{
    FlyAbove(243.8, 10.0);
    EXPECT_EQ(Out().verticalDeviationValid, 1);
    EXPECT_NEAR(Out().verticalDeviation, 243.8, 2.0);
    EXPECT_EQ(Out().speedMessageCode, 8);
    // With thrust above idle the message goes.
    Fms().enginesNotRunning = 0;
    Step(Calls(1.0));
    EXPECT_EQ(Out().speedMessageCode, 9);
}
