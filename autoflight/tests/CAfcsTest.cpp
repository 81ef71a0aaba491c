// The AFCS model on a whole record: engagement bytes and cells, the commanding channel with the AP swap
// and the dual-AP approach, the flight directors, the published modes and limits, the minimums and
// capability cells, the reversion alert, power loss, fits, the frozen record and the scenario section.
#include "AfcsRig.h"

#include "core/SettingsFileClass.h"
#include "core/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

using afcstest::AfcsRig;
using afcstest::kAirborneSteps;
using afcstest::kDt;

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
    EXPECT_EQ(rig.Cell(CAfcs::kApCell).attribute, 0x241);
    EXPECT_EQ(rig.Af().activePitchMode, 1);
    EXPECT_EQ(rig.Af().activeRollMode, 1);
    EXPECT_DOUBLE_EQ(rig.Af().apPitchCommand, rig.Channel(0).GetPitchCommand());
}

TEST(CAfcsTest, ap_2_pressed_in_cruise_swaps_to_ap_2_in_the_same_step)
{
    AfcsRig rig;
    rig.EngageAp1InCruise();
    rig.Step(700); // the AP 1 box has gone
    ASSERT_EQ(rig.Cell(CAfcs::kApCell).attribute, 0x41);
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

} // namespace
