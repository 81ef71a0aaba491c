/*
 * Steps the level-change and SRS pitch laws with hand-written inputs and checks the returned
 * command against the terms the laws leave in the shared APDataBlock. Both laws are bound to one
 * block and one record in the fixture: SetUp hands over the pointers, Initialise then writes the
 * gains into the record's options, and Update(true) engages before Update(false) continues. Inputs
 * stay fixed while a law runs, so the speed error can be followed exactly as its rate limiter
 * catches up. The second fixture goes one stage further back and writes the record, letting the
 * channel interface fill the block from which SRS takes its target.
 */
#include "autoflight/CLvlChange.h"
#include "autoflight/CSrs.h"

#include "autoflight/APDataBlock.h"
#include "autoflight/tests/ApInterfaceFixture.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Doubles as the block's deltaTime, so a limiter moving at 1 kt/s advances by a sixtieth of a knot
// per Update.
constexpr double kDt = 1.0 / 60.0;

// A channel block in steady flight at 250 kt with every input of the level-change law valid.
struct LvlChangeTest : ::testing::Test
{
    // Declared before the laws, so it is destroyed after them: they receive a raw pointer to it in
    // SetUp.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    APDataBlock block{};
    CLvlChange lvlChange;
    CSrs srs;

    void SetUp() override
    {
        block.deltaTime = kDt;
        block.calibratedAirspeed = 250.0 * Units::kKnotLegacy;
        block.calibratedAirspeedValid = true;
        block.trueAirspeedValid = true;
        block.speedTrendValid = true;
        block.stdAltitudeValid = true;
        block.verticalSpeedValid = true;
        // The limits leave 150 kt below and 80 kt above the flown 250 kt, so the target clamp
        // stays out of the way unless a test moves a limit or the selection.
        block.minSpeed = 100.0 * Units::kKnotLegacy;
        block.maxSpeed = 330.0 * Units::kKnotLegacy;
        block.mmo = 0.86;
        // States 0 and 2 keep the vertical-speed floor, and state 1 lowers it to 0.
        block.engineN1State = 2;
        // 1000 m below the selected altitude makes a climb the default direction, well outside the
        // near-altitude band.
        block.baroAltitude = 3000.0;
        block.selectedAltitude = 4000.0;
        block.selectedSpeed = 250.0 * Units::kKnotLegacy;
        // Binding comes before Initialise, which needs the record pointer to store its gains.
        lvlChange.SetUp(&block, record.get(), 0);
        srs.SetUp(&block, record.get(), 0);
        lvlChange.Initialise();
        srs.Initialise();
    }

    // Runs the LVL CHG mode from its first step for the given time; returns the last command.
    double RunLvlChange(double seconds)
    {
        // Engaging afresh puts the error limiter back to 0, so a run does not depend on what an
        // earlier run left behind.
        double command = lvlChange.Update(true);
        // The 0.5 rounds to the nearest step, so a quotient just under a whole number loses none.
        // 30 s gives 1800 steps, the engaging one included, hence the loop from 1.
        const int steps = static_cast<int>(seconds / kDt + 0.5);
        for (int i = 1; i < steps; ++i)
            command = lvlChange.Update(false);
        return command;
    }
};

TEST_F(LvlChangeTest, initialisation_writes_the_gains_of_the_fit_and_those_of_the_inner_vs_law)
{
    // Speed and trend gains are negative because being slow or decelerating must lower the nose.
    EXPECT_DOUBLE_EQ(record->options.levelChangeSpeedGain, -1.0);
    EXPECT_DOUBLE_EQ(record->options.levelChangeSpareGain, 0.1);
    EXPECT_DOUBLE_EQ(record->options.levelChangeTrendGain, -10.0);
    // Only the level-change objects were set up: the inner V/S law got the record through them.
    EXPECT_DOUBLE_EQ(record->options.vsErrorGain, 1.4);
    EXPECT_DOUBLE_EQ(record->options.vsAccelerationGain, 0.5);

    // The fit decides the gains inside Initialise, so changing the flag calls for another
    // Initialise. The speed gain goes from -1 to -0.75 and the trend gain from -10 to -12, while
    // the spare gain stays.
    block.a320Fit = true;
    lvlChange.Initialise();
    EXPECT_DOUBLE_EQ(record->options.levelChangeSpeedGain, -0.75);
    EXPECT_DOUBLE_EQ(record->options.levelChangeSpareGain, 0.1);
    EXPECT_DOUBLE_EQ(record->options.levelChangeTrendGain, -12.0);
}

TEST_F(LvlChangeTest, the_speed_error_reaches_the_law_at_one_knot_per_second_from_zero)
{
    block.speedTrend = 0.0;
    block.selectedSpeed = 270.0 * Units::kKnotLegacy; // 20 kt above the present speed

    lvlChange.Update(true);
    // The engaging step already moves the limiter: 1 kt/s over 1/60 s.
    EXPECT_NEAR(lvlChange.GetLimitedSpeedError(), Units::kKnotLegacy * kDt, 1e-12);
    // 599 further steps make 600 in all, or 10 s, so half of the 20 kt has come through.
    for (int i = 1; i < 600; ++i)
        lvlChange.Update(false);
    EXPECT_NEAR(lvlChange.GetLimitedSpeedError(), 10.0 * Units::kKnotLegacy, 1e-9);
    // At 20 s the limiter has just reached the full error, and the error term can be compared with
    // the whole 20 kt.
    for (int i = 0; i < 600; ++i)
        lvlChange.Update(false);
    EXPECT_NEAR(lvlChange.GetLimitedSpeedError(), 20.0 * Units::kKnotLegacy, 1e-9);
    // Speed low: pitch down by the A330 gain of -1 on the error.
    EXPECT_NEAR(block.outerErrorTerm, -20.0 * Units::kKnotLegacy, 1e-9);

    // A new engagement starts from 0 again.
    lvlChange.Update(true);
    EXPECT_NEAR(lvlChange.GetLimitedSpeedError(), Units::kKnotLegacy * kDt, 1e-12);
}

TEST_F(LvlChangeTest, the_speed_law_writes_its_terms_and_the_climb_flag)
{
    block.speedTrend = 0.4; // accelerating: the trend term asks for pitch up
    block.speedTrendValid = true;
    // The inner floor for this fit is 1 m/s, so at 12 m/s its command is strongly nose down and
    // cannot override the speed law.
    block.verticalSpeed = 12.0; // well above the floor: the speed law decides
    const double command = RunLvlChange(30.0);

    // The law compares the target with the speed predicted 5 s ahead: 250 kt + 5 * 0.4 m/s is 2
    // m/s fast, so the error is -2 and the error term +2. The 30 s run gives the limiter ample
    // time for that.
    const double error = 250.0 * Units::kKnotLegacy - (250.0 * Units::kKnotLegacy + 5.0 * 0.4);
    EXPECT_NEAR(block.outerErrorTerm, -error, 1e-9);
    EXPECT_NEAR(block.outerDampingTerm, -4.0, 1e-12);
    // The damping term is subtracted: gain -10 times trend 0.4 is -4, and 2 - (-4) gives a command
    // of 6.
    EXPECT_NEAR(block.outerDifference, -error + 4.0, 1e-9);
    EXPECT_DOUBLE_EQ(block.outerCommand, command);
    EXPECT_DOUBLE_EQ(block.modeCommand, command);
    EXPECT_DOUBLE_EQ(block.modeProportional, block.outerErrorTerm);
    EXPECT_DOUBLE_EQ(block.modeDamping, block.outerDampingTerm);
    EXPECT_DOUBLE_EQ(block.modeTarget, 250.0 * Units::kKnotLegacy);
    // The published actual value is the present airspeed, without the 5 s prediction that enters
    // the error.
    EXPECT_DOUBLE_EQ(block.modeActual, 250.0 * Units::kKnotLegacy);
    EXPECT_DOUBLE_EQ(block.modeIntegral, 0.0);
    EXPECT_NEAR(command, -error + 4.0, 1e-9);
    EXPECT_TRUE(block.levelChangeClimb);

    // Without a valid trend the damping term is 0.
    block.speedTrendValid = false;
    // One continuing step is enough, as the damping term is not faded out.
    lvlChange.Update(false);
    EXPECT_DOUBLE_EQ(block.outerDampingTerm, 0.0);
}

TEST_F(LvlChangeTest, the_inner_vs_law_keeps_a_minimum_vertical_speed_towards_the_altitude)
{
    // The speed law asks hard for pitch down in a climb and for pitch up in a descent; the inner
    // V/S law's command for the floor (at a present vertical speed of 0.5 m/s) wins.
    struct Case
    {
        bool climb;
        int n1State;
        bool a320;
        // Signed like the direction of flight: positive in a climb, negative in a descent, 0 for
        // N1 state 1.
        double floorVs;
    };
    const Case cases[] = {
        {true, 2, false, 1.0},  {true, 0, false, 1.0}, {true, 1, false, 0.0},  {false, 2, false, -1.0},
        {false, 1, false, 0.0}, {true, 2, true, 1.5},  {false, 2, true, -1.5},
    };
    for (const Case& c : cases) {
        block.a320Fit = c.a320;
        // Repeated for each case because the gains depend on the fit flag set just above.
        lvlChange.Initialise();
        block.engineN1State = c.n1State;
        block.selectedAltitude = c.climb ? 4000.0 : 2000.0;
        block.verticalSpeed = 0.5;
        // On the first step the error is still almost 0, so the trend dominates. For the A330
        // climb, -10 * -1 is a damping term of 10 and the speed law asks for about -10, far below
        // the floor's command.
        block.speedTrend = c.climb ? -1.0 : 1.0;
        const double command = lvlChange.Update(true);
        // 1.4 is the inner law's error gain. A330 climb: 1.4 * (1.0 - 0.5) = 0.7, the greater of
        // the two commands; descent: 1.4 * (-1.0 - 0.5) = -2.1, the smaller one against about +10.
        EXPECT_NEAR(command, 1.4 * (c.floorVs - 0.5), 1e-12)
            << "climb " << c.climb << " N1 state " << c.n1State << " A320 " << c.a320;
        EXPECT_EQ(block.levelChangeClimb, c.climb);
    }
}

TEST_F(LvlChangeTest, mach_above_one_tenth_is_flown_as_mach_of_at_least_four_tenths)
{
    struct Case
    {
        double selectedMach;
        double mach;
        double maxSpeedKnots;
        bool machMode;
        double error; // m/s, once the limiter has caught up
        // Compared with modeTarget, whose unit changes with the case: a speed in m/s or a Mach
        // number. The selection is shown as made, so 0.95 stays 0.95 although 0.86 is flown.
        double debugTarget;
    };
    const double speed = 250.0 * Units::kKnotLegacy;
    // A Mach error becomes m/s by a factor of 200: 0.80 against 0.78 gives 4 m/s. In the last case
    // 0.10 would give 20 m/s, but 252 kt less the present 250 kt leaves 2 kt. The first case shows
    // that 0.1 itself still means a speed target.
    const Case cases[] = {
        {0.1, 0.5, 330.0, false, speed - 250.0 * Units::kKnotLegacy, speed}, // speed target: 0 error
        {0.11, 0.38, 330.0, true, (0.4 - 0.38) * 200.0, speed},              // flown as 0.4, shown as speed
        {0.35, 0.38, 330.0, true, (0.4 - 0.38) * 200.0, speed},
        {0.80, 0.78, 330.0, true, (0.80 - 0.78) * 200.0, 0.80},
        {0.95, 0.80, 330.0, true, (0.86 - 0.80) * 200.0, 0.95},    // held at MMO
        {0.80, 0.70, 252.0, true, 2.0 * Units::kKnotLegacy, 0.80}, // cut to the margin to the maximum speed
    };
    for (const Case& c : cases) {
        block.selectedMach = c.selectedMach;
        block.mach = c.mach;
        block.maxSpeed = c.maxSpeedKnots * Units::kKnotLegacy;
        block.speedTrend = 0.0;
        // The largest error, 12 m/s or some 23 kt, needs about 23 s at 1 kt/s, so 60 s settles all
        // the cases.
        RunLvlChange(60.0);
        EXPECT_EQ(lvlChange.IsMachMode(), c.machMode) << "selected Mach " << c.selectedMach;
        EXPECT_NEAR(lvlChange.GetLimitedSpeedError(), c.error, 1e-9) << "selected Mach " << c.selectedMach;
        EXPECT_DOUBLE_EQ(block.modeTarget, c.debugTarget) << "selected Mach " << c.selectedMach;
    }
}

TEST_F(LvlChangeTest, a_speed_target_is_held_inside_the_speed_limits_five_seconds_ahead)
{
    block.speedTrend = -0.2; // 1 m/s slower in 5 s
    block.selectedSpeed = 400.0 * Units::kKnotLegacy;
    // The selection is cut to 330 kt. Against the predicted speed that leaves 80 kt plus 1 m/s,
    // about 82 s of limiter travel.
    RunLvlChange(120.0);
    EXPECT_NEAR(lvlChange.GetLimitedSpeedError(),
                330.0 * Units::kKnotLegacy - (250.0 * Units::kKnotLegacy - 1.0), 1e-9);
    block.selectedSpeed = 50.0 * Units::kKnotLegacy;
    // The run engages again from 0 and heads for about -148 kt, with the target raised to the 100
    // kt minimum; hence the longer time.
    RunLvlChange(240.0);
    EXPECT_NEAR(lvlChange.GetLimitedSpeedError(),
                100.0 * Units::kKnotLegacy - (250.0 * Units::kKnotLegacy - 1.0), 1e-9);
}

TEST_F(LvlChangeTest, climb_far_and_engage_tests)
{
    block.baroAltitude = 0.0;
    // 99 ft exactly. The climb test is a strict comparison, so this value is no climb and 30.18 m
    // is one.
    block.selectedAltitude = 30.1752;
    EXPECT_FALSE(lvlChange.IsClimb());
    EXPECT_TRUE(lvlChange.IsAltitudeFar());
    block.selectedAltitude = 30.18;
    EXPECT_TRUE(lvlChange.IsClimb());
    block.selectedAltitude = -1000.0;
    block.activePitchMode = 10; // GO AROUND climbs whatever the altitudes
    EXPECT_TRUE(lvlChange.IsClimb());
    block.activePitchMode = 5;
    EXPECT_FALSE(lvlChange.IsClimb());

    // The far test works on the distance in either direction: 30.0 m is still near, while 30.01 m
    // below is far.
    block.selectedAltitude = 30.0;
    EXPECT_FALSE(lvlChange.IsAltitudeFar());
    block.selectedAltitude = -30.01;
    EXPECT_TRUE(lvlChange.IsAltitudeFar());

    EXPECT_TRUE(lvlChange.CanEngage());
    bool* flags[] = {&block.stdAltitudeValid, &block.calibratedAirspeedValid, &block.speedTrendValid,
                     &block.verticalSpeedValid};
    // One flag is cleared at a time and restored afterwards, which shows that each alone blocks
    // the engagement.
    for (bool* flag : flags) {
        *flag = false;
        EXPECT_FALSE(lvlChange.CanEngage());
        *flag = true;
    }
}

TEST_F(LvlChangeTest, srs_flies_its_limited_target_on_the_calibrated_airspeed)
{
    // The setter limits the target to 0 to 2000, so 2500 is stored as 2000 and -3 as 0.
    srs.SetTargetSpeed(2500.0);
    EXPECT_DOUBLE_EQ(srs.GetTargetSpeed(), 2000.0);
    srs.SetTargetSpeed(-3.0);
    EXPECT_DOUBLE_EQ(srs.GetTargetSpeed(), 0.0);

    block.selectedMach = 0.8; // ignored: SRS never flies Mach
    block.mach = 0.4;
    block.speedTrend = 0.0;
    srs.SetTargetSpeed(260.0 * Units::kKnotLegacy);
    srs.Update(true);
    // About 20 s in all, twice what the limiter needs for the 10 kt error.
    for (int i = 0; i < 1200; ++i)
        srs.Update(false);
    EXPECT_FALSE(srs.IsMachMode());
    EXPECT_NEAR(srs.GetLimitedSpeedError(), 10.0 * Units::kKnotLegacy, 1e-9);
    EXPECT_DOUBLE_EQ(block.modeTarget, 260.0 * Units::kKnotLegacy);
}

TEST_F(LvlChangeTest, srs_continues_while_its_data_are_valid)
{
    block.v2SpeedValid = true;
    EXPECT_TRUE(srs.CanContinueTakeOff());
    EXPECT_TRUE(srs.CanContinueGoAround());

    bool* takeOff[] = {&block.calibratedAirspeedValid, &block.speedTrendValid, &block.verticalSpeedValid,
                       &block.v2SpeedValid};
    for (bool* flag : takeOff) {
        *flag = false;
        EXPECT_FALSE(srs.CanContinueTakeOff());
        *flag = true;
    }
    // Compared with the take-off list, valid true airspeed takes the place of valid V2.
    bool* goAround[] = {&block.calibratedAirspeedValid, &block.trueAirspeedValid, &block.speedTrendValid,
                        &block.verticalSpeedValid};
    for (bool* flag : goAround) {
        *flag = false;
        EXPECT_FALSE(srs.CanContinueGoAround());
        *flag = true;
    }
    // The go-around needs no V2.
    block.v2SpeedValid = false;
    EXPECT_TRUE(srs.CanContinueGoAround());
}

TEST_F(LvlChangeTest, the_take_off_target_is_v2_plus_ten_knots_with_v2_and_managed_speed)
{
    struct Case
    {
        bool v2Valid;
        bool managed;
        double target;
    };
    // 75 m/s plus 10 kt is about 80.1 m/s, against 72.0 m/s for the selected 140 kt, so the two
    // outcomes cannot be confused.
    block.v2Speed = 75.0;
    block.selectedSpeed = 140.0 * Units::kKnotLegacy;
    const Case cases[] = {
        {true, true, 75.0 + 10.0 * Units::kKnotLegacy},
        {true, false, 140.0 * Units::kKnotLegacy},
        {false, true, 140.0 * Units::kKnotLegacy},
        {false, false, 140.0 * Units::kKnotLegacy},
    };
    for (const Case& c : cases) {
        block.v2SpeedValid = c.v2Valid;
        block.managedSpeed = c.managed;
        EXPECT_NEAR(srs.TakeOffTargetSpeed(), c.target, 1e-12)
            << "V2 valid " << c.v2Valid << " managed " << c.managed;
    }
}

TEST_F(LvlChangeTest, go_around_speed_keeps_the_speed_between_vls_and_its_margin)
{
    struct Case
    {
        double cas;
        int n1State;
        bool apEngaged;
        double vlsNormal;
        double vlsDirect;
        double speed;
    };
    // The present speed is held between VLS and VLS plus a margin: 25 kt (12.86 m/s) in N1 state
    // 2, 15 kt (7.72 m/s) in states 0 and 1. With VLS 65 and state 2, 80 is cut to 77.86, 70
    // stays, and 60 is raised to 65.
    const Case cases[] = {
        {70.0, 2, true, 60.0, 65.0, 70.0},         {80.0, 2, true, 60.0, 65.0, 77.86114083},
        {80.0, 1, true, 60.0, 65.0, 72.716684501}, {80.0, 0, true, 60.0, 65.0, 72.716684501},
        {60.0, 2, true, 60.0, 65.0, 65.0},         // below VLS: VLS
        {80.0, 2, false, 60.0, 65.0, 72.86114083}, // no AP: the normal law's VLS
        {80.0, 2, false, -1.0, 65.0, 80.0},        // none published: the present speed
        {80.0, 2, true, 60.0, 0.0, 80.0},
    };
    for (const Case& c : cases) {
        block.calibratedAirspeed = c.cas;
        block.engineN1State = c.n1State;
        record->autoflight.autopilot1Engaged = 0;
        record->autoflight.autopilot2Engaged = c.apEngaged ? 1 : 0;
        record->autoflight.vlsNormal = c.vlsNormal;
        record->autoflight.vlsDirect = c.vlsDirect;
        EXPECT_NEAR(srs.GoAroundSpeed(), c.speed, 1e-9) << "CAS " << c.cas << " N1 state " << c.n1State;
    }
    // Autopilot 1 alone selects the direct-law VLS just as autopilot 2 did: 65 + 12.86, not 60 +
    // 12.86.
    record->autoflight.autopilot1Engaged = 1;
    record->autoflight.autopilot2Engaged = 0;
    record->autoflight.vlsNormal = 60.0;
    record->autoflight.vlsDirect = 65.0;
    block.calibratedAirspeed = 80.0;
    block.engineN1State = 2;
    EXPECT_NEAR(srs.GoAroundSpeed(), 77.86114083, 1e-9);
}

// The take-off target from the fields the FMC (V2) and the FCU interface (speeds, managed speed) write,
// through the channel's interface.
struct SrsTargetFromRecordTest : aptest::ApInterfaceTest
{
    CSrs srs;
    void SetUp() override
    {
        // This override hides the base version, which has to run before the law is bound to the
        // fixture's block and record.
        aptest::ApInterfaceTest::SetUp();
        srs.SetUp(&block, record.get(), 0);
    }
};

TEST_F(SrsTargetFromRecordTest, v2_plus_ten_knots_with_the_fmc_else_the_selected_speed)
{
    // The record holds this speed in knots and V2 in m/s, so the expected values convert the one
    // and not the other.
    Af().fcuSpeedTarget = 140.0;
    Af().v2 = 75.0;
    Af().managedSpeedSelected = 1;
    // The step carries the record's fields into the block; SRS would otherwise answer from the
    // earlier values.
    Step();
    EXPECT_NEAR(srs.TakeOffTargetSpeed(), 75.0 + 10.0 * Units::kKnotLegacy, 1e-12);

    Af().managedSpeedSelected = 0;
    Step();
    EXPECT_NEAR(srs.TakeOffTargetSpeed(), 140.0 * Units::kKnotLegacy, 1e-12);

    // Without the FMC, V2 reads 0: the selected speed even with managed speed.
    Af().v2 = 0.0;
    // Managed speed is switched on again so that the missing V2 is the sole reason for falling
    // back.
    Af().managedSpeedSelected = 1;
    Step();
    EXPECT_NEAR(srs.TakeOffTargetSpeed(), 140.0 * Units::kKnotLegacy, 1e-12);
}

} // namespace
