/*
 * Steps EngineeringFilter as a lag, a washout and a lead-lag and compares the outputs with values
 * worked by hand. In each type the state first moves towards the input by the time step over the
 * dividing time constant, and the output is then formed from the new state. The filter either
 * keeps its constants and state itself or, in the record forms, takes them from a FilterParams
 * given by the caller. Filters that cannot divide by their constant report themselves invalid and
 * output zero.
 */
#include "core/EngineeringFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

FilterDefinition Definition(std::int32_t type, double t1, double t2, double dt)
{
    FilterDefinition d{};
    d.type = type;
    d.timeConstant1 = t1;
    d.timeConstant2 = t2;
    d.timeStep = dt;
    return d;
}

std::vector<double> StepMany(EngineeringFilter& f, double x, int steps)
{
    std::vector<double> out;
    for (int i = 0; i < steps; ++i) {
        out.push_back(f.Filter(x));
    }
    return out;
}

} // namespace

TEST(EngineeringFilter, lag_approaches_a_step_input_by_its_time_constant)
{
    EngineeringFilter lag(Definition(EngineeringFilter::Lag, 1.0, 0.0, 0.1));
    // Each step closes a tenth (0.1 / 1.0) of the remaining gap: 0.1, then 0.1 + 0.9 * 0.1 = 0.19,
    // then 0.19 + 0.81 * 0.1 = 0.271.
    const std::vector<double> out = StepMany(lag, 1.0, 3);
    EXPECT_NEAR(out[0], 0.1, 1e-12);
    EXPECT_NEAR(out[1], 0.19, 1e-12);
    EXPECT_NEAR(out[2], 0.271, 1e-12);
    // After five time constants the lag is within 1 % of the input.
    for (int i = 0; i < 47; ++i) {
        // With the three steps above this makes 50 steps of 0.1 s, five time constants.
        lag.Filter(1.0);
    }
    EXPECT_NEAR(lag.Filter(1.0), 1.0, 0.01);
}

TEST(EngineeringFilter, lag_with_a_step_longer_than_its_time_constant_follows_the_input)
{
    EngineeringFilter lag(Definition(EngineeringFilter::Lag, 0.05, 0.0, 0.1));
    // The plain ratio 0.1 / 0.05 = 2 would send the first output to 2. The fraction stops at one,
    // so the output lands on the input.
    for (double x : {1.0, -3.0, 7.5}) {
        EXPECT_DOUBLE_EQ(lag.Filter(x), x);
    }
}

TEST(EngineeringFilter, washout_passes_the_step_and_decays_to_zero)
{
    // Type 0 given with two time constants makes a washout.
    EngineeringFilter washout(0, 1.0, 1.0);
    EXPECT_EQ(washout.GetType(), EngineeringFilter::Washout);
    // The time step is 1.0 until SetTimeStep is called, which must happen before stepping for the
    // figures below to hold.
    EXPECT_DOUBLE_EQ(washout.GetTimeStep(), 1.0);
    washout.SetTimeStep(0.1);
    const std::vector<double> out = StepMany(washout, 1.0, 3);
    EXPECT_NEAR(out[0], 0.9, 1e-9);
    // StepMany has already run all three steps, so this is the state after the third: 1 - 0.271
    // gives the 0.729 checked below.
    EXPECT_NEAR(washout.GetState(), 0.271, 1e-9);
    EXPECT_NEAR(out[1], 0.81, 1e-9);
    EXPECT_NEAR(out[2], 0.729, 1e-9);
    for (int i = 0; i < 100; ++i) {
        washout.Filter(1.0);
    }
    EXPECT_NEAR(washout.Filter(1.0), 0.0, 1e-4);
}

TEST(EngineeringFilter, lead_lag_overshoots_then_settles_on_the_input)
{
    EngineeringFilter leadLag(EngineeringFilter::LeadLag, 2.0, 1.0);
    // The state moves to 0.1 and the output is 0.1 + (1 - 0.1) * 2.0 / 1.0 = 1.9. As the state
    // nears the input, the amplified gap vanishes and the output settles on 1.
    EXPECT_NEAR(leadLag.Filter(1.0, 0.1), 1.9, 1e-9);
    for (int i = 0; i < 150; ++i) {
        leadLag.Filter(1.0, 0.1);
    }
    EXPECT_NEAR(leadLag.Filter(1.0, 0.1), 1.0, 1e-5);

    // Equal time constants pass the input through.
    EngineeringFilter unity(EngineeringFilter::LeadLag, 0.5, 0.5);
    for (double x : {1.0, 4.0, -2.0}) {
        EXPECT_NEAR(unity.Filter(x, 0.1), x, 1e-8);
    }
}

TEST(EngineeringFilter, reset_starts_the_output_without_a_transient)
{
    EngineeringFilter lag(2.0);
    lag.SetTimeStep(0.1);
    // Reset sets the state to match the given value, so the next equal input finds no gap to
    // close.
    EXPECT_DOUBLE_EQ(lag.Reset(5.0), 5.0);
    EXPECT_DOUBLE_EQ(lag.Filter(5.0), 5.0);
}

TEST(EngineeringFilter, off_types_output_zero)
{
    // Types 3 and 4 are valid and output zero by design, while an unknown type outputs the same
    // zero but is invalid. Only IsValid tells the two apart.
    for (std::int32_t type : {3, 4}) {
        EngineeringFilter f(Definition(type, 1.0, 1.0, 0.1));
        EXPECT_TRUE(f.IsValid());
        EXPECT_DOUBLE_EQ(f.Filter(10.0), 0.0) << type;
    }
    EngineeringFilter unknown(Definition(9, 1.0, 1.0, 0.1));
    EXPECT_FALSE(unknown.IsValid());
    EXPECT_DOUBLE_EQ(unknown.Filter(10.0), 0.0);
}

TEST(EngineeringFilter, rejects_a_dividing_time_constant_that_is_not_positive)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case puts the bad value in the constant its type divides by: the first for a lag, the
    // second for a lead-lag or washout. A second constant of -1e-10 would cancel an epsilon of
    // that size added to the divisor.
    const struct
    {
        FilterDefinition definition;
        const char* what;
    } rejected[] = {
        {Definition(EngineeringFilter::Lag, 0.0, 1.0, 0.0), "lag of zero with no time step (0 / 0)"},
        {Definition(EngineeringFilter::Lag, -1.0, 1.0, 0.1), "negative lag"},
        {Definition(EngineeringFilter::Lag, nan, 1.0, 0.1), "not-a-number lag"},
        {Definition(EngineeringFilter::LeadLag, 1.0, 0.0, 0.1), "lead-lag over zero"},
        {Definition(EngineeringFilter::Washout, 1.0, -1e-10, 0.1), "washout over exactly -epsilon"},
    };
    for (const auto& r : rejected) {
        EngineeringFilter f(r.definition);
        EXPECT_FALSE(f.IsValid()) << r.what;
        // Repeated steps would show a state that grows or turns into not-a-number behind a first
        // output of zero; the comparison also fails on not-a-number.
        for (int i = 0; i < 100; ++i) {
            EXPECT_DOUBLE_EQ(f.Filter(1.0), 0.0) << r.what;
        }
    }
    EXPECT_FALSE(EngineeringFilter(0.0).IsValid());
    EXPECT_FALSE(EngineeringFilter(EngineeringFilter::Washout, 1.0, 0.0).IsValid());
    EXPECT_TRUE(EngineeringFilter(0.3).IsValid());

    // A filter built for the record forms filters nothing itself.
    EngineeringFilter blank;
    EXPECT_FALSE(blank.IsValid());
    EXPECT_DOUBLE_EQ(blank.Filter(3.0, 0.1), 0.0);
}

TEST(EngineeringFilter, record_forms_use_only_the_record)
{
    EngineeringFilter unused;
    FilterParams params{};
    params.timeConstant1 = 1.0;
    params.timeConstant2 = 1.0;
    params.timeStep = 0.1;
    EXPECT_NEAR(unused.LagOnRecord(1.0, params), 0.1, 1e-12);
    EXPECT_NEAR(unused.LagOnRecord(1.0, params), 0.19, 1e-12);
    EXPECT_NEAR(params.lagState, 0.19, 1e-12);
    // The lag keeps its history in lagState, the washout and lead-lag in state. The two lag steps
    // above therefore leave the washout starting from zero.
    EXPECT_NEAR(unused.WashoutOnRecord(1.0, params), 0.9, 1e-12);
    EXPECT_NEAR(params.state, 0.1, 1e-12);
    // Back to zero so that the lead-lag gives 0.1 + 0.9 * 2 = 1.9. From the 0.1 left by the
    // washout it would give 0.19 + 0.81 * 2 = 1.81.
    params.state = 0.0;
    params.timeConstant1 = 2.0;
    EXPECT_NEAR(unused.LeadLagOnRecord(1.0, params), 1.9, 1e-12);
    // The object's own state is not touched by work done on a record.
    EXPECT_DOUBLE_EQ(unused.GetState(), 0.0);

    // A record over a zero time constant is left as it was.
    FilterParams zero{};
    zero.lagState = 0.5;
    zero.state = 0.25;
    zero.timeStep = 0.1;
    EXPECT_DOUBLE_EQ(unused.LagOnRecord(1.0, zero), 0.0);
    EXPECT_DOUBLE_EQ(unused.LeadLagOnRecord(1.0, zero), 0.0);
    EXPECT_DOUBLE_EQ(unused.WashoutOnRecord(1.0, zero), 0.0);
    EXPECT_DOUBLE_EQ(zero.lagState, 0.5);
    EXPECT_DOUBLE_EQ(zero.state, 0.25);
}
