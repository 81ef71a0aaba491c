// The joystick on a headless main dialog with a fake joystick: the Joy Stick
// button's creation (or its failure, which keeps nothing), the retry that
// finds a joystick plugged in later, the axes and buttons scaled into the
// record, the lost and unplugged device, and the set-up dialog driven by its
// ids, its read-outs following at its timer and its NULL OUT buttons.
#include "app/CJoyDlg.h"
#include "app/CZidozizDlg.h"
#include "app/tests/FakeJoystick.h"
#include "app/tests/MainDialogFixture.h"
#include "app/tests/TrainerPlace.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/FakeClock.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/ProcessRecorder.h"
#include "platform/ShellRecorder.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using D = CZidozizDlg;
using J = CJoyDlg;

namespace {

// Every case reaches the joystick through the main dialog built by the base fixture: PressJoyStick
// clicks the button and runs the set-up dialog, while dlg->FrameHost().ReadJoystick() stands for
// one simulation step. The cases set the fake's fields, then look at the record, the dialog's
// controls and the fake's own counters.
class JoystickTest : public MainDialogFixture
{
protected:
    JoystickTest() : MainDialogFixture("zz-mainapp-joystick") {}

    void SetUp() override
    {
        MainDialogFixture::SetUp();
        // An ASSERT that fails in the base SetUp only returns from that function, so control still
        // arrives here. Without this check the next line would use a dlg that may never have been
        // made.
        if (HasFatalFailure()) {
            return;
        }
        dlg->EnableControls(); // as the Start does
    }

    // Presses Joy Stick; the set-up dialog runs the script, then ends with its result.
    void PressJoyStick(const std::function<int(CJoyDlg&)>& script = nullptr)
    {
        // The lambda holds script by reference, so it may only stay installed while this function
        // runs. The click below runs the whole modal dialog before it returns, which is why the
        // cases can fill local variables in the script and check them afterwards.
        ui::ModalScript::Set([&](ui::Dialog& d) {
            auto* joy = dynamic_cast<CJoyDlg*>(&d);
            if (joy == nullptr) {
                // ADD_FAILURE is used because the lambda must return an int, and an ASSERT macro
                // would return nothing. The cancel result then ends the unexpected dialog instead
                // of leaving it waiting.
                ADD_FAILURE() << "not the joystick dialog";
                return ui::IdCancel;
            }
            return script ? script(*joy) : ui::IdOk;
        });
        ASSERT_TRUE(dlg->ClickControl(D::IdJoyStick));
        // Clearing drops the script but keeps the list of runs: the first creation case still
        // reads Runs() after this call.
        ui::ModalScript::Clear();
    }

    // A joystick in use, at its centre.
    void Attach()
    {
        // Without a script the dialog ends at once with OK, so the only lasting effect of the
        // press is the joystick's creation.
        PressJoyStick();
        ASSERT_TRUE(dlg->FrameHost().IsJoystickInUse());
    }

    // Calls the timer handler directly, so a case decides exactly how many ticks happen and none
    // depends on real time passing.
    static void Tick(CJoyDlg& joy) { joy.OnTimer(CJoyDlg::kTimerId); }

    // As a member it is constructed before SetUp runs, so the fake is already there when the
    // fixture makes the main dialog. A case can still change its fields before the first press,
    // since the press is what looks for a device.
    FakeJoystick joystick;
};

// ---- Creation -------------------------------------------------------------------

TEST_F(JoystickTest, without_a_joystick_the_dialog_says_so_and_shows_the_records_inputs)
{
    joystick.attached = false;
    record->pilotInputs.pitchInput = 3.0; // from the keyboard
    record->pilotInputs.rollInput = -9.0;
    record->pilotInputs.throttleLever1 = 40.0;
    record->pilotInputs.tillerInput = 5.0;
    std::string name, column, wheel, throttle, tiller, rawX;
    int columnBar = -1, wheelBar = -1, throttleBar = -1, tillerBar = -1;
    // The name is read before the tick and the values after it, because the read-outs are filled
    // by the timer handler. The bars start at -1, a value no expectation uses, so a script that
    // never ran can't pass.
    PressJoyStick([&](CJoyDlg& joy) {
        name = joy.GetControlText(J::IdName);
        Tick(joy);
        column = joy.GetControlText(J::IdColumn);
        wheel = joy.GetControlText(J::IdWheel);
        throttle = joy.GetControlText(J::IdThrottle);
        tiller = joy.GetControlText(J::IdTiller);
        rawX = joy.GetControlText(J::IdRawX);
        columnBar = joy.GetProgressPos(J::IdColumnBar);
        wheelBar = joy.GetProgressPos(J::IdWheelBar);
        throttleBar = joy.GetProgressPos(J::IdThrottleBar);
        tillerBar = joy.GetProgressPos(J::IdTillerBar);
        return ui::IdOk;
    });
    ASSERT_EQ(ui::ModalScript::Runs().size(), 1u);
    EXPECT_EQ(ui::ModalScript::Runs()[0].templateId, 147);
    EXPECT_EQ(ui::ModalScript::Runs()[0].caption, "Joy stick Dialog");
    EXPECT_EQ(
        name,
        "Sorry, No joystick found\nPlease ensure joystick is attached\nor use the Auto Take off and A/P");
    EXPECT_EQ(column, "3.000000");
    EXPECT_EQ(wheel, "-9.000000");
    EXPECT_EQ(throttle, "40.000000");
    EXPECT_EQ(tiller, "5.000000");
    EXPECT_EQ(rawX, "0");
    // The column bar moves against the sign of its value, so a column of +3 falls below the middle
    // at 50. The other two centred bars move with theirs: a tiller of 5 gives 5 x 2 + 50 = 60. The
    // throttle's bar is the lever value itself.
    EXPECT_EQ(columnBar, 45); // 50 - 3 x 1.667
    EXPECT_EQ(wheelBar, 40);  // -9 x 1.111 + 50
    EXPECT_EQ(throttleBar, 40);
    EXPECT_EQ(tillerBar, 60);
    EXPECT_EQ(dlg->GetControlText(D::IdJoystickName), "No Joystck");
    EXPECT_FALSE(dlg->FrameHost().IsJoystickInUse());
    EXPECT_TRUE(boxes.Empty());
    // The record is the keyboard's still.
    EXPECT_EQ(record->pilotInputs.pitchInput, 3.0);
}

// Walks creation through its steps in order and stops it at a different one each time. Whatever
// had been made up to that step must be released again, so both alive counters have to be back at
// 0 after every attempt, not just at the end.
TEST_F(JoystickTest, a_failed_creation_keeps_nothing_however_often_it_is_retried)
{
    const char* const failures[] = {
        "no system",           "no joystick", "GetDeviceInfo", "SetStandardDataFormat",
        "SetCooperativeLevel", "SetRange Z",  "SetDeadZone Rz"};
    for (const char* failure : failures) {
        SCOPED_TRACE(failure);
        const std::string f = failure;
        // All three settings are assigned on every pass, so the failure of the previous pass
        // doesn't linger. The first two entries are states of the fake and not named steps, hence
        // the empty failStep for them.
        joystick.systemFails = f == "no system";
        joystick.attached = f != "no joystick";
        joystick.failStep = joystick.systemFails || !joystick.attached ? "" : f;
        // Three presses for each failure show that a failed attempt leaves nothing behind that
        // would block the next one or add to it.
        for (int attempt = 0; attempt < 3; ++attempt) {
            PressJoyStick();
            EXPECT_FALSE(dlg->FrameHost().IsJoystickInUse());
            EXPECT_EQ(joystick.systemsAlive, 0);
            EXPECT_EQ(joystick.devicesAlive, 0);
            EXPECT_EQ(dlg->GetControlText(D::IdJoystickName), "No Joystck");
        }
    }
    // Every attempt but the ones without a system made one and let it go.
    EXPECT_EQ(joystick.systemsMade, 6 * 3);
    // Of the seven failures, \"no system\" and \"no joystick\" stop before a device exists. The
    // other five make one device per attempt, which gives 5 x 3 = 15.
    EXPECT_EQ(joystick.devicesMade, 5 * 3);
    EXPECT_TRUE(boxes.Empty());
}

TEST_F(JoystickTest, creation_configures_the_ranges_and_dead_zones_in_order_and_shows_the_name)
{
    Attach();
    // The order matters as well as the content, since the calls are compared as a sequence. Rz is
    // given a dead zone but no range, so it alone reports on its default scale. Dead zones are in
    // hundredths of a percent: 400 is 4 % and 10 is 0.1 %.
    const std::vector<std::string> expected = {
        "GetDeviceInfo",
        "SetStandardDataFormat",
        "SetCooperativeLevel shared background",
        "SetRange X -1000 1000",
        "SetRange Y -1000 1000",
        "SetRange Z -1000 1000",
        "SetDeadZone X 400",
        "SetDeadZone Y 400",
        "SetDeadZone Z 10",
        "SetDeadZone Rz 10",
        "Acquire",
    };
    // This has to be an ASSERT: with fewer calls than expected, the iterator range built on the
    // next line would run past the end of the vector.
    ASSERT_GE(joystick.calls.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(joystick.calls.begin(), joystick.calls.begin() + expected.size()),
              expected);
    EXPECT_EQ(joystick.owner, dlg->GetNativeWindow());
    EXPECT_EQ(dlg->GetControlText(D::IdJoystickName), "Fake Stick 3D Pro");
    // Auto Take Off and a joystick in use exclude each other, so creation disables the button.
    EXPECT_FALSE(dlg->IsControlEnabled(D::IdAutoTakeOff));
    EXPECT_STREQ(dlg->Joystick().GetJoystickName(), "Fake Stick 3D Pro");

    // A second press keeps the joystick: nothing is made again.
    PressJoyStick();
    EXPECT_EQ(joystick.systemsMade, 1);
    EXPECT_EQ(joystick.devicesMade, 1);

    // Shutdown lets it go.
    dlg->OnClose();
    // OnClose must unacquire the device exactly once and then drop both device and system. The
    // alive counters would show either one being kept.
    EXPECT_FALSE(dlg->FrameHost().IsJoystickInUse());
    EXPECT_EQ(joystick.Count("Unacquire"), 1);
    EXPECT_EQ(joystick.systemsAlive, 0);
    EXPECT_EQ(joystick.devicesAlive, 0);
}

TEST_F(JoystickTest, a_long_name_is_cut_to_the_dialogs_field)
{
    joystick.name = "Thrustmaster T.16000M FCS Joystick";
    std::string shown;
    PressJoyStick([&](CJoyDlg& joy) {
        shown = joy.GetControlText(J::IdName);
        return ui::IdOk;
    });
    // The text that remains has 23 characters, and the dialog and the main window must show the
    // same cut. The name is therefore shortened once for both, or by the same limit.
    EXPECT_EQ(shown, "Thrustmaster T.16000M F");
    EXPECT_EQ(dlg->GetControlText(D::IdJoystickName), "Thrustmaster T.16000M F");
}

// A failed search must not be remembered as final. The second press makes a fresh system and
// device, and the alive counts of 1 show that nothing from the first press is still held beside
// them.
TEST_F(JoystickTest, a_joystick_plugged_in_later_is_found_by_the_next_press)
{
    joystick.attached = false;
    PressJoyStick();
    EXPECT_FALSE(dlg->FrameHost().IsJoystickInUse());
    joystick.attached = true;
    PressJoyStick();
    EXPECT_TRUE(dlg->FrameHost().IsJoystickInUse());
    EXPECT_EQ(dlg->GetControlText(D::IdJoystickName), "Fake Stick 3D Pro");
    EXPECT_EQ(joystick.systemsAlive, 1);
    EXPECT_EQ(joystick.devicesAlive, 1);
}

// A failed Acquire does not make creation fail: CreateJoystick still returns true and the user
// gets one message box. This differs from the earlier steps, whose failures keep no device and
// show no box.
TEST_F(JoystickTest, acquire_failures_are_reported_in_message_boxes)
{
    const struct
    {
        JoystickResult result;
        const char* text;
    } cases[] = {
        {JoystickResult::InvalidParam, "Invalid parameter on Device Acquire\nSee DIERR_INVALIDPARAM "},
        {JoystickResult::NotInitialised, "Device has not been initialized\nSee DIERR_NOTINITIALIZED "},
        {JoystickResult::OtherAppHasPriority,
         "Another application has a higher priority level for this Device\nSee DIERR_OTHERAPPHASPRIO"},
        {JoystickResult::AlreadyAcquired, "Device Already Acquired"},
    };
    for (const auto& c : cases) {
        joystick.acquireResult = c.result;
        boxes.Clear();
        ASSERT_TRUE(dlg->Joystick().CreateJoystick());
        ASSERT_EQ(boxes.Count(), 1) << c.text;
        EXPECT_EQ(boxes.LastText(), c.text);
        EXPECT_EQ(boxes.LastIcon(), MessageBoxIcon::None);
        // Without the release, the next CreateJoystick could find the joystick of the previous
        // case still there, and its new acquireResult would not be tried.
        dlg->Joystick().ReleaseJoystick();
    }
    joystick.acquireResult = JoystickResult::Ok;
    boxes.Clear();
    ASSERT_TRUE(dlg->Joystick().CreateJoystick());
    EXPECT_TRUE(boxes.Empty());
}

// ---- The read -------------------------------------------------------------------

TEST_F(JoystickTest, axes_and_buttons_become_the_pilot_inputs)
{
    Attach();
    struct Case
    {
        const char* what;
        int x, y, z, rz;
        double column, wheel, throttle, tiller;
    };
    // The throttle figures fit (1000 - z) / 20 in whole numbers. For z = -999 that is 1999 / 20 =
    // 99, and for z = 999 it is 1 / 20 = 0, so one step off the forward end already costs a full
    // percent. The tiller is (rz - 32767.5) / 1310.7, zeroed near the centre: 34340 gives about
    // 1.1997 and reads 0, while 34341 gives about 1.2005 and passes.
    const Case cases[] = {
        {"lever full forward", 0, 0, -1000, 32768, 0.0, 0.0, 100.0, 0.0},
        {"lever at the middle", 0, 0, 0, 32768, 0.0, 0.0, 50.0, 0.0},
        {"lever full back", 0, 0, 1000, 32768, 0.0, 0.0, 0.0, 0.0},
        {"integer division", 0, 0, -999, 32768, 0.0, 0.0, 99.0, 0.0},
        {"lever a step off the end", 0, 0, 999, 32768, 0.0, 0.0, 0.0, 0.0},
        {"tiller just below centre", 0, 0, 0, 32767, 0.0, 0.0, 50.0, 0.0},
        {"tiller full left", 0, 0, 0, 0, 0.0, 0.0, 50.0, -25.0},
        {"tiller full right", 0, 0, 0, 65535, 0.0, 0.0, 50.0, 25.0},
        {"tiller at the dead band's edge", 0, 0, 0, 34340, 0.0, 0.0, 50.0, 0.0},
        {"tiller beyond the dead band", 0, 0, 0, 34341, 0.0, 0.0, 50.0, (34341 - 32767.5) / 1310.7},
        {"stick full forward and left", -1000, -1000, 0, 32768, -30.0, -45.0, 50.0, 0.0},
        {"stick full back and right", 1000, 1000, 0, 32768, 30.0, 45.0, 50.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        joystick.state.x = c.x;
        joystick.state.y = c.y;
        joystick.state.z = c.z;
        joystick.state.rz = c.rz;
        dlg->FrameHost().ReadJoystick();
        const PilotInputArea& p = record->pilotInputs;
        EXPECT_DOUBLE_EQ(p.pitchInput, c.column);
        EXPECT_DOUBLE_EQ(p.rollInput, c.wheel);
        EXPECT_DOUBLE_EQ(p.throttleLever1, c.throttle);
        EXPECT_DOUBLE_EQ(p.throttleLever2, c.throttle);
        EXPECT_NEAR(p.tillerInput, c.tiller, 1e-9);
    }

    // Buttons 0, 1 and 2 go to +61098, +61096 (A/P disconnect) and +61097 (A/T disconnect).
    for (int pressed = 0; pressed < 3; ++pressed) {
        // All three buttons are written on each pass, so exactly one is down. Two record fields
        // swapped by mistake would then show up, which they would not if the buttons were held
        // together.
        for (int b = 0; b < 3; ++b) {
            joystick.SetButton(b, b == pressed);
        }
        dlg->FrameHost().ReadJoystick();
        const PilotInputArea& p = record->pilotInputs;
        EXPECT_EQ(p.joystickButton0, pressed == 0 ? 1 : 0);
        EXPECT_EQ(p.joystickButton1, pressed == 1 ? 1 : 0);
        EXPECT_EQ(p.joystickButton2, pressed == 2 ? 1 : 0);
    }
}

// SetDriverValue takes a position on the driver's own scale of about -32767 to 32767 and lets the
// fake apply the configured range and dead zone. The case before wrote the finished axis values
// and so never touched those settings.
TEST_F(JoystickTest, driver_values_pass_the_ranges_and_dead_zones_set_at_creation)
{
    Attach();
    struct Case
    {
        JoystickAxis axis;
        int raw;
        double column, wheel, throttle;
    };
    // The rows build on each other, because each moves one axis and leaves the rest where they
    // were. That is why the wheel stays at 45 in both Y rows after X went to its end. In the last
    // row 16384 is half travel: (0.5 - 0.04) / 0.96 is about 0.479, so Y reads 479 and the column
    // 479 x 0.03 = 14.37.
    const Case cases[] = {
        {JoystickAxis::Z, -32767, 0.0, 0.0, 100.0},
        {JoystickAxis::Z, 32767, 0.0, 0.0, 0.0},
        {JoystickAxis::Z, 30, 0.0, 0.0, 50.0},        // inside 0.1 %
        {JoystickAxis::X, 1300, 0.0, 0.0, 50.0},      // inside 4 %
        {JoystickAxis::X, 32767, 0.0, 45.0, 50.0},    //
        {JoystickAxis::Y, -32767, -30.0, 45.0, 50.0}, //
        {JoystickAxis::Y, 16384, 479 * 0.03, 45.0,
         50.0}, // the travel beyond the dead zone spread to the ends
    };
    for (const Case& c : cases) {
        joystick.SetDriverValue(c.axis, c.raw);
        dlg->FrameHost().ReadJoystick();
        EXPECT_DOUBLE_EQ(record->pilotInputs.pitchInput, c.column) << c.raw;
        EXPECT_DOUBLE_EQ(record->pilotInputs.rollInput, c.wheel) << c.raw;
        EXPECT_DOUBLE_EQ(record->pilotInputs.throttleLever1, c.throttle) << c.raw;
    }
    // Rz keeps its default range: the driver's centre is inside the tiller's dead band.
    joystick.SetDriverValue(JoystickAxis::Rz, 0);
    dlg->FrameHost().ReadJoystick();
    EXPECT_EQ(record->pilotInputs.tillerInput, 0.0);
    // The driver's lowest value lands on 0 of the unsigned default scale, the same full left
    // position that gives -25 when rz is set directly.
    joystick.SetDriverValue(JoystickAxis::Rz, -32767);
    dlg->FrameHost().ReadJoystick();
    EXPECT_NEAR(record->pilotInputs.tillerInput, -25.0, 1e-9);
}

TEST_F(JoystickTest, override_keeps_the_throttles_on_the_slider)
{
    Attach();
    record->pilotInputs.throttleLever1 = 30.0;
    record->pilotInputs.throttleLever2 = 30.0;
    // With the override on, a lever at z = -1000 would otherwise write 100 to both throttles. The
    // column is checked as well, because only the throttles are held back: y = 1000 must still
    // arrive as 30.
    ASSERT_TRUE(dlg->ClickControl(D::IdOverride));
    joystick.state.z = -1000;
    joystick.state.y = 1000;
    dlg->FrameHost().ReadJoystick();
    EXPECT_EQ(record->pilotInputs.throttleLever1, 30.0);
    EXPECT_EQ(record->pilotInputs.throttleLever2, 30.0);
    EXPECT_DOUBLE_EQ(record->pilotInputs.pitchInput, 30.0);
}

TEST_F(JoystickTest, a_lost_device_is_acquired_again_once_per_read_and_an_unplugged_one_feeds_nothing)
{
    Attach();
    joystick.state.y = 500;
    // Creation has already acquired the device, so the counts below are taken relative to this
    // one.
    const int acquires = joystick.Count("Acquire");

    // The second read of a step reports the input lost; one acquire brings it back.
    joystick.stateResults = {JoystickResult::Ok, JoystickResult::InputLost};
    dlg->FrameHost().ReadJoystick();
    EXPECT_EQ(joystick.Count("Acquire"), acquires + 1);
    EXPECT_DOUBLE_EQ(record->pilotInputs.pitchInput, 15.0);

    // Unplugged: the record keeps its last inputs, one acquire tried per read.
    joystick.unplugged = true;
    joystick.state.y = -1000;
    for (int step = 0; step < 3; ++step) {
        dlg->FrameHost().ReadJoystick();
    }
    // One acquire came from the lost read and one from each of the three unplugged steps, so four
    // in all. Three failed steps are too few for the joystick to be given up, and the device made
    // at creation is kept.
    EXPECT_EQ(joystick.Count("Acquire"), acquires + 4);
    EXPECT_DOUBLE_EQ(record->pilotInputs.pitchInput, 15.0);
    EXPECT_TRUE(boxes.Empty());
    // Raw X, Y and Rz read as 0 after a failed read, Z keeps its last value.
    int raw[4] = {1, 1, 1, 1};
    dlg->Joystick().GetRawAxes(raw);
    EXPECT_EQ(raw[0], 0);
    EXPECT_EQ(raw[1], 0);
    EXPECT_EQ(raw[3], 0);

    // Plugged back in, the same device feeds again.
    joystick.unplugged = false;
    dlg->FrameHost().ReadJoystick();
    EXPECT_DOUBLE_EQ(record->pilotInputs.pitchInput, -30.0);
}

TEST_F(JoystickTest, an_unplugged_joystick_is_given_up_looked_for_every_three_seconds_and_found_again)
{
    Attach();
    // Engines On enables the repositions but leaves Auto Take Off disabled while a joystick is in
    // use. This state is needed first, because the button only comes back on loss once the engines
    // are on.
    dlg->OnEnginesOn();
    ASSERT_TRUE(dlg->IsControlEnabled(D::IdRepositions));
    ASSERT_FALSE(dlg->IsControlEnabled(D::IdAutoTakeOff));
    joystick.state.y = 500;
    dlg->FrameHost().ReadJoystick();
    ASSERT_DOUBLE_EQ(record->pilotInputs.pitchInput, 15.0);

    // Pulled out: three seconds of failed reads, then it is given up and Auto T/O is back.
    joystick.unplugged = true;
    // Both flags are needed: unplugged makes the reads of the existing device fail, and attached =
    // false keeps the later searches from finding a new one.
    joystick.attached = false;
    // Starting at 1 makes this one read fewer than the limit, so the joystick must still be in use
    // afterwards. The single read after the loop is the one that reaches kLostAfterReads.
    for (int step = 1; step < JoystickInputs::kLostAfterReads; ++step) {
        dlg->FrameHost().ReadJoystick();
    }
    EXPECT_TRUE(dlg->FrameHost().IsJoystickInUse());
    dlg->FrameHost().ReadJoystick();
    EXPECT_FALSE(dlg->FrameHost().IsJoystickInUse());
    EXPECT_TRUE(dlg->Joystick().IsJoystickLost());
    EXPECT_EQ(dlg->GetControlText(D::IdJoystickName), "No Joystck");
    EXPECT_TRUE(dlg->IsControlEnabled(D::IdAutoTakeOff));
    EXPECT_EQ(joystick.devicesAlive, 0);
    EXPECT_EQ(joystick.systemsAlive, 0);
    EXPECT_DOUBLE_EQ(record->pilotInputs.pitchInput, 15.0) << "the record keeps the last inputs";

    // Looked for once every three seconds, not at every step.
    const int made = joystick.systemsMade;
    // Five full periods must give exactly five searches. Each makes a system, finds no device and
    // releases the system again, so systemsMade grows by 5 while systemsAlive stays at 0.
    for (int step = 0; step < 5 * JoystickInputs::kSearchPeriod; ++step) {
        dlg->FrameHost().ReadJoystick();
    }
    EXPECT_EQ(joystick.systemsMade, made + 5);
    EXPECT_EQ(joystick.systemsAlive, 0);
    EXPECT_FALSE(dlg->FrameHost().IsJoystickInUse());

    // Plugged back in: found at the next search, in use again, Auto T/O disabled.
    joystick.unplugged = false;
    joystick.attached = true;
    joystick.state.y = -1000;
    // The loop ends at the first success and is limited to one period, so finding the joystick any
    // later fails the ASSERT below. Only one more system may have been made by then.
    for (int step = 0; step < JoystickInputs::kSearchPeriod && !dlg->FrameHost().IsJoystickInUse(); ++step) {
        dlg->FrameHost().ReadJoystick();
    }
    ASSERT_TRUE(dlg->FrameHost().IsJoystickInUse());
    EXPECT_FALSE(dlg->Joystick().IsJoystickLost());
    EXPECT_EQ(joystick.systemsMade, made + 6);
    EXPECT_EQ(dlg->GetControlText(D::IdJoystickName), "Fake Stick 3D Pro");
    EXPECT_FALSE(dlg->IsControlEnabled(D::IdAutoTakeOff));
    dlg->FrameHost().ReadJoystick();
    EXPECT_DOUBLE_EQ(record->pilotInputs.pitchInput, -30.0);
    EXPECT_TRUE(boxes.Empty()) << boxes.LastText();
}

TEST_F(JoystickTest, a_joystick_lost_before_engines_on_leaves_auto_take_off_disabled)
{
    Attach();
    joystick.unplugged = true;
    joystick.attached = false;
    for (int step = 0; step < JoystickInputs::kLostAfterReads; ++step) {
        dlg->FrameHost().ReadJoystick();
    }
    ASSERT_FALSE(dlg->FrameHost().IsJoystickInUse());
    // Losing the joystick only gives Auto Take Off back if the engines are already on. Before that
    // the button has to stay disabled, and Engines On then enables it because no joystick is in
    // use any more.
    EXPECT_FALSE(dlg->IsControlEnabled(D::IdAutoTakeOff));
    // Engines On without the joystick enables it, as without any joystick.
    dlg->OnEnginesOn();
    EXPECT_TRUE(dlg->IsControlEnabled(D::IdAutoTakeOff));
}

// ---- The set-up dialog -------------------------------------------------------------

TEST_F(JoystickTest, the_read_outs_follow_the_joystick_at_each_tick)
{
    Attach();
    // A centred record is needed for the first tick, which shows the record as it stood before its
    // own read. Any leftover input would light Commanding too early.
    record->pilotInputs.pitchInput = 0.0;
    record->pilotInputs.rollInput = 0.0;
    struct Seen
    {
        std::string column, wheel, throttle, tiller, rawY, rawX, rawZ, rawRz;
        int columnBar, wheelBar, throttleBar, tillerBar;
        bool ap, at, commanding;
        const ui::Bitmap* commandingPicture; // compared only, while the dialog runs
    };
    std::vector<Seen> seen;
    // Lights: resource 130 lit, 146 dark.
    ui::Bitmap lit, dark;
    ASSERT_TRUE(lit.LoadResource(J::kLitBitmap));
    ASSERT_TRUE(dark.LoadResource(J::kDarkBitmap));
    const int cx = lit.Width() / 2, cy = lit.Height() / 2;
    // The lights are recognised by the colour of their middle pixel, so the two pictures have to
    // differ there. If they didn't, every light would count as lit.
    ASSERT_NE(lit.GetPixel(cx, cy), dark.GetPixel(cx, cy));
    PressJoyStick([&](CJoyDlg& joy) {
        auto isLit = [&](int id) {
            // EXPECT_NE reports a missing picture without leaving the lambda, so the return below
            // needs its own null check before it reads a pixel.
            const ui::Bitmap* b = joy.GetControlBitmap(id);
            EXPECT_NE(b, nullptr) << id;
            return b != nullptr && b->GetPixel(cx, cy) == lit.GetPixel(cx, cy);
        };
        auto tick = [&] {
            Tick(joy);
            seen.push_back({joy.GetControlText(J::IdColumn), joy.GetControlText(J::IdWheel),
                            joy.GetControlText(J::IdThrottle), joy.GetControlText(J::IdTiller),
                            joy.GetControlText(J::IdRawY), joy.GetControlText(J::IdRawX),
                            joy.GetControlText(J::IdRawZ), joy.GetControlText(J::IdRawRz),
                            joy.GetProgressPos(J::IdColumnBar), joy.GetProgressPos(J::IdWheelBar),
                            joy.GetProgressPos(J::IdThrottleBar), joy.GetProgressPos(J::IdTillerBar),
                            isLit(J::IdApDisconnect), isLit(J::IdAtDisconnect), isLit(J::IdCommanding),
                            joy.GetControlBitmap(J::IdCommanding)});
        };
        joystick.state.x = 310;  // wheel 13.95
        joystick.state.y = -610; // column -18.3
        joystick.state.z = -600; // throttle 80
        joystick.state.rz = 60000;
        joystick.SetButton(1, true);
        tick(); // shows the record as it was, then reads the joystick into it
        tick();
        tick();
        joystick.SetButton(1, false);
        joystick.SetButton(2, true);
        tick();
        return ui::IdOk;
    });
    ASSERT_EQ(seen.size(), 4u);
    // The raw axes are those of this tick's read, the values those of the record before it.
    EXPECT_EQ(seen[0].rawY, "-610");
    EXPECT_EQ(seen[0].rawX, "310");
    EXPECT_EQ(seen[0].rawZ, "-600");
    EXPECT_EQ(seen[0].rawRz, "60000");
    const Seen& s = seen[1];
    char tiller[32];
    std::snprintf(tiller, sizeof tiller, "%f", (60000 - 32767.5) * 0.0007629510948348211);
    EXPECT_EQ(s.column, "-18.300000");
    EXPECT_EQ(s.wheel, "13.950000");
    EXPECT_EQ(s.throttle, "80.000000");
    EXPECT_EQ(s.tiller, tiller);
    // The bars drop the fraction: 50 + 18.3 x 1.667 is about 80.5 and shows 80. The wheel's 65.498
    // becomes 65, and the tiller's 91.55 becomes 91.
    EXPECT_EQ(s.columnBar, 80); // 50 + 18.3 x 1.667, truncated
    EXPECT_EQ(s.wheelBar, 65);  // 13.95 x 1.111 + 50
    EXPECT_EQ(s.throttleBar, 80);
    EXPECT_EQ(s.tillerBar, 91); // 20.78 x 2 + 50

    // The lights follow +61096 and +61097.
    EXPECT_TRUE(seen[0].ap);
    EXPECT_FALSE(seen[0].at);
    EXPECT_FALSE(seen[3].ap);
    EXPECT_TRUE(seen[3].at);
    // Commanding: dark on the centred record, lit with the stick off centre; its picture
    // is changed only when that state changes.
    EXPECT_FALSE(seen[0].commanding);
    EXPECT_TRUE(seen[1].commanding);
    // Comparing pointers is enough here: an equal address over ticks two to four means that the
    // control kept its picture while the state stayed lit.
    EXPECT_EQ(seen[1].commandingPicture, seen[2].commandingPicture);
    EXPECT_EQ(seen[2].commandingPicture, seen[3].commandingPicture);
}

TEST_F(JoystickTest, null_outs_move_the_read_outs_and_the_wheel_null_out_reaches_the_model_step)
{
    Attach();
    // Integer division makes this -44, and -44 x 0.045 = -1.98. The tiller offset of 2620 gives
    // 2620.5 / 1310.7, about 2, which is well outside the dead band; a smaller one would read 0
    // and leave nothing to null.
    joystick.state.x = -400 / 9;          // wheel -1.98
    joystick.state.y = 100;               // column 3
    joystick.state.rz = 32768 + 1310 * 2; // tiller about 2
    dlg->FrameHost().ReadJoystick();
    const double wheel = record->pilotInputs.rollInput;
    const double column = record->pilotInputs.pitchInput;
    const double tiller = record->pilotInputs.tillerInput;
    ASSERT_NE(tiller, 0.0);

    std::string columnShown, wheelShown, tillerShown;
    PressJoyStick([&](CJoyDlg& joy) {
        // Each button stores the record's present value as the offset of its axis, so the read
        // above must have filled the record first. The read-outs then show value minus offset,
        // which is zero for all three.
        EXPECT_TRUE(joy.ClickControl(J::IdNullWheel));
        EXPECT_TRUE(joy.ClickControl(J::IdNullColumn));
        EXPECT_TRUE(joy.ClickControl(J::IdNullTiller));
        Tick(joy);
        columnShown = joy.GetControlText(J::IdColumn);
        wheelShown = joy.GetControlText(J::IdWheel);
        tillerShown = joy.GetControlText(J::IdTiller);
        return ui::IdOk;
    });
    EXPECT_EQ(columnShown, "0.000000");
    EXPECT_EQ(wheelShown, "0.000000");
    EXPECT_EQ(tillerShown, "0.000000");
    EXPECT_EQ(dlg->Joystick().GetJoystickInputs().wheelNullOut, wheel);
    EXPECT_EQ(dlg->Joystick().GetJoystickInputs().columnNullOut, column);
    EXPECT_EQ(dlg->Joystick().GetJoystickInputs().tillerNullOut, tiller);

    // The model step takes off the wheel's null-out only.
    dlg->FrameHost().ReadJoystick();
    // The stick still gives -1.98, and -1.98 - (-1.98) leaves 0. Column and tiller must come
    // through unchanged, as their offsets only affect what the set-up dialog shows.
    EXPECT_NEAR(record->pilotInputs.rollInput, 0.0, 1e-12);
    EXPECT_EQ(record->pilotInputs.pitchInput, column);
    EXPECT_EQ(record->pilotInputs.tillerInput, tiller);
}

TEST_F(JoystickTest, a_wheel_null_out_taken_without_a_joystick_is_kept_by_the_main_dialog)
{
    joystick.attached = false;
    record->pilotInputs.rollInput = -2.0;
    PressJoyStick([&](CJoyDlg& joy) {
        EXPECT_TRUE(joy.ClickControl(J::IdNullWheel));
        // Ending with Cancel does not undo a null-out: the button acts at once, and the value is
        // still held after the dialog has closed.
        return ui::IdCancel;
    });
    EXPECT_EQ(dlg->Joystick().GetJoystickInputs().wheelNullOut, -2.0);
    EXPECT_EQ(dlg->Joystick().GetJoystickInputs().columnNullOut, 0.0);

    // A joystick created later starts from zero null-outs.
    joystick.attached = true;
    PressJoyStick();
    // Creation resets the offsets, so the -2 taken from the keyboard's roll does not shift the
    // wheel of a stick that was centred independently.
    EXPECT_EQ(dlg->Joystick().GetJoystickInputs().wheelNullOut, 0.0);
}

TEST_F(JoystickTest, the_dialogs_timer_runs_while_it_is_open_and_stops_when_it_ends)
{
    bool started = false;
    PressJoyStick([&](CJoyDlg& joy) {
        // KillTimer both tests and stops the timer, so it is started again on the next line. The
        // dialog then ends in the state it would have had without the probe.
        started = joy.KillTimer(CJoyDlg::kTimerId); // true only for a running timer
        joy.SetTimer(CJoyDlg::kTimerId, CJoyDlg::kTimerPeriodMs);
        return ui::IdOk;
    });
    EXPECT_TRUE(started);
}

} // namespace
