// The stored WAYPOINT, NAVAID, RUNWAY and ROUTE pages on the page manager,
// over the shipped navaids, fixes, runways and company routes.
#include "mcdu/pages/CStoredDataPage.h"
#include "McduShippedPagesFixture.h"
#include "core/Units.h"
#include "mcdu/pages/CDataPage.h"
#include "navdata/CFixManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/WayPointManager.h"
#include "navdata/tests/TestFiles.h"

#include <cstring>
#include <filesystem>

namespace {

// Short names for the function and paging keys. PressKey takes the paging keys, while the tests
// send kDataKey through PressFunctionKey.
constexpr int kPrevPage = McduKeyRecord::kPreviousPage;
constexpr int kNextPage = McduKeyRecord::kNextPage;
constexpr int kDataKey = McduKeyRecord::kData;

const std::string kNavData = std::string(ZZ_DATA_DIR) + "/NavData";

// Loads the runway and fix tables before each test. The managers that read them are locals of
// SetUp, yet the pages and a second WayPointManager in a test still find the records, so the
// tables outlive the objects and are shared by the whole process.
class StoredDataTest : public McduShippedPagesFixture
{
protected:
    void SetUp() override
    {
        McduShippedPagesFixture::SetUp();
        // Unloading before reading drops whatever an earlier test left in the shared tables. A
        // failed ASSERT here ends SetUp, and GoogleTest then skips the test body but still runs
        // TearDown.
        CRunwayManager::UnloadForTest();
        CRunwayManager runways;
        ASSERT_TRUE(runways.ReadDataBase((kNavData + "/pssrwy.dat").c_str())) << runways.GetErrorText();
        CFixManager::UnloadForTest();
        WayPointManager database;
        ASSERT_TRUE(database.ReadFixDataBase((kNavData + "/pssfix.dat").c_str())) << database.GetErrorText();
    }
    void TearDown() override
    {
        // The tables go before the base fixture is torn down, the reverse of the order in SetUp.
        CRunwayManager::UnloadForTest();
        CFixManager::UnloadForTest();
        McduShippedPagesFixture::TearDown();
    }

    // Types the text and presses the key on the page shown.
    void Enter(const char* text, int key)
    {
        // The text has to be in the scratchpad before the key is pressed. It is emptied afterwards
        // so that a later PressKey acts with an empty scratchpad, which 1L on ROUTE treats as
        // taking the route shown. The steps that follow give the look-up time to finish before a
        // test reads the screen.
        Type(text);
        PressKey(key);
        Type("");
        Step(kScanSteps);
    }
    // The scratchpad message the pages asked for, and forgetting it.
    std::string Message() const
    {
        // Only free text is returned. A request of another kind in this slot, such as a format
        // error, also reads as an empty string.
        const FmcMessageRequest& request = active->MessageRequest[0];
        return request.freeText ? request.text : "";
    }
    // Resets the request slot, so that a later empty Message() proves that nothing was asked for
    // again.
    void ForgetMessage() { active->MessageRequest[0] = FmcMessageRequest{}; }
    std::string TitleText() { return Text(0); }
};

// ---- WAYPOINT ----

TEST_F(StoredDataTest, waypoint_shows_every_position_of_an_ident)
{
    Show(CWayPointData::kPageId);
    // Line() gives the 24 characters of a row, a bar, and then one attribute letter for each
    // column, so the attribute of column n is at index 25 + n. Capitals stand for large characters
    // and small letters for small ones. Text() gives the characters alone.
    EXPECT_EQ(Line(0), "        WAYPOINT        |" + std::string(24, 'w'));
    EXPECT_EQ(Line(2), "@@@@@@@                 |GGGGGGGWWWWWWWWWWWWWWWWW");
    Enter("BNN", k1L);
    // Three characters replace the seven boxes, and the green shrinks with them: only the columns
    // of the ident are green, the rest of the row is white.
    EXPECT_EQ(Line(2), "BNN                     |GGGWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Line(3), "     LAT/LONG           |wwwwwwwwwwwwwwwwwwwwwwww");
    // Both VORs of the ident, north first.
    EXPECT_EQ(Line(4), "6527.4N /01212.8E       |GGGGGGGWWGGGGGGGGWWWWWWW");
    // The second position is on the next data row and the row after it is blank, so the ident has
    // exactly two positions.
    EXPECT_EQ(Text(6), "5143.5N /00032.9W       ");
    EXPECT_EQ(Text(8), "                        ");
    // Four or more characters: the fixes.
    Enter("DOGAL", k1L);
    EXPECT_EQ(Text(4), "5400.0N /01500.0W       ");
    EXPECT_EQ(Text(6).substr(0, 9), "5038.5N /");
}

TEST_F(StoredDataTest, an_unknown_ident_is_not_in_the_data_base_and_shows_the_boxes_again)
{
    // BNN is looked up first so that there are results on the screen. The failed QQX must then
    // remove the old ident, the LAT/LONG label and the positions, not just leave the new ones out.
    Show(CWayPointData::kPageId);
    Enter("BNN", k1L);
    Enter("QQX", k1L);
    EXPECT_EQ(Message(), "NOT IN DATA BASE");
    EXPECT_FALSE(active->WPT_ENTRY.entered);
    EXPECT_EQ(Text(2), "@@@@@@@                 ");
    EXPECT_EQ(Text(3), "                        ");
    EXPECT_EQ(Text(4), "                        ");
}

// ---- NAVAID ----

TEST_F(StoredDataTest, navaid_bnn_pages_through_its_two_vors_and_wraps)
{
    // NAVAID shows one record at a time, where WAYPOINT lists the positions together. The same two
    // BNN stations therefore become pages 1/2 and 2/2, in the same order, with 6527.4N first.
    Show(CNavAidData::kPageId);
    EXPECT_EQ(Text(2), "@@@@                    ");
    Enter("BNN", k1L);
    EXPECT_EQ(TitleText(), "         NAVAID     1/2 ");
    // Index 25 + 20 is the attribute of column 20, where the count starts. The count is small and
    // white.
    EXPECT_EQ(Line(0).substr(25 + 20, 3), "www");
    EXPECT_EQ(Text(3), " CLASS                  ");
    EXPECT_EQ(Line(4), "VOR                     |GGGWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Text(5), "     LAT/LONG           ");
    EXPECT_EQ(Text(6), "6527.4N /01212.8E       ");
    EXPECT_EQ(Text(8), "115.30                  ");
    EXPECT_EQ(Text(10), "    0                   ");
    // The expected range is read from the database and not written into the test. found[0] is the
    // first match, which is the record the page shows as 1/2.
    NavAidRecord bronnoy{};
    WayPointManager database;
    // Room for four matches, and the same 4 is passed as the limit, so the two numbers must be
    // changed together.
    int found[4];
    ASSERT_TRUE(database.FindWayPoints("BNN", found, 4));
    ASSERT_TRUE(database.GetRecord(found[0], &bronnoy));
    char merit[16];
    // The format pads the range to at least four columns, so a two-digit range is preceded by two
    // blanks. The comparison covers just the length of this text.
    std::snprintf(merit, sizeof merit, "% 4d nm", bronnoy.rangeValue);
    EXPECT_EQ(Text(12).substr(0, std::strlen(merit)), merit);

    // Starting from 1/2, NEXT goes to 2/2 and then wraps to 1/2; PREVIOUS wraps back to 2/2 and
    // then returns to 1/2. Each stop is checked by count and by frequency, so the title cannot
    // change without the record.
    const struct
    {
        int key;
        const char* title;
        const char* frequency;
    } steps[] = {{kNextPage, "2/2", "113.75"},
                 {kNextPage, "1/2", "115.30"},
                 {kPrevPage, "2/2", "113.75"},
                 {kPrevPage, "1/2", "115.30"}};
    for (const auto& step : steps) {
        PressKey(step.key);
        EXPECT_EQ(TitleText().substr(20, 3), step.title) << step.key;
        EXPECT_EQ(Text(8).substr(0, 6), step.frequency) << step.key;
    }
}

TEST_F(StoredDataTest, navaid_finds_a_fix_by_a_long_ident_and_shows_one_result_without_a_count)
{
    // DOGAL has five characters and is found among the fixes, with two matches and so a count. MCT
    // has a single match, and the count columns stay blank instead of showing 1/1.
    Show(CNavAidData::kPageId);
    Enter("DOGAL", k1L);
    EXPECT_EQ(Text(4), "FIX                     ");
    EXPECT_EQ(TitleText().substr(20, 3), "1/2");
    Enter("MCT", k1L);
    EXPECT_EQ(Text(4), "VOR                     ");
    EXPECT_EQ(Text(8), "113.55                  ");
    EXPECT_EQ(TitleText(), "         NAVAID         ");
    // A failed look-up after a good one brings the boxes back and clears the class of the previous
    // navaid.
    Enter("ZZZ", k1L);
    EXPECT_EQ(Message(), "NOT IN DATA BASE");
    EXPECT_EQ(Text(2), "@@@@                    ");
    EXPECT_EQ(Text(4), "                        ");
}

// ---- RUNWAY ----

TEST_F(StoredDataTest, runway_egll27l_shows_its_length_course_and_ils)
{
    Show(CRunwayData::kPageId);
    EXPECT_EQ(Text(1), " IDENT         LS IDENT ");
    EXPECT_EQ(Text(2), "@@@@                    ");
    Enter("EGLL27L", k1L);
    EXPECT_EQ(Line(2), "EGLL27L            ILL  |GGGGGGGWWWWWWWWWWWWGGGWW");
    EXPECT_EQ(Text(5), "     LAT/LONG           ");
    EXPECT_EQ(Text(6), "5127.8N /00026.0W       ");
    EXPECT_EQ(Text(7), " LENGTH                 ");
    // The runway is 3667 m long, about 12030.8 ft. The page shows 12030, so the fraction is cut
    // off and not rounded, while the block keeps the unrounded product that is checked at the end
    // of the test.
    EXPECT_EQ(Line(8), "12030 ft                |GGGGGGGGWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Text(9), " ELEV                   ");
    EXPECT_EQ(Text(10), "----                    ");
    EXPECT_EQ(Text(11), " CRS                    ");
    EXPECT_EQ(Text(12), " 269                    ");
    EXPECT_DOUBLE_EQ(active->RWY_DATA.length, 3667 * Units::kFeetPerMetreLegacy);
}

// The entry is compared as the beginning of a runway ident. EGLL alone stops at the runway with
// ILS IAA, ahead of 09R, which has IBB. EGLL2 stops at IRR, ahead of 27L, which has ILL in the
// test above.
TEST_F(StoredDataTest, a_runway_entry_takes_the_first_runway_that_matches)
{
    struct Case
    {
        const char* entry;
        const char* ils;
        const char* course;
    };
    const Case cases[] = {{"EGLL", "IAA", "  89"}, {"EGLL2", "IRR", " 269"}, {"EGLL09R", "IBB", "  89"}};
    Show(CRunwayData::kPageId);
    for (const Case& c : cases) {
        Enter(c.entry, k1L);
        EXPECT_EQ(Text(2).substr(19, 3), c.ils) << c.entry;
        EXPECT_EQ(Text(12).substr(0, 4), c.course) << c.entry;
        EXPECT_EQ(Text(10), "----                    ") << c.entry;
    }
    // The airport exists but has no runway 36. The whole entry has to match, so the look-up does
    // not fall back to the first EGLL runway.
    Enter("EGLL36", k1L);
    EXPECT_EQ(Message(), "NOT IN DATA BASE");
    EXPECT_FALSE(active->RWY_ENTRY.entered);
    EXPECT_EQ(Text(2), "@@@@                    ");
    EXPECT_EQ(Text(8), "                        ");
}

// Both results are still there after visits to other pages. The step after Show lets the page draw
// its fields before they are read.
TEST_F(StoredDataTest, the_entries_stay_across_page_changes)
{
    Show(CRunwayData::kPageId);
    Enter("EGLL27L", k1L);
    Show(CWayPointData::kPageId);
    Enter("MCT", k1L);
    Show(CDataPage::kPageId);
    Show(CRunwayData::kPageId);
    Step();
    EXPECT_EQ(Text(8), "12030 ft                ");
    Show(CWayPointData::kPageId);
    Step();
    EXPECT_EQ(Text(4), "5321.4N /00215.7W       ");
}

// ---- ROUTE ----

TEST_F(StoredDataTest, route_by_name_shows_the_first_route_of_that_name)
{
    // The two boxed fields are two ways in: a route name at 1L, or a city pair at 1R. A name that
    // is found fills in the city pair as well.
    Show(CRouteData::kPageId);
    EXPECT_EQ(Line(0), "      ROUTE             |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Text(1), " CO RTE        FROM/TO  ");
    EXPECT_EQ(Line(2), "@@@@@@@@@@@    @@@@/@@@@|GGGGGGGGGGGWWWWGGGGGGGGG");
    // EGCC_EGLL_001 comes first and has no summary line: its name gives the city pair.
    Enter("001", k1L);
    EXPECT_EQ(Text(2), "001            EGCC/EGLL");
    EXPECT_EQ(Text(4), "                        ");
    EXPECT_TRUE(active->RTE_FROM_TO.entered);
    EXPECT_EQ(Message(), "");
    // An unknown name is reported with the name itself in the message, and both fields go back to
    // boxes. A city pair without routes gives NOT IN DATA BASE instead.
    Enter("XYZ", k1L);
    EXPECT_EQ(Message(), "XYZ NOT FOUND");
    EXPECT_EQ(Text(2), "@@@@@@@@@@@    @@@@/@@@@");
    // After the message is forgotten, ten more steps must not raise it again, which shows that the
    // failed search is not repeated on every step. The busy flag must be back at 0 as well.
    ForgetMessage();
    Step(10);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(record->mcduFms.mcduScreens[0].busy, 0);
}

TEST_F(StoredDataTest, route_by_name_finds_a_saved_plan_before_a_company_route_of_that_name)
{
    // The name ABC exists twice, as EGCC to EGLL in the company folder and as EGLL to EIDW in its
    // Routes subfolder. The city pair shown tells which file was taken. SAV exists only under
    // Routes.
    TestFolder folder;
    folder.Write("EGCC_EGLL_ABC.Flp", "<Start Of Flight Plan>\nFlightPlanVersion=1\nOrigin=EGCC\nDestination=EGLL\n"
                                      "<End Of Flight Plan>\n");
    // The subfolder has to exist before the two saved plans are written into it.
    std::filesystem::create_directories(folder.Folder() + "/Routes");
    folder.Write("Routes/EGPH_EGLL_SAV.Flp", "<Start Of Flight Plan>\nFlightPlanVersion=1\nOrigin=EGPH\n"
                                             "Destination=EGLL\n<End Of Flight Plan>\n");
    folder.Write("Routes/EGLL_EIDW_ABC.Flp", "<Start Of Flight Plan>\nFlightPlanVersion=1\nOrigin=EGLL\n"
                                             "Destination=EIDW\n<End Of Flight Plan>\n");
    // The page searches the folder named in the record, so the path is replaced before the page is
    // opened. BoundedCopy gets the size of the destination, which limits what is written there.
    BoundedCopy(record->paths.companyRoutes, folder.Folder().c_str(),
                static_cast<int>(sizeof record->paths.companyRoutes));
    Show(CRouteData::kPageId);
    Enter("SAV", k1L);
    EXPECT_EQ(Text(2), "SAV            EGPH/EGLL");
    Enter("ABC", k1L);
    EXPECT_EQ(Text(2), "ABC            EGLL/EIDW") << "the saved plan of that name";
    EXPECT_EQ(Message(), "");
}

TEST_F(StoredDataTest, route_by_name_lays_out_the_summary_as_route_lines)
{
    TestFolder folder;
    // The summary has 34 names. At four names to a line that makes nine lines: eight full ones
    // ending with JFK18, and a ninth with JFK19 and KJFK.
    folder.Write("EGLL_KJFK_ABC.Flp", "<Start Of Flight Plan>\nFlightPlanVersion=2\n"
                                      "Summary=EGLL|CPT|KENET|BASET|DIKAS|STU|BURAK|5220N|5130N|5040N|4950N|"
                                      "YQX|TUSKY|ACK|JFK01|JFK02|JFK03|JFK04|JFK05|JFK06|JFK07|JFK08|JFK09|"
                                      "JFK10|JFK11|JFK12|JFK13|JFK14|JFK15|JFK16|JFK17|JFK18|JFK19|KJFK|\n");
    BoundedCopy(record->paths.companyRoutes, folder.Folder().c_str(),
                static_cast<int>(sizeof record->paths.companyRoutes));
    Show(CRouteData::kPageId);
    Enter("ABC", k1L);
    EXPECT_EQ(Line(2), "ABC            EGLL/KJFK|GGGWWWWWWWWWWWWGGGGGGGGG");
    // Eight of the nine lines, small and green, from data line 2 to label line 6.
    const char* expected[] = {"  EGLL   CPT KENET BASET", " DIKAS   STU BURAK 5220N",
                              " 5130N 5040N 4950N   YQX", " TUSKY   ACK JFK01 JFK02",
                              " JFK03 JFK04 JFK05 JFK06", " JFK07 JFK08 JFK09 JFK10",
                              " JFK11 JFK12 JFK13 JFK14", " JFK15 JFK16 JFK17 JFK18"};
    // Data line n is on row 2n and its label on row 2n - 1, so the route lines fill label rows
    // too, from row 4 to row 11. Row 12 stays blank, and the ninth line is not shown.
    const int rows[] = {4, 5, 6, 7, 8, 9, 10, 11};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Line(rows[i]), std::string(expected[i]) + "|" + std::string(24, 'g')) << i;
    // Each name is right-aligned in six columns, so four names fill the 24 columns exactly.
    EXPECT_EQ(Text(12), "                        ");
}

TEST_F(StoredDataTest, route_by_city_pair_lists_its_routes_and_1l_takes_the_one_shown)
{
    // A city pair gives a list to page through. The name is small and cyan while the route is only
    // offered, and turns large and green once 1L has taken it. The two paging keys wrap, so the
    // last PREVIOUS is back on 001.
    Show(CRouteData::kPageId);
    Enter("EGCC/KJFK", k1R);
    EXPECT_EQ(TitleText(), "      ROUTE    1/2      ");
    EXPECT_EQ(Line(2), "001            EGCC/KJFK|cccWWWWWWWWWWWWGGGGGGGGG");
    PressKey(kNextPage);
    EXPECT_EQ(TitleText(), "      ROUTE    2/2      ");
    EXPECT_EQ(Text(2).substr(0, 3), "002");
    PressKey(kNextPage);
    EXPECT_EQ(TitleText(), "      ROUTE    1/2      ");
    PressKey(kPrevPage);
    EXPECT_EQ(TitleText(), "      ROUTE    2/2      ");
    PressKey(kPrevPage);
    // 1L with an empty scratchpad takes the route shown; its summary, not the first
    // route of that name (EGCC_EGLL_001), gives the lines.
    PressKey(k1L);
    Step();
    EXPECT_EQ(Line(2).substr(0, 3), "001");
    EXPECT_EQ(Line(2).substr(25, 3), "GGG");
    EXPECT_EQ(Text(2).substr(15), "EGCC/KJFK");
    EXPECT_EQ(Text(4), "  EGCC   POL MONTY DOGAL");
    EXPECT_EQ(Text(5), " 5520N 5530N 5440N 5250N");
    EXPECT_EQ(Text(6), " CARPE   YQX TUSKY   ACK");
    EXPECT_EQ(Text(7), "  KJFK                  ");
    // The next route of the pair replaces it: 002 has no summary line.
    PressKey(kNextPage);
    // The page key alone does not show the new route in full here; a step is run before the rows
    // are read. The lines of 001 must be gone, as 002 has none to put in their place.
    Step();
    EXPECT_EQ(TitleText(), "      ROUTE    2/2      ");
    EXPECT_EQ(Text(2), "002            EGCC/KJFK");
    EXPECT_EQ(Text(4), "                        ");
    EXPECT_EQ(Text(5), "                        ");
}

TEST_F(StoredDataTest, a_city_pair_without_routes_is_not_in_the_data_base_once)
{
    // The pair that was typed stays on the screen although it has no routes, unlike an unknown
    // name, which is replaced by boxes.
    Show(CRouteData::kPageId);
    Enter("EGLL/LFPB", k1R);
    EXPECT_EQ(Message(), "NOT IN DATA BASE");
    EXPECT_EQ(TitleText(), "      ROUTE             ");
    EXPECT_EQ(Text(2), "               EGLL/LFPB");
    ForgetMessage();
    // Twenty steps with the same pair must not repeat the message. Only the next entry, a
    // different pair, starts a new look-up and may report again.
    Step(20);
    EXPECT_EQ(Message(), "");
    // A new look-up may say it again.
    Enter("EGLL/LFPC", k1R);
    EXPECT_EQ(Message(), "NOT IN DATA BASE");
}

TEST_F(StoredDataTest, entering_route_from_another_page_clears_both_entries_and_staying_keeps_them)
{
    // Thirty steps on the page leave the chosen route alone. Leaving through the DATA key and
    // coming back by 4L on the second index page clears the name, the pair and both entered flags.
    Show(CRouteData::kPageId);
    Enter("EGLL/KJFK", k1R);
    PressKey(k1L);
    Step();
    EXPECT_EQ(Text(2), "001            EGLL/KJFK");
    Step(30);
    EXPECT_EQ(Text(2), "001            EGLL/KJFK");
    PressFunctionKey(kDataKey);
    PressKey(kNextPage);
    PressKey(k1L + 3);
    ASSERT_EQ(manager->GetCurrentPageId(), CRouteData::kPageId);
    EXPECT_EQ(TitleText(), "      ROUTE             ");
    EXPECT_EQ(Text(2), "@@@@@@@@@@@    @@@@/@@@@");
    EXPECT_EQ(Text(4), "                        ");
    EXPECT_FALSE(active->RTE_ENTRY.entered);
    EXPECT_FALSE(active->RTE_FROM_TO.entered);
}

// ---- Links ----

TEST_F(StoredDataTest, data_index_2_2_leads_to_each_stored_data_page)
{
    // The page numbers are written out, so a change of a page id fails here even if the index and
    // the page still agree with each other.
    const struct
    {
        int key;
        int page;
        const char* title;
    } links[] = {
        {k1L, 15, "WAYPOINT"}, {k1L + 1, 38, "NAVAID"}, {k1L + 2, 39, "RUNWAY"}, {k1L + 3, 40, "ROUTE"}};
    for (const auto& link : links) {
        // Each pass begins with the DATA key, because the pass before it ends on a stored data
        // page.
        PressFunctionKey(kDataKey);
        PressKey(kNextPage);
        PressKey(link.key);
        EXPECT_EQ(manager->GetCurrentPageId(), link.page);
        // The title is searched for anywhere in the row because the pages place it differently:
        // WAYPOINT starts at column 8 and ROUTE at column 6.
        EXPECT_NE(TitleText().find(link.title), std::string::npos) << TitleText();
        // No key of the page leaves it.
        for (int key : {k1L + 1, k6L, k1R + 1, k6R, kPrevPage, kNextPage})
            PressKey(key);
        // The keys pressed just before include both paging keys. On these pages they may turn
        // within the results, but the page id has to stay the same.
        EXPECT_EQ(manager->GetCurrentPageId(), link.page);
    }
}

} // namespace
