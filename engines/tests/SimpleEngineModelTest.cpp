/*
 * Drives a simplified engine model step by step and checks its thrust, start, shutdown, noise
 * variation and output record. The fixture keeps one set of inputs, one engine and a random
 * source; a test edits the inputs, advances with Step or Run, and reads the results through Out.
 * Step hands the inputs over before it advances the engine, so an edit to in_ counts from the next
 * step on. The random source is set outside the engine and outlasts a test, so SetUp installs the
 * quiet one and TearDown puts the old one back. Tests that need other data or a pair of engines
 * build their own.
 */
#include "engines/SimpleEngineModel.h"

#include "core/MathConstants.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr double kDt = 2.0 / 60.0;
constexpr double kFullManifold = 151987.5; // Pa above ambient

// Draws 0, so every noise term is 0 and runs repeat exactly.
class QuietSource : public KWRandomSource
{
public:
    int Draw() override { return 0; }
};

GenericEngineData ContainerData()
{
    GenericEngineData d;
    d.Tsfc = 0.0595368;
    d.N1ReferenceRpm = 4000.0;
    d.N2ReferenceRpm = 12000.0;
    d.IdleN1 = 21.0;
    d.IdleN2 = 66.0;
    d.MaxThrust = 316000.0;
    d.FlatRatingTemperature = 30.0;
    return d;
}

// The engine data are in rpm and percent, but GetN1Speed and GetN2Speed are compared in rad/s. 60
// rpm gives one turn a second, 2π rad/s.
double RpmToRadiansPerSecond(double rpm)
{
    return rpm / 60.0 * MathConstants::kTwoPi;
}

class SimpleEngineModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The source found here is kept for TearDown. engine_ is a member and so already
        // constructed at this point; what it draws while stepping comes from quiet_.
        previous_ = KWRandom::SetSource(&quiet_);
        engine_.SetEngineData(ContainerData());
        in_.TimeStep = kDt;
        in_.AirDensity = 1.225;
        in_.AmbientTemperature = 15.0;
    }
    // quiet_ dies with the fixture, so leaving it installed would give later tests a dangling
    // pointer.
    void TearDown() override { KWRandom::SetSource(previous_); }

    void Step()
    {
        engine_.SetInputs(in_);
        engine_.Step();
    }
    void Run(double seconds)
    {
        // Adding 0.5 rounds to the nearest step count. 30 s over 2/60 s is 900 steps, but the
        // quotient may land just below 900, and plain truncation would then lose a step.
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5); ++i)
            Step();
    }
    // The reference shows the live record, whose values change with the next Step. A test that
    // compares before and after has to copy the value first.
    const EngineRecord& Out() const { return engine_.GetOutputs(); }

    // An engine at idle, lit, after a start from SetRunning.
    void RunAtIdle()
    {
        in_.FuelOn = 1;
        engine_.SetRunning();
        Run(30.0);
        // A failed ASSERT leaves only this helper, not the test that called it, so the calling
        // test would carry on after the failure.
        ASSERT_EQ(engine_.GetSpoolState(), SimpleEngineModel::Running);
    }

    QuietSource quiet_;
    KWRandomSource* previous_ = nullptr;
    SimpleEngineModel engine_{0.0};
    GenericEngineInputs in_;
};

TEST_F(SimpleEngineModelTest, gives_max_thrust_at_sea_level_static_and_none_at_100_degrees)
{
    // The second pass uses the data as constructed, which shows that the thrust scales with
    // MaxThrust and isn't tied to the numbers in ContainerData.
    GenericEngineData defaults;
    for (const GenericEngineData& data : {ContainerData(), defaults}) {
        SimpleEngineModel engine(0.0);
        engine.SetEngineData(data);
        in_.FuelOn = 1;
        in_.LeverCommand = 95.0; // N1 demand 100 %
        engine.SetRunning();
        // 1500 steps of 2/60 s are 50 s, enough for N1 to come within 1e-9 of its demand. The
        // thrust check depends on that.
        for (int i = 0; i < 1500; ++i) {
            engine.SetInputs(in_);
            engine.Step();
        }
        const EngineRecord& out = engine.GetOutputs();
        ASSERT_EQ(out.engineRunning, 1);
        ASSERT_NEAR(out.engineN1, 100.0, 1e-9);
        EXPECT_NEAR(out.grossThrust, data.MaxThrust, 1e-6 * data.MaxThrust);
        // The airspeed is left at its default, so there is no ram drag and net thrust has to equal
        // gross thrust.
        EXPECT_NEAR(out.engineThrust, data.MaxThrust, 1e-6 * data.MaxThrust);

        in_.AmbientTemperature = 100.0;
        engine.SetInputs(in_);
        engine.Step();
        EXPECT_NEAR(engine.GetOutputs().grossThrust, 0.0, 1e-3);
        EXPECT_NEAR(engine.GetOutputs().engineThrust, 0.0, 1e-3);
        // in_ is shared by both passes; without this reset the second engine would be run at 100
        // degrees and miss its full thrust.
        in_.AmbientTemperature = 15.0;
    }
}

TEST_F(SimpleEngineModelTest, thrust_lapses_above_the_flat_rating_and_ram_drag_lowers_net_thrust)
{
    RunAtIdle();
    in_.LeverCommand = 95.0;
    Run(50.0);
    const double flat = Out().engineThrust;
    // The factor is (100 - 65) / (100 - 30) = 0.5. One step is enough because thrust follows the
    // temperature at once, while the spools have hardly moved.
    in_.AmbientTemperature = 65.0; // half way from the 30 deg C flat rating to 100
    Step();
    EXPECT_NEAR(Out().engineThrust, 0.5 * flat, 1e-3 * flat);
    in_.AmbientTemperature = 15.0;
    in_.TrueAirspeed = 100.0;
    Step();
    EXPECT_LT(Out().engineThrust, Out().grossThrust - 1000.0);
}

TEST_F(SimpleEngineModelTest, starts_on_the_starter_lights_after_two_seconds_of_fuel_and_settles_at_idle)
{
    // Without fuel the starter turns the spools up to its limits and holds them there.
    in_.StarterValve = 1;
    in_.ManifoldPressure = kFullManifold;
    Run(300.0);
    EXPECT_EQ(engine_.GetSpoolState(), SimpleEngineModel::Starting);
    // 21 * 0.7 * 4000 * 0.017 is 999.6 rpm, or about 104.7 rad/s. The limit scales with the idle
    // N1 and the reference speed, so changing either in ContainerData moves it.
    EXPECT_NEAR(engine_.GetN1Speed(), 0.017 * RpmToRadiansPerSecond(21.0 * 0.7 * 4000.0), 1e-9);
    EXPECT_NEAR(engine_.GetN2Speed(), 0.007 * RpmToRadiansPerSecond(66.0 * 0.9 * 12000.0), 1e-9);
    // Light-off needs more than half of the idle N2, 66 / 2 = 33 %. The starter limit of 4989.6
    // rpm is 41.58 % of the 12000 rpm reference, so the next part of the test can light the
    // engine.
    ASSERT_GT(Out().engineN2, 33.0);
    EXPECT_EQ(Out().engineFuelFlow, 0.0);
    EXPECT_EQ(engine_.GetLightOffTimer(), 0.0);

    // With fuel above half of idle N2 the timer counts twice a step while the starter runs.
    in_.FuelOn = 1;
    int steps = 0;
    // Each step adds 2 * 2/60 s, so the timer reaches 2 s after about 30 steps, which is one
    // second of simulated time. The cap of 100 ends the loop if the engine doesn't light.
    while (!engine_.IsLit() && steps < 100) {
        Step();
        ++steps;
        EXPECT_NEAR(engine_.GetLightOffTimer(), 2.0 * kDt * steps, 1e-9);
    }
    ASSERT_TRUE(engine_.IsLit());
    EXPECT_GT(engine_.GetLightOffTimer(), 2.0);
    // The timer may pass 2 s by at most one increment, 2 * kDt. The extra 1e-9 covers the rounding
    // of the summed steps.
    EXPECT_LE(engine_.GetLightOffTimer(), 2.0 + 2.0 * kDt + 1e-9);
    EXPECT_EQ(engine_.GetSpoolState(), SimpleEngineModel::Running);
    EXPECT_EQ(Out().engineRunning, 1);
    Step();
    EXPECT_EQ(Out().engineStarting, 0);

    // With the starter and its air gone, the engine has to hold idle on its own combustion. N2
    // settles at 44 %, not at the IdleN2 figure of 66.
    in_.StarterValve = 0;
    in_.ManifoldPressure = 0.0;
    Run(120.0);
    EXPECT_EQ(engine_.GetSpoolState(), SimpleEngineModel::Running);
    EXPECT_NEAR(Out().engineN1, 21.0, 0.01);
    EXPECT_NEAR(Out().engineN2, 44.0, 0.01);
    EXPECT_EQ(Out().engineN1Above17, 1);
    EXPECT_EQ(Out().engineN1Above19, 1);
    EXPECT_GT(Out().engineFuelFlow, 100.0);
    EXPECT_GT(Out().engineEgt, 227.0);
    EXPECT_GT(Out().oilPressure, 0.0);
    EXPECT_LE(Out().oilPressure, 13.5);
    EXPECT_GE(Out().oilQuantity, 0.0);
    EXPECT_LE(Out().oilQuantity, 32.0);
    EXPECT_GE(Out().oilTemperature, 15.0);
}

TEST_F(SimpleEngineModelTest, start_air_alone_turns_the_engine_slower_and_never_lights_it)
{
    in_.FuelOn = 1;
    in_.StartAir = 1;
    in_.ManifoldPressure = 2.0 * kFullManifold; // the fraction is held to 1
    Run(600.0);
    EXPECT_FALSE(engine_.IsLit());
    EXPECT_EQ(engine_.GetSpoolState(), SimpleEngineModel::Starting);
    EXPECT_NEAR(engine_.GetN1Speed(), 0.01 * RpmToRadiansPerSecond(21.0 * 0.7 * 4000.0), 1e-9);
    // The limit is 3564 rpm, 29.7 % of the reference and below the 33 % needed for light-off. That
    // is why 600 s with fuel on still leave the engine unlit.
    EXPECT_NEAR(engine_.GetN2Speed(), 0.005 * RpmToRadiansPerSecond(66.0 * 0.9 * 12000.0), 1e-9);
    EXPECT_EQ(Out().engineFuelFlow, 0.0);
    EXPECT_EQ(Out().engineStarting, 1);
}

TEST_F(SimpleEngineModelTest, a_starter_without_air_holds_the_spools_still)
{
    in_.FuelOn = 1;
    in_.StarterValve = 1;
    // The second pressure, just under a tenth of full, must still count as no air. The speeds are
    // compared with exact zero, so even a slow creep over 60 s fails, while the state is Starting
    // in both passes.
    for (double manifold : {0.0, 0.0999 * kFullManifold}) {
        in_.ManifoldPressure = manifold;
        Run(60.0);
        EXPECT_EQ(engine_.GetN1Speed(), 0.0);
        EXPECT_EQ(engine_.GetN2Speed(), 0.0);
        EXPECT_EQ(engine_.GetSpoolState(), SimpleEngineModel::Starting);
    }
}

TEST_F(SimpleEngineModelTest, a_new_engine_with_no_inputs_stays_still_and_its_egt_decays_to_outside_air)
{
    SimpleEngineModel engine(0.0);
    GenericEngineInputs in;
    in.TimeStep = kDt;
    // Starts far above any real reading so that the first comparison passes. After that each EGT
    // may equal the one before but not exceed it.
    double egt = 1e9;
    for (int i = 0; i < 300; ++i) {
        engine.SetInputs(in);
        engine.Step();
        ASSERT_EQ(engine.GetSpoolState(), SimpleEngineModel::SpoolingDown);
        ASSERT_EQ(engine.GetN1Speed(), 0.0);
        ASSERT_EQ(engine.GetN2Speed(), 0.0);
        ASSERT_LE(engine.GetOutputs().engineEgt, egt);
        egt = engine.GetOutputs().engineEgt;
    }
    EXPECT_NEAR(egt, 0.0, 0.01);
    EXPECT_EQ(engine.GetOutputs().engineFuelFlow, 0.0);
    EXPECT_EQ(engine.GetOutputs().engineRunning, 0);
}

// Separates two things that end at different times: the lit flag, fuel flow and engineRunning drop
// in the first step without fuel, while the spool state stays Running until N2 has come down to
// about 1.02 times the idle N2, 67.32 %.
TEST_F(SimpleEngineModelTest, cutting_the_fuel_keeps_the_running_law_until_n2_falls_then_spools_down)
{
    RunAtIdle();
    in_.LeverCommand = 80.0; // N2 demand 99 %
    Run(30.0);
    ASSERT_GT(Out().engineEgt, 700.0);
    in_.FuelOn = 0;
    Step();
    EXPECT_FALSE(engine_.IsLit());
    EXPECT_EQ(engine_.GetLightOffTimer(), 0.0);
    EXPECT_EQ(Out().engineFuelFlow, 0.0);
    EXPECT_EQ(Out().engineRunning, 0);
    EXPECT_EQ(engine_.GetSpoolState(), SimpleEngineModel::Running);

    int steps = 0;
    while (engine_.GetSpoolState() == SimpleEngineModel::Running && steps < 3000) {
        // Checked before each step, so the state may not stay Running once N2 is more than 1 %
        // below the switch point. Together with the check after the loop this brackets the change
        // between 66.32 and 68.32 %.
        ASSERT_GE(Out().engineN2, 1.02 * 66.0 - 1.0);
        Step();
        ++steps;
    }
    ASSERT_EQ(engine_.GetSpoolState(), SimpleEngineModel::SpoolingDown);
    EXPECT_LT(Out().engineN2, 1.02 * 66.0 + 1.0);

    // Above 210 deg C the EGT falls at 20 deg C/s once the lag has caught up.
    Run(2.0);
    const double before = Out().engineEgt;
    // The start value has to exceed 400 so that a fall of about 100 in the next 5 s stays clear of
    // 210, where the rate of 20 deg C/s ends.
    ASSERT_GT(before, 400.0);
    Run(5.0);
    // 5 s at 20 deg C/s give 100, and the factor 0.99 makes the expected fall 99, accepted from 98
    // to 100.
    EXPECT_NEAR(before - Out().engineEgt, 0.99 * 100.0, 1.0);
    EXPECT_EQ(Out().engineFuelFlow, 0.0);
}

TEST_F(SimpleEngineModelTest, set_running_puts_a_stopped_engine_at_idle_and_leaves_a_running_one)
{
    engine_.SetRunning();
    in_.FuelOn = 1;
    Step();
    // Idle of the maps: 21 % N1, ω2 for 44 % N2 (the spool dynamics then take over).
    EXPECT_NEAR(Out().engineN1, 21.0, 0.05);
    EXPECT_NEAR(Out().n1Rpm, 0.21 * 4000.0, 5.0);

    // Two engines run alike with a constant noise source; SetRunning on one of them changes nothing.
    SimpleEngineModel a(0.0034);
    SimpleEngineModel b(0.0034);
    a.SetEngineData(ContainerData());
    b.SetEngineData(ContainerData());
    a.SetRunning();
    b.SetRunning();
    in_.LeverCommand = 50.0;
    for (int i = 0; i < 900; ++i) {
        // 600 steps are 20 s, long enough for b to be running, which the ASSERT confirms. The
        // remaining 300 steps give a disturbance 10 s to show.
        if (i == 600) {
            ASSERT_EQ(b.GetOutputs().engineRunning, 1);
            b.SetRunning();
        }
        a.SetInputs(in_);
        a.Step();
        b.SetInputs(in_);
        b.Step();
    }
    // Compares the records byte by byte, so a difference in the last bit of one field already
    // fails.
    EXPECT_EQ(std::memcmp(&a.GetOutputs(), &b.GetOutputs(), sizeof(EngineRecord)), 0);
}

// Values below 0 become 0 and values above 0.1 become 0.1, while those between pass unchanged.
TEST_F(SimpleEngineModelTest, the_variation_is_held_to_its_range)
{
    const struct
    {
        double given;
        double used;
    } cases[] = {{-1.0, 0.0}, {0.0012, 0.0012}, {0.0034, 0.0034}, {0.5, 0.1}};
    for (const auto& c : cases) {
        SimpleEngineModel engine(c.given);
        engine.SetEngineData(ContainerData());
        engine.SetInputs(in_);
        engine.Step();
        // A still engine reads its variation as N1.
        EXPECT_DOUBLE_EQ(engine.GetOutputs().engineN1, c.used) << c.given;
    }
}

TEST_F(SimpleEngineModelTest, copies_its_whole_image_and_leaves_the_unused_fields_zero)
{
    RunAtIdle();
    // CopyOutputs is given no size, so the buffer has to hold the whole 224-byte record.
    unsigned char record[224];
    // The fill pattern is not zero, so a byte that CopyOutputs skips shows up in the comparison
    // instead of passing for an unused field.
    std::memset(record, 0xA5, sizeof(record));
    engine_.CopyOutputs(record);
    EXPECT_EQ(std::memcmp(record, &Out(), sizeof(record)), 0);
    for (int offset : {16, 32, 72, 80, 88, 144, 168, 176, 184, 192}) {
        double value = -1.0;
        // The offsets count bytes in an unsigned char array, so the value is copied out rather
        // than read through a cast pointer, which would break the alignment and aliasing rules.
        std::memcpy(&value, record + offset, sizeof(value));
        EXPECT_EQ(value, 0.0) << offset;
    }
    EXPECT_NEAR(Out().n1Drive, Out().n1Rpm * 0.3, 1e-9);
}

} // namespace
