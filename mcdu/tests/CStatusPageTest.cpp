// P/N XLOAD, reached from the status page of side 0.
#include "McduManagerFixture.h"

#include <string>

namespace {

constexpr int kPartNumbers = McduPageId::kPartNumbers;
// Key codes run on without a gap down one side, so the fifth key is the first plus 4.
constexpr int k5L = k1L + 4;

class StatusPageTest : public McduManagerFixture
{
protected:
    // Goes by the real key path, from the status page with 6R, so each test also depends on that
    // link. The page keeps its last sub-page, and opening it again does not go back to 1/7.
    void Open()
    {
        Show(kTop);
        PressKey(k6R);
        ASSERT_EQ(manager->GetCurrentPageId(), kPartNumbers);
    }
    // Takes at most 24 characters. With a longer text the unsigned subtraction would wrap and the
    // string constructor would throw.
    static std::string Padded(const std::string& text) { return text + std::string(24 - text.size(), ' '); }
};

TEST_F(StatusPageTest, the_first_sub_page_shows_the_update_label_and_the_return_prompt)
{
    Open();
    EXPECT_EQ(Line(0), "        P/N XLOAD  1/7  |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(1), "FMS 1 UPDATE            |wwwwwwwwwwwwwwwwwwwwwwww");
    for (int line = 2; line <= 8; ++line)
        EXPECT_EQ(Text(line), Padded("")) << line;
    EXPECT_EQ(Line(10), "<A/C STATUS             |WWWWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Line(12), "              NEXT PAGE>|WWWWWWWWWWWWWWWWWWWWWWWW");
}

TEST_F(StatusPageTest, each_sub_page_shows_its_element_and_part_numbers_and_6r_6l_stop_at_the_ends)
{
    // Listed in display order: entry i belongs to sub-page i + 2, because 1/7 holds the update
    // label and no element.
    const struct
    {
        const char* element;
        const char* partNumber;
    } pages[] = {
        {"FMS SOFTWARE", "KW_005_01"},      {"NAV DATA BASE", "KWP140615"},
        {"FM AIRLINE CONFIG", "KW_005_03"}, {"FM OPTIONS CONFIG", "KW_005_04"},
        {"PERF DATA BASE", "KW_005_05"},    {"FLT TEST DB", "KW_005_06"},
    };
    Open();
    PressKey(k6L);
    EXPECT_EQ(Text(0), "        P/N XLOAD  1/7  ") << "6L on 1/7";
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(pages[i].element);
        PressKey(k6R);
        EXPECT_EQ(Text(0), "        P/N XLOAD  " + std::to_string(i + 2) + "/7  ");
        EXPECT_EQ(Line(1), " ELEMENT                |wwwwwwwwwwwwwwwwwwwwwwww");
        EXPECT_EQ(Text(2), Padded(pages[i].element));
        EXPECT_EQ(Line(2).substr(25, 1), "W");
        EXPECT_EQ(Text(3), Padded(" FMS 1 P/N"));
        // Each part number in the table has nine characters, which gives nine green cells and 15
        // white ones. A longer or shorter number would need another colour string.
        EXPECT_EQ(Line(4), Padded(pages[i].partNumber) + "|GGGGGGGGGWWWWWWWWWWWWWWW");
        EXPECT_EQ(Text(5), Padded(" FMS 2 P/N"));
        EXPECT_EQ(Line(6), Padded(pages[i].partNumber) + "|GGGGGGGGGWWWWWWWWWWWWWWW");
        EXPECT_EQ(Text(12), i < 5 ? "<PREV PAGE    NEXT PAGE>" : "<PREV PAGE              ");
    }
    PressKey(k6R);
    EXPECT_EQ(Text(0), "        P/N XLOAD  7/7  ") << "6R on 7/7";
    // Six presses lead from 7/7 back to 1/7.
    for (int n = 6; n >= 1; --n)
        PressKey(k6L);
    EXPECT_EQ(Text(0), "        P/N XLOAD  1/7  ");
    EXPECT_EQ(Text(1), Padded("FMS 1 UPDATE"));
}

TEST_F(StatusPageTest, a_held_key_moves_one_sub_page)
{
    Open();
    // The code stays set over 20 steps, as with a finger left on the key. One press must count
    // once, however many steps see it.
    Keys().keyCode = k6R;
    Step(20);
    Keys().keyCode = 0;
    Step();
    EXPECT_EQ(Text(0), "        P/N XLOAD  2/7  ");
}

TEST_F(StatusPageTest, 5l_returns_to_the_status_page_from_any_sub_page_and_a_reset_reopens_at_1_of_7)
{
    for (int forward = 0; forward < 7; ++forward) {
        SCOPED_TRACE(forward);
        Open();
        // Each pass starts again from 1/7; without the reset, the sub-page left by the previous
        // pass would add to the count of 6R presses.
        manager->ResetAllPages();
        for (int n = 0; n < forward; ++n)
            PressKey(k6R);
        PressKey(k5L);
        EXPECT_EQ(manager->GetCurrentPageId(), kTop);
    }
    Open();
    EXPECT_EQ(Text(0), "        P/N XLOAD  7/7  ") << "kept while the page is left";
    // The last pass pressed 6R six times, which explains the 7/7 above. The request is a flag in
    // the block and takes effect at the next step.
    active->ResetPagesRequest[0] = true;
    Step();
    EXPECT_EQ(Text(0), "        P/N XLOAD  1/7  ");
}

} // namespace
