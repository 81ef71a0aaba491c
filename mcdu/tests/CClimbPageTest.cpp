// PERF CLB and its SEC copy, through the page manager, with the real
// performance manager bound to the active plan.
#include "mcdu/pages/CClimbPage.h"
#include "McduPerfPageFixture.h"
#include "core/CAtmosphere.h"
#include "core/Units.h"

#include <cstdio>

namespace {

// Line select keys on one side are numbered consecutively, so the second key is one past the first
// and the fifth right key is k1R + 4.
constexpr int k2L = k1L + 1;
constexpr int k4L = k1L + 3;
constexpr int k5R = k1R + 4;
// Kept in feet because the PRED TO table compares against feet; SetUp converts it to metres for
// the shared data.
constexpr int kCruiseLevelFt = 35000;

// Each test writes inputs into the shared data of the active or secondary plan, steps the manager
// so that the page reads them, then checks both the screen and the stored values. Line(n) holds 24
// characters of text, a bar and 24 attribute letters, so the letter for screen column c is at
// index 25 + c. Text(n) is compared as the text part alone.
class ClimbPageTest : public McduPerfPageFixture
{
protected:
    // Order matters: the performance manager is bound first, then both plans are filled, and only
    // then is the page shown. On entry the page copies the FCU altitude into an unset PRED TO, so
    // FcuAltitude must already hold its value when Show runs.
    void SetUp() override
    {
        McduPerfPageFixture::SetUp();
        ASSERT_TRUE(performance->Initialise(PerformanceInitRecord{route.get(), &active->Perf, active.get()}));
        // An engine type for which the page offers DERATE; the derate test switches to 3 to see
        // the field vanish.
        record->options.engineType = 0;
        for (FmcSharedData* d : {active.get(), secondary.get()}) {
            // The FCU altitude is in hundreds of feet while the other altitudes are in metres: 250
            // becomes a PRED TO of 25000 ft, shown as FL250.
            d->FcuAltitude = 250;
            d->PerfCruiseAltitude = kCruiseLevelFt * Units::kFootLegacy;
            d->OriginElevation = 100.0;
            d->TakeOffWeight = 200000.0;
            d->CurrentUtc = 12 * 3600;
            // The two managed speeds differ on purpose, 300 kt against 430 kt, so a page or
            // prediction that reads the wrong one fails the checks.
            d->ManagedClimbCas = 300.0 * Units::kKnotLegacy;
            d->ManagedClimbSpeed = 430.0 * Units::kKnotLegacy; // the TAS at the crossover altitude
            d->ManagedClimbMach = 0.785;
        }
        manager->ResetAllPages();
        Show(CClimbPage::kPageId);
    }
    // PRED TO is stored in metres; dividing by the foot factor allows the tests to compare in
    // feet.
    double PredToFeet() const { return active->ClimbPredToAltitude / Units::kFootLegacy; }
};

TEST_F(ClimbPageTest, the_screen_before_take_off)
{
    EXPECT_EQ(Line(0), "           CLB          |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(1), "ACT MODE                |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(2).substr(0, 8), "SELECTED");
    // Index 25 is the first attribute letter, so these eight letters belong to columns 0 to 7, the
    // word SELECTED.
    EXPECT_EQ(Line(2).substr(25, 8), "CCCCCCCC");
    EXPECT_EQ(Text(3).substr(0, 2), "CI");
    EXPECT_EQ(Text(4).substr(11, 13), "PRED TO FL250") << "entered at the FCU altitude";
    // Index 36 is column 11, where PRED TO starts: eight letters for the label with its blank,
    // then five for FL250.
    EXPECT_EQ(Line(4).substr(36, 13), "WWWWWWWWGGGGG") << "the blank between is the label block's";
    EXPECT_EQ(Text(5), "MANAGED    UTC      DIST");
    // The managed Mach of 0.785 must show as .78, cut to two digits and not rounded up to .79.
    EXPECT_EQ(Text(6).substr(0, 8), " 300/.78") << "the managed CAS, not the TAS";
    EXPECT_EQ(Line(6).substr(25, 8), "Wccccccc");
    EXPECT_EQ(Text(7).substr(0, 7), " PRESEL");
    EXPECT_EQ(Text(8).substr(0, 4), "*[ ]");
    EXPECT_EQ(Text(9), "                 DERATE ");
    EXPECT_EQ(Text(10), "                   [ ]* ") << "no EXPEDIATE before the take-off phase";
    EXPECT_EQ(Line(10).substr(44, 4), "AAAA");
    EXPECT_EQ(Text(11), "PREV               NEXT ");
    EXPECT_EQ(Text(12), "<PHASE            PHASE>");
}

TEST_F(ClimbPageTest, in_the_climb_the_fcu_selected_speed_shows_and_expedite_is_offered)
{
    active->FmsPhase = 3;
    // The half knot tells the display from the prediction: the screen shows 280, while the
    // prediction must still use 280.5.
    active->FmsInputs.fcuSelectedSpeed = static_cast<float>(280.5 * Units::kKnotLegacy);
    active->FmsInputs.fcuMachTarget = 0.765f;
    // A preselection is left in place to prove that the climb ignores it: neither the speed shown
    // nor the predicted one may become 250, and row 6 carries no cancel mark.
    active->PreselectedSpeed = {true, 250};
    Step();
    EXPECT_EQ(Line(0).substr(25, 24), std::string(24, 'g'));
    EXPECT_EQ(Text(7).substr(0, 9), " SELECTED");
    EXPECT_EQ(Text(8).substr(0, 8), "280 /.76");
    EXPECT_EQ(Line(8).substr(25, 8), "cccWcccc");
    EXPECT_EQ(Text(10).substr(0, 9), "EXPEDIATE");
    EXPECT_EQ(Text(6).substr(0, 1), " ") << "no preselection mark in the climb";
    // The FCU speed passes through a float, which near 144 m/s resolves only about 0.000015, so
    // this tolerance is wider than that of the tests that stay in double.
    EXPECT_NEAR(active->ClimbPredSelected.targetSpeed, 280.5 * Units::kKnotLegacy, 1e-4);

    active->SpeedModeManaged = true;
    Step();
    EXPECT_EQ(Text(2).substr(0, 8), "MANAGED ");
    EXPECT_EQ(Text(8).substr(0, 8), "        ") << "no selected speed in managed mode";
}

TEST_F(ClimbPageTest, pred_to_is_limited_to_the_cruise_altitude)
{
    // The cases run in order on one PRED TO value. FL390 is cut to the 35000 ft cruise level
    // without a message, and a bare 120 means 12000 ft. The last two are refused, so they must
    // still find the 12000 ft left by the case before them; moving them changes the expected
    // figures.
    const struct
    {
        const char* entry;
        int feet;
        bool refused;
    } cases[] = {{"FL390", kCruiseLevelFt, false},
                 {"FL100", 10000, false},
                 {"120", 12000, false},
                 {"FL030", 12000, true},
                 {"FL1A0", 12000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // Clears the request of the previous case, so that a refusal found below belongs to this
        // entry.
        active->MessageRequest[0] = {};
        Enter(c.entry, k2R);
        EXPECT_NEAR(PredToFeet(), c.feet, 0.01);
        const FmcMessageRequest& request = active->MessageRequest[0];
        // A refusal may be reported as a format error, a range error or a pending message, and the
        // test accepts whichever comes.
        EXPECT_EQ(request.formatError || request.entryOutOfRange || active->MessageSlot[0].pending,
                  c.refused);
    }
    // With a cruise altitude of -100 m the upper limit itself is negative: FL100 is first cut to
    // -100 and then has to be raised to 0.
    active->PerfCruiseAltitude = -100.0;
    Enter("FL100", k2R);
    EXPECT_EQ(active->ClimbPredToAltitude, 0.0) << "never below 0";

    // Zero stands for an unset PRED TO. Leave goes off the page and back, which runs the entry
    // step again. The cruise altitude is still -100 m here, so the 25000 ft also shows that the
    // value taken from the FCU is not cut to the cruise altitude.
    active->ClimbPredToAltitude = 0.0;
    Leave(CClimbPage::kPageId);
    EXPECT_NEAR(PredToFeet(), 25000.0, 0.01) << "an unset PRED TO takes the FCU altitude on entry";
    // Were the FCU altitude copied at every entry, PRED TO would now read 30000 ft.
    active->FcuAltitude = 300;
    Leave(CClimbPage::kPageId);
    EXPECT_NEAR(PredToFeet(), 25000.0, 0.01) << "a set one is kept";
}

TEST_F(ClimbPageTest, speed_entries_are_taken_before_the_climb_only)
{
    // Knots are stored as entered and a Mach number in thousandths, so .78 becomes 780. Key 3L
    // cancels by clearing the entered flag alone, which is why the value 300 survives it. In
    // phases 3 and 5 neither an entry nor a cancellation changes anything.
    const struct
    {
        int phase;
        const char* entry;
        int key;
        FmcPresetEntry stored;
    } cases[] = {
        {1, "250", k4L, {true, 250}}, {2, ".78", k4L, {true, 780}}, {8, "99", k4L, {true, 300}},
        {1, "351", k4L, {true, 300}}, {1, ".30", k4L, {true, 300}}, {0, "", k3L, {false, 300}},
        {3, "250", k4L, {true, 300}}, {3, "", k3L, {true, 300}},    {5, "250", k4L, {true, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.phase << " " << c.entry);
        active->FmsPhase = c.phase;
        // Each case starts from 300, a value that no case enters, so finding 300 with the flag
        // still set means that the entry was not taken.
        active->PreselectedSpeed = {true, 300};
        Enter(c.entry, c.key);
        EXPECT_EQ(active->PreselectedSpeed.entered, c.stored.entered);
        EXPECT_EQ(active->PreselectedSpeed.value, c.stored.value);
    }
    active->FmsPhase = 1;
    Enter("270", k4L);
    EXPECT_EQ(Text(8).substr(0, 4), "270 ");
    EXPECT_EQ(Line(8).substr(25, 3), "GGG");
    EXPECT_EQ(Line(6).substr(0, 1), "*") << "a preselection can be cancelled at 3L";
    EXPECT_EQ(Line(6).substr(25, 1), "A");
}

// A Mach preselection has no fixed CAS, so the prediction speed depends on PRED TO and must follow
// when either of them changes.
TEST_F(ClimbPageTest, a_preselected_mach_predicts_at_its_cas_at_the_pred_to_altitude)
{
    const CAtmosphere atmosphere;
    Enter(".78", k4L);
    Step();
    const double altitude = 25000.0 * Units::kFootLegacy;
    const double cas = atmosphere.CasFromTas(atmosphere.TasFromMach(0.78, altitude), altitude);
    EXPECT_NEAR(active->ClimbPredSelected.targetSpeed, cas, 1e-9);
    // Catches the stored 780 being read as knots, which would give 780 x 0.5144 = 401 m/s. The
    // limit of 170 m/s is about 330 kt.
    EXPECT_LT(active->ClimbPredSelected.targetSpeed, 170.0) << "about 300 kt, not 401 m/s";

    // Only the altitude changes here. The same Mach is a higher CAS at 10000 ft, so a speed kept
    // from 25000 ft would fail.
    Enter("FL100", k2R);
    Step();
    const double lower = 10000.0 * Units::kFootLegacy;
    EXPECT_NEAR(active->ClimbPredSelected.targetSpeed,
                atmosphere.CasFromTas(atmosphere.TasFromMach(0.78, lower), lower), 1e-9);

    // An entry in knots is already a CAS and needs no altitude, hence the much tighter tolerance.
    // Cancelling it at 3L brings the prediction speed back to 0.
    Enter("250", k4L);
    EXPECT_NEAR(active->ClimbPredSelected.targetSpeed, 250.0 * Units::kKnotLegacy, 1e-12);
    PressKey(k3L);
    EXPECT_EQ(active->ClimbPredSelected.targetSpeed, 0.0);
}

// The line of a prediction as the page draws it: UTC at column 11, NM at column 20.
std::string PredictionText(const PerfPrediction& p)
{
    // A time past midnight wraps to the next day: 90000 s leaves 3600 s and prints as 0100.
    const int seconds = p.utc % 86400;
    char text[32];
    // Four digits and five blanks put the distance at column 20. The blank flag keeps one leading
    // space, so 45 prints as " 45" but 123 as " 123", four characters. The callers compare twelve
    // characters, which therefore fit only distances below 100 NM. The cast drops the fraction, so
    // 45.9 NM shows as 45.
    std::snprintf(text, sizeof text, "%02d%02d     % 3d", seconds / 3600, seconds / 60 % 60,
                  static_cast<int>(p.distance * Units::kNmPerMetreLegacy));
    return text;
}

TEST_F(ClimbPageTest, predictions_refresh_in_turn_and_show_by_speed_mode)
{
    active->SpeedModeManaged = true;
    // The predictions take turns, so several steps pass before the managed one is read.
    Step(3);
    double distance = 0.0;
    int time = 0;
    // The expected figures come straight from the performance manager, given the same altitude and
    // CAS. The time it returns counts from now, so it is added to the 12:00 of SetUp: 900 s would
    // give 12:15. A failed call leaves nothing to compare with, hence the assertion.
    ASSERT_TRUE(performance->PredictToAltitude(25000.0 * Units::kFootLegacy, 300.0 * Units::kKnotLegacy,
                                               distance, time));
    EXPECT_EQ(active->ClimbPredManaged.targetSpeed, 300.0 * Units::kKnotLegacy) << "the managed CAS";
    EXPECT_NEAR(active->ClimbPredManaged.distance, distance, 1e-6);
    EXPECT_EQ(active->ClimbPredManaged.utc, 12 * 3600 + time);
    EXPECT_EQ(Text(6).substr(11, 12), PredictionText(active->ClimbPredManaged));
    EXPECT_EQ(Line(6).substr(36, 12), "ccccWWWWWccc");
    EXPECT_EQ(Text(10).substr(11, 4), "    ") << "the expedite speed is not set";

    active->SpeedModeManaged = false;
    Enter("280", k4L);
    Step(3);
    // Without a real time in the prediction, the text comparison below would prove little.
    ASSERT_GT(active->ClimbPredSelected.utc, 0);
    EXPECT_EQ(Text(8).substr(11, 12), PredictionText(active->ClimbPredSelected));
    EXPECT_EQ(Text(6).substr(11, 4), "    ") << "managed line hidden in selected mode";

    // Losing the predictions blanks the time and distance of the selected line, but the whole of
    // the managed line, its speed included.
    active->PredictionsUnavailable = true;
    Step();
    EXPECT_EQ(Text(8).substr(11, 13), std::string(13, ' '));
    EXPECT_EQ(Text(6), std::string(24, ' ')) << "no managed speed either";
}

// The first press of 6L only arms and changes the prompt; the second raises the request and opens
// the approach page. The request flag is checked after each press so that an early activation is
// caught.
TEST_F(ClimbPageTest, two_presses_of_6l_in_the_climb_activate_the_approach_phase)
{
    active->FmsPhase = 3;
    Step();
    EXPECT_EQ(Text(11).substr(0, 8), "ACTIVATE");
    EXPECT_EQ(Text(12), "{APPR PHASE       PHASE>");
    PressKey(k6L);
    EXPECT_EQ(Page(), CClimbPage::kPageId);
    EXPECT_EQ(Text(12), "*CONFIRM APPR PHASE     ") << "NEXT PHASE removed";
    EXPECT_EQ(Line(12).substr(25, 19), std::string(19, 'A'));
    EXPECT_EQ(Text(11), "ACTIVATE                ");
    EXPECT_FALSE(active->ApproachActivationRequest);

    // Leaving the page in between disarms the confirmation.
    Leave(CClimbPage::kPageId);
    EXPECT_EQ(Text(12).substr(0, 11), "{APPR PHASE");
    // Had the armed state survived leaving the page, this single press would already activate the
    // approach.
    PressKey(k6L);
    EXPECT_FALSE(active->ApproachActivationRequest);
    EXPECT_EQ(Page(), CClimbPage::kPageId);

    PressKey(k6L);
    EXPECT_TRUE(active->ApproachActivationRequest);
    EXPECT_EQ(Page(), CClimbPage::kApproachPageId);
}

// Arming hides the NEXT PHASE prompt but leaves its key working, unlike the CRZ page, where 6R
// does nothing while armed.
TEST_F(ClimbPageTest, next_phase_goes_to_crz_even_while_the_approach_is_armed)
{
    active->FmsPhase = 3;
    Step();
    PressKey(k6L);
    PressKey(k6R);
    EXPECT_EQ(Page(), CClimbPage::kCruisePageId);
    EXPECT_FALSE(active->ApproachActivationRequest);
}

TEST_F(ClimbPageTest, the_sec_copy_never_shows_activate_nor_arms_the_approach)
{
    // The phase is set in the secondary plan, since that is the plan the SEC page reads. In the
    // active plan the same phase would offer ACTIVATE.
    secondary->FmsPhase = 3;
    Show(CClimbPage::kSecPageId);
    EXPECT_EQ(Text(0), "         SEC CLB        ");
    EXPECT_EQ(Text(11), "                   NEXT ");
    EXPECT_EQ(Text(12), "                  PHASE>");
    EXPECT_EQ(Text(4).substr(11, 13), std::string(13, ' ')) << "no PRED TO on the SEC copy";
    EXPECT_EQ(Text(5), std::string(24, ' '));
    // Two presses would be enough to activate on the active page; the third shows that nothing is
    // armed later either.
    for (int press = 0; press < 3; ++press) {
        PressKey(k6L);
        EXPECT_EQ(Page(), CClimbPage::kSecPageId);
        EXPECT_EQ(Text(11).substr(0, 8), "        ");
        EXPECT_EQ(Text(12).substr(0, 18), std::string(18, ' '));
    }
    EXPECT_FALSE(secondary->ApproachActivationRequest);
    EXPECT_FALSE(active->ApproachActivationRequest);

    const double before = secondary->ClimbPredToAltitude;
    Type("FL100");
    PressKey(k2R);
    EXPECT_EQ(secondary->ClimbPredToAltitude, before) << "PRED TO is not taken on the SEC copy";
}

TEST_F(ClimbPageTest, each_copy_hands_over_to_its_own_plans_pages)
{
    // Each row gives the flight phase, the key, and the page expected from the active and from the
    // SEC copy. Key 0 means no press: phase 4 alone hands over to the cruise page.
    CheckHandOvers({{4, 0, 20, 92},   // CRUISE
                    {1, k6R, 20, 92}, // NEXT PHASE
                    {3, k6R, 20, 92},
                    {1, k6L, 18, 90}}, // PREV PHASE
                   CClimbPage::kPageId, CClimbPage::kSecPageId);
}

TEST_F(ClimbPageTest, derate_entries_and_d2_over_d1)
{
    // The flags carry over from case to case. D3 must leave the D2 set just before it, and the
    // empty entry must leave the field as CLR left it, so the order is part of the test.
    const struct
    {
        const char* entry;
        bool d1;
        bool d2;
        const char* shown;
    } cases[] = {{"D1", true, false, " D1 "},
                 {"D2", false, true, " D2 "},
                 {"D3", false, true, " D2 "},
                 {"CLR", false, false, "[ ]*"},
                 {"", false, false, "[ ]*"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Enter(c.entry, k5R);
        EXPECT_EQ(active->DerateD1, c.d1);
        EXPECT_EQ(active->DerateD2, c.d2);
        EXPECT_EQ(Text(10).substr(19, 4), c.shown);
    }
    // Both flags can be set in the shared data, and D2 is then the one shown.
    active->DerateD1 = active->DerateD2 = true;
    Step();
    EXPECT_EQ(Text(10).substr(19, 4), " D2 ");
    EXPECT_EQ(Line(10).substr(45, 2), "GG");

    // The change of engine type clears flags that were already set, and the field then takes no
    // entry either.
    record->options.engineType = 3;
    Step();
    EXPECT_FALSE(active->DerateD1);
    EXPECT_FALSE(active->DerateD2);
    EXPECT_EQ(Text(9), std::string(24, ' ')) << "no DERATE with a generic engine";
    Enter("D1", k5R);
    EXPECT_FALSE(active->DerateD1);
}

TEST_F(ClimbPageTest, cost_index_entry_reset_and_the_managers_hook)
{
    Enter("45", k2L);
    EXPECT_TRUE(active->CostIndex.entered);
    EXPECT_EQ(active->CostIndex.value, 45);
    EXPECT_EQ(Text(4).substr(0, 3), " 45");
    // Emptied so that the text found afterwards can only come from the refused 4A.
    help = {};
    Enter("4A", k2L);
    EXPECT_EQ(active->CostIndex.value, 45);
    EXPECT_NE(std::string(help.text), "");

    Enter("250", k4L);
    // The hook clears the entered flag and leaves the number, as cancelling at 3L does.
    manager->ClearClimbPreselectedSpeed();
    EXPECT_FALSE(active->PreselectedSpeed.entered);
    EXPECT_EQ(active->PreselectedSpeed.value, 250);

    Enter("250", k4L);
    // The reset sets the cost index from 45 to 0 but keeps its entered flag, so code that tests
    // the flag alone sees an entered cost index of 0.
    manager->ResetAllPages();
    EXPECT_FALSE(active->PreselectedSpeed.entered);
    EXPECT_EQ(active->CostIndex.value, 0);
    EXPECT_TRUE(active->CostIndex.entered) << "the valid byte is left";
}

} // namespace
