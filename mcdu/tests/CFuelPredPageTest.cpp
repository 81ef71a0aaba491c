// FUEL PRED on an FMC data block of its own, with the real route and performance managers.
#include "mcdu/pages/CFuelPredPage.h"

#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/tests/PlanBuilder.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "fmc/CPerformanceManager.h"
#include "mcdu/McduPageTable.h"
#include "mcdu/tests/McduPageFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs the fuel prediction page directly, without the page manager: the fixture binds it to a
// record, a data block, a route and a performance manager, and the tests call its update with a
// key and a text. Values are put into the block, one update draws them, and the screen lines are
// compared. Entries go the other way, from the text into the block. The block holds current
// weights and fuel in kilograms, while entries and the kilogram display use tonnes, so a factor of
// 1000 runs through the tests.
constexpr int k3L = 3, k3R = 9;
constexpr int kCruise = 4;

using FuelPredUnderTest = BoundPage<CFuelPred>;

// Each test starts in the cruise phase with kilograms selected and no alternate, and without a
// destination until BuildPlan() is called.
class FuelPredTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        record = std::make_unique<GenericSimSharedMemory>();
        record->options.weightsInKilograms = 1;
        plan = std::make_unique<PlanBuilder>();
        performance = std::make_unique<CPerformanceManager>();
        Block().HelpText = &help;
        Block().FmsPhase = kCruise;
        // State 1 leaves the alternate line blank; the tests that want an alternate set 2.
        Block().AltnState = 1;
        // Must come before the bind below, which hands this manager to the page.
        ASSERT_TRUE(
            performance->Initialise(PerformanceInitRecord{plan->route.get(), &Block().Perf, &Block()}))
            << performance->GetErrorText();
        ASSERT_TRUE(page.Bind(record.get(), &Block(), plan->route.get(), performance.get()))
            << page.GetErrorText();
        // The page data is reached through a static function and outlives a single page object, so
        // it is reset here to keep one test's values out of the next.
        CMcduBasePage::PageData() = McduPageData{};
        CMcduBasePage::PageData().weightLimits = McduPageTable::A330Limits();
        CMcduBasePage::PageData().weightFactor = 1.0;
    }

    // A plan ending at EGLL, arriving at 12:34 UTC.
    void BuildPlan()
    {
        plan->Add("AAA", 53.0, -2.0);
        plan->Add("BBB", 52.0, -1.0);
        plan->Add("EGLL", 51.47, -0.46, END_WAYPOINT, POF_APPROACH);
        plan->Legs();
        waypoint destination{};
        BoundedCopy(destination.ident, "EGLL", static_cast<int>(sizeof destination.ident));
        destination.type = END_WAYPOINT;
        // The page takes the destination and its arrival time from the route's end waypoint, so
        // adding EGLL to the list is followed by setting it here.
        Access(*plan->route).SetEndWayPoint(destination);
        CWayPoint* end = plan->route->GetEndWayPoint();
        ASSERT_NE(end, nullptr);
        // Seconds of the day: 12 * 3600 + 34 * 60 = 45240.
        end->SetPredictedUtc(12 * 3600 + 34 * 60);
    }

    // One update with the key, then one without, which releases the key before the next press. The
    // page id returned is that of the first update.
    int Press(int key, const char* scratchpad = "")
    {
        const int next = page.Update(key, scratchpad, CFuelPred::kPageId);
        page.Update(0, "", CFuelPred::kPageId);
        return next;
    }
    void Step() { page.Update(0, "", CFuelPred::kPageId); }

    FmcSharedData& Block() { return *plan->block; }
    McduScreenBlock& Screen() { return record->mcduFms.mcduScreens[0]; }
    std::string Data(int row) { return mcdu_test::McduLineDump(Screen().dataLines[row]); }
    std::string DataText(int row) { return mcdu_test::McduLineText(Screen().dataLines[row]); }
    std::string LabelText(int row) { return mcdu_test::McduLineText(Screen().labelLines[row]); }
    // Text and colours of the same columns: column 6 with width 5 gives characters 6 to 10 and,
    // after the bar, 31 to 35. Rows count from 0, so row 2 is the line of 3L and 3R.
    std::string Field(int row, int column, int width)
    {
        const std::string dump = Data(row);
        return dump.substr(column, width) + "|" + dump.substr(25 + column, width);
    }

    // Members are destroyed in reverse order, so the page goes before the record, plan and manager
    // it is bound to.
    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<PlanBuilder> plan;
    std::unique_ptr<CPerformanceManager> performance;
    FuelPredUnderTest page;
    FmcHelpText help{};
};

TEST_F(FuelPredTest, on_the_ground_with_engines_stopped_only_dashes_temperature_and_tropo_show)
{
    Block().FmsPhase = 1;
    Block().CruiseFlightLevel.entered = true;
    Block().CruiseIsaTemperature = -42.7;
    Block().Tropo = {true, false, 36089};
    Block().FUEL_NOW = 30000.0;
    EXPECT_EQ(Press(k3R, "20.0"), CFuelPred::kPageId);
    Press(k3L, "200.0");
    EXPECT_NE(mcdu_test::McduLineText(Screen().title).find("FUEL PRED"), std::string::npos);
    const char* labels[6] = {" AT      UTC        EFOB", "                        ",
                             "GW  /CG       FOB       ", "RTE REV    CRZTEMP/TROPO",
                             "FINAL/TIME              ", "EXTRA/TIME              "};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(LabelText(r), labels[r]) << r;
    EXPECT_EQ(Field(2, 0, 10), "---.-/--.-|cccccccccc");
    EXPECT_EQ(DataText(2).substr(10), std::string(14, ' '));
    for (int r = 3; r <= 5; ++r)
        EXPECT_EQ(Field(r, 0, 7), "-.-/-.-|ccccccc") << r;
    // The temperature is cut, not rounded: -42.7 shows as -42.
    EXPECT_EQ(DataText(3).substr(15), "-42/36089");
    // The entries at 3R and 3L above must have had no effect.
    EXPECT_DOUBLE_EQ(Block().FUEL_NOW, 30000.0);
    EXPECT_FALSE(Block().BLOCK.entered);
    EXPECT_DOUBLE_EQ(Block().GW_NOW, 0.0);

    // With the engines running the predictions show and entries are taken.
    Block().FmsInputs.totalFuelFlow = 2400.0f;
    Press(k3R, "20.0");
    // The same key and text as before are now taken, as 20.0 t = 20000 kg. The fuel flow is the
    // one thing that changed.
    EXPECT_DOUBLE_EQ(Block().FUEL_NOW, 20000.0);
}

TEST_F(FuelPredTest, predictions_at_the_destination_and_the_alternate)
{
    BuildPlan();
    Block().DestinationEfob = 8400.0;
    Block().FUEL_NOW = 25000.0;
    Block().ZFW = {true, 170.0};
    Block().GW_NOW = 195000.0;
    Block().CG = {true, 25.0};
    Block().CG_NOW = 26.3;
    Step();
    EXPECT_EQ(Field(0, 0, 4), "EGLL|GGGG");
    EXPECT_EQ(Field(0, 8, 5), "12:34|GGGGG");
    EXPECT_EQ(Field(0, 20, 3), "8.4|GGG");
    EXPECT_EQ(DataText(1), std::string(24, ' ')) << "no alternate";
    EXPECT_EQ(Field(2, 0, 5), "195.0|CCCCC");
    // This is the current centre of gravity, 26.3, and not the entered 25.0.
    EXPECT_EQ(Field(2, 6, 5), "/26.3|CCCCC");
    EXPECT_EQ(Field(2, 12, 12), " 25.00/FF+FQ|GGGGGGGGGGGG");

    Block().AltnState = 2;
    BoundedCopy(Block().AltnIdent, "EGCC", 5);
    Block().AltnFlightTime = 40 * 60;
    Block().AltnFuel = 3.1;
    // A zero fuel prediction and a zero arrival time count as not yet known and show as dashes.
    Block().DestinationEfob = 0.0;
    plan->route->GetEndWayPoint()->SetPredictedUtc(0);
    Step();
    EXPECT_EQ(Field(0, 8, 5), "-----|GGGGG");
    EXPECT_EQ(Field(0, 20, 3), "---|GGG");
    Block().DestinationEfob = 8400.0;
    plan->route->GetEndWayPoint()->SetPredictedUtc(12 * 3600 + 34 * 60);
    Step();
    EXPECT_EQ(Field(1, 0, 4), "EGCC|GGGG");
    // The arrival at 12:34 plus 40 minutes. The fuel below it is 8.4 - 3.1 = 5.3; the alternate
    // fuel is kept in tonnes, unlike the destination's 8400 kg.
    EXPECT_EQ(Field(1, 8, 5), "13:14|GGGGG");
    EXPECT_EQ(Field(1, 20, 3), "5.3|GGG");
}

TEST_F(FuelPredTest, without_an_end_waypoint_only_dashes_fob_and_gross_weight_show)
{
    Block().FUEL_NOW = 50.0; // below 0.1 t
    Step();
    // No gross weight is set in this test, so boxes stand in its place, while the fuel too small
    // to show gives dashes.
    EXPECT_EQ(Field(2, 0, 5), "@@@.@|AAAAA");
    EXPECT_EQ(Field(2, 12, 12), "----- /FF+FQ|GGGGGWGGGGGG");
    EXPECT_EQ(DataText(0), std::string(24, ' '));
    for (int r = 3; r <= 5; ++r)
        EXPECT_EQ(DataText(r).substr(0, 7), "-.-/-.-") << r;
}

TEST_F(FuelPredTest, the_pound_option_shows_thousands_of_pounds)
{
    BuildPlan();
    record->options.weightsInKilograms = 0;
    Block().DestinationEfob = 8400.0;
    Block().FUEL_NOW = 25000.0;
    Block().ZFW = {true, 170.0};
    Block().GW_NOW = 195000.0;
    Block().AltnState = 2;
    BoundedCopy(Block().AltnIdent, "EGCC", 5);
    Block().AltnFuel = 3.1;
    Step();
    // 8400 kg * 2.2046 is about 18519 lb, shown in thousands. In the same way (8.4 - 3.1) t gives
    // 11.7, 195 t gives 429.9 and 25 t gives 55.12.
    EXPECT_EQ(DataText(0).substr(20, 4), "18.5");
    EXPECT_EQ(DataText(1).substr(20, 4), "11.7");
    EXPECT_EQ(DataText(2).substr(0, 5), "429.9");
    EXPECT_EQ(DataText(2).substr(12, 6), " 55.12");
}

// The first entry fills BLOCK as well as the fuel on board. The second finds BLOCK filled and
// changes the fuel on board alone.
TEST_F(FuelPredTest, a_fob_entry_sets_block_only_while_block_is_empty)
{
    BuildPlan();
    Press(k3R, "30.0");
    EXPECT_TRUE(Block().BLOCK.entered);
    EXPECT_DOUBLE_EQ(Block().BLOCK.value, 30.0);
    EXPECT_DOUBLE_EQ(Block().PerfBlockFuel, 30000.0);
    EXPECT_DOUBLE_EQ(Block().FUEL_NOW, 30000.0);

    Press(k3R, "25.0");
    EXPECT_DOUBLE_EQ(Block().BLOCK.value, 30.0);
    EXPECT_DOUBLE_EQ(Block().PerfBlockFuel, 30000.0);
    EXPECT_DOUBLE_EQ(Block().FUEL_NOW, 25000.0);
    EXPECT_EQ(DataText(2).substr(12, 6), " 25.00");
}

TEST_F(FuelPredTest, sensor_mode_entries_change_only_the_mode)
{
    BuildPlan();
    Block().FUEL_NOW = 25000.0;
    const struct
    {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"/FF", "/FF   "}, {"/FQ", "/FQ   "}, {"/FQ+FF", "/FF+FQ"}, {"/FF", "/FF   "}, {"/FF+FQ", "/FF+FQ"}};
    for (const auto& c : cases) {
        Press(k3R, c.typed);
        EXPECT_EQ(DataText(2).substr(18, 6), c.shown) << c.typed;
        EXPECT_DOUBLE_EQ(Block().FUEL_NOW, 25000.0) << c.typed;
        EXPECT_FALSE(Block().BLOCK.entered) << c.typed;
    }
    Press(k3R, "/XX");
    EXPECT_TRUE(Block().MessageRequest[0].formatError);
    // The last accepted entry was /FF+FQ, and the refused one must leave that mode in place.
    EXPECT_EQ(page.GetSensorMode(), CFuelPred::kSensorBoth);
}

TEST_F(FuelPredTest, gross_weight_and_cg_entries_at_3L)
{
    BuildPlan();
    Block().FUEL_NOW = 25000.0;
    // Weight and centre of gravity in one entry. The two entries after it give one part each, and
    // the part left out must keep its value.
    Press(k3L, "200.0/30.0");
    EXPECT_DOUBLE_EQ(Block().GW_NOW, 200000.0);
    EXPECT_TRUE(Block().ZFW.entered);
    EXPECT_TRUE(Block().CG.entered);
    EXPECT_NEAR(Block().CG_NOW, 30.0, 1e-9);

    Press(k3L, "/28.0");
    EXPECT_NEAR(Block().CG_NOW, 28.0, 1e-9);
    EXPECT_DOUBLE_EQ(Block().GW_NOW, 200000.0);

    Press(k3L, "210.0");
    EXPECT_DOUBLE_EQ(Block().GW_NOW, 210000.0);
    // The takeoff weight follows the new gross weight, less the fuel held in FUEL_X.
    EXPECT_DOUBLE_EQ(Block().TakeOffWeight, 210000.0 - Block().FUEL_X);

    // Refused: nothing changes.
    Press(k3L, "300.0");
    EXPECT_TRUE(Block().MessageRequest[0].entryOutOfRange);
    Press(k3L, "/50.0");
    EXPECT_DOUBLE_EQ(Block().GW_NOW, 210000.0);
    EXPECT_NEAR(Block().CG_NOW, 28.0, 1e-9);
}

} // namespace
