// INIT B and FUEL PRED through the page manager, on the shipped company route and
// the real performance manager's fuel planning.
#include "McduShippedPagesFixture.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "mcdu/pages/CFuelPredPage.h"
#include "mcdu/pages/CInit2Page.h"
#include "mcdu/pages/CInitPage.h"
#include "fmc/CPerformanceManager.h"

#include <string>

namespace {

constexpr int k1L = 1, k5L = 5, k6L = 6, k1R = 7, k2R = 8, k3R = 9, kNextPage = 16, kPrevPage = 15;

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
    // Cleared as the pilot does on the F-PLN page; the planning sums the legs of a recalculation.
    Access(*route).DeleteAllOfType(DISC_WAYPOINT);
    route->UpdateAllWayPoints();
    Step();
    EXPECT_EQ(Text(6).find("PLANNING"), std::string::npos) << "no legs predicted yet";
    active->Perf.PerformanceStatus = -1;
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
    // Without the prediction cycle behind it the planned block is whatever the legs held.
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
    // LW only with a trip to take from the TOW.
    std::snprintf(weight, sizeof weight, "%4.1f", performance->GetLandingWeight() / 1000.0);
    EXPECT_EQ(Text(10).substr(19, 4), active->FUEL_T >= 100.0 ? std::string(weight).substr(0, 4) : "--.-");
    EXPECT_GE(performance->GetLandingWeight(), 170000.0);

    PressKey(kPrevPage);
    EXPECT_EQ(manager->GetCurrentPageId(), CInitPage::kPageId);
}

// The page's figures, in tonnes; a negative value for dashes.
struct InitBFigures
{
    double trip;
    double block;
    double tow;
    double lw;
};

// Every figure of INIT B at every step of the entry, with the real prediction cycle behind it:
// TOW = ZFW + BLOCK - taxi, LW = TOW - trip, and nothing shown that its terms do not make.
TEST_F(InitBDispatchTest, init_b_weights_are_one_account_at_every_step_of_the_entry)
{
    auto cycle = [&](int calls) {
        for (int i = 0; i < calls; ++i) {
            performance->PerformanceMain(PerformanceStateRecord{active->FmsPhase, 0.0, 0.0, 0.0});
            route->DoRouteManagement();
            if (i % 10 == 0)
                Step();
        }
        Step();
    };
    auto figure = [](const std::string& text) {
        return text.find_first_of("0123456789") == std::string::npos || text.find_first_of("-@[") != std::string::npos
                   ? -1.0
                   : std::stod(text);
    };
    auto figures = [&] {
        return InitBFigures{figure(Text(4).substr(0, 4)), figure(Text(4).substr(18, 5)), figure(Text(8).substr(19, 5)),
                            figure(Text(10).substr(19, 5))};
    };
    auto account = [&](const char* step, double block) {
        SCOPED_TRACE(step);
        const InitBFigures f = figures();
        const double taxi = figure(Text(2).substr(0, 3));
        if (block > 0.0)
            EXPECT_NEAR(f.tow, 122.0 + block - taxi, 0.051) << Text(8);
        else
            EXPECT_LT(f.tow, 0.0) << "no TOW without a block: " << Text(8);
        if (f.lw >= 0.0) {
            EXPECT_GE(f.tow, 0.0);
            EXPECT_GE(f.trip, 0.0) << "no LW without a trip";
            EXPECT_NEAR(f.lw, f.tow - f.trip, 0.15) << Text(4) << " / " << Text(8) << " / " << Text(10);
        }
        return f;
    };

    // The route and performance managers bound as the dual FMC binds them.
    route->InitialiseRouteManagement(active.get(), &active->Perf);
    route->SetPerformanceManagerPtr(performance.get());
    active->OnGround = true;
    PressFunctionKey(McduKeyRecord::kInit);
    Enter(k1L, "001");
    Step(10);
    ASSERT_STREQ(active->FromTo.text, "EGCC/EGLL");
    Enter(k5L, "30");
    Enter(k6L, "FL200");
    Access(*route).DeleteAllOfType(DISC_WAYPOINT);
    route->UpdateAllWayPoints();
    ASSERT_GE(route->CountStandardWayPoints(), 3);
    PressKey(kNextPage);
    ASSERT_EQ(manager->GetCurrentPageId(), CInit2Page::kPageId);

    Enter(k1R, "25.0/122.0");
    account("ZFW only", 0.0);
    EXPECT_EQ(Text(6).find("PLANNING"), std::string::npos) << "no planning before the predictions";
    EXPECT_EQ(Text(4).substr(0, 11), "---.-/-----");
    Enter(k1L, "0.2");
    cycle(600);
    ASSERT_EQ(active->Perf.PerformanceStatus, -1)
        << active->FromTo.entered << active->CruiseFlightLevel.entered << active->CostIndex.entered
        << active->ZFW.entered << " " << route->CountStandardWayPoints() << " " << Text(8) << Text(10);
    account("ZFW predicted", 0.0);

    Enter(k2R, "12.0");
    InitBFigures f = account("BLOCK entered", 12.0);
    cycle(600);
    f = account("BLOCK predicted", 12.0);
    EXPECT_GT(f.trip, 1.0) << Text(4);
    EXPECT_GT(f.lw, 0.0) << Text(10);
    EXPECT_LT(f.lw, f.tow);

    ASSERT_EQ(Text(6).substr(13, 11), "  PLANNING}");
    PressKey(k3R);
    for (int i = 0; i < 40 && active->FuelPlanningState != 3; ++i)
        cycle(50);
    ASSERT_EQ(active->FuelPlanningState, 3);
    f = account("planned", active->PerfBlockFuel / 1000.0);
    EXPECT_NEAR(f.block, active->FUEL_B / 1000.0, 0.051) << Text(4);
    EXPECT_EQ(Text(6).substr(14, 10), "  CONFIRM*");

    // A block typed over the proposal replaces it on every line.
    Enter(k2R, "12.0");
    cycle(600);
    f = account("BLOCK over the proposal", 12.0);
    EXPECT_DOUBLE_EQ(f.block, 12.0) << Text(4);
    EXPECT_EQ(active->FuelPlanningState, 0);
    EXPECT_EQ(Text(6).substr(13, 11), "  PLANNING}");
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
