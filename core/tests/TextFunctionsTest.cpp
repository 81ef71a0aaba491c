/*
 * Checks the text helpers: bounded copying and formatting, in-place editing, small tests and
 * conversions, position and time formats, tokenisers and path handling. Most cases use buffers
 * barely large enough or too small, often filled with 'x' first so that a stray write or a lacking
 * terminator shows. Expected texts are written out by hand. Editing and tokenising change the text
 * they are given, so those cases work on writable arrays and not on literals.
 */
#include "core/TextFunctions.h"
#include "core/MathConstants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(BoundedCopy, keeps_size_minus_one_characters_and_zero_fills)
{
    char buffer[8];
    std::memset(buffer, 'x', sizeof(buffer));
    // The size counts the terminator: 5 leaves room for four characters. The destination is
    // returned, so a null result signals a refused call.
    EXPECT_EQ(BoundedCopy(buffer, "abcdefghij", 5), buffer);
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_EQ(buffer[5], 'x'); // nothing written past size

    std::memset(buffer, 'x', sizeof(buffer));
    BoundedCopy(buffer, "ab", 6);
    EXPECT_STREQ(buffer, "ab");
    // The rest of the given size is cleared, not just the byte after the text, so no old
    // characters remain in a fixed-width field.
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(buffer[i], '\0');

    EXPECT_EQ(BoundedCopy(nullptr, "a", 4), nullptr);
    EXPECT_EQ(BoundedCopy(buffer, nullptr, 4), nullptr);
    EXPECT_EQ(BoundedCopy(buffer, "a", -1), nullptr);
    // A marker in the first byte shows that size 0 writes nothing at all, not even a terminator.
    buffer[0] = 'q';
    BoundedCopy(buffer, "a", 0);
    EXPECT_EQ(buffer[0], 'q');
}

TEST(BoundedCopy, the_bounded_copies_never_run_past_their_buffer)
{
    char small[6];
    std::memset(small, 'x', sizeof(small));
    // No capacity is passed, so it has to come from the array's type; a plain pointer would not
    // carry it. Here n counts characters without the terminator, unlike the size of BoundedCopy: 3
    // keeps "abc".
    CopyTextN(small, "abcdefghij", 8); // n larger than the buffer: cut at capacity
    EXPECT_STREQ(small, "abcde");
    CopyTextN(small, "abcdefghij", 3);
    EXPECT_STREQ(small, "abc");

    char twenty[21];
    CopyUpTo20(twenty, "0123456789012345678901234");
    EXPECT_STREQ(twenty, "01234567890123456789");
    char four[4];
    // The limit is the smaller of 20 and the room in the array, here three characters and a
    // terminator.
    CopyUpTo20(four, "0123456789");
    EXPECT_STREQ(four, "012");
}

TEST(BoundedFormat, keeps_size_minus_one_and_returns_a_negative_count_when_cut)
{
    char buffer[16];
    std::memset(buffer, 'x', sizeof(buffer));
    // The negative result reports the cut, yet the buffer still holds a terminated text that can
    // be shown.
    EXPECT_LT(BoundedFormat(buffer, 8, "%s", "01234567890123456789"), 0);
    EXPECT_STREQ(buffer, "0123456");
    EXPECT_EQ(BoundedFormat(buffer, 8, "%d", 42), 2);
    EXPECT_STREQ(buffer, "42");
    EXPECT_EQ(BoundedFormat(buffer, 8, "%s", "01234567"), 8); // exactly size: counted, cut to 7
    EXPECT_STREQ(buffer, "0123456");
    EXPECT_EQ(BoundedFormat(nullptr, 8, "%d", 1), 0);
}

TEST(BoundedFormat, raw_form_is_bounded_by_the_buffer_as_well)
{
    char buffer[6];
    std::memset(buffer, 'x', sizeof(buffer));
    // The third argument counts characters and leaves the terminator out: with 3, "abcdef" becomes
    // "abc", where the size 3 of the other form would keep two.
    EXPECT_EQ(BoundedFormatRaw(buffer, sizeof(buffer), 3, "%s", "ab"), 2);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_LT(BoundedFormatRaw(buffer, sizeof(buffer), 3, "%s", "abcdef"), 0);
    EXPECT_STREQ(buffer, "abc");
    // A size beyond the buffer (the old calling convention's fault) stays inside it.
    EXPECT_LT(BoundedFormatRaw(buffer, sizeof(buffer), 100, "%s", "abcdefghijkl"), 0);
    // Of the 100 characters allowed, the six-byte buffer leaves five and the terminator.
    EXPECT_STREQ(buffer, "abcde");
}

TEST(TextEditing, edits_in_place)
{
    char t[64];
    BoundedCopy(t, "line one\nline two", sizeof(t));
    // Everything from the line break on goes, including the second line.
    EXPECT_STREQ(StripNewLine(t), "line one");
    BoundedCopy(t, "a\t", sizeof(t));
    StripTrailingTab(t);
    EXPECT_STREQ(t, "a");
    // Tabs are not skipped. The function returns a position inside the text and moves nothing,
    // which is why a literal can be passed.
    EXPECT_STREQ(SkipLeadingSpaces("  \tx"), "\tx");
    BoundedCopy(t, " a b  c ", sizeof(t));
    EXPECT_STREQ(RemoveSpaces(t), "abc");
    BoundedCopy(t, "   ", sizeof(t));
    // A text of nothing but spaces has no last character to stop at, so the trim has to end at the
    // start of the buffer.
    TrimTrailingSpaces(t);
    EXPECT_STREQ(t, "");
    BoundedCopy(t, "a\t\t\tb\tc", sizeof(t));
    CollapseTabs(t);
    EXPECT_STREQ(t, "a\tb\tc");
    BoundedCopy(t, "a,,,b", sizeof(t));
    CollapseRepeats(t, ',');
    EXPECT_STREQ(t, "a,b");
    BoundedCopy(t, "EGLL LFPG", sizeof(t));
    ReplaceWithUnderscore(t, ' ');
    EXPECT_STREQ(t, "EGLL_LFPG");
    BoundedCopy(t, " A B \nrest", sizeof(t));
    // Cuts at the line break and also drops the spaces, inner ones included.
    CompactLine(t);
    EXPECT_STREQ(t, "AB");
    BoundedCopy(t, "KEY=VALUE", sizeof(t));
    EXPECT_STREQ(TruncateAtChar(t, '='), "KEY");
    BoundedCopy(t, "a\tb", sizeof(t));
    EXPECT_STREQ(TabsToSpaces(t), "a b");
    EXPECT_EQ(TabsToSpaces(nullptr), nullptr);
    BoundedCopy(t, "1,000,000", sizeof(t));
    RemoveChar(t, ',');
    EXPECT_STREQ(t, "1000000");
    // The space within the quotes belongs to the path and survives, while those around '=' and ';'
    // go.
    BoundedCopy(t, "Path = \"C:\\My Data\" ; x", sizeof(t));
    RemoveSpacesOutsideQuotes(t);
    EXPECT_STREQ(t, "Path=\"C:\\My Data\";x");
}

TEST(TextEditing, carriage_return_drop_ends_only_a_desktop_line_end_and_takes_a_null_text)
{
    const struct
    {
        // Just the pair "\r\n" is shortened. The empty and one-character lines have no character
        // before their last one, so a look at the last two must check the length first.
        const char* line;
        const char* expected;
    } cases[] = {{"a\r\n", "a\n"}, {"\r\n", "\n"}, {"a\r", "a\r"}, {"a\n", "a\n"}, {"\n", "\n"}, {"", ""}};
    for (const auto& c : cases) {
        char t[8];
        BoundedCopy(t, c.line, sizeof(t));
        DropCarriageReturn(t);
        EXPECT_STREQ(t, c.expected);
    }
    DropCarriageReturn(nullptr); // nothing, as for every editing function
}

TEST(TextEditing, replace_and_remove_substrings_stay_inside_the_destination)
{
    char out[64];
    ReplaceAll("a-b-c", out, "-", "--");
    EXPECT_STREQ(out, "a--b--c");
    char small[6];
    // The cut may fall inside a replacement: the full result starts "a==b==c", and five characters
    // of it fit.
    ReplaceAll("a-b-c-d-e", small, "-", "==");
    EXPECT_STREQ(small, "a==b=");
    RemoveSubstring("EGLL_LFPG_ABC1.Flp", out, ".Flp");
    EXPECT_STREQ(out, "EGLL_LFPG_ABC1");
    RemoveSubstring("abc", out, "x");
    EXPECT_STREQ(out, "abc");
    // The limit applies to the result and not to the source. Cutting the source to five characters
    // first would give "acde".
    RemoveSubstring("abcdefgh", small, "b");
    EXPECT_STREQ(small, "acdef");
}

TEST(TextTests, tests_and_conversions)
{
    EXPECT_EQ(GetMaxTextLength(), 1024);
    EXPECT_TRUE(IsEmptyText(""));
    // A null text does not count as empty, so a false result does not mean there is a text to
    // read.
    EXPECT_FALSE(IsEmptyText(nullptr));
    EXPECT_FALSE(IsEmptyText("a"));
    // Spaces are ignored but underscores are not: "Z AXIS" compares as "ZAXIS".
    EXPECT_FALSE(MatchIgnoringSpaces("Z AXIS", "Z_AXIS"));
    EXPECT_TRUE(MatchIgnoringSpaces("SLDR _1", "SLDR_1"));
    EXPECT_FALSE(MatchIgnoringSpaces("abc", "ABC"));
    EXPECT_FALSE(MatchIgnoringSpaces(nullptr, "a"));
    EXPECT_TRUE(ContainsAnyChar("N51/W002", "/"));
    EXPECT_FALSE(ContainsAnyChar("N51W002", "/-"));
    EXPECT_EQ(TextToKey(""), 0);
    EXPECT_EQ(TextToKey(nullptr), 0);
    // The first four characters fill the key from its highest byte down, and a shorter text leaves
    // the low bytes zero. In the next case the characters after the fourth are added with weight
    // one.
    EXPECT_EQ(TextToKey("AB"), 'A' * 16777216 + 'B' * 65536);
    EXPECT_EQ(TextToKey("ABCDEF"), 'A' * 16777216 + 'B' * 65536 + 'C' * 256 + 'D' + 'E' + 'F');
    EXPECT_EQ(BoolToChar(true), 'T');
    EXPECT_EQ(BoolToChar(false), 'F');
}

TEST(TextTests, parse_hex)
{
    // Digits may follow a "0x" found further along, as in "id 0xA0". A bad digit or too long a
    // text gives -1, whereas an empty or null text gives 0 and cannot be told from a real zero.
    struct Case
    {
        const char* text;
        int value;
    } cases[] = {{"0x1F", 31},
                 {"1G", -1},
                 {"ff", 255},
                 {"id 0xA0", 160},
                 {"", 0},
                 {"0123456789012345678", -1},
                 {"7FFFFFFF", 0x7FFFFFFF}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseHex(c.text), c.value) << c.text;
    EXPECT_EQ(ParseHex(nullptr), 0);
}

// The latitude, longitude and time formats against worked examples.
TEST(TextFormats, match_the_worked_examples)
{
    char b[32];
    struct Case
    {
        // Holds its own copy of the text, because the formats share the buffer b and the whole
        // list is built before the first comparison.
        std::string got;
        const char* expected;
    };
    // Kind 0 takes N or S and kind 1 takes E or W. For 185430 seconds, 51 * 3600 leaves 1830,
    // which is 30 minutes and 30 seconds.
    auto lat = [&](double arcsec, int kind) {
        FormatLatLonArcSeconds(b, arcsec, kind);
        return std::string(b);
    };
    // An unknown kind still prints the value, with '?' for the hemisphere. 51.4775 degrees are
    // 185319 seconds, so 51:28:39.
    auto deg = [&](double d, int kind) { return std::string(FormatLatLonDegrees(b, d, kind)); };
    // Minutes are cut to one decimal, not rounded: 0.4614 * 60 = 27.684 prints as 27.6. Degrees
    // outside the range give an empty text.
    auto mcdu = [&](double d, int kind) {
        FormatLatLonMcdu(b, d, kind);
        return std::string(b);
    };
    // The letter comes from the sign of the full value, so -0.4614 stays west although its whole
    // degrees are 0.
    auto whole = [&](double d, int kind) {
        FormatLatLonWholeDegrees(b, d, kind);
        return std::string(b);
    };
    auto first = [&](double d, bool latitude) {
        FormatLatLonHemisphereFirst(b, d, latitude);
        return std::string(b);
    };
    auto signedDms = [&](double arcsec) {
        FormatSignedDegMinSec(b, arcsec);
        return std::string(b);
    };
    auto hms = [&](double s) {
        FormatHoursMinSec(b, s);
        return std::string(b);
    };
    auto degMin = [&](double arcsec) {
        FormatDegMinDecimal(b, arcsec);
        return std::string(b);
    };
    auto utc = [&](std::time_t t) {
        FormatUtcHoursMinutes(b, t);
        return std::string(b);
    };
    // The axis numbers run opposite to the kinds above: here 0 is the longitude and 1 the
    // latitude.
    auto axis = [&](double arcsec, int a) {
        FormatArcSecondsByAxis(b, arcsec, a);
        return std::string(b);
    };
    auto rad = [&](double r, int kind) {
        FormatLatLonRadians(b, r, kind);
        return std::string(b);
    };
    Case cases[] = {
        {std::string(FormatFixed(3.14159, 2)), "      3.14"},
        {std::string(FormatFixed(2.0, 9)), "   2.00000"},
        {hms(3725.5), "    1: 2: 5.50000"},
        {signedDms(3723), "+001:02:03"},
        {signedDms(-3723), "-001:02:03"},
        {lat(185430, 0), "N051:30:30"},
        {lat(-185430, 0), "S051:30:30"},
        {lat(-1661.0, 1), "W000:27:41"},
        {axis(185430, 0), "E051:30:30"},
        {axis(185430, 1), "N051:30:30"},
        {deg(51.4775, 0), "N051:28:39"},
        {deg(51.4775, 7), "?051:28:39"},
        {rad(51.4775 / MathConstants::kRadToDeg, 0), "N051:28:39"},
        {degMin(185400), " +51:30.000"},
        {mcdu(51.4775, 0), "5128.6N"},
        {mcdu(-0.4614, 1), "00027.6W"},
        {mcdu(-33.9461, 0), "3356.7S"},
        {mcdu(400, 0), ""},
        {whole(51.4775, 0), "51N"},
        {whole(-0.4614, 1), "000W"},
        {whole(-361, 1), ""},
        {first(51.4775, true), "N5128.6"},
        {first(-0.4614, false), "W00027.6"},
        {first(360.5, true), ""},
        {utc(0), "00:00"},
        {utc(86399), "23:59"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

// Seconds that round to 60 carry into the minutes, and minutes into degrees
// and hours, instead of printing 60.
TEST(TextFormats, sixty_seconds_carry_into_the_minutes)
{
    char b[32];
    // Rounding has to come before the split into fields. 185999.6 becomes 186000, which divides
    // into 51, 40 and 0; split first, it leaves 59.6 seconds, which would print as 60.
    FormatLatLonArcSeconds(b, 185999.6, 0);
    EXPECT_STREQ(b, "N051:40:00");
    FormatLatLonArcSeconds(b, 187199.7, 0); // 51:59:59.7
    EXPECT_STREQ(b, "N052:00:00");
    // The size is rounded and carried without its sign, which ends up in the letter alone.
    FormatLatLonDegrees(b, -(51.0 + 39.0 / 60 + 59.8 / 3600), 1);
    EXPECT_STREQ(b, "W051:40:00");
    FormatHoursMinSec(b, 3599.9999999);
    EXPECT_STREQ(b, "    1: 0: 0.00000");
    // The carry happens at the printed precision: 59.99999 minutes are 60.000 to three decimals,
    // so the degrees go up to 52.
    FormatDegMinDecimal(b, 3600 * 51 + 59.99999 * 60);
    EXPECT_STREQ(b, " +52:0.000");
}

TEST(TextFormats, utc_time_is_always_five_characters)
{
    char b[16];
    std::memset(b, 'x', sizeof(b));
    FormatUtcHoursMinutes(b, 1000000000);
    EXPECT_EQ(std::strlen(b), 5u);
    std::memset(b, 'x', sizeof(b));
    // Such a time may not convert to a calendar date, but the text must keep its width and its
    // colon for the displays that rely on five characters.
    FormatUtcHoursMinutes(b, static_cast<std::time_t>(1e18)); // beyond the calendar
    EXPECT_STREQ(b, "xx:xx");
}

TEST(TextFormats, formats_stay_inside_a_small_buffer)
{
    char b[8];
    std::memset(b, 'x', sizeof(b));
    // This form takes the capacity as an argument. The hours alone need six digits here, so the
    // text is cut to seven characters and terminated.
    FormatHoursMinSec(b, sizeof(b), 1e9);
    EXPECT_EQ(std::strlen(b), 7u);
    char four[4];
    FormatLatLonMcdu(four, 51.4775, 0);
    EXPECT_STREQ(four, "512");
}

TEST(Tokenisers, split_fields_keeps_empty_fields)
{
    char t[] = "a|b||c";
    char* f[8];
    // The fields point into t, whose separators are overwritten with terminators; they stay valid
    // as long as t does.
    ASSERT_EQ(SplitFields(t, "|", f), 4);
    EXPECT_STREQ(f[0], "a");
    EXPECT_STREQ(f[1], "b");
    EXPECT_STREQ(f[2], "");
    EXPECT_STREQ(f[3], "c");

    char empty[] = "";
    // An empty text is one empty field, so the count is at least one for such input and f[0] can
    // be read.
    EXPECT_EQ(SplitFields(empty, "|", f), 1);
    EXPECT_STREQ(f[0], "");

    char n[] = "a|b|c|d";
    // The limit 2 counts the separators that are split, so up to three fields result and the last
    // keeps the remainder whole.
    ASSERT_EQ(SplitFieldsN(n, "|", f, 2), 3);
    EXPECT_STREQ(f[2], "c|d");

    char many[] = "1|2|3|4|5|6";
    char* three[3];
    ASSERT_EQ(SplitFields(many, "|", three), 3); // bounded by the array
    EXPECT_STREQ(three[2], "3|4|5|6");
}

TEST(Tokenisers, tokenise_skips_runs_of_separators)
{
    char t[] = "  a  b ";
    char* tok[8];
    // The separators at both ends and the double space make no empty tokens. A null pointer closes
    // the list and is not in the count.
    ASSERT_EQ(Tokenise(t, " ", tok), 2);
    EXPECT_STREQ(tok[0], "a");
    EXPECT_STREQ(tok[1], "b");
    EXPECT_EQ(tok[2], nullptr);

    char blank[] = "   ";
    // Stale pointers are put in first, so the nulls below must have been written by the call.
    tok[0] = tok[1] = t;
    // The count is 1 even though there is no token, so a caller has to test tok[0] for null before
    // using it.
    EXPECT_EQ(Tokenise(blank, " ", tok), 1);
    EXPECT_EQ(tok[0], nullptr);
    EXPECT_EQ(tok[1], nullptr);
    EXPECT_EQ(Tokenise(nullptr, " ", tok), 0);

    char many[] = "a b c d e f";
    char* four[4];
    EXPECT_EQ(Tokenise(many, " ", four), 3); // three tokens and the closing null
    EXPECT_EQ(four[3], nullptr);
}

TEST(Tokenisers, tokenise_n_stops_after_token_n)
{
    char t[] = "a,b,c,d";
    // One entry more than n is needed, because the token after the last counted one is stored too.
    char* tok[3];
    ASSERT_EQ(TokeniseN(t, ",", tok, 2), 2);
    EXPECT_STREQ(tok[0], "a");
    EXPECT_STREQ(tok[1], "b");
    EXPECT_STREQ(tok[2], "c");
    // Steps over 'c' and its terminator to the text behind it, which shows that the tokens point
    // into t.
    EXPECT_STREQ(tok[2] + 2, "d"); // the rest stays unsplit

    char few[] = "x,y";
    char* five[6];
    ASSERT_EQ(TokeniseN(few, ",", five, 5), 2);
    EXPECT_EQ(five[2], nullptr);
}

// The tokenisers keep no hidden position: two can be interleaved.
TEST(Tokenisers, interleaved_tokenising_does_not_disturb_another)
{
    char outer[] = "EGLL|LFPG";
    char inner[] = "1 2 3";
    char* a[4];
    char* b[4];
    ASSERT_EQ(Tokenise(outer, "|", a), 2);
    ASSERT_EQ(Tokenise(inner, " ", b), 3);
    EXPECT_STREQ(a[0], "EGLL");
    EXPECT_STREQ(a[1], "LFPG");
    EXPECT_STREQ(b[2], "3");
}

TEST(FileNames, remove_file_name_and_program_folder)
{
    char p[64];
    BoundedCopy(p, "..\\data\\NavData\\pssvor.dat", sizeof(p));
    // Either kind of slash ends the folder, and the slash itself goes too. Without a slash the
    // text is left as it is.
    EXPECT_STREQ(RemoveFileName(p), "..\\data\\NavData");
    BoundedCopy(p, "/a/b/c.txt", sizeof(p));
    EXPECT_STREQ(RemoveFileName(p), "/a/b");
    BoundedCopy(p, "plain", sizeof(p));
    EXPECT_STREQ(RemoveFileName(p), "plain");

    char folder[4096];
    GetProgramFolder(folder, sizeof(folder));
    // Expects the test program to run from the tests folder of the build tree, and the result to
    // have no closing slash.
    EXPECT_EQ(std::string(folder), std::string(ZZ_BINARY_DIR) + "/tests");
}

} // namespace

namespace {

TEST(BoundedCopy, copy_text_n_zero_fills_a_shorter_source_up_to_n)
{
    char field[8];
    std::memset(field, 'x', sizeof(field));
    // Here n leaves the terminator out, so six bytes are written, 0 to 5, and byte 6 keeps its
    // mark.
    CopyTextN(field, "ab", 5);
    EXPECT_STREQ(field, "ab");
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(field[i], '\0') << i;
    EXPECT_EQ(field[6], 'x');
}

} // namespace
