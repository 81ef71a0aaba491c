// FLT PLAN SAVE on the page manager: naming, saving into the Routes folder,
// the writer's errors and the names that are refused.
#include "mcdu/pages/CFltPlanSavePage.h"
#include "McduShippedPagesFixture.h"
#include "McduShippedRoute.h"
#include "flightplan/CFltPlanAccess.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Drives the save page through the page manager and checks a save in three places: the screen
// lines, the name and request in the active plan's block, and the file on disk. A name goes in at
// 1L, 2L sets the request, and the step after that writes the file into Routes below the folder
// named in the shared record. The fixture gives a test its own folder, and the file is read back
// and compared with the plan still in memory. The page has to be shown before its keys are
// pressed.
constexpr int kPage = CFltPlanSavePage::kPageId;
constexpr int k2L = k1L + 1;
const std::string kBoxes12 = "@@@@@@@@@@@@";

class FltPlanSaveTest : public McduShippedPagesFixture
{
protected:
    void SetUp() override
    {
        McduShippedPagesFixture::SetUp();
        route->InitialiseRouteManagement(active.get(), &active->Perf);
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep parallel runs and neighbouring tests out of one
        // another's folder.
        folder =
            fs::path(::testing::TempDir()) / ("fltsave_" + std::to_string(getpid()) + "_" + info->name());
        // Clears what an earlier run with the same process id may have left, since several tests
        // check that a file does not exist.
        fs::remove_all(folder);
        fs::create_directories(folder);
        BoundedCopy(record->paths.companyRoutes, folder.c_str(),
                    static_cast<int>(sizeof record->paths.companyRoutes));
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        McduShippedPagesFixture::TearDown();
    }

    // The shipped EGCC-EGLL company route as the active plan.
    void LoadShippedPlan()
    {
        LoadShippedRoute(*route, *active, "EGCC", "EGLL", "EGCC_EGLL_001.Flp");
        // With an empty plan, comparing the file's names with the plan's could pass without
        // proving anything.
        ASSERT_GT(PlanIdents().size(), 2u);
    }
    // Counts standard waypoints only, so the origin is left out. That matches the list
    // FileIdents() gets from a saved file.
    std::vector<std::string> PlanIdents()
    {
        std::vector<std::string> idents;
        for (int slot = 0; slot < route->GetNumberOfWayPoints(); ++slot) {
            waypoint point{};
            if (route->GetWayPointData(slot, &point) && point.type == STANDARD_WAYPOINT)
                idents.emplace_back(point.ident);
        }
        return idents;
    }
    // Reads the file back with the class that also writes it. A read error is added as a failure
    // with the reader's own text, and the empty list returned then does not match a loaded plan
    // either.
    static std::vector<std::string> FileIdents(const fs::path& file)
    {
        CFltPlanAccess reader;
        std::vector<std::string> idents;
        if (!reader.ReadFlightPlanFile(file.c_str(), nullptr)) {
            ADD_FAILURE() << reader.GetErrorText();
            return idents;
        }
        for (int i = 0; i < reader.GetNumberOfEntries(); ++i) {
            FltPlanEntry entry{};
            reader.GetFlightPlanWayPoint(i, &entry);
            idents.emplace_back(entry.name);
        }
        return idents;
    }
    void Enter(const char* text, int key)
    {
        Type(text);
        PressKey(key);
        // Empties the scratchpad, so that the next key, often 2L, is pressed without the name
        // still in it.
        Type("");
    }
    fs::path Saved(const char* name) const { return folder / "Routes" / (std::string(name) + ".Flp"); }

    fs::path folder;
};

TEST_F(FltPlanSaveTest, without_a_name_line_2_is_blank_and_2L_saves_nothing)
{
    LoadShippedPlan();
    Show(kPage);
    // A line is 24 characters, a bar and 24 colour letters, so the colour of column n stands at 25
    // + n. Index 0 is the title, odd indexes are label lines and even ones data lines: 2 belongs
    // to 1L and 4 to 2L.
    EXPECT_EQ(Line(0), "      FLT PLAN SAVE     |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(2), kBoxes12 + std::string(12, ' ') + "|" + std::string(12, 'Y') + std::string(12, 'W'));
    EXPECT_EQ(Text(4), std::string(24, ' '));
    PressKey(k2L);
    Step(kScanSteps);
    EXPECT_FALSE(active->SavePlanRequest.entered);
    EXPECT_FALSE(fs::exists(folder / "Routes"));
}

TEST_F(FltPlanSaveTest, a_save_writes_the_plan_into_the_routes_folder_and_confirms_for_ten_steps)
{
    LoadShippedPlan();
    Show(kPage);
    Enter("MYROUTE", k1L);
    EXPECT_EQ(Line(2), "MYROUTE                 |YYYYYYYWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Line(4), "<SAVE FLIGHT PLAN       |WGGGGGGGGGGGGGGGGWWWWWWW");
    // The key is set and released by hand here instead of through PressKey(), so that the steps
    // after the save can be counted one by one.
    Keys().keyCode = k2L;
    Step(); // the key sets the request
    Keys().keyCode = 0;
    Step(); // the save, and the first of the ten steps
    ASSERT_TRUE(fs::exists(Saved("MYROUTE")));
    EXPECT_EQ(FileIdents(Saved("MYROUTE")), PlanIdents());
    EXPECT_FALSE(active->SavePlanRequest.entered);
    EXPECT_EQ(Screen().busy, 0);
    EXPECT_EQ(Line(10), "     FLIGHT PLAN SAVED  |WWWWWcccccccccccccccccWW");
    // The name is cleared: boxes again and no prompt.
    Step();
    EXPECT_EQ(Text(2).substr(0, 12), kBoxes12);
    EXPECT_EQ(Text(4), std::string(24, ' '));
    // The saving step was the first and the one above the second, so these eight end on the tenth,
    // which still confirms. The eleventh step blanks the line.
    Step(8);
    EXPECT_EQ(Text(10), "     FLIGHT PLAN SAVED  ");
    Step();
    EXPECT_EQ(Text(10), std::string(24, ' '));
}

// The writer's error text as lines 3 to 5 show it: 24 characters a line, the line feed blank.
std::vector<std::string> ErrorLines(std::string text)
{
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    // Cuts or pads to three lines of 24. Without the padding, substr(48, 24) would throw on a text
    // shorter than 48 characters.
    text.resize(72, ' ');
    return {text.substr(0, 24), text.substr(24, 24), text.substr(48, 24)};
}

TEST_F(FltPlanSaveTest, a_file_that_cannot_be_written_shows_the_writers_error_and_is_never_reported_saved)
{
    LoadShippedPlan();
    // A file where the Routes folder should be: neither the folder nor the plan can be made.
    std::ofstream(folder / "Routes") << "not a folder";
    CFltPlanAccess probe;
    // The expected text comes from the writer itself, called with the same path the page will use,
    // so the test does not depend on the wording of the error.
    ASSERT_FALSE(probe.SaveFlightPlan(Saved("MYROUTE").c_str(), route.get()));
    const std::vector<std::string> expected = ErrorLines(probe.GetErrorText());

    Show(kPage);
    Enter("MYROUTE", k1L);
    PressKey(k2L);
    // Twelve steps outlast the ten of a confirmation. The error has to stay for as long as the
    // request stands.
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        Step();
        EXPECT_EQ(Text(6), expected[0]);
        EXPECT_EQ(Text(8), expected[1]);
        EXPECT_EQ(Text(10), expected[2]);
        EXPECT_EQ(Line(6).substr(25, 24), std::string(24, 'C'));
        EXPECT_EQ(Text(10).find("FLIGHT PLAN SAVED"), std::string::npos);
    }
    // The request stands and the name stays.
    EXPECT_TRUE(active->SavePlanRequest.entered);
    EXPECT_TRUE(active->SavePlanName.entered);
    EXPECT_EQ(Screen().busy, 0);
    // Once the folder can be made, the next step saves.
    fs::remove(folder / "Routes");
    // No key is pressed: the standing request makes the page try again in this step.
    Step();
    EXPECT_TRUE(fs::exists(Saved("MYROUTE")));
    EXPECT_EQ(Text(10), "     FLIGHT PLAN SAVED  ");
}

TEST_F(FltPlanSaveTest, an_empty_plan_shows_nothing_to_save_until_a_plan_exists_and_then_saves_unasked)
{
    Show(kPage);
    Enter("LATER", k1L);
    PressKey(k2L);
    // The error text is split after 24 characters wherever that falls, here inside a word.
    EXPECT_EQ(Text(6), "CFltPlanAccess::SaveFlig");
    EXPECT_EQ(Text(8), "htPlan Nothing To save  ");
    EXPECT_EQ(Text(10), std::string(24, ' '));
    EXPECT_FALSE(fs::exists(Saved("LATER")));
    // Away to build the plan, and back: the standing request saves it.
    Show(McduPageId::kInitA);
    LoadShippedPlan();
    Show(kPage);
    // The request lives in the plan's block and not in the page, so it outlasts the change of
    // page, and showing the page again is enough to save.
    EXPECT_EQ(FileIdents(Saved("LATER")), PlanIdents());
    EXPECT_FALSE(active->SavePlanRequest.entered);
}

TEST_F(FltPlanSaveTest, names_that_leave_the_routes_folder_are_refused_with_format_error)
{
    LoadShippedPlan();
    for (const char* name : {"..", "UP/ROUTE", "UP\\ROUTE"}) {
        SCOPED_TRACE(name);
        // Drops the message of the name before, so that the format error checked below belongs to
        // this name.
        active->MessageRequest[0] = FmcMessageRequest{};
        Show(kPage);
        Enter(name, k1L);
        PressKey(k2L);
        EXPECT_TRUE(active->MessageRequest[0].formatError);
        EXPECT_FALSE(active->SavePlanRequest.entered);
        EXPECT_EQ(Text(10), std::string(24, ' '));
    }
    EXPECT_FALSE(fs::exists(folder / "Routes") && !fs::is_empty(folder / "Routes"));
    // One level above Routes, where a name that climbs out of the folder would end up.
    EXPECT_FALSE(fs::exists(folder / "ROUTE.Flp"));
}

// The display cuts the 14 characters to 12, while the file name keeps them in full.
TEST_F(FltPlanSaveTest, a_long_name_shows_twelve_characters_and_a_second_save_replaces_the_file)
{
    LoadShippedPlan();
    Show(kPage);
    Enter("EGCCEGLLVIAHON", k1L);
    EXPECT_EQ(Text(2), "EGCCEGLLVIAH            ");
    PressKey(k2L);
    const fs::path file = Saved("EGCCEGLLVIAHON");
    ASSERT_TRUE(fs::exists(file));
    ASSERT_EQ(FileIdents(file), PlanIdents());
    // A shorter plan under the same name: the origin and the first waypoint.
    waypoint first{};
    // Leaves the first standard waypoint in the record, to be put back after the plan is cleared.
    for (int slot = 0; slot < route->GetNumberOfWayPoints(); ++slot)
        if (route->GetWayPointData(slot, &first) && first.type == STANDARD_WAYPOINT)
            break;
    route->ClearFlightPlan();
    route->AddOriginWayPoint("EGCC");
    ASSERT_GE(route->InsertWayPointRecord(first, 1), 0);
    ASSERT_EQ(PlanIdents(), std::vector<std::string>{first.ident});
    // The save before cleared the name, so it has to be entered again.
    Enter("EGCCEGLLVIAHON", k1L);
    PressKey(k2L);
    // Exactly one name: the old contents are replaced, not added to.
    EXPECT_EQ(FileIdents(file), std::vector<std::string>{first.ident});
}

TEST_F(FltPlanSaveTest, the_key_records_folder_text_takes_the_place_of_the_company_routes_folder)
{
    LoadShippedPlan();
    // Short enough for the record's 51 bytes.
    const fs::path peer = fs::path(::testing::TempDir()) / ("fsp" + std::to_string(getpid()));
    fs::remove_all(peer);
    fs::create_directories(peer);
    BoundedCopy(Keys().folderText, peer.c_str(), McduKeyRecord::kFolderTextSize);
    // A path cut short by the copy would send the save elsewhere and make the checks below
    // misleading.
    ASSERT_EQ(std::strlen(Keys().folderText), peer.string().size())
        << "temporary folder too long for the record";
    Show(kPage);
    Enter("PEER", k1L);
    PressKey(k2L);
    EXPECT_TRUE(fs::exists(peer / "Routes" / "PEER.Flp"));
    EXPECT_FALSE(fs::exists(Saved("PEER")));
    // This folder lies outside the fixture's own, so TearDown() does not remove it.
    fs::remove_all(peer);
}

} // namespace
