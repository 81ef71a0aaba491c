// INIT A through the page manager: its ids, the INIT key, the secondary plan's
// copy and the ALIGN IRS prompt the dual FMC asks for.
#include "McduShippedPagesFixture.h"
#include "mcdu/pages/CInitPage.h"

namespace {

constexpr int kInitKey = McduKeyRecord::kInit;

using InitDispatchTest = McduShippedPagesFixture;

TEST_F(InitDispatchTest, the_init_key_shows_init_a_or_fuel_pred_by_phase)
{
    PressFunctionKey(kInitKey);
    EXPECT_EQ(manager->GetCurrentPageId(), CInitPage::kPageId);
    EXPECT_EQ(Text(0).substr(10, 4), "INIT");
    EXPECT_EQ(Text(2).substr(0, 12), "@@@@@@@@@@@@");

    // The phase alone changes the page here: no key is pressed between INIT A and FUEL PRED.
    active->FmsPhase = 4;
    Step();
    EXPECT_EQ(manager->GetCurrentPageId(), CInitPage::kFuelPredPageId);
}

TEST_F(InitDispatchTest, a_company_route_typed_at_1l_loads_into_the_active_plan)
{
    PressFunctionKey(kInitKey);
    Type("001");
    PressKey(k1L);
    Type("");
    Step(10);
    EXPECT_STREQ(active->FromTo.text, "EGCC/EGLL");
    EXPECT_STREQ(active->FlightNumber.text, "KWP1");
    EXPECT_EQ(Text(2), "001            EGCC/EGLL");
    EXPECT_EQ(Text(12).substr(0, 10), "FL290 /-42");
    EXPECT_FALSE(secondary->FromTo.entered);
    // The file's waypoints go in front of the destination, after the origin's discontinuity.
    std::string plan;
    // Joins the idents in plan order, with discontinuities appearing as ---. The expected text
    // therefore stands for eight entries, and a misplaced or lost discontinuity shows up as well
    // as a wrong waypoint.
    for (int i = 0; i < route->GetNumberOfWayPoints(); ++i) {
        waypoint w{};
        route->GetWayPointData(i, &w);
        plan += std::string(w.ident) + " ";
    }
    EXPECT_EQ(plan, "EGCC --- LISTO HON BNN --- EGLL --- ");
}

TEST_F(InitDispatchTest, the_align_irs_prompt_is_the_active_pages)
{
    PressFunctionKey(kInitKey);
    Type("EGCC/EGLL");
    PressKey(k1R);
    Type("");
    // The same entry on the secondary page moves on to route selection, so INIT A is called up
    // again before its prompt is looked for.
    Show(CInitPage::kPageId);
    // One IRS in align is enough for the prompt; the others are left as they were.
    record->mcduFms.fmsOutputs.irs[1].align = 1;
    Step();
    EXPECT_TRUE(manager->IsAlignIrsPromptShown());
    EXPECT_EQ(Text(6).substr(14, 10), "ALIGN IRS>");
}

TEST_F(InitDispatchTest, the_sec_copy_is_bound_to_the_secondary_plan)
{
    Show(CInitPage::kSecPageId);
    EXPECT_EQ(Text(0).substr(8, 8), "SEC INIT");
    Type("EGCC/EGLL");
    PressKey(k1R);
    EXPECT_EQ(manager->GetCurrentPageId(), CInitPage::kSecRouteSelectionPageId);
    EXPECT_STREQ(secondary->FromTo.text, "EGCC/EGLL");
    // The active block is checked as well, because a page bound to the wrong plan would still show
    // the right title.
    EXPECT_FALSE(active->FromTo.entered);
}

} // namespace
