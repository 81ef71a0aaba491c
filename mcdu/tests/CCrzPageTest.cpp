// PERF CRZ and its SEC copy, through the page manager, over a plan with a
// step reference waypoint and an end waypoint.
#include "mcdu/pages/CCrzPage.h"
#include "McduPerfPageFixture.h"
#include "core/Units.h"
#include "flightplan/CWayPoint.h"
#include "flightplan/tests/PlanBuilder.h"

namespace {

constexpr int k4L = k1L + 3;
constexpr int k5R = k1R + 4;

// The page combines the plan with the shared data: the end waypoint supplies the destination time,
// HON the place, time and distance of a step, and the flight phase selects between preselection,
// activation and step display. SetStep writes a step straight into the shared data, as no entry on
// this page creates one.
class CrzPageTest : public McduPerfPageFixture
{
protected:
    void SetUp() override
    {
        McduPerfPageFixture::SetUp();
        route->InitialiseRouteManagement(active.get(), &active->Perf);
        AppendWayPoint(*route, "EGCC", 53.35, -2.28);
        // The id is kept because steps refer to a waypoint by id and not by its slot in the route.
        stepPlace = AppendWayPoint(*route, "HON", 52.36, -1.66);
        const int end = AppendWayPoint(*route, "EGLL", 51.47, -0.46, END_WAYPOINT);
        ASSERT_EQ(route->GetNumberOfWayPoints(), 3);
        CWayPoint* hon = route->AcquireWayPoint(stepPlace);
        hon->SetPredictedUtc(13 * 3600 + 7 * 60);
        // The fraction is there to show that the page cuts the distance: 123.9 NM appears as 123.
        hon->SetDistanceFromAircraft(123.9 * Units::kNmLegacy);
        route->AcquireWayPoint(end)->SetPredictedUtc(14 * 3600 + 25 * 60);
        // Both plans are filled so that the SEC copy has data as well. The fuel is shown in
        // thousands, 8400 as 8.4.
        for (FmcSharedData* d : {active.get(), secondary.get()}) {
            d->ManagedCruiseMach = 0.82;
            d->DestinationEfob = 8400.0;
        }
        manager->ResetAllPages();
        Show(CCrzPage::kPageId);
    }
    // The line must be a valid index into StepAlts. The id is not checked here, which lets a test
    // name a waypoint that the plan does not hold.
    void SetStep(int line, int referenceId)
    {
        StepAltEntry& step = active->StepAlts[line];
        step.AltitudeEntered = true;
        step.ReferenceWaypointId = referenceId;
        BoundedCopy(step.AltitudeText, "FL370", sizeof step.AltitudeText);
    }

    int stepPlace = -1;
};

TEST_F(CrzPageTest, the_screen_outside_the_cruise)
{
    EXPECT_EQ(Line(0), "           CRZ          |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Text(1), "ACT MODE   UTC DEST EFOB");
    // 14:25 is the predicted time at EGLL, the end waypoint, and 8.4 the destination fuel.
    EXPECT_EQ(Line(2), "SELECTED  14:25      8.4|CCCCCCCCWWGGGGGWWWWWGGGG");
    EXPECT_EQ(Text(3).substr(0, 2), "CI");
    EXPECT_EQ(Text(5), "MANAGED                 ");
    EXPECT_EQ(Line(6).substr(0, 4), " .82");
    EXPECT_EQ(Line(6).substr(25, 4), "Wccc");
    EXPECT_EQ(Text(7), " PRESEL   DES CABIN RATE");
    EXPECT_EQ(Line(8), "*[ ]           -350FT/MN|AAAAWWWWWWWWWWWCCCCwwwww");
    EXPECT_EQ(Line(10), "              STEP ALTS>|WWWWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Text(11), "PREV               NEXT ");
    EXPECT_EQ(Text(12), "<PHASE            PHASE>");
}

TEST_F(CrzPageTest, speed_entries_outside_the_cruise_and_the_preselection_mark)
{
    // Entries are still taken in the climb, phase 3, unlike on the CLB page, and are refused from
    // the cruise on. A Mach is stored in thousandths, .80 as 800, and 3L clears only the flag. 360
    // is refused although phase 0 accepts entries.
    const struct
    {
        int phase;
        const char* entry;
        int key;
        FmcPresetEntry stored;
    } cases[] = {
        {1, "280", k4L, {true, 280}}, {3, ".80", k4L, {true, 800}}, {8, "", k3L, {false, 310}},
        {0, "360", k4L, {true, 310}}, {4, "280", k4L, {true, 310}}, {4, "", k3L, {true, 310}},
        {6, "280", k4L, {true, 310}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.phase << " " << c.entry);
        active->FmsPhase = c.phase;
        // 310 is entered by no case, so finding it with the flag set shows that the entry was not
        // taken.
        active->PreselectedCruiseSpeed = {true, 310};
        Enter(c.entry, c.key);
        EXPECT_EQ(active->PreselectedCruiseSpeed.entered, c.stored.entered);
        EXPECT_EQ(active->PreselectedCruiseSpeed.value, c.stored.value);
    }
    active->FmsPhase = 1;
    Enter(".79", k4L);
    EXPECT_EQ(Line(8).substr(0, 4), ".79 ");
    EXPECT_EQ(Line(8).substr(25, 3), "GGG");
    EXPECT_EQ(Line(6).substr(0, 4), "*.82");
    EXPECT_EQ(Line(6).substr(25, 1), "A");

    // The preselection of .79 stays stored in the cruise; only its mark and its field disappear.
    // The hook below then clears the flag and leaves the 790.
    active->FmsPhase = 4;
    Step();
    EXPECT_EQ(Line(6).substr(0, 4), " .82") << "no mark in the cruise";
    EXPECT_EQ(Text(8).substr(0, 4), "    ") << "no PRESEL in the cruise";
    manager->ClearCruisePreselectedSpeed();
    EXPECT_FALSE(active->PreselectedCruiseSpeed.entered);
    EXPECT_EQ(active->PreselectedCruiseSpeed.value, 790);
}

TEST_F(CrzPageTest, two_presses_of_6l_in_the_cruise_activate_the_approach_phase)
{
    active->FmsPhase = 4;
    Step();
    EXPECT_EQ(Line(0).substr(25, 24), std::string(24, 'g'));
    EXPECT_EQ(Line(11), "ACTIVATE           NEXT |ccccccccwwwwwwwwwwwwwwww");
    EXPECT_EQ(Text(12), "{APPR PHASE       PHASE>");
    PressKey(k6L);
    EXPECT_EQ(Text(12).substr(0, 19), "*CONFIRM APPR PHASE");
    EXPECT_EQ(Line(12).substr(25, 19), std::string(19, 'A'));
    // Unlike the CLB page, this one ignores 6R while armed, so an armed confirmation ends by
    // leaving the page another way or by the second 6L.
    PressKey(k6R);
    EXPECT_EQ(Page(), CCrzPage::kPageId) << "NEXT PHASE does nothing while armed";

    // Leaving the page in between disarms the confirmation.
    Leave(CCrzPage::kPageId);
    EXPECT_EQ(Text(12).substr(0, 11), "{APPR PHASE");
    // The first press after coming back only arms again, so the request must still be down.
    PressKey(k6L);
    EXPECT_FALSE(active->ApproachActivationRequest);
    EXPECT_EQ(Page(), CCrzPage::kPageId);

    PressKey(k6L);
    EXPECT_TRUE(active->ApproachActivationRequest);
    EXPECT_EQ(Page(), CCrzPage::kApproachPageId);
}

// A step altitude in the cruise puts the page in a step mode, where 6L is PREV PHASE again instead
// of ACTIVATE. One entry on any line tried here selects the mode, but only the first line is
// drawn.
TEST_F(CrzPageTest, a_step_in_the_cruise_shows_its_place_time_and_distance)
{
    active->FmsPhase = 4;
    SetStep(1, stepPlace);
    Step();
    EXPECT_EQ(manager->GetCurrentPageId(), CCrzPage::kPageId);
    EXPECT_EQ(Text(12), "<PHASE            PHASE>") << "a step elsewhere still selects the step mode";
    EXPECT_EQ(Text(3), "CI                      ") << "only the first step line is shown";

    SetStep(0, stepPlace);
    Step();
    EXPECT_EQ(Line(3), "CI             AT HON   |wwwwwwwwwwwwwwwwwwcccwww");
    EXPECT_EQ(Line(4).substr(11, 13), "STEP TO FL370");
    EXPECT_EQ(Line(4).substr(36, 13), "wwwwwwwWCCCCC");
    EXPECT_EQ(Text(5), "MANAGED     UTC    DIST ");
    EXPECT_EQ(Line(6).substr(12, 10), "13:07  123");
    EXPECT_EQ(Line(6).substr(37, 10), "gggggggggg");

    // The key is set directly and stepped by hand, since the CLB page is visible for a single
    // step: the phase is still cruise, so that page hands over to CRZ on the next one. A full key
    // press could step past it. The key is released at the end.
    Keys().keyCode = k6L;
    Step();
    EXPECT_EQ(Page(), CCrzPage::kClimbPageId) << "PREV PHASE in the step mode";
    Step();
    EXPECT_EQ(Page(), CCrzPage::kPageId) << "which hands the cruise back";
    Keys().keyCode = 0;
}

TEST_F(CrzPageTest, a_step_whose_place_left_the_plan_shows_no_step_block)
{
    active->FmsPhase = 4;
    // An id that matches none of the three waypoints. The place cannot be found, so the block
    // stays hidden, yet the entry still selects the step mode and 6L remains PREV PHASE.
    SetStep(0, stepPlace + 1000);
    Step();
    EXPECT_EQ(Text(3), "CI                      ");
    EXPECT_EQ(Text(4).substr(11, 13), std::string(13, ' '));
    EXPECT_EQ(Text(12), "<PHASE            PHASE>");
}

TEST_F(CrzPageTest, each_copy_hands_over_to_its_own_plans_pages)
{
    // Each row gives the phase, the key or 0 for none, and the page expected from the active and
    // from the SEC copy. Phase 5 hands over to the descent page without a key.
    CheckHandOvers({{5, 0, 21, 93},     // DESCENT
                    {1, k6R, 21, 93},   // NEXT PHASE
                    {4, k6R, 21, 93},   // NEXT PHASE, approach not armed
                    {1, k6L, 19, 91},   // PREV PHASE
                    {4, k5R, 51, 101}}, // STEP ALTS
                   CCrzPage::kPageId, CCrzPage::kSecPageId);
}

TEST_F(CrzPageTest, the_sec_copy_never_shows_activate_nor_arms_the_approach)
{
    // Set in the secondary plan, the one this copy reads. The same phase in the active plan would
    // offer ACTIVATE at 6L.
    secondary->FmsPhase = 4;
    Show(CCrzPage::kSecPageId);
    EXPECT_EQ(Text(0), "         SEC CRZ        ");
    EXPECT_EQ(Text(7), std::string(24, ' ')) << "no DES CABIN RATE on the SEC copy";
    // One press more than an activation takes, so neither arming nor a late activation can go
    // unnoticed, in either plan.
    for (int press = 0; press < 3; ++press) {
        PressKey(k6L);
        EXPECT_EQ(Page(), CCrzPage::kSecPageId);
        EXPECT_EQ(Text(11).substr(0, 8), "        ");
        EXPECT_EQ(Text(12).substr(0, 18), std::string(18, ' '));
    }
    EXPECT_FALSE(secondary->ApproachActivationRequest);
    EXPECT_FALSE(active->ApproachActivationRequest);
}

TEST_F(CrzPageTest, the_cost_index_is_the_only_entry)
{
    Enter("75", k1L + 1);
    EXPECT_EQ(active->CostIndex.value, 75);
    EXPECT_EQ(Text(4).substr(0, 3), " 75");
    manager->ResetAllPages();
    EXPECT_EQ(active->CostIndex.value, 0) << "the CLB page's reset";
}

} // namespace
