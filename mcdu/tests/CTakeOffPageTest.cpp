// PERF TAKE OFF and its acceleration altitudes, through the page manager.
#include "mcdu/pages/CTakeOffPage.h"
#include "McduPerfPageFixture.h"
#include "core/Units.h"

#include <cstring>

namespace {

constexpr int k2L = k1L + 1;
constexpr int k5L = k1L + 4;
constexpr int k3R = k1R + 2;
constexpr int k5R = k1R + 4;

// Gives the active and the secondary plan the same accepted FROM/TO, elevation, transition
// altitude and runway, so that a test on either copy starts from the same figures. The blocks hold
// altitudes in metres, and the tests convert on the way in and out.
class TakeOffPageTest : public McduPerfPageFixture
{
protected:
    void SetUp() override
    {
        McduPerfPageFixture::SetUp();
        // The FCU altitude is held in hundreds of feet, so 400.0 is 40000 ft. It is one of the
        // upper limits for the altitudes at 5L.
        record->autoflight.fcuAltitude = 400.0; // FL400
        for (FmcSharedData* d : {active.get(), secondary.get()}) {
            d->FromTo.entered = true;
            d->FromToAccepted = true;
            d->OriginElevation = 2000.0 * Units::kFootLegacy;
            d->TransitionAltitude = 6000.0 * Units::kFootLegacy;
            BoundedCopy(d->TakeOffRunwayText, "24R", sizeof d->TakeOffRunwayText);
        }
        // The reset has to come after the plan data: it sets the default acceleration altitudes,
        // and these depend on the origin elevation.
        manager->ResetAllPages();
        Show(CTakeOffPage::kPageId);
    }
    double Feet(double metres) const { return metres / Units::kFootLegacy; }
    const AccelAltitudes& Alts() const { return active->TakeOffAccelAlts; }
};

TEST_F(TakeOffPageTest, the_screen_after_reset)
{
    EXPECT_EQ(Text(0), "        TAKE OFF        ");
    // Boxes stand for a V1 that has still to be entered. The attribute letters start at index 25,
    // so index 46 is column 21, where the runway begins.
    EXPECT_EQ(Text(2), "@@@    F=            24R");
    EXPECT_EQ(Line(2).substr(25, 3), "AAA");
    EXPECT_EQ(Line(2).substr(46, 3), "GGG");
    EXPECT_EQ(Text(6).substr(15, 9), "[ ]/[ ]  ");
    EXPECT_EQ(Text(8), " 6000              [  ]&");
    EXPECT_EQ(Line(8).substr(25, 5), "ccccc") << "TRANS ALT not entered";
    EXPECT_EQ(Line(8).substr(44, 5), "CCCCc");
    // 1500 ft at a 2000 ft airport is raised to 2400 ft by the limits.
    EXPECT_EQ(Text(10), "2400/2400           2400");
    // Small letters mark values that were computed and not typed. An entry turns them large.
    EXPECT_EQ(Line(10).substr(25, 10), "cccccccccc");
    EXPECT_EQ(Line(10).substr(45, 4), "cccc");
}

// One entry at 5L with the surroundings that limit it, and the expected result. The two flags tell
// whether each altitude counts as typed or as a default.
struct ThrRedCase
{
    const char* entry;
    double fcuHundreds;
    double elevationFeet;
    int thrRed; // ft
    int acc;    // ft
    bool thrRedEntered;
    bool accEntered;
};

TEST_F(TakeOffPageTest, thrust_reduction_and_acceleration_entries_are_limited)
{
    // The result lies between elevation + 400 ft and the lower of elevation + 31000 ft and the FCU
    // altitude. ACC is also kept from being below THR RED: 2000/1500 gives 2000 for both. A lone
    // 40000 lifts ACC and marks it entered, while a lone 800 ends at 2400, where ACC already is,
    // and leaves ACC unmarked.
    const ThrRedCase cases[] = {
        {"800", 400.0, 2000.0, 2400, 2400, true, false},    // raised to elevation + 400 ft
        {"40000", 400.0, 2000.0, 33000, 33000, true, true}, // elevation + 31000 ft
        {"40000", 250.0, 2000.0, 25000, 25000, true, true}, // the FCU altitude
        {"CLR", 400.0, 2000.0, 2400, 2400, false, false},   // 1500/1500 raised
        {"CLR", 400.0, 0.0, 1500, 1500, false, false},      {"2000/1500", 400.0, 0.0, 2000, 2000, true, true},
        {"/3000", 400.0, 0.0, 1500, 3000, false, true},     {"1800/2500", 400.0, 0.0, 1800, 2500, true, true},
    };
    for (const ThrRedCase& c : cases) {
        SCOPED_TRACE(c.entry);
        record->autoflight.fcuAltitude = c.fcuHundreds;
        active->OriginElevation = c.elevationFeet * Units::kFootLegacy;
        // The reset follows the new elevation and FCU altitude, so each row starts from defaults
        // made for its own figures and not from the previous entry.
        manager->ResetAllPages();
        Step();
        Enter(c.entry, k5L);
        // The altitudes have been converted to metres and back, so they are compared within 0.01
        // ft.
        EXPECT_NEAR(Feet(Alts().ThrRed), c.thrRed, 0.01);
        EXPECT_NEAR(Feet(Alts().AccAlt), c.acc, 0.01);
        EXPECT_EQ(Alts().ThrRedEntered, c.thrRedEntered);
        EXPECT_EQ(Alts().AccAltEntered, c.accEntered);
    }
}

TEST_F(TakeOffPageTest, thr_red_acc_shows_entered_parts_large)
{
    active->OriginElevation = 0.0;
    manager->ResetAllPages();
    Step();
    // With only ACC typed, 1500 stays small, while the slash and 3000 are large. A lone 12000 lies
    // above that ACC, so it raises both parts and both become large. Five-digit values widen the
    // field from 9 to 11 columns.
    Enter("/3000", k5L);
    EXPECT_EQ(Line(10).substr(0, 9), "1500/3000");
    EXPECT_EQ(Line(10).substr(25, 10), "ccccCCCCCC");
    Enter("12000", k5L);
    EXPECT_EQ(Line(10).substr(0, 11), "12000/12000");
    EXPECT_EQ(Line(10).substr(25, 11), "CCCCCCCCCCC");
}

TEST_F(TakeOffPageTest, refused_altitudes_change_nothing)
{
    // At 2000 ft elevation, 1800/2500 is stored as 2400/2500, and this is the state that the
    // refused entries must leave alone.
    Enter("1800/2500", k5L);
    const AccelAltitudes before = Alts();
    for (const char* entry : {"12A", "/X", "123456"}) {
        SCOPED_TRACE(entry);
        // The help text and the message are cleared before each entry, so what is found afterwards
        // comes from that entry.
        help = {};
        active->MessageRequest[0] = {};
        Enter(entry, k5L);
        EXPECT_NE(std::string(help.text), "");
        EXPECT_TRUE(active->MessageRequest[0].formatError);
        EXPECT_DOUBLE_EQ(Alts().ThrRed, before.ThrRed);
        EXPECT_DOUBLE_EQ(Alts().AccAlt, before.AccAlt);
        EXPECT_TRUE(Alts().ThrRedEntered);
    }
    // A refused acceleration part leaves it; the accepted thrust reduction is stored.
    Enter("2000/X", k5L);
    // The two parts are handled separately: 2000 is accepted and raised to 2400, while X leaves
    // ACC at 2500.
    EXPECT_NEAR(Feet(Alts().ThrRed), 2400.0, 0.01);
    EXPECT_DOUBLE_EQ(Alts().AccAlt, before.AccAlt);
}

TEST_F(TakeOffPageTest, engine_out_acceleration_keeps_its_value_on_clr)
{
    // Unlike CLR at 5L, which brings the defaults back, CLR here leaves the typed value in place.
    // EoAcc holds it in metres and EngOutAccEntry in whole feet.
    Enter("5000", k5R);
    EXPECT_NEAR(Feet(Alts().EoAcc), 5000.0, 0.01);
    EXPECT_TRUE(Alts().EngineOutEntered);
    EXPECT_EQ(Line(10).substr(20, 4), "5000");
    EXPECT_EQ(Line(10).substr(45, 4), "CCCC");
    Enter("CLR", k5R);
    EXPECT_NEAR(Feet(Alts().EoAcc), 5000.0, 0.01);
    EXPECT_EQ(active->EngOutAccEntry.value, 5000);
}

// The flap number is stored one higher than typed, so that 0 can mean no entry: 0 is stored as 1,
// 1 as 2 and 3 as 4. Flaps and trim each have their own text and flag, because either can be
// entered alone.
struct FlapCase
{
    const char* entry;
    int flaps;
    const char* flapText;
    const char* thsText;
    bool flapsEntered;
    bool thsEntered;
};

TEST_F(TakeOffPageTest, flaps_and_trim_are_stored_as_typed)
{
    const FlapCase cases[] = {
        {"3", 4, "3", "[ ]", true, false},
        {"0/UP1.5", 1, "0", "UP1.5", true, true},
        {"/DN2", 0, "[ ]/", "DN2", false, true},
        {"1", 2, "1", "[ ]", true, false},
    };
    for (const FlapCase& c : cases) {
        SCOPED_TRACE(c.entry);
        manager->ResetAllPages();
        // The flaps are set back by hand. The /DN2 row expects 0, and the row before it has stored
        // 1.
        active->TakeOffFlaps = 0;
        Step();
        Enter(c.entry, k3R);
        EXPECT_EQ(active->TakeOffFlaps, c.flaps);
        EXPECT_STREQ(active->TakeOffFlapsText, c.flapText);
        EXPECT_STREQ(active->TakeOffThsText, c.thsText);
        EXPECT_EQ(active->TakeOffFlapsEntered, c.flapsEntered);
        EXPECT_EQ(active->TakeOffThsEntered, c.thsEntered);
    }
    // The screen is checked once, for the last row of the table: flaps 1 with empty trim brackets.
    EXPECT_EQ(Text(6).substr(15, 9), " 1 /[ ]  ");
}

TEST_F(TakeOffPageTest, speeds_are_entries_before_take_off_and_plain_numbers_in_it)
{
    Enter("140", k1L);
    Enter("145", k2L);
    EXPECT_EQ(active->V1.value, 140);
    EXPECT_EQ(Line(2).substr(0, 3), "140");
    EXPECT_EQ(Line(2).substr(25, 3), "CCC");
    EXPECT_EQ(Line(4).substr(0, 3), "145");
    EXPECT_EQ(Line(6).substr(25, 3), "AAA") << "V2 not entered";

    // Phase 2 is the take-off phase. The speeds can no longer be changed in it, the title turns
    // small and green, and the missing V2 is drawn as the number 0 instead of boxes.
    active->FmsPhase = 2;
    Enter("150", k1L);
    EXPECT_EQ(active->V1.value, 140) << "refused in the take-off phase";
    EXPECT_FALSE(active->MessageRequest[0].entryOutOfRange) << "refused silently";
    EXPECT_EQ(Text(0), "        TAKE OFF        ");
    EXPECT_EQ(Line(0).substr(33, 8), "gggggggg");
    EXPECT_EQ(Text(6).substr(0, 3), "  0");
}

TEST_F(TakeOffPageTest, trans_alt_and_runway_need_from_to)
{
    Enter("7000", k1L + 3);
    EXPECT_NEAR(Feet(active->TransitionAltitude), 7000.0, 0.01);
    EXPECT_TRUE(active->TransitionAltitudeEntered);
    EXPECT_EQ(Text(8).substr(0, 5), " 7000");
    // Without FROM/TO neither the transition altitude nor the runway is drawn. The screen is wiped
    // first, because the values drawn earlier would otherwise still be there and hide the
    // difference.
    active->FromTo.entered = false;
    std::memset(static_cast<void*>(&Screen()), 0, McduScreenBlock::kClearedSize);
    Step();
    EXPECT_EQ(Text(8).substr(0, 5), "     ");
    EXPECT_EQ(Text(2).substr(21, 3), "   ");
}

TEST_F(TakeOffPageTest, climb_and_next_phase_hand_over_to_the_plans_own_clb_page)
{
    // 6R leads to the climb page of the plan being shown. Opening the page of a plan that is
    // already in phase 3 ends on that climb page too. Each copy goes by the phase of its own plan,
    // so the two are set and checked one after the other.
    EXPECT_EQ(manager->GetCurrentPageId(), CTakeOffPage::kPageId);
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), CTakeOffPage::kClimbPageId);

    Show(CTakeOffPage::kSecPageId);
    EXPECT_EQ(Text(0), "      SEC TAKE OFF      ");
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), CTakeOffPage::kSecClimbPageId);

    secondary->FmsPhase = 3;
    Show(CTakeOffPage::kSecPageId);
    EXPECT_EQ(manager->GetCurrentPageId(), CTakeOffPage::kSecClimbPageId);
    active->FmsPhase = 3;
    Show(CTakeOffPage::kPageId);
    EXPECT_EQ(manager->GetCurrentPageId(), CTakeOffPage::kClimbPageId);
}

TEST_F(TakeOffPageTest, the_sec_copy_edits_the_secondary_plan_and_blanks_eng_out_acc)
{
    Show(CTakeOffPage::kSecPageId);
    Type("800");
    PressKey(k5L);
    Type("");
    Step();
    // 800 is raised to 2400 just as on the active page, but the result goes into the secondary
    // block and the active plan's flag stays false.
    EXPECT_NEAR(Feet(secondary->TakeOffAccelAlts.ThrRed), 2400.0, 0.01);
    EXPECT_FALSE(active->TakeOffAccelAlts.ThrRedEntered);
    // Columns 13 to 23 of rows 9 and 10 are blank on the SEC copy, which covers the label and the
    // value of the engine-out altitude. Index 38 is the attribute of column 13.
    EXPECT_EQ(Line(9).substr(13, 11), "           ");
    EXPECT_EQ(Line(9).substr(38, 11), "ccccccccccc");
    EXPECT_EQ(Line(10).substr(13, 11), "           ");
    EXPECT_EQ(Line(10).substr(38, 11), "aaaaaaaaaaa");
    // A missing V1 is shown in brackets on the SEC copy, where the active page has boxes.
    EXPECT_EQ(Text(2).substr(0, 4), "[  ]");
}

} // namespace
