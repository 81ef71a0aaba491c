/*
 * Checks the page's weight, fuel and centre of gravity (CG) parsers against tables of typed texts.
 * Most tests hand their table to Run, which calls the parser through Parse and compares
 * acceptance, value, scratchpad message and help text; parsers with two outputs have loops of
 * their own. SetUp fixes the limits and the kilogram option on which the expected figures rest,
 * and TearDown puts the shared page data back. Weights and limits are held in tonnes throughout,
 * and only the typed and printed figures change with UsePounds.
 */
#include "core/Units.h"
#include "mcdu/tests/McduParserFixture.h"

#include <functional>
#include <vector>

namespace {

using mcdu_test::ParseOutcome;

// No accepted entry here yields this figure, so an output that still holds it was not written.
constexpr double kUnset = -12345.0;

const char* const kNumberHelp = "Expected NN.N as entry";

// One entry: accepted with its value in tonnes (or percent), or refused with
// a scratchpad message and a help text ("" for none: refused silently).
struct Case
{
    const char* text;
    bool accepted;
    // Means nothing for a refused entry: Run then expects kUnset, not the 0.0 that Refuses and
    // Silent put here.
    double value;
    const char* message;
    const char* help;
};

Case Accepts(const char* text, double value)
{
    return {text, true, value, "", ""};
}
Case Refuses(const char* text, const char* message, const char* help)
{
    return {text, false, 0.0, message, help};
}
// The empty texts are compared like any others, so a parser that starts to report something for
// such an entry fails the case.
Case Silent(const char* text)
{
    return {text, false, 0.0, "", ""};
}

class WeightParsersTest : public mcdu_test::ParserFixture
{
protected:
    using Parser = std::function<bool(const char*, double&)>;

    void SetUp() override
    {
        ParserFixture::SetUp();
        m_savedPageData = CMcduBasePage::PageData();
        m_record->options.weightsInKilograms = 1;
        // This is a reference into the shared page data, so each assignment below takes effect at
        // once for the parsers. The copy for TearDown must therefore be taken before this point.
        WeightLimits& limits = CMcduBasePage::PageData().weightLimits;
        limits = WeightLimits{}; // the A330's
        limits.zfwMax = 182.0;
        limits.zfwMin = 112.0;
        limits.fuelMax = 111.0;
        limits.fuelMin = 5.0;
        limits.cgMax = 35.0;
        limits.cgMin = 8.0;
        limits.grossWeightMax = 251.0;
        limits.grossWeightMin = 112.0;
        limits.taxiFuelMax = 4.0;
        limits.taxiFuelMin = 0.0;
        limits.routeReserveMax = 20.0;
        limits.routeReserveMin = 0.0;
    }
    // The page data is reached through a static accessor and outlives the test object, so limits
    // left behind would reach later tests.
    void TearDown() override { CMcduBasePage::PageData() = m_savedPageData; }

    // The limits stay in tonnes. The zero fuel weight maximum of 182.0, for example, is then
    // printed as 401.241317, and a typed 402 is beyond it.
    void UsePounds() { m_record->options.weightsInKilograms = 0; }

    // Every case starts again from kUnset, so a value written by one entry cannot hide a missing
    // write in the next. The trace names the typed text in a failure, since all cases share these
    // few lines.
    void Run(const Parser& parser, const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            double value = kUnset;
            const ParseOutcome outcome = Parse([&] { return parser(c.text, value); });
            EXPECT_EQ(outcome.accepted, c.accepted);
            if (c.accepted) {
                // An accepted value may have been divided by the pounds factor, hence the
                // tolerance. An output that must stay untouched is compared exactly.
                EXPECT_NEAR(value, c.value, 1e-9);
            } else {
                EXPECT_EQ(value, kUnset);
            }
            EXPECT_EQ(outcome.message, c.message);
            EXPECT_EQ(outcome.help, c.help);
            // Holds for accepted entries too: a parser hands its result back through the output
            // argument and leaves storing it to the caller.
            EXPECT_TRUE(outcome.blockUnchanged);
        }
    }

private:
    McduPageData m_savedPageData{};
};

// With the kilogram option both conversions return their argument unchanged. In pounds one
// multiplies and the other divides by the same constant, so an entry that is converted and shown
// again comes back as typed.
TEST_F(WeightParsersTest, display_weights_follow_the_kilogram_option)
{
    EXPECT_DOUBLE_EQ(m_page.ToDisplayWeight(120.0), 120.0);
    EXPECT_DOUBLE_EQ(m_page.FromDisplayWeight(120.0), 120.0);
    UsePounds();
    EXPECT_DOUBLE_EQ(m_page.ToDisplayWeight(120.0), 120.0 * Units::kPoundsPerKilogramLegacy);
    EXPECT_DOUBLE_EQ(m_page.FromDisplayWeight(264.6), 264.6 / Units::kPoundsPerKilogramLegacy);
}

// The arguments are minimum, value and maximum, all in tonnes whatever the option, and both ends
// belong to the range. Only the message is converted: 200.0 against 182.0 reads 440.924524 against
// 401.241317.
TEST_F(WeightParsersTest, the_weight_range_test_prints_in_the_display_unit)
{
    UsePounds();
    mcdu_test::ExpectAccepted(Parse([&] { return m_page.CheckWeightRange(112.0, 112.0, 182.0); }));
    mcdu_test::ExpectAccepted(Parse([&] { return m_page.CheckWeightRange(112.0, 182.0, 182.0); }));
    mcdu_test::ExpectRefused(Parse([&] { return m_page.CheckWeightRange(112.0, 200.0, 182.0); }),
                             "OUT OF RANGE", "440.924524 Beyond Max value of 401.241317");
    mcdu_test::ExpectRefused(Parse([&] { return m_page.CheckWeightRange(112.0, 100.0, 182.0); }),
                             "OUT OF RANGE", "220.462262 below Min value of 246.917734");
}

// The slash is required and is tested before the number, so a bare 150.0 gets the help text that
// shows it. Both limits are themselves accepted, and a minus sign or a letter O among the digits
// is a format error, not a range error.
TEST_F(WeightParsersTest, zero_fuel_weight_after_a_slash)
{
    Run([this](const char* t, double& v) { return m_page.GetZfw(t, v); },
        {
            Accepts("/150.0", 150.0),
            Accepts("/182", 182.0),
            Accepts("/112", 112.0),
            Silent(""),
            Refuses("150.0", "FORMAT ERROR", "Expected /NN.N as entry"),
            Refuses("/15O", "FORMAT ERROR", kNumberHelp),
            Refuses("/", "FORMAT ERROR", kNumberHelp),
            Refuses("/-150", "FORMAT ERROR", kNumberHelp),
            Refuses("/182.01", "OUT OF RANGE", " 182.01 Beyond Max Weight range of 182.000000"),
            Refuses("/111.9", "OUT OF RANGE", " 111.90 Below min Weight range of 112.000000"),
        });
}

// The entry is converted before it is compared with the limits: 402 is about 182.3 tonnes and so
// above 182.0, and 240 is about 108.9 tonnes and so below 112.0.
TEST_F(WeightParsersTest, zero_fuel_weight_in_pounds_is_returned_in_tonnes)
{
    UsePounds();
    Run([this](const char* t, double& v) { return m_page.GetZfw(t, v); },
        {
            Accepts("/264.6", 264.6 / Units::kPoundsPerKilogramLegacy),
            Refuses("/402", "OUT OF RANGE", " 402.00 Beyond Max Weight range of 401.241317"),
            Refuses("/240", "OUT OF RANGE", " 240.00 Below min Weight range of 246.917734"),
        });
    // The table's expected value is worked out with the same constant that the page's conversions
    // follow. This plain figure also pins the constant itself: 264.6 divided by about 2.2046 is
    // 120.02.
    double zfw = 0.0;
    ASSERT_TRUE(m_page.GetZfw("/264.6", zfw));
    EXPECT_NEAR(zfw, 120.02, 0.005);
}

// The CG stands before the slash and the weight after it. Both are checked before either output is
// written, so a caller never receives half a pair, and when both are out of range only the CG is
// reported.
TEST_F(WeightParsersTest, zfw_cg_and_zfw_are_written_only_when_both_pass)
{
    // Run handles parsers with a single output, so the pairs need their own table and loop.
    struct PairCase
    {
        const char* text;
        bool accepted;
        const char* message;
        const char* help;
    };
    const PairCase cases[] = {
        {"25.0/150.0", true, "", ""},
        {"25.0", false, "", ""}, // no "/": not this parser's entry
        {"", false, "", ""},
        {"36.0/150.0", false, "OUT OF RANGE", "  36.00 Beyond Max Cg range of  35.00"},
        {"36.0/999", false, "OUT OF RANGE", "  36.00 Beyond Max Cg range of  35.00"}, // CG first
        {"7.5/150.0", false, "OUT OF RANGE", "   7.50 below min cg range of   8.00"},
        {"25.0/190", false, "OUT OF RANGE", " 190.00 Beyond Max Weight range of  182.00"},
        {"25.0/100", false, "OUT OF RANGE", " 100.00 Below Min Weight range of  112.00"},
        {"25,0/150", false, "FORMAT ERROR", kNumberHelp},
        {"25.0/", false, "FORMAT ERROR", kNumberHelp},
        {"/150", false, "FORMAT ERROR", kNumberHelp},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.text);
        double cg = kUnset;
        double zfw = kUnset;
        const ParseOutcome outcome = Parse([&] { return m_page.GetZfwCgAndZfw(c.text, cg, zfw); });
        EXPECT_EQ(outcome.accepted, c.accepted);
        // The expected figures are fixed because only one row is accepted. A second accepted row
        // with other numbers would need columns for them.
        EXPECT_EQ(cg, c.accepted ? 25.0 : kUnset);
        EXPECT_EQ(zfw, c.accepted ? 150.0 : kUnset);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.help, c.help);
        EXPECT_TRUE(outcome.blockUnchanged);
    }

    // Only the weight is converted: 420 is about 190.5 tonnes and is refused, while the CG of 25.0
    // is still measured against 8.0 to 35.0.
    UsePounds();
    double cg = kUnset;
    double zfw = kUnset;
    mcdu_test::ExpectRefused(Parse([&] { return m_page.GetZfwCgAndZfw("25.0/420", cg, zfw); }),
                             "OUT OF RANGE", " 420.00 Beyond Max Weight range of  401.24");
}

// This form takes no slash, so "/25" fails as a number. The limits 8 and 35 are accepted
// themselves.
TEST_F(WeightParsersTest, zero_fuel_weight_cg)
{
    Run([this](const char* t, double& v) { return m_page.GetZfwCg(t, v); },
        {
            Accepts("25.0", 25.0),
            Accepts("35", 35.0),
            Accepts("8", 8.0),
            Refuses("2A", "FORMAT ERROR", kNumberHelp),
            Refuses("/25", "FORMAT ERROR", kNumberHelp),
            Refuses("40", "OUT OF RANGE", "  40.00 Beyond Max Cg range of 35.000000"),
            Refuses("5", "OUT OF RANGE", "   5.00 Below Min Cg range of 8.000000"),
        });
}

TEST_F(WeightParsersTest, block_and_taxi_fuel)
{
    Run([this](const char* t, double& v) { return m_page.GetBlockFuel(t, v); },
        {
            Accepts("12.5", 12.5),
            Accepts("111", 111.0),
            Silent(""),
            Refuses("12,5", "FORMAT ERROR", kNumberHelp),
            Refuses("112", "OUT OF RANGE", " 112.00 Beyond Max Fuel Load of  111.00"),
            Refuses("4.9", "OUT OF RANGE", "   4.90 Below Min Fuel Load of    5.00"),
        });
    // The minimum is zero and zero is a valid entry. A minus sign already fails the reading of the
    // number, so -0.2 gets the format message and not a range message.
    Run([this](const char* t, double& v) { return m_page.GetTaxiFuel(t, v); },
        {
            Accepts("0.2", 0.2),
            Accepts("0", 0.0),
            Refuses("-0.2", "FORMAT ERROR", kNumberHelp),
            Refuses("4.5", "OUT OF RANGE", "   4.50 Beyond Max Taxi value of    4.00"),
        });
}

// The slash chooses the meaning: with it the entry is a percentage up to 15, without it a weight
// up to routeReserveMax. So "/16" is refused although 16 would pass as a weight. The 15 does not
// come from the limits in SetUp.
TEST_F(WeightParsersTest, route_reserve_as_a_percentage_or_a_weight)
{
    Run([this](const char* t, double& v) { return m_page.GetRouteReserve(t, v); },
        {
            Accepts("/5.0", 5.0),
            Accepts("/15", 15.0),
            Accepts("2.5", 2.5),
            Accepts("ABC", 0.0), // no format test: a text without a number counts 0
            Silent(""),
            Refuses("/16", "OUT OF RANGE", "Beyond Max value of 15.000000"),
            Refuses("25", "OUT OF RANGE", "25.000000 Beyond Max value of 20.000000"),
            // A reading that is no finite number would pass every range test.
            Refuses("NAN", "FORMAT ERROR", kNumberHelp),
            Refuses("/NAN", "FORMAT ERROR", kNumberHelp),
        });
}

// As with the route reserve, the slash chooses the range: a figure after it may reach 2.0, while a
// weight without it may reach 20.
TEST_F(WeightParsersTest, final_fuel_as_a_figure_or_a_weight)
{
    Run([this](const char* t, double& v) { return m_page.GetFinalFuel(t, v); },
        {
            Accepts("/0.5", 0.5),
            Accepts("/2.0", 2.0),
            Accepts("3.0", 3.0),
            Refuses("/2.1", "OUT OF RANGE", "Beyond Max value of 2.000000"),
            Refuses("21", "OUT OF RANGE", "Beyond Max value of 20.000000"),
            Refuses("NAN", "FORMAT ERROR", kNumberHelp),
        });
    // The form without a slash is a weight and is converted: 6.6 comes back as about 2.99 tonnes.
    UsePounds();
    Run([this](const char* t, double& v) { return m_page.GetFinalFuel(t, v); },
        {Accepts("6.6", 6.6 / Units::kPoundsPerKilogramLegacy)});
}

// A sensor mode sets the mode but still returns false without a message, so the return value alone
// does not tell a mode from a refusal: a caller has to look at the mode as well. The mode texts
// must match exactly, so a trailing blank or a repeated "/FF+FF" is refused, while the two orders
// of FF and FQ both give 0.
TEST_F(WeightParsersTest, fuel_on_board_takes_a_sensor_mode_or_a_figure)
{
    struct FobCase
    {
        const char* text;
        bool accepted;
        int mode; // -1: left as it was
        const char* message;
        const char* help;
    };
    const FobCase cases[] = {
        {"/FQ", false, 2, "", ""},
        {"/FF", false, 1, "", ""},
        {"/FF+FQ", false, 0, "", ""},
        {"/FQ+FF", false, 0, "", ""},
        {"/FX", false, -1, "FORMAT ERROR", "Expected /FQ or /FF or /FF+FQ or /FQ+FF as entry"},
        {"/FF+FF", false, -1, "FORMAT ERROR", "Expected /FQ or /FF or /FF+FQ or /FQ+FF as entry"},
        {"/FQ ", false, -1, "FORMAT ERROR", "Expected /FQ or /FF or /FF+FQ or /FQ+FF as entry"},
        {"50.5", true, -1, "", ""},
        {"5O", false, -1, "FORMAT ERROR", kNumberHelp},
        {"120", false, -1, "OUT OF RANGE", "Beyond Max value of 111.000000"},
        {"", false, -1, "", ""},
    };
    for (const FobCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The modes are 0, 1 and 2, so -1 shows that the parser left the argument alone.
        int mode = -1;
        double fuel = kUnset;
        const ParseOutcome outcome = Parse([&] { return m_page.GetFuelOnBoard(c.text, mode, fuel); });
        EXPECT_EQ(outcome.accepted, c.accepted);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(fuel, c.accepted ? 50.5 : kUnset);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.help, c.help);
        EXPECT_TRUE(outcome.blockUnchanged);
    }
}

// The two parsers want opposite forms: the gross weight refuses a leading slash and the CG demands
// one. Each has its own help text for the wrong form, and kNumberHelp is left for digits that
// cannot be read.
TEST_F(WeightParsersTest, gross_weight_and_slash_cg)
{
    Run([this](const char* t, double& v) { return m_page.GetGrossWeight(t, v); },
        {
            Accepts("200.0", 200.0),
            Refuses("/200", "FORMAT ERROR", "Expected NNN.N as entry"),
            Refuses("2OO", "FORMAT ERROR", kNumberHelp),
            Refuses("260", "OUT OF RANGE", " 260.00 Beyond Max Weight range of 251.000000"),
            Refuses("100", "OUT OF RANGE", " 100.00 Below min Weight range of 112.000000"),
        });
    Run([this](const char* t, double& v) { return m_page.GetSlashCg(t, v); },
        {
            Accepts("/25.5", 25.5),
            Refuses("25.5", "FORMAT ERROR", "Expected /NNN.N as entry"),
            Refuses("/2S", "FORMAT ERROR", kNumberHelp),
            Refuses("/36", "OUT OF RANGE", "  36.00 Beyond Max Cg range of   35.00"),
            Refuses("/7", "OUT OF RANGE", "  7.000 below min cg range of    8.00"),
        });
}

// The entry is weight first and CG second, but the outputs are passed as CG and then weight. Both
// are doubles, so swapped arguments would compile without complaint.
TEST_F(WeightParsersTest, gross_weight_and_cg_together)
{
    double cg = kUnset;
    double weight = kUnset;
    EXPECT_TRUE(m_page.GetGrossWeightAndCg("200.0/25.5", cg, weight));
    EXPECT_EQ(weight, 200.0);
    EXPECT_EQ(cg, 25.5);

    struct PairCase
    {
        const char* text;
        const char* message;
        const char* help;
    };
    const PairCase refused[] = {
        {"/25.5", "", ""}, // both parts must be there
        {"200.0/", "", ""},
        {"200.0", "", ""},
        {"260/25.5", "OUT OF RANGE", " 260.00 Beyond Max Weight range of 251.000000"},
        // The weight is good and the CG is not: neither is written.
        {"200.0/40", "OUT OF RANGE", "  40.00 Beyond Max Cg range of   35.00"},
        {"200.0/25/5", "FORMAT ERROR", kNumberHelp},
    };
    for (const PairCase& c : refused) {
        SCOPED_TRACE(c.text);
        // The two variables still hold 25.5 and 200.0 from the accepted entry above, so they are
        // set back before each row.
        cg = weight = kUnset;
        mcdu_test::ExpectRefused(Parse([&] { return m_page.GetGrossWeightAndCg(c.text, cg, weight); }),
                                 c.message, c.help);
        EXPECT_EQ(cg, kUnset);
        EXPECT_EQ(weight, kUnset);
    }
}

// These readers take the text from the record and put the result into the same record. Unlike the
// parsers, which leave their output alone, they write 0.0 on a refusal. Each refusal follows an
// accepted entry, so the zero has to replace a real value such as 150.0.
TEST_F(WeightParsersTest, field_readers_leave_zero_in_the_record_on_a_refusal)
{
    ScratchpadRecord record{};
    record.hasText = true;
    std::strcpy(record.text, "/150");
    EXPECT_TRUE(m_page.ReadZfwField(record));
    EXPECT_EQ(record.decimalValue, 150.0);
    std::strcpy(record.text, "/999");
    EXPECT_FALSE(m_page.ReadZfwField(record));
    EXPECT_EQ(record.decimalValue, 0.0);

    std::strcpy(record.text, "12.5");
    EXPECT_TRUE(m_page.ReadBlockFuelField(record));
    EXPECT_EQ(record.decimalValue, 12.5);
    std::strcpy(record.text, "12,5");
    EXPECT_FALSE(m_page.ReadBlockFuelField(record));
    EXPECT_EQ(record.decimalValue, 0.0);
}

// With both ends of the range at zero, 0 is still inside it and 0.1 is already beyond the maximum.
// Aircraft limits must therefore be in the page data before fuel can be entered.
TEST_F(WeightParsersTest, limits_left_unset_accept_only_zero)
{
    CMcduBasePage::PageData().weightLimits = WeightLimits{};
    Run([this](const char* t, double& v) { return m_page.GetBlockFuel(t, v); },
        {
            Accepts("0", 0.0),
            Refuses("0.1", "OUT OF RANGE", "   0.10 Beyond Max Fuel Load of    0.00"),
        });
}

} // namespace
