/*
 * Exercises the hot-air valves, trim valves, ducts and zone demands of the air conditioning at 15
 * steps per second. A fixture holds the input, the model and the output area, and the tests change
 * the input, call Update and look at either the output area or the getters. Hot air needs both an
 * open valve and a flowing supply, and it reaches the ducts through the trim valves. Several
 * checks run for many simulated seconds because temperatures approach their targets with a lag.
 */
#include "systems/KWP0001_02_Ecs.h"

#include "core/record/EcsOutputRecord.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr double kDt = 1.0 / 15.0;

struct EcsFixture : ::testing::Test
{
    EcsFixture()
    {
        // Clearing the area first means that a nonzero value found later was written by the model.
        // Initialise must come before Update for any output to appear.
        std::memset(&output, 0, sizeof output);
        ecs.Initialise(&output);
        input.timeStep = kDt;
        input.ambientTemperature = 15.0;
        input.cockpitSelectedTemperature = 24.0;
        input.cabinSelectedTemperature = 24.0;
    }

    void Run(double seconds)
    {
        const int steps = static_cast<int>(seconds / kDt + 0.5);
        for (int i = 0; i < steps; ++i) {
            ecs.Update(input);
        }
    }

    EcsOutput output;
    KWP0001_02_Ecs ecs;
    EcsInput input;
};

TEST_F(EcsFixture, CommandedHotAirValveReportsOpeningUntilItPasses99Percent)
{
    input.hotAir1Button = true;
    int steps = 0;
    // The limit of 200 steps ends the loop if the valve never opens. A step moves it 20 / 15 =
    // 1.33 %, so 74 steps give 98.67 % and the 75th passes 99 %.
    while (output.hotAirValveState[0] != KWP0001_02_Ecs::Open && steps < 200) {
        ecs.Update(input);
        ++steps;
        if (ecs.GetHotAirValve(0) <= 99.0) {
            EXPECT_EQ(output.hotAirValveState[0], KWP0001_02_Ecs::Opening) << steps;
        }
    }
    // 99 % at 20 % per second: just under 5 s.
    EXPECT_EQ(steps, 75);
    // The second button was never pressed, so the valves move independently.
    EXPECT_EQ(output.hotAirValveState[1], KWP0001_02_Ecs::Closed);

    input.hotAir1Button = false;
    ecs.Update(input);
    EXPECT_EQ(output.hotAirValveState[0], KWP0001_02_Ecs::Closing);
    Run(5.0);
    EXPECT_EQ(output.hotAirValveState[0], KWP0001_02_Ecs::Closed);
    EXPECT_DOUBLE_EQ(ecs.GetHotAirValve(0), 0.0);
}

TEST_F(EcsFixture, SidesActiveOnlyWithOpenValveAndFlowingSupply)
{
    input.hotAir1Button = true;
    input.hotAir2Button = true;
    input.leftSupplyFlowing = true;
    // 40 s covers the 5 s valve travel and leaves time for the lagged temperature to settle at 77.
    Run(40.0);
    EXPECT_EQ(output.hotAirSupplied1, 1);
    EXPECT_EQ(output.hotAirSupplied2, 0); // the joined flag is false
    // Valve 2 stays commanded while only one side is active.
    EXPECT_EQ(output.hotAirValveState[2], KWP0001_02_Ecs::Open);
    EXPECT_NEAR(ecs.GetHotAirTemperature(0), 77.0, 1e-3);

    input.rightSupplyFlowing = true;
    Run(30.0);
    EXPECT_EQ(output.hotAirSupplied2, 1);
    EXPECT_NEAR(ecs.GetHotAirTemperature(1), 77.0, 1e-3);
    // With both sides active the third valve is no longer needed and has run closed again.
    EXPECT_EQ(output.hotAirValveState[2], KWP0001_02_Ecs::Closed);
}

TEST_F(EcsFixture, InactiveSidesLeaveEveryDuctOnTheLaggedAmbient)
{
    input.hotAir1Button = true;
    input.hotAir2Button = true;
    input.cockpitSelectedTemperature = 30.0;
    input.cabinSelectedTemperature = 30.0;
    // The long run lets the slow zone temperature settle: 15 + 0.05 × 15 = 15.75.
    Run(1500.0);
    // The trim valves have opened towards the demand, yet no hot air reaches the ducts.
    EXPECT_GT(ecs.GetTrimValve(0), 50.0);
    for (int duct = 0; duct < KWP0001_02_Ecs::kDucts; ++duct) {
        EXPECT_NEAR(output.ductTemperature[duct], 15.0, 1e-3) << duct;
    }
    EXPECT_EQ(output.hotAirSupplied1, 0);
    EXPECT_EQ(output.hotAirSupplied2, 0);
    EXPECT_EQ(output.zoneTemperaturesWritten, 1);
    // Zone 0 follows its duct plus 5 % of the ambient temperature.
    EXPECT_NEAR(output.zoneTemperature[0], 15.75, 0.01);
}

TEST_F(EcsFixture, TrimValveOpensAtMostByTheLimitedErrorTimesTheFraction)
{
    // Button 2 drives the valve with index 1, which feeds duct 0; duct 1 belongs to the other
    // side.
    input.hotAir2Button = true;
    input.rightSupplyFlowing = true;
    Run(10.0); // valve 1 fully open, fraction 1
    const double before = ecs.GetTrimValve(0);
    // The demand is set 10 degrees above the present duct temperature so that the error stays
    // above its limit for the whole second. The valve then moves 1.5 in 15 steps, or 0.1 a step.
    input.cockpitSelectedTemperature = ecs.GetDuctTemperature(0) + 10.0;
    Run(1.0);
    EXPECT_NEAR(ecs.GetTrimValve(0) - before, 1.5, 1e-9);
    // Duct 1 takes side 1, whose valve is shut: fraction 0, no movement.
    EXPECT_DOUBLE_EQ(ecs.GetTrimValve(1), 0.0);
}

TEST_F(EcsFixture, ZoneDemandsFromInputsAndSetters)
{
    struct Case
    {
        int type;
        int step;
        bool flag;
        double expected;
    };
    // The last three types fall outside the table and give 12.3 whatever the step and flag are.
    const Case cases[] = {
        {2, 1, false, 18.4}, {0, 0, true, 15.0}, {4, 5, true, 10.0},
        {7, 8, false, 12.3}, {9, 9, true, 12.3}, {-1, 0, true, 12.3},
    };
    for (const auto& c : cases) {
        ecs.SetZone7Demand(c.type, c.step, c.flag);
        // The setter's choice reaches the demand through Update, so a step is run before reading
        // it.
        ecs.Update(input);
        EXPECT_NEAR(ecs.GetZoneDemand(7), c.expected, 1e-12) << c.type << " " << c.step;
    }
    ecs.SetZone8Demand(true);
    ecs.Update(input);
    EXPECT_DOUBLE_EQ(ecs.GetZoneDemand(8), 18.0);
    ecs.SetZone8Demand(false);
    input.cockpitSelectedTemperature = 21.0;
    input.cabinSelectedTemperature = 23.0;
    ecs.Update(input);
    EXPECT_DOUBLE_EQ(ecs.GetZoneDemand(8), 12.0);
    EXPECT_DOUBLE_EQ(ecs.GetZoneDemand(0), 21.0);
    EXPECT_DOUBLE_EQ(ecs.GetZoneDemand(6), 23.0);
}

TEST(EcsSelector, PositionsGiveTheirTemperaturesAndOthersAreRefused)
{
    // The scale is not in rising order: it starts at 24, climbs to 30, returns to 24 at position 4
    // and continues from 18.
    const double expected[8] = {24, 26, 28, 30, 24, 18, 20, 22};
    for (int position = 0; position < 8; ++position) {
        double t = 0.0;
        ASSERT_TRUE(KWP0001_02_Ecs::SelectedTemperature(position, t));
        EXPECT_DOUBLE_EQ(t, expected[position]);
    }
    double t = 99.0;
    EXPECT_FALSE(KWP0001_02_Ecs::SelectedTemperature(8, t));
    EXPECT_FALSE(KWP0001_02_Ecs::SelectedTemperature(-1, t));
    // A refused position leaves the caller's value as it was.
    EXPECT_DOUBLE_EQ(t, 99.0);
}

TEST(EcsUnbound, WritesNothingBeforeInitialise)
{
    KWP0001_02_Ecs ecs;
    EcsInput input;
    input.timeStep = kDt;
    input.hotAir1Button = true;
    ecs.Update(input); // no output area: must not write through a null pointer
    // The valve still moves without an output area; only the writing is left out.
    EXPECT_GT(ecs.GetHotAirValve(0), 0.0);
}

} // namespace
