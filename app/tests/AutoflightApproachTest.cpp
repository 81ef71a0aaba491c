// The ILS approach flown end to end through the real main dialog and systems executive on the
// fake clock: the ILS tuned on the RAD NAV page from the shipped runway data, LOC and G/S armed
// with APPR, both autopilots in a CAT 3 DUAL approach with both flight directors on, down to the
// flare, the touchdown and the roll-out on the runway.
#include "app/tests/FmaPicture.h"
#include "app/tests/TrainerFlightFixture.h"
#include "app/testsupport/FlightPhases.h"
#include "core/Units.h"

#include "autoflight/CAfcs.h"
#include "autoflight/CApMain.h"

namespace {

class AutoflightApproach : public TrainerFlight
{
protected:
    // The trim flies the aircraft on along its heading until it has converged: the reposition is
    // aimed short of the place by the last miss, until the trimmed aircraft ends within 0.2 NM.
    void TrimmedRepositionAt(double altitude, double speed, const GeoPoint& place, double heading)
    {
        GeoPoint aim = place;
        for (int n = 0; n < 4; ++n) {
            ASSERT_NO_FATAL_FAILURE(TrimmedReposition(altitude, speed, aim.latitude, aim.longitude, heading));
            const AircraftStateArea& a = r->aircraftState;
            const GeoPoint here{a.longitudeDegrees, a.latitudeDegrees};
            if (GreatCircleDistance(here, place) < 0.2 * Units::kNm)
                return;
            aim.latitude -= a.latitudeDegrees - place.latitude;
            aim.longitude -= a.longitudeDegrees - place.longitude;
        }
        FAIL() << "trimmed " << r->aircraftState.latitudeDegrees << " " << r->aircraftState.longitudeDegrees;
    }

    static constexpr int kAthr = FmaBlock::kAutothrustColumn, kVertical = FmaBlock::kVerticalColumn,
                         kLateral = FmaBlock::kLateralColumn, kCapability = FmaBlock::kCapabilityColumn,
                         kEngagement = FmaBlock::kEngagementColumn;

    // The approach's phases in their order.
    void FlyApproach()
    {
        FlyPhases(*this, {&AutoflightApproach::ToTheApproach, &AutoflightApproach::CaptureTheBeams,
                          &AutoflightApproach::LandOnTheBeams});
    }

    // Powered, DH 200 entered, flaps 3 and the gear down, trimmed on the approach with A/THR, AP 1
    // and both FDs, the ILS tuned.
    void ToTheApproach()
    {
        using M = CApMode;
        const AircraftStateArea& a = r->aircraftState;
        const AutoflightInterfaceArea& af = r->autoflight;
        const FcuLampBlock& lamps = r->panels.fcuLamps;
        Phase("The Power action, the IRSs aligned and the engines started");
        RunToStep(4);
        dlg->OnLButtonDown({600, 650});
        dlg->OnLButtonUp({600, 650});
        ASSERT_TRUE(RunUntil([&] { return r->mcduFms.mcduScreens[0].displayEnabled != 0; }, 10.0));
        RunSeconds(5.0);
        ASSERT_NO_FATAL_FAILURE(AlignIrsAndStartEngines());

        Phase("DH 200 on PERF APPR before departure, reached from PERF TAKE OFF by NEXT PHASE");
        PressMcdu(Mcdu().GetPageKey(2));
        for (int n = 0; n < 5 && McduTitle().find("APPR") == std::string::npos; ++n) {
            PressMcdu(McduLsk(11));
        }
        ASSERT_NE(McduTitle().find("APPR"), std::string::npos) << McduDump();
        EnterOnMcdu("200", McduLsk(8));
        RunSeconds(1.0);
        EXPECT_NEAR(r->mcduFms.dhEntry, 200.0 * Units::kFoot, 0.5) << McduDump();

        Phase("Flaps 3 and the gear down before the in-air trim");
        dlg->OnFlaps1();
        RunSeconds(1.0);
        dlg->OnFlaps2();
        RunSeconds(1.0);
        dlg->OnFlaps3();
        ASSERT_TRUE(
            RunUntil([&] { return a.flapLeft > 1.0 && std::fabs(a.flapLeft - a.selectedFlap) < 0.5; }, 90.0))
            << a.flapLeft << " " << a.selectedFlap;
        std::printf("[ approach ] flaps 3: flaps %.1f, slats %.1f degrees, E/WD code %d\n", a.flapLeft,
                    a.slatLeft, int(r->displayOutputs.ewd.flapLever));
        ASSERT_EQ(r->panels.gearLeverUp, 0);

        Phase("Trimmed 15 NM east and 2 NM north of the centreline, 3000 ft, heading 240");
        GeoPoint onCentreline{}, start{};
        ASSERT_TRUE(DestinationPoint({runway.thresholdLongitude, runway.thresholdLatitude},
                                     ReciprocalCourse(runway.heading), 15.0 * Units::kNm, onCentreline));
        ASSERT_TRUE(DestinationPoint(onCentreline, Wrap360(runway.heading + 90.0), 2.0 * Units::kNm, start));
        constexpr double kTas150 = 80.9; // m/s, 150 kt CAS at 3000 ft
        ASSERT_NO_FATAL_FAILURE(TrimmedRepositionAt(3000.0 * Units::kFoot, kTas150, start, 240.0));
        {
            double along = 0.0, across = 0.0;
            FromThreshold(runway, along, across);
            std::printf(
                "[ approach ] trimmed %.1f NM before the threshold, %.2f NM north, %.0f ft, %.0f kt\n",
                -along / Units::kNm, across / Units::kNm, a.altitude / Units::kFoot,
                a.calibratedAirspeed / Units::kKnot);
            EXPECT_NEAR(along, -15.0 * Units::kNm, 0.3 * Units::kNm);
            EXPECT_NEAR(across, 2.0 * Units::kNm, 0.3 * Units::kNm); // right of the westbound course
        }

        Phase("A/THR with the levers at 70: SPEED at 150 kt");
        SetLevers(70.0);
        ClickPanel(Fcu().GetButton(2));
        RunSeconds(1.0);
        ASSERT_EQ(af.athrEngaged, 1) << FmaDump();
        EXPECT_EQ(lamps.athrLamp, 1);
        EXPECT_EQ(FmaText(kAthr, 0), "SPEED") << FmaDump();

        Phase("AP 1: V/S and HDG, levelled on V/S 0 with heading 240 and 150 kt selected");
        ClickPanel(Fcu().GetButton(0));
        RunSeconds(1.0);
        ASSERT_EQ(af.autopilot1Engaged, 1) << FmaDump();
        EXPECT_EQ(lamps.ap1Lamp, 1);
        EXPECT_EQ(FmaText(kEngagement, 0), "AP 1") << FmaDump();
        PullKnob(Fcu().GetVerticalSpeedKnob(), false);
        ASSERT_NO_FATAL_FAILURE(TurnKnob(
            Fcu().GetHeadingKnob(), [&] { return int(FcuBlock().selectedHeading); }, 240));
        PullKnob(Fcu().GetHeadingKnob());
        ASSERT_NO_FATAL_FAILURE(TurnKnob(
            Fcu().GetSpeedKnob(), [&] { return int(FcuBlock().selectedSpeed); }, 150));
        // The missed-approach altitude, 6000 ft, above: no ALT armed on V/S 0.
        ASSERT_NO_FATAL_FAILURE(TurnKnob(
            Fcu().GetAltitudeKnob(false), [&] { return int(FcuBlock().selectedAltitude); }, 60));
        EXPECT_EQ(af.activePitchMode, M::kPitchVerticalSpeed) << FmaDump();
        EXPECT_EQ(af.activeRollMode, M::kRollHeading) << FmaDump();

        Phase("Both FDs on at the EFIS panel: \"1 FD 2\" boxed, AP 1 keeps its modes");
        ClickPanel(dlg->Probe().GetCockpitManager().GetEfisPanel().GetButton(EfisControlBlock::kFd));
        RunSeconds(1.0);
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(r->panels.efisControls[side].optionButtons[EfisControlBlock::kFd], 1) << side;
            EXPECT_EQ(r->mcduFms.efisLamps[side].fdLamp, 1) << side;
        }
        ASSERT_EQ(af.fd1On, 1);
        ASSERT_EQ(af.fd2On, 1);
        EXPECT_EQ(FmaText(kEngagement, 1), "1 FD 2") << FmaDump();
        EXPECT_NE(FmaAttribute(kEngagement, 1) & kFmaWhiteBox, 0) << FmaDump();
        EXPECT_EQ(af.activePitchMode, M::kPitchVerticalSpeed) << FmaDump();
        EXPECT_EQ(af.activeRollMode, M::kRollHeading) << FmaDump();

        Phase("The ILS of 27L tuned by its ident on the RAD NAV page: 09R's IBB shares 109.50");
        PressMcdu(Mcdu().GetPageKey(6));
        ASSERT_NE(McduTitle().find("RADIO NAV"), std::string::npos) << McduTitle();
        EnterOnMcdu("ILL", McduLsk(2));
        RunSeconds(2.0);
        EXPECT_EQ(McduLine(3).substr(0, 11), "ILL /109.50") << McduDump();
        EXPECT_EQ(r->mcduFms.ilsTunedByFrequency, 0); // the runway's ILS, not a bare frequency
        EXPECT_NEAR(af.ilsFrequency, 109.50, 1e-4);
        EXPECT_EQ(std::string(af.ilsIdent, strnlen(af.ilsIdent, sizeof af.ilsIdent)), "ILL");
        ASSERT_EQ(af.ilsReceiving, 1);
        std::printf("[ approach ] ILS %.2f course %u, LOC dev %.2f, G/S dev %.2f, DME %.1f NM\n",
                    af.ilsFrequency, unsigned(af.ilsCourse), af.ilsLocaliserDeviation, af.ilsGlideDeviation,
                    af.ilsDmeMetres / Units::kNm);
    }

    // APPR, AP 2, LOC and G/S captured with the mean of both channels commanding.
    void CaptureTheBeams()
    {
        using M = CApMode;
        const AircraftStateArea& a = r->aircraftState;
        const AutoflightInterfaceArea& af = r->autoflight;
        const FcuLampBlock& lamps = r->panels.fcuLamps;
        CAfcs& afcs = *dlg->Probe().GetSystemsExecutive().GetAfcs();
        Phase("APPR arms LOC and G/S; AP 2 then keeps both engaged");
        ClickPanel(Fcu().GetButton(4));
        RunSeconds(1.0);
        EXPECT_EQ(lamps.apprLamp, 1);
        EXPECT_EQ(af.armedRollMode, M::kRollLoc) << FmaDump();
        EXPECT_EQ(af.armedPitchMode, M::kPitchGlideSlope) << FmaDump();
        EXPECT_EQ(FmaText(kLateral, 1), "LOC") << FmaDump();
        EXPECT_EQ(FmaText(kVertical, 1), "G/S") << FmaDump();
        ClickPanel(Fcu().GetButton(1));
        RunSeconds(1.0);
        EXPECT_EQ(af.autopilot1Engaged, 1) << FmaDump();
        EXPECT_EQ(af.autopilot2Engaged, 1) << FmaDump();
        EXPECT_EQ(lamps.ap2Lamp, 1);
        EXPECT_EQ(FmaText(kEngagement, 0), "1 AP 2") << FmaDump();
        EXPECT_EQ(FmaText(kEngagement, 0, 1), "1 AP 2") << FmaDump(1);
        EXPECT_EQ(FmaText(kEngagement, 1, 1), "1 FD 2") << FmaDump(1);
        EXPECT_EQ(FmaText(kCapability, 0), "CAT 3") << FmaDump();
        EXPECT_EQ(FmaText(kCapability, 1), "DUAL") << FmaDump();
        EXPECT_EQ(FmaText(kCapability, 2), " DH@ 200") << FmaDump();
        EXPECT_NE(FmaAttribute(kCapability, 2) & 0x8000, 0) << FmaDump(); // the value in cyan
        // G/S only armed: AP 1 alone commands.
        EXPECT_EQ(afcs.GetCommandingChannel(), 0);

        Phase("LOC* then LOC");
        ASSERT_TRUE(RunUntil([&] { return af.activeRollMode == M::kRollLocCapture; }, 240.0)) << FmaDump();
        std::printf("[ approach ] LOC* at LOC dev %.2f, %.1f NM DME\n", af.ilsLocaliserDeviation,
                    af.ilsDmeMetres / Units::kNm);
        EXPECT_EQ(FmaText(kLateral, 0), "LOC *") << FmaDump();
        EXPECT_EQ(af.armedRollMode, 0);
        ASSERT_TRUE(RunUntil([&] { return af.activeRollMode == M::kRollLoc; }, 120.0)) << FmaDump();
        EXPECT_EQ(FmaText(kLateral, 0), "LOC") << FmaDump();

        Phase("G/S* then G/S, with the mean of both channels commanding from G/S* on");
        // Entered with no earlier law run, G/S* completes after its first step, inside one frame: the
        // channels' previous pitch mode shows where G/S came from.
        ASSERT_TRUE(RunUntil(
            [&] {
                return af.activePitchMode == M::kPitchGlideSlopeCapture ||
                       af.activePitchMode == M::kPitchGlideSlope;
            },
            300.0))
            << FmaDump();
        std::printf("[ approach ] G/S* at %.0f ft, G/S dev %.2f, %.1f NM DME\n", a.altitude / Units::kFoot,
                    af.ilsGlideDeviation, af.ilsDmeMetres / Units::kNm);
        if (af.activePitchMode == M::kPitchGlideSlopeCapture) {
            EXPECT_EQ(FmaText(kVertical, 0), "G/S *") << FmaDump();
        }
        EXPECT_EQ(FmaText(kVertical, 1), "") << FmaDump();
        EXPECT_NE(FmaAttribute(kVertical, 0) & kFmaWhiteBox, 0) << FmaDump();
        // Both channels in command: the commands are their mean (how far apart they are is printed).
        ASSERT_NO_FATAL_FAILURE(ExpectMeanCommands("G/S*"));
        for (int n = 0; n < 120 * 30 && af.activePitchMode != M::kPitchGlideSlope; ++n) {
            RunToStep(Step() + kStepsPerFrame);
            ASSERT_NO_FATAL_FAILURE(ExpectMeanCommands("G/S*"));
        }
        // The mode logic records the dispatch's change at its next step.
        RunToStep(Step() + kStepsPerFrame);
        ASSERT_NO_FATAL_FAILURE(ExpectMeanCommands("G/S"));
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(afcs.GetChannel(side).GetDataBlock().previousPitchMode, M::kPitchGlideSlopeCapture)
                << side;
        }
        ASSERT_EQ(af.activePitchMode, M::kPitchGlideSlope) << FmaDump();
        EXPECT_EQ(FmaText(kVertical, 0), "G/S") << FmaDump();
        EXPECT_EQ(FmaText(kCapability, 0), "CAT 3") << FmaDump();
        EXPECT_EQ(FmaText(kCapability, 1), "DUAL") << FmaDump();
    }

    // Down the beams to the touchdown and the roll-out in CAT 3 DUAL.
    void LandOnTheBeams()
    {
        using M = CApMode;
        const AircraftStateArea& a = r->aircraftState;
        const AutoflightInterfaceArea& af = r->autoflight;
        Phase("Down the glide slope to 1000 ft radio height: on the localiser and the glide slope");
        const double& height = r->options.radioAltitude;
        for (int n = 0; n < 600 * 30 && height > 1000.0 * Units::kFoot; ++n) {
            RunToStep(Step() + kStepsPerFrame);
            ASSERT_NO_FATAL_FAILURE(ExpectMeanCommands("G/S"));
        }
        std::printf(
            "[ approach ] 1000 ft RA: LOC dev %.3f, G/S dev %.3f, %.0f kt; channels apart by %.3g pitch, "
            "%.3g roll\n",
            af.ilsLocaliserDeviation, af.ilsGlideDeviation, a.calibratedAirspeed / Units::kKnot, pitchApart,
            rollApart);
        ASSERT_LE(height, 1000.0 * Units::kFoot);
        EXPECT_LT(std::fabs(af.ilsLocaliserDeviation), 0.1);
        EXPECT_LT(std::fabs(af.ilsGlideDeviation), 0.2);
        EXPECT_NEAR(a.calibratedAirspeed / Units::kKnot, 150.0, 5.0);
        EXPECT_EQ(FmaText(kAthr, 0), "SPEED") << FmaDump();
        // Both PFDs show the FD bars, near their centres while the APs fly the beams.
        for (int side = 0; side < 2; ++side) {
            const PfdOutputBlock& pfd = r->displayOutputs.pfd[side];
            std::printf("[ approach ] PFD %d: FD bars pitch %.2f, roll %.2f, display mode %d\n", side + 1,
                        pfd.fdPitchCommand, pfd.fdRollCommand, int(pfd.fdDisplayMode));
            EXPECT_NE(pfd.fdDisplayMode, 5) << side;
            EXPECT_LT(std::fabs(pfd.fdPitchCommand), 0.5) << side;
            EXPECT_LT(std::fabs(pfd.fdRollCommand), 0.5) << side;
        }
        // The FD box long gone; SPEED, G/S, LOC, CAT 3 DUAL with DH 200, 1 AP 2, 1 FD 2 and A/THR.
        EXPECT_EQ(FmaText(kEngagement, 1), "1 FD 2") << FmaDump();
        EXPECT_EQ(FmaAttribute(kEngagement, 1) & kFmaWhiteBox, 0) << FmaDump();
        EXPECT_EQ(FmaText(kEngagement, 2), "A/THR") << FmaDump();
        ExpectFmaMatchesReference(r->displayOutputs.fma[0], "fma_ils_approach_cat_3_dual");

        Phase("LAND below 400 ft, FLARE below 50 ft, THR IDLE below 20 ft");
        // Still the mean of both channels before every frame, down to the roll-out; the pilot's hand
        // takes the levers to idle once a main gear is on the ground.
        notMean = 0;
        framePilot = [&, this] {
            notMean += MeanCommands() ? 0 : 1;
            if (a.weightOnWheels1 || a.weightOnWheels2)
                SetLevers(0.0);
        };
        EXPECT_NE(CommonCell(), "LAND");
        ASSERT_TRUE(RunUntil([&] { return CommonCell() == "LAND"; }, 120.0)) << FmaDump();
        std::printf("[ approach ] LAND at %.0f ft RA\n", height / Units::kFoot);
        EXPECT_LT(height, 400.0 * Units::kFoot);
        EXPECT_GT(height, 390.0 * Units::kFoot);
        EXPECT_EQ(FmaText(kCapability, 0), "CAT 3") << FmaDump();
        EXPECT_EQ(FmaText(kCapability, 1), "DUAL") << FmaDump();
        ASSERT_TRUE(RunUntil([&] { return af.activePitchMode == M::kPitchFlare; }, 60.0)) << FmaDump();
        std::printf("[ approach ] FLARE at %.0f ft RA\n", height / Units::kFoot);
        EXPECT_LT(height, 50.0 * Units::kFoot);
        EXPECT_EQ(CommonCell(), "FLARE") << FmaDump();
        ASSERT_TRUE(RunUntil([&] { return FmaText(kAthr, 0) == "THR IDLE"; }, 30.0)) << FmaDump();
        std::printf("[ approach ] THR IDLE at %.1f ft RA\n", height / Units::kFoot);
        EXPECT_LT(height, 20.0 * Units::kFoot);

        Phase("Touchdown on the main gear, the levers to idle, then ROLL OUT on the runway");
        ASSERT_TRUE(RunUntil([&] { return a.weightOnWheels1 && a.weightOnWheels2; }, 30.0)) << height;
        double along = 0.0, across = 0.0;
        FromThreshold(runway, along, across);
        std::printf(
            "[ approach ] touchdown %.0f m past the threshold, %.1f m off the centreline, %.0f ft/min\n",
            along, across, -a.verticalVelocityDown * kFpmPerMps);
        EXPECT_GT(along, 0.0);
        EXPECT_LT(along, runway.length / 2.0);
        EXPECT_LT(std::fabs(across), 10.0);
        EXPECT_EQ(r->requests.crashFlag, 0);
        ASSERT_TRUE(RunUntil([&] { return CommonCell() == "ROLL OUT"; }, 5.0)) << FmaDump();
        EXPECT_EQ(FmaAttribute(kLateral, 0), 0) << FmaDump(); // LOC gives way to the common cell
        EXPECT_EQ(af.autopilot1Engaged, 1);
        EXPECT_EQ(af.autopilot2Engaged, 1);
        // A light bounce on the struts at most, then the wheels stay on the runway.
        double worstAcross = 0.0;
        int bounceFrames = 0;
        for (int n = 0; n < 10 * 30; ++n) {
            RunToStep(Step() + kStepsPerFrame);
            FromThreshold(runway, along, across);
            worstAcross = std::max(worstAcross, std::fabs(across));
            const bool onWheels = a.weightOnWheels1 && a.weightOnWheels2;
            bounceFrames += onWheels ? 0 : 1;
            if (n >= 5 * 30) {
                ASSERT_TRUE(onWheels) << n;
            }
        }
        std::printf(
            "[ approach ] rolling out %.0f m past the threshold at %.0f kt, at most %.1f m off, %.1f s "
            "bounced\n",
            along, a.eqmGroundSpeed / Units::kKnot, worstAcross, bounceFrames / 30.0);
        EXPECT_LT(worstAcross, 10.0);
        EXPECT_LE(bounceFrames, 30);
        EXPECT_LT(along, runway.length);
        EXPECT_EQ(CommonCell(), "ROLL OUT") << FmaDump();
        EXPECT_EQ(r->requests.crashFlag, 0);
        EXPECT_EQ(notMean, 0);
        framePilot = nullptr;
    }

    // Both channels in command and the commands their mean; notes how far apart they are.
    bool MeanCommands()
    {
        const AutoflightInterfaceArea& af = r->autoflight;
        CAfcs& afcs = *dlg->Probe().GetSystemsExecutive().GetAfcs();
        const CApMain& one = afcs.GetChannel(0);
        const CApMain& two = afcs.GetChannel(1);
        pitchApart = std::max(pitchApart, std::fabs(one.GetPitchCommand() - two.GetPitchCommand()));
        rollApart = std::max(rollApart, std::fabs(one.GetRollCommand() - two.GetRollCommand()));
        return afcs.GetCommandingChannel() == 2 &&
               af.apPitchCommand == (one.GetPitchCommand() + two.GetPitchCommand()) / 2.0 &&
               af.apRollCommand == (one.GetRollCommand() + two.GetRollCommand()) / 2.0;
    }
    void ExpectMeanCommands(const char* where)
    {
        const AutoflightInterfaceArea& af = r->autoflight;
        CAfcs& afcs = *dlg->Probe().GetSystemsExecutive().GetAfcs();
        ASSERT_TRUE(MeanCommands()) << where << ": channel " << afcs.GetCommandingChannel() << ", pitch "
                                    << af.apPitchCommand << " of " << afcs.GetChannel(0).GetPitchCommand()
                                    << " and " << afcs.GetChannel(1).GetPitchCommand() << "\n"
                                    << FmaDump();
    }

    RunwayRecord runway{};
    double pitchApart = 0.0, rollApart = 0.0;
    int notMean = 0;
};

// From 15 NM east of EGLL, 2 NM north of the extended centreline of 27L, at 3000 ft heading 240
// with flaps 3 and the gear down: both FDs on at the EFIS panel once AP 1 flies V/S and HDG, the
// ILS tuned by its ident on the RAD NAV page, APPR with AP 1 then AP 2, LOC and G/S captured and
// tracked in CAT 3 DUAL with the mean of both channels commanding, LAND, FLARE and THR IDLE at
// their heights, the touchdown and ROLL OUT on 27L.
TEST_F(AutoflightApproach, captures_the_ils_of_27l_at_egll_and_lands_in_cat_3_dual)
{
    // This flight paints every frame, so that the whole paint path runs under the sanitizers.
    dlg->paintEveryFrame = true;
    runway = ShippedRunway("EGLL27L");
    ASSERT_STREQ(runway.ilsIdent, "ILL");
    ASSERT_NEAR(runway.ilsFrequency, 109.50, 1e-9);
    FlyApproach();
}

} // namespace
