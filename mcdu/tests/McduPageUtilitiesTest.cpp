/*
 * Calls the base page's helper methods directly and checks what they leave behind: returned texts,
 * drawn lines, waypoints in the plan, block fields, messages and help. The fixture binds the page
 * to its record, data block and route before each test, so an entry passed to the page can be read
 * back from those three. Some results build on earlier calls, since the time buffer, scroll
 * record, route lines and waypoint counters keep their state between calls. The order of calls
 * inside such a test is therefore part of what it checks.
 */
#include "core/Units.h"
#include "mcdu/tests/McduPageFixture.h"

#include "navdata/Terrain.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kUtc131045 = 1772457045;          // 2026-03-02 13:10:45

// Adds two helpers for plans along one line: BuildPlan lays the points down, and Crossings reads
// back the points a crossing entry put between them.
class PageUtilities : public McduPageFixture
{
protected:
    // A plan of five points on a meridian (latitudes) or a parallel (longitudes);
    // the crossing search starts at the leg from slot 2 and walks at most 400 NM of a leg.
    void BuildPlan(bool alongMeridian, const std::vector<double>& values)
    {
        // Idents count from P0 in the order of the values, so P2 is the third point. Tests use
        // these names as places.
        int n = 0;
        for (double v : values) {
            const std::string ident = "P" + std::to_string(n++);
            if (alongMeridian)
                plan.Add(ident.c_str(), v, 5.0);
            else
                plan.Add(ident.c_str(), 10.0, v);
        }
        plan.Legs();
    }

    // The coordinate of each crossing point in the plan, in plan order.
    std::vector<double> Crossings(bool latitude)
    {
        std::vector<double> out;
        // Only crossing points count, so the P points never appear in the result. The coordinate
        // is rounded to whole degrees because the expected lists are compared exactly.
        for (int slot = 0; slot < Route().GetNumberOfWayPoints(); ++slot)
            if (CWayPoint* w = plan.At(slot); w && w->GetType() == XING_WAYPOINT)
                out.push_back(std::round(latitude ? w->GetLatitude() : w->GetLongitude()));
        return out;
    }
};

TEST_F(PageUtilities, utc_texts_share_the_page_buffer_and_mark_a_missing_time)
{
    EXPECT_STREQ(page.FormatUtcHhmm(kUtc131045), "1310");
    EXPECT_STREQ(page.FormatUtcHhColonMmValue(kUtc131045), "13:10");
    EXPECT_STREQ(page.FormatUtcHhMmSs(kUtc131045), "13:10:45");
    const int time = kUtc131045 + 3600;
    // The returned pointer leads into the page's own buffer. The later call with a null time
    // overwrites it, so the same pointer then reads xx:xx; a caller that needs the text longer
    // must copy it.
    const char* shared = page.FormatUtcHhColonMm(&time);
    EXPECT_STREQ(shared, "14:10");
    EXPECT_STREQ(page.FormatUtcHhColonMm(nullptr), "xx:xx");
    EXPECT_STREQ(shared, "xx:xx");

    char five[6];
    page.FormatTimeHhmm(five, sizeof five, kUtc131045);
    EXPECT_STREQ(five, "13:10");
    // Three bytes hold two characters and the terminator, so 13:10 is cut to 13 instead of running
    // past the end.
    char small[3];
    page.FormatTimeHhmm(small, sizeof small, kUtc131045);
    EXPECT_STREQ(small, "13");
}

TEST_F(PageUtilities, eta_for_a_distance_needs_a_time_and_5_m_per_s_of_ground_speed)
{
    struct Case
    {
        int utc;
        float groundSpeed; // m/s
        const char* expected;
    };
    // 300000 m at 100 m/s takes 3000 s, or 50 minutes; 13:10:45 becomes 14:00:45 and the seconds
    // are dropped. A UTC of 0 counts as no time.
    const Case cases[] = {
        {kUtc131045, 100.0f, "14:00"}, // 300 km at 100 m/s: 3000 s
        {kUtc131045, 4.0f, "---"},
        {0, 100.0f, "---"},
    };
    for (const Case& c : cases) {
        Block().CurrentUtc = c.utc;
        Block().IrsData[0].groundSpeed = c.groundSpeed;
        char eta[10];
        page.FormatEtaForDistance(eta, sizeof eta, 300000.0);
        EXPECT_STREQ(eta, c.expected);
    }
}

TEST_F(PageUtilities, scroll_list_moves_the_top_within_its_limits_and_reset_clears_the_arrows)
{
    // A reference to the page data, not a copy, so each check below sees the result of the latest
    // call.
    const McduScrollRecord& scroll = CMcduBasePage::PageData().scroll[0];
    // With a last entry of 3 and an offset of 5 there is nothing to scroll, so the top stays at 0.
    // The rows still count on from the top, up to 5.
    for (int i = 0; i < 3; ++i)
        page.ScrollList(14, 0, 3, 5);
    EXPECT_EQ(scroll.top, 0);
    EXPECT_EQ(scroll.rows[5], 5);

    // Eight calls are more than the top can move. It stops at 10 - 5 = 5, where the six rows show
    // 5 to 10; key 13 then brings it back no further than the lower limit 2.
    for (int i = 0; i < 8; ++i)
        page.ScrollList(14, 2, 10, 5);
    EXPECT_EQ(scroll.top, 5);
    EXPECT_EQ(scroll.maximum, 5);
    EXPECT_EQ(scroll.rows[0], 5);
    EXPECT_EQ(scroll.rows[5], 10);
    for (int i = 0; i < 8; ++i)
        page.ScrollList(13, 2, 10, 5);
    EXPECT_EQ(scroll.top, 2);

    // Both the arrows on the screen and the request in the block are set by hand first, so the
    // reset has something to clear.
    Screen().slewArrows = 1;
    Block().SlewArrowRequest[0] = true;
    page.ResetScroll();
    EXPECT_EQ(CMcduBasePage::PageData().scrollIndex[0], 0);
    EXPECT_EQ(scroll.maximum, 0);
    EXPECT_EQ(Screen().slewArrows, 0);
    EXPECT_FALSE(Block().SlewArrowRequest[0]);
}

TEST_F(PageUtilities, company_route_text_is_laid_out_four_tokens_a_line)
{
    // Text up to the equals sign and text after the line break are dropped. Each token is
    // right-aligned in six columns, so four fill the 24 of a line and E starts a second.
    page.FormatRouteLines("Summary=A|B|C|D|E\nNEXT|LINE");
    ASSERT_EQ(page.RouteLineCount(), 2);
    EXPECT_EQ(page.RouteLine(0), "     A     B     C     D");
    EXPECT_EQ(page.RouteLine(1), "     E");

    // Each line keeps 24 characters, and at most 20 lines are made.
    page.FormatRouteLines("LONGTOKEN1|LONGTOKEN2|LONGTOKEN3");
    // A token wider than six columns is not shortened itself; the joined line is cut, here after
    // 10 + 10 + 4 characters.
    EXPECT_EQ(page.RouteLine(0), "LONGTOKEN1LONGTOKEN2LONG");
    std::string many;
    for (int i = 0; i < 100; ++i)
        many += "T|";
    page.FormatRouteLines(many.c_str());
    EXPECT_EQ(page.RouteLineCount(), 20);

    // A null text leaves the lines of the previous call in place, hence still 20.
    page.FormatRouteLines(nullptr);
    EXPECT_EQ(page.RouteLineCount(), 20);
}

TEST_F(PageUtilities, route_lines_alternate_data_and_label_lines_and_skip_lines_past_the_end)
{
    page.FormatRouteLines("X=A|B|C|D|E|F|G|H|I");
    page.ShowRouteLines(1, 3, 0);
    EXPECT_EQ(Data(1), Line(0, "     A     B     C     D", 'g'));
    EXPECT_EQ(Label(2), Line(0, "     E     F     G     H", 'g'));
    EXPECT_EQ(Data(2), Line(0, "     I", 'g'));
    EXPECT_EQ(Label(3), Line(0, "", '.'));
    EXPECT_EQ(Data(3), Line(0, "", '.'));

    // The screen is cleared first so that any cell these three calls drew would show against an
    // empty block.
    ClearScreen();
    page.ShowRouteLines(3, 2, 0);
    page.ShowRouteLines(0, 6, 0);
    page.ShowRouteLines(0, 1, -1);
    EXPECT_EQ(mcdu_test::McduScreenDump(Screen()), mcdu_test::McduScreenDump(McduScreenBlock{}));
}

TEST_F(PageUtilities, pilot_waypoints_are_numbered_1_to_20_per_kind_then_00)
{
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(CMcduBasePage::NextPilotWaypointNumber(CMcduBasePage::kPbdWaypoint), n);
    EXPECT_EQ(CMcduBasePage::NextPilotWaypointNumber(CMcduBasePage::kPbdWaypoint), 0);
    EXPECT_EQ(CMcduBasePage::NextPilotWaypointNumber(CMcduBasePage::kPdWaypoint), 1);
    // The value 2 gets 0, the same answer as a kind whose 20 numbers are used up.
    EXPECT_EQ(CMcduBasePage::NextPilotWaypointNumber(2), 0);
    page.ResetPage();
    EXPECT_EQ(CMcduBasePage::NextPilotWaypointNumber(CMcduBasePage::kPbdWaypoint), 1);

    // A restored scenario gives each kind its number, at most 19.
    CMcduBasePage::SetPilotWaypointCounters({5, 25, -3, 19});
    EXPECT_EQ(CMcduBasePage::NextPilotWaypointNumber(CMcduBasePage::kLatLongWaypoint), 6);
    EXPECT_EQ(CMcduBasePage::NextPilotWaypointNumber(CMcduBasePage::kPbdWaypoint), 20);
    EXPECT_EQ(CMcduBasePage::NextPilotWaypointNumber(CMcduBasePage::kPdxWaypoint), 1);
    EXPECT_EQ(CMcduBasePage::NextPilotWaypointNumber(CMcduBasePage::kPdWaypoint), 20);
}

TEST_F(PageUtilities, pilot_waypoints_are_inserted_with_their_names)
{
    BuildPlan(true, {40.0, 41.0, 42.0, 50.0, 51.0});
    PlaceEntry pd{0, 0.0, 10.0 * Units::kNmLegacy, "P2"};
    ASSERT_TRUE(page.CreatePdWaypoint(3, pd, false));
    EXPECT_STREQ(plan.IdentAt(3), "PD01");

    PlaceEntry pbd{0, 90.0, 10.0 * Units::kNmLegacy, ""};
    EXPECT_TRUE(page.CreatePlaceWaypoint(4, CMcduBasePage::kPbdWaypoint, "P3", pbd));
    EXPECT_STREQ(plan.IdentAt(4), "PBD01");

    // Counted after both insertions, so the equal count below shows that neither the PD lookup,
    // which succeeds, nor the unknown place adds a point.
    const int before = Route().GetNumberOfWayPoints();
    EXPECT_TRUE(page.CreatePlaceWaypoint(4, CMcduBasePage::kPdWaypoint, "P3", pbd)); // only looked up
    EXPECT_FALSE(page.CreatePlaceWaypoint(4, CMcduBasePage::kPbdWaypoint, "NOWHERE", pbd));
    EXPECT_EQ(Route().GetNumberOfWayPoints(), before);
}

TEST_F(PageUtilities, lat_long_crossings_are_signed_by_hemisphere)
{
    struct Case
    {
        const char* text;
        bool latitude;
        std::vector<double> plan;
        std::vector<double> crossings;
    };
    // The step is applied to the degrees before the hemisphere's sign: S45 with step -5 gives 45
    // and 40, so -45 and -40. W170 asks for three points, but the plan ends at -177 and only -170
    // is crossed.
    const Case cases[] = {
        {"N45/10/3", true, {40, 41, 42, 48, 54, 60, 66, 67}, {45, 55, 65}},
        {"S45/-5/2", true, {-54, -53, -52, -47, -42, -37, -36}, {-45, -40}},
        {"W170/10/3", false, {-160, -161, -162, -167, -172, -176, -177}, {-170}},
        {"E10/5/2", false, {0, 1, 2, 7, 12, 17, 18}, {10, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The new plan brings its own block and route, so the page must be bound again and the
        // help text attached again before the entry.
        plan = PlanBuilder();
        ASSERT_TRUE(page.Bind(record.get(), plan.block.get(), plan.route.get()));
        plan.block->HelpText = &help;
        BuildPlan(c.latitude, c.plan);
        EXPECT_TRUE(page.EnterLatLongCrossing(c.text));
        EXPECT_EQ(Crossings(c.latitude), c.crossings);
        // The help text counts the points inserted, not those asked for: W170/10/3 reports 1.
        EXPECT_EQ(Help(), std::to_string(c.crossings.size()) + " Waypoints added to flight plan");
    }
    EXPECT_STREQ(Block().LatLongCrossing.startText, "E10");
    EXPECT_EQ(Block().LatLongCrossing.increment, 5);
    EXPECT_EQ(Block().LatLongCrossing.number, 2);
}

TEST_F(PageUtilities, a_second_lat_long_crossing_entry_replaces_the_first_points)
{
    BuildPlan(true, {40, 41, 42, 48, 54, 60, 66, 67});
    ASSERT_TRUE(page.EnterLatLongCrossing("N45/10/3"));
    // The first entry's 45, 55 and 65 must go before the new points come in; 55 belongs to both
    // entries and may appear only once.
    ASSERT_TRUE(page.EnterLatLongCrossing("N50/5/2"));
    EXPECT_EQ(Crossings(true), (std::vector<double>{50, 55}));
}

TEST_F(PageUtilities, refused_lat_long_crossings_change_neither_the_plan_nor_the_field)
{
    const std::string format = "Expected an Entry of [N,S,E,W]XXX/Y/Z or XXX[N,S,E,W]/Y/Z";
    const std::string step = "For Step size is between 1 and 20 degrees";
    const std::string count = "Steps are beteen 1 and 99 but are limited to 20 in this Aid";
    struct Case
    {
        const char* text;
        std::string message;
        std::string help;
    };
    // Negative steps are accepted down to -20, so -21 fails on size and 0 has a case of its own. A
    // count of 30 lies within 1 to 99 but over the limit of 20.
    const Case cases[] = {
        {"N45/10", "FORMAT ERROR", format},
        {"X45/10/3", "FORMAT ERROR", format},
        {"N95/10/3", "ENTRY OUT OF RANGE", "Latitude limited to +/- 90"},
        {"E185/10/3", "ENTRY OUT OF RANGE", "Longitude limited to +/- 180"},
        {"N45/25/3", "ENTRY OUT OF RANGE", step},
        {"N45/-21/3", "ENTRY OUT OF RANGE", step},
        {"N45/0/3", "ENTRY OUT OF RANGE", step}, // would insert one point three times
        {"N45/10/30", "ENTRY OUT OF RANGE(20)", count},
        {"N45/10/-1", "ENTRY OUT OF RANGE(20)", count},
    };
    BuildPlan(true, {40, 41, 42, 48, 54, 60, 66, 67});
    // An accepted entry comes first, so every refusal has points and field values that it could
    // wrongly change.
    ASSERT_TRUE(page.EnterLatLongCrossing("N50/5/2"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Message() reports the first flag it finds set, so a format error left from an earlier
        // case would hide the message of the next.
        ForgetMessages();
        EXPECT_FALSE(page.EnterLatLongCrossing(c.text));
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(Help(), c.help);
        EXPECT_EQ(Crossings(true), (std::vector<double>{50, 55}));
        EXPECT_STREQ(Block().LatLongCrossing.startText, "N50");
        EXPECT_EQ(Block().LatLongCrossing.increment, 5);
        EXPECT_EQ(Block().LatLongCrossing.number, 2);
    }
}

TEST_F(PageUtilities, magnetic_course_uses_the_world_model_where_the_airport_stores_no_variation)
{
    LoadAirports();
    Terrain world;
    const double variation = world.ComputeMagVar(51.47, -0.46);
    const double course = page.GetMagneticCourse("EGLL", 2.0, 51.47, -0.46);
    EXPECT_DOUBLE_EQ(page.StoredVariation(), variation);
    // Magnetic course is true course minus variation. Adding 360 before the remainder keeps a
    // small course from going negative: with a variation of 3, a course of 2 becomes 359.
    EXPECT_NEAR(course, std::fmod(2.0 - variation + 360.0, 360.0), 1e-9);
    EXPECT_GE(course, 0.0);
    EXPECT_LT(course, 360.0);
}

TEST_F(PageUtilities, origin_and_destination_texts_come_from_the_from_to_entry)
{
    struct Case
    {
        const char* fromTo;
        const char* origin;
        const char* destination;
    };
    // An entry without a slash is taken as the origin alone, and a missing side is shown as four
    // dashes.
    const Case cases[] = {
        {"EGLL/LFPG", "EGLL", "LFPG"},
        {"EGLL", "EGLL", "----"},
        {"/LFPG", "----", "LFPG"},
        {"", "----", "----"},
    };
    for (const Case& c : cases) {
        BoundedCopy(Block().FromTo.text, c.fromTo, sizeof Block().FromTo.text);
        page.SetOriginDestinationTexts();
        EXPECT_STREQ(Block().ORIG, c.origin);
        EXPECT_STREQ(Block().DEST, c.destination);
    }
}

TEST_F(PageUtilities, waypoint_type_tests_and_the_performance_request)
{
    // Runs through each type number from 0 to COMPUTED_WAYPOINT with all other fields zero, so the
    // type alone decides. The number is printed when a check fails.
    for (int type = 0; type <= COMPUTED_WAYPOINT; ++type) {
        waypoint w{};
        w.type = type;
        EXPECT_EQ(CMcduBasePage::IsTemporaryWaypoint(w), type == 9 || type == 11 || type == 12) << type;
        EXPECT_EQ(CMcduBasePage::IsPseudoWaypoint(w), type == 13 || type == 14 || type == 24 || type == 25)
            << type;
    }
    page.RequestPerformanceUpdate();
    EXPECT_TRUE(Block().ApproachActivationRequest);
}

} // namespace
