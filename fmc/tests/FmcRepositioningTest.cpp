// Repositioning jumps along the active plan.

#include "flightplan/tests/PlaceRecord.h"
#include "DualFmcFixture.h"

#include "core/NavFcns.h"
#include "core/Units.h"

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
    // The plan of BuildPlan, on a cleared plan, with a T/D at `tod` after CRZ3, in slot 5.
    void BuildPlanWithTod(const GeoPoint& tod)
    {
        CRouteManager& route = fmc->GetRouteManager(0);
        route.ClearFlightPlan();
        BuildPlan();
        ASSERT_EQ(PlaceRecord(route, 5, TopOfDescent(tod.latitude, tod.longitude)), 5);
        route.UpdateAllWayPoints();
        ASSERT_EQ(route.GetTodSlot(), 5);
    }
    static waypoint TopOfDescent(double latitude, double longitude)
    {
        waypoint tod{};
        std::strcpy(tod.ident, "(T/D)");
        tod.type = TOD_WAYPOINT;
        tod.phase = POF_CRUISE;
        tod.constraint = NO_CSTR;
        tod.databaseIndex = -1;
        tod.latitude = latitude;
        tod.longitude = longitude;
        return tod;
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
    ASSERT_EQ(PlaceRecord(route, 5, TopOfDescent(52.1, -1.1)), 5);
    route.UpdateAllWayPoints();
    ASSERT_EQ(route.GetTodSlot(), 5);
    CDualFmc::TodRepositionData data{};
    ASSERT_TRUE(fmc->GetTodRepositionData(&data));
    ASSERT_TRUE(fmc->JumpToTod());
    EXPECT_STREQ(route.GetWayPoint(0)->GetName(), "CRZ3");
    EXPECT_STREQ(route.GetWayPoint(1)->GetName(), "(T/D)");
}

// The reposition puts the aircraft half the leg before the T/D back from it, but at least 10 NM
// back along the plan, at the T/D's level and speed rather than the cruise speed before it.
TEST_F(FmcRepositioningTest, the_td_reposition_is_before_the_td_at_its_level_and_speed)
{
    constexpr double kLead = 10.0 * Units::kNm;
    struct Case
    {
        const char* why;
        GeoPoint tod; // the T/D after CRZ3, which lies at 52.2 N 1.2 W
        double back;  // m, before the T/D along the plan; 0: half the leg before it
        int legStart; // the slot of the leg's first waypoint
    };
    const GeoPoint crz3{-1.2, 52.2};
    GeoPoint oneKm{};
    ASSERT_TRUE(DestinationPoint(crz3, 135.0, 1000.0, oneKm));
    const Case cases[] = {
        {"a leg of 53 km: its middle", {-0.8, 51.8}, 0.0, 4},
        {"a leg of 13 km: the lead, on the leg before", {-1.1, 52.1}, kLead, 3},
        {"a leg of 1 km: the lead, on the leg before", oneKm, kLead, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_NO_FATAL_FAILURE(BuildPlanWithTod(c.tod));
        CRouteManager& route = fmc->GetRouteManager(0);
        CWayPoint* before = route.GetWayPoint(4);
        before->SetTgtAlt(10000.0, POF_UNSET);
        ASSERT_TRUE(before->SetTgtVtas(174.0)); // 338 kt, the cruise before the T/D
        CWayPoint* top = route.GetWayPoint(5);
        top->SetTgtAlt(10668.0, POF_UNSET);
        ASSERT_TRUE(top->SetTgtVtas(170.0));

        CDualFmc::TodRepositionData data{};
        ASSERT_TRUE(fmc->GetTodRepositionData(&data));
        EXPECT_DOUBLE_EQ(data.altitude, 10668.0);
        EXPECT_DOUBLE_EQ(data.vtas, 170.0);
        const int start = c.legStart;
        CWayPoint* from = route.GetWayPoint(start);
        CWayPoint* to = route.GetWayPoint(start + 1);
        EXPECT_DOUBLE_EQ(data.course, from->GetCourseToNext());
        // On the leg, at the distance back from the T/D along the plan.
        const GeoPoint at{data.longitude, data.latitude};
        const GeoPoint a{from->GetLongitude(), from->GetLatitude()};
        const GeoPoint b{to->GetLongitude(), to->GetLatitude()};
        EXPECT_NEAR(GreatCircleDistance(a, at) + GreatCircleDistance(at, b), GreatCircleDistance(a, b), 1.0);
        const double fromTod = GreatCircleDistance(at, b) + (start == 4 ? 0.0 : GreatCircleDistance(b, c.tod));
        const double legBefore = GreatCircleDistance(crz3, c.tod);
        // The point functions' earth radii differ by some 0.2 %.
        const double expected = c.back > 0.0 ? c.back : legBefore / 2.0;
        EXPECT_NEAR(fromTod, expected, 0.005 * expected);
        EXPECT_GT(fromTod, 0.995 * kLead);
    }
}

// The tanks take the fuel predicted where the reposition puts the aircraft: the T/D's, with the
// burn of the leg before it over the distance back (half the leg, or the 10 NM lead when the leg
// is shorter), not the fuel at the leg's start, which would count half the leg twice.
TEST_F(FmcRepositioningTest, the_td_reposition_takes_the_fuel_predicted_at_its_point)
{
    struct Case
    {
        const char* why;
        GeoPoint tod;     // the T/D after CRZ3 (52.2 N 1.2 W)
        double atTod;     // kg predicted at the T/D
        double expected;  // kg the jump sets; < 0: half way between CRZ3's 30000 and the T/D's
    };
    const Case cases[] = {
        {"a leg of 53 km: half its burn", {-0.8, 51.8}, 28000.0, -1.0},
        {"a T/D without fuel: the waypoint's", {-0.8, 51.8}, 0.0, 30000.0},
        {"a T/D above the waypoint: the waypoint's", {-0.8, 51.8}, 31000.0, 30000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_NO_FATAL_FAILURE(BuildPlanWithTod(c.tod));
        CRouteManager& route = fmc->GetRouteManager(0);
        route.GetWayPoint(4)->SetFuelOnBoard(30000.0);
        route.GetWayPoint(5)->SetFuelOnBoard(c.atTod);
        ASSERT_TRUE(fmc->JumpToTod());
        const double expected = c.expected >= 0.0 ? c.expected : 29000.0;
        EXPECT_NEAR(fmc->GetPerformanceManager(0).GetFuelOnBoard(), expected, 1e-6);
        EXPECT_NEAR(fmc->GetPerformanceManager(0).GetGrossWeightNow(), expected + 120000.0, 1e-6);
    }
    // A leg shorter than the lead: the point lies 10 NM back, before the waypoint, with the
    // leg's burn per metre over the whole distance.
    ASSERT_NO_FATAL_FAILURE(BuildPlanWithTod({-1.1, 52.1}));
    CRouteManager& route = fmc->GetRouteManager(0);
    CWayPoint* before = route.GetWayPoint(4);
    before->SetFuelOnBoard(30000.0);
    route.GetWayPoint(5)->SetFuelOnBoard(29900.0);
    const double leg = before->GetDistanceToNext();
    ASSERT_LT(leg, 10.0 * Units::kNm);
    ASSERT_TRUE(fmc->JumpToTod());
    EXPECT_NEAR(fmc->GetPerformanceManager(0).GetFuelOnBoard(), 29900.0 + 100.0 * 10.0 * Units::kNm / leg, 1e-6);
}

} // namespace
