// Descent predictions on a small plan along a meridian: the backward profile
// from the destination, the T/D, the constraints and the descent speeds.
#include "fmc/tests/PerformanceFixture.h"

#include "core/FmcSharedData.h"
#include "core/Units.h"
#include "flightplan/CWayPoint.h"
#include "fmc/A330_PerformanceTables.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kCruiseAltitude = 10668.0; // m, FL350

} // namespace

class PerformanceDescent : public PerformanceFixture
{
protected:
    // FIRST at 50N 2W, then `legs` points every `spacing` degrees north (half a degree, 30 NM, by
    // default), the destination last.
    void BuildPlan(int legs, double destinationElevation, double spacing = 0.5)
    {
        waypoint first = Point("ORIG", 50.0, -2.0, FIRST_WAYPOINT);
        ASSERT_EQ(PlaceRecord(*route, 0, first), 0);
        waypoint last = Point("DEST", 50.0 + spacing * (legs + 1), -2.0, END_RWY_WAYPOINT);
        last.targetAltitude = destinationElevation;
        ASSERT_EQ(PlaceRecord(*route, 1, last), 1);
        for (int i = 1; i <= legs; ++i) {
            const std::string ident = "P" + std::to_string(i);
            ASSERT_EQ(PlaceRecord(*route, i, Point(ident.c_str(), 50.0 + spacing * i, -2.0)), i);
        }
        route->GetEndWayPoint()->SetTgtAlt(destinationElevation);
        block.PresentLatitude = 50.0;
        block.PresentLongitude = -2.0;
        block.FmsPhase = 4;
        block.CruiseAltitude = kCruiseAltitude;
        block.DescentSpeedLimit = {250.0 * Units::kKnotLegacy, 10000.0 * Units::kFoot};
        block.CostIndex.value = 30;
        manager.SetZeroFuelWeight(180.0);
        manager.SetGrossWeight(180.0);
        ASSERT_TRUE(RunSweep());
        // The cycle's first call copies the cruise altitude; the entries that
        // activate the predictions are not made, so say they are available.
        Steps(2);
        block.PredictionsUnavailable = false;
    }

    int Count(int type)
    {
        int n = 0;
        for (int slot = 0; CWayPoint* w = route->GetWayPoint(slot); ++slot)
            n += w->GetType() == type ? 1 : 0;
        return n;
    }

    CWayPoint* At(int slot) { return route->GetWayPoint(slot); }
    int Slot(const char* ident) { return route->FindWayPointSlot(ident); }
};

TEST_F(PerformanceDescent, places_one_tod_with_cruise_before_and_a_falling_descent_after)
{
    ASSERT_NO_FATAL_FAILURE(BuildPlan(12, 100.0));
    // As a lower cruise level would have left them: the run puts those before the T/D back in cruise.
    for (int slot = 1; slot < route->GetEndSlot(); ++slot)
        At(slot)->SetPhase(POF_DESCENT);
    manager.DoDescentPredictions();
    ASSERT_EQ(Count(TOD_WAYPOINT), 1);
    const int tod = route->GetTodSlot();
    ASSERT_GT(tod, 1);
    EXPECT_GT(At(tod)->GetVerticalSpeed(), 0.0);

    for (int slot = 1; slot < tod; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(At(slot)->GetPhase(), POF_CRUISE);
        EXPECT_DOUBLE_EQ(At(slot)->GetEstimatedAlt(), kCruiseAltitude);
    }
    const int end = route->GetEndSlot();
    double previous = kCruiseAltitude;
    for (int slot = tod + 1; slot < end; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(At(slot)->GetPhase(), POF_DESCENT);
        EXPECT_LT(At(slot)->GetEstimatedAlt(), previous);
        EXPECT_GT(At(slot)->GetTgtVtas(), 50.0);
        previous = At(slot)->GetEstimatedAlt();
    }
    // An A330 descends from FL350 some 100 to 130 NM before the destination.
    GeoPoint todPosition{At(tod)->GetLongitude(), At(tod)->GetLatitude()};
    GeoPoint destination{At(end)->GetLongitude(), At(end)->GetLatitude()};
    const double nm = GreatCircleDistance(todPosition, destination) / Units::kNm;
    EXPECT_GT(nm, 80.0);
    EXPECT_LT(nm, 170.0);

    // A second run replaces the T/D rather than adding one.
    manager.DoDescentPredictions();
    EXPECT_EQ(Count(TOD_WAYPOINT), 1);
}

TEST_F(PerformanceDescent, a_tod_moved_past_a_waypoint_takes_the_start_altitude_not_its_descent_target)
{
    ASSERT_NO_FATAL_FAILURE(BuildPlan(12, 100.0));
    manager.DoDescentPredictions();
    const int first = route->GetTodSlot();
    ASSERT_GT(first, 1);
    // A lower last step level moves the T/D later, past waypoints the first run put in the descent.
    block.LastStepAltitude = 5000.0;
    manager.DoDescentPredictions();
    const int tod = route->GetTodSlot();
    ASSERT_GT(tod, first + 1);
    EXPECT_EQ(Count(TOD_WAYPOINT), 1);
    EXPECT_DOUBLE_EQ(At(tod)->GetEstimatedAlt(), 5000.0);
    EXPECT_DOUBLE_EQ(At(tod)->GetTgtAlt(), 5000.0);
    for (int slot = first; slot < tod; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(At(slot)->GetPhase(), POF_CRUISE);
        EXPECT_DOUBLE_EQ(At(slot)->GetTgtAlt(), 5000.0);
    }
}

// A last leg of 270 NM, P1 to the destination, holds the whole descent: seen backwards it passes
// the speed-limit altitude and reaches the start altitude, wherever the last 5-s step overshoots it.
TEST_F(PerformanceDescent, a_last_leg_across_the_speed_limit_and_up_to_the_start_altitude_holds_the_tod)
{
    for (int level = 300; level <= 390; level += 5) {
        SCOPED_TRACE(level);
        SetUp();
        ASSERT_NO_FATAL_FAILURE(BuildPlan(1, 100.0, 4.5));
        const double altitude = level * 100.0 * Units::kFoot;
        block.LastStepAltitude = altitude;
        At(1)->SetTgtAlt(altitude); // as the climb and cruise predictions leave a cruise waypoint
        manager.DoDescentPredictions();
        ASSERT_EQ(Count(TOD_WAYPOINT), 1);
        const int tod = route->GetTodSlot();
        ASSERT_EQ(tod, 2);
        EXPECT_EQ(At(1)->GetPhase(), POF_CRUISE);
        EXPECT_DOUBLE_EQ(At(tod)->GetEstimatedAlt(), altitude);
        GeoPoint todPosition{At(tod)->GetLongitude(), At(tod)->GetLatitude()};
        GeoPoint destination{At(tod + 1)->GetLongitude(), At(tod + 1)->GetLatitude()};
        const double nm = GreatCircleDistance(todPosition, destination) / Units::kNm;
        EXPECT_GT(nm, 80.0);
        EXPECT_LT(nm, 170.0);
    }
}

TEST_F(PerformanceDescent, the_destination_altitude_is_taken_within_0_to_5000_m)
{
    struct Case
    {
        double elevation;
        double used;
    };
    for (const Case c : {Case{-120.0, 0.0}, Case{300.0, 300.0}, Case{6000.0, 5000.0}}) {
        SCOPED_TRACE(c.elevation);
        SetUp();
        ASSERT_NO_FATAL_FAILURE(BuildPlan(12, c.elevation));
        manager.DoDescentPredictions();
        // The last waypoint before the destination aims at the destination altitude.
        const int end = route->GetEndSlot();
        EXPECT_DOUBLE_EQ(At(end - 1)->GetTgtAlt(), c.used);
        EXPECT_GE(At(end - 1)->GetEstimatedAlt(), c.used);
    }
}

TEST_F(PerformanceDescent, constraints_shape_the_profile_and_a_level_leg_is_d_level)
{
    ASSERT_NO_FATAL_FAILURE(BuildPlan(12, 100.0));
    manager.DoDescentPredictions();
    const double freeP11 = At(Slot("P11"))->GetEstimatedAlt();
    const double freeP10 = At(Slot("P10"))->GetEstimatedAlt();
    ASSERT_GT(freeP11, 3500.0);
    ASSERT_GT(freeP10, freeP11);

    // AT 3000 m at P12 and BELOW 3000 m at P11: P11 is held down to 3000 m, so
    // the leg before it starts from there, and P12 shares its altitude.
    route->SetTgtAltConstraint(Slot("P12"), 3000.0, false, false);
    route->SetTgtAltConstraint(Slot("P11"), 3000.0, false, true);
    manager.DoDescentPredictions();
    CWayPoint* p10 = At(Slot("P10"));
    CWayPoint* p11 = At(Slot("P11"));
    CWayPoint* p12 = At(Slot("P12"));
    EXPECT_DOUBLE_EQ(p12->GetEstimatedAlt(), 3000.0);
    EXPECT_DOUBLE_EQ(p11->GetEstimatedAlt(), 3000.0);
    EXPECT_LT(p10->GetEstimatedAlt(), freeP10);
    EXPECT_EQ(p12->GetPhase(), POF_DESCENT_LEVEL);
    EXPECT_EQ(p11->GetPhase(), POF_DESCENT);
}

TEST_F(PerformanceDescent, the_profile_never_climbs_after_the_tod_even_past_a_lower_ceiling)
{
    ASSERT_NO_FATAL_FAILURE(BuildPlan(12, 100.0));
    // BELOW 2500 m at P10, then AT 4000 m at P11: the descent cannot climb back to P11's
    // altitude, so P11 stays at P10's.
    route->SetTgtAltConstraint(Slot("P11"), 4000.0, false, false);
    route->SetTgtAltConstraint(Slot("P10"), 2500.0, false, true);
    manager.DoDescentPredictions();
    const int tod = route->GetTodSlot();
    ASSERT_GT(tod, 1);
    double previous = kCruiseAltitude;
    for (int slot = tod + 1; slot < route->GetEndSlot(); ++slot) {
        SCOPED_TRACE(At(slot)->GetName());
        EXPECT_LE(At(slot)->GetEstimatedAlt(), previous);
        previous = At(slot)->GetEstimatedAlt();
    }
    EXPECT_DOUBLE_EQ(At(Slot("P10"))->GetEstimatedAlt(), 2500.0);
    EXPECT_DOUBLE_EQ(At(Slot("P11"))->GetEstimatedAlt(), 2500.0);
}

TEST_F(PerformanceDescent, descent_speeds_follow_the_mach_table_and_a_selected_mach_stays)
{
    ASSERT_NO_FATAL_FAILURE(BuildPlan(12, 100.0));
    manager.DoDescentPredictions();
    // Table 9 at 180 t and 35000 ft gives 0.716; cost index 30 takes 0.97 x 0.025 off.
    const double economy = 0.716 - (1.0 - 0.03) * 0.025;
    EXPECT_NEAR(block.ManagedDescentMach, economy, 1e-9);
    CAtmosphere atmosphere;
    EXPECT_NEAR(block.ManagedDescentSpeed, atmosphere.TasFromMach(economy, 7620.0), 1e-9);

    manager.SetDescentMach(0.78);
    EXPECT_NEAR(block.ManagedDescentMach, 0.78, 1e-12);
    manager.DoDescentPredictions();
    EXPECT_NEAR(block.ManagedDescentMach, 0.78, 1e-12);
    manager.ClearDescentMach();
    manager.DoDescentPredictions();
    EXPECT_NEAR(block.ManagedDescentMach, economy, 1e-9);

    // Without predictions the block keeps what it had.
    block.PredictionsUnavailable = true;
    manager.SetDescentMach(0.70);
    EXPECT_NEAR(block.ManagedDescentMach, economy, 1e-9);
}

TEST_F(PerformanceDescent, a_leg_across_the_speed_limit_altitude_loses_50_ft)
{
    ASSERT_NO_FATAL_FAILURE(BuildPlan(12, 100.0));
    manager.DoDescentPredictions();
    // A limit speed equal to the descent CAS, so that only the straddle rule differs.
    CAtmosphere atmosphere;
    block.DescentSpeedLimit.Speed = atmosphere.CasFromMach(block.ManagedDescentMach, 7620.0);
    const int p11 = Slot("P11");
    block.DescentSpeedLimit.Altitude = 0.0;
    const double free = manager.IntegrateDescentLeg(p11 + 1, p11, 1000.0);
    ASSERT_GT(free, 1500.0);
    block.DescentSpeedLimit.Altitude = 1100.0;
    EXPECT_NEAR(manager.IntegrateDescentLeg(p11 + 1, p11, 1000.0), free - 15.24, 0.01);
    // Forwards (the later slot first) the rule does not apply.
    block.DescentSpeedLimit.Altitude = 0.0;
    const double forwards = manager.IntegrateDescentLeg(p11, p11 + 1, 1000.0);
    block.DescentSpeedLimit.Altitude = 1100.0;
    EXPECT_NEAR(manager.IntegrateDescentLeg(p11, p11 + 1, 1000.0), forwards, 0.01);
}

TEST_F(PerformanceDescent, a_leg_at_a_constant_cas_climbs_backwards_less_than_the_rate_of_descent_alone)
{
    // Below the crossover at a constant CAS the TAS falls as the aircraft goes down: part of the
    // idle descent's energy goes into the speed, so the leg is shallower than the steady rate
    // alone would make it, by about the TAS's share at these levels (a few per cent per 1000 m).
    ASSERT_NO_FATAL_FAILURE(BuildPlan(12, 100.0));
    manager.DoDescentPredictions();
    block.DescentSpeedLimit.Altitude = 0.0;
    const int p11 = Slot("P11");
    CWayPoint* earlier = At(p11);
    const double legLength = earlier->GetDistanceToNext();
    const A330_PerformanceTables tables;
    const double weight = At(p11 + 1)->GetFuelOnBoard() + block.ZfwOutput;
    for (const double start : {1000.0, 3000.0, 5000.0}) {
        SCOPED_TRACE(start);
        // The steady-speed rate of the table, flown for the leg's length at the schedule's TAS.
        double h = start;
        for (double s = 0.0; s < legLength;) {
            const double tas = manager.GetDescentTas(h, earlier);
            h += 5.0 * std::fabs(tables.LookUpDescent({h, tas, weight, 1.0}));
            s += 5.0 * tas;
        }
        const double steadyGain = h - start;
        const double gain = manager.IntegrateDescentLeg(p11 + 1, p11, start) - start;
        EXPECT_LT(gain, 0.97 * steadyGain);
        EXPECT_GT(gain, 0.75 * steadyGain);
    }
}

TEST_F(PerformanceDescent, no_tod_when_the_plan_is_too_short_to_reach_the_cruise_level)
{
    ASSERT_NO_FATAL_FAILURE(BuildPlan(1, 100.0));
    manager.DoDescentPredictions();
    EXPECT_EQ(Count(TOD_WAYPOINT), 0);
    EXPECT_EQ(At(1)->GetPhase(), POF_DESCENT);
    EXPECT_LT(At(1)->GetEstimatedAlt(), kCruiseAltitude);
}

TEST_F(PerformanceDescent, a_missed_at_or_above_constraint_in_descent_is_unable)
{
    ASSERT_NO_FATAL_FAILURE(BuildPlan(12, 100.0));
    manager.DoDescentPredictions();
    struct Case
    {
        int constraint;
        int phase;
        double aircraftAltitude;
        bool unable;
    };
    const Case cases[] = {
        {ABOVE_ALT, 5, 2900.0, true},                                 // below the target less 50 m
        {ABOVE_ALT, 5, 2960.0, false},                                // within 50 m
        {AT_ALT, 5, 2000.0, true},     {BELOW_ALT, 5, 2000.0, false}, // a ceiling is not missed from below
        {ABOVE_ALT, 4, 2000.0, false},                                // only in the DESCENT phase
    };
    const int slot = Slot("P11");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.constraint);
        route->SetTgtAltConstraint(slot, 3000.0, c.constraint == ABOVE_ALT, c.constraint == BELOW_ALT);
        At(slot)->SetPhase(POF_DESCENT);
        block.FmsPhase = c.phase;
        block.AircraftAltitude = c.aircraftAltitude;
        manager.CheckDescentConstraint(slot);
        EXPECT_EQ(At(slot)->GetConstraint() == CSTR_UNABLE, c.unable);
    }
}

// Cruising just above the descent speed-limit altitude, the descent reaches the limit before the
// first waypoint after the T/D: the limit point follows the T/D and must not keep its level, which
// the FMC would publish as the TO waypoint's target once the T/D is passed.
TEST_F(PerformanceDescent, a_descent_limit_point_right_after_the_tod_aims_below_the_cruise_level)
{
    ASSERT_NO_FATAL_FAILURE(BuildPlan(12, 100.0, 0.6));
    const double level = 3500.0;
    block.LastStepAltitude = level;
    for (int slot = 1; slot < route->GetEndSlot(); ++slot)
        At(slot)->SetTgtAlt(level); // as the climb and cruise predictions leave the plan
    manager.DoDescentPredictions();
    const int tod = route->GetTodSlot();
    ASSERT_GT(tod, 1);
    block.FmsPhase = 4;
    block.FmsInputs.altitude = static_cast<float>(level);
    manager.RefreshDescentSpeedLimitPoint();
    ASSERT_EQ(Count(DES_DECCEL_WAYPOINT), 1);
    CWayPoint* limit = At(tod + 1);
    ASSERT_EQ(limit->GetType(), DES_DECCEL_WAYPOINT);
    EXPECT_DOUBLE_EQ(At(tod)->GetTgtAlt(), level);
    EXPECT_DOUBLE_EQ(limit->GetEstimatedAlt(), 10000.0 * Units::kFoot);
    // The destination altitude, as every unconstrained waypoint of the descent after it.
    EXPECT_DOUBLE_EQ(At(tod + 2)->GetTgtAlt(), 100.0);
    EXPECT_DOUBLE_EQ(limit->GetTgtAlt(), 100.0);
}

// One long last leg holds the whole descent, after a waypoint that keeps a climb constraint below
// the speed limit as its target (a SID's last fix): the T/D starts the descent at the cruise
// level whatever the waypoint before it aims at, so the descent's speed-limit point follows it.
TEST_F(PerformanceDescent, the_descent_limit_point_follows_a_tod_placed_after_a_low_target)
{
    ASSERT_NO_FATAL_FAILURE(BuildPlan(1, 100.0, 3.0));
    block.FmsPhase = 3;
    block.AircraftAltitude = static_cast<float>(kCruiseAltitude);
    block.LastStepAltitude = kCruiseAltitude;
    CWayPoint* fix = At(1);
    fix->SetTgtAlt(6000.0 * Units::kFoot);
    fix->SetEstimatedAlt(kCruiseAltitude);
    manager.DoDescentPredictions();
    const int tod = route->GetTodSlot();
    ASSERT_EQ(tod, 2);
    EXPECT_DOUBLE_EQ(At(tod)->GetEstimatedAlt(), kCruiseAltitude);
    manager.RefreshDescentSpeedLimitPoint();
    ASSERT_EQ(Count(DES_DECCEL_WAYPOINT), 1);
    EXPECT_EQ(At(tod)->GetType(), TOD_WAYPOINT);
    EXPECT_EQ(At(tod + 1)->GetType(), DES_DECCEL_WAYPOINT);
}

// The T/D is passed at the cruise level at the cruise speed. In the cruise the waypoint before it
// may be the TO waypoint the climb left behind (the cruise predictions leave slot 1 as it is)
// with its climb TAS; the T/D must not take that speed, which the F-PLN would show as a Mach
// far below the cruise's and the FMS would then target once the T/D is the TO waypoint.
TEST_F(PerformanceDescent, the_tod_takes_the_cruise_speed_not_a_climb_speed_left_on_the_waypoint_before)
{
    ASSERT_NO_FATAL_FAILURE(BuildPlan(12, 100.0));
    manager.DoDescentPredictions();
    manager.DoCruisePredictions();
    const double cruiseMach = block.ManagedCruiseMach;
    ASSERT_GT(cruiseMach, 0.6);
    const int tod = route->GetTodSlot();
    ASSERT_GT(tod, 1);
    struct Case
    {
        const char* what;
        int phase;
        double vtas; // m/s left on the waypoint before the T/D
        double mach; // the T/D's
    };
    const double cruiseTas = At(tod - 1)->GetTgtVtas();
    const Case cases[] = {
        {"a cruise waypoint", POF_CRUISE, cruiseTas, cruiseMach},
        {"a waypoint left in the climb", POF_CLIMB, 129.0, cruiseMach},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CWayPoint* before = At(tod - 1);
        before->SetPhase(c.phase);
        before->SetTgtVtas(c.vtas);
        manager.DoDescentPredictions();
        ASSERT_EQ(route->GetTodSlot(), tod);
        CWayPoint* top = At(tod);
        EXPECT_NEAR(top->GetTgtSpd(), c.mach, 0.005);
        EXPECT_GT(top->GetTgtVtas(), 200.0);
    }
}
