// The main dialog's automatic sequencer stepped by hand on a started trainer that does not run:
// the reset at the first step, the take-off set-up and its refusals, the take-off run, the
// climb's flaps and the modes that follow the FMGS flight phases. The last tests step the
// sequencer alone, on a record of its own with a recording host.
#include "app/AutoSequencer.h"
#include "app/AutoSequencerHost.h"
#include "app/CPhaseOfFlight.h"
#include "app/CZidozizDlg.h"
#include "app/DepartureRunway.h"
#include "app/SimManager.h"
#include "app/tests/ScriptedAircraft.h"
#include "app/tests/TrainerPlace.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "fmc/CDualFmc.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/ProcessRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using D = CZidozizDlg;

// The trainer is started but its loop does not run, so the record changes only through the test's
// own writes, the dialog calls it makes and the sequencer steps it asks for. That is what lets the
// tests expect exact values such as 0.5 percent a step.
class AutoSequencerTest : public ::testing::Test
{
protected:
    // The configuration has to be on disk before the dialog is created. Boxes raised while it
    // starts are dropped at the end, so a test that counts boxes counts its own.
    void SetUp() override
    {
        place.WriteConfiguration();
        dlg = std::make_unique<CZidozizDlg>();
        ASSERT_TRUE(dlg->Create());
        ASSERT_FALSE(dlg->Probe().HasInitFailed()) << dlg->Probe().GetErrorText();
        r = dlg->Probe().GetRecord();
        ASSERT_NE(r, nullptr);
        boxes.Clear();
    }

    // GoogleTest calls this even when an ASSERT in SetUp has failed, so the dialog may be missing
    // here. An existing one is closed before it is destroyed.
    void TearDown() override
    {
        if (dlg) {
            dlg->OnClose();
            dlg.reset();
        }
    }

    // The first step's reset done, on the ground with the given phase.
    void ResetAtFirstStep()
    {
        // An ASSERT in a helper leaves only the helper. Callers wrap it in ASSERT_NO_FATAL_FAILURE
        // so that a failed reset also ends the test.
        dlg->FrameHost().RunAutoSequence();
        ASSERT_EQ(dlg->Probe().GetAutoMode(), D::kAutoReset);
    }

    // A plan from EGCC to EGLL in the active flight plan: the departure runway is its first point.
    void PlanFromEgcc()
    {
        // The plan is cleared first because the refusal test calls this once per case, and a
        // second origin must not land on top of the old plan.
        CRouteManager& route = dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetRouteManager(0);
        route.ClearFlightPlan();
        route.AddOriginWayPoint("EGCC");
        Access(route).AddDestinationWayPoint({"EGLL", 4.0}, 1);
    }

    std::string Text(int id) const { return dlg->GetControlText(id); }

    // The place and the two recorders are declared before the dialog, so they are destroyed after
    // it and are still there while it shuts down.
    TrainerPlace place{"zz-auto"};
    MessageBoxRecorder boxes;
    ProcessRecorder processes;
    std::unique_ptr<CZidozizDlg> dlg;
    // Not owned: it is read from the dialog in SetUp and must not be used once the dialog is gone.
    GenericSimSharedMemory* r = nullptr;
};

// The reset hangs on entering mode 1, not on being in it. The test covers the first step, a
// repeated mode 1, a return from the climb, and a go-around that arrives at mode 1 by way of the
// flight phase.
TEST_F(AutoSequencerTest, resets_once_at_the_first_step_and_again_only_when_the_mode_returns_to_1)
{
    AircraftStateArea& a = r->aircraftState;
    CockpitPanelArea& p = r->panels;
    // Every value written here differs from what the reset leaves, so a later match proves that
    // the step wrote it. The wheel flags are cleared too and the reset is still expected, so these
    // flags cannot be what tells the sequencer it is on the ground.
    const auto scribble = [&] {
        a.staticAirTemperature = 250.0;
        a.electricalBuses[9].voltage = 3.0;
        a.onGround = a.weightOnWheels1 = a.weightOnWheels2 = 0;
        r->options.seaLevelPressure = 99000.0;
        r->options.seaLevelTemperature = 300.0;
        for (std::uint8_t& s : p.adirsSwitches)
            s = 0;
        p.adirsSelector1 = p.adirsSelector2 = p.adirsSelector3 = 7;
        p.resetPanelSwitch1 = p.resetPanelSwitch2 = p.resetPanelSwitch3 = p.resetPanelSwitch4 =
            p.resetPanelSwitch5 = 0;
        a.brakeCommand1 = a.brakeCommand2 = a.brakeCommand3 = 0.0;
        p.gearLeverUp = 1;
        r->pilotInputs.throttleLever1 = r->pilotInputs.throttleLever2 = 33.0;
    };
    // Several checks add up a group of fields. With all of them scribbled to 0, three wheel flags
    // give 3 only after each is set, and one that was missed gives 2. A single selector left at 7
    // makes that sum 7 instead of 0.
    const auto expectReset = [&](const char* where) {
        EXPECT_DOUBLE_EQ(a.staticAirTemperature, 288.13) << where;
        EXPECT_DOUBLE_EQ(a.electricalBuses[9].voltage, 28.0) << where;
        EXPECT_EQ(a.onGround + a.weightOnWheels1 + a.weightOnWheels2, 3) << where;
        EXPECT_DOUBLE_EQ(r->options.seaLevelPressure, Units::kIsaSeaLevelPressure) << where;
        EXPECT_DOUBLE_EQ(r->options.seaLevelTemperature, 286.15) << where;
        for (std::uint8_t s : p.adirsSwitches)
            EXPECT_EQ(s, 1) << where;
        EXPECT_EQ(p.adirsSelector1 + p.adirsSelector2 + p.adirsSelector3, 0) << where;
        EXPECT_EQ(p.resetPanelSwitch1 + p.resetPanelSwitch2 + p.resetPanelSwitch3 + p.resetPanelSwitch4 +
                      p.resetPanelSwitch5,
                  5)
            << where;
        EXPECT_DOUBLE_EQ(a.brakeCommand1 + a.brakeCommand2 + a.brakeCommand3, 3.0) << where;
        // Two controls show the brake: one holds the short state, the other the full phrase. The
        // reset must bring both into line with the record.
        EXPECT_EQ(Text(D::IdBrakeText), "On") << where;
        EXPECT_EQ(Text(D::IdBrakeHidden), "Brakes On") << where;
        EXPECT_EQ(p.gearLeverUp, 0) << where;
        EXPECT_EQ(a.gearLeverDown, 1) << where;
        EXPECT_EQ(Text(D::IdGearHidden), "Gear Down") << where;
        // The throttle command moves one limited step toward 0: from 0 it stays there.
        EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, 0.0) << where;
    };
    scribble();
    // Mode 1 is already set when the dialog starts, yet the first step counts as entering it.
    dlg->FrameHost().RunAutoSequence();
    EXPECT_EQ(dlg->Probe().GetAutoMode(), 1);
    expectReset("first step");

    // Mode 1 unchanged: nothing runs, not even after the Power action sets it again.
    scribble();
    dlg->FrameHost().RunAutoSequence();
    // Setting mode 1 while it is already 1 is no change, so the step after it must leave the
    // scribbled 7, 1 and 33 alone.
    dlg->FrameHost().ApplyGroundPower();
    dlg->FrameHost().RunAutoSequence();
    EXPECT_EQ(p.adirsSelector1, 7);
    EXPECT_EQ(p.gearLeverUp, 1);
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, 33.0);

    // Back to 1 from another mode (a take-off set-up refused on the ground): the reset once more.
    dlg->SetAutoMode(D::kAutoClimb);
    // One step is run in the climb so that the sequencer has really left mode 1 before it is set
    // back. The scribble waits until after this step, so the climb cannot overwrite it.
    dlg->FrameHost().RunAutoSequence();
    dlg->SetAutoMode(D::kAutoReset);
    scribble();
    dlg->FrameHost().RunAutoSequence();
    // The throttle check still holds here. A first climb step takes the command from 0 to 0.5, and
    // the reset's one step back of 0.5 brings it to 0 again.
    expectReset("back to mode 1");

    // A go-around phase takes the mode back to 1 without the ground reset.
    dlg->SetAutoMode(D::kAutoCruise);
    dlg->FrameHost().RunAutoSequence();
    r->autoflight.fmgsFlightPhase = CPhaseOfFlight::kFmgsGoAround;
    scribble();
    // The phase changes the mode inside this step, but the scribbled values survive it: the
    // selector stays at 7, the brakes at 0 and the levers at 33. A go-around is flown, so a ground
    // set-up here would put the brakes on and the gear lever down in the air.
    dlg->FrameHost().RunAutoSequence();
    EXPECT_EQ(dlg->Probe().GetAutoMode(), 1);
    EXPECT_EQ(p.adirsSelector1, 7);
    EXPECT_EQ(p.gearLeverUp, 1);
    EXPECT_DOUBLE_EQ(a.brakeCommand2, 0.0);
    EXPECT_EQ(a.weightOnWheels1, 0);
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, 33.0);
}

// Each case lacks exactly one item and has the others valid, so the text that appears can only
// come from the check under test.
TEST_F(AutoSequencerTest, refuses_the_take_off_naming_what_is_missing_and_nothing_moves)
{
    struct Case
    {
        bool runway;
        double v2, vr;
        const char* text;
    };
    // Speeds are in metres per second. 9.9 is refused just as -1 is, so a small positive number
    // does not count as an entered speed, while 75 and 80 do.
    const Case cases[] = {
        {false, 80.0, 75.0,
         "MCDU Departure runway not known\nPlease enter departure information\non the MCDU Departure Page"},
        {true, 9.9, 75.0,
         "V2 speed not known\nPlease enter V speeds information\non the MCDU Take off performance Page"},
        {true, 80.0, -1.0,
         "VR speed not known\nPlease enter V speeds information\non the MCDU Take off performance Page"},
        {true, 80.0, 9.9,
         "VR speed not known\nPlease enter V speeds information\non the MCDU Take off performance Page"},
    };
    ASSERT_NO_FATAL_FAILURE(ResetAtFirstStep());
    AutoflightInterfaceArea& af = r->autoflight;
    for (const Case& c : cases) {
        if (c.runway) {
            PlanFromEgcc();
        } else {
            dlg->Probe().GetSystemsExecutive().GetDualFmc()->GetRouteManager(0).ClearFlightPlan();
        }
        af.v2 = c.v2;
        af.vr = c.vr;
        // The flight directors off: the take-off does not need them.
        af.fd1On = 0;
        boxes.Clear();
        // The whole request area is copied and compared byte by byte, so a refused take-off that
        // wrote any request at all would be caught, not only one that asked for a new position.
        const SimRequestArea before = r->requests;
        dlg->OnAutoTakeOff();
        // The button only sets the mode. The checks run in this step, which shows the box and
        // falls back to mode 1 at once.
        dlg->FrameHost().RunAutoSequence();
        EXPECT_EQ(dlg->Probe().GetAutoMode(), 1) << c.text;
        ASSERT_EQ(boxes.Count(), 1) << c.text;
        EXPECT_EQ(boxes.LastText(), c.text);
        EXPECT_EQ(boxes.LastCaption(), "CZidozizDlg::AircraftAtTakeoff");
        EXPECT_EQ(std::memcmp(&before, &r->requests, sizeof before), 0) << c.text;
        // Flaps still at 0 and the brake still at the reset's 1.0 show that these refusals come
        // before the set-up touches the aircraft.
        EXPECT_EQ(dlg->SequencerHost().GetFlapLever(), 0) << c.text;
        EXPECT_DOUBLE_EQ(r->aircraftState.brakeCommand2, 1.0) << c.text;
        EXPECT_DOUBLE_EQ(r->pilotInputs.pitchInput, 0.0) << c.text;
        // The next step's mode 1 resets on the ground.
        dlg->FrameHost().RunAutoSequence();
    }
}

// One step does the whole set-up and moves on to the initial climb. The cases vary the weight,
// which picks the flaps, and the altitude, which decides whether the aircraft is lifted or lowered
// to the runway.
TEST_F(AutoSequencerTest, sets_up_the_take_off_on_the_departure_runway_with_flaps_by_weight)
{
    struct Case
    {
        double weight;
        int flaps;
        double altitude, elevation, requested;
    };
    // The runway altitude is the ground elevation plus 4 m, here 70 + 4 = 74, and the 10 m are
    // measured from it. 500 is 426 m off, so 74 is requested; 80 is 6 m off and is kept; 63 is 11
    // m off, so 74 again.
    const Case cases[] = {
        {210000.0, 1, 500.0, 70.0, 74.0}, // exactly 210 t: flaps 1; far above the runway
        {210001.0, 2, 80.0, 70.0, 80.0},  // heavier: flaps 2; within 10 m: stays where it is
        {180000.0, 1, 63.0, 70.0, 74.0},  // more than 10 m below the runway altitude
    };
    ASSERT_NO_FATAL_FAILURE(ResetAtFirstStep());
    PlanFromEgcc();
    DepartureRunway runway;
    // The expected position is read from the plan itself. The two checks after the loop tie it to
    // fixed coordinates, so a runway left at zero could not pass by matching itself.
    ASSERT_TRUE(dlg->Probe().GetSystemsExecutive().GetDepartureRunway(runway, 0));
    for (const Case& c : cases) {
        AircraftStateArea& a = r->aircraftState;
        a.grossWeight = c.weight;
        a.altitude = c.altitude;
        a.groundElevation = c.elevation;
        a.fuelOnBoard = 30000.0;
        r->autoflight.v2 = 80.0;
        r->autoflight.vr = 75.0;
        r->autoflight.fd1On = 1;
        // Cleared for each case, because the requests of the case before would otherwise satisfy
        // the checks even if this set-up asked for nothing.
        r->requests.onGroundReposition = 0;
        r->requests.value1Altitude = {};
        dlg->OnAutoTakeOff();
        dlg->FrameHost().RunAutoSequence();
        EXPECT_EQ(dlg->Probe().GetAutoMode(), D::kAutoInitialClimb) << c.weight;
        EXPECT_TRUE(boxes.Empty()) << boxes.LastText();
        EXPECT_EQ(dlg->SequencerHost().GetFlapLever(), c.flaps) << c.weight;
        // Exactly one of the two flap bytes may be set. For 210001 kg the first must be 0 and the
        // second 1.
        EXPECT_EQ(r->panels.flapLever1, c.flaps == 1);
        EXPECT_EQ(r->panels.flapLever2, c.flaps == 2);
        EXPECT_EQ(r->requests.onGroundReposition, 1);
        EXPECT_EQ(r->requests.value1Altitude.newValue, 1);
        EXPECT_DOUBLE_EQ(r->requests.value1Altitude.value, c.requested) << c.altitude;
        EXPECT_DOUBLE_EQ(r->requests.value3Latitude.value, runway.latitude);
        EXPECT_DOUBLE_EQ(r->requests.value4Longitude.value, runway.longitude);
        EXPECT_DOUBLE_EQ(r->requests.value5Heading.value, runway.heading);
        EXPECT_DOUBLE_EQ(a.brakeCommand1 + a.brakeCommand2 + a.brakeCommand3, 0.0);
        EXPECT_EQ(Text(D::IdBrakeHidden), "Brakes Off");
        EXPECT_EQ(r->pilotInputs.pitchInput, 0.0);
        EXPECT_EQ(r->pilotInputs.rollInput, 0.0);
        // Back through the reset, which puts the brakes on again, so the next case has to release
        // them itself and starts from mode 1.
        dlg->SetAutoMode(D::kAutoReset);
        dlg->FrameHost().RunAutoSequence();
    }
    EXPECT_NEAR(runway.latitude, 53.35, 0.05);
    EXPECT_NEAR(runway.longitude, -2.27, 0.05);
}

// The steps build on one another: each expected command is the one before plus or minus one
// limited step. Adding or removing a step shifts the numbers that follow.
TEST_F(AutoSequencerTest, runs_the_throttles_up_rotates_after_vr_and_goes_to_the_climb_on_the_climb_byte)
{
    ASSERT_NO_FATAL_FAILURE(ResetAtFirstStep());
    AircraftStateArea& a = r->aircraftState;
    AutoflightInterfaceArea& af = r->autoflight;
    dlg->OnOverride(); // the set-up takes the override off
    PlanFromEgcc();
    af.v2 = 80.0;
    af.vr = 75.0;
    af.fd1On = 1;
    // An order of 90 degrees means that the flight director gives none. Real orders, 5 and 3
    // degrees, are written further down.
    af.fdPitchOrderDegrees = 90.0;
    af.fdRollOrderDegrees = 90.0;
    // 3 m is below both the 25 m for the gear and the 35 m where the initial climb changes its
    // pitch target, so these stay out of the take-off run.
    a.heightAboveTerrain = 3.0;
    a.trueAirspeed = 0.0;
    dlg->OnAutoTakeOff();
    // Enabled by hand, so that finding it disabled after the run is the sequencer's doing.
    dlg->EnableControl(D::IdAutoTakeOff, true);
    dlg->FrameHost().RunAutoSequence();
    ASSERT_EQ(dlg->Probe().GetAutoMode(), D::kAutoInitialClimb);
    EXPECT_FALSE(dlg->FrameHost().IsThrottleOverride());
    EXPECT_EQ(dlg->GetCheck(D::IdOverride), 0);

    // The take-off run: half a percent a step to TOGA, the button disabled.
    for (int n = 1; n <= 200; ++n) {
        dlg->FrameHost().RunAutoSequence();
        ASSERT_DOUBLE_EQ(r->pilotInputs.throttleLever1, 0.5 * n) << n;
    }
    EXPECT_FALSE(dlg->IsControlEnabled(D::IdAutoTakeOff));
    dlg->FrameHost().RunAutoSequence();
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, 100.0);
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever2, 100.0);
    // FLX: both bytes set bring the levers down to 92.
    af.thrustLimitFlx = 1;
    dlg->FrameHost().RunAutoSequence();
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, 100.0);
    af.thrustLimitSet = 1;
    // From 100 to 92 takes 16 steps of 0.5. The other 24 show that the levers hold 92 and do not
    // go on down.
    for (int n = 0; n < 40; ++n)
        dlg->FrameHost().RunAutoSequence();
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, 92.0);
    EXPECT_EQ(r->pilotInputs.pitchInput, 0.0);

    // After VR: the rotation to 12 degrees, the throttles left where they are.
    a.trueAirspeed = 76.0;
    a.pitchDegrees = 2.0;
    for (int n = 0; n < 10; ++n)
        dlg->FrameHost().RunAutoSequence();
    EXPECT_NEAR(r->pilotInputs.pitchInput, 0.2, 1e-9);
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, 92.0);
    EXPECT_EQ(r->panels.gearLeverUp, 0);
    // Above 35 m without FD orders: 10 degrees, wings level.
    a.heightAboveTerrain = 40.0;
    a.pitchDegrees = 12.0;
    a.bankDegrees = 3.0;
    dlg->FrameHost().RunAutoSequence();
    EXPECT_NEAR(dlg->Probe().GetAutoControls().GetPitchCommand(), 0.2 - 0.02, 1e-9);
    EXPECT_NEAR(r->pilotInputs.rollInput, -0.1, 1e-9);
    // Gear up above 25 m.
    EXPECT_EQ(r->panels.gearLeverUp, 1);
    EXPECT_EQ(a.gearLeverUp, 1);
    EXPECT_EQ(a.gearLeverDown, 0);
    EXPECT_EQ(Text(D::IdGearHidden), "Gear Up");
    // With FD orders: the pitch bar's pitch.
    af.fdPitchOrderDegrees = 5.0;
    af.fdRollOrderDegrees = 3.0;
    dlg->FrameHost().RunAutoSequence();
    EXPECT_NEAR(dlg->Probe().GetAutoControls().GetPitchCommand(), 0.2, 1e-9);
    EXPECT_NEAR(dlg->Probe().GetAutoControls().GetBankCommand(), 0.0, 1e-9);

    // The climb byte with the override on: no climb yet.
    dlg->OnOverride();
    r->mcduFms.fmcClimb = 1;
    dlg->FrameHost().RunAutoSequence();
    EXPECT_EQ(dlg->Probe().GetAutoMode(), D::kAutoInitialClimb);
    dlg->OnOverride();
    dlg->FrameHost().RunAutoSequence();
    EXPECT_EQ(dlg->Probe().GetAutoMode(), D::kAutoClimb);
    // The step that changes to the climb already runs the climb's throttles, so the levers are one
    // step below 92, at 91.5.
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, 92.0 - 0.5);
}

// The throttle values here count the climb steps, each worth 0.5 percent, so they also show which
// mode ran in a given step.
TEST_F(AutoSequencerTest, raises_the_flaps_in_the_climb_and_hands_over_to_the_autopilot)
{
    ASSERT_NO_FATAL_FAILURE(ResetAtFirstStep());
    AircraftStateArea& a = r->aircraftState;
    AutoflightInterfaceArea& af = r->autoflight;
    af.fdPitchOrderDegrees = 90.0;
    af.fdRollOrderDegrees = 90.0;
    dlg->SequencerHost().SetFlapLever(2);
    dlg->OnClimb();
    // The speeds sit on both sides of the limits: 190 kt is 97.744 m/s, between 97.7 and 97.75,
    // and 210 kt is 108.033 m/s, between 108.03 and 108.04. Each limit must be passed, and each
    // takes away one flap position.
    a.trueAirspeed = 97.7;
    dlg->FrameHost().RunAutoSequence();
    EXPECT_EQ(dlg->SequencerHost().GetFlapLever(), 2);
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, 0.5);
    a.trueAirspeed = 97.75; // above 190 kt
    dlg->FrameHost().RunAutoSequence();
    EXPECT_EQ(dlg->SequencerHost().GetFlapLever(), 1);
    EXPECT_EQ(Text(D::IdFlapText), "Flaps  1");
    a.trueAirspeed = 108.03;
    dlg->FrameHost().RunAutoSequence();
    EXPECT_EQ(dlg->SequencerHost().GetFlapLever(), 1);
    a.trueAirspeed = 108.04; // above 210 kt
    dlg->FrameHost().RunAutoSequence();
    EXPECT_EQ(dlg->SequencerHost().GetFlapLever(), 0);
    EXPECT_EQ(r->panels.flapLeverUp, 1);
    EXPECT_EQ(Text(D::IdFlapText), "Flaps Up");
    EXPECT_EQ(dlg->Probe().GetAutoMode(), D::kAutoClimb);
    // No FD pitch order: the controls centred; the gear comes up.
    r->pilotInputs.pitchInput = 4.0;
    dlg->FrameHost().RunAutoSequence();
    EXPECT_EQ(r->pilotInputs.pitchInput, 0.0);
    EXPECT_EQ(r->panels.gearLeverUp, 1);
    // An autopilot engaged holds the controls: the cruise mode once the holds have seen it.
    af.fdPitchOrderDegrees = 2.0;
    af.autopilot1Engaged = 1;
    dlg->FrameHost().RunAutoSequence();
    EXPECT_EQ(dlg->Probe().GetAutoMode(), D::kAutoClimb);
    EXPECT_EQ(r->pilotInputs.pitchInput, 0.0);
    const double climbThrottle = r->pilotInputs.throttleLever1;
    // Six climb steps so far, 6 x 0.5 = 3.0. The step that first meets the autopilot still flies
    // the climb.
    EXPECT_DOUBLE_EQ(climbThrottle, 3.0);
    // The climb itself hands over at the end of this step, so its throttles move once more. The
    // cruise's own work waits for the next step.
    dlg->FrameHost().RunAutoSequence();
    EXPECT_EQ(dlg->Probe().GetAutoMode(), D::kAutoCruise);
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, climbThrottle + 0.5);
    // The cruise runs once: the controls centred, one step toward 75.
    r->pilotInputs.pitchInput = 4.0;
    dlg->FrameHost().RunAutoSequence();
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, climbThrottle + 1.0);
    EXPECT_EQ(r->pilotInputs.pitchInput, 0.0);
    dlg->FrameHost().RunAutoSequence();
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, climbThrottle + 1.0);
}

// The cases are one flight in order: each starts in the mode the case before left, so they cannot
// be shuffled. The climb phase leaves mode 1 as it is, the approach becomes the landing once the
// wheels carry weight, and the done phase keeps the landing.
TEST_F(AutoSequencerTest, follows_the_fmgs_phases_and_lands_from_the_approach)
{
    ASSERT_NO_FATAL_FAILURE(ResetAtFirstStep());
    struct Case
    {
        int phase, onGround, mode;
    };
    const Case cases[] = {
        {CPhaseOfFlight::kFmgsClimb, 0, 1},    {CPhaseOfFlight::kFmgsCruise, 0, 5},
        {CPhaseOfFlight::kFmgsDescent, 0, 6},  {CPhaseOfFlight::kFmgsApproach, 0, 7},
        {CPhaseOfFlight::kFmgsApproach, 1, 8}, {CPhaseOfFlight::kFmgsDone, 1, 8},
        {CPhaseOfFlight::kFmgsGoAround, 0, 1},
    };
    // The mode before the step is kept to tell an entry from a stay. Approach on the ground goes
    // from 7 to 8 and centres the 3.0 to 0; the done phase stays at 8 and leaves 3.0 in place.
    int mode = dlg->Probe().GetAutoMode();
    for (const Case& c : cases) {
        r->autoflight.fmgsFlightPhase = c.phase;
        r->aircraftState.weightOnWheels1 = static_cast<std::uint8_t>(c.onGround);
        r->pilotInputs.pitchInput = 3.0;
        dlg->FrameHost().RunAutoSequence();
        EXPECT_EQ(dlg->Probe().GetAutoMode(), c.mode) << c.phase;
        // Modes 5 to 8 centre the controls once, on entry.
        EXPECT_EQ(r->pilotInputs.pitchInput, c.mode >= 5 && c.mode != mode ? 0.0 : 3.0) << c.phase;
        mode = c.mode;
    }
}

// A main dialog for the sequencer alone: records what the sequence asks of it.
class RecordingSequencerHost : public AutoSequencerHost
{
public:
    void EnablePowerOnGround() override { events.push_back("power"); }
    bool IsAutoTakeOffEnabled() override { return autoTakeOffEnabled; }
    // Not logged, so the tests that compare the whole event list do not have to account for the
    // button.
    void DisableAutoTakeOff() override { autoTakeOffEnabled = false; }
    bool IsThrottleOverride() override { return throttleOverride; }
    void ReleaseThrottleOverride() override
    {
        throttleOverride = false;
        events.push_back("override off");
    }
    int GetFlapLever() const override { return flaps; }
    void SetFlapLever(int position) override
    {
        flaps = position;
        events.push_back("flaps " + std::to_string(position));
    }
    void SetParkingBrake(bool on) override { events.push_back(on ? "brake on" : "brake off"); }
    void SetGearLever(bool up) override { events.push_back(up ? "gear up" : "gear down"); }
    void RetractSpeedBrake() override { events.push_back("speed brake in"); }
    bool GetDepartureRunway(DepartureRunway& out) override
    {
        out = runway;
        return hasRunway;
    }
    void ResetWeather() override { events.push_back("weather"); }
    // The caption is checked here for every box, and the text is copied into a string, so tests
    // need to compare only the text.
    void ShowMessage(const char* text, const char* caption) override
    {
        boxes.push_back(text);
        EXPECT_STREQ(caption, "CZidozizDlg::AircraftAtTakeoff");
    }

    // Looks through everything logged since the list was last cleared, whatever the order or the
    // number of times.
    bool Saw(const std::string& event) const
    {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    bool autoTakeOffEnabled = true;
    bool throttleOverride = false;
    int flaps = 0;
    bool hasRunway = true;
    DepartureRunway runway{53.35, -2.27, 235.0};
    std::vector<std::string> events;
    std::vector<std::string> boxes;
};

class AutoSequencerAloneTest : public ::testing::Test
{
protected:
    // Both speeds and a flight director are ready from the start, so a take-off is refused only
    // for what a test takes away.
    void SetUp() override
    {
        sequencer.SetHost(&host);
        sequencer.SetRecord(aircraft.Record());
        sequencer.SetSimManager(&manager);
        sequencer.Reset();
        aircraft->autoflight.v2 = 80.0;
        aircraft->autoflight.vr = 75.0;
        aircraft->autoflight.fd1On = 1;
    }

    // The take-off asked for and set up; the mode it ends in. A refused one is followed by the
    // step that sees mode 1 again.
    int TakeOff()
    {
        // The mode is read before the second step, so a refusal is what gets returned. That second
        // step runs the ground reset, and its events join the log behind those of the refused
        // set-up.
        sequencer.SetMode(AutoSequencer::kAutoTakeOff);
        sequencer.Run();
        const int mode = sequencer.GetMode();
        if (mode == AutoSequencer::kAutoReset) {
            sequencer.Run();
        }
        return mode;
    }

    // The order matters: the manager is built from the aircraft's record, and the sequencer, which
    // is given pointers to all the others, comes last and is destroyed first.
    ScriptedAircraft aircraft;
    SimManager manager{aircraft.Record()};
    RecordingSequencerHost host;
    AutoSequencer sequencer;
};

TEST_F(AutoSequencerAloneTest, does_nothing_without_a_record_or_a_host)
{
    sequencer.SetRecord(nullptr);
    sequencer.Run();
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(sequencer.GetMode(), AutoSequencer::kAutoReset);

    // This one has a record but no host. A reset would have written 288.13, so the 250 left in
    // place shows that nothing ran.
    AutoSequencer alone;
    alone.SetRecord(aircraft.Record());
    aircraft->aircraftState.staticAirTemperature = 250.0;
    alone.Run();
    EXPECT_DOUBLE_EQ(aircraft->aircraftState.staticAirTemperature, 250.0);
}

// In the air, at 3000 m and 150 m/s, entering mode 1 asks for power and nothing more.
TEST_F(AutoSequencerAloneTest, the_reset_in_the_air_leaves_the_aircraft_as_it_is)
{
    AircraftStateArea& a = aircraft->aircraftState;
    a.heightAboveTerrain = 3000.0;
    a.trueAirspeed = 150.0;
    a.staticAirTemperature = 250.0;
    sequencer.Run();
    EXPECT_EQ(sequencer.GetMode(), AutoSequencer::kAutoReset);
    EXPECT_EQ(host.events, std::vector<std::string>{"power"});
    EXPECT_DOUBLE_EQ(a.staticAirTemperature, 250.0);
    EXPECT_EQ(a.onGround, 0);

    // On the ground the same reset sets the aircraft up.
    a.heightAboveTerrain = 0.0;
    a.trueAirspeed = 0.0;
    // Mode 1 has already been seen, so without this call the next step would find no change and do
    // nothing.
    sequencer.Reset();
    host.events.clear();
    sequencer.Run();
    EXPECT_DOUBLE_EQ(a.staticAirTemperature, 288.13);
    EXPECT_EQ(host.events, (std::vector<std::string>{"power", "brake on", "gear down", "weather"}));
}

TEST_F(AutoSequencerAloneTest, a_reposition_refused_keeps_the_brake_on_and_shows_the_managers_reason)
{
    // Uses up the reset of the first step, so the events compared below start with the take-off.
    sequencer.Run();
    host.throttleOverride = true;
    host.runway.latitude = 95.0;
    const SimRequestArea before = aircraft->requests;
    host.events.clear();
    EXPECT_EQ(TakeOff(), AutoSequencer::kAutoReset);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_NE(host.boxes[0].find("Reposition refused: value out of range"), std::string::npos)
        << host.boxes[0];
    EXPECT_NE(host.boxes[0].find("latitude = 95 (-90 to 90)"), std::string::npos) << host.boxes[0];
    EXPECT_EQ(std::memcmp(&before, &aircraft->requests, sizeof before), 0);
    // The override and the speed brake are released before the checks; the flaps are set before
    // the reposition is asked for; the brake stays on.
    EXPECT_EQ(host.events, (std::vector<std::string>{"power", "override off", "speed brake in", "flaps 1",
                                                     "power", "brake on", "gear down", "weather"}));
    EXPECT_FALSE(host.throttleOverride);

    // Without a run-state manager there is nothing to reposition with: an empty box.
    sequencer.SetSimManager(nullptr);
    host.runway.latitude = 53.35;
    host.boxes.clear();
    EXPECT_EQ(TakeOff(), AutoSequencer::kAutoReset);
    EXPECT_EQ(host.boxes, std::vector<std::string>{""});
    // The log has not been cleared since the first attempt, so this covers both refusals. Only the
    // third attempt, with the manager back and a valid latitude, may release the brake.
    EXPECT_FALSE(host.Saw("brake off"));

    sequencer.SetSimManager(&manager);
    host.boxes.clear();
    EXPECT_EQ(TakeOff(), AutoSequencer::kAutoInitialClimb);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_TRUE(host.Saw("brake off"));
    EXPECT_EQ(aircraft->requests.onGroundReposition, 1);
}

TEST_F(AutoSequencerAloneTest, the_override_holds_the_levers_and_the_climb_until_it_is_released)
{
    sequencer.Run();
    ASSERT_EQ(TakeOff(), AutoSequencer::kAutoInitialClimb);
    // Set after the take-off set-up, which would have released it.
    host.throttleOverride = true;
    aircraft->pilotInputs.throttleLever1 = 40.0;
    aircraft->mcduFms.fmcClimb = 1;
    for (int n = 0; n < 10; ++n) {
        sequencer.Run();
    }
    EXPECT_EQ(sequencer.GetMode(), AutoSequencer::kAutoInitialClimb);
    EXPECT_DOUBLE_EQ(aircraft->pilotInputs.throttleLever1, 40.0);
    // The command moved on behind the override.
    EXPECT_DOUBLE_EQ(sequencer.GetControls().GetThrottleCommand(), 5.0);
    EXPECT_FALSE(host.autoTakeOffEnabled);

    // Past VR the initial climb leaves the throttles alone: the climb's command is the one step.
    aircraft->aircraftState.trueAirspeed = 76.0;
    host.throttleOverride = false;
    // On release the lever jumps from 40 to the command, 5.0 plus one step. It does not carry on
    // from where it was held.
    sequencer.Run();
    EXPECT_EQ(sequencer.GetMode(), AutoSequencer::kAutoClimb);
    EXPECT_DOUBLE_EQ(aircraft->pilotInputs.throttleLever1, 5.5);
}

} // namespace
