// PERF GO AROUND through the page manager.
#include "mcdu/pages/CPerfGaPage.h"
#include "McduPerfPageFixture.h"
#include "core/Units.h"

namespace {

constexpr int k5L = k1L + 4;
constexpr int k5R = k1R + 4;
// The page that PERF shows in phase 6; 94 is its counterpart for the secondary plan.
constexpr int kApproachPage = 22;

// Both plans start in phase 6, the approach, and a test sets phase 7 for go-around. Active and
// secondary plan get the same data, so a difference between the two pages comes from the page and
// not from its input.
class PerfGaPageTest : public McduPerfPageFixture
{
protected:
    void SetUp() override
    {
        McduPerfPageFixture::SetUp();
        for (FmcSharedData* d : {active.get(), secondary.get()}) {
            d->FmsPhase = 6;
            d->FromToAccepted = true;
            // The two elevations differ to show which one sets the lower limit. The default of
            // 1500 ft is below 2000 + 400 = 2400 ft and is raised to that; measured from the
            // origin at 0 it would stay 1500.
            d->DestinationElevation = 2000.0 * Units::kFootLegacy;
            d->OriginElevation = 0.0;
        }
        record->autoflight.fcuAltitude = 20.0; // a take-off cap; none in go-around
        manager->ResetAllPages();
        Show(CPerfGaPage::kPageId);
    }
    // The step of a key press alone: in go-around PERF APPR hands back at the next step.
    void PressAndHold(int key)
    {
        // The key code stays set and one step runs, so the caller can read the page id before the
        // next step changes it. A test that goes on afterwards has to clear the code.
        Keys().keyCode = key;
        Step();
    }
    const AccelAltitudes& Alts() const { return active->GoAroundAccelAlts; }
};

TEST_F(PerfGaPageTest, outside_go_around_the_page_shows_prev_phase_only)
{
    // The small surplus keeps the speed from landing just under 210 kt when it is converted back,
    // which a display that truncates would show as 209.
    active->CharacteristicSpeeds[2].greenDot = 210.0 * Units::kKnotLegacy + 0.001;
    Step();
    EXPECT_EQ(Line(0), "        GO AROUND       |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Text(1), "       FLP RETR         ");
    EXPECT_EQ(Text(6), "       O 210            ");
    // Index 34 is the colour of column 9, where the digits of 210 begin.
    EXPECT_EQ(Line(6).substr(34, 3), "GGG");
    EXPECT_EQ(Text(9), "THR RED/ACC  ENG OUT ACC");
    // The go-around altitudes are limited from the destination's elevation.
    EXPECT_EQ(Text(10), "2400/2400           2400");
    EXPECT_EQ(Text(11), "PREV                    ");
    EXPECT_EQ(Text(12), "<PHASE                  ");
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), CPerfGaPage::kPageId) << "no NEXT PHASE";
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), kApproachPage);

    Show(CPerfGaPage::kSecPageId);
    EXPECT_EQ(Text(0), "      SEC GO AROUND     ");
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), 94);
}

TEST_F(PerfGaPageTest, two_6l_presses_in_go_around_activate_the_approach_phase_again)
{
    // Phase 7 makes this page the one of the current phase: the title turns green and 6L offers
    // the activation instead of the previous phase.
    active->FmsPhase = 7;
    Step();
    EXPECT_EQ(Line(0).substr(25), std::string(24, 'g'));
    EXPECT_EQ(Line(11).substr(0, 8), "ACTIVATE");
    EXPECT_EQ(Text(12), "{APPR PHASE       PHASE>");
    PressKey(k6L);
    EXPECT_EQ(Line(12), "*CONFIRM APPR PHASE     |AAAAAAAAAAAAAAAAAAAWWWWW")
        << "the confirmation stands alone";
    EXPECT_FALSE(active->ApproachActivationRequest);

    // Leaving in between disarms.
    Show(kTop);
    Show(CPerfGaPage::kPageId);
    EXPECT_EQ(Text(12), "{APPR PHASE       PHASE>");
    PressKey(k6L);
    // A plain PressKey would run on until PERF APPR, still in phase 7, has handed back, and the
    // page id would no longer be 22.
    PressAndHold(k6L);
    EXPECT_TRUE(active->ApproachActivationRequest);
    EXPECT_EQ(manager->GetCurrentPageId(), kApproachPage);
}

TEST_F(PerfGaPageTest, clr_at_5l_restores_1500_ft_raised_above_the_destination)
{
    // One entry with a slash fills both altitudes and marks them as entered. CLR drops the marks
    // and brings back the default of 1500 ft, which the limit lifts to 2400.
    Enter("3000/4000", k5L);
    EXPECT_NEAR(Feet(Alts().ThrRed), 3000.0, 1e-6);
    EXPECT_NEAR(Feet(Alts().AccAlt), 4000.0, 1e-6);
    EXPECT_TRUE(Alts().ThrRedEntered);
    Enter("CLR", k5L);
    EXPECT_NEAR(Feet(Alts().ThrRed), 2400.0, 1e-6);
    EXPECT_NEAR(Feet(Alts().AccAlt), 2400.0, 1e-6);
    EXPECT_FALSE(Alts().ThrRedEntered);
    EXPECT_FALSE(Alts().AccAltEntered);
    EXPECT_EQ(Line(10).substr(25, 9), "ccccccccc") << "small: not entered";
    EXPECT_FALSE(active->TakeOffAccelAlts.ThrRedEntered) << "the take-off altitudes stay";

    // The engine-out altitude has its own key and shows in columns 20-23, with its colours from
    // index 45.
    Enter("5000", k5R);
    EXPECT_NEAR(Feet(Alts().EoAcc), 5000.0, 1e-6);
    EXPECT_EQ(Line(10).substr(20, 4), "5000");
    EXPECT_EQ(Line(10).substr(45, 4), "CCCC");
}

TEST_F(PerfGaPageTest, the_sec_copy_offers_no_activation_and_is_reset_with_the_sec_pages)
{
    // Phase 7 is set in the secondary plan, the one this page reads, so the missing prompt is due
    // to the SEC page itself and not to the phase.
    secondary->FmsPhase = 7;
    Show(CPerfGaPage::kSecPageId);
    EXPECT_EQ(Text(11).substr(0, 8), "        ");
    EXPECT_EQ(Text(12).substr(0, 18), std::string(18, ' '));
    EXPECT_EQ(Text(12).substr(18), "PHASE>");
    PressKey(k6L);
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), CPerfGaPage::kSecPageId);
    EXPECT_FALSE(secondary->ApproachActivationRequest);
    EXPECT_FALSE(active->ApproachActivationRequest);
    PressAndHold(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), 94);

    // PressAndHold left 6R in the key record; it is cleared before more steps run.
    Keys().keyCode = 0;
    Show(CPerfGaPage::kSecPageId);
    Enter("4000", k5L);
    EXPECT_TRUE(secondary->GoAroundAccelAlts.ThrRedEntered);
    EXPECT_FALSE(Alts().ThrRedEntered);
    EXPECT_EQ(Text(10).substr(13), std::string(11, ' ')) << "ENG OUT ACC blanked";
    manager->ResetSecPages();
    EXPECT_FALSE(secondary->GoAroundAccelAlts.ThrRedEntered);
    // Read straight after the reset, with no step between: this is the bare default of 1500 ft,
    // not yet raised to 2400 for the destination.
    EXPECT_NEAR(Feet(secondary->GoAroundAccelAlts.ThrRed), 1500.0, 1e-6);
}

} // namespace
