// The ALT* and ALT HOLD mode objects on a data block of their own: the capture condition with its
// hold-off timers and capture distance, the capture's vertical-speed target flown through the channel's
// V/S law, the completion test, the hold law with its engagement fade and speed softening, and the
// "ALT * LAW" debug lines.
#include "autoflight/APDataBlock.h"
#include "autoflight/CAltAcquire.h"
#include "autoflight/CAltHold.h"
#include "autoflight/CVerticalSpeed.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr double kDt = 1.0 / 60.0;

// The three mode objects share one data block and one record, with no AFCS around them. A test
// plays the part of the sensors and the mode logic by writing block fields, then calls the objects
// directly, so nothing moves between calls unless the test moves it.
struct AltitudeModesTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    APDataBlock block{};
    CVerticalSpeed vs;
    CAltAcquire acquire;
    CAltHold hold;

    AltitudeModesTest()
    {
        block.deltaTime = kDt;
        // The capture reaches the V/S law through this pointer, not through the fixture's member.
        // The last test clears it to show what happens then.
        block.objects.verticalSpeed = &vs;
        block.objects.altAcquire = &acquire;
        block.objects.altHold = &hold;
        block.verticalSpeedValid = true;
        block.stdAltitudeValid = true;
        block.calibratedAirspeed = 120.0;
        block.selectedAltitude = 3000.0;
        // Baro and standard altitude start equal, so the two frames coincide until a test sets
        // them apart.
        block.baroAltitude = 3000.0;
        block.stdAltitude = 3000.0;
        // The casts give the braced list a single element type. Without them the loop could not
        // deduce one from three different pointer types.
        for (CApBase* object :
             {static_cast<CApBase*>(&vs), static_cast<CApBase*>(&acquire), static_cast<CApBase*>(&hold)})
            object->SetUp(&block, record.get(), 0);
        vs.Initialise();
        acquire.Initialise();
        hold.Initialise();
    }

    // The capture condition after n calls in the present state.
    bool Condition(int n)
    {
        // Only the answer of the last call counts. The earlier calls let the hold-off timers run,
        // at 1/60 s per call: 150 calls are 2.5 s, enough to outlast the two-second hold-off.
        bool result = false;
        for (int i = 0; i < n; ++i)
            result = acquire.CaptureCondition();
        return result;
    }
    // The aircraft follows the target vertical speed exactly.
    void FlyCapture()
    {
        // One step of simple integration: the speed asked for by the previous update is flown for
        // kDt. Only the baro altitude moves, since the capture measures its error in that frame.
        block.verticalSpeed = acquire.GetTargetVs();
        block.baroAltitude += block.verticalSpeed * kDt;
    }
    // The length of 24 bounds the read for a line without a terminator, and c_str() then cuts the
    // text at the first terminator.
    std::string Line(int k) const { return std::string(record->options.dataScreenLines[k], 24).c_str(); }
};

TEST_F(AltitudeModesTest, initialisation_writes_the_altitude_gains)
{
    // The hold tests below count on the first two gains: 0.15 per metre of altitude error and 3.5
    // per m/s of vertical speed.
    EXPECT_DOUBLE_EQ(record->options.altHoldAltitudeGain, 0.15);
    EXPECT_DOUBLE_EQ(record->options.altHoldVerticalSpeedGain, 3.5);
    EXPECT_DOUBLE_EQ(record->options.altHoldSpareGain, 0.01);
    EXPECT_DOUBLE_EQ(record->options.altAcquireSpareGain, 0.15);
}

TEST_F(AltitudeModesTest, a_capture_entered_at_minus_twelve_is_held_at_the_entry_speed_then_shrinks)
{
    block.activePitchMode = 4;
    block.baroAltitude = 3200.0;
    block.verticalSpeed = -12.0;
    // The argument true marks the entry step, at which the entry speed is stored as a magnitude.
    // The target gets its sign back from the direction to the altitude: 200 m too high gives -12.
    acquire.Update(true);
    EXPECT_DOUBLE_EQ(acquire.GetEntryVs(), 12.0);
    // 1.016 m/s is 200 ft/min, the lowest speed the capture slows to when it was entered faster
    // than that.
    EXPECT_DOUBLE_EQ(acquire.GetMinimumVs(), 1.016);
    EXPECT_DOUBLE_EQ(acquire.GetTargetVs(), -12.0);
    EXPECT_DOUBLE_EQ(block.modeTarget, -12.0); // flown through the channel's V/S law

    int steps = 0;
    bool shrinking = false;
    // The step limit is ten minutes of flight, so a capture that never completes fails the test
    // below instead of hanging it.
    while (!acquire.IsCaptured() && steps < 60 * 600) {
        FlyCapture();
        acquire.Update(false);
        const double error = block.selectedAltitude - block.baroAltitude;
        // The target is the error divided by 15 s, limited to the entry speed. The two meet at 12
        // * 15 = 180 m, so the speed stays constant outside that distance.
        if (error < -180.0) {
            ASSERT_DOUBLE_EQ(acquire.GetTargetVs(), -12.0) << error;
        } else {
            shrinking = true;
            ASSERT_GT(acquire.GetTargetVs(), -12.0 - 1e-12) << error;
            ASSERT_LE(acquire.GetTargetVs(), -1.016) << error;
            // Both values are negative, so fmin takes the faster descent. At -90 m the target is
            // -6 m/s; at -10 m the quotient is only -0.67 and the minimum of -1.016 applies, as it
            // does from 15.24 m inwards.
            ASSERT_NEAR(acquire.GetTargetVs(), std::fmin(error / 15.0, -1.016), 1e-12) << error;
        }
        ++steps;
    }
    EXPECT_TRUE(shrinking);
    EXPECT_LT(steps, 60 * 600);
    // The loop ended on IsCaptured, which leaves the remaining error in captureResidual; 6.096 m
    // is 20 ft.
    EXPECT_LT(std::fabs(block.captureResidual), 6.096);
}

TEST_F(AltitudeModesTest, the_capture_keeps_the_entry_speed_when_it_is_below_200_ft_per_minute)
{
    block.baroAltitude = 2900.0;
    block.verticalSpeed = 0.0; // level: no vertical speed is ever asked for
    acquire.Update(true);
    EXPECT_DOUBLE_EQ(acquire.GetTargetVs(), 0.0);
    acquire.Update(false);
    EXPECT_DOUBLE_EQ(acquire.GetTargetVs(), 0.0);

    block.verticalSpeed = 0.5;
    acquire.Update(true);
    // Entered at 0.5 m/s, the capture takes 0.5 as its minimum instead of 1.016, so it never asks
    // for more than it was entered with. At 1 m to go the quotient is 0.07 and the minimum holds.
    EXPECT_DOUBLE_EQ(acquire.GetMinimumVs(), 0.5);
    block.baroAltitude = 2999.0;
    acquire.Update(false);
    EXPECT_DOUBLE_EQ(acquire.GetTargetVs(), 0.5);
}

TEST_F(AltitudeModesTest, the_capture_takes_the_fcu_altitude_in_metres_at_entry)
{
    record->autoflight.fcuAltitude = 120.0; // hundreds of feet
    acquire.Update(true);
    // 120 * 30.48 = 3657.6 m. The value is latched at entry, so turning the FCU to 80 during the
    // capture leaves it unchanged.
    EXPECT_NEAR(block.captureFcuAltitude, 3657.6, 1e-9);
    record->autoflight.fcuAltitude = 80.0;
    acquire.Update(false);
    EXPECT_NEAR(block.captureFcuAltitude, 3657.6, 1e-9);
}

TEST_F(AltitudeModesTest, the_capture_starts_within_three_times_the_square_of_the_vertical_speed)
{
    // One state of the aircraft and the expected answer. The error is target minus altitude, so a
    // positive error means the aircraft is below. Modes 1 and 2 are V/S and FPA, in which the sign
    // of the selection must point towards the altitude.
    struct Case
    {
        int pitchMode;
        double selectedVs, selectedFpa, verticalSpeed, error;
        bool capture;
    };
    const Case cases[] = {
        {1, 5.0, 0.0, 9.9, 300.0, false},   // 294 m
        {1, 5.0, 0.0, 10.1, 300.0, true},   // 306 m
        {1, -5.0, 0.0, 12.0, 300.0, false}, // the selection flies away from the altitude
        {1, 0.0, 0.0, 12.0, 300.0, false},
        {2, 0.0, 2.0, 10.1, 300.0, true},
        {2, 0.0, -2.0, 10.1, 300.0, false},
        {1, -5.0, 0.0, -12.0, -300.0, true},
        {1, 5.0, 0.0, -12.0, -300.0, false},
        {2, 0.0, -3.0, -12.0, -300.0, true},
        {1, -5.0, 0.0, -25.0, -400.0, false}, // beyond 1200 ft
        {1, 5.0, 0.0, 25.0, 365.76, false},
        {5, 0.0, 0.0, 12.0, 300.0, true}, // any other mode in either direction
        {5, 0.0, 0.0, 12.0, -300.0, true},
        {5, 0.0, 0.0, 0.0, 100.0, false},
        {5, 0.0, 0.0, 0.0, 66.0, true},  // forced within 66.25 m
        {1, 5.0, 0.0, 0.0, 66.0, false}, // but not in V/S or FPA
        {2, 0.0, 1.0, 0.0, -66.0, false},
    };
    for (const Case& c : cases) {
        block.activePitchMode = c.pitchMode;
        block.selectedVerticalSpeed = c.selectedVs;
        block.selectedFlightPathAngle = c.selectedFpa;
        block.verticalSpeed = c.verticalSpeed;
        block.baroAltitude = block.selectedAltitude - c.error;
        // The altitude target stays the same from case to case, so the hold-off is not restarted,
        // and 150 calls outlast it in the first case too.
        EXPECT_EQ(Condition(150), c.capture)
            << "mode " << c.pitchMode << " V/S " << c.verticalSpeed << " error " << c.error;
    }
}

TEST_F(AltitudeModesTest, a_new_altitude_target_holds_the_capture_off_for_two_seconds_unless_in_alt_star)
{
    block.activePitchMode = 5;
    block.baroAltitude = 2950.0; // forced
    EXPECT_TRUE(Condition(150));
    block.selectedAltitude = 2960.0;
    // The hold-off is 120 steps long. 119 calls stay inside it, and the next three leave room for
    // rounding in the summed step times.
    EXPECT_FALSE(Condition(119));
    EXPECT_TRUE(Condition(3));
    EXPECT_TRUE(acquire.IsForcedCapture());

    // In ALT* the tests still run, but the change restarts the hold-off for a later mode.
    block.activePitchMode = 4;
    block.selectedAltitude = 2970.0;
    // The single call does two things: it is granted because the mode is ALT*, and it notices the
    // new target and restarts the timer. The following call in mode 5 is therefore refused.
    EXPECT_TRUE(Condition(1));
    block.activePitchMode = 5;
    EXPECT_FALSE(Condition(1));
    EXPECT_TRUE(Condition(120));
}

TEST_F(AltitudeModesTest, near_the_altitude_the_capture_waits_ten_seconds_out_of_alt_hold)
{
    block.activePitchMode = 3;
    block.baroAltitude = 2997.0;
    // These calls in mode 3, ALT HOLD, set the start of the ten-second wait; their answers are not
    // needed.
    Condition(150);
    block.activePitchMode = 1;
    block.selectedVerticalSpeed = 1.0;
    EXPECT_FALSE(Condition(597)); // 10 s after the last ALT HOLD step
    // 597 and 4 calls enclose the 600 steps of ten seconds. With no vertical speed the square law
    // gives a distance of zero, and forcing does not apply in V/S, so it is the closeness of 3 m
    // that grants this capture.
    EXPECT_TRUE(Condition(4));
    EXPECT_FALSE(acquire.IsForcedCapture());
}

TEST_F(AltitudeModesTest, the_capture_is_complete_strictly_inside_twenty_feet)
{
    struct Case
    {
        double error;
        bool captured;
    };
    for (const Case& c : {Case{6.096, false}, Case{6.09, true}, Case{0.0, true}, Case{-6.09, true},
                          Case{-6.096, false}, Case{-50.0, false}}) {
        block.baroAltitude = block.selectedAltitude - c.error;
        EXPECT_EQ(acquire.IsCaptured(), c.captured) << c.error;
        // The signed error is stored whether or not the capture is complete.
        EXPECT_NEAR(block.captureResidual, c.error, 1e-9);
    }
}

TEST_F(AltitudeModesTest, alt_hold_holds_the_captured_altitude_in_the_standard_frame)
{
    // Captured 3 m below the target; the standard altitude reads 10 m lower than the baro one.
    block.baroAltitude = 2997.0;
    block.stdAltitude = 2987.0;
    // This call must come before the engagement: it stores the 3 m still to go, which ALT HOLD
    // adds to the standard altitude, 2987 + 3 = 2990. The target thus carries over without using
    // the baro value itself.
    ASSERT_TRUE(acquire.IsCaptured());
    hold.Update(true);
    EXPECT_DOUBLE_EQ(hold.GetHoldTarget(), 2990.0);
    EXPECT_DOUBLE_EQ(block.holdAltitude, 2990.0);
    EXPECT_DOUBLE_EQ(block.holdActualAltitude, 2987.0);

    // The pushbutton holds the present altitude, and a later step keeps the target.
    hold.UpdateFromPushbutton(true);
    // Engaged by pushbutton, the law does not add the 3 m residual.
    EXPECT_DOUBLE_EQ(hold.GetHoldTarget(), 2987.0);
    block.stdAltitude = 2995.0;
    hold.UpdateFromPushbutton(false);
    EXPECT_DOUBLE_EQ(hold.GetHoldTarget(), 2987.0);
    EXPECT_DOUBLE_EQ(block.holdActualAltitude, 2995.0);
}

TEST_F(AltitudeModesTest, alt_hold_fades_in_from_one_six_hundredth_over_ten_seconds)
{
    // Set by hand in place of a capture: the hold target becomes 3010 m with the aircraft at 3000
    // m.
    block.captureResidual = 10.0;
    block.verticalSpeed = 0.5;
    // 1.5 from the error less 1.75 from the damping gives -0.25, and the first step passes a
    // six-hundredth of it.
    const double full = 10.0 * 0.15 - 0.5 * 3.5;
    const double first = hold.Update(true);
    EXPECT_NEAR(first, full / 600.0, 1e-15);
    EXPECT_DOUBLE_EQ(block.outerErrorTerm, 1.5);
    EXPECT_DOUBLE_EQ(block.outerDampingTerm, 1.75);
    EXPECT_DOUBLE_EQ(block.outerDifference, full);
    EXPECT_DOUBLE_EQ(block.outerCommand, first);
    for (int i = 1; i < 300; ++i)
        hold.Update(false);
    // The engaging step counts, so 300 updates have been made out of 600. The 310 further ones
    // carry the ramp past its end, where it stays at 1.
    EXPECT_NEAR(hold.GetEngageRamp(), 0.5, 1e-9);
    for (int i = 0; i < 310; ++i)
        hold.Update(false);
    EXPECT_DOUBLE_EQ(hold.Update(false), full);

    // Each engagement fades in again.
    EXPECT_NEAR(hold.UpdateFromPushbutton(true), -1.75 / 600.0, 1e-15);
}

TEST_F(AltitudeModesTest, alt_hold_clamps_its_terms_and_softens_above_140_metres_per_second)
{
    // The fade is run to its end first, so that the results below show the clamps and the speed
    // factor alone.
    hold.Update(true);
    for (int i = 0; i < 600; ++i)
        hold.Update(false);
    block.stdAltitude = 2900.0; // 100 m low: 15 counts as 8
    block.verticalSpeed = 5.0;  // 17.5 counts as 10
    EXPECT_DOUBLE_EQ(hold.Update(false), 8.0 - 10.0);

    struct Case
    {
        double speed, factor;
    };
    block.verticalSpeed = 0.0;
    block.stdAltitude = 2990.0;
    // The factor falls in a straight line from 1 at 140 m/s to 0.3 at 182 m/s; 161 lies halfway
    // and gives 0.65. With the aircraft 10 m low, the full command is 10 * 0.15 = 1.5.
    for (const Case& c :
         {Case{100.0, 1.0}, Case{140.0, 1.0}, Case{161.0, 0.65}, Case{182.0, 0.3}, Case{200.0, 0.3}}) {
        block.calibratedAirspeed = c.speed;
        EXPECT_NEAR(hold.Update(false), c.factor * 1.5, 1e-12) << c.speed;
    }

    // The gains are read from the record at every step.
    block.calibratedAirspeed = 120.0;
    record->options.altHoldAltitudeGain = 0.3;
    EXPECT_NEAR(hold.Update(false), 3.0, 1e-12);
}

TEST_F(AltitudeModesTest, alt_hold_can_engage_with_standard_altitude_and_vertical_speed)
{
    EXPECT_TRUE(hold.CanEngage());
    // Each flag is cleared alone, which shows that both are needed.
    block.stdAltitudeValid = false;
    EXPECT_FALSE(hold.CanEngage());
    block.stdAltitudeValid = true;
    block.verticalSpeedValid = false;
    EXPECT_FALSE(hold.CanEngage());
}

TEST_F(AltitudeModesTest, the_debug_lines_show_the_capture)
{
    block.baroAltitude = 3200.0;
    block.verticalSpeed = -12.0;
    acquire.Update(true);
    acquire.WriteDebugLines();
    // The target line carries the sign of the descent, while the entry line shows the magnitude.
    EXPECT_EQ(Line(9), "Bleed    0.00");
    EXPECT_EQ(Line(10), "Tgt Vs  -12.00");
    EXPECT_EQ(Line(11), "Entry   12.00");
    EXPECT_EQ(Line(12), "Forced  N");
    block.activePitchMode = 5;
    block.baroAltitude = 3010.0;
    // The condition sets the forced flag, so it has to run before the lines are written. 10 m away
    // in mode 5 and without regard to the V/S, the capture is forced.
    Condition(150);
    acquire.WriteDebugLines();
    EXPECT_EQ(Line(12), "Forced  Y");
}

TEST_F(AltitudeModesTest, the_capture_without_a_vs_object_commands_nothing)
{
    block.objects.verticalSpeed = nullptr;
    block.baroAltitude = 3200.0;
    block.verticalSpeed = -12.0;
    EXPECT_DOUBLE_EQ(acquire.Update(true), 0.0);
    // The target is still worked out; only the command, which the V/S law would supply, is zero.
    EXPECT_DOUBLE_EQ(acquire.GetTargetVs(), -12.0);
}

} // namespace
