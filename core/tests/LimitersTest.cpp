/*
 * Checks the small numeric helpers: clamps, a rate limiter, linear blends, two delay timers and a
 * backlash element. The clamps and blends depend on their arguments alone, but the timers and the
 * backlash keep their state in a variable owned by the caller, so those tests feed a sequence of
 * calls and check the state after each one.
 */
#include "core/Limiters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Limiters, clamps)
{
    EXPECT_EQ(Clamp(0, 5, 3), 3);
    EXPECT_EQ(Clamp(0, -1, 3), 0);
    EXPECT_EQ(Clamp(0, 2, 3), 2);
    // Not-a-number falls to the low limit here, whereas ClampToDouble below lets it through.
    EXPECT_EQ(Clamp(0, kNaN, 3), 0);
    EXPECT_EQ(ClampFloat(0.f, 5.f, 3.f), 3.f);
    EXPECT_EQ(ClampMixed(0.0, -1.f, 3.0), 0.0);
    EXPECT_EQ(ClampToDouble(0.f, 5.0, 3.0), 3.0);
    EXPECT_EQ(ClampToDouble(1.f, 0.0, 3.0), 1.0);
    EXPECT_TRUE(std::isnan(ClampToDouble(0.f, kNaN, 3.0)));
    EXPECT_EQ(ClampInt(0, 7, 5), 5);
    EXPECT_EQ(ClampInt(-3, -9, 5), -3);
    // The order here is value, high limit, low limit.
    EXPECT_EQ(ClampValueFirst(5, 3, 0), 3);
    EXPECT_EQ(ClampValueFirst(0, 3, 0), 0);
    EXPECT_EQ(ClampValueFirst(1, 3, 0), 1);
    EXPECT_EQ(AbsValue(-2.5), 2.5);
    EXPECT_EQ(AbsValue(2.5), 2.5);
}

TEST(Limiters, rate_limit_moves_at_the_rates)
{
    RateLimitRecord r{5.0, -5.0, 0.1};
    double v = 0;
    // At 5 per second and 0.1 s a call moves by at most 0.5, so 2.0 is reached on the fourth call
    // and held on the fifth.
    const double expected[] = {0.5, 1.0, 1.5, 2.0, 2.0};
    for (double e : expected) {
        v = RateLimit(2.0, v, r);
        EXPECT_NEAR(v, e, 1e-12);
    }
    // The remaining 0.2 is less than one step, so the target is returned exactly.
    EXPECT_EQ(RateLimit(1.8, 2.0, r), 1.8);
    EXPECT_NEAR(RateLimit(-1.0, 2.0, r), 1.5, 1e-12);
}

// A step of no time leaves the value where it was (it used to drop to 0).
TEST(Limiters, rate_limit_with_no_time_step_keeps_the_current_value)
{
    RateLimitRecord r{5.0, -5.0, 0.0};
    EXPECT_EQ(RateLimit(2.0, 1.25, r), 1.25);
    EXPECT_EQ(RateLimit(-7.0, 3.0, r), 3.0);
}

TEST(Limiters, blends_and_fractions)
{
    // The third argument over the fourth is the weight of the first value, held to 0..1: 30 of 10
    // gives all of 10, -5 gives all of 20.
    EXPECT_EQ(Blend(10, 20, 5, 10), 15);
    EXPECT_EQ(Blend(10, 20, 30, 10), 10);
    EXPECT_EQ(Blend(10, 20, -5, 10), 20);
    EXPECT_EQ(Blend(10, 20, 5, 0), 10);
    EXPECT_EQ(RangeFraction(5, 10), 0.5);
    EXPECT_EQ(RangeFraction(15, 10), 1.0);
    EXPECT_EQ(RangeFraction(-1, 10), 0.0);
    EXPECT_EQ(RangeFraction(3, 0), 1.0);
    EXPECT_EQ(RangeFractionRemaining(5, 10), 0.5);
    // With a zero range both fractions are 1, so they don't add up to 1 there.
    EXPECT_EQ(RangeFractionRemaining(3, 0), 1.0);
}

TEST(Limiters, on_delay_timer)
{
    double timer = 0;
    EXPECT_FALSE(OnDelayTimer(false, 5, timer, 1));
    EXPECT_EQ(timer, 5);
    // The output comes on only once the timer is below zero: at 0 it is still off, and the sixth
    // call turns it on.
    const double left[] = {4, 3, 2, 1, 0, -1};
    for (int i = 0; i < 6; ++i) {
        bool out = OnDelayTimer(true, 5, timer, 1);
        EXPECT_EQ(timer, left[i]);
        EXPECT_EQ(out, i == 5) << i;
    }
    EXPECT_FALSE(OnDelayTimer(false, 5, timer, 1));
    EXPECT_EQ(timer, 5);
    // A timer that was never loaded by a false input has no delay to run down, so it fires at
    // once.
    double fresh = 0;
    EXPECT_TRUE(OnDelayTimer(true, 5, fresh, 1));
}

TEST(Limiters, off_delay_timer)
{
    double timer = 0;
    EXPECT_TRUE(OffDelayTimer(true, 3, timer, 1));
    // Unlike the on-delay, this output drops as soon as the timer reaches 0.
    const double left[] = {2, 1, 0};
    const bool out[] = {true, true, false};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(OffDelayTimer(false, 3, timer, 1), out[i]);
        EXPECT_EQ(timer, left[i]);
    }
}

TEST(Limiters, backlash_drags_its_band)
{
    // Steps share one state, so their order matters; the output is the middle of the band, as with
    // -1.5..0.5 giving -0.5.
    BacklashState s{2.0, 1.0, 0.0, 0.0, -1.0, 1.0, 3};
    struct Step
    {
        double in, out;
        int state;
    } steps[] = {
        {1.0, 0.0, 3},  // band -1..1
        {0.5, -0.5, 0}, // reversal: band -1.5..0.5
        {0.0, -0.5, 0}, // inside
        {1.0, -0.5, 3}, // leaves above
        {1.0, 0.0, 3},  // band follows one call later
    };
    for (const Step& st : steps) {
        EXPECT_DOUBLE_EQ(Backlash(st.in, s), st.out) << st.in;
        EXPECT_EQ(s.state, st.state) << st.in;
    }
    // An unknown state code keeps the output 4.0, stores the input and restarts in state 1.
    BacklashState bad{2.0, 1.0, 0.0, 4.0, -1.0, 1.0, 9};
    EXPECT_EQ(Backlash(7.0, bad), 4.0);
    EXPECT_EQ(bad.state, 1);
    EXPECT_EQ(bad.lastInput, 7.0);
}

} // namespace
