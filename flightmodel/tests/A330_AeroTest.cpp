/*
 * Exercises the aerodynamic model through the shared record: a test sets flight state and requests
 * there, calls Update, and reads coefficients, forces and moments back from it. Table lookups,
 * flap blends and the stall factor are also called directly. Several tests first run 100 updates
 * or set a hold, because the pitching moment depends on the time since a reposition.
 */
#include "flightmodel/A330_Aero.h"

#include "core/MathConstants.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {
struct Aero : ::testing::Test
{
    Aero() : rec(std::make_unique<GenericSimSharedMemory>()), aero(rec.get())
    {
        // Cruise-like air data at 3 degrees angle of attack.
        AircraftStateArea& a = rec->aircraftState;
        a.airDataTrueAirspeed = 200.0;
        a.calibratedAirspeed = 150.0;
        a.airDensity = 0.6;
        a.mach = 0.65;
        a.dynamicPressure = 12000.0;
        a.alpha = 3.0 * MathConstants::kDegToRad;
        a.heightAboveTerrain = 5000.0;
        a.normalLoadFactor = 1.0;
    }
    AircraftStateArea& State() { return rec->aircraftState; }
    // Declared before aero, since members are built in this order and aero receives the raw
    // pointer; destruction in reverse order keeps the record alive until the model is gone.
    std::unique_ptr<GenericSimSharedMemory> rec;
    A330_Aero aero;
};
} // namespace

TEST_F(Aero, table_lookups_interpolate_between_breakpoints_and_hold_the_ends)
{
    EXPECT_DOUBLE_EQ(aero.Lookup(A330_Aero::T_KDR, -25.0), 0.97);
    // Beyond the first breakpoint the end value holds instead of being extrapolated.
    EXPECT_DOUBLE_EQ(aero.Lookup(A330_Aero::T_KDR, -40.0), 1.0);
    EXPECT_DOUBLE_EQ(aero.Lookup(A330_Aero::T_CLPER, 7500.0, 0.45), 1.02325);
    EXPECT_DOUBLE_EQ(aero.Lookup(A330_Aero::T_CLPER, 20000.0, 0.1), 1.0413);
    // Half way between two breakpoints the result is the mean of their values, (0.333 + 2.8079) /
    // 2 = 1.57045.
    EXPECT_DOUBLE_EQ(aero.Lookup(A330_Aero::T_CLW0, 12.5, 0.4), (0.333 + 2.8079) / 2.0);
    EXPECT_DOUBLE_EQ(aero.Lookup(A330_Aero::T_CLW0, 30.0, 0.5), aero.Lookup(A330_Aero::T_CLW0, 25.0, 0.5));
    EXPECT_NEAR(aero.Lookup(A330_Aero::T_CLH, 50.0, 0.9), 0.0014, 1e-15);
    EXPECT_DOUBLE_EQ(aero.Lookup(A330_Aero::T_CLH, -40.0, 0.0), -0.02);
    EXPECT_DOUBLE_EQ(aero.Lookup(A330_Aero::T_CLH, 14.0, 0.5), (1.1 + 1.2) / 2.0);
    EXPECT_DOUBLE_EQ(aero.Lookup(A330_Aero::T_CD0, 1.2), 0.1);
    // Lies 0.4 of the way from 0.0023 to 0.005, which gives 0.00338.
    EXPECT_NEAR(aero.Lookup(A330_Aero::T_CD0, 0.92), 0.0023 + (0.005 - 0.0023) * 0.4, 1e-15);
    EXPECT_DOUBLE_EQ(aero.Lookup(A330_Aero::T_CLDS, 5.0, 45.0), 0.0044);
    // Half way on both axes: the pairs average to 0.02295 and 0.028, and those to 0.025475.
    EXPECT_DOUBLE_EQ(aero.Lookup(A330_Aero::T_CLDA, -20.0, 3.5),
                     ((0.0282 + 0.0177) / 2 + (0.035 + 0.021) / 2) / 2);
    EXPECT_DOUBLE_EQ(aero.Lookup(A330_Aero::T_CNDR, 15.0, 12.5),
                     ((-0.3 + -0.28) / 2 + (-0.29 + -0.26) / 2) / 2);
    EXPECT_DOUBLE_EQ(aero.Lookup(A330_Aero::T_CLPDOT, 9578.0, 0.825), (0.0005 + 0.0006) / 2.0);
}

TEST_F(Aero, flap_blends_take_the_table_of_each_setting_and_mix_between)
{
    const double a = 5.0, m = 0.3;
    const double t15 = aero.Lookup(A330_Aero::T_CLW15, a, m);
    const double t40 = aero.Lookup(A330_Aero::T_CLW40, a, m);
    EXPECT_DOUBLE_EQ(aero.CLW(a, m, 15.0), t15);
    EXPECT_DOUBLE_EQ(aero.CLW(a, m, 40.0), t40);
    // Flap settings above 40 keep the 40 table.
    EXPECT_DOUBLE_EQ(aero.CLW(a, m, 45.0), t40);
    // 27.5 is the midpoint of 15 and 40, so both tables weigh one half.
    EXPECT_NEAR(aero.CLW(a, m, 27.5), (t15 + t40) / 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(aero.CMWR(a, m, 15.0), aero.Lookup(A330_Aero::T_CMWR15, a, m));
    EXPECT_DOUBLE_EQ(aero.CMWR(a, 0.7, 40.0), aero.Lookup(A330_Aero::T_CMWR40, a, 0.7));
    const double t0 = aero.Lookup(A330_Aero::T_CLW0, a, m);
    // Below zero the line through the 0 and 15 tables is extended: -15 is one full interval beyond
    // 0, so the difference is subtracted once.
    EXPECT_NEAR(aero.CLW(a, m, -15.0), t0 - (t15 - t0), 1e-12);
}

TEST_F(Aero, cruise_coefficients_look_like_an_airliner)
{
    aero.Update(1.0 / 30.0);
    const AircraftStateArea& a = State();
    EXPECT_GT(a.aeroCL, 0.4);
    EXPECT_LT(a.aeroCL, 1.2);
    EXPECT_GT(a.aeroCD, 0.01);
    EXPECT_LT(a.aeroCD, 0.1);
    // Lift is the coefficient times 0.5 * density * speed squared * area: 12000 * 361.6 = 4339200
    // per unit of aeroCL.
    EXPECT_NEAR(a.aeroLift, a.aeroCL * 0.5 * 0.6 * 200.0 * 200.0 * 361.6, 1e-6);
    // The fixture sets no sideslip, aileron, rudder or rates, so the side force and rolling moment
    // have to cancel out.
    EXPECT_NEAR(a.aeroCY, 0.0, 1e-12);
    EXPECT_NEAR(a.aeroCl, 0.0, 1e-12);
}

TEST_F(Aero, frozen_updates_change_nothing)
{
    aero.Update(1.0 / 30.0);
    const double lift = State().aeroLift;
    const double tr = aero.GetRepositionTimer();
    rec->requests.frozen = 1;
    // A new angle of attack would change the lift if the update ran; the exact comparisons below
    // show that neither the lift nor the timer moved.
    State().alpha = 8.0 * MathConstants::kDegToRad;
    aero.Update(1.0 / 30.0);
    aero.Update(1.0 / 30.0);
    EXPECT_EQ(State().aeroLift, lift);
    EXPECT_EQ(aero.GetRepositionTimer(), tr);
}

TEST_F(Aero, a_hold_without_trim_request_removes_the_moments_only)
{
    // Deflected controls make the moments non-zero, so their later removal can be seen.
    State().elevatorPosition = 5.0;
    State().aileronPosition = 5.0;
    for (int i = 0; i < 100; ++i) { // beyond the 3 s ramp of the pitching moment
        aero.Update(1.0 / 30.0);
    }
    // With the trim request also set, the hold leaves the moments in place; clearing that request
    // alone makes the next update zero them.
    rec->requests.repositionPending = 1;
    rec->requests.inAirReposition = 1;
    aero.Update(1.0 / 30.0);
    EXPECT_NE(State().aeroCm, 0.0);
    EXPECT_NE(State().aeroRollingMoment, 0.0);

    rec->requests.inAirReposition = 0;
    aero.Update(1.0 / 30.0);
    const AircraftStateArea& a = State();
    EXPECT_EQ(a.aeroCm, 0.0);
    EXPECT_EQ(a.aeroCl, 0.0);
    EXPECT_EQ(a.aeroCn, 0.0);
    EXPECT_EQ(a.aeroPitchingMoment, 0.0);
    EXPECT_EQ(a.aeroRollingMoment, 0.0);
    EXPECT_EQ(a.aeroYawingMoment, 0.0);
    // Lift and drag survive the hold, since only the moments are removed.
    EXPECT_GT(a.aeroLift, 0.0);
    EXPECT_GT(a.aeroDrag, 0.0);
}

TEST_F(Aero, the_pitching_moment_ramps_in_over_three_seconds_after_a_hold)
{
    rec->requests.repositionPending = 1;
    rec->requests.inAirReposition = 1;
    // This update under the hold restarts the ramp timer, so the next one reads exactly dt.
    aero.Update(1.0 / 30.0);
    rec->requests.repositionPending = 0;
    const double dt = 0.5;
    aero.Update(dt);
    EXPECT_DOUBLE_EQ(aero.GetRepositionTimer(), dt);
    // After 0.5 s the ramp stands at 0.5 / 3, one sixth of the full moment.
    EXPECT_NEAR(State().aeroCm, rec->options.aeroCmBeforeRamp * dt / 3.0, 1e-15);
    // Six more steps bring the timer to 3.5 s, past the end of the ramp, where the moment equals
    // its value before the ramp.
    for (int i = 0; i < 6; ++i) {
        aero.Update(dt);
    }
    EXPECT_DOUBLE_EQ(State().aeroCm, rec->options.aeroCmBeforeRamp);
}

TEST_F(Aero, pitching_moment_fades_with_low_airspeed_and_rates_below_20_mps)
{
    // Runs 3.33 s to finish the ramp, so that any reduction seen below comes from the airspeed
    // alone.
    for (int i = 0; i < 100; ++i) {
        aero.Update(1.0 / 30.0);
    }
    State().airDataTrueAirspeed = 15.0;
    State().rollRate = 0.3;
    State().yawRate = 0.2;
    aero.Update(1.0 / 30.0);
    EXPECT_EQ(aero.GetPHat(), 0.0);
    EXPECT_EQ(aero.GetRHat(), 0.0);
    // The fade is already contained in the value before the ramp, and the finished ramp changes
    // nothing more.
    EXPECT_NEAR(State().aeroCm, rec->options.aeroCmBeforeRamp, 1e-15);
    // At 15 m/s the fade factor is 0.5, applied to the sum of the wing and tail parts; at zero
    // airspeed the moment vanishes.
    EXPECT_NEAR(rec->options.aeroCmBeforeRamp, 0.5 * (rec->options.aeroCmWing + rec->options.aeroCmTail),
                1e-12);
    State().airDataTrueAirspeed = 0.0;
    aero.Update(1.0 / 30.0);
    EXPECT_EQ(State().aeroCm, 0.0);
    State().airDataTrueAirspeed = 100.0;
    aero.Update(1.0 / 30.0);
    // The roll rate is scaled by 60.3 over twice the airspeed: 0.3 * 60.3 / 200 = 0.09045.
    EXPECT_NEAR(aero.GetPHat(), 0.3 * 60.3 / 200.0, 1e-12);
}

TEST_F(Aero, the_speed_brake_adds_its_drag_to_the_record_only)
{
    // Zero airspeed and density leave no aerodynamic drag, so the 100000 below is the speed
    // brake's share alone. The drag coefficient must not include it.
    State().airDataTrueAirspeed = 0.0;
    State().airDensity = 0.0;
    aero.SetSpeedBrake(true);
    aero.Update(1.0 / 30.0);
    EXPECT_DOUBLE_EQ(State().aeroDrag, 100000.0);
    EXPECT_LT(State().aeroCD, 0.1);
    aero.SetSpeedBrake(false);
    aero.Update(1.0 / 30.0);
    EXPECT_DOUBLE_EQ(State().aeroDrag, 0.0);
}

TEST_F(Aero, stall_factor_falls_below_the_stall_speed_except_near_the_ground)
{
    struct Case
    {
        double below;  // m/s under the stall speed
        double height; // m above ground
        double factor;
    };
    // The factor is 1 at or above the stall speed, passes 0 at the square root of 5 below it and
    // has reached -1 at 10 below. At heights of 13 and 5 it stays 1 however slow the aircraft is.
    for (const Case& c : {Case{0.0, 100.0, 1.0}, Case{-20.0, 100.0, 1.0}, Case{std::sqrt(5.0), 100.0, 0.0},
                          Case{10.0, 100.0, -1.0}, Case{10.0, 13.0, 1.0}, Case{10.0, 5.0, 1.0}}) {
        rec->options.stallSpeed = 70.0;
        State().calibratedAirspeed = 70.0 - c.below;
        State().heightAboveTerrain = c.height;
        EXPECT_NEAR(aero.StallFactor(), c.factor, 1e-12) << c.below << " m/s below at " << c.height << " m";
    }
}

TEST_F(Aero, a_single_spoiler_rolls_and_both_brake)
{
    State().spoilerLeft = 10.0;
    aero.Update(1.0 / 30.0);
    EXPECT_DOUBLE_EQ(aero.GetRollSpoiler(), 10.0);
    // Left alone gives side -1; right alone gives +1 further down.
    EXPECT_DOUBLE_EQ(aero.GetRollSpoilerSide(), -1.0);
    EXPECT_DOUBLE_EQ(aero.GetSymmetricSpoiler(), 0.0);

    State().spoilerRight = 10.0;
    aero.Update(1.0 / 30.0);
    // Equal deflections leave nothing to roll with, and the side keeps its last value rather than
    // returning to 0.
    EXPECT_DOUBLE_EQ(aero.GetRollSpoiler(), 0.0);
    EXPECT_DOUBLE_EQ(aero.GetRollSpoilerSide(), -1.0);
    EXPECT_DOUBLE_EQ(aero.GetSymmetricSpoiler(), 10.0);

    State().spoilerLeft = 0.0;
    State().spoilerRight = 45.0;
    // With the spoiler at 45 this matches the T_CLDS lookup at (5, 45), which gives 0.0044.
    State().alpha = 5.0 * MathConstants::kDegToRad;
    State().elevatorPosition = 0.0;
    aero.Update(1.0 / 30.0);
    EXPECT_DOUBLE_EQ(aero.GetRollSpoilerSide(), 1.0);
    // The spoiler term alone (no aileron, rudder or rates): +0.0044.
    EXPECT_NEAR(State().aeroCl, 0.0044, 1e-12);
}

TEST_F(Aero, the_debug_page_shows_the_coefficients_while_selected)
{
    aero.Update(1.0 / 30.0);
    // With no page selected, the update leaves the first screen line empty.
    EXPECT_EQ(rec->options.dataScreenLines[0][0], '\0');
    rec->options.dataScreenPage = 3;
    // Sub page 11 comes back as 0 after the update, and so does -1 at the end of the test.
    rec->options.dataScreenSubPage = 11;
    rec->options.stallSpeed = 70.0;
    State().calibratedAirspeed = 70.0;
    aero.SetSpeedBrake(true);
    aero.Update(1.0 / 30.0);
    EXPECT_EQ(rec->options.dataScreenSubPage, 0);
    EXPECT_STREQ(rec->options.dataScreenLines[0], "    AERO MODEL  ");
    char expected[24];
    std::snprintf(expected, sizeof expected, "CD... %+5.2f", State().aeroCD);
    EXPECT_STREQ(rec->options.dataScreenLines[3], expected);
    EXPECT_STREQ(rec->options.dataScreenLines[9], "Stall % ...+0.00");
    // Only the 17-character label is compared, so the number after it stays free.
    EXPECT_EQ(std::string(rec->options.dataScreenLines[10]).substr(0, 17), "Stall Spd Knts...");
    rec->options.dataScreenSubPage = -1;
    aero.Update(1.0 / 30.0);
    EXPECT_EQ(rec->options.dataScreenSubPage, 0);
}
