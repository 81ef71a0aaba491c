/*
 * Checks the text pages written into the shared screen lines of the options area. A page is set up
 * with an id, a last sub-page and a title, and WriteHeader returns the sub-page in use, or -1 when
 * the page is not the selected one. The other writers format a line and cut it to the screen
 * width. The tests therefore select a page in the record first, then write, and read the lines
 * back.
 */
#include "systems/DataDisplay.h"

#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

class DataDisplayTest : public ::testing::Test
{
protected:
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    OptionsArea& O() { return record->options; }

    // The page is given a pointer to the fixture's record, so it must not be used after the
    // fixture is gone.
    DataDisplay Page(int id, int lastSubPage, const char* title)
    {
        DataDisplaySetUp setUp;
        setUp.PageId = id;
        setUp.LastSubPage = lastSubPage;
        std::strncpy(setUp.Title, title, sizeof setUp.Title - 1);
        setUp.SharedRecord = record.get();
        DataDisplay page;
        page.Initialise(setUp);
        return page;
    }
};

TEST_F(DataDisplayTest, a_page_without_an_id_or_not_selected_never_writes)
{
    DataDisplay unbound;
    EXPECT_EQ(unbound.WriteHeader(), -1);

    std::strcpy(O().dataScreenLines[0], "kept");
    DataDisplay none = Page(0, 3, "NONE");
    // Selecting 0 matches the id of this page, yet it is refused: id 0 means no page.
    for (int selected : {0, 10}) {
        O().dataScreenPage = static_cast<std::int16_t>(selected);
        EXPECT_EQ(none.WriteHeader(), -1);
    }
    DataDisplay fuel = Page(10, 3, "FUEL");
    O().dataScreenPage = 6;
    EXPECT_EQ(fuel.WriteHeader(), -1);
    EXPECT_STREQ(O().dataScreenLines[0], "kept");
}

TEST_F(DataDisplayTest, the_sub_page_wraps_into_range_and_is_written_back)
{
    DataDisplay page = Page(10, 3, "FUEL");
    O().dataScreenPage = 10;
    struct Case
    {
        int selected, wrapped;
        const char* title;
    };
    // The range is 0 to 3, and stepping off one end leads to the other: -1 becomes 3 and 4 becomes
    // 0. The wrapped number also replaces the selection in the record, so the next step starts
    // from a valid one.
    for (const Case& c : {Case{-1, 3, "FUEL...3"}, Case{4, 0, "FUEL...0"}, Case{2, 2, "FUEL...2"}}) {
        O().dataScreenSubPage = static_cast<std::int16_t>(c.selected);
        EXPECT_EQ(page.WriteHeader(), c.wrapped) << c.selected;
        EXPECT_EQ(O().dataScreenSubPage, c.wrapped) << c.selected;
        EXPECT_STREQ(O().dataScreenLines[0], c.title) << c.selected;
    }
}

TEST_F(DataDisplayTest, lines_keep_23_characters_and_clamp_their_number)
{
    const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    DataDisplay page = Page(10, 3, thirty.c_str());
    O().dataScreenPage = 10;
    O().dataScreenSubPage = 1;
    EXPECT_EQ(page.WriteHeader(), 1);
    // The title alone fills the 23 characters, so no room is left for the dots and the sub-page
    // number.
    EXPECT_EQ(std::string(O().dataScreenLines[0]), thirty.substr(0, 23));

    page.WriteText(3, thirty.c_str());
    EXPECT_EQ(std::string(O().dataScreenLines[3]), thirty.substr(0, 23));
    page.WriteText(3, "short");
    EXPECT_STREQ(O().dataScreenLines[3], "short");
    EXPECT_EQ(O().dataScreenLines[3][6], '\0'); // the old text is gone behind the terminator

    page.WriteInt(25, "N %d", 7);
    EXPECT_STREQ(O().dataScreenLines[19], "N 7");
    page.WriteInt(-2, "M %d", 8);
    EXPECT_STREQ(O().dataScreenLines[0], "M 8");
    // The format yields 26 blanks before 1.50, so the cut at 23 leaves blanks only; the check is
    // on the length.
    page.WriteDouble(4, "%30.2f", 1.5);
    EXPECT_EQ(std::strlen(O().dataScreenLines[4]), 23u);
    page.WriteString(5, "<%s>", "x");
    EXPECT_STREQ(O().dataScreenLines[5], "<x>");
    page.WriteFooter("END");
    EXPECT_STREQ(O().dataScreenLines[19], "END");
    // Clearing fills the line with blanks instead of leaving an empty string.
    page.ClearLine(19);
    EXPECT_STREQ(O().dataScreenLines[19], "                       ");
}

TEST_F(DataDisplayTest, value_words)
{
    DataDisplay page;
    EXPECT_EQ(DataDisplay::BoolChar(true), 'T');
    EXPECT_EQ(DataDisplay::BoolChar(false), 'F');
    EXPECT_STREQ(page.UpDownText(false), "DN");
    EXPECT_STREQ(page.UpDownText(true), "UP");
    EXPECT_STREQ(page.OpenClosedText(false), "CLOSED");
    EXPECT_STREQ(page.LeftRightText(true), "LEFT");
}

} // namespace
