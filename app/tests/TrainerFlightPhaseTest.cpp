// The flight fixture's phases: a failure inside a phase names it and the place of the phase
// step, the next phase takes its place, and the log notes each phase with its model time.
#include "app/tests/TrainerFlightFixture.h"

#include <gtest/gtest-spi.h>

#include <cstdio>
#include <string>

namespace {

class TrainerFlightPhases : public TrainerFlight
{
protected:
    // The failures the statements report, caught.
    static std::vector<std::string> Failures(const std::function<void()>& statements)
    {
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            statements();
        }
        std::vector<std::string> messages;
        for (int i = 0; i < results.size(); ++i)
            messages.emplace_back(results.GetTestPartResult(i).message());
        return messages;
    }
};

TEST_F(TrainerFlightPhases, a_failure_names_the_phase_it_happens_in_until_the_next_phase)
{
    RunSeconds(1.0);
    ::testing::internal::CaptureStdout();
    Phase("climb to FL200");
    const std::string log = ::testing::internal::GetCapturedStdout();
    char expected[64];
    std::snprintf(expected, sizeof expected, "[ phase ] %.1f s: climb to FL200\n", ModelSeconds(Step()));
    EXPECT_EQ(log, expected);
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(Step(), 0u), "phase: climb to FL200");

    const std::vector<std::string> climb = Failures([&] { ADD_FAILURE() << "off the climb"; });
    ASSERT_EQ(climb.size(), 1u);
    EXPECT_NE(climb[0].find("TrainerFlightPhaseTest.cpp"), std::string::npos) << climb[0];

    RunSeconds(1.0);
    Phase("cruise at FL200");
    const std::vector<std::string> cruise = Failures([&] { ADD_FAILURE() << "off the level"; });
    ASSERT_EQ(cruise.size(), 1u);
    EXPECT_NE(cruise[0].find("phase: cruise at FL200"), std::string::npos) << cruise[0];
    EXPECT_EQ(cruise[0].find("climb to FL200"), std::string::npos) << cruise[0];
}

} // namespace
