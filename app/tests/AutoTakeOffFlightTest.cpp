// Auto T/O in the running trainer on the fake clock: the plan EGCC-EGLL and the take-off speeds
// on the MCDU, the engines running, then the automatic sequencer puts the aircraft on the
// departure runway, runs it up to take-off thrust, rotates it after VR and climbs it until the
// FMC's climb byte hands over to the climb mode.
#include "app/DepartureRunway.h"
#include "app/tests/TrainerFlightFixture.h"
#include "core/Units.h"

namespace {

// Adds nothing to the shared fixture; GoogleTest takes the suite's name from the class.
class AutoTakeOffFlight : public TrainerFlight
{
};

// One flight in phases, each relying on the state the one before left. The preparations are
// wrapped so that a failed entry ends the test there and does not show up later as a bad take-off.
TEST_F(AutoTakeOffFlight, takes_off_and_climbs_on_the_automatic_sequence_from_the_departure_runway)
{
    const AircraftStateArea& a = r->aircraftState;
    const AutoflightInterfaceArea& af = r->autoflight;
    ASSERT_NO_FATAL_FAILURE(PowerUpAtEgcc());
    ASSERT_EQ(dlg->Probe().GetAutoMode(), CZidozizDlg::kAutoReset);

    Phase("INIT A: the company route EGCC_EGLL_001; the IRSs aligned and the engines started");
    ASSERT_NO_FATAL_FAILURE(EnterCompanyRouteEgccEgll());
    ASSERT_NO_FATAL_FAILURE(AlignIrsAndStartEngines());

    Phase("INIT B and PERF TAKE OFF: ZFW, block fuel and the speeds");
    ASSERT_NO_FATAL_FAILURE(EnterWeightsAndClearance());
    ASSERT_NO_FATAL_FAILURE(EnterTakeOffSpeeds());
    ASSERT_TRUE(dlg->IsControlEnabled(CZidozizDlg::IdAutoTakeOff));
    ASSERT_NO_FATAL_FAILURE(SwitchFdOn());

    Phase("Auto T/O: set up on the runway, then released from the position hold");
    DepartureRunway runway;
    ASSERT_TRUE(dlg->Probe().GetSystemsExecutive().GetDepartureRunway(runway, 0));
    std::vector<int> modes{dlg->Probe().GetAutoMode()};
    // Only changes are noted, so staying in a mode adds one entry. Modes are sampled between
    // frames, and one that came and went within a frame would be missed.
    const auto noteMode = [&] {
        if (dlg->Probe().GetAutoMode() != modes.back())
            modes.push_back(dlg->Probe().GetAutoMode());
    };
    dlg->OnAutoTakeOff();
    // Noted before any step runs, because the first step turns the take-off mode into the initial
    // climb and mode 2 would never be seen.
    noteMode();
    RunToStep(Step() + kStepsPerFrame);
    noteMode();
    ASSERT_TRUE(boxes.Empty()) << boxes.LastText();
    ASSERT_EQ(dlg->Probe().GetAutoMode(), CZidozizDlg::kAutoInitialClimb);
    // The weight follows from the entries made above, so the 210 t rule is applied to the actual
    // value.
    EXPECT_EQ(dlg->SequencerHost().GetFlapLever(), a.grossWeight > 210000.0 ? 2 : 1);
    ASSERT_NO_FATAL_FAILURE(AwaitAutoTakeOffHold());
    ReleasePositionHold();
    // A thousandth of a degree of latitude is about 111 m, so this shows that the aircraft is at
    // the runway, not how exactly it is lined up.
    EXPECT_NEAR(a.latitudeDegrees, runway.latitude, 1e-3);
    EXPECT_NEAR(a.longitudeDegrees, runway.longitude, 1e-3);
    ASSERT_EQ(a.weightOnWheels1, 1);
    EXPECT_DOUBLE_EQ(a.brakeCommand2, 0.0);
    EXPECT_FALSE(dlg->IsControlEnabled(CZidozizDlg::IdAutoTakeOff));

    Phase("the take-off run at TOGA, the rotation after VR, lift-off near V2");
    // Taken once the aircraft stands on the runway; heights further down are measured from here.
    const double field = a.altitude;
    double liftOffSpeed = 0.0, columnBeforeVr = 0.0;
    // The frame count, 120 s at 30 frames a second, keeps an aircraft that never lifts off from
    // looping for ever. The speed is overwritten each frame, so it ends as that of the first frame
    // off the ground.
    for (int n = 0; n < 120 * 30 && a.weightOnWheels1; ++n) {
        RunToStep(Step() + kStepsPerFrame);
        noteMode();
        // Keeps the largest column movement up to VR. It must be exactly 0, so one early touch of
        // the controls is enough to fail.
        if (a.trueAirspeed <= af.vr)
            columnBeforeVr = std::max(columnBeforeVr, std::fabs(r->pilotInputs.pitchInput));
        liftOffSpeed = r->aircraftState.calibratedAirspeed;
    }
    ASSERT_EQ(a.weightOnWheels1, 0) << a.trueAirspeed / Units::kKnot;
    std::printf("[ auto t/o ] lift-off at %.1f kt (V2 150), pitch %.1f\n", liftOffSpeed / Units::kKnot,
                a.pitchDegrees);
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, 100.0);
    EXPECT_EQ(columnBeforeVr, 0.0);
    EXPECT_GT(a.pitchDegrees, 5.0);
    EXPECT_NEAR(liftOffSpeed, 150.0 * Units::kKnot, 15.0 * Units::kKnot);

    Phase("the initial climb: gear up, then the climb mode above the thrust reduction");
    for (int n = 0; n < 180 * 30 && dlg->Probe().GetAutoMode() == CZidozizDlg::kAutoInitialClimb; ++n) {
        RunToStep(Step() + kStepsPerFrame);
        noteMode();
        ASSERT_EQ(r->requests.crashFlag, 0);
        // A touch of the wheels is tolerated just after lift-off, but not from 30 m up.
        if (a.altitude - field > 30.0) {
            ASSERT_EQ(a.weightOnWheels1, 0);
        }
    }
    std::printf("[ auto t/o ] climb mode at %.0f ft above the field, %.1f kt, pitch %.1f\n",
                (a.altitude - field) / Units::kFoot, a.calibratedAirspeed / Units::kKnot, a.pitchDegrees);
    EXPECT_EQ(r->panels.gearLeverUp, 1);
    EXPECT_EQ(r->mcduFms.fmcClimb, 1);
    ASSERT_EQ(dlg->Probe().GetAutoMode(), CZidozizDlg::kAutoClimb);
    const double reduction = a.altitude;
    RunSeconds(30.0);
    noteMode();
    EXPECT_GT(a.altitude, reduction + 300.0 * Units::kFoot);
    // From 100 to the climb's 78 is 44 steps of half a percent, long finished after 30 seconds, so
    // an exact value can be expected.
    EXPECT_DOUBLE_EQ(r->pilotInputs.throttleLever1, 78.0);
    EXPECT_EQ(r->requests.crashFlag, 0);

    Phase("250 kt selected on the FCU: the flaps up with the speed, then AP 1 gives the cruise mode");
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetSpeedKnob(), [&] { return int(FcuBlock().selectedSpeed); }, 250));
    // The flaps come up on true airspeed, so the loop waits for the lever and the speed is checked
    // afterwards.
    for (int n = 0; n < 180 * 30 && dlg->SequencerHost().GetFlapLever() != 0; ++n) {
        RunToStep(Step() + kStepsPerFrame);
        noteMode();
    }
    std::printf("[ auto t/o ] flaps up at %.1f kt true, %.0f ft\n", a.trueAirspeed / Units::kKnot,
                a.altitude / Units::kFoot);
    ASSERT_EQ(dlg->SequencerHost().GetFlapLever(), 0);
    EXPECT_GT(a.trueAirspeed, 210.0 * Units::kKnot);
    EXPECT_EQ(r->panels.flapLeverUp, 1);
    ClickPanel(Fcu().GetButton(0));
    RunSeconds(1.0);
    noteMode();
    EXPECT_EQ(af.autopilot1Engaged, 1) << MessageLine();
    EXPECT_EQ(dlg->Probe().GetAutoMode(), CZidozizDlg::kAutoCruise);
    EXPECT_EQ(r->requests.crashFlag, 0);
    std::string sequence;
    for (int mode : modes)
        sequence += std::to_string(mode) + " ";
    // Reset, take-off, initial climb, climb and cruise, each entered once and in this order. A
    // fall back to an earlier mode would add an entry and fail here.
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 4, 5})) << sequence;
}

// With the flight directors off and VR entered, Auto T/O flies the take-off without their orders:
// the rotation to 12 degrees after VR, then, above 35 m, wings level and a climb.
TEST_F(AutoTakeOffFlight, takes_off_and_climbs_wings_level_with_the_flight_directors_off)
{
    const AircraftStateArea& a = r->aircraftState;
    const AutoflightInterfaceArea& af = r->autoflight;
    ASSERT_NO_FATAL_FAILURE(PrepareEgccEgllDeparture(false));
    // Checked before the take-off, since with a director on the flight would follow its orders and
    // prove nothing about flying without them.
    ASSERT_EQ(af.fd1On, 0);
    ASSERT_EQ(af.fd2On, 0);

    ASSERT_NO_FATAL_FAILURE(PressAutoTakeOff());
    ASSERT_EQ(dlg->Probe().GetAutoMode(), CZidozizDlg::kAutoInitialClimb);
    ASSERT_NO_FATAL_FAILURE(AwaitAutoTakeOffHold());
    ReleasePositionHold();
    const double field = a.altitude;
    ASSERT_TRUE(RunUntil([&] { return a.weightOnWheels1 == 0 && a.weightOnWheels2 == 0; }, 120.0))
        << "still on the runway at " << a.trueAirspeed / Units::kKnot << " kt, VR " << af.vr / Units::kKnot;
    std::printf("[ auto t/o ] FDs off: lift-off at %.1f kt, pitch %.1f, VR published %.1f kt\n",
                a.calibratedAirspeed / Units::kKnot, a.pitchDegrees, af.vr / Units::kKnot);
    EXPECT_GT(a.calibratedAirspeed, 100.0 * Units::kKnot);

    // The 20 m on top of the 35 m give the aircraft time to settle from the rotation's 12 degrees
    // before its attitude is measured.
    ASSERT_TRUE(RunUntil([&] { return a.altitude - field > 35.0 + 20.0; }, 60.0));
    // The extremes start beyond any value expected, so the first frame replaces the pitch limits.
    double lowestPitch = 90.0, highestPitch = -90.0, largestBank = 0.0;
    const double start = a.altitude;
    for (int n = 0; n < 30 * 30; ++n) {
        RunToStep(Step() + kStepsPerFrame);
        ASSERT_EQ(r->requests.crashFlag, 0);
        lowestPitch = std::min(lowestPitch, a.pitchDegrees);
        highestPitch = std::max(highestPitch, a.pitchDegrees);
        largestBank = std::max(largestBank, std::fabs(a.bankDegrees));
    }
    std::printf("[ auto t/o ] FDs off, 30 s above 35 m: pitch %.1f .. %.1f, bank within %.1f, %.0f ft climbed\n",
                lowestPitch, highestPitch, largestBank, (a.altitude - start) / Units::kFoot);
    EXPECT_GT(a.altitude, start + 500.0 * Units::kFoot);
    // The band lies around the 10 degrees held without orders and leaves room for the change from
    // 12. The climb check asks for 500 ft in 30 s, a mean of 1000 ft a minute.
    EXPECT_GT(lowestPitch, 5.0);
    EXPECT_LT(highestPitch, 16.0);
    EXPECT_LT(largestBank, 3.0);
    EXPECT_EQ(r->panels.gearLeverUp, 1);
}

} // namespace
