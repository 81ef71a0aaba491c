// SEC INDEX on the page manager: its prompts, its links, copying the active plan
// into the secondary one and deleting it; and the activation, called directly.
#include "mcdu/pages/CSecIndexPage.h"
#include "McduShippedPagesFixture.h"
#include "McduShippedRoute.h"
#include "flightplan/CFltPlanAccess.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/McduPageTable.h"
#include "mcdu/pages/CArrivalPage.h"

#include <string>
#include <vector>

namespace {

constexpr int kPage = CSecondaryTop::kPageId;
constexpr int k2L = k1L + 1;
constexpr int k3L = k1L + 2;
constexpr int k4L = k1L + 3;
constexpr int k2R = k1R + 1;

std::vector<std::string> Idents(CRouteManager& plan)
{
    std::vector<std::string> idents;
    for (int slot = 0; slot < plan.GetNumberOfWayPoints(); ++slot)
        idents.emplace_back(plan.GetWayPoint(slot)->GetName());
    return idents;
}

class SecIndexTest : public McduShippedPagesFixture
{
protected:
    void SetUp() override
    {
        McduShippedPagesFixture::SetUp();
        route->InitialiseRouteManagement(active.get(), &active->Perf);
        secondaryRoute->InitialiseRouteManagement(secondary.get(), &secondary->Perf);
    }

    // The shipped EGCC-EGLL route with the entries that make a plan complete.
    void LoadCompleteActivePlan()
    {
        LoadShippedRoute(*route, *active, "EGCC", "EGLL", "EGCC_EGLL_001.Flp");
        ASSERT_GT(route->GetNumberOfWayPoints(), 2);
        BoundedCopy(active->FromTo.text, "EGCC/EGLL", sizeof active->FromTo.text);
        active->FromTo.entered = true;
        BoundedCopy(active->CruiseFlightLevel.text, "FL350", sizeof active->CruiseFlightLevel.text);
        active->CruiseFlightLevel.entered = true;
        active->CostIndex = {true, false, 40};
        active->ZFW.entered = true;
        active->ZFW.value = 130.0;
    }
    void PressOnPage(int key)
    {
        Show(kPage);
        PressKey(key);
    }

    static std::string Data(const std::string& text) { return text + std::string(24 - text.size(), ' '); }
};

TEST_F(SecIndexTest, an_empty_secondary_plan_offers_copy_sec_fpln_and_init_only)
{
    Show(kPage);
    EXPECT_EQ(Line(0), "        SEC INDEX       |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(2), "<-COPY ACTIVE      INIT>|CCCCCCCCCCCCCWWWWWWWWWWW");
    EXPECT_EQ(Line(4), "<SEC F-PLN              |WWWWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Text(6), Data(""));
    EXPECT_EQ(Text(8), Data(""));
    // 3L, 4L and 2R do nothing; the links lead to their pages.
    const struct
    {
        int key;
        int page;
    } cases[] = {{k3L, kPage},
                 {k4L, kPage},
                 {k2R, kPage},
                 {k1L + 4, kPage},
                 {k2L, CSecondaryTop::kSecFlightPlan},
                 {k1R, McduPageId::kSecInitA}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        PressOnPage(c.key);
        EXPECT_EQ(manager->GetCurrentPageId(), c.page);
    }
    EXPECT_EQ(secondaryRoute->GetNumberOfWayPoints(), 0);
}

TEST_F(SecIndexTest, copy_active_makes_the_secondary_plan_complete_with_the_pilots_entries)
{
    LoadCompleteActivePlan();
    PressOnPage(k1L);
    ASSERT_EQ(manager->GetCurrentPageId(), kPage);
    EXPECT_EQ(Idents(*secondaryRoute), Idents(*route));
    EXPECT_TRUE(secondaryRoute->IsFlightPlanEntered());
    EXPECT_EQ(Line(2), "<-COPY ACTIVE           |CCCCCCCCCCCCCWWWWWWWWWWW");
    EXPECT_EQ(Line(4), "<SEC F-PLN         PERF>|WWWWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Line(6), "<-DELETE SEC            |CCCCCCCCCCCCWWWWWWWWWWWW");
    // Nothing allows the activation: no prompt, and 4L leaves the active plan alone.
    EXPECT_EQ(Text(8), Data(""));
    const std::vector<std::string> activeBefore = Idents(*route);
    PressKey(k4L);
    EXPECT_EQ(Idents(*route), activeBefore);
    // SEC PERF, which shows the phase's page: TAKE OFF in preflight.
    PressOnPage(k2R);
    EXPECT_EQ(manager->GetCurrentPageId(), McduPageId::kSecTakeOff);
    // SEC INIT A shows the copied entries.
    Show(McduPageId::kSecInitA);
    EXPECT_NE(Text(2).find("EGCC/EGLL"), std::string::npos) << Text(2);
    EXPECT_STREQ(secondary->CruiseFlightLevel.text, "FL350");
    EXPECT_EQ(secondary->CostIndex.value, 40);
}

TEST_F(SecIndexTest, delete_sec_empties_the_secondary_plan_and_keeps_its_help_text_buffer)
{
    LoadCompleteActivePlan();
    FmcHelpText* const help = secondary->HelpText;
    PressOnPage(k1L);
    ASSERT_GT(secondaryRoute->GetNumberOfWayPoints(), 0);
    PressKey(k3L);
    EXPECT_EQ(secondaryRoute->GetNumberOfWayPoints(), 0);
    EXPECT_FALSE(secondary->FromTo.entered);
    EXPECT_FALSE(secondary->CostIndex.entered);
    EXPECT_EQ(secondary->HelpText, help);
    // The active plan is untouched and the page offers INIT> again.
    EXPECT_GT(route->GetNumberOfWayPoints(), 2);
    EXPECT_TRUE(active->FromTo.entered);
    EXPECT_EQ(Line(2), "<-COPY ACTIVE      INIT>|CCCCCCCCCCCCCWWWWWWWWWWW");
    EXPECT_EQ(Text(6), Data(""));
}

// The activation on a page of its own, bound as the page manager binds it.
TEST_F(SecIndexTest, activate_sec_copies_the_secondary_plan_into_the_active_one_and_recomputes_it)
{
    CNavAidManager navAids;
    CAirportManager airports;
    CRunwayManager runways;
    CSecondaryTop page;
    const PageBinding binding{0,           true,     secondary.get(),      &navAids,
                              &airports,   &runways, secondaryRoute.get(), secondaryPerformance.get(),
                              active.get()};
    ASSERT_TRUE(page.Initialise(record.get(), binding)) << page.GetErrorText();
    page.SetActivePlan(route.get(), performance.get(), active.get());

    // A secondary plan of two points, never recomputed, and another active plan.
    LoadCompleteActivePlan();
    page.CopyActive();
    const std::vector<std::string> sec = Idents(*secondaryRoute);
    route->ClearFlightPlan();
    route->AddOriginWayPoint("EGLL");
    BoundedCopy(active->FromTo.text, "EGLL/EGCC", sizeof active->FromTo.text);
    CWayPoint* last = secondaryRoute->GetWayPoint(secondaryRoute->GetNumberOfWayPoints() - 1);
    ASSERT_NE(last, nullptr);
    const double secDistance = last->GetCumulativeDistance();
    ASSERT_GT(secDistance, 0.0);
    for (int slot = 0; slot < secondaryRoute->GetNumberOfWayPoints(); ++slot)
        secondaryRoute->GetWayPoint(slot)->SetCumulativeDistance(0.0);

    // The secondary plan's approach, an ILS, is tuned by the active ARRIVAL page it activates.
    CArivalPage arrival;
    const PageBinding activeBinding{0,        false,       active.get(),      &navAids,    &airports,
                                    &runways, route.get(), performance.get(), active.get()};
    ASSERT_TRUE(arrival.Initialise(record.get(), activeBinding)) << arrival.GetErrorText();
    page.SetPageLinks(&arrival);
    FmcRunwayEntry& approach = secondary->DestinationRunways[0];
    approach.databaseIndex = 7;
    BoundedCopy(approach.runway.ilsIdent, "ILL", sizeof approach.runway.ilsIdent);
    approach.runway.ilsFrequency = 109.50;
    approach.runway.heading = 270.0;
    approach.runway.thresholdLatitude = 51.4775;
    approach.runway.thresholdLongitude = -0.4333;
    secondary->ApproachRunway = 0;
    secondary->NoDestinationRunways = false;
    secondary->ILS_SET = false;

    page.ActivateSec();
    EXPECT_TRUE(active->ILS_SET);
    EXPECT_STREQ(active->ILS_ID, "ILL");
    EXPECT_DOUBLE_EQ(active->ILS_FREQ, 109.50);
    EXPECT_FALSE(secondary->ILS_SET);
    EXPECT_EQ(Idents(*route), sec);
    EXPECT_STREQ(active->FromTo.text, "EGCC/EGLL");
    EXPECT_TRUE(route->IsFlightPlanEntered());
    // The plan that received the copy is recomputed; the secondary one is left as it was.
    EXPECT_NEAR(route->GetWayPoint(route->GetNumberOfWayPoints() - 1)->GetCumulativeDistance(), secDistance,
                1e-6 * secDistance);
    EXPECT_EQ(last->GetCumulativeDistance(), 0.0);
    EXPECT_EQ(Idents(*secondaryRoute), sec);
}

} // namespace
