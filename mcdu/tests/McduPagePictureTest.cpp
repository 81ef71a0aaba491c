// The pages as the pilot sees them: the page manager's screen block over the
// shipped routes and airports, drawn by the trainer's captain MCDU and compared
// with reference pictures (ZZ_UPDATE_REFERENCES=1 makes the new pictures the
// references; a changed picture is written into the build folder).
#include "McduPanelFixture.h"
#include "McduShippedPagesFixture.h"
#include "mcdu/pages/CInit2Page.h"
#include "mcdu/pages/CTakeOffPage.h"

namespace {

constexpr int k1L = 1, k2L = 2, k3L = 3, k1R = 7, k3R = 9, k4R = 10, kNextPage = 16;

class McduPagePicture : public McduShippedPagesFixture
{
protected:
    void SetUp() override
    {
        McduShippedPagesFixture::SetUp();
        ASSERT_TRUE(performance->Initialise(PerformanceInitRecord{route.get(), &active->Perf, active.get()}))
            << performance->GetErrorText();
        ASSERT_TRUE(mcdu.Build()) << mcdu.panel.GetMessage();
        CockpitMouse idle;
        mcdu.panel.ProcessKeys(idle);
        // As the FMC does when it powers up.
        manager->ResetAllPages();
    }
    void TearDown() override
    {
        BasePanel::SetSharedRecord(nullptr);
        McduShippedPagesFixture::TearDown();
    }
    void Enter(int key, const char* text)
    {
        Type(text);
        PressKey(key);
        Type("");
    }
    // The page manager's screen on the powered panel, drawn and compared.
    void ExpectScreen(const char* name)
    {
        mcdu.record->mcduFms.mcduScreens[0] = record->mcduFms.mcduScreens[0];
        mcdu.record->mcduFms.mcduScreens[0].displayEnabled = 1;
        ScanAndDrawMcdu(mcdu);
        ExpectMcduFace(mcdu, name);
    }
    // The company route "001" (EGCC-EGLL) on INIT A.
    void LoadCompanyRoute()
    {
        PressFunctionKey(McduKeyRecord::kInit);
        Enter(k1L, "001");
        Step(10);
        ASSERT_STREQ(active->FromTo.text, "EGCC/EGLL");
    }

    TrainerMcdu mcdu;
};

TEST_F(McduPagePicture, init_a_after_the_company_route)
{
    ASSERT_NO_FATAL_FAILURE(LoadCompanyRoute());
    ExpectScreen("mcdu_init_a_company_route");
}

TEST_F(McduPagePicture, init_b_during_the_fuel_planning)
{
    ASSERT_NO_FATAL_FAILURE(LoadCompanyRoute());
    PressKey(kNextPage);
    ASSERT_EQ(manager->GetCurrentPageId(), CInit2Page::kPageId);
    Enter(k1R, "25.0/170.0");
    route->DeleteAllOfType(DISC_WAYPOINT);
    route->UpdateAllWayPoints();
    Step();
    PressKey(k3R);
    ASSERT_EQ(active->FuelPlanningState, 1);
    ExpectScreen("mcdu_init_b_fuel_planning");
}

TEST_F(McduPagePicture, perf_take_off_with_its_speeds_and_flex)
{
    // The FCU at 10000 ft, EGCC's transition altitude, as the FMS unit hands them over.
    record->autoflight.fcuAltitude = 100.0;
    active->FcuAltitude = 100;
    active->TransitionAltitude = 5000.0 * 0.3048;
    ASSERT_NO_FATAL_FAILURE(LoadCompanyRoute());
    PressFunctionKey(McduKeyRecord::kPerf);
    ASSERT_EQ(manager->GetCurrentPageId(), CTakeOffPage::kPageId);
    Enter(k1L, "140");
    Enter(k2L, "145");
    Enter(k3L, "150");
    Enter(k4R, "50");
    Step();
    ExpectScreen("mcdu_perf_take_off");
}

TEST_F(McduPagePicture, prog_in_cruise_with_brg_dist_to_dty)
{
    ASSERT_NO_FATAL_FAILURE(LoadCompanyRoute());
    active->FmsPhase = 4;
    active->PresentLatitude = 53.347141;
    active->PresentLongitude = -2.283954;
    PressFunctionKey(McduKeyRecord::kProg);
    Enter(k4R, "DTY");
    Step(2);
    ASSERT_EQ(Text(8).substr(13, 11), "TO   DTY   ");
    ExpectScreen("mcdu_prog_cruise");
}

TEST_F(McduPagePicture, radio_nav_with_a_tuned_vor_and_ils)
{
    active->PresentLatitude = 53.347141;
    active->PresentLongitude = -2.283954;
    PressFunctionKey(McduKeyRecord::kRadNav);
    Enter(k1L, "MCT");
    Enter(k3L, "/109.10");
    Step(2);
    ASSERT_EQ(Text(2).substr(0, 3), "MCT");
    ASSERT_DOUBLE_EQ(record->mcduFms.ilsFrequency, 109.10);
    ExpectScreen("mcdu_radio_nav_tuned");
}

TEST_F(McduPagePicture, duplicate_names_for_bnn_from_radio_nav)
{
    active->PresentLatitude = 53.347141;
    active->PresentLongitude = -2.283954;
    PressFunctionKey(McduKeyRecord::kRadNav);
    Enter(k1L, "BNN");
    Step();
    ASSERT_EQ(Text(0), "     DUPLICATE NAMES    ");
    ExpectScreen("mcdu_duplicate_names_bnn");
}

} // namespace
