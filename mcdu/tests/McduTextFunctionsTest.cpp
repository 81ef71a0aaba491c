/*
 * Runs the functions of McduTextFunctions through inputs and expected results: character tests and
 * leading numbers of an entry text, splitting at slashes and blanks, truncation and rounding, and
 * the fixed-width texts for feet, flight levels and idents. Most tests hold a local table and loop
 * over it, naming the failing row in the output; the calls around the tables try null pointers,
 * zero sizes and buffers too small for the result. The tests share no changing state, so they can
 * run in any order. Several expected values pin edge behaviour on purpose, such as what an
 * overflowing number or a NaN turns into, and differ between functions that look alike.
 */
#include "mcdu/McduTextFunctions.h"
#include "core/Units.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

using namespace McduTextFunctions;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// ---- Character tests ----

TEST(McduTextChecks, character_tests_of_a_text)
{
    // The flags are read by position, in the order the members are declared. The row for "/34"
    // thus says that it starts with a slash, has a slash and has a single one, and that its slash
    // makes it neither all digits nor a decimal. Moving a member means moving a column in each
    // row.
    const struct
    {
        const char* text;
        bool empty, startsWithSlash, hasSlash, hasMinus, singleSlash, allDigits, decimal, originDestination;
    } cases[] = {
        {"", true, false, false, false, false, true, false, false},
        {"1234", false, false, false, false, false, true, true, false},
        {"12.5", false, false, false, false, false, false, true, false},
        {"/34", false, true, true, false, true, false, false, false},
        {"12/34", false, false, true, false, true, false, false, false},
        {"1/2/3", false, false, true, false, false, false, false, false},
        {"-5", false, false, false, true, false, false, false, false},
        {"EGLL/LFPG", false, false, true, false, true, false, false, true},
        {"EGLL/LFP1", false, false, true, false, true, false, false, false},
        {"EGLL/LFPg", false, false, true, false, true, false, false, false},
        {"EGLL//LFPG", false, false, true, false, false, false, false, false},
        {"EGLLLFPG", false, false, false, false, false, false, false, false},
        // Signs, decimals, blanks and a text longer than the scratchpad.
        {"+5", false, false, false, false, false, false, false, false},
        {"-12.5", false, false, false, true, false, false, false, false},
        {".", false, false, false, false, false, false, true, false},
        {"1.2.3", false, false, false, false, false, false, true, false},
        {"12 3", false, false, false, false, false, false, false, false},
        {"123456789012345678901234567890", false, false, false, false, false, true, true, false},
        {"EGLL/LFPG/", false, false, true, false, false, false, false, false},
        {" EGLL/LFPG", false, false, true, false, true, false, false, false},
    };
    for (const auto& c : cases) {
        // The marks around the text make an empty text or a leading blank visible in the failure
        // output.
        SCOPED_TRACE(std::string("text >") + c.text + "<");
        EXPECT_EQ(IsEmpty(c.text), c.empty);
        EXPECT_EQ(StartsWithSlash(c.text), c.startsWithSlash);
        EXPECT_EQ(HasSlash(c.text), c.hasSlash);
        EXPECT_EQ(HasMinus(c.text), c.hasMinus);
        EXPECT_EQ(HasSingleSlash(c.text), c.singleSlash);
        EXPECT_EQ(IsAllDigits(c.text), c.allDigits);
        EXPECT_EQ(IsDecimalText(c.text), c.decimal);
        EXPECT_EQ(IsOriginDestinationText(c.text), c.originDestination);
    }
    // These two have their null case here; the test below covers the other functions of the table.
    EXPECT_FALSE(HasSingleSlash(nullptr));
    EXPECT_FALSE(IsOriginDestinationText(nullptr));
}

// Null and "" agree for IsEmpty but not for IsAllDigits, which accepts "" in the table above and
// refuses null here.
TEST(McduTextChecks, a_null_text_is_empty_and_passes_no_other_test)
{
    EXPECT_TRUE(IsEmpty(nullptr));
    EXPECT_FALSE(StartsWithSlash(nullptr));
    EXPECT_FALSE(HasSlash(nullptr));
    EXPECT_FALSE(HasMinus(nullptr));
    EXPECT_FALSE(IsAllDigits(nullptr));
    EXPECT_FALSE(IsDecimalText(nullptr));
    EXPECT_FALSE(IsWhollyOf(nullptr, "0123456789"));
    EXPECT_FALSE(IsWhollyOf("", "0123456789")); // unlike IsAllDigits, an empty text is refused
    // An empty set of allowed characters admits nothing, so even one character fails.
    EXPECT_FALSE(IsWhollyOf("1", ""));
    // Membership alone counts, not order: "-+12" passes although it is not a well-formed number.
    EXPECT_TRUE(IsWhollyOf("-+12", "-+0123456789"));
}

TEST(McduTextChecks, leading_numbers_of_a_text)
{
    // Both readers take the number at the start and ignore what follows it. They part where the
    // syntax differs: "12.9" is 12 as a whole number because the point ends it. "1e999" is 1 as a
    // whole number because the letter ends it, but as a decimal it overflows and gives 0.0.
    const struct
    {
        const char* text;
        int whole;
        double decimal;
    } cases[] = {
        {"123", 123, 123.0},
        {"+12", 12, 12.0},
        {"-12", -12, -12.0},
        {"12.9", 12, 12.9},
        {".5", 0, 0.5},
        {"12AB", 12, 12.0},
        {" 7", 7, 7.0},
        {"", 0, 0.0},
        {"ABC", 0, 0.0},
        // Beyond the int range the whole number is limited to it.
        {"2147483647", INT_MAX, 2147483647.0},
        {"2147483648", INT_MAX, 2147483648.0},
        {"-2147483648", INT_MIN, -2147483648.0},
        {"999999999999999999999999", INT_MAX, 1e24},
        {"-999999999999999999999999", INT_MIN, -1e24},
        // No finite number reads as 0.
        {"NAN", 0, 0.0},
        {"1e999", 1, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text >") + c.text + "<");
        EXPECT_EQ(ReadWholeNumber(c.text), c.whole);
        EXPECT_DOUBLE_EQ(LeadingDecimal(c.text), c.decimal);
    }
    // Null reads as 0, the same as "" and "ABC", so a caller that must tell a missing number from
    // a typed 0 has to test the text first.
    EXPECT_EQ(ReadWholeNumber(nullptr), 0);
    EXPECT_EQ(LeadingDecimal(nullptr), 0.0);
}

// ---- Slash splitting ----

TEST(McduTextSlashes, split_at_the_first_slash_keeps_empty_parts_apart)
{
    // The result is 2 when there is text on both sides of the slash, 1 when a slash was found but
    // a side is empty, and 0 when there is none. Without a slash the whole text goes to the first
    // part. Later slashes stay in the second part: "1/2/3" gives "1" and "2/3".
    const struct
    {
        const char* text;
        int result;
        const char* first;
        const char* second;
    } cases[] = {
        {"12/34", 2, "12", "34"},
        {"/34", 1, "-", "34"},
        {"12/", 1, "12", "-"},
        {"1234", 0, "1234", "-"},
        {"", 0, "-", "-"},
        {"1/2/3", 2, "1", "2/3"},
        {"/", 1, "-", ""},
        {"-5/+3.5", 2, "-5", "+3.5"},
        // Only the first 24 characters count: the slash at the 24th ends the text.
        {"ABCDEFGHIJKLMNOPQRSTUVW/XYZ", 1, "ABCDEFGHIJKLMNOPQRSTUVW", "-"},
        {"ABCDEFGHIJKLMNOPQRSTUVWX/YZ", 0, "ABCDEFGHIJKLMNOPQRSTUVWX", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text >") + c.text + "<");
        // The dash tells a part that was left alone from one that was written as empty. "12/"
        // leaves the second buffer at "-", while "/" leaves the first at "-" and writes "" into
        // the second.
        char first[25] = "-";
        char second[25] = "-";
        EXPECT_EQ(SplitAtSlash(c.text, first, sizeof first, second, sizeof second), c.result);
        EXPECT_STREQ(first, c.first);
        EXPECT_STREQ(second, c.second);
    }
    // Each part is bounded by its own buffer.
    char first[3] = "-";
    char second[4] = "-";
    // Cutting a part does not change the result: it is still 2, although three bytes hold just
    // "AB" and four hold "GHI". A caller cannot learn of the cut from the return value.
    EXPECT_EQ(SplitAtSlash("ABCDEF/GHIJKL", first, sizeof first, second, sizeof second), 2);
    EXPECT_STREQ(first, "AB");
    EXPECT_STREQ(second, "GHI");
    EXPECT_EQ(SplitAtSlash(nullptr, first, sizeof first, second, sizeof second), 0);
}

TEST(McduTextSlashes, slash_part_before_or_after_the_first_slash)
{
    // The last argument picks the side: true for the part before the first slash, false for the
    // part after it. Without a slash, or with a null text, the function returns false and the
    // buffer keeps what it held.
    char part[25] = "-";
    EXPECT_FALSE(GetSlashPart(part, "1234", sizeof part, true));
    EXPECT_STREQ(part, "-");
    EXPECT_FALSE(GetSlashPart(part, nullptr, sizeof part, true));
    EXPECT_STREQ(part, "-");
    EXPECT_TRUE(GetSlashPart(part, "12/34/5", sizeof part, true));
    EXPECT_STREQ(part, "12");
    EXPECT_TRUE(GetSlashPart(part, "12/34/5", sizeof part, false));
    EXPECT_STREQ(part, "34/5");
    // An empty part before the slash counts as found and is written as "", whereas SplitAtSlash
    // leaves its first buffer alone for such a text.
    EXPECT_TRUE(GetSlashPart(part, "/5", sizeof part, true));
    EXPECT_STREQ(part, "");
    char small[3];
    // A part too long for the buffer is cut and still reported as found.
    EXPECT_TRUE(GetSlashPart(small, "ABCD/EFGH", sizeof small, false));
    EXPECT_STREQ(small, "EF");
    EXPECT_TRUE(GetSlashPart(small, "ABCD/EFGH", sizeof small, true));
    EXPECT_STREQ(small, "AB");
}

TEST(McduTextSlashes, slash_fields_skip_empty_fields)
{
    // The index counts the fields that hold text, from 0. In "/34" the field at index 0 is
    // therefore "34" and index 1 is not found; in "1//2" index 1 is "2". A position typed by the
    // pilot is lost when a field before it is empty.
    const struct
    {
        const char* text;
        int index;
        bool found;
        const char* field;
    } cases[] = {
        {"12/34", 1, true, "34"},
        {"12/34", 0, true, "12"},
        {"/34", 0, true, "34"},
        {"/34", 1, false, ""},
        {"12/34", -1, false, ""},
        {"12/34", 2, false, ""},
        {"/", 0, false, ""},
        {"", 0, false, ""},
        {"1//2", 1, true, "2"},
        {"12/-3.5", 1, true, "-3.5"},
        // Only the first 24 characters are split: the twelfth field is cut off.
        {"1/2/3/4/5/6/7/8/9/10/11/12", 10, true, "11"},
        {"1/2/3/4/5/6/7/8/9/10/11/12", 11, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text >") + c.text + "< index " + std::to_string(c.index));
        char field[25] = "";
        EXPECT_EQ(GetSlashFieldText(c.text, field, sizeof field, c.index), c.found);
        EXPECT_STREQ(field, c.field);
        // The preset shows that a failed read leaves the caller's value as it was, so a default
        // set beforehand survives.
        double value = -1.0;
        EXPECT_EQ(GetSlashFieldDouble(c.text, value, c.index), c.found);
        if (c.found)
            EXPECT_DOUBLE_EQ(value, std::atof(c.field));
        else
            EXPECT_EQ(value, -1.0);
    }
    char small[3];
    EXPECT_TRUE(GetSlashFieldText("1/ABCDE", small, sizeof small, 1));
    EXPECT_STREQ(small, "AB");
    double value = 0.0;
    // Characters after the number are ignored, so "62.5X" is found and reads as 62.5.
    EXPECT_TRUE(GetSlashFieldDouble("/62.5X", value, 0));
    EXPECT_DOUBLE_EQ(value, 62.5);
    // The field exists in both calls; a null buffer or a size of 0 is what makes them fail.
    EXPECT_FALSE(GetSlashFieldText("1/2", nullptr, 4, 0));
    EXPECT_FALSE(GetSlashFieldText("1/2", small, 0, 0));
}

TEST(McduTextSlashes, split_fields_and_tokens_count_a_text_without_a_token_as_none)
{
    // The long row is cut after 24 characters: nine single digits with their slashes take 18,
    // "10/" and "11/" take six more, so "12" is not seen and 11 fields remain.
    const struct
    {
        const char* text;
        int fields;
    } cases[] = {
        {"", 0}, {"/", 0}, {"//", 0}, {"A", 1}, {"A//B/", 2}, {"1/2/3/4/5/6/7/8/9/10/11/12", 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text >") + c.text + "<");
        char local[kScratchpadTextSize];
        char* fields[kSlashFieldCapacity] = {};
        EXPECT_EQ(SplitSlashFields(local, c.text, fields), c.fields);
        // The entry after the last field is null, so a caller can walk the array without the
        // count. The row with 11 fields needs at least 12 entries here.
        EXPECT_EQ(fields[c.fields], nullptr);
    }
    char text[] = "  ";
    char* tokens[4] = {};
    EXPECT_EQ(SplitTokens(text, " ", tokens, 4), 0);
    char words[] = "A B C D E";
    // A capacity of 4 leaves room for three tokens; D and E are dropped without a sign in the
    // result.
    EXPECT_EQ(SplitTokens(words, " ", tokens, 4), 3); // the last entry holds the null
    EXPECT_STREQ(tokens[2], "C");
    EXPECT_EQ(tokens[3], nullptr);
}

// ---- Truncation and rounding ----

TEST(McduTextRounding, truncation_toward_zero_gives_zero_for_what_an_int_cannot_hold)
{
    // The two ends of the int range count as out of range as well: 2147483646.9 still truncates to
    // 2147483646, but 2147483647.0 and -2147483648.0 give 0. A result of 0 thus does not prove
    // that the value was near zero.
    const struct
    {
        double value;
        int expected;
    } cases[] = {
        {1.9, 1},
        {-1.9, -1},
        {0.5, 0},
        {-0.5, 0},
        {2147483646.9, 2147483646},
        {2147483647.0, 0},
        {-2147483647.9, -2147483647},
        {-2147483648.0, 0},
        {1e300, 0},
        {std::nan(""), 0},
        {kInfinity, 0},
        {-kInfinity, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncatedInt(c.value), c.expected) << c.value;
}

TEST(McduTextRounding, a_half_added_then_truncated_to_the_multiple)
{
    // The half added is half a unit, not half a step. 1239.4 becomes 1239.9, which holds 123 whole
    // tens and gives 1230; 1239.5 becomes 1240 and stays 1240. The sign of the step does not
    // matter, and a value too large for an int or a NaN gives 0.
    const struct
    {
        double x;
        double step;
        int expected;
    } cases[] = {
        {1234.4, 10.0, 1230},   {1239.4, 10.0, 1230},    {1239.5, 10.0, 1240},
        {-1234.4, 10.0, -1230}, {1234.0, -10.0, 1230},   {12.0, 2.5, 12}, // 12.5, truncated again to an int
        {1e12, 10.0, 0},        {std::nan(""), 10.0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundToMultiple(c.x, c.step), c.expected) << c.x << " step " << c.step;
    EXPECT_EQ(RoundToMultiple(1234.0, 0.0), 0); // no division by zero

    // The same rule holds with a step of 50: 74.9 becomes 75.4 and falls back to 50 rather than
    // going to the nearer 100. For negative values the half still adds upward, so -50.5 becomes
    // -50.0 and gives -50.
    const struct
    {
        double x;
        int expected;
    } fifties[] = {
        {0.0, 0}, {49.4, 0}, {49.5, 50}, {74.9, 50}, {99.5, 100}, {-0.6, 0}, {-50.5, -50}, {1e12, 0},
    };
    for (const auto& c : fifties)
        EXPECT_EQ(RoundToFifty(c.x), c.expected) << c.x;
}

// ---- Number formats ----

TEST(McduTextFormats, feet_texts_are_five_characters_with_a_fixed_units_zero)
{
    // The value is held between 0 and 99990 and its units digit is replaced by 0, not rounded: 35
    // shows as 30 and 9 as 0. Shorter numbers are padded with blanks on the left to keep the
    // column width.
    struct Case
    {
        int feet;
        const char* expected;
    };
    const Case cases[] = {{12345, "12340"},  {5000, " 5000"},    {35, "   30"},     {0, "    0"},
                          {-200, "    0"},   {9, "    0"},       {10, "   10"},     {99999, "99990"},
                          {100000, "99990"}, {INT_MAX, "99990"}, {INT_MIN, "    0"}};
    for (const Case& c : cases) {
        char text[10];
        FormatFeet(text, sizeof text, c.feet);
        EXPECT_STREQ(text, c.expected) << c.feet;
    }
    char small[4];
    // The size counts the terminator, so four bytes take the first three characters of "12340".
    FormatFeet(small, sizeof small, 12345);
    EXPECT_STREQ(small, "123");
    char one[1] = {'X'};
    FormatFeet(one, sizeof one, 12345);
    EXPECT_EQ(one[0], '\0');
    char untouched[2] = "X";
    FormatFeet(untouched, 0, 12345);
    EXPECT_STREQ(untouched, "X");
    // There is no expectation to check; returning without a crash is the test.
    FormatFeet(nullptr, 10, 12345); // nothing to write into
}

TEST(McduTextFormats, altitudes_above_the_transition_altitude_show_as_flight_levels)
{
    // The altitudes are in metres, and 1828.8 m is 6000 ft. An altitude equal to the transition
    // altitude still shows in feet; it has to be greater to show as a flight level. So 1e30 takes
    // the FL form with a level of 0, while NaN, which is greater than nothing, takes the feet
    // form.
    struct Case
    {
        double altitude; // m
        double transition;
        const char* expected;
    };
    const Case cases[] = {
        {35000 * Units::kFootLegacy, 1828.8, "FL350"},
        {1000.0, 1828.8, " 3280"},
        {0.0, 1828.8, "    0"},
        {1828.8, 1828.8, " 6000"},
        // Feet to the nearest foot, halves up; then the tens or the hundreds truncated.
        {19.6 * Units::kFootLegacy, 1828.8, "   20"},
        {19.4 * Units::kFootLegacy, 1828.8, "   10"},
        {35099.6 * Units::kFootLegacy, 1828.8, "FL351"},
        {35099.4 * Units::kFootLegacy, 1828.8, "FL350"},
        {1e30, 1828.8, "FL000"},
        {std::nan(""), 1828.8, "    0"},
    };
    for (const Case& c : cases) {
        char text[10];
        FormatAltitudeAbove(text, sizeof text, c.altitude, c.transition);
        EXPECT_STREQ(text, c.expected) << c.altitude;
    }
    char small[4];
    FormatAltitudeAbove(small, sizeof small, 35000 * Units::kFootLegacy, 1828.8);
    EXPECT_STREQ(small, "FL3");
    FormatAltitudeAbove(small, sizeof small, 5000 * Units::kFootLegacy, 1828.8);
    EXPECT_STREQ(small, " 50");
}

TEST(McduTextFormats, flight_level_text_truncates_and_stays_inside_its_buffer)
{
    char text[6];
    FormatFlightLevel(text, sizeof text, 39000 * Units::kFootLegacy);
    EXPECT_STREQ(text, "FL390");
    // 3999 ft is 39 whole hundreds, so the level is 039 and not 040.
    FormatFlightLevel(text, sizeof text, 3999 * Units::kFootLegacy);
    EXPECT_STREQ(text, "FL039");
    // FL214 is what a limit at INT_MAX gives: 2147483647 ft is level 21474836, and the six-byte
    // buffer keeps its first three digits. FormatAltitudeAbove turns the same input into FL000.
    FormatFlightLevel(text, sizeof text, 1e30);
    EXPECT_STREQ(text, "FL214");
    FormatFlightLevel(text, sizeof text, std::nan(""));
    EXPECT_STREQ(text, "FL000");
    // Here the feet are not rounded first, so 35099.9 ft stays at 350; FormatAltitudeAbove already
    // shows FL351 for 35099.6 ft.
    FormatFlightLevel(text, sizeof text, 35099.9 * Units::kFootLegacy);
    EXPECT_STREQ(text, "FL350");
    char small[4];
    FormatFlightLevel(small, sizeof small, 39000 * Units::kFootLegacy);
    EXPECT_STREQ(small, "FL3");
}

TEST(McduTextFormats, an_ident_keeps_nine_characters)
{
    // CopyIdent is given no size, so the destination needs room for nine characters and the
    // terminator. The filling of X shows how far it writes.
    char ident[12] = "XXXXXXXXXXX";
    CopyIdent(ident, "ABCDEFGHIJKL");
    EXPECT_STREQ(ident, "ABCDEFGHI");
    CopyIdent(ident, "EGLL");
    EXPECT_STREQ(ident, "EGLL");
    EXPECT_EQ(ident[9], '\0'); // the rest of the ten is cleared
    EXPECT_EQ(ident[10], 'X'); // and nothing beyond them is written
}

} // namespace
