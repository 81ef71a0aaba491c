// ALTERNATE on the shipped airports, with the real route and performance managers
// over an FMC data block of their own.
#include "mcdu/pages/CAlternatePage.h"

#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/tests/McduManagerFixture.h"
#include "mcdu/tests/McduPageFixture.h"
#include "navdata/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Drives the ALTERNATE page with key numbers and checks its work in the data block, the plan's
// waypoints and the screen. The fixture builds the flight EGCC-HON-EGLL, a test then puts a
// pending alternate in the block, and Press hands key and page ids to the page's Update, which
// returns the page to show next. Key 0 only paints; key 6 inserts the alternate and leaves. Page,
// block and plan live as long as one test, so later presses build on what earlier ones left. The
// route tests add a company-route folder and a request, and the last test paints through the page
// manager instead.
constexpr int kInitA = 2, kFpln = 36, kSecInitA = 76, kSecFpln = 96, kInitB = 17;
constexpr int kAlternateKey = 6; // 6L
constexpr double kEgllLatitude = 51.471218, kEgllLongitude = -0.460978;

class AlternatePageTest : public McduPageFixture
{
protected:
    // The airport list has to be there before the first test: the CAirportManager objects made on
    // the spot below search it without loading anything themselves.
    static void SetUpTestSuite() { LoadAirports(); }

    void SetUp() override
    {
        McduPageFixture::SetUp();
        // The page gets the performance manager's address before that manager is initialised; both
        // steps must be done before the first Press, since 6L passes the alternate fuel on to it.
        ASSERT_TRUE(alternate.Bind(record.get(), plan.block.get(), plan.route.get(), &performance))
            << alternate.GetErrorText();
        const PerformanceInitRecord init{plan.route.get(), &Block().Perf, plan.block.get()};
        ASSERT_TRUE(performance.Initialise(init)) << performance.GetErrorText();
        plan.Add("EGCC", 53.353744, -2.27495, FIRST_WAYPOINT);
        plan.Add("HON", 52.356667, -1.663611);
        plan.Add("EGLL", kEgllLatitude, kEgllLongitude, END_WAYPOINT);
        plan.Legs();
        waypoint destination{};
        BoundedCopy(destination.ident, "EGLL", sizeof destination.ident);
        destination.type = END_WAYPOINT;
        destination.latitude = kEgllLatitude;
        destination.longitude = kEgllLongitude;
        // EGLL is set a second time, as the route manager's own end waypoint, with the ident and
        // position of the one in the plan, so that the two agree.
        Access(Route()).SetEndWayPoint(destination);
    }

    // The message the page raised, as plain text or in a colour of its own.
    std::string Said() const
    {
        // The plain text wins and the coloured slot is the fallback, so an expected "" proves that
        // both are empty.
        const std::string plain = plan.block->MessageRequest[0].text;
        return plain.empty() ? std::string(plan.block->MessageSlot[0].text) : plain;
    }

    void EnterAlternate(const char* ident)
    {
        BoundedCopy(Block().PendingAltnIdent, ident, sizeof Block().PendingAltnIdent);
        // An ident that is not found gives -1, which becomes 65535 in the 16-bit field; ZZZZ is
        // entered with that index.
        Block().PendingAltnIndex = static_cast<std::uint16_t>(AirportIndex(ident));
    }
    static int AirportIndex(const char* ident)
    {
        CAirportManager airports;
        // The search makes the found airport current and GetCurrentIndex then reads it, so both
        // calls must go to the same object, in this order.
        return airports.FindAirport(ident) ? airports.GetCurrentIndex() : -1;
    }
    // The result is the page's own id while it stays on show, and the id of the page to go back to
    // after 6L.
    int Press(int key, int previousPageId = kInitA, int pageId = CAlternatePage::kPageId)
    {
        return alternate.Update(key, "", pageId, previousPageId);
    }
    std::string Title() { return mcdu_test::McduLineDump(Screen().title); }
    // A title: its text at the column, cyan like the blanks around it.
    static std::string CyanTitle(int column, const std::string& text)
    {
        return ExpectedLine().At(0, std::string(24, ' '), 'c').At(column, text, 'c');
    }

    // Goes through all used slots, so a leftover duplicate shows in the count; SlotOfType stops at
    // the first match and would not notice it.
    int CountOfType(int type)
    {
        int count = 0;
        for (int slot = 0; slot < Route().GetWayPointIndex(); ++slot)
            count += plan.TypeAt(slot) == type ? 1 : 0;
        return count;
    }
    // The slot of the first waypoint of the type, or -1.
    int SlotOfType(int type)
    {
        for (int slot = 0; slot < Route().GetWayPointIndex(); ++slot)
            if (plan.TypeAt(slot) == type)
                return slot;
        return -1;
    }

    BoundPage<CAlternatePage> alternate;
    CPerformanceManager performance;
};

TEST_F(AlternatePageTest, shows_the_destination_and_the_pending_alternate_with_none_and_return)
{
    EnterAlternate("LFPG");
    EXPECT_EQ(Press(0), CAlternatePage::kPageId);
    // Titles are centred in 24 columns with the odd blank on the left: nine characters start at
    // (24 - 9) / 2 = 7.5, rounded up to 8, and the five of "EGLL/" at 9.5, rounded up to 10.
    EXPECT_EQ(Title(), CyanTitle(8, "EGLL/LFPG"));
    EXPECT_EQ(Data(0),
              ExpectedLine().At(0, std::string(24, ' '), 'W').At(0, "NONE", 'G').operator std::string());
    EXPECT_EQ(Data(5),
              ExpectedLine().At(0, std::string(24, ' '), 'W').At(0, "<RETURN", 'W').operator std::string());
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(LabelText(row), std::string(24, ' ')) << row;
    EXPECT_STREQ(Block().AltnDestinationIdent, "EGLL");
    EXPECT_STREQ(Block().AltnIdent, "LFPG");
    // The state is 1 once the page has been shown and becomes 2 with an insertion.
    EXPECT_EQ(Block().AltnState, 1);
    EXPECT_TRUE(Block().AltnPageInitialised);
}

TEST_F(AlternatePageTest, without_an_alternate_the_title_is_the_destination_and_a_slash)
{
    Press(0);
    EXPECT_EQ(Title(), CyanTitle(10, "EGLL/"));
}

TEST_F(AlternatePageTest, keys_other_than_6l_leave_the_plan_and_the_page)
{
    EnterAlternate("LFPG");
    const int before = Route().GetNumberOfWayPoints();
    // 5 and 7 are the direct neighbours of 6L's number, so a key test that is off by one fails
    // here.
    for (int key : {1, 5, 7, 12, 16})
        EXPECT_EQ(Press(key), CAlternatePage::kPageId) << key;
    EXPECT_EQ(Route().GetNumberOfWayPoints(), before);
    EXPECT_FALSE(Block().AltnInserted);
}

TEST_F(AlternatePageTest, insert_fills_the_pilot_slot_appends_the_alternate_and_sets_its_fuel_and_time)
{
    EnterAlternate("LFPG");
    Press(0);
    EXPECT_EQ(Press(kAlternateKey), kInitA);

    AirportRecord lfpg{};
    ASSERT_TRUE(CAirportManager().GetAirportRecord(AirportIndex("LFPG"), &lfpg));
    // GeoPoint takes the longitude first, the reverse of the order in which the plan's waypoints
    // are given.
    const GeoPoint from{kEgllLongitude, kEgllLatitude};
    const GeoPoint to{lfpg.longitude, lfpg.latitude};
    // Wrapped before it is cut to whole degrees: -10.6 gives 349.4 and then 349, while cutting
    // first would give 350.
    const int course = static_cast<int>(Wrap360(InitialCourse(from, to) * MathConstants::kRadToDeg));
    // Fractions of a mile are dropped here, and the expected fuel and time below start from this
    // whole number.
    const int distance = static_cast<int>(GreatCircleDistance(from, to) * Units::kNmPerMetreLegacy);

    const AlternateEntry& slot = Block().Alternates[CAlternatePage::kPilotSlot];
    EXPECT_STREQ(slot.ident, "LFPG");
    EXPECT_EQ(slot.airportIndex, AirportIndex("LFPG"));
    EXPECT_DOUBLE_EQ(slot.latitude, lfpg.latitude);
    EXPECT_EQ(slot.course, course);
    EXPECT_EQ(slot.distance, distance);
    EXPECT_GT(distance, 150); // EGLL to LFPG, about 188 NM
    EXPECT_DOUBLE_EQ(slot.extraFuel, distance * 35.0);

    // Despite its name this field holds the slot number in Alternates; the airport's own index is
    // in the slot's airportIndex.
    EXPECT_EQ(Block().AltnAirportIndex, CAlternatePage::kPilotSlot);
    EXPECT_EQ(Block().SelectedAltn.slot, CAlternatePage::kPilotSlot);
    EXPECT_STREQ(Block().SelectedAltn.selected.ident, "LFPG");
    EXPECT_TRUE(Block().AltnInserted);
    EXPECT_EQ(Block().AltnState, 2);
    // The same fuel is kept at two scales: 188 miles times 35 make 6580 in extraFuel and FUEL_A,
    // but 6.58 here.
    EXPECT_DOUBLE_EQ(Block().AltnFuel, distance * 35.0 / 1000.0);
    EXPECT_EQ(Block().AltnFlightTime, static_cast<int>(distance * Units::kNmLegacy / 180.0));
    // The performance manager took the alternate fuel.
    EXPECT_DOUBLE_EQ(Block().FUEL_A, distance * 35.0);

    const int origin = SlotOfType(ALTN_ORIGIN_WAYPOINT);
    const int alternateSlot = SlotOfType(ALTERNATE_WAYPOINT);
    // Needed before the next check: with no alternate origin the slot is -1, and an alternate in
    // slot 0 would then pass as its successor.
    ASSERT_GE(origin, 0);
    // Without a company route the alternate follows its origin directly. That origin repeats the
    // destination, so EGLL stands in the plan twice, told apart by type.
    ASSERT_EQ(alternateSlot, origin + 1);
    EXPECT_STREQ(plan.IdentAt(origin), "EGLL");
    EXPECT_STREQ(plan.IdentAt(alternateSlot), "LFPG");
    EXPECT_NEAR(plan.At(alternateSlot)->GetLatitude(), lfpg.latitude, 1e-9);

    // The listed alternates stay empty.
    EXPECT_EQ(Block().AltnCount, 0);
    for (int i = 0; i < CAlternatePage::kPilotSlot; ++i)
        EXPECT_EQ(Block().Alternates[i].airportIndex, 0) << i;
}

TEST_F(AlternatePageTest, inserting_twice_replaces_the_alternate_instead_of_adding_a_second)
{
    EnterAlternate("LFPG");
    Press(kAlternateKey);
    // The second insertion has to take out both waypoints of the first, else each count would be
    // 2.
    Press(kAlternateKey);
    EXPECT_EQ(CountOfType(ALTN_ORIGIN_WAYPOINT), 1);
    EXPECT_EQ(CountOfType(ALTERNATE_WAYPOINT), 1);
}

TEST_F(AlternatePageTest, without_a_pending_ident_6l_inserts_the_pilot_alternate_again)
{
    EnterAlternate("LFPG");
    Press(kAlternateKey);
    // A copy, because a reference would compare the slot with itself after the second insertion.
    const AlternateEntry inserted = Block().Alternates[CAlternatePage::kPilotSlot];
    EnterAlternate("");
    Press(0);
    // The title follows the pending ident and not the pilot slot, which still holds LFPG; 6L then
    // falls back on that slot.
    EXPECT_EQ(Title(), CyanTitle(10, "EGLL/"));
    Press(kAlternateKey);
    EXPECT_STREQ(Block().AltnIdent, "LFPG");
    EXPECT_EQ(Block().Alternates[CAlternatePage::kPilotSlot].distance, inserted.distance);
    EXPECT_STREQ(plan.IdentAt(SlotOfType(ALTERNATE_WAYPOINT)), "LFPG");
    EXPECT_EQ(CountOfType(ALTERNATE_WAYPOINT), 1);
    EXPECT_EQ(Block().AltnState, 2);
}

TEST_F(AlternatePageTest, without_any_alternate_6l_selects_nothing)
{
    Press(kAlternateKey);
    // Airport index 0 marks an empty slot, so this shows that the insertion wrote no airport.
    EXPECT_EQ(Block().Alternates[CAlternatePage::kPilotSlot].airportIndex, 0);
    EXPECT_STREQ(Block().AltnIdent, "");
    EXPECT_DOUBLE_EQ(Block().AltnFuel, 0.0);
    EXPECT_EQ(Block().AltnFlightTime, 0);
}

TEST_F(AlternatePageTest, an_unknown_airport_is_not_in_data_base_and_leaves_the_pilot_slot)
{
    EnterAlternate("LFPG");
    Press(kAlternateKey);
    const AlternateEntry before = Block().Alternates[CAlternatePage::kPilotSlot];
    // Clears what the first insertion may have raised, so the text checked below can only come
    // from ZZZZ.
    ForgetMessages();
    EnterAlternate("ZZZZ");
    Press(kAlternateKey);
    EXPECT_EQ(Said(), "ZZZZ NOT IN DATA BASE");
    EXPECT_EQ(Screen().annunciators[1], 1);
    const AlternateEntry& after = Block().Alternates[CAlternatePage::kPilotSlot];
    EXPECT_STREQ(after.ident, before.ident);
    EXPECT_EQ(after.airportIndex, before.airportIndex);
    // The refused entry must leave the plan alone too; cutting the old alternate before the
    // look-up would fail here.
    EXPECT_STREQ(plan.IdentAt(SlotOfType(ALTERNATE_WAYPOINT)), "LFPG");
}

TEST_F(AlternatePageTest, returns_to_the_init_or_fpln_page_it_came_from)
{
    struct Case
    {
        int pageId;
        int previous;
        int expected;
    };
    // A page not in the list keeps the return page the page had.
    const Case cases[] = {
        {CAlternatePage::kPageId, kInitA, kInitA},        {CAlternatePage::kPageId, kFpln, kFpln},
        {CAlternatePage::kPageId, kInitB, kFpln},         {CAlternatePage::kSecPageId, kSecInitA, kSecInitA},
        {CAlternatePage::kSecPageId, kSecFpln, kSecFpln}, {CAlternatePage::kSecPageId, kInitB, kSecFpln}};
    // All cases run on one page object and their order matters: kInitB is no return page, so the
    // third case still returns to kFpln from the second, and the sixth to kSecFpln from the fifth.
    for (const Case& c : cases) {
        Press(0, c.previous, c.pageId);
        // The page's own id is passed as the previous page, so the result must come from what the
        // page stored at the first call.
        EXPECT_EQ(Press(kAlternateKey, c.pageId, c.pageId), c.expected) << c.pageId << " from " << c.previous;
    }
}

TEST_F(AlternatePageTest, a_fresh_secondary_page_returns_to_the_secondary_init)
{
    BoundPage<CAlternatePage> secondary;
    ASSERT_TRUE(secondary.Bind(record.get(), plan.block.get(), plan.route.get(), &performance));
    // The first previous page is already one that is not in the list, so there is no earlier
    // return page to keep and the default for the secondary id shows.
    EXPECT_EQ(secondary.Update(kAlternateKey, "", CAlternatePage::kSecPageId, kInitB), kSecInitA);
}

// A company-routes folder with one route from EGLL to EGCC.
class AlternateRouteTest : public AlternatePageTest
{
protected:
    void SetUp() override
    {
        AlternatePageTest::SetUp();
        ASSERT_TRUE(Route().ReadNavDataBase(kMcduNavData.c_str())) << Route().GetErrorText();
        ASSERT_TRUE(Route().ReadFixDataBase((kMcduNavData + "/pssfix.dat").c_str()))
            << Route().GetErrorText();
        // The copy gets a name of its own: the file name is made of destination, alternate and
        // route name, and the last part, ALT1, is what AltnCompanyRouteName has to hold.
        std::filesystem::copy_file(std::string(ZZ_DATA_DIR) + "/CoRoutes/EGLL_EGCC_001.Flp",
                                   folder.Folder() + "/EGLL_EGCC_ALT1.Flp");
        BoundedCopy(record->paths.companyRoutes, folder.Folder().c_str(), sizeof record->paths.companyRoutes);
        EnterAlternate("EGCC");
        Block().AltnCompanyRouteRequest = true;
    }
    TestFolder folder;
};

TEST_F(AlternateRouteTest, a_chosen_company_route_goes_between_the_alternate_origin_and_the_alternate)
{
    BoundedCopy(Block().AltnCompanyRouteName, "ALT1", sizeof Block().AltnCompanyRouteName);
    Press(kAlternateKey);
    EXPECT_EQ(Said(), "");
    const int origin = SlotOfType(ALTN_ORIGIN_WAYPOINT);
    ASSERT_GE(origin, 0);
    // Only the points between the airports come in, as EGLL and EGCC already stand as alternate
    // origin and alternate. The three take origin + 1 to origin + 3 and push EGCC to origin + 4.
    const char* expected[] = {"BNN", "HON", "LISTO"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(plan.TypeAt(origin + 1 + i), ALTN_ROUTE_WAYPOINT) << i;
        EXPECT_STREQ(plan.IdentAt(origin + 1 + i), expected[i]) << i;
    }
    EXPECT_STREQ(plan.IdentAt(origin + 4), "EGCC");
    EXPECT_EQ(plan.TypeAt(origin + 4), ALTERNATE_WAYPOINT);
    // The request is for one insertion: inserting again brings no second route.
    EXPECT_FALSE(Block().AltnCompanyRouteRequest);
    Press(kAlternateKey);
    // The new insertion also removes the route points of the one before, and with the request used
    // up none replace them.
    EXPECT_EQ(CountOfType(ALTN_ROUTE_WAYPOINT), 0);
    EXPECT_EQ(Screen().busy, 0);
}

TEST_F(AlternateRouteTest, a_route_name_the_folder_does_not_list_is_not_found_and_the_alternate_stays)
{
    BoundedCopy(Block().AltnCompanyRouteName, "NOSUCH", sizeof Block().AltnCompanyRouteName);
    Press(kAlternateKey);
    EXPECT_EQ(Said(), "NOSUCH NOT FOUND");
    // The refusal is a coloured message, so its colour is read from the slot that Said falls back
    // on.
    EXPECT_EQ(Block().MessageSlot[0].colour, McduScreenBlock::kWhite);
    EXPECT_EQ(CountOfType(ALTN_ROUTE_WAYPOINT), 0);
    EXPECT_STREQ(plan.IdentAt(SlotOfType(ALTERNATE_WAYPOINT)), "EGCC");
    // A missing route does not refuse the insertion: the alternate goes in without points before
    // it.
    EXPECT_TRUE(Block().AltnInserted);
    EXPECT_EQ(Screen().busy, 0);
}

// The page manager shows the page for both plans.
class AlternatePageManager : public McduManagerFixture
{
};

TEST_F(AlternatePageManager, ids_69_and_99_show_the_alternate_page)
{
    for (int id : {CAlternatePage::kPageId, CAlternatePage::kSecPageId}) {
        Show(id);
        // With both idents empty only the slash is left, centred like the other titles: (24 - 1) /
        // 2 rounded up is column 12.
        EXPECT_EQ(Text(0), "            /           ") << id;
        EXPECT_EQ(Text(12).substr(0, 7), "<RETURN") << id;
    }
}

} // namespace
