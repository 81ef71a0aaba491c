#include "app/CEnvironment.h"

#include "app/SimulationTime.h"
#include "core/PlaceholderModel.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightmodel/Weather.h"
#include "navdata/Terrain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

namespace {

constexpr double kDt = 1.0 / 60.0;

struct EnvironmentTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    CEnvironment environment;

    // The stand-in calls of one step: clock steps and weather steps.
    void TracedStep(int& clockSteps, double& clockTime, int& weatherSteps)
    {
        PlaceholderModel::StartTrace();
        environment.Step(kDt);
        PlaceholderModel::StopTrace();
        clockSteps = weatherSteps = 0;
        clockTime = 0.0;
        for (int i = 0; i < PlaceholderModel::GetTraceCount(); ++i) {
            PlaceholderCall c = PlaceholderModel::GetTraceCall(i);
            if (std::string(c.operation) == "SimulationTime::Step") {
                ++clockSteps;
                clockTime += c.timeStep;
            } else if (std::string(c.operation) == "Weather::Step") {
                ++weatherSteps;
            }
        }
    }
};

} // namespace

TEST_F(EnvironmentTest, clock_and_weather_share_the_16_step_cycle_and_the_terrain_runs_every_step)
{
    ASSERT_TRUE(environment.BuildModels(record.get()));
    ASSERT_NE(environment.GetTerrain(), nullptr);
    const double terrainStart = environment.GetTerrain()->GetElapsedTime();
    double totalClock = 0.0;
    for (int step = 1; step <= 32; ++step) {
        int clockSteps, weatherSteps;
        double clockTime;
        TracedStep(clockSteps, clockTime, weatherSteps);
        const int counter = step % 16;
        ASSERT_EQ(environment.GetCycleCounter(), counter);
        if constexpr (std::is_base_of_v<PlaceholderModel, SimulationTime>) {
            EXPECT_EQ(clockSteps, counter <= 3 ? 1 : 0) << "step " << step;
            if (clockSteps) {
                EXPECT_DOUBLE_EQ(clockTime, 4 * kDt);
            }
        }
        if constexpr (std::is_base_of_v<PlaceholderModel, Weather>) {
            EXPECT_EQ(weatherSteps, counter >= 4 && counter <= 7 ? 1 : 0) << "step " << step;
        }
        totalClock += clockTime;
    }
    if constexpr (std::is_base_of_v<PlaceholderModel, SimulationTime>) {
        // Two cycles advance the clock by 32 steps' worth.
        EXPECT_NEAR(totalClock, 32 * kDt, 1e-12);
    }
    EXPECT_NEAR(environment.GetTerrain()->GetElapsedTime() - terrainStart, 32 * Terrain::kTimeStep, 1e-9);
}

TEST_F(EnvironmentTest, reset_weather_calms_the_wind)
{
    ASSERT_TRUE(environment.BuildModels(record.get()));
    record->options.weatherVariation = 0.5;
    environment.ResetWeather();
    EXPECT_DOUBLE_EQ(record->options.weatherVariation, 0.05);
}

TEST_F(EnvironmentTest, steps_nothing_before_the_build_and_after_deletion)
{
    environment.Step(kDt);
    EXPECT_EQ(environment.GetCycleCounter(), 0);
    environment.ResetWeather();
    ASSERT_TRUE(environment.BuildModels(record.get()));
    environment.DeleteModels();
    EXPECT_EQ(environment.GetWeather(), nullptr);
    EXPECT_EQ(environment.GetTerrain(), nullptr);
    environment.Step(kDt);
    EXPECT_EQ(environment.GetCycleCounter(), 0);
}
