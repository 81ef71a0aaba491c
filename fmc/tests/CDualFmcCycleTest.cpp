// The six-phase cycle of the powered dual FMC: which managers run in which
// call, in which order, and the slices that run every call or every 20 calls.
#include "DualFmcFixture.h"
#include "flightplan/tests/PlaceRecord.h"
#include "fmc/FmcCallObserver.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks what each powered call of the dual FMC does by listening to it: the FMC reports each
// operation by name to a FmcCallObserver, and Recorder keeps the names in order. NextCall empties
// the list, makes one step and returns what was noted, so a test can compare a whole call with an
// expected list. Other tests look at the effects instead: the state handed to the performance
// managers, the fuel burnt and the activation flag of the secondary plan. The tests power the FMC
// first, and those that attach the recorder detach it at their end.
class Recorder : public FmcCallObserver
{
public:
    void Note(const char* operation) override { calls.emplace_back(operation); }
    std::vector<std::string> calls;
};

class DualFmcCycle : public DualFmcFixture
{
protected:
    // The calls of the next powered call.
    std::vector<std::string> NextCall()
    {
        // The list grows until it is cleared, so without this the result would include earlier
        // calls. It stays empty unless the recorder has been attached with SetCallObserver.
        recorder.calls.clear();
        Step(1);
        return recorder.calls;
    }
    // Belongs to the derived fixture and so is destroyed before the base part that owns the FMC;
    // the tests detach it for that reason.
    Recorder recorder;
};

const std::vector<std::string> kMcdu = {"CMcduManagement::Update(0)", "CMcduManagement::Update(1)"};
const std::vector<std::string> kPerformance = {"CPerformanceManager::PerformanceMain(active)",
                                               "CPerformanceManager::PerformanceMain(secondary)"};
const std::vector<std::string> kMessages = {"CMessages::DoMessages(0)", "CMessages::DoMessages(1)"};
const std::vector<std::string> kRoutes = {"CRouteManager::DoRouteManagement(active)",
                                          "CRouteManager::DoRouteManagement(secondary)"};

// The first list is taken by value, so the shared constants passed in are not changed.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(DualFmcCycle, each_phase_runs_its_managers_in_the_table_order)
{
    PowerUp();
    // GetCyclePhase gives the phase of the last call made. Stopping at 5 makes the next call run
    // phase 0, the first entry of the slices.
    while (fmc->GetCyclePhase() != 5)
        Step(1);
    fmc->SetCallObserver(&recorder);
    const std::vector<std::string> perCall = {"LatSteering",        "FmsToHsi",
                                              "SetAltitudeTargets", "SetVerticalSpeedRequest",
                                              kMessages[0],         kMessages[1]};
    // Indexed by phase. The performance managers run in phases 0, 2 and 4 and the route managers
    // in 1, 3 and 5, so each pair runs every second call. In phase 5 the take-off speeds are
    // published before the routes run.
    const std::vector<std::vector<std::string>> slices = {
        Join(kPerformance,
             {"PublishRadios", "UpdatePhaseEvents", "PublishDestinationElevation", "PublishDerate"}),
        Join(kRoutes, {"SetManagedSpeedOutputs", "SetAutothrustTargets", "PublishVerticalDeviation"}),
        Join(kPerformance, {"SendIrsPosition", "UpdatePhaseEvents", "SetTakeoffAltitudeOutputs"}),
        Join(kRoutes, {"SetAutothrustTargets", "PublishApproachMinima", "PublishApproachDeviation",
                       "PublishTransitionAltitude"}),
        Join(kPerformance, {"PublishNearDestination", "SetIlsApproachOutputs"}),
        Join(Join({"PublishTakeoffSpeeds"}, kRoutes),
             {"PublishFlexTemperature", "SetHoldOutput", "PublishTakeoffFlaps"}),
    };
    std::vector<std::vector<std::string>> expected;
    for (const auto& slice : slices)
        expected.push_back(Join(Join(kMcdu, slice), perCall));
    for (int phase = 0; phase < 6; ++phase) {
        EXPECT_EQ(NextCall(), expected[phase]) << "phase " << phase;
        EXPECT_EQ(fmc->GetCyclePhase(), phase);
    }
    fmc->SetCallObserver(nullptr);
}

TEST_F(DualFmcCycle, the_phase_keeps_its_value_while_unpowered)
{
    PowerUp();
    Fms().fmsOutputFlag1 = 0;
    // Outlasts the 20 s for which power is held after the supply drops.
    Step(Calls(20.5));
    ASSERT_FALSE(fmc->IsPowered());
    const int phase = fmc->GetCyclePhase();
    // Seven is not a multiple of six, so a phase that went on counting would end one further and
    // be noticed.
    Step(7);
    EXPECT_EQ(fmc->GetCyclePhase(), phase);
    Fms().fmsOutputFlag1 = 1;
    // Stops at the very call that brings power back, since one more step would move the phase
    // again.
    for (int i = 0; i < Calls(1.0) && !fmc->IsPowered(); ++i)
        Step(1);
    EXPECT_EQ(fmc->GetCyclePhase(), (phase + 1) % 6) << "the first powered call runs the next slice";
}

TEST_F(DualFmcCycle, the_performance_managers_get_the_phase_word_and_the_fms_inputs)
{
    PowerUp();
    record->autoflight.fmgsFlightPhase = 3;
    Fms().groundSpeed = 120.0f;
    Fms().standardAltitude = 3000.0f;
    Fms().altitude = 2900.0f;
    // After phase 1 the next call is phase 2, one of those that run PerformanceMain with the
    // inputs just set.
    while (fmc->GetCyclePhase() != 1)
        Step(1);
    Step(1);
    for (int plan = 0; plan < 2; ++plan) {
        const PerformanceStateRecord& s = fmc->GetPerformanceManager(plan).GetStateSnapshot();
        EXPECT_EQ(s.fmgsPhase, 3);
        EXPECT_DOUBLE_EQ(s.groundSpeed, 120.0);
        EXPECT_DOUBLE_EQ(s.standardAltitude, 3000.0);
        EXPECT_DOUBLE_EQ(s.altitude, 2900.0);
    }
}

TEST_F(DualFmcCycle, only_the_active_plan_burns_fuel_every_twenty_calls_over_twenty_steps)
{
    PowerUp();
    fmc->GetActiveData().FUEL_NOW = 50000.0;
    fmc->GetSecondaryData().FUEL_NOW = 50000.0;
    Fms().totalFuelFlow = 7200.0f; // kg/h: 2 kg/s
    const std::uint32_t first = fmc->GetUpdateCounter();
    Step(40);
    int burns = 0;
    // Burns fall on counter values divisible by 20. Any 40 calls in a row hold two of them:
    // starting from 47, the calls are 48 to 87 and the burns come at 60 and 80.
    for (std::uint32_t n = first + 1; n <= first + 40; ++n)
        burns += n % 20 == 0 ? 1 : 0;
    // Each burn takes the flow over twenty steps.
    EXPECT_NEAR(fmc->GetActiveData().FUEL_NOW, 50000.0 - burns * 2.0 * 20 * kDt, 1e-6);
    EXPECT_DOUBLE_EQ(fmc->GetSecondaryData().FUEL_NOW, 50000.0);
}

TEST_F(DualFmcCycle, the_top_of_climb_is_deleted_once_on_entering_cruise)
{
    PowerUp();
    fmc->SetCallObserver(&recorder);
    record->autoflight.fmgsFlightPhase = 4;
    int deletions = 0;
    // Thirty calls are five full cycles, enough for a repeated deletion to show.
    for (int i = 0; i < 30; ++i)
        for (const std::string& call : NextCall())
            deletions += call == "CRouteManager::DeleteTopOfClimb" ? 1 : 0;
    EXPECT_EQ(deletions, 1);
    fmc->SetCallObserver(nullptr);
}

} // namespace

namespace {

waypoint Point(const char* ident, int type, double latitude, double longitude)
{
    return PositionPoint(ident, type, latitude, longitude);
}

// One activation case: the roll mode, the ident of the TO waypoint in the record, and whether
// activation is then allowed.
struct SecActivationCase
{
    int rollMode;
    const char* ndToIdent;
    bool allowed;
};

class DualFmcSecActivation : public DualFmcFixture, public ::testing::WithParamInterface<SecActivationCase>
{
};

TEST_P(DualFmcSecActivation, follows_nav_and_the_secondary_plans_next_waypoint)
{
    const SecActivationCase c = GetParam();
    PowerUp();
    CRouteManager& secondary = fmc->GetRouteManager(1);
    PlaceRecord(secondary, 0, Point("EGLL", FIRST_WAYPOINT, 51.47, -0.46));
    PlaceRecord(secondary, 1, Point("BIG", STANDARD_WAYPOINT, 51.33, 0.03));
    record->autoflight.activeRollMode = c.rollMode;
    // Only the characters are copied, without a terminator, so the field is zeroed first and a
    // shorter ident ends in zeros.
    std::memset(record->mcduFms.toWaypoint.ident, 0, sizeof record->mcduFms.toWaypoint.ident);
    std::memcpy(record->mcduFms.toWaypoint.ident, c.ndToIdent, std::strlen(c.ndToIdent));
    // Preset to the opposite of the expected answer, so the test passes only if the step writes
    // the flag.
    fmc->GetSecondaryData().SecActivationAllowed = !c.allowed;
    Step(1);
    EXPECT_EQ(fmc->GetSecondaryData().SecActivationAllowed, c.allowed);
}

// In roll mode 5 the ident has to match BIG, the secondary plan's second point: trailing blanks
// are ignored, but a longer ident that merely begins with BIG does not match. In mode 4 the ident
// does not matter.
INSTANTIATE_TEST_SUITE_P(Cases, DualFmcSecActivation,
                         ::testing::Values(SecActivationCase{5, "BIG  ", true},
                                           SecActivationCase{5, "LAM", false},
                                           SecActivationCase{4, "LAM", true},
                                           SecActivationCase{5, "BIGBIGBIGB", false}));

} // namespace
