/*
 * Runs the cruise predictions of the performance manager on a long company route and checks the
 * altitudes, speeds, constraints and constant Mach marks they leave on the waypoints. SetUp loads
 * the route, enters the initial data and steps until the first calculation is done and the route
 * has settled, then copies the T/C and T/D slots. From there a test edits the shared block or
 * single waypoints and either calls one stage of the manager directly or asks for a whole
 * recalculation with RequestUpdate. Results are read back from the block and from the waypoints,
 * so the edits have to come before the call that is tested.
 */
#include "fmc/tests/PerformanceFixture.h"

#include "core/CAtmosphere.h"
#include "core/FmcSharedData.h"
#include "core/Table.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "fmc/A330_PerformanceTables.h"

#include <initializer_list>
#include <string>

namespace {

// Altitudes in the block and on waypoints are in metres: 35000 ft times 0.3048 gives 10668.0. The
// level given to EnterInitialData is a flight level, 350.
constexpr double kFl350 = 10668.0; // m
constexpr double kFl370 = 11277.6; // m

} // namespace

// The shipped EGLL-KJFK route predicted on the ground at EGLL.
class PerformanceCruise : public PerformanceFixture
{
protected:
    void SetUp() override
    {
        PerformanceFixture::SetUp();
        ASSERT_TRUE(LoadCompanyRoute("EGLL_KJFK_001"));
        block.FmsPhase = 1;
        block.OnGround = true;
        // Both limits are 250 kt below 3048 m, which is 10000 ft.
        block.ClimbSpeedLimit = {250.0 * Units::kKnotLegacy, 3048.0};
        block.DescentSpeedLimit = {250.0 * Units::kKnotLegacy, 3048.0};
        block.Perf.AccAlt = 457.2;
        // Zero fuel weight and fuel are in kg here: 110000 plus 30000 gives the 140 t on which the
        // place of the T/C depends.
        EnterInitialData(350, 30, 110000.0, 30000.0);
        ASSERT_TRUE(RunUntil([&] { return block.Perf.PerformanceStatus == -1; }));
        ASSERT_TRUE(RunUntilSettled());
        // These are plain copies, so they are taken only after the route has settled. A test that
        // recalculates has to ask the route again.
        toc = route->GetTocSlot();
        tod = route->GetTodSlot();
        // Slot 0 stands for no T/C, so a positive slot shows that one was placed.
        ASSERT_GT(toc, 0);
        // Leaves at least eight waypoints strictly between the two, so the loops over the cruise
        // have something to check.
        ASSERT_GT(tod, toc + 8);
    }

    // The slot found is passed on unchecked and callers use the pointer at once, so the ident must
    // be on the route. RequireCruising checks this for the idents it is given.
    CWayPoint* Named(const char* ident) { return route->GetWayPoint(route->FindWayPointSlot(ident)); }

    // The waypoints a test works on lie between the T/C and the T/D: at 140 t the climb ends
    // between BASET and DIKAS.
    void RequireCruising(std::initializer_list<const char*> idents)
    {
        // A fatal assertion here leaves only this helper. The tests therefore wrap the call in
        // ASSERT_NO_FATAL_FAILURE, which ends the test as well.
        for (const char* ident : idents) {
            const int slot = route->FindWayPointSlot(ident);
            ASSERT_GT(slot, toc) << ident;
            ASSERT_LT(slot, tod) << ident;
            ASSERT_EQ(route->GetWayPoint(slot)->GetPhase(), POF_CRUISE) << ident;
        }
    }

    // Fills the segment as if all three entries had been made. A test that wants an incomplete
    // segment clears one of the flags afterwards.
    void SetSegment(const char* start, const char* end, double mach)
    {
        ConstantMachEntry& s = block.ConstantMach;
        s.mach = mach;
        // The size of the target field bounds the copy, so a long ident cannot run into the next
        // field.
        BoundedCopy(s.start, start, static_cast<int>(sizeof s.start));
        BoundedCopy(s.end, end, static_cast<int>(sizeof s.end));
        s.machSet = s.startSet = s.endSet = true;
    }

    // Joins the marked idents in route order with single spaces, so one string comparison checks
    // which waypoints are marked and that no others are. With no marks the text is empty.
    std::string ConstantMachIdents()
    {
        std::string text;
        for (int i = 0; i < route->GetNumberOfWayPoints(); ++i) {
            CWayPoint* w = route->GetWayPoint(i);
            if (w && w->IsConstantMach())
                text += std::string(text.empty() ? "" : " ") + w->GetName();
        }
        return text;
    }

    // Removes the marks from the waypoints but leaves the entries in the block, so a later
    // ApplySpeedSegment would still see them.
    void ClearConstantMach()
    {
        for (int i = 0; i < route->GetNumberOfWayPoints(); ++i)
            if (CWayPoint* w = route->GetWayPoint(i))
                w->ClearConstantMach();
    }

    int toc = 0;
    int tod = 0;
};

TEST_F(PerformanceCruise, the_waypoints_between_the_t_c_and_the_t_d_fly_the_cruise_level_at_the_cruise_speed)
{
    // Rules out that the speed comparison below holds merely because both sides are zero.
    EXPECT_GT(block.ManagedCruiseSpeed, 200.0);
    // The slots of the T/C and T/D themselves are left out.
    for (int i = toc + 1; i < tod; ++i) {
        CWayPoint* w = route->GetWayPoint(i);
        SCOPED_TRACE(w->GetName());
        EXPECT_EQ(w->GetPhase(), POF_CRUISE);
        EXPECT_DOUBLE_EQ(w->GetEstimatedAlt(), kFl350);
        EXPECT_DOUBLE_EQ(w->GetTgtAlt(), kFl350);
        EXPECT_DOUBLE_EQ(w->GetTgtVtas(), block.ManagedCruiseSpeed);
    }
}

TEST_F(PerformanceCruise, the_cruise_mach_follows_the_cost_index_and_the_cas_stays_within_210_and_330_kt)
{
    A330_PerformanceTables tables;
    CAtmosphere atmosphere;
    block.FUEL_NOW = 30000.0;
    // This setter takes tonnes, while FUEL_NOW and the table look-up below use kg. The sum of 170
    // t and 30 t is the 200000 in the look-up, and UpdateFuelWeights must run before the speeds
    // are computed.
    manager.SetZeroFuelWeight(170.0);
    manager.UpdateFuelWeights(); // gross weight 200 t
    struct Case
    {
        const char* what;
        int costIndex;
        double altitude; // m
        double cas;      // m/s; 0: the CAS of the table's Mach
    };
    const Case cases[] = {
        {"CI 0 at FL350", 0, kFl350, 0.0},
        {"CI 500 at FL350", 500, kFl350, 0.0},
        {"CI 1000 and above at FL350", 1500, kFl350, 0.0},
        {"CI 1000 at FL100", 1000, 3048.0, 330.0 * Units::kKnotLegacy},
        {"CI 30 at FL200", 30, 6096.0, 330.0 * Units::kKnotLegacy},
        {"CI 0 at a very high level", 0, 14900.0, 210.0 * Units::kKnotLegacy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        block.CostIndex.value = c.costIndex;
        block.CruiseAltitude = c.altitude;
        manager.ComputeCruiseSpeeds();
        // The cost index counts only up to 1000. Index 0 takes the full 0.025 off the table's
        // Mach, 500 takes off 0.0125, and 1500 is held at 1.0 and takes off nothing.
        const double ci = c.costIndex > 1000 ? 1.0 : c.costIndex / 1000.0;
        const double mach = tables.GetTable(A330_PerformanceTables::kCruiseMach)
                                ->Lookup2D(200000.0, c.altitude * Units::kFeetPerMetreLegacy) -
                            (1.0 - ci) * 0.025;
        const double cas = c.cas > 0.0 ? c.cas : atmosphere.CasFromMach(mach, c.altitude);
        EXPECT_NEAR(block.ManagedCruiseCas, cas, 1e-6);
        // Where a CAS limit holds, the Mach follows from that CAS and no longer equals the table's
        // value, so it is compared only in the unlimited cases.
        if (c.cas == 0.0)
            EXPECT_NEAR(block.ManagedCruiseMach, mach, 1e-12);
        // Mach, CAS and TAS are one speed at the cruise level, also where the CAS is held.
        EXPECT_NEAR(block.ManagedCruiseSpeed, atmosphere.TasFromMach(block.ManagedCruiseMach, c.altitude), 1e-6);
        EXPECT_NEAR(block.ManagedCruiseSpeed, atmosphere.TasFromCas(block.ManagedCruiseCas, c.altitude), 1e-6);
    }
    // In the cases above ComputeCruiseSpeeds wrote to the block. With the predictions unavailable
    // the marker 0.5 has to survive it, and PublishCruiseSpeeds reports false.
    block.PredictionsUnavailable = true;
    block.ManagedCruiseMach = 0.5;
    block.CostIndex.value = 0;
    manager.ComputeCruiseSpeeds();
    EXPECT_FALSE(manager.PublishCruiseSpeeds());
    EXPECT_EQ(block.ManagedCruiseMach, 0.5);
}

TEST_F(PerformanceCruise, a_step_takes_effect_after_the_first_stepped_waypoint_past_a_level_one)
{
    // BURAK level; 5220N the S/C point; 5130N 5040N stepped; 4950N level; YQX stepped.
    ASSERT_NO_FATAL_FAILURE(RequireCruising({"BURAK", "5220N", "5130N", "5040N", "4950N", "YQX"}));
    CWayPoint* sc = Named("5220N");
    sc->SetType(STEP_CLIMB_WAYPOINT);
    for (const char* ident : {"5220N", "5130N", "5040N", "YQX"})
        Named(ident)->SetStep(0, kFl370);
    // The marker shows whether the estimate is written. YQX is the first stepped waypoint after
    // the level 4950N, so it gets the step as its target while its estimate stays as found.
    Named("YQX")->SetEstimatedAlt(9999.0);
    manager.DoCruisePredictions();
    const struct
    {
        const char* ident;
        double estimated;
        double target;
    } expected[] = {
        {"BURAK", kFl350, kFl350}, {"5220N", kFl350, kFl350}, {"5130N", kFl370, kFl370},
        {"5040N", kFl370, kFl370}, {"4950N", kFl350, kFl350}, {"YQX", 9999.0, kFl370},
    };
    for (const auto& e : expected) {
        EXPECT_DOUBLE_EQ(Named(e.ident)->GetEstimatedAlt(), e.estimated) << e.ident;
        EXPECT_DOUBLE_EQ(Named(e.ident)->GetTgtAlt(), e.target) << e.ident;
    }
}

TEST_F(PerformanceCruise, a_constant_mach_segment_runs_between_its_idents_in_either_order)
{
    const struct
    {
        const char* start;
        const char* end;
        const char* marked;
    } cases[] = {
        {"BURAK", "5040N", "BURAK 5220N 5130N 5040N"},
        {"5040N", "BURAK", "BURAK 5220N 5130N 5040N"},
        // From the start of the plan: the origin is in CRZ, the climb waypoints are not.
        {"NOWHERE", "5220N", "EGLL DIKAS STU BURAK 5220N"},
        {"NOWHERE", "ELSEWHERE", ""},
    };
    ASSERT_NO_FATAL_FAILURE(RequireCruising({"BURAK", "5220N", "5130N", "5040N", "4950N"}));
    CAtmosphere atmosphere;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " to " + c.end);
        // Marks left by one case could otherwise make the next one pass.
        ClearConstantMach();
        SetSegment(c.start, c.end, 0.81);
        manager.ApplySpeedSegment();
        EXPECT_EQ(ConstantMachIdents(), c.marked);
        // A later cruise prediction keeps the segment at its Mach.
        manager.DoCruisePredictions();
        EXPECT_EQ(ConstantMachIdents(), c.marked);
        // 5220N lies inside the first three segments and outside the last, where neither ident is
        // on the route, so both the segment's speed and the managed speed are checked.
        CWayPoint* inside = Named("5220N");
        const double vtas =
            inside->IsConstantMach() ? atmosphere.TasFromMach(0.81, kFl350) : block.ManagedCruiseSpeed;
        EXPECT_NEAR(inside->GetTgtVtas(), vtas, 1e-9);
    }
    // Without all three entries nothing changes.
    ClearConstantMach();
    SetSegment("BURAK", "5040N", 0.81);
    manager.ApplySpeedSegment();
    SetSegment("4950N", "4950N", 0.80);
    // With one entry missing, ApplySpeedSegment neither marks 4950N nor removes the marks of the
    // segment applied before.
    block.ConstantMach.startSet = false;
    manager.ApplySpeedSegment();
    EXPECT_EQ(ConstantMachIdents(), "BURAK 5220N 5130N 5040N");
}

TEST_F(PerformanceCruise, in_cruise_an_unable_constraint_gets_its_constraint_back)
{
    CWayPoint* w = Named("STU");
    w->SetTgtAlt(kFl350, ABOVE_ALT);
    const int slot = route->FindWayPointSlot("STU");
    // Phase 3 is climb, where the constraint stays unable; phase 4 is cruise, where
    // CheckCruiseConstraint puts the saved one back.
    for (const auto& [phase, expected] : {std::pair{3, CSTR_UNABLE}, std::pair{4, ABOVE_ALT}}) {
        // Replaces only the current constraint. The saved one keeps ABOVE_ALT, which is what
        // cruise restores.
        w->SetConstraint(CSTR_UNABLE);
        block.FmsPhase = phase;
        manager.CheckCruiseConstraint(slot);
        EXPECT_EQ(w->GetConstraint(), expected) << phase;
        EXPECT_EQ(w->GetSavedConstraint(), ABOVE_ALT) << phase;
    }
}

TEST_F(PerformanceCruise, in_cruise_without_a_t_c_the_predictions_start_after_the_to_waypoint)
{
    block.FmsPhase = 4;
    block.OnGround = false;
    block.AircraftAltitude = kFl350;
    CWayPoint* to = route->GetWayPoint(1);
    // The altitude and the climb phase are markers on the TO waypoint in slot 1; both must come
    // through the recalculation untouched.
    to->SetEstimatedAlt(1234.0);
    to->SetPhase(POF_CLIMB);
    // SetUp left the status at -1, so without this reset the wait below would end before a
    // recalculation had run.
    block.Perf.PerformanceStatus = 0;
    manager.RequestUpdate();
    ASSERT_TRUE(RunUntil([&] { return block.Perf.PerformanceStatus == -1; }));
    EXPECT_EQ(route->GetTocSlot(), 0);
    EXPECT_EQ(to->GetEstimatedAlt(), 1234.0);
    EXPECT_EQ(to->GetPhase(), POF_CLIMB);
    CWayPoint* next = route->GetWayPoint(2);
    EXPECT_EQ(next->GetPhase(), POF_CRUISE);
    EXPECT_DOUBLE_EQ(next->GetEstimatedAlt(), kFl350);
}

// A cost-index change in cruise moves the speed of every cruise waypoint, the target the FMS
// takes from each as it becomes the TO waypoint, with the cruise Mach the predictions use and
// PERF CRZ shows: the ETA moves only as far as the speed flown.
TEST_F(PerformanceCruise,
       in_cruise_a_cost_index_change_moves_the_mach_of_every_cruise_waypoint_with_the_predictions)
{
    block.FmsPhase = 4;
    block.OnGround = false;
    block.AircraftAltitude = kFl350;
    double previous = 0.0;
    // The indices rise, so each Mach must exceed the one before: the reduction shrinks from 0.024
    // to 0.023 and then to 0.0125.
    for (const int costIndex : {40, 80, 500}) {
        SCOPED_TRACE(costIndex);
        block.CostIndex.value = costIndex;
        block.Perf.PerformanceStatus = 0;
        manager.RequestUpdate();
        ASSERT_TRUE(RunUntil([&] { return block.Perf.PerformanceStatus == -1; }));
        EXPECT_GT(block.ManagedCruiseMach, previous);
        previous = block.ManagedCruiseMach;
        int cruising = 0;
        // Slot 1 holds the TO waypoint, so the check starts behind it. The T/D is asked for afresh
        // because the recalculation may have moved it.
        for (int slot = 2; slot < route->GetTodSlot(); ++slot) {
            CWayPoint* w = route->GetWayPoint(slot);
            if (w->GetPhase() != POF_CRUISE)
                continue;
            SCOPED_TRACE(w->GetName());
            EXPECT_NEAR(w->GetTgtSpd(), block.ManagedCruiseMach, 1e-9);
            ++cruising;
        }
        // Without this count the test would also pass if no waypoint were in the cruise phase.
        EXPECT_GT(cruising, 8);
    }
}
