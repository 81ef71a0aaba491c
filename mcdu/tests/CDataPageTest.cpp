// DATA INDEX 1/2 and 2/2: their screens, their links through the page manager
// and the key handling of the page objects.
#include "McduManagerFixture.h"
#include "mcdu/pages/CDataPage.h"
#include "mcdu/pages/CNearestAirportPage.h"

namespace {

constexpr int kDataKey = McduKeyRecord::kData;
constexpr int kSlewUp = McduKeyRecord::kSlewUp;
constexpr int kSlewDown = McduKeyRecord::kSlewDown;
constexpr int kPrevPage = McduKeyRecord::kPreviousPage;
constexpr int kNextPage = McduKeyRecord::kNextPage;
constexpr int kTestPatternLine1 = 2; // data line 1 of Line()

// Builds on the page manager fixture, so keys pass through the manager; only the last test calls a
// page object directly.
class DataIndexTest : public McduManagerFixture
{
protected:
    // Writes straight into the scratchpad of the key record, with no key press, cut to its size.
    // The text stays there until something overwrites it.
    void Type(const char* text) { BoundedCopy(Keys().scratchpad, text, McduKeyRecord::kScratchpadSize); }
};

TEST_F(DataIndexTest, the_data_key_shows_data_index_1_2)
{
    PressFunctionKey(kDataKey);
    ASSERT_EQ(manager->GetCurrentPageId(), CDataPage::kPageId);
    // One string per screen row, 13 in all: 24 characters, a bar, then one attribute code for each
    // of the 24 columns.
    const std::vector<std::string> expected = {
        "    DATA INDEX   1/2   }|wwwwwwwwwwwwwwwwwwwwwwww",
        "POSITION                |wwwwwwwwwwwwwwwwwwwwwwww",
        "<MONITOR                |WGGGGGGGWWWWWWWWWWWWWWWW",
        "IRS                     |wwwwwwwwwwwwwwwwwwwwwwww",
        "<IRS                    |WGGGWWWWWWWWWWWWWWWWWWWW",
        "GPS                     |wwwwwwwwwwwwwwwwwwwwwwww",
        "<GPS                    |WGGGWWWWWWWWWWWWWWWWWWWW",
        "                        |wwwwwwwwwwwwwwwwwwwwwwww",
        "<A/C STATUS             |WGGGGGGGGGGWWWWWWWWWWWWW",
        "CLOSEST                 |wwwwwwwwwwwwwwwwwwwwwwww",
        "<AIRPORTS               |WGGGGGGGGWWWWWWWWWWWWWWW",
        "EQUITIME           PRINT|wwwwwwwwwwwwwwwwwwwwwwww",
        "<POINT         FUNCTION>|WGGGGGWWWWWWWWWGGGGGGGGW",
    };
    EXPECT_EQ(mcdu_test::McduScreenLines(Screen()), expected);
}

TEST_F(DataIndexTest, next_page_shows_data_index_2_2)
{
    PressFunctionKey(kDataKey);
    // The DATA key opens 1/2, so 2/2 has to be reached with the page key.
    PressKey(kNextPage);
    ASSERT_EQ(manager->GetCurrentPageId(), CData2Page::kPageId);
    // The blank rows at the bottom still carry attribute codes, so the comparison also pins how
    // empty cells are set.
    const std::vector<std::string> expected = {
        "     DATA INDEX 2/2    {|wwwwwwwwwwwwwwwwwwwwwwww",
        "                  STORED|wwwwwwwwwwwwwwwwwwwwwwww",
        "<WAYPOINTS    WAYPOINTS>|WGGGGGGGGGGGGGGGGGGGGGGW",
        "                  STORED|wwwwwwwwwwwwwwwwwwwwwwww",
        "<NAVAIDS        NAVAIDS>|WGGGGGGGGGGGGGGGGGGGGGGW",
        "                  STORED|wwwwwwwwwwwwwwwwwwwwwwww",
        "<RUNWAYS        RUNWAYS>|WGGGGGGGGGGGGGGGGGGGGGGW",
        "                  STORED|wwwwwwwwwwwwwwwwwwwwwwww",
        "<ROUTES          ROUTES>|WGGGGGGGGGGGGGGGGGGGGGGW",
        "                        |wwwwwwwwwwwwwwwwwwwwwwww",
        "                        |GGGGGGGGGGGGGGGGGGGGGGGG",
        "                        |wwwwwwwwwwwwwwwwwwwwwwww",
        "                        |GGGGGGGGGGGGGGGGGGGGGGGG",
    };
    EXPECT_EQ(mcdu_test::McduScreenLines(Screen()), expected);
}

// One key press and its result. When next equals page, the key has no link on that page and must
// leave it showing.
struct LinkCase
{
    int page;
    int key;
    int next;
};

TEST_F(DataIndexTest, each_key_leads_to_its_page_or_stays)
{
    // Page 14 is 1/2 and 29 is 2/2. For example {14, k1L + 4, 16} says 5L opens page 16, while
    // {14, k1L + 3, 14} says 4L, beside A/C STATUS, does nothing.
    const LinkCase cases[] = {
        {14, k1L, 32},      {14, k1L + 1, 30},   {14, k1L + 2, 65},  {14, k1L + 3, 14}, {14, k1L + 4, 16},
        {14, k6L, 59},      {14, k6R, 60},       {14, k1R, 14},      {14, k1R + 4, 14}, {14, kSlewUp, 14},
        {14, kSlewDown, 14}, {14, kPrevPage, 14}, {14, kNextPage, 29}, //
        {29, k1L, 15},      {29, k1L + 1, 38},   {29, k1L + 2, 39},  {29, k1L + 3, 40}, {29, k1L + 4, 29},
        {29, k6L, 29},      {29, k1R, 41},       {29, k1R + 1, 41},  {29, k1R + 2, 41}, {29, k1R + 3, 41},
        {29, k1R + 4, 29},  {29, k6R, 29},       {29, kPrevPage, 14}, {29, kNextPage, 29},
    };
    for (const LinkCase& c : cases) {
        // Each case shows its own page first, because the key before may have led elsewhere.
        Show(c.page);
        PressKey(c.key);
        EXPECT_EQ(manager->GetCurrentPageId(), c.next) << "page " << c.page << " key " << c.key;
    }
}

TEST_F(DataIndexTest, the_pages_alternate_and_a_scratchpad_entry_changes_nothing)
{
    PressFunctionKey(kDataKey);
    // Going round three times would expose key state left in a page object by an earlier visit.
    for (int i = 0; i < 3; ++i) {
        PressKey(kNextPage);
        EXPECT_EQ(manager->GetCurrentPageId(), CData2Page::kPageId);
        PressKey(kPrevPage);
        EXPECT_EQ(manager->GetCurrentPageId(), CDataPage::kPageId);
    }
    Type("EGLL");
    // 4L has no link, so it must neither use up the scratchpad text nor alter its row.
    PressKey(k1L + 3);
    EXPECT_EQ(manager->GetCurrentPageId(), CDataPage::kPageId);
    EXPECT_STREQ(Keys().scratchpad, "EGLL");
    EXPECT_EQ(Text(8), "<A/C STATUS             ");
    // A link with a scratchpad text still leads to its page.
    PressKey(k1L + 4);
    EXPECT_EQ(manager->GetCurrentPageId(), CNearestAirportPage::kPageId);
}

TEST_F(DataIndexTest, its_links_show_their_own_pages)
{
    // 6R's PRINT FUNCTION and 6L's EQUI-TIME POINT have their own pages now.
    Show(60);
    EXPECT_EQ(Text(0), "     PRINT FUNCTION     ");
    // The title alone does not prove the page is its own; the test pattern must also be gone from
    // the first data row.
    EXPECT_NE(Text(kTestPatternLine1), "<12345678 LSK 1 6789012>");
    Show(59);
    EXPECT_EQ(Text(0), "     EQUI-TIME POINT    ");
    EXPECT_NE(Text(kTestPatternLine1), "<12345678 LSK 1 6789012>");
    Show(41);
    EXPECT_NE(Text(0).find("NO FUNCTION"), std::string::npos);
}

// The page object alone, as the page manager would call it with a raw key.
TEST(DataIndexPage, a_key_held_down_changes_the_page_once)
{
    // The test owns both blocks and the page gets raw pointers. Declared before the page, they are
    // destroyed after it.
    auto record = std::make_unique<GenericSimSharedMemory>();
    auto block = std::make_unique<FmcSharedData>();
    CDataPage page;
    ASSERT_TRUE(page.Initialise(record.get(), 0, block.get())) << page.GetErrorText();
    // Update returns the id of the page to show next; the id passed in means stay. Key 0 stands
    // for no key pressed.
    EXPECT_EQ(page.Update(0, "", 14), 14);
    EXPECT_EQ(page.Update(k1L, "", 14), 32);
    // Still held, and shown again: no second change.
    EXPECT_EQ(page.Update(k1L, "", 14), 14);
    // A different key is ignored as well while no release has been seen: NEXT PAGE gives 14 here,
    // not 29.
    EXPECT_EQ(page.Update(kNextPage, "", 14), 14);
    EXPECT_EQ(page.Update(0, "", 14), 14);
    // After the release the next press works, whether a line key or the page key.
    EXPECT_EQ(page.Update(k1L + 1, "", 14), 30);
    // The press that gave 30 blocks the next one too, so another call with key 0 is needed before
    // NEXT PAGE can give 29.
    EXPECT_EQ(page.Update(0, "", 14), 14);
    EXPECT_EQ(page.Update(kNextPage, "", 14), 29);
}

} // namespace
