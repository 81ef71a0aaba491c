// The managed and characteristic speeds, the REC MAX and OPT levels, the speed
// limits, and the speed-limit, hold and runway waypoints they keep in the plan.
#include "core/CAtmosphere.h"
#include "core/FmcSharedData.h"
#include "core/Units.h"
#include "flightplan/tests/PseudoRouteHelpers.h"
#include "fmc/CPerformanceManager.h"
#include "navdata/tests/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Values for the block's FmsPhase. The enum is unscoped, so its names convert to int in the case
// tables and in the assignments to the phase.
enum Phase
{
    kUndetermined = 0,
    kPreflight = 1,
    kTakeoff = 2,
    kClimb = 3,
    kCruise = 4,
    kDescent = 5,
    kApproach = 6,
    kGoAround = 7,
    kDone = 8
};

// Drives the manager by direct calls, without the calculation cycle: a test writes its inputs to
// the block, calls one computation and reads the result back from the block. What a computation
// does not overwrite therefore stays visible to the next call of the same test.
class PerformanceSpeeds : public PlanTest
{
protected:
    // Also called from inside loops to start a table row afresh. A failed ASSERT here leaves only
    // this method; a test body that called it carries on.
    void SetUp() override
    {
        // The base set-up has to come first, because the next lines dereference the route and hand
        // route and block to the manager.
        PlanTest::SetUp();
        route->SetPerformanceManagerPtr(&manager);
        const PerformanceInitRecord init{route.get(), &block->Perf, block.get()};
        ASSERT_TRUE(manager.Initialise(init));
    }

    // The take-off weight from the gross weight now (no taxi fuel), the
    // landing weight from the ZFW output (the empty plan carries no fuel).
    void SetWeights(double takeoff, double landing)
    {
        // All three inputs must be in place before RecomputeWeights, which is the step that
        // derives the two weights from them.
        block->GW_NOW = takeoff;
        block->FUEL_X = 0.0;
        block->ZfwOutput = landing;
        manager.RecomputeWeights();
    }

    void SetLevels(double takeoff, int costIndex, bool a320)
    {
        // A table row starts from a new set-up, so everything below, the family included, has to
        // be chosen after this call.
        SetUp();
        if (a320)
            manager.SetA320Family();
        SetWeights(takeoff, takeoff);
        block->CostIndex = {true, false, costIndex};
        block->BLOCK.entered = true;
        // No row expects -1, so a computation that leaves a level unwritten fails instead of
        // passing on an older value.
        block->RecMaxFlightLevel = -1;
        block->OptimumFlightLevel = -1;
    }

    // The one manager object serves the whole test, even where SetUp runs several times and
    // initialises it again.
    CPerformanceManager manager;
    CAtmosphere atmosphere;
};

TEST_F(PerformanceSpeeds, rec_max_and_opt_follow_the_take_off_weight_and_cost_index_of_each_fit)
{
    struct Case
    {
        bool a320;
        double takeoff; // kg
        int costIndex;
        // Both results are flight levels and multiples of 5, rounded down. For the A320 at 70 t
        // and CI 50 the deduction is 5 x 15 + 0.5 = 75.5, so 390 - 75.5 = 314.5 becomes 310. A
        // weight of exactly 63 t already belongs to the heavier band: 380, against 390 at 62999
        // kg.
        int recMax;
        int optimum;
    } cases[] = {
        // A330: r = 420 - TOW / 250 t x 20, down to a multiple of 5; OPT from table 7 within 280..r.
        {false, 150000.0, 0, 405, 280},  // r = 408
        {false, 250000.0, 0, 400, 280},  // the table's 270 is raised to 280
        {false, 229800.0, 30, 400, 280}, // table 7 at CI/10 = 3 gives 277.2
        {false, 150000.0, 500, 405, 345},
        {false, 100000.0, 1000, 410, 370}, // r = 412
        {false, 175000.0, 625, 405, 345},  // 346.25 between the rows and columns
        {false, 300000.0, 0, 400, 280},    // the weight term stops at 20
        {false, 0.0, 0, 420, 290},
        // A320: REC MAX by weight band; OPT = 390 - (5 x (TOW - 55 t) / 1000 + CI / 100).
        {true, 70000.0, 50, 360, 310}, // o = 314.5
        {true, 62999.0, 0, 390, 350},
        {true, 63000.0, 0, 380, 350},
        {true, 66000.0, 0, 370, 335},
        {true, 68000.0, 0, 360, 325},
        {true, 72000.0, 0, 350, 305},
        {true, 75000.0, 0, 340, 290},
        {true, 100000.0, 0, 340, 220}, // o = 165 is raised to 220
        {true, 40000.0, 0, 390, 390},  // o = 465 is capped at 390
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.a320 ? "A320 " : "A330 ") << c.takeoff << " kg, CI " << c.costIndex);
        SetLevels(c.takeoff, c.costIndex, c.a320);
        manager.ComputeOptimumLevels();
        EXPECT_EQ(block->RecMaxFlightLevel, c.recMax);
        EXPECT_EQ(block->OptimumFlightLevel, c.optimum);
    }
}

TEST_F(PerformanceSpeeds, without_a_block_entry_rec_max_and_opt_keep_their_values)
{
    SetLevels(150000.0, 0, false);
    // SetLevels marks the block fuel as entered, so the flag can be cleared only after it.
    block->BLOCK.entered = false;
    // Neither level is what 150 t at CI 0 would give (405 and 280), so a calculation that ran in
    // spite of the missing entry would show.
    block->RecMaxFlightLevel = 370;
    block->OptimumFlightLevel = 330;
    manager.ComputeOptimumLevels();
    EXPECT_EQ(block->RecMaxFlightLevel, 370);
    EXPECT_EQ(block->OptimumFlightLevel, 330);
}

TEST_F(PerformanceSpeeds, the_a330_managed_target_comes_from_the_table_of_the_phase)
{
    block->GW_NOW = 230000.0;
    // Three different altitudes are in play, 3000 m, 1200 m and the cruise level of 10668 m, so
    // the TAS reveals which one a phase converts with: approach takes the standard altitude,
    // cruise the cruise level and the other phases listed the plain altitude.
    block->FmsInputs.altitude = 3000.0f;
    block->FmsInputs.standardAltitude = 1200.0f;
    block->CruiseAltitude = 10668.0;
    struct Case
    {
        int phase;
        double casKnots;
        double altitude; // m, of the TAS and Mach
    } cases[] = {
        {kClimb, 235.6, 3000.0}, // table 27 at 230 t
        {kPreflight, 235.6, 3000.0}, {kGoAround, 235.6, 3000.0},
        {kCruise, 241.2, 10668.0}, // table 28, at the cruise level
        {kDescent, 258.0, 3000.0}, // table 29
        {kApproach, 210.0, 1200.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        block->FmsPhase = c.phase;
        manager.ComputeManagedSpeeds();
        const double cas = c.casKnots * Units::kKnotLegacy;
        EXPECT_NEAR(block->TargetCas, cas, 1e-9);
        EXPECT_NEAR(block->TargetTas, atmosphere.TasFromCas(cas, c.altitude), 1e-9);
        // The Mach is checked against the published TAS rather than the CAS, so the three targets
        // must describe one and the same speed at one altitude.
        EXPECT_NEAR(block->TargetMach, atmosphere.MachFromTas(block->TargetTas, c.altitude), 1e-12);
    }
}

// The formula applies to the A320, and to the A330 while predictions are unavailable. It gives a
// TAS in m/s, which is bounded first and then converted to CAS and Mach. At 1.225 kg/m3, 60000 /
// 1.225 = 48980, whose root 221.3 times 0.4714 is 104.33.
TEST_F(PerformanceSpeeds, the_green_dot_target_is_the_minimum_drag_speed_within_its_bounds)
{
    block->FmsInputs.altitude = 0.0f;
    block->FmsInputs.outsideAirTemperature = 15.0f; // ISA: 1.225 kg/m3
    block->FmsPhase = kCruise;
    struct Case
    {
        bool a320;
        bool predictionsUnavailable;
        double weight;
        // In m/s; the lower bound lies 2 above it. With 150 the bound is 152, which overrides the
        // 104.33 of the formula, while with 0 the bound of 2 has no effect.
        double minimumSpeed;
        double tas;
    } cases[] = {
        {true, false, 60000.0, 0.0, 104.3266}, // 0.4714 x sqrt(60000 / 1.225)
        {false, true, 60000.0, 0.0, 104.3266}, // the A330 without predictions
        {true, false, 60000.0, 150.0, 152.0},  // raised to the minimum speed + 2 m/s
        {true, false, 1.0e9, 0.0, 500.0},      // limited to 500 m/s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weight << " kg, minimum " << c.minimumSpeed);
        SetUp();
        // Entered again after SetUp, so that the row has the sea-level density its expected
        // figures are worked out with.
        block->FmsInputs.altitude = 0.0f;
        block->FmsInputs.outsideAirTemperature = 15.0f;
        block->FmsPhase = kCruise;
        if (c.a320)
            manager.SetA320Family();
        block->PredictionsUnavailable = c.predictionsUnavailable;
        block->GW_NOW = c.weight;
        manager.SetMinimumSpeed(c.minimumSpeed);
        manager.ComputeManagedSpeeds();
        // The table gives the TAS to four decimals, hence the wider tolerance here than for the
        // two conversions below, which start from the published TAS itself.
        EXPECT_NEAR(block->TargetTas, c.tas, 1e-3);
        EXPECT_NEAR(block->TargetCas, atmosphere.CasFromTas(block->TargetTas, 0.0), 1e-9);
        EXPECT_NEAR(block->TargetMach, atmosphere.MachFromTas(block->TargetTas, 0.0), 1e-12);
    }
}

TEST_F(PerformanceSpeeds, a_green_dot_without_weight_or_density_keeps_the_last_target)
{
    manager.SetA320Family();
    block->FmsInputs.outsideAirTemperature = 15.0f;
    block->GW_NOW = 60000.0;
    manager.ComputeManagedSpeeds();
    const double tas = block->TargetTas;
    // Makes sure there is a real target to keep; if it were still 0, the equalities below would
    // prove nothing.
    ASSERT_GT(tas, 100.0);
    // The formula would turn 99 kg into about 4.2 m/s (0.4714 x 8.99). The weight counts as
    // missing instead, and the target of 60 t stays.
    block->GW_NOW = 99.0;
    manager.ComputeManagedSpeeds();
    EXPECT_DOUBLE_EQ(block->TargetTas, tas);
    // The weight is made valid again so that the temperature alone stops the second calculation.
    // At -300 degrees the absolute temperature is negative, and so would be the density under the
    // square root.
    block->GW_NOW = 60000.0;
    block->FmsInputs.outsideAirTemperature = -300.0f; // below absolute zero
    manager.ComputeManagedSpeeds();
    EXPECT_DOUBLE_EQ(block->TargetTas, tas);
    EXPECT_TRUE(std::isfinite(block->TargetCas) && std::isfinite(block->TargetMach));
}

TEST_F(PerformanceSpeeds, the_minimum_cas_lies_between_the_minimum_speed_plus_2_and_500)
{
    // The method clamps its argument: a minimum speed of 100 gives the range 102 to 500, so 0 is
    // raised to 102, 200 passes unchanged and 600 is cut to 500.
    manager.SetMinimumSpeed(100.0);
    EXPECT_DOUBLE_EQ(manager.GetMinimumCas(0.0), 102.0);
    EXPECT_DOUBLE_EQ(manager.GetMinimumCas(200.0), 200.0);
    EXPECT_DOUBLE_EQ(manager.GetMinimumCas(600.0), 500.0);
}

TEST_F(PerformanceSpeeds, the_f_speed_comes_from_the_set_of_the_fit)
{
    EXPECT_NEAR(manager.GetFSpeed(150000.0), 160.0 * Units::kKnotLegacy, 1e-9);
    // 150 t is a breakpoint of the A330 table and 175 t lies halfway to the next, so 162.5 kt is
    // the linear mean of 160 and 165 kt.
    EXPECT_NEAR(manager.GetFSpeed(175000.0), 162.5 * Units::kKnotLegacy, 1e-9);
    manager.SetA320Family();
    EXPECT_NEAR(manager.GetFSpeed(70000.0), 154.0 * Units::kKnotLegacy, 1e-9);
}

// Calls until the group's F speed is published, up to one cycle and a call.
int CallsUntilPublished(CPerformanceManager& manager, const CharacteristicSpeedSet& group)
{
    // One full cycle is 31 calls; the extra call covers a group that was published just before the
    // count began.
    for (int call = 1; call <= 32; ++call) {
        manager.ComputeCharacteristicSpeeds();
        // Zero means not yet published, so the caller has to clear the group first, or the very
        // first call counts as a hit.
        if (group.f != 0.0)
            return call;
    }
    // No valid count is negative, so a group that never appears fails the callers' comparisons.
    return -1;
}

TEST_F(PerformanceSpeeds, characteristic_speeds_refresh_in_a_31_call_cycle_at_their_weights)
{
    // The two weights differ so that a group computed at the wrong one shows: its F speed would be
    // 160 instead of 162.5 kt, or the reverse.
    SetWeights(150000.0, 175000.0);
    CharacteristicSpeedSet* groups = block->CharacteristicSpeeds;
    // Brings the cycle to a known place, right after the take-off group, wherever it stood before.
    // From here the counts are 10 calls to group 1, 10 more to group 2 and 11 back to group 0,
    // together 31.
    ASSERT_GT(CallsUntilPublished(manager, groups[0]), 0);
    groups[1] = {};
    groups[2] = {};
    EXPECT_EQ(CallsUntilPublished(manager, groups[1]), 10);
    // Group 2 was cleared along with group 1 and must still be empty: the groups are published one
    // at a time.
    EXPECT_EQ(groups[2].f, 0.0);
    EXPECT_EQ(CallsUntilPublished(manager, groups[2]), 10);
    groups[0] = {};
    EXPECT_EQ(CallsUntilPublished(manager, groups[0]), 11);

    // Take-off at 150 t, on the breakpoints; approach and go-around at 175 t, halfway.
    EXPECT_NEAR(groups[0].f, 160.0 * Units::kKnotLegacy, 1e-9);
    EXPECT_NEAR(groups[0].s, 200.0 * Units::kKnotLegacy, 1e-9);
    EXPECT_NEAR(groups[0].greenDot, 218.0 * Units::kKnotLegacy, 1e-9);
    // Approach and go-around both use the landing weight, so they share their expected values.
    for (int group : {1, 2}) {
        SCOPED_TRACE(group);
        EXPECT_NEAR(groups[group].f, 162.5 * Units::kKnotLegacy, 1e-9);
        EXPECT_NEAR(groups[group].s, 202.5 * Units::kKnotLegacy, 1e-9);
        EXPECT_NEAR(groups[group].greenDot, 219.0 * Units::kKnotLegacy, 1e-9);
    }
}

TEST_F(PerformanceSpeeds, the_a320_green_dot_characteristic_speed_is_the_managed_green_dot)
{
    manager.SetA320Family();
    block->FmsInputs.outsideAirTemperature = 15.0f;
    // Sets the current gross weight to 70 t as well, so the managed green dot computed next is at
    // the take-off weight and can be compared with group 0.
    SetWeights(70000.0, 60000.0);
    manager.ComputeManagedSpeeds();
    ASSERT_GT(block->TargetCas, 100.0);
    // A full cycle publishes all three groups, whichever step it starts from.
    for (int call = 0; call < 31; ++call)
        manager.ComputeCharacteristicSpeeds();
    const CharacteristicSpeedSet& takeoff = block->CharacteristicSpeeds[0];
    EXPECT_NEAR(takeoff.f, 154.0 * Units::kKnotLegacy, 1e-9);
    EXPECT_NEAR(takeoff.s, 200.0 * Units::kKnotLegacy, 1e-9);
    EXPECT_NEAR(takeoff.greenDot, block->TargetCas, 1e-4);
    // At the landing weight of 60 t. Its green dot is not compared, because the managed target was
    // computed at 70 t.
    const CharacteristicSpeedSet& approach = block->CharacteristicSpeeds[1];
    EXPECT_NEAR(approach.f, 143.0 * Units::kKnotLegacy, 1e-9);
    EXPECT_NEAR(approach.s, 185.0 * Units::kKnotLegacy, 1e-9);
}

TEST_F(PerformanceSpeeds, characteristic_speeds_at_a_weight_below_10_kg_are_not_published)
{
    SetWeights(9.0, 9.0);
    // Three distinct markers show that no field is overwritten, and that none is swapped or
    // zeroed.
    for (CharacteristicSpeedSet& group : block->CharacteristicSpeeds)
        group = {1.0, 2.0, 3.0};
    // Two full cycles, so each group has had its turn to be published twice.
    for (int call = 0; call < 62; ++call)
        manager.ComputeCharacteristicSpeeds();
    for (const CharacteristicSpeedSet& group : block->CharacteristicSpeeds) {
        EXPECT_EQ(group.f, 1.0);
        EXPECT_EQ(group.s, 2.0);
        EXPECT_EQ(group.greenDot, 3.0);
    }
}

TEST_F(PerformanceSpeeds, the_speed_limits_start_at_250_kt_below_10000_ft)
{
    // The limits are cleared first, so the values checked below can come only from the Initialise
    // call that follows.
    block->ClimbSpeedLimit = {};
    block->DescentSpeedLimit = {};
    ASSERT_TRUE(manager.Initialise({route.get(), &block->Perf, block.get()}));
    for (const FmcSpeedLimit& limit : {block->ClimbSpeedLimit, block->DescentSpeedLimit}) {
        EXPECT_NEAR(limit.Speed, 250.0 * Units::kKnotLegacy, 1e-9);
        EXPECT_NEAR(limit.Altitude, 10000.0 * Units::kFoot, 1e-6);
    }
}

TEST_F(PerformanceSpeeds, a_speed_limit_entry_is_taken_once_into_the_limit_in_force)
{
    // Speed in m/s and altitude in m, each after its own entered flag.
    block->ClimbSpeedLimitEntry = {true, 120.0, true, 2000.0};
    EXPECT_TRUE(manager.CheckSpdLimits());
    EXPECT_DOUBLE_EQ(block->ClimbSpeedLimit.Speed, 120.0);
    EXPECT_DOUBLE_EQ(block->ClimbSpeedLimit.Altitude, 2000.0);
    // Clearing this flag is what makes the entry count once: the second check below finds nothing
    // to take and returns false.
    EXPECT_FALSE(block->ClimbSpeedLimitEntry.speedEntered);
    // A climb entry leaves the descent limit at its initial value.
    EXPECT_NEAR(block->DescentSpeedLimit.Speed, 250.0 * Units::kKnotLegacy, 1e-9);
    EXPECT_FALSE(manager.CheckSpdLimits());

    block->DescentSpeedLimitEntry = {true, 110.0, true, 1500.0};
    EXPECT_TRUE(manager.CheckSpdLimits());
    EXPECT_DOUBLE_EQ(block->DescentSpeedLimit.Speed, 110.0);
    EXPECT_DOUBLE_EQ(block->DescentSpeedLimit.Altitude, 1500.0);
    EXPECT_FALSE(block->DescentSpeedLimitEntry.speedEntered);
}

TEST_F(PerformanceSpeeds, two_speed_limit_entries_in_one_check_log_one_line_with_the_climb_values)
{
    // The capture has to exist before the check runs, since the log line is written during that
    // call.
    LogCapture capture;
    block->ClimbSpeedLimitEntry = {true, 200.0 * Units::kKnotLegacy, true, 8000.0 * Units::kFoot};
    block->DescentSpeedLimitEntry = {true, 220.0 * Units::kKnotLegacy, true, 9000.0 * Units::kFoot};
    EXPECT_TRUE(manager.CheckSpdLimits());
    const std::string log = capture.Take();
    EXPECT_EQ(CountOccurrences(log, "CPerformanceManager::CheckSpdLimits->Changing speed limit to"), 1)
        << log;
    // The log is in knots and feet although the entry is held in m/s and m. The descent entry's
    // 220 kt and 9000 ft differ from the climb values, so the line shows whose numbers it carries.
    EXPECT_EQ(CountOccurrences(log, "Changing speed limit to 200.00"), 1) << log;
    EXPECT_EQ(CountOccurrences(log, " at 8000.00"), 1) << log;
}

// A plan that climbs through the limit altitude after the origin and descends
// through it before the destination, eastwards along 50 N.
class SpeedLimitPoints : public PerformanceSpeeds
{
protected:
    void LayProfile(bool discontinuity)
    {
        // With a limit at 3048 m the climb crosses it between ORIG and W1. The descent point goes
        // between W3 and W4, which follows the first of the two altitudes (6000 to 2000 m); by the
        // second (9000 to 5000 m) the crossing would come only after W4.
        std::vector<PlanPoint> points = {{"ORIG", FIRST_WAYPOINT, 50.0, 0.2, 100.0, 0.0},
                                         {"W1", STANDARD_WAYPOINT, 50.0, 1.2, 11000.0, 11000.0},
                                         {"W2", STANDARD_WAYPOINT, 50.0, 2.2, 11000.0, 11000.0},
                                         {"W3", STANDARD_WAYPOINT, 50.0, 3.2, 6000.0, 9000.0},
                                         {"W4", STANDARD_WAYPOINT, 50.0, 4.2, 2000.0, 5000.0},
                                         {"DEST", END_WAYPOINT, 50.0, 5.2, 100.0, 0.0}};
        // Inserted between W1 and W2, behind the leg on which the climb crosses the limit; even
        // there it keeps the climb point from being placed.
        if (discontinuity)
            points.insert(points.begin() + 2, PlanPoint{"DISC", DISC_WAYPOINT, 50.0, 1.7, 11000.0, 11000.0});
        Lay(points);
    }

    void Refresh(int phase, float altitude)
    {
        // Phase and altitude go in before the refreshes, which decide from them whether a point is
        // still needed.
        block->FmsPhase = phase;
        block->FmsInputs.altitude = altitude;
        manager.RefreshClimbSpeedLimitPoint();
        manager.RefreshDescentSpeedLimitPoint();
    }
};

// With limits at 3048 m the climb point goes above 3148 m: 3100 m keeps it, 5000 m does not. In
// descent the other point goes below 2948 m: 3000 m keeps it, 2900 m does not. That lower bound
// does not count before the descent, so at 0 m in preflight the descent point is still placed.
TEST_F(SpeedLimitPoints, each_refresh_rebuilds_the_points_the_phase_and_altitude_still_need)
{
    struct Case
    {
        int phase;
        float altitude; // m; both limits at 3048 m
        bool discontinuity;
        int climbPoints;
        int descentPoints;
    } cases[] = {
        {kPreflight, 0.0f, false, 1, 1},
        {kTakeoff, 50.0f, false, 1, 1},
        {kClimb, 5000.0f, false, 0, 1},  // more than 100 m above the climb limit
        {kCruise, 3100.0f, false, 1, 1}, // not yet 100 m above it
        {kCruise, 11000.0f, false, 0, 1},
        {kDescent, 3000.0f, false, 0, 1},
        {kDescent, 2900.0f, false, 0, 0}, // more than 100 m below the descent limit
        {kApproach, 2000.0f, false, 0, 0},
        {kGoAround, 4000.0f, false, 0, 1},
        {kClimb, 500.0f, false, 1, 1},
        {kDone, 3000.0f, false, 0, 0},
        {kUndetermined, 0.0f, false, 0, 0},
        {kPreflight, 0.0f, true, 0, 1}, // a discontinuity stops only the climb point
        {kCruise, 3000.0f, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " at " << c.altitude << " m"
                                        << (c.discontinuity ? " with a DISC" : ""));
        SetUp();
        LayProfile(c.discontinuity);
        block->ClimbSpeedLimit = {250.0 * Units::kKnotLegacy, 3048.0};
        block->DescentSpeedLimit = {250.0 * Units::kKnotLegacy, 3048.0};
        // Two refreshes: each deletes its point before it places it again.
        Refresh(c.phase, c.altitude);
        // The repeat would count two points of a type if a refresh placed a new one without
        // deleting the old.
        Refresh(c.phase, c.altitude);
        EXPECT_EQ(CountOfType(CLB_ACCELL_WAYPOINT), c.climbPoints) << Idents();
        EXPECT_EQ(CountOfType(DES_DECCEL_WAYPOINT), c.descentPoints) << Idents();
    }
}

TEST_F(SpeedLimitPoints, in_done_a_refresh_removes_both_points)
{
    LayProfile(false);
    // The limits here are those set by Initialise, 10000 ft or 3048 m. Both points must exist
    // first, so that their absence after the second refresh shows a removal.
    Refresh(kPreflight, 0.0f);
    ASSERT_EQ(Idents(), "ORIG (LIM) W1 W2 W3 (LIM) W4 DEST");
    Refresh(kDone, 0.0f);
    EXPECT_EQ(Idents(), "ORIG W1 W2 W3 W4 DEST");
}

TEST_F(SpeedLimitPoints, the_runway_waypoint_takes_the_managed_speed_only_when_it_changes)
{
    LayProfile(false);
    CWayPoint* from = At(0);
    // The speed is written only while the waypoint in slot 0 has the runway phase.
    from->SetPhase(POF_RUNWAY);
    manager.SetRunwaySpeed(80.0);
    EXPECT_DOUBLE_EQ(from->GetTgtVtas(), 80.0);
    // A foreign value as a marker: the manager compares the new speed with the last one it set,
    // not with the waypoint, so a repeated 80 leaves the 90 alone.
    from->SetTgtVtas(90.0);
    manager.SetRunwaySpeed(80.0);
    EXPECT_DOUBLE_EQ(from->GetTgtVtas(), 90.0);
    // Out of 50..150 m/s the speed is clamped.
    manager.SetRunwaySpeed(200.0);
    EXPECT_DOUBLE_EQ(from->GetTgtVtas(), 150.0);
    manager.SetRunwaySpeed(10.0);
    EXPECT_DOUBLE_EQ(from->GetTgtVtas(), 50.0);
    manager.SetRunwaySpeed(0.0); // clamped to the same 50 m/s: not written again
    from->SetTgtVtas(95.0);
    // -5 is clamped to 50, the speed already in force. The comparison is made after the clamping,
    // so the marker of 95 survives.
    manager.SetRunwaySpeed(-5.0);
    EXPECT_DOUBLE_EQ(from->GetTgtVtas(), 95.0);

    from->SetPhase(POF_CRUISE);
    // 120 m/s is both new and within the range, so the phase alone prevents the write.
    manager.SetRunwaySpeed(120.0);
    EXPECT_DOUBLE_EQ(from->GetTgtVtas(), 95.0);
}

TEST_F(SpeedLimitPoints, the_runway_waypoint_cruises_at_the_target_level_of_the_to_waypoint)
{
    LayProfile(false);
    CWayPoint* from = At(0);
    const double before = from->GetCruiseAlt();
    manager.SetRunwayCruiseAlt();
    EXPECT_DOUBLE_EQ(from->GetCruiseAlt(), before); // not a runway waypoint
    from->SetPhase(POF_RUNWAY);
    manager.SetRunwayCruiseAlt();
    // 11000 m is the level of W1 in slot 1, the waypoint after the runway one.
    EXPECT_DOUBLE_EQ(from->GetCruiseAlt(), 11000.0);
}

} // namespace

namespace {

TEST_F(SpeedLimitPoints, holds_before_the_last_predicted_waypoint_fly_the_a330_green_dot)
{
    Lay({{"ORIG", FIRST_WAYPOINT, 50.0, 0.2, 100.0, 0.0},
         {"W1", STANDARD_WAYPOINT, 50.0, 1.2, 3000.0, 3000.0},
         {"H2", HOLD_WAYPOINT, 50.0, 2.2, 6000.0, 6000.0},
         {"W3", STANDARD_WAYPOINT, 50.0, 3.2, 6000.0, 6000.0},
         {"H4", HOLD_WAYPOINT, 50.0, 4.2, 2000.0, 2000.0},
         {"DEST", END_WAYPOINT, 50.0, 5.2, 100.0, 0.0}});
    // The plan and manager are kept from pass to pass, so the A330 has to come first: the family
    // is switched for the second pass and not switched back.
    for (bool a320 : {false, true}) {
        SCOPED_TRACE(a320 ? "A320" : "A330");
        if (a320)
            manager.SetA320Family();
        // Puts the holds back to 100 too; otherwise the second pass could succeed on the speed
        // written by the first.
        for (int slot = 0; slot < 6; ++slot)
            At(slot)->SetTgtVtas(100.0);
        block->GW_NOW = 150000.0;
        manager.SetHoldSpeeds();
        // Green dot 218 kt at 150 t (the A330 table also for the A320 fit), as a TAS at the hold's level.
        EXPECT_NEAR(At(2)->GetTgtVtas(), atmosphere.TasFromCas(218.0 * Units::kKnotLegacy, 6000.0), 1e-9);
        // The hold just before the destination lies past the slots that are set.
        for (int slot : {0, 1, 3, 4, 5})
            EXPECT_DOUBLE_EQ(At(slot)->GetTgtVtas(), 100.0) << slot;
    }
}

} // namespace
