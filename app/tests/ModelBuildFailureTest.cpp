// A model that cannot be allocated fails the build with its name. The models are
// created with the non-throwing new; this test program's replacement of it can
// be told to fail one allocation.
#include "app/CEnvironment.h"
#include "app/CSystemsExecutive.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>

namespace {

int g_failAllocation = 0; // the n-th non-throwing allocation from now fails; 0 never

} // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (g_failAllocation > 0 && --g_failAllocation == 0)
        return nullptr;
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}

TEST(ModelBuildFailure, a_model_that_cannot_be_created_fails_the_systems_build)
{
    FakeClock clock; // the models' start-up reports pause on the process clock
    ScopedClock useClock(clock);
    auto record = std::make_unique<GenericSimSharedMemory>();
    CSystemsExecutive executive;
    g_failAllocation = 15; // the undercarriage, 15th in the build order
    EXPECT_FALSE(executive.BuildModels(record.get()));
    g_failAllocation = 0;
    EXPECT_EQ(std::string(executive.GetErrorText()),
              "CSystemsExecutive::BuildModels\nUnable to create model\nCUnderCarriage");
    EXPECT_FALSE(executive.AreModelsBuilt());
    EXPECT_NE(executive.GetDualFmc(), nullptr); // the others are built, and deleted with the executive

    // The step calls every model: with one missing it runs nothing.
    executive.Step(1.0 / 60.0);
    EXPECT_EQ(record->blink.slow, 0);
    EXPECT_EQ(executive.GetPhaseCounter(), 0);
}

TEST(ModelBuildFailure, a_model_that_cannot_be_created_fails_the_environment_build)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    CEnvironment environment;
    g_failAllocation = 2; // the weather, after the clock
    EXPECT_FALSE(environment.BuildModels(record.get()));
    g_failAllocation = 0;
    EXPECT_EQ(std::string(environment.GetErrorText()),
              "CEnvironment::BuildModels\nUnable to create model\nWeather");
    EXPECT_EQ(environment.GetWeather(), nullptr);
    environment.Step(1.0 / 60.0);
    EXPECT_EQ(environment.GetCycleCounter(), 0);
}
