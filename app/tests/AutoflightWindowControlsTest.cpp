// The autoflight worked through the main dialog's mouse events alone, as the help page tells a
// pilot: the wheel away from the pilot over a knob pushes it, toward the pilot pulls it. The
// first flight's Auto T/O from EGCC with its SID, and AP 2 pressed with AP 1 and APPR armed on
// the approach to EGLL, above the radio altimeter's range and within it.
#include "app/tests/TrainerFlightFixture.h"
#include "autoflight/CAfcs.h"
#include "core/Units.h"

namespace {

class AutoflightWindowControls : public TrainerFlight
{
protected:
    static constexpr int kAp1Button = 0, kAp2Button = 1, kAthrButton = 2, kApprButton = 4;
    static constexpr int kVertical = FmaBlock::kVerticalColumn, kLateral = FmaBlock::kLateralColumn,
                         kEngagement = FmaBlock::kEngagementColumn;

    // One wheel notch with the pointer on the knob's centre: away from the pilot pushes.
    void Wheel(const CBaseCockpitControl& knob, bool push)
    {
        const gdi::Rect s = knob.GetSize();
        dlg->OnMouseWheel(push ? 120 : -120, {knob.GetX() + s.right / 2, knob.GetY() + s.bottom / 2});
        RunToStep(Step() + 2 * kStepsPerFrame);
        RunSeconds(1.0);
    }
};

TEST_F(AutoflightWindowControls, the_knobs_pushed_on_the_ground_give_nav_managed_speed_and_clb_after_auto_t_o)
{
    const AircraftStateArea& a = r->aircraftState;
    const AutoflightInterfaceArea& af = r->autoflight;
    using M = CApMode;
    Phase("the flight EGCC-EGLL on the MCDU with the departure 05L LISTO1A");
    ASSERT_NO_FATAL_FAILURE(PrepareEgccEgllDeparture(true));
    ASSERT_NO_FATAL_FAILURE(SwitchFdOn());

    Phase("SPD, HDG and ALT pushed on the ground: managed speed, NAV and CLB armed");
    Wheel(Fcu().GetSpeedKnob(), true);
    Wheel(Fcu().GetHeadingKnob(), true);
    Wheel(Fcu().GetAltitudeKnob(false), true);
    EXPECT_EQ(af.managedSpeedSelected, 1);
    EXPECT_EQ(r->panels.fcuLamps.speedManaged, 1);
    EXPECT_EQ(af.armedRollMode, M::kRollNav) << FmaDump();
    EXPECT_EQ(af.armedPitchMode, M::kPitchVnav) << FmaDump();
    EXPECT_EQ(FmaText(kLateral, 1), "NAV") << FmaDump();
    EXPECT_EQ(FmaText(kVertical, 1), "CLB") << FmaDump();

    Phase("Auto T/O: on the runway NAV stays armed; airborne NAV flies the SID");
    ASSERT_NO_FATAL_FAILURE(PressAutoTakeOff());
    ASSERT_NO_FATAL_FAILURE(AwaitAutoTakeOffHold());
    EXPECT_EQ(af.armedRollMode, M::kRollNav) << FmaDump();
    ReleasePositionHold();
    ASSERT_TRUE(RunUntil([&] { return a.weightOnWheels1 == 0; }, 120.0));
    ASSERT_TRUE(RunUntil([&] { return af.activeRollMode == M::kRollNav; }, 30.0)) << FmaDump();
    EXPECT_EQ(FmaText(kLateral, 0), "NAV") << FmaDump();
    EXPECT_EQ(FmaText(kVertical, 0), "SRS") << FmaDump();
    ASSERT_TRUE(RunUntil([&] { return af.activePitchMode == M::kPitchVnav; }, 120.0)) << FmaDump();
    EXPECT_EQ(FmaText(kVertical, 0), "CLB") << FmaDump();
    EXPECT_EQ(af.managedSpeedSelected, 1);

    Phase("HDG pulled: HDG, and CLB without NAV becomes OP CLB; HDG and ALT pushed again: NAV and CLB");
    Wheel(Fcu().GetHeadingKnob(), false);
    EXPECT_EQ(af.activeRollMode, M::kRollHeading) << FmaDump();
    EXPECT_EQ(FmaText(kLateral, 0), "HDG") << FmaDump();
    EXPECT_EQ(FmaText(kVertical, 0), "OP CLB") << FmaDump();
    Wheel(Fcu().GetHeadingKnob(), true);
    ASSERT_TRUE(RunUntil([&] { return af.activeRollMode == M::kRollNav; }, 60.0)) << FmaDump();
    Wheel(Fcu().GetAltitudeKnob(false), true);
    EXPECT_EQ(af.activePitchMode, M::kPitchVnav) << FmaDump();
    EXPECT_EQ(FmaText(kVertical, 0), "CLB") << FmaDump();
    EXPECT_EQ(r->requests.crashFlag, 0);
}

// APPR armed and AP 2 pressed on the approach to EGLL: above the radio altimeter's range the
// radio altitude is not valid, the capability is CAT 1 and AP 2 takes over from AP 1; once the
// radio altimeter reads, AP 2 joins AP 1.
TEST_F(AutoflightWindowControls, ap_2_swaps_above_the_radio_altimeter_range_and_joins_ap_1_once_it_reads)
{
    const RunwayRecord runway = ShippedRunway("EGLL27L");
    const AutoflightInterfaceArea& af = r->autoflight;
    using M = CApMode;
    ASSERT_NO_FATAL_FAILURE(StartUpOnGroundPower());
    dlg->OnFlaps3();
    RunSeconds(20.0);
    // Trimmed on the centreline at the height and distance, AP 1 and the A/THR engaged, APPR armed.
    const auto approachWithAp1 = [&](double height, double distance) {
        ASSERT_NO_FATAL_FAILURE(TrimmedOnCentreline(runway, distance, runway.thresholdElevation + height,
                                                    157.0 * Units::kKnot));
        PressMcdu(Mcdu().GetPageKey(6));
        EnterOnMcdu("ILL", McduLsk(2));
        RunSeconds(2.0);
        ASSERT_EQ(af.ilsReceiving, 1) << McduDump();
        SetLevers(70.0);
        ClickPanel(Fcu().GetButton(kAthrButton));
        ClickPanel(Fcu().GetButton(kAp1Button));
        RunSeconds(1.0);
        ASSERT_EQ(af.autopilot1Engaged, 1) << FmaDump();
        ASSERT_EQ(af.athrEngaged, 1) << FmaDump();
        ClickPanel(Fcu().GetButton(kApprButton));
        RunSeconds(1.0);
        ASSERT_EQ(af.armedPitchMode, M::kPitchGlideSlope) << FmaDump();
        ASSERT_EQ(af.armedRollMode, M::kRollLoc) << FmaDump();
    };

    // 6000 ft above the runway, 20 NM out: the radio altitude is not valid.
    ASSERT_NO_FATAL_FAILURE(approachWithAp1(6000.0 * Units::kFoot, 20.0 * Units::kNm));
    ASSERT_GT(r->options.radioAltitude, 5000.0 * Units::kFoot);
    EXPECT_EQ(FmaText(FmaBlock::kCapabilityColumn, 0), "CAT 1") << FmaDump();
    ClickPanel(Fcu().GetButton(kAp2Button));
    RunSeconds(1.0);
    EXPECT_EQ(af.autopilot1Engaged, 0) << MessageLine();
    EXPECT_EQ(af.autopilot2Engaged, 1) << MessageLine();
    EXPECT_EQ(MessageLine(), "A/P swap to other side");
    EXPECT_EQ(FmaText(kEngagement, 0), "AP 2") << FmaDump();
    EXPECT_EQ(dlg->Probe().GetSystemsExecutive().GetAfcs()->GetCommandingChannel(), CAfcs::kApTwoCommands);

    // 2000 ft above the runway, 8 NM out, below the glide slope: the radio altimeter reads.
    ASSERT_NO_FATAL_FAILURE(approachWithAp1(2000.0 * Units::kFoot, 8.0 * Units::kNm));
    ASSERT_LT(r->options.radioAltitude, 5000.0 * Units::kFoot);
    ASSERT_GT(r->options.radioAltitude, 390.0 * Units::kFoot);
    EXPECT_EQ(FmaText(FmaBlock::kCapabilityColumn, 0), "CAT 3") << FmaDump();
    ClickPanel(Fcu().GetButton(kAp2Button));
    RunSeconds(1.0);
    EXPECT_EQ(af.autopilot1Engaged, 1) << MessageLine();
    EXPECT_EQ(af.autopilot2Engaged, 1) << MessageLine();
    EXPECT_NE(MessageLine(), "A/P swap to other side");
    EXPECT_EQ(FmaText(kEngagement, 0), "1 AP 2") << FmaDump();
    EXPECT_EQ(FmaText(FmaBlock::kCapabilityColumn, 1), "DUAL") << FmaDump();
    // AP 1 alone commands until the approach is captured.
    EXPECT_EQ(dlg->Probe().GetSystemsExecutive().GetAfcs()->GetCommandingChannel(), CAfcs::kApOneCommands);
}

} // namespace
