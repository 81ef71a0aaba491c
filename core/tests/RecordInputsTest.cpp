/*
 * Checks how input numbers are made fit for use: non-finite and out-of-range doubles are replaced
 * or clamped, doubles become ints without overflow, and a checker object logs what it had to
 * change. Tables of cases drive the free functions. The logging test opens a real log in a scratch
 * folder, repeats the same bad inputs, then closes the log and compares its text.
 */
#include "core/RecordInputs.h"

#include "core/LogFileClass.h"

#include "testsupport/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// Low, high and fallback. Low and fallback are both 0 here, so the cases with range -30 to 30 and
// fallback 1.5 are the ones that tell them apart.
constexpr InputRange kLever{0.0, 100.0, 0.0};

TEST(RecordInputs, a_value_that_is_not_finite_takes_the_fallback_and_a_finite_one_is_kept_in_range)
{
    struct Case
    {
        double value;
        InputRange range;
        double expected;
    } const cases[] = {
        {50.0, kLever, 50.0},
        {0.0, kLever, 0.0},
        {100.0, kLever, 100.0},
        {-1.0, kLever, 0.0},
        {1e308, kLever, 100.0},
        {-1e308, kLever, 0.0},
        {kNaN, kLever, 0.0},
        {kInf, kLever, 0.0},
        {-kInf, kLever, 0.0},
        {kNaN, {-30.0, 30.0, 1.5}, 1.5},
        {-31.0, {-30.0, 30.0, 1.5}, -30.0},
        {std::numeric_limits<double>::denorm_min(), kLever, std::numeric_limits<double>::denorm_min()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LimitInput(c.value, c.range), c.expected) << c.value;
        // The range check must hold exactly when limiting leaves the value unchanged. NaN compares
        // unequal to itself, so the right side is false for it too.
        EXPECT_EQ(IsFiniteWithin(c.value, c.range.low, c.range.high), LimitInput(c.value, c.range) == c.value)
            << c.value;
    }
}

// Converting a double beyond the int range directly is undefined behaviour, so such values
// saturate instead. The fraction is dropped towards zero: 2147483646.9 gives kMax - 1.
TEST(RecordInputs, only_a_double_within_the_int_range_keeps_its_whole_part)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case
    {
        double value;
        int expected;
    } const cases[] = {
        {0.0, 0},
        {99.9, 99},
        {-99.9, -99},
        {2147483646.9, kMax - 1},
        {2147483647.0, kMax},
        {2147483648.0, kMax},
        {-2147483648.0, kMin},
        {-2147483649.5, kMin},
        {1e308, kMax},
        {-1e308, kMin},
        {kInf, kMax},
        {-kInf, kMin},
        {kNaN, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TruncateToInt(c.value), c.expected) << c.value;
    }
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

TEST(RecordInputs, each_mended_or_refused_field_is_logged_once)
{
    ScratchFolder folder;
    LogFileClass::SetEnabled(true);
    auto opener = std::make_unique<LogFileClass>(folder.Path("log.txt").c_str());
    ASSERT_TRUE(LogFileClass::IsOpen());

    RecordInputCheck check("ThrottleBox");
    EXPECT_EQ(check.Limit(40.0, kLever, "lever 1", 0), 40.0);
    EXPECT_FALSE(check.HasReported(0));
    // The last argument numbers the field, and a field already reported stays quiet, so nine bad
    // inputs leave three log lines.
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(check.Limit(kNaN, kLever, "lever 1", 0), 0.0);
        EXPECT_EQ(check.Limit(250.0, kLever, "lever 2", 1), 100.0);
        EXPECT_FALSE(check.Accept(-kInf, -500.0, 16000.0, "altitude", 2));
    }
    // An earlier refusal does not stick: 300 is in range and is accepted although field 2 is
    // marked as reported.
    EXPECT_TRUE(check.Accept(300.0, -500.0, 16000.0, "altitude", 2));
    EXPECT_TRUE(check.HasReported(0));
    EXPECT_TRUE(check.HasReported(2));
    EXPECT_FALSE(check.HasReported(3));
    // A bit outside the set is mended all the same, and not logged.
    EXPECT_EQ(check.Limit(-5.0, kLever, "spare", 64), 0.0);
    EXPECT_FALSE(check.HasReported(64));

    LogFileClass::SetEnabled(false);
    opener->CloseLogFile();
    std::vector<std::string> lines = Lines(folder.Read("log.txt"));
    ASSERT_GE(lines.size(), 8u);
    // The first eight lines precede the check's own messages. The size assertion above keeps this
    // erase inside the vector.
    lines.erase(lines.begin(), lines.begin() + 8);
    const std::vector<std::string> expected = {
        "ThrottleBox: input lever 1 = nan ignored",
        "ThrottleBox: input lever 2 = 250 limited to its range",
        "ThrottleBox: input altitude = -inf refused",
    };
    EXPECT_EQ(lines, expected);
}

} // namespace
