// The pages as the pilot sees them: the page manager's screen block over the
// shipped routes and airports, drawn by the trainer's captain MCDU and compared
// with reference pictures (ZZ_UPDATE_REFERENCES=1 makes the new pictures the
// references; a changed picture is written into the build folder).
#include "McduPanelFixture.h"
#include "McduShippedPagesFixture.h"
#include "core/Units.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "mcdu/pages/CDeparturePage.h"
#include "mcdu/pages/CFlightPlanPage.h"
#include "mcdu/pages/CHoldPage.h"
#include "mcdu/pages/CInit2Page.h"
#include "mcdu/pages/CLatRevPage.h"
#include "mcdu/pages/CTakeOffPage.h"
#include "navdata/CRunwayManager.h"

namespace {

constexpr int k1L = 1, k2L = 2, k3L = 3, k4L = 4, k5L = 5, k1R = 7, k3R = 9, k4R = 10, kNextPage = 16;

class McduPagePicture : public McduShippedPagesFixture
{
protected:
    void SetUp() override
    {
        McduShippedPagesFixture::SetUp();
        // The FMC binds its plan to its block; DEPARTURES lists the runway database's runways.
        route->InitialiseRouteManagement(active.get(), &active->Perf);
        CRunwayManager::UnloadForTest();
        CRunwayManager runways;
        ASSERT_TRUE(runways.ReadDataBase((std::string(ZZ_DATA_DIR) + "/NavData/pssrwy.dat").c_str()))
            << runways.GetErrorText();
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
        CRunwayManager::UnloadForTest();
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

    // Steps of the page manager with the FMC's route rounds between them.
    void StepWithRoute(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            route->DoRouteManagement();
            Step();
        }
    }
    // The company route on F-PLN: EGCC, the discontinuity, LISTO, HON and BNN.
    void ShowCompanyRoute()
    {
        ASSERT_NO_FATAL_FAILURE(LoadCompanyRoute());
        PressFunctionKey(McduKeyRecord::kFPlan);
        StepWithRoute(4);
        ASSERT_EQ(Text(10).substr(0, 3), "BNN");
        ASSERT_EQ(Text(12).substr(0, 4), "EGLL");
    }
    // OCK as the NEXT WPT of BNN (5L) on its LAT REV, then two slews: LISTO on the first line.
    void MakeTemporaryPlan()
    {
        ASSERT_NO_FATAL_FAILURE(ShowCompanyRoute());
        PressKey(k5L);
        ASSERT_EQ(manager->GetCurrentPageId(), CStandardLatRevPage::kPageId);
        Enter(k3R, "OCK");
        ASSERT_EQ(manager->GetCurrentPageId(), CFlightPlanPage::kPageId);
        PressKey(McduKeyRecord::kSlewDown);
        PressKey(McduKeyRecord::kSlewDown);
        // OCK's time comes with the end of the route's next sweep over the plan.
        StepWithRoute(30);
        ASSERT_EQ(Text(0).substr(10, 5), "TEMPY");
        ASSERT_EQ(Text(8).substr(0, 3), "OCK");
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
    Access(*route).DeleteAllOfType(DISC_WAYPOINT);
    route->UpdateAllWayPoints();
    active->Perf.PerformanceStatus = -1; // a recalculation has predicted the legs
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
    active->TransitionAltitude = 5000.0 * Units::kFoot;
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

TEST_F(McduPagePicture, f_pln_with_a_temporary_next_wpt_in_the_a_columns)
{
    ASSERT_NO_FATAL_FAILURE(MakeTemporaryPlan());
    ASSERT_EQ(Text(12), "<-ERASE          INSERT*");
    ExpectScreen("mcdu_f_pln_temporary_a");
}

TEST_F(McduPagePicture, f_pln_with_a_temporary_next_wpt_in_the_b_columns)
{
    ASSERT_NO_FATAL_FAILURE(MakeTemporaryPlan());
    PressKey(kNextPage);
    ASSERT_EQ(Text(1), "         EFOB   WIND    ");
    ASSERT_EQ(Text(8).substr(0, 3), "OCK");
    ExpectScreen("mcdu_f_pln_temporary_b");
}

TEST_F(McduPagePicture, departures_from_egcc_with_its_runways)
{
    ASSERT_NO_FATAL_FAILURE(ShowCompanyRoute());
    PressKey(k1L);
    ASSERT_EQ(manager->GetCurrentPageId(), CLatRevPage::kPageId);
    PressKey(k1L);
    ASSERT_EQ(manager->GetCurrentPageId(), CDeparturePage::kPageId);
    StepWithRoute(4);
    ASSERT_EQ(Text(3), "    AVAILABLE RNWYS     ");
    ExpectScreen("mcdu_departures_egcc");
}

TEST_F(McduPagePicture, hold_computed_at_hon)
{
    ASSERT_NO_FATAL_FAILURE(ShowCompanyRoute());
    ASSERT_EQ(Text(8).substr(0, 3), "HON");
    PressKey(k4L);
    ASSERT_EQ(manager->GetCurrentPageId(), CStandardLatRevPage::kPageId);
    PressKey(k3L);
    StepWithRoute(4);
    ASSERT_EQ(manager->GetCurrentPageId(), CHoldPage::kPageId);
    ASSERT_EQ(Text(0), " COMPUTED HOLD AT HON   ");
    ExpectScreen("mcdu_hold_at_hon");
}

} // namespace
