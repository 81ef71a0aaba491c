/*
 * Checks how the performance manager derives take-off altitudes, phase flags and approach speeds.
 * The tests write inputs into the shared data block, call one manager step directly and read the
 * results back from the same block. Altitudes are in metres and speeds in m/s, so limits in feet
 * or knots are converted. The approach speeds need a landing weight first, and only the last test
 * loads a route.
 */
#include "fmc/tests/PerformanceFixture.h"

#include "core/FmcSharedData.h"
#include "core/Units.h"

class PerformanceApproach : public PerformanceFixture
{
protected:
    // A landing weight from the zero-fuel weight of a plan without an end waypoint.
    void SetLandingWeight(double kg)
    {
        // With no end waypoint the landing weight equals this zero-fuel weight, which the
        // assertion confirms before a test relies on it. A failed ASSERT leaves only this helper,
        // not the calling test.
        block.ZfwOutput = kg;
        manager.RecomputeWeights();
        ASSERT_DOUBLE_EQ(manager.GetLandingWeight(), kg);
    }
};

TEST_F(PerformanceApproach, take_off_altitudes_are_held_between_400_ft_above_the_origin_and_10000_m)
{
    struct Case
    {
        double entry;
        double expected;
    };
    block.FromTo.entered = true;
    block.OriginElevation = 500.0;
    // With the origin at 500 m the floor is 500 + 121.92 = 621.92 m, so 0 is raised to it and
    // 12000 is cut to 10000. The 1500 case must stay last, because the check after the loop
    // expects that value to remain.
    for (const Case c : {Case{0.0, 621.92}, Case{12000.0, 10000.0}, Case{1500.0, 1500.0}}) {
        block.TakeOffAccelAlts.ThrRed = c.entry;
        block.TakeOffAccelAlts.AccAlt = c.entry;
        manager.ComputeThrustReductionAltitude();
        manager.ComputeAccelerationAltitude();
        EXPECT_NEAR(block.Perf.ThrRed, c.expected, 1e-9) << c.entry;
        EXPECT_NEAR(block.ThrRedOutput, c.expected, 1e-9) << c.entry;
        EXPECT_NEAR(block.Perf.AccAlt, c.expected, 1e-9) << c.entry;
        EXPECT_NEAR(block.AccAltOutput, c.expected, 1e-9) << c.entry;
    }
    block.FromTo.entered = false;
    // 3000 m is within the limits, so only the missing FROM/TO can keep it from being taken.
    block.TakeOffAccelAlts.ThrRed = 3000.0;
    manager.ComputeThrustReductionAltitude();
    EXPECT_DOUBLE_EQ(block.Perf.ThrRed, 1500.0) << "before FROM/TO the previous value stays";
}

TEST_F(PerformanceApproach, the_thrust_reduction_flag_looks_at_the_reference_of_the_phase)
{
    struct Case
    {
        int phase;
        double altitude;
        bool above;
    };
    block.Perf.ThrRed = 600.0;
    block.GoAroundAccelAlts.ThrRed = 900.0;
    block.Perf.AccAlt = 1000.0;
    // Phases 2 and 3 compare with the 600 m take-off reference and phase 7 with the 900 m
    // go-around one, so 650 m counts as above only in phase 2. Phases 1 and 4 give false even at
    // 5000 m, while the acceleration flag ignores the phase.
    for (const Case c : {Case{2, 650.0, true}, Case{3, 550.0, false}, Case{4, 5000.0, false},
                         Case{7, 650.0, false}, Case{7, 950.0, true}, Case{1, 5000.0, false}}) {
        block.FmsPhase = c.phase;
        manager.CheckTakeoffAltitudes(c.altitude);
        EXPECT_EQ(block.Perf.AboveThrRed, c.above) << c.phase << " " << c.altitude;
        EXPECT_EQ(block.Perf.AboveAccAlt, c.altitude > 1000.0) << c.phase << " " << c.altitude;
    }
    block.FmsPhase = 2;
    block.Perf.ThrRed = 99.0;
    block.Perf.AccAlt = 99.0;
    manager.CheckTakeoffAltitudes(5000.0);
    EXPECT_FALSE(block.Perf.AboveThrRed) << "a reference below 100 m is not set";
    EXPECT_FALSE(block.Perf.AboveAccAlt);
}

TEST_F(PerformanceApproach, the_approach_speed_default_depends_on_the_zfw_entry)
{
    manager.SetApproachSpeedDefault();
    EXPECT_DOUBLE_EQ(block.Perf.ApproachSpeed, 210.0 * Units::kKnotLegacy);
    // Only the flag changes, so the lower default follows from the entry having been made, not
    // from a weight.
    block.ZFW.entered = true;
    manager.SetApproachSpeedDefault();
    EXPECT_DOUBLE_EQ(block.Perf.ApproachSpeed, 170.0 * Units::kKnotLegacy);
}

TEST_F(PerformanceApproach, a330_speeds_at_180_t_without_wind_come_from_the_stall_table)
{
    SetLandingWeight(180000.0);
    manager.ComputeApproachSpeeds();
    EXPECT_NEAR(block.Vls, 60.872, 0.001);
    // Without wind the minimum correction of 5 kt applies: 60.872 + 2.573 = 63.445 m/s.
    EXPECT_NEAR(block.VappFull, 63.445, 0.001);
    EXPECT_NEAR(block.Vapp, 63.445, 0.001);
    EXPECT_NEAR(block.VappConf3, 70.532, 0.001);

    // The flag makes both Vls and Vapp follow the CONF 3 figures, and Vls is again 5 kt below
    // Vapp.
    block.LandingConf3 = true;
    manager.ComputeApproachSpeeds();
    EXPECT_NEAR(block.Vls, 70.532 - 5.0 * Units::kKnotLegacy, 0.001);
    EXPECT_NEAR(block.Vapp, 70.532, 0.001);
}

TEST_F(PerformanceApproach, a320_speeds_use_its_own_stall_table_and_angles)
{
    manager.SetA320Family();
    SetLandingWeight(64000.0);
    block.LandingConf3 = true;
    manager.ComputeApproachSpeeds();
    // Stall speed at 20 degrees and 64 t: 100.2 kt.
    EXPECT_NEAR(block.Vls, 1.23 * 100.2 * Units::kKnotLegacy, 0.001);
}

TEST_F(PerformanceApproach, the_wind_correction_is_a_third_of_the_headwind_within_5_and_15_kt)
{
    struct Case
    {
        double windFrom;   // degrees
        double windSpeed;  // kt
        double correction; // kt
    };
    SetLandingWeight(180000.0);
    block.ILS_CRS = 90;
    const double vls = 60.872;
    // The factor is 0.333, so 30 kt of headwind gives 9.99 kt. 60 kt would give 19.98 and is
    // capped at 15, while calm, tailwind (270) and crosswind (180) fall back to 5.
    for (const Case c : {Case{0.0, 0.0, 5.0}, Case{270.0, 20.0, 5.0}, Case{90.0, 60.0, 15.0},
                         Case{90.0, 30.0, 9.99}, Case{180.0, 30.0, 5.0}}) {
        block.ApproachWind.direction = c.windFrom;
        block.ApproachWind.speed = c.windSpeed * Units::kKnotLegacy;
        manager.ComputeApproachSpeeds();
        EXPECT_NEAR((block.VappFull - vls) / Units::kKnotLegacy, c.correction, 0.01)
            << c.windFrom << "/" << c.windSpeed;
    }
}

TEST_F(PerformanceApproach, an_entered_vapp_stays_until_cleared_while_the_rest_updates)
{
    SetLandingWeight(180000.0);
    manager.SetVapp(75.0);
    manager.ComputeApproachSpeeds();
    EXPECT_DOUBLE_EQ(block.Vapp, 75.0);
    EXPECT_NEAR(block.Vls, 60.872, 0.001);
    // Clearing recomputes Vapp by itself, as no further ComputeApproachSpeeds call precedes the
    // check.
    manager.ClearVapp();
    EXPECT_FALSE(block.VappEntered);
    EXPECT_NEAR(block.Vapp, 63.445, 0.001);

    manager.SetVapp(75.0);
    manager.Reset();
    EXPECT_FALSE(block.VappEntered) << "Reset clears the entry";
}

TEST_F(PerformanceApproach, without_a_landing_weight_vapp_and_vls_are_not_computed)
{
    manager.ComputeApproachSpeeds();
    EXPECT_EQ(block.Vapp, -1.0);
    EXPECT_EQ(block.Vls, -1.0);
}

TEST_F(PerformanceApproach, a_plan_without_a_star_leaves_the_approach_speeds_alone)
{
    ASSERT_TRUE(LoadCompanyRoute("EGCC_EGLL_001"));
    ASSERT_TRUE(RunSweep());
    // With a weight present, its absence cannot be the reason that Vapp keeps the marker value 12.
    SetLandingWeight(180000.0);
    block.Vapp = 12.0;
    manager.UpdateApproachSpeeds();
    EXPECT_EQ(block.Vapp, 12.0);
}
