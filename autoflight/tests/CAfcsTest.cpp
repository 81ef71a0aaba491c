// The AFCS model on a whole record: engagement bytes and cells, the commanding channel with the AP swap
// and the dual-AP approach, the flight directors, the published modes and limits, the minimums and
// capability cells, the reversion alert, power loss, fits, the frozen record and the scenario section.
#include "AfcsRig.h"

#include "core/BusSignals.h"
#include "core/SettingsFileClass.h"
#include "core/record/ElectricalBusRecord.h"
#include "testsupport/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace {

using afcstest::AfcsRig;
using afcstest::kAirborneSteps;
using afcstest::kDt;

// A single AP in cruise: its channel commands alone, and the same text appears on both FMA sides.
TEST(CAfcsTest, ap_1_engages_in_cruise_and_commands)
{
    AfcsRig rig;
    rig.EngageAp1InCruise();
    EXPECT_EQ(rig.Af().autopilot1Engaged, 1);
    EXPECT_EQ(rig.Af().autopilot1Available, 1);
    EXPECT_EQ(rig.Af().autopilot2Engaged, 0);
    EXPECT_EQ(rig.afcs->GetCommandingChannel(), CAfcs::kApOneCommands);
    EXPECT_EQ(rig.Text(CAfcs::kApCell), "AP 1");
    EXPECT_EQ(rig.Text(CAfcs::kApCell, 1), "AP 1");
    // 0x241 is the cell's usual 0x41 plus the box bit 0x200, which marks a recent change.
    EXPECT_EQ(rig.Cell(CAfcs::kApCell).attribute, 0x241);
    EXPECT_EQ(rig.Af().activePitchMode, 1);
    EXPECT_EQ(rig.Af().activeRollMode, 1);
    // The published command is exactly channel 0's own, with no share from channel 1.
    EXPECT_DOUBLE_EQ(rig.Af().apPitchCommand, rig.Channel(0).GetPitchCommand());
}

TEST(CAfcsTest, ap_2_pressed_in_cruise_swaps_to_ap_2_in_the_same_step)
{
    AfcsRig rig;
    rig.EngageAp1InCruise();
    // Waiting the box out matters: the 0x241 checked after the swap can then come from nothing but
    // the swap.
    rig.Step(700); // the AP 1 box has gone
    ASSERT_EQ(rig.Cell(CAfcs::kApCell).attribute, 0x41);
    // The argument is a side index, so 1 means AP 2. Outside an approach the second AP replaces
    // the first instead of joining it.
    rig.PressAp(1);
    EXPECT_EQ(rig.Message(), "A/P swap to other side");
    EXPECT_EQ(rig.Af().autopilot1Engaged, 0);
    EXPECT_EQ(rig.Af().autopilot2Engaged, 1);
    EXPECT_EQ(rig.afcs->GetCommandingChannel(), CAfcs::kApTwoCommands);
    EXPECT_EQ(rig.Text(CAfcs::kApCell), "AP 2");
    EXPECT_EQ(rig.Text(CAfcs::kApCell, 1), "AP 2");
    EXPECT_EQ(rig.Cell(CAfcs::kApCell).attribute, 0x241);
    EXPECT_DOUBLE_EQ(rig.Af().apPitchCommand, rig.Channel(1).GetPitchCommand());
}

// The inoperative-systems entry of an id, or null.
const InoperativeSystemEntry* InopEntry(AfcsRig& rig, int id)
{
    // The result points into the record's own list, so a later step can change or clear the entry
    // behind it. Look the id up again after each Step instead of keeping the pointer.
    for (const InoperativeSystemEntry& e : rig.record->systemStatus.inoperativeSystems.entries)
        if (e.systemId == id)
            return &e;
    return nullptr;
}

TEST(CAfcsTest, the_fd_pushbuttons_light_the_lamps_and_box_the_fd_cell_for_10_s)
{
    AfcsRig rig;
    // Some steps with both FDs off first, so that the text seen later comes from the pushbuttons.
    rig.Step(5);
    EXPECT_EQ(rig.Text(CAfcs::kFdCell), "");
    rig.FdButtons(true);
    rig.Step();
    EXPECT_EQ(rig.Af().fd1On, 1);
    EXPECT_EQ(rig.Af().fd2On, 1);
    // Engagement bytes and lamps answer in the step that sees the pushbuttons; the FMA cell
    // follows one step later.
    EXPECT_EQ(rig.record->mcduFms.efisLamps[0].fdLamp, 1);
    EXPECT_EQ(rig.record->mcduFms.efisLamps[1].fdLamp, 1);
    // The cell takes the FD states of the previous step.
    EXPECT_EQ(rig.Text(CAfcs::kFdCell), "");
    // Counts the steps in which the box is shown. The loop runs well past the ten seconds, so a
    // box that never went out would fail the check below.
    int boxed = 0;
    for (int i = 0; i < 1200; ++i) {
        rig.Step();
        ASSERT_EQ(rig.Text(CAfcs::kFdCell), "1 FD 2");
        ASSERT_EQ(rig.Text(CAfcs::kFdCell, 1), "1 FD 2");
        boxed += (rig.Cell(CAfcs::kFdCell).attribute & CAfcs::kWhiteBox) != 0;
        // With the box bit masked out the attribute must not change, so the box is the one thing
        // that comes and goes.
        ASSERT_EQ(rig.Cell(CAfcs::kFdCell).attribute & ~CAfcs::kWhiteBox, CAfcs::kWhiteCentred);
    }
    // The tolerance of one and a half steps allows for the timer ending between two steps.
    EXPECT_NEAR(boxed * kDt, 10.0, 1.5 * kDt);
    // The bars of a powered channel in flight, with the modes of the first FD engagement.
    EXPECT_EQ(rig.Af().fdStatusFlags[0], 1);
    EXPECT_EQ(rig.Af().fdStatusFlags[1], 1);
    EXPECT_EQ(rig.Af().fdStatusFlags2[0], 1);
    // Each FD takes its bars from the channel of its own side: the first set from channel 0, the
    // second from channel 1.
    EXPECT_DOUBLE_EQ(rig.Af().fdPitchOrderDegrees, rig.Channel(0).GetFdPitchBar());
    EXPECT_DOUBLE_EQ(rig.Af().fdRollOrderDegrees2, rig.Channel(1).GetFdLateralBar());

    // FD 1 alone.
    rig.record->panels.efisControls[1].optionButtons[EfisControlBlock::kFd] = 0;
    // One step for the FD to go off and one more for the cell to show it.
    rig.Step(2);
    EXPECT_EQ(rig.Text(CAfcs::kFdCell), "1 FD -");
    EXPECT_EQ(rig.Af().fdStatusFlags2[0], 0);
    // An FD that is switched off publishes 0.0. That differs from an FD that is on without a
    // healthy channel, whose bars are set to 90.0.
    EXPECT_DOUBLE_EQ(rig.Af().fdPitchOrderDegrees2, 0.0);
    EXPECT_EQ(rig.record->mcduFms.efisLamps[1].fdLamp, 0);
    // An FD without power is off whatever its pushbutton.
    rig.record->aircraftState.electricalBuses[elecbus::Dc1].powered = 0;
    rig.Step(2);
    EXPECT_EQ(rig.Af().fd1On, 0);
    EXPECT_EQ(rig.Text(CAfcs::kFdCell), "");
}

TEST(CAfcsTest, the_pitch_limits_follow_the_published_pitch_mode)
{
    AfcsRig rig;
    rig.Step(2); // no AP and no FD: no modes
    EXPECT_EQ(rig.Af().activePitchMode, 0);
    // With no pitch mode the range is 12 to -8 degrees; V/S, mode 1, widens it to 20 to -15.
    EXPECT_DOUBLE_EQ(rig.Af().apPitchUpperLimit, 12.0);
    EXPECT_DOUBLE_EQ(rig.Af().apPitchLowerLimit, -8.0);
    rig.FdButtons(true);
    rig.Step(3); // V/S: published, then taken for the limits at the next step
    ASSERT_EQ(rig.Af().activePitchMode, 1);
    EXPECT_DOUBLE_EQ(rig.Af().apPitchUpperLimit, 20.0);
    EXPECT_DOUBLE_EQ(rig.Af().apPitchLowerLimit, -15.0);
}

TEST(CAfcsTest, the_minimums_cell_shows_mda_dh_or_no_dh_in_an_approach)
{
    // The entries are in metres and the cell shows feet. text is expected on both sides, attribute
    // is checked on the first.
    struct Case
    {
        const char* name;
        float mda;
        float dh;
        bool approach;
        const char* text;
        std::uint16_t attribute;
    };
    // 60.96 m is 200 ft and 150 m is 492.1 ft, shown as 492. When both are entered the MDA wins. A
    // shown minimum adds 0x8000 to the plain 0x41, and a value too large for the cell is held at
    // 99999.
    const Case cases[] = {
        {"DH of 200 ft", 0.0f, 60.96f, false, " DH@ 200", 0x8041},
        {"MDA before DH", 150.0f, 60.96f, false, " MDA @492", 0x8041},
        {"nothing entered in an approach", -1.0f, -1.0f, true, "NO DH", 0x41},
        {"an entry of 1 m counts as none", 1.0f, 1.0f, true, "NO DH", 0x41},
        {"nothing entered outside an approach", 0.0f, 0.0f, false, "", 0x41},
        {"an impossible MDA stays in the cell", 1e30f, -1.0f, false, " MDA @99999", 0x8041},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AfcsRig rig;
        rig.record->mcduFms.mdaEntry = c.mda;
        rig.record->mcduFms.dhEntry = c.dh;
        if (c.approach) {
            rig.SetIls();
            rig.FdButtons(true);
            rig.Step(3);
            rig.PressAppr();
            rig.Step(3);
            // Without this check a failed arming would look like a wrong cell: NO DH appears in an
            // approach, and outside one the cell stays empty.
            ASSERT_TRUE(rig.afcs->IsApproachActive());
        } else {
            rig.Step(2);
        }
        EXPECT_EQ(rig.Text(CAfcs::kMinimumsCell), c.text);
        EXPECT_EQ(rig.Text(CAfcs::kMinimumsCell, 1), c.text);
        EXPECT_EQ(rig.Cell(CAfcs::kMinimumsCell).attribute, c.attribute);
    }
}

// An ILS approach armed with the APPR pushbutton, AP 1 engaged, the A/THR engaged.
void ArmApproach(AfcsRig& rig)
{
    // The byte is written straight into the record, as the autothrust would leave it. Without it
    // the best capability in the air is CAT 2, so the tests that expect CAT 3 depend on it.
    rig.Af().athrEngaged = 1;
    rig.SetIls();
    rig.FdButtons(true);
    rig.EngageAp1InCruise();
    rig.PressAppr();
    rig.Step(3);
}

// Intercepting the localiser 20 degrees off its course, one degree off, above the glide slope.
void InterceptApproach(AfcsRig& rig)
{
    rig.PutInertial(bussignal::kTrack, 70.0);
    rig.PutInertial(bussignal::kYaw, 70.0);
    rig.Af().athrEngaged = 1;
    // With these deviations the glide slope stays armed and is not captured at once. A test that
    // wants the capture sets ilsGlideDeviation to zero afterwards.
    rig.SetIls(1.0, 1.0);
    rig.FdButtons(true);
    rig.EngageAp1InCruise();
    rig.PressAppr();
    rig.Step(3);
}

bool BothOnTheGlideSlope(AfcsRig& rig)
{
    // The channels run their own modes and need not capture in the same step, so one channel on
    // the glide slope is not enough.
    for (int side = 0; side < 2; ++side) {
        const int p = rig.Channel(side).GetActivePitchMode();
        // 7 is also the number found as the armed pitch mode before the capture. Accepting 6 as
        // well makes the result independent of which of the two a channel has reached.
        if (p != 6 && p != 7)
            return false;
    }
    return true;
}

TEST(CAfcsTest, two_aps_with_the_glide_slope_only_armed_stay_engaged_and_ap_1_commands)
{
    AfcsRig rig;
    InterceptApproach(rig);
    // In an approach the second AP joins the first; the same press in cruise swaps them.
    rig.PressAp(1);
    rig.Step(60);
    EXPECT_EQ(rig.Af().autopilot1Engaged, 1);
    EXPECT_EQ(rig.Af().autopilot2Engaged, 1);
    EXPECT_EQ(rig.Channel(0).GetArmedPitchMode(), 7);
    EXPECT_EQ(rig.Text(CAfcs::kApCell), "1 AP 2");
    EXPECT_EQ(rig.Text(CAfcs::kDualCell), "DUAL");
    EXPECT_EQ(rig.afcs->GetLandingCapability(), CAfcs::kCat3Dual);
    // Two engaged APs and a DUAL cell do not yet mean a shared command: until the glide slope is
    // active on both channels, AP 1's channel commands alone.
    EXPECT_EQ(rig.afcs->GetCommandingChannel(), CAfcs::kApOneCommands);
    EXPECT_DOUBLE_EQ(rig.Af().apPitchCommand, rig.Channel(0).GetPitchCommand());
}

TEST(CAfcsTest, a_dual_approach_commands_the_mean_and_ends_with_the_right_ap_out)
{
    AfcsRig rig;
    // With equal airspeeds both channels could give the same command, and the mean would then
    // equal either one. The check that p0 and p1 differ keeps this test meaningful.
    rig.SetTas(140.0, 150.0); // the two channels' glide-slope laws differ
    InterceptApproach(rig);
    rig.PressAp(1);
    // Puts the aircraft on the glide slope, so that both channels can capture it.
    rig.Af().ilsGlideDeviation = 0.0f;
    int steps = 0;
    // The counter bounds the wait: if the capture never comes, the loop ends after 1200 steps and
    // the assertion below fails instead of the test hanging.
    while (!BothOnTheGlideSlope(rig) && steps++ < 1200)
        rig.Step();
    // Two more steps let the commanding channel and the dual latch follow the captured modes.
    rig.Step(2);
    ASSERT_TRUE(BothOnTheGlideSlope(rig));
    EXPECT_EQ(rig.afcs->GetCommandingChannel(), CAfcs::kDualCommand);
    EXPECT_TRUE(rig.afcs->IsDualLatched());
    const double p0 = rig.Channel(0).GetPitchCommand();
    const double p1 = rig.Channel(1).GetPitchCommand();
    EXPECT_NE(p0, p1);
    // Both channel commands are read after the same step as the published one, so the mean can be
    // compared directly.
    EXPECT_DOUBLE_EQ(rig.Af().apPitchCommand, (p0 + p1) / 2.0);
    EXPECT_DOUBLE_EQ(rig.Af().apRollCommand,
                     (rig.Channel(0).GetRollCommand() + rig.Channel(1).GetRollCommand()) / 2.0);

    // One engine stops: CAT 3 at most, no more dual command; AP 1 takes over, AP 2 leaves next step.
    rig.record->aircraftState.engine2Running = 0;
    // The first step works out the lower capability, the second acts on it.
    rig.Step(2);
    EXPECT_EQ(rig.afcs->GetCommandingChannel(), CAfcs::kApOneCommands);
    EXPECT_FALSE(rig.afcs->IsDualLatched());
    EXPECT_DOUBLE_EQ(rig.Af().apPitchCommand, rig.Channel(0).GetPitchCommand());
    rig.Step();
    // AP 2 is the one to leave, and the message gives the loss of the dual mode as the cause, not
    // a pushbutton.
    EXPECT_EQ(rig.Af().autopilot2Engaged, 0);
    EXPECT_EQ(rig.Af().autopilot1Engaged, 1);
    EXPECT_EQ(rig.Message(), "A/P disc from Loss of dual A/P mode");
    EXPECT_EQ(rig.Text(CAfcs::kApCell), "AP 1");
}

TEST(CAfcsTest, the_capability_cells_follow_the_aircraft_state_in_an_approach)
{
    // degrade is applied once the approach is armed, so a row tests a loss during the approach and
    // not a start in a degraded state.
    struct Case
    {
        const char* name;
        std::function<void(AfcsRig&)> degrade;
        int capability;
        const char* row0;
        const char* row1;
    };
    // AP 1 alone is engaged here, so the second row reads SINGLE even while the capability is CAT
    // 3 DUAL; the DUAL text needs both APs. With index 2 out, green and blue remain and CAT 3 is
    // kept; with 1 and 2 out a single system remains and CAT 1 is left. A failed airspeed on
    // either side is enough for CAT 1.
    const Case cases[] = {
        {"everything up", [](AfcsRig&) {}, CAfcs::kCat3Dual, "CAT 3", "SINGLE"},
        {"one engine stopped", [](AfcsRig& r) { r.record->aircraftState.engine2Running = 0; }, CAfcs::kCat3,
         "CAT 3", "SINGLE"},
        {"A/THR off in the air", [](AfcsRig& r) { r.Af().athrEngaged = 0; }, CAfcs::kCat2, "CAT 2", ""},
        {"green and blue only",
         [](AfcsRig& r) { r.record->aircraftState.hydSystemStatus[2].pressureNormal = 0; }, CAfcs::kCat3,
         "CAT 3", "SINGLE"},
        {"one hydraulic system",
         [](AfcsRig& r) {
             r.record->aircraftState.hydSystemStatus[1].pressureNormal = 0;
             r.record->aircraftState.hydSystemStatus[2].pressureNormal = 0;
         },
         CAfcs::kCat1, "CAT 1", ""},
        {"airspeed failed on one side",
         [](AfcsRig& r) { r.record->displayOutputs.pfd[1].airspeedStatus = 4; }, CAfcs::kCat1, "CAT 1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each row, because a degradation is latched for the rest of an approach and
        // would hold down the rows after it.
        AfcsRig rig;
        ArmApproach(rig);
        c.degrade(rig);
        rig.Step(2); // computed after the cells: shown one step later
        EXPECT_EQ(rig.afcs->GetLandingCapability(), c.capability);
        EXPECT_EQ(rig.Text(CAfcs::kCapabilityCell), c.row0);
        EXPECT_EQ(rig.Text(CAfcs::kDualCell), c.row1);
        EXPECT_EQ(rig.Text(CAfcs::kCapabilityCell, 1), c.row0);
        // The option byte in the record is set for the full dual capability and for nothing less.
        EXPECT_EQ(rig.record->options.cat3DualCapability, c.capability == CAfcs::kCat3Dual);
    }
}

TEST(CAfcsTest, a_degradation_holds_the_capability_at_cat_3_for_the_rest_of_the_approach)
{
    AfcsRig rig;
    ArmApproach(rig);
    // Status 4 makes the airspeed count as failed, and 0 restores it below.
    rig.record->displayOutputs.pfd[0].airspeedStatus = 4;
    rig.Step(2);
    EXPECT_EQ(rig.afcs->GetLandingCapability(), CAfcs::kCat1);
    rig.record->displayOutputs.pfd[0].airspeedStatus = 0;
    rig.Step(2);
    EXPECT_TRUE(rig.afcs->IsDegradedLatched());
    // The fault has gone, yet the capability returns to CAT 3 and not to CAT 3 DUAL: the latch
    // caps it while the approach lasts.
    EXPECT_EQ(rig.afcs->GetLandingCapability(), CAfcs::kCat3);
    // Outside an approach the capability comes back and the latch clears.
    rig.PressAppr();
    rig.Step(3);
    ASSERT_FALSE(rig.afcs->IsApproachActive());
    EXPECT_FALSE(rig.afcs->IsDegradedLatched());
    EXPECT_EQ(rig.afcs->GetLandingCapability(), CAfcs::kCat3Dual);
    EXPECT_EQ(rig.Text(CAfcs::kCapabilityCell), "");
}

TEST(CAfcsTest, the_inoperative_list_names_the_lost_capability_and_the_unhealthy_ap)
{
    AfcsRig rig;
    rig.Step(2);
    // The list is checked without an approach: the capability is worked out all the time, but its
    // FMA cells stay empty until an approach is active.
    EXPECT_EQ(InopEntry(rig, CAfcs::kInopCat2), nullptr);
    EXPECT_EQ(InopEntry(rig, CAfcs::kInopCat3Dual), nullptr);
    rig.record->aircraftState.engine2Running = 0; // CAT 3
    rig.Step(2);
    ASSERT_NE(InopEntry(rig, CAfcs::kInopCat3Dual), nullptr);
    EXPECT_STREQ(InopEntry(rig, CAfcs::kInopCat3Dual)->name, "CAT 3 DUAL");
    rig.record->aircraftState.hydSystemStatus[1].pressureNormal = 0;
    rig.record->aircraftState.hydSystemStatus[2].pressureNormal = 0; // CAT 1
    rig.Step(2);
    // One lost capability is named at a time: at CAT 3 the entry is CAT 3 DUAL, and at CAT 1 it is
    // replaced by CAT 2.
    EXPECT_EQ(InopEntry(rig, CAfcs::kInopCat3Dual), nullptr);
    ASSERT_NE(InopEntry(rig, CAfcs::kInopCat2), nullptr);
    EXPECT_STREQ(InopEntry(rig, CAfcs::kInopCat2)->name, "CAT 2");
    // On the ground neither is listed.
    rig.record->aircraftState.weightOnWheels1 = 1;
    rig.Step(2);
    EXPECT_EQ(InopEntry(rig, CAfcs::kInopCat2), nullptr);

    // Channel 1 without power: "AP 2".
    rig.record->aircraftState.electricalBuses[elecbus::Dc2].powered = 0;
    rig.Step(2);
    const InoperativeSystemEntry* ap = InopEntry(rig, CAfcs::kInopAp);
    ASSERT_NE(ap, nullptr);
    EXPECT_STREQ(ap->name, "AP 2");
}

TEST(CAfcsTest, losing_the_last_ap_and_fd_raises_the_reversion_alert_for_10_steps)
{
    AfcsRig rig;
    // No FD is switched on in this test, so AP 1 is the last one left and its disconnection raises
    // the alert.
    rig.EngageAp1InCruise();
    rig.Step(5);
    EXPECT_EQ(rig.record->options.reversionAlert, 0);
    rig.PressAp(0);
    ASSERT_EQ(rig.Af().autopilot1Engaged, 0);
    // Starts from the present value and not from zero, so a step in which the alert is already up
    // after the press is counted too.
    int alerted = rig.record->options.reversionAlert;
    // Twenty steps, twice the expected length, also prove that the alert ends by itself.
    for (int i = 0; i < 20; ++i) {
        rig.Step();
        alerted += rig.record->options.reversionAlert;
    }
    EXPECT_EQ(alerted, 10);
}

TEST(CAfcsTest, a_channel_without_power_removes_its_bars_and_sends_no_ap_commands)
{
    AfcsRig rig;
    // The FDs are on so that the test can tell the loss of the channel from the loss of an FD.
    rig.FdButtons(true);
    rig.EngageAp1InCruise();
    ASSERT_EQ(rig.afcs->GetCommandingChannel(), CAfcs::kApOneCommands);
    rig.record->aircraftState.electricalBuses[elecbus::AcEss].powered = 0; // channel 0's load
    rig.Step();
    EXPECT_EQ(rig.Af().autopilot1Engaged, 0);
    // Channel 1 is still powered, but its AP was not engaged, so no channel takes over and the
    // three commands go to zero.
    EXPECT_EQ(rig.afcs->GetCommandingChannel(), CAfcs::kNoAp);
    EXPECT_DOUBLE_EQ(rig.Af().apPitchCommand, 0.0);
    EXPECT_DOUBLE_EQ(rig.Af().apRollCommand, 0.0);
    EXPECT_DOUBLE_EQ(rig.Af().apYawCommand, 0.0);
    // 90.0 removes the bars of an FD that is on but has no healthy channel behind it.
    EXPECT_DOUBLE_EQ(rig.Af().fdPitchOrderDegrees, 90.0); // FD 1 still powered: its bars removed
    EXPECT_DOUBLE_EQ(rig.Af().fdRollOrderDegrees, 90.0);
    EXPECT_EQ(rig.Af().fdStatusFlags[1], 0); // not healthy
    // Side 2 takes its health from channel 1 and is not affected.
    EXPECT_EQ(rig.Af().fdStatusFlags2[1], 1);
    // Marks a disconnection that the crew did not ask for, here the loss of power.
    EXPECT_EQ(rig.Af().apAbnormalDisconnect, 1);

    // The flag stays when power returns, until AP 1 engages again.
    rig.record->aircraftState.electricalBuses[elecbus::AcEss].powered = 1;
    // A long wait with power back shows that neither the power nor time clears the flag.
    rig.Step(100);
    EXPECT_EQ(rig.Af().apAbnormalDisconnect, 1);
    rig.PressAp(0);
    ASSERT_EQ(rig.Af().autopilot1Engaged, 1);
    // The flag is cleared in the step after the new engagement, not by the press itself.
    rig.Step();
    EXPECT_EQ(rig.Af().apAbnormalDisconnect, 0);
}

TEST(CAfcsTest, aircraft_types_outside_5_to_13_leave_the_fit_as_it_was)
{
    AfcsRig rig;
    // Type 11 selects the A320 fit, which the invalid types below have to leave alone.
    rig.afcs->SetAircraftType(11);
    EXPECT_TRUE(rig.afcs->IsA320Fit());
    EXPECT_EQ(rig.afcs->GetEfisLamps(0), &rig.record->a320Cockpit.efisLamps[0]);
    // 4 and 14 lie just outside the accepted range, -1 and 100 far outside. The rig is kept
    // through the loop, so an earlier invalid type could not be hidden by a fresh start.
    for (int type : {4, 14, -1, 100}) {
        SCOPED_TRACE(type);
        rig.afcs->SetAircraftType(type);
        EXPECT_TRUE(rig.afcs->IsA320Fit());
        // A change of fit would show in several places: the lamp block, the channels' fit flag,
        // their FCU panel and their yaw gains. The loop checks them together because a partial
        // change would leave the model and its channels on different fits.
        EXPECT_EQ(rig.afcs->GetEfisLamps(1), &rig.record->a320Cockpit.efisLamps[1]);
        EXPECT_TRUE(rig.Channel(0).GetDataBlock().a320Fit);
        EXPECT_EQ(rig.Channel(0).GetInterface().GetFcuPanel(), &rig.record->a320Cockpit.fcuInput);
        EXPECT_DOUBLE_EQ(rig.Channel(0).GetYawGainA(), -2.0);
    }
    // The A320 FD lamp follows the A320 EFIS panel.
    rig.record->systemDisplay.electricalBusesA320[7].powered = 1;
    rig.record->a320Cockpit.efisControls[0].optionButtons[EfisControlBlock::kFd] = 1;
    rig.Step();
    EXPECT_EQ(rig.record->a320Cockpit.efisLamps[0].fdLamp, 1);
    // The lamp of the other fit must stay dark: the A320 fit writes its own lamp block alone.
    EXPECT_EQ(rig.record->mcduFms.efisLamps[0].fdLamp, 0);

    // Types 5 and 6 have no EFIS panels: no FD.
    rig.afcs->SetAircraftType(5);
    EXPECT_FALSE(rig.afcs->IsA320Fit());
    // Callers have to expect null here, since these types have no lamp block.
    EXPECT_EQ(rig.afcs->GetEfisLamps(0), nullptr);
    rig.FdButtons(true);
    // The pushbutton bytes are set, but with no panel to read them from the FDs stay off.
    rig.Step(2);
    EXPECT_EQ(rig.Af().fd1On, 0);
    // An accepted type leaves the fit without panels again and brings both lamps and gains of the
    // new fit: -0.1 here against -2.0 on the A320.
    rig.afcs->SetAircraftType(8);
    EXPECT_EQ(rig.afcs->GetEfisLamps(0), &rig.record->mcduFms.efisLamps[0]);
    EXPECT_DOUBLE_EQ(rig.Channel(1).GetYawGainA(), -0.1);
}

TEST(CAfcsTest, the_models_frozen_byte_leaves_the_record_as_it_was)
{
    AfcsRig rig;
    rig.FdButtons(true);
    rig.EngageAp1InCruise();
    rig.record->requests.frozen = 1;
    // The copy is taken after the frozen byte is set, so that byte is equal in both when the two
    // are compared.
    const auto before = std::make_unique<GenericSimSharedMemory>(*rig.record);
    // A copy by value, so that it keeps the channel's state from before the frozen steps.
    const APDataBlock block0 = rig.Channel(0).GetDataBlock();
    rig.PressAp(0);
    // The button is held through the 30 steps, so a model that still read its inputs would change
    // its AP state.
    rig.record->panels.fcuInput.ap1Button = 1;
    rig.Step(30);
    rig.record->panels.fcuInput.ap1Button = 0;
    // The button byte is the test's own input and not an output of the model. It is cleared on
    // both sides so that the comparison sees what the model wrote and nothing else.
    before->panels.fcuInput.ap1Button = 0;
    EXPECT_EQ(std::memcmp(before.get(), rig.record.get(), sizeof(GenericSimSharedMemory)), 0);
    EXPECT_EQ(std::memcmp(&block0, &rig.Channel(0).GetDataBlock(), sizeof(APDataBlock)), 0);
    rig.record->requests.frozen = 0;
    // The presses made while frozen must not be acted on later: after the release AP 1 is still
    // engaged.
    rig.Step();
    EXPECT_EQ(rig.Af().autopilot1Engaged, 1);
}

// ---- Scenario section -----------------------------------------------------------------------------

int RequestFlags(AfcsRig& rig)
{
    // Adds five request bytes, so the sum is the number of windows requested as long as each byte
    // is 0 or 1.
    const FcuLampBlock& w = rig.Windows();
    return w.speedTargetGiven + w.headingTargetGiven + w.altitudeTargetGiven + w.fpaTargetGiven +
           w.vsTargetGiven;
}

TEST(CAfcsTest, save_writes_the_fcu_section_of_the_scenario)
{
    ScratchFolder folder;
    AfcsRig rig;
    rig.Af().fcuSpeedTarget = 250.0;
    rig.Af().fcuMachTarget = 0.0;
    rig.Af().fcuAltitude = 100.0;
    rig.Af().fcuSelectedHeading = 90.0;
    rig.Af().fcuVerticalSpeed = 0.0;
    rig.Af().fcuFlightPathAngle = 0.0;
    // Zero is written to the file as FPATRK = FALSE.
    rig.Af().trkFpaSelected = 0;
    const std::string path = folder.Path("scenario.ini");
    {
        // The writer lives in a scope of its own, so it is gone before the file is read back.
        SettingsFileClass file(path, SettingsFileClass::kWrite);
        EXPECT_TRUE(rig.afcs->SaveScenario(&file));
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // The whole text is compared, blanks included: the first four keys are padded with spaces and
    // the last three with tabs. A change of layout fails here even if the values are right.
    EXPECT_EQ(text.str(), "[FCU_DATA]\n"
                          "SPD     = 250.000000\n"
                          "MACH    = 0.000000\n"
                          "ALT     = 100.000000\n"
                          "HDG     = 90.000000\n"
                          "VS\t\t= 0.000000\n"
                          "FPA\t\t= 0.000000\n"
                          "FPATRK\t= FALSE\n");
    EXPECT_FALSE(rig.afcs->SaveScenario(nullptr));
}

TEST(CAfcsTest, load_requests_the_windows_and_holds_them_for_50_output_steps)
{
    ScratchFolder folder;
    AfcsRig rig;
    // The model raises window requests of its own after power-up; counted together with the loaded
    // ones they would spoil the numbers below.
    rig.Step(20); // the power-up requests are over
    ASSERT_EQ(RequestFlags(rig), 0);
    const std::string path =
        folder.Write("scenario.ini", "[FCU_DATA]\nSPD     = 180.000000\nMACH    = 0.000000\n"
                                     "ALT     = 350.000000\nHDG     = 270.000000\n"
                                     "VS\t\t= -1500.000000\nFPA\t\t= 0.000000\n"
                                     "FPATRK\t= FALSE\n");
    SettingsFileClass file(path, SettingsFileClass::kRead);
    EXPECT_TRUE(rig.afcs->RestoreScenario(&file));
    // Speed, altitude, heading and V/S make four. With FPATRK at FALSE the vertical speed is
    // requested and the flight path angle is not. The requests are up as soon as the call returns,
    // before any step.
    EXPECT_EQ(RequestFlags(rig), 4);
    EXPECT_FLOAT_EQ(rig.Windows().speedTarget, 180.0f);
    EXPECT_FLOAT_EQ(rig.Windows().altitudeTarget, 350.0f);
    EXPECT_FLOAT_EQ(rig.Windows().headingTarget, 270.0f);
    EXPECT_FLOAT_EQ(rig.Windows().vsTarget, -1500.0f);
    EXPECT_EQ(rig.Windows().fpaTargetGiven, 0);
    // Both channels hold the block for 50 output steps: the right one does not clear it earlier.
    int held = 0;
    for (int i = 0; i < 60; ++i) {
        rig.Step();
        // A step counts if all four requests are still up, so a single window cleared early would
        // lower the total.
        held += RequestFlags(rig) == 4;
    }
    // The loop runs for 60 steps, so it also sees the requests end.
    EXPECT_EQ(held, 50);
    EXPECT_EQ(RequestFlags(rig), 0);
}

TEST(CAfcsTest, load_of_a_file_without_the_section_or_that_cannot_be_opened_changes_nothing)
{
    ScratchFolder folder;
    // The section has another name and holds a SPD key, which must not be taken for the FCU speed.
    const std::string noSection = folder.Write("other.ini", "[AIRCAFT]\nSPD = 180\n");
    // The folder does not exist, so the file cannot be opened.
    const std::string missing = folder.Path("missing/none.ini");
    for (const std::string& path : {noSection, missing}) {
        SCOPED_TRACE(path);
        AfcsRig rig;
        rig.Step(20);
        // The counts are compared as well as the windows: a failed load must not start the 50-step
        // hold in either channel.
        const int count0 = rig.Channel(0).GetDataBlock().windowRequestCount;
        const int count1 = rig.Channel(1).GetDataBlock().windowRequestCount;
        // A copy by value; a reference would follow the record and the comparison could never
        // fail.
        const FcuLampBlock windows = rig.Windows();
        SettingsFileClass file(path, SettingsFileClass::kRead);
        EXPECT_FALSE(rig.afcs->RestoreScenario(&file));
        EXPECT_EQ(std::memcmp(&windows, &rig.Windows(), sizeof windows), 0);
        EXPECT_EQ(rig.Channel(0).GetDataBlock().windowRequestCount, count0);
        EXPECT_EQ(rig.Channel(1).GetDataBlock().windowRequestCount, count1);
    }
    AfcsRig rig;
    // A null file is refused with false, as it is when saving.
    EXPECT_FALSE(rig.afcs->RestoreScenario(nullptr));
}

} // namespace
