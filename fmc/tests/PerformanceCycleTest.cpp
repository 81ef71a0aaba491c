/*
 * Drives the performance manager call by call and checks when it recalculates, for which reason
 * and in which state it is left. The process log is the main witness: the fixture opens it in a
 * scratch folder, NewLog returns the part added since the last read, and Count looks for the start
 * line or the text of a reason. Many tests settle a plan with PrepareActivePlan, drop the log so
 * far, raise a trigger and then step through one or more rounds of nine calls. PerformanceStatus
 * in the shared block tells the rest: 0 after Initialise, 5 while the entries or the route do not
 * suffice, and -1 once a calculation is complete.
 */
#include "fmc/tests/PerformanceFixture.h"

#include "core/FmcSharedData.h"
#include "core/LogFileClass.h"
#include "core/Units.h"
#include "testsupport/ScratchFolder.h"
#include "flightplan/tests/PlaceRecord.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

// One such line in the log counts as one recalculation. If the manager's text changed, the tests
// that expect a count of 0 would still pass and prove nothing.
const char* const kStart = "START PERFORMANCE CALCS";

// Counts matches that do not overlap, as the search goes on behind each match. The text looked for
// must not be empty, since the position would then never advance.
int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

} // namespace

// The cycle on a shipped company route, with the process log open in a folder of the test.
class PerformanceCycle : public PerformanceFixture
{
protected:
    void SetUp() override
    {
        PerformanceFixture::SetUp();
        // The switch is static and so shared by the whole process, which is why TearDown turns it
        // off again.
        LogFileClass::SetEnabled(true);
        m_log = std::make_unique<LogFileClass>(m_folder.Path("performance.log").c_str());
        block.FmsPhase = 1; // PREFLIGHT
        block.OnGround = true;
    }

    void TearDown() override
    {
        LogFileClass::SetEnabled(false);
        m_log->CloseLogFile();
        PerformanceFixture::TearDown();
    }

    // What the log took since the last call.
    std::string NewLog()
    {
        // Reads the whole file and returns what lies behind the mark, then moves the mark to the
        // end: after 100 characters read, a file of 130 gives the last 30. The std::min keeps
        // substr from throwing if the file is shorter than the mark. Tests also call this just to
        // skip earlier lines.
        const std::string all = m_folder.Read("performance.log");
        std::string fresh = all.substr(std::min(m_logRead, all.size()));
        m_logRead = all.size();
        return fresh;
    }

    // A company route with the five entries; runs until the first recalculation has completed.
    void PrepareActivePlan()
    {
        ASSERT_TRUE(LoadCompanyRoute("EGCC_EGLL_001"));
        EnterInitialData(350, 30, 170000.0, 20000.0);
        ASSERT_TRUE(RunUntil([&] { return block.Perf.PerformanceStatus == -1; }, 500));
        // A status of -1 alone does not mean rest, as another recalculation may already be
        // pending.
        ASSERT_TRUE(RunUntil([&] { return !manager.IsRecalculationPending(); }, 500));
        // Twenty calls are more than two rounds, enough for the periodic checks to raise a reason
        // that is still due.
        Steps(20);
    }

    // Steps until the next call runs the round-robin step.
    void StepUntilNextTask(int step)
    {
        // A call advances the counter before it runs the step, so the next step is the counter
        // plus one, modulo 9. For step 1 the loop stops with the counter at 0; with the counter at
        // 8 the next step is 0.
        while ((manager.GetRoundRobinStep() + 1) % 9 != step)
            Step();
    }

    // Members are destroyed in reverse order, so the log object goes before the folder that holds
    // its file.
    ScratchFolder m_folder;
    std::unique_ptr<LogFileClass> m_log;
    std::size_t m_logRead = 0;
};

TEST_F(PerformanceCycle, a_null_binding_record_fails_with_its_text)
{
    CPerformanceManager other;
    EXPECT_FALSE(other.Initialise(nullptr));
    EXPECT_NE(std::strstr(other.GetErrorText(), "NULL Ptr for RouteManager"), nullptr)
        << other.GetErrorText();
    EXPECT_NE(std::strstr(other.GetErrorText(), "CPerformanceManager::Initialise"), nullptr);
}

TEST_F(PerformanceCycle, the_status_word_goes_from_5_to_minus_1_once_the_five_entries_and_a_route_are_there)
{
    EXPECT_EQ(block.Perf.PerformanceStatus, 0) << "after Initialise";
    ASSERT_TRUE(LoadCompanyRoute("EGCC_EGLL_001"));
    Steps(60);
    EXPECT_EQ(block.Perf.PerformanceStatus, 5);
    EXPECT_TRUE(block.PredictionsUnavailable);
    EXPECT_EQ(Count(NewLog(), kStart), 0);

    // Each entry missing in turn keeps the manager inactive.
    for (int missing = 0; missing < 4; ++missing) {
        // Once active, the manager stays active, so each round has to start from a fresh
        // Initialise or the missing entry would have no effect.
        manager.Initialise({route.get(), &block.Perf, &block});
        EnterInitialData(350, 30, 170000.0, 20000.0);
        // The array holds pointers to the flags, so that EnterInitialData can set them first and
        // the loop can then clear just one.
        bool* entered[] = {&block.FromTo.entered, &block.CruiseFlightLevel.entered, &block.CostIndex.entered,
                           &block.ZFW.entered};
        *entered[missing] = false;
        Steps(60);
        EXPECT_EQ(block.Perf.PerformanceStatus, 5) << missing;
        EXPECT_FALSE(manager.IsPerformanceActive()) << missing;
    }

    // The last entry, a new ZFW, is itself the reason of the first recalculation.
    manager.Initialise({route.get(), &block.Perf, &block});
    // The loop above entered 170000 kg, so 175000 is a changed weight.
    EnterInitialData(350, 30, 175000.0, 20000.0);
    EXPECT_TRUE(RunUntil([&] { return block.Perf.PerformanceStatus == -1; }, 100));
    EXPECT_FALSE(block.PredictionsUnavailable);
    EXPECT_GE(Count(NewLog(), kStart), 1);

    // Once active the manager stays so, whatever entry is cleared.
    block.ZFW.entered = false;
    Steps(30);
    EXPECT_TRUE(manager.IsPerformanceActive());
    EXPECT_FALSE(block.PredictionsUnavailable);
}

TEST_F(PerformanceCycle, two_standard_waypoints_are_enough_in_flight_but_not_on_the_ground)
{
    AirportRecord origin{};
    AirportRecord destination{};
    ASSERT_GE(AirportIndex("EGLL", &origin), 0);
    ASSERT_GE(AirportIndex("EGCC", &destination), 0);
    ASSERT_EQ(PlaceRecord(*route, 0, Point("EGLL", origin.latitude, origin.longitude, FIRST_WAYPOINT)), 0);
    ASSERT_EQ(PlaceRecord(*route, 1, Point("WPA", 52.0, -1.0)), 1);
    ASSERT_EQ(PlaceRecord(*route, 2, Point("WPB", 53.0, -1.5)), 2);
    ASSERT_EQ(
        PlaceRecord(*route, 3, Point("EGCC", destination.latitude, destination.longitude, END_RWY_WAYPOINT)),
        3);
    // Origin and destination do not count as standard waypoints, so four filled slots give two.
    ASSERT_EQ(route->CountStandardWayPoints(), 2);
    EnterInitialData(200, 30, 170000.0, 20000.0);
    Steps(60);
    EXPECT_EQ(block.Perf.PerformanceStatus, 5);

    // The plan and the entries stay the same; only the ground flag changes, and the status goes
    // from 5 to -1.
    block.OnGround = false;
    manager.RequestUpdate();
    EXPECT_TRUE(RunUntil([&] { return block.Perf.PerformanceStatus == -1; }, 100));
}

// A plan too short for ground predictions has no PREFLIGHT recalculation, and in the air nothing
// may ask for one: the take-off altitudes entered on the ground must still raise the flags that
// let THR CLB and CLB engage.
TEST_F(PerformanceCycle, a_plan_first_calculated_in_takeoff_still_has_its_acceleration_altitude)
{
    AirportRecord origin{};
    AirportRecord destination{};
    ASSERT_GE(AirportIndex("EGPH", &origin), 0);
    ASSERT_GE(AirportIndex("EGLL", &destination), 0);
    ASSERT_EQ(PlaceRecord(*route, 0, Point("EGPH", origin.latitude, origin.longitude, FIRST_WAYPOINT)), 0);
    ASSERT_EQ(PlaceRecord(*route, 1, Point("TNT", 53.05, -1.67)), 1);
    ASSERT_EQ(PlaceRecord(*route, 2, Point("BNN", 51.73, -0.55)), 2);
    ASSERT_EQ(
        PlaceRecord(*route, 3, Point("EGLL", destination.latitude, destination.longitude, END_RWY_WAYPOINT)),
        3);
    ASSERT_EQ(route->CountStandardWayPoints(), 2);
    block.OriginElevation = origin.elevation;
    // Entries and altitudes in the block are in metres, hence the conversion from feet.
    block.TakeOffAccelAlts.ThrRed = 1000.0 * Units::kFootLegacy;
    block.TakeOffAccelAlts.AccAlt = 1000.0 * Units::kFootLegacy;
    block.TakeOffAccelAlts.ThrRedEntered = true;
    block.TakeOffAccelAlts.AccAltEntered = true;
    EnterInitialData(290, 40, 122000.0, 12000.0);
    Steps(60);
    // Had the plan been calculated on the ground, the flags could stem from there and the airborne
    // path would go untested.
    ASSERT_EQ(block.Perf.PerformanceStatus, 5) << "no ground predictions on two waypoints";

    block.OnGround = false;
    block.FmsPhase = 2; // TAKEOFF: SRS flies until CLB engages
    // At 1200 ft the aircraft is 200 ft above both entered altitudes, so both flags must rise.
    block.AircraftAltitude = 1200.0 * Units::kFootLegacy;
    // No RequestUpdate comes before these calls: the flags have to come up from the stepping
    // alone.
    Steps(40);
    EXPECT_TRUE(block.Perf.AboveThrRed);
    EXPECT_NEAR(block.Perf.AccAlt, 1000.0 * Units::kFootLegacy, 1e-6);
    EXPECT_TRUE(block.Perf.AboveAccAlt) << "above ACC the FMS lets an armed CLB engage";
}

TEST_F(PerformanceCycle, two_reasons_in_one_call_start_one_recalculation_logged_by_the_later_reason)
{
    PrepareActivePlan();
    NewLog();
    Steps(30);
    ASSERT_EQ(Count(NewLog(), kStart), 0) << "the plan is settled";

    // Stops one call short of the weight check, so that the single Step below meets both reasons
    // together.
    StepUntilNextTask(1); // the weight is looked at in step 1
    manager.RequestUpdate();
    manager.SetWeightChanged();
    Step();
    const std::string log = NewLog();
    // The route change and the weight lead to one calculation. The log names only the reason
    // raised last, so the route change leaves no line.
    EXPECT_EQ(Count(log, kStart), 1);
    EXPECT_EQ(Count(log, "New aircraft weight ................."), 1);
    EXPECT_EQ(Count(log, "Route change"), 0);
    EXPECT_EQ(block.Perf.PerformanceStatus, -1);
}

TEST_F(PerformanceCycle, only_a_different_cruise_level_raises_a_reason)
{
    PrepareActivePlan();
    NewLog();
    // Nothing but the value reaches the manager, so writing the same number again looks like no
    // entry at all.
    block.CruiseAltitude = block.CruiseAltitude; // the same level entered again
    Steps(20);
    EXPECT_EQ(Count(NewLog(), kStart), 0);

    // A difference of one centimetre already counts as a new level.
    block.CruiseAltitude += 0.01;
    // Ten calls cover a full round of nine, so the step that compares the level has its turn.
    Steps(10);
    const std::string log = NewLog();
    EXPECT_EQ(Count(log, kStart), 1);
    EXPECT_EQ(Count(log, "New Cruise altitude ................."), 1);
}

TEST_F(PerformanceCycle, each_trigger_raises_its_reason_once)
{
    struct Case
    {
        const char* logged;
        // A trigger gets both the block and the manager, because some reasons arise from a changed
        // value in the block and others from a call.
        std::function<void(FmcSharedData&, CPerformanceManager&)> trigger;
    };
    const Case cases[] = {
        {"New Cost Index ......................",
         [](FmcSharedData& b, CPerformanceManager&) { b.CostIndex.value += 5; }},
        {"New aircraft weight .................",
         [](FmcSharedData&, CPerformanceManager& m) { m.SetWeightChanged(); }},
        {"New Wind value ..................... ",
         [](FmcSharedData& b, CPerformanceManager&) { ++b.WindChangeCount; }},
        {"New Hold Cicuit .................... ",
         [](FmcSharedData& b, CPerformanceManager&) { ++b.Hold.Circuit; }},
        {"Route change ........................",
         [](FmcSharedData&, CPerformanceManager& m) { m.RequestUpdate(); }},
    };
    // One plan serves all the cases in turn, so each case must leave the manager at rest for the
    // next.
    PrepareActivePlan();
    for (const Case& c : cases) {
        NewLog();
        c.trigger(block, manager);
        Steps(30);
        const std::string log = NewLog();
        // A start line more than once would mean that the manager had not taken over the new value
        // and found the same change again in a later round.
        EXPECT_EQ(Count(log, kStart), 1) << c.logged;
        EXPECT_EQ(Count(log, c.logged), 1) << c.logged;
    }
}

TEST_F(PerformanceCycle, a_weight_change_raised_just_before_the_fuel_refresh_still_recalculates)
{
    PrepareActivePlan();
    // The weight is looked at in step 1, which from here is the eighth call, after 3, 4, 5, 6, 7,
    // 8 and 0. The flag must outlast the fuel refresh on the way.
    StepUntilNextTask(3); // the fuel refresh runs before the next weight step
    NewLog();
    manager.SetWeightChanged();
    Steps(30);
    const std::string log = NewLog();
    EXPECT_EQ(Count(log, kStart), 1);
    EXPECT_EQ(Count(log, "New aircraft weight ................."), 1);
}

TEST_F(PerformanceCycle, with_taxi_fuel_a_settled_preflight_plan_stays_settled)
{
    // Set before the plan is prepared, so the first calculation already includes this fuel.
    block.FUEL_X = 200.0;
    PrepareActivePlan();
    NewLog();
    Steps(60);
    EXPECT_EQ(Count(NewLog(), kStart), 0) << "the preflight weights raise no weight change of their own";
}

TEST_F(PerformanceCycle, with_the_suspend_flag_only_the_cruise_data_change)
{
    PrepareActivePlan();
    NewLog();
    // The flag goes up before the edits below, so none of them can be taken up by a call in
    // between.
    block.Perf.Suspend = true;
    block.CostIndex.value = 80;
    block.CruiseAltitude += 300.0;
    block.StepAlts[2].Altitude = 11277.6;
    manager.RequestUpdate();
    // A copy of the whole block, taken after the edits, is what the state after the suspended
    // calls is compared with.
    const FmcSharedData before = block;
    const int step = manager.GetRoundRobinStep();
    const PerformanceStateRecord snapshot = manager.GetStateSnapshot();
    // The state differs in each call, so the snapshot compared below would change if a suspended
    // call stored it.
    for (int i = 0; i < 30; ++i)
        manager.PerformanceMain({3, 100.0 + i, 1000.0 + i, 1000.0 + i});

    EXPECT_EQ(block.PerfStepAltitudes[2], 11277.6) << "the cruise data are copied even then";
    // The three cruise fields that may change are set back to their old values in a copy, and the
    // byte comparison then covers all the rest. Another field written while suspended would need
    // the same treatment here.
    FmcSharedData after = block;
    std::memcpy(after.PerfStepAltitudes, before.PerfStepAltitudes, sizeof after.PerfStepAltitudes);
    after.PerfCruiseAltitude = before.PerfCruiseAltitude;
    after.DescentStartAltitude = before.DescentStartAltitude;
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0);
    EXPECT_EQ(manager.GetRoundRobinStep(), step);
    EXPECT_EQ(manager.GetStateSnapshot().groundSpeed, snapshot.groundSpeed);
    EXPECT_EQ(Count(NewLog(), kStart), 0);

    block.Perf.Suspend = false;
    // The edits made under suspension were not lost: the first round afterwards finds them and
    // recalculates.
    Steps(10);
    EXPECT_GE(Count(NewLog(), kStart), 1) << "the reasons come back once the jump is over";
}

TEST_F(PerformanceCycle, a_recalculation_on_a_route_under_update_waits_for_the_sweep)
{
    PrepareActivePlan();
    ASSERT_GE(PlaceRecord(*route, 2, Point("WPX", 53.0, -2.0)), 0);
    Access(*route).SetRouteChange("test", true);
    // Works the route until a sweep is under way, as the refusal tested below needs a route that
    // is not complete.
    while (route->IsRouteUpdateComplete())
        route->DoRouteManagement();
    NewLog();
    // Called directly, past the cycle, to see the refusal itself: it returns false and logs one
    // line.
    EXPECT_FALSE(manager.DoPerformanceCalculations());
    EXPECT_EQ(
        Count(NewLog(),
              "CPerformanceManager::DoPerformanceCalculations->Route Update Not Yet Done No Calcs this time"),
        1);

    // The cycle holds while the route is being recomputed, then takes the edit once.
    EXPECT_TRUE(RunUntil([&] { return Count(m_folder.Read("performance.log"), "Route change") > 0; }, 500));
    // The wait above read the whole file and not NewLog, so the read mark has not moved and this
    // count covers the whole wait.
    EXPECT_EQ(Count(NewLog(), kStart), 1);
    Steps(20);
    EXPECT_EQ(Count(NewLog(), kStart), 0);
}

TEST_F(PerformanceCycle, each_phase_has_its_handler_and_done_runs_the_approach_one)
{
    struct Case
    {
        int phase;
        const char* handler; // null: none
        const char* name;
    };
    const Case cases[] = {
        {0, nullptr, " POF ==> UNDETERMINED "},
        {1, "CPerformanceManager::PerformPreFlightPhase....", " POF ==> PREFLIGHT    "},
        {2, "CPerformanceManager::PerformTakeoffPhase....", " POF ==> TAKEOFF      "},
        {3, "CPerformanceManager::PerformClimbPhase....", " POF ==> CLIMB        "},
        {4, "CPerformanceManager::PerformCruisePhase....", " POF ==> CRUISE       "},
        {5, "CPerformanceManager::PerformDescentPhase....", " POF ==> DESCENT      "},
        {6, "CPerformanceManager::PerformApproachPhase....", " POF ==> APPROACH     "},
        {7, "CPerformanceManager::PerformGoArroundPhase....", " POF ==> GO_ARROUND   "},
        {8, "CPerformanceManager::PerformApproachPhase....", " POF ==> DONE         "},
        {9, nullptr, " POF ==> Default      "},
    };
    ASSERT_TRUE(LoadCompanyRoute("EGCC_EGLL_001"));
    ASSERT_TRUE(RunSweep());
    route->DoRouteManagement(); // the pause after a sweep: the route is complete
    ASSERT_TRUE(route->IsRouteUpdateComplete());
    for (const Case& c : cases) {
        EXPECT_STREQ(manager.GetPhaseName(c.phase), c.name);
        block.FmsPhase = c.phase;
        NewLog();
        // Phases 0 and 9 have no handler, yet the calculation still reports success.
        ASSERT_TRUE(manager.DoPerformanceCalculations()) << c.phase;
        const std::string log = NewLog();
        EXPECT_EQ(Count(log, std::string("Current POF is ") + c.name), 1) << c.phase;
        // Handler lines share this ending, so the count shows that no second handler ran; the
        // check below tells which one did.
        EXPECT_EQ(Count(log, "Phase...."), c.handler ? 1 : 0) << c.phase;
        if (c.handler)
            EXPECT_EQ(Count(log, c.handler), 1) << c.phase;
    }
    block.FmsPhase = 1;
    // The clock is in seconds of the day: 13:25:40 is 48340. The text shows 13:25, so the seconds
    // are cut off and not rounded up.
    block.FmsInputs.clockTime = 13 * 3600 + 25 * 60 + 40;
    ASSERT_TRUE(manager.DoPerformanceCalculations());
    EXPECT_STREQ(block.PerfUtcText, "13:25") << "the preflight recalculation keeps its time";
}

TEST_F(PerformanceCycle, the_round_robin_starts_at_step_1_after_a_reset)
{
    ASSERT_TRUE(LoadCompanyRoute("EGCC_EGLL_001"));
    ASSERT_TRUE(RunSweep());
    // Moves the counter away from 0, so that the check after Reset means something.
    Steps(4);
    manager.Reset();
    EXPECT_EQ(manager.GetRoundRobinStep(), 0);
    manager.PerformanceMain(State());
    // The counter advances before the step runs, so step 0 comes last in a round and not first.
    EXPECT_EQ(manager.GetRoundRobinStep(), 1);
    for (int i = 0; i < 8; ++i)
        manager.PerformanceMain(State());
    EXPECT_EQ(manager.GetRoundRobinStep(), 0) << "nine calls make one round";
}

TEST_F(PerformanceCycle, page_messages_and_help_texts_are_bounded)
{
    manager.SetPageMessage("A MESSAGE OF MORE THAN TWENTY-TWO CHARACTERS", 3);
    char text[50];
    int value = 0;
    // A buffer of size 0 is refused without using up the message, which the next call still
    // delivers.
    EXPECT_FALSE(manager.TakePageMessage(text, 0, value));
    ASSERT_TRUE(manager.TakePageMessage(text, static_cast<int>(sizeof text), value));
    // A message is cut to 22 characters, here just behind THAN.
    EXPECT_STREQ(text, "A MESSAGE OF MORE THAN");
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(manager.TakePageMessage(text, static_cast<int>(sizeof text), value)) << "taken once";

    manager.SetPageMessage("TIME TO EXIT");
    // Room for four characters and the terminator, so the text is cut to the caller's buffer as
    // well.
    char small[5];
    ASSERT_TRUE(manager.TakePageMessage(small, static_cast<int>(sizeof small), value));
    EXPECT_STREQ(small, "TIME");
    EXPECT_EQ(value, 0);

    // Of the 600 characters 499 are kept.
    const std::string longText(600, 'x');
    manager.PostHelpText(longText.c_str());
    EXPECT_EQ(std::strlen(helpText.text), 499u);
    EXPECT_TRUE(helpText.shown);
    block.HelpText = nullptr;
    manager.PostHelpText("no area"); // must not write anywhere
    manager.PostHelpText(nullptr);
}

TEST_F(PerformanceCycle, the_climb_level_off_is_shown_only_away_from_the_cruise_level)
{
    // The preset values show whether a call writes to the record at all.
    LevelOffDisplayPoint out{5.0f, 6.0f, 7};
    // The selected altitude counts in hundreds of feet, so 4 is 400 ft. The limit for being away
    // from the cruise level lies above 121.92 m and not above 152.4 m.
    block.FcuAltitude = 4; // 121.92 m from a cruise altitude of 0
    EXPECT_FALSE(manager.GetClimbLevelOffForDisplay(out));
    EXPECT_EQ(out.kind, 7) << "left unchanged";
    block.FcuAltitude = 5; // 152.4 m
    EXPECT_FALSE(manager.GetClimbLevelOffForDisplay(out)) << "not yet valid";
    // The kind is written, 0 for climb and 1 for descent, even though the call returns false.
    // Callers must go by the return value and not by the record.
    EXPECT_EQ(out.kind, 0);
    EXPECT_TRUE(manager.GetDescentLevelOffForDisplay(out) == false);
    EXPECT_EQ(out.kind, 1);
    EXPECT_EQ(manager.GetDisplayPoint1Latitude(), 0.0);
    EXPECT_EQ(manager.GetDisplayPoint2Longitude(), 0.0);
}

TEST_F(PerformanceCycle, reset_and_initialise_clear_what_they_own)
{
    PrepareActivePlan();
    manager.SetA320Family();
    manager.SetPageMessage("TIME TO EXIT");
    manager.SetVapp(70.0);
    manager.SetZeroFuelWeight(180.0);

    // Reset drops the page message, the Vapp entry, the round-robin position, the prediction
    // waypoint and the entered weight. What Initialise alone takes back is checked after it.
    manager.Reset();
    char text[23];
    int value = 0;
    EXPECT_FALSE(manager.TakePageMessage(text, static_cast<int>(sizeof text), value));
    EXPECT_FALSE(block.VappEntered);
    EXPECT_EQ(manager.GetRoundRobinStep(), 0);
    EXPECT_EQ(manager.GetPredictionWaypoint(), 0);
    // The setter took 180 tonnes and the getter answers in kg; after Reset it returns the default
    // weight.
    EXPECT_DOUBLE_EQ(manager.GetZeroFuelWeight(), 128950.0);
    EXPECT_TRUE(manager.IsPerformanceActive()) << "Reset keeps the manager active";
    EXPECT_TRUE(manager.IsA320Family()) << "and the fit";
    EXPECT_EQ(block.Perf.PerformanceStatus, -1);

    ASSERT_TRUE(manager.Initialise({route.get(), &block.Perf, &block}));
    EXPECT_FALSE(manager.IsPerformanceActive());
    EXPECT_FALSE(manager.IsA320Family()) << "Initialise applies the A330 fit";
    EXPECT_EQ(block.Perf.PerformanceStatus, 0);
}

TEST_F(PerformanceCycle,
       pseudo_waypoints_are_refreshed_eleven_calls_after_a_recalculation_without_a_discontinuity)
{
    PrepareActivePlan();
    // Returns how many calls after the recalculation the refresh text appeared, or -1 if it did
    // not come within the given number.
    auto refreshedWithin = [&](int calls) {
        // The text of an earlier refresh would otherwise match at once and give 0.
        helpText = {};
        manager.RequestUpdate();
        Step(); // the recalculation
        for (int i = 0; i < calls; ++i) {
            if (std::strcmp(helpText.text, "Psuedo Waypoint Update") == 0)
                return i;
            Step();
        }
        return -1;
    };
    // Calls while the route is being recomputed do not count.
    const int after = refreshedWithin(200);
    // Only a lower bound is checked, as calls held back by the route add to the number.
    EXPECT_GE(after, 10);

    ASSERT_GE(PlaceRecord(*route, 2, PositionPoint("", DISC_WAYPOINT, 0.0, 0.0)), 0);
    ASSERT_TRUE(route->HasDiscontinuity());
    // The same request on the same plan now brings no refresh, so it is the discontinuity that
    // holds it back.
    EXPECT_EQ(refreshedWithin(200), -1);
}

TEST_F(PerformanceCycle, the_debug_look_ups_use_the_a320_set)
{
    const A320_PerformanceTables a320;
    const A330_PerformanceTables a330;
    // The debug calls below take only the first three values, so the fourth must match what they
    // use for it.
    const A330_PerformanceTables::Query query{3000.0, 150.0, 60000.0, 1.0};
    // If both sets gave the same climb value, the equality below could not tell which of them was
    // used.
    ASSERT_NE(a320.LookUpClimb(query), a330.LookUpClimb(query)) << "the sets must differ here";
    // The manager has the A330 fit after Initialise, yet this look-up answers from the A320 set.
    EXPECT_DOUBLE_EQ(manager.DebugClimbValue(3000.0, 150.0, 60000.0), a320.LookUpClimb(query));
    EXPECT_DOUBLE_EQ(manager.DebugDescentValue(3000.0, 150.0, 60000.0), a320.LookUpDescent(query));
}
