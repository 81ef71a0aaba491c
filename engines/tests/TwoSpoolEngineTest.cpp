/*
 * Runs one set of cases against both two-spool engine types through gtest typed tests, so the
 * start, idle and run-down logic is checked once per type. Each test gets a new rig with its own
 * record, engine, inputs, outputs and clock; the rig initialises the engine, and the test then
 * edits the inputs and steps. Where the types differ, the expected numbers come from a traits
 * specialisation.
 */
#include "TwoSpoolEngineRig.h"
#include "engines/Cf6Engine.h"
#include "engines/Pw4000Engine.h"

#include <gtest/gtest.h>

namespace {

// What the shared start and run-down logic takes from each type.
template <class Engine> struct TypeTraits;
// The primary template has no definition, so an engine added to Types without its own
// specialisation fails to compile where a test reads its traits.
template <> struct TypeTraits<Pw4000Engine>
{
    static constexpr double kFuelCommandN2 = 33.0;
    static constexpr double kStableN2 = 62.0;
    static constexpr bool kHasEpr = true;
    // %/s of N1 in INITIAL at N1 2 to 10 % with full starter air and N2 past 39 %.
    static constexpr double kInitialN1Rate = 0.0001;
};
template <> struct TypeTraits<Cf6Engine>
{
    static constexpr double kFuelCommandN2 = 15.0;
    static constexpr double kStableN2 = 56.0;
    static constexpr bool kHasEpr = false;
    // This is 0.21 %/s. The 2.8 is the full starter air ratio, so the figure has to follow
    // kFullStarterAir if that changes.
    static constexpr double kInitialN1Rate = 0.1 * 2.8 * 0.75;
};

// Reaches the protected state of a type, to put the spools where a case starts.
template <class Engine> struct Exposed : Engine
{
    // Returns a reference to the live outputs, which the next step takes as its starting speeds.
    // The this-> is needed because Out belongs to a base that depends on the template parameter.
    EngineOutputBlock& Outputs() { return this->Out; }
};

template <class Engine> class TwoSpoolEngineTest : public ::testing::Test
{
protected:
    TwoSpoolEngineRig<Exposed<Engine>> rig;
    using Traits = TypeTraits<Engine>;
};

using Types = ::testing::Types<Pw4000Engine, Cf6Engine>;
TYPED_TEST_SUITE(TwoSpoolEngineTest, Types);

constexpr double kFullStarterAir = 2.8;

} // namespace

TYPED_TEST(TwoSpoolEngineTest,
           an_automatic_start_that_never_lights_retries_after_70_s_then_aborts_after_70_s_more)
{
    auto& rig = this->rig;
    rig.SetAutomaticStart(kFullStarterAir);
    rig.in.LightOffInhibit = 1;

    // The fuel command comes at the type's N2; the engine motors on with fuel, unlit.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.out.FuelFlow > 0.0; }, 70.0));
    EXPECT_GT(rig.out.N2, TestFixture::Traits::kFuelCommandN2);
    EXPECT_LT(rig.out.N2, TestFixture::Traits::kFuelCommandN2 + 0.5);
    EXPECT_EQ(rig.Sequence(), EngineModel::SequenceFuelOn);

    // The rig's clock is zero at construction, so the wait for fuel above is part of the 70 s.
    const double start = 0.0;
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Sequence() == EngineModel::SequenceRetry; }, 80.0));
    EXPECT_NEAR(rig.time - start, 70.0, 2 * rig.kDt);
    EXPECT_LT(rig.out.N1, 19.0);
    EXPECT_TRUE(rig.engine.IsStartRetrying());
    EXPECT_TRUE(rig.engine.HasStartFault());
    EXPECT_FALSE(rig.engine.IsStartAborted());

    // The retry runs N2 down below 5 % and the start begins again.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Sequence() != EngineModel::SequenceRetry; }, 70.0));
    EXPECT_LT(rig.out.N2, 5.0);
    const double retryTime = rig.time;

    ASSERT_TRUE(rig.RunUntil([&] { return rig.Sequence() == EngineModel::SequenceAborted; }, 80.0));
    // The timer stands still for the steps in NOT between the attempts.
    EXPECT_NEAR(rig.time - start, 140.0, 6 * rig.kDt);
    EXPECT_GT(rig.time, retryTime);
    EXPECT_TRUE(rig.engine.IsStartAborted());
    EXPECT_FALSE(rig.engine.IsStartRetrying());

    // Aborted, the sequence runs down to NOT and stays there with the start inputs still set.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Sequence() == EngineModel::SequenceNot; }, 80.0));
    EXPECT_LT(rig.out.N2, 1.0);
    rig.RunFor(60.0);
    EXPECT_EQ(rig.Sequence(), EngineModel::SequenceNot);
    EXPECT_TRUE(rig.engine.IsStartAborted());
    EXPECT_EQ(rig.engine.GetRunningState(), EngineModel::Starting);
    EXPECT_EQ(rig.out.Starting, 0);
    EXPECT_EQ(rig.out.Running, 0);
    EXPECT_LT(rig.out.N2, 1.0);
}

TYPED_TEST(TwoSpoolEngineTest, a_lit_automatic_start_runs_and_settles_at_idle)
{
    auto& rig = this->rig;
    rig.SetAutomaticStart(kFullStarterAir);

    ASSERT_TRUE(rig.RunUntil([&] { return rig.out.Starting != 0; }, 1.0));
    ASSERT_TRUE(rig.RunUntil([&] { return rig.out.Running != 0; }, 120.0));
    // Either N1 passed 19 % or the spools settled within 3 % of idle.
    EXPECT_GT(rig.out.N1, 21.4 + 0.15 - 3.0);
    EXPECT_EQ(rig.out.RunningState, EngineModel::Running);
    EXPECT_EQ(rig.out.Starting, 0);

    rig.RunFor(120.0);
    const double idleN1 = 21.4 + 0.01 * 15.0;
    const double idleN2 = 53.5 + 0.05 * 15.0;
    EXPECT_EQ(rig.out.Running, 1);
    EXPECT_NEAR(rig.out.N1, idleN1, 1.0);
    EXPECT_GE(rig.out.N2, idleN2);
    EXPECT_LT(rig.out.N2, idleN2 + 8.0);
    EXPECT_GE(rig.out.FuelFlow, 400.0);
    EXPECT_GT(rig.out.Egt, 15.0 + 300.0);
    EXPECT_GT(rig.out.Thrust, 0.0);
    EXPECT_EQ(rig.Sequence(), EngineModel::SequenceNot);
}

TYPED_TEST(TwoSpoolEngineTest, a_stopped_engine_windmills_at_the_floors_of_its_airspeed)
{
    auto& rig = this->rig;
    rig.SetAutomaticStart(kFullStarterAir);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.out.Running != 0; }, 120.0));
    rig.RunFor(30.0);

    // Read before the shutdown: the type without EPR leaves this output at its last running value,
    // while the other returns to 1.0.
    const double runningEpr = rig.out.Epr;
    // Clearing the whole block drops master, fuel and start air together, so density and
    // temperature have to be written again for the windmilling values to come out.
    rig.in = EngineInputBlock{};
    rig.in.AirDensity = 1.225;
    rig.in.AmbientTemperature = 15.0;
    rig.in.TrueAirspeed = 128.6; // 250 kt
    rig.Step();
    EXPECT_EQ(rig.out.RunningState, EngineModel::Stopping);
    rig.RunFor(600.0);

    EXPECT_EQ(rig.out.RunningState, EngineModel::Stopping);
    EXPECT_DOUBLE_EQ(rig.out.N1, 128.6 / 8.0);
    EXPECT_DOUBLE_EQ(rig.out.N2, 128.6 / 7.0);
    EXPECT_DOUBLE_EQ(rig.out.N3, 128.6 / 5.0);
    EXPECT_DOUBLE_EQ(rig.out.FuelFlow, 0.0);
    EXPECT_DOUBLE_EQ(rig.out.Egt, 15.0);
    EXPECT_DOUBLE_EQ(rig.out.Thrust, 100.0 * 128.6 / 8.0);
    EXPECT_DOUBLE_EQ(rig.out.Epr, TestFixture::Traits::kHasEpr ? 1.0 : runningEpr);
}

TYPED_TEST(TwoSpoolEngineTest, with_no_starter_air_the_starter_phase_creeps_at_the_least_rate)
{
    auto& rig = this->rig;
    rig.SetAutomaticStart(0.0);
    rig.RunFor(10.0);
    EXPECT_EQ(rig.Sequence(), EngineModel::SequenceInitial);
    // The first step only enters INITIAL.
    EXPECT_NEAR(rig.out.N2, 0.0001 * (rig.time - rig.kDt), 1e-9);
    EXPECT_NEAR(rig.out.N1, 0.0001 * (rig.time - rig.kDt), 1e-9);
}

TYPED_TEST(TwoSpoolEngineTest, the_starter_phase_drives_n1_by_the_type_when_the_n2_drive_has_died_out)
{
    auto& rig = this->rig;
    rig.SetAutomaticStart(kFullStarterAir);
    // N2 at 39.5 % is past the fuel-command speed of both types. With no fuel available the
    // sequence stays in INITIAL, where the starter rates apply.
    rig.in.FuelAvailable = 0;
    rig.engine.Outputs().N2 = 39.5;
    rig.engine.Outputs().N1 = 5.0;
    rig.Step();
    ASSERT_EQ(rig.Sequence(), EngineModel::SequenceInitial);
    rig.RunFor(1.0);
    EXPECT_EQ(rig.Sequence(), EngineModel::SequenceInitial);
    EXPECT_NEAR(rig.out.N2, 39.5 + 0.0001 * (rig.time - rig.kDt), 1e-9);
    // In about 1 s N1 goes from 5 to some 5.21 % on Cf6Engine and 5.0001 % on Pw4000Engine, well
    // inside the 2 to 10 % band of these rates.
    EXPECT_NEAR(rig.out.N1, 5.0 + TestFixture::Traits::kInitialN1Rate * (rig.time - rig.kDt), 1e-9);
}

TYPED_TEST(TwoSpoolEngineTest, a_start_in_not_takes_its_sequence_from_n2_alone)
{
    struct Case
    {
        double n2;
        std::int32_t sequence;
    };
    const double stable = TestFixture::Traits::kStableN2;
    // The last two rows sit half a percent either side of the type's STABLE speed, 61.5 and 62.5
    // for Pw4000Engine. The INITIAL boundary is bracketed more loosely, between 30 and 40.5.
    const Case cases[] = {
        {30.0, EngineModel::SequenceNot},
        {40.5, EngineModel::SequenceInitial},
        {stable - 0.5, EngineModel::SequenceInitial},
        {stable + 0.5, EngineModel::SequenceStable},
    };
    for (const Case& c : cases) {
        // A new rig per case, since a sequence already entered would carry over into the next one.
        TwoSpoolEngineRig<Exposed<TypeParam>> rig;
        rig.engine.Outputs().N2 = c.n2;
        rig.Step();
        EXPECT_EQ(rig.Sequence(), c.sequence) << "N2 " << c.n2;
    }
}

TYPED_TEST(TwoSpoolEngineTest, initialises_once_and_only_on_a_record)
{
    TypeParam engine;
    EXPECT_FALSE(engine.Initialise(0, 0.9, nullptr));
    EXPECT_FALSE(engine.IsInitialised());
    auto& rig = this->rig;
    EXPECT_TRUE(rig.engine.IsInitialised());
    rig.SetAutomaticStart(kFullStarterAir);
    rig.RunFor(5.0);
    const EngineOutputBlock before = rig.out;
    EXPECT_FALSE(rig.engine.Initialise(1, 0.8, rig.record.get()));
    // Refreshes the outputs without a step, so a difference could come from nothing but the
    // refused call.
    rig.engine.GetOutputs(rig.out);
    EXPECT_DOUBLE_EQ(rig.out.N2, before.N2);
    EXPECT_EQ(rig.Sequence(), EngineModel::SequenceInitial);
}

TYPED_TEST(TwoSpoolEngineTest, a_model_whose_initialisation_failed_steps_on_without_its_tables)
{
    TwoSpoolEngineRig<TypeParam> rig;
    TypeParam engine;
    // Index -1 is refused even with a valid record. The rig lends its record, inputs and output
    // block; its own engine is not stepped here.
    ASSERT_FALSE(engine.Initialise(-1, 0.9, rig.record.get()));
    rig.SetAutomaticStart(kFullStarterAir);
    rig.in.LeverCommand = 100.0;
    for (int i = 0; i < 600; ++i) {
        engine.SetInputs(rig.in);
        engine.Step(rig.kDt);
    }
    // Takes the model into the running state after 20 s of steps, so that computation is tried
    // without tables too. The fuel flow check below would also fail on a NaN.
    engine.SetRunning();
    engine.Step(rig.kDt);
    engine.GetOutputs(rig.out);
    EXPECT_EQ(rig.out.RunningState, EngineModel::Running);
    EXPECT_GE(rig.out.FuelFlow, 0.0);
}
