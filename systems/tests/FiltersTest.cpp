/*
 * Checks the discrete filters against steps worked out by hand and against known responses in
 * time. Each call moves a filter on by one TimeStep, so a number of calls stands for a time, and
 * the state stays in the data struct between calls. A struct therefore serves one signal only. The
 * transfer function also needs its previous output, which the caller passes back in.
 */
#include "systems/Filters.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

FilterData Filter(double t1, double t2, double dt)
{
    // Output and LagState start at zero, so the first call answers a step from rest.
    FilterData d{};
    d.TimeConstant1 = t1;
    d.TimeConstant2 = t2;
    d.TimeStep = dt;
    return d;
}

// Coefficients go from the highest power down, numerator first: (n2 s^2 + n1 s + n0) / (d2 s^2 +
// d1 s + d0).
TransferFunctionData Transfer(double n2, double n1, double n0, double d2, double d1, double d0, double dt)
{
    TransferFunctionData t{};
    t.N2 = n2;
    t.N1 = n1;
    t.N0 = n0;
    t.D2 = d2;
    t.D1 = d1;
    t.D0 = d0;
    t.TimeStep = dt;
    return t;
}

TEST(FiltersTest, the_lag_takes_the_input_at_a_step_of_its_time_constant_and_overshoots_past_it)
{
    FilterData exact = Filter(0.5, 0.0, 0.5);
    EXPECT_DOUBLE_EQ(FirstOrderLag(3.0, exact), 3.0);
    EXPECT_DOUBLE_EQ(exact.Output, 3.0);

    // The output moves by dt / T1 of the remaining difference. That factor is 2 here, so it goes
    // from 0 to 2 and back to 0 without settling.
    FilterData over = Filter(1.0, 0.0, 2.0);
    EXPECT_DOUBLE_EQ(FirstOrderLag(1.0, over), 2.0);
    EXPECT_DOUBLE_EQ(FirstOrderLag(1.0, over), 0.0);

    FilterData slow = Filter(1.0, 0.0, 0.1);
    EXPECT_NEAR(FirstOrderLag(1.0, slow), 0.1, 1e-15);
    EXPECT_NEAR(FirstOrderLag(1.0, slow), 0.19, 1e-15);
}

TEST(FiltersTest, the_lead_lag_and_washout_work_on_the_lag_state_and_leave_the_output_alone)
{
    FilterData equal = Filter(2.0, 2.0, 0.1);
    // A marker value: these filters must not write Output.
    equal.Output = 7.0;
    for (double x : {1.0, -3.0, 0.25})
        EXPECT_DOUBLE_EQ(LeadLagFilter(x, equal), x);
    EXPECT_DOUBLE_EQ(equal.Output, 7.0);

    FilterData leadLag = Filter(2.0, 1.0, 0.1);
    // state 0.1; 0.1 + 0.9 * 2
    EXPECT_NEAR(LeadLagFilter(1.0, leadLag), 1.9, 1e-12);

    FilterData washout = Filter(2.0, 1.0, 0.1);
    washout.Output = 7.0;
    EXPECT_NEAR(WashoutFilter(1.0, washout), 1.8, 1e-12); // (x - state) T1 / T2 with the new state
    double out = 0.0;
    // What is left shrinks by 0.9 a step, so after 400 steps it is far below the tolerance.
    for (int n = 0; n < 400; ++n)
        out = WashoutFilter(1.0, washout);
    EXPECT_NEAR(out, 0.0, 1e-15);
    EXPECT_NEAR(washout.LagState, 1.0, 1e-15);
    EXPECT_DOUBLE_EQ(washout.Output, 7.0);
}

TEST(FiltersTest, the_band_pass_answers_a_step_and_returns_to_zero)
{
    FilterData d = Filter(1.0, 1.0, 0.001);
    double peak = 0.0;
    double atOneSecond = 0.0;
    for (int n = 1; n <= 20000; ++n) {
        const double out = SecondOrderBandPass(1.0, d);
        peak = std::max(peak, out);
        if (n == 1000)
            atOneSecond = out;
    }
    EXPECT_NEAR(atOneSecond, 0.368, 0.002); // t e^-t at 1 s
    // The highest value of the whole run equals the one at 1 s, so the peak of t e^-t lies there.
    EXPECT_NEAR(peak, atOneSecond, 1e-6);
    EXPECT_NEAR(d.Output, 0.0, 1e-6);
    EXPECT_NEAR(d.LagState, 1.0, 1e-6); // T1 / T2 times the input

    FilterData gain = Filter(2.0, 1.0, 0.001);
    for (int n = 0; n < 30000; ++n)
        SecondOrderBandPass(0.5, gain);
    EXPECT_NEAR(gain.LagState, 1.0, 1e-6);
}

TEST(FiltersTest, the_transfer_function_passes_equal_polynomials_and_holds_an_improper_one)
{
    struct Case
    {
        TransferFunctionData data;
        double expected; // for x = 2, previous output 5
    };
    Case cases[] = {
        {Transfer(0, 0, 0, 0, 0, 0, 0.1), 2.0}, {Transfer(1, 2, 3, 1, 2, 3, 0.1), 2.0},
        {Transfer(0, 1, 0, 0, 0, 1, 0.1), 5.0}, // s over 1
        {Transfer(0, 1, 1, 0, 1, 0, 0.1), 5.0}, // order code 3 above 2
        {Transfer(0, 0, 2, 0, 0, 4, 0.1), 1.0}, // a pure gain
    };
    for (Case& c : cases) {
        // Non-zero integrals would show any change: the pass-through, held and pure gain cases
        // must leave the state alone.
        c.data.Integral1 = 0.25;
        c.data.Integral2 = 0.5;
        EXPECT_DOUBLE_EQ(SecondOrderTransferFunction(2.0, 5.0, c.data), c.expected);
        EXPECT_DOUBLE_EQ(c.data.Integral1, 0.25);
        EXPECT_DOUBLE_EQ(c.data.Integral2, 0.5);
    }
}

TEST(FiltersTest, the_transfer_function_makes_the_lead_lag_one_plus_s_over_one_plus_three_s)
{
    // (s + 1) / (3 s + 1) starts near 1/3 and rises to 1 with a time constant of 3 s.
    TransferFunctionData d = Transfer(0, 1, 1, 0, 3, 1, 0.1);
    double y = 0.0;
    y = SecondOrderTransferFunction(1.0, y, d);
    EXPECT_NEAR(y, 0.367, 0.001);
    for (int n = 2; n <= 101; ++n)
        y = SecondOrderTransferFunction(1.0, y, d);
    EXPECT_NEAR(y, 0.979, 0.001);
    for (int n = 0; n < 1000; ++n)
        y = SecondOrderTransferFunction(1.0, y, d);
    EXPECT_NEAR(y, 1.0, 1e-9);
}

TEST(FiltersTest, a_second_order_transfer_function_settles_at_its_static_gain)
{
    // (0.7 s^2 + 0.7 s + 1) / (0.35 s^2 + 0.35 s + 1): starts at 2 and settles at 1.
    TransferFunctionData d = Transfer(0.7, 0.7, 1, 0.35, 0.35, 1, 0.01);
    double y = SecondOrderTransferFunction(1.0, 0.0, d);
    // The start is the ratio of the s^2 terms, 0.7 / 0.35 = 2; the end is the ratio of the
    // constants, 1 / 1.
    EXPECT_NEAR(y, 2.0, 0.05);
    for (int n = 0; n < 5000; ++n)
        y = SecondOrderTransferFunction(1.0, y, d);
    EXPECT_NEAR(y, 1.0, 1e-3);
}

} // namespace
