/*
 * Tests the FADEC by itself, with the lever, the N1 limit, the power state and the fuel supply as
 * its inputs. The lever is set first, Step then works out the command and the prediction, and the
 * getters read them. GetN1Command is more than a getter for a failed engine, since each such call
 * lowers the command it returns.
 */
#include "engines/FADEC.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CommandCase
{
    // The N1 limit in percent; values outside 70 to 110 are brought to the nearer end.
    double limit;
    double leverAngle;
    // The fuel supply as a fraction; 100 times it is the highest command that can come out.
    double fuelSupply;
    double command;
};

// GoogleTest finds this by the argument type and uses it to name a failing case; without it the
// struct would be printed as raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << "limit " << c.limit << " lever " << c.leverAngle << " supply " << c.fuelSupply;
}

class FadecCommand : public ::testing::TestWithParam<CommandCase>
{
};

TEST_P(FadecCommand, limits_the_lever_by_the_n1_limit_and_the_fuel_supply)
{
    const CommandCase c = GetParam();
    FADEC fadec;
    fadec.SetLeverAngle(c.leverAngle);
    fadec.Step(c.limit, true, c.fuelSupply);
    EXPECT_NEAR(fadec.GetN1Command(false), c.command, 1e-9);
}

// The command is the smallest of the lever percent, the lever at which N1 meets the limit, and 100
// times the supply. In the first case the lever gives 0.99 x 100 + 1 = 100 and 95 % lies halfway
// between 92 and 98, so the limit gives 85. In the fifth, 70 % is 5/13 of the way from 65 to 78,
// which adds 50/13 to 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, FadecCommand,
    ::testing::Values(CommandCase{95.0, 100.0, 1.0, 85.0},   // 95 % lies between 92 at 80 and 98 at 90
                      CommandCase{120.0, 100.0, 1.0, 100.0}, // limit held to 110, table end held
                      CommandCase{120.0, 50.0, 1.0, 50.5},   // the lever percent is 0.99 angle + 1
                      CommandCase{110.0, 0.0, 1.0, 1.0},     // lever percent at least 1
                      CommandCase{50.0, 100.0, 1.0,
                                  60.0 + 50.0 / 13.0},       // limit raised to 70 %, between 65 and 78
                      CommandCase{110.0, 100.0, 0.5, 50.0},  // half the supply, half the lever
                      CommandCase{110.0, 30.0, 0.5, 30.7},   // below half the supply: not cut
                      CommandCase{110.0, 100.0, 0.0, 0.0})); // no fuel, no command

TEST(Fadec, predicts_the_n1_of_the_raw_lever_input_within_the_limit)
{
    FADEC fadec;
    // The angle stays at 0 while the raw input moves, so a prediction of 92 can come only from the
    // input.
    fadec.SetLeverAngle(0.0);
    // Inverts the lever formula: 79.798 x 0.99 + 1 = 80.
    fadec.SetLeverInput(100.0 * 79.0 / 99.0); // lever percent 80
    fadec.Step(110.0, true, 1.0);
    FadecOutputWord prediction;
    fadec.GetPredictionOutput(prediction);
    EXPECT_NEAR(prediction.value, 92.0, 1e-9);
    EXPECT_EQ(prediction.status, 3);
    EXPECT_EQ(prediction.counter, 1);

    fadec.Step(95.0, true, 1.0);
    fadec.GetPredictionOutput(prediction);
    EXPECT_NEAR(prediction.value, 92.0, 1e-9); // lever 80 is below the limit's 85
    fadec.SetLeverInput(100.0);
    fadec.Step(95.0, true, 1.0);
    fadec.GetPredictionOutput(prediction);
    // The raw lever is now past the limit's 85, so the prediction is held to the limit itself.
    EXPECT_NEAR(prediction.value, 95.0, 1e-9);
    EXPECT_EQ(prediction.counter, 3);
}

TEST(Fadec, command_word_holds_the_limited_lever_before_the_fuel_cut)
{
    FADEC fadec;
    fadec.SetLeverAngle(100.0);
    fadec.Step(95.0, true, 0.5);
    FadecOutputWord command;
    fadec.GetCommandOutput(command);
    EXPECT_NEAR(command.value, 85.0, 1e-9);
    EXPECT_EQ(command.status, 3);
    // The fuel cut, 100 x 0.5 = 50, shows in the command alone; the word keeps 85.
    EXPECT_NEAR(fadec.GetN1Command(false), 50.0, 1e-9);
}

TEST(Fadec, unpowered_marks_both_words_not_valid_and_holds_the_command)
{
    FADEC fadec;
    fadec.SetLeverAngle(100.0);
    fadec.Step(95.0, true, 1.0);
    EXPECT_TRUE(fadec.IsPowered());
    // The lever is pulled back before the unpowered step, so a command still at 85 shows that
    // nothing was recomputed.
    fadec.SetLeverAngle(0.0);
    fadec.Step(95.0, false, 1.0);
    EXPECT_FALSE(fadec.IsPowered());
    FadecOutputWord command, prediction;
    fadec.GetCommandOutput(command);
    fadec.GetPredictionOutput(prediction);
    EXPECT_EQ(command.status, 0);
    EXPECT_EQ(prediction.status, 0);
    // The counters go on without power, so a rising counter does not mean the word is valid; its
    // status does.
    EXPECT_EQ(command.counter, 2);
    EXPECT_EQ(prediction.counter, 2);
    EXPECT_NEAR(fadec.GetN1Command(false), 85.0, 1e-9);
}

TEST(Fadec, failed_engine_command_runs_down_by_a_hundredth_per_call)
{
    FADEC fadec;
    fadec.SetLeverAngle(100.0);
    // 100 x 0.0005 = 0.05, small enough to reach 0 within five calls.
    fadec.Step(110.0, true, 0.0005); // a command of 0.05
    ASSERT_NEAR(fadec.GetN1Command(false), 0.05, 1e-12);
    const double expected[] = {0.04, 0.03, 0.02, 0.01};
    // Each call with a failed engine takes off 0.01 and keeps the result, so calling it twice in a
    // step would double the rate.
    for (double e : expected)
        EXPECT_NEAR(fadec.GetN1Command(true), e, 1e-12);
    EXPECT_EQ(fadec.GetN1Command(true), 0.0); // the fifth subtraction falls just below zero
    EXPECT_EQ(fadec.GetN1Command(true), 0.0);
    // A working engine takes the limited lever again at once.
    EXPECT_NEAR(fadec.GetN1Command(false), 0.05, 1e-12);
}

} // namespace
