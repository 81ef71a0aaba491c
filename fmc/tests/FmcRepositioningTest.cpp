// Repositioning jumps along the active plan.

#include "flightplan/tests/PlaceRecord.h"
#include "DualFmcFixture.h"

#include <limits>

namespace {

class FmcRepositioningTest : public DualFmcFixture
{
protected:
    // Origin, a climb point, three cruise points, a descent point and the destination.
    void BuildPlan()
    {
        struct Point
        {
            const char* ident;
            int type;
            int phase;
        };
        const Point points[] = {
            {"EGCC", FIRST_WAYPOINT, POF_TAKEOFF}, {"CLB1", STANDARD_WAYPOINT, POF_CLIMB},
            {"CRZ1", STANDARD_WAYPOINT, POF_CRUISE}, {"CRZ2", STANDARD_WAYPOINT, POF_CRUISE},
            {"CRZ3", STANDARD_WAYPOINT, POF_CRUISE}, {"DES1", STANDARD_WAYPOINT, POF_DESCENT},
            {"EGLL", END_WAYPOINT, POF_APPROACH},
        };
        CRouteManager& route = fmc->GetRouteManager(0);
        int slot = 0;
        for (const Point& p : points) {
            waypoint w{};
            std::strcpy(w.ident, p.ident);
            w.type = p.type;
            w.phase = p.phase;
            w.constraint = NO_CSTR;
            w.databaseIndex = CWayPoint::kLatLonPointIndex;
            w.latitude = 53.0 - 0.2 * slot;
            w.longitude = -2.0 + 0.2 * slot;
            ASSERT_EQ(PlaceRecord(route, slot, w), slot);
            ++slot;
        }
        route.UpdateAllWayPoints();
        route.GetWayPoint(2)->SetFuelOnBoard(30000.0);
        fmc->GetActiveData().ZfwOutput = 120000.0;
    }
};

TEST_F(FmcRepositioningTest, jump_to_a_cruise_waypoint_sequences_to_the_one_before)
{
    BuildPlan();
    CRouteManager& route = fmc->GetRouteManager(0);
    ASSERT_TRUE(fmc->JumpTo("CRZ2"));
    EXPECT_STREQ(route.GetWayPoint(0)->GetName(), "CRZ1");
    EXPECT_STREQ(route.GetWayPoint(1)->GetName(), "CRZ2");
    EXPECT_EQ(route.GetNumberOfWayPoints(), 5);
    // The weights are those predicted at the new FROM waypoint.
    EXPECT_DOUBLE_EQ(fmc->GetPerformanceManager(0).GetFuelOnBoard(), 30000.0);
    EXPECT_DOUBLE_EQ(fmc->GetPerformanceManager(0).GetGrossWeightNow(), 150000.0);
    EXPECT_DOUBLE_EQ(fmc->GetActiveData().ZfwOutput, 120000.0) << "the jump keeps the ZFW";
    // Already the waypoint after FROM: nothing more is consumed.
    ASSERT_TRUE(fmc->JumpTo("CRZ2"));
    EXPECT_STREQ(route.GetWayPoint(0)->GetName(), "CRZ1");
}

TEST_F(FmcRepositioningTest, a_point_predicted_without_fuel_keeps_the_fuel_on_board)
{
    BuildPlan();
    fmc->GetActiveData().FUEL_NOW = 25000.0;
    const double inf = std::numeric_limits<double>::infinity();
    for (const double predicted : {0.0, -4000.0, inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(predicted);
        CRouteManager& route = fmc->GetRouteManager(0);
        CWayPoint* before = route.GetWayPoint(route.FindWayPointSlot("CRZ3") - 1);
        ASSERT_NE(before, nullptr);
        before->SetFuelOnBoard(predicted);
        ASSERT_TRUE(fmc->JumpTo("CRZ3"));
        EXPECT_DOUBLE_EQ(fmc->GetPerformanceManager(0).GetFuelOnBoard(), 25000.0);
        EXPECT_DOUBLE_EQ(fmc->GetPerformanceManager(0).GetGrossWeightNow(), 145000.0);
        EXPECT_DOUBLE_EQ(fmc->GetActiveData().ZfwOutput, 120000.0);
    }
}

TEST_F(FmcRepositioningTest, refusals_consume_nothing)
{
    BuildPlan();
    CRouteManager& route = fmc->GetRouteManager(0);
    struct Case
    {
        const char* ident;
        const char* why;
    };
    const Case cases[] = {
        {"CLB1", "a climb waypoint"},
        {"DES1", "a descent waypoint"},
        {"NONE", "not in the plan"},
        {nullptr, "no ident"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(fmc->JumpTo(c.ident));
        EXPECT_EQ(route.GetNumberOfWayPoints(), 7);
    }
    // Without a T/D there is no waypoint before it.
    ASSERT_EQ(route.GetTodSlot(), 0);
    EXPECT_FALSE(fmc->JumpToTod());
    CDualFmc::TodRepositionData data{};
    EXPECT_FALSE(fmc->GetTodRepositionData(&data));
    EXPECT_EQ(route.GetNumberOfWayPoints(), 7);
}

TEST_F(FmcRepositioningTest, jump_to_the_top_of_descent)
{
    BuildPlan();
    CRouteManager& route = fmc->GetRouteManager(0);
    waypoint tod{};
    std::strcpy(tod.ident, "(T/D)");
    tod.type = TOD_WAYPOINT;
    tod.phase = POF_CRUISE;
    tod.constraint = NO_CSTR;
    tod.databaseIndex = -1;
    tod.latitude = 52.1;
    tod.longitude = -1.1;
    ASSERT_EQ(PlaceRecord(route, 5, tod), 5);
    route.GetWayPoint(4)->SetTgtAlt(10668.0, POF_UNSET);
    route.UpdateAllWayPoints();
    ASSERT_EQ(route.GetTodSlot(), 5);

    // The aircraft goes half-way along the leg from the waypoint before the T/D.
    waypoint before{};
    ASSERT_TRUE(route.GetWayPointData(4, &before));
    CDualFmc::TodRepositionData data{};
    ASSERT_TRUE(fmc->GetTodRepositionData(&data));
    EXPECT_DOUBLE_EQ(data.altitude, 10668.0);
    EXPECT_DOUBLE_EQ(data.course, before.courseToNext);
    EXPECT_NEAR(data.latitude, (before.latitude + 52.1) / 2.0, 0.01);
    EXPECT_NEAR(data.longitude, (before.longitude - 1.1) / 2.0, 0.01);

    ASSERT_TRUE(fmc->JumpToTod());
    EXPECT_STREQ(route.GetWayPoint(0)->GetName(), "CRZ3");
    EXPECT_STREQ(route.GetWayPoint(1)->GetName(), "(T/D)");
}

} // namespace
