// The autothrust in the closed loop, flown end to end through the panels, the levers and the
// column: SPEED and MACH held on the FCU target, the thrust modes of the level changes, the thrust
// lock after an FCU disconnection, alpha floor and TOGA LK, and the disconnection lock of a held
// disconnect switch.
#include "app/tests/TrainerFlightFixture.h"
#include "autoflight/CAts.h"
#include "autoflight/autothrust/AtsDataBlock.h"
#include "core/Units.h"

namespace {

// Common ground for the autothrust flights. A test trims the aircraft in the air, engages the
// A/THR, in most flights has AP 1 hold a level, and then checks three separate sources: the mode
// of the A/THR computer, the text and attributes of the FMA, and the lever angle of the throttle
// box. The helpers use ASSERT macros, which return from the helper alone, so a call needs
// ASSERT_NO_FATAL_FAILURE around it to stop the test as well.
class AutoflightAutothrust : public TrainerFlight
{
protected:
    using D = AtsDataBlock;
    using M = CApMode;
    // Indices passed to Fcu().GetButton, so they must stay in step with the button order of the
    // FCU panel.
    static constexpr int kAp1Button = 0, kAthrButton = 2, kSpdMachButton = 6;
    static constexpr int kAthr = FmaBlock::kAutothrustColumn, kVertical = FmaBlock::kVerticalColumn,
                         kEngagement = FmaBlock::kEngagementColumn;
    // One bit of the attribute word, to be masked out: the 0x409 expected for "THR LCK" contains
    // it, since 0x409 & 0x400 = 0x400.
    static constexpr std::uint16_t kFlash = 0x0400; // FMA attribute: the flashing text

    // Read from the computer itself and not from the FMA, so a wrong mode can be told from a wrong
    // display.
    int AthrMode() const { return dlg->Probe().GetSystemsExecutive().GetAts()->GetMode(); }
    double CasKnots() const { return r->aircraftState.calibratedAirspeed / Units::kKnot; }
    // The angle the throttle box of the first engine puts out, which is not always what SetLevers
    // asked for: under THR LCK or TOGA LK it differs from the pilot's setting, and several checks
    // rest on that difference.
    double LeverAngle() const { return r->aircraftState.throttleBoxOut[0].leverAngle; }

    // The Power action, the IRSs aligned and the engines started; trimmed in the air at the
    // altitude and true airspeed on heading 090, gear up.
    void TrimmedInTheAir(double altitude, double tas)
    {
        // A reference into the shared area, so the altitude checked at the end is the current one,
        // while the latitude and longitude handed to the reposition are those of the place on the
        // ground.
        const AircraftStateArea& a = r->aircraftState;
        ASSERT_NO_FATAL_FAILURE(StartUpOnGroundPower());
        ASSERT_NO_FATAL_FAILURE(
            TrimmedReposition(altitude, tas, a.latitudeDegrees, a.longitudeDegrees, 90.0));
        dlg->OnGear();
        // Time for the gear to travel and the aircraft to settle. The check that follows allows 30
        // m of drift from the trimmed altitude.
        RunSeconds(15.0);
        ASSERT_NEAR(a.altitude, altitude, 30.0);
    }

    // The A/THR pushbutton with both levers at 70: ENGAGED in SPEED.
    void EngageAthrAt70()
    {
        // The levers come first because their position decides the mode at engagement: at 70 the
        // A/THR comes up in SPEED, while the alpha-floor flight engages with them at 0 and gets
        // THR IDLE.
        SetLevers(70.0);
        ClickPanel(Fcu().GetButton(kAthrButton));
        RunSeconds(2.0);
        ASSERT_EQ(r->autoflight.athrEngaged, 1) << FmaDump();
        ASSERT_EQ(FmaText(kAthr, 0), "SPEED") << FmaDump();
        ASSERT_EQ(FmaText(kEngagement, 2), "A/THR") << FmaDump();
    }

    // AP 1 engaged, then the FCU altitude set to the level (hundreds of feet) and the V/S knob
    // pushed: the autopilot captures and holds the level in ALT.
    void HoldLevelOnAp1(int hundredsOfFeet)
    {
        const AutoflightInterfaceArea& af = r->autoflight;
        ClickPanel(Fcu().GetButton(kAp1Button));
        RunSeconds(1.0);
        ASSERT_EQ(af.autopilot1Engaged, 1) << FmaDump();
        // The window counts hundreds of feet, so 100 stands for 10000 ft and 330 for FL330. The
        // target is set before the V/S knob is pushed, so that the level to capture is already
        // there.
        ASSERT_NO_FATAL_FAILURE(TurnKnob(
            Fcu().GetAltitudeKnob(true), [&] { return int(FcuBlock().selectedAltitude); }, hundredsOfFeet));
        PullKnob(Fcu().GetVerticalSpeedKnob(), false);
        // Capturing takes a varying time, so the mode is awaited for up to 60 s. Later speed
        // checks rely on ALT being active, as a climb or descent would trade height for speed.
        ASSERT_TRUE(RunUntil([&] { return af.activePitchMode == M::kPitchAltHold; }, 60.0))
            << af.activePitchMode << "\n"
            << FmaDump();
        std::printf("[ autothrust ] ALT at %.0f ft, %.1f kt\n", r->aircraftState.altitude / Units::kFoot,
                    CasKnots());
    }

    // The ALT knob pulled, again while the FCU block has not shown the pull: a pull between two of
    // the panel's updates is not seen.
    void PullAltitudeKnob()
    {
        // Latched by the frame hook, because the pulled state of the knob may have gone from the
        // FCU block again by the time PullKnob returns.
        bool seen = false;
        framePilot = [&] { seen = seen || FcuBlock().altKnob == 2; };
        int pulls = 0;
        for (; pulls < 3 && !seen; ++pulls) {
            PullKnob(Fcu().GetAltitudeKnob(Fcu().IsAltitude100Ft()));
        }
        // Cleared before the ASSERT, which may return at once: the hook holds a reference to the
        // local flag and must not outlive it. This also drops a hook set by the caller, so a test
        // that steers through framePilot cannot call this method while it does so.
        framePilot = nullptr;
        ASSERT_TRUE(seen);
        if (pulls > 1) {
            std::printf("[ autothrust ] the ALT knob pulled %d times before the FCU block showed it\n",
                        pulls);
        }
    }

    // The worst departure of the value from the target over the seconds.
    double WorstOver(double seconds, const std::function<double()>& error)
    {
        // The largest absolute error, sampled after each frame. Overshoot and undershoot count
        // alike, and a short excursion between two longer waits is not missed. The frame count is
        // rounded, so that a division landing just below a whole number does not lose a frame.
        double worst = 0.0;
        const int frames = static_cast<int>(std::lround(seconds / (kStep * kStepsPerFrame)));
        for (int n = 0; n < frames; ++n) {
            RunToStep(Step() + kStepsPerFrame);
            worst = std::max(worst, std::fabs(error()));
        }
        return worst;
    }
};

// One flight through three thrust modes in sequence: SPEED in level flight, THR CLB in the open
// climb, THR IDLE in the open descent. Each phase starts from the state the one before it left, so
// they cannot be reordered.
TEST_F(AutoflightAutothrust,
       speed_holds_the_fcu_speed_level_and_the_level_changes_command_climb_and_idle_thrust)
{
    const AircraftStateArea& a = r->aircraftState;
    const AutoflightInterfaceArea& af = r->autoflight;
    ASSERT_NO_FATAL_FAILURE(TrimmedInTheAir(kFl100, kTas250));
    ASSERT_NO_FATAL_FAILURE(EngageAthrAt70());
    ASSERT_NO_FATAL_FAILURE(HoldLevelOnAp1(100));

    Phase("280 kt selected: SPEED accelerates to it and holds it within 3 kt for 2 minutes");
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetSpeedKnob(), [&] { return int(FcuBlock().selectedSpeed); }, 280));
    // The acceleration is left out of the measurement; the worst error is taken over the 2 minutes
    // after this minute.
    RunSeconds(60.0);
    std::printf("[ autothrust ] SPEED 280: %.1f kt after 60 s, lever %.1f\n", CasKnots(), LeverAngle());
    const double worstSpeed = WorstOver(120.0, [&] { return CasKnots() - 280.0; });
    std::printf("[ autothrust ] SPEED 280: worst %.2f kt over 2 minutes\n", worstSpeed);
    EXPECT_LT(worstSpeed, 3.0);
    EXPECT_EQ(AthrMode(), D::kModeSpeed);
    EXPECT_EQ(FmaText(kAthr, 0), "SPEED") << FmaDump();
    EXPECT_EQ(af.activePitchMode, M::kPitchAltHold) << FmaDump();

    Phase("14000 ft, ALT pulled: OP CLB with THR CLB, the levers advanced at the climb rate");
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetAltitudeKnob(false), [&] { return int(FcuBlock().selectedAltitude); }, 140));
    ASSERT_NO_FATAL_FAILURE(PullAltitudeKnob());
    RunSeconds(2.0);
    EXPECT_EQ(FmaText(kVertical, 0), "OP CLB") << FmaDump();
    EXPECT_EQ(FmaText(kAthr, 0), "THR CLB") << FmaDump();
    EXPECT_EQ(AthrMode(), D::kModeClimb);
    // The sign gives the direction of lever travel: +2.0 advances in the climb, -2.0 retards in
    // the descent, and both engines must get the same rate.
    EXPECT_EQ(af.athrLeverRate[0], 2.0);
    EXPECT_EQ(af.athrLeverRate[1], 2.0);
    // Taken 2 s into the climb as the base for the check 30 s later, which asks for more than 20
    // of further travel.
    const double leverInClimb = LeverAngle();
    RunSeconds(30.0);
    EXPECT_GT(LeverAngle(), leverInClimb + 20.0);
    EXPECT_EQ(FmaText(kAthr, 0), "THR CLB") << FmaDump();
    // The velocity is positive downwards, so it is negated to give a climb rate in m/s.
    EXPECT_GT(-a.verticalVelocityDown, 5.0); // climbing faster than 1000 ft/min
    std::printf("[ autothrust ] THR CLB: lever %.1f, %.0f ft/min\n", LeverAngle(),
                -a.verticalVelocityDown / Units::kFoot * 60.0);

    Phase("8000 ft, ALT pulled: OP DES with THR IDLE, the levers retarded to idle");
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetAltitudeKnob(false), [&] { return int(FcuBlock().selectedAltitude); }, 80));
    ASSERT_NO_FATAL_FAILURE(PullAltitudeKnob());
    RunSeconds(2.0);
    EXPECT_EQ(FmaText(kVertical, 0), "OP DES") << FmaDump();
    EXPECT_EQ(FmaText(kAthr, 0), "THR IDLE") << FmaDump();
    EXPECT_EQ(AthrMode(), D::kModeIdle);
    EXPECT_EQ(af.athrLeverRate[0], -2.0);
    EXPECT_EQ(af.athrLeverRate[1], -2.0);
    // The idle end of the throttle box output is 2.0 and not 0. The small margin absorbs rounding
    // from the many lever steps on the way down.
    ASSERT_TRUE(RunUntil([&] { return LeverAngle() <= 2.0 + 1e-9; }, 60.0)) << LeverAngle();
    RunSeconds(20.0);
    std::printf("[ autothrust ] THR IDLE: lever %.1f, %.0f ft/min, %.1f kt\n", LeverAngle(),
                -a.verticalVelocityDown / Units::kFoot * 60.0, CasKnots());
    EXPECT_LT(-a.verticalVelocityDown, -5.0); // descending faster than 1000 ft/min
    EXPECT_EQ(FmaText(kAthr, 0), "THR IDLE") << FmaDump();
    EXPECT_EQ(FmaText(kVertical, 0), "OP DES") << FmaDump();
}

// The same closed loop on a Mach target. The flight starts at about Mach 0.76, below the target,
// so the A/THR has to accelerate before it can hold.
TEST_F(AutoflightAutothrust, mach_holds_0_78_at_fl330_selected_on_the_spd_mach_pushbutton)
{
    constexpr double kFl330 = 33000.0 * Units::kFoot;
    constexpr double kTasMach076 = 227.4; // m/s at FL330
    const AircraftStateArea& a = r->aircraftState;
    const AutoflightInterfaceArea& af = r->autoflight;
    ASSERT_NO_FATAL_FAILURE(TrimmedInTheAir(kFl330, kTasMach076));
    ASSERT_NO_FATAL_FAILURE(EngageAthrAt70());
    ASSERT_NO_FATAL_FAILURE(HoldLevelOnAp1(330));

    Phase("SPD/MACH: the window in Mach, 0.78 selected");
    // The switch to Mach must come before the knob is turned, since the same window then counts
    // thousandths of Mach: 780 means 0.780, which the FCU target check confirms.
    ClickPanel(Fcu().GetButton(kSpdMachButton));
    RunSeconds(1.0);
    ASSERT_TRUE(Fcu().IsMachSelected());
    std::printf("[ autothrust ] Mach window %d at Mach %.3f\n", int(FcuBlock().selectedSpeed), a.mach);
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetSpeedKnob(), [&] { return int(FcuBlock().selectedSpeed); }, 780));
    RunSeconds(1.0);
    EXPECT_NEAR(af.fcuMachTarget, 0.78, 1e-9);
    EXPECT_EQ(AthrMode(), D::kModeMach);
    EXPECT_EQ(FmaText(kAthr, 0), "MACH") << FmaDump();
    RunSeconds(90.0);
    std::printf("[ autothrust ] MACH 0.78: Mach %.4f after 90 s, lever %.1f\n", a.mach, LeverAngle());
    const double worstMach = WorstOver(120.0, [&] { return a.mach - 0.78; });
    std::printf("[ autothrust ] MACH 0.78: worst %.5f over 2 minutes\n", worstMach);
    // The band is Mach 0.775 to 0.785 in every frame of the 2 minutes.
    EXPECT_LT(worstMach, 0.005);
    EXPECT_EQ(FmaText(kAthr, 0), "MACH") << FmaDump();
    EXPECT_EQ(af.activePitchMode, M::kPitchAltHold) << FmaDump();
    EXPECT_NEAR(a.altitude, kFl330, 50.0 * Units::kFoot);
}

// Disconnecting on the FCU pushbutton freezes the thrust instead of handing it to the levers. The
// flight checks the frozen angle, the flashing message, and the lever movement that ends the lock.
TEST_F(AutoflightAutothrust, thr_lck_flashes_after_an_fcu_disconnection_with_the_levers_held_until_they_move)
{
    const AutoflightInterfaceArea& af = r->autoflight;
    ASSERT_NO_FATAL_FAILURE(TrimmedInTheAir(kFl100, kTas250));
    ASSERT_NO_FATAL_FAILURE(EngageAthrAt70());
    ASSERT_NO_FATAL_FAILURE(HoldLevelOnAp1(100));
    RunSeconds(20.0);
    ASSERT_EQ(AthrMode(), D::kModeSpeed);

    Phase("The A/THR pushbutton while engaged: THRUST_LOCK at the thrust of the moment");
    ClickPanel(Fcu().GetButton(kAthrButton));
    EXPECT_EQ(af.athrEngaged, 0);
    EXPECT_EQ(MessageLine(), "A/THR state changed to NOT ON : FCU button press");
    ASSERT_EQ(AthrMode(), D::kModeThrustLock) << FmaDump();
    EXPECT_EQ(af.athrMode12, 1);
    const double locked = LeverAngle();
    std::printf("[ autothrust ] THR LCK at lever %.2f, the pilot's at 70\n", locked);
    // A precondition of the test: if the locked angle were near 70, a lever that simply followed
    // the pilot would pass the checks below.
    ASSERT_GT(std::fabs(locked - 70.0), 5.0); // the lock is seen apart from the pilot's levers
    // "THR LCK" flashes on row 2 with the rate 0; the mode cell stays empty.
    int shown = 0, blank = 0;
    // 300 frames, each counted as shown or blank. Requiring more than 100 of both rules out a
    // steady text and a missing one.
    for (int n = 0; n < 10 * 30; ++n) {
        RunToStep(Step() + kStepsPerFrame);
        const std::string text = FmaText(kAthr, 2);
        if (text == "THR LCK") {
            ++shown;
            EXPECT_EQ(FmaAttribute(kAthr, 2), 0x409) << n;
        } else {
            ++blank;
            EXPECT_EQ(text, "  ") << n;
        }
        EXPECT_EQ(FmaText(kAthr, 0), "  ") << n;
        ASSERT_EQ(af.athrLeverRate[0], 0.0) << n;
        ASSERT_EQ(af.athrLeverRate[1], 0.0) << n;
        // Exact equality is intended: under the lock the angle must not move at all, not even by a
        // small drift.
        ASSERT_EQ(LeverAngle(), locked) << n;
    }
    std::printf("[ autothrust ] THR LCK shown in %d frames, blank in %d\n", shown, blank);
    EXPECT_GT(shown, 100);
    EXPECT_GT(blank, 100);
    EXPECT_EQ(FmaText(kEngagement, 2), "     ") << FmaDump();

    Phase("The levers moved by 0.8 in sum: still locked");
    // The movement is summed over both levers: 0.4 on each gives 0.8.
    SetLevers(70.4);
    RunSeconds(3.0);
    EXPECT_EQ(AthrMode(), D::kModeThrustLock);
    EXPECT_EQ(LeverAngle(), locked);

    Phase("By 2 in sum: the lock ends, the levers are the pilot's");
    // Measured from the original 70, 1.0 on each lever gives 2 in sum, enough to end the lock.
    SetLevers(71.0);
    RunSeconds(1.0);
    EXPECT_EQ(AthrMode(), D::kModeNotEngaged);
    EXPECT_EQ(af.athrMode12, 0);
    EXPECT_TRUE(RunUntil([&] { return FmaText(kAthr, 2) != "THR LCK"; }, 1.0));
    RunSeconds(3.0);
    EXPECT_EQ(FmaText(kAthr, 2), "  ") << FmaDump();
    EXPECT_EQ(LeverAngle(), 71.0);
}

// Alpha floor overrides idle levers with full thrust, then turns into TOGA LK, which lasts until
// the pilot disconnects. No autopilot is engaged; the frame hook does the flying.
TEST_F(AutoflightAutothrust,
       alpha_floor_gives_a_floor_at_once_then_toga_lk_from_4_s_after_it_until_the_disconnection)
{
    const AircraftStateArea& a = r->aircraftState;
    const AutoflightInterfaceArea& af = r->autoflight;
    PilotInputArea& pilot = r->pilotInputs;
    ASSERT_NO_FATAL_FAILURE(TrimmedInTheAir(kFl100, kTas250));
    const double level = a.altitude;

    Phase("Idle levers, the A/THR pushbutton: engaged in THR IDLE");
    // With the levers at idle before the engagement nothing restores the speed, so it decays until
    // alpha floor triggers.
    SetLevers(0.0);
    ClickPanel(Fcu().GetButton(kAthrButton));
    RunSeconds(2.0);
    ASSERT_EQ(af.athrEngaged, 1) << FmaDump();
    ASSERT_EQ(AthrMode(), D::kModeIdle) << FmaDump();
    EXPECT_EQ(FmaText(kAthr, 0), "THR IDLE") << FmaDump();

    Phase("The test pilot holds the level by hand while the speed decays");
    // The column towards a climb rate that closes on the level, the wheel holding the wings level.
    framePilot = [&] {
        // 40 m below the level asks for a climb of 0.05 * 40 = 2 m/s; from 100 m on the demand
        // stays at 5 m/s.
        const double climb = std::clamp(0.05 * (level - a.altitude), -5.0, 5.0);
        // Adding the downward velocity gives demanded minus actual climb. With 2 m/s wanted while
        // sinking at 1 m/s the error is 3, so the column input is 6.
        pilot.pitchInput = std::clamp(2.0 * (climb + a.verticalVelocityDown), -30.0, 30.0);
        // Opposes the bank, with the roll rate as damping: 5 degrees of bank at no rate gives an
        // input of -10.
        pilot.rollInput = std::clamp(-2.0 * a.eqmRollDegrees - 1.0 * a.eqmRollAngleRateDegrees, -45.0, 45.0);
    };
    // The flight controls' alpha-floor condition, as they send it to the A/THR.
    const auto belowAlphaProt = [&] { return a.slatRetractionInhibit != 0; };
    ASSERT_TRUE(RunUntil(belowAlphaProt, 240.0)) << CasKnots();
    std::printf("[ autothrust ] alpha floor at %.1f kt, alpha prot %.1f kt\n", CasKnots(),
                af.alphaProtSpeed / Units::kKnot);
    // The reaction is allowed 0.1 s, a few frames, between the flight controls raising the
    // condition and the A/THR taking the mode.
    ASSERT_TRUE(RunUntil([&] { return AthrMode() == D::kModeAlphaProt; }, 0.1)) << FmaDump();
    EXPECT_EQ(FmaText(kAthr, 0), "A FLOOR") << FmaDump();
    EXPECT_EQ(af.athrAlphaFloor, 1);
    EXPECT_EQ(af.athrEngaged, 1);
    RunSeconds(0.5);
    // Faster than the 2.0 of an ordinary climb.
    EXPECT_EQ(af.athrLeverRate[0], 5.0);
    EXPECT_EQ(FmaText(kAthr, 0), "A FLOOR") << FmaDump();

    Phase("The condition ends: A FLOOR for 4 s more, then TOGA LK");
    ASSERT_TRUE(RunUntil([&] { return !belowAlphaProt(); }, 60.0)) << CasKnots();
    std::printf("[ autothrust ] alpha floor ended at %.1f kt, lever %.1f\n", CasKnots(), LeverAngle());
    bool againBelow = false;
    // A copy of the hook, needed because the assignment below replaces it: the new hook calls the
    // copy to keep the aircraft flying and adds its own watch on the condition.
    const auto watch = framePilot;
    framePilot = [&] {
        watch();
        againBelow = againBelow || belowAlphaProt();
    };
    RunSeconds(3.8);
    // Had the condition come back, the 4 s would no longer run from the end seen above, and the
    // two mode checks around it would prove nothing.
    ASSERT_FALSE(againBelow);
    EXPECT_EQ(AthrMode(), D::kModeAlphaProt);
    EXPECT_EQ(FmaText(kAthr, 0), "A FLOOR") << FmaDump();
    // Brings the time since the end of the condition to 4.2 s. The checks at 3.8 s and 4.2 s
    // enclose the 4 s changeover.
    RunSeconds(0.4);
    EXPECT_EQ(AthrMode(), D::kModeTogaLockout);
    EXPECT_EQ(FmaText(kAthr, 0), "TOGA LK") << FmaDump();
    EXPECT_EQ(af.athrTogaLock, 1);
    EXPECT_EQ(af.athrAlphaFloor, 0);
    // TOGA LK flashes and holds the full thrust while the pilot leaves it.
    int flashing = 0;
    for (int n = 0; n < 20 * 30; ++n) {
        RunToStep(Step() + kStepsPerFrame);
        ASSERT_EQ(FmaText(kAthr, 0), "TOGA LK") << n;
        // Here the text stays in the cell and the flashing shows in the attribute bit, unlike THR
        // LCK, whose text itself comes and goes. Between 100 and 500 of the 600 frames means
        // neither steady nor never flashing.
        flashing += (FmaAttribute(kAthr, 0) & kFlash) != 0;
        ASSERT_EQ(af.athrEngaged, 1) << n;
    }
    EXPECT_GT(flashing, 100);
    EXPECT_LT(flashing, 500);
    // Full thrust although the pilot's levers are still at 0.
    EXPECT_EQ(LeverAngle(), 100.0);
    std::printf("[ autothrust ] TOGA LK: %.1f kt, lever %.1f\n", CasKnots(), LeverAngle());

    Phase("The disconnect switch on the levers: the thrust is the pilot's again");
    ASSERT_NO_FATAL_FAILURE(DisconnectAthrOnLevers());
    EXPECT_EQ(AthrMode(), D::kModeNotEngaged);
    EXPECT_EQ(af.athrTogaLock, 0);
    EXPECT_EQ(FmaText(kAthr, 0), " ") << FmaDump();
    RunSeconds(1.0);
    // The levers set to 0 give the idle end of 2.0, so the box follows the pilot again.
    EXPECT_EQ(LeverAngle(), 2.0);
    // The hook refers to locals of this test and must be gone before they are.
    framePilot = nullptr;
}

// Two holds of the switch on either side of the 15 s limit. After 14 s the FCU pushbutton engages
// the A/THR again; after 16 s it is refused.
TEST_F(AutoflightAutothrust, a_disconnect_switch_held_over_15_s_locks_the_athr_against_the_fcu_pushbutton)
{
    const AutoflightInterfaceArea& af = r->autoflight;
    std::uint8_t& button = r->pilotInputs.joystickButton2;
    ASSERT_NO_FATAL_FAILURE(TrimmedInTheAir(kFl100, kTas250));
    ASSERT_NO_FATAL_FAILURE(EngageAthrAt70());
    ASSERT_NO_FATAL_FAILURE(HoldLevelOnAp1(100));
    RunSeconds(20.0);
    // The pilot brings the levers to the thrust of the moment before taking it over.
    SetLevers(LeverAngle());

    Phase("Held 14 s: disconnected at once, no thrust lock, and no disconnection lock");
    // Written straight into the pilot's inputs so that the length of the hold is exact: 0.5 s and
    // 13.5 s make 14 s.
    button = 1;
    RunSeconds(0.5);
    EXPECT_EQ(af.athrEngaged, 0);
    EXPECT_EQ(AthrMode(), D::kModeNotEngaged);
    EXPECT_EQ(MessageLine(), "A/THR state changed to NOT ON  :  Thrust Lever switch press");
    RunSeconds(13.5);
    button = 0;
    RunSeconds(1.0);
    // Pressed after the release, as the proof that the shorter hold left no lock behind.
    ClickPanel(Fcu().GetButton(kAthrButton));
    RunSeconds(1.0);
    EXPECT_EQ(af.athrEngaged, 1) << FmaDump();
    EXPECT_EQ(MessageLine(), "A/THR state changed to ENGAGED");
    EXPECT_EQ(FmaText(kAthr, 0), "SPEED") << FmaDump();

    Phase("Held 16 s: the lock");
    button = 1;
    RunSeconds(16.0);
    button = 0;
    RunSeconds(1.0);
    ASSERT_EQ(af.athrEngaged, 0);
    EXPECT_EQ(MessageLine(), "A/THR state changed to NOT ON  :  Thrust Lever switch press");

    Phase("The pushbutton is refused: never engaged, not even for a step");
    bool everOn = false;
    // Installed before the click and latched, so that a brief engagement is still caught after the
    // 5 s, when the final state alone would no longer show it.
    framePilot = [&] { everOn = everOn || af.athrEngaged != 0 || af.athrOn != 0; };
    ClickPanel(Fcu().GetButton(kAthrButton));
    RunSeconds(5.0);
    framePilot = nullptr;
    EXPECT_FALSE(everOn);
    EXPECT_EQ(MessageLine(), "Not been 15 seconds since thrust lever disconect");
    EXPECT_EQ(r->panels.fcuLamps.athrLamp, 0);
    EXPECT_EQ(AthrMode(), D::kModeNotEngaged);
    EXPECT_EQ(FmaText(kEngagement, 2), "     ") << FmaDump();
}

} // namespace
