// PERF APPR through the page manager, on the real performance manager.
#include "mcdu/pages/CApproachPage.h"
#include "McduPerfPageFixture.h"
#include "core/Units.h"

namespace {

constexpr int k2L = k1L + 1;
constexpr int k4L = k1L + 3;
constexpr int k5L = k1L + 4;
constexpr int k3R = k1R + 2;
constexpr int k4R = k1R + 3;
constexpr int k5R = k1R + 4;

class ApproachPageTest : public McduPerfPageFixture
{
protected:
    void SetUp() override
    {
        McduPerfPageFixture::SetUp();
        // Both copies start alike, so a test can show the SEC page without preparing its block
        // first.
        for (FmcSharedData* d : {active.get(), secondary.get()}) {
            d->FmsPhase = 5;
            // -1.0 means that no minimum is set and is shown as brackets. It differs from 0.0,
            // which a DH entry of NO stores.
            d->Mda = d->Dh = -1.0;
            d->Vapp = d->Vls = -1.0;
            // 200 NM lies beyond the 180 NM limit, so the first screen shows the optional QNH
            // brackets and not the mandatory boxes.
            d->DestinationDistance = 200.0 * Units::kNmLegacy;
            d->ArrivalTransitionAltitude = 6000.0 * Units::kFootLegacy;
        }
        manager->ResetAllPages();
        Show(CApproachPage::kPageId);
    }
};

TEST_F(ApproachPageTest, the_screen_before_any_entry)
{
    EXPECT_EQ(Line(0), "        APPROACH        |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Text(1), "QNH    FLP RETR    FINAL");
    EXPECT_EQ(Line(2).substr(0, 4), "[  ]");
    EXPECT_EQ(Line(2).substr(25, 4), "AAAA");
    EXPECT_EQ(Text(3), "TEMP   SLT RETR      MDA");
    EXPECT_EQ(Line(4), "[  ]&  S           [  ] |AAAAAWWWWGGGWWWWWWWGGGGW");
    EXPECT_EQ(Text(5), "MAGWND CLEAN          DH");
    EXPECT_EQ(Line(6), "[ ]/[ ]O           [  ] |CCCCCCCWWGGGWWWWWWWGGGGW");
    EXPECT_EQ(Text(7), "TRANS ALT               ");
    // The transition altitude that was not typed in has the colour code g; after an entry it is G.
    // The star marks the landing configuration that can still be selected, here CONF3, while the
    // chosen FULL stands in G without one.
    EXPECT_EQ(Line(8), " 6000             CONF3*|gggggWWWWWWWWWWWWWwwwwww");
    EXPECT_EQ(Text(9), "VAPP    VLS             ");
    EXPECT_EQ(Line(10), "---     ---       FULL  |CCCWWWWWGGGWWWWWWWGGGGWW");
    EXPECT_EQ(Text(11), "PREV               NEXT ");
    EXPECT_EQ(Text(12), "<PHASE            PHASE>");
}

TEST_F(ApproachPageTest, an_empty_qnh_is_mandatory_within_180_nm)
{
    const struct
    {
        double nm;
        // The limit itself counts as within: 180.01 NM still gives brackets, 180.0 gives boxes. A
        // distance of -1.0 also gives boxes.
        const char* shown;
    } cases[] = {{200.0, "[  ]"}, {180.01, "[  ]"}, {180.0, "@@@@"}, {20.0, "@@@@"}, {-1.0, "@@@@"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nm);
        // The negative mark is passed unscaled, because it is not a distance to convert.
        active->DestinationDistance = c.nm < 0.0 ? -1.0 : c.nm * Units::kNmLegacy;
        Step();
        EXPECT_EQ(Text(2).substr(0, 4), c.shown);
        EXPECT_EQ(Line(2).substr(25, 4), "AAAA");
    }
}

TEST_F(ApproachPageTest, qnh_temperature_wind_and_trans_alt_entries)
{
    Enter("29.92", k1L);
    EXPECT_TRUE(active->ApproachQnh.entered);
    // An entry in inches of mercury is stored as whole hectopascals, 29.92 giving 1013, while the
    // screen keeps the text as typed.
    EXPECT_EQ(active->ApproachQnh.value, 1013);
    EXPECT_EQ(Line(2).substr(0, 5), "29.92");
    EXPECT_EQ(Line(2).substr(25, 5), "GGGGG");
    Enter("-5", k2L);
    // The number is right-aligned in three columns, so -5 gets one leading blank.
    EXPECT_EQ(Line(4).substr(0, 4), " -5&");
    EXPECT_EQ(Line(4).substr(25, 4), "GGGG");
    Enter("250/150", k3L);
    // The block keeps the full 150 kt although the screen stops at 99; code that needs the wind
    // has to read the block.
    EXPECT_NEAR(active->ApproachWind.speed, 150.0 * Units::kKnotLegacy, 1e-9);
    EXPECT_EQ(Line(6).substr(0, 7), "250^/99") << "the speed is shown in two digits";
    EXPECT_EQ(Line(6).substr(25, 7), "GGGGGGG");
    Enter("5/8", k3L);
    // The direction is padded to three digits, the speed is not padded: 5/8 becomes 005 and 8.
    EXPECT_EQ(Text(6).substr(0, 6), "005^/8");
    Enter("4500", k4L);
    EXPECT_TRUE(active->ArrivalTransitionAltitudeEntered);
    EXPECT_EQ(Line(8).substr(0, 5), " 4500");
    EXPECT_EQ(Line(8).substr(25, 5), "GGGGG");

    // A calm wind or CLR removes the wind.
    for (const char* calm : {"270/0", "CLR"}) {
        SCOPED_TRACE(calm);
        // A wind is entered anew in each round, so that the second case also has something to
        // remove.
        Enter("250/20", k3L);
        Enter(calm, k3L);
        EXPECT_FALSE(active->ApproachWind.entered);
        EXPECT_EQ(active->ApproachWind.speed, 0.0);
        EXPECT_EQ(Text(6).substr(0, 7), "[ ]/[ ]");
    }
}

TEST_F(ApproachPageTest, refused_entries_leave_the_block_as_it_was)
{
    // All four fields get accepted values first; a refused entry that cleared or overwrote one
    // would then differ from the copy taken below.
    Enter("1013", k1L);
    Enter("15", k2L);
    Enter("250/20", k3L);
    Enter("3000", k4L);
    const FmcSharedData before = *active;
    const struct
    {
        const char* entry;
        int key;
    } refused[] = {{"900", k1L},    {"10130", k1L},   {"X", k2L},    {"150", k2L},
                   {"370/20", k3L}, {"250/250", k3L}, {"4A00", k4L}, {"123456", k4L}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.entry);
        // Without this, the message of the case before would satisfy the check for the present
        // one.
        ForgetMessages();
        Enter(c.entry, c.key);
        const FmcMessageRequest& request = active->MessageRequest[0];
        // Either message will do here, so the table can mix malformed entries such as 4A00 with
        // values beyond their range.
        EXPECT_TRUE(request.formatError || request.entryOutOfRange) << "a refusal raises its message";
        EXPECT_NE(std::string(help.text), "");
        EXPECT_STREQ(active->ApproachQnh.text, before.ApproachQnh.text);
        EXPECT_EQ(active->ApproachQnh.value, before.ApproachQnh.value);
        EXPECT_EQ(active->ApproachTemperature.value, before.ApproachTemperature.value);
        EXPECT_EQ(active->ApproachWind.direction, before.ApproachWind.direction);
        EXPECT_EQ(active->ApproachWind.speed, before.ApproachWind.speed);
        EXPECT_EQ(active->ArrivalTransitionAltitude, before.ArrivalTransitionAltitude);
    }
}

TEST_F(ApproachPageTest, mda_is_limited_to_5000_ft_and_raised_to_the_airport_elevation)
{
    Enter("8000", k2R);
    // Too high an MDA is cut to the limit and accepted, unlike a DH that is too high, which is
    // refused with a message.
    EXPECT_NEAR(Feet(active->Mda), 5000.0, 1e-6);
    EXPECT_EQ(Text(4).substr(19), "5000 ");
    // The elevation wins over the 5000 ft limit: the stored 5000 is raised to 6000 by the next
    // cycle, without a new entry.
    active->DestinationElevation = 6000.0 * Units::kFootLegacy;
    Step();
    EXPECT_NEAR(Feet(active->Mda), 6000.0, 1e-6);
    // The block is checked after one cycle and the screen after a second one, so the test does not
    // depend on raising and drawing happening in the same cycle.
    Step();
    EXPECT_EQ(Text(4).substr(19), "6000 ");

    active->DestinationElevation = 200.0 * Units::kFootLegacy;
    Enter("150", k2R);
    EXPECT_NEAR(Feet(active->Mda), 200.0, 1e-6) << "an entry below the airport is raised to it";
}

TEST_F(ApproachPageTest, mda_and_dh_exclude_each_other)
{
    Enter("NO", k3R);
    // NO is a decision of its own, stored as 0.0, and counts as a DH: the MDA entry below removes
    // it just as it would a height.
    EXPECT_EQ(active->Dh, 0.0);
    EXPECT_EQ(Text(6).substr(19), "NO   ");
    Enter("700", k2R);
    EXPECT_EQ(active->Dh, -1.0);
    EXPECT_EQ(Text(6).substr(19), "[  ] ");
    EXPECT_EQ(Text(4).substr(19), "700  ");
    Enter("200", k3R);
    EXPECT_EQ(active->Mda, -1.0);
    EXPECT_EQ(Text(4).substr(19), "[  ] ");
    EXPECT_EQ(Text(6).substr(19), "200  ");
}

TEST_F(ApproachPageTest, a_refused_minimum_keeps_the_stored_one_and_an_empty_scratchpad_removes_it)
{
    Enter("3000", k2R);
    ForgetMessages();
    Enter("12A0", k2R);
    EXPECT_TRUE(active->MessageRequest[0].formatError);
    EXPECT_NEAR(Feet(active->Mda), 3000.0, 1e-6);
    // An empty scratchpad clears the field here, whereas on the CONF3 and FULL keys it makes the
    // selection.
    Enter("", k2R);
    EXPECT_EQ(active->Mda, -1.0);

    Enter("200", k3R);
    ForgetMessages();
    Enter("800", k3R);
    // 800 ft is well formed but too high, hence the range message where 12A0 gave the format
    // message.
    EXPECT_TRUE(active->MessageRequest[0].entryOutOfRange);
    EXPECT_NEAR(Feet(active->Dh), 200.0, 1e-6);
    Enter("CLR", k3R);
    EXPECT_EQ(active->Dh, -1.0);
}

TEST_F(ApproachPageTest, vapp_and_the_landing_configuration_go_to_the_performance_manager)
{
    Enter("140", k5L);
    EXPECT_TRUE(active->VappEntered);
    EXPECT_NEAR(active->Vapp, 140.0 * Units::kKnotLegacy, 1e-9);
    EXPECT_EQ(Line(10).substr(0, 3), "140");
    Enter("90", k5L);
    EXPECT_NEAR(active->Vapp, 140.0 * Units::kKnotLegacy, 1e-9) << "below 100 kt is refused";
    EXPECT_NE(std::string(help.text), "");
    Enter("CLR", k5L);
    // CLR is checked on the entered flag alone; the test leaves open which speed follows.
    EXPECT_FALSE(active->VappEntered);

    active->Vls = 120.0 * Units::kKnotLegacy + 0.01;
    active->Vapp = 135.0 * Units::kKnotLegacy + 0.01;
    Enter("", k4R);
    EXPECT_TRUE(active->LandingConf3);
    EXPECT_EQ(Line(8).substr(18, 6), "CONF3 ");
    // Column 43 is 25 + 18, the colour under the C of CONF3.
    EXPECT_EQ(Line(8).substr(43, 5), "GGGGG");
    EXPECT_EQ(Line(10).substr(18, 5), "FULL*");
    EXPECT_EQ(Line(10).substr(43, 5), "wwwww");
    Enter("", k5R);
    EXPECT_FALSE(active->LandingConf3);
}

TEST_F(ApproachPageTest, the_shown_speeds_and_the_final_approach)
{
    // The small addition keeps the speed just above whole knots, so that 137 cannot come back from
    // the conversion as 136.99 and be cut to 136.
    active->Vapp = 137.0 * Units::kKnotLegacy + 0.001;
    active->Vls = 132.0 * Units::kKnotLegacy + 0.001;
    active->CharacteristicSpeeds[1].f = 180.0 * Units::kKnotLegacy + 0.001;
    BoundedCopy(active->ApprInserted.name, "ILS27L", sizeof active->ApprInserted.name);
    Step();
    EXPECT_EQ(Line(10).substr(0, 11), "137     132");
    EXPECT_EQ(Line(10).substr(25, 11), "CCCWWWWWGGG");
    EXPECT_EQ(Text(2).substr(7, 17), "F 180      ILS27L") << "FINAL at column 18";
    EXPECT_EQ(Line(2).substr(18, 6), "ILS27L");
    EXPECT_EQ(Line(2).substr(43, 6), "CCCCCC");
}

TEST_F(ApproachPageTest, phases_and_phase_prompts_keep_to_the_plan_of_the_copy)
{
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), 21);
    // The key has left the page, so it is shown again before the next press. The secondary copy
    // leads to 93 and 95 where the active one leads to 21 and 73.
    Show(CApproachPage::kSecPageId);
    EXPECT_EQ(Text(0), "      SEC APPROACH      ");
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), 93);
    Show(CApproachPage::kSecPageId);
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), 95);
    Show(CApproachPage::kPageId);
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), 73);

    active->FmsPhase = 6;
    Show(CApproachPage::kPageId);
    EXPECT_EQ(Line(0).substr(25, 24), std::string(24, 'g'));
    EXPECT_EQ(Text(11).substr(0, 6), "      ");
    EXPECT_EQ(Text(12).substr(0, 6), "      ") << "no PREV PHASE in the approach";
    // The prompt is gone and its key must be dead as well, so the page stays.
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), CApproachPage::kPageId);
}

TEST_F(ApproachPageTest, in_go_around_each_copy_hands_over_to_its_own_go_around_page)
{
    active->FmsPhase = secondary->FmsPhase = 7;
    // No key is pressed: showing the approach page in phase 7 is enough to end on the go-around
    // page of the same plan.
    Show(CApproachPage::kPageId);
    EXPECT_EQ(manager->GetCurrentPageId(), 73);
    Show(CApproachPage::kSecPageId);
    EXPECT_EQ(manager->GetCurrentPageId(), 95);
}

} // namespace
