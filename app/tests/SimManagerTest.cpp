// The run-state manager, driven by scripted records: run states and their changes, panel
// requests with their hold, value requests and hold flags, repositions, the reset hold, the
// [AIRCAFT] section of a scenario file and the aircraft-state helpers.
#include "app/SimManager.h"

#include "app/tests/ScriptedAircraft.h"
#include "core/SettingsFileClass.h"
#include "testsupport/ScratchFolder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using S = SimManager;

// The record of a program that has finished loading and is ready.
void Ready(ScriptedAircraft& a)
{
    // These three bytes together make the run-state update treat the program as ready. With loaded
    // alone it reports 5, and with closing also set it reports 0, so closing is written explicitly
    // and not left to whatever the test did before.
    a->runStatus.loaded = 1;
    a->runStatus.ready = 1;
    a->runStatus.closing = 0;
}

// Base of the tests that need a record. googletest builds a new fixture object for each test, so
// requests, hold flags and status bytes changed by one test can't reach the next. Tests that loop
// over cases make their own ScriptedAircraft inside the loop for the same reason.
struct SimManagerTest : ::testing::Test
{
    ScriptedAircraft aircraft;
    // An alias into the record that `aircraft` holds, so `aircraft` must stay declared above it:
    // members are initialised in declaration order. Reading through it shows the current record,
    // while `const SimRequestArea before = requests` takes a snapshot.
    SimRequestArea& requests = aircraft->requests;

    // Reads the run-state word as published in the record. It doesn't go through GetState, because
    // that call performs a run-state update itself and so advances the stall count.
    std::int32_t Word() const { return aircraft->runStatus.runState; }
    // Steps the manager n times with nothing else touching the record in between, so a change seen
    // afterwards comes from the manager's own countdown or completion logic.
    void Updates(SimManager& manager, int n)
    {
        for (int i = 0; i < n; ++i) {
            manager.Update();
        }
    }
    // A manager on a ready record whose step counter has stalled long enough for the named
    // states to hold (fewer than 20 stalled run-state updates report the program as running).
    void Settle(SimManager& manager)
    {
        // The status bytes have to be set before the loop, since the stall is to be counted on a
        // ready record. The loop then calls GetState with an unchanged step counter. A test that
        // skips this sees kRunning (7) where it expects the state it has just set.
        Ready(aircraft);
        for (int i = 0; i < 20; ++i) {
            manager.GetState();
        }
    }
};

// ---------------------------------------------------------------------------------------------
// Construction and the run-state update

TEST_F(SimManagerTest, construction_clears_the_requests_but_keeps_types_13_to_15)
{
    // The flags are raised before the manager exists, so a zero seen later can only come from
    // construction. Slots 1, 6, 9 and 12 stand for the cleared range, and 13, 14 and 15 are the
    // ones that must survive.
    requests.repositionPending = 1;
    for (RequestValueSlot* slot :
         {&requests.value1Altitude, &requests.value6, &requests.value9, &requests.value12, &requests.value13,
          &requests.value14ZeroFuelWeight, &requests.value15GroundElevation}) {
        slot->newValue = 1;
    }
    for (HoldFlagSlot* slot : {&requests.holdAltitude, &requests.holdSpeed, &requests.holdPosition,
                               &requests.hold6, &requests.hold7, &requests.holdFuel}) {
        slot->flag = 1;
    }
    requests.engineStartRequest = 1;

    SimManager manager(aircraft.Record());
    EXPECT_TRUE(manager.IsAttached());
    EXPECT_EQ(manager.GetPreviousState(), S::kFrozen);
    EXPECT_EQ(manager.GetRequestHold(), 0);
    EXPECT_EQ(requests.repositionPending, 0);
    EXPECT_EQ(requests.value1Altitude.newValue, 0);
    EXPECT_EQ(requests.value6.newValue, 0);
    EXPECT_EQ(requests.value9.newValue, 0);
    EXPECT_EQ(requests.value12.newValue, 0);
    EXPECT_EQ(requests.value13.newValue, 1);
    EXPECT_EQ(requests.value14ZeroFuelWeight.newValue, 1);
    EXPECT_EQ(requests.value15GroundElevation.newValue, 1);
    // Seven types cover the six hold slots raised above, because types 3 and 4 both read the
    // position hold.
    for (int type : {1, 2, 3, 4, 6, 7, 10}) {
        EXPECT_FALSE(manager.GetFreezeFlag(type)) << type;
    }
    EXPECT_EQ(requests.engineStartRequest, 1); // panel requests wait for the first update
}

// The run state is derived from the status bytes before a stored state counts. SetState(8)
// therefore has no visible effect while loaded is 1 and ready is 0: GetState returns the
// loaded-but-not-ready state and publishes 5.
TEST_F(SimManagerTest, at_start_up_the_state_is_loaded_but_not_ready)
{
    aircraft->runStatus.loaded = 1; // status bytes after attaching: 1, 0, 0
    SimManager manager(aircraft.Record());
    manager.SetState(8);
    EXPECT_EQ(manager.GetState(), S::kLoadedNotReady);
    EXPECT_EQ(Word(), 5);
    EXPECT_FALSE(manager.IsReady());
}

// Walks one manager through the status bytes in loading order: nothing loaded gives 6, loaded
// gives 5, closing gives 0, and ready gives 7 until the stall has lasted long enough. The steps
// build on each other, since the pending freeze and the stall count carry over from one GetState
// call to the next.
TEST_F(SimManagerTest, the_run_state_update_follows_the_status_bytes)
{
    SimManager manager(aircraft.Record());
    EXPECT_EQ(manager.GetState(), S::kNotLoaded);
    EXPECT_EQ(Word(), 6);
    // Construction leaves a freeze pending, but it isn't applied while the program is not loaded,
    // so the byte is still 0 here. It turns 1 in the first update that finds the record ready.
    EXPECT_EQ(requests.frozen, 0);

    aircraft->runStatus.loaded = 1;
    EXPECT_EQ(manager.GetState(), S::kLoadedNotReady);
    EXPECT_EQ(Word(), 5);

    aircraft->runStatus.ready = 1;
    aircraft->runStatus.closing = 1;
    EXPECT_EQ(manager.GetState(), S::kUnknown);
    EXPECT_EQ(Word(), 0);

    // Ready: the pending freeze from construction is taken, then a live step counter (and the
    // first 20 stalled updates) report the program as running.
    aircraft->runStatus.closing = 0;
    // A counter value the manager hasn't seen yet counts as a live step, so this update reports
    // running and the stall count stays at 0. The GetState calls after it find the same 5 and
    // count as stalled.
    aircraft->frameControl.modelStepCounter = 5;
    EXPECT_EQ(manager.GetState(), S::kRunning);
    EXPECT_EQ(requests.frozen, 1);
    EXPECT_EQ(Word(), 7);
    EXPECT_EQ(manager.GetStallCount(), 0);
    // Each GetState call is one stalled update, so 19 calls bring the count to 19, one short of
    // the limit. The call after SetState is the 20th and the first to show the stored state.
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(manager.GetState(), S::kRunning);
    }
    EXPECT_EQ(manager.GetStallCount(), 19);
    manager.SetState(S::kNormal); // the 20th stalled update
    EXPECT_EQ(manager.GetState(), S::kNormal);
    EXPECT_EQ(Word(), 3);
    // Moving the counter from 5 to 6 would look like a live program, but once the limit has been
    // reached the named state stays visible.
    aircraft->frameControl.modelStepCounter = 6; // the stall count is never reset
    EXPECT_EQ(manager.GetState(), S::kNormal);
}

// IsReady has two conditions and each is broken in turn. In NORMAL it waits for the request hold
// to drop below 0, which takes one update after construction. After the engine start request has
// run out its 17 updates, the FROZEN state alone keeps it false.
TEST_F(SimManagerTest, ready_needs_normal_and_the_request_hold_run_out)
{
    SimManager manager(aircraft.Record());
    Settle(manager);
    manager.SetState(S::kNormal);
    EXPECT_FALSE(manager.IsReady()); // hold 0 after construction
    manager.Update();
    EXPECT_TRUE(manager.IsReady());
    manager.RequestEngineStart();
    EXPECT_FALSE(manager.IsReady());
    manager.SetState(S::kFrozen);
    Updates(manager, 17);
    EXPECT_FALSE(manager.IsReady());
}

// The names are padded with blanks to nine characters, the length of RESETTING, so a new text
// overwrites the old one completely in a fixed-width field. Numbers without a name, here 0, 5 to 8
// and -1, give the Unknown text instead of reading outside a table.
TEST_F(SimManagerTest, state_names)
{
    const char* names[] = {"Unknown  ", "CRASHED  ", "FROZEN   ", "NORMAL   ", "RESETTING",
                           "Unknown  ", "Unknown  ", "Unknown  ", "Unknown  "};
    for (int state = 0; state < 9; ++state) {
        EXPECT_STREQ(SimManager::GetStateName(state), names[state]) << state;
        EXPECT_EQ(std::strlen(SimManager::GetStateName(state)), 9u);
    }
    EXPECT_STREQ(SimManager::GetStateName(-1), "Unknown  ");
}

// ---------------------------------------------------------------------------------------------
// State changes

TEST_F(SimManagerTest, state_changes_follow_their_table)
{
    // One request: the state set beforehand, the state asked for, the return value, the state
    // afterwards and the refusal text. A null refusal means that the error text must stay as it
    // was.
    struct Case
    {
        int from, to;
        bool ok;
        int after;
        const char* refusal;
    };
    const char* fromCrashed = "Illegal State Change Request from CRASHED";
    const char* fromFrozen = "Illegal State Change Request from FROZEN";
    const char* fromNormal = "Illegal State Change Request from NORMAL";
    const char* fromResetting = "Illegal State Change Request from RESETTING";
    // A refused change returns false and keeps the state, as in 1 -> 3. State 5 answers as NORMAL
    // does, so 5 -> 3 is refused with the NORMAL text. From 0, 6 and 7, and for targets outside 1
    // to 4, the call returns true yet changes nothing: true therefore doesn't prove that the state
    // was reached.
    const Case cases[] = {
        {1, 1, false, 1, fromCrashed},   {1, 2, false, 1, fromCrashed}, {1, 3, false, 1, fromCrashed},
        {1, 4, true, 4, nullptr},        {2, 1, false, 2, fromFrozen},  {2, 2, false, 2, fromFrozen},
        {2, 3, true, 3, nullptr},        {2, 4, true, 4, nullptr},      {3, 1, true, 1, nullptr},
        {3, 2, true, 2, nullptr},        {3, 3, false, 3, fromNormal},  {3, 4, true, 4, nullptr},
        {4, 1, false, 4, fromResetting}, {4, 2, true, 2, nullptr},      {4, 3, false, 4, fromResetting},
        {4, 4, false, 4, fromResetting}, {5, 1, true, 1, nullptr},      {5, 2, true, 2, nullptr},
        {5, 3, false, 5, fromNormal},    {5, 4, true, 4, nullptr},      {0, 3, true, 0, nullptr},
        {6, 2, true, 6, nullptr},        {7, 1, true, 7, nullptr},      {2, 0, true, 2, nullptr},
        {3, 5, true, 3, nullptr},        {3, -1, true, 3, nullptr},
    };
    for (const Case& c : cases) {
        ScriptedAircraft a;
        SimManager manager(a.Record());
        Ready(a);
        // Runs out the stall limit before the start state is set. Otherwise GetState would report
        // running (7) for each case and hide the state that ChangeState left.
        for (int i = 0; i < 20; ++i) {
            manager.GetState();
        }
        manager.SetState(c.from);
        // Plants a known text, so the message check can tell "no error stored" from "error
        // stored". After an accepted change the message must still be "none\nnone".
        manager.SetError("none", "none");
        EXPECT_EQ(manager.ChangeState(c.to), c.ok) << c.from << " -> " << c.to;
        EXPECT_EQ(manager.GetState(), c.after) << c.from << " -> " << c.to;
        // The frozen byte and the run-state word are what the rest of the program can read, so
        // both must agree with the state. For 3 -> 2 the byte is 1, and for 2 -> 3 it is 0.
        EXPECT_EQ(a->requests.frozen, c.after == S::kFrozen ? 1 : 0) << c.from << " -> " << c.to;
        EXPECT_EQ(a->runStatus.runState, c.after) << c.from << " -> " << c.to;
        const std::string expected =
            c.refusal ? std::string("SimManager::ChangeState\n") + c.refusal : std::string("none\nnone");
        EXPECT_EQ(manager.GetMessage(), expected) << c.from << " -> " << c.to;
    }
}

// Covers attaching after default construction. The record is already ready when it is attached,
// and the frozen byte reads 1 without a GetState or Update call from the test. Attaching also
// clears hold flags left in the record, here the fuel hold.
TEST_F(SimManagerTest, set_record_starts_frozen)
{
    SimManager manager;
    EXPECT_FALSE(manager.IsAttached());
    Ready(aircraft);
    requests.holdFuel.flag = 1;
    manager.SetRecord(aircraft.Record());
    EXPECT_TRUE(manager.IsAttached());
    EXPECT_EQ(requests.frozen, 1);
    EXPECT_FALSE(manager.GetFreezeFlag(S::kFuel));
}

// Freeze and release are idempotent: asking for the state that already holds returns true and
// keeps it, although ChangeState refuses 2 -> 2 and 3 -> 3. Toggle takes its direction from the
// present state.
TEST_F(SimManagerTest, freeze_requests_by_mode)
{
    struct Case
    {
        int from;
        S::FreezeMode mode;
        int after;
    } cases[] = {
        {S::kNormal, S::FreezeMode::kFreeze, S::kFrozen},  {S::kFrozen, S::FreezeMode::kFreeze, S::kFrozen},
        {S::kFrozen, S::FreezeMode::kRelease, S::kNormal}, {S::kNormal, S::FreezeMode::kRelease, S::kNormal},
        {S::kFrozen, S::FreezeMode::kToggle, S::kNormal},  {S::kNormal, S::FreezeMode::kToggle, S::kFrozen},
    };
    for (const Case& c : cases) {
        ScriptedAircraft a;
        SimManager manager(a.Record());
        Ready(a);
        for (int i = 0; i < 20; ++i) {
            manager.GetState();
        }
        manager.SetState(c.from);
        // SetState stores the state, and the byte is written by hand to agree with it. The case
        // then doesn't depend on which of the two the request consults.
        a->requests.frozen = c.from == S::kFrozen ? 1 : 0;
        const int mode = static_cast<int>(c.mode);
        EXPECT_TRUE(manager.RequestTotalFreeze(c.mode)) << c.from << " mode " << mode;
        EXPECT_EQ(manager.GetState(), c.after) << c.from << " mode " << mode;
    }
    ScriptedAircraft a;
    SimManager manager(a.Record());
    Settle(manager);
    // A mode number that is none of the three handled above must give false, not fall through to
    // one of them.
    EXPECT_FALSE(manager.RequestTotalFreeze(static_cast<S::FreezeMode>(3)));
}

// Follows one reset from its start, through a wait that can't finish, to its end by toggle.
// Beginning it enters RESETTING and raises repositionPending; ending it returns to FROZEN, drops
// the pending flag and puts back the hold flags that were in force before.
TEST_F(SimManagerTest, reset_requests_begin_and_end_the_reset_hold)
{
    SimManager manager(aircraft.Record());
    Settle(manager);
    manager.SetState(S::kFrozen);
    // The two holds start out different so that restoring can be told from plain clearing or
    // setting. The reset turns both on, and afterwards fuel must be on again and position off.
    requests.holdFuel.flag = 1;
    requests.holdPosition.flag = 0;
    // An acknowledgement left from an earlier reset. It must be zeroed when the reset begins, or
    // the new hold could end on an answer given to the old one.
    aircraft->holdAcknowledgements.entries[3].acknowledgement = 7;

    EXPECT_TRUE(manager.RequestReset(S::ResetMode::kReset));
    EXPECT_EQ(manager.GetState(), S::kResetting);
    EXPECT_EQ(requests.repositionPending, 1);
    EXPECT_EQ(aircraft->holdAcknowledgements.entries[3].acknowledgement, 0);
    EXPECT_TRUE(manager.RequestReset(S::ResetMode::kReset)); // already resetting: nothing
    EXPECT_EQ(manager.GetState(), S::kResetting);

    // Registered but with an acknowledgement of 0, so the wait has something outstanding. Without
    // such an entry the next step could finish the hold and the state would no longer be
    // RESETTING.
    aircraft->holdAcknowledgements.entries[5].registered = 1;
    // An unacknowledged registered entry keeps the hold.
    manager.ResetHold(S::ResetHoldStep::kAwaitAcknowledgements);
    EXPECT_EQ(manager.GetState(), S::kResetting);
    // While the reset waits, the hold flags of these types are on, even those that were off
    // before. The saved values come back only when the hold ends.
    for (int type : {1, 2, 3, 4, 6, 7, 10}) {
        EXPECT_TRUE(manager.GetFreezeFlag(type)) << type;
    }

    // This byte gives the toggle its direction: set, it means end the reset. Ending clears it
    // again, as checked below, so the next toggle doesn't start from a stale value.
    requests.groundStateFlag1 = 1;
    EXPECT_TRUE(manager.RequestReset(S::ResetMode::kToggle)); // toggle: the byte is set, so back to FROZEN
    EXPECT_EQ(manager.GetState(), S::kFrozen);
    EXPECT_EQ(requests.repositionPending, 0);
    EXPECT_TRUE(manager.GetFreezeFlag(S::kFuel)); // restored
    EXPECT_FALSE(manager.GetFreezeFlag(S::kLatitude));
    EXPECT_FALSE(manager.GetFreezeFlag(S::kAltitude));
    EXPECT_FALSE(manager.GetFreezeFlag(S::kValue6));
    EXPECT_FALSE(manager.GetFreezeFlag(S::kValue7));
    EXPECT_EQ(requests.groundStateFlag1, 0);
    EXPECT_TRUE(manager.RequestReset(S::ResetMode::kEndReset)); // not resetting: nothing
}

// The wait ends on the first step in which no registered entry still has a 0 acknowledgement. It
// ends in FROZEN although the reset was begun from NORMAL, so the caller has to ask for NORMAL
// again.
TEST_F(SimManagerTest, reset_hold_freezes_once_every_registered_entry_acknowledges)
{
    SimManager manager(aircraft.Record());
    Settle(manager);
    manager.SetState(S::kNormal);
    ASSERT_TRUE(manager.ChangeState(S::kResetting));
    // Values whose product overflows 32 bits still count as acknowledged.
    for (int i : {0, 7, 38}) {
        aircraft->holdAcknowledgements.entries[i].registered = 1;
        // Three entries of 1024 and one of 4096 multiply to 2^30 * 2^12 = 2^42, whose low 32 bits
        // are 0. A check that multiplies the values in 32 bits would take that for a missing
        // acknowledgement, so each entry has to be judged on its own or in a wide enough type.
        aircraft->holdAcknowledgements.entries[i].acknowledgement = 1024;
    }
    // A 0 in an unregistered entry must not block the hold, since nobody is going to answer for
    // it.
    aircraft->holdAcknowledgements.entries[10].acknowledgement = 0; // not registered
    aircraft->holdAcknowledgements.entries[20].registered = 1;
    aircraft->holdAcknowledgements.entries[20].acknowledgement = 4096;
    manager.ResetHold(S::ResetHoldStep::kAwaitAcknowledgements);
    EXPECT_EQ(manager.GetState(), S::kFrozen);
}

// Entry 2 is registered and never answers. The first 100 waiting steps stay in RESETTING and the
// 101st goes to FROZEN anyway, so one silent participant can't hold the simulation for ever.
TEST_F(SimManagerTest, reset_hold_gives_up_waiting_after_100_steps)
{
    SimManager manager(aircraft.Record());
    Settle(manager);
    manager.SetState(S::kNormal);
    ASSERT_TRUE(manager.ChangeState(S::kResetting));
    aircraft->holdAcknowledgements.entries[2].registered = 1;
    for (int i = 0; i < 100; ++i) {
        manager.ResetHold(S::ResetHoldStep::kAwaitAcknowledgements);
    }
    EXPECT_EQ(manager.GetState(), S::kResetting);
    manager.ResetHold(S::ResetHoldStep::kAwaitAcknowledgements);
    EXPECT_EQ(manager.GetState(), S::kFrozen);
}

// Each operation reports a missing record under its own name, but only the first time. The check
// plants "x\ny" and repeats the calls: the text must survive, so a manager stepped many times
// without a record doesn't keep overwriting a later message.
TEST(SimManagerWithoutRecord, requests_fail_with_their_text_once)
{
    SimManager manager;
    manager.Update();
    EXPECT_EQ(manager.GetMessage(), "SimManager::Update\nShared memory Not Set");
    EXPECT_FALSE(manager.RequestTotalFreeze(S::FreezeMode::kFreeze));
    EXPECT_EQ(manager.GetMessage(), "SimManager::RequestTotalFreeze\nShared memory Not Set");
    EXPECT_FALSE(manager.RequestReset(S::ResetMode::kReset));
    EXPECT_EQ(manager.GetMessage(), "SimManager::RequestReset\nShared memory Not Set");
    EXPECT_FALSE(manager.RequestNormal());
    EXPECT_EQ(manager.GetMessage(), "SimManager::RequestNormal\nShared memory Not Set");
    manager.SetError("x", "y");
    manager.Update();
    manager.RequestTotalFreeze(S::FreezeMode::kRelease);
    manager.RequestReset(S::ResetMode::kEndReset);
    manager.RequestNormal();
    EXPECT_EQ(manager.GetMessage(), "x\ny"); // each stored once

    // The other operations do nothing without a record.
    manager.SetRequestValue(1, 5.0);
    manager.SetFreezeFlag(1, 1);
    EXPECT_FALSE(manager.GetFreezeFlag(1));
    manager.RequestEngineStart();
    manager.RepositionInAir(AirReposition{});
    manager.RepositionOnGround(GroundReposition{});
    EXPECT_FALSE(manager.IsAirborne());
    EXPECT_FALSE(manager.SaveAircraftState(nullptr));
    EXPECT_EQ(manager.RestoreAircraftState(nullptr), S::RestoreResult::kRefused);
}

// ---------------------------------------------------------------------------------------------
// Per-step update and panel requests

TEST_F(SimManagerTest, a_panel_request_is_held_for_16_updates)
{
    // One panel request: the manager method and the request bytes it raises. Pointers to members
    // let one loop drive the single requests and the combined one, which has to hold its four
    // bytes for the same time.
    struct Case
    {
        const char* name;
        void (SimManager::*request)();
        std::vector<std::uint8_t SimRequestArea::*> bytes;
    };
    const Case cases[] = {
        {"engine start", &SimManager::RequestEngineStart, {&SimRequestArea::engineStartRequest}},
        {"ADIRU align", &SimManager::RequestAdiruAlign, {&SimRequestArea::irsAlignRequest}},
        {"panel 3", &SimManager::RequestPanel3, {&SimRequestArea::panelRequest3}},
        {"panel 4", &SimManager::RequestPanel4, {&SimRequestArea::panelRequest4}},
        {"all panels",
         &SimManager::RequestAllPanels,
         {&SimRequestArea::engineStartRequest, &SimRequestArea::irsAlignRequest,
          &SimRequestArea::panelRequest3, &SimRequestArea::panelRequest4}},
    };
    for (const Case& c : cases) {
        ScriptedAircraft a;
        SimManager manager(a.Record());
        (manager.*c.request)();
        // Raised after the request, to show that the update which ends the hold clears the
        // on-ground state along with the panel bytes.
        a->requests.onGroundState = 1;
        // The bytes must read 1 after each of the 16 updates, so that a consumer stepping at a
        // lower rate still sees the request. The 17th update is the one that clears them.
        for (int update = 1; update <= 16; ++update) {
            manager.Update();
            for (auto byte : c.bytes) {
                ASSERT_EQ(a->requests.*byte, 1) << c.name << " update " << update;
            }
        }
        manager.Update();
        for (auto byte : c.bytes) {
            EXPECT_EQ(a->requests.*byte, 0) << c.name;
        }
        EXPECT_EQ(a->requests.onGroundState, 0) << c.name;
    }
}

// The second request comes after 5 updates and starts a full count again. After 16 more, 21 since
// the first request, the byte is still 1; without the restart the 17th update would have cleared
// it.
TEST_F(SimManagerTest, a_second_request_restarts_the_hold_and_idle_updates_keep_clearing)
{
    SimManager manager(aircraft.Record());
    manager.RequestEngineStart();
    Updates(manager, 5);
    manager.RequestEngineStart();
    Updates(manager, 16);
    EXPECT_EQ(requests.engineStartRequest, 1);
    manager.Update(); // the 17th after the second request
    EXPECT_EQ(requests.engineStartRequest, 0);

    // With no hold running, each update still writes zeros to the panel bytes, so a byte set
    // directly in the record lasts until the next update at most. A request has to go through the
    // manager to be held.
    requests.irsAlignRequest = 1; // set behind the manager's back
    manager.Update();
    EXPECT_EQ(requests.irsAlignRequest, 0);
    // The count stops at -1 when idle and doesn't go on falling, however many updates follow.
    EXPECT_EQ(manager.GetRequestHold(), -1);
}

// The test plays the flight model's part by clearing repositionPending. While that flag is set,
// updates keep the word at 4; the first update that finds it clear completes the reposition and
// writes the next word.
TEST_F(SimManagerTest, update_completes_a_reposition_once_the_flight_model_has_applied_it)
{
    SimManager manager(aircraft.Record());
    AirReposition air;
    air.altitude = 3000.0;
    manager.RepositionInAir(air);
    Updates(manager, 3);
    EXPECT_EQ(Word(), 4);
    requests.repositionPending = 0;
    manager.Update();
    EXPECT_EQ(Word(), 2);

    manager.RepositionInAir(air);
    // With the position hold on at completion the word becomes 9 instead of 2. The flag is set
    // after the reposition was requested, so what counts is its value when the reposition
    // completes.
    manager.SetFreezeFlag(S::kLatitude, 1); // position hold
    manager.Update();
    EXPECT_EQ(Word(), 4);
    requests.repositionPending = 0;
    manager.Update();
    EXPECT_EQ(Word(), 9);
    manager.Update();
    EXPECT_EQ(Word(), 9); // only word 4 is completed
}

// The speed is the length of the horizontal velocity. With 3.0 and 3.9 it is sqrt(9 + 15.21) =
// 4.92 m/s and the power stays; with 3.0 and 4.0 it is exactly 5 m/s and the power is dropped, so
// the limit itself counts as moving.
TEST_F(SimManagerTest, update_drops_ground_power_once_the_aircraft_moves)
{
    SimManager manager(aircraft.Record());
    aircraft.OnGround(true);
    requests.groundPowerAvailable = 1;
    aircraft->aircraftState.horizontalVelocity0 = 3.0;
    aircraft->aircraftState.horizontalVelocity1 = 3.9; // 4.92 m/s
    manager.Update();
    EXPECT_EQ(requests.groundPowerAvailable, 1);
    aircraft->aircraftState.horizontalVelocity1 = 4.0; // 5 m/s
    manager.Update();
    EXPECT_EQ(requests.groundPowerAvailable, 0);
    // Slowing down again must not bring the power back by itself. Update only withdraws it, and
    // RefreshGroundPower is the call that raises it.
    aircraft->aircraftState.horizontalVelocity1 = 0.0;
    manager.Update();
    EXPECT_EQ(requests.groundPowerAvailable, 0); // not raised again by the update
    manager.RefreshGroundPower();
    EXPECT_EQ(requests.groundPowerAvailable, 1);
    // The argument says whether to keep the power: true leaves the byte alone and false clears it.
    manager.ClearGroundPower(true);
    EXPECT_EQ(requests.groundPowerAvailable, 1);
    manager.ClearGroundPower(false);
    EXPECT_EQ(requests.groundPowerAvailable, 0);
}

// ---------------------------------------------------------------------------------------------
// Value requests and hold flags

TEST_F(SimManagerTest, a_value_request_writes_the_slot_of_its_type)
{
    // Indexed by request type, with a null at 0 because the types start at 1. The loop below must
    // start at 1 as well, since applying the null entry would be undefined behaviour.
    RequestValueSlot SimRequestArea::*slots[16] = {
        nullptr,
        &SimRequestArea::value1Altitude,
        &SimRequestArea::value2Speed,
        &SimRequestArea::value3Latitude,
        &SimRequestArea::value4Longitude,
        &SimRequestArea::value5Heading,
        &SimRequestArea::value6,
        &SimRequestArea::value7,
        &SimRequestArea::value8,
        &SimRequestArea::value9,
        &SimRequestArea::value10Fuel,
        &SimRequestArea::value11StabTrim,
        &SimRequestArea::value12,
        &SimRequestArea::value13,
        &SimRequestArea::value14ZeroFuelWeight,
        &SimRequestArea::value15GroundElevation,
    };
    for (int type = 1; type <= 15; ++type) {
        ScriptedAircraft a;
        SimManager manager(a.Record());
        const SimRequestArea before = a->requests;
        manager.SetRequestValue(type, 100.0 + type);
        const RequestValueSlot& slot = a->requests.*slots[type];
        EXPECT_EQ(slot.newValue, 1) << type;
        EXPECT_EQ(static_cast<double>(slot.value), 100.0 + type) << type;
        // Nothing else changes: no hold flag, no other slot.
        SimRequestArea expected = before;
        // The slot already checked above is copied into the snapshot, and then the whole request
        // areas are compared. Any other byte that SetRequestValue changed, a hold flag for
        // example, makes the comparison fail.
        expected.*slots[type] = slot;
        EXPECT_EQ(std::memcmp(&expected, &a->requests, sizeof expected), 0) << type;
    }
    // Numbers on both sides of the range 1 to 15 and a negative one must leave the request area
    // byte for byte as it was.
    for (int type : {0, 16, -3}) {
        ScriptedAircraft a;
        SimManager manager(a.Record());
        const SimRequestArea before = a->requests;
        manager.SetRequestValue(type, 1.0);
        EXPECT_EQ(std::memcmp(&before, &a->requests, sizeof before), 0) << type;
    }
}

// The flag is stored as given, so 2 stays 2 in the record, and any value other than 0 reads as
// held. Types 3 and 4 share one slot: releasing one of them releases both.
TEST_F(SimManagerTest, hold_flags_by_type)
{
    struct Case
    {
        int type;
        HoldFlagSlot SimRequestArea::*slot;
    } cases[] = {
        {1, &SimRequestArea::holdAltitude}, {2, &SimRequestArea::holdSpeed},
        {3, &SimRequestArea::holdPosition}, {4, &SimRequestArea::holdPosition},
        {6, &SimRequestArea::hold6},        {7, &SimRequestArea::hold7},
        {10, &SimRequestArea::holdFuel},
    };
    for (const Case& c : cases) {
        ScriptedAircraft a;
        SimManager manager(a.Record());
        manager.SetFreezeFlag(c.type, 2);
        EXPECT_EQ((a->requests.*c.slot).flag, 2) << c.type;
        EXPECT_TRUE(manager.GetFreezeFlag(c.type)) << c.type;
        manager.SetFreezeFlag(c.type, 0);
        EXPECT_FALSE(manager.GetFreezeFlag(c.type)) << c.type;
    }
    SimManager manager(aircraft.Record());
    manager.SetFreezeFlag(3, 1);
    EXPECT_TRUE(manager.GetFreezeFlag(4)); // one position hold
    // These numbers have no hold slot. Setting one is ignored, not written to a neighbouring slot,
    // and reading one gives false.
    for (int type : {0, 5, 8, 9, 11, 12, 13, 14, 15, 16}) {
        const SimRequestArea before = requests;
        manager.SetFreezeFlag(type, 1);
        EXPECT_EQ(std::memcmp(&before, &requests, sizeof before), 0) << type;
        EXPECT_FALSE(manager.GetFreezeFlag(type)) << type;
    }
}

// ---------------------------------------------------------------------------------------------
// Repositions

TEST_F(SimManagerTest, reposition_in_the_air)
{
    SimManager manager(aircraft.Record());
    aircraft.Phases(1, 0, 1);
    // Left over from a state on the ground; an in-air reposition must clear it, or the record
    // would claim both.
    requests.onGroundState = 1;
    AirReposition r;
    r.latitude = 51.47;
    r.longitude = -0.46;
    r.heading = 270.0;
    // One metre below the limit that separates the two phase codes. 4999.0 gives code 2, and the
    // second call with 5000.0 gives 4, so the limit belongs to the upper side.
    r.altitude = 4999.0;
    r.fuel = 20000.0;
    r.speed = 150.0;
    r.value6 = 4.4;
    r.value7 = 0.0;
    r.trim = 1.5;
    r.value8 = 0.0742;
    manager.RepositionInAir(r);

    EXPECT_EQ(Word(), 4);
    EXPECT_EQ(aircraft.Fmgs(), 3);
    EXPECT_EQ(aircraft.Ecam(), 6);
    EXPECT_EQ(aircraft.General(), 1); // set by the deciding monitor from the phase code
    EXPECT_EQ(requests.onGroundState, 0);
    EXPECT_EQ(requests.repositionPending, 1);
    EXPECT_EQ(requests.inAirReposition, 1);
    EXPECT_EQ(requests.repositionPhase, 2);
    EXPECT_EQ(requests.onGroundReposition, 0);
    struct Value
    {
        RequestValueSlot SimRequestArea::*slot;
        double value;
    } values[] = {
        {&SimRequestArea::value4Longitude, -0.46}, {&SimRequestArea::value3Latitude, 51.47},
        {&SimRequestArea::value5Heading, 270.0},   {&SimRequestArea::value2Speed, 150.0},
        {&SimRequestArea::value1Altitude, 4999.0}, {&SimRequestArea::value6, 4.4},
        {&SimRequestArea::value8, 0.0742},         {&SimRequestArea::value7, 0.0},
        {&SimRequestArea::value11StabTrim, 1.5},
    };
    // Each listed slot must be marked new and hold its own value. The nine values differ from each
    // other, so a value written to the wrong slot shows up.
    for (const Value& v : values) {
        EXPECT_EQ((requests.*v.slot).newValue, 1) << v.value;
        EXPECT_EQ(static_cast<double>((requests.*v.slot).value), v.value);
    }
    EXPECT_EQ(requests.value10Fuel.newValue, 0); // fuel is carried, not requested
    EXPECT_EQ(requests.value13.newValue, 0);

    r.altitude = 5000.0;
    manager.RepositionInAir(r);
    EXPECT_EQ(requests.repositionPhase, 4);
}

// Unlike the in-air form, this one leaves repositionPending and inAirReposition at 0 and raises
// onGroundReposition. It requests no speed, and it sets value13 to 1.0.
TEST_F(SimManagerTest, reposition_on_the_ground)
{
    SimManager manager(aircraft.Record());
    GroundReposition r;
    r.latitude = 53.35;
    r.longitude = -2.27;
    r.heading = 233.0;
    r.altitude = 75.0;
    r.fuel = 30000.0;
    r.trim = -25.0;
    manager.RepositionOnGround(r);

    EXPECT_EQ(Word(), 4);
    EXPECT_EQ(aircraft.Fmgs(), 1);
    EXPECT_EQ(aircraft.Ecam(), 2);
    EXPECT_EQ(requests.onGroundState, 1);
    EXPECT_EQ(requests.onGroundReposition, 1);
    EXPECT_EQ(requests.repositionPhase, 0);
    EXPECT_EQ(requests.repositionPending, 0); // a ground reposition does not wait
    EXPECT_EQ(requests.inAirReposition, 0);
    EXPECT_EQ(static_cast<double>(requests.value4Longitude.value), -2.27);
    EXPECT_EQ(static_cast<double>(requests.value3Latitude.value), 53.35);
    EXPECT_EQ(static_cast<double>(requests.value5Heading.value), 233.0);
    EXPECT_EQ(static_cast<double>(requests.value1Altitude.value), 75.0);
    EXPECT_EQ(static_cast<double>(requests.value13.value), 1.0);
    EXPECT_EQ(requests.value13.newValue, 1);
    EXPECT_EQ(requests.value11StabTrim.newValue, 0); // trim -25: no trim request
    EXPECT_EQ(requests.value2Speed.newValue, 0);

    // The trim is requested only above -20: -25 and -20 leave the slot alone, while -19.5 is
    // passed on. A caller can therefore use a value of -20 or less to say that there is no trim to
    // set.
    r.trim = -20.0;
    manager.RepositionOnGround(r);
    EXPECT_EQ(requests.value11StabTrim.newValue, 0);
    r.trim = -19.5;
    manager.RepositionOnGround(r);
    EXPECT_EQ(requests.value11StabTrim.newValue, 1);
    EXPECT_EQ(static_cast<double>(requests.value11StabTrim.value), -19.5);
}

// The checks must run before the first write. After a refusal the request area is compared byte
// for byte with its snapshot and the run-state word must still be 3, so half a reposition can
// never reach the flight model.
TEST_F(SimManagerTest, a_reposition_with_a_value_out_of_range_requests_nothing)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    AirReposition air;
    air.latitude = 51.47;
    air.longitude = -0.46;
    air.heading = 270.0;
    air.altitude = 3000.0;
    air.speed = 150.0;
    struct AirCase
    {
        const char* name; // in the error text
        double AirReposition::*field;
        // Latitude is limited to 90 either way, longitude to 180, altitude to -2000 up to 30000
        // and speed to 0 up to 5000. The other fields are tried with infinities and NaN. NaN needs
        // care in the check, because it compares false with both limits.
        double value;
    } airCases[] = {
        {"latitude", &AirReposition::latitude, 90.5},
        {"latitude", &AirReposition::latitude, -999.0},
        {"latitude", &AirReposition::latitude, nan},
        {"longitude", &AirReposition::longitude, 180.001},
        {"longitude", &AirReposition::longitude, -inf},
        {"altitude", &AirReposition::altitude, inf},
        {"altitude", &AirReposition::altitude, 30001.0},
        {"altitude", &AirReposition::altitude, -2001.0},
        {"speed", &AirReposition::speed, -1.0},
        {"speed", &AirReposition::speed, 1e12},
        {"heading", &AirReposition::heading, nan},
        {"value 6", &AirReposition::value6, inf},
        {"value 7", &AirReposition::value7, nan},
        {"value 8", &AirReposition::value8, -inf},
        {"trim", &AirReposition::trim, nan},
    };
    SimManager manager(aircraft.Record());
    // A word that neither a reposition (4) nor its completion (2 or 9) would leave, so a change by
    // a refused call is visible.
    aircraft->runStatus.runState = 3;
    for (const AirCase& c : airCases) {
        AirReposition r = air;
        r.*c.field = c.value;
        const SimRequestArea before = requests;
        EXPECT_FALSE(manager.RepositionInAir(r)) << c.name << " " << c.value;
        EXPECT_EQ(std::memcmp(&before, &requests, sizeof before), 0) << c.name << " " << c.value;
        EXPECT_EQ(Word(), 3);
        const std::string text = manager.GetErrorText();
        EXPECT_NE(text.find("Reposition refused"), std::string::npos) << text;
        // The text has to name the field as well as the refusal, for example "latitude = ", so a
        // user can find the bad value among the ten.
        EXPECT_NE(text.find(std::string(c.name) + " = "), std::string::npos) << text;
    }

    GroundReposition ground;
    ground.latitude = 53.35;
    ground.longitude = -2.27;
    ground.altitude = 75.0;
    struct GroundCase
    {
        double GroundReposition::*field;
        double value;
    } groundCases[] = {
        {&GroundReposition::latitude, 90.0001}, {&GroundReposition::longitude, nan},
        {&GroundReposition::altitude, inf},     {&GroundReposition::heading, -inf},
        {&GroundReposition::trim, inf}, // a trim above -20 is requested
    };
    for (const GroundCase& c : groundCases) {
        GroundReposition r = ground;
        r.*c.field = c.value;
        const SimRequestArea before = requests;
        EXPECT_FALSE(manager.RepositionOnGround(r)) << c.value;
        EXPECT_EQ(std::memcmp(&before, &requests, sizeof before), 0) << c.value;
        EXPECT_EQ(Word(), 3);
    }

    // The edges of the ranges are taken; a trim that is not requested is not checked.
    for (double AirReposition::*field : {&AirReposition::latitude, &AirReposition::longitude}) {
        // Both signs of each limit: 90 and -90 for latitude, 180 and -180 for longitude. Comparing
        // the member pointers picks the limit that belongs to the field.
        for (double sign : {1.0, -1.0}) {
            AirReposition r = air;
            r.*field = sign * (field == &AirReposition::latitude ? 90.0 : 180.0);
            EXPECT_TRUE(manager.RepositionInAir(r));
        }
    }
    for (double altitude : {-2000.0, 30000.0}) {
        AirReposition r = air;
        r.altitude = altitude;
        EXPECT_TRUE(manager.RepositionInAir(r));
    }
    for (double speed : {0.0, 5000.0}) {
        AirReposition r = air;
        r.speed = speed;
        EXPECT_TRUE(manager.RepositionInAir(r));
    }
    for (double trim : {nan, -inf, -20.0}) {
        GroundReposition r = ground;
        r.trim = trim;
        // The accepted in-air repositions above have already requested a trim, so the flag is
        // cleared here to show that this call doesn't raise it. NaN, minus infinity and -20 are
        // all not above -20, which means no trim is requested.
        requests.value11StabTrim.newValue = 0;
        EXPECT_TRUE(manager.RepositionOnGround(r));
        EXPECT_EQ(requests.value11StabTrim.newValue, 0);
    }
}

// Infinity and NaN are refused whatever the type, with false returned and the area unchanged. A
// finite number passes however large it is, so callers that need a range have to check it
// themselves.
TEST_F(SimManagerTest, a_value_request_that_is_no_number_is_refused)
{
    SimManager manager(aircraft.Record());
    for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()}) {
        const SimRequestArea before = requests;
        EXPECT_FALSE(manager.SetRequestValue(S::kLatitude, value));
        EXPECT_EQ(std::memcmp(&before, &requests, sizeof before), 0) << value;
    }
    EXPECT_TRUE(manager.SetRequestValue(S::kLatitude, 1e300)); // ranges are the reposition's to check
}

// ---------------------------------------------------------------------------------------------
// Scenario file

struct ScenarioTest : SimManagerTest
{
    // Holds the scenario files of one test. The helpers reuse fixed names such as scenario.zuz, so
    // a second Save in the same test writes to the same path as the first.
    ScratchFolder folder;

    std::string Save(SimManager& manager)
    {
        const std::string path = folder.Path("scenario.zuz");
        SettingsFileClass file(path.c_str(), SettingsFileClass::kWrite);
        EXPECT_TRUE(manager.SaveAircraftState(&file));
        // The file is closed before the path is returned, because the callers open it again at
        // once and need its full contents.
        file.Close();
        return path;
    }
    S::RestoreResult Restore(SimManager& manager, const std::string& path)
    {
        SettingsFileClass file(path.c_str(), SettingsFileClass::kRead);
        return manager.RestoreAircraftState(&file);
    }
    // Puts recognisable, mutually different values into the fields that a save reads. The weights
    // are chosen so that the derived one is easy to follow: 200000 gross less 45000 fuel gives the
    // 155000 written as ZFW. Tests alter single fields after the call.
    void InCruise()
    {
        AircraftStateArea& s = aircraft->aircraftState;
        s.scenarioAltitude = 10668.0;
        s.scenarioSpeed = 236.5;
        s.headingDegrees = 92.25;
        s.latitudeDegrees = 52.123456;
        s.longitudeDegrees = -1.5;
        s.grossWeight = 200000.0;
        s.fuelOnBoard = 45000.0;
        s.heightAboveTerrain = 10500.0;
        s.stabiliserPosition = 2.5;
        s.onGround = 0;
        aircraft->autoflight.generalFlightPhase = 6;
    }
    double Value(RequestValueSlot SimRequestArea::*slot) const { return (aircraft->requests.*slot).value; }
    // The cruise section as saved, with the line of the key of `line` replaced by it (or the
    // key's line removed when `line` is the key alone).
    std::string Section(const std::string& line)
    {
        std::string text = "[AIRCAFT]\nALT     = 10668.0\nSPD     = 236.5\nHDG     = 92.25\n"
                           "LAT     = 52.1\nLON     = -1.5\nZFW     = 155000.0\nFUEL    = 45000.0\n"
                           "HAT     = 10500.0\nPOF     = 6\nSTAB    = 2.5\nGND    = FALSE\n";
        // The key is the text up to the first blank, or the whole line when there is none. For
        // "ALT     = nan" it is ALT, and the search for newline, key and blank finds the start of
        // the ALT line, which is replaced up to and including its newline. The key must be one the
        // section contains, as the search result is used unchecked.
        const std::string key = line.substr(0, line.find(' '));
        const std::size_t at = text.find("\n" + key + " ") + 1;
        const std::size_t end = text.find('\n', at) + 1;
        text.replace(at, end - at, line == key ? "" : line + "\n");
        return text;
    }
};

// Pins the exact layout: numbers with six decimals, the phase as an integer, GND as a word and the
// keys in this order. Files already saved depend on these spellings, including the section name,
// so changing one of them changes the file format.
TEST_F(ScenarioTest, the_aircraft_section_is_written_key_by_key)
{
    SimManager manager(aircraft.Record());
    InCruise();
    const std::string path = Save(manager);
    EXPECT_EQ(ScratchFolder::ReadPath(path), "[AIRCAFT]\n"
                                             "ALT     = 10668.000000\n"
                                             "SPD     = 236.500000\n"
                                             "HDG     = 92.250000\n"
                                             "LAT     = 52.123456\n"
                                             "LON     = -1.500000\n"
                                             "ZFW     = 155000.000000\n"
                                             "FUEL    = 45000.000000\n"
                                             "HAT     = 10500.000000\n"
                                             "POF     = 6\n"
                                             "STAB    = 2.500000\n"
                                             "GND    = FALSE\n");
    aircraft->aircraftState.onGround = 1;
    const std::string again = Save(manager);
    EXPECT_NE(ScratchFolder::ReadPath(again).find("\nGND    = TRUE\n"), std::string::npos);
}

// The file is restored into a second aircraft, so the values found there must have come through
// the file and not from the record that was saved.
TEST_F(ScenarioTest, a_cruise_scenario_round_trips_into_an_in_air_reposition)
{
    SimManager manager(aircraft.Record());
    InCruise();
    const std::string path = Save(manager);

    ScriptedAircraft other;
    SimManager restorer(other.Record());
    // A starting height unlike the saved one. The restored 10500.0 goes straight into the aircraft
    // state, not through a request slot as the other values do.
    other->aircraftState.heightAboveTerrain = 1.0;
    EXPECT_EQ(Restore(restorer, path), S::RestoreResult::kInAir);
    const SimRequestArea& r = other->requests;
    EXPECT_EQ(static_cast<double>(r.value3Latitude.value), 52.123456);
    EXPECT_EQ(static_cast<double>(r.value4Longitude.value), -1.5);
    EXPECT_EQ(static_cast<double>(r.value5Heading.value), 92.25);
    EXPECT_EQ(static_cast<double>(r.value1Altitude.value), 10668.0);
    EXPECT_EQ(static_cast<double>(r.value2Speed.value), 236.5);
    EXPECT_EQ(static_cast<double>(r.value10Fuel.value), 45000.0);
    EXPECT_EQ(static_cast<double>(r.value14ZeroFuelWeight.value), 155000.0);
    EXPECT_EQ(r.value10Fuel.newValue, 1);
    EXPECT_EQ(r.value14ZeroFuelWeight.newValue, 1);
    EXPECT_EQ(static_cast<double>(r.value11StabTrim.value), 0.0); // the saved trim is not restored
    EXPECT_EQ(static_cast<double>(other->aircraftState.heightAboveTerrain), 10500.0);
    EXPECT_EQ(r.repositionPending, 1);
    EXPECT_EQ(r.inAirReposition, 1);
    EXPECT_EQ(r.repositionPhase, 4); // POF 6
    EXPECT_EQ(other->runStatus.runState, 4);
    EXPECT_EQ(r.value15GroundElevation.newValue, 0);
}

// With GND TRUE the same section leads to a ground reposition: no speed or trim request, phase
// code 0 and nothing left pending. The saved phase of 1 doesn't choose the code here.
TEST_F(ScenarioTest, a_ground_scenario_round_trips_into_a_ground_reposition)
{
    SimManager manager(aircraft.Record());
    InCruise();
    AircraftStateArea& s = aircraft->aircraftState;
    s.scenarioAltitude = 79.0;
    s.onGround = 1;
    s.heightAboveTerrain = 4.0;
    aircraft->autoflight.generalFlightPhase = 1;
    const std::string path = Save(manager);

    ScriptedAircraft other;
    SimManager restorer(other.Record());
    EXPECT_EQ(Restore(restorer, path), S::RestoreResult::kOnGround);
    const SimRequestArea& r = other->requests;
    EXPECT_EQ(static_cast<double>(r.value3Latitude.value), 52.123456);
    EXPECT_EQ(static_cast<double>(r.value4Longitude.value), -1.5);
    EXPECT_EQ(static_cast<double>(r.value1Altitude.value), 79.0);
    // The ground elevation is worked out from the file: altitude 79.0 less the height above
    // terrain 4.0 gives 75.0.
    EXPECT_EQ(static_cast<double>(r.value15GroundElevation.value), 75.0);
    EXPECT_EQ(static_cast<double>(r.value5Heading.value), 92.25);
    EXPECT_EQ(static_cast<double>(r.value13.value), 1.0);
    EXPECT_EQ(static_cast<double>(r.value14ZeroFuelWeight.value), 155000.0);
    EXPECT_EQ(r.value11StabTrim.newValue, 0);
    EXPECT_EQ(r.value2Speed.newValue, 0);
    EXPECT_EQ(r.onGroundReposition, 1);
    EXPECT_EQ(r.repositionPhase, 0);
    EXPECT_EQ(r.repositionPending, 0);
}

// The section says GND = FALSE, so even the low phases lead to an in-air reposition, and only the
// code varies. Phases 8, 9 and 10 share code 6, and 0 gives the same code as 6 does.
TEST_F(ScenarioTest, the_saved_phase_chooses_the_reposition_phase_code)
{
    struct Case
    {
        const char* pof;
        int code; // -1: refused, nothing requested
    } cases[] = {
        {"1", 1},   {"2", 1},   {"3", 0},   {"4", 2},  {"5", 2},      {"6", 4},
        {"7", 5},   {"8", 6},   {"9", 6},   {"10", 6}, {"0", 4},      {"11", -1},
        {"-2", -1}, {"99", -1}, {"6x", -1}, {"", -1},  {nullptr, -1},
    };
    for (const Case& c : cases) {
        const std::string line = c.pof != nullptr ? std::string("POF     = ") + c.pof : "POF";
        const std::string path = folder.Write("phase.zuz", Section(line));
        ScriptedAircraft a;
        SimManager manager(a.Record());
        SettingsFileClass file(path.c_str(), SettingsFileClass::kRead);
        EXPECT_EQ(manager.RestoreAircraftState(&file),
                  c.code >= 0 ? S::RestoreResult::kInAir : S::RestoreResult::kRefused)
            << line;
        EXPECT_EQ(a->requests.inAirReposition, c.code >= 0 ? 1 : 0) << line;
        EXPECT_EQ(a->requests.repositionPhase, c.code >= 0 ? c.code : 0) << line;
        if (c.code < 0) {
            EXPECT_NE(manager.GetMessage().find("\n[AIRCAFT] POF"), std::string::npos)
                << manager.GetMessage();
        }
    }
}

// One bad line is put into an otherwise valid section each time, so the refusal can only be due to
// that line. The cases are numbers that aren't finite or lie out of range, text that isn't wholly
// a number, an unknown or empty GND, and missing keys. 1e309 is beyond the range of a double.
TEST_F(ScenarioTest, a_value_no_aircraft_can_have_refuses_the_scenario_and_changes_nothing)
{
    const char* lines[] = {
        "ALT     = 1e309",
        "ALT     = -inf",
        "ALT     = nan",
        "ALT     = 16000.5",
        "ALT     = -600",
        "SPD     = -1",
        "SPD     = 351",
        "SPD     = 1e309",
        "HDG     = 360.5",
        "HDG     = -1e20",
        "LAT     = nan",
        "LAT     = inf",
        "LON     = -inf",
        "FUEL    = -5",
        "FUEL    = 1e7",
        "ZFW     = 1e12",
        "ZFW     = -1",
        "STAB    = nan",
        "HAT     = 1e309",
        "HAT     = 99999",
        "FUEL    = lots",
        "ZFW     = 12t",
        "GND    = MAYBE",
        "GND    =",
        "ALT",
        "GND",
        "HAT",
    };
    SimManager manager(aircraft.Record());
    for (const char* line : lines) {
        const std::string path = folder.Write("bad.zuz", Section(line));
        // Copied after the manager was constructed, because construction clears flags in the
        // record. The whole record is compared, not just the requests, since a restore also writes
        // the height above terrain.
        const GenericSimSharedMemory before = *aircraft;
        EXPECT_EQ(Restore(manager, path), S::RestoreResult::kRefused) << line;
        EXPECT_EQ(std::memcmp(&before, aircraft.Record(), sizeof before), 0) << line;
        const std::string key = std::string(line).substr(0, std::string(line).find(' '));
        EXPECT_NE(manager.GetMessage().find("SimManager::RestoreAircraftState\n[AIRCAFT] " + key + " "),
                  std::string::npos)
            << manager.GetMessage();
    }
}

// The ends of the ranges are valid: -500 to 16000 for ALT, 0 to 350 for SPD. Latitude and
// longitude differ from the other keys: a finite value beyond the limit is pulled back to it, so
// 999 becomes 90, whereas an infinity or NaN is still refused.
TEST_F(ScenarioTest, range_ends_are_kept_and_positions_beyond_the_pole_or_the_date_line_are_clamped)
{
    struct Case
    {
        const char* line;
        RequestValueSlot SimRequestArea::*slot;
        double value;
    } cases[] = {
        {"LAT     = 999", &SimRequestArea::value3Latitude, 90.0},
        {"LAT     = -1e300", &SimRequestArea::value3Latitude, -90.0},
        {"LON     = 200", &SimRequestArea::value4Longitude, 180.0},
        {"LON     = -180.5", &SimRequestArea::value4Longitude, -180.0},
        {"ALT     = 16000", &SimRequestArea::value1Altitude, 16000.0},
        {"ALT     = -500", &SimRequestArea::value1Altitude, -500.0},
        {"SPD     = 0", &SimRequestArea::value2Speed, 0.0},
        {"SPD     = 350", &SimRequestArea::value2Speed, 350.0},
        {"HDG     = -360", &SimRequestArea::value5Heading, -360.0},
        {"FUEL    = 150000", &SimRequestArea::value10Fuel, 150000.0},
        {"ZFW     = 0", &SimRequestArea::value14ZeroFuelWeight, 0.0},
        {"ZFW     = 250000", &SimRequestArea::value14ZeroFuelWeight, 250000.0},
    };
    for (const Case& c : cases) {
        const std::string path = folder.Write("edge.zuz", Section(c.line));
        ScriptedAircraft a;
        // The terrain no higher than the lowest altitude in flight.
        a->aircraftState.groundElevation = -500.0;
        SimManager manager(a.Record());
        SettingsFileClass file(path.c_str(), SettingsFileClass::kRead);
        EXPECT_EQ(manager.RestoreAircraftState(&file), S::RestoreResult::kInAir) << c.line;
        EXPECT_EQ(a->requests.inAirReposition, 1) << c.line << ": " << manager.GetMessage();
        EXPECT_EQ(static_cast<double>((a->requests.*c.slot).value), c.value) << c.line;
    }
}

// The first number is 2^32 + 1 and the last is -2^32 + 1, and both leave 1 when cut to 32 bits.
// The middle one doesn't fit in 64 bits either. The phase must be range-checked before it is
// narrowed, or these would pass as valid phases.
TEST_F(ScenarioTest, a_phase_beyond_the_int_range_is_refused)
{
    // 4294967297 would wrap to 1 (parked) in an int.
    for (const char* pof : {"4294967297", "99999999999999999999", "-4294967295"}) {
        const std::string path = folder.Write("phase.zuz", Section(std::string("POF     = ") + pof));
        ScriptedAircraft a;
        SimManager manager(a.Record());
        SettingsFileClass file(path.c_str(), SettingsFileClass::kRead);
        EXPECT_EQ(manager.RestoreAircraftState(&file), S::RestoreResult::kRefused);
        EXPECT_EQ(a->requests.inAirReposition, 0) << pof;
    }
}

// ReadAircraftState parses into an AircraftScenario without touching a record, so it works on a
// manager that has none. The phase arrives already translated: the saved 6 reads back as code 4.
// The first manager is here only to produce the file.
TEST_F(ScenarioTest, the_section_reads_from_a_file_name_without_a_record)
{
    SimManager withRecord(aircraft.Record());
    InCruise();
    const std::string path = Save(withRecord);
    SimManager detached;
    AircraftScenario state;
    ASSERT_TRUE(detached.ReadAircraftState(path.c_str(), state)) << detached.GetMessage();
    EXPECT_EQ(state.altitude, 10668.0);
    EXPECT_EQ(state.speed, 236.5);
    EXPECT_EQ(state.heading, 92.25);
    EXPECT_EQ(state.latitude, 52.123456);
    EXPECT_EQ(state.longitude, -1.5);
    EXPECT_EQ(state.fuel, 45000.0);
    EXPECT_EQ(state.zeroFuelWeight, 155000.0);
    EXPECT_EQ(state.stabiliser, 2.5);
    EXPECT_TRUE(state.heightGiven);
    EXPECT_EQ(state.height, 10500.0);
    EXPECT_FALSE(state.onGround);
    EXPECT_EQ(state.repositionPhase, 4);

    const std::string bad = folder.Write("bad.zuz", "[AIRCAFT]\nLAT     = nan\n");
    AircraftScenario untouched;
    // A marker value. A failed read must leave the caller's structure as it was, whether the
    // contents are bad or the file is missing, so the caller can go on using what it had.
    untouched.altitude = -1.0;
    EXPECT_FALSE(detached.ReadAircraftState(bad.c_str(), untouched));
    EXPECT_EQ(untouched.altitude, -1.0);
    EXPECT_FALSE(detached.ReadAircraftState(folder.Path("none.zuz").c_str(), untouched));
    EXPECT_NE(detached.GetMessage().find("Unable to open the scenario file"), std::string::npos);
}

// The earlier section has an ALT of its own. The restore must not take that 9999 for the
// aircraft's altitude; it has to report ALT as missing from the empty section.
TEST_F(ScenarioTest, an_empty_section_changes_nothing)
{
    const std::string path =
        folder.Write("empty.zuz", "[FCU_DATA]\nALT = 9999\n \n[AIRCAFT]\n \n[FMGS_ACT]\n");
    aircraft->aircraftState.heightAboveTerrain = 321.0;
    SimManager manager(aircraft.Record());
    const GenericSimSharedMemory before = *aircraft;
    EXPECT_EQ(Restore(manager, path), S::RestoreResult::kRefused);
    EXPECT_EQ(std::memcmp(&before, aircraft.Record(), sizeof before), 0);
    EXPECT_NE(manager.GetMessage().find("[AIRCAFT] ALT missing"), std::string::npos) << manager.GetMessage();
}

// A missing section is reported differently from a missing key. State word, height and phases are
// given values other than zero first, so a restore that wrote defaults would show up in the
// comparison.
TEST_F(ScenarioTest, a_scenario_without_the_aircraft_section_changes_nothing)
{
    const std::string path = folder.Write(
        "no-aircraft.zuz", "Scenario Created :: x\n \n[FCU_DATA]\nALT = 1\n \n[FMGS_ACT]\nORIG = EGLL\n");
    SimManager manager(aircraft.Record());
    aircraft->runStatus.runState = 2;
    aircraft->aircraftState.heightAboveTerrain = 12.0;
    aircraft.Phases(2, 1, 2);
    const GenericSimSharedMemory before = *aircraft;
    EXPECT_EQ(Restore(manager, path), S::RestoreResult::kRefused);
    EXPECT_EQ(std::memcmp(&before, aircraft.Record(), sizeof before), 0);
    EXPECT_NE(manager.GetMessage().find("SimManager::RestoreAircraftState\n[AIRCAFT] section missing"),
              std::string::npos)
        << manager.GetMessage();
}

// A file that doesn't exist and a null file pointer are both refused with the record unchanged.
// Saving to a null pointer returns false as well.
TEST_F(ScenarioTest, a_scenario_that_cannot_be_read_changes_nothing)
{
    SimManager manager(aircraft.Record());
    const GenericSimSharedMemory before = *aircraft;
    SettingsFileClass file(folder.Path("missing.zuz").c_str(), SettingsFileClass::kRead);
    EXPECT_EQ(manager.RestoreAircraftState(&file), S::RestoreResult::kRefused);
    EXPECT_EQ(manager.RestoreAircraftState(nullptr), S::RestoreResult::kRefused);
    EXPECT_EQ(std::memcmp(&before, aircraft.Record(), sizeof before), 0);
    EXPECT_FALSE(manager.SaveAircraftState(nullptr));
}

// A default-constructed file has never been opened, so the writes can't succeed. The save has to
// return false and store a message instead of reporting a scenario that doesn't exist.
TEST_F(ScenarioTest, a_save_into_a_closed_file_reports_failure)
{
    SimManager manager(aircraft.Record());
    SettingsFileClass file;
    EXPECT_FALSE(manager.SaveAircraftState(&file));
    EXPECT_NE(manager.GetMessage().find("SimManager::SaveAircraftState"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Aircraft-state helpers, status texts and panel presets

TEST_F(SimManagerTest, airborne_ground_power_and_weights)
{
    SimManager manager(aircraft.Record());
    AircraftStateArea& s = aircraft->aircraftState;
    // Airborne needs both a height above 10 and a true airspeed above 50. 10.0 with 51.0 and 11.0
    // with 50.0 each sit exactly on one limit and count as not airborne.
    struct Case
    {
        double height, speed;
        bool airborne;
    } cases[] = {{11.0, 51.0, true}, {10.0, 51.0, false}, {11.0, 50.0, false}, {0.0, 0.0, false}};
    for (const Case& c : cases) {
        s.heightAboveTerrain = c.height;
        s.trueAirspeed = c.speed;
        EXPECT_EQ(manager.IsAirborne(), c.airborne) << c.height << " " << c.speed;
    }

    // Ground power needs weight on the wheels and a speed below 5. At 4.9 the missing wheel
    // contact alone refuses it, and at 5.0 the speed does.
    s.trueAirspeed = 4.9;
    EXPECT_FALSE(manager.IsGroundPowerAvailable());
    EXPECT_STREQ(manager.GroundPowerStatus(), "Ground Power unavailable");
    s.weightOnWheels1 = 1;
    EXPECT_TRUE(manager.IsGroundPowerAvailable());
    EXPECT_STREQ(manager.GroundPowerStatus(), "Ground Power Ready");
    s.trueAirspeed = 5.0;
    EXPECT_FALSE(manager.IsGroundPowerAvailable());

    s.grossWeight = 180000.0;
    s.fuelOnBoard = 30000.0;
    EXPECT_EQ(manager.GetFuel(), 30000.0);
    // No zero fuel weight is stored for this; it is the gross weight less the fuel on board,
    // 180000 - 30000.
    EXPECT_EQ(manager.GetZeroFuelWeight(), 150000.0);
    EXPECT_STREQ(manager.AdiruStatus(), "No ADIRU powered");
}

// An empty text means that there is nothing against a start. One engine not running and one feed
// with fuel are enough for that, even when they belong to different engines, as in the second
// case.
TEST_F(SimManagerTest, engine_start_status)
{
    SimManager manager(aircraft.Record());
    AircraftStateArea& s = aircraft->aircraftState;
    struct Case
    {
        bool running1, running2, feed1, feed2;
        const char* text;
    } cases[] = {
        {false, false, true, false, ""},
        {true, false, false, true, ""},
        {true, true, true, true, "Engines Already Running"},
        {false, false, false, false, "No Fuel Available"},
        {true, true, false, false, "No Fuel Available"}, // the later text wins
    };
    for (const Case& c : cases) {
        s.engine1Running = c.running1;
        s.engine2Running = c.running2;
        s.fuelFeedEngine1 = c.feed1;
        s.fuelFeedEngine2 = c.feed2;
        EXPECT_STREQ(manager.EngineStartStatus(), c.text);
    }
}

// The on-ground state follows the argument. After true only the first flag is set, and after false
// both flags are. ClearGroundFlags is what returns the two flags to 0.
TEST_F(SimManagerTest, ground_flags)
{
    SimManager manager(aircraft.Record());
    manager.SetGroundFlags(true);
    EXPECT_EQ(requests.groundStateFlag1, 1);
    EXPECT_EQ(requests.groundStateFlag2, 0);
    EXPECT_EQ(requests.onGroundState, 1);
    manager.SetGroundFlags(false);
    EXPECT_EQ(requests.groundStateFlag1, 1);
    EXPECT_EQ(requests.groundStateFlag2, 1);
    EXPECT_EQ(requests.onGroundState, 0);
    manager.ClearGroundFlags();
    EXPECT_EQ(requests.groundStateFlag1, 0);
    EXPECT_EQ(requests.groundStateFlag2, 0);
    EXPECT_EQ(requests.onGroundState, 0);
}

TEST_F(SimManagerTest, panel_presets_set_their_switch_groups)
{
    SimManager manager(aircraft.Record());
    CockpitPanelArea& p = aircraft->panels;
    // The selectors start away from 0 so that the preset's zeroing can be seen. The switches go to
    // 1 and the selectors to 0.
    p.adirsSelector1 = 3;
    p.adirsSelector2 = 3;
    p.adirsSelector3 = 3;
    manager.PresetAdirsPanel();
    for (std::uint8_t sw : p.adirsSwitches) {
        EXPECT_EQ(sw, 1);
    }
    EXPECT_EQ(p.adirsSelector1, 0);
    EXPECT_EQ(p.adirsSelector2, 0);
    EXPECT_EQ(p.adirsSelector3, 0);

    manager.PresetEngineStartSwitches();
    EXPECT_EQ(p.engineStartSwitch1, 1);
    EXPECT_EQ(p.engineStartSwitch2, 1);
    EXPECT_EQ(p.engineStartSwitch3, 0);

    manager.PresetPanelSwitches();
    for (std::uint8_t sw : p.presetSwitches) {
        EXPECT_EQ(sw, 1);
    }

    manager.PresetFcuPanelSwitches();
    for (std::uint8_t sw : p.fcuLamps.presetSwitchesA) {
        EXPECT_EQ(sw, 1);
    }
    for (std::uint8_t sw : p.fcuLamps.presetSwitchesB) {
        EXPECT_EQ(sw, 1);
    }

    manager.PresetFuelPanel();
    // The preset isn't uniform: the third and sixth switches are written as 0, so a plain fill
    // with 1 would be wrong here, unlike in the groups above.
    const std::uint8_t expected[6] = {1, 1, 0, 1, 1, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(p.fuelPanelSwitches[i], expected[i]) << i;
    }
}

} // namespace
