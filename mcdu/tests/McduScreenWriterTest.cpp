/*
 * Checks what an MCDU page writes into its screen block, cell by cell: texts, titles, arrows,
 * whole lines and data entries, together with the attribute bytes and the refusals. The fixture
 * binds a page to a fresh shared memory record, a test calls a writer, and the cells of screen 0
 * are read back directly or through the screen dump helpers. A page has to be initialised before
 * it can write, and one test leaves that step out on purpose. Screen contents carry over between
 * calls within a test, so some tests clear a line by hand before the next case.
 */
#include "core/record/GenericSimSharedMemory.h"
#include "mcdu/CMcduBasePage.h"
#include "mcdu/tests/McduScreenDump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using mcdu_test::McduLineColours;
using mcdu_test::McduLineText;

// The defaults describe a large green text at the left end of the first data line. The colour is a
// ready attribute value, such as 4 for green, and not an index, so tests can compare it with a
// cell's attribute directly.
McduTextRecord Text(const char* text, int row = 0, int column = 0, int colour = McduScreenBlock::kGreen,
                    bool large = true, bool label = false)
{
    // The zeroed record supplies the NUL behind a text shorter than the field, because the copy
    // below leaves the terminator out.
    McduTextRecord record{};
    std::memcpy(record.text, text, strnlen(text, sizeof record.text)); // 25 characters stay unterminated
    record.colour = static_cast<std::uint8_t>(colour);
    record.large = large;
    record.row = row;
    record.column = column;
    record.label = label;
    return record;
}

class ScreenWriter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on with a page
        // that was not bound.
        ASSERT_TRUE(page.Initialise(record.get(), 0, data.get())) << page.GetErrorText();
    }

    McduScreenBlock& Screen() { return record->mcduFms.mcduScreens[0]; }
    std::string Error() { return page.GetErrorText(); }

    // Both blocks are declared before the page, so they outlive it: members are destroyed in
    // reverse order, and the page is given plain pointers to them.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<FmcSharedData> data = std::make_unique<FmcSharedData>();
    CMcduBasePage page;
};

TEST_F(ScreenWriter, centres_the_title_at_twelve_less_half_its_length)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    // The half is an integer division: ABCDE has 5 characters, so it starts at column 12 - 2 = 10,
    // and a single A at 12 - 0 = 12. With 24 or 25 characters the start is column 0.
    const Case cases[] = {
        {"A", "            A           "},
        {"AB", "           AB           "},
        {"MENU", "          MENU          "},
        {"ABCDE", "          ABCDE         "},
        {"ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUVWX"},
        // The 25th character is lost to the NUL of column 24.
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRSTUVWX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(page.SendTitle(Text(c.text, 0, 0, McduScreenBlock::kWhite, false)));
        EXPECT_EQ(McduLineText(Screen().title), c.expected);
        // Every title cell, blanks included, carries the colour with the title bit.
        EXPECT_EQ(McduLineColours(Screen().title), std::string(24, 'w'));
        // The colour letters are made from the colour and large bits only, so the title bit (1)
        // has to be checked on the raw attribute.
        EXPECT_EQ(Screen().title[0].attribute, McduScreenBlock::kWhite | 1);
        EXPECT_EQ(Screen().title[24].character, '\0');
    }
}

TEST_F(ScreenWriter, a_new_title_blanks_the_old_one)
{
    ASSERT_TRUE(page.SendTitle(Text("ABCDEFGHIJKLMNOPQRSTUVWX")));
    // Without blanking, the A would replace column 12 alone and leave the alphabet around it. The
    // record asks for large text, yet the letters expected below are lower case, because this
    // writer does not take over the large flag.
    ASSERT_TRUE(page.SendTitle(Text("A", 0, 0, McduScreenBlock::kAmber)));
    EXPECT_EQ(McduLineText(Screen().title), "            A           ");
    EXPECT_EQ(McduLineColours(Screen().title), std::string(24, 'a'));
}

TEST_F(ScreenWriter, writes_the_attribute_as_colour_plus_two_for_large)
{
    struct Case
    {
        int colour;
        bool large;
        bool label;
        std::uint8_t attribute;
    };
    // The attribute is the sum of its parts: amber is 24, and the large bit adds 2 to give 26.
    // Colour 0 with the large bit gives 2, which is not zero and therefore counts as a drawn cell.
    const Case cases[] = {
        {McduScreenBlock::kGreen, true, false, 6},
        {McduScreenBlock::kGreen, false, false, 4},
        {McduScreenBlock::kCyan, false, true, 20},
        {McduScreenBlock::kAmber, true, true, 26},
        {0, false, false, 0}, // colour 0 small: a cell that is not drawn
        {0, true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        ASSERT_TRUE(page.SendText(Text("X", 2, 7, c.colour, c.large, c.label)));
        // The label flag alone decides which of the two lines of row 2 receives the text; row and
        // column mean the same for both.
        const McduCell& cell = c.label ? Screen().labelLines[2][7] : Screen().dataLines[2][7];
        EXPECT_EQ(cell.character, 'X');
        EXPECT_EQ(cell.attribute, c.attribute);
    }
    // Title writers add the title bit; SendTitleText also the large bit.
    ASSERT_TRUE(page.SendTitleText(Text("T", 0, 3, McduScreenBlock::kCyan, true)));
    EXPECT_EQ(Screen().title[3].attribute, McduScreenBlock::kCyan + 2 + 1);
    ASSERT_TRUE(page.SendTitle(Text("T", 0, 0, McduScreenBlock::kCyan, true)));
    // The record is large here too, but the centring writer gives 20 + 1 = 21 where the call above
    // gave 20 + 2 + 1 = 23. One character is centred at column 12, hence the index.
    EXPECT_EQ(Screen().title[12].attribute, McduScreenBlock::kCyan + 1);
}

TEST_F(ScreenWriter, writes_a_full_line_and_ends_both_lines_of_the_row_with_nul)
{
    // The filler puts a known non-zero byte into characters and attributes alike, so a terminator
    // at column 24 can only come from the call, and an untouched cell can be recognised
    // afterwards.
    std::memset(Screen().labelLines[4], 'Z', sizeof Screen().labelLines[4]);
    std::memset(Screen().dataLines[4], 'Z', sizeof Screen().dataLines[4]);
    ASSERT_TRUE(page.SendText(Text("ABCDEFGHIJKLMNOPQRSTUVWX", 4, 0)));
    EXPECT_EQ(McduLineText(Screen().dataLines[4]), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(Screen().dataLines[4][24].character, '\0');
    EXPECT_EQ(Screen().labelLines[4][24].character, '\0');
    EXPECT_EQ(Screen().labelLines[4][0].character, 'Z'); // the label line itself is not touched
}

TEST_F(ScreenWriter, refusals_leave_the_block_byte_for_byte_unchanged)
{
    struct Case
    {
        McduTextRecord record;
        const char* error;
        const char* value;
    };
    // A text fits when column plus length is at most 24. The first three cases all reach 25: 0 +
    // 25, 5 + 20 and 24 + 1. Valid rows are 0 to 5, and a row error also quotes the refused number
    // between > and <, which the third field checks.
    const Case cases[] = {
        {Text("ABCDEFGHIJKLMNOPQRSTUVWXY", 0, 0), "String too Far over to right", nullptr},
        {Text("ABCDEFGHIJKLMNOPQRST", 0, 5), "String too Far over to right", nullptr},
        {Text("A", 0, 24), "String too Far over to right", nullptr},
        {Text("ABC", 0, -1), "String starts past left side", nullptr},
        {Text("ABC", 6, 0), "Invalid Row", ">6<"},
        {Text("ABC", -1, 0), "Negative Row", ">-1<"},
    };
    // The title and row 0 get contents first, so that a writer which clears or terminates a line
    // before it checks its input would show up in the comparison.
    ASSERT_TRUE(page.SendTitle(Text("OLD")));
    ASSERT_TRUE(page.SendText(Text("OLD LINE", 0, 0)));
    const McduScreenBlock before = Screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_FALSE(page.SendText(c.record));
        EXPECT_EQ(std::memcmp(&before, &Screen(), sizeof before), 0);
        EXPECT_NE(Error().find("CMcduBasePage::SendText"), std::string::npos) << Error();
        EXPECT_NE(Error().find(c.error), std::string::npos) << Error();
        if (c.value) {
            EXPECT_NE(Error().find(c.value), std::string::npos) << Error();
        }
    }
}

// A plain TEST is used because the fixture would initialise the page.
TEST(ScreenWriterUnbound, every_write_fails_with_shared_memory_not_yet_set)
{
    CMcduBasePage page;
    FmcIntEntry entry{true, false, 5};
    McduTextRecord record = Text("A");
    // The calls run in the order listed and all of them finish before the first check, so the
    // error text examined at the end is the one left after the whole series.
    const bool results[] = {page.SendText(record),
                            page.SendTitle(record),
                            page.SendTitleAt(3, record),
                            page.SendTitleText(record),
                            page.SendArrow(0, McduScreenBlock::kWhite),
                            page.SendLine(0, false, "A", McduScreenBlock::kWhite),
                            page.ShowIntEntry(entry, record, 3)};
    for (bool result : results) {
        EXPECT_FALSE(result);
    }
    EXPECT_NE(std::string(page.GetErrorText()).find("Shared Memory Not Yet Set"), std::string::npos);
}

TEST_F(ScreenWriter, title_at_a_column_and_title_text_keep_within_the_row)
{
    ASSERT_TRUE(page.SendTitleAt(2, Text("INIT", 0, 0, McduScreenBlock::kWhite)));
    EXPECT_EQ(McduLineText(Screen().title), "  INIT                  ");
    ASSERT_TRUE(page.SendTitleText(Text("SEC ", 0, 0, McduScreenBlock::kCyan, false)));
    EXPECT_EQ(McduLineText(Screen().title), "SEC IT                  ");
    EXPECT_EQ(McduLineColours(Screen().title).substr(0, 6), "ccccww");
    const McduScreenBlock before = Screen();
    // Both texts would run past column 23: 22 + 4 = 26 and 23 + 4 = 27.
    EXPECT_FALSE(page.SendTitleAt(22, Text("INIT")));
    EXPECT_FALSE(page.SendTitleText(Text("ABCD", 0, 23)));
    EXPECT_EQ(std::memcmp(&before, &Screen(), sizeof before), 0);
}

TEST_F(ScreenWriter, arrows_go_to_title_column_23_and_the_last_one_stays)
{
    EXPECT_TRUE(page.SendArrow(0, McduScreenBlock::kWhite));
    EXPECT_EQ(Screen().title[23].character, '{');
    EXPECT_TRUE(page.SendArrow(1, McduScreenBlock::kWhite));
    EXPECT_EQ(Screen().title[23].character, '}');
    EXPECT_EQ(Screen().title[23].attribute, McduScreenBlock::kWhite | 1);
    // Only directions 0 and 1 exist. Another value is refused before the cell is touched, so the
    // arrow drawn last remains.
    EXPECT_FALSE(page.SendArrow(2, McduScreenBlock::kAmber));
    EXPECT_EQ(Screen().title[23].character, '}');
}

TEST_F(ScreenWriter, lines_go_to_label_lines_small_and_data_lines_large)
{
    char lines[12][CMcduBasePage::kLineSize] = {};
    for (int i = 0; i < 12; ++i) {
        std::snprintf(lines[i], sizeof lines[i], "LINE %02d", i);
    }
    // Even entries go to label lines and odd ones to data lines, so entry i appears at dump index
    // i + 1, behind the title. The first colour is for the labels, the second for the data.
    ASSERT_TRUE(page.SendLinesColoured(lines, McduScreenBlock::kWhite, McduScreenBlock::kCyan));
    const std::vector<std::string> dump = mcdu_test::McduScreenLines(Screen());
    EXPECT_EQ(dump[1], "LINE 00                 |wwwwwww.................");
    EXPECT_EQ(dump[2], "LINE 01                 |CCCCCCC.................");
    EXPECT_EQ(dump[12], "LINE 11                 |CCCCCCC.................");
    ASSERT_TRUE(page.SendLines(lines, McduScreenBlock::kGreen));
    // Entry 10 is the label of the last row. With a single colour for both kinds of line, labels
    // still come out small, hence the lower case letters.
    EXPECT_EQ(mcdu_test::McduScreenLines(Screen())[11], "LINE 10                 |ggggggg.................");
}

TEST_F(ScreenWriter, integer_entries_show_right_aligned_or_boxes_or_dashes)
{
    struct Case
    {
        bool entered;
        bool optional;
        int width;
        const char* expected;
    };
    // The width is a minimum, so 42 in width 1 still takes two cells. Width 6 is used as given,
    // while 0 and 9 both produce a field of seven. Without a value the width is the number of
    // boxes or dashes, and 0 draws nothing.
    const Case cases[] = {
        {true, false, 3, " 42"},     {true, false, 1, "42"},      {true, false, 6, "    42"},
        {true, false, 9, "     42"}, {true, false, 0, "     42"}, {false, false, 4, "@@@@"},
        {false, true, 4, "----"},    {false, true, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // A cleared line lets the attribute check below prove that nothing was drawn behind the
        // expected text. For the empty result that check, at column 0, is the only one that can
        // fail.
        std::memset(Screen().dataLines[1], 0, sizeof Screen().dataLines[1]);
        FmcIntEntry entry{c.entered, false, 42};
        McduTextRecord record = Text("", 1, 0, McduScreenBlock::kCyan);
        record.optional = c.optional;
        ASSERT_TRUE(page.ShowIntEntry(entry, record, c.width));
        EXPECT_EQ(McduLineText(Screen().dataLines[1]).substr(0, std::strlen(c.expected)), c.expected);
        EXPECT_EQ(Screen().dataLines[1][std::strlen(c.expected)].attribute, 0);
    }
    FmcIntEntry entry{true, false, 42};
    McduTextRecord record = Text("", 1, 0);
    // Width 25 exceeds the 24 visible columns and is refused, although 9 was accepted with a
    // substitute width.
    EXPECT_FALSE(page.ShowIntEntry(entry, record, 25));
}

TEST_F(ScreenWriter, text_entries_show_cut_text_or_boxes_or_dashes)
{
    struct Case
    {
        bool entered;
        const char* text;
        bool optional;
        int width;
        const char* expected;
        bool enteredAfter;
        bool changedAfter;
    };
    // Here the width is a maximum: it cuts KIAD/EDDM to four characters but does not pad it to 24.
    // Text in an entry that is not marked as entered is ignored.
    const Case cases[] = {
        {true, "KIAD/EDDM", false, 4, "KIAD", true, false},
        {true, "KIAD/EDDM", true, 24, "KIAD/EDDM", true, false},
        {false, "KIAD", false, 5, "@@@@@", false, false},
        {false, "KIAD", true, 5, "-----", false, false},
        // A valid entry with no text shows boxes and becomes invalid and changed.
        {true, "", true, 3, "@@@", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        std::memset(Screen().dataLines[2], 0, sizeof Screen().dataLines[2]);
        // Showing an entry can write to its entered and changed flags, so a new one is built for
        // each case.
        FmcTextEntry entry{};
        entry.entered = c.entered;
        std::strcpy(entry.text, c.text);
        McduTextRecord record = Text("", 2, 0, McduScreenBlock::kCyan);
        record.optional = c.optional;
        ASSERT_TRUE(page.ShowTextEntry(entry, record, c.width));
        EXPECT_EQ(McduLineText(Screen().dataLines[2]).substr(0, std::strlen(c.expected)), c.expected);
        EXPECT_EQ(Screen().dataLines[2][std::strlen(c.expected)].attribute, 0);
        EXPECT_EQ(entry.entered, c.enteredAfter);
        EXPECT_EQ(entry.changed, c.changedAfter);
    }
}

TEST_F(ScreenWriter, entry_or_default_falls_back_to_the_default)
{
    FmcTextEntry entry{};
    McduTextRecord record = Text("", 3, 2, McduScreenBlock::kCyan);
    ASSERT_TRUE(page.ShowEntryOrDefault(entry, record, "NONE"));
    EXPECT_EQ(McduLineText(Screen().dataLines[3]).substr(0, 7), "  NONE ");
    entry.entered = true;
    std::strcpy(entry.text, "EGLL");
    ASSERT_TRUE(page.ShowEntryOrDefault(entry, record, "NONE"));
    EXPECT_EQ(McduLineText(Screen().dataLines[3]).substr(0, 7), "  EGLL ");
    // The entry is still marked as entered but has no text left. The default is shown, and the
    // call withdraws the entered mark and reports the change through the entry itself.
    entry.text[0] = '\0';
    ASSERT_TRUE(page.ShowEntryOrDefault(entry, record, "----"));
    EXPECT_EQ(McduLineText(Screen().dataLines[3]).substr(0, 7), "  ---- ");
    EXPECT_FALSE(entry.entered);
    EXPECT_TRUE(entry.changed);
}

} // namespace
