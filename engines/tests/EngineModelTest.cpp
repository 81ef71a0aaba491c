/*
 * Drives the base engine model through a small derived type, one calculation at a time. The tests
 * write internal state and inputs straight into the engine, call a single update, and compare the
 * outputs with numbers worked out by hand. Cases that depend on the record or the wear factor call
 * Initialise first, while the others use the engine as constructed. Many quantities are carried
 * from one call to the next, so the order of statements inside a test is part of its expected
 * values.
 */
#include "engines/EngineModel.h"

#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// A minimal type over the base: linear look-ups, the base components opened for the checks.
class ProbeEngine : public EngineModel
{
public:
    using EngineModel::AbortLatch;
    using EngineModel::CleanN1;
    using EngineModel::Dt;
    using EngineModel::EngineIndex;
    using EngineModel::FailedAttempts;
    using EngineModel::Fluctuation;
    using EngineModel::FluctuationCounter;
    using EngineModel::FuelFlowUpperLimit;
    using EngineModel::IdleN1;
    using EngineModel::In;
    using EngineModel::MaxFuelFlow;
    using EngineModel::N1Demand;
    using EngineModel::Out;
    using EngineModel::Sequence;
    using EngineModel::State;
    using EngineModel::WearFactor;
    using EngineModel::WearTerm;

    // Reached when the fuel flow is 0 or less, which is why the N1 demand test passes 0.0 and sets
    // its target here. The second argument of GetN1Target is ignored.
    double N1TargetValue = 50.0;

    // N1 target: 25 % per kg/s, or the fixed value when asked at fuel flow 0.
    double GetN1Target(double x, double) override { return x > 0.0 ? 25.0 * x : N1TargetValue; }
};

// Every test gets a fresh record and a freshly constructed engine, so no spool speed, counter or
// latch carries over between tests.
class EngineModelTest : public ::testing::Test
{
protected:
    // Declared before the engine so that it is destroyed after it, since Initialise is handed the
    // raw pointer and the fixture keeps ownership.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    ProbeEngine engine;
};

TEST_F(EngineModelTest, initialise_rejects_a_null_record_and_a_negative_index)
{
    // Both rejected calls pass 0.85, so a wear factor still reading 0.8 afterwards shows that a
    // failed call does not store it.
    EXPECT_FALSE(engine.Initialise(0, 0.85, nullptr));
    EXPECT_FALSE(engine.Initialise(-1, 0.85, record.get()));
    EXPECT_DOUBLE_EQ(engine.WearFactor, 0.8); // nothing kept but the record
    EXPECT_TRUE(engine.Initialise(1, 0.85, record.get()));
    EXPECT_EQ(engine.EngineIndex, 1);
    // The wear term is derived from the factor at initialisation: 0.005 x 0.85 = 0.00425.
    EXPECT_DOUBLE_EQ(engine.WearTerm, 0.005 * 0.85);
}

TEST_F(EngineModelTest, initialise_clamps_the_wear_factor)
{
    const struct
    {
        // The kept range is 0.8 to 0.9999: 1.0 comes down to the upper end, 0.5 goes up to the
        // lower end, and 0.824523 lies inside and passes unchanged.
        double given, kept;
    } cases[] = {{1.0, 0.9999}, {0.5, 0.8}, {0.824523, 0.824523}};
    for (const auto& c : cases) {
        // A new engine for each row, so a factor kept by an earlier row cannot satisfy a later
        // one.
        ProbeEngine e;
        ASSERT_TRUE(e.Initialise(0, c.given, record.get()));
        EXPECT_DOUBLE_EQ(e.WearFactor, c.kept) << c.given;
    }
}

TEST_F(EngineModelTest, start_fault_queries_follow_the_sequence_and_the_failed_attempts)
{
    engine.Sequence = EngineModel::SequenceNot;
    // With no sequence running, one failed attempt counts as retrying and two do not. A count of 0
    // clears the fault.
    engine.FailedAttempts = 1;
    EXPECT_TRUE(engine.IsStartRetrying());
    EXPECT_TRUE(engine.HasStartFault());
    EXPECT_FALSE(engine.IsStartAborted());
    engine.FailedAttempts = 2;
    EXPECT_FALSE(engine.IsStartRetrying());
    engine.FailedAttempts = 0;
    EXPECT_FALSE(engine.HasStartFault());
    // The failed attempts are still 0 here, so the retry step of the sequence is enough by itself
    // to report a retry.
    engine.Sequence = EngineModel::SequenceRetry;
    EXPECT_TRUE(engine.IsStartRetrying());
    engine.Sequence = EngineModel::SequenceNot;
    // The sequence is back at none and the count is 0, which leaves the latch as the one thing
    // that can report the abort.
    engine.AbortLatch = 1;
    EXPECT_TRUE(engine.IsStartAborted());
}

TEST_F(EngineModelTest, state_names_copy_known_states_and_leave_the_text_for_others)
{
    // A known state has to come first: it loads the text that the unknown values 7 and -1 must
    // then leave alone.
    engine.State = EngineModel::Stopping;
    EXPECT_STREQ(engine.GetStateName(), "STOPPING");
    engine.State = 7;
    EXPECT_STREQ(engine.GetStateName(), "STOPPING");
    engine.State = -1;
    EXPECT_STREQ(engine.GetStateName(), "STOPPING");
    engine.Sequence = EngineModel::SequenceFuelOn;
    EXPECT_STREQ(engine.GetStartStateName(), "FUEL ON");
    // The start state name follows the same rule as the state name, so 6 keeps the text of the
    // step before it.
    engine.Sequence = 6;
    EXPECT_STREQ(engine.GetStartStateName(), "FUEL ON");
}

TEST_F(EngineModelTest, the_name_holds_a_type_name_whole_and_cuts_a_longer_text_terminated)
{
    // This name has 21 characters, so the buffer needs at least 22 with the terminator.
    engine.SetName("ROLLS ROYCE TRENT 700");
    EXPECT_STREQ(engine.GetName(), "ROLLS ROYCE TRENT 700");
    // At 32 characters this does not fit; the copy keeps kNameSize - 1 of them and leaves the last
    // place for the terminator.
    engine.SetName("A NAME FAR TOO LONG FOR THE TEXT");
    EXPECT_EQ(std::strlen(engine.GetName()), static_cast<std::size_t>(EngineModel::kNameSize - 1));
}

TEST_F(EngineModelTest, limit_fuel_flow_holds_the_fixed_minimum_and_the_upper_limit)
{
    ASSERT_TRUE(engine.Initialise(0, 0.85, record.get()));
    // 100 kg/h is raised to the 400 minimum, 450 lies between the bounds and passes, and 9000 is
    // cut to the current upper limit.
    EXPECT_DOUBLE_EQ(engine.LimitFuelFlow(100.0), 400.0);
    EXPECT_DOUBLE_EQ(engine.LimitFuelFlow(450.0), 450.0);
    EXPECT_DOUBLE_EQ(engine.LimitFuelFlow(9000.0), engine.FuelFlowUpperLimit);
}

TEST_F(EngineModelTest, the_n1_mode_limit_settles_where_the_n1_target_meets_the_limit)
{
    ASSERT_TRUE(engine.Initialise(0, 0.85, record.get()));
    engine.In.N1Mode = 1;
    // The probe gives 25 % per kg/s, so 90 % is met at 3.6 kg/s, or 12960 kg/h.
    engine.In.N1Limit = 90.0; // 3.6 kg/s on the probe's target
    engine.Dt = 1.0 / 30.0;
    // The upper limit is state that LimitFuelFlow moves on each call, so it needs time to settle:
    // 3000 calls of 1/30 s are 100 s. The returned flow is of no interest here.
    for (int i = 0; i < 3000; ++i)
        engine.LimitFuelFlow(100.0);
    EXPECT_NEAR(engine.FuelFlowUpperLimit, 3.6 * 3600.0, 1.0);
    // 10 % would be met at 0.4 kg/s, or 1440 kg/h. The limit therefore stops at the floor, which
    // it hits exactly, so no tolerance is needed.
    engine.In.N1Limit = 10.0; // below the 3000 kg/h floor
    for (int i = 0; i < 3000; ++i)
        engine.LimitFuelFlow(100.0);
    EXPECT_DOUBLE_EQ(engine.FuelFlowUpperLimit, 3000.0);
}

// N1Demand carries over from one call to the next, so each expected value builds on the one before
// and the cases cannot be reordered.
TEST_F(EngineModelTest, the_n1_demand_holds_when_the_far_target_equals_the_fluctuated_n1)
{
    engine.Dt = 0.1;
    // An idle of 0 keeps the idle floor out of the way until the last case.
    engine.IdleN1 = 0.0;
    engine.N1Demand = 40.0;
    engine.N1TargetValue = 50.0;
    engine.CleanN1 = 40.0;
    // The distance to the target is measured from the clean N1, but the direction comes from
    // comparing the target with the output N1. When those two are equal neither direction applies
    // and the demand stays at 40.
    engine.Out.N1 = 50.0; // |target - clean N1| = 10, target equal to N1
    EXPECT_DOUBLE_EQ(engine.UpdateN1Demand(0.0), 40.0);
    // 10 %/s over 0.1 s adds 1 % to the demand of 40.
    engine.Out.N1 = 40.0; // far below: the table rate at 40 %, 10 %/s
    EXPECT_DOUBLE_EQ(engine.UpdateN1Demand(0.0), 41.0);
    // The clean N1 is 40, so a target of 30 is again 10 away. Downwards the step is 1.4 x 10 x 0.1
    // = 1.4, which gives 39.6.
    engine.N1TargetValue = 30.0; // far above: 1.4 times the rate
    EXPECT_DOUBLE_EQ(engine.UpdateN1Demand(0.0), 41.0 - 1.4);
    // The difference is 45 - 40 = 5, taken from N1 and not from the demand of 39.6. The step is
    // 0.7 x 5 x 0.1 = 0.35, which gives 39.95.
    engine.N1TargetValue = 45.0; // near: 0.7 of the difference per second
    EXPECT_DOUBLE_EQ(engine.UpdateN1Demand(0.0), 39.6 + 0.7 * 5.0 * 0.1);
    // Idle is a floor and not a target: the demand jumps to 60 in one call, past what the spool
    // rate would allow.
    engine.IdleN1 = 60.0;
    EXPECT_DOUBLE_EQ(engine.UpdateN1Demand(0.0), 60.0);
}

TEST_F(EngineModelTest, the_fluctuation_counter_wraps_and_both_engines_change_the_period_10_channel)
{
    ProbeEngine second;
    ASSERT_TRUE(engine.Initialise(0, 0.9, record.get()));
    ASSERT_TRUE(second.Initialise(1, 0.9, record.get()));
    for (ProbeEngine* e : {&engine, &second}) {
        e->In.FluctuationScale = 1.0;
        // 100 is the last count before the wrap, so the next call leaves 0.
        e->FluctuationCounter = 100;
        e->Out.FuelFlow = 1000.0;
        e->AddFluctuationScaled(1.0);
        EXPECT_EQ(e->FluctuationCounter, 0);
        // The flow gets the amplitude of 0.2 times 7, or 1.4 kg/h. The amplitude of 0.33 checked
        // below is already the one for the next change.
        EXPECT_DOUBLE_EQ(e->Out.FuelFlow, 1000.0 + 0.2 * 7.0) << e->EngineIndex;
        EXPECT_DOUBLE_EQ(e->Fluctuation[0].Sign, -1.0);
        EXPECT_DOUBLE_EQ(e->Fluctuation[0].Amplitude, 0.33);
    }
    // Between multiples of the period the value holds.
    engine.Out.FuelFlow = 1000.0;
    engine.AddFluctuationScaled(1.0);
    EXPECT_DOUBLE_EQ(engine.Out.FuelFlow, 1000.0 + 0.2 * 7.0);
}

TEST_F(EngineModelTest, a_fluctuation_amplitude_past_0_9_wraps_after_giving_out_its_value)
{
    ASSERT_TRUE(engine.Initialise(1, 0.9, record.get()));
    engine.In.FluctuationScale = 2.0;
    engine.Fluctuation[0].Amplitude = 0.87;
    engine.FluctuationCounter = 9; // k = 10 on engine 2
    engine.AddFluctuationScaled(0.5);
    EXPECT_DOUBLE_EQ(engine.Fluctuation[0].Value, 0.87 * 2.0);
    // The value is 0.87 x 2 = 1.74, and 1.74 x 7 x 0.5 = 6.09 is added to a flow that starts at 0.
    EXPECT_DOUBLE_EQ(engine.Out.FuelFlow, 0.87 * 2.0 * 7.0 * 0.5);
    // Past 0.9 the amplitude starts again from 0.012 and not from 0.
    EXPECT_DOUBLE_EQ(engine.Fluctuation[0].Amplitude, 0.012);
    // The fluctuation must not leak into the clean N1, from which the N1 demand measures its
    // distance to the target.
    EXPECT_DOUBLE_EQ(engine.CleanN1, 0.0);
}

// Oil pressure, temperature and quantity carry over between the phases, so the run covers full
// speed, a nearly stopped N2, a shutdown in the cold and a return to full speed with whatever the
// earlier phases left behind.
TEST_F(EngineModelTest, oil_pressure_and_quantity_stay_within_their_limits)
{
    ASSERT_TRUE(engine.Initialise(0, 0.9999, record.get()));
    engine.Dt = 1.0 / 30.0;
    engine.In.AmbientTemperature = -40.0;
    const struct
    {
        std::int32_t state;
        double n1, n2;
    } phases[] = {{EngineModel::Running, 110.0, 110.0},
                  {EngineModel::Running, 25.0, 3.0},
                  {EngineModel::Stopping, 0.0, 0.0},
                  {EngineModel::Running, 100.0, 100.0}};
    // Tracks the peak, because the bounds in the loop would also hold for a pressure that never
    // came near its limit.
    double highest = 0.0;
    for (const auto& p : phases) {
        engine.State = p.state;
        engine.Out.N1 = p.n1;
        engine.Out.N2 = p.n2;
        // 18000 steps of 1/30 s are 10 minutes per phase. The bounds are asserted after every
        // step, so a short overshoot fails as well.
        for (int i = 0; i < 30 * 600; ++i) {
            engine.StepOil();
            ASSERT_LE(engine.Out.OilPressure, 13.5);
            ASSERT_GE(engine.Out.OilPressure, 0.0);
            ASSERT_GE(engine.Out.OilQuantity, 0.0);
            ASSERT_LE(engine.Out.OilQuantity, 32.0);
            ASSERT_GE(engine.Out.OilTemperature, -40.0);
            highest = std::max(highest, engine.Out.OilPressure);
        }
    }
    EXPECT_DOUBLE_EQ(highest, 13.5); // the limit is reached at full speed
}

TEST_F(EngineModelTest, oil_pressure_below_4_percent_n2_has_no_cold_oil_term)
{
    ASSERT_TRUE(engine.Initialise(0, 0.9, record.get()));
    engine.Dt = 1.0;
    engine.In.AmbientTemperature = -30.0;
    engine.State = EngineModel::Stopping;
    engine.Out.N1 = 0.0;
    // Just under the 4 % threshold. At -30 degrees any cold oil term would keep the pressure above
    // 0 after the 200 s of settling.
    engine.Out.N2 = 3.9;
    for (int i = 0; i < 200; ++i)
        engine.StepOil();
    EXPECT_NEAR(engine.Out.OilPressure, 0.0, 1e-12);
}

TEST_F(EngineModelTest, set_running_forces_the_running_state)
{
    engine.SetRunning();
    EXPECT_EQ(engine.State, EngineModel::Running);
    EXPECT_DOUBLE_EQ(engine.Out.N1, 30.0);
    EXPECT_DOUBLE_EQ(engine.FuelFlowUpperLimit, 5000.0);
    // The Running and Starting outputs are derived from the state by this call, so they are read
    // after it.
    engine.SetStatusFlags();
    EXPECT_EQ(engine.Out.Running, 1);
    EXPECT_EQ(engine.Out.Starting, 0);
}

TEST_F(EngineModelTest, status_flags_report_a_start_only_while_a_sequence_runs)
{
    // The state stays at Starting for all rows; what changes the flag is the sequence. No
    // sequence, a retry and an abort all report 0.
    engine.State = EngineModel::Starting;
    const struct
    {
        std::int32_t sequence;
        std::uint8_t starting;
    } cases[] = {{EngineModel::SequenceNot, 0},    {EngineModel::SequenceInitial, 1},
                 {EngineModel::SequenceFuelOn, 1}, {EngineModel::SequenceStable, 1},
                 {EngineModel::SequenceRetry, 0},  {EngineModel::SequenceAborted, 0}};
    for (const auto& c : cases) {
        engine.Sequence = c.sequence;
        engine.SetStatusFlags();
        EXPECT_EQ(engine.Out.Starting, c.starting) << c.sequence;
        EXPECT_EQ(engine.Out.Running, 0);
    }
}

TEST_F(EngineModelTest, spool_rate_table_at_breakpoints_between_and_beyond_the_axis)
{
    const struct
    {
        // The ends are held: -5 gives the 6.0 of 10 %, and 130 gives the 12.0 of 100 %. The rate
        // peaks inside the axis and falls again from 14 at 90 %, so it must not be taken as rising
        // throughout. N1 and N2 share these values.
        double speed, rate;
    } cases[] = {{-5.0, 6.0},   {10.0, 6.0},  {15.0, 6.5},   {60.0, 11.5},
                 {65.0, 12.25}, {90.0, 14.0}, {100.0, 12.0}, {130.0, 12.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(engine.LookupN1Rate(c.speed), c.rate) << c.speed;
        EXPECT_DOUBLE_EQ(engine.LookupN2Rate(c.speed), c.rate) << c.speed;
    }
}

TEST_F(EngineModelTest, thrust_table_at_breakpoints_between_and_beyond_the_axes)
{
    const struct
    {
        // Each axis is held at its ends separately, so N1 120 with airspeed -10 reads the corner
        // at 100 and 0, which is 320. The last three rows fall between breakpoints.
        double n1, airspeed, value;
    } cases[] = {{100.0, 0.0, 320.0},   {0.0, 0.0, 1.0},       {70.0, 150.0, 122.0},
                 {100.0, 500.0, 100.0}, {120.0, -10.0, 320.0}, {-5.0, 600.0, 1.0},
                 {85.0, 0.0, 277.5},    {100.0, 25.0, 315.0},  {40.0, 175.0, 17.5}};
    for (const auto& c : cases) {
        // The table is in thousands, and the density multiplies the result: 1.0 leaves it plain,
        // while 1.225 turns 320000 into 392000.
        EXPECT_DOUBLE_EQ(engine.LookupThrust(c.n1, c.airspeed, 1.0), c.value * 1000.0)
            << c.n1 << " " << c.airspeed;
    }
    EXPECT_DOUBLE_EQ(engine.LookupThrust(100.0, 0.0, 1.225), 320.0 * 1000.0 * 1.225);
}

TEST_F(EngineModelTest, starter_acceleration_gains_follow_the_spool_speed)
{
    engine.In.StartAirRatio = 2.0;
    // The arguments after the first are the spool speed and the time step. The gain rises from
    // 0.15 to 0.35 between N2 4 and 5 %, so 4 % becomes 4 + 0.15 x 2 x 0.5 = 4.15.
    EXPECT_DOUBLE_EQ(engine.StartAccelerationN2(1.0, 4.0, 0.5), 4.0 + 0.15 * 2.0 * 0.5);
    EXPECT_DOUBLE_EQ(engine.StartAccelerationN2(1.0, 5.0, 0.5), 5.0 + 0.35 * 2.0 * 0.5);
    // 10 x 0.35 x 2 would be 7 %/s; the acceleration is capped at 4 %/s, which gives 7 % after
    // half a second.
    EXPECT_DOUBLE_EQ(engine.StartAccelerationN2(10.0, 5.0, 0.5), 5.0 + 4.0 * 0.5);
    EXPECT_DOUBLE_EQ(engine.StartAccelerationN1(1.0, 1.0, 1.0), 1.0 + 0.16);
    EXPECT_DOUBLE_EQ(engine.StartAccelerationN1(1.0, 2.0, 1.0), 2.0 + 0.2);
    EXPECT_DOUBLE_EQ(engine.StartAccelerationN1(1.0, 10.0, 1.0), 10.0 + 0.4);
    EXPECT_DOUBLE_EQ(engine.StartAccelerationN1(1.0, 15.0, 1.0), 15.0 + 0.5);
    engine.In.StartAirRatio = 0.0;
    // Without start air the N1 gain falls to 0.0001 and not to 0.
    EXPECT_DOUBLE_EQ(engine.StartAccelerationN1(1.0, 15.0, 1.0), 15.0 + 0.0001);
}

} // namespace
