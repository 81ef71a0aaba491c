#include "app/CEnvironment.h"

#include "app/SimulationTime.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightmodel/Weather.h"
#include "navdata/Terrain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kDt = 1.0 / 60.0;

struct CallRecorder : ScheduleObserver
{
    std::vector<std::pair<std::string, double>> calls;
    void OnModelCall(const char* operation, double timeStep) override { calls.emplace_back(operation, timeStep); }
};

struct EnvironmentTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    CEnvironment environment;
    CallRecorder recorder;

    void SetUp() override { environment.SetScheduleObserver(&recorder); }

    // The calls of one step, in order.
    std::vector<std::pair<std::string, double>> TracedStep()
    {
        recorder.calls.clear();
        environment.Step(kDt);
        return recorder.calls;
    }
};

} // namespace

TEST_F(EnvironmentTest, clock_and_weather_share_the_16_step_cycle_and_the_terrain_runs_every_step)
{
    ASSERT_TRUE(environment.BuildModels(record.get()));
    ASSERT_NE(environment.GetTerrain(), nullptr);
    const double terrainStart = environment.GetTerrain()->GetElapsedTime();
    const double clockStart = environment.GetSimulationTime()->GetElapsed();
    using Calls = std::vector<std::pair<std::string, double>>;
    for (int step = 1; step <= 32; ++step) {
        const Calls calls = TracedStep();
        const int counter = step % 16;
        ASSERT_EQ(environment.GetCycleCounter(), counter);
        Calls expected = {{"Terrain::Step", 0.0}};
        if (counter <= 3) {
            expected.emplace_back("SimulationTime::Step", 4 * kDt);
        } else if (counter <= 7) {
            expected.emplace_back("Weather::Step", 0.0);
        }
        EXPECT_EQ(calls, expected) << "step " << step;
    }
    // Two cycles advance the clock by 32 steps' worth.
    EXPECT_NEAR(environment.GetSimulationTime()->GetElapsed() - clockStart, 32 * kDt, 1e-9);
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
