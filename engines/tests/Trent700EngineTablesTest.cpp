/*
 * Checks the engine's look-up tables directly, without running the engine. The fixture initialises
 * one engine, and each test feeds a list of arguments to a look-up and compares the result with
 * the expected table value. The cases cover breakpoints, points between them, where the value is
 * interpolated linearly, and points beyond the ends, where the end value is held. One test sums
 * the start rates over time to check the start as a whole, and the last one reads tables that were
 * not filled.
 */
#include "engines/Trent700Engine.h"

#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Trent700EngineTablesTest : public ::testing::Test
{
protected:
    // The tables are filled by Initialise. A fatal failure in SetUp makes GoogleTest skip the test
    // body, so no look-up is checked against empty tables.
    void SetUp() override { ASSERT_TRUE(engine.Initialise(0, 0.9, record.get())); }

    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    Trent700Engine engine;
};

struct Case1
{
    double x, value;
};

struct Case2
{
    double x, y, value;
};

TEST_F(Trent700EngineTablesTest, epr_target_on_breakpoints_between_and_beyond_the_axes)
{
    // Between breakpoints the value is linear: 105 lies midway between 100 and 110, so it gives
    // (1.64 + 1.85) / 2 = 1.745. Below 0 and above 110 the end values 1.0 and 1.85 hold.
    const Case2 cases[] = {{0, 0, 1.0},      {20, 0, 1.01},    {60, 0.5, 1.26}, {80, 1, 1.5},
                           {100, 15, 1.64},  {110, -30, 1.85}, {120, 0, 1.85},  {-10, 0, 1.0},
                           {90, 0.25, 1.57}, {105, 40, 1.745}};
    for (const auto& c : cases)
        EXPECT_NEAR(engine.GetEprTarget(c.x, c.y), c.value, 1e-12) << c.x << " " << c.y;
}

TEST_F(Trent700EngineTablesTest, egt_rise_on_breakpoints_and_held_above_7700_kg_per_hour)
{
    // The first argument is the fuel flow divided by 7000 kg/h, so 7700 is 1.1, where the rise
    // stops at 810. 0.1 lies midway between 300 and 550 and gives 425.
    const Case2 cases[] = {{0, 0, 300},   {0.2, 0, 550},           {0.6, 1, 770},           {1.0, 0.5, 800},
                           {1.1, 0, 810}, {7700.0 / 7000, 0, 810}, {9000.0 / 7000, 0, 810}, {-1, 0, 300},
                           {0.1, 0, 425}};
    for (const auto& c : cases)
        EXPECT_NEAR(engine.GetEgtTarget(c.x, c.y), c.value, 1e-9) << c.x;
}

TEST_F(Trent700EngineTablesTest, fuel_flow_target_on_breakpoints_and_beyond_the_temperature_ends)
{
    // The second argument is a temperature. Going from -50 to -60 or from 30 to 45 changes
    // nothing, because the outer columns are held; the same goes for 110 on the first axis.
    const Case2 cases[] = {{0, -50, 500},    {100, -50, 12220}, {70, 0, 4200},     {90, 20, 8000},
                           {100, 30, 14000}, {100, 45, 14000},  {100, -60, 12220}, {110, 30, 14000},
                           {-5, -30, 540},   {50, 0, 2400},     {100, 10, 13500},  {65, 25, 3700}};
    for (const auto& c : cases)
        EXPECT_NEAR(engine.GetFuelFlowTarget(c.x, c.y), c.value, 1e-9) << c.x << " " << c.y;
}

TEST_F(Trent700EngineTablesTest, fuel_flow_correction_and_start_fuel_flow)
{
    const Case1 correction[] = {{0, 0.6},        {0.1, 0.75}, {0.45, 0.895}, {1.1, 1.0},
                                {1.225, 1.0625}, {1.5, 1.15}, {2.0, 1.15},   {-1, 0.6}};
    for (const auto& c : correction)
        EXPECT_NEAR(engine.GetFuelFlowCorrection(c.x), c.value, 1e-12) << c.x;
    // Stays zero up to 20, then rises: 22.5 is midway to the 15 at 25 and gives 7.5. From 70 on it
    // holds 900.
    const Case1 start[] = {{0, 0},    {20, 0},   {22.5, 7.5}, {25, 15},
                           {30, 270}, {55, 575}, {70, 900},   {90, 900}};
    for (const auto& c : start)
        EXPECT_NEAR(engine.GetStartFuelFlow(c.x), c.value, 1e-12) << c.x;
}

TEST_F(Trent700EngineTablesTest, spool_targets_on_breakpoints_rows_and_beyond_the_axes)
{
    // At 0.2 the second argument gives 82 at 0 and 82.5 at 1, but 82.25 at 0.75. A straight line
    // from 0 to 1 would give 82.375, so a row between the two must be in use.
    const Case2 n3[] = {{0, 0, 50},    {0.2, 0, 82},  {0.2, 1, 82.5},  {0.2, 0.75, 82.25},
                        {1.0, 0, 104}, {1.5, 0, 104}, {0.75, 0, 98.5}, {0.2, 3, 82.5}};
    for (const auto& c : n3)
        EXPECT_NEAR(engine.GetN3Target(c.x, c.y), c.value, 1e-12) << c.x << " " << c.y;
    const Case2 n2[] = {{20, 0, 21},   {20, 0.5, 20}, {20, 1, 17.5}, {60, 0, 55},
                        {110, 0, 103}, {120, 1, 97},  {70, 0, 69},   {-5, 0, 0}};
    for (const auto& c : n2)
        EXPECT_NEAR(engine.GetN2Target(c.x, c.y), c.value, 1e-12) << c.x << " " << c.y;
    // The last breakpoint on the first axis is 14400 / 3600 = 4; the case one above it must hold
    // the same 103.5.
    const Case2 n1[] = {{0, 0, 18},
                        {0.3, 0, 23},
                        {0.5, 1, 50.5},
                        {4.0, 0, 103.5},
                        {4.0, 0.5, 103.8},
                        {4.0, 1, 104},
                        {14400.0 / 3600 + 1, 0, 103.5},
                        {0.4, 0, 36.5},
                        {-1, 0, 18}};
    for (const auto& c : n1)
        EXPECT_NEAR(engine.GetN1Target(c.x, c.y), c.value, 1e-12) << c.x << " " << c.y;
}

TEST_F(Trent700EngineTablesTest, start_rates_unlit_and_lit_and_zero_at_and_above_the_last_breakpoint)
{
    // Between 0 and 5 the rates are linear: unlit N2 at speed 2 gives 0.1 + 0.9 * 2 / 5 = 0.46,
    // and lit N1 gives 0.1 + 0.3 * 2 / 5 = 0.22. Being lit makes no difference to N3 at the low
    // speeds, but at 40 it doubles the rate.
    const struct
    {
        double speed;
        double n3Unlit, n3Lit, n2Unlit, n2Lit, n1Unlit, n1Lit;
    } cases[] = {{0, 0.5, 0.5, 0.1, 0.5, 0.1, 0.1},
                 {2, 3.0, 3.0, 0.46, 0.9, 0.18, 0.22},
                 {5, 2.76923076923077, 2.76923076923077, 1.0, 1.5, 0.3, 0.4},
                 {25, 1.0, 1.0, 0.65, 0.9, 0.0, 0.0},
                 {40, 0.35, 0.7, 0.0, 0.0, 0.0, 0.0},
                 {60, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
                 {90, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(engine.GetN3StartRate(c.speed, false), c.n3Unlit, 1e-12) << c.speed;
        EXPECT_NEAR(engine.GetN3StartRate(c.speed, true), c.n3Lit, 1e-12) << c.speed;
        EXPECT_NEAR(engine.GetN2StartRate(c.speed, false), c.n2Unlit, 1e-12) << c.speed;
        EXPECT_NEAR(engine.GetN2StartRate(c.speed, true), c.n2Lit, 1e-12) << c.speed;
        EXPECT_NEAR(engine.GetN1StartRate(c.speed, false), c.n1Unlit, 1e-12) << c.speed;
        EXPECT_NEAR(engine.GetN1StartRate(c.speed, true), c.n1Lit, 1e-12) << c.speed;
    }
}

// From rest on the start rates alone, the time N3 takes to pass 55 %.
double TimeToPass55(Trent700Engine& engine, bool lit)
{
    const double dt = 1.0 / 60.0;
    double n3 = 0.0;
    // Gives up after 600 s, in case a rate reaches zero before 55 %. Starting from rest works
    // because the N3 rate at zero speed is 0.5 and not 0.
    for (int i = 1; i < 60 * 600; ++i) {
        n3 += engine.GetN3StartRate(n3, lit) * dt;
        if (n3 > 55.0)
            return i * dt;
    }
    // A negative time can't fall within the tolerance of either expected value, so a start that
    // stalls fails the test.
    return -1.0;
}

TEST_F(Trent700EngineTablesTest, n3_passes_55_percent_in_about_67_s_lit_and_162_s_unlit)
{
    EXPECT_NEAR(TimeToPass55(engine, true), 67.0, 1.5);
    EXPECT_NEAR(TimeToPass55(engine, false), 162.0, 3.0);
}

TEST_F(Trent700EngineTablesTest, look_ups_of_a_model_never_initialised_give_zero)
{
    Trent700Engine bare;
    // The initialised engine gives 1.5 here and non-zero values for the other two look-ups, so the
    // zeros come from the missing tables and not from the arguments.
    EXPECT_DOUBLE_EQ(bare.GetEprTarget(80, 0), 0.0);
    EXPECT_DOUBLE_EQ(bare.GetN1StartRate(5, true), 0.0);
    EXPECT_DOUBLE_EQ(bare.GetFuelFlowCorrection(1.0), 0.0);
}

} // namespace
