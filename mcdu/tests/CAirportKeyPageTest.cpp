// The AIRPORT key through the page manager: each press shows the F-PLN from the
// next airport of the plan, alternate, destination and origin in turn.
#include "mcdu/pages/CAirportKeyPage.h"
#include "McduManagerFixture.h"
#include "flightplan/tests/PlanBuilder.h"
#include "mcdu/pages/CFlightPlanPage.h"

#include <string>

namespace {

constexpr int kAirportKey = McduKeyRecord::kAirport;
constexpr int kSlewDown = McduKeyRecord::kSlewDown;

class AirportKeyPageTest : public McduManagerFixture
{
protected:
    // Origin, four waypoints, destination, alternate origin, two waypoints, alternate, one more.
    void BuildPlan(bool alternate)
    {
        AppendWayPoint(*route, "EGCC", 53.35, -2.27, SID_WAYPOINT, POF_RUNWAY);
        for (int i = 1; i <= 4; ++i)
            AppendWayPoint(*route, ("W" + std::to_string(i)).c_str(), 53.0 - 0.1 * i, -2.0);
        AppendWayPoint(*route, "EGLL", 51.47, -0.46, END_WAYPOINT, POF_RUNWAY);
        if (!alternate)
            return;
        AppendWayPoint(*route, "EGLL", 51.47, -0.46, ALTN_ORIGIN_WAYPOINT);
        AppendWayPoint(*route, "A1", 51.6, -0.8, ALTN_ROUTE_WAYPOINT);
        AppendWayPoint(*route, "A2", 51.8, -1.0, ALTN_ROUTE_WAYPOINT);
        AppendWayPoint(*route, "EGBB", 52.45, -1.75, ALTERNATE_WAYPOINT);
        AppendWayPoint(*route, "END", 52.45, -1.75, END_OF_ROUTE_WAYPOINT);
    }
    std::string FirstLine() { return Text(2).substr(0, 4); }
};

TEST_F(AirportKeyPageTest, presses_cycle_through_alternate_destination_and_origin)
{
    BuildPlan(true);
    const char* const expected[] = {"EGBB", "EGLL", "EGCC", "EGBB", "EGLL"};
    for (const char* ident : expected) {
        PressFunctionKey(kAirportKey);
        EXPECT_EQ(manager->GetCurrentPageId(), CFlightPlanPage::kPageId);
        EXPECT_EQ(FirstLine(), ident);
    }
    // A reset starts the cycle again.
    manager->ResetAllPages();
    PressFunctionKey(kAirportKey);
    EXPECT_EQ(FirstLine(), "EGBB");
}

TEST_F(AirportKeyPageTest, without_an_alternate_the_first_press_shows_the_top_and_slewing_moves_at_once)
{
    BuildPlan(false);
    Show(CFlightPlanPage::kPageId);
    PressKey(kSlewDown);
    PressKey(kSlewDown);
    ASSERT_EQ(FirstLine(), "W2  ");
    PressFunctionKey(kAirportKey);
    EXPECT_EQ(FirstLine(), "EGCC");
    PressKey(kSlewDown);
    EXPECT_EQ(FirstLine(), "W1  ");
    // The destination's line clamped to the scroll range: the last two waypoints on top.
    PressFunctionKey(kAirportKey);
    EXPECT_EQ(FirstLine(), "W4  ");
}

} // namespace
