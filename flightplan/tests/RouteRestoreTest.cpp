// The plan's waypoints written as scenario lines and rebuilt from them.

#include "flightplan/tests/PlaceRecord.h"
#include "navdata/tests/TestFiles.h"

#include "flightplan/CRouteManager.h"
#include "flightplan/tests/PerformanceManagerStandIn.h"

#include "core/Ini_File_Reader.h"
#include "core/SettingsFileClass.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// Builds a plan of waypoints, writes it as scenario text, and rebuilds it in a fresh route manager
// to see what survives. The table of expected values drives both sides: BuildPlan sets the
// waypoints from it and the round-trip test compares the restored ones with it. The other tests
// skip the writer and hand the reader text of their own, with damaged lines, missing numbers or a
// count that is too large. Restoring replaces the route manager and clears the shared block first,
// so nothing of the earlier plan can help a check to pass.
struct Expected
{
    const char* ident;
    int type;
    int constraint;
    int phase;
    double targetAltitude;
    double targetSpeed;
};

// Twelve waypoints: the origin, climb points with constraints, a cruise Mach
// target, two holds (5000 m and 3000 m) on their fixes, and the destination runway.
const Expected kPlan[] = {
    {"EGCC", FIRST_WAYPOINT, NO_CSTR, POF_TAKEOFF, 0.0, 0.0},
    {"WAL", STANDARD_WAYPOINT, ABOVE_ALT, POF_CLIMB, 1500.0, 128.0},
    {"NOKIN", STANDARD_WAYPOINT, AT_ALT, POF_CLIMB, 3000.0, 140.0},
    {"MONTY", STANDARD_WAYPOINT, BELOW_ALT, POF_CLIMB, 4500.0, 150.0},
    {"DOLAS", STANDARD_WAYPOINT, NO_CSTR, POF_CRUISE, 10000.0, 0.78},
    {"HON", STANDARD_WAYPOINT, NO_CSTR, POF_CRUISE, 10000.0, 0.78},
    {"HON", HOLD_WAYPOINT, NO_CSTR, POF_CRUISE, 5000.0, 120.0},
    {"DTY", STANDARD_WAYPOINT, NO_CSTR, POF_DESCENT, 6000.0, 140.0},
    {"BNN", STANDARD_WAYPOINT, AT_ALT, POF_DESCENT, 3000.0, 125.0},
    {"BNN", HOLD_WAYPOINT, NO_CSTR, POF_DESCENT, 3000.0, 110.0},
    {"BOVVA", STANDARD_WAYPOINT, BELOW_ALT, POF_APPROACH, 1200.0, 90.0},
    {"EGLL", END_RWY_WAYPOINT, NO_CSTR, POF_APPROACH, 25.0, 75.0},
};

// A route manager without navigation data: the scenario lines carry every position.
class RouteRestoreTest : public ::testing::Test
{
protected:
    void SetUp() override { NewRoute(); }

    void NewRoute()
    {
        // The assignment destroys the previous route manager before the block it was given is
        // cleared on the next line. The help text lives outside the block, so its pointer has to
        // be set again after each reset.
        route = std::make_unique<CRouteManager>();
        block = FmcSharedData{};
        block.HelpText = &helpText;
        ASSERT_TRUE(route->InitialiseRouteManagement(&block, &block.Perf));
        route->SetPerformanceManagerPtr(&performance);
    }

    static waypoint Point(const char* ident, double latitude, double longitude, int type)
    {
        waypoint w{};
        // The record starts zeroed and one byte less than the array is copied, so a long ident is
        // cut and still ends with a zero.
        std::strncpy(w.ident, ident, sizeof w.ident - 1);
        w.latitude = latitude;
        w.longitude = longitude;
        w.type = type;
        w.constraint = NO_CSTR;
        // The airway is a single blank, which is what stands between the first two bars of a
        // written line.
        std::strcpy(w.airway, " ");
        return w;
    }

    void BuildPlan()
    {
        for (int i = 0; i < 12; ++i) {
            const Expected& e = kPlan[i];
            // Every waypoint gets its own position and database index: i = 2 gives 52.2, -1.8 and
            // 20002. A waypoint restored into the wrong slot is thus noticed even where idents
            // repeat, as with HON and BNN.
            waypoint w = Point(e.ident, 52.0 + 0.1 * i, -2.0 + 0.1 * i, e.type);
            w.phase = e.phase;
            w.databaseIndex = 20000 + i;
            if (e.type == END_RWY_WAYPOINT) {
                // Longitude comes first, then latitude.
                w.block.runway.threshold = {-0.49, 51.47};
                w.block.runway.farEnd = {-0.43, 51.48};
            }
            ASSERT_EQ(PlaceRecord(*route, i, w), i);
            CWayPoint* p = route->GetWayPoint(i);
            p->SetConstraint(e.constraint);
            p->SetTgtAlt(e.targetAltitude, POF_UNSET);
            if (e.constraint != NO_CSTR)
                p->SetAltConstraint(e.targetAltitude + 100.0);
            // The target speed is set through the record: read it out, change the one field, put
            // it back. The constraint is read before SetFromRecord and set again after it, so the
            // table's value stands whatever the record brings along.
            waypoint r{};
            p->GetRecord(&r);
            r.targetSpeed = e.targetSpeed;
            const int constraint = p->GetConstraint();
            p->SetFromRecord(r);
            p->SetConstraint(constraint);
            // The hold data is added last, after the record has been put back, and takes its
            // position and speed from that record.
            if (e.type == HOLD_WAYPOINT) {
                HoldDefinition hold{250.0, 75.0, e.targetSpeed, r.latitude, r.longitude, {}};
                std::strcpy(hold.name, e.ident);
                p->InitialiseHold(hold);
                p->SetHoldKind(2);
                // Only the hold at BNN turns left, so a turn side that is lost or shared between
                // the two holds shows up in the round trip.
                p->SetHoldTurnLeft(std::strcmp(e.ident, "BNN") == 0);
            }
        }
    }

    // The plan's lines under a section header, as the scenario file holds them.
    std::string WritePlan(const TestFolder& folder)
    {
        // The file is closed before its name is returned, because the callers read it straight
        // away.
        const std::string name = folder.Folder() + "/plan.zuz";
        SettingsFileClass file(name, SettingsFileClass::kWrite);
        EXPECT_TRUE(file.WriteLine("[FMGS_ACT]"));
        EXPECT_TRUE(file.WriteFormattedLine("WPTS\t = %d", route->GetNumberOfWayPoints()));
        EXPECT_TRUE(route->WriteScenarioWayPoints(&file));
        EXPECT_TRUE(file.Close());
        return name;
    }

    static std::string Read(const std::string& name)
    {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A fresh route manager on the same block, restored from the file.
    int Restore(const std::string& name)
    {
        // The plan in memory is dropped before the file is opened, so what the tests see
        // afterwards can only come from the lines.
        NewRoute();
        Ini_File_Reader reader;
        EXPECT_TRUE(reader.OpenFile(name));
        return route->RestoreScenarioWayPoints(reader, "FMGS_ACT");
    }

    // The route manager holds on to pointers handed over in NewRoute. Members are destroyed in
    // reverse order, so it has to stay the last one declared: it then goes before the block, the
    // help text and the performance object.
    FmcSharedData block{};
    FmcHelpText helpText{};
    PerformanceManagerStandIn performance;
    std::unique_ptr<CRouteManager> route;
};

TEST_F(RouteRestoreTest, twelve_waypoints_with_holds_round_trip)
{
    BuildPlan();
    TestFolder folder;
    const std::string name = WritePlan(folder);
    const std::string text = Read(name);
    // After the version, airway, ident and position come the type, the constraint, the phase, the
    // target altitude and speed, the database index and the constraint altitude. For NOKIN the
    // constraint is 3 and the phase is 2.
    EXPECT_NE(text.find("WAYPOINT2 = 1| |NOKIN|52.200000|-1.800000|6|3|2|3000.000000|140.000000|20002|"
                        "3100.000000|"),
              std::string::npos)
        << text;
    // A hold takes two lines with the same number, and the HOLD line follows its waypoint
    // directly.
    EXPECT_NE(text.find("WAYPOINT6 = 1| |HON|52.600000|-1.400000|1|5|3|5000.000000|120.000000|20006\nHOLD6 = HON|"),
              std::string::npos)
        << text;
    // The last waypoint is written under the key ENDWPT, not as WAYPOINT11, yet it counts towards
    // the 12 in WPTS.
    EXPECT_NE(text.find("ENDWPT = 1| |EGLL|"), std::string::npos) << text;

    ASSERT_EQ(Restore(name), 12);
    ASSERT_EQ(route->GetNumberOfWayPoints(), 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const Expected& e = kPlan[i];
        CWayPoint* w = route->GetWayPoint(i);
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->GetName(), e.ident);
        EXPECT_EQ(w->GetType(), e.type);
        EXPECT_EQ(w->GetConstraint(), e.constraint);
        EXPECT_EQ(w->GetPhase(), e.phase);
        EXPECT_DOUBLE_EQ(w->GetTgtAlt(), e.targetAltitude);
        EXPECT_NEAR(w->GetTgtSpd(), e.targetSpeed, 1e-6);
        // The text carries six decimals, so a position may be off by half of the last digit, 5e-7,
        // which lies inside this tolerance.
        EXPECT_NEAR(w->GetLatitude(), 52.0 + 0.1 * i, 1e-6);
        EXPECT_NEAR(w->GetLongitude(), -2.0 + 0.1 * i, 1e-6);
        EXPECT_EQ(w->GetDatabaseIndex(), 20000 + i);
        if (e.constraint != NO_CSTR) {
            EXPECT_DOUBLE_EQ(w->GetAltConstraint(), e.targetAltitude + 100.0);
        }
    }
    // A Mach target stays a Mach number.
    EXPECT_NEAR(route->GetWayPoint(4)->GetTgtSpd(), 0.78, 1e-9);
    // The holds: leg time by the altitude, inbound course and kind from the line,
    // linked to their fixes.
    CWayPoint* high = route->GetWayPoint(6);
    CWayPoint* low = route->GetWayPoint(9);
    // The leg time follows the hold's altitude: 90 s for HON at 5000 m and 60 s for BNN at 3000 m.
    EXPECT_DOUBLE_EQ(high->GetHoldLegTime(), 90.0);
    EXPECT_DOUBLE_EQ(low->GetHoldLegTime(), 60.0);
    EXPECT_EQ(high->GetHoldInboundCourse(), 250);
    EXPECT_EQ(high->GetHoldKind(), 2);
    EXPECT_STREQ(high->GetHoldName(), "HON");
    // The link is compared with the fix's unique id in the restored plan, since ids belong to the
    // route manager that holds the waypoint. Each fix sits one slot before its hold, 5 before 6
    // and 8 before 9.
    EXPECT_EQ(high->GetLinkedWaypoint(), route->GetWayPoint(5)->GetUniqueId());
    EXPECT_EQ(low->GetLinkedWaypoint(), route->GetWayPoint(8)->GetUniqueId());
    // Each hold keeps its turn side.
    EXPECT_FALSE(high->IsHoldTurnLeft());
    EXPECT_TRUE(low->IsHoldTurnLeft());
    // The runway ends come back with the destination.
    waypoint end{};
    ASSERT_TRUE(route->GetWayPoint(11)->GetRecord(&end));
    EXPECT_DOUBLE_EQ(end.block.runway.threshold.latitude, 51.47);
    EXPECT_DOUBLE_EQ(end.block.runway.farEnd.longitude, -0.43);
}

TEST_F(RouteRestoreTest, lines_that_restore_nothing_are_dropped_and_lose_nothing_else)
{
    // Each case puts one line between two good ones, so a reader that stops at the damage loses
    // WAL, and one that keeps a placeholder leaves an extra slot.
    struct Case
    {
        const char* name;
        const char* count;
        const char* damaged; // the line in place of WAYPOINT1
    };
    const Case cases[] = {
        {"another record version", "3", "WAYPOINT1 = 2| |XXX|50.0|1.0|6|5|3|0|0|-1|0|0|0|0"},
        {"no ident", "3", "WAYPOINT1 = 1| ||50.0|1.0|6|5|3|0|0|-1|0|0|0|0"},
        {"no fields", "3", "WAYPOINT1 = "},
        {"a cut line", "3", "WAYPOINT1 = 1| |CUT|5"},
        {"a huge count", "1000000", "WAYPOINT1 = 2|x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const std::string name = folder.Write("plan.zuz", std::string("[FMGS_ACT]\nWPTS\t = ") + c.count +
                                                              "\n"
                                                              "WAYPOINT0 = 1| |EGCC|53.35|-2.27|3|5|0|0|0|-1|0|0|0|0\n" +
                                                              c.damaged +
                                                              "\n"
                                                              "WAYPOINT2 = 1| |WAL|53.39|-3.13|6|5|2|1500|128|"
                                                              "20001|0|0|0|0\n");
        const int restored = Restore(name);
        if (std::string(c.name) == "a cut line") {
            // A short line still names a waypoint: it comes back with what it holds.
            ASSERT_EQ(restored, 3);
            EXPECT_STREQ(route->GetWayPoint(1)->GetName(), "CUT");
            EXPECT_STREQ(route->GetWayPoint(2)->GetName(), "WAL");
            continue;
        }
        // The return value counts the waypoints rebuilt, not the lines announced. The gap is
        // closed as well: WAL comes from WAYPOINT2 but lands in slot 1.
        ASSERT_EQ(restored, 2);
        ASSERT_EQ(route->GetNumberOfWayPoints(), 2);
        EXPECT_STREQ(route->GetWayPoint(0)->GetName(), "EGCC");
        EXPECT_STREQ(route->GetWayPoint(1)->GetName(), "WAL");
        EXPECT_DOUBLE_EQ(route->GetWayPoint(1)->GetTgtAlt(), 1500.0);
        // No filler waypoint with this ident may stay in the plan for a dropped line.
        EXPECT_EQ(route->FindWayPointSlot("DUMMY"), -1);
    }
}

TEST_F(RouteRestoreTest, reads_at_most_250_lines_whatever_the_count)
{
    // Ten lines, then one far beyond the 250th that is never looked for.
    std::string text = "[FMGS_ACT]\nWPTS\t = 1000000\n";
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 249, 300})
        text += "WAYPOINT" + std::to_string(i) + " = 1| |P" + std::to_string(i) + "|50.0|" +
                std::to_string(1.0 + 0.01 * i) + "|6|5|3|0|0|-1|0|0|0|0\n";
    TestFolder folder;
    const std::string name = folder.Write("plan.zuz", text);
    // Numbers 0 to 249 are looked up. Those from 10 to 248 have no line and are passed over, so
    // ten waypoints plus P249 make 11, and P249 lands in slot 10. Number 300 lies outside the
    // range although its line exists and the count would allow it.
    EXPECT_EQ(Restore(name), 11);
    EXPECT_EQ(route->FindWayPointSlot("P249"), 10);
    EXPECT_EQ(route->FindWayPointSlot("P300"), -1);
}

} // namespace
