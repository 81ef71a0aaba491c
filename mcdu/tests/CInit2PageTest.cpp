// INIT B on an FMC data block of its own, with the real route and performance managers.
#include "mcdu/pages/CInit2Page.h"

#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/tests/PlanBuilder.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/McduPageTable.h"
#include "mcdu/tests/McduPageFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Line keys count 1 to 6 down the left side and 7 to 12 down the right, so 3R is 6 + 3 = 9; the
// page keys come after them.
constexpr int k1L = 1, k3L = 3, k5L = 5, k1R = 7, k2R = 8, k3R = 9, k6R = 12, kPrevPage = 15;

class Init2PageUnderTest : public CInit2Page
{
public:
    bool Bind(GenericSimSharedMemory* record, FmcSharedData* block, CRouteManager* route,
              CPerformanceManager* performance, bool sec)
    {
        if (!Initialise(record, 0, block))
            return false;
        m_route = route;
        m_performance = performance;
        if (sec)
            SetSecondary();
        return true;
    }
};

class Init2PageTest : public ::testing::Test
{
protected:
    void SetUp() override { Bind(false); }

    // Tests call this again to start over: record, plan, performance manager and page are
    // replaced, so earlier entries are gone and must be made again. ASSERT_TRUE leaves only this
    // function, not the test that called it.
    void Bind(bool sec)
    {
        record = std::make_unique<GenericSimSharedMemory>();
        record->options.weightsInKilograms = 1;
        record->options.initEntryAfterEngineStart = 0;
        plan = std::make_unique<PlanBuilder>();
        performance = std::make_unique<CPerformanceManager>();
        page = std::make_unique<Init2PageUnderTest>();
        Block().HelpText = &help;
        Block().FmsPhase = 1;
        // The manager works on the same block as the page, so a test can play the manager's part
        // by writing its results into Block() and then reading the screen.
        ASSERT_TRUE(performance->Initialise(PerformanceInitRecord{plan->route.get(), &Block().Perf, &Block()}))
            << performance->GetErrorText();
        ASSERT_TRUE(page->Bind(record.get(), &Block(), plan->route.get(), performance.get(), sec))
            << page->GetErrorText();
        // PageData belongs to the class and outlives a test, so without this reset the next test
        // would start with the values the last one left there, such as a pound factor.
        CMcduBasePage::PageData() = McduPageData{};
        CMcduBasePage::PageData().weightLimits = McduPageTable::A330Limits();
        CMcduBasePage::PageData().weightFactor = 1.0;
    }

    int PageId() const { return page->IsSecondary() ? CInit2Page::kSecPageId : CInit2Page::kPageId; }
    // Returns the page id given by the press itself. The second pass, key 0 with an empty
    // scratchpad, is the release; after it a test can read a field without a Step of its own.
    int Press(int key, const char* scratchpad = "")
    {
        const int next = page->Update(key, scratchpad, PageId());
        page->Update(0, "", PageId());
        return next;
    }
    void Step() { page->Update(0, "", PageId()); }

    FmcSharedData& Block() { return *plan->block; }
    McduScreenBlock& Screen() { return record->mcduFms.mcduScreens[0]; }
    std::string Data(int row) { return mcdu_test::McduLineDump(Screen().dataLines[row]); }
    std::string DataText(int row) { return mcdu_test::McduLineText(Screen().dataLines[row]); }
    std::string LabelText(int row) { return mcdu_test::McduLineText(Screen().labelLines[row]); }
    std::string Label(int row) { return mcdu_test::McduLineDump(Screen().labelLines[row]); }
    std::string Title() { return mcdu_test::McduLineText(Screen().title); }
    // The text and colour letters of a field of a data line.
    std::string Field(int row, int column, int width)
    {
        // The dump holds text in columns 0 to 23 and colour letters from 25 on, so a field at
        // column 18 with width 5 has its colours at 43 to 47.
        const std::string dump = Data(row);
        return dump.substr(column, width) + "|" + dump.substr(25 + column, width);
    }
    std::string LabelField(int row, int column, int width)
    {
        const std::string dump = Label(row);
        return dump.substr(column, width) + "|" + dump.substr(25 + column, width);
    }
    std::string Message()
    {
        const FmcMessageRequest& request = Block().MessageRequest[0];
        if (request.formatError)
            return "FORMAT ERROR";
        if (request.entryOutOfRange)
            return "ENTRY OUT OF RANGE";
        return Block().MessageSlot[0].text;
    }

    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<PlanBuilder> plan;
    std::unique_ptr<CPerformanceManager> performance;
    std::unique_ptr<Init2PageUnderTest> page;
    FmcHelpText help{};
};

TEST_F(Init2PageTest, first_display_shows_the_labels_the_default_taxi_fuel_and_amber_boxes)
{
    Step();
    EXPECT_TRUE(Block().TaxiFuelEntry.entered);
    EXPECT_DOUBLE_EQ(Block().TaxiFuelEntry.value, 0.2);
    EXPECT_NE(Title().find(" INIT"), std::string::npos);
    EXPECT_EQ(Title().find("FUEL"), std::string::npos);
    EXPECT_EQ(Title()[23], '{');
    const char* labels[6] = {"TAXI           ZFWCG/ZFW", "TRIP/TIME               ", "RTE RSV/%               ",
                             "ALTN TIME            TOW", "FINAL TIME            LW", "EXTRA TIME     TRIP WIND"};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(LabelText(r), labels[r]) << r;
    EXPECT_EQ(Field(0, 14, 10), "@@.@/@@@.@|AAAAAAAAAA");
    EXPECT_EQ(Field(1, 0, 11), "---.-/-----|gggggggggg" "g");
    // Without a ZFW there is no BLOCK, TOW, LW or fuel planning; without FROM/TO no trip wind.
    EXPECT_EQ(DataText(1).substr(12), std::string(12, ' '));
    EXPECT_EQ(DataText(2).substr(12), std::string(12, ' '));
    EXPECT_EQ(DataText(3).substr(12), std::string(12, ' '));
    EXPECT_EQ(DataText(5).substr(12), std::string(12, ' '));
}

// Either half of the entry may stand alone, but a lone ZFW needs the slash in front to be told
// from a CG.
TEST_F(Init2PageTest, zfwcg_and_zfw_entries_at_1R)
{
    const struct
    {
        const char* typed;
        bool cg;
        bool zfw;
    } cases[] = {{"12.5", true, false}, {"/170.0", false, true}, {"25.0/170.0", true, true}};
    for (const auto& c : cases) {
        // A fresh block for each case, or the half that is not typed would still be entered from
        // the case before.
        Bind(false);
        Press(k1R, c.typed);
        EXPECT_EQ(Block().CG.entered, c.cg) << c.typed;
        EXPECT_EQ(Block().ZFW.entered, c.zfw) << c.typed;
        if (c.cg)
            EXPECT_DOUBLE_EQ(Block().CG.value, c.typed[0] == '1' ? 12.5 : 25.0) << c.typed;
        if (c.zfw) {
            EXPECT_DOUBLE_EQ(Block().ZFW.value, 170.0) << c.typed;
            EXPECT_DOUBLE_EQ(Block().ZfwOutput, 170000.0) << c.typed;
        }
    }
    EXPECT_EQ(Field(0, 14, 10), "25.0/170.0|CCCCCCCCCC");
}

TEST_F(Init2PageTest, refused_entries_change_nothing)
{
    // These entries give the refusals something to leave alone and remove other grounds for
    // refusal: 2R needs a ZFW first, and without FROM/TO a trip wind is not taken at all.
    Press(k1R, "25.0/170.0");
    Press(k2R, "30.0");
    Block().FromTo.entered = true;
    const FmcSharedData before = Block();
    const char* const kRange = "ENTRY OUT OF RANGE"; // the queue's range condition
    const struct
    {
        int key;
        const char* typed;
        const char* message;
    } cases[] = {
        {k1R, "/250.0", kRange}, {k1R, "ABC", "FORMAT ERROR"}, {k1R, "50.0/170.0", kRange},
        {k2R, "150.0", kRange},  {k1L, "9.0", kRange},         {k6R, "X050", "FORMAT ERROR"},
        {k6R, "HD250", kRange},  {k5L, "/3.0", kRange},        {k3L, "/20", kRange},
    };
    for (const auto& c : cases) {
        // Clears both places Message() reads, or a case that raised nothing would pass on the
        // message of the case before.
        Block().MessageRequest[0] = FmcMessageRequest{};
        Block().MessageSlot[0] = FmcMessageSlot{};
        Press(c.key, c.typed);
        EXPECT_EQ(Message(), c.message) << c.typed;
        EXPECT_DOUBLE_EQ(Block().ZFW.value, before.ZFW.value) << c.typed;
        EXPECT_DOUBLE_EQ(Block().CG.value, before.CG.value) << c.typed;
        EXPECT_DOUBLE_EQ(Block().PerfBlockFuel, before.PerfBlockFuel) << c.typed;
        EXPECT_DOUBLE_EQ(Block().FUEL_X, before.FUEL_X) << c.typed;
        EXPECT_DOUBLE_EQ(Block().FUEL_F, before.FUEL_F) << c.typed;
        EXPECT_DOUBLE_EQ(Block().FUEL_R, before.FUEL_R) << c.typed;
        EXPECT_FALSE(Block().TripWind.entered) << c.typed;
    }
}

TEST_F(Init2PageTest, block_needs_a_zfw_and_small_blocks_show_boxes)
{
    Press(k2R, "30.0");
    EXPECT_FALSE(Block().BLOCK.entered);
    EXPECT_EQ(page->GetPlanningState(), CInit2Page::kPlanIdle);

    Press(k1R, "/170.0");
    Press(k2R, "30.0");
    EXPECT_TRUE(Block().BLOCK.entered);
    EXPECT_DOUBLE_EQ(Block().PerfBlockFuel, 30000.0);
    EXPECT_EQ(LabelField(1, 19, 5), "BLOCK|wwwww");
    EXPECT_EQ(Field(1, 18, 5), " 30.0|CCCCC");
    EXPECT_NE(Title().find(" INIT FUEL PREDICTION"), std::string::npos);

    // Written straight into the block, so BLOCK.entered is still true: the amount alone, 1000 kg,
    // brings back the boxes.
    Block().PerfBlockFuel = 1000.0;
    Step();
    EXPECT_EQ(Field(1, 18, 5), "@@@.@|AAAAA");
    Bind(true);
    // Bind(true) made a new block, so the ZFW must be put in again for the field to show. The SEC
    // copy then has cyan brackets where the active page has amber boxes.
    Block().ZFW = {true, 170.0};
    Block().PerfBlockFuel = 900.0;
    Step();
    EXPECT_EQ(Field(1, 18, 5), "[   ]|CCCCC");
    EXPECT_NE(Title().find("SEC INIT"), std::string::npos);
}

// Two states run side by side: FuelPlanningState in the shared block goes 0, 1, 2, 3 and back to
// 0, while the page keeps its own, read with GetPlanningState. The test writes steps 2 and 3
// itself in place of the performance manager.
TEST_F(Init2PageTest, pressing_3R_twice_plans_the_fuel_and_confirms_the_block)
{
    Step();
    EXPECT_EQ(DataText(2).substr(13), std::string(11, ' ')) << "no planning without a ZFW";
    Press(k3R);
    EXPECT_EQ(Block().FuelPlanningState, 0);

    Press(k1R, "25.0/170.0");
    EXPECT_EQ(DataText(2).substr(13), std::string(11, ' ')) << "no planning before a recalculation";
    Block().Perf.PerformanceStatus = -1; // the predictions have been made
    Step();
    EXPECT_EQ(Field(2, 13, 11), "  PLANNING}|AAAAAAAAAAA");
    EXPECT_EQ(LabelField(2, 17, 6), "  FUEL|aaaaaa");
    Press(k3R);
    EXPECT_EQ(Block().FuelPlanningState, 1);
    EXPECT_EQ(page->GetPlanningState(), CInit2Page::kPlanRequested);
    EXPECT_NE(Title().find(" INIT FUEL PLANING"), std::string::npos);
    EXPECT_EQ(Field(2, 13, 11), "  PLANNING}|GGGGGGGGGGG");

    // The performance manager plans; the block shows dashes meanwhile.
    Block().FuelPlanningState = 2;
    Step();
    EXPECT_EQ(Field(1, 18, 5), "---.-|CCCCC");
    Press(k3R); // not done yet
    EXPECT_EQ(page->GetPlanningState(), CInit2Page::kPlanRequested);

    Block().FuelPlanningState = 3;
    Block().FUEL_B = 31400.0;
    Step();
    EXPECT_EQ(Field(1, 18, 5), " 31.4|ccccc");
    EXPECT_EQ(Field(2, 14, 10), "  CONFIRM*|AAAAAAAAAA");
    EXPECT_EQ(LabelField(2, 16, 7), "  BLOCK|aaaaaaa");

    // The confirming press copies FUEL_B into PerfBlockFuel and FUEL_NOW, marks BLOCK as entered
    // and puts the shared state back to 0.
    Press(k3R);
    EXPECT_EQ(Block().FuelPlanningState, 0);
    EXPECT_TRUE(Block().BLOCK.entered);
    EXPECT_DOUBLE_EQ(Block().PerfBlockFuel, 31400.0);
    EXPECT_DOUBLE_EQ(Block().FUEL_NOW, 31400.0);
    EXPECT_NE(Title().find(" INIT FUEL PREDICTION"), std::string::npos);
    EXPECT_EQ(Field(1, 18, 5), " 31.4|CCCCC");

    Block().TakeOffWeight = 201200.0;
    Block().LandingWeight = 195300.0;
    Step();
    EXPECT_EQ(Field(3, 19, 5), "201.2|ggggg");
    // LW needs three things at once: trip fuel, status -1 and a landing weight other than 0. The
    // steps below supply the trip fuel, then take the other two away in turn.
    EXPECT_EQ(Field(4, 19, 4), "--.-|wwww") << "no LW without a trip";
    Block().FUEL_T = 5900.0;
    Step();
    EXPECT_EQ(Field(4, 19, 5), "195.3|ggggg");
    Block().Perf.PerformanceStatus = 5;
    Step();
    EXPECT_EQ(Field(4, 19, 4), "--.-|wwww") << "nor with the predictions stopped";
    Block().Perf.PerformanceStatus = -1;
    Block().LandingWeight = 0.0;
    Step();
    EXPECT_EQ(Field(4, 19, 4), "--.-|wwww");
}

TEST_F(Init2PageTest, a_failed_planning_leaves_the_page_planning_state_done)
{
    Press(k1R, "/170.0");
    Block().Perf.PerformanceStatus = -1;
    Block().FuelPlanningState = 4;
    // State 4 ends a planning without a result. The press closes the page's own state but leaves 4
    // in the block, whereas confirming a result in state 3 puts it back to 0.
    Press(k3R);
    EXPECT_EQ(page->GetPlanningState(), CInit2Page::kPlanDone);
    EXPECT_EQ(Block().FuelPlanningState, 4);
}

TEST_F(Init2PageTest, the_pound_option_scales_the_weights_but_not_trip_and_alternate)
{
    record->options.weightsInKilograms = 0;
    Press(k1R, "25.0/374.8"); // thousands of pounds
    // 374.8 divided by about 2.2046 is 170.007: ZFW is held in tonnes whatever unit is typed, and
    // the tolerance covers the rounded entry.
    EXPECT_NEAR(Block().ZFW.value, 170.0, 0.05);
    Block().FUEL_X = 200.0;
    Block().PerfBlockFuel = 30000.0;
    Block().BLOCK.entered = true;
    Block().Perf.PerformanceStatus = -1;
    Block().TakeOffWeight = 200000.0;
    Block().LandingWeight = 190000.0;
    Block().FUEL_T = 5000.0;
    Block().TripTime = 105;
    Block().FUEL_A = 3000.0;
    Block().AltnTime = 45;
    Step();
    EXPECT_DOUBLE_EQ(CMcduBasePage::PageData().weightFactor, Units::kPoundsPerKilogramLegacy);
    EXPECT_EQ(DataText(0).substr(0, 3), "0.4");
    EXPECT_EQ(DataText(0).substr(18, 6), "/374.8");
    // Trip fuel stays at 5.0 where scaling would give 11.0; the block fuel on the same line is
    // scaled, 30000 kg to 66.1.
    EXPECT_EQ(DataText(1).substr(0, 9), " 5.0/0105");
    EXPECT_EQ(DataText(1).substr(18, 5), " 66.1");
    EXPECT_EQ(DataText(3).substr(0, 9), " 3.0/0045");
    EXPECT_EQ(DataText(3).substr(19, 5), "440.9");
    EXPECT_EQ(DataText(4).substr(19, 5), "418.9");
    // No alternate: dashes.
    Block().AltnAirportIndex = static_cast<std::uint16_t>(-1);
    // Cast to 16 bits, -1 becomes 65535, which the page takes as no alternate. The fuel of 3000 kg
    // and the time of 45 are still in the block, so the dashes come from the index alone.
    Step();
    EXPECT_EQ(DataText(3).substr(0, 11), "---.-/-----");
}

// The digits are shown as they stand, filled with zeros to four, so 105 reads 0105. A time of 0
// gives dashes, with the trip fuel still shown beside them.
TEST_F(Init2PageTest, trip_time_is_shown_with_four_digits)
{
    const struct
    {
        int time;
        const char* shown;
    } cases[] = {{5, "12.0/0005"}, {45, "12.0/0045"}, {105, "12.0/0105"}, {1230, "12.0/1230"},
                 // No time while a discontinuity leaves the destination unpredicted.
                 {0, "12.0/----"}};
    Block().FUEL_T = 12000.0;
    Block().Perf.PerformanceStatus = -1;
    for (const auto& c : cases) {
        Block().TripTime = c.time;
        Step();
        EXPECT_EQ(DataText(1).substr(0, 9), c.shown) << c.time;
    }
}

TEST_F(Init2PageTest, taxi_reserve_and_final_entries_reach_the_performance_manager)
{
    Step();
    // The field follows FUEL_X, which is still 0 here, and not the default of 0.2 that the first
    // pass stores in TaxiFuelEntry.
    EXPECT_EQ(Field(0, 0, 3), "0.0|ccc");
    Press(k1L, "0.3");
    EXPECT_DOUBLE_EQ(Block().FUEL_X, 300.0);
    EXPECT_EQ(Field(0, 0, 3), "0.3|CCC");

    Block().FUEL_T = 20000.0;
    Press(k3L, "/5");
    // 5 percent of the 20000 kg trip fuel. A figure without the slash, as in the next entry, is
    // the amount itself in tonnes.
    EXPECT_DOUBLE_EQ(Block().FUEL_R, 1000.0);
    EXPECT_DOUBLE_EQ(Block().RouteReservePercent, 5.0);
    Press(k3L, "2.0");
    EXPECT_DOUBLE_EQ(Block().FUEL_R, 2000.0);

    Press(k5L, "2.5");
    EXPECT_DOUBLE_EQ(Block().FUEL_F, 2500.0);
    Press(k5L, "/0.5");
    EXPECT_DOUBLE_EQ(Block().FUEL_F, 3500.0); // half an hour at 7000 kg/h
}

TEST_F(Init2PageTest, trip_wind_sets_the_cruise_waypoints_winds)
{
    plan->Add("AAA", 53.0, -2.0, STANDARD_WAYPOINT, POF_CLIMB);
    plan->Add("BBB", 52.0, -2.0, STANDARD_WAYPOINT, POF_CRUISE);
    plan->Add("CCC", 51.0, -2.0, STANDARD_WAYPOINT, POF_CRUISE);
    plan->Add("DDD", 50.0, -2.0, STANDARD_WAYPOINT, POF_DESCENT);
    plan->Legs();

    Press(k6R, "HD050");
    EXPECT_FALSE(Block().TripWind.entered) << "no trip wind without FROM/TO";

    Block().FromTo.entered = true;
    Step();
    EXPECT_EQ(Field(5, 19, 5), "HD000|ccccc");
    Press(k6R, "HD050");
    EXPECT_TRUE(Block().TripWind.entered);
    EXPECT_EQ(Field(5, 19, 5), "HD050|CCCCC");
    const double speed = 50 * Units::kKnotLegacy;
    CWayPoint* cruise = plan->At(1);
    EXPECT_NEAR(cruise->GetWindSpeed(), speed, 1e-9);
    // The direction is where the wind blows to, so a head wind on course 180 gives north. North
    // may come out as 0.2 or as 359.8; the expected value switches to 360 for the latter, or the
    // tolerance of 0.5 would fail.
    EXPECT_NEAR(cruise->GetWindDirection(), 0.0 + 360.0 * (cruise->GetWindDirection() > 180.0), 0.5)
        << "a head wind on a southbound leg blows from the south";
    EXPECT_EQ(plan->At(0)->GetWindSpeed(), 0.0);
    EXPECT_EQ(plan->At(3)->GetWindSpeed(), 0.0);

    Press(k6R, "TL020");
    EXPECT_EQ(Field(5, 19, 5), "TL020|CCCCC");
    EXPECT_NEAR(plan->At(2)->GetWindDirection(), 180.0, 0.5);

    // Entered cruise winds win over the trip wind.
    Block().Winds[1][2].entered = true;
    Press(k6R, "HD030");
    // Still the 20 knots of the TL020 entry: the later HD030 has not replaced them.
    EXPECT_NEAR(plan->At(2)->GetWindSpeed(), 20 * Units::kKnotLegacy, 1e-9);
}

TEST_F(Init2PageTest, the_page_hands_over_to_fuel_pred_in_flight_or_with_engines_running)
{
    for (int phase = 0; phase <= 8; ++phase) {
        Block().FmsPhase = phase;
        const bool inFlight = phase >= 2 && phase <= 7;
        EXPECT_EQ(page->Update(0, "", PageId()), inFlight ? CInit2Page::kFuelPredPageId : CInit2Page::kPageId)
            << phase;
    }
    // Back to a phase that keeps the page, so the fuel flow alone causes the next hand-over.
    Block().FmsPhase = 1;
    Block().FmsInputs.totalFuelFlow = 2400.0f;
    EXPECT_EQ(page->Update(0, "", PageId()), CInit2Page::kFuelPredPageId);
    record->options.initEntryAfterEngineStart = 1;
    EXPECT_EQ(page->Update(0, "", PageId()), CInit2Page::kPageId);
}

TEST_F(Init2PageTest, prev_page_returns_to_init_a)
{
    EXPECT_EQ(Press(kPrevPage), CInit2Page::kInitAPageId);
    Bind(true);
    EXPECT_EQ(Press(kPrevPage), CInit2Page::kSecInitAPageId);
}

} // namespace
