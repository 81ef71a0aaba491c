// PERF DES through the page manager, on the real performance manager.
#include "mcdu/pages/CDesPage.h"
#include "McduPerfPageFixture.h"
#include "core/CAtmosphere.h"
#include "core/Units.h"
#include "flightplan/tests/PlanBuilder.h"

namespace {

constexpr int k2L = k1L + 1;
// Ids of the active pages; the tests write their SEC counterparts as 92, 94 and 95.
constexpr int kCruisePage = 20;
constexpr int kApproachPage = 22;
constexpr int kGoAroundPage = 73;

// Starts each test in phase 4, before the descent, with the same data in the active and the
// secondary plan. Tests that need the descent set phase 5 themselves.
class DesPageTest : public McduPerfPageFixture
{
protected:
    void SetUp() override
    {
        McduPerfPageFixture::SetUp();
        for (FmcSharedData* d : {active.get(), secondary.get()}) {
            d->FmsPhase = 4;
            d->FcuAltitude = 350;
            d->DescentStartAltitude = 35000.0 * Units::kFootLegacy;
            d->SpeedModeManaged = true;
            // The added 0.01 keeps the speed just above 280 knots, so converting it back cannot
            // come out a shade below.
            d->ManagedDescentCas = 280.0 * Units::kKnotLegacy + 0.01;
            d->ManagedDescentMach = 0.78;
            // Appears on the screen in thousands with one decimal, as 12.3.
            d->DestinationEfob = 12345.0;
        }
        manager->ResetAllPages();
        // After the reset, which zeroes it (PERF CLB's).
        for (FmcSharedData* d : {active.get(), secondary.get()})
            d->CostIndex = {true, false, 30};
        // Shown last, so that the page opens on the values set above and not on those left by the
        // reset.
        Show(CDesPage::kPageId);
    }
    // Shows another page, so that the next Show counts as a fresh entry to PERF DES.
    void Leave() { Show(kTop); }
};

TEST_F(DesPageTest, the_screen_outside_the_descent)
{
    EXPECT_EQ(Line(0), "           DES          |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Text(1), "ACT MODE   UTC DEST EFOB");
    EXPECT_EQ(Line(2), "MANAGED             12.3|CCCCCCCWWWWWWWWWWWWWGGGG");
    EXPECT_EQ(Text(3), "CI                      ");
    EXPECT_EQ(Line(4), " 30        PRED TO FL350|CCCWWWWWWWWWWWWWWWWGGGGG")
        << "PRED TO starts at the FCU altitude";
    EXPECT_EQ(Text(5), "MANAGED    UTC      DIST");
    EXPECT_EQ(Line(6), " 280/.78                |WcccccccWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Text(7), std::string(24, ' ')) << "no SELECTED outside the descent";
    EXPECT_EQ(Text(10), std::string(24, ' ')) << "no EXPEDIATE in cruise";
    EXPECT_EQ(Text(11), "PREV               NEXT ");
    EXPECT_EQ(Text(12), "<PHASE            PHASE>");
}

TEST_F(DesPageTest, the_descent_shows_expedite_the_selected_speed_and_the_activation)
{
    active->FmsPhase = 5;
    active->SpeedModeManaged = false;
    active->FmsInputs.fcuSelectedSpeed =
        static_cast<float>(109.0 * Units::kKnotLegacy); // 108.99 kt after the conversions
    active->FmsInputs.fcuMachTarget = 0.785f;
    // The fields were changed directly in the block, so the page needs a step to redraw from them.
    Step();
    EXPECT_EQ(Line(0), "           DES          |gggggggggggggggggggggggg");
    EXPECT_EQ(Text(2).substr(0, 8), "SELECTED");
    EXPECT_EQ(Text(7), "  SELECTED              ");
    // The two values are shortened differently: 108.99 knots shows as 109, but Mach 0.785 shows as
    // .78 and not .79.
    EXPECT_EQ(Line(8), "109 /.78                |cccWccccWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Line(10), "EXPEDIATE               |wwwwwwwwwWWWWWWWWWWWWWWW");
    EXPECT_EQ(Line(11).substr(0, 8), "ACTIVATE");
    EXPECT_EQ(Line(12), "{APPR PHASE       PHASE>|CCCCCCCCCCCWWWWWWWWWWWWW");
}

TEST_F(DesPageTest, two_6l_presses_in_the_descent_activate_the_approach_phase)
{
    active->FmsPhase = 5;
    // The first press only arms the prompt: the page stays, 6L asks for confirmation and no
    // request is set yet.
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), CDesPage::kPageId);
    EXPECT_EQ(Line(11).substr(0, 8), "ACTIVATE");
    EXPECT_EQ(Line(12), "*CONFIRM APPR PHASE     |AAAAAAAAAAAAAAAAAAAWWWWW") << "NEXT PHASE goes while armed";
    EXPECT_FALSE(active->ApproachActivationRequest);

    // Leaving in between disarms.
    Leave();
    Show(CDesPage::kPageId);
    EXPECT_EQ(Text(12), "{APPR PHASE       PHASE>");
    // The press made before leaving no longer counts, so it takes two new ones to set the request
    // and move on to the approach page.
    PressKey(k6L);
    PressKey(k6L);
    EXPECT_TRUE(active->ApproachActivationRequest);
    EXPECT_EQ(manager->GetCurrentPageId(), kApproachPage);
}

TEST_F(DesPageTest, the_sec_copy_never_shows_activate_and_its_6l_is_prev_phase)
{
    // In this phase the active copy would offer APPR PHASE on 6L.
    secondary->FmsPhase = 5;
    Show(CDesPage::kSecPageId);
    EXPECT_EQ(Text(0), "         SEC DES        ");
    EXPECT_EQ(Text(11), "PREV               NEXT ");
    EXPECT_EQ(Text(12), "<PHASE            PHASE>");
    EXPECT_EQ(Text(4).substr(11), "             ") << "no PRED TO on the SEC copy";
    // SEC CRZ, which in the descent hands back to SEC DES once released.
    Keys().keyCode = k6L;
    // A single step with the key still down catches page 92 before the hand-back.
    Step();
    EXPECT_EQ(manager->GetCurrentPageId(), 92);
    Keys().keyCode = 0;
    Step(kScanSteps);
    // Both plans are checked, since a key on the SEC copy must not start the approach phase of
    // either.
    EXPECT_FALSE(secondary->ApproachActivationRequest);
    EXPECT_FALSE(active->ApproachActivationRequest);
}

TEST_F(DesPageTest, phase_prompts_and_hand_overs_keep_to_the_plan_of_the_copy)
{
    // The phase goes into both plans, and the same key is tried on both copies. Key 0 means no
    // press: the page must hand over by itself, as in phase 7, where PERF DES gives way to page 73
    // and its SEC copy to 95.
    struct Case
    {
        int phase;
        int key;
        int page;
        int secPage;
    };
    // 6L in phase 5 is left out because on the active copy it arms the approach activation instead
    // of changing the page.
    const Case cases[] = {
        {4, k6L, kCruisePage, 92}, {4, k6R, kApproachPage, 94}, {5, k6R, kApproachPage, 94},
        {6, 0, kApproachPage, 94}, {7, 0, kGoAroundPage, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " key " << c.key);
        active->FmsPhase = secondary->FmsPhase = c.phase;
        Show(CDesPage::kPageId);
        if (c.key != 0)
            PressKey(c.key);
        EXPECT_EQ(manager->GetCurrentPageId(), c.page);
        Show(CDesPage::kSecPageId);
        if (c.key != 0)
            PressKey(c.key);
        EXPECT_EQ(manager->GetCurrentPageId(), c.secPage);
    }
}

TEST_F(DesPageTest, a_speed_entry_becomes_the_pilot_descent_mach)
{
    CAtmosphere atmosphere;
    // The expected Mach comes from 280 knots CAS turned into TAS and then into Mach, both at 10000
    // metres. The two range checks below make sure the reference value itself is plausible.
    const double at10000 =
        atmosphere.MachFromTas(atmosphere.TasFromCas(280.0 * Units::kKnotLegacy, 10000.0), 10000.0);
    ASSERT_GT(at10000, 0.75);
    ASSERT_LT(at10000, 0.82);
    const struct
    {
        const char* entry;
        // Digits alone are knots and get converted; an entry with a leading point is a Mach number
        // and is stored as typed.
        double mach;
    } cases[] = {{"280", at10000}, {".78", 0.78}, {".40", 0.40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Enter(c.entry, k3L);
        EXPECT_NEAR(active->ManagedDescentMach, c.mach, 1e-9);
    }
}

TEST_F(DesPageTest, a_knots_entry_takes_its_mach_at_the_top_of_descent)
{
    ASSERT_TRUE(route->InitialiseRouteManagement(active.get(), &active->Perf));
    AppendWayPoint(*route, "EGCC", 53.35, -2.27, FIRST_WAYPOINT);
    const int tod = AppendWayPoint(*route, "T/D", 52.5, -1.5, TOD_WAYPOINT, POF_DESCENT);
    AppendWayPoint(*route, "EGLL", 51.47, -0.46, END_WAYPOINT);
    ASSERT_GE(tod, 0);
    // Slot 1 is the T/D, behind EGCC in slot 0. Its 6000 differs from the 10000 of the test above,
    // so a page that ignored the T/D altitude would store another Mach.
    route->GetWayPoint(1)->SetTgtAlt(6000.0);
    Enter("280", k3L);
    CAtmosphere atmosphere;
    EXPECT_NEAR(active->ManagedDescentMach,
                atmosphere.MachFromTas(atmosphere.TasFromCas(280.0 * Units::kKnotLegacy, 6000.0), 6000.0),
                1e-9);
}

TEST_F(DesPageTest, refused_and_descent_phase_entries_change_nothing)
{
    Enter(".78", k3L);
    ASSERT_NEAR(active->ManagedDescentMach, 0.78, 1e-9);
    const struct
    {
        const char* entry;
        int key;
        // Covers a speed too low, a Mach too high, a cost index above and below its range, and a
        // stray letter in each field.
        const char* message;
    } refused[] = {{"99", k3L, "ENTRY OUT OF RANGE"}, {".90", k3L, "ENTRY OUT OF RANGE"},
                   {"28A", k3L, "FORMAT ERROR"},      {"1200", k2L, "ENTRY OUT OF RANGE"},
                   {"-5", k2L, "ENTRY OUT OF RANGE"}, {"5X", k2L, "FORMAT ERROR"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.entry);
        // Without this, a message left by the case before could satisfy the next one.
        ForgetMessages();
        Enter(c.entry, c.key);
        // A refusal may arrive as a request flag or as text in the message slot, so the flags are
        // read first and the slot is the fallback.
        const std::string message = active->MessageRequest[0].formatError       ? "FORMAT ERROR"
                                    : active->MessageRequest[0].entryOutOfRange ? "ENTRY OUT OF RANGE"
                                                                                : active->MessageSlot[0].text;
        EXPECT_EQ(message, c.message);
        EXPECT_NE(std::string(help.text), "");
        EXPECT_NEAR(active->ManagedDescentMach, 0.78, 1e-9);
        EXPECT_EQ(active->CostIndex.value, 30);
    }

    // Mach .50 and cost index 77 are values the page takes before the descent, so only the phase
    // can be the reason they are ignored.
    active->FmsPhase = 5;
    Enter(".50", k3L);
    Enter("77", k2L);
    EXPECT_NEAR(active->ManagedDescentMach, 0.78, 1e-9) << "no speed entry in the descent";
    EXPECT_EQ(active->CostIndex.value, 30) << "no cost index entry in the descent";
}

TEST_F(DesPageTest, the_cost_index_is_stored_and_clr_gives_back_the_kept_one)
{
    active->CostIndex = {false, false, 0};
    Enter("77", k2L);
    EXPECT_TRUE(active->CostIndex.entered);
    EXPECT_EQ(active->CostIndex.value, 77);
    EXPECT_EQ(Text(4).substr(0, 3), " 77");

    // Only the flag is dropped and the value field still holds 77. CLR on 2L must then set the
    // flag again and keep that number.
    active->CostIndex.entered = false;
    Enter("CLR", k2L);
    EXPECT_TRUE(active->CostIndex.entered);
    EXPECT_EQ(active->CostIndex.value, 77);
}

TEST_F(DesPageTest, pred_to_takes_a_level_up_to_the_descent_start)
{
    // A level counts in hundreds of feet: FL120 is stored as 12000 feet in the internal unit.
    Enter("FL120", k2R);
    EXPECT_NEAR(active->DesPredToAltitude, 12000.0 * Units::kFootLegacy, 1e-6);
    EXPECT_EQ(Text(4).substr(19), "FL120");
    // 39000 feet lies above the descent start of 35000, so the entry is limited to the start, not
    // refused. The prefix FL may be left out.
    Enter("390", k2R);
    EXPECT_NEAR(active->DesPredToAltitude, active->DescentStartAltitude, 1e-9);
    // A malformed level raises the format error and leaves the limited value from the entry before
    // in place.
    Enter("FL5A", k2R);
    EXPECT_TRUE(active->MessageRequest[0].formatError);
    EXPECT_NEAR(active->DesPredToAltitude, active->DescentStartAltitude, 1e-9);
}

} // namespace
