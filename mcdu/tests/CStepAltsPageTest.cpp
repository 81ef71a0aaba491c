// STEP ALTS and its SEC copy through the page manager, with the performance
// manager placing the steps in the plan: entries by place and level, offsets
// either way along the track, level checks, removal of lines, and the manager's
// step check at every step.
#include "mcdu/pages/CStepAltsPage.h"
#include "McduCruisePlanFixture.h"
#include "core/Units.h"
#include "mcdu/pages/CVerticalRevisionPage.h"

namespace {

constexpr int k2L = k1L + 1;
constexpr int k3L = k1L + 2;
constexpr int k4R = k1R + 3;
constexpr int k5R = k1R + 4;
constexpr int k3R = k1R + 2;

// Runs the page through the page manager on a cruise plan. The fixture's Enter types a text and
// presses a line key, and each test then compares the stored line, the waypoints in the plan and
// the drawn text.
class StepAltsPageTest : public McduCruisePlanFixture
{
protected:
    void SetUp() override
    {
        McduCruisePlanFixture::SetUp();
        // The counters are static and outlive a test. Setting them to 0 makes the names of pilot
        // waypoints start at PD1 whatever ran before.
        CMcduBasePage::SetPilotWaypointCounters({0, 0, 0, 0});
        Show(CStepAltsPage::kPageId);
    }
    StepAltEntry& Line_(int line) { return active->StepAlts[line - 1]; }
    // Looks the waypoint up by its stored id, which stays valid when other insertions shift the
    // slots. Tests check for null before they use the result.
    CWayPoint* StepOf(int line) { return route->AcquireWayPoint(Line_(line).StepWaypointId); }
};

TEST_F(StepAltsPageTest, the_empty_page_has_no_optimal_step_and_no_insert)
{
    EXPECT_EQ(Line(0), " STEP ALTS FROM  FL350  |wwwwwwwwwwwGGGGGwWWWWWww");
    EXPECT_EQ(Line(1), "STEP AT DIST/TIME    ALT|wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(2), "[     ]---- /----  [   ]|CCCCCCCGGGGWGGGGGWWCCCCC");
    EXPECT_EQ(Text(4), "                        ") << "line 2 is not open yet";
    EXPECT_EQ(Text(9), "              FUEL  TIME");
    EXPECT_EQ(Line(10), "              NO OPTIMAL|WWWWWWWWWWWWWWgggggggggg");
    EXPECT_EQ(Text(12), "<RETURN                 ");
    PressKey(k6R);
    EXPECT_EQ(Text(12), "<RETURN                 ") << "no INSERT to take";
    EXPECT_FALSE(active->SlewArrowRequest[0]);
}

TEST_F(StepAltsPageTest, an_optimal_step_not_yet_computed_offers_insert_then_update)
{
    // Set directly in the block, in place of a calculation. The first 6R takes the INSERT and
    // turns the prompt into UPDATE.
    active->OptimalStep.notYetComputed = true;
    Step(2); // offered after the drawing that finds it
    EXPECT_EQ(Text(9), "TO OPT PT     FUEL  TIME");
    EXPECT_EQ(Text(10), "NOT YET DONE ---.-  ----");
    EXPECT_EQ(Line(12), "<RETURN          INSERT*|WWWWWWWWWWWWWWWWWAAAAAAA");
    PressKey(k6R);
    EXPECT_EQ(Line(12), "<RETURN         UPDATE* |WWWWWWWWWWWWWWWWCCCCCCCW");
}

TEST_F(StepAltsPageTest, line_1_takes_a_level_then_a_place_and_the_step_goes_into_the_plan)
{
    Enter("FL370", k1R);
    EXPECT_TRUE(Line_(1).AltitudeEntered);
    EXPECT_STREQ(Line_(1).AltitudeText, "FL370");
    EXPECT_FALSE(Line_(1).Descent);
    EXPECT_EQ(Line_(1).StepWaypointId, 0) << "no place yet";
    EXPECT_EQ(Text(2), "[     ]---- /----  FL370");

    Enter("DTY", k1L);
    EXPECT_STREQ(Line_(1).Name, "DTY");
    EXPECT_EQ(Line_(1).ReferenceWaypointId, IdAt(kDty));
    ASSERT_NE(StepOf(1), nullptr);
    // The step waypoint stands directly after its reference, which moves BNN and the points behind
    // it up by one slot.
    EXPECT_EQ(Idents(), "EGCC HON DTY S/C BNN OCK EGLL");
    EXPECT_EQ(StepOf(1)->GetType(), STEP_CLIMB_WAYPOINT);
    EXPECT_TRUE(active->StepLineOpen[1]);
    EXPECT_NEAR(active->LastStepAltitude, 37000.0 * Units::kFootLegacy, 1e-6);
    // 13 hours and 7 minutes in seconds, to be read back as 13:07. The line shows the time and
    // distance of the reference waypoint, not of the step point.
    At(kDty)->SetPredictedUtc(13 * 3600 + 7 * 60);
    Step();
    const int nm = static_cast<int>(At(kDty)->GetDistanceFromAircraft() * Units::kNmPerMetreLegacy);
    // Below 20 NM the line would read STEP NOW, and the expected text with distance and time would
    // not apply.
    ASSERT_GE(nm, 20);
    char distance[8];
    std::snprintf(distance, sizeof distance, "% 5d", nm);
    EXPECT_EQ(Line(2), "DTY    " + std::string(distance) + "/13:07 FL370|CCCWWWWgggggGgggggWCCCCC");
    EXPECT_EQ(Text(4), "[     ] /[   ]          ") << "line 2 open";
}

TEST_F(StepAltsPageTest, lines_2_to_4_need_a_place_with_the_level_first)
{
    Enter("DTY/FL370", k1L);
    ASSERT_NE(StepOf(1), nullptr);
    ForgetMessages();
    Enter("FL390", k2R);
    EXPECT_EQ(Help(), "Flt Lvl entry only allowed for Line 1 or a change to an existing entry");
    EXPECT_FALSE(Line_(2).AltitudeEntered);
    Enter("BNN", k2L);
    EXPECT_EQ(Help(), "expected WAYPOINT/FLVL or Flt Lvl Not yet entered for this step");
    EXPECT_FALSE(Line_(2).PositionEntered);
    Enter("BNN/FL390", k2L);
    EXPECT_TRUE(Line_(2).PositionEntered);
    ASSERT_NE(StepOf(2), nullptr);
    EXPECT_EQ(Idents(), "EGCC HON DTY S/C BNN S/C OCK EGLL");
    EXPECT_TRUE(active->StepLineOpen[2]);
    // The level of the newest step becomes the one that the next line is checked against.
    EXPECT_NEAR(active->LastStepAltitude, 39000.0 * Units::kFootLegacy, 1e-6);
}

TEST_F(StepAltsPageTest, a_signed_offset_places_the_step_before_or_after_the_waypoint)
{
    const struct
    {
        const char* entry;
        double offset; // NM
        const char* name;
    } cases[] = {
        {"BNN/-20/FL370", -20.0, "PD1"},
        {"DTY/+20/FL370", 20.0, "PD2"},
        {"DTY/20/FL370", 20.0, "PD3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Enter(c.entry, k1L);
        ASSERT_NE(StepOf(1), nullptr);
        // The number in the name goes up with every accepted offset and is not given back when the
        // line is cleared.
        EXPECT_STREQ(Line_(1).Name, c.name);
        EXPECT_TRUE(Line_(1).OffsetEntered);
        EXPECT_TRUE(Line_(1).AltitudeEntered);
        EXPECT_NEAR(Line_(1).Offset, c.offset * Units::kNmLegacy, 1e-6);
        // Cumulative distances are brought up to date first, as the next check takes the
        // difference between the step and its reference along the track.
        route->UpdateAllWayPoints();
        CWayPoint* reference = route->AcquireWayPoint(Line_(1).ReferenceWaypointId);
        EXPECT_NEAR(StepOf(1)->GetCumulativeDistance() - reference->GetCumulativeDistance(),
                    c.offset * Units::kNmLegacy, 0.2 * Units::kNmLegacy);
        // The order is the same for all three entries, since 20 NM before BNN and 20 NM after DTY
        // both fall between these two waypoints.
        EXPECT_EQ(Idents(), "EGCC HON DTY S/C BNN OCK EGLL");
        Clear(k1L);
        EXPECT_EQ(Idents(), "EGCC HON DTY BNN OCK EGLL");
    }
}

TEST_F(StepAltsPageTest, an_offset_with_a_second_sign_or_above_999_nm_is_refused)
{
    // One entry for each reason: a second sign, a distance beyond 999 and a character that is no
    // digit. The state is captured first, so that a refusal that changed the plan would show.
    for (const char* entry : {"BNN/--20/FL370", "BNN/-1000/FL370", "BNN/+2X/FL370"}) {
        SCOPED_TRACE(entry);
        ForgetMessages();
        const PlanState before = State();
        Enter(entry, k1L);
        EXPECT_NE(Message(), "");
        EXPECT_TRUE(State() == before);
    }
}

TEST_F(StepAltsPageTest, no_step_at_this_pos_keeps_the_plan)
{
    ForgetMessages();
    // The form of the entry is valid and the offset is in range, but no step can be placed 500 NM
    // beyond BNN. The place is dropped as a whole, including the name.
    Enter("BNN/+500/FL370", k1L);
    EXPECT_EQ(Message(), "NO STEP AT THIS POS");
    EXPECT_FALSE(Line_(1).PositionEntered);
    EXPECT_EQ(Line_(1).Name[0], '\0');
    EXPECT_EQ(Idents(), "EGCC HON DTY BNN OCK EGLL");
    EXPECT_FALSE(active->StepLineOpen[1]);
    EXPECT_TRUE(Line_(1).AltitudeEntered) << "the level stays for the next place";
}

TEST_F(StepAltsPageTest, levels_must_step_away_from_the_level_before_and_stay_below_the_maximum)
{
    const struct
    {
        const char* first;  // line 1, from the cruise at FL350
        const char* second; // line 2
        const char* message;
        bool accepted;
    } cases[] = {
        {"FL350", nullptr, "NOT ALLOWED", false},
        {"FL355", nullptr, "NOT ALLOWED", false},
        {"FL400", nullptr, "STEP ABOVE MAX FL", false},
        {"FL390", nullptr, "", true},
        {"FL330", "FL340", "NOT ALLOWED", false}, // after a step descent only further down
        {"FL330", "FL310", "", true},
        {"FL370", "FL380", "", true},
        {"FL370", "FL360", "", true},
        {"FL370", "FL375", "NOT ALLOWED", false},
        {"FL370", "FL400", "STEP ABOVE MAX FL", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << (c.second ? c.second : ""));
        // The entries are emptied directly and the pages reset, so that no level or place from the
        // case before is taken as an existing step.
        for (StepAltEntry& e : active->StepAlts)
            e = StepAltEntry{};
        manager->ResetAllPages();
        ForgetMessages();
        const std::string first = std::string("DTY/") + c.first;
        if (c.second == nullptr) {
            Enter(first.c_str(), k1L);
            EXPECT_EQ(Message(), c.message);
            EXPECT_EQ(Line_(1).PositionEntered, c.accepted);
            continue;
        }
        Enter(first.c_str(), k1L);
        ASSERT_NE(StepOf(1), nullptr);
        EXPECT_EQ(Line_(1).Descent, std::string(c.first) == "FL330");
        ForgetMessages();
        const PlanState before = State();
        Enter((std::string("BNN/") + c.second).c_str(), k2L);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(Line_(2).PositionEntered, c.accepted);
        if (!c.accepted) {
            EXPECT_TRUE(State() == before);
        }
        Clear(k2L);
        Clear(k1L);
    }
    ForgetMessages();
    Enter("FL400", k1R);
    EXPECT_EQ(Message(), "STEP ABOVE MAX FL");
    // A search limited to position 0 tests how the text begins; the rest of the help text is left
    // open.
    EXPECT_EQ(Help().rfind("Flt Lvl entered >FL400< above MAX FL", 0), 0u) << Help();
    EXPECT_FALSE(Line_(1).AltitudeEntered);
}

TEST_F(StepAltsPageTest, no_maximum_flight_level_yet_limits_no_step)
{
    // A maximum of 0 means that none is available. It must not be taken as a limit that every
    // level exceeds.
    active->MaxFlightLevel = 0;
    ForgetMessages();
    Enter("FL410", k1R);
    EXPECT_EQ(Message(), "");
    EXPECT_STREQ(Line_(1).AltitudeText, "FL410");
}

TEST_F(StepAltsPageTest, a_level_needs_the_cruise_flight_level)
{
    active->CruiseFlightLevel.entered = false;
    ForgetMessages();
    Enter("FL370", k1R);
    EXPECT_EQ(Message(), "NOT ALLOWED");
    EXPECT_FALSE(Line_(1).AltitudeEntered);
}

TEST_F(StepAltsPageTest, an_existing_step_changes_place_or_level_one_at_a_time)
{
    Enter("DTY/FL370", k1L);
    ASSERT_NE(StepOf(1), nullptr);
    ForgetMessages();
    const PlanState before = State();
    // Place and level together are refused once the line holds a step, and nothing of the entry
    // may be kept. Each of them alone is accepted, as the rest of the test shows.
    Enter("BNN/FL390", k1L);
    EXPECT_EQ(Help(), "Can only change the position and Alt seperately for existing step");
    EXPECT_TRUE(State() == before);

    Enter("FL390", k1R);
    EXPECT_STREQ(Line_(1).AltitudeText, "FL390");
    // The inserted step has moved BNN up by one, so it is found at kBnn + 1.
    EXPECT_NEAR(At(kBnn + 1)->GetStepAltitude(), 39000.0 * Units::kFootLegacy, 1.0)
        << "the waypoints after the step follow";

    Enter("BNN", k1L);
    // The step waypoint has moved from behind DTY to behind BNN; the old one must not stay in the
    // plan.
    EXPECT_EQ(Idents(), "EGCC HON DTY BNN S/C OCK EGLL");
    EXPECT_STREQ(Line_(1).Name, "BNN");
    EXPECT_EQ(Line_(1).ReferenceWaypointId, IdAt(kBnn));
}

TEST_F(StepAltsPageTest, refused_places_leave_the_plan_as_it_was)
{
    const struct
    {
        const char* entry;
        int key;
        const char* help;
    } cases[] = {
        {"HON/FL370", k1L, "Waypoint >HON< not part of the cruise flight plan (yet)"},
        {"XYZ/FL370", k1L, "Waypoint >XYZ< not part of the cruise flight plan (yet)"},
        {"DTY", k1L, "expected WAYPOINT/FLVL or Flt Lvl Not yet entered for this step"},
        {"DTY/FLABC", k1L, ""},
        {"ABC", k1R, "Left LSK for Place & Flvl, Right LSK for Flight Level only"},
        {"DTY/FL370", k3L, ""}, // line 3 not open
        {"FL370", k3R, ""},
        {"", k1L, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        ForgetMessages();
        const PlanState before = State();
        Enter(c.entry, c.key);
        EXPECT_TRUE(State() == before);
        if (c.help[0] != '\0') {
            EXPECT_EQ(Help(), c.help);
        }
    }
}

TEST_F(StepAltsPageTest, deleting_line_2_of_three_moves_line_3_up_and_leaves_line_3_open)
{
    Enter("DTY/FL370", k1L);
    Enter("DTY/+10/FL390", k2L);
    // FL370 after FL390 is a step down, so the third point is an S/D while the first two are S/C.
    Enter("BNN/FL370", k3L);
    ASSERT_NE(StepOf(3), nullptr);
    EXPECT_EQ(Idents(), "EGCC HON DTY S/C S/C BNN S/D OCK EGLL");
    // The id is kept from before the deletion, to prove that the same waypoint moved up a line and
    // was not made anew.
    const int third = Line_(3).StepWaypointId;

    Clear(k2L);
    EXPECT_EQ(Idents(), "EGCC HON DTY S/C BNN S/D OCK EGLL");
    EXPECT_EQ(Line_(2).StepWaypointId, third);
    EXPECT_STREQ(Line_(2).Name, "BNN");
    EXPECT_EQ(StepOf(2)->GetStepNumber(), 1) << "the moved step's waypoints take its new number";
    EXPECT_FALSE(Line_(3).PositionEntered || Line_(3).AltitudeEntered);
    EXPECT_TRUE(active->StepLineOpen[2]);
    EXPECT_FALSE(active->StepLineOpen[3]);
    EXPECT_EQ(Text(6), "[     ] /[   ]          ");
}

TEST_F(StepAltsPageTest, a_step_within_20_nm_shows_step_now_without_time)
{
    Enter("DTY/FL370", k1L);
    At(kDty)->SetPredictedUtc(13 * 3600);
    // Just under the limit of 20 NM the words replace both distance and time. At 20.5 NM they
    // return, and the distance is cut to 20.
    At(kDty)->SetDistanceFromAircraft(19.9 * Units::kNmLegacy);
    Step();
    EXPECT_EQ(Line(2), "DTY    STEP NOW    FL370|CCCWWWWggggggggWWWWCCCCC");
    At(kDty)->SetDistanceFromAircraft(20.5 * Units::kNmLegacy);
    Step();
    EXPECT_EQ(Text(2), "DTY       20/13:00 FL370");
}

TEST_F(StepAltsPageTest, the_step_check_removes_gone_and_flown_steps_whatever_page_is_shown)
{
    Enter("DTY/FL370", k1L);
    Enter("BNN/FL390", k2L);
    ASSERT_NE(StepOf(2), nullptr);
    // From here on another page is displayed, so a line that goes must have been removed by the
    // manager's own check and not by drawing the STEP ALTS page.
    Show(McduPageId::kProgress);

    // The first step's waypoint leaves the plan: the line goes with a message.
    ForgetMessages();
    route->DeleteThisWayPoint(Line_(1).StepWaypointId);
    Step();
    EXPECT_EQ(Message(), "STEP DELETED");
    EXPECT_STREQ(Line_(1).Name, "BNN");
    EXPECT_FALSE(Line_(2).PositionEntered);
    EXPECT_EQ(Page(), McduPageId::kProgress);

    // A step sequenced as the FROM waypoint leaves silently.
    ForgetMessages();
    StepOf(1)->MarkFrom();
    Step();
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(Line_(1).PositionEntered);
    EXPECT_TRUE(active->StepLineOpen[0]);
}

TEST_F(StepAltsPageTest, the_sec_copy_keeps_the_secondary_plans_steps)
{
    // The secondary route is tied to its own block before the page is shown, since the SEC copy
    // takes its plan and step lines from there.
    secondaryRoute->InitialiseRouteManagement(secondary.get(), &secondary->Perf);
    Show(CStepAltsPage::kSecPageId);
    EXPECT_EQ(Line(0).substr(25 + 11, 5), "WWWWW") << "FROM in white";
    EXPECT_TRUE(secondary->StepLineOpen[0]);
    // The same keys must write to the secondary block alone; the active line is checked to be sure
    // that nothing went there.
    Enter("FL370", k1R);
    EXPECT_TRUE(secondary->StepAlts[0].AltitudeEntered);
    EXPECT_FALSE(active->StepAlts[0].AltitudeEntered);
}

TEST_F(StepAltsPageTest, vert_rev_leads_here_and_return_goes_back)
{
    // Chooses DTY as the waypoint being revised before the page for it is shown. The return key
    // must then lead back to that page and not to page 26.
    active->VertRevSlot = kDty;
    Show(26);
    Show(CVerticalRevisionPage::kPageId);
    PressKey(k5R);
    EXPECT_EQ(Page(), CStepAltsPage::kPageId);
    PressKey(k6L);
    EXPECT_EQ(Page(), CVerticalRevisionPage::kPageId);
}

} // namespace
