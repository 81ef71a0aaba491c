/*
 * Steps the systems executive and compares the model calls it reports, name and time step, with a
 * schedule written out by hand in ExpectedStep and with the executive's own schedule table. The
 * fixture registers a recorder as the schedule observer before a test builds the models, so calls
 * made while building are recorded too. A test then calls BuildModels with the shared record,
 * steps the executive, and reads back the recorder, the phase counter or the record. Trim state,
 * blink bytes and weights pass through that record. The last test runs a helper program instead
 * and reads the listing it leaves.
 */
#include "app/CSystemsExecutive.h"

#include "app/CPhaseOfFlight.h"
#include "app/DepartureRunway.h"
#include "autoflight/CAfcs.h"
#include "autoflight/CAts.h"
#include "autoflight/KWP0001_02_AfcsFgpInterface.h"
#include "core/SteppedModel.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystem.h"
#include "engines/KWP0001_02_Engines.h"
#include "engines/ThrottleBox.h"
#include "flightcontrols/FlightControlSystem.h"
#include "flightcontrols/KWP0001_02_FlapControlUnit.h"
#include "flightmodel/A330_Aero.h"
#include "flightmodel/KWP0001_02_Eqm.h"
#include "flightmodel/RealTimeAtmosphere.h"
#include "fmc/CDualFmc.h"
#include "fmc/KWP0001_02_Fms.h"
#include "mcdu/CMcduManagement.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"
#include "systems/AirDataSystem.h"
#include "systems/CNavRadioSystem.h"
#include "systems/CUnderCarriage.h"
#include "systems/KWP0001_02_Clock.h"
#include "systems/KWP0001_02_FuelSystem.h"
#include "systems/KWP0001_02_Irs.h"
#include "systems/KWP0001_02_RadioAltimeter.h"
#include "systems/KWP0001_02_Wbc.h"

#include "app/tests/ShippedNavData.h"
#include "testsupport/HelperProcess.h"
#include "testsupport/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <memory>
#include <string>
#include <vector>

namespace {

// One step at 60 steps a second. The group time steps are this value times 4, 2, 1 and 1/2.
// Scaling by a power of two does not round, so the recorded time steps can be compared exactly.
constexpr double kDt = 1.0 / 60.0;

struct Call
{
    std::string operation;
    double timeStep;
    // Compares the doubles exactly, without a tolerance. That holds only while both sides scale dt
    // by powers of two; a factor such as 1/3 could round differently on each side.
    bool operator==(const Call& o) const { return operation == o.operation && timeStep == o.timeStep; }
};

// Lets googletest print a call readably when two lists differ, for example
// CAfcs::Update(0.0166667).
std::ostream& operator<<(std::ostream& os, const Call& c)
{
    return os << c.operation << "(" << c.timeStep << ")";
}

// The expected calls of every model, in order.
struct Expected
{
    std::vector<Call> calls;

    // Returns the object itself so that calls can be chained in the order they are expected.
    Expected& Add(const char* operation, double timeStep)
    {
        calls.push_back({operation, timeStep});
        return *this;
    }
};

// Builds the full call list of one step from the phase counter as it stands after the step's
// increment. Counter 6, for example, gives the even half group (6 % 2 = 0: CDualFmc, CAts,
// A330_Aero at 2 dt) and then the third quarter group (6 % 4 = 2: CNavRadioSystem at 4 dt).
Expected ExpectedStep(int phaseCounter, bool trim, double dt)
{
    Expected e;
    if (trim) {
        // The second value of SetTrimMode is the mode flag, 1 or 0, and not a time step. The call
        // comes first in every step, trimming or not.
        e.Add("FlightControlSystem::SetTrimMode", 1.0)
            .Add("RealTimeAtmosphere::Update", 0.0)
            .Add("KWP0001_02_Eqm::Update", dt)
            .Add("A330_Aero::Update", dt)
            .Add("ThrottleBox::Update", dt)
            .Add("KWP0001_02_Engines::Update", dt);
    } else {
        e.Add("FlightControlSystem::SetTrimMode", 0.0);
    }
    // The normal groups follow the trim pass rather than replace it, so a trimming step updates
    // the atmosphere, the motion and other models more than once. The atmosphere is always stepped
    // with 0.
    e.Add("RealTimeAtmosphere::Update", 0.0)
        .Add("KWP0001_02_AfcsFgpInterface::Update", dt)
        .Add("CAfcs::Update", dt)
        .Add("FlightControlSystem::Update", dt)
        .Add("KWP0001_02_Irs::Update", dt)
        .Add("DisplaySystem::Update", dt)
        .Add("KWP0001_02_RadioAltimeter::Update", dt)
        .Add("KWP0001_02_LandingGearComputer::Update", dt);
    // The gear and the motion alternate: gear, motion, gear, motion, each with half the step. The
    // two halves add up to one dt for each model.
    for (int i = 0; i < 2; ++i) {
        e.Add("CUnderCarriage::Step", dt / 2)
            .Add("KWP0001_02_Eqm::Update", dt / 2);
    }
    // Each half group runs in every second step with 2 dt, so its models still advance by the full
    // elapsed time.
    if (phaseCounter % 2 == 0) {
        e.Add("CDualFmc::Update", 2 * dt)
            .Add("CAts::Update", 2 * dt)
            .Add("A330_Aero::Update", 2 * dt);
    } else {
        e.Add("KWP0001_02_Fms::Update", 2 * dt)
            .Add("KWP0001_02_Engines::Update", 2 * dt)
            .Add("AirDataSystem::Update", 2 * dt);
    }
    // Quarter groups 0 and 2 share their step with the even half group, 1 and 3 with the odd one.
    // The order inside a case matters, since the lists are compared element by element.
    switch (phaseCounter % 4) {
    case 0:
        e.Add("KWP0001_02_FuelSystem::Update", 4 * dt);
        break;
    case 1:
        e.Add("CPhaseOfFlight::Update", 4 * dt);
        break;
    case 2:
        e.Add("CNavRadioSystem::Update", 4 * dt);
        break;
    default:
        e.Add("KWP0001_02_FlapControlUnit::Update", 4 * dt)
            .Add("KWP0001_02_Clock::Update", 4 * dt)
            .Add("KWP0001_02_Wbc::Update", 4 * dt)
            .Add("ThrottleBox::Update", 4 * dt);
        break;
    }
    return e;
}

// Records the executive's model calls.
struct CallRecorder : ScheduleObserver
{
    // Grows until a test clears it; the calls made by BuildModels stay in it as well.
    std::vector<Call> calls;
    void OnModelCall(const char* operation, double timeStep) override { calls.push_back({operation, timeStep}); }
};

// The members are destroyed in reverse order, so the executive goes before the record whose
// pointer BuildModels received, and the scoped clock before the fake clock it refers to.
struct SystemsExecutiveTest : ::testing::Test
{
    // The models' start-up reports pause on the process clock: a fake one keeps them instant.
    FakeClock clock;
    ScopedClock useClock{clock};
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    CSystemsExecutive executive;
    CallRecorder recorder;

    void SetUp() override
    {
        // Must precede BuildModels, or the initialising calls would go unrecorded. The navigation
        // data paths likewise have to be in the record before the models are built from it.
        executive.SetScheduleObserver(&recorder);
        SetShippedNavDataPaths(*record);
    }

    std::vector<Call> TracedStep(double dt)
    {
        // Clearing first leaves just this step's calls. The list is returned by value, so a later
        // step does not change a result already taken.
        recorder.calls.clear();
        executive.Step(dt);
        return recorder.calls;
    }
};

} // namespace

TEST_F(SystemsExecutiveTest, builds_all_models_and_initialises_the_controls_and_the_motion)
{
    EXPECT_TRUE(executive.BuildModels(record.get()));
    EXPECT_TRUE(executive.AreModelsBuilt());
    ASSERT_NE(executive.GetDualFmc(), nullptr);
    for (int side = 0; side < 2; ++side)
        EXPECT_NE(dynamic_cast<CMcduManagement*>(&executive.GetDualFmc()->GetMcduManager(side)), nullptr)
            << "the dual FMC steps the MCDU page managers of side " << side;
    EXPECT_NE(executive.GetAfcs(), nullptr);
    EXPECT_NE(executive.GetPhaseOfFlight(), nullptr);
    // The recorder has not been cleared, so it holds exactly what BuildModels reported: the
    // controls are initialised before the motion, and no model is updated yet.
    Expected e;
    e.Add("FlightControlSystem::PostInitialise", 0.0)
        .Add("KWP0001_02_Eqm::Reinitialise", 0.0);
    EXPECT_EQ(recorder.calls, e.calls);
    executive.RegisterVersions();
}

TEST_F(SystemsExecutiveTest, each_step_runs_its_groups_with_their_time_steps)
{
    ASSERT_TRUE(executive.BuildModels(record.get()));
    // Two full cycles: the counter after the increment runs 1..15, 0, 1..15.
    for (int step = 1; step <= 32; ++step) {
        const int counter = step % 16;
        std::vector<Call> calls = TracedStep(kDt);
        // The first step already gives counter 1, so group phase 1 runs before phase 0. The
        // assertion stops the loop, because after a wrong counter every later list would differ as
        // well.
        ASSERT_EQ(executive.GetPhaseCounter(), counter);
        EXPECT_EQ(calls, ExpectedStep(counter, false, kDt).calls) << "step " << step;
    }
    // The index runs from the slowest group to the fastest: quarter, half, every step, twice per
    // step.
    EXPECT_DOUBLE_EQ(executive.GetTimeStep(0), 4 * kDt);
    EXPECT_DOUBLE_EQ(executive.GetTimeStep(1), 2 * kDt);
    EXPECT_DOUBLE_EQ(executive.GetTimeStep(2), kDt);
    EXPECT_DOUBLE_EQ(executive.GetTimeStep(3), kDt / 2);
}

TEST_F(SystemsExecutiveTest, sixteen_steps_run_each_quarter_group_4_times_and_each_half_group_8_times)
{
    ASSERT_TRUE(executive.BuildModels(record.get()));
    // Drops the two initialising calls. The loop then calls Step directly, since TracedStep would
    // clear the recorder at each step.
    recorder.calls.clear();
    for (int i = 0; i < 16; ++i)
        executive.Step(kDt);
    // A call counts only if both name and time step match, so a model run at the wrong rate is not
    // counted.
    auto count = [](const std::vector<Call>& calls, const std::string& op, double dt) {
        int n = 0;
        for (const Call& c : calls)
            n += (c.operation == op && c.timeStep == dt) ? 1 : 0;
        return n;
    };
    const std::vector<Call>& calls = recorder.calls;
    // Over 16 steps a half group runs 16 / 2 = 8 times, a quarter group 16 / 4 = 4 times, and the
    // gear 16 * 2 = 32 times.
    EXPECT_EQ(count(calls, "CDualFmc::Update", 2 * kDt), 8);
    EXPECT_EQ(count(calls, "AirDataSystem::Update", 2 * kDt), 8);
    EXPECT_EQ(count(calls, "KWP0001_02_FuelSystem::Update", 4 * kDt), 4);
    EXPECT_EQ(count(calls, "CPhaseOfFlight::Update", 4 * kDt), 4);
    EXPECT_EQ(count(calls, "CNavRadioSystem::Update", 4 * kDt), 4);
    EXPECT_EQ(count(calls, "KWP0001_02_Wbc::Update", 4 * kDt), 4);
    EXPECT_EQ(count(calls, "CUnderCarriage::Step", kDt / 2), 32);
    EXPECT_EQ(count(calls, "CAfcs::Update", kDt), 16);
}

TEST_F(SystemsExecutiveTest, a_trim_state_of_2_to_4_adds_the_trim_pass_to_the_normal_groups)
{
    ASSERT_TRUE(executive.BuildModels(record.get()));
    // 1 and 5 are the nearest values outside the range. Coming after 4, they also show that the
    // trim pass stops as soon as the state leaves it.
    for (int trim : {2, 3, 4, 1, 5}) {
        record->aircraftState.trimState = trim;
        const bool trimming = trim >= 2 && trim <= 4;
        std::vector<Call> calls = TracedStep(kDt);
        EXPECT_EQ(calls, ExpectedStep(executive.GetPhaseCounter(), trimming, kDt).calls) << "trim " << trim;
    }
}

// The step walks the schedule table: the calls of every phase, with and without
// the trim pass, are the table's rows of that phase in order, and a row's note
// names the object that the row steps.
TEST_F(SystemsExecutiveTest, the_schedule_rows_are_the_calls_that_the_step_makes)
{
    using Group = CSystemsExecutive::ScheduleGroup;
    EXPECT_TRUE(executive.GetSchedule().empty());
    ASSERT_TRUE(executive.BuildModels(record.get()));
    const auto schedule = executive.GetSchedule();
    ASSERT_FALSE(schedule.empty());
    // Appends the matching rows in table order, with each row's factor turned into a time step for
    // the given dt.
    auto rowCalls = [&](std::vector<Call>& calls, Group group, int phase, double dt) {
        for (const CSystemsExecutive::ScheduleRow& row : schedule)
            if (row.group == group && row.phase == phase)
                calls.push_back({row.model->GetStepName(), row.timeStepFactor * dt});
    };
    // Steps 1 to 4 run without trim and 5 to 8 with it, so each half meets all four quarter phases
    // (1, 2, 3, 0). The time step grows with the step number, which shows that the factors scale
    // the dt passed in.
    for (int step = 1; step <= 8; ++step) {
        const bool trimming = step > 4;
        record->aircraftState.trimState = trimming ? 3 : 0;
        const double dt = step * kDt;
        std::vector<Call> calls = TracedStep(dt);
        const int counter = executive.GetPhaseCounter();
        std::vector<Call> expected;
        expected.push_back({"FlightControlSystem::SetTrimMode", trimming ? 1.0 : 0.0});
        if (trimming)
            rowCalls(expected, Group::Trim, 0, dt);
        rowCalls(expected, Group::EveryStep, 0, dt);
        // The group is added twice as a whole, because its rows alternate; doubling each row in
        // place would give a different order.
        rowCalls(expected, Group::TwicePerStep, 0, dt);
        rowCalls(expected, Group::TwicePerStep, 0, dt);
        rowCalls(expected, Group::EverySecondStep, counter % 2, dt);
        rowCalls(expected, Group::EveryFourthStep, counter % 4, dt);
        EXPECT_EQ(calls, expected) << "step " << step;
    }

    struct Owned
    {
        const char* stepName;
        const void* object;
    };
    const Owned owned[] = {
        {"CDualFmc::Update", executive.GetDualFmc()},
        {"CAfcs::Update", executive.GetAfcs()},
        {"CAts::Update", executive.GetAts()},
        {"CPhaseOfFlight::Update", executive.GetPhaseOfFlight()},
    };
    for (const Owned& o : owned) {
        int rows = 0;
        for (const CSystemsExecutive::ScheduleRow& row : schedule) {
            if (std::string(row.model->GetStepName()) != o.stepName)
                continue;
            ++rows;
            // The cast to const void* gives the address of the complete object. A plain base
            // pointer could hold another address if the class has several bases.
            EXPECT_EQ(dynamic_cast<const void*>(row.model), o.object) << o.stepName;
        }
        // One row exactly: a missing row would otherwise pass, as the loop above would compare
        // nothing.
        EXPECT_EQ(rows, 1) << o.stepName;
    }
    for (const CSystemsExecutive::ScheduleRow& row : schedule) {
        ASSERT_NE(row.model, nullptr);
        // Groups that run in every step use phase 0 only. A row with a phase outside its group's
        // range would never match the counter and so never run.
        const int phases = row.group == Group::EverySecondStep   ? 2
                           : row.group == Group::EveryFourthStep ? 4
                                                                 : 1;
        EXPECT_GE(row.phase, 0) << row.model->GetStepName();
        EXPECT_LT(row.phase, phases) << row.model->GetStepName();
    }
    executive.DeleteModels();
    EXPECT_TRUE(executive.GetSchedule().empty());
}

TEST_F(SystemsExecutiveTest, blink_bytes_follow_their_30_31_and_60_61_phases)
{
    ASSERT_TRUE(executive.BuildModels(record.get()));
    for (int step = 1; step <= 250; ++step) {
        executive.Step(kDt);
        // Slow: 0 at the first step, then 1 for 60 steps and 0 for 61.
        const bool slowOn = step >= 2 && (step - 2) % 121 < 60;
        // Fast: 0 at the first step, then 1 for 30 steps and 0 for 31.
        const bool fastOn = step >= 2 && (step - 2) % 61 < 30;
        ASSERT_EQ(record->blink.slow, slowOn ? 1 : 0) << "step " << step;
        ASSERT_EQ(record->blink.fast, fastOn ? 1 : 0) << "step " << step;
    }
}

TEST_F(SystemsExecutiveTest, steps_nothing_until_built_and_after_deletion)
{
    EXPECT_TRUE(TracedStep(kDt).empty());
    EXPECT_EQ(executive.GetPhaseCounter(), 0);
    EXPECT_EQ(record->blink.slow, 0);
    ASSERT_TRUE(executive.BuildModels(record.get()));
    executive.DeleteModels();
    // TracedStep has cleared the calls recorded by BuildModels, so an empty list means that this
    // step called no model.
    EXPECT_TRUE(TracedStep(kDt).empty());
    EXPECT_EQ(executive.GetDualFmc(), nullptr);
    EXPECT_EQ(executive.GetGrossWeight(), 0.0);
    EXPECT_FALSE(executive.IsInHold());
}

TEST_F(SystemsExecutiveTest, departure_runway_needs_selector_0_and_a_position_off_the_axes)
{
    ASSERT_TRUE(executive.BuildModels(record.get()));
    DepartureRunway runway;
    // A latitude beyond 90 degrees cannot come from a flight plan, so it shows whether the
    // structure was written.
    runway.latitude = 99.0;
    EXPECT_FALSE(executive.GetDepartureRunway(runway, 1));
    EXPECT_EQ(runway.latitude, 99.0); // not filled
    // The stand-in FMC has no flight plan: latitude 0.
    EXPECT_FALSE(executive.GetDepartureRunway(runway, 0));
    // With selector 0 the structure is filled even though the result is false, so a caller has to
    // test the result and not the fields.
    EXPECT_EQ(runway.latitude, 0.0);
}

TEST_F(SystemsExecutiveTest, weights_come_from_the_motion_and_the_fuel_models)
{
    ASSERT_TRUE(executive.BuildModels(record.get()));
    // The equations of motion publish their mass with every step.
    executive.Step(kDt);
    EXPECT_GT(executive.GetGrossWeight(), 0.0);
    EXPECT_DOUBLE_EQ(executive.GetGrossWeight(), record->aircraftState.grossWeight);
    EXPECT_GT(executive.GetZeroFuelWeight(), 0.0);
    EXPECT_LE(executive.GetZeroFuelWeight(), executive.GetGrossWeight());
    record->aircraftState.fuelOnBoard = 40000.0;
    // The fuel follows the record at once, without a step in between.
    EXPECT_DOUBLE_EQ(executive.GetFuelOnBoard(), 40000.0);
}

// A request of more than 6 t fills the outer and middle tanks; the four others keep 40 kg each.
TEST_F(SystemsExecutiveTest, a_refuel_request_leaves_the_request_and_the_residue_it_keeps)
{
    EXPECT_DOUBLE_EQ(executive.GetFuelAfterRefuel(11592.0), 11592.0); // no fuel system yet
    ASSERT_TRUE(executive.BuildModels(record.get()));
    // 11592 + 4 * 40 = 11752 kg. Before the models exist, the request comes back unchanged.
    EXPECT_DOUBLE_EQ(executive.GetFuelAfterRefuel(11592.0), 11592.0 + 4 * 40.0);
}

// In a process of its own, so that no earlier registration hides a class: the
// executive's registration lists the real-time atmosphere and its base's files.
TEST(SystemsExecutiveRevisions, the_listing_carries_the_atmosphere_and_its_base)
{
    ScratchFolder scratch;
    const std::string listing = scratch.Path("KW-P-0014.txt");
    {
        HelperProcess helper(std::string(ZZ_TEST_HELPERS) + "/ExecutiveRevision_helper", {listing});
        ASSERT_TRUE(helper.Started());
        // Waiting for exit code 0 ensures the helper has finished with the listing before it is
        // opened below.
        ASSERT_EQ(helper.Wait(), 0);
    }
    std::ifstream in(listing);
    ASSERT_TRUE(in);
    std::stringstream listed;
    listed << in.rdbuf();
    EXPECT_NE(listed.str().find("RealTimeAtmosphere.cpp"), std::string::npos);
    // The leading space makes the name start there, so a longer file name that merely ends in the
    // same letters does not match.
    EXPECT_NE(listed.str().find(" CAtmosphere.cpp"), std::string::npos);
    EXPECT_NE(listed.str().find("ElectricalModel.cpp"), std::string::npos);
}
