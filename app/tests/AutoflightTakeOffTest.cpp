// The take-off and the go-around flown end to end through the panels: the FD and SRS on the
// runway, the FD bar and then AP 1 on the SRS target after lift-off; a dual-AP ILS approach
// that ends without a go-around, and one that ends in a go-around.
#include "app/tests/FmaPicture.h"
#include "app/tests/TrainerFlightFixture.h"
#include "core/Units.h"

namespace {

class AutoflightTakeOff : public TrainerFlight
{
protected:
    static constexpr int kAthr = FmaBlock::kAutothrustColumn, kVertical = FmaBlock::kVerticalColumn,
                         kLateral = FmaBlock::kLateralColumn, kEngagement = FmaBlock::kEngagementColumn;

    // The Power action, the IRSs aligned, 200 t, the engines started and flaps 1+F.
    void PrepareForTakeOff()
    {
        AircraftStateArea& a = r->aircraftState;
        RunToStep(40);
        RunSeconds(5.0);
        for (int n = 0; n < 3; ++n) {
            r->panels.adirsSwitches[n] = 1;
        }
        dlg->OnAdiruAlign();
        ASSERT_TRUE(dlg->Probe().GetSimManager()->SetRequestValue(SimManager::kFuel,
                                                                  a.fuelOnBoard + 200000.0 - a.grossWeight));
        RunSeconds(45.0);
        ASSERT_EQ(r->options.irsAligning, 0);
        dlg->OnEnginesOn();
        RunSeconds(25.0);
        dlg->OnFlaps1();
        RunSeconds(15.0);
        // The FCU altitude at 10000 ft, as the pilot sets it before take-off.
        ASSERT_NO_FATAL_FAILURE(TurnKnob(
            Fcu().GetAltitudeKnob(false), [&] { return int(FcuBlock().selectedAltitude); }, 100));
    }

    // The take-off with the FD on: modes 0/0 on the runway, SRS at TOGA; airborne, the FD bar,
    // AP 1 refused in the first 5 s in the air and engaged after them, each flying the speed.
    // With `picture`, the FMA at TOGA is compared with its reference picture; with `pfdTarget`,
    // the speed target the PFD shows at TOGA and just after lift-off.
    void FlySrsTakeOff(double srsTarget, bool picture = false, int pfdTarget = -1)
    {
        const AutoflightInterfaceArea& af = r->autoflight;
        const AircraftStateArea& a = r->aircraftState;
        using M = CApMode;

        Phase("FD on, on the runway: no modes");
        ASSERT_NO_FATAL_FAILURE(SwitchFdOn());
        EXPECT_EQ(af.activePitchMode, M::kPitchNone) << FmaDump();
        EXPECT_EQ(af.activeRollMode, M::kRollNone) << FmaDump();
        EXPECT_EQ(FmaText(kVertical, 0), "") << FmaDump();
        EXPECT_EQ(FmaText(kLateral, 0), "") << FmaDump();
        EXPECT_EQ(FmaText(kEngagement, 1), "1 FD 2") << FmaDump();

        Phase("TOGA: SRS, its box, the rotation bar");
        dlg->SequencerHost().SetParkingBrake(false);
        SetLevers(100.0);
        RunSeconds(1.0);
        ASSERT_EQ(af.leftThrustLeverDetent, 5);
        ASSERT_EQ(af.activePitchMode, M::kPitchTakeOff) << FmaDump();
        EXPECT_EQ(FmaText(kVertical, 0), "SRS") << FmaDump();
        EXPECT_EQ(FmaAttribute(kVertical, 0), 0x11 | kFmaWhiteBox) << FmaDump();
        EXPECT_GT(r->displayOutputs.pfd[0].fdPitchCommand, 1.0);
        std::printf("[ take-off ] SRS at TOGA, FD pitch bar %.2f\n", r->displayOutputs.pfd[0].fdPitchCommand);
        // MAN TOGA in one white box across rows 0 and 1 of the A/THR column, A/THR armed.
        EXPECT_EQ(FmaText(kAthr, 0), "MAN") << FmaDump();
        EXPECT_EQ(FmaText(kAthr, 1), "TOGA") << FmaDump();
        EXPECT_NE(FmaAttribute(kAthr, 0) & Fma::kJoinedBox, 0) << FmaDump();
        EXPECT_NE(FmaAttribute(kAthr, 0) & Fma::kWhiteBox, 0) << FmaDump();
        EXPECT_EQ(FmaText(kEngagement, 2), "A/THR") << FmaDump();
        if (picture) {
            ExpectFmaMatchesReference(r->displayOutputs.fma[0], "fma_take_off_man_toga");
        }
        if (pfdTarget >= 0) {
            EXPECT_EQ(r->displayOutputs.pfd[0].speedTargetKt, pfdTarget);
        }

        ASSERT_NO_FATAL_FAILURE(TakeOffAtToga(145.0 * Units::kKnot));
        const std::uint32_t liftOff = Step();
        std::printf("[ take-off ] airborne at %.1f kt\n", Cas() / Units::kKnot);
        if (pfdTarget >= 0) {
            EXPECT_EQ(r->displayOutputs.pfd[0].speedTargetKt, pfdTarget);
        }

        Phase("AP 1 in the first 5 s in the air: refused");
        ClickPanel(Fcu().GetButton(0));
        EXPECT_EQ(af.autopilot1Engaged, 0) << ModelSeconds(Step() - liftOff) << " s in the air";

        Phase("The FD bar flown by hand for 60 s: the SRS speed");
        const double worstByHand = FlyFdBar(60.0, srsTarget);
        std::printf("[ take-off ] on the FD bar: %.1f kt (target %.1f), worst %.1f kt, %.0f ft up\n",
                    Cas() / Units::kKnot, srsTarget / Units::kKnot, worstByHand / Units::kKnot,
                    a.altitude / Units::kFoot);
        EXPECT_EQ(af.activePitchMode, M::kPitchTakeOff) << FmaDump();
        EXPECT_LT(worstByHand, 7.0 * Units::kKnot);
        EXPECT_NEAR(Cas(), srsTarget, 4.0 * Units::kKnot);

        Phase("AP 1 after 5 s in the air: SRS kept, the speed held");
        ClickPanel(Fcu().GetButton(0));
        RunSeconds(1.0);
        ASSERT_EQ(af.autopilot1Engaged, 1) << FmaDump();
        EXPECT_EQ(FmaText(kEngagement, 0), "AP 1") << FmaDump();
        EXPECT_EQ(af.activePitchMode, M::kPitchTakeOff) << FmaDump();
        const double altitudeAtEngagement = a.altitude;
        double worst = 0.0;
        RunSeconds(20.0);
        for (int n = 0; n < 40 * 30; ++n) {
            RunToStep(Step() + kStepsPerFrame);
            worst = std::max(worst, std::fabs(Cas() - srsTarget));
        }
        std::printf("[ take-off ] on AP 1: %.1f kt, worst %.1f kt, %.0f ft climbed, bank %.1f\n",
                    Cas() / Units::kKnot, worst / Units::kKnot,
                    (a.altitude - altitudeAtEngagement) / Units::kFoot, a.eqmRollDegrees);
        EXPECT_EQ(af.autopilot1Engaged, 1) << MessageLine();
        EXPECT_EQ(af.activePitchMode, M::kPitchTakeOff) << FmaDump();
        EXPECT_EQ(FmaText(kVertical, 0), "SRS") << FmaDump();
        EXPECT_LT(worst, 3.0 * Units::kKnot);
        EXPECT_GT(a.altitude - altitudeAtEngagement, 500.0 * Units::kFoot);
        EXPECT_EQ(r->requests.crashFlag, 0);
    }
};

// V2 150 kt on PERF TAKE OFF and the SPD knob pushed: managed speed, SRS on V2 + 10 kt.
TEST_F(AutoflightTakeOff, flies_srs_at_v2_plus_10_on_the_fd_bar_and_then_ap_1_with_managed_speed)
{
    const AutoflightInterfaceArea& af = r->autoflight;
    ASSERT_NO_FATAL_FAILURE(PrepareForTakeOff());
    ASSERT_NO_FATAL_FAILURE(EnterTakeOffSpeeds());
    PullKnob(Fcu().GetSpeedKnob(), false);
    RunSeconds(1.0);
    ASSERT_EQ(af.managedSpeedSelected, 1);
    // The PFD shows the managed take-off target, V2 sent in whole metres a second (77 m/s,
    // 149.7 kt) and cut to whole knots, while SRS flies V2 + 10 kt.
    FlySrsTakeOff(160.0 * Units::kKnot, true, 149);
}

// The same V2 with the speed knob left selected at 175 kt: SRS flies the selected speed.
TEST_F(AutoflightTakeOff, flies_srs_on_the_selected_speed_without_managed_speed)
{
    const AutoflightInterfaceArea& af = r->autoflight;
    ASSERT_NO_FATAL_FAILURE(PrepareForTakeOff());
    ASSERT_NO_FATAL_FAILURE(EnterTakeOffSpeeds());
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetSpeedKnob(), [&] { return int(FcuBlock().selectedSpeed); }, 175));
    RunSeconds(1.0);
    ASSERT_EQ(af.managedSpeedSelected, 0);
    FlySrsTakeOff(175.0 * Units::kKnot);
}

// The ILS of EGLL 27L with AP 1 and AP 2: APPR pressed a second time ends the dual approach and
// the right AP drops out; armed again with both APs, G/S and LOC captured, TOGA gives the
// go-around on SRS and GA TRK at the go-around speed, with both APs.
TEST_F(AutoflightTakeOff, drops_the_right_ap_when_a_dual_approach_ends_and_keeps_both_in_a_go_around_on_srs)
{
    const RunwayRecord runway = ShippedRunway("EGLL27L");
    const AutoflightInterfaceArea& af = r->autoflight;
    const AircraftStateArea& a = r->aircraftState;
    using M = CApMode;
    ASSERT_NO_FATAL_FAILURE(StartUpOnGroundPower());

    dlg->OnFlaps3();
    RunSeconds(20.0);
    Phase("On the centreline at 3000 ft, below the glide slope");
    // The trim carries the aircraft a little on along its heading: asked for 18 NM out, it is
    // released about 17 NM out.
    ASSERT_NO_FATAL_FAILURE(
        TrimmedOnCentreline(runway, 18.0 * Units::kNm, 3000.0 * Units::kFoot, 157.0 * Units::kKnot));
    const double out = GreatCircleDistance({a.longitudeDegrees, a.latitudeDegrees},
                                           {runway.thresholdLongitude, runway.thresholdLatitude}) /
                       Units::kNm;
    std::printf("[ go-around ] released %.1f NM out at %.0f ft, %.1f kt\n", out, a.altitude / Units::kFoot,
                Cas() / Units::kKnot);
    ASSERT_GT(out, 14.0);
    ASSERT_GT(a.longitudeDegrees, runway.thresholdLongitude);

    Phase("The ILS tuned on RADIO NAV by its ident");
    PressMcdu(Mcdu().GetPageKey(6));
    EnterOnMcdu("ILL", McduLsk(2));
    RunSeconds(2.0);
    ASSERT_EQ(af.ilsReceiving, 1) << McduDump();

    Phase("A/THR in SPEED at 150 kt, AP 1 in V/S and HDG on the ILS course");
    SetLevers(70.0);
    ClickPanel(Fcu().GetButton(2));
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetHeadingKnob(), [&] { return int(FcuBlock().selectedHeading); }, r->mcduFms.ilsCourse));
    ClickPanel(Fcu().GetButton(0));
    RunSeconds(1.0);
    ASSERT_EQ(af.autopilot1Engaged, 1) << FmaDump();
    ASSERT_EQ(af.athrEngaged, 1) << FmaDump();
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetSpeedKnob(), [&] { return int(FcuBlock().selectedSpeed); }, 150));
    PullKnob(Fcu().GetVerticalSpeedKnob(), false);
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetAltitudeKnob(false), [&] { return int(FcuBlock().selectedAltitude); }, 30));

    Phase("A dog-leg north of the centreline, then heading 240 to intercept it");
    const int course = r->mcduFms.ilsCourse;
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetHeadingKnob(), [&] { return int(FcuBlock().selectedHeading); }, course + 30));
    RunSeconds(60.0);
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetHeadingKnob(), [&] { return int(FcuBlock().selectedHeading); }, course - 30));
    RunSeconds(5.0);

    Phase("APPR and AP 2: both engaged; APPR again ends the dual approach");
    ClickPanel(Fcu().GetButton(4));
    RunSeconds(1.0);
    ASSERT_EQ(af.armedPitchMode, M::kPitchGlideSlope) << FmaDump();
    ASSERT_EQ(af.armedRollMode, M::kRollLoc) << FmaDump();
    ClickPanel(Fcu().GetButton(1));
    RunSeconds(1.0);
    ASSERT_EQ(af.autopilot1Engaged, 1) << MessageLine();
    ASSERT_EQ(af.autopilot2Engaged, 1) << MessageLine();
    EXPECT_EQ(FmaText(kEngagement, 0), "1 AP 2") << FmaDump();
    ClickPanel(Fcu().GetButton(4));
    RunSeconds(1.0);
    EXPECT_EQ(af.armedPitchMode, M::kPitchNone) << FmaDump();
    EXPECT_EQ(af.autopilot1Engaged, 1);
    EXPECT_EQ(af.autopilot2Engaged, 0);
    EXPECT_EQ(MessageLine(), "A/P disc. from end of Dual A/P mode");
    EXPECT_EQ(FmaText(kEngagement, 0), "AP 1") << FmaDump();
    std::printf("[ go-around ] APPR off: the right AP dropped out\n");

    Phase("Armed again, AP 2, LOC and G/S captured");
    ClickPanel(Fcu().GetButton(4));
    RunSeconds(1.0);
    ASSERT_EQ(af.armedPitchMode, M::kPitchGlideSlope) << FmaDump();
    ClickPanel(Fcu().GetButton(1));
    RunSeconds(1.0);
    ASSERT_EQ(af.autopilot2Engaged, 1) << MessageLine();
    ASSERT_TRUE(RunUntil(
        [&] { return af.activePitchMode == M::kPitchGlideSlope && af.activeRollMode == M::kRollLoc; }, 240.0))
        << FmaDump();
    // The go-around altitude, 10000 ft, set once on the glide slope.
    ASSERT_NO_FATAL_FAILURE(TurnKnob(
        Fcu().GetAltitudeKnob(false), [&] { return int(FcuBlock().selectedAltitude); }, 100));
    RunSeconds(10.0);
    std::printf("[ go-around ] G/S and LOC at %.0f ft, %.1f kt\n",
                (a.altitude - runway.thresholdElevation) / Units::kFoot, Cas() / Units::kKnot);
    ASSERT_EQ(af.autopilot1Engaged, 1);
    ASSERT_EQ(af.autopilot2Engaged, 1);
    ASSERT_GT(a.altitude - runway.thresholdElevation, 800.0 * Units::kFoot);

    Phase("TOGA: GO AROUND on SRS and GA TRK at the go-around speed");
    // The levers at TOGA take the A/THR from ENGAGED to ARMED: the go-around keeps both APs all
    // the same.
    const double vls = af.vlsDirect;
    ASSERT_GT(vls, 0.0);
    const double casAtToga = Cas();
    SetLevers(100.0);
    RunSeconds(1.0);
    const double goAroundSpeed = std::clamp(casAtToga, vls, vls + 25.0 * Units::kKnot);
    ASSERT_EQ(af.activePitchMode, M::kPitchGoAround) << FmaDump();
    EXPECT_EQ(af.activeRollMode, M::kRollGoAroundTrack) << FmaDump();
    EXPECT_EQ(FmaText(kVertical, 0), "SRS") << FmaDump();
    EXPECT_EQ(FmaText(kLateral, 0), "GA TRK") << FmaDump();
    EXPECT_EQ(FmaAttribute(kLateral, 0), 0x11 | kFmaWhiteBox) << FmaDump();
    EXPECT_EQ(af.autopilot1Engaged, 1) << MessageLine();
    EXPECT_EQ(af.autopilot2Engaged, 1) << MessageLine();
    EXPECT_EQ(FmaText(kEngagement, 0), "1 AP 2") << FmaDump();
    const double altitudeAtToga = a.altitude, headingAtToga = a.headingDegrees;
    double worst = 0.0, worstHeading = 0.0;
    RunSeconds(15.0);
    for (int n = 0; n < 30 * 30; ++n) {
        RunToStep(Step() + kStepsPerFrame);
        worst = std::max(worst, std::fabs(Cas() - goAroundSpeed));
        worstHeading = std::max(worstHeading, std::fabs(a.headingDegrees - headingAtToga));
    }
    std::printf("[ go-around ] %.1f kt (go-around speed %.1f, VLS %.1f), worst %.1f kt, %.0f ft climbed\n",
                Cas() / Units::kKnot, goAroundSpeed / Units::kKnot, vls / Units::kKnot, worst / Units::kKnot,
                (a.altitude - altitudeAtToga) / Units::kFoot);
    EXPECT_EQ(af.autopilot1Engaged, 1) << MessageLine();
    EXPECT_EQ(af.autopilot2Engaged, 1) << MessageLine();
    EXPECT_EQ(FmaText(kEngagement, 0), "1 AP 2") << FmaDump();
    EXPECT_EQ(af.activePitchMode, M::kPitchGoAround) << FmaDump();
    EXPECT_EQ(af.activeRollMode, M::kRollGoAroundTrack) << FmaDump();
    EXPECT_LT(worst, 5.0 * Units::kKnot);
    EXPECT_LT(worstHeading, 3.0);
    EXPECT_GT(a.altitude - altitudeAtToga, 1000.0 * Units::kFoot);
    EXPECT_EQ(r->requests.crashFlag, 0);
}

} // namespace
