// Required time of arrival: the speed steps the corrections take by the phase
// of the RTA waypoint, the limits that make the time unachievable, and the
// messages of the RTA page.

#include "fmc/tests/PerformanceFixture.h"

#include "core/CAtmosphere.h"
#include "core/FmcSharedData.h"
#include "core/Units.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <string>
#include <vector>

namespace {

constexpr double kCruise = 10668.0;                // m, FL350
constexpr int kRequired = 36000;                   // s, the required time at the RTA waypoint
constexpr double kHighestCas = 320.0 * Units::kKnotLegacy; // m/s, 320 kt
constexpr double kLowestCas = 225.0 * Units::kKnotLegacy;  // m/s, 225 kt

class PerformanceRta : public PerformanceFixture
{
protected:
    void SetUp() override
    {
        PerformanceFixture::SetUp();
        EnterInitialData(350, 30, 170000.0, 60000.0);
        block.FmsPhase = 3; // CLIMB
        // Climb, cruise and descent waypoints around their T/C and T/D, eastwards along 50 N.
        Lay("ORIG", FIRST_WAYPOINT, POF_TAKEOFF);
        Lay("C1", STANDARD_WAYPOINT, POF_CLIMB);
        Lay("C2", STANDARD_WAYPOINT, POF_CLIMB);
        Lay("T/C", TOC_WAYPOINT, POF_CRUISE);
        Lay("W1", STANDARD_WAYPOINT, POF_CRUISE);
        Lay("W2", STANDARD_WAYPOINT, POF_CRUISE);
        Lay("W3", STANDARD_WAYPOINT, POF_CRUISE);
        Lay("T/D", TOD_WAYPOINT, POF_DESCENT);
        Lay("D1", STANDARD_WAYPOINT, POF_DESCENT);
        Lay("D2", STANDARD_WAYPOINT, POF_DESCENT);
        Lay("DEST", END_WAYPOINT, POF_DESCENT);
        manager.ComputeClimbSpeeds();
        manager.PublishClimbSpeeds();
        manager.ComputeCruiseSpeeds();
        manager.ComputeDescentSpeeds();
        economyCruiseTas = block.ManagedCruiseSpeed;
    }

    void Lay(const char* ident, int type, int phase)
    {
        waypoint record = Point(ident, 50.0, 0.2 + route->GetWayPointIndex(), type);
        record.phase = phase;
        CWayPoint* w = Access(*route).CreateNewWayPoint(record);
        ASSERT_NE(w, nullptr) << ident;
        const int slot = route->GetWayPointIndex();
        Access(*route).OpenSlot(slot);
        Access(*route).SetSlotWayPoint(slot, w);
        Access(*route).IncrementWayPointIndex();
    }

    CWayPoint* Named(const std::string& ident)
    {
        for (int i = 0; i < route->GetWayPointIndex(); ++i)
            if (CWayPoint* w = route->GetWayPoint(i); w && ident == w->GetName())
                return w;
        return nullptr;
    }

    // An RTA at the waypoint, predicted late (positive error) or early by the error.
    void Require(const char* ident, int error)
    {
        CWayPoint* w = Named(ident);
        w->SetRta(kRequired, RTA_AT);
        w->SetPredictedUtc(kRequired + error);
        RtaRequestRecord request{};
        request.waypointEntered = true;
        request.timeEntered = true;
        request.waypointUniqueId = w->GetUniqueId();
        manager.SetRta(request);
    }

    // The page messages raised over n correction steps.
    std::vector<std::string> Correct(int n)
    {
        std::vector<std::string> messages;
        for (int i = 0; i < n; ++i) {
            manager.DoRta();
            char text[23];
            int value = 0;
            if (manager.TakePageMessage(text, sizeof text, value))
                messages.push_back(text);
        }
        return messages;
    }

    double economyCruiseTas = 0.0;
};

TEST_F(PerformanceRta, a_late_cruise_rta_during_the_climb_raises_the_climb_cas_and_the_cruise_mach_per_step)
{
    const double cas = block.ManagedClimbCas;
    const double mach = block.ManagedCruiseMach;
    ASSERT_GT(block.ManagedClimbMach, 0.1);
    ASSERT_GT(mach, 0.1);
    Require("W2", 300);
    EXPECT_EQ(Correct(1), (std::vector<std::string>{"SETTING RTA"}));
    EXPECT_NEAR(block.ManagedClimbCas - cas, 0.2, 1e-9);
    EXPECT_NEAR(block.ManagedCruiseMach - mach, 0.008, 1e-9);
    EXPECT_TRUE(Correct(1).empty());
    EXPECT_NEAR(block.ManagedClimbCas - cas, 0.4, 1e-9);
    EXPECT_NEAR(block.ManagedCruiseMach - mach, 0.016, 1e-9);

    // The climb and the cruise up to the RTA waypoint fly the new speeds; the cruise after it the economy
    // one.
    EXPECT_DOUBLE_EQ(Named("C1")->GetTgtVtas(), block.ManagedClimbSpeed);
    EXPECT_DOUBLE_EQ(Named("C2")->GetTgtVtas(), block.ManagedClimbSpeed);
    EXPECT_DOUBLE_EQ(Named("W1")->GetTgtVtas(), block.ManagedCruiseSpeed);
    EXPECT_DOUBLE_EQ(Named("W2")->GetTgtVtas(), block.ManagedCruiseSpeed);
    EXPECT_DOUBLE_EQ(Named("W3")->GetTgtVtas(), economyCruiseTas);
    EXPECT_GT(block.ManagedCruiseSpeed, economyCruiseTas);

    // Within tolerance nothing more is corrected, and the steps reached stay.
    Named("W2")->SetPredictedUtc(kRequired + 10);
    EXPECT_TRUE(Correct(5).empty());
    manager.ComputeClimbSpeeds();
    manager.PublishClimbSpeeds();
    manager.ComputeCruiseSpeeds();
    EXPECT_NEAR(block.ManagedClimbCas - cas, 0.4, 1e-9);
    EXPECT_NEAR(block.ManagedCruiseMach - mach, 0.016, 1e-9);

    // Once the RTA waypoint is the TO waypoint no more corrections are made.
    Named("W2")->SetPredictedUtc(kRequired + 300);
    Named("W2")->MarkTo();
    Correct(3);
    EXPECT_NEAR(block.ManagedClimbCas - cas, 0.4, 1e-9);
}

TEST_F(PerformanceRta, setting_rta_is_raised_once_per_rta)
{
    Require("W2", 300);
    EXPECT_EQ(Correct(4), (std::vector<std::string>{"SETTING RTA"}));
    // A new request restarts from the economy speeds and says so again.
    const double raised = block.ManagedClimbCas;
    manager.ClearRta();
    manager.ComputeClimbSpeeds();
    manager.PublishClimbSpeeds();
    EXPECT_NEAR(raised - block.ManagedClimbCas, 0.8, 1e-9);
    Require("W2", 300);
    EXPECT_EQ(Correct(4), (std::vector<std::string>{"SETTING RTA"}));

    // A request for a waypoint not in the plan is dropped: nothing is corrected.
    manager.ClearRta();
    manager.ComputeClimbSpeeds();
    manager.PublishClimbSpeeds();
    const double economy = block.ManagedClimbCas;
    RtaRequestRecord request{};
    request.waypointEntered = true;
    request.timeEntered = true;
    request.waypointUniqueId = 999;
    manager.SetRta(request);
    EXPECT_TRUE(Correct(4).empty());
    EXPECT_DOUBLE_EQ(block.ManagedClimbCas, economy);
}

TEST_F(PerformanceRta, the_time_error_comes_once_when_the_speeds_that_count_are_at_their_limits)
{
    struct Case
    {
        int fmsPhase;
        bool climbAtLimit; // the climb CAS has reached its limit when the message comes
    } cases[] = {
        {3, true},  // climbing: the climb CAS and the cruise Mach must both be at their limits
        {4, false}, // cruising: the cruise Mach alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fmsPhase);
        SetUp();
        block.FmsPhase = c.fmsPhase;
        Require("W2", 600);
        std::vector<std::string> messages;
        int steps = 0;
        for (; steps < 400 && messages.size() < 2; ++steps)
            for (const std::string& m : Correct(1))
                messages.push_back(m);
        ASSERT_EQ(messages, (std::vector<std::string>{"SETTING RTA", "TIME ERR AT WPT W2"}));
        EXPECT_GE(block.ManagedCruiseMach, 0.84 - 1e-9);
        EXPECT_LT(block.ManagedCruiseMach, 0.84 + 0.008);
        EXPECT_EQ(block.ManagedClimbCas >= kHighestCas, c.climbAtLimit) << block.ManagedClimbCas;
        // At the limits the message is not repeated and the speeds stay.
        const double mach = block.ManagedCruiseMach;
        EXPECT_TRUE(Correct(20).empty());
        EXPECT_DOUBLE_EQ(block.ManagedCruiseMach, mach);
    }
}

TEST_F(PerformanceRta, an_early_rta_lowers_the_speeds_down_to_the_lowest_managed_ones)
{
    block.FmsPhase = 3;
    // The lowest cruise Mach is that of the green dot, 250 kt, at the cruise level.
    const double greenDot = 250.0 * Units::kKnotLegacy;
    block.CharacteristicSpeeds[0].greenDot = greenDot;
    const CAtmosphere atmosphere;
    const double lowest = atmosphere.MachFromTas(atmosphere.TasFromCas(greenDot, kCruise), kCruise);
    Require("W2", -600);
    std::vector<std::string> messages = Correct(400);
    EXPECT_EQ(messages, (std::vector<std::string>{"SETTING RTA", "TIME ERR AT WPT W2"}));
    EXPECT_DOUBLE_EQ(block.ManagedClimbCas, kLowestCas);
    EXPECT_LE(block.ManagedCruiseMach, lowest);
    EXPECT_GT(block.ManagedCruiseMach, lowest - 0.008);
}

TEST_F(PerformanceRta, a_descent_rta_while_cruising_also_steps_the_finished_climb)
{
    block.FmsPhase = 4;
    const double cas = block.ManagedClimbCas;
    const double cruise = block.ManagedCruiseMach;
    const double descent = block.ManagedDescentMach;
    ASSERT_GT(descent, 0.1);
    Require("D1", 300);
    Correct(1);
    EXPECT_NEAR(block.ManagedClimbCas - cas, 0.1, 1e-9);
    EXPECT_NEAR(block.ManagedCruiseMach - cruise, 0.005, 1e-9);
    EXPECT_NEAR(block.ManagedDescentMach - descent, 0.004, 1e-9);
    // The cruise up to the T/D flies the raised Mach: no cruise waypoint lies after the RTA waypoint.
    EXPECT_DOUBLE_EQ(Named("W3")->GetTgtVtas(), block.ManagedCruiseSpeed);
    EXPECT_DOUBLE_EQ(Named("D1")->GetTgtVtas(), block.ManagedDescentSpeed);

    // The message needs only the cruise and descent limits (MMO - 0.02 for the descent).
    std::vector<std::string> messages;
    for (int i = 0; i < 400 && messages.size() < 1; ++i)
        for (const std::string& m : Correct(1))
            messages.push_back(m);
    EXPECT_EQ(messages, (std::vector<std::string>{"TIME ERR AT WPT D1"}));
    EXPECT_GE(block.ManagedDescentMach, 0.84 - 1e-9);
    EXPECT_LT(block.ManagedCruiseMach, 0.84 + 0.005);
    EXPECT_LT(block.ManagedClimbCas, kHighestCas);
}

} // namespace

// The corrections through the performance cycle: one step per round of its nine tasks.
class PerformanceRtaCycle : public PerformanceFixture
{
};

TEST_F(PerformanceRtaCycle, the_cycle_corrects_once_per_round_while_the_time_is_out_of_tolerance)
{
    ASSERT_TRUE(LoadCompanyRoute("EGLL_KJFK_001"));
    block.FmsPhase = 1;
    EnterInitialData(350, 30, 170000.0, 60000.0);
    ASSERT_TRUE(RunUntil(
        [&] { return block.Perf.PerformanceStatus == -1 && !manager.IsRecalculationPending(); }, 2000));
    Steps(40);
    // A cruise waypoint halfway along, required 10 minutes before its prediction.
    CWayPoint* w = nullptr;
    for (int i = route->GetWayPointIndex() / 2; i < route->GetWayPointIndex() && !w; ++i)
        if (route->GetWayPoint(i)->GetPhase() == POF_CRUISE &&
            route->GetWayPoint(i)->GetType() == STANDARD_WAYPOINT)
            w = route->GetWayPoint(i);
    ASSERT_NE(w, nullptr);
    w->SetRta(w->GetPredictedUtc() - 600, RTA_AT);
    RtaRequestRecord request{};
    request.waypointEntered = true;
    request.timeEntered = true;
    request.waypointUniqueId = w->GetUniqueId();
    manager.SetRta(request);
    const double cas = block.ManagedClimbCas;
    const double mach = block.ManagedCruiseMach;
    ASSERT_GT(cas, 100.0);
    ASSERT_GT(mach, 0.5);
    // The round robin stands still while the route manager is between sweeps.
    int corrections = 0;
    for (int i = 0; i < 500 && corrections < 3; ++i) {
        const int before = manager.GetRoundRobinStep();
        Step();
        if (manager.GetRoundRobinStep() == 4 && before != 4)
            ++corrections;
    }
    ASSERT_EQ(corrections, 3);
    EXPECT_NEAR(block.ManagedClimbCas - cas, 3 * 0.2, 1e-9);
    EXPECT_NEAR(block.ManagedCruiseMach - mach, 3 * 0.008, 1e-9);
    char text[23];
    int value = 0;
    ASSERT_TRUE(manager.TakePageMessage(text, sizeof text, value));
    EXPECT_STREQ(text, "SETTING RTA");
}
