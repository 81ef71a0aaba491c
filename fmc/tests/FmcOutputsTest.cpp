// The FMC's output groups on a dual FMC of their own: steering and altitude
// targets, autothrust targets and presets, the take-off and phase outputs and
// the navigation display transfer, each driven directly on a small plan.
#include "DualFmcFixture.h"
#include "core/Units.h"
#include "flightplan/tests/PlaceRecord.h"

#include "flightplan/CWayPoint.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

waypoint Point(const char* ident, double latitude, double longitude, int type = STANDARD_WAYPOINT)
{
    waypoint w{};
    std::strncpy(w.ident, ident, sizeof w.ident - 1);
    w.latitude = latitude;
    w.longitude = longitude;
    w.baseLatitude = latitude;
    w.baseLongitude = longitude;
    w.type = type;
    w.phase = POF_CRUISE;
    w.constraint = NO_CSTR;
    w.databaseIndex = CWayPoint::kLatLonPointIndex;
    std::strcpy(w.airway, " ");
    return w;
}

std::string Text(const char* field, std::size_t size)
{
    return std::string(field, strnlen(field, size));
}

} // namespace

class FmcOutputsTest : public DualFmcFixture
{
protected:
    void SetUp() override
    {
        DualFmcFixture::SetUp();
        // The first unpowered call resets the FMC; what the tests set up comes after it.
        Step(1);
    }

    McduFmsExchangeArea& Out() { return record->mcduFms; }
    FmcSharedData& Block() { return fmc->GetActiveData(); }
    CRouteManager& Route(int plan = 0) { return fmc->GetRouteManager(plan); }

    // The FMS inputs as the FMC sees them after its next call.
    void SetPhase(int phase)
    {
        Fms().fmsPhase = phase;
        record->autoflight.fmgsFlightPhase = phase;
        Step(1);
    }

    // FROM at 50N 5E, TO one degree north with a target altitude (ft), then more points.
    void BuildPlan(double toTargetFeet, int extra = 0)
    {
        CRouteManager& route = Route();
        waypoint from = Point("FROM", 50.0, 5.0, FIRST_WAYPOINT);
        waypoint to = Point("TOWPT", 51.0, 5.0);
        to.targetAltitude = toTargetFeet * Units::kFoot;
        ASSERT_EQ(PlaceRecord(route, 0, from), 0);
        ASSERT_EQ(PlaceRecord(route, 1, to), 1);
        for (int i = 0; i < extra; ++i) {
            const std::string ident = "WPT" + std::to_string(i);
            ASSERT_EQ(PlaceRecord(route, 2 + i, Point(ident.c_str(), 52.0 + i, 5.0)), 2 + i);
        }
    }
};

TEST_F(FmcOutputsTest, altitude_targets_follow_the_phase_rules)
{
    struct Case
    {
        int phase;
        double toFeet;
        double cruiseFeet;
        int target;
        int cruise;
        int valid;
    };
    const Case cases[] = {
        {3, 5000.0, 3000.0, 50, 30, 0},   // below the target and below 5000 ft in climb
        {3, 5000.0, 10000.0, 50, 100, 1}, // climb with the cruise above the target
        {4, 999.0, 35000.0, 10, 350, 0},  // below 1000 ft in cruise
        {7, 999.0, 35000.0, 10, 350, 1},  // any target in go-around
    };
    ASSERT_NO_FATAL_FAILURE(BuildPlan(0.0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        Route().GetWayPoint(1)->SetTgtAlt(c.toFeet * Units::kFoot);
        SetPhase(c.phase);
        Block().CruiseAltitude = c.cruiseFeet * Units::kFoot;
        Out().altitudeTargetValid = 9;
        fmc->SetAltitudeTargets();
        EXPECT_EQ(Out().fmsTargetFlightLevel, c.target);
        EXPECT_EQ(Out().cruiseFlightLevel, c.cruise);
        EXPECT_EQ(Out().altitudeTargetValid, c.valid);
        EXPECT_EQ(Out().speedMessageCode, 9);
    }
}

// Far below the descent profile (the FMS unit's descent flag: DES at a fixed 1000 ft/min) the
// altitude target is not below the profile at the TO waypoint, so a leg the profile descends
// gently is not passed under; on the profile, in a hold, or with the profile at or below the
// constraint, the constraint's target holds.
TEST_F(FmcOutputsTest, far_below_the_descent_profile_the_target_is_the_profile_at_the_to_waypoint)
{
    const struct {
        std::uint8_t descentFlag;
        double profileFeet;
        bool hold;
        int phase, target;
    } cases[] = {
        {0, 10900.0, false, 5, 30},  // on the profile: the constraint
        {1, 10900.0, false, 5, 109}, // below it: the profile at the TO waypoint
        {1, 2000.0, false, 5, 30},   // the profile below the constraint
        {1, 10900.0, true, 5, 30},   // in a hold
        {1, 10900.0, false, 4, 30},  // not in the descent
    };
    ASSERT_NO_FATAL_FAILURE(BuildPlan(3000.0));
    CWayPoint* to = Route().GetWayPoint(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.descentFlag) << " " << c.profileFeet << " " << c.hold);
        SetPhase(c.phase);
        Block().CruiseAltitude = 31000.0 * Units::kFoot;
        Block().InHold = c.hold;
        to->SetEstimatedAlt(c.profileFeet * Units::kFoot);
        record->autoflight.fmsDescentFlag = c.descentFlag;
        fmc->SetAltitudeTargets();
        EXPECT_EQ(Out().fmsTargetFlightLevel, c.target);
        EXPECT_EQ(Out().altitudeTargetValid, 1);
    }
}

TEST_F(FmcOutputsTest, altitude_targets_wait_for_a_to_waypoint)
{
    Out().fmsTargetFlightLevel = 77;
    Out().speedMessageCode = 5;
    fmc->SetAltitudeTargets();
    fmc->SetVerticalSpeedRequest();
    EXPECT_EQ(Out().fmsTargetFlightLevel, 77);
    EXPECT_EQ(Out().speedMessageCode, 5);
}

TEST_F(FmcOutputsTest, steering_command_fades_in_over_ten_seconds_after_each_sequencing)
{
    ASSERT_NO_FATAL_FAILURE(BuildPlan(5000.0, 1));
    Fms().aircraftLatitude = 50.5;
    Fms().aircraftLongitude = 4.7;
    // Long after any sequencing the command is the full deviation.
    for (int i = 0; i < Calls(12.0); ++i) {
        Step(1);
        fmc->LatSteering();
    }
    const double full = Block().SteeringCommand;
    ASSERT_GT(std::fabs(full), 1.0);
    EXPECT_EQ(Out().fmsCourseValid, 1);
    EXPECT_EQ(Out().fmsDeviationWanted, 1);
    EXPECT_DOUBLE_EQ(Out().courseReferenceLatitude, 51.0);

    const auto sequence = [this] {
        Block().WaypointSequenced = true;
        Step(1);
        fmc->LatSteering();
        EXPECT_EQ(Block().SteeringCommand, 0.0);
        Block().WaypointSequenced = false;
    };
    const auto runFor = [this](double seconds) {
        for (int i = 0; i < Calls(seconds); ++i) {
            Step(1);
            fmc->LatSteering();
        }
    };
    sequence();
    runFor(5.0);
    EXPECT_NEAR(Block().SteeringCommand / full, 0.5, 0.01);
    // A second sequencing within the ramp starts it again.
    sequence();
    runFor(2.5);
    EXPECT_NEAR(Block().SteeringCommand / full, 0.25, 0.01);
    runFor(7.6);
    EXPECT_DOUBLE_EQ(Block().SteeringCommand, full);
}

TEST_F(FmcOutputsTest, clb_preset_blocks_the_managed_target_and_loses_its_validity_after_half_a_second)
{
    ASSERT_NO_FATAL_FAILURE(BuildPlan(5000.0));
    SetPhase(3);
    Block().PreselectedSpeed = {true, 250};
    Out().machTargetValid = 1;
    Out().speedTargetValid = 1;
    fmc->SetAutothrustTargets();
    EXPECT_EQ(Out().fmsTargetSpeed, 129);
    EXPECT_EQ(Out().fmsTargetMach, 0);
    EXPECT_EQ(Out().machTargetValid, 1);
    EXPECT_EQ(Out().presetState, 2);
    int calls = 1;
    while (Out().speedTargetValid != 0 && calls < 100) {
        fmc->SetAutothrustTargets();
        ++calls;
    }
    EXPECT_EQ(calls, static_cast<int>(0.5 / kDt) + 1);
    EXPECT_EQ(Out().machTargetValid, 0);
    EXPECT_EQ(Out().fmsTargetSpeed, 129);
}

TEST_F(FmcOutputsTest, preset_above_400_is_a_mach_number)
{
    ASSERT_NO_FATAL_FAILURE(BuildPlan(5000.0));
    SetPhase(4);
    Block().PreselectedCruiseSpeed = {true, 780};
    fmc->SetAutothrustTargets();
    EXPECT_EQ(Out().fmsTargetMach, 780);
    EXPECT_EQ(Out().fmsTargetSpeed, 0);
}

TEST_F(FmcOutputsTest, take_off_speed_target_is_v2_and_cleared_without_it)
{
    SetPhase(2);
    Block().V2 = {true, false, 150};
    fmc->PublishTakeoffSpeeds();
    fmc->SetAutothrustTargets();
    EXPECT_NEAR(Out().v2Output, 77.17, 0.005);
    EXPECT_EQ(Out().fmsTargetSpeed, 77);
    EXPECT_EQ(Out().speedTargetValid, 1);
    Block().V2.entered = false;
    fmc->PublishTakeoffSpeeds();
    fmc->SetAutothrustTargets();
    EXPECT_EQ(Out().v2Output, -1.0f);
    EXPECT_EQ(Out().fmsTargetSpeed, 0);
    EXPECT_EQ(Out().speedTargetValid, 0);
}

TEST_F(FmcOutputsTest, take_off_speeds_and_flex_only_before_the_climb)
{
    struct Case
    {
        int phase;
        float v2;
        int flex;
    };
    const Case cases[] = {{1, 77.17f, 45}, {2, 77.17f, 45}, {3, -1.0f, 100}, {8, -1.0f, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        SetPhase(c.phase);
        Block().V1 = {true, false, 140};
        Block().Vr = {false, false, 145};
        Block().V2 = {true, false, 150};
        Block().FlexTemperature = {true, false, 45};
        fmc->PublishTakeoffSpeeds();
        fmc->PublishFlexTemperature();
        EXPECT_NEAR(Out().v2Output, c.v2, 0.005);
        EXPECT_EQ(Out().vrOutput, -1.0f);
        EXPECT_EQ(Out().flexTemperature, c.flex);
    }
}

TEST_F(FmcOutputsTest, near_destination_is_strictly_inside_200_nm)
{
    constexpr double k200Nm = 200.0 * Units::kNmLegacy;
    CRouteManager& route = Route();
    ASSERT_EQ(PlaceRecord(route, 0, Point("FROM", 50.0, 5.0, FIRST_WAYPOINT)), 0);
    waypoint to = Point("TOWPT", 51.0, 5.0);
    to.targetAltitude = 10000.0 * Units::kFoot;
    ASSERT_EQ(PlaceRecord(route, 1, to), 1);
    waypoint end = Point("DEST", 54.0, 5.0, END_RWY_WAYPOINT);
    ASSERT_EQ(PlaceRecord(route, 2, end), 2);
    SetPhase(5);
    Block().CruiseAltitude = 35000.0 * Units::kFoot;
    fmc->SetAltitudeTargets();
    for (const double distance : {k200Nm, k200Nm - 1.0}) {
        route.GetWayPoint(2)->SetLegDistance(distance - route.GetDistanceToNextWayPoint());
        ASSERT_DOUBLE_EQ(route.UpdateDistanceToDestination(), distance);
        fmc->PublishNearDestination();
        EXPECT_EQ(Out().fmcDescentStarted, distance < k200Nm ? 1 : 0) << distance;
    }
}

TEST_F(FmcOutputsTest, nd_texts_of_altitudes_and_speeds)
{
    Block().TransitionAltitude = 1828.8;
    struct AltitudeCase
    {
        bool mode12;
        char marker;
        double feet;
        const char* text;
    };
    const AltitudeCase altitudes[] = {
        {false, '+', 3000.0, "^ 3000"}, {false, ' ', 3000.0, "! 3000"}, {false, '-', 3000.0, "& 3000"},
        {true, '+', 3000.0, "+ 3000"},  {true, ' ', 16404.0, " FL164"},
    };
    for (const AltitudeCase& c : altitudes) {
        Block().FmsInputs.autopilotMode12 = c.mode12 ? 1 : 0;
        char text[7];
        fmc->FormatAltitudeText(text, sizeof text, c.marker, c.feet * Units::kFoot);
        EXPECT_STREQ(text, c.text);
    }
    struct SpeedCase
    {
        bool lamp;
        double speed;
        const char* text;
    };
    const SpeedCase speeds[] = {
        {true, 0.0, "---"}, {true, 128.6, " 250"}, {false, 128.6, "!250"}, {true, 0.78, " .78"},
    };
    for (const SpeedCase& c : speeds) {
        Block().FmsInputs.managedSpeedSelected = c.lamp ? 1 : 0;
        char text[5];
        fmc->FormatSpeedText(text, sizeof text, c.speed);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(FmcOutputsTest, nd_record_of_a_constraint_that_cannot_be_met_shows_its_kind)
{
    ASSERT_NO_FATAL_FAILURE(BuildPlan(5000.0, 1));
    Block().TransitionAltitude = 1828.8;
    Block().FmsInputs.autopilotMode12 = 1;
    CWayPoint* w = Route().GetWayPoint(2);
    w->SetTgtAlt(5000.0, AT_ALT);
    w->SetConstraint(CSTR_UNABLE);
    ASSERT_EQ(w->GetSavedConstraint(), AT_ALT);
    // Slot 2 is transferred at the fourth and fifth calls.
    for (int i = 0; i < 4; ++i)
        fmc->FmsToHsi(5);
    ASSERT_EQ(Out().ndWaypoint.transferIndex, 2);
    EXPECT_EQ(Text(Out().ndWaypoint.altitudeText, sizeof Out().ndWaypoint.altitudeText), ";FL164");
    EXPECT_EQ(Text(Out().toWaypoint.ident, sizeof Out().toWaypoint.ident), "TOWPT");
}

TEST_F(FmcOutputsTest, nd_to_box_is_empty_while_the_leg_ahead_has_no_to_waypoint)
{
    Block().TransitionAltitude = 1828.8;
    Block().FmsInputs.autopilotMode12 = 1;
    Block().PresentLatitude = 50.0;
    Block().PresentLongitude = 5.0;
    const ToWaypointRecord& box = Out().toWaypoint;
    // The box a real TO waypoint one degree north gives: its figures, then what each plan leaves.
    const auto sendRealTo = [&] {
        Access(Route()).DeleteAllWayPoints();
        ASSERT_NO_FATAL_FAILURE(BuildPlan(5000.0, 1));
        Access(Route()).UpDateToFrom();
        Route().DoRouteManagement();
        fmc->FmsToHsi(5);
        ASSERT_EQ(Text(box.ident, sizeof box.ident), "TOWPT");
        ASSERT_NEAR(box.distance, 600, 2);
        ASSERT_EQ(Text(box.altitudeText, sizeof box.altitudeText), "  5000");
        ASSERT_EQ(Text(box.speedText, sizeof box.speedText), "---");
    };
    struct Case
    {
        const char* plan;
        int slot1Type;
        const char* ident;
    };
    const Case cases[] = {
        {"a discontinuity ahead", DISC_WAYPOINT, ""},
        {"the end of the route ahead", END_OF_ROUTE_WAYPOINT, ""},
        {"the destination ahead", END_WAYPOINT, "EGLL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan);
        ASSERT_NO_FATAL_FAILURE(sendRealTo());
        Access(Route()).DeleteAllWayPoints();
        ASSERT_EQ(PlaceRecord(Route(), 0, Point("FROM", 50.0, 5.0, FIRST_WAYPOINT)), 0);
        if (c.slot1Type == DISC_WAYPOINT) {
            Route().InsertDiscontinuity(1);
        } else if (c.slot1Type == END_OF_ROUTE_WAYPOINT) {
            ASSERT_GE(Route().InsertEndOfRoute(1), 0);
        } else if (c.slot1Type == END_WAYPOINT) {
            ASSERT_EQ(PlaceRecord(Route(), 1, Point("EGLL", 51.0, 5.0, END_WAYPOINT)), 1);
        }
        ASSERT_EQ(PlaceRecord(Route(), 2, Point("AFTER", 52.0, 5.0)), 2);
        Access(Route()).UpDateToFrom();
        Route().DoRouteManagement();
        fmc->FmsToHsi(5);
        EXPECT_EQ(Text(box.ident, sizeof box.ident), c.ident);
        if (*c.ident != '\0') {
            EXPECT_NEAR(box.distance, 600, 2);
            continue;
        }
        // Nothing of a made-up position nor of the waypoint before.
        EXPECT_EQ(box.distance, 0);
        EXPECT_EQ(box.fromLegCourse, 0);
        EXPECT_EQ(box.uniqueId, 0);
        EXPECT_EQ(Text(box.timeText, sizeof box.timeText), "");
        EXPECT_EQ(Text(box.altitudeText, sizeof box.altitudeText), "");
        EXPECT_EQ(Text(box.speedText, sizeof box.speedText), "");
    }
}

TEST_F(FmcOutputsTest, nd_records_run_through_both_plans_two_calls_each)
{
    ASSERT_NO_FATAL_FAILURE(BuildPlan(5000.0, 1));
    CRouteManager& secondary = Route(1);
    ASSERT_EQ(PlaceRecord(secondary, 0, Point("SECA", 50.0, 6.0, FIRST_WAYPOINT)), 0);
    ASSERT_EQ(PlaceRecord(secondary, 1, Point("SECB", 51.0, 6.0)), 1);
    // After the first call every index, the one past the end included, is held for two calls.
    fmc->FmsToHsi(5);
    std::vector<int> indices;
    std::vector<int> codes;
    std::string idents;
    for (int i = 0; i < 12; ++i) {
        std::memset(&Out().ndWaypoint, 0, sizeof Out().ndWaypoint);
        fmc->FmsToHsi(5);
        indices.push_back(Out().ndWaypoint.transferIndex);
        codes.push_back(Out().ndWaypoint.typeCode);
        idents += Text(Out().ndWaypoint.ident, sizeof Out().ndWaypoint.ident) + ",";
    }
    EXPECT_EQ(Out().ndWaypointCount, 5);
    EXPECT_EQ(indices, (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 0, 0, 0, 0}));
    EXPECT_EQ(codes, (std::vector<int>{STANDARD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, 35,
                                       35, 37, 37, 0, 0, FIRST_WAYPOINT, FIRST_WAYPOINT}));
    EXPECT_EQ(idents, "TOWPT,TOWPT,WPT0,WPT0,SECA,SECA,SECB,SECB,,,FROM,FROM,");
}

TEST_F(FmcOutputsTest, dir_to_flag_stays_up_for_fifty_calls)
{
    const auto call = [this] {
        Step(1);
        fmc->FmsToHsi(0);
    };
    for (int i = 0; i < 10; ++i)
        call();
    Out().dirToUpdate = 1;
    Step(1);
    const std::uint32_t first = fmc->GetUpdateCounter();
    fmc->FmsToHsi(0);
    EXPECT_EQ(Out().dirToUpdateCopy, 1);
    std::uint32_t cleared = 0;
    for (int i = 0; i < 100 && cleared == 0; ++i) {
        call();
        if (Out().dirToUpdate == 0)
            cleared = fmc->GetUpdateCounter();
    }
    EXPECT_EQ(cleared, first + 50);
    EXPECT_EQ(Out().dirToUpdateCopy, 0);
}

TEST_F(FmcOutputsTest, phase_events_hold_for_their_times)
{
    const auto runFor = [this](double seconds) {
        for (int i = 0; i < Calls(seconds); ++i) {
            Step(1);
            fmc->UpdatePhaseEvents();
        }
    };
    // Level within 49 m of the cruise altitude for 5.1 s: at cruise level for the next 10 s.
    Block().CruiseAltitude = 10000.0;
    record->aircraftState.altitude = 10049.0;
    runFor(5.1);
    EXPECT_EQ(Out().fmcCruiseLevelReached, 1);
    record->aircraftState.altitude = 8000.0;
    runFor(9.8);
    EXPECT_EQ(Out().fmcCruiseLevelReached, 1);
    runFor(0.4);
    EXPECT_EQ(Out().fmcCruiseLevelReached, 0);

    // A new destination: the event for 2 s, the block's flag taken at once.
    Block().NewDestinationEvent = true;
    runFor(kDt);
    EXPECT_FALSE(Block().NewDestinationEvent);
    EXPECT_EQ(Out().fmcNewDestinationInGoAround, 1);
    runFor(2.1);
    EXPECT_EQ(Out().fmcNewDestinationInGoAround, 0);

    // The T/D stays passed until the FMC is reset.
    Block().TodPassed = true;
    runFor(30.0);
    EXPECT_EQ(Out().fmcTopOfDescentReached, 1);
}

TEST_F(FmcOutputsTest, zero_cruise_altitude_is_never_a_cruise_level)
{
    Block().CruiseAltitude = 0.0;
    record->aircraftState.altitude = 0.0;
    for (int i = 0; i < Calls(20.0); ++i) {
        Step(1);
        fmc->UpdatePhaseEvents();
        ASSERT_EQ(Out().fmcCruiseLevelReached, 0);
    }
}

TEST_F(FmcOutputsTest, climb_mach_target_is_a_speed_below_25000_ft)
{
    ASSERT_EQ(PlaceRecord(Route(), 0, Point("FROM", 50.0, 5.0, FIRST_WAYPOINT)), 0);
    waypoint mach = Point("TOWPT", 51.0, 5.0);
    mach.targetSpeed = 0.78;
    ASSERT_EQ(PlaceRecord(Route(), 1, mach), 1);
    waypoint to{};
    ASSERT_TRUE(Route().GetWayPointData(1, &to));
    ASSERT_LT(to.targetSpeed, 1.0);
    CAtmosphere atmosphere;
    const int casAt25000 = static_cast<int>(atmosphere.CasFromMach(to.targetSpeed, 7620.00000003048));
    ASSERT_GT(casAt25000, 150);
    ASSERT_LT(casAt25000, 170); // below VMO, 169.77 m/s
    Fms().standardAltitude = 5000.0f;
    SetPhase(3);
    fmc->SetAutothrustTargets();
    EXPECT_EQ(Out().fmsTargetSpeed, casAt25000);
    EXPECT_EQ(Out().fmsTargetMach, 0);
    Fms().standardAltitude = 8000.0f;
    SetPhase(3);
    // The Mach limit in use is the one of the previous call's altitude.
    fmc->SetAutothrustTargets();
    fmc->SetAutothrustTargets();
    EXPECT_EQ(Out().fmsTargetMach, static_cast<int>(to.targetSpeed * 1000.0));
    EXPECT_EQ(Out().fmsTargetSpeed, 0);
}

// In cruise the FMS targets the cruise Mach the predictions made for the cost index, also while
// the TO waypoint is one the climb left behind with its climb speed (a T/C passed late); a TO
// waypoint of the cruise keeps its own target.
TEST_F(FmcOutputsTest, in_cruise_a_to_waypoint_left_in_the_climb_is_flown_at_the_cruise_mach)
{
    ASSERT_EQ(PlaceRecord(Route(), 0, Point("FROM", 50.0, 5.0, FIRST_WAYPOINT)), 0);
    waypoint climb = Point("TOWPT", 51.0, 5.0);
    climb.phase = POF_CLIMB;
    climb.targetSpeed = 250.0 * Units::kKnotLegacy;
    ASSERT_EQ(PlaceRecord(Route(), 1, climb), 1);
    Fms().standardAltitude = 10668.0f;
    for (const double mach : {0.760, 0.771}) { // CI 40 and CI 500 at FL350
        SCOPED_TRACE(mach);
        Block().ManagedCruiseMach = mach;
        SetPhase(4);
        fmc->SetAutothrustTargets();
        fmc->SetAutothrustTargets();
        EXPECT_EQ(Out().fmsTargetMach, static_cast<int>(mach * 1000.0));
        EXPECT_EQ(Out().fmsTargetSpeed, 0);
    }
    // In the climb the same waypoint is flown at its own speed.
    SetPhase(3);
    fmc->SetAutothrustTargets();
    EXPECT_EQ(Out().fmsTargetMach, 0);

    CWayPoint* to = Route().GetWayPoint(1);
    to->SetPhase(POF_CRUISE);
    SetPhase(4);
    fmc->SetAutothrustTargets();
    EXPECT_EQ(Out().fmsTargetMach, 0); // its CAS target, not the cruise Mach
    EXPECT_GT(Out().fmsTargetSpeed, 0);
}

// The other way round: a T/C predicted short of where the climb ends leaves a cruise waypoint TO
// while the aircraft still climbs; the climb keeps its own CAS and Mach up to the level, and the
// cruise Mach of that waypoint waits for the cruise.
TEST_F(FmcOutputsTest, in_the_climb_a_to_waypoint_past_the_t_c_is_flown_at_the_climb_speed)
{
    ASSERT_EQ(PlaceRecord(Route(), 0, Point("FROM", 50.0, 5.0, FIRST_WAYPOINT)), 0);
    waypoint cruise = Point("TOWPT", 51.0, 5.0);
    cruise.phase = POF_CRUISE;
    cruise.targetSpeed = 0.753;
    ASSERT_EQ(PlaceRecord(Route(), 1, cruise), 1);
    Block().ManagedClimbMach = 0.670;
    Block().ManagedClimbCas = 278.0 * Units::kKnotLegacy;
    const struct {
        float altitude; // m
        int phase, mach, speed;
    } cases[] = {
        {6096.0f, 3, 0, static_cast<int>(278.0 * Units::kKnotLegacy + 0.5)}, // FL200: the climb CAS
        {9144.0f, 3, 670, 0},                                                 // FL300: the climb Mach
        {9449.0f, 4, 753, 0},                                                 // FL310 in cruise: its own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.altitude);
        Fms().standardAltitude = c.altitude;
        SetPhase(c.phase);
        fmc->SetAutothrustTargets();
        fmc->SetAutothrustTargets();
        EXPECT_EQ(Out().fmsTargetMach, c.mach);
        EXPECT_EQ(Out().fmsTargetSpeed, c.speed);
    }
}

TEST_F(FmcOutputsTest, approach_target_follows_the_flap_rows)
{
    struct Case
    {
        float flap;
        double vapp; // VAPP as the performance manager leaves it, m/s
        bool entered;
        int target;
    };
    // With CONF 3 the landing configuration VAPP is the CONF 3 speed (70): FULL still flies
    // VAPP FULL (65) unless the pilot entered VAPP. 175 kt is 90.03 m/s.
    const Case cases[] = {{27.0f, 65.0, false, 70}, {27.5f, 65.0, false, 65}, {20.0f, 65.0, false, 90},
                          {27.5f, 70.0, false, 65}, {27.5f, 68.0, true, 68},  {27.0f, 68.0, true, 68}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flap);
        SCOPED_TRACE(c.vapp);
        Fms().meanFlapPosition = c.flap;
        SetPhase(6);
        Block().VappConf3 = 70.0;
        Block().VappFull = 65.0;
        Block().Vapp = c.vapp;
        Block().VappEntered = c.entered;
        fmc->SetAutothrustTargets();
        EXPECT_EQ(Out().fmsTargetSpeed, c.target);
        EXPECT_EQ(Out().speedTargetValid, 1);
    }
}

TEST_F(FmcOutputsTest, go_around_target_starts_at_the_airspeed_and_never_falls)
{
    Fms().calibratedAirspeed = 70.0f;
    SetPhase(6);
    fmc->SetAutothrustTargets();
    Fms().altitudeRate = -5.0f;
    SetPhase(7);
    for (int i = 0; i < Calls(10.0); ++i)
        fmc->SetAutothrustTargets();
    EXPECT_EQ(Out().fmsTargetSpeed, 70);
    Fms().altitudeRate = 10.0f;
    SetPhase(7);
    for (int i = 0; i < Calls(10.0); ++i)
        fmc->SetAutothrustTargets();
    // The ramp fell with the descent and rises from there by a tenth of the climb rate.
    EXPECT_NEAR(Out().fmsTargetSpeed, 75, 1);
}

// The descent flies to a deceleration point at the speed before it, also when the T/D was
// sequenced in cruise and the point became the TO before the descent phase began.
TEST_F(FmcOutputsTest, a_deceleration_point_keeps_the_speed_before_it_into_the_descent)
{
    for (const int type : {DES_DECCEL_WAYPOINT, ILS_DECEL_WAYPOINT}) {
        SCOPED_TRACE(type);
        CRouteManager& route = Route();
        route.ClearFlightPlan();
        ASSERT_EQ(PlaceRecord(route, 0, Point("FROM", 50.0, 5.0, FIRST_WAYPOINT)), 0);
        waypoint tod = Point("(T/D)", 50.5, 5.0, TOD_WAYPOINT);
        tod.targetSpeed = 150.0;
        ASSERT_EQ(PlaceRecord(route, 1, tod), 1);
        waypoint decel = Point("(LIM)", 51.0, 5.0, type);
        decel.targetSpeed = 250.0 * Units::kKnotLegacy;
        decel.targetVtas = 130.0; // some 850 s to the next point: the deceleration is still far
        ASSERT_EQ(PlaceRecord(route, 2, decel), 2);
        ASSERT_EQ(PlaceRecord(route, 3, Point("WPT", 52.0, 5.0)), 3);
        Fms().standardAltitude = 3000.0f;
        // A descent target towards the T/D clears the deceleration an earlier case latched.
        Block().FmsPhase = 5;
        fmc->GetDescentTargetSpeed();
        Block().FmsPhase = 4;
        fmc->SetAutothrustTargets();
        // The T/D passed in cruise: the deceleration point is the TO while the phase is still CRUISE.
        route.ConsumeWaypoint();
        ASSERT_STREQ(route.GetWayPoint(1)->GetName(), "(LIM)");
        fmc->SetAutothrustTargets();
        Block().FmsPhase = 5;
        EXPECT_DOUBLE_EQ(fmc->GetDescentTargetSpeed(), 150.0);
    }
}

// The speed before a deceleration point holds until the aircraft is 180 s from the point,
// however short the leg after it.
TEST_F(FmcOutputsTest, a_deceleration_point_far_ahead_keeps_the_speed_before_it_until_180_s_from_it)
{
    for (const int type : {DES_DECCEL_WAYPOINT, ILS_DECEL_WAYPOINT}) {
        SCOPED_TRACE(type);
        CRouteManager& route = Route();
        route.ClearFlightPlan();
        waypoint tod = Point("(T/D)", 50.0, 5.0, TOD_WAYPOINT);
        tod.targetSpeed = 150.0;
        ASSERT_EQ(PlaceRecord(route, 0, Point("FROM", 49.5, 5.0, FIRST_WAYPOINT)), 0);
        ASSERT_EQ(PlaceRecord(route, 1, tod), 1);
        waypoint decel = Point("(LIM)", 50.5, 5.0, type);
        decel.targetSpeed = 250.0 * Units::kKnotLegacy;
        decel.targetVtas = 150.0; // 8 NM to the next point: some 100 s
        ASSERT_EQ(PlaceRecord(route, 2, decel), 2);
        ASSERT_EQ(PlaceRecord(route, 3, Point("WPT", 50.633, 5.0)), 3);
        Block().FmsPhase = 4;
        Fms().standardAltitude = 6000.0f;
        fmc->SetAutothrustTargets();
        route.ConsumeWaypoint();
        ASSERT_STREQ(route.GetWayPoint(1)->GetName(), "(LIM)");
        Block().FmsPhase = 5;
        Block().GroundSpeed = 200.0f;
        Block().PresentLongitude = 5.0;
        // 30 NM before the point: 278 s.
        for (const auto& [latitude, speed] : {std::pair{50.0, 150.0}, std::pair{50.15, 150.0},
                                              std::pair{50.25, 250.0 * Units::kKnotLegacy}}) {
            Block().PresentLatitude = latitude;
            EXPECT_DOUBLE_EQ(fmc->GetDescentTargetSpeed(), speed) << latitude;
        }
    }
}

// Levelled off in ALT below the cruise level, the descent keeps its managed target, so the
// deceleration to the approach point is flown wherever the level-off falls; in ALT at the cruise
// level past the T/D the target is the pilot's.
TEST_F(FmcOutputsTest, a_level_off_below_the_cruise_level_keeps_the_deceleration_to_the_approach_point)
{
    CRouteManager& route = Route();
    route.ClearFlightPlan();
    ASSERT_EQ(PlaceRecord(route, 0, Point("FROM", 50.0, 5.0, FIRST_WAYPOINT)), 0);
    waypoint before = Point("NHT45", 50.1, 5.0);
    before.targetSpeed = 250.0 * Units::kKnotLegacy;
    ASSERT_EQ(PlaceRecord(route, 1, before), 1);
    waypoint decel = Point("(DECEL)", 50.3, 5.0, ILS_DECEL_WAYPOINT);
    decel.targetSpeed = 210.0 * Units::kKnotLegacy;
    ASSERT_EQ(PlaceRecord(route, 2, decel), 2);
    ASSERT_EQ(PlaceRecord(route, 3, Point("CF27L", 50.4, 5.0)), 3);
    Block().FmsPhase = 5;
    Block().CruiseAltitude = 20000.0 * Units::kFoot;
    Block().DescentSpeedLimit = {250.0 * Units::kKnotLegacy, 10000.0 * Units::kFoot};
    Block().GroundSpeed = 120.0f;
    Block().PresentLongitude = 5.0;
    Block().PresentLatitude = 50.05;
    Out().fmcTopOfDescentReached = 1;
    Out().verticalDeviation = 0.0f;
    record->autoflight.activePitchMode = 3;
    // The VMO in use is that of the previous call's altitude.
    fmc->SetAutothrustTargets();
    struct Case
    {
        double feet;
        int target; // whole m/s
    };
    // 250 kt is 128.6 m/s, 210 kt 108.0 m/s.
    for (const Case c : {Case{3000.0, 128}, Case{18500.0, 128}, Case{19900.0, 0}, Case{20000.0, 0}}) {
        SCOPED_TRACE(c.feet);
        Block().FmsInputs.standardAltitude = static_cast<float>(c.feet * Units::kFoot);
        Out().speedTargetValid = 1;
        Out().machTargetValid = 1;
        fmc->SetAutothrustTargets();
        if (c.target == 0) {
            // Cleared: the published floor is the autoflight minimum speed + 3 m/s.
            EXPECT_LE(Out().fmsTargetSpeed, 3);
            EXPECT_EQ(Out().speedTargetValid, 0);
        } else {
            EXPECT_EQ(Out().fmsTargetSpeed, c.target);
            EXPECT_EQ(Out().speedTargetValid, 1);
        }
    }
    // At the deceleration point's hold-back the target becomes its speed, level or not.
    route.ConsumeWaypoint();
    ASSERT_STREQ(route.GetWayPoint(1)->GetName(), "(DECEL)");
    Block().PresentLatitude = 50.15; // 16.7 km: 139 s at the ground speed
    Block().FmsInputs.standardAltitude = static_cast<float>(3000.0 * Units::kFoot);
    fmc->SetAutothrustTargets();
    EXPECT_EQ(Out().fmsTargetSpeed, 108);
}

// Above the crossover the descent is flown at the descent Mach, whatever CAS the TO waypoint holds
// from below the crossover; at and below it the TO waypoint's CAS. A lower CAS of the TO waypoint,
// or a Mach of its own, is flown as it is.
TEST_F(FmcOutputsTest, above_the_crossover_the_descent_target_is_the_cas_of_the_descent_mach)
{
    const double descentCas = 145.87; // m/s: 283.6 kt, the CAS of M.68 at 25000 ft
    const double lowCas = 250.0 * Units::kKnotLegacy;
    struct Case
    {
        double feet;
        double toSpeed; // the TO waypoint's target: m/s, or a Mach number below 1
        int target;     // whole m/s
    };
    // The CAS of M.68: 122.6 m/s (238 kt) at FL330, 134.0 m/s (260 kt) at FL290.
    const Case cases[] = {
        {33000.0, descentCas, 122}, {29000.0, descentCas, 133}, {25000.0, descentCas, 145},
        {20000.0, descentCas, 145}, {29000.0, lowCas, 128},     {33000.0, 0.68, 122},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feet);
        SCOPED_TRACE(c.toSpeed);
        CRouteManager& route = Route();
        route.ClearFlightPlan();
        ASSERT_EQ(PlaceRecord(route, 0, Point("FROM", 50.0, 5.0, FIRST_WAYPOINT)), 0);
        waypoint to = Point("TOWPT", 51.0, 5.0);
        to.phase = POF_DESCENT;
        to.targetSpeed = c.toSpeed;
        ASSERT_EQ(PlaceRecord(route, 1, to), 1);
        ASSERT_EQ(PlaceRecord(route, 2, Point("WPT", 52.0, 5.0)), 2);
        Block().FmsPhase = 5;
        Block().CruiseAltitude = 33000.0 * Units::kFoot;
        Block().DescentSpeedLimit = {250.0 * Units::kKnotLegacy, 10000.0 * Units::kFoot};
        Block().ManagedDescentMach = 0.68;
        Block().FmsInputs.standardAltitude = static_cast<float>(c.feet * Units::kFoot);
        Out().verticalDeviation = 0.0f;
        Out().fmcTopOfDescentReached = 0;
        // The VMO in use is that of the previous call's altitude.
        fmc->SetAutothrustTargets();
        fmc->SetAutothrustTargets();
        EXPECT_EQ(Out().fmsTargetMach, 0);
        EXPECT_EQ(Out().fmsTargetSpeed, c.target);
        EXPECT_NEAR(Out().descentTargetSpeed, c.target + 0.5, 0.5);
    }
}

// An (ETP) marks a point of a leg and changes nothing of the speed flown on it: with the ETP as the
// TO waypoint, whatever its own predicted speed, the climb, cruise and descent targets are those
// of the plan without it, the speed of the point after it, and a deceleration point after it
// still keeps the speed before it.
TEST_F(FmcOutputsTest, an_etp_ahead_leaves_the_speed_target_as_it_is_without_it)
{
    struct Case
    {
        int phase;
        int nextType;
        double expected; // m/s, the descent target
    };
    const double before = 150.0, next = 120.0, etp = 100.0; // m/s CAS, 292, 233 and 194 kt
    const Case cases[] = {{3, STANDARD_WAYPOINT, next},
                          {4, STANDARD_WAYPOINT, next},
                          {5, STANDARD_WAYPOINT, next},
                          {5, DES_DECCEL_WAYPOINT, before}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        SCOPED_TRACE(c.nextType);
        int target[2] = {};
        double descent[2] = {};
        for (const bool withEtp : {false, true}) {
            CRouteManager& route = Route();
            route.ClearFlightPlan();
            int slot = 0;
            ASSERT_EQ(PlaceRecord(route, slot++, Point("FROM", 50.0, 5.0, FIRST_WAYPOINT)), 0);
            waypoint last = Point("LAST", 50.2, 5.0);
            last.targetSpeed = before;
            last.targetVtas = before;
            ASSERT_EQ(PlaceRecord(route, slot, last), slot);
            ++slot;
            if (withEtp) {
                waypoint mark = Point("(ETP)", 50.4, 5.0, ETP_WAYPOINT);
                mark.targetSpeed = etp;
                mark.targetVtas = etp;
                ASSERT_EQ(PlaceRecord(route, slot, mark), slot);
                ++slot;
            }
            waypoint after = Point("NEXT", 51.0, 5.0, c.nextType);
            after.targetSpeed = next;
            after.targetVtas = next;
            ASSERT_EQ(PlaceRecord(route, slot, after), slot);
            ++slot;
            ASSERT_EQ(PlaceRecord(route, slot, Point("WPT", 52.0, 5.0)), slot);
            Fms().standardAltitude = 3000.0f;
            Block().FmsPhase = c.phase;
            Block().GroundSpeed = 200.0f;
            Block().PresentLongitude = 5.0;
            Block().PresentLatitude = 50.1;
            // LAST becomes the FROM waypoint as the aircraft passes it, the speed before the leg.
            fmc->SetAutothrustTargets();
            route.ConsumeWaypoint();
            ASSERT_STREQ(route.GetWayPoint(1)->GetName(), withEtp ? "(ETP)" : "NEXT");
            fmc->SetAutothrustTargets();
            target[withEtp] = Out().fmsTargetSpeed;
            descent[withEtp] = fmc->GetDescentTargetSpeed();
        }
        EXPECT_EQ(target[1], target[0]);
        EXPECT_DOUBLE_EQ(descent[1], descent[0]);
        EXPECT_DOUBLE_EQ(descent[1], c.expected);
    }
}
