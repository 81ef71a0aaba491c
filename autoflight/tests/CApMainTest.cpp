// One autopilot channel: its initialisation and fits, the frozen step, the pitch dispatch's own
// transitions (SRS on the ground, the go-around target, the end of the flare), the thrust-mode answers
// and the altitude alert.
#include "AfcsRig.h"
#include "core/BusSignals.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using afcstest::AfcsRig;
using afcstest::kAirborneSteps;
using afcstest::kDt;

TEST(CApMainTest, initialisation_fills_the_member_table_and_binds_the_a330_fit)
{
    AfcsRig rig;
    CApMain& c = rig.Channel(1);
    const APMemberTable& o = c.GetDataBlock().objects;
    EXPECT_TRUE(c.IsInitialised());
    EXPECT_EQ(c.GetSide(), 1);
    EXPECT_EQ(o.apInterface, &c.GetInterface());
    EXPECT_EQ(o.engagement, &c.GetEngagement());
    EXPECT_EQ(o.modeLogic, &c.GetModeLogic());
    // Held as const void* so that objects of different classes can share one null check.
    const void* const pointers[] = {
        o.altHold,    o.headingSelect, o.headingHold, o.verticalSpeed, o.pitchLaw, o.rollLaw, o.yawLaw,
        o.altAcquire, o.levelChange,   o.vnav,        o.nav,           o.srs,      o.loc,     o.glideSlope,
        o.flare,      o.trackSelect,   o.fpa,         o.finalApproach, o.rollOut};
    for (const void* p : pointers)
        EXPECT_NE(p, nullptr);
    EXPECT_EQ(o.altHold->GetSide(), 1);
    EXPECT_EQ(o.rollOut->GetDataBlock(), &c.GetDataBlock());
    EXPECT_EQ(c.GetInterface().GetFcuPanel(), &rig.record->panels.fcuInput);
    // The gains the mode objects' initialisation publishes.
    EXPECT_DOUBLE_EQ(rig.record->options.vsErrorGain, 1.4);
    EXPECT_DOUBLE_EQ(rig.record->options.altHoldAltitudeGain, 0.15);
}

TEST(CApMainTest, the_aircraft_type_sets_the_yaw_gains_and_the_a320_channel)
{
    struct Case
    {
        int type;
        bool a320;
        double gainA;
        double gainC;
    };
    // Each type after an A320 type: the A330 and A320 rows set the gains, the others keep them.
    const Case cases[] = {{7, false, -0.1, -0.35},  {9, false, -0.1, -0.35}, {10, true, -2.0, -0.35},
                          {13, true, -2.0, -0.35},  {5, false, -2.0, -0.35}, {6, false, -2.0, -0.35},
                          {14, false, -2.0, -0.35}, {0, false, -2.0, -0.35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CApMain channel;
        // No shared record is passed, as the test reads back nothing but the type flag and the yaw
        // gains held by the channel.
        channel.Initialise(nullptr, 0);
        EXPECT_DOUBLE_EQ(channel.GetYawGainA(), -0.1);
        EXPECT_DOUBLE_EQ(channel.GetYawGainC(), 0.0);
        // Type 11 first moves gain A from -0.1 to -2.0 and gain C from 0.0 to -0.35. A type that
        // writes no gains can then be told from one that writes them: type 5 keeps -2.0, type 7
        // goes back to -0.1. The A320 flag is not carried over like the gains, since type 5 clears
        // it.
        channel.SetAircraftType(11);
        channel.SetAircraftType(c.type);
        EXPECT_EQ(channel.IsA320Channel(), c.a320);
        EXPECT_DOUBLE_EQ(channel.GetYawGainA(), c.gainA);
        EXPECT_DOUBLE_EQ(channel.GetYawGainB(), 2.0);
        EXPECT_DOUBLE_EQ(channel.GetYawGainC(), c.gainC);
    }
}

TEST(CApMainTest, with_the_models_frozen_only_the_step_time_changes)
{
    AfcsRig rig;
    rig.FdButtons(true);
    rig.EngageAp1InCruise();
    CApMain& c = rig.Channel(0);
    rig.record->requests.frozen = 1;
    const auto before = std::make_unique<GenericSimSharedMemory>(*rig.record);
    // The expected block is a copy with the step time as its one change. The comparison below is
    // by bytes, so a member added to the block later is covered without touching this test.
    APDataBlock expected = c.GetDataBlock();
    expected.deltaTime = 0.25;
    // The press goes into the live record and into the copy, so both still match before the step.
    // It gives the frozen channel an input that it has to leave unanswered.
    rig.Panel().ap1Button = 1;
    before->panels.fcuInput.ap1Button = 1;
    c.Update(0.25);
    EXPECT_EQ(std::memcmp(&expected, &c.GetDataBlock(), sizeof expected), 0);
    EXPECT_EQ(std::memcmp(before.get(), rig.record.get(), sizeof(GenericSimSharedMemory)), 0);
}

TEST(CApMainTest, srs_on_the_ground_commands_9_degrees)
{
    AfcsRig rig(0.0, 40.0);
    rig.SetTargetAltitude(1500.0);
    rig.record->aircraftState.weightOnWheels1 = 1;
    rig.record->aircraftState.weightOnWheels2 = 1;
    rig.FdButtons(true);
    rig.Step(3);
    CApMain& c = rig.Channel(0);
    EXPECT_EQ(c.GetActivePitchMode(), 0); // an FD on the ground: no modes
    EXPECT_EQ(c.GetActiveRollMode(), 0);
    // V2 and both levers change between two steps, so the single step that follows must bring in
    // mode 9 by itself.
    rig.Af().v2 = 70.0; // take-off data from the FMC
    rig.Af().leftThrustLeverDetent = 5;
    rig.Af().rightThrustLeverDetent = 5;
    rig.Step();
    ASSERT_EQ(c.GetActivePitchMode(), 9);
    EXPECT_DOUBLE_EQ(c.PitchModeCommand(), 9.0);
    EXPECT_TRUE(c.IsClimbThrustMode());
    EXPECT_FALSE(c.IsIdleThrustMode());
    // The thrust mode is read from the record one step after the channel itself has answered.
    rig.Step();
    EXPECT_EQ(rig.Af().climbThrustMode, 1);
}

TEST(CApMainTest, go_around_flies_the_present_speed_kept_above_the_vls)
{
    struct Case
    {
        double cas;
        bool bothEngines;
        double target;
    };
    // The target is the present speed kept between the VLS of 65 m/s and a cap above it. With both
    // engines the cap is 25 kt higher, 65 + 12.861 = 77.861, and with one engine 15 kt higher, 65
    // + 7.717 = 72.717. So 70 stays as it is, 80 comes down to the cap and 60 is raised to 65.
    const Case cases[] = {
        {70.0, true, 70.0}, {80.0, true, 77.86114083}, {80.0, false, 72.716684501}, {60.0, true, 65.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cas);
        AfcsRig rig(600.0, c.cas);
        rig.SetTargetAltitude(1500.0);
        rig.Af().vlsDirect = 65.0; // an AP is engaged: the direct law's VLS
        // Set apart from the direct value so that a mix-up shows: with 50 as the VLS, the cap
        // would be 62.86 and the first row could not keep its 70.
        rig.Af().vlsNormal = 50.0;
        if (!c.bothEngines)
            rig.Put(rig.bus3, bussignal::kN1, 55, 1, 0.0);
        rig.EngageAp1InCruise();
        rig.Step(1500); // 30 s in the air
        // One lever in the detent is enough for the go-around; the right one is left alone.
        rig.Af().leftThrustLeverDetent = 5;
        rig.Step();
        CApMain& channel = rig.Channel(0);
        ASSERT_EQ(channel.GetActivePitchMode(), 10);
        EXPECT_EQ(channel.GetActiveRollMode(), 12);
        EXPECT_NEAR(channel.GetDataBlock().objects.srs->GetTargetSpeed(), c.target, 1e-9);
        // Taken once: a later speed change does not move it.
        rig.SetCas(c.cas + 10.0, c.cas + 10.0);
        rig.Step(5);
        EXPECT_NEAR(channel.GetDataBlock().objects.srs->GetTargetSpeed(), c.target, 1e-9);
        EXPECT_TRUE(channel.IsClimbThrustMode());
    }
}

TEST(CApMainTest, a_pulled_alt_knob_gives_a_level_change_climb_or_descent)
{
    struct Case
    {
        double target;
        bool climb;
    };
    for (const Case& c : {Case{3600.0, true}, Case{2400.0, false}}) {
        SCOPED_TRACE(c.target);
        AfcsRig rig;
        rig.EngageAp1InCruise();
        rig.SetTargetAltitude(c.target);
        // The pull lasts for one step and is then released, so the mode has to persist without the
        // knob being held.
        rig.Panel().altKnob = 2;
        rig.Step();
        rig.Panel().altKnob = 0;
        rig.Step();
        CApMain& channel = rig.Channel(0);
        ASSERT_EQ(channel.GetActivePitchMode(), 5);
        EXPECT_EQ(channel.IsClimbThrustMode(), c.climb);
        EXPECT_EQ(channel.IsIdleThrustMode(), !c.climb);
        EXPECT_EQ(rig.Af().climbThrustMode, c.climb);
        EXPECT_EQ(rig.Af().idleThrustMode, !c.climb);
    }
}

TEST(CApMainTest, the_flare_ends_30_s_after_touchdown_with_the_pitch_law_on_the_pitch_sync)
{
    AfcsRig rig;
    rig.SetTargetAltitude(0.0);
    rig.PutInertial(bussignal::kTrack, 70.0);
    rig.PutInertial(bussignal::kYaw, 70.0);
    rig.SetIls(1.0, 0.0);
    rig.FdButtons(true);
    rig.EngageAp1InCruise();
    rig.PressAppr();
    CApMain& c = rig.Channel(0);
    // The step limit turns a glide slope that is never captured into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 1200 && c.GetActivePitchMode() != 7; ++i)
        rig.Step();
    ASSERT_EQ(c.GetActivePitchMode(), 7);
    // 12 m is below the flare height of 50 ft (15.24 m), so the next step must change from mode 7
    // to mode 8.
    rig.SetRadioAltitude(12.0);
    rig.Step();
    ASSERT_EQ(c.GetActivePitchMode(), 8);
    rig.SetRadioAltitude(0.0);
    rig.record->aircraftState.weightOnWheels1 = 1;
    rig.record->aircraftState.weightOnWheels2 = 1;
    // Mode 8 has to hold through all 1800 steps and be gone after the two that follow, which pins
    // the end of the flare to within two steps.
    for (int i = 0; i < 1800; ++i) {
        rig.Step();
        ASSERT_EQ(c.GetActivePitchMode(), 8) << i;
    }
    rig.Put(rig.bus4, bussignal::kApPitchSync, 7, 0, 2.5);
    rig.Step(2); // more than 30 s on the ground
    EXPECT_EQ(c.GetActivePitchMode(), 0);
    // The integrator hold is read after a further step with no pitch mode active. It must then
    // equal the sync signal plus the present pitch attitude.
    rig.Step();
    EXPECT_DOUBLE_EQ(c.GetDataBlock().pitchIntegratorHold, 2.5 + c.GetDataBlock().pitchAttitude);
}

// ---- Altitude alert -----------------------------------------------------------------------------------

struct AlertRig
{
    CApMain channel;
    APDataBlock& b = channel.GetDataBlock();

    AlertRig()
    {
        b.baroAltitudeValid = true;
        b.selectedAltitude = 0.0; // deviations below are then exact
        // Mode 1 is not one of the modes that suppress the alert (6, 7 and 13).
        b.activePitchMode = 1;
        channel.ResetAltitudeAlert();
    }
    bool At(double deviation) // selected minus baro altitude, m
    {
        b.baroAltitude = b.selectedAltitude - deviation;
        channel.AltitudeAlert();
        return b.altitudeAlert;
    }
};

TEST(CApMainTest, the_altitude_alert_rises_1000_ft_before_the_target_and_drops_250_ft_before_it)
{
    struct Case
    {
        double deviation;
        bool alert;
    };
    // Approaching from below (positive) and from above (negative), never captured.
    const Case cases[] = {{305.0, false}, {304.8, false},  {304.79, true},  {200.0, true}, {76.2, true},
                          {76.19, false}, {-304.8, false}, {-304.79, true}, {-76.2, true}, {-76.19, false}};
    // The band is 76.2 m (250 ft) up to, but not including, 304.8 m (1000 ft), the same on both
    // sides. Each row needs a new rig, because a capture left over from an earlier row would
    // change the answer.
    for (const Case& c : cases) {
        AlertRig rig;
        EXPECT_EQ(rig.At(c.deviation), c.alert) << c.deviation;
        EXPECT_FALSE(rig.channel.IsAlertCaptured());
    }
}

TEST(CApMainTest, after_capture_a_drift_of_more_than_250_ft_raises_the_alert)
{
    AlertRig rig;
    // Comes up from below in 5 m steps, the last one 5 m short of the target, which is close
    // enough to capture.
    for (double d = 400.0; d > 0.0; d -= 5.0)
        rig.At(d);
    ASSERT_TRUE(rig.channel.IsAlertCaptured());
    EXPECT_TRUE(rig.channel.GetAlertCaptureDirection()); // the target was above
    EXPECT_FALSE(rig.At(0.0));
    EXPECT_FALSE(rig.At(-76.19)); // just under 250 ft above
    EXPECT_TRUE(rig.At(-91.44));  // 300 ft above
    // The same deviation gives no alert before a capture, where 304.8 m is already outside the
    // band.
    EXPECT_TRUE(rig.At(-304.8));  // 1000 ft above
    EXPECT_TRUE(rig.At(91.44));   // 300 ft below, back on the approach side
    EXPECT_FALSE(rig.At(310.0));  // beyond on the approach side: no alert, the capture kept
    EXPECT_TRUE(rig.channel.IsAlertCaptured());
    EXPECT_FALSE(rig.At(-310.0)); // beyond on the far side: the capture is lost
    EXPECT_FALSE(rig.channel.IsAlertCaptured());
    EXPECT_TRUE(rig.At(-200.0)); // now an approach from above
}

TEST(CApMainTest, a_target_change_of_more_than_20_m_clears_the_capture)
{
    for (double change : {20.0, 21.0}) {
        AlertRig rig;
        rig.At(10.0);
        rig.At(0.0);
        ASSERT_TRUE(rig.channel.IsAlertCaptured());
        rig.b.selectedAltitude += change;
        // The aircraft stays put while the target moves, so the deviation becomes 20 or 21 m. Both
        // are far inside 250 ft, so it is the jump of the target that clears the capture, not a
        // drift; exactly 20 m still keeps it.
        rig.b.baroAltitude = 0.0;
        rig.channel.AltitudeAlert();
        EXPECT_EQ(rig.channel.IsAlertCaptured(), change <= 20.0) << change;
    }
}

TEST(CApMainTest, no_altitude_alert_on_the_glide_slope_in_final_approach_or_without_baro_altitude)
{
    // -1 is not a pitch mode: it selects the case with invalid baro altitude, which stays in mode
    // 1.
    for (int mode : {6, 7, 13, -1}) {
        SCOPED_TRACE(mode);
        AlertRig rig;
        rig.At(10.0);
        ASSERT_TRUE(rig.channel.IsAlertCaptured());
        if (mode < 0)
            rig.b.baroAltitudeValid = false;
        else
            rig.b.activePitchMode = mode;
        // Without the suppression, 200 m after a capture would raise the alert, and -1000 m, on
        // the far side, would drop the capture.
        EXPECT_FALSE(rig.At(200.0));
        EXPECT_FALSE(rig.At(-1000.0));
        EXPECT_TRUE(rig.channel.IsAlertCaptured()); // the state is left as it was
    }
}

} // namespace
