// The company-route selection pages: the routes of the FROM/TO city pair from
// the shipped and from scratch folders, the selection, RETURN and INSERT, and
// the route that INIT A then loads.
#include "mcdu/pages/CRouteSelectionPage.h"
#include "McduShippedPagesFixture.h"
#include "mcdu/pages/CInitPage.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Drives the company-route selection from the FROM/TO entry on INIT A to the route that page loads
// afterwards. Entering a pair opens the selection page, which lists matching route files from the
// configured folder; the page keys move the selection, 6L returns without a choice and 6R writes
// the chosen route name into the plan's company-route entry. INIT A picks that entry up in later
// steps, so tests that look at the loaded plan step the manager first. A test that needs its own
// folder must set it up before entering the pair, since the list is made when the page opens.
constexpr int kInitKey = McduKeyRecord::kInit;
constexpr int kNextPage = McduKeyRecord::kNextPage;
constexpr int kPreviousPage = McduKeyRecord::kPreviousPage;
constexpr int kSelection = CRouteSelectionPage::kPageId;

class RouteSelectionTest : public McduShippedPagesFixture
{
protected:
    void SetUp() override
    {
        McduShippedPagesFixture::SetUp();
        // Points the plan at the fixture's own buffer, so that tests can read the help message a
        // failed listing leaves.
        active->HelpText = &help;
    }
    void TearDown() override
    {
        // The path stays empty in tests that use the shipped routes, and then there is no folder
        // to remove.
        if (!scratch.empty())
            std::filesystem::remove_all(scratch);
        McduShippedPagesFixture::TearDown();
    }

    // FROM/TO typed at INIT A's 1R.
    void EnterFromTo(const char* pair)
    {
        PressFunctionKey(kInitKey);
        Type(pair);
        PressKey(k1R);
        Type("");
    }
    // A folder of its own with empty route files of the given names.
    void UseScratchFolder(std::initializer_list<const char*> names)
    {
        // The process id and test name keep test processes that run at the same time from sharing,
        // or deleting, each other's folder.
        scratch = std::filesystem::temp_directory_path() /
                  ("route_selection_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder must exist before the streams below can create files in it. Characters 10 and
        // 11 of a name become the middle ident of its summary: "EGCC_EGLL_R6.Flp" gives
        // EGCC|R6|EGLL.
        std::filesystem::create_directories(scratch);
        // Each summary names its route between the pair.
        for (const char* name : names)
            std::ofstream(scratch / name)
                << "<Start Of Flight Plan>\nSummary=EGCC|" << std::string(name).substr(10, 2) << "|EGLL\n";
        BoundedCopy(record->paths.companyRoutes, scratch.c_str(),
                    static_cast<int>(sizeof record->paths.companyRoutes));
    }
    // Joins the idents in plan order with a blank after each one, the last included, so expected
    // strings end in a blank too.
    std::string Plan()
    {
        std::string plan;
        for (int i = 0; i < route->GetNumberOfWayPoints(); ++i) {
            waypoint w{};
            route->GetWayPointData(i, &w);
            plan += std::string(w.ident) + " ";
        }
        return plan;
    }

    FmcHelpText help{};
    std::filesystem::path scratch;
};

TEST_F(RouteSelectionTest, from_to_at_init_a_lists_the_city_pairs_route_and_return_goes_back)
{
    EnterFromTo("EGCC/EGLL");
    ASSERT_EQ(manager->GetCurrentPageId(), kSelection);
    EXPECT_EQ(Text(0), "      EGCC/EGLL    1/1  ");
    // 28 characters cover the 24 of text, the bar and the attributes of the three columns that
    // hold the route name.
    EXPECT_EQ(Line(2).substr(0, 28), "001                     |GGG");
    // The file has no summary line: no route lines.
    for (int line = 3; line <= 11; ++line)
        EXPECT_EQ(Text(line), std::string(24, ' ')) << line;
    EXPECT_EQ(Text(12), "<RETURN          INSERT*");

    // The plan is compared with this copy only after ten further steps, which give INIT A time to
    // load a route if RETURN had wrongly left one selected.
    const std::string before = Plan();
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), CInitPage::kPageId);
    EXPECT_FALSE(active->CompanyRoute.entered);
    Step(10);
    EXPECT_EQ(Plan(), before);
}

TEST_F(RouteSelectionTest, next_and_prev_page_move_within_the_listed_routes)
{
    EnterFromTo("EGCC/LFPG");
    ASSERT_EQ(manager->GetCurrentPageId(), kSelection);
    EXPECT_EQ(Text(0), "      EGCC/LFPG    1/2  ");
    EXPECT_EQ(Text(2).substr(0, 3), "001");

    PressKey(kPreviousPage); // already on the first
    EXPECT_EQ(Text(0), "      EGCC/LFPG    1/2  ");
    PressKey(kNextPage);
    EXPECT_EQ(Text(0), "      EGCC/LFPG    2/2  ");
    EXPECT_EQ(Line(2).substr(0, 28), "002                     |GGG");
    // EGCC_LFPG_002.Flp's summary, four idents a line, small green, from line 2's data line on.
    EXPECT_EQ(Line(4), "  EGCC   HON   DTY DTY03|" + std::string(24, 'g'));
    EXPECT_EQ(Text(5), " DTY15 WOBUN BUZAD   BPK");
    EXPECT_EQ(Text(6), "   LAM DVR11   DVR  LFPG");
    EXPECT_EQ(Text(12), "<RETURN          INSERT*");
    PressKey(kNextPage); // already on the last
    EXPECT_EQ(Text(0), "      EGCC/LFPG    2/2  ");
    EXPECT_EQ(Text(2).substr(0, 3), "002");
    // Back on 001, whose file has no summary line: the lines shown before stay.
    PressKey(kPreviousPage);
    EXPECT_EQ(Text(0), "      EGCC/LFPG    1/2  ");
    EXPECT_EQ(Text(2).substr(0, 3), "001");
    EXPECT_EQ(Text(4), "  EGCC   HON   DTY DTY03");

    // Coming back lists the folder again and selects the first route.
    PressKey(kNextPage);
    PressKey(k6L);
    PressKey(k1R);
    ASSERT_EQ(manager->GetCurrentPageId(), kSelection);
    EXPECT_EQ(Text(0), "      EGCC/LFPG    1/2  ");
    EXPECT_EQ(Text(2).substr(0, 3), "001");
}

TEST_F(RouteSelectionTest, insert_puts_the_route_name_into_the_entry_and_init_a_loads_it)
{
    // EGCC_KJFK_002 comes first in the folder: INIT A loads the pair's route of that name.
    EnterFromTo("EGCC/LFPG");
    PressKey(kNextPage);
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), CInitPage::kPageId);
    EXPECT_TRUE(active->CompanyRoute.entered);
    // The entry holds just the name part, "002" out of EGCC_LFPG_002.Flp; the pair has to come
    // from FROM/TO when INIT A looks for the file.
    EXPECT_STREQ(active->CompanyRoute.text, "002");
    EXPECT_FALSE(secondary->CompanyRoute.entered);
    Step(10);
    EXPECT_EQ(Text(2).substr(0, 3), "002");
    EXPECT_STREQ(active->FromTo.text, "EGCC/LFPG");
    EXPECT_EQ(Plan(), "EGCC --- HON DTY DTY03 DTY15 WOBUN BUZAD BPK LAM DVR11 DVR --- LFPG --- ");
}

TEST_F(RouteSelectionTest, the_sec_copy_writes_the_secondary_plans_entry)
{
    Show(CInitPage::kSecPageId);
    Type("EGCC/EGLL");
    PressKey(k1R);
    Type("");
    ASSERT_EQ(manager->GetCurrentPageId(), CRouteSelectionPage::kSecPageId);
    EXPECT_EQ(Text(0), "      EGCC/EGLL    1/1  ");
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), CInitPage::kSecPageId);
    EXPECT_TRUE(secondary->CompanyRoute.entered);
    EXPECT_STREQ(secondary->CompanyRoute.text, "001");
    EXPECT_FALSE(active->CompanyRoute.entered);
}

// An empty list is a normal result: the title loses its page count, NONE is shown, no help message
// appears and 6R neither writes an entry nor leaves the page. RETURN still works.
TEST_F(RouteSelectionTest, a_pair_without_routes_shows_none_and_offers_no_insert)
{
    EnterFromTo("LFPG/EGCC");
    ASSERT_EQ(manager->GetCurrentPageId(), kSelection);
    EXPECT_EQ(Text(0), "      LFPG/EGCC         ");
    EXPECT_EQ(Line(2).substr(0, 29), "NONE                    |WWWW");
    for (int line = 3; line <= 12; ++line)
        EXPECT_EQ(Text(line), std::string(24, ' ')) << line;
    EXPECT_FALSE(help.shown);
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), kSelection);
    EXPECT_FALSE(active->CompanyRoute.entered);
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), CInitPage::kPageId);
}

TEST_F(RouteSelectionTest, an_invalid_from_to_gives_no_title_but_the_list_of_its_text)
{
    BoundedCopy(active->FromTo.text, "EGCC/EGLL", static_cast<int>(sizeof active->FromTo.text));
    active->FromTo.entered = false;
    Show(kSelection);
    EXPECT_EQ(Text(0), std::string(24, ' '));
    EXPECT_EQ(Text(2).substr(0, 3), "001");
}

TEST_F(RouteSelectionTest, a_missing_folder_shows_the_listers_error_as_help_and_none)
{
    BoundedCopy(record->paths.companyRoutes, "/nonexistent/route/folder",
                static_cast<int>(sizeof record->paths.companyRoutes));
    EnterFromTo("EGCC/EGLL");
    ASSERT_EQ(manager->GetCurrentPageId(), kSelection);
    EXPECT_EQ(Text(0), "      EGCC/EGLL         ");
    EXPECT_EQ(Text(2).substr(0, 4), "NONE");
    EXPECT_TRUE(help.shown);
    EXPECT_NE(std::string(help.text).find("Did not find Directory"), std::string::npos) << help.text;
    PressKey(k6R);
    EXPECT_FALSE(active->CompanyRoute.entered);
}

// Six files match the pair and R6, though created first, is the one left out, so the limit applies
// in name order. Both R0 files would sort before R1 if accepted: one belongs to another pair, the
// other lacks the underscore after the pair.
TEST_F(RouteSelectionTest, at_most_five_routes_are_held_in_name_order)
{
    UseScratchFolder({"EGCC_EGLL_R6.Flp", "EGCC_EGLL_R2.Flp", "EGCC_EGLL_R4.Flp", "EGCC_EGLL_R1.Flp",
                      "EGCC_EGLL_R5.Flp", "EGCC_EGLL_R3.Flp", "EGCC_LFPG_R0.Flp", "EGCC_EGLLR0.Flp"});
    EnterFromTo("EGCC/EGLL");
    ASSERT_EQ(manager->GetCurrentPageId(), kSelection);
    EXPECT_EQ(Text(0), "      EGCC/EGLL    1/5  ");
    std::string names;
    // Six rounds for five routes: the last reading repeats R5 because NEXT PAGE stops at the final
    // route and does not wrap.
    for (int i = 0; i < 6; ++i) {
        names += Text(2).substr(0, 2) + " ";
        PressKey(kNextPage);
    }
    EXPECT_EQ(names, "R1 R2 R3 R4 R5 R5 ");
    EXPECT_EQ(Text(0), "      EGCC/EGLL    5/5  ");
    // The summary follows the selected file.
    EXPECT_EQ(Text(4), "  EGCC    R5  EGLL      ");
    PressKey(k6R);
    EXPECT_STREQ(active->CompanyRoute.text, "R5");
}

} // namespace
