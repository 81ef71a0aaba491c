/*
 * Checks how the autopilot interface turns the cockpit record and the avionics buses into the
 * fields of the shared data block. Each test sets inputs through the fixture, runs one or more
 * steps and reads the block or the FCU windows. ReadInputs alone is the input half; Step is used
 * where the window requests must also run, as these come out in the FCU windows. Edges, timers and
 * counts live on between steps, so the order and number of steps in a test are part of what it
 * checks. The later tests follow the heading, V/S and expedite logic over many steps.
 */
#include "ApInterfaceFixture.h"
#include "core/BusSignals.h"
#include "core/Units.h"

#include <cmath>

namespace {

using aptest::ApInterfaceTest;
using aptest::kDt;

// Speed and vertical speed change unit on the way in: -1000 ft/min becomes -1000 x foot / 60,
// about -5.08 m/s. Mach, heading, flight path angle and altitude pass through as they are, so the
// altitude target must already be in metres (3657.6 m is 12000 ft).
TEST_F(ApInterfaceTest, reads_the_fcu_targets_in_si_units)
{
    Af().fcuSpeedTarget = 250.0;
    Af().fcuMachTarget = 0.78;
    Af().fcuSelectedHeading = 180.0;
    Af().fcuVerticalSpeed = -1000.0;
    Af().fcuFlightPathAngle = -3.0;
    Af().altitudeTarget = 3657.6;
    Panel().ap1Button = 1;
    Step();
    EXPECT_DOUBLE_EQ(block.selectedSpeed, 250.0 * Units::kKnotLegacy);
    EXPECT_DOUBLE_EQ(block.selectedMach, 0.78);
    EXPECT_DOUBLE_EQ(block.selectedHeading, 180.0);
    EXPECT_DOUBLE_EQ(block.selectedVerticalSpeed, -1000.0 * Units::kFoot / 60.0);
    EXPECT_DOUBLE_EQ(block.selectedFlightPathAngle, -3.0);
    EXPECT_DOUBLE_EQ(block.selectedAltitude, 3657.6);
    EXPECT_TRUE(block.ap1Pushbutton);
    EXPECT_FALSE(block.ap2Pushbutton);
}

// A knob byte of 1 is a push and 2 is a pull. The block flag must be true in the step where the
// byte appears and false while the byte stays, or one turn of the knob would act again at every
// step.
TEST_F(ApInterfaceTest, a_held_knob_gives_its_edge_in_one_step_only)
{
    struct Knob
    {
        std::uint8_t FcuInputBlock::*byte;
        std::uint8_t value;
        bool APDataBlock::*edge;
    };
    const Knob knobs[] = {
        {&FcuInputBlock::vsKnob, 1, &APDataBlock::vsKnobPushed},
        {&FcuInputBlock::vsKnob, 2, &APDataBlock::vsKnobPulled},
        {&FcuInputBlock::altKnob, 2, &APDataBlock::altKnobPulled},
        {&FcuInputBlock::altKnob, 1, &APDataBlock::altKnobPushed},
        {&FcuInputBlock::hdgKnob, 1, &APDataBlock::hdgKnobPushed},
        {&FcuInputBlock::hdgKnob, 2, &APDataBlock::hdgKnobPulled},
        {&FcuInputBlock::spdKnob, 2, &APDataBlock::spdKnobPulled},
    };
    for (const Knob& k : knobs) {
        Panel().*k.byte = k.value;
        Step();
        EXPECT_TRUE(block.*k.edge);
        Step(5);
        EXPECT_FALSE(block.*k.edge);
        // The byte has to return to 0 before the next row, because several rows use the same knob
        // with the other value and each must start from a released knob.
        Panel().*k.byte = 0;
        Step();
        EXPECT_FALSE(block.*k.edge);
    }
}

TEST_F(ApInterfaceTest, with_land_shown_only_the_speed_pull_gives_an_edge)
{
    // The output step works out landDisplayed itself, so this test runs ReadInputs alone to keep
    // the value set here.
    block.landDisplayed = true;
    Panel().vsKnob = 2;
    Panel().hdgKnob = 1;
    Panel().altKnob = 2;
    Panel().spdKnob = 2;
    apInterface.ReadInputs();
    EXPECT_FALSE(block.vsKnobPulled);
    EXPECT_FALSE(block.hdgKnobPushed);
    EXPECT_FALSE(block.altKnobPulled);
    EXPECT_TRUE(block.spdKnobPulled);
}

// The request flag is treated as an edge, like a knob: the first read gives a heading push, and a
// second read with the flag still at 1 gives none.
TEST_F(ApInterfaceTest, the_fms_lateral_request_pushes_the_heading_knob_except_low_on_loc)
{
    Af().dirToUpdateFlag = 1;
    apInterface.ReadInputs();
    EXPECT_TRUE(block.hdgKnobPushed);
    apInterface.ReadInputs();
    EXPECT_FALSE(block.hdgKnobPushed);

    // Back to 0 and read once, so that the next 1 counts as a new request and its absence below is
    // due to LOC and the low altitude, not to a held flag.
    Af().dirToUpdateFlag = 0;
    apInterface.ReadInputs();
    // LOC active below 700 ft: the request is ignored.
    block.activeRollMode = 7;
    Put(bus1, bussignal::kRadioAltitude, 58, 0, 200.0);
    apInterface.ReadInputs(); // radio altitude now read
    Af().dirToUpdateFlag = 1;
    apInterface.ReadInputs();
    EXPECT_FALSE(block.hdgKnobPushed);
}

// Selector 0 leaves both sides on their own computer. Selector 7 moves side 0 to the third one
// (100 becomes 120) and leaves side 1 at 110; selector 1 does the reverse, moving side 1 to 120
// and leaving side 0 at 100.
TEST_F(ApInterfaceTest, the_air_data_selector_moves_one_side_to_the_third_computer)
{
    PutAirData(bussignal::kVcas, 100.0, 110.0, 120.0);
    struct Case
    {
        int selector, side;
        double cas;
    };
    const Case cases[] = {{0, 0, 100.0}, {0, 1, 110.0}, {7, 0, 120.0},
                          {7, 1, 110.0}, {1, 0, 100.0}, {1, 1, 120.0}};
    for (const Case& c : cases) {
        Bind(c.side, 8);
        record->panels.airDataSourceSelector = c.selector;
        apInterface.ReadInputs();
        EXPECT_DOUBLE_EQ(block.calibratedAirspeed, c.cas) << "selector " << c.selector << " side " << c.side;
        EXPECT_TRUE(block.calibratedAirspeedValid);
    }
}

// Both ends of the range are excluded: 0.0 and 500.0 are refused while 499.0 is accepted. An
// invalid speed is also forced to 0 and takes the validity of the speed trend with it, so a reader
// never meets a value such as 650 with a false flag.
TEST_F(ApInterfaceTest, cas_outside_zero_to_500_is_invalid_and_zero)
{
    for (double cas : {0.0, 500.0, 650.0, -3.0}) {
        // All three computers get the same speed, so the result does not depend on which source is
        // chosen.
        PutAirData(bussignal::kVcas, cas, cas, cas);
        apInterface.ReadInputs();
        EXPECT_FALSE(block.calibratedAirspeedValid) << cas;
        EXPECT_DOUBLE_EQ(block.calibratedAirspeed, 0.0) << cas;
        EXPECT_FALSE(block.speedTrendValid);
    }
    PutAirData(bussignal::kVcas, 499.0, 499.0, 499.0);
    apInterface.ReadInputs();
    EXPECT_TRUE(block.calibratedAirspeedValid);
    EXPECT_TRUE(block.speedTrendValid);
}

TEST_F(ApInterfaceTest, the_speed_trend_is_the_washout_of_cas)
{
    PutAirData(bussignal::kVcas, 100.0, 100.0, 100.0);
    apInterface.ReadInputs();
    // First step from a zero state: lag += 100 x dt; trend = 100 - lag.
    EXPECT_NEAR(block.speedTrend, 100.0 * (1.0 - kDt), 1e-6);
    // The lag closes 1/60 of the remaining gap at each step, a time constant of one second. After
    // 601 steps about 100 x (59/60)^601 = 0.004 is left, inside the tolerance of 0.01.
    for (int i = 0; i < 600; ++i) {
        apInterface.ReadInputs();
    }
    EXPECT_NEAR(block.speedTrend, 0.0, 0.01);
}

TEST_F(ApInterfaceTest, heading_is_the_own_irs_while_the_average_is_valid)
{
    // Own IRS (LRI 4, slot 0) invalid but IRS 2 valid: the average is valid, the own value is taken
    // with its own (false) validity.
    Put(bus1, bussignal::kYaw, 4, 0, 90.0, false);
    Put(bus1, bussignal::kYaw, 5, 1, 95.0, true);
    apInterface.ReadInputs();
    EXPECT_DOUBLE_EQ(block.heading, 90.0);
    EXPECT_FALSE(block.headingValid);

    Put(bus1, bussignal::kYaw, 4, 0, 91.0, true);
    // Both slots are valid now, with 91 and 95. The result must be the own 91 and not their mean
    // of 93: the average decides whether heading exists at all, but does not supply the value
    // while it is valid.
    apInterface.ReadInputs();
    EXPECT_DOUBLE_EQ(block.heading, 91.0);
    EXPECT_TRUE(block.headingValid);

    // No valid slot at all: the average (0) with the validity false.
    Put(bus1, bussignal::kYaw, 4, 0, 92.0, false);
    Put(bus1, bussignal::kYaw, 5, 1, 93.0, false);
    apInterface.ReadInputs();
    EXPECT_DOUBLE_EQ(block.heading, 0.0);
    EXPECT_FALSE(block.headingValid);
}

TEST_F(ApInterfaceTest, inertial_data_and_its_health)
{
    PutInertial(bussignal::kLongAccel, 0.1);
    PutInertial(bussignal::kVertAccel, -0.5);
    PutInertial(bussignal::kPitch, 5.0);
    PutInertial(bussignal::kRoll, -50.0);
    apInterface.ReadInputs();
    // The factor from g is 9.8065, so 0.1 gives 0.98065. With 9.80665 the result would be
    // 0.980665, which the tolerance of 1e-12 rejects.
    EXPECT_NEAR(block.longitudinalAcceleration, 0.98065, 1e-12);
    EXPECT_NEAR(block.verticalAcceleration, -4.90325, 1e-12);
    // The bank test uses the size of the angle: a roll of -50 sets it as well.
    EXPECT_TRUE(block.bankAbove45);
    EXPECT_TRUE(block.inertialDataUsable);

    // Own and third IRS unhealthy: not usable even with IRS 2 on the bus.
    bus1.SetLriStatus(0, 4);
    bus1.SetLriStatus(0, 6);
    apInterface.ReadInputs();
    EXPECT_TRUE(block.pitchAttitudeValid);
    EXPECT_FALSE(block.inertialDataUsable);
    // The third IRS (LRI 6) alone is enough to make the data usable again, although the own one
    // (LRI 4) is still unhealthy.
    bus1.SetLriStatus(1, 6);
    apInterface.ReadInputs();
    EXPECT_TRUE(block.inertialDataUsable);
}

// Being on the ground needs both weight-on-wheels flags, while losing one of them is enough to be
// in the air. The change takes effect in the same step: the ground time goes to 0 and the air time
// already holds one step.
TEST_F(ApInterfaceTest, counts_time_on_ground_and_in_the_air)
{
    record->aircraftState.weightOnWheels1 = 1;
    apInterface.ReadInputs();
    EXPECT_FALSE(block.onGround);
    record->aircraftState.weightOnWheels2 = 1;
    // 295 steps are 4.92 s and the ten that follow bring it to 5.08 s. The margin on both sides of
    // 5 s keeps the test free of rounding in the summed time.
    for (int i = 0; i < 295; ++i) {
        apInterface.ReadInputs();
    }
    EXPECT_TRUE(block.onGround);
    EXPECT_FALSE(block.onGroundFor5s);
    for (int i = 0; i < 10; ++i) {
        apInterface.ReadInputs();
    }
    EXPECT_TRUE(block.onGroundFor5s);
    EXPECT_DOUBLE_EQ(block.timeInAir, 0.0);

    record->aircraftState.weightOnWheels1 = 0;
    apInterface.ReadInputs();
    EXPECT_DOUBLE_EQ(block.timeOnGround, 0.0);
    EXPECT_NEAR(block.timeInAir, kDt, 1e-12);
}

// An engine counts as running above 18, as 18 gives state 0 and 19 gives 1. State 2 needs both
// running and less than 20 apart: 60 and 79 agree, 60 and 80 differ by exactly 20 and fall back to
// 1.
TEST_F(ApInterfaceTest, engine_n1_state_counts_running_engines_that_agree)
{
    struct Case
    {
        double n1a, n1b;
        int state;
    };
    const Case cases[] = {{0, 0, 0},   {18, 18, 0}, {19, 0, 1}, {0, 60, 1},
                          {60, 79, 2}, {60, 80, 1}, {90, 91, 2}};
    for (const Case& c : cases) {
        Put(bus3, bussignal::kN1, 54, 0, c.n1a);
        Put(bus3, bussignal::kN1, 55, 1, c.n1b);
        apInterface.ReadInputs();
        EXPECT_EQ(block.engineN1State, c.state) << c.n1a << " " << c.n1b;
    }
}

// The upper limit moves on when a side's overspeed status is not 0, the lower limit when a side's
// low speed is 0. When neither side can supply a value, a fixed one is used; for the upper limit
// it depends on the aircraft type.
TEST_F(ApInterfaceTest, speed_limits_fall_back_from_side_0_to_side_1_to_the_fit)
{
    PfdOutputBlock* pfd = record->displayOutputs.pfd;
    pfd[0].overspeedMps = 150.0f;
    pfd[1].overspeedMps = 160.0f;
    pfd[1].lowSpeedMps[0] = 70.0f;
    apInterface.ReadInputs();
    EXPECT_DOUBLE_EQ(block.maxSpeed, 150.0);
    EXPECT_DOUBLE_EQ(block.minSpeed, 70.0);
    EXPECT_DOUBLE_EQ(block.mmo, 0.86);

    pfd[0].overspeedStatus = 1;
    pfd[1].lowSpeedMps[0] = 0.0f;
    apInterface.ReadInputs();
    EXPECT_DOUBLE_EQ(block.maxSpeed, 160.0);
    EXPECT_DOUBLE_EQ(block.minSpeed, 51.44456333854638);

    pfd[1].overspeedStatus = 1;
    apInterface.ReadInputs();
    EXPECT_DOUBLE_EQ(block.maxSpeed, 169.76705901720305);

    Bind(0, 11); // A320
    apInterface.ReadInputs();
    EXPECT_DOUBLE_EQ(block.maxSpeed, 180.05597168491232);
    EXPECT_DOUBLE_EQ(block.mmo, 0.82);
    EXPECT_DOUBLE_EQ(CApInterface::GetPitchUpLimit(), 25.0);
    EXPECT_DOUBLE_EQ(CApInterface::GetPitchDownLimit(), -12.0);
    // The pitch limits are read through the class, not through an object, and follow the latest
    // binding at once: no ReadInputs is needed for the change from -12 to -30.
    Bind(0, 8);
    EXPECT_DOUBLE_EQ(CApInterface::GetPitchDownLimit(), -30.0);
}

TEST_F(ApInterfaceTest, copies_the_fms_ils_and_lever_fields)
{
    Af().fmgsFlightPhase = 4;
    Af().approachFlagA = 1;
    Af().approachFlagB = 1;
    Af().approachFlagC = 1;
    Af().fmsDescentFlag = 1;
    Af().v2 = 75.0;
    Af().ilsDmeMetres = 1000.0f;
    Af().ilsLocaliserDeviation = -0.5f;
    Af().ilsValidCopy[0] = 1;
    Af().leftThrustLeverDetent = 4;
    record->mcduFms.speedMessageCode = 8;
    record->mcduFms.fmcTopOfDescentReached = 1;
    record->displayOutputs.ewd.flapLever = 1;
    Put(bus2, bussignal::kFmsCourse, 13, 0, 270.0);
    Put(bus2, bussignal::kFmsDeviation, 13, 0, 0.2);
    apInterface.ReadInputs();
    EXPECT_TRUE(block.cruisePhase);
    EXPECT_FALSE(block.fmsFafFlag);
    EXPECT_TRUE(block.fmsApproachPhase);
    EXPECT_TRUE(block.fmsFinalApproachAvailable);
    EXPECT_TRUE(block.fmsDescentLatch);
    EXPECT_TRUE(block.fmsDecelerateFlag);
    EXPECT_EQ(block.fmsMessageCode, 8);
    EXPECT_TRUE(block.v2SpeedValid);
    EXPECT_FLOAT_EQ(block.ilsDmeDistance, 1000.0f);
    EXPECT_FLOAT_EQ(block.locDeviation, -0.5f);
    EXPECT_TRUE(block.locValid);
    EXPECT_FALSE(block.glideSlopeValid);
    EXPECT_TRUE(block.takeOffThrust);
    EXPECT_FALSE(block.togaThrust);
    EXPECT_TRUE(block.configuration1);
    EXPECT_TRUE(block.navAvailable);
    EXPECT_DOUBLE_EQ(block.fmsCourse, 270.0);

    // The second half removes one condition at a time from three results. A V2 of 1.0 counts as
    // not set, and a deviation with a false validity is replaced by 0 instead of keeping the 0.2
    // on the bus.
    Af().approachFlagB = 0; // the final approach needs the approach phase
    Af().v2 = 1.0;
    Put(bus2, bussignal::kFmsDeviation, 13, 0, 0.2, false);
    apInterface.ReadInputs();
    EXPECT_FALSE(block.fmsFinalApproachAvailable);
    EXPECT_FALSE(block.v2SpeedValid);
    EXPECT_FALSE(block.navAvailable);
    EXPECT_DOUBLE_EQ(block.fmsDeviation, 0.0);
}

TEST_F(ApInterfaceTest, alpha_floor_comes_from_any_flight_computer_or_the_a320_flag)
{
    // Gives all three flight computers a healthy status and a source for the discrete, so the
    // first false comes from the missing bit and not from a dead unit. Afterwards the third unit
    // alone (LRI 9) is enough for true.
    for (int unit = 0; unit < 3; ++unit) {
        bus4.SetLriStatus(1, 7 + unit);
        bus4.SetSource(bussignal::kFccDiscrete270, unit, 7 + unit);
    }
    apInterface.ReadInputs();
    EXPECT_FALSE(block.alphaFloor);
    bus4.PutDiscrete(bussignal::kFccDiscrete270, 2, 1, 9, 2);
    apInterface.ReadInputs();
    EXPECT_TRUE(block.alphaFloor);

    // Nothing here takes the discrete off the bus, yet alpha floor goes false: in the A320 fit the
    // record's own flag decides.
    Bind(0, 10);
    apInterface.ReadInputs();
    EXPECT_FALSE(block.alphaFloor);
    record->aircraftState.slatRetractionInhibit = 1;
    apInterface.ReadInputs();
    EXPECT_TRUE(block.alphaFloor);
}

// The sum is wrapped to plus or minus 180: 170 + 15 = 185 reads as -175. With true reference the
// variation is left out and 170 stays.
TEST_F(ApInterfaceTest, magnetic_track_adds_the_variation_unless_true_reference)
{
    PutInertial(bussignal::kTrack, 170.0);
    record->aircraftState.magneticVariation = 15.0;
    apInterface.ReadInputs();
    EXPECT_NEAR(block.magneticTrack, -175.0, 1e-9);
    EXPECT_TRUE(block.magneticTrackValid);
    record->mcduFms.trueReference = 1;
    apInterface.ReadInputs();
    EXPECT_DOUBLE_EQ(block.magneticTrack, 170.0);
}

TEST_F(ApInterfaceTest, the_fit_binds_the_panel_blocks)
{
    EXPECT_EQ(apInterface.GetFcuPanel(), &record->panels.fcuInput);
    EXPECT_EQ(apInterface.GetFcuWindows(), &record->panels.fcuLamps);
    EXPECT_FALSE(block.a320Fit);

    apInterface.SetAircraftType(14); // outside 5..13: nothing changes
    EXPECT_EQ(apInterface.GetFcuPanel(), &record->panels.fcuInput);
    apInterface.SetAircraftType(4);
    EXPECT_EQ(apInterface.GetFcuWindows(), &record->panels.fcuLamps);

    apInterface.SetAircraftType(12);
    EXPECT_TRUE(apInterface.IsA320Fit());
    EXPECT_TRUE(block.a320Fit);
    EXPECT_EQ(apInterface.GetFcuPanel(), &record->a320Cockpit.fcuInput);
    EXPECT_EQ(apInterface.GetFcuWindows(), &record->a320Cockpit.fcuLamps);

    // Type 6 is inside the accepted range but has neither set of panel blocks, so both pointers
    // become null. Callers of the two getters must expect that.
    apInterface.SetAircraftType(6);
    EXPECT_FALSE(apInterface.IsA320Fit());
    EXPECT_EQ(apInterface.GetFcuPanel(), nullptr);
    EXPECT_EQ(apInterface.GetFcuWindows(), nullptr);
    Step(); // runs unbound without touching the panel blocks
}

// Outside the A320 fit the argument is the answer. In the A320 fit it is ignored: side 0 looks at
// bus 7 and side 1 at bus 3, so the bus powered for side 0 does not help side 1.
TEST_F(ApInterfaceTest, power_is_the_argument_or_the_a320_bus_of_the_side)
{
    EXPECT_TRUE(apInterface.IsPowered(true));
    EXPECT_FALSE(apInterface.IsPowered(false));
    Bind(0, 10);
    EXPECT_FALSE(apInterface.IsPowered(true));
    record->systemDisplay.electricalBusesA320[7].powered = 1;
    EXPECT_TRUE(apInterface.IsPowered(false));
    Bind(1, 10);
    EXPECT_FALSE(apInterface.IsPowered(true));
    record->systemDisplay.electricalBusesA320[3].powered = 1;
    EXPECT_TRUE(apInterface.IsPowered(false));
}

TEST_F(ApInterfaceTest, inputs_and_outputs_do_nothing_unbound)
{
    // Both stages are tried: an object with nothing set, then one that has its data block but no
    // further binding. Each input and output call must return without following a pointer it does
    // not have.
    CApInterface loose;
    loose.ReadInputs();
    loose.WriteOutputs();
    loose.SetUp(&block, 0);
    loose.ReadInputs();
    loose.WriteOutputs();
    EXPECT_FALSE(loose.IsPowered(false));
}

// ---- FCU window synchronisation -----------------------------------------------------------------

TEST_F(ApInterfaceTest, a_vs_preselection_not_engaged_returns_to_zero_after_1200_steps)
{
    Af().fcuVerticalSpeed = 1500.0;
    int synchronisedAt = -1;
    // The loop ends at the first step that raises the request flag. The bound of 1300 only ends a
    // run in which it never rises, which leaves -1. At 60 steps a second, 1200 steps are 20 s.
    for (int i = 1; i <= 1300 && synchronisedAt < 0; ++i) {
        Step();
        if (Windows().vsTargetGiven != 0) {
            synchronisedAt = i;
        }
    }
    EXPECT_EQ(synchronisedAt, 1200);
    EXPECT_FLOAT_EQ(Windows().vsTarget, 0.0f);

    // Engaged V/S keeps a new preselection.
    Step(20);
    // The twenty steps just run let the zeroing request expire. Its flag stays at 1 for ten output
    // steps and would otherwise fail the loop below at once.
    Af().fcuVerticalSpeed = -700.0;
    block.activePitchMode = 1;
    for (int i = 0; i < 1300; ++i) {
        Step();
        ASSERT_EQ(Windows().vsTargetGiven, 0) << i;
    }
}

TEST_F(ApInterfaceTest, a_vs_push_zeroes_the_window_of_the_selected_kind)
{
    Panel().vsKnob = 1;
    Step();
    EXPECT_EQ(Windows().vsTargetGiven, 1);
    EXPECT_EQ(Windows().fpaTargetGiven, 0);
    EXPECT_EQ(block.vsWindowHoldCount, -1);
    Panel().vsKnob = 0;
    Step(20);
    Af().trkFpaSelected = 1;
    Panel().vsKnob = 1;
    Step();
    EXPECT_EQ(Windows().fpaTargetGiven, 1);
}

TEST_F(ApInterfaceTest, the_first_heading_click_in_nav_shows_the_present_heading)
{
    PutInertial(bussignal::kYaw, 123.0);
    block.activeRollMode = 5;
    Step(); // NAV just engaged
    Step(30);
    Af().fcuSelectedHeading = 130.0; // first click
    Step();
    EXPECT_EQ(Windows().headingTargetGiven, 1);
    // The window gets the present heading of 123, not the 130 that was dialled.
    EXPECT_FLOAT_EQ(Windows().headingTarget, 123.0f);

    // Clicks within the next 900 steps preselect.
    Step(15);
    Af().fcuSelectedHeading = 131.0;
    Step();
    // The counter shows 900 less the step just run.
    EXPECT_EQ(block.headingPresetCount, 899); // each click restarts the 900 steps
    Step(20);                                 // the request of the first click runs out
    EXPECT_EQ(Windows().headingTargetGiven, 0);
    Af().fcuSelectedHeading = 132.0;
    Step();
    EXPECT_EQ(Windows().headingTargetGiven, 0);

    // Leaving NAV within 45 s keeps the preselection; after 45 s it synchronises the window.
    Step(45 * 60);
    // The 2700 steps above have used up the 900-step preselection, so this change of mode
    // synchronises the window to the present heading and drops the dialled 132.
    block.activeRollMode = 1;
    Step();
    EXPECT_EQ(Windows().headingTargetGiven, 1);
    EXPECT_FLOAT_EQ(Windows().headingTarget, 123.0f);
}

TEST_F(ApInterfaceTest, leaving_nav_during_a_preselection_keeps_the_window)
{
    PutInertial(bussignal::kYaw, 200.0);
    block.activeRollMode = 5;
    Step(40);
    Af().fcuSelectedHeading = 10.0; // synchronised: first click in NAV
    Step(40);
    Af().fcuSelectedHeading = 20.0; // preselects for 45 s
    // Sixty steps outlast the ten-step life of a request but not the 900-step preselection. A flag
    // seen after the mode change could therefore come only from that change.
    Step(60);
    block.activeRollMode = 1;
    Step();
    EXPECT_EQ(Windows().headingTargetGiven, 0);
}

TEST_F(ApInterfaceTest, heading_sync_gives_a_track_with_trk_fpa_in_0_to_360)
{
    PutInertial(bussignal::kTrack, -90.0);
    PutInertial(bussignal::kYaw, 270.0);
    Step();
    apInterface.SynchroniseHeadingValue();
    EXPECT_FLOAT_EQ(Windows().headingTarget, 270.0f);
    // With TRK/FPA selected the source is the track. The bus gives it as -90, and the window needs
    // it as -90 + 360 = 270.
    Af().trkFpaSelected = 1;
    apInterface.SynchroniseHeadingValue();
    EXPECT_FLOAT_EQ(Windows().headingTarget, 270.0f);
}

TEST_F(ApInterfaceTest, a_low_heading_change_disarms_nav_and_synchronises)
{
    Put(bus1, bussignal::kRadioAltitude, 58, 0, 5.0);
    PutInertial(bussignal::kYaw, 45.0);
    // One step first, so that the low radio altitude and the heading of 45 are already in the
    // block when the dial moves. The window then shows 45 and not the dialled 50.
    Step();
    block.armedRollMode = 5;
    Af().fcuSelectedHeading = 50.0;
    Step();
    EXPECT_EQ(block.armedRollMode, 0);
    EXPECT_EQ(Windows().headingTargetGiven, 1);
    EXPECT_FLOAT_EQ(Windows().headingTarget, 45.0f);
}

TEST_F(ApInterfaceTest, expedite_toggles_and_drops_after_ten_steps_unless_vnav_holds_it)
{
    Bind(0, 10);
    block.activeRollMode = 5;
    // In this fit the buttons are read from the A320 cockpit block, so the test writes there.
    FcuInputBlock& panel = record->a320Cockpit.fcuInput;
    panel.altButton = 1;
    apInterface.ReadInputs();
    EXPECT_TRUE(block.expedite);
    panel.altButton = 0;
    // The drop is delayed: ten steps after the press expedite still stands, and the eleventh
    // clears it.
    for (int i = 0; i < 10; ++i) {
        apInterface.ReadInputs();
    }
    EXPECT_TRUE(block.expedite);
    apInterface.ReadInputs();
    EXPECT_FALSE(block.expedite);

    // Held by VNAV in sub-mode 4 with managed speed.
    block.activePitchMode = 12;
    block.vnavSubMode = 4;
    Af().managedSpeedSelected = 1;
    panel.altButton = 1;
    apInterface.ReadInputs();
    panel.altButton = 0;
    // Thirty steps are well past the ten after which expedite dropped above, so a true value here
    // means that the VNAV conditions hold it.
    for (int i = 0; i < 30; ++i) {
        apInterface.ReadInputs();
    }
    EXPECT_TRUE(block.expedite);
    // A second press toggles it off.
    panel.altButton = 1;
    apInterface.ReadInputs();
    EXPECT_FALSE(block.expedite);

    // In the A330 fit the byte is the ALT pushbutton.
    Bind(0, 8);
    Panel().altButton = 1;
    apInterface.ReadInputs();
    EXPECT_TRUE(block.altPushbutton);
    EXPECT_FALSE(block.expedite);
}

} // namespace
