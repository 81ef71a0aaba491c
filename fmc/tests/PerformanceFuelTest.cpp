// Fuel planning and predictions on small plans built slot by slot.
#include "core/CAtmosphere.h"
#include "core/FmcSharedData.h"
#include "core/Units.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "fmc/A320_PerformanceTables.h"
#include "fmc/A330_PerformanceTables.h"
#include "fmc/CPerformanceManager.h"
#include "fmc/tests/BarePerformanceFixture.h"
#include "fmc/tests/PerformanceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{
// Tests here call single manager methods on a hand-built plan instead of stepping the performance
// cycle, so a test has to set up itself whatever an earlier cycle would have left in the block:
// fuel on board, trip fuel, planning state and ground flag.
class PerformanceFuelTest : public BarePerformanceFixture
{
protected:
    void SetUp() override
    {
        BarePerformanceFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the lines below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        // The expected totals rely on the defaults this reset leaves: 200 kg of taxi fuel, 1000 kg
        // of final fuel, and no trip, reserve or alternate fuel.
        manager->ResetFuelPlan();
        block->OnGround = true;
        block->FmsPhase = 1;
    }

    // Appends a waypoint that flies its leg at the speed for the time given.
    CWayPoint* Add(const char* ident, int type, int phase, double vtas = 0.0, double legTime = 0.0,
                   double altitude = 0.0)
    {
        waypoint record{};
        // The copy stops one byte short of the array, and the zeroed record supplies the
        // terminator for a long ident.
        std::strncpy(record.ident, ident, sizeof record.ident - 1);
        record.type = type;
        record.phase = phase;
        record.constraint = NO_CSTR;
        record.databaseIndex = CWayPoint::kLatLonPointIndex;
        // The index grows with each appended point, so the points run north in steps of 0.1
        // degree. This spacing is independent of the leg length given in distanceToNext.
        record.latitude = 51.0 + 0.1 * route->GetWayPointIndex();
        record.longitude = -1.0;
        record.airway[0] = ' ';
        // The leg time is not stored. It comes back as distance over speed: 200 m/s for 1200 s
        // gives 240,000 m, which at 200 m/s takes 1200 s again. With no speed the distance is zero
        // too.
        record.distanceToNext = vtas * legTime;
        CWayPoint* w = Access(*route).CreateNewWayPoint(record);
        if (!w)
            return nullptr;
        // The slot number is read before the index is incremented, so the new point goes to the
        // end of the plan and the next call lands behind it. The waypoint must also be told its
        // slot, because tests pass GetSlot() back to the manager.
        const int slot = route->GetWayPointIndex();
        Access(*route).OpenSlot(slot);
        Access(*route).SetSlotWayPoint(slot, w);
        Access(*route).IncrementWayPointIndex();
        w->SetSlot(slot);
        w->SetEstimatedAlt(altitude);
        if (vtas >= 1.0)
            w->SetTgtVtas(vtas); // also its CAS or, at cruise levels, its Mach
        return w;
    }

    // Climb, two cruise legs at FL350 and a descent, then the destination.
    void BuildTrip()
    {
        // The four legs in slots 0 to 3 last 1200 + 5000 + 6000 + 1500 = 13,700 s. The destination
        // in slot 4 has no speed and burns nothing, so sums over this trip run over four slots.
        Add("CLB", STANDARD_WAYPOINT, POF_CLIMB, 200.0, 1200.0, 3000.0);
        Add("CRZ1", STANDARD_WAYPOINT, POF_CRUISE, 240.0, 5000.0, 10668.0);
        Add("CRZ2", STANDARD_WAYPOINT, POF_CRUISE, 240.0, 6000.0, 10668.0);
        Add("DES", STANDARD_WAYPOINT, POF_DESCENT, 180.0, 1500.0, 5000.0);
        Add("KJFK", END_WAYPOINT, POF_APPROACH);
    }

    int PlanningCalls(int cap)
    {
        for (int i = 0; i < cap; ++i) {
            if (block->FuelPlanningState == 3)
                return i;
            manager->PlanFuel();
        }
        return -1;
    }

};

TEST_F(PerformanceFuelTest, fuel_times_follow_the_trip_and_reserve_scales)
{
    struct Case
    {
        double fuel;
        bool reserve;
        int hhmm;
    };
    // Times are hhmm integers, so 230 means 2 h 30 min. On the trip scale 22,000 kg gives 2 h and
    // 29,000 kg gives 3 h, so 25,500 kg, halfway, gives 230. The reserve scale also adds an hour
    // for the 7000 kg between its two larger entries. Huge fuel stops at 16 h; negative fuel and
    // NaN give 0.
    const Case cases[] = {
        {20000, false, 200},  {22000, false, 200}, {29000, false, 300}, {25500, false, 230},
        {36000, false, 400},  {1.0e9, false, 1600}, {0.5, false, 0},    {0.5, true, 0},
        {14000, true, 30},    {21000, true, 130},  {-500, true, 0},     {std::nan(""), false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager->FuelToTime(c.fuel, c.reserve), c.hhmm) << c.fuel << (c.reserve ? " reserve" : " trip");
}

TEST_F(PerformanceFuelTest, entered_figures_are_stored_in_kilograms_with_their_times)
{
    // The flag says whether the figure is a time in hours or a fuel in tonnes: 0.5 h becomes 3500
    // kg and reads as 30 minutes, while 2.0 t becomes 2000 kg.
    manager->SetFinalFuel(0.5, true);
    EXPECT_DOUBLE_EQ(block->FUEL_F, 3500.0);
    EXPECT_EQ(block->FinalTime, 30);
    manager->SetFinalFuel(2.0, false);
    EXPECT_DOUBLE_EQ(block->FUEL_F, 2000.0);

    manager->SetAlternateFuel(21.0);
    EXPECT_DOUBLE_EQ(block->FUEL_A, 21000.0);
    EXPECT_EQ(block->AltnTime, 130);

    manager->SetTaxiFuel(0.3);
    EXPECT_DOUBLE_EQ(block->FUEL_X, 300.0);
}

TEST_F(PerformanceFuelTest, a_percent_reserve_follows_the_trip_and_a_fuel_reserve_keeps_its_kilograms)
{
    // The percentage is the stored input here and the kilograms are derived: 5 % of 40,000 kg is
    // 2000 kg, and the same 5 % of a 50,000 kg trip is 2500 kg once the reserve is computed again.
    block->FUEL_T = 40000.0;
    manager->SetReserveFuel(5.0, true);
    EXPECT_DOUBLE_EQ(block->FUEL_R, 2000.0);
    block->FUEL_T = 50000.0;
    manager->ComputeReserveFuel();
    EXPECT_DOUBLE_EQ(block->FUEL_R, 2500.0);
    EXPECT_DOUBLE_EQ(block->RouteReservePercent, 5.0);

    // Now the kilograms are the input and the percentage is derived: 3000 kg of a 60,000 kg trip
    // is 5 %.
    manager->SetReserveFuel(3.0, false);
    block->FUEL_T = 60000.0;
    manager->ComputeReserveFuel();
    EXPECT_DOUBLE_EQ(block->FUEL_R, 3000.0);
    EXPECT_DOUBLE_EQ(block->RouteReservePercent, 5.0);

    // Without a trip the block gives the percentage, and with neither it is -1.
    block->FUEL_T = 0.0;
    block->PerfBlockFuel = 60000.0;
    manager->ComputeReserveFuel();
    EXPECT_DOUBLE_EQ(block->RouteReservePercent, 5.0);
    // A block of 100 kg is too small to serve as the base of a percentage, so it counts as none.
    // The entered 3000 kg must survive this.
    block->PerfBlockFuel = 100.0;
    manager->ComputeReserveFuel();
    EXPECT_DOUBLE_EQ(block->RouteReservePercent, -1.0);
    EXPECT_DOUBLE_EQ(block->FUEL_R, 3000.0);
}

TEST_F(PerformanceFuelTest, resetting_the_plan_restores_every_default)
{
    // The fields below get values that differ from their defaults, so a field that the reset
    // leaves out shows up in the expectations.
    block->FUEL_NOW = 50000;
    block->FUEL_T = 40000;
    block->FUEL_R = 2000;
    block->ExtraFuel = -3;
    block->HoldExitUtc = 4000;
    block->FuelPlanningState = 4;
    block->FuelPlanningInProgress = true;
    block->ReserveIsPercent = true;
    manager->SetFinalFuel(3, false);
    manager->SetAlternateFuel(5);
    manager->SetTaxiFuel(1);
    manager->ResetFuelPlan();
    EXPECT_EQ(block->FUEL_NOW, 0.0);
    EXPECT_EQ(block->FUEL_T, 0.0);
    EXPECT_EQ(block->FUEL_R, 0.0);
    EXPECT_EQ(block->ExtraFuel, 0.0);
    EXPECT_EQ(block->HoldExitUtc, 0);
    EXPECT_EQ(block->FuelPlanningState, 0);
    EXPECT_FALSE(block->FuelPlanningInProgress);
    EXPECT_FALSE(block->ReserveIsPercent);
    EXPECT_EQ(block->FUEL_X, 200.0);
    EXPECT_EQ(block->FUEL_F, 1000.0);
    EXPECT_EQ(block->FUEL_A, 0.0);
    EXPECT_EQ(block->AltnTime, 0);
}

TEST_F(PerformanceFuelTest, the_a330_flow_model_flies_the_climb_limit_idle_and_level_flight_of_its_tables)
{
    // The climb at the climb limit, the descent at flight idle, level flight at the fuel burn of
    // the weight, level and Mach; the other phases keep the fit's fixed flow.
    const A330_PerformanceTables a330;
    CAtmosphere air(0);
    const double climbFlow = a330.LookUpEngineFlow(true, 3000.0, 150.0);
    const double idleFlow = a330.LookUpEngineFlow(false, 3000.0, 150.0);
    // The flows must lie well apart, or a phase that picked the wrong model could still match its
    // expected value.
    ASSERT_GT(climbFlow, 2.0 * idleFlow);
    ASSERT_GT(idleFlow, 0.1);
    const double levelFlow = a330.LookUpFuelBurn(200000, 3000.0, air.MachFromTas(150.0, 3000.0));
    struct Case
    {
        int phase;
        double flow; // kg/s
    };
    // The fixed flow is 0.20 * 7 = 1.4 kg/s. Phase -1 lies outside the known phases and gets the
    // same flow instead of an error.
    const Case cases[] = {
        {POF_TAKEOFF, climbFlow},     {POF_RUNWAY, climbFlow},         {POF_CLIMB, climbFlow},
        {POF_DESCENT, idleFlow},      {POF_APPROACH, levelFlow},       {POF_CLIMB_LEVEL, levelFlow},
        {POF_DESCENT_LEVEL, levelFlow}, {POF_UNSET, 0.20 * 7},         {POF_PRESENT_POSITION, 0.20 * 7},
        {-1, 0.20 * 7},
    };
    for (const Case& c : cases) {
        // The last field is the target Mach, and 0 means that there is none. The level phases then
        // derive the Mach from 150 m/s at 3000 m, as levelFlow does above.
        EXPECT_NEAR(manager->GetFuelFlow({c.phase, 200000, 150.0, 3000.0, 0.0}), c.flow, 1e-12)
            << "phase " << c.phase;
    }
    // A level phase with a Mach target flies that Mach.
    EXPECT_DOUBLE_EQ(manager->GetFuelFlow({POF_CLIMB_LEVEL, 200000, 150.0, 6096.0, 0.7}),
                     a330.LookUpFuelBurn(200000, 6096.0, 0.7));
}

TEST_F(PerformanceFuelTest, cruise_flow_comes_from_the_fuel_burn_tables_of_the_fit)
{
    const A330_PerformanceTables a330;
    const A320_PerformanceTables a320;
    EXPECT_DOUBLE_EQ(manager->GetFuelFlow({POF_CRUISE, 200000, 240, 10668.0, 0.82}),
                     a330.LookUpFuelBurn(200000, 10668.0, 0.82));
    EXPECT_GT(manager->GetFuelFlow({POF_CRUISE, 200000, 240, 10668.0, 0.82}), 1.0);

    manager->SetA320Family();
    EXPECT_DOUBLE_EQ(manager->GetFuelFlow({POF_CRUISE, 65000, 230, 10000.0, 0.78}),
                     a320.LookUpFuelBurn(65000, 10000.0, 0.78));
    // The expected climb flow is worked out by hand, not looked up: (2800 - 690) * 2 / 3600 is
    // about 1.17 kg/s.
    EXPECT_NEAR(manager->GetFuelFlow({POF_CLIMB, 65000, 150, 5000.0, 0}), (2800.0 - 690.0) * 2 / 3600.0, 1e-12);
}

TEST_F(PerformanceFuelTest, a_leg_burns_the_waypoint_flow_over_its_time_to_next)
{
    block->FUEL_NOW = 60000.0;
    manager->SetZeroFuelWeight(170.0);
    CWayPoint* climb = Add("CLB", STANDARD_WAYPOINT, POF_CLIMB, 200.0, 1200.0, 3000.0);
    CWayPoint* slow = Add("SLOW", STANDARD_WAYPOINT, POF_DESCENT, 0.0, 0.0, 3000.0);
    // This leg lasts 9000 s, past the cap, so its burn must come out as the idle flow times 7000
    // s.
    CWayPoint* longLeg = Add("LONG", STANDARD_WAYPOINT, POF_DESCENT, 200.0, 9000.0, 3000.0);
    const A330_PerformanceTables a330;
    ASSERT_TRUE(manager->ComputeLegFuel(0, true));
    EXPECT_NEAR(climb->GetLegFuel(), a330.LookUpEngineFlow(true, 3000.0, 200.0) * 1200.0, 1e-9);
    // No speed gives no time to next; a leg counts at most 7000 s.
    ASSERT_TRUE(manager->ComputeLegFuel(1, true));
    EXPECT_EQ(slow->GetLegFuel(), 0.0);
    ASSERT_TRUE(manager->ComputeLegFuel(2, true));
    EXPECT_NEAR(longLeg->GetLegFuel(), a330.LookUpEngineFlow(false, 3000.0, 200.0) * 7000.0, 1e-9);
    EXPECT_FALSE(manager->ComputeLegFuel(3, true)) << "no waypoint in the slot";
}

// The arrival's legs are costed as level flight; where such a leg descends to the next
// waypoint's predicted level, the time the descent takes at the leg's rate is flown at flight
// idle. The final approach to the runway keeps its level flow.
TEST_F(PerformanceFuelTest, the_descending_part_of_an_arrival_leg_burns_flight_idle)
{
    manager->SetZeroFuelWeight(170.0);
    const A330_PerformanceTables a330;
    CAtmosphere air(0);
    const double high = 7620.0, low = 3048.0, tas = 200.0, legTime = 600.0;
    const double idle = a330.LookUpEngineFlow(false, high, tas);
    // The weight is the zero fuel weight alone, because the reset plan has no fuel on board.
    const double level = a330.LookUpFuelBurn(170000, high, air.MachFromTas(tas, high));
    ASSERT_GT(level, 2.0 * idle);
    struct Case
    {
        const char* what;
        int phase;
        double nextAltitude; // m
        int nextType;
        double verticalSpeed; // m/s of the leg, 0: none predicted
        double idleShare;
    };
    // The drop from 7620 m to 3048 m is 4572 m. At 10 m/s it takes 457.2 s, so 0.762 of the 600 s
    // leg is flown at idle. At 5 m/s it would take 914.4 s, longer than the leg, and the share
    // stops at 1. With no rate the whole leg counts as descending, while a drop of 10 m counts as
    // level.
    const Case cases[] = {
        {"a STAR leg descending for 457 of its 600 s", POF_APPROACH, low, STAR_WAYPOINT, -10.0,
         457.2 / 600.0},
        {"a STAR leg descending for longer than it lasts", POF_APPROACH, low, STAR_WAYPOINT, -5.0, 1.0},
        {"a descending STAR leg with no rate predicted", POF_APPROACH, low, STAR_WAYPOINT, 0.0, 1.0},
        {"a level-marked leg of the descent that descends", POF_DESCENT_LEVEL, low, STANDARD_WAYPOINT, -10.0,
         457.2 / 600.0},
        {"a level STAR leg", POF_APPROACH, high - 10.0, STAR_WAYPOINT, -10.0, 0.0},
        {"the final approach to the runway", POF_APPROACH, low, RUNWAY_WAYPOINT, -10.0, 0.0},
    };
    // Each case its own leg of one plan, to a waypoint of its own.
    for (const Case& c : cases) {
        // The burn of a leg depends on the altitude and type of the waypoint in the next slot, so
        // the two points have to be appended together and in this order.
        CWayPoint* from = Add("FROM", STAR_WAYPOINT, c.phase, tas, legTime, high);
        CWayPoint* to = Add("TO", c.nextType, POF_APPROACH, tas, 100.0, c.nextAltitude);
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        from->SetVerticalSpeed(c.verticalSpeed);
        ASSERT_TRUE(manager->ComputeLegFuel(from->GetSlot(), true)) << c.what;
        // The expected burn is a time-weighted mix: with a share of 0.762, idle flow for 457.2 s
        // and level flow for the other 142.8 s.
        const double flow = c.idleShare * idle + (1.0 - c.idleShare) * level;
        EXPECT_NEAR(from->GetLegFuel(), flow * legTime, 1e-6 * flow * legTime) << c.what;
    }
}

TEST_F(PerformanceFuelTest, waypoint_types_decide_whether_a_leg_is_computed)
{
    // The return value and the computation are separate outcomes. Destination, alternate and
    // present-position types return true although their leg is not costed, so a true result does
    // not prove that the leg fuel was written.
    struct Case
    {
        int type;
        bool result;
        bool computed;
    };
    const Case cases[] = {
        {FIRST_WAYPOINT, false, false},     {DISC_WAYPOINT, false, false},     {TEMPORAY_WAYPOINT, false, false},
        {TEMP_SID_WAYPOINT, false, false},  {TEMP_STAR_WAYPOINT, false, false}, {TEMP_HOLD_WAYPOINT, false, false},
        {TEMP_DECCEL_WAYPOINT, false, false}, {END_WAYPOINT, true, false},     {END_OF_ROUTE_WAYPOINT, true, false},
        {END_RWY_WAYPOINT, true, false},    {ALTERNATE_WAYPOINT, true, false}, {ALTN_ORIGIN_WAYPOINT, true, false},
        {PRESENT_POS_WAYPOINT, true, false}, {STANDARD_WAYPOINT, true, true},  {TOC_WAYPOINT, true, true},
        {HOLD_WAYPOINT, true, true},
    };
    for (const Case& c : cases) {
        CWayPoint* w = Add("W", c.type, POF_CLIMB, 200.0, 100.0);
        ASSERT_NE(w, nullptr);
        // No burn can be negative, so -1 tells a leg that was left alone from one that was
        // computed as zero.
        w->SetLegFuel(-1.0);
        EXPECT_EQ(manager->ComputeLegFuel(w->GetSlot(), true), c.result) << "type " << c.type;
        EXPECT_EQ(w->GetLegFuel() != -1.0, c.computed) << "type " << c.type;
    }
}

TEST_F(PerformanceFuelTest, the_fuel_on_board_falls_along_the_plan_to_the_destination)
{
    BuildTrip();
    block->FUEL_NOW = 60000.0;
    manager->SetZeroFuelWeight(170.0);
    manager->ComputeAllLegFuel();
    // Before the take-off the plan starts with the fuel the taxi leaves.
    ASSERT_GT(block->FUEL_X, 0.0);
    // With the default taxi fuel this is 60,000 - 200 = 59,800 kg.
    const double start = 60000.0 - block->FUEL_X;
    double sum = 0.0;
    for (int slot = 0; slot < 4; ++slot) {
        CWayPoint* w = route->GetWayPoint(slot);
        // A waypoint holds the fuel on board when it is reached, before its own leg is burnt, so
        // the check comes before its leg is added to the sum.
        EXPECT_NEAR(w->GetFuelOnBoard(), start - sum, 1e-6) << w->GetName();
        EXPECT_GT(w->GetLegFuel(), 0.0) << w->GetName();
        sum += w->GetLegFuel();
    }
    EXPECT_NEAR(route->GetEndWayPoint()->GetFuelOnBoard(), start - sum, 1e-6);
    EXPECT_NEAR(block->DestinationEfob, start - sum, 1e-6);
    EXPECT_NEAR(block->Perf.DestinationFob, start - sum, 1e-6);

    // The trip fuel is the sum of the stored leg fuels, so the legs have to be computed first.
    manager->ComputeTripFuel();
    EXPECT_NEAR(block->FUEL_T, sum, 1e-6);
    // The trip time is the time the legs take, not a figure of the fuel.
    const int elapsed = route->GetEndWayPoint()->GetPredictedUtc() - route->GetWayPoint(0)->GetPredictedUtc();
    // This packs seconds into hhmm: 13,700 s would be 3 h with 2900 s left over, or 48 minutes,
    // giving 348. An elapsed time of zero or less gives 0.
    EXPECT_EQ(block->TripTime, elapsed > 0 ? elapsed / 3600 * 100 + elapsed % 3600 / 60 : 0);

    // In flight the fuel on board is propagated only at sequencing.
    block->OnGround = false;
    block->FUEL_NOW = 50000.0;
    // The update leaves slot 0 at its old 59,800 kg although the fuel on board is now 50,000 kg.
    // The explicit propagation then restarts the plan from the full 50,000 kg, with no taxi fuel
    // taken off once airborne.
    manager->UpdateFuelOnBoard();
    EXPECT_NEAR(route->GetWayPoint(0)->GetFuelOnBoard(), start, 1e-6);
    manager->PropagateFuelOnBoard();
    EXPECT_NEAR(route->GetWayPoint(0)->GetFuelOnBoard(), 50000.0, 1e-6);
}

TEST_F(PerformanceFuelTest, extra_fuel_is_what_the_block_or_the_fuel_on_board_leaves)
{
    block->FUEL_T = 40000;
    block->FUEL_X = 200;
    block->FUEL_R = 2000;
    block->FUEL_A = 5000;
    block->FUEL_F = 1800;
    // The block is the sum of the five parts: 40,000 + 200 + 2000 + 5000 + 1800 = 49,000 kg.
    manager->ComputeBlockFuel();
    EXPECT_DOUBLE_EQ(block->FUEL_B, 49000.0);

    block->PerfBlockFuel = 60000;
    block->FUEL_NOW = 45000;
    // On the ground the extra is measured from the block, 60,000 - 49,000 = 11,000 kg. In the air
    // it is measured from the fuel on board, 45,000 - 49,000 = -4000 kg, and a negative extra
    // gives no time.
    manager->ComputeExtraFuel();
    EXPECT_DOUBLE_EQ(block->ExtraFuel, 11000.0);
    EXPECT_EQ(block->ExtraTime, manager->FuelToTime(11000.0, true));
    block->OnGround = false;
    manager->ComputeExtraFuel();
    EXPECT_DOUBLE_EQ(block->ExtraFuel, -4000.0);
    EXPECT_EQ(block->ExtraTime, 0);
}

TEST_F(PerformanceFuelTest, planning_converges_in_six_sweeps_to_a_block_with_no_extra_fuel)
{
    BuildTrip();
    manager->SetZeroFuelWeight(170.0);
    manager->SetReserveFuel(2.0, false);
    // Setting state 1 requests a plan. The first call moves it to 2 while legs are costed; 3 means
    // that a block is ready and 4 that planning failed. State 0 is idle.
    block->FuelPlanningState = 1;

    manager->PlanFuel(); // start
    EXPECT_EQ(block->FuelPlanningState, 2);
    EXPECT_EQ(block->FuelPlanningEnd, 4) << "the legs before the destination";
    manager->PlanFuel(); // the first leg of the first sweep
    EXPECT_TRUE(block->FuelPlanningInProgress);
    EXPECT_DOUBLE_EQ(block->FUEL_T, 10000.0) << "the first sweep starts from a 10 t trip";

    // Every sweep re-runs the plan at the weights of the block before.
    double previousBlock = 0.0;
    double lastChange = 0.0;
    // The count starts at 1 because the call above already costed the first leg. The call that
    // started the planning is not counted.
    int calls = 1;
    for (int sweep = 1; sweep <= 6; ++sweep) {
        while (block->FuelPlanningIterations < sweep) {
            ASSERT_LT(calls, 100);
            manager->PlanFuel();
            ++calls;
        }
        // Fuel adds weight and weight adds burn, so the block depends on itself and is found by
        // repetition. After the loop this holds the difference between the fifth and sixth sweeps.
        lastChange = std::fabs(block->FUEL_B - previousBlock);
        previousBlock = block->FUEL_B;
        // Both figures must follow the new block after a sweep, because the next sweep takes its
        // weights from them.
        EXPECT_DOUBLE_EQ(block->PerfBlockFuel, block->FUEL_B) << "sweep " << sweep;
        EXPECT_DOUBLE_EQ(block->FUEL_NOW, block->FUEL_B) << "sweep " << sweep;
    }
    EXPECT_EQ(calls, 4 * 6) << "one leg per call, four legs per sweep";
    EXPECT_EQ(block->FuelPlanningState, 3);
    EXPECT_LT(lastChange, 1.0) << "the sixth sweep changes the block by less than 1 kg";

    manager->PlanFuel();
    EXPECT_FALSE(block->FuelPlanningInProgress);
    // The constants are the default taxi fuel, the 2 t reserve entered above and the default final
    // fuel. The alternate fuel is zero.
    EXPECT_NEAR(block->FUEL_B, block->FUEL_T + 200 + 2000 + 1000, 1e-6);

    // The pilot accepts the proposal.
    manager->SetBlockFuel(block->FUEL_B / 1000.0);
    block->FuelPlanningState = 0;
    manager->ComputeExtraFuel();
    EXPECT_NEAR(block->ExtraFuel, 0.0, 1e-6);
}

TEST_F(PerformanceFuelTest, a_discontinuity_fails_the_planning_and_zeroes_the_block_for_21_calls)
{
    Add("DISC", DISC_WAYPOINT, POF_CRUISE);
    Add("CRZ1", STANDARD_WAYPOINT, POF_CRUISE, 240.0, 5000.0, 10668.0);
    Add("KJFK", END_WAYPOINT, POF_APPROACH);
    manager->SetBlockFuel(60.0);
    block->FuelPlanningState = 1;
    // The first call starts the planning, and the second meets the discontinuity in slot 0 and
    // fails.
    manager->PlanFuel();
    manager->PlanFuel();
    ASSERT_EQ(block->FuelPlanningState, 4);
    for (int call = 1; call <= 21; ++call) {
        ASSERT_EQ(block->FuelPlanningState, 4) << "call " << call;
        // The block is refilled before the call, so a zero afterwards shows that this very call
        // cleared it. The state is read before the call as well: the 21st call still finds 4, and
        // state 0 is seen after it.
        block->PerfBlockFuel = 60000.0;
        manager->PlanFuel();
        EXPECT_EQ(block->PerfBlockFuel, 0.0) << "call " << call;
        EXPECT_FALSE(block->FuelPlanningInProgress);
    }
    EXPECT_EQ(block->FuelPlanningState, 0);
    block->PerfBlockFuel = 60000.0;
    manager->PlanFuel();
    EXPECT_EQ(block->PerfBlockFuel, 60000.0) << "idle planning leaves the block alone";
}

TEST_F(PerformanceFuelTest, a_trip_above_111_tonnes_fails_the_planning)
{
    // The legs last exactly the 7000 s that a leg may count, so none is cut short, and 20 of them
    // are enough to pass the limit before the plan runs out.
    for (int i = 0; i < 20; ++i)
        Add("LONG", STANDARD_WAYPOINT, POF_CLIMB, 200.0, 7000.0, 3000.0);
    block->FuelPlanningState = 1;
    manager->PlanFuel();
    int calls = 0;
    while (block->FuelPlanningState == 2 && calls < 100) {
        manager->PlanFuel();
        ++calls;
    }
    EXPECT_EQ(block->FuelPlanningState, 4);
    const double leg = A330_PerformanceTables().LookUpEngineFlow(true, 3000.0, 200.0) * 7000.0;
    // The division rounds down and the added 1 is the leg that crosses the limit. With 30,000 kg a
    // leg, 3.7 becomes 3, and the fourth leg reaches 120,000 kg. The accumulator is then held at
    // the limit, not at that sum.
    EXPECT_EQ(calls, static_cast<int>(111000.0 / leg) + 1) << leg << " kg a leg passes 111 t";
    EXPECT_EQ(block->TripAccumulator, 111000.0);
}

TEST_F(PerformanceFuelTest, the_hold_exit_time_uses_the_measured_flow_or_the_fit_default)
{
    block->FUEL_NOW = 10000.0;
    block->ExtraFuel = 3600.0;
    block->FmsInputs.clockTime = 40000;

    struct Case
    {
        bool a320;
        bool inHold;
        float flow; // kg/h
        int exitUtc;
    };
    // The 3600 kg of extra fuel last 1800 s at 2 kg/s, 1440 s at 2.5 kg/s and 3240 s at 1.1111
    // kg/s, counted from clock time 40,000. The fuel at the exit is 10,000 - 3600 = 6400 kg
    // whatever the flow.
    const Case cases[] = {
        {false, true, 7200.0f, 40000 + 1800}, // 2 kg/s measured
        {false, false, 7200.0f, 40000 + 1440}, // not holding: the A330's 2.5 kg/s
        {false, true, 0.0f, 40000 + 1440},     // no measured flow: the fit's flow, no division by zero
        {false, true, -50.0f, 40000 + 1440},
        {true, true, 0.0f, 40000 + 3240},      // the A320's 1.1111 kg/s
        {true, false, 7200.0f, 40000 + 3240},
    };
    for (const Case& c : cases) {
        if (c.a320)
            manager->SetA320Family();
        else
            manager->SetA330Family();
        block->InHold = c.inHold;
        block->FmsInputs.totalFuelFlow = c.flow;
        manager->ComputeTimeToExit();
        EXPECT_EQ(block->HoldExitUtc, c.exitUtc) << (c.a320 ? "A320 " : "A330 ") << c.flow;
        EXPECT_DOUBLE_EQ(block->HoldExitFuel, 6400.0);
    }

    // With negative extra fuel there is no time left to hold; -2 in the exit fuel and 0 in the
    // exit time mark this.
    block->ExtraFuel = -1.0;
    manager->ComputeTimeToExit();
    EXPECT_EQ(block->HoldExitFuel, -2.0);
    EXPECT_EQ(block->HoldExitUtc, 0);

    // A flow far below what an engine burns keeps the exit time inside the int range.
    block->ExtraFuel = 100000.0;
    block->InHold = true;
    // At this flow 100,000 kg would last about 3.6e14 s, far beyond an int. A wrapped result could
    // fall below the clock time, which the check rules out.
    block->FmsInputs.totalFuelFlow = 1.0e-6f;
    manager->ComputeTimeToExit();
    EXPECT_GE(block->HoldExitUtc, 40000);
}

TEST_F(PerformanceFuelTest, a_hold_short_of_extra_fuel_raises_time_to_exit_at_every_call)
{
    block->InHold = true;
    block->FmsInputs.totalFuelFlow = 7200.0f;
    block->ExtraFuel = 150.0;
    char text[23];
    int value = 0;
    for (int call = 0; call < 3; ++call) {
        manager->ComputeTimeToExit();
        // Taking the message removes it, so finding it again in the next pass shows that the
        // computation raised it anew.
        ASSERT_TRUE(manager->TakePageMessage(text, sizeof text, value));
        EXPECT_STREQ(text, "TIME TO EXIT");
        EXPECT_EQ(value, 1);
    }
    // At 7200 kg/h, 150 kg last 75 s and raise the message, while 200 kg last 100 s and do not.
    block->ExtraFuel = 200.0;
    manager->ComputeTimeToExit();
    EXPECT_FALSE(manager->TakePageMessage(text, sizeof text, value));
    block->InHold = false;
    block->ExtraFuel = 150.0;
    manager->ComputeTimeToExit();
    EXPECT_FALSE(manager->TakePageMessage(text, sizeof text, value));
}
} // namespace

namespace
{
TEST_F(PerformanceFuelTest, without_a_block_entry_the_fuel_follows_the_distance_and_a_discontinuity_gives_none)
{
    Add("ALPHA", STANDARD_WAYPOINT, POF_CLIMB);
    Add("BRAVO", STANDARD_WAYPOINT, POF_CRUISE);
    Add("KJFK", END_WAYPOINT, POF_APPROACH);
    // The aircraft is put on the first waypoint, so the distance is the 0.2 degrees of latitude to
    // the destination, roughly 22 km. At 0.0085 kg per metre that is about 190 kg.
    block->PresentLatitude = 51.0;
    block->PresentLongitude = -1.0;
    route->UpdateAllWayPoints();
    const double distance = route->UpdateDistanceToDestination();
    ASSERT_GT(distance, 10000.0);
    EXPECT_NEAR(manager->EstimateFuelFromDistance(), distance * 0.0085, 1e-9);

    waypoint disc{};
    disc.type = DISC_WAYPOINT;
    disc.constraint = NO_CSTR;
    CWayPoint* w = Access(*route).CreateNewWayPoint(disc);
    ASSERT_NE(w, nullptr);
    // Add can only append, so the discontinuity is put between the first two waypoints by hand,
    // with the same open, set and increment steps.
    Access(*route).OpenSlot(1);
    Access(*route).SetSlotWayPoint(1, w);
    Access(*route).IncrementWayPointIndex();
    // A distance of -1 means that none is available. It must not be multiplied like a real
    // distance, which would give a small negative fuel.
    ASSERT_EQ(route->UpdateDistanceToDestination(), -1.0);
    EXPECT_EQ(manager->EstimateFuelFromDistance(), 0.0);
}
} // namespace

// The company route predicted on the ground, as the INIT pages leave it.
class PerformanceFuelRoute : public PerformanceFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp initialises the manager on the block, so the values below are set on a
        // block already in use.
        PerformanceFixture::SetUp();
        block.FmsPhase = 1;
        block.OnGround = true;
        block.ClimbSpeedLimit = {250.0 * Units::kKnotLegacy, 3048.0};
    }
};

TEST_F(PerformanceFuelRoute, the_legs_follow_the_settled_plan_with_its_top_of_climb_and_descent)
{
    ASSERT_TRUE(LoadCompanyRoute("EGLL_KJFK_001"));
    EnterInitialData(350, 30, 170000.0, 60000.0);
    // Waiting for this status has to come before the settling check. A T/C and T/D not yet placed
    // also hold still, and would pass for a settled plan.
    ASSERT_TRUE(RunUntil([&] { return block.Perf.PerformanceStatus == -1; }));
    ASSERT_TRUE(RunUntilSettled());
    Steps(20); // the fuel predictions run every ninth call

    const int end = manager.GetPredictionEnd();
    ASSERT_GT(route->GetTocSlot(), 0);
    ASSERT_GT(route->GetTodSlot(), route->GetTocSlot());
    double sum = 0.0;
    double fob = block.FUEL_NOW;
    for (int slot = 0; slot < end; ++slot) {
        CWayPoint* w = route->GetWayPoint(slot);
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(w->GetFuelOnBoard(), fob, 1e-6) << w->GetName();
        // ComputeLegFuel refuses this type, so its burn is not compared with a flow. Whatever leg
        // fuel it holds still enters the sums below.
        if (w->GetType() != FIRST_WAYPOINT) {
            // A leg cut by a pseudo waypoint burns only up to it; the pseudo waypoint burns the rest.
            const double burn = manager.GetLegFuelFlow(w) * std::clamp(w->GetTimeToNext(), 0.0, 7000.0);
            // The flow is looked up afresh here, so the match is allowed 1 % plus 1 kg. The fuel
            // on board and the totals are built from the stored leg fuels and must agree far more
            // closely.
            EXPECT_NEAR(w->GetLegFuel(), burn, 0.01 * burn + 1.0) << w->GetName();
        }
        sum += w->GetLegFuel();
        fob -= w->GetLegFuel();
    }
    // The T/C and T/D must carry burns of their own. If the waypoint before one kept the fuel of
    // the whole leg, the totals could still add up.
    EXPECT_GT(route->GetWayPoint(route->GetTocSlot())->GetLegFuel(), 0.0);
    EXPECT_GT(route->GetWayPoint(route->GetTodSlot())->GetLegFuel(), 0.0);
    EXPECT_NEAR(block.FUEL_T, sum, 1e-6);
    EXPECT_NEAR(route->GetEndWayPoint()->GetFuelOnBoard(), block.FUEL_NOW - sum, 1e-6);
    EXPECT_NEAR(block.DestinationEfob, block.FUEL_NOW - sum, 1e-6);
}
