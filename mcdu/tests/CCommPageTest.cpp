// ATSU DATA LINK and COMM MENU, reached from the MCDU MENU of side 0.
#include "McduManagerFixture.h"

namespace {

constexpr int kAtsu = McduPageId::kAtsu;
constexpr int kComm = McduPageId::kComm;
// The page that SAVE FLT PLAN opens, given by its number.
constexpr int kFlightPlanSave = 33;
constexpr int k5R = k1R + 4;

using CommPageTest = McduManagerFixture;

TEST_F(CommPageTest, the_menu_atsu_prompt_opens_atsu_data_link_with_its_prompts)
{
    PressFunctionKey(kMcduMenuKey);
    // ATSU is the 6L prompt of the MCDU MENU. The assertion stops the test there, as the screen
    // checks mean nothing on another page.
    PressKey(k6L);
    ASSERT_EQ(manager->GetCurrentPageId(), kAtsu);
    EXPECT_EQ(Line(0), "     ATSU DATA LINK     |wwwwwwwwwwwwwwwwwwwwwwww");
    for (int line = 1; line <= 8; ++line)
        EXPECT_EQ(Text(line), "                        ") << line;
    EXPECT_EQ(Line(10), "          SAVE FLT PLAN>|WWWWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Line(12), "                   COMM>|WWWWWWWWWWWWWWWWWWWWWWWW");
}

// The table holds the two keys that lead to a page and a selection of others that must leave the
// page where it is.
TEST_F(CommPageTest, atsu_5r_opens_flight_plan_save_6r_opens_comm_and_other_keys_do_nothing)
{
    const struct
    {
        int key;
        int page;
    } cases[] = {{k5R, kFlightPlanSave}, {k6R, kComm}, {k1L, kAtsu}, {k1L + 4, kAtsu},
                 {k6L, kAtsu},           {k1R, kAtsu}, {13, kAtsu},  {16, kAtsu}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // 5R and 6R leave the page, so it is shown again for each case. The steps after it let the
        // key-edge state settle; otherwise the next press might not count as a new one.
        Show(kAtsu);
        Step(kScanSteps);
        PressKey(c.key);
        EXPECT_EQ(manager->GetCurrentPageId(), c.page);
    }
}

TEST_F(CommPageTest, comm_menu_shows_its_labels_and_green_prompts_and_no_key_leaves_it)
{
    Show(kAtsu);
    PressKey(k6R);
    ASSERT_EQ(manager->GetCurrentPageId(), kComm);
    EXPECT_EQ(Line(0), "        COMM MENU       |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(1), "COMM                COMM|wwwwwwwwwwwwwwwwwwwwwwww");
    // The angle brackets keep their own attribute, and only the words between them are marked G.
    EXPECT_EQ(Line(2), "<INIT            STATUS>|WGGGGWWWWWWWWWWWWGGGGGGW");
    EXPECT_EQ(Line(3), "                 COMPANY|wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(4), "                   CALL>|WWWWWWWWWWWWWWWWWWWGGGGW");
    EXPECT_EQ(Text(5), "VHF 3                   ");
    EXPECT_EQ(Line(6), "<CONTROL                |WGGGGGGGWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Text(7), "                        ");
    EXPECT_EQ(Line(8), "            MAINTENANCE>|WWWWWWWWWWWWGGGGGGGGGGGW");
    EXPECT_EQ(Text(9), "                        ");
    EXPECT_EQ(Text(10), "                        ");
    EXPECT_EQ(Text(11), "RETURN TO               ");
    EXPECT_EQ(Line(12), "<ATSU DLK               |WGGGGGGGGWWWWWWWWWWWWWWW");
    // The keys are pressed one after the other without reopening the page, so the first one that
    // led away would be reported by its number.
    for (int key = 1; key <= 16; ++key) {
        PressKey(key);
        EXPECT_EQ(manager->GetCurrentPageId(), kComm) << key;
    }
}

} // namespace
