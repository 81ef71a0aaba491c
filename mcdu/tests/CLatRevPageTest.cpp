// The LAT REV pages through the page manager over the shipped navigation data
// and airports: their screens, links, NEXT WPT with the waypoint entry object
// and DUPLICATE NAMES, NEW DEST, and refused entries that leave the plan alone.
#include "mcdu/pages/CLatRevPage.h"
#include "McduEntryFixture.h"
#include "McduPageFixture.h"
#include "McduShippedData.h"
#include "core/RevisionRegistry.h"
#include "flightplan/CWayPoint.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "navdata/CAirportManager.h"
#include "navdata/WayPointManager.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int kBase = CLatRevPage::kPageId;
constexpr int kSecBase = CLatRevPage::kSecPageId;
constexpr int kStandard = CStandardLatRevPage::kPageId;
constexpr int kSecStandard = CStandardLatRevPage::kSecPageId;
constexpr int kDestination = CDestinationLatRevPage::kPageId;
constexpr int kSecDestination = CDestinationLatRevPage::kSecPageId;
constexpr int kFpln = 26;
constexpr int kSecFpln = 78;

constexpr int k2L = k1L + 1;
constexpr int k4L = k1L + 3;
constexpr int k5L = k1L + 4;
constexpr int k3R = k1R + 2;
constexpr int k4R = k1R + 3;
constexpr int k5R = k1R + 4;
constexpr int kPreviousPage = McduKeyRecord::kPreviousPage;

using mcdu_test::NavaidIndex;

int CandidateCount(const char* ident)
{
    WayPointManager database;
    int found[50];
    database.FindWayPoints(ident, found, 50);
    int count = 0;
    for (int index : found)
        count += index != -1;
    return count;
}

class LatRevPageTest : public McduEntryFixture
{
protected:
    void SetUp() override
    {
        McduEntryFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(mcdu_test::LoadShippedAirports());
        route->InitialiseRouteManagement(active.get(), &active->Perf);
        secondaryRoute->InitialiseRouteManagement(secondary.get(), &secondary->Perf);
        BuildPlan(*route, *active);
        BuildPlan(*secondaryRoute, *secondary);
    }
    void TearDown() override { CAirportManager::UnloadForTest(); }

    // EGCC, HON, DTY, EGLL: the revised waypoint is HON in slot 1.
    static void BuildPlan(CRouteManager& plan, FmcSharedData& block)
    {
        AppendWayPoint(plan, "EGCC", 53.353744, -2.27495, FIRST_WAYPOINT, POF_RUNWAY);
        AppendWayPoint(plan, "HON", 52.357, -1.664);
        AppendWayPoint(plan, "DTY", 52.180353, -1.113856);
        DestinationPageData end{};
        BoundedCopy(end.ident, "EGLL", sizeof end.ident);
        Access(plan).AddDestinationWayPoint(end, 3);
        // The destination record, as the route manager takes it from the destination airport.
        waypoint destination{};
        BoundedCopy(destination.ident, "EGLL", sizeof destination.ident);
        destination.latitude = 51.4775;
        destination.longitude = -0.461389;
        destination.type = END_WAYPOINT;
        Access(plan).SetEndWayPoint(destination);
        block.PresentLatitude = 53.353744;
        block.PresentLongitude = -2.27495;
        plan.UpdateAllWayPoints();
        block.LatRevSlot = 1;
    }

    // The cells of a line from a column, as text, '|' and colour letters.
    std::string At(int index, int column, const std::string& text)
    {
        const std::string line = Line(index);
        return line.substr(column, text.size()) + "|" + line.substr(25 + column, text.size());
    }
    static std::string Field(const std::string& text, char colour)
    {
        return text + "|" + std::string(text.size(), colour);
    }
    // The page shown, the text typed at the key, and the page that follows.
    int Enter(int pageId, const char* text, int key)
    {
        Show(pageId);
        ForgetMessages();
        Type(text);
        PressKey(key);
        Type("");
        return manager->GetCurrentPageId();
    }
    // The messages of both plans and the top-right light.
    void ForgetMessages()
    {
        McduEntryFixture::ForgetMessages();
        secondary->MessageRequest[0] = {};
        secondary->MessageSlot[0] = {};
        Screen().annunciators[1] = 0;
    }
    std::string Message() const { return mcdu_test::EntryMessage(*active); }
    std::string Names() { return mcdu_test::WayPointNames(*route); }
    // The DUPLICATE NAMES row that shows the frequency, or -1.
    int RowWith(const char* frequency)
    {
        for (int r = 0; r < 5; ++r)
            if (Text(2 + 2 * r).find(frequency) != std::string::npos)
                return r;
        return -1;
    }
};

// Non-blank cells of a line are white: small on a label, large on a data line.
void ExpectWhite(const std::string& line, bool label, const std::string& where)
{
    for (int c = 0; c < 24; ++c)
        if (line[c] != ' ') {
            EXPECT_EQ(line[25 + c], label ? 'w' : 'W') << where << " column " << c << ": " << line;
        }
}

TEST_F(LatRevPageTest, the_fixed_blocks_of_the_three_pages_stand_white_on_their_lines)
{
    // Line indices: label n is 2n - 1, data line n is 2n.
    struct Case
    {
        int page;
        int line;
        const char* text;
    };
    const Case cases[] = {
        {kBase, 2, "<DEPARTURE     FIX INFO>"},       {kBase, 3, "         LL XING/INCR/NO"},
        {kBase, 4, "         [     ] /[]/[] "},       {kBase, 5, "               NEXT WPT "},
        {kBase, 6, "                        "},       {kBase, 7, "               NEW DEST "},
        {kBase, 10, "                        "},      {kBase, 12, "<RETURN                 "},
        {kStandard, 2, "               FIX INFO>"},   {kStandard, 3, "         LL XING/INCR/NO"},
        {kStandard, 5, "               NEXT WPT "},   {kStandard, 6, "<HOLD              [  ] "},
        {kStandard, 7, "               NEW DEST "},   {kStandard, 10, "                AIRWAYS>"},
        {kStandard, 12, "<RETURN                 "},  {kDestination, 2, "                ARRIVAL>"},
        {kDestination, 3, "                        "}, {kDestination, 5, "               NEXT WPT "},
        {kDestination, 7, "                        "}, {kDestination, 10, "<ALT                    "},
        {kDestination, 12, "<RETURN                 "},
    };
    for (const Case& c : cases) {
        Show(c.page);
        const std::string where = "page " + std::to_string(c.page) + " line " + std::to_string(c.line);
        EXPECT_EQ(Text(c.line), c.text) << where;
        ExpectWhite(Line(c.line), c.line % 2 == 1, where);
    }
}

TEST_F(LatRevPageTest, titles_name_the_revised_waypoint_or_the_destination)
{
    struct Case
    {
        int page;
        const char* title;
        const char* colours;
    };
    const Case cases[] = {
        {kBase, "     LAT REV FROM HON  {", "wwwwwwwwwwwwwwwwwwGGGwww"},
        {kSecBase, "     LAT REV FROM HON  {", "wwwwwwwwwwwwwwwwwwWWWwww"},
        {kStandard, "     LAT REV FROM HON   ", "wwwwwwwwwwwwwwwwwwWWWwww"},
        {kDestination, "     LAT REV FROM EGLL  ", "wwwwwwwwwwwwwwwwwwWWWWww"},
    };
    for (const Case& c : cases) {
        Show(c.page);
        EXPECT_EQ(Line(0), std::string(c.title) + "|" + c.colours) << c.page;
    }
    // The revised waypoint's and the destination's positions, green and small from column 4.
    Show(kStandard);
    EXPECT_EQ(At(1, 4, "N5221.4 W00139.8"), Field("N5221.4 W00139.8", 'g'));
    Show(kDestination);
    EXPECT_EQ(At(1, 4, "N5128.6 W00027.6"), Field("N5128.6 W00027.6", 'g'));
}

TEST_F(LatRevPageTest, the_variable_fields_follow_the_block)
{
    // Base: the INIT position on label 1 once FROM/TO is valid.
    Show(kBase);
    EXPECT_EQ(Text(1), "                        ");
    active->FromTo.entered = true;
    active->InitLatitude = {true, 53.353744};
    active->InitLongitude = {true, -2.27495};
    Show(kBase);
    EXPECT_EQ(At(1, 0, "N5321.2 W00216.4"), Field("N5321.2 W00216.4", 'g'));

    // Standard: the LL XING field over line 2, NEW DEST boxes, then the pending ident.
    Show(kStandard);
    EXPECT_EQ(At(4, 8, "[   ]^/[ ]^/[ ]"), Field("[   ]^/[ ]^/[ ]", 'C'));
    EXPECT_EQ(At(8, 18, "[    ]"), Field("[    ]", 'C'));
    BoundedCopy(active->NewDestIdent, "LFPG", sizeof active->NewDestIdent);
    Show(kStandard);
    EXPECT_EQ(At(8, 18, "LFPG"), Field("LFPG", 'G'));

    // ENABLE ALTN on line 4 of every page once an alternate is inserted; no FIX INFO on the SEC copies.
    active->AltnInserted = true;
    secondary->AltnInserted = true;
    for (int page : {kBase, kStandard, kDestination, kSecBase, kSecStandard}) {
        Show(page);
        EXPECT_EQ(Text(7).substr(0, 7), " ENABLE") << page;
        EXPECT_EQ(Text(8).substr(0, 6), "<-ALTN") << page;
    }
    Show(kSecBase);
    EXPECT_EQ(Text(2), "<DEPARTURE              ");
    Show(kSecStandard);
    EXPECT_EQ(Text(2), "                        ");
}

TEST_F(LatRevPageTest, each_key_asks_for_its_page_on_both_copies)
{
    struct Case
    {
        int page;
        int key;
        int next;
    };
    const Case cases[] = {
        // LAT REV base
        {kBase, k1L, 28},
        {kBase, k1R, 45},
        {kBase, k6L, kFpln},
        {kBase, kPreviousPage, kFpln},
        {kBase, k2R, kBase}, // LL XING and NEXT WPT have no key behind them
        {kBase, k3R, kBase},
        {kSecBase, k1L, 80},
        {kSecBase, k1R, kSecBase}, // FIX INFO stays on the active plan
        {kSecBase, k6L, kSecFpln},
        {kSecBase, kPreviousPage, kSecFpln},
        // standard LAT REV
        {kStandard, k1R, 45},
        {kStandard, k3L, 67},
        {kStandard, k5R, 43},
        {kStandard, k6L, kFpln},
        {kSecStandard, k1R, kSecStandard},
        {kSecStandard, k3L, 89},
        {kSecStandard, k5R, kSecStandard}, // AIRWAYS changes the active plan only
        {kSecStandard, k6L, kSecFpln},
        // destination LAT REV
        {kDestination, k1R, 54}, // ARRIVAL, which hands over to its approaches page at once
        {kDestination, k5L, 69},
        {kDestination, k6L, kFpln},
        {kDestination, k3R, kDestination},
        {kSecDestination, k1R, 83},
        {kSecDestination, k5L, 99},
        {kSecDestination, k6L, kSecFpln},
    };
    const std::string plan = Names();
    for (const Case& c : cases) {
        EXPECT_EQ(Enter(c.page, "", c.key), c.next) << "page " << c.page << " key " << c.key;
        // The HOLD page puts its computed hold in as a temporary plan; nothing else changes it.
        if (c.next == 67 || c.next == 89) {
            route->EraseTemporaryFlightPlan();
            secondaryRoute->EraseTemporaryFlightPlan();
        }
        EXPECT_EQ(Names(), plan) << "page " << c.page << " key " << c.key;
    }
}

TEST_F(LatRevPageTest, next_wpt_with_one_match_inserts_a_temporary_waypoint_after_the_revised_one)
{
    ASSERT_EQ(CandidateCount("OCK"), 1);
    EXPECT_EQ(Enter(kStandard, "OCK", k3R), kFpln);
    // The database waypoint brings its discontinuity.
    EXPECT_EQ(Names(), "EGCC HON OCK --- DTY EGLL ");
    // A temporary waypoint: the F-PLN page answers its line-select with TEMPORARY F-PLN EXISTS.
    EXPECT_EQ(route->GetWayPoint(2)->GetType(), TEMPORAY_WAYPOINT);
    EXPECT_TRUE(active->TemporaryRevision);
    EXPECT_EQ(Message(), "");

    // On the SEC copy too, in the secondary plan, with no active revision flag.
    EXPECT_EQ(Enter(kSecStandard, "OCK", k3R), kSecFpln);
    EXPECT_EQ(mcdu_test::WayPointNames(*secondaryRoute), "EGCC HON OCK --- DTY EGLL ");
    EXPECT_EQ(secondaryRoute->GetWayPoint(2)->GetType(), TEMPORAY_WAYPOINT);
    EXPECT_FALSE(secondary->TemporaryRevision);
}

TEST_F(LatRevPageTest, an_ambiguous_ident_shows_duplicate_names_until_a_choice)
{
    const int vor = NavaidIndex("HON", 3);
    ASSERT_GE(vor, 0);
    ASSERT_GT(CandidateCount("HON"), 1);
    active->LatRevSlot = 2; // after DTY
    const std::string plan = Names();
    EXPECT_EQ(Enter(kStandard, "HON", k3R), kStandard);
    EXPECT_EQ(Text(0), "     DUPLICATE NAMES    ");
    EXPECT_EQ(Names(), plan);
    Step(10);
    EXPECT_EQ(Text(0), "     DUPLICATE NAMES    ");

    const int row = RowWith("113.65");
    ASSERT_GE(row, 0);
    PressKey(k1L + row);
    EXPECT_EQ(manager->GetCurrentPageId(), kFpln);
    EXPECT_EQ(Names(), "EGCC HON DTY HON --- EGLL ");
    waypoint inserted{};
    ASSERT_TRUE(route->GetWayPointData(3, &inserted));
    EXPECT_EQ(inserted.databaseIndex, vor);
    EXPECT_EQ(inserted.type, TEMPORAY_WAYPOINT);
    EXPECT_TRUE(active->TemporaryRevision);
}

TEST_F(LatRevPageTest, the_duplicate_names_list_cancelled_with_6l_inserts_nothing)
{
    const std::string plan = Names();
    const auto before = Snapshot();
    EXPECT_EQ(Enter(kStandard, "HON", k3R), kStandard);
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), kFpln);
    EXPECT_EQ(Names(), plan);
    EXPECT_TRUE(Unchanged(*before));
    // The page is the LAT REV page again at the next visit.
    Show(kStandard);
    EXPECT_EQ(Text(12), "<RETURN                 ");
}

TEST_F(LatRevPageTest, an_ident_not_in_the_database_is_tried_as_a_place_before_it_is_refused)
{
    // EGLL is an airport and no navaid or fix: its P/B/D is built from the airport.
    ASSERT_EQ(CandidateCount("EGLL"), 0);
    EXPECT_EQ(Enter(kStandard, "EGLL/090/10", k3R), kFpln);
    CWayPoint* pbd = route->GetWayPoint(2);
    ASSERT_NE(pbd, nullptr);
    EXPECT_EQ(std::string(pbd->GetName()).rfind("PBD", 0), 0u) << Names();
    EXPECT_EQ(Message(), "");

    // Neither in the database nor a place: the message and the top-right light.
    const std::string plan = Names();
    EXPECT_EQ(Enter(kStandard, "QQXQQ", k3R), kStandard);
    EXPECT_EQ(Message(), "QQXQQ NOT IN DATA BASE");
    EXPECT_EQ(Screen().annunciators[1], 1);
    EXPECT_EQ(Names(), plan);
}

TEST_F(LatRevPageTest, a_lat_long_next_wpt_is_temporary_on_the_active_copy_and_standard_on_the_sec_copy)
{
    CMcduBasePage::SetPilotWaypointCounters({0, 0, 0, 0});
    EXPECT_EQ(Enter(kStandard, "N5200.0/W00130.0", k3R), kFpln);
    EXPECT_EQ(Names(), "EGCC HON LL01 DTY EGLL ");
    EXPECT_EQ(route->GetWayPoint(2)->GetType(), TEMPORAY_WAYPOINT);
    EXPECT_NEAR(route->GetWayPoint(2)->GetLatitude(), 52.0, 1e-9);
    EXPECT_TRUE(active->TemporaryRevision);

    // The SEC copy returns its own F-PLN.
    EXPECT_EQ(Enter(kSecStandard, "N5200.0/W00130.0", k3R), kSecFpln);
    EXPECT_EQ(mcdu_test::WayPointNames(*secondaryRoute), "EGCC HON LL02 DTY EGLL ");
    EXPECT_EQ(secondaryRoute->GetWayPoint(2)->GetType(), STANDARD_WAYPOINT);
    EXPECT_FALSE(secondary->TemporaryRevision);
}

TEST_F(LatRevPageTest, refused_entries_leave_the_plan_and_the_block_as_they_were)
{
    struct Case
    {
        int page;
        const char* text;
        int key;
        const char* message;
        int next;
    };
    const Case cases[] = {
        {kStandard, "QQXQQ", k3R, "QQXQQ NOT IN DATA BASE", kStandard},
        {kStandard, "HON/090-DTY/180", k3R, "FCN NOT AVAILABLE", kStandard},
        {kStandard, "N9500.0/W00130.0", k3R, "FORMAT ERROR", kStandard},
        {kStandard, "HON/400/10", k3R, "FORMAT ERROR", kFpln},
        {kStandard, "HON/1200", k3R, "FORMAT ERROR", kFpln},
        {kStandard, "ABC", k2R, "FORMAT ERROR", kStandard},
        {kStandard, "ZZZZ", k4R, "NOT IN DATA BASE", kStandard},
        {kBase, "ZZZZ", k4R, "NOT IN DATA BASE", kBase},
        {kStandard, "", k3R, "", kStandard},
        {kStandard, "", k4L, "", kStandard}, // no alternate to enable
    };
    const std::string plan = Names();
    for (const Case& c : cases) {
        const auto before = Snapshot();
        EXPECT_EQ(Enter(c.page, c.text, c.key), c.next) << c.text;
        EXPECT_EQ(Message(), c.message) << c.text;
        EXPECT_EQ(Names(), plan) << c.text;
        EXPECT_TRUE(Unchanged(*before)) << c.text;
    }
    EXPECT_EQ(active->MessageSlot[0].colour, 0);
    Enter(kStandard, "HON/090-DTY/180", k3R);
    EXPECT_EQ(active->MessageSlot[0].colour, 3);
}

TEST_F(LatRevPageTest, new_dest_waits_for_insert_on_the_active_copy_and_applies_at_once_on_the_sec_copy)
{
    EXPECT_EQ(Enter(kStandard, "LFPG", k4R), kFpln);
    EXPECT_TRUE(active->NewDestPending);
    EXPECT_STREQ(active->NewDestIdent, "LFPG");
    EXPECT_EQ(route->GetWayPoint(2)->GetType(), DISC_WAYPOINT);
    Show(kStandard);
    EXPECT_EQ(At(8, 18, "LFPG"), Field("LFPG", 'G'));

    EXPECT_EQ(Enter(kSecStandard, "LFPG", k4R), kSecFpln);
    EXPECT_FALSE(secondary->NewDestPending);
    EXPECT_STREQ(secondary->DEST, "LFPG");
    EXPECT_TRUE(secondary->ArrivalResetRequest[0]);

    // LAT REV base takes NEW DEST too.
    EXPECT_EQ(Enter(kBase, "EGKK", k4R), kFpln);
    EXPECT_STREQ(active->NewDestIdent, "EGKK");
}

TEST_F(LatRevPageTest, enable_altn_makes_the_alternate_the_pending_destination)
{
    BoundedCopy(active->Alternates[0].ident, "EGKK", sizeof active->Alternates[0].ident);
    active->AltnAirportIndex = 0;
    active->AltnInserted = true;
    EXPECT_EQ(Enter(kDestination, "", k4L), kFpln);
    EXPECT_TRUE(active->NewDestPending);
    EXPECT_TRUE(active->AltnEnabledAsDest);
    EXPECT_STREQ(active->NewDestIdent, "EGKK");
}

TEST_F(LatRevPageTest, ll_xing_enters_the_crossings_once_per_key_press)
{
    Enter(kStandard, "N51/1/3", k2R);
    EXPECT_EQ(active->LatLongCrossing.increment, 1);
    EXPECT_EQ(active->LatLongCrossing.number, 3);
    EXPECT_EQ(manager->GetCurrentPageId(), kStandard);
}

TEST_F(LatRevPageTest, a_cleared_scratchpad_skips_the_next_wpt_insertion)
{
    active->ClearSet[0] = true;
    const std::string plan = Names();
    EXPECT_EQ(Enter(kStandard, "OCK", k3R), kStandard);
    EXPECT_EQ(Names(), plan);
}

// ---- The waypoint entry object on its own ----

class WayPointEntryTest : public LatRevPageTest
{
protected:
    void SetUp() override
    {
        LatRevPageTest::SetUp();
        const PageBinding binding{0, false, active.get(), &navAids, &airports, &runways, route.get(),
                                  performance.get()};
        ASSERT_TRUE(entry.Initialise(record.get(), binding)) << entry.GetErrorText();
    }
    WayPointEntryRequest Request(const ScratchpadRecord& pad, bool temporary, int kind = 0)
    {
        return WayPointEntryRequest{kind, temporary, false, &pad, active.get(), &navAids, record.get(), 0};
    }
    static ScratchpadRecord Pad(const char* text)
    {
        ScratchpadRecord pad{};
        BoundedCopy(pad.text, text, sizeof pad.text);
        pad.hasText = text[0] != '\0';
        return pad;
    }

    CNavAidManager navAids;
    CAirportManager airports;
    CRunwayManager runways;
    CWayPointEntry entry;
};

TEST_F(WayPointEntryTest, slot_zero_or_an_empty_scratchpad_inserts_nothing)
{
    const std::string plan = Names();
    const ScratchpadRecord ock = Pad("OCK");
    const ScratchpadRecord empty = Pad("");
    EXPECT_FALSE(entry.InsertIdent(0, Request(ock, true)));
    EXPECT_FALSE(entry.InsertIdent(2, Request(empty, true)));
    WayPointEntryRequest skipped = Request(ock, true);
    skipped.skip = true;
    EXPECT_FALSE(entry.InsertIdent(2, skipped));
    EXPECT_EQ(Names(), plan);
    EXPECT_TRUE(entry.IsIdle());
}

TEST_F(WayPointEntryTest, a_permanent_insertion_keeps_the_database_type_and_an_unknown_ident_is_not_placed)
{
    const ScratchpadRecord ock = Pad("OCK");
    ASSERT_TRUE(entry.InsertIdent(2, Request(ock, false)));
    EXPECT_EQ(route->GetWayPoint(2)->GetType(), STANDARD_WAYPOINT);
    EXPECT_STREQ(route->GetWayPoint(2)->GetName(), "OCK");

    // Only a temporary insertion tries the ident as a place: EGLL is refused here.
    ForgetMessages();
    const std::string plan = Names();
    const ScratchpadRecord egll = Pad("EGLL");
    EXPECT_FALSE(entry.InsertIdent(2, Request(egll, false)));
    EXPECT_TRUE(entry.IsNotFound());
    EXPECT_EQ(Message(), "EGLL NOT IN DATA BASE");
    EXPECT_EQ(Names(), plan);
}

TEST_F(WayPointEntryTest, a_choice_at_the_lists_first_row_is_taken_like_any_other)
{
    const ScratchpadRecord bnn = Pad("BNN");
    ASSERT_GT(CandidateCount("BNN"), 1);
    EXPECT_FALSE(entry.InsertIdent(2, Request(bnn, true)));
    EXPECT_FALSE(entry.IsIdle());
    entry.UpdateChooser(0, 0);
    EXPECT_FALSE(entry.IsIdle());
    entry.UpdateChooser(k1L, 0);
    EXPECT_TRUE(entry.IsIdle());
    EXPECT_TRUE(entry.IsInserted());
    EXPECT_STREQ(route->GetWayPoint(2)->GetName(), "BNN");
    EXPECT_EQ(route->GetWayPoint(2)->GetType(), TEMPORAY_WAYPOINT);
}

TEST(WayPointEntryVersion, the_entry_registers_its_two_revision_strings)
{
    const std::string path = ::testing::TempDir() + "wpentry_revisions.txt";
    OpenConfigurationReport(path.c_str());
    CWayPointEntry().RegisterVersion();
    CloseConfigurationReport();
    std::ifstream in(path);
    std::stringstream listing;
    listing << in.rdbuf();
    EXPECT_NE(listing.str().find("WayPointEntry.cpp"), std::string::npos) << listing.str();
    EXPECT_NE(listing.str().find("WayPointEntry.h"), std::string::npos);
}

} // namespace

namespace {

TEST_F(LatRevPageTest, place_entries_of_next_wpt_build_their_pilot_waypoints)
{
    struct Case
    {
        const char* text;
        int next;
        const char* prefix; // name of the waypoint after HON
    };
    const Case cases[] = {
        {"OCK/090/10", kFpln, "PBD"},
        {"DTY/10", kStandard, "PD"}, // a P/D stays on the page
    };
    for (const Case& c : cases) {
        ClearFmcMainPart(*active);
        active->HelpText = &help;
        route->ClearFlightPlan();
        BuildPlan(*route, *active);
        EXPECT_EQ(Enter(kStandard, c.text, k3R), c.next) << c.text;
        CWayPoint* w = route->GetWayPoint(2);
        ASSERT_NE(w, nullptr) << c.text;
        EXPECT_EQ(std::string(w->GetName()).rfind(c.prefix, 0), 0u) << c.text << ": " << Names();
    }

    // A P/B/D on an ambiguous place stays on the page after the choice.
    route->ClearFlightPlan();
    BuildPlan(*route, *active);
    EXPECT_EQ(Enter(kStandard, "HON/090/10", k3R), kStandard);
    EXPECT_EQ(Text(0), "     DUPLICATE NAMES    ");
    PressKey(k1L);
    EXPECT_EQ(manager->GetCurrentPageId(), kStandard);
    EXPECT_EQ(std::string(route->GetWayPoint(2)->GetName()).rfind("PBD", 0), 0u) << Names();
}

} // namespace
