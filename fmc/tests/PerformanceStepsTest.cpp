// Step altitudes: placing a STEP ALTS line as an S/C or S/D point, the reach of
// each step over the cruise waypoints, and what deleting, moving or failing a
// step gives back.

#include "fmc/tests/PerformanceFixture.h"

#include "core/FmcSharedData.h"
#include "core/NavFcns.h"
#include "core/Units.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "navdata/tests/TestFiles.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr double kCruise = 11000.0; // m

// The log lines written while the capture lives.
class LogCapture
{
public:
    LogCapture() : path(folder.Folder() + "/performance.log"), opener(path.c_str())
    {
        LogFileClass::SetEnabled(true);
    }
    ~LogCapture() { LogFileClass::SetEnabled(false); }
    std::string Take()
    {
        LogFileClass::SetEnabled(false);
        opener.CloseLogFile();
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    TestFolder folder;
    std::string path;
    LogFileClass opener;
};

class PerformanceSteps : public PerformanceFixture
{
protected:
    void SetUp() override
    {
        PerformanceFixture::SetUp();
        block.FmsPhase = 1; // preflight: the cumulative distances follow every leg update
        block.CruiseAltitude = kCruise;
        // ORIG, W1..W6 a degree of longitude apart along 50 N (about 71.6 km legs), DEST.
        Lay("ORIG", FIRST_WAYPOINT, 0.2);
        for (int i = 1; i <= 6; ++i)
            Lay(("W" + std::to_string(i)).c_str(), STANDARD_WAYPOINT, 0.2 + i);
        Lay("DEST", END_WAYPOINT, 7.2);
        block.PresentLatitude = 50.0;
        block.PresentLongitude = 0.2;
        Refresh();
    }

    void Lay(const char* ident, int type, double longitude)
    {
        waypoint record = Point(ident, 50.0, longitude, type);
        record.targetAltitude = type == STANDARD_WAYPOINT ? kCruise : 0.0;
        CWayPoint* w = Access(*route).CreateNewWayPoint(record);
        ASSERT_NE(w, nullptr) << ident;
        const int slot = route->GetWayPointIndex();
        Access(*route).OpenSlot(slot);
        Access(*route).SetSlotWayPoint(slot, w);
        Access(*route).IncrementWayPointIndex();
        w->SetEstimatedAlt(record.targetAltitude);
    }

    void Refresh()
    {
        route->DoRouteManagement();
        route->UpdateAllWayPoints();
    }

    // A geographic step on a line: its reference, distance (m) and altitude (m).
    void SetLine(int line, const char* reference, double offset, double altitude, bool descent = false)
    {
        StepAltEntry& e = block.StepAlts[line];
        e.ReferenceWaypointId = Named(reference)->GetUniqueId();
        e.Offset = offset;
        e.Altitude = altitude;
        e.Descent = descent;
    }

    CWayPoint* At(int slot) { return route->GetWayPoint(slot); }

    CWayPoint* Named(const std::string& ident)
    {
        for (int i = 0; i < route->GetWayPointIndex(); ++i)
            if (At(i) && ident == At(i)->GetName())
                return At(i);
        return nullptr;
    }

    CWayPoint* StepOf(int line) { return route->AcquireWayPoint(block.StepAlts[line].StepWaypointId); }

    std::string Idents()
    {
        std::string text;
        for (int i = 0; i < route->GetWayPointIndex(); ++i)
            text += (i ? " " : "") + std::string(At(i) ? At(i)->GetName() : "?");
        return text;
    }

    // The step number of every waypoint, in slot order.
    std::vector<int> StepNumbers()
    {
        std::vector<int> numbers;
        for (int i = 0; i < route->GetWayPointIndex(); ++i)
            numbers.push_back(At(i)->GetStepNumber());
        return numbers;
    }

    static GeoPoint PositionOf(CWayPoint* w) { return {w->GetLongitude(), w->GetLatitude()}; }
};

TEST_F(PerformanceSteps, a_step_lies_its_distance_from_the_reference_and_never_closer_than_2_nm)
{
    struct Case
    {
        double offset; // m, as entered
        double placed; // m after the reference, negative before it
        const char* idents;
    } cases[] = {
        {1.0 * Units::kNm, 2.0 * Units::kNm, "ORIG W1 W2 S/C W3 W4 W5 W6 DEST"},
        {-1.0 * Units::kNm, 2.0 * Units::kNm, "ORIG W1 W2 S/C W3 W4 W5 W6 DEST"},
        {10.0 * Units::kNm, 10.0 * Units::kNm, "ORIG W1 W2 S/C W3 W4 W5 W6 DEST"},
        {-10.0 * Units::kNm, -10.0 * Units::kNm, "ORIG W1 S/C W2 W3 W4 W5 W6 DEST"},
        {50.0 * Units::kNm, 50.0 * Units::kNm, "ORIG W1 W2 W3 S/C W4 W5 W6 DEST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset / Units::kNm);
        SetUp();
        SetLine(0, "W2", c.offset, 11600.0);
        manager.EnterStep(0);
        ASSERT_EQ(Idents(), c.idents);
        CWayPoint* s = StepOf(0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetType(), STEP_CLIMB_WAYPOINT);
        EXPECT_DOUBLE_EQ(s->GetStepDistance(), 11600.0);
        Refresh();
        // The placing measures on the destination-point function's smaller earth: a few metres per kilometre.
        const double tolerance = 10.0 + 0.005 * std::abs(c.placed);
        EXPECT_NEAR(s->GetCumulativeDistance() - Named("W2")->GetCumulativeDistance(), c.placed, tolerance);
        EXPECT_NEAR(GreatCircleDistance(PositionOf(Named("W2")), PositionOf(s)), std::abs(c.placed),
                    tolerance);
    }
}

TEST_F(PerformanceSteps, a_step_gives_the_following_cruise_waypoints_its_altitude_up_to_the_next_step)
{
    SetLine(0, "W2", 2.0 * Units::kNm, 11600.0);
    manager.EnterStep(0);
    SetLine(1, "W4", 2.0 * Units::kNm, 12200.0, true);
    manager.EnterStep(1);
    ASSERT_EQ(Idents(), "ORIG W1 W2 S/C W3 W4 S/D W5 W6 DEST");
    EXPECT_EQ(StepOf(1)->GetType(), STEP_DESCENT_WAYPOINT);
    // The S/D itself keeps the number the insertion gave it; its line reaches on to the end.
    EXPECT_EQ(StepNumbers(), (std::vector<int>{-1, -1, -1, 0, 0, 0, 1, 1, 1, -1}));
    EXPECT_DOUBLE_EQ(Named("W3")->GetStepAltitude(), 11600.0);
    EXPECT_DOUBLE_EQ(Named("W5")->GetStepAltitude(), 12200.0);

    // Line 0 applied again stops at line 1's step point.
    block.StepAlts[0].Altitude = 11900.0;
    manager.ReapplyStep(0);
    EXPECT_DOUBLE_EQ(Named("W4")->GetStepAltitude(), 11900.0);
    EXPECT_DOUBLE_EQ(Named("W5")->GetStepAltitude(), 12200.0);
    EXPECT_EQ(StepNumbers(), (std::vector<int>{-1, -1, -1, 0, 0, 0, 1, 1, 1, -1}));

    // Lines moved up: the waypoints of old line 1 take line 0's number and altitude.
    manager.RenumberStep(0, 1);
    EXPECT_EQ(StepNumbers(), (std::vector<int>{-1, -1, -1, 0, 0, 0, 0, 0, 0, -1}));
    EXPECT_DOUBLE_EQ(Named("W6")->GetStepAltitude(), 11900.0);
}

TEST_F(PerformanceSteps, a_step_that_cannot_be_placed_is_refused_and_logged)
{
    struct Case
    {
        int line;
        const char* reference;
        double offset;
        const char* log;
    } cases[] = {
        {4, "W2", 2.0 * Units::kNm, "CPerformanceManager::EnterGeographicStep -> Given Line >4< invalid\n"},
        {-1, "W2", 2.0 * Units::kNm, "CPerformanceManager::EnterGeographicStep -> Given Line >-1< invalid\n"},
        // The origin's cumulative distance is 0: as if not yet computed.
        {0, "ORIG", 20.0 * Units::kNm,
         "CPerformanceManager::EnterGeographicStep ->No distance value for ORIG\n"},
        {0, "W6", 500.0 * Units::kNm, "CPerformanceManager::EnterGeographicStep -> No slot found for "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        SetUp();
        SetLine(c.line >= 0 && c.line <= 3 ? c.line : 0, c.reference, c.offset, 11600.0);
        LogCapture capture;
        EXPECT_FALSE(manager.EnterGeographicStep(c.line));
        manager.EnterStep(c.line);
        const std::string log = capture.Take();
        EXPECT_NE(log.find(c.log), std::string::npos) << log;
        EXPECT_EQ(Idents(), "ORIG W1 W2 W3 W4 W5 W6 DEST");
        EXPECT_EQ(StepNumbers(), std::vector<int>(8, -1));
    }

    // A reference that is no longer in the plan.
    SetUp();
    block.StepAlts[0].ReferenceWaypointId = 999;
    EXPECT_FALSE(manager.EnterGeographicStep(0));
    EXPECT_EQ(Idents(), "ORIG W1 W2 W3 W4 W5 W6 DEST");
}

TEST_F(PerformanceSteps, deleting_a_line_gives_its_waypoints_the_altitude_in_force_before_it)
{
    struct Case
    {
        int line;
        const char* idents;
        std::vector<int> numbers;
        const char* waypoint; // one waypoint of the deleted line
        double altitude;      // its step altitude afterwards (-1: none)
        double nextStart;     // the next step point's target altitude
        const char* log;
    } cases[] = {
        {0,
         "ORIG W1 W2 W3 S/C W4 W5 S/C W6 DEST",
         {-1, -1, -1, -1, 1, 1, 1, 2, 2, -1},
         "W3",
         -1.0,
         kCruise,
         "CPerformanceManager::ClearStep->Reseting Tgt Alt for W3 to Crz FL 11000.000000\n"},
        {2,
         "ORIG W1 W2 S/C W3 S/C W4 W5 W6 DEST",
         {-1, -1, -1, 0, 0, 1, 1, 1, 2, -1},
         "W6",
         12200.0,
         0.0,
         "CPerformanceManager::ClearStep->Reseting Tgt Alt for W6 to 12200.000000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SetUp();
        SetLine(0, "W2", 2.0 * Units::kNm, 11600.0);
        manager.EnterStep(0);
        SetLine(1, "W3", 2.0 * Units::kNm, 12200.0);
        manager.EnterStep(1);
        SetLine(2, "W5", 2.0 * Units::kNm, 12800.0);
        manager.EnterStep(2);
        ASSERT_EQ(Idents(), "ORIG W1 W2 S/C W3 S/C W4 W5 S/C W6 DEST");
        // As the predictions leave it: the next step point starts from the deleted step's level.
        if (CWayPoint* next = StepOf(c.line + 1)) {
            next->SetTgtAlt(99.0, BELOW_ALT);
            next->SetCruiseAlt(99.0);
            next->SetEstimatedAlt(99.0);
        }
        LogCapture capture;
        manager.DeleteStep(c.line);
        const std::string log = capture.Take();
        EXPECT_EQ(Idents(), c.idents);
        EXPECT_EQ(StepOf(c.line), nullptr);
        EXPECT_EQ(StepNumbers(), c.numbers);
        EXPECT_DOUBLE_EQ(Named(c.waypoint)->GetStepAltitude(), c.altitude);
        EXPECT_NE(log.find(c.log), std::string::npos) << log;
        if (CWayPoint* next = StepOf(c.line + 1)) {
            EXPECT_DOUBLE_EQ(next->GetTgtAlt(), c.nextStart);
            EXPECT_EQ(next->GetConstraint(), AT_ALT);
            EXPECT_DOUBLE_EQ(next->GetCruiseAlt(), c.nextStart);
            EXPECT_DOUBLE_EQ(next->GetEstimatedAlt(), c.nextStart);
        }
    }
}

TEST_F(PerformanceSteps, a_sequenced_step_that_failed_keeps_its_step_point)
{
    SetLine(0, "W2", 2.0 * Units::kNm, 11600.0);
    manager.EnterStep(0);
    ASSERT_EQ(Idents(), "ORIG W1 W2 S/C W3 W4 W5 W6 DEST");
    CWayPoint* s = StepOf(0);
    ASSERT_NE(s, nullptr);
    Named("W4")->SetEstimatedAlt(11600.0);
    // The FCU still at FL360 (10972.8 m) when the S/C to 11600 m is sequenced: the step failed.
    block.FcuAltitude = 360;
    LogCapture capture;
    Access(*route).CheckSequencedStep(s);
    const std::string log = capture.Take();
    EXPECT_TRUE(block.StepDeleted);
    EXPECT_EQ(Idents(), "ORIG W1 W2 S/C W3 W4 W5 W6 DEST");
    EXPECT_EQ(StepOf(0), s);
    EXPECT_EQ(StepNumbers(), std::vector<int>(9, -1));
    // The waypoints fly on at the altitude the step left from.
    EXPECT_DOUBLE_EQ(Named("W4")->GetTgtAlt(), kCruise);
    EXPECT_DOUBLE_EQ(Named("W4")->GetEstimatedAlt(), kCruise);
    EXPECT_NE(
        log.find("CPerformanceManager::ClearStep->Reseting Tgt Alt for W4 to Crz FL 11000.000000 (failed "
                 "Step)\n"),
        std::string::npos)
        << log;

    // A deleted one goes.
    manager.DeleteStep(0);
    EXPECT_EQ(Idents(), "ORIG W1 W2 W3 W4 W5 W6 DEST");
}

TEST_F(PerformanceSteps, a_moved_step_hands_the_waypoints_it_left_back_and_takes_the_new_ones)
{
    SetLine(0, "W2", 2.0 * Units::kNm, 11600.0);
    manager.EnterStep(0);
    SetLine(1, "W5", 2.0 * Units::kNm, 12200.0);
    manager.EnterStep(1);
    ASSERT_EQ(Idents(), "ORIG W1 W2 S/C W3 W4 W5 S/C W6 DEST");
    // 60 NM after W2 lies on the leg W3 -> W4.
    block.StepAlts[0].Offset = 60.0 * Units::kNm;
    manager.ModifyGeographicStep(0);
    Refresh();
    ASSERT_EQ(Idents(), "ORIG W1 W2 W3 S/C W4 W5 S/C W6 DEST");
    EXPECT_NEAR(StepOf(0)->GetCumulativeDistance() - Named("W2")->GetCumulativeDistance(), 60.0 * Units::kNm,
                600.0);
    EXPECT_EQ(Named("W3")->GetStepNumber(), -1);
    EXPECT_EQ(Named("W4")->GetStepNumber(), 0);
    EXPECT_EQ(Named("W5")->GetStepNumber(), 0);
    EXPECT_DOUBLE_EQ(Named("W5")->GetStepAltitude(), 11600.0);
    EXPECT_EQ(Named("W6")->GetStepNumber(), 1);
}

} // namespace
