#include "fmc/tests/PerformanceFixture.h"

#include "core/CAtmosphere.h"
#include "core/FmcSharedData.h"
#include "core/Units.h"
#include "flightplan/tests/PlaceRecord.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double kFl350 = 10668.0; // m

// A point of a test plan: type, longitude along 50 N, and an altitude constraint.
struct ClimbPoint
{
    int type;
    double longitude;
    int constraint = NO_CSTR;
    double constraintAltitude = 0.0; // m
};

} // namespace

class PerformanceClimb : public PerformanceFixture
{
protected:
    void SetUp() override
    {
        PerformanceFixture::SetUp();
        block.FmsPhase = 1;
        block.OnGround = true;
        block.ClimbSpeedLimit = {250.0 * Units::kKnotLegacy, 3048.0};
        block.Perf.AccAlt = 457.2;
    }

    // Lays a plan eastwards along 50 N: an origin, the points, a destination far
    // enough east to keep the descent clear of the climb. The climb ends at the
    // destination, so the points must take it to the cruise level.
    void LayPlan(const std::vector<ClimbPoint>& points)
    {
        int slot = 0;
        ASSERT_EQ(PlaceRecord(*route, slot++, PositionPoint("ORIG", FIRST_WAYPOINT, 50.0, 0.0)), 0);
        double last = 0.0;
        for (const ClimbPoint& p : points) {
            const std::string ident = "P" + std::to_string(slot);
            // No phase yet, as the route manager gives a point the pilot enters.
            waypoint record = PositionPoint(ident.c_str(), p.type, 50.0, p.longitude);
            record.phase = POF_UNSET;
            ASSERT_EQ(PlaceRecord(*route, slot, record), slot);
            if (p.constraint != NO_CSTR)
                route->GetWayPoint(slot)->SetTgtAlt(p.constraintAltitude,
                                                    static_cast<wpt_alt_constraint>(p.constraint));
            last = p.longitude;
            ++slot;
        }
        ASSERT_EQ(PlaceRecord(*route, slot, PositionPoint("DEST", END_WAYPOINT, 50.0, last + 20.0)), slot);
        block.PresentLatitude = 50.0;
        block.PresentLongitude = 0.0;
        ASSERT_TRUE(RunSweep());
    }

    // Standard points every spacing degrees of longitude.
    static std::vector<ClimbPoint> Evenly(int count, double spacing)
    {
        std::vector<ClimbPoint> points;
        for (int i = 1; i <= count; ++i)
            points.push_back({STANDARD_WAYPOINT, spacing * i});
        return points;
    }

    // Enters the initial data and runs until a recalculation has completed and settled: by default
    // 140 t, a weight the aircraft climbs to FL350 with.
    void Predict(int flightLevel = 350, double zeroFuelWeight = 110000.0, double fuel = 30000.0)
    {
        EnterInitialData(flightLevel, 30, zeroFuelWeight, fuel);
        ASSERT_TRUE(RunUntil([&] { return block.Perf.PerformanceStatus == -1; }));
        ASSERT_TRUE(RunUntilSettled());
    }

    // A new recalculation, as a page entry asks for one.
    void Recalculate()
    {
        block.Perf.PerformanceStatus = 0;
        manager.RequestUpdate();
        ASSERT_TRUE(RunUntil([&] { return block.Perf.PerformanceStatus == -1; }));
        ASSERT_TRUE(RunUntilSettled());
    }

    int SlotOfType(int type)
    {
        for (int i = 0; i < route->GetNumberOfWayPoints(); ++i)
            if (CWayPoint* w = route->GetWayPoint(i); w && w->GetType() == type)
                return i;
        return -1;
    }

    int CountOfType(int type)
    {
        int n = 0;
        for (int i = 0; i < route->GetNumberOfWayPoints(); ++i)
            if (CWayPoint* w = route->GetWayPoint(i); w && w->GetType() == type)
                ++n;
        return n;
    }

    // Every 8-byte word of the data block that the predictions turned into an
    // infinity or a NaN (texts and flags may read as one and are left as they
    // were), and the prediction fields of every waypoint.
    void KeepBlock() { std::memcpy(&m_before, &block, sizeof block); }

    void ExpectEveryDoubleFinite(const char* what)
    {
        const auto* now = reinterpret_cast<const unsigned char*>(&block);
        const auto* before = reinterpret_cast<const unsigned char*>(&m_before);
        for (std::size_t offset = 0; offset + sizeof(double) <= sizeof block; offset += alignof(double)) {
            double value = 0.0;
            std::memcpy(&value, now + offset, sizeof value);
            if (std::memcmp(now + offset, before + offset, sizeof value) != 0) {
                EXPECT_TRUE(std::isfinite(value)) << what << ": data block offset " << offset;
            }
        }
        for (int i = 0; i < route->GetNumberOfWayPoints(); ++i) {
            CWayPoint* w = route->GetWayPoint(i);
            if (!w)
                continue;
            for (double v : {w->GetEstimatedAlt(), w->GetTgtAlt(), w->GetTgtVtas(), w->GetLatitude(),
                             w->GetLongitude(), w->GetLegDistance(), w->GetCumulativeDistance()})
                EXPECT_TRUE(std::isfinite(v)) << what << ": waypoint " << i << " " << w->GetName();
        }
    }

    FmcSharedData m_before{};
};

TEST_F(PerformanceClimb, a_company_route_gets_one_top_of_climb_with_a_rising_climb_before_it)
{
    ASSERT_TRUE(LoadCompanyRoute("EGLL_KJFK_001"));
    Predict();
    ASSERT_EQ(CountOfType(TOC_WAYPOINT), 1);
    const int toc = SlotOfType(TOC_WAYPOINT);
    ASSERT_GT(toc, 1);
    CWayPoint* t = route->GetWayPoint(toc);
    EXPECT_DOUBLE_EQ(t->GetEstimatedAlt(), kFl350);
    EXPECT_GT(t->GetCumulativeDistance(), route->GetWayPoint(toc - 1)->GetCumulativeDistance());
    EXPECT_LT(t->GetCumulativeDistance(), route->GetWayPoint(toc + 1)->GetCumulativeDistance());
    double previous = block.OriginElevation;
    for (int i = 1; i < toc; ++i) {
        CWayPoint* w = route->GetWayPoint(i);
        EXPECT_EQ(w->GetPhase(), POF_CLIMB) << w->GetName();
        EXPECT_GT(w->GetEstimatedAlt(), previous) << w->GetName();
        EXPECT_LT(w->GetEstimatedAlt(), kFl350) << w->GetName();
        EXPECT_GT(w->GetTgtVtas(), 100.0) << w->GetName();
        previous = w->GetEstimatedAlt();
    }
    // Each recalculation takes the old T/C out before it places the new one.
    Recalculate();
    Recalculate();
    EXPECT_EQ(CountOfType(TOC_WAYPOINT), 1);
    EXPECT_EQ(SlotOfType(TOC_WAYPOINT), toc);
}

TEST_F(PerformanceClimb,
       the_climb_speed_follows_the_cost_index_and_is_published_while_predictions_are_available)
{
    block.TakeOffWeight = 200000.0; // table 0: 305 kt
    CAtmosphere atmosphere;
    const struct
    {
        int costIndex;
        double cas; // m/s
    } cases[] = {
        {0, 305.0 * Units::kKnotLegacy - 15.0},
        {500, 305.0 * Units::kKnotLegacy - 7.5},
        {1000, 305.0 * Units::kKnotLegacy},
        {5000, 305.0 * Units::kKnotLegacy},
    };
    for (const auto& c : cases) {
        block.CostIndex.value = c.costIndex;
        manager.ComputeClimbSpeeds();
        EXPECT_TRUE(manager.PublishClimbSpeeds());
        EXPECT_NEAR(block.ManagedClimbCas, c.cas, 1e-9) << c.costIndex;
        const double tas = atmosphere.TasFromCas(c.cas, 7620.0);
        EXPECT_NEAR(block.ManagedClimbSpeed, tas, 1e-9) << c.costIndex;
        EXPECT_NEAR(block.ManagedClimbMach, atmosphere.MachFromTas(tas, 7620.0), 1e-9) << c.costIndex;
    }
    block.PredictionsUnavailable = true;
    block.ManagedClimbCas = 1.0;
    block.CostIndex.value = 0;
    manager.ComputeClimbSpeeds();
    EXPECT_FALSE(manager.PublishClimbSpeeds());
    EXPECT_EQ(block.ManagedClimbCas, 1.0);
}

TEST_F(PerformanceClimb, a_capping_constraint_within_the_distance_horizon_holds_the_climb_below_it)
{
    struct Case
    {
        const char* what;
        int constrainedSlot;
        bool caps;
    };
    const Case cases[] = {
        {"within the horizon", 3, true},
        {"beyond the horizon", 14, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Long enough for the climb at 140 t to reach the cruise level within the plan.
        std::vector<ClimbPoint> points = Evenly(60, 0.2);
        points[c.constrainedSlot - 1].constraint = AT_ALT;
        points[c.constrainedSlot - 1].constraintAltitude = 1500.0;
        LayPlan(points);
        Predict();
        EXPECT_EQ(CountOfType(TOC_WAYPOINT), 1);
        ASSERT_GT(route->GetWayPoint(c.constrainedSlot)->GetCumulativeDistance(), c.caps ? 0.0 : 150000.0);
        if (c.caps) {
            for (int i = 1; i <= 3; ++i)
                EXPECT_LE(route->GetWayPoint(i)->GetEstimatedAlt(), 1500.0) << i;
        } else {
            EXPECT_GT(route->GetWayPoint(2)->GetEstimatedAlt(), 1500.0);
        }
        TearDown();
    }
}

TEST_F(PerformanceClimb, the_leg_through_the_speed_limit_altitude_loses_700_m_once_per_pass)
{
    // Long enough for the climb to top out within the points, so that no pass climbs on into the
    // long leg before the destination.
    LayPlan(Evenly(32, 0.4));
    Predict();
    // A fresh pass with the limit out of reach, then the same leg with the limit below and just below its
    // end. The pass takes the speed-limit point out of the plan, so the leg is found after it.
    CWayPoint* w = nullptr;
    ClimbStepRecord step{};
    auto freshPass = [&] {
        block.ClimbSpeedLimit.Altitude = 20000.0;
        manager.DoClimbPredictionPass(false);
        const int slot = route->FindWayPointSlot("P2");
        w = route->GetWayPoint(slot);
        ASSERT_NE(w, nullptr);
        w->SetTgtVtas(200.0);
        step = {manager.GetPredictionEnd(), slot, 200.0, 200000.0, 1000.0, w};
    };
    freshPass();
    const double free = manager.PredictClimbAltitude(step);
    ASSERT_GT(free, 2000.0);

    block.ClimbSpeedLimit.Altitude = free - 1000.0;
    EXPECT_NEAR(manager.PredictClimbAltitude(step), free - 700.0, 1e-9);
    EXPECT_NEAR(manager.PredictClimbAltitude(step), free, 1e-9) << "the allowance is taken once";

    freshPass();
    block.ClimbSpeedLimit.Altitude = free - 300.0;
    EXPECT_NEAR(manager.PredictClimbAltitude(step), free - 300.0 + 2.0, 1e-9);
}

TEST_F(PerformanceClimb, a_v2_point_on_the_ground_is_500_ft_above_the_aircraft)
{
    std::vector<ClimbPoint> points = Evenly(16, 0.4);
    points[0].type = V2_WAYPOINT;
    LayPlan(points);
    block.AircraftAltitude = 80.0;
    block.OriginElevation = 80.0;
    Predict();
    const int v2 = SlotOfType(V2_WAYPOINT);
    ASSERT_EQ(v2, 1);
    EXPECT_NEAR(route->GetWayPoint(v2)->GetEstimatedAlt(), 80.0 + 152.4, 1e-9);
    EXPECT_GT(route->GetWayPoint(2)->GetEstimatedAlt(), 80.0 + 152.4);
}

TEST_F(PerformanceClimb, an_unable_constraint_comes_back_once_the_climb_reaches_it)
{
    struct Case
    {
        const char* what;
        int saved;
        bool restored;
    };
    const Case cases[] = {
        {"above", ABOVE_ALT, true},
        {"at", AT_ALT, true},
        {"below", BELOW_ALT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        std::vector<ClimbPoint> points = Evenly(16, 0.4);
        points[1].constraint = c.saved;
        points[1].constraintAltitude = 1000.0;
        LayPlan(points);
        CWayPoint* w = route->GetWayPoint(2);
        w->SetConstraint(CSTR_UNABLE);
        // The lowered estimate holds for the recalculation that gives the constraint back.
        EnterInitialData(350, 30, 110000.0, 30000.0);
        ASSERT_TRUE(RunUntil([&] { return block.Perf.PerformanceStatus == -1; }));
        EXPECT_EQ(w->GetConstraint(), c.restored ? c.saved : CSTR_UNABLE);
        if (c.restored) {
            EXPECT_DOUBLE_EQ(w->GetEstimatedAlt(), 1000.0);
        }
        TearDown();
    }
}

TEST_F(PerformanceClimb, the_climb_estimate_of_the_perf_page)
{
    LayPlan(Evenly(4, 0.4));
    block.OriginElevation = 100.0;
    block.TakeOffWeight = 200000.0;
    block.CostIndex.value = 1000;
    double distance = -5.0;
    int time = -5;
    const struct
    {
        double target; // m
        double speed;  // kt
    } refused[] = {{0.5, 250.0}, {3000.0, 0.5}, {100.5, 250.0}, {50.0, 250.0}};
    for (const auto& r : refused) {
        EXPECT_FALSE(manager.PredictClimbToAltitude(r.target, r.speed, &distance, &time)) << r.target;
        EXPECT_EQ(distance, -5.0);
        EXPECT_EQ(time, -5);
    }
    ASSERT_TRUE(manager.PredictClimbToAltitude(3100.0, 250.0, &distance, &time));
    CAtmosphere atmosphere;
    const double tas = atmosphere.TasFromCas(250.0 * Units::kKnotLegacy, 7620.0);
    const double seconds = 3000.0 / manager.LookUpClimbRate(100.0, 200000.0, tas);
    EXPECT_EQ(time, static_cast<int>(seconds));
    EXPECT_NEAR(distance, tas * seconds, 1e-6);

    // The PERF pages' form takes the speed in m/s.
    double pageDistance = 0.0;
    int pageTime = 0;
    ASSERT_TRUE(manager.PredictToAltitude(3100.0, 250.0 * Units::kKnotLegacy, pageDistance, pageTime));
    EXPECT_EQ(pageTime, time);
    EXPECT_NEAR(pageDistance, distance, 1e-6);
    EXPECT_FALSE(manager.PredictToAltitude(3100.0, 0.9, pageDistance, pageTime)) << "below 1 m/s";
}

TEST_F(PerformanceClimb, the_level_off_point_lies_where_the_climb_passes_the_fcu_altitude)
{
    LayPlan(Evenly(16, 0.4));
    block.FmsPhase = 3;
    block.OnGround = false;
    block.AircraftAltitude = 600.0;
    Predict();
    // The first two climb waypoints around FL150, clear of the speed-limit point at 10000 ft.
    constexpr double kFl150 = 4572.0; // m
    int upper = -1;
    for (int i = 1; i < route->GetNumberOfWayPoints() && upper < 0; ++i)
        if (route->GetWayPoint(i)->GetPhase() == POF_CLIMB &&
            route->GetWayPoint(i)->GetEstimatedAlt() > kFl150)
            upper = i;
    ASSERT_GT(upper, 1);
    ASSERT_LT(route->GetWayPoint(upper - 1)->GetEstimatedAlt(), kFl150);
    block.FcuAltitude = 150;
    manager.ComputeClimbLevelOffPoint(150.0);
    LevelOffDisplayPoint point{};
    ASSERT_TRUE(manager.GetClimbLevelOffForDisplay(point));
    EXPECT_EQ(point.kind, 0);
    EXPECT_NEAR(point.latitude, 50.0, 0.01);
    EXPECT_GT(point.longitude, route->GetWayPoint(upper - 1)->GetLongitude());
    EXPECT_LT(point.longitude, route->GetWayPoint(upper)->GetLongitude());

    // Within 200 ft of the aircraft, or outside the climb, there is none.
    block.AircraftAltitude = kFl150 - 50.0;
    manager.ComputeClimbLevelOffPoint(150.0);
    EXPECT_FALSE(manager.GetClimbLevelOffForDisplay(point));
    block.AircraftAltitude = 600.0;
    block.FmsPhase = 4;
    manager.ComputeClimbLevelOffPoint(150.0);
    EXPECT_FALSE(manager.GetClimbLevelOffForDisplay(point));
}

TEST_F(PerformanceClimb, a_capping_constraint_passed_too_high_in_the_climb_is_marked_unable)
{
    LayPlan(Evenly(4, 0.4));
    CWayPoint* w = route->GetWayPoint(2);
    w->SetPhase(POF_CLIMB);
    const struct
    {
        const char* what;
        int phase;
        int constraint;
        double aircraft; // m
        bool unable;
    } cases[] = {
        {"above an AT constraint", 3, AT_ALT, 3100.0, true},
        {"above a BELOW constraint", 3, BELOW_ALT, 3100.0, true},
        {"within 50 m", 3, AT_ALT, 3040.0, false},
        {"above an ABOVE constraint", 3, ABOVE_ALT, 3100.0, false},
        {"in cruise", 4, AT_ALT, 3100.0, false},
    };
    for (const auto& c : cases) {
        w->SetTgtAlt(3000.0, static_cast<wpt_alt_constraint>(c.constraint));
        block.FmsPhase = c.phase;
        block.AircraftAltitude = c.aircraft;
        manager.CheckClimbConstraint(2);
        EXPECT_EQ(w->GetConstraint(), c.unable ? CSTR_UNABLE : c.constraint) << c.what;
        EXPECT_EQ(manager.IsAltConstrained(w), true) << c.what;
    }
}

TEST_F(PerformanceClimb, a_cruise_level_below_the_aircraft_or_out_of_reach_leaves_every_double_finite)
{
    struct Case
    {
        const char* what;
        int flightLevel;
        double aircraft; // m
        int points;
        int tocSlot; // -1 none
    };
    const Case cases[] = {
        {"cruise level below the aircraft", 100, 6000.0, 16, 1},
        {"plan too short for a T/C", 410, 600.0, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        std::vector<ClimbPoint> points = Evenly(c.points, 0.2);
        LayPlan(points);
        block.FmsPhase = 3;
        block.OnGround = false;
        block.AircraftAltitude = c.aircraft;
        KeepBlock();
        Predict(c.flightLevel, 170000.0, 60000.0);
        EXPECT_EQ(CountOfType(TOC_WAYPOINT), c.tocSlot > 0 ? 1 : 0);
        EXPECT_EQ(SlotOfType(TOC_WAYPOINT), c.tocSlot);
        ExpectEveryDoubleFinite(c.what);
        TearDown();
    }
}

// Predicted while the plan has a discontinuity, the waypoints keep the climb speeds of a climb
// that ends there; once the pilot clears it, the T/C lies where the plan entered whole puts it,
// and a further recalculation leaves it there.
// Not yet so: the recalculation that the clearing raises climbs on the leg past the T/C with the
// climb speed left there (the cruise predictions, which would set the cruise speed, did not run
// on the broken plan) and puts the T/C at 35 NM (50 NM with the discontinuity after WELIN)
// against 63 NM; nothing raises another recalculation to correct it, and one that is raised
// (the last check) does.
TEST_F(PerformanceClimb,
       DISABLED_a_plan_predicted_with_a_discontinuity_then_cleared_climbs_as_the_plan_entered_whole)
{
    const auto predict = [&] {
        EnterInitialData(290, 40, 122000.0, 12000.0);
        ASSERT_TRUE(RunUntil([&] { return block.Perf.PerformanceStatus == -1; }));
        ASSERT_TRUE(RunUntilSettled());
    };
    const auto toc = [&] {
        const int slot = route->GetTocSlot();
        return slot > 0 ? route->GetWayPoint(slot)->GetCumulativeDistance() : -1.0;
    };
    ASSERT_TRUE(LoadCompanyRoute("EGPH_EGLL_001"));
    ASSERT_NO_FATAL_FAILURE(predict());
    const int wholeSlot = route->GetTocSlot();
    const double whole = toc();
    ASSERT_GT(whole, 0.0);
    TearDown();
    // EGPH TNT TIMPO WELIN OLNEY ...: the discontinuity after TNT, on whose leg the T/C lies, or
    // after WELIN.
    for (int disc : {2, 4}) {
        SCOPED_TRACE(disc);
        SetUp();
        ASSERT_TRUE(LoadCompanyRoute("EGPH_EGLL_001"));
        route->InsertDiscontinuity(disc);
        ASSERT_TRUE(RunSweep());
        ASSERT_NO_FATAL_FAILURE(predict());
        ASSERT_EQ(route->GetTocSlot(), 0);
        ASSERT_EQ(route->GetWayPoint(disc)->GetType(), DISC_WAYPOINT);
        route->DeleteWayPoint(disc);
        ASSERT_TRUE(RunUntil([&] { return route->GetTocSlot() > 0; }));
        ASSERT_TRUE(RunUntilSettled());
        EXPECT_EQ(route->GetTocSlot(), wholeSlot);
        EXPECT_NEAR(toc(), whole, 0.5 * Units::kNm)
            << toc() / Units::kNm << " NM against " << whole / Units::kNm;
        Recalculate();
        EXPECT_NEAR(toc(), whole, 0.5 * Units::kNm)
            << toc() / Units::kNm << " NM against " << whole / Units::kNm;
        TearDown();
    }
}
