/*
 * Drives the per-frame model step on its own, with a recording host in place of the dialog and a
 * fake clock in place of the real one. A test writes inputs into the shared record, the host's
 * flags or the message area, advances by single steps or by whole frames, and then reads what came
 * back: host texts, bitmaps and call counts, record words or counters. The step counter ties the
 * tests together, because steps 1 to 19 only count and keep time, and step 20 is the first to do
 * the full work. Many tests therefore go to step 19 or 20 first and count from there. State
 * carries over from one part of a test to the next, so moving or adding steps shifts the numbers
 * expected further down.
 */
#include "app/FrameStep.h"

#include "RecordingFrameHost.h"
#include "app/CEnvironment.h"
#include "app/CSystemsExecutive.h"
#include "app/RealTimeLoop.h"
#include "app/tests/ShippedNavData.h"
#include "core/LogFileClass.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/A330_PerformanceTables.h"
#include "platform/FakeClock.h"
#include "platform/ProcessRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <type_traits>
#include <unistd.h>

namespace {

// The step length that StepModel is given here, so expected simulation times are written as a step
// count times this value.
constexpr double kDt = FrameStep::kModelTimeStep;

// The fixture wires up a bare step: host and record only. Tests that need the systems executive,
// the environment, the loop, the log or the performance tables attach them themselves. Members are
// built in the order they are declared and destroyed in reverse, so the clock is in place before
// the rest is built, and the step goes before the host and the record it was given pointers to.
struct FrameStepTest : ::testing::Test
{
    // The models' start-up reports pause on the process clock: a fake one keeps them instant.
    FakeClock fixtureClock;
    // Must stay below the clock it refers to and above the members that are to be built under that
    // clock.
    ScopedClock useFixtureClock{fixtureClock};
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    RecordingFrameHost host;
    FrameStep step;

    // The rate word 30 makes a frame two steps long, which the loop tests count on; the first test
    // overwrites it to try other rates.
    FrameStepTest()
    {
        step.SetHost(&host);
        step.SetRecord(record.get());
        step.ResetTrack();
        record->frameControl.iterationRate = 30;
        SetShippedNavDataPaths(*record);
    }

    // Calls StepModel directly, past DoFrame, so the rate word has no influence and no frame
    // repaint comes in between.
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            step.StepModel(kDt);
    }
    // Steps until the step counter reaches the value.
    void StepTo(std::uint32_t counter)
    {
        // Works during a pause too, since a paused step still counts. If the counter is already at
        // or past the value, nothing is stepped.
        while (step.GetFrameCounter() < counter)
            step.StepModel(kDt);
    }
};

} // namespace

// The five cases take 3 + 2 + 1 + 1 + 2 = 9 steps on one shared counter, so none of them reaches
// step 20, and the event lists hold only what the frame itself does. Steps are compared as
// differences because the counter is not reset between cases.
TEST_F(FrameStepTest, the_frame_rate_word_sets_the_steps_per_frame_and_the_repaint_order)
{
    struct Case
    {
        int rate;
        std::uint32_t stepsPerFrame;
        std::vector<std::string> events; // of one frame
    };
    // The step counts match 60 divided by the rate with the fraction dropped: 60 / 25 = 2.4 gives
    // 2 and 60 / 50 = 1.2 gives 1. The order of events matters as well: at 20 the repaint comes
    // after the texts, at the other rates before them.
    const Case cases[] = {
        {20, 3, {"text 1030", "text 1032", "text 1031", "text 1035", "text 1036", "repaint"}},
        {30, 2, {"repaint", "text 1030", "text 1032", "text 1031", "text 1035", "text 1036"}},
        {50, 1, {"repaint", "text 1030", "text 1032", "text 1031", "text 1035", "text 1036"}},
        {60, 1, {"repaint", "text 1030", "text 1032", "text 1031", "text 1035", "text 1036"}},
        {25, 2, {"repaint", "text 1030", "text 1032", "text 1031", "text 1035", "text 1036"}},
    };
    for (const Case& c : cases) {
        record->frameControl.iterationRate = c.rate;
        const std::uint32_t before = step.GetFrameCounter();
        host.events.clear();
        step.DoFrame();
        EXPECT_EQ(step.GetFrameCounter() - before, c.stepsPerFrame) << "rate " << c.rate;
        EXPECT_EQ(host.events, c.events) << "rate " << c.rate;
    }
    // At 30 the repaint comes between the two steps.
    record->frameControl.iterationRate = 30;
    std::uint32_t atRepaint = 0;
    // The recorded events cannot tell where between the steps the repaint falls, so this host
    // notes the step counter at the moment it is asked to repaint.
    struct Probe : RecordingFrameHost
    {
        FrameStep* step = nullptr;
        std::uint32_t* at = nullptr;
        void Repaint() override { *at = step->GetFrameCounter(); }
    } probe;
    probe.step = &step;
    probe.at = &atRepaint;
    step.SetHost(&probe);
    const std::uint32_t before = step.GetFrameCounter();
    step.DoFrame();
    EXPECT_EQ(atRepaint, before + 1);
}

// The loop's frame: its steps between the host's BeginFrame and EndFrame, once each.
TEST_F(FrameStepTest, a_frame_of_the_loop_runs_its_steps_between_begin_and_end_of_the_frame)
{
    // Putting the step counter into each phase text checks order and amount in one comparison:
    // "begin 0", "end 2" means that both steps of the frame ran between the two calls.
    struct Probe : RecordingFrameHost
    {
        FrameStep* step = nullptr;
        std::vector<std::string> phases;
        void BeginFrame() override { phases.push_back("begin " + std::to_string(step->GetFrameCounter())); }
        void EndFrame() override { phases.push_back("end " + std::to_string(step->GetFrameCounter())); }
    } probe;
    probe.step = &step;
    step.SetHost(&probe);
    FakeClock clock(1000000000);
    clock.SetStepPerReading(1000);
    ScopedClock use(clock);
    RealTimeLoop loop(&step, 30);
    loop.Start();
    EXPECT_EQ(loop.RunFrames(2), 2);
    EXPECT_EQ(probe.phases, (std::vector<std::string>{"begin 0", "end 2", "begin 2", "end 4"}));
}

TEST_F(FrameStepTest, at_rate_30_n_frames_of_the_running_loop_advance_the_step_counter_by_2n)
{
    // The clock starts at 1 s (1000000000 ns), which is subtracted again below. 90 frames at 30 a
    // second make the 3.0 s expected there, and the tolerance of 0.05 s is about one and a half
    // frames.
    FakeClock clock(1000000000);
    clock.SetStepPerReading(1000);
    ScopedClock use(clock);
    RealTimeLoop loop(&step, 30);
    // Connects the step back to the loop that runs it, from which the previous run time checked at
    // the end is taken.
    step.SetLoop(&loop);
    loop.Start();
    EXPECT_EQ(loop.RunFrames(90), 90);
    EXPECT_EQ(step.GetFrameCounter(), 180u);
    // The record carries a copy of the step counter, which has to keep pace with the step's own.
    EXPECT_EQ(record->frameControl.modelStepCounter, 180u);
    EXPECT_NEAR(step.GetSimulationTime(), 180 * kDt, 1e-9);
    // About three seconds of (fake) time went by, none of it real.
    EXPECT_NEAR(static_cast<double>(clock.NowNs() - 1000000000) * 1e-9, 3.0, 0.05);
    RTLoopStatistics s;
    loop.GetStatistics(s);
    // The weight texts run inside the frame: they see the run time published by the frame before.
    EXPECT_NEAR(step.GetPreviousRunTime(), s.totalRunTime - s.lastInterval, 1e-9);
}

TEST_F(FrameStepTest, the_first_steps_only_count_and_keep_time)
{
    // Any value other than 2 would do here: it shows that the very first step sets the run state
    // itself instead of keeping what it finds.
    record->runStatus.runState = 5;
    step.StepModel(kDt);
    EXPECT_EQ(record->runStatus.runState, 2);
    EXPECT_FALSE(step.IsFirstStepPending());
    StepTo(19);
    EXPECT_EQ(host.Calls("ReadKeyboardControls"), 0);
    EXPECT_EQ(host.Calls("ShowStatusTexts"), 0);
    EXPECT_NEAR(step.GetSimulationTime(), 19 * kDt, 1e-12);
    EXPECT_EQ(record->frameControl.modelStepCounter, 19u);

    step.StepModel(kDt); // step 20: the first full step
    // The keyboard controls and the joystick are read at each full step, but the MCDU keyboard
    // only once the host reports the keyboard in use, hence the 0 below.
    EXPECT_EQ(host.Calls("ReadKeyboardControls"), 1);
    EXPECT_EQ(host.Calls("ReadKeyboardMcdu"), 0);
    EXPECT_EQ(host.Calls("ReadJoystick"), 1);
    EXPECT_EQ(host.Calls("RunAutoSequence"), 1);
    EXPECT_EQ(host.Calls("StepRunStateManager"), 1);
    EXPECT_EQ(host.Calls("ShowStatusTexts"), 1);
    EXPECT_EQ(host.Calls("UpdateCockpit"), 1);

    host.keyboardInUse = true;
    // These are steps 20 + 1 to 20 + 3. The MCDU keyboard is read at all three, while the cockpit,
    // first updated at step 20, is updated again only at step 22, which makes two calls in total.
    Steps(3);
    EXPECT_EQ(host.Calls("ReadKeyboardMcdu"), 3);
    // The cockpit panels every other step.
    EXPECT_EQ(host.Calls("UpdateCockpit"), 2);
}

// The action is tied to the counter being at 40, not to a time or a flag, so the 200 further steps
// must not repeat it.
TEST_F(FrameStepTest, the_power_action_runs_once_at_step_40)
{
    StepTo(39);
    EXPECT_EQ(host.Calls("ApplyGroundPower"), 0);
    step.StepModel(kDt);
    EXPECT_EQ(host.Calls("ApplyGroundPower"), 1);
    Steps(200);
    EXPECT_EQ(host.Calls("ApplyGroundPower"), 1);
}

// The pause lasts from step 30 to step 45 and so covers step 40. As the power action belongs to
// that one step, it is not made up for after the pause, which the last ten steps show.
TEST_F(FrameStepTest, a_pause_keeps_counting_and_can_pass_the_power_action)
{
    auto executive = std::make_unique<CSystemsExecutive>();
    ASSERT_TRUE(executive->BuildModels(record.get()));
    step.SetSystemsExecutive(executive.get());
    StepTo(30);
    // The phase counter moves when the systems executive is stepped, so an unchanged value shows
    // that the models stood still.
    const std::uint16_t phase = executive->GetPhaseCounter();
    const int statusBefore = host.Calls("ShowStatusTexts");
    const int keyboardBefore = host.Calls("ReadKeyboardControls");

    host.paused = true;
    StepTo(45);
    EXPECT_EQ(executive->GetPhaseCounter(), phase); // models frozen
    EXPECT_EQ(host.Calls("ReadKeyboardControls"), keyboardBefore);
    // Status texts go on at each of the 15 paused steps, 31 to 45, although the controls are no
    // longer read.
    EXPECT_EQ(host.Calls("ShowStatusTexts"), statusBefore + 15);
    EXPECT_NEAR(step.GetSimulationTime(), 45 * kDt, 1e-12);

    host.paused = false;
    Steps(10);
    EXPECT_EQ(host.Calls("ApplyGroundPower"), 0);
    EXPECT_NE(executive->GetPhaseCounter(), phase);
}

TEST_F(FrameStepTest, periodic_chores_run_every_11_21_and_1001_steps)
{
    // Stopping at 19 makes the next step the first full one. The 20 steps that follow are full
    // steps 1 to 20, and the single step after them is the 21st, at counter 40.
    StepTo(19);
    host.mouseState = 4;
    // Counters start with the first full step: the wheel state clears at its 21st.
    Steps(20);
    EXPECT_EQ(host.mouseState, 4);
    Steps(1);
    EXPECT_EQ(host.mouseState, 0);
    host.mouseState = 2;
    Steps(21);
    EXPECT_EQ(host.mouseState, 2); // only back and forward are cleared

    // The run-state check refreshes the controls when the word changed.
    record->runStatus.runState = 9;
    const int before = host.Calls("UpdateControls");
    // Eleven steps in a row hold exactly one run-state check, wherever the count stands. The
    // second eleven hold a check too, but the word has not changed since, so the controls are not
    // refreshed again.
    Steps(11);
    EXPECT_EQ(host.Calls("UpdateControls"), before + 1);
    Steps(11);
    EXPECT_EQ(host.Calls("UpdateControls"), before + 1);

    // With it, programs started from the trainer that have ended are collected.
    {
        ProcessRecorder processes;
        Steps(11);
        EXPECT_EQ(processes.Collections(), 1);
        Steps(22);
        EXPECT_EQ(processes.Collections(), 3);
    }

    // Every 1001 steps, with the trim state 1, the reposition flag is cleared.
    record->aircraftState.trimState = 1;
    // Step 1019 is the 1000th full step (1019 - 19), so the flag must still be untouched; the next
    // step is the 1001st.
    StepTo(19 + 1000);
    EXPECT_EQ(host.Calls("ClearRepositionFlag"), 0);
    Steps(1);
    EXPECT_EQ(host.Calls("ClearRepositionFlag"), 1);
}

TEST_F(FrameStepTest, the_ground_power_byte_is_cleared_away_from_the_parking_phase)
{
    // From here each single step is a full one, and the byte is judged at once: phase 1 keeps it,
    // phase 2 clears it on the next step.
    StepTo(19);
    record->requests.groundPowerAvailable = 1;
    record->autoflight.generalFlightPhase = 1;
    Steps(1);
    EXPECT_EQ(record->requests.groundPowerAvailable, 1);
    record->autoflight.generalFlightPhase = 2;
    Steps(1);
    EXPECT_EQ(record->requests.groundPowerAvailable, 0);
}

TEST_F(FrameStepTest, a_model_message_lights_its_lamp_for_100_steps)
{
    ModelMessageArea& area = step.GetModelMessageArea();
    std::strcpy(area.text, "Welcome to Airbus Zidoziz");
    area.newMessage = 1;
    // The message is posted before the first step but taken up only at step 20. Taking it up
    // clears the new-message flag, which is how the model can tell that the area was read, and
    // sets the timer to 100.
    StepTo(20);
    EXPECT_EQ(host.texts[FrameStep::kMessageText], "Welcome to Airbus Zidoziz");
    EXPECT_EQ(host.bitmaps[FrameStep::kMessageLamp], FrameStep::kMessageLitBitmap);
    EXPECT_EQ(area.newMessage, 0);
    EXPECT_EQ(step.GetMessageTimer(), 100);

    Steps(50);
    // A new message while the lamp is lit restarts the timer.
    std::memset(area.text, 'M', sizeof(area.text)); // no terminator: bounded by the area
    area.newMessage = 1;
    Steps(1);
    // The text is cut at 499 characters, so an area filled to its last byte still ends properly.
    EXPECT_EQ(host.texts[FrameStep::kMessageText], std::string(499, 'M'));
    // The restart set the timer to 100 again, not to what was left of the first message: after 99
    // more steps the lamp is still lit, and the 100th turns it off.
    Steps(99);
    EXPECT_EQ(host.bitmaps[FrameStep::kMessageLamp], FrameStep::kMessageLitBitmap);
    Steps(1);
    EXPECT_EQ(host.bitmaps[FrameStep::kMessageLamp], FrameStep::kLampOffBitmap);
    EXPECT_EQ(host.texts[FrameStep::kMessageText], std::string(499, 'M')); // the text stays
}

TEST_F(FrameStepTest, a_message_posted_at_every_step_leaves_the_next_message_shown)
{
    // A model posting at every step, as the autopilot does while a reposition is pending.
    ModelMessageArea& area = step.GetModelMessageArea();
    StepTo(20);
    for (int n = 0; n < 10; ++n) {
        std::strcpy(area.text, "A/P disc. for Reposition/Reset sim function");
        area.newMessage = 1;
        Steps(1);
        EXPECT_EQ(area.newMessage, 0) << n;
    }
    EXPECT_EQ(host.texts[FrameStep::kMessageText], "A/P disc. for Reposition/Reset sim function");
    // Longer than the lamp's 100 steps, so the lamp is out and the messages that follow have to
    // light it anew.
    Steps(200);
    EXPECT_EQ(host.bitmaps[FrameStep::kMessageLamp], FrameStep::kLampOffBitmap);
    // The next message, posted two steps in a row, then once more after a gap: each shown.
    for (const char* text : {"A/P disc. from FCU switch", "A/THR state changed to ENGAGED"}) {
        // The second text is posted one step after the first, while the first still has its lamp
        // lit. It replaces the first immediately and gets a full 100 steps of its own; model
        // messages do not wait for one another.
        std::strcpy(area.text, text);
        area.newMessage = 1;
        Steps(1);
        EXPECT_EQ(host.texts[FrameStep::kMessageText], text);
        EXPECT_EQ(host.bitmaps[FrameStep::kMessageLamp], FrameStep::kMessageLitBitmap);
        EXPECT_EQ(step.GetMessageTimer(), 100);
    }
    Steps(5);
    std::strcpy(area.text, "Welcome to Airbus Zidoziz");
    area.newMessage = 1;
    Steps(1);
    EXPECT_EQ(host.texts[FrameStep::kMessageText], "Welcome to Airbus Zidoziz");
}

TEST_F(FrameStepTest, a_trim_after_a_reposition_sets_the_position_hold)
{
    StepTo(20);
    record->aircraftState.trimState = 2;
    // It is the change from 2 to 1 that sets the hold: three steps at 2 leave it off, and the
    // first step at 1 sets it.
    Steps(3);
    EXPECT_FALSE(step.IsPositionHoldPending());
    record->aircraftState.trimState = 1;
    Steps(1);
    EXPECT_TRUE(step.IsPositionHoldPending());
    EXPECT_EQ(host.texts[FrameStep::kPauseButton], "RUN");
}

TEST_F(FrameStepTest, a_message_the_pilot_caused_stays_for_its_steps_before_a_model_message)
{
    ModelMessageArea& area = step.GetModelMessageArea();
    StepTo(20);
    host.SetControlText(FrameStep::kMessageText, "Saved scenario file : \nA_B_C_D_1.zuz");
    // The text has to be put on the control separately; this call only starts the time during
    // which model messages are kept off it.
    step.HoldPilotMessage();
    // A model posting at every step meanwhile is held back, not lost.
    for (int n = 0; n < FrameStep::kMessageSteps - 1; ++n) {
        std::strcpy(area.text, "A/P disc. for Reposition/Reset sim function");
        area.newMessage = 1;
        Steps(1);
        ASSERT_EQ(host.texts[FrameStep::kMessageText], "Saved scenario file : \nA_B_C_D_1.zuz") << n;
    }
    // The flag left set is what keeps the model's message waiting. It is cleared only when the
    // message is shown.
    EXPECT_EQ(area.newMessage, 1);
    // This is step kMessageSteps of the hold and still belongs to the pilot's text. The model's
    // message appears on the step after it.
    Steps(1);
    EXPECT_EQ(host.texts[FrameStep::kMessageText], "Saved scenario file : \nA_B_C_D_1.zuz");
    Steps(1);
    EXPECT_EQ(host.texts[FrameStep::kMessageText], "A/P disc. for Reposition/Reset sim function");
    EXPECT_EQ(host.bitmaps[FrameStep::kMessageLamp], FrameStep::kMessageLitBitmap);
    EXPECT_EQ(area.newMessage, 0);

    // Without a model message the pilot's text simply stays, and the next model message follows it.
    host.SetControlText(FrameStep::kMessageText, "Scenario file not loaded : \nbad");
    step.HoldPilotMessage();
    // The end of the hold writes nothing by itself, so the text outlasts it when no model message
    // is waiting.
    Steps(300);
    EXPECT_EQ(host.texts[FrameStep::kMessageText], "Scenario file not loaded : \nbad");
    std::strcpy(area.text, "A/THR state changed to ENGAGED");
    area.newMessage = 1;
    Steps(1);
    EXPECT_EQ(host.texts[FrameStep::kMessageText], "A/THR state changed to ENGAGED");
}

TEST_F(FrameStepTest, the_throttle_slider_follows_the_first_lever_unless_overridden)
{
    StepTo(20);
    // The slider runs opposite to the lever, and the lever's fraction is dropped first: 100 - 37 =
    // 63. Dropping it after the subtraction would give 62.
    record->pilotInputs.throttleLever1 = 37.9;
    Steps(1);
    EXPECT_EQ(host.slider, 63);
    host.throttleOverride = true;
    record->pilotInputs.throttleLever1 = 80.0;
    Steps(1);
    EXPECT_EQ(host.slider, 63);
}

TEST_F(FrameStepTest, the_end_of_a_reposition_trim_shows_its_levers_on_the_slider_with_override_ticked)
{
    StepTo(20);
    host.throttleOverride = true;
    // 22 is where a lever at 78 puts the slider. With the override ticked, the lever at 52.6 must
    // not move it until the trim ends, and then it moves once, to 100 - 52 = 48.
    host.slider = 22;
    record->pilotInputs.throttleLever1 = 78.0;
    record->aircraftState.trimState = 2;
    Steps(3);
    record->pilotInputs.throttleLever1 = 52.6; // handed back where the trim set the thrust
    Steps(1);
    EXPECT_EQ(host.slider, 22) << "the trim has not ended";
    const int updates = host.calls["UpdateControls"];
    record->aircraftState.trimState = 1;
    Steps(1);
    EXPECT_EQ(host.slider, 48);
    EXPECT_GT(host.calls["UpdateControls"], updates) << "the drawn slider takes the position";
    // Afterwards the slider is the pilot's again: the levers no longer move it.
    record->pilotInputs.throttleLever1 = 10.0;
    Steps(5);
    EXPECT_EQ(host.slider, 48);
}

TEST_F(FrameStepTest, the_command_lamp_changes_with_the_stick_while_a_joystick_is_used)
{
    StepTo(20);
    record->pilotInputs.pitchInput = 0.5;
    Steps(1);
    // No bitmap at all has been set for the lamp, not even the unlit one, as long as no joystick
    // is in use.
    EXPECT_EQ(host.bitmaps.count(FrameStep::kCommandLamp), 0u);
    host.joystickInUse = true;
    Steps(1);
    EXPECT_EQ(host.bitmaps[FrameStep::kCommandLamp], FrameStep::kCommandLitBitmap);
    host.events.clear();
    Steps(1);
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "bitmap 1048 130"), 0); // only on changes
    // Small deflections count as centred, in either direction: 0.05 in pitch and -0.1 in roll
    // together turn the lamp off.
    record->pilotInputs.pitchInput = 0.05;
    record->pilotInputs.rollInput = -0.1;
    Steps(1);
    EXPECT_EQ(host.bitmaps[FrameStep::kCommandLamp], FrameStep::kLampOffBitmap);
}

TEST_F(FrameStepTest, weight_texts_in_tonnes_and_the_mtow_warning_above_235_t)
{
    // Kilograms are cut to whole tonnes, not rounded: 60999 shows as 60 and 27.9 % as 27. Exactly
    // 235000 gives no warning.
    step.ShowWeightValues(174001.0, 235000.0, 60999.0, 27.9);
    EXPECT_EQ(host.texts[FrameStep::kZeroFuelWeightText], "ZFW :  174");
    EXPECT_EQ(host.texts[FrameStep::kGrossWeightText], "GW  :  235");
    EXPECT_EQ(host.texts[FrameStep::kFuelOnBoardText], "FOB :   60");
    EXPECT_EQ(host.texts[FrameStep::kCentreOfGravityText], "CG :   27");
    EXPECT_EQ(host.texts[FrameStep::kMaxTakeOffWeightText], " ");
    // The warning compares the kilograms, not the tonnes shown: 235000.5 still reads as 235 but is
    // above the limit.
    step.ShowWeightValues(174001.0, 235000.5, 60999.0, 27.9);
    EXPECT_EQ(host.texts[FrameStep::kMaxTakeOffWeightText], "ABOVE MTOW");

    // Through the systems executive: the models' weights.
    auto executive = std::make_unique<CSystemsExecutive>();
    ASSERT_TRUE(executive->BuildModels(record.get()));
    step.SetSystemsExecutive(executive.get());
    step.ShowWeights(1);
    char expected[32];
    std::snprintf(expected, sizeof(expected), "GW  :%5d",
                  static_cast<int>(executive->GetGrossWeight() / 1000.0));
    EXPECT_EQ(host.texts[FrameStep::kGrossWeightText], expected);
}

TEST_F(FrameStepTest, the_track_is_sampled_every_5_s_in_a_turn)
{
    StepTo(19);
    // The record holds metres per second, so the 200 kt are converted, to about 103 m/s.
    record->aircraftState.trueAirspeed = 200.0 / Units::kKnotsPerMpsLegacy;
    // A bank to the negative side counts as a turn as well.
    record->aircraftState.bankDegrees = -6.0;
    record->aircraftState.heightAboveTerrain = 3000.0;
    record->aircraftState.altitude = 3000.0;
    record->aircraftState.longitudeDegrees = -2.275;
    record->aircraftState.latitudeDegrees = 53.35;
    const double start = step.GetSimulationTime();
    while (step.GetSimulationTime() < start + 60.0)
        step.StepModel(kDt);
    // Samples at about 5, 10, ... 55 s after the turn began: 11 samples, count 10.
    EXPECT_EQ(step.GetTrackIndex().GetCount(), 10);
    EXPECT_DOUBLE_EQ(step.GetTrack()[0].longitude, -2.275);
    EXPECT_DOUBLE_EQ(step.GetTrack()[3].latitude, 53.35);
}

TEST_F(FrameStepTest, the_track_is_sampled_every_100_s_in_level_flight_at_3000_m)
{
    StepTo(19);
    record->aircraftState.trueAirspeed = 120.0;
    record->aircraftState.heightAboveTerrain = 2900.0;
    record->aircraftState.altitude = 3000.0;
    const double start = step.GetSimulationTime();
    while (step.GetSimulationTime() < start + 350.0)
        step.StepModel(kDt);
    // Samples at the start and then every 100 s.
    EXPECT_EQ(step.GetTrackIndex().GetCount(), 3);
    // Sample times after the first lie on round multiples of 100 s and are not counted from the
    // start. The run ends a little past 350 s, so 100, 200 and 300 s have gone by and 400 s is
    // next. The count is again one less than the number of samples.
    EXPECT_DOUBLE_EQ(step.GetNextTrackSampleTime(), 400.0);

    // Below 300 m above the ground every 5 s; below 10 m/s nothing.
    step.ClearTrack();
    record->aircraftState.trueAirspeed = 5.0;
    Steps(3000);
    EXPECT_EQ(step.GetTrackIndex().GetCount(), 0);
}

TEST_F(FrameStepTest, a_shut_down_dialog_runs_no_frame)
{
    // DoFrame gives up before it counts a step or touches the host, so neither the counter nor the
    // event list changes.
    host.shutDown = true;
    step.DoFrame();
    EXPECT_EQ(step.GetFrameCounter(), 0u);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(FrameStepTest, the_environment_and_the_systems_run_in_full_steps)
{
    CEnvironment environment;
    CSystemsExecutive executive;
    ASSERT_TRUE(environment.BuildModels(record.get()));
    ASSERT_TRUE(executive.BuildModels(record.get()));
    step.SetEnvironment(&environment);
    step.SetSystemsExecutive(&executive);
    StepTo(19);
    EXPECT_EQ(environment.GetCycleCounter(), 0);
    EXPECT_EQ(executive.GetPhaseCounter(), 0);
    // Steps 20 to 24: one cycle of the environment and one phase of the executive per full step,
    // and none from the 19 steps before.
    Steps(5);
    EXPECT_EQ(environment.GetCycleCounter(), 5);
    EXPECT_EQ(executive.GetPhaseCounter(), 5);
    EXPECT_DOUBLE_EQ(executive.GetTimeStep(2), kDt);
}

TEST_F(FrameStepTest, the_performance_check_logs_the_climb_and_its_prediction)
{
    // The process id keeps test runs at the same time from writing to one file.
    const std::string path = ::testing::TempDir() + "zz-frame-perf-" + std::to_string(::getpid()) + ".txt";
    LogFileClass log(path.c_str());
    ASSERT_TRUE(log.OpenLogFile());
    LogFileClass::SetEnabled(true);
    A330_PerformanceTables tables;
    step.SetLog(&log);
    step.SetPerformanceTables(&tables);

    // Vertical speed is positive downwards, so the climb is negative here and is logged as a
    // positive ROC. The second call's 2.54 m/s down is logged as ROD with -500 ft/min. 128.611 m/s
    // and 3048 m are the 250 kt and 10000 ft of the expected lines.
    record->aircraftState.verticalVelocityDown = -5.08; // 1000 ft/min up
    record->aircraftState.altitude = 3048.0;
    record->aircraftState.trueAirspeed = 128.611;
    step.LogPerformanceCheck();
    record->aircraftState.verticalVelocityDown = 2.54;
    step.LogPerformanceCheck();
    // Logging is switched for the whole class, not for this one log, so it is turned off again
    // before other tests run. The log is closed before the file is read back.
    LogFileClass::SetEnabled(false);
    log.CloseLogFile();

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // The file is removed before the checks, so it does not stay behind when one of them fails.
    std::remove(path.c_str());
    EXPECT_NE(text.str().find("@@@ TAS  250.0 Mass   0.0 Alt  10000.0 ROC   1000.0"), std::string::npos)
        << text.str();
    // Only the start of the predicted line is checked, since its value comes from the performance
    // tables; the measured line is checked with its number.
    EXPECT_NE(text.str().find("^^^ TAS  250.0 Mass   0.0 Alt  10000.0 ROC "), std::string::npos);
    EXPECT_NE(text.str().find("@@@ TAS  250.0 Mass   0.0 Alt  10000.0 ROD   -500.0"), std::string::npos);
    EXPECT_NE(text.str().find("^^^ TAS  250.0 Mass   0.0 Alt  10000.0 ROD "), std::string::npos);
}
