// DIRECT TO through the page manager over the shipped navigation data and a
// plan of real waypoints: the refusal without a position, the screens, a plan
// waypoint flown direct, abeam or on a radial, a database ident with one match
// or through DUPLICATE NAMES, and what the FMC and the shared record are told.
#include "mcdu/pages/CDirPage.h"
#include "McduShippedPagesFixture.h"
#include "core/NavFcns.h"
#include "flightplan/tests/PlanBuilder.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "navdata/WayPointManager.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kDirTo = CDirPage::kPageId;
constexpr int kFpln = 26;
constexpr int k2L = k1L + 1;
constexpr int k4L = k1L + 3;
constexpr int kDirKey = McduKeyRecord::kDir;

struct Place
{
    const char* ident;
    double latitude;
    double longitude;
};

// A plan running south-east from MCT.
const Place kMct{"MCT", 53.356944, -2.262222};
const Place kHon{"HON", 52.356667, -1.663611};
const Place kDty{"DTY", 52.180278, -1.113889};
const Place kBnn{"BNN", 51.726111, -0.549722};
const Place kOck{"OCK", 51.305000, -0.447222};

int CountMatches(const char* ident, int* first = nullptr)
{
    int found[50];
    WayPointManager().FindWayPoints(ident, found, 50);
    int count = 0;
    for (int index : found)
        if (index != -1)
            ++count;
    if (first != nullptr)
        *first = found[0];
    return count;
}

NavAidRecord Record(int index)
{
    NavAidRecord r{};
    WayPointManager().GetRecord(index, &r);
    return r;
}

class DirPageTest : public McduShippedPagesFixture
{
protected:
    void SetUp() override
    {
        McduShippedPagesFixture::SetUp();
        route->InitialiseRouteManagement(active.get(), &active->Perf);
        active->HelpText = &help;
        active->IrsData[0].positionValid = true;
    }

    void BuildPlan(const std::vector<Place>& places)
    {
        for (const Place& p : places)
            AppendWayPoint(*route, p.ident, p.latitude, p.longitude);
        active->PresentLatitude = places[0].latitude;
        active->PresentLongitude = places[0].longitude;
        route->UpdateAllWayPoints();
    }
    void BuildPlan() { BuildPlan({kMct, kHon, kDty, kBnn, kOck}); }
    void SetTrack(float track)
    {
        active->IrsData[0].trackValid = true;
        active->IrsData[0].trueTrack = track;
    }
    // DIR TO from the F-PLN page, as the DIR key shows it.
    void OpenDirTo()
    {
        Show(kTop);
        Show(kDirTo);
    }
    void Enter(int key, const char* text)
    {
        ClearMessages();
        Type(text);
        PressKey(key);
        Type("");
    }
    void ClearMessages()
    {
        active->MessageRequest[0] = FmcMessageRequest{};
        active->MessageSlot[0] = FmcMessageSlot{};
        help = FmcHelpText{};
    }
    std::string Message() const
    {
        const FmcMessageRequest& request = active->MessageRequest[0];
        if (request.notAllowed)
            return "NOT ALLOWED";
        if (active->MessageSlot[0].text[0] != '\0')
            return active->MessageSlot[0].text;
        return request.text;
    }
    std::string Names() { return mcdu_test::WayPointNames(*route); }
    std::uint8_t RecordByte(int offset) const
    {
        return reinterpret_cast<const std::uint8_t*>(record.get())[offset];
    }
    // Row of DUPLICATE NAMES that lists the database index, -1 when not among the first five.
    static int ChooserRow(const char* ident, int index)
    {
        int found[50];
        WayPointManager().FindWayPoints(ident, found, 50);
        for (int r = 0; r < 5; ++r)
            if (found[r] == index)
                return r;
        return -1;
    }
    void ExpectTurnPointAtPresentPosition()
    {
        CWayPoint* from = route->GetWayPoint(0);
        ASSERT_NE(from, nullptr);
        EXPECT_STREQ(from->GetName(), "T.P");
        waypoint wpt{};
        ASSERT_TRUE(route->GetWayPointData(0, &wpt));
        EXPECT_STREQ(wpt.airway, "DIRECT");
        EXPECT_DOUBLE_EQ(wpt.latitude, active->PresentLatitude);
        EXPECT_DOUBLE_EQ(wpt.longitude, active->PresentLongitude);
    }
    void ExpectDirToDone()
    {
        EXPECT_EQ(manager->GetCurrentPageId(), kFpln);
        EXPECT_TRUE(active->DirToDone);
        EXPECT_EQ(RecordByte(66724), 1);
    }

    FmcHelpText help{};
};

TEST_F(DirPageTest, without_a_valid_position_the_page_refuses_to_open_and_asks_for_the_fpln)
{
    BuildPlan();
    active->IrsData[0].positionValid = false;
    const std::string plan = Names();
    PressFunctionKey(kDirKey);
    EXPECT_EQ(manager->GetCurrentPageId(), kFpln);
    EXPECT_STREQ(active->MessageSlot[0].text, "A/C POSITION INVALID");
    EXPECT_EQ(active->MessageSlot[0].colour, 1);
    EXPECT_STREQ(help.text, "Position is currently not valid");
    EXPECT_EQ(Names(), plan);
    EXPECT_FALSE(active->DirToDone);
    EXPECT_EQ(RecordByte(66724), 0);

    // Any one of the three IRS positions will do.
    active->IrsData[2].positionValid = true;
    PressFunctionKey(kDirKey);
    EXPECT_EQ(manager->GetCurrentPageId(), kDirTo);
}

TEST_F(DirPageTest, the_plan_rows_start_at_the_to_waypoint_and_scroll)
{
    BuildPlan();
    OpenDirTo();
    EXPECT_EQ(Line(0), "        DIRECT TO       |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(1), "DIR TO                  |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(2), "[  ]                    |CCCCwwwwwwwwwwwwwwwwwwww");
    // Slot 0 (FROM) is never offered: row 1 is the TO waypoint's, the rows after it
    // show the slots that follow.
    EXPECT_EQ(Text(4).substr(0, 3), "HON");
    EXPECT_EQ(Text(6).substr(0, 3), "DTY");
    EXPECT_EQ(Text(8).substr(0, 3), "BNN");
    EXPECT_EQ(Text(10).substr(0, 3), "OCK");

    PressKey(McduKeyRecord::kSlewDown);
    EXPECT_EQ(Text(6).substr(0, 3), "BNN");
    // Never past the last two slots.
    for (int i = 0; i < 5; ++i)
        PressKey(McduKeyRecord::kSlewDown);
    EXPECT_EQ(Text(6).substr(0, 3), "OCK");
    // 2L takes the waypoint of row 1: the slot before the one on row 2.
    PressKey(k2L);
    EXPECT_STREQ(active->DirToIdent, "BNN");
    OpenDirTo();
    for (int i = 0; i < 5; ++i)
        PressKey(McduKeyRecord::kSlewUp);
    EXPECT_EQ(Text(6).substr(0, 3), "DTY");
    PressKey(k2L);
    EXPECT_STREQ(active->DirToIdent, "HON");
}

// The points the predictions place in the plan are no direct-to targets: the rows list the
// plan's own waypoints from the TO waypoint on, and each key takes the waypoint of its row.
TEST_F(DirPageTest, the_rows_offer_the_plan_waypoints_and_pass_over_the_pseudo_waypoints)
{
    BuildPlan();
    route->InsertPesudoWaypint("(ETP)", ETP_WAYPOINT, {2, 52.3, -1.5, 8000.0, 230.0});
    route->InsertPesudoWaypint("(LIM)", SPEED_LIMIT_WAYPOINT, {3, 52.2, -1.3, 3048.0, 130.0});
    route->InsertTopOfDescent({5, 52.0, -0.9, 8000.0, 230.0});
    route->UpdateAllWayPoints();
    ASSERT_EQ(Names().rfind("MCT HON (ETP) ", 0), 0u) << Names();
    ASSERT_NE(Names().find("(LIM)"), std::string::npos) << Names();
    ASSERT_NE(Names().find("(T/D)"), std::string::npos) << Names();
    OpenDirTo();
    EXPECT_EQ(Text(4).substr(0, 3), "HON") << "the TO waypoint";
    EXPECT_EQ(Text(6).substr(0, 3), "DTY");
    EXPECT_EQ(Text(8).substr(0, 3), "BNN");
    EXPECT_EQ(Text(10).substr(0, 3), "OCK");
    for (int row = 2; row <= 10; row += 2)
        EXPECT_EQ(Text(row).find('('), std::string::npos) << row << " " << Text(row);

    PressKey(McduKeyRecord::kSlewDown);
    EXPECT_EQ(Text(4).substr(0, 3), "DTY");
    EXPECT_EQ(Text(6).substr(0, 3), "BNN");
    PressKey(McduKeyRecord::kSlewUp);
    EXPECT_EQ(Text(4).substr(0, 3), "HON");
    PressKey(k1L + 2);
    EXPECT_STREQ(active->DirToIdent, "DTY");
    OpenDirTo();
    PressKey(k2L);
    EXPECT_STREQ(active->DirToIdent, "HON");
}

TEST_F(DirPageTest, direct_to_a_plan_waypoint_cuts_the_plan_and_makes_the_turn_point)
{
    BuildPlan();
    active->PresentLatitude = 53.0;
    active->PresentLongitude = -2.0;
    OpenDirTo();
    PressKey(k3L);
    ASSERT_EQ(manager->GetCurrentPageId(), kDirTo);
    // The kind of direct-to, with the inbound course of the leg HON-DTY as the radial.
    const int course = static_cast<int>(route->GetWayPoint(1)->GetCourseToNext());
    char radial[8];
    std::snprintf(radial, sizeof radial, "%03d*", course);
    EXPECT_EQ(Line(1), " DIR TO   RADIAL IN     |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(2), "*DTY              " + std::string(radial) + "  |CCCCwwwwwwwwwwwwwwCCCCww");
    EXPECT_EQ(Line(3), " WITH     RADIAL OUT    |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(4), "*ABEAM PTS        [  ]* |CCCCCCCCCCwwwwwwwwCCCCCw");
    EXPECT_STREQ(active->DirToIdent, "DTY");
    EXPECT_TRUE(active->DirToIdentSet);
    EXPECT_EQ(Names(), "MCT HON DTY BNN OCK ");

    // A hold being flown is given up.
    active->InHold = true;
    active->HoldExitArmed = true;
    active->Hold.State = CRouteManager::UP_LEG;
    PressKey(k1L);
    EXPECT_EQ(Names(), "T.P DTY BNN OCK ");
    EXPECT_EQ(active->Hold.State, CRouteManager::NOT_IN_HOLD);
    EXPECT_FALSE(active->InHold);
    EXPECT_FALSE(active->HoldExitArmed);
    ExpectTurnPointAtPresentPosition();
    ExpectDirToDone();
}

TEST_F(DirPageTest, leaving_the_page_and_coming_back_starts_again)
{
    BuildPlan();
    OpenDirTo();
    PressKey(k3L);
    EXPECT_EQ(Text(2).substr(0, 4), "*DTY");
    OpenDirTo();
    EXPECT_EQ(Line(2), "[  ]                    |CCCCwwwwwwwwwwwwwwwwwwww");
    EXPECT_FALSE(active->DirToIdentSet);
    // Markers are not places to fly to.
    route->InsertDiscontinuity(2);
    route->UpdateAllWayPoints();
    Step();
    ClearMessages();
    PressKey(k3L);
    EXPECT_EQ(Message(), "NOT ALLOWED");
    EXPECT_EQ(Line(2), "[  ]                    |CCCCwwwwwwwwwwwwwwwwwwww");
}

TEST_F(DirPageTest, abeam_turns_the_waypoints_before_into_abeam_points_and_deletes_those_that_cannot_be)
{
    // OCK lies beyond BNN from MCT: it has no abeam point on the way there.
    BuildPlan({kMct, kHon, kOck, kBnn, kDty});
    const double honLatitude = kHon.latitude;
    OpenDirTo();
    PressKey(k4L);
    ASSERT_STREQ(active->DirToIdent, "BNN");
    PressKey(k2L);
    EXPECT_EQ(Names(), "T.P ABHON BNN DTY ");
    EXPECT_STREQ(help.text, "Deleted some waypoints that cant be made Abeam");
    // HON now lies on the way from the present position to BNN.
    CWayPoint* abeam = route->GetWayPoint(1);
    ASSERT_NE(abeam, nullptr);
    EXPECT_NE(abeam->GetLatitude(), honLatitude);
    const GeoPoint a{kMct.longitude, kMct.latitude};
    const GeoPoint b{kBnn.longitude, kBnn.latitude};
    const GeoPoint p{abeam->GetLongitude(), abeam->GetLatitude()};
    EXPECT_NEAR(GreatCircleDistance(a, p) + GreatCircleDistance(p, b), GreatCircleDistance(a, b), 200.0);
    ExpectTurnPointAtPresentPosition();
    ExpectDirToDone();
}

// The inbound leg HON-DTY runs about 118 degrees: its line runs north-west from DTY.
TEST_F(DirPageTest, radial_in_makes_an_intercept_point_and_a_discontinuity_after_a_far_one)
{
    struct Case
    {
        const char* name;
        double northOfLine; // degrees of latitude, the aircraft flying south at 2W
        bool discontinuity;
    };
    const Case cases[] = {{"84 km", 0.75, true}, {"3 km", 0.027, false}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        BuildPlan();
        const int course = static_cast<int>(route->GetWayPoint(1)->GetCourseToNext());
        // Where the line crosses 2W.
        RadialFix line{};
        line.first = GeoPoint3{kDty.longitude, kDty.latitude, 0.0};
        line.radialFromFirst = Wrap360(course + 180.0);
        line.second = GeoPoint3{-2.0, 54.0, 0.0};
        line.radialFromSecond = 180.0;
        ASSERT_TRUE(IntersectRadials(line));
        active->PresentLatitude = line.result.latitude + c.northOfLine;
        active->PresentLongitude = -2.0;
        SetTrack(180.0F);
        OpenDirTo();
        PressKey(k3L);
        // An empty scratchpad keeps the radial shown: the inbound course of the leg.
        PressKey(k1R);
        char ident[8];
        std::snprintf(ident, sizeof ident, "c%03d", course);
        waypoint intercept{};
        ASSERT_TRUE(route->GetWayPointData(1, &intercept));
        EXPECT_STREQ(intercept.ident, ident);
        EXPECT_STREQ(intercept.airway, "IN-BND");
        EXPECT_EQ(intercept.type, COMPUTED_WAYPOINT);
        EXPECT_NEAR(intercept.latitude, line.result.latitude, 0.01);
        EXPECT_NEAR(intercept.longitude, -2.0, 0.01);
        waypoint after{};
        ASSERT_TRUE(route->GetWayPointData(2, &after));
        EXPECT_EQ(after.type == DISC_WAYPOINT, c.discontinuity);
        ASSERT_TRUE(route->GetWayPointData(c.discontinuity ? 3 : 2, &after));
        EXPECT_STREQ(after.ident, "DTY");
        EXPECT_EQ(route->GetNumberOfWayPoints(), c.discontinuity ? 6 : 5);
        ExpectTurnPointAtPresentPosition();
        ExpectDirToDone();
    }
}

TEST_F(DirPageTest, refused_radials_leave_the_plan_and_the_page_as_they_were)
{
    BuildPlan();
    SetTrack(270.0F);
    OpenDirTo();
    PressKey(k3L);
    const unsigned shown = active->DirToRadial;
    const std::string plan = Names();

    Enter(k1R, "400");
    EXPECT_STREQ(help.text, "Radial In course setting should be 0 to 360 degrees");
    EXPECT_EQ(active->DirToRadial, shown);
    Enter(k2R, "360");
    EXPECT_STREQ(help.text, "Radial Out course setting should be 0 to 360 degrees");

    // Flying west, away from the radial east of DTY: no intercept.
    Enter(k2R, "090");
    EXPECT_EQ(Message(), "NOT ON INTERCEPT HDG");
    EXPECT_STREQ(help.text, "Could not create an intercept point along aircraft flight path");

    EXPECT_EQ(Names(), plan);
    EXPECT_EQ(manager->GetCurrentPageId(), kDirTo);
    EXPECT_EQ(Text(2).substr(0, 4), "*DTY");
    EXPECT_FALSE(active->DirToDone);
    EXPECT_EQ(RecordByte(66724), 0);
}

TEST_F(DirPageTest, a_database_ident_with_one_match_is_confirmed_and_inserted_at_slot_one)
{
    BuildPlan({kMct, kHon, kDty});
    int index = -1;
    ASSERT_EQ(CountMatches("OCK", &index), 1);
    OpenDirTo();
    Enter(k1L, "OCK");
    EXPECT_EQ(Line(2), "*OCK                    |CCCCwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(1), "DIR TO                  |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Names(), "MCT HON DTY ");
    PressKey(k1L);
    EXPECT_EQ(Names(), "T.P OCK HON DTY ");
    EXPECT_EQ(Access(*route).GetWayPointDbIndex(1), index);
    ExpectDirToDone();
}

TEST_F(DirPageTest, unknown_idents_and_clr_change_nothing)
{
    BuildPlan();
    OpenDirTo();
    Enter(k1L, "QQXZ");
    EXPECT_EQ(Message(), "QQXZ NOT IN DATA BASE");
    EXPECT_EQ(Screen().annunciators[1], 1);
    active->ClearSet[0] = true;
    Enter(k1L, "CLR");
    active->ClearSet[0] = false;
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Names(), "MCT HON DTY BNN OCK ");
    EXPECT_EQ(Line(2), "[  ]                    |CCCCwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(manager->GetCurrentPageId(), kDirTo);
}

TEST_F(DirPageTest, duplicate_names_take_the_candidate_at_database_index_zero)
{
    // The first navaid of the table is one of several called MAR.
    ASSERT_STREQ(Record(0).ident, "MAR");
    ASSERT_GT(CountMatches("MAR"), 1);
    const int row = ChooserRow("MAR", 0);
    ASSERT_GE(row, 0);
    BuildPlan({kMct, kHon, kDty});
    OpenDirTo();
    Enter(k1L, "MAR");
    EXPECT_NE(Text(0).find("DUPLICATE NAMES"), std::string::npos) << Text(0);
    PressKey(k1L + row);
    EXPECT_EQ(Text(2).substr(0, 4), "*MAR");
    PressKey(k1L);
    EXPECT_EQ(Names(), "T.P MAR HON DTY ");
    EXPECT_EQ(Access(*route).GetWayPointDbIndex(1), 0);
    ExpectDirToDone();
}

TEST_F(DirPageTest, a_cancelled_choice_inserts_nothing_and_leaves_the_page_as_it_was)
{
    ASSERT_GT(CountMatches("HON"), 1);
    BuildPlan();
    OpenDirTo();
    Enter(k1L, "HON");
    EXPECT_NE(Text(0).find("DUPLICATE NAMES"), std::string::npos) << Text(0);
    PressKey(k6L);
    Step();
    EXPECT_EQ(manager->GetCurrentPageId(), kDirTo);
    EXPECT_EQ(Line(0), "        DIRECT TO       |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(2), "[  ]                    |CCCCwwwwwwwwwwwwwwwwwwww");
    // 1L with nothing typed confirms nothing.
    PressKey(k1L);
    Step(3);
    EXPECT_EQ(Names(), "MCT HON DTY BNN OCK ");
    EXPECT_FALSE(active->DirToDone);
    EXPECT_EQ(RecordByte(66724), 0);
    // The chooser opens again for the next ident, and the page still takes a plan waypoint.
    Enter(k1L, "HON");
    EXPECT_NE(Text(0).find("DUPLICATE NAMES"), std::string::npos) << Text(0);
    PressKey(k6L);
    Step();
    PressKey(k2L);
    EXPECT_EQ(Text(2).substr(0, 4), "*HON");
}

} // namespace
