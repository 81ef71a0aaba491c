/*
 * Checks how CAtMode picks the autothrust mode and sets its lever and engine flags, working on a
 * hand-built AtsDataBlock with no simulator record behind it. A test starts from the engaged
 * in-flight block, changes some inputs, attaches the block with SetUp and calls Update, which
 * returns the mode and writes flags back into the same block. Where the previous mode matters, the
 * test stores it in d.mode before the next Update.
 */
#include "autoflight/autothrust/AtsDataBlock.h"
#include "autoflight/autothrust/CAtInterface.h"
#include "autoflight/autothrust/CAtMode.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using D = AtsDataBlock;

// A block as the interface and the engagement logic leave it: engaged in flight, both engines
// running with valid N1, valid air data, both levers in the active range.
AtsDataBlock EngagedInFlight()
{
    // Fields not set below stay at the block's defaults. The mode table counts on that for
    // onGround, athrArmed, alphaFloor, radioAltitudeValid and the thrust requests, which a case
    // sets when it wants them true.
    AtsDataBlock d;
    d.deltaTime = 2.0 / 60.0;
    d.engagementState = D::kStateEngaged;
    d.athrOn = d.athrEngaged = d.athrActive = true;
    d.n1Engine1 = d.n1Engine2 = 60.0;
    d.n1Engine1Valid = d.n1Engine2Valid = true;
    d.engine1Running = d.engine2Running = d.bothEnginesRunning = true;
    d.machValid = d.calibratedAirspeedValid = d.longitudinalAccelerationValid = true;
    // 100 keeps FLEX out of the way: with the levers at 85 the table expects FLEX at 69 and
    // already MCT at 70.
    d.flexTemperature = 100;
    d.mode = D::kModeSpeed;
    return d;
}

// Positions and detents must agree, so the detents come from the interface's own ComputeDetent.
// Setting leverPosition alone would leave the detents of the earlier position in the block.
void SetLevers(AtsDataBlock& d, double first, double second)
{
    d.leverPosition[0] = first;
    d.leverPosition[1] = second;
    d.leverDetent[0] = CAtInterface::ComputeDetent(first);
    d.leverDetent[1] = CAtInterface::ComputeDetent(second);
}

struct ModeCase
{
    const char* name;
    std::function<void(AtsDataBlock&)> set;
    int mode;
};

TEST(AtsModeTest, chooses_the_mode_by_the_first_rule_that_applies)
{
    // The rows are applied to a block whose levers are already at 50, so a row that leaves them
    // alone is in the active range.
    const ModeCase cases[] = {
        {"levers in the active range", [](D&) {}, D::kModeSpeed},
        {"a Mach target", [](D& d) { d.selectedMach = 0.78; }, D::kModeMach},
        {"FLEX 69 at MCT",
         [](D& d) {
             d.flexTemperature = 69;
             SetLevers(d, 85.0, 85.0);
         },
         D::kModeFlex},
        {"FLEX 70 at MCT",
         [](D& d) {
             d.flexTemperature = 70;
             SetLevers(d, 85.0, 85.0);
         },
         D::kModeMct},
        {"a lever at TOGA", [](D& d) { SetLevers(d, 97.0, 50.0); }, D::kModeTakeOff},
        {"a climb request in the active range", [](D& d) { d.climbThrustRequest = true; }, D::kModeClimb},
        {"a climb request without N1",
         [](D& d) {
             // An invalid N1 on one engine is enough to drop the climb request; the mode then
             // falls back to SPEED, not to NONE.
             d.climbThrustRequest = true;
             d.n1Engine2Valid = false;
         },
         D::kModeSpeed},
        {"one engine: 90 is below its climb threshold",
         [](D& d) {
             // The running state is held in three separate flags, so the case changes them
             // together. 90 still gives SPEED here, although 85 on two engines already gave MCT
             // above.
             d.engine2Running = d.bothEnginesRunning = false;
             d.oneEngineRunning = true;
             SetLevers(d, 90.0, 90.0);
         },
         D::kModeSpeed},
        {"one engine: above 92",
         [](D& d) {
             d.engine2Running = d.bothEnginesRunning = false;
             d.oneEngineRunning = true;
             // Lever 2 belongs to the stopped engine and stays at 50; lever 1 alone takes the mode
             // to MCT.
             SetLevers(d, 93.0, 50.0);
         },
         D::kModeMct},
        {"an idle request", [](D& d) { d.idleThrustRequest = true; }, D::kModeIdle},
        {"both levers at idle", [](D& d) { SetLevers(d, 0.0, 1.0); }, D::kModeIdle},
        {"below 20 ft",
         [](D& d) {
             // The altitude is in metres: 6.0 m is about 19.7 ft, just under the limit. The next
             // row has 0.0 but no valid flag, and the value is then ignored.
             d.radioAltitudeValid = true;
             d.radioAltitude = 6.0;
         },
         D::kModeIdle},
        {"20 ft with an invalid radio altitude", [](D& d) { d.radioAltitude = 0.0; }, D::kModeSpeed},
        {"on the ground", [](D& d) { d.onGround = true; }, D::kModeNone},
        {"no valid Mach", [](D& d) { d.machValid = false; }, D::kModeNone},
        {"armed",
         [](D& d) {
             d.athrArmed = true;
             d.athrEngaged = d.athrActive = false;
         },
         D::kModeArmed},
        {"not engaged", [](D& d) { d.athrEngaged = d.athrActive = false; }, D::kModeNotEngaged},
        {"after TOGA LK in TOGA LOCK",
         [](D& d) {
             // This row and the next start from TOGA LK as the previous mode. It stays while the
             // engagement state is TOGA LOCK and gives way to NOT ENGAGED when the state is NOT
             // ON.
             d.mode = D::kModeTogaLockout;
             d.engagementState = D::kStateTogaLock;
         },
         D::kModeTogaLockout},
        {"after TOGA LK in NOT ON",
         [](D& d) {
             d.mode = D::kModeTogaLockout;
             d.engagementState = D::kStateNotOn;
             d.athrEngaged = d.athrActive = false;
         },
         D::kModeNotEngaged},
        {"alpha floor", [](D& d) { d.alphaFloor = true; }, D::kModeAlphaProt},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        AtsDataBlock d = EngagedInFlight();
        SetLevers(d, 50.0, 50.0);
        c.set(d);
        // A new CAtMode and a new block for each row keep a mode remembered from one row out of
        // the next.
        CAtMode mode;
        mode.SetUp(&d);
        EXPECT_EQ(mode.Update(), c.mode);
    }
}

TEST(AtsModeTest, sets_the_lever_flags)
{
    // One block and one CAtMode run through the whole sequence, so each step inherits the levers
    // and engine flags left by the step before.
    AtsDataBlock d = EngagedInFlight();
    CAtMode mode;
    mode.SetUp(&d);
    // Both engines: either lever strictly inside 2..92.
    SetLevers(d, 92.0, 2.0);
    mode.Update();
    EXPECT_FALSE(d.leversInActiveRange);
    // Lever 2 stays on its limit, so lever 1 alone brings the flag up. At 91.9 the MCT flag is set
    // as well: the two ranges overlap.
    SetLevers(d, 91.9, 2.0);
    mode.Update();
    EXPECT_TRUE(d.leversInActiveRange);
    EXPECT_TRUE(d.leverAtMct);
    EXPECT_FALSE(d.leverAtToga);
    // One engine: its own lever inside 2..97.
    d.engine2Running = d.bothEnginesRunning = false;
    // 96.0 would be out of range with both engines running; with one engine the upper limit moves
    // to 97, which is itself outside.
    SetLevers(d, 96.0, 50.0);
    mode.Update();
    EXPECT_TRUE(d.leversInActiveRange);
    SetLevers(d, 97.0, 50.0);
    mode.Update();
    EXPECT_FALSE(d.leversInActiveRange);
    EXPECT_TRUE(d.leverAtToga);
    // With no engine running there is no active range, even though lever 2 is still at 50.
    d.engine1Running = false;
    mode.Update();
    EXPECT_FALSE(d.leversInActiveRange);

    // Both engines must be below 18: 17.9 with 17.9 sets the flag, 17.9 with 18.0 clears it.
    d.n1Engine1 = 17.9;
    d.n1Engine2 = 17.9;
    mode.Update();
    EXPECT_TRUE(d.enginesBelowIdleN1);
    d.n1Engine2 = 18.0;
    mode.Update();
    EXPECT_FALSE(d.enginesBelowIdleN1);
}

TEST(AtsModeTest, thrust_lock_follows_only_a_pushbutton_or_equipment_disconnection)
{
    for (const int cause :
         {D::kCauseFcuButton, D::kCauseExternalFault, D::kCauseDisconnectSwitch, D::kCauseIdle, -1}) {
        SCOPED_TRACE(cause);
        AtsDataBlock d = EngagedInFlight();
        SetLevers(d, 50.0, 50.0);
        CAtMode mode;
        mode.SetUp(&d);
        // This Update runs with the A/THR still active and leaves its mode in the block, so the
        // next one sees the A/THR drop out of an active mode.
        d.mode = mode.Update();
        d.athrOn = d.athrEngaged = d.athrActive = false;
        d.engagementState = D::kStateNotOn;
        d.disconnectCause = cause;
        const bool locks = cause == D::kCauseFcuButton || cause == D::kCauseExternalFault;
        d.mode = mode.Update();
        EXPECT_EQ(d.mode, locks ? D::kModeThrustLock : D::kModeNotEngaged);
        if (locks) {
            // 50 + 50: the sum of both lever positions when the lock began.
            EXPECT_DOUBLE_EQ(mode.GetLockedLeverSum(), 100.0);
            // The A/THR active again ends the lock.
            d.athrEngaged = d.athrActive = true;
            d.engagementState = D::kStateEngaged;
            // disconnectCause still holds the locking cause here, so an old cause does not bring
            // the lock back.
            EXPECT_EQ(mode.Update(), D::kModeSpeed);
        }
    }
}

} // namespace
