// The engagement logic of one channel on a data block of its own: engagement by the channel's own
// pushbutton (ground test, 5 s in the air, healthy inertial and baro data), the pushbutton toggle and the
// hand-over to the other side, the fourteen disconnection causes in their order with their texts and
// flags, dual-AP engagement and the right AP's exit at the end of a dual approach.
#include "autoflight/CApEngage.h"

#include "autoflight/APDataBlock.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kDt = 1.0 / 60.0;

struct Rig
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    APDataBlock block{};
    CApEngage engage;
    char area[CApBase::kMessageTextSize + 1] = {};

    Rig()
    {
        CApBase::SetMessageSink(area);
        block.deltaTime = kDt;
        block.inertialDataUsable = true;
        block.baroAltitudeAvailable = true;
        block.activePitchMode = 1;
        record->mcduFms.mdaEntry = -1.0f;
        record->mcduFms.dhEntry = -1.0f;
    }
    ~Rig() { CApBase::SetMessageSink(nullptr); }

    void Bind(int side)
    {
        engage.SetUp(&block, record.get(), side);
        engage.Initialise();
    }
    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            engage.Update();
    }
    bool& OwnPushbutton() { return engage.GetSide() == 0 ? block.ap1Pushbutton : block.ap2Pushbutton; }
    bool& OtherPushbutton() { return engage.GetSide() == 0 ? block.ap2Pushbutton : block.ap1Pushbutton; }
    void PressOwn()
    {
        OwnPushbutton() = true;
        Step();
        OwnPushbutton() = false;
    }
    // In the air for longer than the 5 s hold-off, then a press of the own pushbutton.
    void EngageInAir()
    {
        block.onGround = false;
        Step(310);
        PressOwn();
        ASSERT_TRUE(block.apEngaged);
        Step();
        ASSERT_TRUE(block.apEngaged);
    }
    std::string Message() const { return area; }
    void ClearMessage() { std::memset(area, 0, sizeof area); }
    ApproachState& Approach(int side) { return record->autoflight.approachState[side]; }
    void AllPrimsOperating()
    {
        for (int i = 0; i < 3; ++i)
            record->aircraftState.flightComputers[i].state = CApEngage::kOperatingState;
    }
};

struct CApEngageTest : ::testing::Test, Rig
{
};

TEST_F(CApEngageTest, engages_on_the_ground_only_while_no_engine_is_above_18_percent)
{
    Bind(0);
    block.onGround = true;
    block.engineN1State = 1;
    Step();
    EXPECT_FALSE(block.apAvailable);
    PressOwn();
    EXPECT_FALSE(block.apEngaged);

    block.engineN1State = 0;
    Step();
    EXPECT_TRUE(block.apAvailable);
    PressOwn();
    EXPECT_TRUE(block.apEngaged);

    // Take-off thrust on the ground with an engine running up disconnects it (cause 2).
    block.engineN1State = 2;
    block.takeOffThrust = true;
    Step();
    EXPECT_FALSE(block.apEngaged);
    EXPECT_EQ(Message(), "A/P disc for T/O thrust set on ground");
    EXPECT_FALSE(engage.IsDisconnectWarning());
}

TEST_F(CApEngageTest, a_press_in_the_first_5_s_in_the_air_is_lost)
{
    Bind(0);
    block.onGround = true;
    block.engineN1State = 2;
    Step();
    block.onGround = false;
    Step(290); // 4.83 s airborne
    EXPECT_FALSE(block.apAvailable);
    OwnPushbutton() = true;
    Step(20); // held across the 5 s mark: the edge came too early
    EXPECT_TRUE(block.apAvailable);
    EXPECT_FALSE(block.apEngaged);
    OwnPushbutton() = false;
    Step();
    PressOwn();
    EXPECT_TRUE(block.apEngaged);
}

TEST_F(CApEngageTest, the_airborne_hold_off_counts_one_step_per_model_step)
{
    Bind(0);
    block.onGround = false;
    Step(300); // exactly 5 s of steps: the timer has not gone below 0
    EXPECT_NEAR(engage.GetAirborneTimer(), 0.0, 1e-9);
    PressOwn(); // the press step counts once, not twice
    EXPECT_NEAR(engage.GetAirborneTimer(), -kDt, 1e-9);
    EXPECT_TRUE(block.apEngaged);
}

TEST_F(CApEngageTest, unhealthy_inertial_or_baro_data_prevent_engagement)
{
    Bind(0);
    block.onGround = false;
    Step(310);
    block.baroAltitudeAvailable = false;
    EXPECT_FALSE(engage.IsHealthy());
    PressOwn();
    EXPECT_FALSE(block.apEngaged);
    EXPECT_TRUE(block.apAvailable); // available means only the ground and air conditions

    block.baroAltitudeAvailable = true;
    block.inertialDataUsable = false;
    PressOwn();
    EXPECT_FALSE(block.apEngaged);
}

TEST_F(CApEngageTest, the_own_pushbutton_toggles_unless_the_other_one_is_held)
{
    Bind(0);
    EngageInAir();
    // Own press with the other pushbutton held: no disconnection, and the warning is cleared.
    OtherPushbutton() = true;
    Step();
    PressOwn();
    EXPECT_TRUE(block.apEngaged);
    OtherPushbutton() = false;
    Step();
    EXPECT_TRUE(block.apEngaged);

    PressOwn();
    EXPECT_FALSE(block.apEngaged);
    EXPECT_EQ(Message(), "A/P disc. from FCU switch");
    EXPECT_TRUE(engage.IsDisconnectWarning());
    EXPECT_FALSE(engage.IsAbnormalDisconnect());

    // A held other pushbutton clears the warning.
    OtherPushbutton() = true;
    Step();
    EXPECT_FALSE(engage.IsDisconnectWarning());
}

// Each cause alone, the AP engaged at the previous step: whether it drops the AP, the text, the flags.
struct CauseCase
{
    const char* name;
    int side;
    std::function<void(Rig&)> apply;
    const char* text;
    bool warning;
    bool abnormal;
    bool postsWithApOff;
};

std::vector<CauseCase> Causes()
{
    return {
        {"stick override", 0, [](Rig& t) { t.record->aircraftState.stickOverride = 1; },
         "A/P disc for Joy Stick Position", true, true, true},
        {"take-off thrust on ground", 0,
         [](Rig& t) {
             t.block.onGround = true;
             t.block.engineN1State = 2;
             t.block.takeOffThrust = true;
         },
         "A/P disc for T/O thrust set on ground", false, false, false},
        {"minimums in FINAL APP", 0,
         [](Rig& t) {
             t.block.activePitchMode = 13;
             t.record->mcduFms.mdaEntry = 0.0f;
             t.record->mcduFms.dhEntry = 0.0f;
             t.block.radioAltitude = 100.0;
             t.block.radioAltitudeValid = true;
         },
         "A/P disc for Minimums in Non ILS approach", true, false, true},
        {"other pushbutton", 0, [](Rig& t) { t.OtherPushbutton() = true; }, "A/P swap to other side", false,
         false, false},
        {"own pushbutton", 0, [](Rig& t) { t.OwnPushbutton() = true; }, "A/P disc. from FCU switch", true,
         false, false},
        {"loss of dual", 0, [](Rig& t) { t.engage.RequestLossOfDual(); },
         "A/P disc from Loss of dual A/P mode", false, false, true},
        {"internal failure", 0, [](Rig& t) { t.block.inertialDataUsable = false; },
         "A/P disc. from internal failure", true, true, false},
        {"alpha floor", 0, [](Rig& t) { t.block.alphaFloor = true; },
         "A/P disc. from Alpha Floor being triggered", true, true, true},
        {"overspeed", 0, [](Rig& t) { t.block.overspeed = true; }, "A/P disc. from VMO/MMO exceedance", true,
         true, true},
        {"manual trim", 0, [](Rig& t) { t.record->aircraftState.manualPitchTrimInUse = 1; },
         "A/P disc. for Manual Trim", true, true, true},
        {"bank above 45", 0, [](Rig& t) { t.block.bankAbove45 = true; }, "A/P disc. for bank > 45 deg", true,
         true, true},
        {"disconnect switch", 0, [](Rig& t) { t.record->pilotInputs.joystickButton1 = 1; },
         "A/P disc. from joy stick disconect switch", true, false, true},
        {"reposition", 0, [](Rig& t) { t.record->requests.repositionPending = 1; },
         "A/P disc. for Reposition/Reset sim function", false, false, true},
        {"end of dual approach", 1,
         [](Rig& t) {
             t.Approach(0).apEngaged = 1;
             t.Approach(1).apEngaged = 1;
         },
         "A/P disc. from end of Dual A/P mode", false, false, false},
    };
}

TEST_F(CApEngageTest, each_cause_drops_an_engaged_ap_with_its_text_and_flags)
{
    for (const CauseCase& c : Causes()) {
        SCOPED_TRACE(c.name);
        Rig t;
        t.Bind(c.side);
        t.EngageInAir();
        t.ClearMessage();
        c.apply(t);
        t.Step();
        EXPECT_FALSE(t.block.apEngaged);
        EXPECT_EQ(t.Message(), c.text);
        EXPECT_EQ(t.engage.IsDisconnectWarning(), c.warning);
        EXPECT_EQ(t.engage.IsAbnormalDisconnect(), c.abnormal);
    }
}

TEST_F(CApEngageTest, with_the_ap_off_only_the_unconditional_causes_post_and_no_flag_is_raised)
{
    for (const CauseCase& c : Causes()) {
        SCOPED_TRACE(c.name);
        Rig t;
        t.Bind(c.side);
        t.block.onGround = false;
        t.Step(310);
        c.apply(t);
        if (t.OwnPushbutton()) // the own press would engage: hold it released
            t.OwnPushbutton() = false;
        t.Step();
        EXPECT_EQ(t.Message(), c.postsWithApOff ? c.text : "");
        EXPECT_FALSE(t.engage.IsAbnormalDisconnect());
        if (c.text != std::string("A/P disc for Minimums in Non ILS approach")) {
            EXPECT_FALSE(t.engage.IsDisconnectWarning());
        }
    }
}

// The causes are tested in their order: with causes 1 to k holding in one step (the own pushbutton left
// out, since it cannot be pressed while the other one is held), the text of cause k is the one left.
TEST_F(CApEngageTest, the_fourteen_causes_are_tested_in_their_order)
{
    const std::vector<CauseCase> causes = Causes();
    ASSERT_EQ(causes.size(), 14u);
    for (int k = 1; k <= 14; ++k) {
        SCOPED_TRACE(causes[k - 1].name);
        Rig t;
        t.Bind(1); // the right channel, so that cause 14 can apply
        t.EngageInAir();
        t.ClearMessage();
        for (int i = 1; i <= k; ++i) {
            if ((i == 5 && k != 5) || (i == 4 && k == 5))
                continue;
            causes[i - 1].apply(t);
        }
        t.Step();
        EXPECT_EQ(t.Message(), causes[k - 1].text);
        EXPECT_FALSE(t.block.apEngaged);
    }
}

TEST_F(CApEngageTest, a_second_disconnect_switch_press_with_the_ap_off_clears_the_warning)
{
    Bind(0);
    EngageInAir();
    record->pilotInputs.joystickButton1 = 1;
    Step();
    EXPECT_FALSE(block.apEngaged);
    EXPECT_TRUE(engage.IsDisconnectWarning());
    record->pilotInputs.joystickButton1 = 0;
    Step(5);
    EXPECT_TRUE(engage.IsDisconnectWarning());
    record->pilotInputs.joystickButton1 = 1;
    Step();
    EXPECT_FALSE(engage.IsDisconnectWarning());
}

TEST_F(CApEngageTest, a_reposition_holds_the_ap_off_throughout_and_is_announced_once)
{
    Bind(0);
    EngageInAir();
    ClearMessage();
    record->requests.repositionPending = 1;
    Step();
    EXPECT_FALSE(block.apEngaged);
    EXPECT_EQ(Message(), "A/P disc. for Reposition/Reset sim function");
    EXPECT_EQ(area[CApBase::kMessageTextSize], 1);

    // Later steps of the same reposition keep the AP off and post nothing of themselves.
    ClearMessage();
    Step(30);
    EXPECT_FALSE(block.apEngaged);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(area[CApBase::kMessageTextSize], 0);
    // A press then cannot engage it, and the pilot is told why, once a press.
    PressOwn();
    EXPECT_FALSE(block.apEngaged);
    EXPECT_EQ(Message(), "A/P disc. for Reposition/Reset sim function");
    EXPECT_EQ(area[CApBase::kMessageTextSize], 1);
    ClearMessage();
    Step(30);
    EXPECT_FALSE(block.apEngaged);
    EXPECT_EQ(Message(), "");

    // Once it is over the AP engages again; the next reposition is announced again.
    record->requests.repositionPending = 0;
    PressOwn();
    EXPECT_TRUE(block.apEngaged);
    record->requests.repositionPending = 1;
    Step();
    EXPECT_FALSE(block.apEngaged);
    EXPECT_EQ(Message(), "A/P disc. for Reposition/Reset sim function");
    EXPECT_FALSE(engage.IsDisconnectWarning());
}

TEST_F(CApEngageTest, the_abnormal_flag_stays_until_the_ap_engages_again)
{
    Bind(0);
    EngageInAir();
    block.alphaFloor = true;
    Step();
    block.alphaFloor = false;
    ASSERT_TRUE(engage.IsAbnormalDisconnect());
    Step(100);
    EXPECT_TRUE(engage.IsAbnormalDisconnect());
    EXPECT_TRUE(engage.IsDisconnectWarning());
    PressOwn();
    EXPECT_TRUE(block.apEngaged);
    EXPECT_FALSE(engage.IsAbnormalDisconnect());
    EXPECT_FALSE(engage.IsDisconnectWarning());
}

TEST_F(CApEngageTest, the_other_pushbutton_keeps_the_ap_only_when_dual_ap_is_possible)
{
    struct Case
    {
        const char* name;
        bool otherInApproach;
        bool primsOperating;
        bool cat3Dual;
        bool a320;
        bool keeps;
    };
    const Case cases[] = {
        {"dual possible", true, true, true, false, true},
        {"other side not in an approach", false, true, true, false, false},
        {"a PRIM not operating", true, false, true, false, false},
        {"no CAT 3 DUAL capability", true, true, false, false, false},
        {"A320 with both ELACs operating", true, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig t;
        t.Bind(0);
        t.EngageInAir();
        t.Approach(1).glideSlopeArmed = c.otherInApproach;
        if (c.primsOperating)
            t.AllPrimsOperating();
        else
            t.record->aircraftState.flightComputers[1].state = 3;
        if (c.a320) {
            t.block.a320Fit = true;
            for (int i = 0; i < 2; ++i)
                t.record->aircraftState.a320Computers[i].state = CApEngage::kOperatingState;
        }
        t.block.cat3DualCapable = c.cat3Dual;
        t.ClearMessage();
        t.OtherPushbutton() = true;
        t.Step();
        EXPECT_EQ(t.block.apEngaged, c.keeps);
        EXPECT_EQ(t.Message(), c.keeps ? "" : "A/P swap to other side");
    }
}

TEST_F(CApEngageTest, the_right_ap_leaves_a_dual_approach_that_ends_other_than_by_a_go_around)
{
    struct Case
    {
        const char* name;
        int side;
        bool rightGlideSlopeActive;
        bool rightGlideSlopeArmed;
        int pitchMode;
        bool drops;
    };
    const Case cases[] = {
        {"approach over", 1, false, false, 3, true},
        {"right on the glide slope", 1, true, false, 7, false},
        {"right glide slope armed", 1, false, true, 3, false},
        {"go-around", 1, false, false, 10, false},
        {"the left channel never", 0, false, false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig t;
        t.Bind(c.side);
        t.EngageInAir();
        t.Approach(0).apEngaged = 1;
        t.Approach(1).apEngaged = 1;
        t.Approach(1).glideSlopeActive = c.rightGlideSlopeActive;
        t.Approach(1).glideSlopeArmed = c.rightGlideSlopeArmed;
        t.block.activePitchMode = c.pitchMode;
        t.Step();
        EXPECT_EQ(t.block.apEngaged, !c.drops);
    }
}

TEST_F(CApEngageTest, reset_drops_the_ap_and_every_flag)
{
    Bind(0);
    EngageInAir();
    block.bankAbove45 = true;
    Step();
    block.bankAbove45 = false;
    PressOwn();
    block.alphaFloor = true;
    Step();
    block.alphaFloor = false;
    ASSERT_TRUE(engage.IsAbnormalDisconnect());
    engage.RequestLossOfDual();
    engage.Reset();
    EXPECT_FALSE(block.apEngaged);
    EXPECT_FALSE(block.apAvailable);
    EXPECT_FALSE(engage.IsDisconnectWarning());
    EXPECT_FALSE(engage.IsAbnormalDisconnect());
    EXPECT_FALSE(engage.IsLossOfDualRequested());
    // A pushbutton held through the reset gives a fresh edge when the channel runs again.
    OwnPushbutton() = true;
    Step();
    EXPECT_TRUE(block.apEngaged);
}

} // namespace
