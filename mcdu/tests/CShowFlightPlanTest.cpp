/*
 * Draws flight plans through the line renderer and compares the screen cell by cell, text and
 * colour together. Most tests build a plan in PlanBuilder, adjust single waypoints with their
 * setters or with Edit, draw chosen slots with Show, and read Title, Label and Data back. Rows
 * count from 0, and the leg leaving the waypoint on row n is drawn in Label(n + 1), between the
 * two waypoints it joins. The renderer works on the plan's block and route pointers, so a test
 * that replaces the plan must call Initialise again before drawing.
 */
#include "mcdu/pages/CShowFlightPlan.h"
#include "core/Units.h"

#include "mcdu/tests/McduPageFixture.h"

#include <functional>

namespace {

// Seconds are kept in the value so that the tests show they are dropped: 13:10:45 must read 13:10,
// and 600 s later 13:20.
constexpr int kUtc131045 = 1772457045; // 2026-03-02 13:10:45

// Exists to set the inherited m_sec, so that the SEC colours can be tested on the renderer without
// a page around it.
class RendererUnderTest : public CShowFlightPlan
{
public:
    void SetSec(bool sec) { m_sec = sec; }
};

// Cells [column, column + count) of a line dump, as "text|colours".
std::string Cells(const std::string& dump, int column, int count)
{
    // A dump is 24 characters of text, a bar, then 24 colour letters, so the colour of column c
    // stands at 25 + c. Column 9 has its colour at 34, for example. A capital and a small letter
    // are different results: the large-speed flag turns gggg into GGGG. A dot marks a cell without
    // a colour, while a space that was written keeps its letter.
    return dump.substr(column, count) + "|" + dump.substr(25 + column, count);
}

class ShowFlightPlan : public McduPageFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the renderer is bound to its record, block and route.
        // If binding fails, the fatal assertion ends SetUp and the test body does not run on an
        // unbound renderer.
        McduPageFixture::SetUp();
        ASSERT_TRUE(renderer.Initialise(record.get(), 0, plan.block.get(), plan.route.get()))
            << renderer.GetErrorText();
        // Phase 1 is the preflight state in which the FROM line shows a predicted time and its
        // airway; tests of the later state set phase 2 themselves.
        Block().FmsPhase = 1;
        Block().DisplayedPageId[0] = 26;
    }

    // A plan due north along the meridian, one degree (60 NM) a leg.
    void NorthboundPlan(const std::vector<std::pair<const char*, int>>& points)
    {
        // Slot n of an empty plan lands at latitude 50 + n, so slot 2 is at 52 N. A second call
        // would append to the plan, which is why the tests that loop over cases assign a new
        // PlanBuilder first.
        double latitude = 50.0;
        for (const auto& [ident, type] : points) {
            plan.Add(ident, latitude, 0.0, type);
            latitude += 1.0;
        }
        // The legs are worked out once the last point is in, since each one needs the position of
        // its successor.
        plan.Legs();
    }

    // Changes fields of a stored waypoint by copying its record out, letting the caller alter the
    // copy, and writing the whole record back. Fields the callback leaves alone keep their values.
    void Edit(int slot, const std::function<void(waypoint&)>& change)
    {
        CWayPoint* w = plan.At(slot);
        // A fatal assertion in a helper leaves the helper only. A wrong slot is reported and the
        // calling test goes on with the waypoint unchanged.
        ASSERT_NE(w, nullptr);
        waypoint r{};
        w->GetRecord(&r);
        change(r);
        w->SetFromRecord(r);
    }

    void Show(std::initializer_list<int> list, bool bColumns = false)
    {
        // Rows without a slot hold -1, which marks them as unused. The list may name six slots at
        // most, one for each array element.
        int slots[6] = {-1, -1, -1, -1, -1, -1};
        int i = 0;
        for (int s : list)
            slots[i++] = s;
        // Without the clearing, cells from the drawing before could satisfy or spoil a check, as
        // several tests draw more than once.
        ClearScreen();
        renderer.ShowFplnLines(slots, bColumns);
    }

    std::string Title() { return mcdu_test::McduLineDump(Screen().title); }

    RendererUnderTest renderer;
};

// A plain TEST, because the fixture's SetUp would already have bound its renderer. Each row of the
// table withholds one of the three pointers and expects the text that belongs to it.
TEST(ShowFlightPlanBinding, a_missing_pointer_leaves_the_renderer_unbound_with_its_text)
{
    PlanBuilder plan;
    // Held by a raw pointer and deleted at the end. The loop uses EXPECT checks only, so a failed
    // check does not leave the test before the delete.
    GenericSimSharedMemory* record = new GenericSimSharedMemory{};
    struct Case
    {
        bool record, block, route;
        const char* text;
    };
    const Case cases[] = {
        {false, true, true, "Shared Memory is NULL"},
        {true, false, true, "FMC Shared pointer NULL"},
        {true, true, false, "Route Manager ptr is NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CShowFlightPlan renderer;
        EXPECT_FALSE(renderer.Initialise(c.record ? record : nullptr, 0, c.block ? plan.block.get() : nullptr,
                                         c.route ? plan.route.get() : nullptr));
        // Drawing on the unbound renderer must neither crash nor replace the error text; the text
        // is read after the call for that reason.
        const int slots[6] = {0, 1, 2, 3, 4, -1};
        renderer.ShowFplnLines(slots, false); // unbound: draws nothing
        EXPECT_NE(std::string(renderer.GetErrorText()).find(c.text), std::string::npos) << renderer.GetErrorText();
        EXPECT_NE(std::string(renderer.GetErrorText()).find("CMcduBasePage::Initialise"), std::string::npos);
    }
    delete record;
}

TEST_F(ShowFlightPlan, the_empty_plan_reads_origin_discontinuity_destination_and_end)
{
    NorthboundPlan({{"EGCC", RUNWAY_WAYPOINT},
                    {"DISC", DISC_WAYPOINT},
                    {"EGLL", RUNWAY_WAYPOINT},
                    {"END", END_OF_ROUTE_WAYPOINT}});
    // Only the destination gets a time. The origin has none and therefore shows five dashes in the
    // same columns, even in preflight.
    plan.At(2)->SetPredictedUtc(kUtc131045);
    Show({0, 1, 2, 3});

    EXPECT_EQ(Label(0), Line(0, "         TIME   SPD/ALT", 'w'));
    EXPECT_EQ(Cells(Title(), 9, 4), "EGCC|gggg");
    EXPECT_EQ(Data(0), std::string(ExpectedLine().At(0, "EGCC", 'G').At(8, "-----", 'G')));
    EXPECT_EQ(Data(1), Line(0, "---F-PLN DISCONTINUITY--", 'W'));
    EXPECT_EQ(Cells(Data(2), 0, 4), "EGLL|GGGG");
    EXPECT_EQ(Cells(Data(2), 8, 5), "13:10|ggggg");
    EXPECT_EQ(Data(3), Line(0, "---- END OF F-PLN ----", 'W'));
    // Drawing also leaves results for other code: the first slot of the list goes into
    // FplnTopSlot, and the unique id of the waypoint on the first line is stored for side 0.
    EXPECT_EQ(Block().FplnTopSlot, 0);
    EXPECT_EQ(Route().GetSideWayPointId(0), plan.At(0)->GetUniqueId());

    // No record: the line stays blank and the side's slot is dropped.
    Show({7, 8});
    // Slots 7 and 8 lie beyond the four points of this plan. The stored id must fall back to 0, or
    // the side would still refer to the waypoint of the previous drawing.
    EXPECT_EQ(Data(0), Line(0, "", '.'));
    EXPECT_EQ(Data(1), Line(0, "", '.'));
    EXPECT_EQ(Route().GetSideWayPointId(0), 0);
}

TEST_F(ShowFlightPlan, the_from_line_shows_the_predicted_time_only_in_preflight)
{
    NorthboundPlan({{"EGCC", RUNWAY_WAYPOINT}, {"HON", STANDARD_WAYPOINT}, {"END", END_OF_ROUTE_WAYPOINT}});
    // The airway is put on slot 0 and read in Label(1), since it belongs to the leg that leaves
    // the FROM waypoint.
    Edit(0, [](waypoint& r) {
        r.predictedTime = kUtc131045;
        BoundedCopy(r.airway, "L10", sizeof r.airway);
    });
    Show({0, 1, 2});
    EXPECT_EQ(Cells(Data(0), 8, 5), "13:10|GGGGG");
    EXPECT_EQ(Cells(Label(1), 1, 3), "L10|www");

    // From phase 2 on the first line takes the text in FromSequencedTime instead of the
    // prediction. The text has four characters, so the fifth cell of the time field stays blank,
    // and the airway of the leg behind goes too.
    Block().FmsPhase = 2;
    BoundedCopy(Block().FromSequencedTime, "1312", sizeof Block().FromSequencedTime);
    Show({0, 1, 2});
    EXPECT_EQ(Cells(Data(0), 8, 5), "1312 |GGGG.");
    EXPECT_EQ(Cells(Label(1), 1, 3), "   |...");

    // A NEW DEST pending or an active offset keep the ident out of the title.
    for (bool* special : {&Block().NewDestPending, &Block().OffsetActive}) {
        *special = true;
        // The flags are raised one at a time and lowered at the end of each pass, so each is shown
        // to suppress the title by itself. The ident on the first line must remain.
        Show({0, 1, 2});
        EXPECT_EQ(Cells(Title(), 9, 4), "    |....");
        EXPECT_EQ(Cells(Data(0), 0, 4), "EGCC|GGGG");
        *special = false;
    }
}

TEST_F(ShowFlightPlan, speeds_show_ditto_dashes_constraints_and_the_pseudo_point_speeds)
{
    struct Case
    {
        const char* name;
        // The lambdas reach the plan through this when they are called, so each one alters the
        // plan built for its own case and not the one that existed when the table was made.
        std::function<void()> setUp;
        std::string expected; // cells 13..17 of line 2
    };
    // Given to slots 1 to 4, so that slot 3 shows the ditto mark unless its case changes
    // something.
    const double cruise = 240.0 * Units::kKnotLegacy;
    const Case cases[] = {
        {"same speed as the line above", [] {}, "  \" /|.gggg"},
        {"no target speed",
         [this] { Edit(3, [](waypoint& r) { r.targetSpeed = 0.0; }); }, " ---/|.gggg"},
        {"250 kt constraint",
         [this] {
             // The constraint flag and its speed are set separately. 128.6 m/s is just under 250
             // kt and is rounded to 250 here, with a star in front.
             plan.At(3)->SetConstraint(SPD_CSTR);
             plan.At(3)->SetSpeedConstraint(128.6);
         },
         "*250 |Mggg."},
        {"entered 250 kt constraint",
         [this] {
             // Marks the value as entered. The star is magenta either way, but the digits change
             // from small green to large magenta.
             Edit(3, [](waypoint& r) { r.targetSet = 1; });
             plan.At(3)->SetConstraint(SPD_CSTR);
             plan.At(3)->SetSpeedConstraint(128.6);
         },
         "*250 |MMMM."},
        {"Mach constraint",
         [this] {
             // The same setter carries a Mach number: 0.78 is shown as it stands and not converted
             // to knots.
             plan.At(3)->SetConstraint(SPD_CSTR);
             plan.At(3)->SetSpeedConstraint(0.78);
         },
         "*0.78|Mgggg"},
        {"large-speed flag", [this] { plan.At(3)->SetTargetFixed(); }, "  \" /|.GGGG"},
        {"climb acceleration point",
         [this] {
             Edit(3, [](waypoint& r) { r.type = CLB_ACCELL_WAYPOINT; });
             Block().ClbAccelSpeed = 128.6; // 249.97 kt, truncated
         },
         " 249 |.ggg."},
        {"descent deceleration point",
         [this] {
             Edit(3, [](waypoint& r) { r.type = DES_DECCEL_WAYPOINT; });
             // 100 m/s is about 194.4 kt, so the truncated figure is 194. The two pseudo points
             // take their speed from the block and not from the target speed of the waypoint.
             Block().DesDecelSpeed = 100.0;
         },
         " 194 |.ggg."},
        {"temporary waypoint", [this] { Edit(3, [](waypoint& r) { r.type = TEMP_SID_WAYPOINT; }); },
         "  \" /|.aaaa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plan = PlanBuilder();
        // The new plan brings a new block, which has neither the help text nor the phase from
        // SetUp, and the renderer still points at the old one. All of this has to be restored
        // before Show.
        plan.block->HelpText = &help;
        ASSERT_TRUE(renderer.Initialise(record.get(), 0, plan.block.get(), plan.route.get()));
        Block().FmsPhase = 1;
        NorthboundPlan({{"EGCC", RUNWAY_WAYPOINT},
                        {"TO", STANDARD_WAYPOINT},
                        {"A", STANDARD_WAYPOINT},
                        {"B", STANDARD_WAYPOINT},
                        {"C", STANDARD_WAYPOINT}});
        for (int slot = 1; slot < 5; ++slot)
            plan.At(slot)->SetTgtVtas(cruise);
        // Runs after the common speeds are set, because a case such as the missing target speed
        // must overwrite the value of slot 3.
        c.setUp();
        Show({2, 3, 4});
        EXPECT_EQ(Cells(Data(1), 13, 5), c.expected);
        // The first line never shows the ditto.
        EXPECT_EQ(Cells(Data(0), 14, 3), std::string(page.FormatSpeedOrMach(cruise, 0.0)) + "|ggg");
    }
}

TEST_F(ShowFlightPlan, altitudes_show_feet_flight_levels_ditto_and_the_acceleration_altitude)
{
    NorthboundPlan({{"EGCC", RUNWAY_WAYPOINT}, {"TO", STANDARD_WAYPOINT}, {"A", STANDARD_WAYPOINT},
                    {"B", STANDARD_WAYPOINT}, {"ACC", CLB_ACCELL_WAYPOINT}, {"C", STANDARD_WAYPOINT},
                    {"D", STANDARD_WAYPOINT}});
    // 35000 ft lies above the transition altitudes and reads FL350, while 5000 ft and 1500 ft lie
    // below and read in feet. Both altitudes are set alike so that the result does not depend on
    // which of the two applies.
    Block().TransitionAltitude = 6000 * Units::kFoot;
    Block().ArrivalTransitionAltitude = 6000 * Units::kFoot;
    Block().ClbAccelAltitude = 1500 * Units::kFoot;
    plan.At(2)->SetEstimatedAlt(35000 * Units::kFoot);
    plan.At(3)->SetEstimatedAlt(35000 * Units::kFoot);
    plan.At(5)->SetTgtAlt(35000 * Units::kFoot, AT_ALT);
    plan.At(6)->SetTgtAlt(5000 * Units::kFoot, AT_ALT);
    Show({2, 3, 4, 5, 6});
    // The first line reads dashes although slot 2 holds an estimate, and the second a ditto for
    // its equal estimate. The acceleration point takes 1500 from the block, and the two AT_ALT
    // targets appear in magenta.
    const char* expected[] = {"-----|GGGGG", "  \"  |GGGG.", " 1500|GGGGG", "FL350|MMMMM", " 5000|MMMMM"};
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Cells(Data(row), 19, 5), expected[row]);
    }
}

TEST_F(ShowFlightPlan, the_speed_limit_points_the_route_places_show_the_limit_speed_and_altitude)
{
    // Off the meridian: a pseudo waypoint is never placed where latitude times longitude is 0.
    const std::pair<const char*, int> points[] = {{"EGCC", RUNWAY_WAYPOINT}, {"TO", STANDARD_WAYPOINT},
                                                  {"A", STANDARD_WAYPOINT},  {"B", STANDARD_WAYPOINT},
                                                  {"C", STANDARD_WAYPOINT},  {"D", STANDARD_WAYPOINT},
                                                  {"EGLL", END_WAYPOINT}};
    double latitude = 50.0;
    for (const auto& [ident, type] : points) {
        plan.Add(ident, latitude, 1.0, type);
        latitude += 1.0;
    }
    plan.Legs();
    Block().TransitionAltitude = 6000 * Units::kFoot;
    Block().ArrivalTransitionAltitude = 6000 * Units::kFoot;
    Block().ClimbSpeedLimit = {250 * Units::kKnotLegacy, 10000 * Units::kFoot};
    Block().DescentSpeedLimit = {250 * Units::kKnotLegacy, 10000 * Units::kFoot};
    // The limit of 10000 ft is crossed between slots 1 and 2 (5000 to 15000 ft) in the climb, and
    // between slots 4 and 5 (35000 to 5000 ft) in the descent.
    const double profile[] = {0.0, 5000.0, 15000.0, 35000.0, 35000.0, 5000.0, 300.0};
    for (int slot = 0; slot < 7; ++slot)
        plan.At(slot)->SetEstimatedAlt(profile[slot] * Units::kFoot);
    // Each call puts one pseudo point into the plan. The climb point takes slot 2 and moves the
    // rest up by one, so the descent crossing, first between slots 4 and 5, puts its point at slot
    // 6.
    Route().InsertClbSpdLim();
    Route().InsertDescentSpdLim();
    ASSERT_EQ(plan.At(2)->GetType(), CLB_ACCELL_WAYPOINT);
    ASSERT_EQ(plan.At(6)->GetType(), DES_DECCEL_WAYPOINT);
    Show({1, 2, 3});
    // The name and both limits come from the pseudo point itself. 10000 ft is above the 6000 ft
    // transition altitude and is written as FL100.
    EXPECT_EQ(Cells(Data(1), 0, 5), "(LIM)|GGGGG");
    EXPECT_EQ(Data(1).substr(14, 10), "250  FL100");
    Show({5, 6, 7});
    EXPECT_EQ(Cells(Data(1), 0, 5), "(LIM)|GGGGG");
    EXPECT_EQ(Data(1).substr(14, 10), "250  FL100");
}

TEST_F(ShowFlightPlan, a_hold_line_shows_its_state_speed_label_and_inbound_course)
{
    NorthboundPlan({{"EGCC", RUNWAY_WAYPOINT}, {"TO", STANDARD_WAYPOINT}, {"OCK", HOLD_WAYPOINT},
                    {"END", END_OF_ROUTE_WAYPOINT}});
    CWayPoint& hold = *plan.At(2);
    // The first value, 137, is the inbound course that must come back as CRS137 in the label under
    // the hold line.
    hold.InitialiseHold(HoldDefinition{137.0, 60.0, 110.0, 51.0, 0.0, "OCK"});
    hold.SetHoldTurnLeft(false);
    struct Case
    {
        int kind;
        std::string altitude; // cells 19..23
    };
    // Kind 0 leaves the altitude cells empty, kinds 1 and 2 both offer EXIT*, and kind 3 offers
    // HOLD*. Ident, turn letter, SPD and course must be the same for all four.
    const Case cases[] = {{0, "     |....."}, {1, "EXIT*|AAAAA"}, {2, "EXIT*|AAAAA"}, {3, "HOLD*|AAAAA"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        hold.SetHoldKind(c.kind);
        Show({0, 1, 2, 3});
        EXPECT_EQ(Cells(Data(2), 0, 5), "OCK R|GGGGG");
        EXPECT_EQ(Cells(Data(2), 8, 4), " SPD|gggg");
        EXPECT_EQ(Cells(Data(2), 19, 5), c.altitude);
        // The leg after the hold runs into the end of the plan, so the course stands without a
        // distance beside it.
        EXPECT_EQ(Cells(Label(3), 8, 11), "CRS137     |gggggg.....");
    }
}

TEST_F(ShowFlightPlan, legs_show_airway_track_or_course_and_distance)
{
    struct Case
    {
        const char* name;
        int type;
        std::string label; // cells 1..19 of the leg label
    };
    // In these strings the airway starts at column 1, the track or course at column 8 and the
    // distance at column 15. The type under test is that of slot 2, where the leg starts, and it
    // decides which of the three parts appear and in which colour.
    const Case cases[] = {
        // The track is magnetic (the variation is about 1 degree west here), the SID course true.
        {"standard", STANDARD_WAYPOINT, "L10    TRK001 60   |www....gggggg.ggggg"},
        {"SID", SID_WAYPOINT, "L10    CRS000 60   |www....gggggg.ggggg"},
        {"decel", DECCEL_WAYPOINT, "L10    HOLD   60   |www....gggg...ggggg"},
        {"temporary", TEMPORAY_WAYPOINT, "L10    TRK001 60   |aaa....aaaaaa.aaaaa"},
        {"end of runway", END_RWY_WAYPOINT, "L10                |www................"},
        {"alternate", ALTERNATE_WAYPOINT, "              60   |..............ggggg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plan = PlanBuilder();
        plan.block->HelpText = &help;
        ASSERT_TRUE(renderer.Initialise(record.get(), 0, plan.block.get(), plan.route.get()));
        Block().FmsPhase = 1;
        NorthboundPlan({{"EGCC", RUNWAY_WAYPOINT}, {"TO", STANDARD_WAYPOINT}, {"A", c.type}, {"B", STANDARD_WAYPOINT}});
        Edit(2, [](waypoint& r) { BoundedCopy(r.airway, "L10", sizeof r.airway); });
        Show({0, 1, 2, 3});
        EXPECT_EQ(Cells(Label(3), 1, 19), c.label);
    }
}

TEST_F(ShowFlightPlan, a_leg_into_a_discontinuity_or_the_end_of_the_plan_shows_only_the_airway)
{
    // The markers stand where the route manager puts them, at 88N.
    plan.Add("EGCC", 53.35, -2.27, RUNWAY_WAYPOINT);
    plan.Add("TO", 53.14, -2.2);
    plan.Add("BNN", 51.73, -0.55);
    plan.Add("---", 88.0, 0.0, DISC_WAYPOINT);
    plan.Add("EGLL", 51.47, -0.46, END_WAYPOINT);
    plan.Add("---", 88.0, 0.0, END_OF_ROUTE_WAYPOINT);
    plan.Legs();
    Edit(2, [](waypoint& r) { BoundedCopy(r.airway, "L10", sizeof r.airway); });
    // Turns off the column header and the ident in the title.
    renderer.SetLabelsOn(false);
    Show({1, 2, 3, 4, 5});
    // A leg between two positions keeps its track and distance.
    EXPECT_EQ(Cells(Label(1), 8, 11), "TRK147 104 |wwwwww.wwww");
    // BNN lies at 51.73 N, over 2100 NM from the marker at 88 N. A track and distance worked out
    // to the marker would be meaningless, so those cells must be blank while the airway remains.
    EXPECT_EQ(Cells(Label(2), 1, 19), "L10                |www................");
    EXPECT_EQ(Data(2), Line(0, "---F-PLN DISCONTINUITY--", 'W'));
    EXPECT_EQ(Cells(Data(3), 0, 4), "EGLL|GGGG");
    EXPECT_EQ(Cells(Label(4), 8, 11), "           |...........");
    EXPECT_EQ(Data(4), Line(0, "---- END OF F-PLN ----", 'W'));
}

TEST_F(ShowFlightPlan, track_follows_the_variation_and_short_legs_show_dashes)
{
    NorthboundPlan({{"EGCC", RUNWAY_WAYPOINT}, {"TO", STANDARD_WAYPOINT}, {"A", STANDARD_WAYPOINT},
                    {"B", STANDARD_WAYPOINT}});
    // The leg is due north, so its true track is 0. With 2.5 degrees of variation the magnetic
    // track is 0 - 2.5, which wraps to 357.5 and is shown as 357.
    plan.At(2)->SetMagVar(2.5);
    Edit(2, [](waypoint& r) {
        std::memcpy(r.airway, "ABCDEFGHIJ", sizeof r.airway); // no room for the terminator: not shown
    });
    // Slot 3 starts the leg drawn in Label(4). At 0.6 NM the distance gives way to four dashes.
    plan.At(3)->SetDistanceToNext(0.6 * Units::kNmLegacy);
    Show({0, 1, 2, 3});
    EXPECT_EQ(Cells(Label(3), 1, 6), "      |......");
    EXPECT_EQ(Cells(Label(3), 8, 6), "TRK357|gggggg");
    EXPECT_EQ(Cells(Label(4), 15, 5), "---- |gggg.");
}

TEST_F(ShowFlightPlan, the_to_line_is_white_and_the_fifth_line_has_no_leg_items)
{
    // Six points are needed, although five are drawn: slot 4 then has a real leg to slot 5, and
    // the empty Label(5) below is due to the layout and not to a missing leg.
    NorthboundPlan({{"EGCC", RUNWAY_WAYPOINT}, {"TO", STANDARD_WAYPOINT}, {"A", STANDARD_WAYPOINT},
                    {"B", STANDARD_WAYPOINT}, {"C", STANDARD_WAYPOINT}, {"D", STANDARD_WAYPOINT}});
    // A predicted time of 0 stands for no prediction and draws dashes, not 00:00.
    plan.At(1)->SetPredictedUtc(0);
    Show({0, 1, 2, 3, 4});
    EXPECT_EQ(Cells(Data(1), 0, 13), "TO      -----|WW......wwwww");
    EXPECT_EQ(Cells(Label(2), 8, 6), "TRK001|wwwwww");
    EXPECT_EQ(Cells(Data(4), 0, 1), "C|G");
    EXPECT_EQ(Label(5), Line(0, "", '.'));

    // Without labels the fifth line carries its leg, and no ident goes into the title.
    renderer.SetLabelsOn(false);
    Show({0, 1, 2, 3, 4});
    EXPECT_EQ(Cells(Label(5), 8, 6), "TRK001|gggggg");
    EXPECT_EQ(Label(0), Line(0, "", '.'));
    EXPECT_EQ(Cells(Title(), 9, 4), "    |....");
}

TEST_F(ShowFlightPlan, overfly_and_rta_marks)
{
    NorthboundPlan({{"EGCC", RUNWAY_WAYPOINT}, {"TO", STANDARD_WAYPOINT}, {"A", STANDARD_WAYPOINT},
                    {"B", STANDARD_WAYPOINT}});
    // Column 7 is shared by both kinds of mark: a semicolon for the overfly point, a star or a
    // plus sign for a time constraint.
    plan.At(1)->SetOverfly(true);
    plan.At(1)->SetPredictedUtc(0);
    plan.At(2)->SetPredictedUtc(kUtc131045);
    // The constraint equals the prediction. The star is magenta, but the time behind it remains in
    // the green of an ordinary prediction.
    plan.At(2)->SetRta(kUtc131045, RTA_AT);
    Edit(3, [](waypoint& r) { r.targetSet = 1; });
    // This slot gets no prediction of its own, so the 13:20 on the line is the required time
    // itself: 13:10:45 plus 600 s. Being entered, it is drawn in magenta.
    plan.At(3)->SetRta(kUtc131045 + 600, RTA_AT_OR_AFTER);
    Show({0, 1, 2, 3});
    EXPECT_EQ(Cells(Data(1), 7, 6), ";-----|Wwwwww");
    EXPECT_EQ(Cells(Data(2), 7, 6), "*13:10|Mggggg");
    EXPECT_EQ(Cells(Data(3), 7, 6), "+13:20|mmmmmm");
}

TEST_F(ShowFlightPlan, b_columns_show_fuel_and_the_wind_from_direction)
{
    NorthboundPlan({{"EGCC", RUNWAY_WAYPOINT}, {"TO", STANDARD_WAYPOINT}, {"A", STANDARD_WAYPOINT},
                    {"B", STANDARD_WAYPOINT}, {"C", TEMPORAY_WAYPOINT}});
    struct Case
    {
        double fuel;        // kg
        double windSpeed;   // m/s
        double windFrom;    // degrees, as the route manager keeps it
        std::string efob;   // cells 11..15
        std::string wind;   // cells 16..23
    };
    // Fuel is shown in thousands of kilograms, with a decimal below 10: 9900 kg gives 9.9 and
    // 10000 kg gives 10. The wind direction is turned by 180 degrees, so 270 becomes 450 - 360 =
    // 090. 10 m/s is about 19.4 kt and reads 019, and 300 m/s, about 583 kt, is held at 500.
    const Case cases[] = {
        {9900.0, 10.0, 90.0, "9.9  |ggggg", "270^/019|gggggggg"},
        {10000.0, 0.0, 270.0, "10   |ggggg", "090^/000|gggggggg"},
        {999000.0, 300.0, 359.0, "999  |ggggg", "179^/500|gggggggg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuel);
        plan.At(2)->SetFuelOnBoard(c.fuel);
        plan.At(2)->SetWind(c.windSpeed, c.windFrom);
        Show({0, 1, 2, 3, 4}, true);
        EXPECT_EQ(Label(0), Line(0, "         EFOB   WIND   ", 'w'));
        EXPECT_EQ(Cells(Data(2), 11, 5), c.efob);
        EXPECT_EQ(Cells(Data(2), 16, 8), c.wind);
        // The fuel layout must leave the columns of the predicted time empty.
        EXPECT_EQ(Cells(Data(2), 8, 3), "   |...");
    }
    EXPECT_EQ(Cells(Data(4), 0, 1), "C|A");
    // Slot 4 was given neither fuel nor wind, so both fields show dashes, in the amber of a
    // temporary waypoint.
    EXPECT_EQ(Cells(Data(4), 11, 13), "---.----/--- |aaaaaaaaaaaa.");
}

TEST_F(ShowFlightPlan, a_sec_copy_draws_its_plan_white_but_keeps_alternates_and_constraints)
{
    NorthboundPlan({{"EGCC", RUNWAY_WAYPOINT}, {"TO", STANDARD_WAYPOINT}, {"A", STANDARD_WAYPOINT},
                    {"B", STANDARD_WAYPOINT}, {"LFPG", ALTERNATE_WAYPOINT}});
    // An entered speed constraint, to show that its magenta wins over the white of the SEC copy;
    // the alternate in slot 4 does the same for cyan.
    Edit(3, [](waypoint& r) { r.targetSet = 1; });
    plan.At(3)->SetConstraint(SPD_CSTR);
    plan.At(3)->SetSpeedConstraint(128.6);
    plan.At(2)->SetPredictedUtc(0);
    renderer.SetSec(true);
    Show({0, 1, 2, 3, 4});
    EXPECT_EQ(Cells(Title(), 9, 4), "EGCC|wwww");
    EXPECT_EQ(Cells(Data(0), 0, 4), "EGCC|WWWW");
    EXPECT_EQ(Cells(Data(2), 0, 13), "A       -----|W.......wwwww");
    EXPECT_EQ(Cells(Label(3), 8, 6), "TRK001|wwwwww");
    EXPECT_EQ(Cells(Data(3), 13, 4), "*250|MMMM");
    EXPECT_EQ(Cells(Data(4), 0, 4), "LFPG|CCCC");
}

TEST_F(ShowFlightPlan, dir_to_rows_blank_above_the_layout_and_start_with_the_first_line_form)
{
    NorthboundPlan({{"EGCC", RUNWAY_WAYPOINT}, {"TO", STANDARD_WAYPOINT}, {"A", STANDARD_WAYPOINT},
                    {"B", STANDARD_WAYPOINT}, {"C", STANDARD_WAYPOINT}, {"D", STANDARD_WAYPOINT}});
    renderer.SetLabelsOn(false);
    // Moves side 0 from page 26 to page 3, the DIR TO page, so that the first-line form is shown
    // not to depend on the flight plan page being displayed.
    Block().DisplayedPageId[0] = 3;
    record->options.weightsInKilograms = 0;
    ClearScreen();
    // The array is indexed by screen row. The first two rows have no slot, and slot 1 stands in
    // row 2, where the layout is told to begin.
    const int slots[6] = {-1, -1, 1, 2, 3, 4};
    renderer.ShowDirToLines(slots, false, 2, 5);
    // The top slot is taken from the first array element, even though that row is blank.
    EXPECT_EQ(Block().FplnTopSlot, -1);
    // The option was changed after the renderer was bound, so this shows that drawing the DIR TO
    // rows refreshes the weight unit.
    EXPECT_EQ(CMcduBasePage::PageData().weightFactor, kPounds);
    for (int row = 0; row < 2; ++row) {
        // The rows above the layout are overwritten with white spaces, unlike the untouched rows
        // elsewhere, which carry no colour.
        EXPECT_EQ(Label(row), Line(0, std::string(24, ' '), 'w'));
        EXPECT_EQ(Data(row), Line(0, std::string(24, ' '), 'w'));
    }
    // The first-line row is the TO waypoint's, drawn on the DIR TO page too, and its slot is the side's.
    EXPECT_EQ(Route().GetSideWayPointId(0), plan.At(1)->GetUniqueId());
    EXPECT_EQ(Cells(Data(2), 0, 2), "TO|WW");
    EXPECT_EQ(Cells(Data(3), 0, 1), "A|G");
    EXPECT_EQ(Cells(Data(5), 0, 1), "C|G");
    EXPECT_EQ(Cells(Label(5), 8, 6), "TRK001|gggggg"); // leg of the row-4 line
}

} // namespace
