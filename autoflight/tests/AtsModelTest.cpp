/*
 * Runs the complete autothrust model on a simulator record through AtsRig. A test writes inputs
 * into the record, advances the model with Step or StepSeconds at 30 steps a second, and reads the
 * outcome from the record, the FMA cells or the model's data block. Tests of the engaged state
 * begin with Engage, which waits out the OFF time after power-up and then presses the button. The
 * last test closes the loop by feeding the commanded lever rate back into a simple aircraft.
 */
#include "AtsTestRig.h"
#include "core/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace ats_test;
using D = AtsDataBlock;

// Id and name must both match, so an entry with the right id but another text does not count. The
// std::string makes the comparison one of contents, not of addresses.
bool InopListed(GenericSimSharedMemory& record)
{
    for (const InoperativeSystemEntry& e : record.systemStatus.inoperativeSystems.entries) {
        if (e.systemId == CAts::kInopId && std::string(e.name) == "A/THR")
            return true;
    }
    return false;
}

TEST(AtsModelTest, applies_the_gains_of_the_engine_type)
{
    // Types 0 and 2 differ from 1 and 3 in the N1 damping alone. 99 shows that an unlisted type
    // gets the gains of 1 and 3.
    const struct
    {
        int type;
        double n1Damping;
        double kerr;
        double kdmp;
        double kfwd;
        double fullRate;
    } cases[] = {
        {0, 0.11, 0.75, 7.0, 2.5, 5.0}, {2, 0.11, 0.75, 7.0, 2.5, 5.0},  {1, 0.35, 0.75, 7.0, 2.5, 5.0},
        {3, 0.35, 0.75, 7.0, 2.5, 5.0}, {99, 0.35, 0.75, 7.0, 2.5, 5.0}, {4, 1.0, 0.7, 8.5, 2.5, 10.0},
        {5, 1.0, 0.75, 5.0, 2.5, 5.0},  {6, 1.0, 0.75, 5.0, 2.5, 5.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        AtsRig rig;
        rig.R().options.engineType = c.type;
        rig.SetPower(false); // the gains apply in an unpowered step too
        rig.Step();
        // The damping gain and the full-thrust rate live in the model's block, the three speed
        // gains in the record's options, where other code can change them.
        EXPECT_EQ(rig.D().n1DampingGain, c.n1Damping);
        EXPECT_EQ(rig.D().fullThrustRate, c.fullRate);
        EXPECT_EQ(rig.R().options.athrSpeedErrorGain, c.kerr);
        EXPECT_EQ(rig.R().options.athrSpeedDampingGain, c.kdmp);
        EXPECT_EQ(rig.R().options.athrPitchFeedForwardGain, c.kfwd);
    }
}

TEST(AtsModelTest, a_new_engine_type_changes_the_gains_once_at_the_next_step)
{
    AtsRig rig;
    rig.Engage();
    // The zeroed record has engine type 0, whose error gain is 0.75.
    EXPECT_EQ(rig.R().options.athrSpeedErrorGain, 0.75);
    rig.R().options.engineType = 4;
    rig.Step();
    EXPECT_EQ(rig.R().options.athrSpeedErrorGain, 0.7);
    EXPECT_EQ(rig.D().fullThrustRate, 10.0);
    // Gains the model wrote are written again only on the next change of type.
    rig.R().options.athrSpeedErrorGain = 0.5;
    rig.Step();
    EXPECT_EQ(rig.R().options.athrSpeedErrorGain, 0.5);
}

TEST(AtsModelTest, the_inop_entry_shows_while_unpowered_or_unavailable)
{
    AtsRig rig;
    rig.SetPower(false);
    rig.Step();
    EXPECT_TRUE(InopListed(rig.R()));
    rig.SetPower(true);
    // One powered step removes the entry, although the 2 s of OFF have not passed.
    rig.Step();
    EXPECT_FALSE(InopListed(rig.R()));

    // The 15-second lock makes the A/THR unavailable at the next arming test.
    rig.PowerUp();
    rig.SetDisconnectSwitch(true);
    // 465 steps, half a second beyond the 15 s for which the switch has to be held.
    rig.StepSeconds(15.5);
    rig.SetDisconnectSwitch(false);
    rig.Step(2);
    EXPECT_TRUE(InopListed(rig.R()));
}

TEST(AtsModelTest, while_frozen_only_the_gains_and_the_inop_entry_are_updated)
{
    AtsRig rig;
    rig.Engage();
    const double rate = rig.A().athrLeverRate[0];
    rig.R().requests.frozen = 1;
    // Each of these inputs would change a running model: type 5 takes the damping gain from 7.0 to
    // 5.0, levers at 1.0 leave the active range, and the power loss would disengage the A/THR.
    rig.R().options.engineType = 5;
    rig.SetLevers(1.0, 1.0);
    rig.SetPower(false);
    rig.Step(10);
    EXPECT_EQ(rig.R().options.athrSpeedDampingGain, 5.0);
    EXPECT_TRUE(InopListed(rig.R()));
    EXPECT_EQ(rig.D().engagementState, D::kStateEngaged);
    EXPECT_EQ(rig.A().athrEngaged, 1);
    EXPECT_EQ(rig.A().athrLeverRate[0], rate);
    EXPECT_EQ(rig.A().leftThrustLeverDetent, D::kDetentActiveRange);
}

TEST(AtsModelTest, reports_lever_1_detent_changes_in_its_message_slot)
{
    AtsRig rig;
    // A reference into the record, so it shows the slot as it stands after each step.
    const MessageSlot& slot = rig.R().options.messageSlots[CAts::kMessageSlot];
    EXPECT_STREQ(slot.text, "Instansaited ATS Model KW-P-0001-02-7600");
    rig.SetLevers(0.0, 0.0);
    rig.PowerUp();
    // Power-up has already reported a detent, so later counts are taken relative to this one.
    const int count = slot.count;
    EXPECT_STREQ(slot.text, "Idle    ");

    rig.SetLevers(0.0, 50.0);
    rig.Step(5);
    EXPECT_EQ(slot.count, count);
    rig.SetLevers(50.0, 50.0);
    rig.Step(5);
    // Five steps at the new detent add one message: the slot is written on a change, not on every
    // step.
    EXPECT_EQ(slot.count, count + 1);
    EXPECT_STREQ(slot.source, "ATS TLA Detent ");
    EXPECT_STREQ(slot.text, "Active R");
}

TEST(AtsModelTest, the_mode_box_runs_ten_seconds_after_each_mode_change)
{
    AtsRig rig;
    rig.Engage();
    // 0x211 is 0x11 plus the box bit 0x200. The checks at 9.9 s and 10.1 s enclose the ten
    // seconds.
    EXPECT_EQ(rig.AthrCell(0).attribute, 0x211);
    rig.StepSeconds(9.9);
    EXPECT_EQ(rig.AthrCell(0).attribute, 0x211);
    rig.StepSeconds(0.2);
    EXPECT_EQ(rig.AthrCell(0).attribute, 0x11);
    rig.A().idleThrustMode = 1;
    rig.Step();
    EXPECT_STREQ(rig.AthrCell(0).text, "THR IDLE");
    EXPECT_EQ(rig.AthrCell(0).attribute, 0x211);
}

TEST(AtsModelTest, the_thrust_modes_drive_the_levers_at_their_rates)
{
    AtsRig rig;
    rig.Engage();
    rig.A().climbThrustMode = 1;
    rig.Step();
    EXPECT_EQ(rig.D().mode, D::kModeClimb);
    EXPECT_EQ(rig.A().athrLeverRate[0], 2.0);
    EXPECT_EQ(rig.A().athrTogaLock, 0);
    EXPECT_EQ(rig.A().athrAlphaFloor, 0);

    // NOT_ENGAGED keeps the command of the last step in which a law ran.
    rig.SetDisconnectSwitch(true);
    // The switch is held for a single step: enough to disconnect, far short of the 15 s that make
    // the A/THR unavailable.
    rig.Step();
    rig.SetDisconnectSwitch(false);
    rig.Step(5);
    EXPECT_EQ(rig.D().mode, D::kModeNotEngaged);
    // The rate alone therefore does not show that the A/THR is driving; a reader has to look at
    // athrEngaged too.
    EXPECT_EQ(rig.A().athrLeverRate[0], 2.0);
}

// A point-mass aircraft in level flight: the thrust-lever box integrates the rate into the levers,
// N1 follows the levers, and the speed follows the thrust less a drag that grows with speed.
TEST(AtsModelTest, speed_holds_the_fcu_speed_in_level_flight)
{
    AtsRig rig;
    double lever = 50.0;
    double cas = 240.0 * Units::kKnotLegacy;
    // lever and cas are captured by reference, so a second call continues the same flight. worst
    // starts at zero in each call and covers that call alone.
    const auto fly = [&](double seconds) {
        const int steps = static_cast<int>(seconds * kStepsPerSecond);
        double worst = 0.0;
        for (int i = 0; i < steps; ++i) {
            const double n1 = 20.0 + 0.75 * lever;
            rig.SetLevers(lever, lever);
            rig.SetEngines(n1, n1);
            rig.SetCas(cas / Units::kKnotLegacy);
            rig.Step();
            // The record can still hold a rate when the A/THR is not engaged, and that must not
            // move the levers.
            if (rig.A().athrEngaged)
                lever += rig.A().athrLeverRate[0] * kStep;
            const double thrust = 0.03 * n1;  // m/s2
            // 250 kt is about 128.6 m/s, a drag of 1.61; equal thrust needs N1 53.6, which is
            // lever 44.8.
            const double drag = 0.0125 * cas; // m/s2: in balance at 250 kt with the levers near 45
            cas += (thrust - drag) * kStep;
            worst = std::max(worst, std::fabs(cas / Units::kKnotLegacy - 250.0));
        }
        return worst;
    };
    // Engagement happens at the rig's 250 kt; the 240 kt start reaches the model with the first
    // step of fly.
    rig.Engage();
    ASSERT_EQ(rig.D().mode, D::kModeSpeed);
    // The result is dropped because it includes the initial error of 10 kt; the next two minutes
    // must stay within 3 kt.
    fly(60.0);
    EXPECT_NEAR(cas / Units::kKnotLegacy, 250.0, 3.0);
    EXPECT_LT(fly(120.0), 3.0);
    EXPECT_EQ(rig.D().mode, D::kModeSpeed);
}

} // namespace
