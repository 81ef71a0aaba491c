/*
 * Checks Ini_File_Reader on small files written to a scratch folder: finding sections, matching
 * keys, converting values, and reporting failures. A look-up opens on a section name, tries the
 * lines after it in turn and stops at the first match or at a line holding a bracket. The typed
 * look-ups build on the text one, so they share its matching rules and its messages. A failed
 * look-up returns false and leaves the destination as it was, while a found but non-numeric text
 * still succeeds with 0. The last test reads a file written by SettingsFileClass, which ties the
 * two formats together.
 */
#include "core/Ini_File_Reader.h"

#include "core/SettingsFileClass.h"

#include "testsupport/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Each line is a trap for one of the tests: blanks and tabs around and inside keys and values, a
// key given twice, text after a section's bracket, a section name that contains another, and a
// value that itself holds brackets. Changing or reordering lines can alter what several tests
// mean.
const char kOptions[] = "; not a comment syntax: this line has no equals sign\n"
                        "[MAIN_OPTIONS]\n"
                        "UNITS = KG\n"
                        "[OPTIONS] typed after the bracket\n"
                        "Help File = a.chm\n"
                        "Path =   C:\\My Data\\x.dat \n"
                        "\tTabbed\t=\tone\ttwo\n"
                        "Count = 42\n"
                        "Count = 7\n"
                        "Negative = -3x\n"
                        "Wide = 70000\n"
                        "Ratio = 2.5e1\n"
                        "One = 1\n"
                        "Ten = 10\n"
                        "Camel = True\n"
                        "Upper = TRUE\n"
                        "Lower = true\n"
                        "Yes = yes\n"
                        "Empty =\n"
                        "Name = [x]\n"
                        "After = hidden\n"
                        "[NEXT]\n"
                        "Count = 99\n"
                        "A B C\n";

class IniFileReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = m_folder.Write("options.ini", kOptions);
        // A fatal failure in SetUp keeps the test body from running, so no test does look-ups on a
        // reader without a file.
        ASSERT_TRUE(m_reader.OpenFile(m_path));
    }
    // Members are destroyed in reverse order, so the reader goes before the folder that holds its
    // file.
    ScratchFolder m_folder;
    std::string m_path;
    Ini_File_Reader m_reader;
};

TEST_F(IniFileReaderTest, text_look_ups_keep_or_remove_the_blanks_of_the_value)
{
    struct Case
    {
        // Keys are given without blanks, because the reader removes them from the file's side:
        // "Help File" in the file is found as HelpFile.
        const char* key;
        // Blanks in front of the value are dropped, while inner and trailing ones stay. A tab
        // inside the value comes back as a space, so "one\ttwo" reads "one two".
        const char* value; // LookForValue
        // Every blank is removed, even inside a path: "My Data" becomes "MyData".
        const char* text;  // LookForText
    };
    const Case cases[] = {
        {"HelpFile", "a.chm", "a.chm"},
        {"Path", "C:\\My Data\\x.dat ", "C:\\MyData\\x.dat"},
        {"Tabbed", "one two", "onetwo"},
        {"Count", "42", "42"},
        {"Empty", "", ""},
        {"Name", "[x]", "[x]"},
    };
    for (const Case& c : cases) {
        // Filled beforehand so that the Empty key proves that an empty value overwrites the
        // destination.
        char value[1024] = "unchanged";
        char text[1024] = "unchanged";
        EXPECT_TRUE(m_reader.LookForValue("OPTIONS", c.key, value)) << c.key;
        EXPECT_STREQ(value, c.value) << c.key;
        EXPECT_TRUE(m_reader.LookForText("OPTIONS", c.key, text)) << c.key;
        EXPECT_STREQ(text, c.text) << c.key;
    }
}

TEST_F(IniFileReaderTest, number_look_ups_convert_like_the_c_library)
{
    int i = 0;
    EXPECT_TRUE(m_reader.LookForInt("OPTIONS", "Count", i));
    EXPECT_EQ(i, 42) << "the first of two equal keys wins";
    // The text is "-3x": conversion stops at the first character that is not part of the number.
    EXPECT_TRUE(m_reader.LookForInt("OPTIONS", "Negative", i));
    EXPECT_EQ(i, -3);
    short s = 5;
    EXPECT_FALSE(m_reader.LookForShort("OPTIONS", "Wide", s)) << "70000 does not fit a short";
    EXPECT_EQ(s, 5);
    long l = 0;
    EXPECT_TRUE(m_reader.LookForLong("OPTIONS", "Wide", l));
    EXPECT_EQ(l, 70000L);
    float f = 0.0f;
    EXPECT_TRUE(m_reader.LookForFloat("OPTIONS", "Ratio", f));
    EXPECT_FLOAT_EQ(f, 25.0f);
    double d = 0.0;
    // A true result means the key was found and its value fits, not that the value was a number.
    EXPECT_TRUE(m_reader.LookForDouble("OPTIONS", "Path", d));
    EXPECT_DOUBLE_EQ(d, 0.0) << "a text without a leading number reads 0";
    EXPECT_TRUE(m_reader.LookForInt("NEXT", "Count", i));
    EXPECT_EQ(i, 99);
}

TEST_F(IniFileReaderTest, bool_look_up_is_true_for_true_texts_and_any_one)
{
    struct Case
    {
        const char* key;
        bool expected;
    };
    // 10 is true but 42 is false, so this is no test for a non-zero number. The word yes is not
    // taken as true either.
    const Case cases[] = {{"One", true},   {"Ten", true},  {"Camel", true},  {"Upper", true},
                          {"Lower", true}, {"Yes", false}, {"Count", false}, {"Empty", false}};
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so a look-up that succeeds without writing
        // the destination fails the test.
        bool b = !c.expected;
        EXPECT_TRUE(m_reader.LookForBool("OPTIONS", c.key, b)) << c.key;
        EXPECT_EQ(b, c.expected) << c.key;
    }
}

TEST_F(IniFileReaderTest, a_section_is_found_anywhere_on_its_line_but_only_by_its_whole_name)
{
    // The section line carries more text after its closing bracket and is found all the same.
    EXPECT_TRUE(m_reader.FindSection("OPTIONS"));
    char line[1024];
    EXPECT_TRUE(m_reader.LookForValue("OPTIONS", "HelpFile", line));
    // [MAIN_OPTIONS] does not hold [OPTIONS]: UNITS is not an option of OPTIONS.
    EXPECT_FALSE(m_reader.LookForValue("OPTIONS", "UNITS", line));
    EXPECT_TRUE(m_reader.LookForValue("MAIN_OPTIONS", "UNITS", line));
    EXPECT_STREQ(line, "KG");
    EXPECT_FALSE(m_reader.LookForValue("options", "HelpFile", line)) << "case counts";
}

TEST_F(IniFileReaderTest, a_line_holding_a_bracket_ends_the_search_after_being_tried)
{
    char value[1024];
    // The line "Name = [x]" is compared with the key before its bracket ends the section, so Name
    // is found but After, on the next line, is out of reach.
    EXPECT_TRUE(m_reader.LookForValue("OPTIONS", "Name", value));
    EXPECT_FALSE(m_reader.LookForValue("OPTIONS", "After", value));
    EXPECT_EQ(m_reader.GetMessage(),
              "Ini_File_Reader::LookForValue\nDid not find Item <After> under Key [OPTIONS]\n"
              "in file \n" +
                  m_path);
}

TEST_F(IniFileReaderTest, missing_sections_and_keys_say_why_and_leave_the_destination)
{
    short s = 1234;
    EXPECT_FALSE(m_reader.LookForShort("OPTIONS", "Missing", s));
    EXPECT_EQ(s, 1234);
    // The message names LookForValue although LookForShort was called, because the failure comes
    // from the text look-up underneath.
    EXPECT_EQ(m_reader.GetMessage(),
              "Ini_File_Reader::LookForValue\nDid not find Item <Missing> under Key [OPTIONS]\nin file \n" +
                  m_path);
    bool b = true;
    EXPECT_FALSE(m_reader.LookForBool("NOWHERE", "Count", b));
    EXPECT_TRUE(b);
    // A missing section has its own message, so it can be told from a missing key in a section
    // that exists.
    EXPECT_EQ(m_reader.GetMessage(),
              "Ini_File_Reader::LookForValue\nDid not find Key [NOWHERE]\nin file \n" + m_path);
    char value[16] = "same";
    // HelpFile exists, but under OPTIONS; the search does not go back to earlier sections.
    EXPECT_FALSE(m_reader.LookForValue("NEXT", "HelpFile", value));
    EXPECT_STREQ(value, "same");
}

TEST_F(IniFileReaderTest, items_are_whole_lines_without_their_blanks)
{
    // Blanks are removed from the file's line but not from the text asked for, so "A B C" matches
    // only when given as "ABC". The whole line must match, so "AB" is not enough.
    EXPECT_TRUE(m_reader.LookForItem("NEXT", "ABC"));
    // Cleared first, so that any text found afterwards must come from the two failing look-ups.
    m_reader.SetErrorText("");
    EXPECT_FALSE(m_reader.LookForItem("NEXT", "A B C"));
    EXPECT_FALSE(m_reader.LookForItem("NEXT", "AB"));
    EXPECT_STREQ(m_reader.GetErrorText(), "") << "a missing item sets no error text";
}

TEST_F(IniFileReaderTest, a_text_destination_is_bounded_by_its_size)
{
    // No size is passed; the look-up takes it from the array type. Six characters hold the five of
    // "C:\My" and the terminator, and the cut-off value still counts as found.
    char small[6];
    EXPECT_TRUE(m_reader.LookForValue("OPTIONS", "Path", small));
    EXPECT_STREQ(small, "C:\\My");
}

// Numbers that do not fit their type, and doubles that are not finite, fail
// the look-up with a message naming the item and leave the destination.
TEST(IniFileReader, numbers_out_of_their_range_are_refused)
{
    ScratchFolder folder;
    // The integers lie just outside or on the limits of their types, such as 2147483648, one more
    // than the largest 32-bit int. 1e39 is too large for a float but fits a double, and 1e309 is
    // too large for both.
    const std::string path = folder.Write("numbers.ini", "[N]\n"
                                                         "IntHigh = 2147483648\n"
                                                         "IntLow = -2147483649\n"
                                                         "IntMax = 2147483647\n"
                                                         "Huge = 99999999999999999999999\n"
                                                         "ShortHigh = 32768\n"
                                                         "ShortLow = -32769\n"
                                                         "FloatHigh = 1e39\n"
                                                         "Infinite = 1e309\n"
                                                         "Inf = inf\n"
                                                         "MinusInf = -INF\n"
                                                         "NotANumber = nan\n"
                                                         "Fine = 12.5\n");
    Ini_File_Reader reader;
    ASSERT_TRUE(reader.OpenFile(path));
    struct Case
    {
        const char* key;
        // longOk expects a 64-bit long, which holds IntHigh but not Huge. The integer columns are
        // true for 1e39 and inf because integer conversion stops at the e, giving 1, or finds no
        // digits, giving 0.
        bool intOk, shortOk, longOk, floatOk, doubleOk;
    };
    const Case cases[] = {
        {"IntHigh", false, false, true, true, true},   {"IntLow", false, false, true, true, true},
        {"IntMax", true, false, true, true, true},     {"Huge", false, false, false, true, true},
        {"ShortHigh", true, false, true, true, true},  {"ShortLow", true, false, true, true, true},
        {"FloatHigh", true, true, true, false, true},  {"Infinite", true, true, true, false, false},
        {"Inf", true, true, true, false, false},       {"MinusInf", true, true, true, false, false},
        {"NotANumber", true, true, true, false, false}, {"Fine", true, true, true, true, true},
    };
    for (const Case& c : cases) {
        // -7 is the value of no item in the file, so a destination still holding it was not
        // written.
        int i = -7;
        short s = -7;
        long l = -7;
        float f = -7.0f;
        double d = -7.0;
        EXPECT_EQ(reader.LookForInt("N", c.key, i), c.intOk) << c.key;
        EXPECT_EQ(reader.LookForShort("N", c.key, s), c.shortOk) << c.key;
        EXPECT_EQ(reader.LookForLong("N", c.key, l), c.longOk) << c.key;
        EXPECT_EQ(reader.LookForFloat("N", c.key, f), c.floatOk) << c.key;
        EXPECT_EQ(reader.LookForDouble("N", c.key, d), c.doubleOk) << c.key;
        // Only a refused look-up has to keep the -7; after a successful one the value is not
        // checked here.
        EXPECT_TRUE(c.intOk || i == -7) << c.key;
        EXPECT_TRUE(c.shortOk || s == -7) << c.key;
        EXPECT_TRUE(c.longOk || l == -7) << c.key;
        EXPECT_TRUE(c.floatOk || f == -7.0f) << c.key;
        EXPECT_TRUE(c.doubleOk || d == -7.0) << c.key;
    }
    int i = 0;
    // Looked up again because the message kept from the loop belongs to a later failure.
    EXPECT_FALSE(reader.LookForInt("N", "IntHigh", i));
    EXPECT_EQ(reader.GetMessage(), "Ini_File_Reader::LookForValue\nValue of Item <IntHigh> under Key [N] is out "
                                   "of range\nin file \n" +
                                       path);
    EXPECT_TRUE(reader.LookForInt("N", "IntMax", i));
    EXPECT_EQ(i, 2147483647);
}

// A line longer than a read keeps its first 1023 characters; the rest of it
// is never taken for a key or a section of its own.
TEST(IniFileReader, the_rest_of_a_long_line_is_not_a_line_of_its_own)
{
    ScratchFolder folder;
    const std::string head = "Long = ";
    // With the seven characters of "Long = " this makes exactly 1023, so the text put after it
    // starts right where a second read would begin.
    const std::string filler(1023 - head.size(), 'a');
    // The second long line hides a section and the third a key behind 2046 characters, two full
    // reads. The reader must therefore skip the rest of a line until its end, not just one more
    // read.
    const std::string path = folder.Write("long.ini", "[S]\n" + head + filler + "Hidden = 5\n" + head + filler +
                                                          "[T]\n" + head + std::string(2 * 1023 - head.size(), 'b') +
                                                          "Deep = 6\nAfter = 7\n[T]\nKey = 8\n");
    Ini_File_Reader reader;
    ASSERT_TRUE(reader.OpenFile(path));
    int value = -1;
    EXPECT_FALSE(reader.LookForInt("S", "Hidden", value));
    EXPECT_FALSE(reader.LookForInt("S", "Deep", value));
    EXPECT_EQ(value, -1);
    char text[1024];
    // Three lines share this key and the first wins, so the value is the 1016 letters a of the
    // first line.
    ASSERT_TRUE(reader.LookForValue("S", "Long", text));
    EXPECT_EQ(std::string(text), filler) << "the first 1023 characters of the line";
    // Reaching this key also shows that the [T] inside the second long line did not end section S.
    EXPECT_TRUE(reader.LookForInt("S", "After", value)) << "the line after the long ones";
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(reader.LookForInt("T", "Key", value)) << "only a section line of its own starts a section";
    EXPECT_EQ(value, 8);
}

TEST(IniFileReader, opening_reports_an_empty_name_and_a_missing_file)
{
    Ini_File_Reader reader;
    EXPECT_FALSE(reader.OpenFile(""));
    EXPECT_EQ(reader.GetMessage(),
              "Ini_File_Reader::OpenFile\nIni_File_Reader::OpenFile - File Name Given was NULL");
    ScratchFolder folder;
    const std::string path = folder.Path("none.ini");
    EXPECT_FALSE(reader.OpenFile(path));
    // The text comes from SettingsFileClass, which does the opening; the reader passes it on with
    // the system's reason and the path.
    EXPECT_EQ(reader.GetMessage(),
              "SettingsFileClass::OpenFileForReading\nNo such file or directory\n" + path);
    int i = 5;
    // With no file open a look-up fails like any other and keeps the destination.
    EXPECT_FALSE(reader.LookForInt("OPTIONS", "Count", i));
    EXPECT_EQ(i, 5);
}

TEST(IniFileReader, opening_a_second_file_releases_the_first)
{
    ScratchFolder folder;
    const std::string a = folder.Write("a.ini", "[S]\nK = a\n");
    const std::string b = folder.Write("b.ini", "[S]\nK = b\n");
    // Listing the folder takes a descriptor of its own, but it does so in both counts and cancels
    // out.
    auto descriptors = [] {
        int n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
            ++n;
        }
        return n;
    };
    Ini_File_Reader reader;
    const int before = descriptors();
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(reader.OpenFile(i % 2 == 0 ? a : b));
    }
    // After ten openings exactly one more descriptor is in use: the reader keeps its current file
    // open between look-ups and closes the earlier one when it opens the next.
    EXPECT_EQ(descriptors(), before + 1);
    char value[8];
    ASSERT_TRUE(reader.LookForValue("S", "K", value));
    // The last pass has i = 9, an odd number, so b.ini is the file left open.
    EXPECT_STREQ(value, "b");
}

TEST(IniFileReader, a_line_longer_than_the_buffer_keeps_its_first_characters_and_hides_no_keys)
{
    ScratchFolder folder;
    // Each long line holds, past its first 1023 characters, text that reads as a key or a section.
    const std::string note = "Note = " + std::string(1016, 'n');
    // The Pad line is 1106 characters long before its [T], so the cut falls among the letters p
    // and the rest reads "ppp...[T]". As a section is found anywhere on its line, that rest would
    // start one if it were taken for a line.
    const std::string path =
        folder.Write("long.ini", "[S]\n" + note + "ALT = 5\n" + "Pad = " + std::string(1100, 'p') +
                                     "[T]\nX = 1\n" + "After = 7\n");
    Ini_File_Reader reader;
    ASSERT_TRUE(reader.OpenFile(path));
    char value[1024];
    ASSERT_TRUE(reader.LookForText("S", "Note", value));
    EXPECT_EQ(std::string(value), std::string(1016, 'n'));
    int n = 0;
    EXPECT_FALSE(reader.LookForInt("S", "ALT", n));
    EXPECT_FALSE(reader.FindSection("T"));
    EXPECT_FALSE(reader.LookForInt("T", "X", n));
    ASSERT_TRUE(reader.LookForInt("S", "After", n));
    EXPECT_EQ(n, 7);
    // Item matching also works on a line with a key and a value, once its blanks are gone: "After
    // = 7" becomes "After=7".
    EXPECT_TRUE(reader.LookForItem("S", "After=7"));
}

TEST(IniFileReader, reads_back_what_the_settings_file_wrote)
{
    ScratchFolder folder;
    const std::string path = folder.Path("scenario.zuz");
    {
        // The inner block ends the writer's life before the reader opens the same path.
        SettingsFileClass out(path, SettingsFileClass::kWrite);
        ASSERT_TRUE(out.IsOpen());
        out.WriteLine("[AIRCAFT]");
        out.WriteFormattedLine("ALT = %.1f", 35000.0);
        out.WriteFormattedLine("HDG = %d", 270);
        // GND is written in both sections with opposite values, so reading one from the wrong
        // section gives the wrong answer.
        out.WriteBoolKey("GND", false);
        out.WriteLine("[FMC]");
        out.WriteFormattedLine("ROUTE = %s", "EGCC LFPG 001 ");
        out.WriteBoolKey("GND", true);
    }
    Ini_File_Reader in;
    ASSERT_TRUE(in.OpenFile(path));
    double alt = 0;
    int hdg = 0;
    // Both flags start as the opposite of what the file holds, so each must really be written.
    bool aircraftGround = true;
    bool fmcGround = false;
    char route[1024];
    EXPECT_TRUE(in.LookForDouble("AIRCAFT", "ALT", alt));
    EXPECT_TRUE(in.LookForInt("AIRCAFT", "HDG", hdg));
    EXPECT_TRUE(in.LookForBool("AIRCAFT", "GND", aircraftGround));
    EXPECT_TRUE(in.LookForBool("FMC", "GND", fmcGround));
    EXPECT_TRUE(in.LookForValue("FMC", "ROUTE", route));
    EXPECT_DOUBLE_EQ(alt, 35000.0);
    EXPECT_EQ(hdg, 270);
    EXPECT_FALSE(aircraftGround);
    EXPECT_TRUE(fmcGround);
    // The blank at the end of the route survives both the writing and LookForValue; LookForText
    // would have joined the whole route into one word.
    EXPECT_STREQ(route, "EGCC LFPG 001 ");
}

} // namespace
