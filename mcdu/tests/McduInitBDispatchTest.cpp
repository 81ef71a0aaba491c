// INIT B and FUEL PRED through the page manager, on the shipped company route and
// the real performance manager's fuel planning.
#include "McduShippedPagesFixture.h"
#include "mcdu/pages/CFuelPredPage.h"
#include "mcdu/pages/CInit2Page.h"
#include "mcdu/pages/CInitPage.h"

namespace {

constexpr int k1L = 1, k1R = 7, k3R = 9, kNextPage = 16, kPrevPage = 15;

class InitBDispatchTest : public McduShippedPagesFixture
{
protected:
    void SetUp() override
    {
        McduShippedPagesFixture::SetUp();
        ASSERT_TRUE(performance->Initialise(PerformanceInitRecord{route.get(), &active->Perf, active.get()}))
            << performance->GetErrorText();
    }
    void Enter(int key, const char* text)
    {
        Type(text);
        PressKey(key);
        Type("");
    }
};

TEST_F(InitBDispatchTest, init_b_takes_the_weights_and_runs_the_fuel_planning)
{
    PressFunctionKey(McduKeyRecord::kInit);
    Enter(k1L, "001");
    Step(10);
    ASSERT_STREQ(active->FromTo.text, "EGCC/EGLL");
    PressKey(kNextPage);
    ASSERT_EQ(manager->GetCurrentPageId(), CInit2Page::kPageId);

    Enter(k1R, "25.0/170.0");
    EXPECT_EQ(Text(2).substr(14, 10), "25.0/170.0");
    EXPECT_EQ(Text(3).substr(19, 5), "BLOCK");

    // The loaded route keeps its discontinuity after the origin: no fuel planning yet.
    ASSERT_TRUE(route->HasDiscontinuity());
    EXPECT_EQ(Text(6).find("PLANNING"), std::string::npos);
    PressKey(k3R);
    EXPECT_EQ(active->FuelPlanningState, 0);
    // Cleared as the pilot does on the F-PLN page.
    route->DeleteAllOfType(DISC_WAYPOINT);
    route->UpdateAllWayPoints();
    Step();
    EXPECT_EQ(Text(6).substr(13, 11), "  PLANNING}");

    PressKey(k3R);
    EXPECT_EQ(active->FuelPlanningState, 1);
    EXPECT_NE(Text(0).find(" INIT FUEL PLANING"), std::string::npos);
    int calls = 0;
    while (active->FuelPlanningState != 3 && active->FuelPlanningState != 4 && calls++ < 1000)
        performance->PlanFuel();
    ASSERT_EQ(active->FuelPlanningState, 3);
    Step();
    EXPECT_EQ(Text(6).substr(14, 10), "  CONFIRM*");
    // Without the prediction cycle the planned block is whatever the planning found.
    const double planned = active->FUEL_B;

    PressKey(k3R);
    EXPECT_NE(Text(0).find(" INIT FUEL PREDICTION"), std::string::npos);
    EXPECT_TRUE(active->BLOCK.entered);
    EXPECT_DOUBLE_EQ(active->PerfBlockFuel, planned);
    EXPECT_DOUBLE_EQ(active->FUEL_NOW, planned);
    char weight[8];
    std::snprintf(weight, sizeof weight, "%4.1f", performance->GetTakeoffWeight() / 1000.0);
    EXPECT_EQ(Text(8).substr(19, 5), weight);
    EXPECT_GE(performance->GetTakeoffWeight(), 170000.0);
    std::snprintf(weight, sizeof weight, "%4.1f", performance->GetLandingWeight() / 1000.0);
    EXPECT_EQ(Text(10).substr(19, 5), weight);
    EXPECT_GE(performance->GetLandingWeight(), 170000.0);

    PressKey(kPrevPage);
    EXPECT_EQ(manager->GetCurrentPageId(), CInitPage::kPageId);
}

TEST_F(InitBDispatchTest, fuel_pred_is_shown_in_flight_and_by_its_key)
{
    Show(CInit2Page::kSecPageId);
    EXPECT_EQ(Text(0).substr(8, 8), "SEC INIT");
    PressKey(kPrevPage);
    EXPECT_EQ(manager->GetCurrentPageId(), CInitPage::kSecPageId);

    Show(CInit2Page::kPageId);
    active->FmsPhase = 4;
    Step(2);
    EXPECT_EQ(manager->GetCurrentPageId(), CFuelPred::kPageId);
    EXPECT_NE(Text(0).find("FUEL PRED"), std::string::npos);

    active->FmsPhase = 1;
    PressFunctionKey(McduKeyRecord::kFuelPred);
    EXPECT_EQ(manager->GetCurrentPageId(), CFuelPred::kPageId);
    EXPECT_EQ(Text(6).substr(0, 10), "---.-/--.-");
}

} // namespace
