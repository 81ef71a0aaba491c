// The repositions dialog opened from the main dialog's button, headless, and
// driven by its control ids through the modal script: the texts of the
// choices with and without a flight plan, each choice's read-outs and the
// reposition it hands to the run-state manager, the FMC sequencing, FCU
// preset and phases after T/C and T/D, and cancel leaving everything as it was.
#include "app/CRepoDlg.h"
#include "app/CZidozizDlg.h"
#include "app/SimManager.h"
#include "app/tests/MainDialogFixture.h"
#include "app/tests/TrainerPlace.h"
#include "cockpit/CFcuPanel.h"
#include "core/CAtmosphere.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/tests/PlaceRecord.h"
#include "fmc/CDualFmc.h"
#include "platform/FakeClock.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/ProcessRecorder.h"
#include "platform/ui/KeyState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using R = CRepoDlg;

// What the dialog showed and held when the script left it.
struct Seen
{
    std::string caption;
    int templateId = 0;
    std::string texts[5]; // 1030 to 1033, then 1036
    std::string groundText;
    bool enabled[4] = {}; // 1026 to 1029
    // Starts true, the opposite of what the opening test expects, so that test fails if Look never
    // ran.
    bool approachShown = true;
    bool cruiseListEnabled = false;
    bool confirmEnabled = false;
    std::vector<std::string> cruiseNames;
    std::string readouts[5]; // altitude, speed, heading, latitude, longitude
    // Stays -1 until Look has copied the dialog's mode.
    int mode = -1;
    AirReposition air;
    GroundReposition ground;
};

// Copies everything by value, so a test can go on checking after the script has returned and the
// dialog is closed. The order of the id arrays below fixes which index of Seen holds which
// control.
void Look(R& d, Seen& s)
{
    s.caption = d.GetWindowText();
    s.templateId = d.GetTemplate().id;
    const int texts[] = {R::IdTakeOffText, R::IdTocText, R::IdTodText, R::IdApproachText, R::IdInAirText};
    for (int i = 0; i < 5; ++i) {
        s.texts[i] = d.GetControlText(texts[i]);
    }
    s.groundText = d.GetControlText(R::IdOnGroundText);
    const int buttons[] = {R::IdTakeOffReset, R::IdTocReposition, R::IdTodReposition, R::IdApproachReset};
    for (int i = 0; i < 4; ++i) {
        s.enabled[i] = d.IsControlEnabled(buttons[i]);
    }
    // False only when both the button and its text are hidden; one of them left visible is enough
    // to fail the test.
    s.approachShown = d.IsControlShown(R::IdApproachReset) || d.IsControlShown(R::IdApproachText);
    s.cruiseListEnabled = d.IsControlEnabled(R::IdCruiseList);
    s.confirmEnabled = d.IsControlEnabled(R::IdConfirm);
    // Tests that open the dialog several times pass the same Seen again. The other members are
    // overwritten, but the names are appended, so without this they would pile up from one opening
    // to the next.
    s.cruiseNames.clear();
    for (int i = 0; i < d.ComboGetCount(R::IdCruiseList); ++i) {
        s.cruiseNames.push_back(d.ComboGetString(R::IdCruiseList, i));
    }
    const int readouts[] = {R::IdAltitude, R::IdSpeed, R::IdHeading, R::IdLatitude, R::IdLongitude};
    for (int i = 0; i < 5; ++i) {
        s.readouts[i] = d.GetControlText(readouts[i]);
    }
    s.mode = d.GetMode();
    s.air = d.GetAirRecord();
    s.ground = d.GetGroundRecord();
}

// These texts are compared whole, line breaks included. This one is expected both without a plan
// and with a plan once the flight is past the take-off phases.
const char* const kTakeOffMissing = "No MCDU T/O position data available\nto perform a take off "
                                    "reset\nPlease enter a departure runway in the MCDU";
const char* const kTocMissing =
    "No T/C waypoint found in the flight plan\nPlease enter all required performance data\nand route data to "
    "cause a T/C";
const char* const kTodMissing =
    "No MCDU T/D waypoint data\nPlease enter all required performance data\nand route data to cause a T/D";
const char* const kInAirText = "Reset into air from ground.\nResets to 5000 ft 240 Knots on present "
                               "heading\nRequires engines to be running";
const char* const kOnGroundText = "Reset from air to ground.\nResets the aircraft to the ground, at its "
                                  "present position\nEnsure Gear lever is "
                                  "down";

// Adds three things to the main dialog fixture: a fixed aircraft state that the expected numbers
// are worked out from, a way to drive the modal dialog from a script, and a way to lay a flight
// plan with its predictions already filled in. The tests press the real button, then read the
// shared record, the FMC, the FCU and the frame step.
class RepositionsDialogTest : public MainDialogFixture
{
protected:
    RepositionsDialogTest() : MainDialogFixture("zz-repositions") {}

    void SetUp() override
    {
        ui::KeyState::ReleaseAll();
        MainDialogFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function. Without this check
        // the lines below would go on to use dlg and record after a failed set-up.
        if (HasFatalFailure()) {
            return;
        }
        dlg->EnableAfterEngineStart();
        // The aircraft at FL200 near Manchester, heading 123, 200 t with 40 t of fuel.
        AircraftStateArea& a = record->aircraftState;
        a.latitudeDegrees = 53.5;
        a.longitudeDegrees = -2.25;
        a.headingDegrees = 123.4;
        // 6096 m is 20000 ft. The ground tests build on the next line instead: 70 m elevation plus
        // 4 m gives the 74 m they expect.
        a.altitude = 6096.0;
        a.groundElevation = 70.0;
        a.grossWeight = 200000.0;
        a.fuelOnBoard = 40000.0;
        // Drops whatever the set-up may have shown, so that tests can count message boxes from
        // zero.
        boxes.Clear();
    }

    // Presses Repositions; the script works the dialog and ends it or gives the result.
    void Open(const std::function<int(R&)>& script)
    {
        // Makes Runs()[0] the opening made by this call, also when a test opens the dialog in a
        // loop.
        ui::ModalScript::ClearRuns();
        // The lambda holds the caller's script by reference, so it must not outlive this call; the
        // Clear after the click takes it away again.
        ui::ModalScript::Set([&](ui::Dialog& d) {
            // If some other dialog comes up, the failure is recorded and that dialog is cancelled,
            // so the test goes on instead of working the wrong controls.
            auto* repo = dynamic_cast<R*>(&d);
            EXPECT_NE(repo, nullptr);
            return repo != nullptr ? script(*repo) : ui::IdCancel;
        });
        EXPECT_TRUE(dlg->ClickControl(CZidozizDlg::IdRepositions));
        ui::ModalScript::Clear();
        // Exactly one dialog must have run. None means the button did nothing; two means a further
        // dialog was opened along the way.
        ASSERT_EQ(ui::ModalScript::Runs().size(), 1u);
    }
    // Presses the button, makes the choice as the user does, looks, and confirms (or cancels).
    Seen OpenAndChoose(const std::function<void(R&)>& choose, bool confirm = true)
    {
        Seen seen;
        Open([&](R& d) {
            choose(d);
            // Looks before the closing click, so Seen holds what the choice itself did to the
            // dialog.
            Look(d, seen);
            EXPECT_TRUE(d.ClickControl(confirm ? R::IdConfirm : ui::IdCancel));
            EXPECT_TRUE(d.IsEnded());
            // Counts only if the dialog has not ended. After a confirm the recorded result is IdOk
            // although the script returns IdCancel here, so this value does not hide a confirm
            // that worked.
            return ui::IdCancel;
        });
        return seen;
    }

    const SimRequestArea& Requests() const { return record->requests; }
    // Samples of the aircraft's track, as the model step takes them in flight.
    int TrackSampled()
    {
        AircraftStateArea& a = record->aircraftState;
        // Airborne values for speed and height, so that the samples below are taken as in flight.
        // They stay in the record afterwards; a test that compares snapshots must therefore sample
        // first.
        a.trueAirspeed = 120.0;
        a.heightAboveTerrain = 1000.0;
        FrameStep& step = dlg->Probe().GetFrameStep();
        // Moves the simulation time on by 1000 before each sample. Callers rely only on the count
        // being above zero, not on all three being kept.
        for (int n = 0; n < 3; ++n) {
            step.SetSimulationTime(step.GetSimulationTime() + 1000.0);
            step.RecordTrack();
        }
        return step.GetTrackIndex().GetCount();
    }

    // A plan from EGCC east at FL350: climb, T/C, three cruise waypoints, T/D, descent, EGLL.
    // Each waypoint's phase, targets and leg as the predictions would leave them.
    struct PlanPoint
    {
        const char* ident;
        int type, phase;
        double latitude, longitude, altitude, vtas, course, distance;
    };
    // Works in three passes: place the points, fill in their predictions, then read them back
    // through the FMC's active plan. The last pass makes a plan that did not arrive fail here, not
    // later as a puzzling reposition. The assertions leave only this function, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    void LayPlan(const std::vector<PlanPoint>& points)
    {
        CRouteManager& route = fmc->GetRouteManager(0);
        route.ClearFlightPlan();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const PlanPoint& p = points[i];
            ASSERT_GE(PlaceRecord(route, static_cast<int>(i),
                                  PositionPoint(p.ident, p.type, p.latitude, p.longitude)),
                      0)
                << p.ident;
        }
        for (std::size_t i = 0; i < points.size(); ++i) {
            const PlanPoint& p = points[i];
            // Looked up afresh by index once the whole plan is placed, so no waypoint pointer is
            // held across an insertion.
            CWayPoint* w = route.GetWayPoint(static_cast<int>(i));
            ASSERT_NE(w, nullptr);
            w->SetPhase(p.phase);
            w->SetTgtAlt(p.altitude);
            w->SetEstimatedAlt(p.altitude);
            // A speed of 0 in the table means "leave unset". The read-back below then expects 0
            // from a waypoint that was never given one, as for EGCC and EGLL.
            if (p.vtas > 0.0) {
                ASSERT_TRUE(w->SetTgtVtas(p.vtas)) << p.ident;
            }
            // Set in radians but read back in degrees by GetCourseToNext, hence the 1e-9 tolerance
            // there instead of an exact comparison.
            w->SetCourse(p.course * M_PI / 180.0);
            w->SetDistanceToNext(p.distance);
        }
        ASSERT_EQ(fmc->GetActiveWaypointCount(), static_cast<int>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i) {
            CWayPoint* w = fmc->GetActiveWayPoint(static_cast<int>(i));
            ASSERT_NE(w, nullptr);
            ASSERT_EQ(w->GetPhase(), points[i].phase) << points[i].ident;
            ASSERT_DOUBLE_EQ(w->GetTgtVtas(), points[i].vtas) << points[i].ident;
            ASSERT_NEAR(w->GetCourseToNext(), points[i].course, 1e-9) << points[i].ident;
        }
    }
    // Tests depend on the order and the figures. CR1 is index 3 of the plan and entry 0 of the
    // cruise list. The speeds from T/C to T/D all differ, so a requested speed tells which
    // waypoint it came from. Altitudes are in metres (10668 m is FL350), distances in metres, and
    // a point's course and distance describe the leg that leaves it.
    static std::vector<PlanPoint> CruisePlan()
    {
        return {
            {"EGCC", FIRST_WAYPOINT, POF_RUNWAY, 53.35, -2.27, 78.0, 0.0, 95.0, 20000.0},
            {"CL1", STANDARD_WAYPOINT, POF_CLIMB, 53.3, -1.9, 3000.0, 150.0, 96.0, 60000.0},
            {"T/C", TOC_WAYPOINT, POF_CLIMB, 53.2, -1.0, 10668.0, 230.0, 97.0, 20000.0},
            {"CR1", STANDARD_WAYPOINT, POF_CRUISE, 53.1, -0.7, 10668.0, 236.0, 98.5, 30000.0},
            {"CR2", STANDARD_WAYPOINT, POF_CRUISE, 53.0, -0.3, 10668.0, 238.0, 99.6, 30000.0},
            {"CR3", STANDARD_WAYPOINT, POF_CRUISE, 52.9, 0.1, 10668.0, 237.0, 160.2, 40000.0},
            {"(T/D)", TOD_WAYPOINT, POF_DESCENT, 52.6, 0.5, 10668.0, 235.0, 200.0, 50000.0},
            {"DS1", STANDARD_WAYPOINT, POF_DESCENT, 52.2, 0.3, 4000.0, 170.0, 230.0, 40000.0},
            {"EGLL", END_WAYPOINT, POF_APPROACH, 51.47, -0.46, 25.0, 0.0, 0.0, 0.0},
        };
    }
};

// ---- Opening ---------------------------------------------------------------------------------

TEST_F(RepositionsDialogTest, without_a_plan_only_in_air_and_on_ground_are_offered)
{
    // Without a plan the take-off, T/C, T/D and approach buttons are disabled and Confirm waits
    // for a choice. The look comes first, so that the refused clicks below cannot colour what is
    // compared.
    Seen seen;
    Open([&](R& d) {
        Look(d, seen);
        // A disabled choice cannot be pressed, and Enter before a choice does nothing.
        EXPECT_FALSE(d.ClickControl(R::IdTocReposition));
        EXPECT_FALSE(d.ClickControl(R::IdConfirm));
        // Enter arrives through OnOK and not through the Confirm button, so it needs its own check
        // that nothing has been chosen yet.
        d.OnOK();
        EXPECT_FALSE(d.IsEnded());
        return ui::IdCancel;
    });
    EXPECT_EQ(seen.caption, "Repositions");
    EXPECT_EQ(seen.templateId, 105);
    EXPECT_EQ(seen.texts[0], kTakeOffMissing);
    EXPECT_EQ(seen.texts[1], kTocMissing);
    EXPECT_EQ(seen.texts[2], kTodMissing);
    EXPECT_EQ(seen.texts[3], "Function un unavailable");
    EXPECT_EQ(seen.texts[4], kInAirText);
    EXPECT_EQ(seen.groundText, kOnGroundText);
    for (bool enabled : seen.enabled) {
        EXPECT_FALSE(enabled);
    }
    EXPECT_FALSE(seen.approachShown);
    EXPECT_FALSE(seen.cruiseListEnabled);
    EXPECT_TRUE(seen.cruiseNames.empty());
    EXPECT_FALSE(seen.confirmEnabled);
    EXPECT_EQ(ui::ModalScript::Runs()[0].caption, "Repositions");
    // The dialog was still open when the script returned, so here the script's own IdCancel
    // becomes the result.
    EXPECT_EQ(ui::ModalScript::Runs()[0].result, ui::IdCancel);
}

// Which buttons are enabled is settled by the plan and the flight phase at opening; Confirm stays
// disabled because offering a choice is not making one.
TEST_F(RepositionsDialogTest, a_plan_offers_take_off_tc_td_and_lists_only_its_cruise_waypoints)
{
    ASSERT_NO_FATAL_FAILURE(LayPlan(CruisePlan()));
    // Phases 0 and 1 still allow a take-off reset; the loop at the end goes through 2, 3 and 4,
    // where it is gone although the plan still has its departure runway.
    record->autoflight.fmgsFlightPhase = 1;
    Seen seen;
    Open([&](R& d) {
        Look(d, seen);
        return ui::IdCancel;
    });
    EXPECT_EQ(seen.texts[0], "Position reset to take off position on selected departure runway");
    EXPECT_EQ(seen.texts[1], "Position reset to just after the T/C waypoint");
    EXPECT_EQ(seen.texts[2], "Position reset to the wyapoint before the T/D waypoint");
    EXPECT_EQ(seen.texts[3], "Function un unavailable");
    EXPECT_TRUE(seen.enabled[0]);
    EXPECT_TRUE(seen.enabled[1]);
    EXPECT_TRUE(seen.enabled[2]);
    EXPECT_FALSE(seen.enabled[3]);
    EXPECT_TRUE(seen.cruiseListEnabled);
    // The list goes by flight phase. T/C is laid with the climb phase and (T/D) with the descent
    // phase, so neither appears, although both lie at cruise altitude.
    EXPECT_EQ(seen.cruiseNames, (std::vector<std::string>{"CR1", "CR2", "CR3"}));
    EXPECT_FALSE(seen.confirmEnabled);

    // Past the preflight and take-off phases no take-off reset is offered.
    for (int phase : {2, 3, 4}) {
        record->autoflight.fmgsFlightPhase = phase;
        Open([&](R& d) {
            Look(d, seen);
            return ui::IdCancel;
        });
        EXPECT_FALSE(seen.enabled[0]) << phase;
        EXPECT_EQ(seen.texts[0], kTakeOffMissing) << phase;
    }
}

// The speeds sit on and just below 120, 150 and 200 m/s, where the trim steps from one band to the
// next; 119.9 gives -4.8 and 120 gives -4.7. Mass counts as well: at 200 m/s and more, about 20 t
// gives -2.15, while the T/C test gets -2.0 at 200 t. Take care with < and <= when changing the
// bands.
TEST_F(RepositionsDialogTest, initial_trim_by_speed_and_mass)
{
    struct Case
    {
        double speed, mass, trim;
    };
    const Case cases[] = {
        {121.0, 200000.0, -4.2}, {199.9, 200000.0, -3.5}, {99.0, 11000.0, -6.5},   {260.0, 21000.0, -2.15},
        {100.0, 9999.0, -6.8},   {120.0, 12000.0, -4.7},  {150.0, 18000.0, -3.75}, {200.0, 20000.0, -2.15},
        {119.9, 22000.0, -4.8},  {149.9, 17999.0, -4.7},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(R::InitialTrim(c.speed, c.mass), c.trim, 1e-12) << c.speed << " m/s, " << c.mass << " kg";
    }
    // Angle of attack and throttle are the same for each mass tried, zero included, so they need
    // no weight to be known.
    for (double mass : {0.0, 15000.0, 250000.0}) {
        EXPECT_DOUBLE_EQ(R::GetAirAlpha(mass), 4.4);
        EXPECT_DOUBLE_EQ(R::GetAirThrottle(mass), 0.0742);
    }
}

// The three knobs turn a number into a setting in different ways. Speed is rounded: 128.611 m/s is
// a hair under 250 kt and must not show 249. Heading is truncated: 98.7 gives 98, and 359.9 gives
// 359, never 360. Altitude is cut to whole thousands of feet and kept between 1000 and 49000.
TEST_F(RepositionsDialogTest, fcu_preset_in_knots_degrees_and_whole_thousands_of_feet)
{
    struct Case
    {
        double altitude, speed, course;
        int altitudeFt, speedKt, heading;
    };
    const Case cases[] = {
        {10668.0, 128.611, 98.7, 35000, 250, 98}, // FL350 and 250 kt as the FMC holds them
        {10500.0, 140.0, 359.9, 34000, 272, 359}, // 34449 ft: the thousands truncated
        {3048.0, 61.7, 0.2, 10000, 120, 0},
        {300.0, 51.5, 45.0, 1000, 100, 45},          // 984 ft: the knob's least
        {1e12, std::nan(""), 1e12, 49000, 100, 359}, // no number or far out of range: the knobs' bounds
    };
    // One panel serves all the cases, so each preset has to overwrite the knobs the case before it
    // left behind.
    const CFcuPanel& fcu = dlg->Probe().GetCockpitManager().GetFcuPanel();
    for (const Case& c : cases) {
        RepositionTarget target;
        target.altitude = c.altitude;
        target.speed = c.speed;
        target.course = c.course;
        dlg->PresetFcu(target);
        EXPECT_EQ(fcu.GetAltitudeKnob(false).GetValue(), c.altitudeFt) << c.altitude;
        EXPECT_EQ(fcu.GetSpeedKnob().GetValue(), c.speedKt) << c.speed;
        EXPECT_EQ(fcu.GetHeadingKnob().GetValue(), c.heading) << c.course;
        // Zero after each preset: the aircraft is to be level at its new position, whatever the
        // target.
        EXPECT_EQ(fcu.GetVerticalSpeedKnob().GetValue(), 0);
    }
}

// ---- In the air and on the ground at the present position ---------------------------------------

TEST_F(RepositionsDialogTest, in_air_requests_5000_ft_and_235_kt_on_the_present_heading)
{
    // Leaves samples in the track first, so that the count of 0 checked further down shows that
    // the reposition emptied it.
    ASSERT_GT(TrackSampled(), 0);
    const Seen seen = OpenAndChoose([](R& d) { EXPECT_TRUE(d.ClickControl(R::IdInAir)); });
    EXPECT_TRUE(seen.confirmEnabled);
    EXPECT_EQ(seen.mode, R::kModeAir);
    // The button's text says 240 knots; the read-out shows what is requested.
    EXPECT_EQ(seen.readouts[0], " 5000 ft");
    // The request is 121 m/s, which is 235.2 kt.
    EXPECT_EQ(seen.readouts[1], "  235 Knots");
    EXPECT_EQ(seen.readouts[2], "  123");
    char latitude[32], longitude[32];
    EXPECT_EQ(seen.readouts[3], FormatLatLonDegrees(latitude, 53.5, 0));
    EXPECT_EQ(seen.readouts[4], FormatLatLonDegrees(longitude, -2.25, 1));
    EXPECT_EQ(seen.readouts[3], "N053:30:00");
    EXPECT_EQ(seen.readouts[4], "W002:15:00");

    const SimRequestArea& q = Requests();
    EXPECT_EQ(ui::ModalScript::Runs()[0].result, ui::IdOk);
    EXPECT_EQ(q.repositionPending, 1);
    EXPECT_EQ(q.inAirReposition, 1);
    EXPECT_EQ(q.onGroundState, 0);
    EXPECT_EQ(q.repositionPhase, 2); // below 5000 m: climb
    EXPECT_DOUBLE_EQ(q.value3Latitude.value, 53.5);
    EXPECT_DOUBLE_EQ(q.value4Longitude.value, -2.25);
    EXPECT_DOUBLE_EQ(q.value5Heading.value, 123.4);
    // The last digits come from the feet-to-metre factor in use. EXPECT_DOUBLE_EQ allows only 4
    // units in the last place, so a plain 1524.0 would fail here.
    EXPECT_DOUBLE_EQ(q.value1Altitude.value, 1524.0000000060961);
    EXPECT_DOUBLE_EQ(q.value2Speed.value, 121.0);
    EXPECT_DOUBLE_EQ(q.value6.value, 4.4);
    EXPECT_DOUBLE_EQ(q.value7.value, 0.0);
    EXPECT_DOUBLE_EQ(q.value8.value, 0.0742);
    // InitialTrim for 121 m/s at the fixture's 200 t.
    EXPECT_DOUBLE_EQ(q.value11StabTrim.value, -4.2);
    EXPECT_EQ(q.value11StabTrim.newValue, 1);
    EXPECT_DOUBLE_EQ(seen.air.fuel, 40000.0);
    // The FMGS numbers its phases differently from the request: climb is 2 in repositionPhase but
    // 3 here. On the ground the pair is 0 and 1; in cruise both are 4.
    EXPECT_EQ(record->autoflight.fmgsFlightPhase, 3);
    EXPECT_EQ(dlg->Probe().GetFrameStep().GetTrackIndex().GetCount(), 0);
    // Held in position until the pilot releases it; no FMC sequencing.
    EXPECT_EQ(q.holdPosition.flag, 1);
    EXPECT_TRUE(dlg->Probe().GetFrameStep().IsPositionHoldPending());
    // 1 is also the mode found after a cancel, so the sequencer has been left alone.
    EXPECT_EQ(dlg->Probe().GetAutoMode(), 1);
    EXPECT_EQ(record->mcduFms.dirToUpdate, 0);
    EXPECT_FALSE(fmc->GetActiveData().Perf.Suspend);
}

// A ground reposition sends position, heading and altitude but raises no new-value flag for speed
// or trim. The altitude is the ground elevation plus 4 m: 70 + 4 = 74 m, not the 6096 m the
// aircraft is flying at.
TEST_F(RepositionsDialogTest, on_ground_requests_the_ground_altitude_without_a_trim)
{
    const Seen seen = OpenAndChoose([](R& d) { EXPECT_TRUE(d.ClickControl(R::IdOnGround)); });
    EXPECT_EQ(seen.mode, R::kModeGround);
    EXPECT_EQ(seen.readouts[0], "  243 ft"); // 74 m
    EXPECT_EQ(seen.readouts[1], "zero");
    EXPECT_EQ(seen.readouts[2], "  123");
    EXPECT_DOUBLE_EQ(seen.ground.fuel, 40000.0);
    // Far below the lowest trim the tests get from InitialTrim (-6.8). It travels in the ground
    // record together with a trim request that is not raised.
    EXPECT_LT(seen.ground.trim, -20.0);

    const SimRequestArea& q = Requests();
    EXPECT_EQ(q.onGroundReposition, 1);
    EXPECT_EQ(q.onGroundState, 1);
    EXPECT_EQ(q.repositionPhase, 0);
    EXPECT_DOUBLE_EQ(q.value3Latitude.value, 53.5);
    EXPECT_DOUBLE_EQ(q.value4Longitude.value, -2.25);
    EXPECT_DOUBLE_EQ(q.value5Heading.value, 123.4);
    EXPECT_DOUBLE_EQ(q.value1Altitude.value, 74.0);
    EXPECT_EQ(q.value11StabTrim.newValue, 0);
    EXPECT_EQ(q.value2Speed.newValue, 0);
    EXPECT_EQ(record->autoflight.fmgsFlightPhase, 1);
    EXPECT_EQ(q.holdPosition.flag, 1);
}

// ---- Take-off reset ----------------------------------------------------------------------------

TEST_F(RepositionsDialogTest, take_off_reset_keeps_the_present_altitude_within_10_m_of_the_ground)
{
    ASSERT_NO_FATAL_FAILURE(LayPlan(CruisePlan()));
    record->autoflight.fmgsFlightPhase = 0;
    struct Case
    {
        double present, requested;
    };
    // Ground altitude 74 m (elevation 70 m + 4 m).
    const Case cases[] = {{74.0, 74.0}, {84.0, 84.0}, {64.0, 64.0},
                          {84.5, 74.0}, {63.5, 74.0}, {6096.0, 74.0}};
    for (const Case& c : cases) {
        record->aircraftState.altitude = c.present;
        // Empties the request, so that the value left by the previous case cannot pass for this
        // one; several cases expect the same 74 m.
        record->requests.value1Altitude = {};
        const Seen seen = OpenAndChoose([](R& d) { EXPECT_TRUE(d.ClickControl(R::IdTakeOffReset)); });
        EXPECT_EQ(seen.mode, R::kModeTakeOffReset);
        EXPECT_DOUBLE_EQ(Requests().value1Altitude.value, c.requested) << c.present;
        EXPECT_DOUBLE_EQ(Requests().value3Latitude.value, 53.35);
        EXPECT_DOUBLE_EQ(Requests().value4Longitude.value, -2.27);
        EXPECT_NEAR(Requests().value5Heading.value, 95.0, 1e-9);
        EXPECT_EQ(Requests().onGroundReposition, 1);
        EXPECT_EQ(Requests().value11StabTrim.newValue, 0);
        EXPECT_EQ(seen.readouts[1], "zero");
        EXPECT_EQ(seen.readouts[2], "   95");
    }
}

// A wreck far from the departure field stands on that field's ground: a take-off reset from there
// puts the aircraft on the runway at the runway's elevation and sets the terrain under it.
TEST_F(RepositionsDialogTest, take_off_reset_far_from_the_field_takes_the_runways_elevation)
{
    ASSERT_NO_FATAL_FAILURE(LayPlan(CruisePlan()));
    record->autoflight.fmgsFlightPhase = 0;
    // About 78.3 m, so the far case asks for about 82.3 m, well apart from both the 74 m of the
    // near cases and the 604 m the aircraft stands at.
    const double egcc = 257.0 * Units::kFoot; // the shipped airport table's EGCC, 257 ft
    struct Case
    {
        double latitude, longitude, groundElevation, requested, terrain;
    };
    // Near the field the ground under the aircraft holds; 50 NM away over a 600 m field it does not.
    const Case cases[] = {{53.35, -2.27, 70.0, 74.0, 0.0},
                          {53.7, -2.27, 70.0, 74.0, 0.0},
                          {54.2, -2.27, 600.0, egcc + 4.0, egcc}};
    for (const Case& c : cases) {
        record->aircraftState.latitudeDegrees = c.latitude;
        record->aircraftState.longitudeDegrees = c.longitude;
        record->aircraftState.groundElevation = c.groundElevation;
        // Puts the aircraft on its wheels where it is. In the far case this altitude fits the
        // ground below it but not the runway, so keeping it would leave the aircraft over 500 m
        // above the field.
        record->aircraftState.altitude = c.groundElevation + 4.0;
        record->requests.value1Altitude = {};
        // Cleared for the same reason as the altitude: its newValue flag is checked for being 0 as
        // well as 1.
        record->requests.value15GroundElevation = {};
        const Seen seen = OpenAndChoose([](R& d) { EXPECT_TRUE(d.ClickControl(R::IdTakeOffReset)); });
        EXPECT_EQ(seen.mode, R::kModeTakeOffReset);
        EXPECT_NEAR(Requests().value1Altitude.value, c.requested, 0.01) << c.latitude;
        EXPECT_DOUBLE_EQ(Requests().value3Latitude.value, 53.35);
        EXPECT_EQ(Requests().value15GroundElevation.newValue, c.terrain != 0.0 ? 1 : 0) << c.latitude;
        if (c.terrain != 0.0) {
            EXPECT_NEAR(Requests().value15GroundElevation.value, c.terrain, 0.01);
        }
    }
}

// The buttons are enabled from what was known at opening, but the take-off position is fetched at
// the press. A plan that disappears in between must leave the earlier choice intact: mode,
// read-outs, Confirm and the T/C mark.
TEST_F(RepositionsDialogTest, take_off_position_gone_at_the_press_says_so_and_changes_nothing)
{
    ASSERT_NO_FATAL_FAILURE(LayPlan(CruisePlan()));
    record->autoflight.fmgsFlightPhase = 1;
    Seen before, after;
    const std::vector<unsigned char> snapshot = Snapshot();
    bool tocChosen = false;
    Open([&](R& d) {
        // Gives the failing press an earlier choice to preserve; otherwise an emptied dialog and
        // an untouched one would look alike.
        EXPECT_TRUE(d.ClickControl(R::IdTocReposition));
        Look(d, before);
        // Pulls the plan away while the dialog is open. The snapshot compared at the end still
        // matches, so it does not cover the FMC's route; it shows that the dialog wrote nothing to
        // what it does cover.
        fmc->GetRouteManager(0).ClearFlightPlan();
        EXPECT_TRUE(d.ClickControl(R::IdTakeOffReset));
        Look(d, after);
        tocChosen = d.IsTocChosen();
        return ui::IdCancel;
    });
    EXPECT_TRUE(tocChosen);
    EXPECT_EQ(after.texts[0], "Reposition data Failed, Sorry");
    // The earlier choice stands, Confirm as it was.
    EXPECT_EQ(after.mode, R::kModeAir);
    EXPECT_TRUE(after.confirmEnabled);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(after.readouts[i], before.readouts[i]);
    }
    EXPECT_TRUE(Snapshot() == snapshot);
}

// ---- T/C, T/D and cruise waypoints -----------------------------------------------------------------

TEST_F(RepositionsDialogTest, tc_repositions_over_the_first_cruise_waypoint_and_sequences_the_plan_to_it)
{
    ASSERT_NO_FATAL_FAILURE(LayPlan(CruisePlan()));
    record->autoflight.fmgsFlightPhase = 3;
    // Index 3 is CR1 now. It has to be read before the reposition, because sequencing the plan
    // moves CR1 to index 1.
    const double ias = fmc->GetActiveWayPoint(3)->GetTgtIasSpd();
    // Keeps the later check of the speed knob meaningful: with the two speeds this far apart, a
    // true airspeed put on the knob by mistake cannot pass.
    ASSERT_LT(ias, 236.0 - 50.0); // at FL350 the indicated airspeed is far below the true
    // Differs from the 40000 kg in the tanks, so the fuel request below shows which of the two
    // figures was used.
    fmc->GetActiveData().FUEL_NOW = 30000.0;
    const Seen seen = OpenAndChoose([](R& d) { EXPECT_TRUE(d.ClickControl(R::IdTocReposition)); });
    EXPECT_EQ(seen.mode, R::kModeAir);
    EXPECT_EQ(seen.readouts[0], " 35000 ft");
    // 236 m/s is 458.7 kt. The read-out shows true airspeed; the FCU gets the indicated one.
    EXPECT_EQ(seen.readouts[1], "  459 Knots"); // 236 m/s true
    EXPECT_EQ(seen.readouts[2], "   98");
    EXPECT_EQ(seen.readouts[3], "N053:06:00");
    EXPECT_EQ(seen.readouts[4], "W000:42:00");

    const SimRequestArea& q = Requests();
    EXPECT_EQ(q.inAirReposition, 1);
    EXPECT_EQ(q.repositionPhase, 4); // 5000 m and above: cruise
    EXPECT_DOUBLE_EQ(q.value3Latitude.value, 53.1);
    EXPECT_DOUBLE_EQ(q.value4Longitude.value, -0.7);
    EXPECT_NEAR(q.value5Heading.value, 98.5, 1e-9);
    EXPECT_DOUBLE_EQ(q.value1Altitude.value, 10668.0);
    EXPECT_DOUBLE_EQ(q.value2Speed.value, 236.0);
    EXPECT_DOUBLE_EQ(q.value6.value, 4.4);
    EXPECT_DOUBLE_EQ(q.value8.value, 0.0742);
    // The same 200 t as the in-air choice, but at 236 instead of 121 m/s: -2.0 in place of -4.2.
    EXPECT_DOUBLE_EQ(q.value11StabTrim.value, -2.0);

    // The FCU on the target: the indicated airspeed in knots, the course, FL350 in 1000-ft steps.
    const CFcuPanel& fcu = dlg->Probe().GetCockpitManager().GetFcuPanel();
    EXPECT_EQ(fcu.GetSpeedKnob().GetValue(), static_cast<int>(std::round(ias * Units::kKnotsPerMpsLegacy)));
    EXPECT_EQ(fcu.GetHeadingKnob().GetValue(), 98);
    EXPECT_EQ(fcu.GetAltitudeKnob(false).GetValue(), 35000);
    EXPECT_EQ(fcu.GetVerticalSpeedKnob().GetValue(), 0);
    EXPECT_FALSE(fcu.IsAltitude100Ft());
    EXPECT_FALSE(fcu.IsMachSelected());
    EXPECT_FALSE(fcu.IsTrkFpaSelected());
    // The sequencer in cruise, the phases in cruise, the plan sequenced so that CR1 is the TO.
    EXPECT_EQ(dlg->Probe().GetAutoMode(), 5);
    EXPECT_EQ(record->autoflight.generalFlightPhase, 6);
    EXPECT_EQ(record->autoflight.fmgsFlightPhase, 4);
    EXPECT_EQ(fmc->GetActiveData().FmsPhase, 4);
    // Index 0 is the point flown from and index 1 the one flown to.
    EXPECT_STREQ(fmc->GetRouteManager(0).GetWayPoint(1)->GetName(), "CR1");
    EXPECT_TRUE(boxes.Empty()) << boxes.LastCaption() << ": " << boxes.LastText();
    EXPECT_EQ(q.value10Fuel.newValue, 1);
    EXPECT_DOUBLE_EQ(q.value10Fuel.value, 30000.0) << "the FMC's fuel on board, kept through the jump";
    EXPECT_EQ(q.value14ZeroFuelWeight.newValue, 1);
    EXPECT_DOUBLE_EQ(q.value14ZeroFuelWeight.value, fmc->GetZeroFuelWeight());
    EXPECT_EQ(q.holdPosition.flag, 1);
    EXPECT_TRUE(dlg->Probe().GetFrameStep().IsPositionHoldPending());
    // The update flag and the suspended performance calculation go up together with the jump and
    // come down together when the model step clears the reposition flag. A change that lowers only
    // one of them fails at the end of this test.
    EXPECT_EQ(record->mcduFms.dirToUpdate, 1);
    EXPECT_TRUE(fmc->GetActiveData().Perf.Suspend);

    // The model step's periodic clear.
    dlg->FrameHost().ClearRepositionFlag();
    EXPECT_EQ(record->mcduFms.dirToUpdate, 0);
    EXPECT_FALSE(fmc->GetActiveData().Perf.Suspend);
}

// Zero, negative, infinite and NaN fuel figures must all lead to no fuel request, while the zero
// fuel weight is still sent. A test such as "not greater than zero" would catch 0 and -3000 but
// let infinity through, so the figure must be checked for being finite too.
TEST_F(RepositionsDialogTest, tc_with_no_fuel_figure_in_the_fmc_leaves_the_tanks_as_they_are)
{
    ASSERT_NO_FATAL_FAILURE(LayPlan(CruisePlan()));
    record->autoflight.fmgsFlightPhase = 3;
    const double inf = std::numeric_limits<double>::infinity();
    for (const double fmcFuel : {0.0, -3000.0, inf, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(fmcFuel);
        // The FMC without a fuel figure, and the T/C predicted without fuel.
        fmc->GetActiveData().FUEL_NOW = fmcFuel;
        // Only the flag is reset, as only the flag is checked: 0 means that no fuel was requested.
        record->requests.value10Fuel.newValue = 0;
        OpenAndChoose([](R& d) { EXPECT_TRUE(d.ClickControl(R::IdTocReposition)); });
        const SimRequestArea& q = Requests();
        EXPECT_EQ(q.inAirReposition, 1);
        EXPECT_EQ(q.value10Fuel.newValue, 0) << "the tanks keep their fuel";
        EXPECT_EQ(q.value14ZeroFuelWeight.newValue, 1);
        // The confirmed T/C has sequenced the plan, so the next round needs a fresh one to have
        // its T/C back.
        ASSERT_NO_FATAL_FAILURE(LayPlan(CruisePlan()));
    }
}

// The limit is strict. 40000 - 4 x 40 = 39840 kg is refused and 39839 kg is requested. A refused
// fuel figure does not stop the jump: the reposition and the zero fuel weight go out in each case.
TEST_F(RepositionsDialogTest, a_jump_never_puts_more_fuel_in_the_tanks_than_they_hold)
{
    // The FMC's fuel at the new point above, at, and below the tanks' 40000 kg: a request leaves
    // 40 kg in each of the four tanks it does not fill, so it must be below 40000 - 160 kg.
    const struct
    {
        double fmcFuel;
        bool requested;
    } cases[] = {{40037.0, false}, {40000.0, false}, {39999.0, false}, {39840.0, false}, {39839.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fmcFuel);
        ASSERT_NO_FATAL_FAILURE(LayPlan(CruisePlan()));
        record->autoflight.fmgsFlightPhase = 3;
        // Confirms that the case before only placed a request and did not change the fuel on
        // board, so the limit is the same for each case.
        ASSERT_DOUBLE_EQ(record->aircraftState.fuelOnBoard, 40000.0);
        fmc->GetActiveData().FUEL_NOW = c.fmcFuel;
        record->requests.value10Fuel.newValue = 0;
        OpenAndChoose([](R& d) { EXPECT_TRUE(d.ClickControl(R::IdTocReposition)); });
        const SimRequestArea& q = Requests();
        EXPECT_EQ(q.inAirReposition, 1);
        EXPECT_EQ(q.value10Fuel.newValue, c.requested ? 1 : 0);
        if (c.requested) {
            EXPECT_DOUBLE_EQ(q.value10Fuel.value, c.fmcFuel);
        }
        EXPECT_EQ(q.value14ZeroFuelWeight.newValue, 1);
    }
}

// Two waypoints feed this reposition: course and place come from the leg leaving CR3, the speed
// from the T/D itself. 235 against 237 m/s and 160.2 against 200 degrees tell them apart.
TEST_F(RepositionsDialogTest, td_repositions_half_way_along_the_leg_before_the_td)
{
    ASSERT_NO_FATAL_FAILURE(LayPlan(CruisePlan()));
    // Fetched from the FMC before the dialog opens, because the confirm sequences the plan. The
    // dialog must pass these figures on unchanged.
    CDualFmc::TodRepositionData tod{};
    ASSERT_TRUE(fmc->GetTodRepositionData(&tod));
    ASSERT_NEAR(tod.course, 160.2, 1e-9);
    const Seen seen = OpenAndChoose([](R& d) { EXPECT_TRUE(d.ClickControl(R::IdTodReposition)); });
    EXPECT_EQ(seen.mode, R::kModeAir);
    EXPECT_EQ(seen.readouts[0], " 35000 ft");
    EXPECT_EQ(seen.readouts[1], "  457 Knots"); // the T/D's 235 m/s, not the 237 m/s before it
    EXPECT_EQ(seen.readouts[2], "  160");

    const SimRequestArea& q = Requests();
    EXPECT_DOUBLE_EQ(q.value3Latitude.value, tod.latitude);
    EXPECT_DOUBLE_EQ(q.value4Longitude.value, tod.longitude);
    // Half of the 40 km leg from CR3 at 52.9 N, which runs south-south-east at 160.2 degrees, so
    // the latitude must have dropped.
    EXPECT_LT(tod.latitude, 52.9); // 20 km on from CR3
    EXPECT_NEAR(q.value5Heading.value, 160.2, 1e-9);
    EXPECT_DOUBLE_EQ(q.value1Altitude.value, 10668.0);
    EXPECT_DOUBLE_EQ(q.value2Speed.value, 235.0);
    EXPECT_DOUBLE_EQ(q.value11StabTrim.value, -2.0);
    EXPECT_EQ(q.repositionPhase, 4);

    const CFcuPanel& fcu = dlg->Probe().GetCockpitManager().GetFcuPanel();
    // The T/D's true airspeed as an indicated airspeed at FL350, in knots.
    const CAtmosphere atmosphere;
    const double cas = atmosphere.CasFromTas(235.0, 10668.0);
    // An independent check on the conversion. Without it the knob would only be compared with the
    // same function it was set from. The true airspeed would be 457 kt, far outside this range.
    EXPECT_NEAR(cas / Units::kKnot, 271.0, 10.0);
    EXPECT_EQ(fcu.GetSpeedKnob().GetValue(), static_cast<int>(std::round(cas * Units::kKnotsPerMpsLegacy)));
    EXPECT_EQ(fcu.GetHeadingKnob().GetValue(), 160);
    EXPECT_EQ(fcu.GetAltitudeKnob(false).GetValue(), 35000);
    EXPECT_EQ(dlg->Probe().GetAutoMode(), 5);
    EXPECT_EQ(record->autoflight.generalFlightPhase, 6);
    EXPECT_EQ(record->autoflight.fmgsFlightPhase, 4);
    EXPECT_EQ(fmc->GetActiveData().FmsPhase, 4);
    // The aircraft is put half way along this leg, so CR3 is behind it and (T/D) is the next
    // point. After a T/C reposition, CR1 is the point ahead.
    EXPECT_STREQ(fmc->GetRouteManager(0).GetWayPoint(0)->GetName(), "CR3");
    EXPECT_STREQ(fmc->GetRouteManager(0).GetWayPoint(1)->GetName(), "(T/D)");
    EXPECT_TRUE(boxes.Empty()) << boxes.LastCaption() << ": " << boxes.LastText();
    EXPECT_EQ(q.holdPosition.flag, 1);
    EXPECT_EQ(record->mcduFms.dirToUpdate, 1);
}

// Shows two things: a choice from the list replaces an earlier one completely, and the T/C's
// sequencing goes with it. Were the T/C mark left standing, the FMC plan would be moved on to a
// waypoint the aircraft was not put over.
TEST_F(RepositionsDialogTest, a_cruise_waypoint_repositions_over_it_without_sequencing_the_plan)
{
    ASSERT_NO_FATAL_FAILURE(LayPlan(CruisePlan()));
    const Seen seen = OpenAndChoose([](R& d) {
        // T/C first: a later choice replaces it.
        EXPECT_TRUE(d.ClickControl(R::IdTocReposition));
        // Setting the selection and telling the dialog about it are separate steps, so the change
        // is announced by hand. Entry 1 is CR2.
        d.ComboSetCurSel(R::IdCruiseList, 1);
        EXPECT_TRUE(d.SendCommand(R::IdCruiseList, ui::Notify::SelChange));
    });
    EXPECT_EQ(seen.readouts[1], "  463 Knots"); // 238 m/s
    // The aircraft's own fuel from the record.
    EXPECT_DOUBLE_EQ(seen.air.fuel, 40000.0);
    const SimRequestArea& q = Requests();
    EXPECT_DOUBLE_EQ(q.value3Latitude.value, 53.0);
    EXPECT_DOUBLE_EQ(q.value4Longitude.value, -0.3);
    EXPECT_NEAR(q.value5Heading.value, 99.6, 1e-9);
    EXPECT_DOUBLE_EQ(q.value1Altitude.value, 10668.0);
    EXPECT_DOUBLE_EQ(q.value2Speed.value, 238.0);
    EXPECT_DOUBLE_EQ(q.value11StabTrim.value, -2.0);
    EXPECT_EQ(q.holdPosition.flag, 1);
    // Only T/C and T/D sequence the plan; the pilot does a DIR TO.
    EXPECT_EQ(dlg->Probe().GetAutoMode(), 1);
    // An unsequenced plan still begins at the departure runway.
    EXPECT_STREQ(fmc->GetRouteManager(0).GetWayPoint(0)->GetName(), "EGCC");
    EXPECT_EQ(record->mcduFms.dirToUpdate, 0);
}

// The T/C is still in the plan, so its button is enabled, but the reposition needs a cruise
// waypoint after it. The press then has no target: no read-outs, no Confirm and, unlike a missing
// FMC, no message box.
TEST_F(RepositionsDialogTest, a_plan_without_cruise_waypoints_lists_none_and_tc_changes_nothing)
{
    std::vector<PlanPoint> plan = CruisePlan();
    // Turns CR1 to CR3 into climb points and leaves the T/C and T/D as they are.
    for (PlanPoint& p : plan) {
        if (p.phase == POF_CRUISE) {
            p.phase = POF_CLIMB;
        }
    }
    ASSERT_NO_FATAL_FAILURE(LayPlan(plan));
    Seen seen;
    Open([&](R& d) {
        EXPECT_TRUE(d.ClickControl(R::IdTocReposition));
        Look(d, seen);
        return ui::IdCancel;
    });
    EXPECT_TRUE(seen.enabled[1]);
    EXPECT_TRUE(seen.cruiseNames.empty());
    EXPECT_FALSE(seen.confirmEnabled);
    EXPECT_EQ(seen.readouts[0], "");
    EXPECT_TRUE(boxes.Empty());
}

// 105 cruise waypoints are laid. The first 100 in plan order are listed and the last five, C100 to
// C104, are dropped.
TEST_F(RepositionsDialogTest, a_cruise_list_holds_at_most_100_waypoints)
{
    std::vector<PlanPoint> plan = {
        {"EGCC", FIRST_WAYPOINT, POF_RUNWAY, 53.35, -2.27, 78.0, 0.0, 95.0, 2000.0}};
    // PlanPoint keeps only a pointer to its ident, so these names must live until LayPlan is done;
    // a string local to the loop would be gone by then.
    char names[110][8];
    for (int i = 0; i < 105; ++i) {
        BoundedFormat(names[i], sizeof names[i], "C%03d", i);
        plan.push_back(
            {names[i], STANDARD_WAYPOINT, POF_CRUISE, 53.0, -2.0 + 0.03 * i, 10668.0, 236.0, 90.0, 2000.0});
    }
    plan.push_back({"EGLL", END_WAYPOINT, POF_APPROACH, 51.47, -0.46, 25.0, 0.0, 0.0, 0.0});
    ASSERT_NO_FATAL_FAILURE(LayPlan(plan));
    Seen seen;
    Open([&](R& d) {
        Look(d, seen);
        EXPECT_EQ(d.GetCruiseCount(), 100);
        return ui::IdCancel;
    });
    ASSERT_EQ(seen.cruiseNames.size(), 100u);
    EXPECT_EQ(seen.cruiseNames.front(), "C000");
    EXPECT_EQ(seen.cruiseNames.back(), "C099");
}

// ---- Failures ----------------------------------------------------------------------------------

TEST_F(RepositionsDialogTest, without_fmc_or_td_data_a_message_box_says_so_and_the_dialog_stays_open)
{
    // Built by hand instead of through the main dialog, to get a combination the tests above do
    // not produce: the flags say that T/C and T/D are available, while dualFmc is left unset.
    RepositionDialogData data;
    data.record = record;
    data.simManager = dlg->Probe().GetSimManager();
    data.tocAvailable = 1;
    data.todAvailable = 1;
    R repo;
    repo.SetData(data);
    // Created without a modal loop, so the clicks are made straight from the test and no script is
    // involved.
    ASSERT_TRUE(repo.Create());
    // True because the button was enabled and took the click; it says nothing about whether the
    // reposition was found. The message box tells that.
    EXPECT_TRUE(repo.ClickControl(R::IdTocReposition));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastText(), "Unable to Reposition A/C\nFMC program Ptr is NULL");
    EXPECT_EQ(boxes.LastCaption(), "CRepoDlg::OnTocRepo");
    EXPECT_EQ(boxes.LastIcon(), MessageBoxIcon::Exclamation);
    EXPECT_TRUE(repo.ClickControl(R::IdTodReposition));
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.LastText(), "Unable to Reposition A/C");
    EXPECT_EQ(boxes.LastCaption(), "CRepoDlg::OnTodRepo");
    EXPECT_EQ(boxes.LastIcon(), MessageBoxIcon::Exclamation);
    EXPECT_FALSE(repo.IsEnded());
    EXPECT_FALSE(repo.IsControlEnabled(R::IdConfirm));
    EXPECT_FALSE(repo.IsChosen());

    // An FMC whose plan has no T/D: the same for T/D.
    boxes.Clear();
    // Now there is an FMC, but no plan was laid, so the lookup fails one step later and must end
    // in the same message. A fresh dialog is used, so nothing carries over from the first.
    data.dualFmc = fmc;
    R second;
    second.SetData(data);
    ASSERT_TRUE(second.Create());
    EXPECT_TRUE(second.ClickControl(R::IdTodReposition));
    EXPECT_EQ(boxes.LastCaption(), "CRepoDlg::OnTodRepo");
    EXPECT_FALSE(second.IsChosen());
}

// The dialog accepts the choice, and the refusal comes only at Confirm. A refused reposition must
// leave nothing half done: same record, no position hold, and the dialog still open for another
// choice.
TEST_F(RepositionsDialogTest, a_reposition_the_run_state_manager_refuses_keeps_the_dialog_open)
{
    record->aircraftState.latitudeDegrees = std::nan("");
    // Taken after the NaN is written, so the NaN is part of it. The comparison is by bytes;
    // compared as numbers, a NaN would not equal even itself.
    const std::vector<unsigned char> snapshot = Snapshot();
    // Starts as the failing value, so the test cannot pass if the script never ran.
    bool ended = true;
    Open([&](R& d) {
        EXPECT_TRUE(d.ClickControl(R::IdInAir));
        EXPECT_TRUE(d.ClickControl(R::IdConfirm));
        ended = d.IsEnded();
        return ui::IdCancel;
    });
    EXPECT_FALSE(ended);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastCaption(), "CRepoDlg::OnConfirm");
    EXPECT_NE(boxes.LastText().find("latitude"), std::string::npos) << boxes.LastText();
    EXPECT_TRUE(Snapshot() == snapshot);
    EXPECT_FALSE(dlg->Probe().GetFrameStep().IsPositionHoldPending());
}

// ---- Cancel and Enter ----------------------------------------------------------------------------

TEST_F(RepositionsDialogTest, cancel_after_any_choice_changes_nothing)
{
    ASSERT_NO_FATAL_FAILURE(LayPlan(CruisePlan()));
    record->autoflight.fmgsFlightPhase = 1;
    const CFcuPanel& fcu = dlg->Probe().GetCockpitManager().GetFcuPanel();
    // The FCU, the FMC plan and the frame step's own state are noted or checked one by one,
    // alongside the snapshot of the record.
    const int fcuSpeed = fcu.GetSpeedKnob().GetValue(), fcuHeading = fcu.GetHeadingKnob().GetValue();
    const int track = TrackSampled();
    ASSERT_GT(track, 0);
    // Taken after TrackSampled, which itself writes airspeed and height into the record.
    const std::vector<unsigned char> snapshot = Snapshot();
    for (int choice : {R::IdTakeOffReset, R::IdTocReposition, R::IdTodReposition, R::IdInAir, R::IdOnGround,
                       R::IdCruiseList}) {
        OpenAndChoose(
            [&](R& d) {
                if (choice == R::IdCruiseList) {
                    d.ComboSetCurSel(R::IdCruiseList, 2);
                    EXPECT_TRUE(d.SendCommand(R::IdCruiseList, ui::Notify::SelChange));
                } else {
                    EXPECT_TRUE(d.ClickControl(choice));
                }
                // Makes sure there really is a choice to throw away; cancelling an empty dialog
                // would prove nothing.
                EXPECT_TRUE(d.IsChosen()) << choice;
            },
            false);
        EXPECT_EQ(ui::ModalScript::Runs()[0].result, ui::IdCancel);
        // Checked after each choice, so a failure names the one that wrote something before it was
        // confirmed.
        EXPECT_TRUE(Snapshot() == snapshot) << choice;
    }
    EXPECT_EQ(fcu.GetSpeedKnob().GetValue(), fcuSpeed);
    EXPECT_EQ(fcu.GetHeadingKnob().GetValue(), fcuHeading);
    EXPECT_EQ(fmc->GetActiveWaypointCount(), static_cast<int>(CruisePlan().size()));
    EXPECT_STREQ(fmc->GetRouteManager(0).GetWayPoint(0)->GetName(), "EGCC");
    EXPECT_FALSE(fmc->GetActiveData().Perf.Suspend);
    EXPECT_EQ(dlg->Probe().GetAutoMode(), 1);
    EXPECT_FALSE(dlg->Probe().GetFrameStep().IsPositionHoldPending());
    // Still the count from before the openings: the track is emptied by a confirmed reposition,
    // not by choosing one.
    EXPECT_EQ(dlg->Probe().GetFrameStep().GetTrackIndex().GetCount(), track);
    EXPECT_TRUE(boxes.Empty());
}

// Follows the position hold from start to finish: Enter confirms the ground reposition, the status
// line reports the hold, and a Pause press drops it.
TEST_F(RepositionsDialogTest, enter_confirms_a_choice_and_the_status_shows_the_position_frozen)
{
    Open([&](R& d) {
        EXPECT_TRUE(d.ClickControl(R::IdOnGround));
        // Without a choice the same call does nothing; with one it has to act like the Confirm
        // button, hence IdOk below.
        d.OnOK();
        EXPECT_TRUE(d.IsEnded());
        return ui::IdCancel;
    });
    EXPECT_EQ(ui::ModalScript::Runs()[0].result, ui::IdOk);
    EXPECT_EQ(Requests().onGroundReposition, 1);
    record->aircraftState.trimState = 1;
    dlg->Probe().GetFrameStep().SetSimulationTime(10.0);
    dlg->FrameHost().ShowStatusTexts();
    EXPECT_STREQ(dlg->Probe().GetStatusLine(9).text, "POSITION FROZEN");
    // The pilot's Pause press releases it.
    dlg->OnPause();
    EXPECT_EQ(Requests().holdPosition.flag, 0);
    // The line is refreshed by this call, so it has to be made again before the text can be
    // compared after the release.
    dlg->FrameHost().ShowStatusTexts();
    EXPECT_STRNE(dlg->Probe().GetStatusLine(9).text, "POSITION FROZEN");
}

} // namespace
