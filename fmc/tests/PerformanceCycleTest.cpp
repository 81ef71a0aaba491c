#include "fmc/tests/PerformanceFixture.h"

#include "core/FmcSharedData.h"

#include <cstring>

using PerformanceCycle = PerformanceFixture;

TEST_F(PerformanceCycle, a_null_binding_record_fails_with_its_text)
{
    CPerformanceManager other;
    EXPECT_FALSE(other.Initialise(nullptr));
    EXPECT_NE(std::strstr(other.GetErrorText(), "NULL Ptr for RouteManager"), nullptr)
        << other.GetErrorText();
    EXPECT_NE(std::strstr(other.GetErrorText(), "CPerformanceManager::Initialise"), nullptr);
}
