// FIX INFO through the page manager over the shipped navigation data and a
// plan of real waypoints: the screen, the reference fix by ident, airport or
// DUPLICATE NAMES, the radials, the route manager's searches and the points
// inserted from them, with what the navigation display is told.
#include "mcdu/pages/CFixInfoPage.h"
#include "McduPageFixture.h"
#include "McduShippedData.h"
#include "McduShippedPagesFixture.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/Units.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "navdata/WayPointManager.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kFixInfo = McduPageId::kFixInfo;
// The left keys have consecutive codes, which also lets the tests pick row r of a choice list with
// k1L + r.
constexpr int k2L = k1L + 1;
constexpr int k5L = k1L + 4;
constexpr int kNextPage = McduKeyRecord::kNextPage;
constexpr int kPreviousPage = McduKeyRecord::kPreviousPage;
// This makes 5100 calls, since the tasks take turns and 17 calls advance each of them by one step.
constexpr int kBackgroundSteps = 17 * 300; // background calls for 300 steps of each task

struct Place
{
    const char* ident;
    double latitude;
    double longitude;
};

// MCT, DTY and BNN: a plan running south-east past HON (52.357, -1.664).
const Place kPlan[] = {
    {"MCT", 53.356944, -2.262222},
    {"DTY", 52.180353, -1.113856},
    {"BNN", 51.726111, -0.549722},
};

using mcdu_test::NavaidIndex;

// Returns a copy read straight from the shipped data, so expected coordinates come from the
// database and not from figures typed into the tests.
NavAidRecord Navaid(int index)
{
    NavAidRecord r{};
    WayPointManager().GetRecord(index, &r);
    return r;
}

class FixInfoPageTest : public McduShippedPagesFixture
{
protected:
    void SetUp() override
    {
        McduShippedPagesFixture::SetUp();
        route->InitialiseRouteManagement(active.get(), &active->Perf);
        // The plan is given a pointer to the fixture's own help text, which therefore has to exist
        // for as long as the pages may write messages.
        active->HelpText = &help;
        Show(kFixInfo);
    }

    // Not part of SetUp, because several tests need the page without a route. The ids are kept in
    // route order, so ids[0] is MCT, the start of the first leg.
    void BuildPlan()
    {
        for (const Place& p : kPlan)
            ids.push_back(AppendWayPoint(*route, p.ident, p.latitude, p.longitude));
        // The aircraft sits on MCT, so a distance to go on the first leg equals the distance from
        // MCT.
        active->PresentLatitude = kPlan[0].latitude;
        active->PresentLongitude = kPlan[0].longitude;
        route->UpdateAllWayPoints();
    }
    std::string Message() const { return mcdu_test::EntryMessage(*active); }
    // The background searches run, then the page draws their results.
    void Search()
    {
        for (int i = 0; i < kBackgroundSteps; ++i)
            Access(*route).BackgroundTasks();
        Step(2);
    }
    std::string Names() { return mcdu_test::WayPointNames(*route); }
    // Gives a reference into the live plan, so a test that compares before and after has to take a
    // copy first. Index 0 belongs to page 1/2 and index 1 to page 2/2.
    FixInfoRecord& Entry(int subPage = 0) { return active->FixInfo[subPage]; }
    FixInfoNdArea& Nd() { return record->mcduFms.fixInfoNd; }

    FmcHelpText help{};
    std::vector<int> ids;
};

TEST_F(FixInfoPageTest, shown_by_id_it_asks_for_a_reference_fix_and_pages_between_its_two_fixes)
{
    EXPECT_EQ(manager->GetCurrentPageId(), kFixInfo);
    EXPECT_EQ(Text(0), "    FIX INFO     1/2   }");
    EXPECT_EQ(Text(1), " REF FIX                ");
    EXPECT_EQ(Line(2), "@@@@@@@                 |GGGGGGGWWWWWWWWWWWWWWWWW");
    // Without a valid fix no radial or abeam lines.
    for (int index = 3; index <= 10; ++index)
        EXPECT_EQ(Text(index), std::string(24, ' ')) << index;

    PressKey(kNextPage);
    EXPECT_EQ(Line(0), "    FIX INFO     2/2   {|wwwwwwwwwwwwwwwwwwwwwwww");
    // The pages do not wrap round: NEXT PAGE on 2/2 stays on 2/2.
    PressKey(kNextPage);
    EXPECT_EQ(Text(0).substr(4, 16), "FIX INFO     2/2");
    PressKey(kPreviousPage);
    EXPECT_EQ(Text(0).substr(4, 16), "FIX INFO     1/2");

    // Arriving from another page starts at 1/2 again.
    PressKey(kNextPage);
    Show(McduPageId::kTop);
    Show(kFixInfo);
    EXPECT_EQ(Text(0).substr(4, 16), "FIX INFO     1/2");
}

TEST_F(FixInfoPageTest, the_reference_fix_is_a_navaid_a_fix_or_an_airport)
{
    const int dty = NavaidIndex("DTY", 3);
    ASSERT_GE(dty, 0);
    Enter(k1L, "DTY");
    EXPECT_EQ(Entry().ReferenceIndex, dty);
    EXPECT_TRUE(Entry().ReferenceEntry.entered);
    EXPECT_DOUBLE_EQ(Entry().ReferenceLatitude, Navaid(dty).latitude);
    EXPECT_EQ(Entry().AbeamState, FIX_INFO_REQUESTED);
    // No real latitude lies outside -90 to 90, so -99 marks an abeam point that has not been found
    // yet.
    EXPECT_EQ(Entry().AbeamLatitude, -99.0);
    EXPECT_EQ(record->mcduFms.fixInfoSubPage, 1);

    EXPECT_EQ(Line(2), "DTY                     |GGGWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Line(3), " RADIAL   UTC  DTG  ALT |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(4), " [  ]    ---- ---- ---- |WCCCCWWWWggggWggggWggggW");
    // Radials 2 and 3 wait for a point on the line above.
    EXPECT_EQ(Text(6), std::string(24, ' '));
    EXPECT_EQ(Text(8), std::string(24, ' '));
    EXPECT_EQ(Line(9), " ABEAM                  |wWWWWWwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(10), " 090     ---- ---- ---- |WGGGWWWWWggggWggggWggggW");

    // An airport on 2/2: radials are searched, no abeam point is sought.
    PressKey(kNextPage);
    Enter(k1L, "EGLL");
    // An airport has no navaid index, so this constant stands in its place and the coordinates are
    // kept in the entry itself.
    EXPECT_EQ(Entry(1).ReferenceIndex, CFixInfo::kAirportIndex);
    EXPECT_EQ(Entry(1).AbeamState, FIX_INFO_IDLE);
    // A hundredth of a degree of latitude is about 1.1 km, enough to recognise the airport without
    // relying on its exact reference point.
    EXPECT_NEAR(Entry(1).ReferenceLatitude, 51.4775, 0.01);
    EXPECT_EQ(record->mcduFms.fixInfoSubPage, 2);
    Enter(k2L, "090");
    // RadialState counts from radial 1 at index 0, while in Points index 0 is the abeam point and
    // radial 1 has index 1.
    EXPECT_EQ(Entry(1).RadialState[0], FIX_INFO_REQUESTED);
    // 1/2 keeps its own fix.
    EXPECT_EQ(Entry(0).ReferenceIndex, dty);
}

TEST_F(FixInfoPageTest, refused_entries_change_nothing)
{
    Enter(k1L, "DTY");
    // A copy, not a reference, since the comparison below has to see any byte that a refused entry
    // changes.
    const FixInfoRecord before = Entry();
    struct Case
    {
        int key;
        const char* text;
        const char* message;
    };
    // The cases fail for different reasons: an unknown ident, a well-formed number beyond the
    // circle, and text that is no number at all.
    const Case cases[] = {
        {k1L, "QQXQQ", "QQXQQ NOT IN DATA BASE"},
        {k2L, "361", "ENTRY OUT OF RANGE"},
        {k2L, "9A", "FORMAT ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Enter(c.key, c.text);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(std::memcmp(&before, &Entry(), sizeof before), 0);
        EXPECT_EQ(Line(4).substr(0, 5), " [  ]");
    }
    EXPECT_EQ(Screen().annunciators[1], 1);
}

TEST_F(FixInfoPageTest, a_radial_entered_before_a_fix_is_kept_and_shown_once_the_fix_is_valid)
{
    Enter(k2L, "45");
    // The value is stored and its search requested although there is no fix yet; only the display
    // waits.
    EXPECT_EQ(Entry().Points[1].value, 45.0);
    EXPECT_EQ(Entry().RadialState[0], FIX_INFO_REQUESTED);
    EXPECT_EQ(Text(4), std::string(24, ' '));
    Enter(k1L, "DTY");
    // Column 0 is kept for the insertion mark, and the radial fills the next three without leading
    // zeros.
    EXPECT_EQ(Line(4).substr(0, 4), "  45");
}

TEST_F(FixInfoPageTest, duplicate_names_take_the_candidate_at_database_index_zero)
{
    // The northernmost navaid, first in the table, is one of four called MAR.
    ASSERT_STREQ(Navaid(0).ident, "MAR");
    int found[50];
    WayPointManager().FindWayPoints("MAR", found, 50);
    int row = -1;
    // Index 0 is a real record and -1 means no candidate, so a test for non-zero would lose this
    // navaid. The choice page lists five rows, and the position in the list is also the key to
    // press.
    for (int i = 0; i < 5; ++i)
        if (found[i] == 0)
            row = i;
    ASSERT_GE(row, 0);
    // A second candidate is required, since the choice page appears only for an ident that is not
    // unique.
    ASSERT_NE(found[1], -1);

    Enter(k1L, "MAR");
    EXPECT_NE(Text(0).find("DUPLICATE NAMES"), std::string::npos) << Text(0);
    PressKey(k1L + row);
    EXPECT_EQ(Entry().ReferenceIndex, 0);
    EXPECT_TRUE(Entry().ReferenceEntry.entered);
    EXPECT_DOUBLE_EQ(Entry().ReferenceLatitude, Navaid(0).latitude);
    Step();
    EXPECT_EQ(Text(2), "MAR                     ");
}

TEST_F(FixInfoPageTest, a_cancelled_choice_keeps_the_fix_and_inserts_nothing)
{
    BuildPlan();
    const int dty = NavaidIndex("DTY", 3);
    Enter(k1L, "DTY");
    const std::string plan = Names();
    // Copied before the choice page opens, so that anything written to the display area while
    // choosing would show up in the byte comparison.
    const FixInfoNdArea nd = Nd();

    Enter(k1L, "HON");
    EXPECT_NE(Text(0).find("DUPLICATE NAMES"), std::string::npos) << Text(0);
    // On the choice page 6L leaves without choosing and returns to FIX INFO.
    PressKey(k6L);
    Step();
    EXPECT_EQ(manager->GetCurrentPageId(), kFixInfo);
    EXPECT_EQ(Entry().ReferenceIndex, dty);
    EXPECT_EQ(Entry().ReferenceLatitude, Navaid(dty).latitude);
    EXPECT_STREQ(Entry().ReferenceEntry.text, "DTY");
    EXPECT_EQ(Text(2), "DTY                     ");
    EXPECT_EQ(Names(), plan);
    EXPECT_EQ(std::memcmp(&nd, &Nd(), sizeof nd), 0);
    EXPECT_EQ(Text(0).substr(4, 16), "FIX INFO     1/2");
}

TEST_F(FixInfoPageTest, the_abeam_point_is_found_predicted_and_inserted_once)
{
    BuildPlan();
    const int hon = NavaidIndex("HON", 3);
    ASSERT_GE(hon, 0);
    Enter(k1L, "HON");
    // HON is both a VOR and an NDB: take the VOR.
    int row = -1;
    // Each candidate takes two lines, so row r has its upper line at 1 + 2r and its lower one at 2
    // + 2r. The first pass wants the ident below and the frequency above; the second accepts the
    // frequency on the lower line.
    for (int r = 0; r < 5; ++r)
        if (Text(2 + 2 * r).rfind("HON", 0) == 0 && Text(1 + 2 * r).find("113.65") != std::string::npos)
            row = r;
    if (row < 0)
        for (int r = 0; r < 5; ++r)
            if (Text(2 + 2 * r).find("113.65") != std::string::npos)
                row = r;
    ASSERT_GE(row, 0) << Text(1) << "/" << Text(2) << "/" << Text(3) << "/" << Text(4);
    PressKey(k1L + row);
    // Proves that the row picked by its frequency is the same record that the index lookup found.
    ASSERT_EQ(Entry().ReferenceIndex, hon);

    // 5L before anything is found does nothing.
    PressKey(k5L);
    EXPECT_EQ(Names(), "MCT DTY BNN ");

    Search();
    // The state goes back to idle when the search has ended, found or not; the valid flag tells
    // the two apart.
    ASSERT_EQ(Entry().AbeamState, FIX_INFO_IDLE);
    EXPECT_EQ(Entry().Points[0].legStartId, ids[0]);
    ASSERT_TRUE(Entry().Points[0].valid);
    // The star marks a point that is ready to be inserted. It disappears once the point is in the
    // plan.
    EXPECT_EQ(Line(10).substr(0, 4), "*090");
    EXPECT_EQ(Line(10).substr(25, 4), "CGGG");
    // Distance to go: the way from MCT to the abeam point.
    const double along = GreatCircleDistance({kPlan[0].longitude, kPlan[0].latitude},
                                             {Entry().AbeamLongitude, Entry().AbeamLatitude});
    char dtg[8];
    std::snprintf(dtg, sizeof dtg, "%4d", static_cast<int>(along * Units::kNmPerMetreLegacy));
    EXPECT_EQ(Text(10).substr(14, 4), dtg);

    PressKey(k5L);
    // The new point is named AB plus the ident of the fix and goes into the leg on which it was
    // found, between MCT and DTY.
    EXPECT_EQ(Names(), "MCT ABHON DTY BNN ");
    CWayPoint* abeam = route->GetWayPoint(1);
    ASSERT_NE(abeam, nullptr);
    EXPECT_NEAR(abeam->GetLatitude(), Entry().AbeamLatitude, 1e-9);
    // The entry remembers the id of the inserted point, which ties it to the waypoint in the
    // route.
    EXPECT_EQ(Entry().Points[0].insertedId, abeam->GetUniqueId());
    EXPECT_EQ(Line(10).substr(0, 4), " 090");

    // What the navigation display is told.
    EXPECT_EQ(record->mcduFms.fixInfoSubPage, 1);
    EXPECT_EQ(Nd().inserted, 1);
    EXPECT_EQ(Nd().kind, 3);
    // Building a string of exactly 10 characters first keeps the read inside the field even when
    // no terminator is present; c_str then ends at the first null.
    EXPECT_STREQ(std::string(Nd().ident, 10).c_str(), "HON");
    // The display area holds single precision, so the database values are narrowed before
    // comparing.
    EXPECT_FLOAT_EQ(Nd().longitude, static_cast<float>(Navaid(hon).longitude));
    EXPECT_FLOAT_EQ(Nd().latitude, static_cast<float>(Navaid(hon).latitude));
    EXPECT_EQ(Nd().abeamId, abeam->GetUniqueId());
    // Raw offsets are checked as well as the named members, so a shifted record layout fails here
    // even if the code using the names still agrees with itself.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(record.get());
    EXPECT_EQ(bytes[66640], 1);
    EXPECT_EQ(bytes[66648], 1);
    EXPECT_EQ(std::memcmp(bytes + 66650, "HON", 3), 0);

    // A second 5L inserts no second point.
    PressKey(k5L);
    EXPECT_EQ(Names(), "MCT ABHON DTY BNN ");
}

TEST_F(FixInfoPageTest, a_radial_crossing_is_inserted_and_a_new_radial_starts_a_new_search)
{
    BuildPlan();
    Enter(k1L, "EGNX");
    ASSERT_EQ(Entry().ReferenceIndex, CFixInfo::kAirportIndex);
    // The radial from East Midlands to the middle of the leg MCT-DTY.
    const GeoPoint fix{Entry().ReferenceLongitude, Entry().ReferenceLatitude};
    // Averaging the coordinates gives a point near the middle of the leg, far enough from both
    // ends that rounding the radial to a whole degree cannot push the crossing off the leg.
    const GeoPoint middle{(kPlan[0].longitude + kPlan[1].longitude) / 2,
                          (kPlan[0].latitude + kPlan[1].latitude) / 2};
    int radial = static_cast<int>(std::lround(CourseTo(fix, middle) * MathConstants::kRadToDeg));
    // Folds the rounded course into 0 to 359: -57 becomes 303, and 360 becomes 0.
    radial = (radial + 360) % 360;
    char text[8];
    std::snprintf(text, sizeof text, "%03d", radial);
    Enter(k2L, text);
    Search();
    ASSERT_TRUE(Entry().Points[1].valid);
    EXPECT_EQ(Entry().Points[1].legStartId, ids[0]);
    EXPECT_EQ(Line(4)[0], '*');
    // The line of radial 2 shows now that radial 1 has a point.
    EXPECT_EQ(Line(6).substr(0, 5), " [  ]");

    // With nothing typed, 2L inserts the starred point; with text, the same key takes a new
    // radial.
    Type("");
    PressKey(k2L);
    char name[12];
    // The name joins the first three letters of the ident and the radial in three digits, so
    // radial 45 would give EGN045.
    std::snprintf(name, sizeof name, "EGN%03d", radial);
    EXPECT_EQ(Names(), std::string("MCT ") + name + " DTY BNN ");
    EXPECT_EQ(Line(4)[0], ' ');
    EXPECT_EQ(Nd().kind, CFixInfo::kAirportKind);
    EXPECT_EQ(Nd().radialIds[0], route->GetWayPoint(1)->GetUniqueId());
    // No abeam point is searched for an airport, so its id stays 0.
    EXPECT_EQ(Nd().abeamId, 0);

    // A new radial clears the line's marks and asks for a new search.
    Enter(k2L, "200");
    EXPECT_EQ(Entry().RadialState[0], FIX_INFO_REQUESTED);
    Step();
    EXPECT_EQ(Line(4).substr(0, 4), " 200");
}

TEST_F(FixInfoPageTest, a_search_without_a_point_says_no_intersection_found)
{
    BuildPlan();
    Enter(k1L, "EGLL");
    Enter(k2L, "090"); // east of Heathrow: the plan lies north-west
    Search();
    EXPECT_EQ(Message(), "NO INTERSECTION FOUND");
    // The request ends even without a result, so the message is not followed by an endless search.
    EXPECT_EQ(Entry().RadialState[0], FIX_INFO_IDLE);
    EXPECT_EQ(Line(4)[0], ' ');
    // Without a star the key has nothing to insert, and the plan has to stay as it was.
    Type("");
    PressKey(k2L);
    EXPECT_EQ(Names(), "MCT DTY BNN ");
}

} // namespace

namespace {

TEST_F(FixInfoPageTest, predictions_run_on_from_the_leg_start_within_its_target_altitude)
{
    BuildPlan();
    Enter(k1L, "EGNX"); // an airport: only the radial is searched
    const GeoPoint fix{Entry().ReferenceLongitude, Entry().ReferenceLatitude};
    const GeoPoint middle{(kPlan[0].longitude + kPlan[1].longitude) / 2,
                          (kPlan[0].latitude + kPlan[1].latitude) / 2};
    const int radial =
        (static_cast<int>(std::lround(CourseTo(fix, middle) * MathConstants::kRadToDeg)) + 360) % 360;
    Enter(k2L, std::to_string(radial).c_str());
    Search();
    ASSERT_EQ(Entry().Points[1].legStartId, ids[0]);
    active->TransitionAltitude = 1828.8;        // 6000 ft
    active->ArrivalTransitionAltitude = 1524.0; // 5000 ft

    struct Case
    {
        const char* name;
        int phase;
        double verticalSpeed;  // m/s
        double targetAltitude; // m
        const char* altitude;
    };
    // Each case starts from 2000 m. The climb reaches 8000 m after 1200 s and the descent 1000 m
    // after 200 s, and both are then held. In feet, cut off, these are 26246, shown as FL262, and
    // 3280, below the 5000 ft transition and so shown in feet. The last case stays at 2000 m, 6561
    // ft, shown as FL065.
    const Case cases[] = {
        {"climb held at its target", POF_CLIMB, 5.0, 8000.0, "FL262"},
        {"descent held at its target", POF_DESCENT, -5.0, 1000.0, " 3280"},
        {"descent above the arrival transition", POF_DESCENT, 0.0, 0.0, "FL065"},
    };
    // The crossing lies on the leg that starts here, so changing this waypoint alone changes the
    // prediction.
    CWayPoint* start = route->GetWayPoint(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start->SetPhase(c.phase);
        start->SetEstimatedAlt(2000.0);
        start->SetVerticalSpeed(c.verticalSpeed);
        start->SetTgtAlt(c.targetAltitude);
        start->SetPredictedUtc(36000); // 10:00
        // The crossing itself has not moved, so a redraw is enough and no new search is run.
        Step();
        const FixInfoPoint& point = Entry().Points[1];
        ASSERT_TRUE(point.valid);
        // Whole seconds along the leg at the target speed. With t = 1500 the time is 37500 s,
        // shown as 1025.
        const int t = static_cast<int>(point.distanceAlongLeg / start->GetTgtVtasOrDefault());
        char utc[16];
        std::snprintf(utc, sizeof utc, "%02d%02d", (36000 + t) / 3600, (36000 + t) / 60 % 60);
        EXPECT_EQ(Text(4).substr(9, 4), utc);
        EXPECT_EQ(Text(4).substr(19, 5), c.altitude);
    }
}

} // namespace
