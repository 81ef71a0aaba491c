// The FIX INFO background tasks as the route manager's background cycle runs
// them: abeam points and radial crossings found (state 3) or not (state 4).

#include "PlanBuilder.h"

#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kCycle = 17; // route-main calls per step of each task

struct Position
{
    double latitude;
    double longitude;
};

GeoPoint Geo(const Position& p)
{
    return {p.longitude, p.latitude};
}

Position Offset(const Position& from, double bearing, double metres)
{
    GeoPoint out{};
    DestinationPoint(Geo(from), bearing, metres, out);
    return {out.latitude, out.longitude};
}

class FixInfoTasks : public ::testing::Test
{
protected:
    void Plan(const std::vector<Position>& points)
    {
        int n = 0;
        for (const Position& p : points) {
            const std::string ident = "WP" + std::to_string(n++);
            ids.push_back(plan.Add(ident.c_str(), p.latitude, p.longitude));
        }
        plan.Legs();
    }

    void Reference(int reference, const Position& fix)
    {
        plan.block->FixInfo[reference].ReferenceLatitude = fix.latitude;
        plan.block->FixInfo[reference].ReferenceLongitude = fix.longitude;
    }

    // Runs the background cycle until every task has stepped `steps` times.
    void Steps(int steps)
    {
        for (int i = 0; i < steps * kCycle; ++i)
            Access(*plan.route).BackgroundTasks();
    }

    FixInfoRecord& Entry(int reference) { return plan.block->FixInfo[reference]; }

    PlanBuilder plan;
    std::vector<int> ids;
};

// A plan running north-east over northern France, clear of the equator and the prime meridian.
const std::vector<Position> kPlan = {{49.0, 2.0}, {49.5, 3.0}, {50.0, 4.0}, {50.5, 5.0}};

TEST_F(FixInfoTasks, the_abeam_search_finds_the_leg_the_fix_lies_beside)
{
    Plan(kPlan);
    const Position middle{49.75, 3.5};
    const Position fix = Offset(middle, 320.0, 30000.0);
    Reference(1, fix);
    Entry(1).AbeamState = FIX_INFO_REQUESTED;

    Steps(1);
    EXPECT_EQ(Entry(1).AbeamState, FIX_INFO_SEARCHING);
    Steps(1); // the first leg holds no foot of the perpendicular
    EXPECT_EQ(Entry(1).AbeamState, FIX_INFO_SEARCHING);
    Steps(1);
    ASSERT_EQ(Entry(1).AbeamState, FIX_INFO_FOUND);
    EXPECT_EQ(Entry(1).Points[0].legStartId, ids[1]);
    EXPECT_EQ(Entry(1).Points[0].legEndId, ids[2]);
    const GeoPoint abeam{Entry(1).AbeamLongitude, Entry(1).AbeamLatitude};
    EXPECT_NEAR(Entry(1).Points[0].value, GreatCircleDistance(abeam, Geo(fix)), 1e-6);
    EXPECT_NEAR(Entry(1).Points[0].value, 30000.0, 1500.0);
    EXPECT_LT(GreatCircleDistance(abeam, Geo(middle)), 3000.0);
    // The other reference fix was never asked for.
    EXPECT_EQ(Entry(0).AbeamState, 0);

    // Found stays found.
    Steps(3);
    EXPECT_EQ(Entry(1).AbeamState, FIX_INFO_FOUND);
}

TEST_F(FixInfoTasks, the_abeam_search_reports_not_found_at_the_end_of_the_plan)
{
    struct Case
    {
        const char* name;
        std::vector<Position> plan;
        Position fix;
    };
    const Case cases[] = {
        // 600 km west of every leg.
        {"fix_too_far", kPlan, Offset({49.75, 3.5}, 320.0, 600000.0)},
        // The foot of the perpendicular exists but the fix's longitude is zero.
        {"fix_on_the_prime_meridian", {{49.0, -1.0}, {50.0, 1.0}, {50.5, 2.0}}, {49.6, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanBuilder fresh;
        std::swap(plan, fresh);
        ids.clear();
        Plan(c.plan);
        Reference(0, c.fix);
        Entry(0).AbeamState = FIX_INFO_REQUESTED;
        const int legs = static_cast<int>(c.plan.size()) - 1;
        Steps(1 + legs); // start, then one leg a step
        EXPECT_EQ(Entry(0).AbeamState, FIX_INFO_SEARCHING);
        Steps(1); // the last waypoint starts no leg
        EXPECT_EQ(Entry(0).AbeamState, FIX_INFO_NOT_FOUND);
    }
}

TEST_F(FixInfoTasks, a_radial_search_finds_where_the_plan_crosses_the_radial)
{
    // A leg running north 72 km east of the fix crosses its 090 radial.
    Plan({{49.5, 4.0}, {50.5, 4.0}, {51.0, 4.5}});
    const Position fix{50.0, 3.0};
    Reference(0, fix);
    Entry(0).Points[1 + 2].value = 90.0;
    Entry(0).RadialState[2] = FIX_INFO_REQUESTED;

    int steps = 0;
    while (Entry(0).RadialState[2] <= FIX_INFO_SEARCHING && steps < 100) {
        Steps(1);
        ++steps;
    }
    ASSERT_EQ(Entry(0).RadialState[2], FIX_INFO_FOUND);
    const GeoPoint crossing{Entry(0).Crossing[2].longitude, Entry(0).Crossing[2].latitude};
    const double radial = InitialCourse(Geo(fix), crossing) * MathConstants::kRadToDeg;
    EXPECT_LT(std::fabs(radial - 90.0), 4.0);
    EXPECT_NEAR(crossing.longitude, 4.0, 0.01);
    EXPECT_GT(crossing.latitude, 49.5);
    EXPECT_LT(crossing.latitude, 50.0);
    EXPECT_EQ(Entry(0).Points[3].legStartId, ids[0]);
    // The walk steps on the destination function's sphere, 0.2 % smaller.
    EXPECT_NEAR(Entry(0).Points[3].distanceAlongLeg, GreatCircleDistance({4.0, 49.5}, crossing), 200.0);
    EXPECT_EQ(std::fmod(Entry(0).Points[3].distanceAlongLeg, 5000.0), 0.0);
    // Only that radial was searched.
    EXPECT_EQ(Entry(0).RadialState[0], 0);
    EXPECT_EQ(Entry(1).RadialState[2], 0);
}

// The radial's bearing and the bearing of the walk point are compared without
// wrapping through north: for radial 1, a point at 359 (2 degrees away) is not
// matched, one at 3 is.
TEST_F(FixInfoTasks, radial_differences_are_not_wrapped_through_north)
{
    struct Case
    {
        double bearing;
        int expected;
    };
    const Case cases[] = {{359.0, FIX_INFO_NOT_FOUND}, {3.0, FIX_INFO_FOUND}, {5.5, FIX_INFO_NOT_FOUND}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bearing);
        PlanBuilder fresh;
        std::swap(plan, fresh);
        ids.clear();
        // A single leg along the bearing, from 20 to 60 km out: every walk point lies on it.
        const Position fix{50.0, 3.0};
        Plan({Offset(fix, c.bearing, 20000.0), Offset(fix, c.bearing, 60000.0)});
        Reference(1, fix);
        Entry(1).Points[1].value = 1.0;
        Entry(1).RadialState[0] = FIX_INFO_REQUESTED;
        Steps(30);
        EXPECT_EQ(Entry(1).RadialState[0], c.expected);
    }
}

TEST_F(FixInfoTasks, a_radial_search_reports_not_found)
{
    {
        SCOPED_TRACE("fix more than 750 km from every waypoint: one leg skipped a step");
        Plan(kPlan);
        Reference(0, {58.0, 3.0});
        Entry(0).Points[1].value = 180.0;
        Entry(0).RadialState[0] = FIX_INFO_REQUESTED;
        Steps(1 + static_cast<int>(kPlan.size()));
        EXPECT_EQ(Entry(0).RadialState[0], FIX_INFO_SEARCHING);
        Steps(1);
        EXPECT_EQ(Entry(0).RadialState[0], FIX_INFO_NOT_FOUND);
    }
    {
        SCOPED_TRACE("a first leg longer than 500 km");
        PlanBuilder fresh;
        std::swap(plan, fresh);
        Plan({{50.0, 2.0}, {50.0, 10.0}, {50.5, 11.0}});
        Reference(0, {50.5, 6.0});
        Entry(0).Points[2].value = 180.0;
        Entry(0).RadialState[1] = FIX_INFO_REQUESTED;
        Steps(1);
        EXPECT_EQ(Entry(0).RadialState[1], FIX_INFO_NOT_FOUND);
        Steps(20);
        EXPECT_EQ(Entry(0).RadialState[1], FIX_INFO_NOT_FOUND);
    }
    {
        SCOPED_TRACE("a fix on the prime meridian");
        PlanBuilder fresh;
        std::swap(plan, fresh);
        Plan({{49.5, 1.0}, {50.5, 1.0}});
        Reference(1, {50.0, 0.0});
        Entry(1).Points[1].value = 90.0;
        Entry(1).RadialState[0] = FIX_INFO_REQUESTED;
        Steps(40);
        EXPECT_EQ(Entry(1).RadialState[0], FIX_INFO_NOT_FOUND);
    }
}

} // namespace
