// The main dialog's controls on the shipped data, headless: the keyboard's
// mouse-record keys and the Use Keyboard box, the buttons, check boxes,
// radio buttons and throttle slider and what they write into the record,
// the status block from scripted record values, and scenario save and load
// through the file-dialog and message-box recorders.
#include "app/CAboutDlg.h"
#include "app/CZidozizDlg.h"
#include "app/FrameStep.h"
#include "app/SimManager.h"
#include "app/tests/FileAccessCounter.h"
#include "app/tests/MainDialogFixture.h"
#include "app/tests/TrainerPlace.h"
#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/DisplayEcamLine.h"
#include "testsupport/PictureCheck.h"
#include "core/KW_P_0001_02_Shm.h"
#include "core/LogFileClass.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/tests/FullDiskStreams.h"
#include "flightplan/tests/PlaceRecord.h"
#include "fmc/CDualFmc.h"
#include "platform/DesktopShellHandler.h"
#include "platform/FakeClock.h"
#include "platform/FileDialogRecorder.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/ProcessRecorder.h"
#include "platform/ShellRecorder.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/KeyState.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using D = CZidozizDlg;

namespace {

// Puts a key-state reset around each test and adds a line reader and a file-dialog recorder. The
// dialog, its record, the shell, box and process recorders and the temporary place are used here
// as inherited members, so each test works on what SetUp left behind.
class MainDialogControlsTest : public MainDialogFixture
{
protected:
    MainDialogControlsTest() : MainDialogFixture("zz-mainapp-controls") {}

    void SetUp() override
    {
        // Key state is reached through static calls, so a key one test leaves down would still be
        // down for the next. It is released before the base set-up, so that the dialog starts with
        // no key held.
        ui::KeyState::ReleaseAll();
        MainDialogFixture::SetUp();
    }

    void TearDown() override
    {
        MainDialogFixture::TearDown();
        // Released once more after the base tear-down, so that keys pressed here don't reach tests
        // of other fixtures in the same process.
        ui::KeyState::ReleaseAll();
    }

    // Returns the file's lines without their newlines, keeping empty lines, so indexes into the
    // result match the file's line numbers from 0. A file that can't be opened gives an empty
    // vector and no error, so callers check the size before they index, or use at().
    static std::vector<std::string> Lines(const fs::path& path)
    {
        std::ifstream in(path);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) {
            lines.push_back(line);
        }
        return lines;
    }

    // A reference into the base's place, not a copy. The base is constructed before this member
    // and destroyed after it, so the reference holds for the whole test.
    const fs::path& folder = place.folder;
    // A test scripts the file dialog's answer here before it calls OnLoadScenario, which asks for
    // a file as it runs. Being a member, it starts each test with nothing scripted and nothing
    // counted.
    FileDialogRecorder files;
};

// ---- Keyboard -----------------------------------------------------------------

TEST_F(MainDialogControlsTest, home_and_the_page_keys_set_the_mouse_record_and_arrows_do_nothing)
{
    // The keys are held down together, not pressed in turn, so a case with two keys tests which of
    // them wins.
    struct Case
    {
        std::vector<int> keys;
        int state;
    };
    using namespace ui::vk;
    // The pairs fix the order of precedence: Home beats both page keys, and Prior beats Next. With
    // Next and Prior both down the record must therefore read Back. The arrows, even all four
    // together, leave it at Clear, and so does no key at all.
    const Case cases[] = {
        {{Next}, CockpitMouse::Forward},
        {{Prior}, CockpitMouse::Back},
        {{Home}, CockpitMouse::RightDown},
        {{Next, Prior}, CockpitMouse::Back},
        {{Prior, Home}, CockpitMouse::RightDown},
        {{Next, Home}, CockpitMouse::RightDown},
        {{Left, Right, Up, Down}, CockpitMouse::Clear},
        {{}, CockpitMouse::Clear},
    };
    for (const Case& c : cases) {
        // Both the keys and the mouse record are put back for each case, so a result such as
        // RightDown can't be left over from the case before.
        ui::KeyState::ReleaseAll();
        dlg->FrameHost().SetMouseState(CockpitMouse::Clear);
        for (int key : c.keys) {
            ui::KeyState::KeyDown(key);
        }
        dlg->FrameHost().ReadKeyboardControls();
        EXPECT_EQ(dlg->FrameHost().GetMouseState(), c.state) << c.keys.size() << " keys, first " << c.keys[0];
    }
}

TEST_F(MainDialogControlsTest, use_keyboard_box_switches_the_mcdu_typing_on_and_off)
{
    EXPECT_FALSE(dlg->FrameHost().IsKeyboardInUse());
    ASSERT_TRUE(dlg->ClickControl(D::IdUseKeyboard));
    EXPECT_TRUE(dlg->FrameHost().IsKeyboardInUse());
    EXPECT_EQ(dlg->GetCheck(D::IdUseKeyboard), 1);

    // Letters reach the reader; Home still acts on the mouse record.
    ui::KeyState::KeyDown('A');
    // The letter is checked after two successive reads with the key still down, so a held key must
    // leave 'A' as the last character.
    dlg->FrameHost().ReadKeyboardMcdu();
    dlg->FrameHost().ReadKeyboardMcdu();
    EXPECT_EQ(dlg->Probe().GetKeyboardReader().GetLastCharacter(), 'A');

    ASSERT_TRUE(dlg->ClickControl(D::IdUseKeyboard));
    EXPECT_FALSE(dlg->FrameHost().IsKeyboardInUse());
    EXPECT_EQ(dlg->GetCheck(D::IdUseKeyboard), 0);
    // The letter is still down when Home is pressed and the typing is switched off, so Home must
    // act on the mouse record whatever else is held.
    ui::KeyState::KeyDown(ui::vk::Home);
    dlg->FrameHost().ReadKeyboardControls();
    EXPECT_EQ(dlg->FrameHost().GetMouseState(), CockpitMouse::RightDown);
}

// ---- Buttons and levers ---------------------------------------------------------

TEST_F(MainDialogControlsTest, brakes_and_gear_buttons_toggle_their_levers_in_the_record)
{
    // Sets the released state, so that the first click must switch the brakes on and the second
    // off. Each click has to write all three brake commands, and the visible and the hidden text
    // have to follow.
    record->aircraftState.brakeCommand2 = 0.0;
    ASSERT_TRUE(dlg->ClickControl(D::IdBrakes));
    EXPECT_DOUBLE_EQ(record->aircraftState.brakeCommand1, 1.0);
    EXPECT_DOUBLE_EQ(record->aircraftState.brakeCommand2, 1.0);
    EXPECT_DOUBLE_EQ(record->aircraftState.brakeCommand3, 1.0);
    EXPECT_EQ(dlg->GetControlText(D::IdBrakeText), "On");
    EXPECT_EQ(dlg->GetControlText(D::IdBrakeHidden), "Brakes On");
    ASSERT_TRUE(dlg->ClickControl(D::IdBrakes));
    EXPECT_DOUBLE_EQ(record->aircraftState.brakeCommand1, 0.0);
    EXPECT_DOUBLE_EQ(record->aircraftState.brakeCommand2, 0.0);
    EXPECT_DOUBLE_EQ(record->aircraftState.brakeCommand3, 0.0);
    EXPECT_EQ(dlg->GetControlText(D::IdBrakeText), "Off");
    EXPECT_EQ(dlg->GetControlText(D::IdBrakeHidden), "Brakes Off");

    // The lever starts down (0), so the first click raises it. One click has to keep several
    // places in step: the panel's lever byte, the two opposite flags gearLeverUp and
    // gearLeverDown, and the gear positions, where 0.0 is up and 1.0 is down.
    record->panels.gearLeverUp = 0;
    ASSERT_TRUE(dlg->ClickControl(D::IdGear));
    EXPECT_EQ(record->panels.gearLeverUp, 1);
    EXPECT_DOUBLE_EQ(record->aircraftState.landingGear[0].position, 0.0);
    EXPECT_DOUBLE_EQ(record->aircraftState.landingGear[1].position, 0.0);
    EXPECT_EQ(record->aircraftState.gearLeverUp, 1);
    EXPECT_EQ(record->aircraftState.gearLeverDown, 0);
    EXPECT_EQ(dlg->GetControlText(D::IdGearText), "Up");
    EXPECT_EQ(dlg->GetControlText(D::IdGearHidden), "Gear Up");
    ASSERT_TRUE(dlg->ClickControl(D::IdGear));
    EXPECT_EQ(record->panels.gearLeverUp, 0);
    EXPECT_DOUBLE_EQ(record->aircraftState.landingGear[0].position, 1.0);
    EXPECT_DOUBLE_EQ(record->aircraftState.landingGear[1].position, 1.0);
    EXPECT_EQ(record->aircraftState.gearLeverUp, 0);
    EXPECT_EQ(record->aircraftState.gearLeverDown, 1);
    EXPECT_EQ(dlg->GetControlText(D::IdGearText), "Down");
    EXPECT_EQ(dlg->GetControlText(D::IdGearHidden), "Gear Down");
}

TEST_F(MainDialogControlsTest, each_flap_radio_button_sets_exactly_its_lever_byte)
{
    // The position serves as the lever's value and as the index of the one byte that must be set.
    // The text is compared exactly, which includes the two spaces in "Flaps  1".
    struct Case
    {
        int id;
        int position;
        const char* text;
    };
    const Case cases[] = {{D::IdFlaps1, 1, "Flaps  1"},
                          {D::IdFlaps2, 2, "Flaps 2"},
                          {D::IdFlaps3, 3, "Flaps 3"},
                          {D::IdFlapsFull, 4, "Flaps Full"},
                          {D::IdFlapsUp, 0, "Flaps Up"}};
    // The cases run on one dialog with nothing reset between them, so each click must also clear
    // the byte that the click before it set.
    for (const Case& c : cases) {
        ASSERT_TRUE(dlg->ClickControl(c.id));
        const CockpitPanelArea& p = record->panels;
        // Listed in the order of the lever positions, up first and full last, so that the index
        // equals the position. Flaps 2, for example, expects 0, 0, 1, 0, 0.
        const int bytes[5] = {p.flapLeverUp, p.flapLever1, p.flapLever2, p.flapLever3, p.flapLeverFull};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(bytes[i], i == c.position ? 1 : 0) << c.text << " byte " << i;
        }
        EXPECT_EQ(dlg->SequencerHost().GetFlapLever(), c.position);
        EXPECT_EQ(dlg->GetControlText(D::IdFlapText), c.text);
    }
    // A position outside the lever's is up.
    dlg->SequencerHost().SetFlapLever(7);
    EXPECT_EQ(record->panels.flapLeverUp, 1);
    EXPECT_EQ(dlg->SequencerHost().GetFlapLever(), 0);
}

TEST_F(MainDialogControlsTest, the_throttle_slider_moves_the_throttles_only_under_override)
{
    // Starts at 12, which is neither the slider's 30 nor the 70 it stands for, so a write of
    // either kind would show while override is off.
    record->pilotInputs.throttleLever1 = 12.0;
    record->pilotInputs.throttleLever2 = 12.0;
    dlg->SetSliderPos(D::IdThrottle, 30);
    ASSERT_TRUE(dlg->SendCommand(D::IdThrottle, ui::Notify::ReleasedCapture));
    EXPECT_DOUBLE_EQ(record->pilotInputs.throttleLever1, 12.0);
    EXPECT_DOUBLE_EQ(record->pilotInputs.throttleLever2, 12.0);

    ASSERT_TRUE(dlg->ClickControl(D::IdOverride));
    EXPECT_TRUE(dlg->FrameHost().IsThrottleOverride());
    EXPECT_EQ(dlg->GetCheck(D::IdOverride), 1);
    dlg->SetSliderPos(D::IdThrottle, 30);
    ASSERT_TRUE(dlg->SendCommand(D::IdThrottle, ui::Notify::ReleasedCapture));
    // The slider counts down from full thrust: the lever gets 100 minus the slider's position, so
    // 30 gives 70. Both levers are written alike.
    EXPECT_DOUBLE_EQ(record->pilotInputs.throttleLever1, 70.0);
    EXPECT_DOUBLE_EQ(record->pilotInputs.throttleLever2, 70.0);

    ASSERT_TRUE(dlg->ClickControl(D::IdOverride));
    EXPECT_FALSE(dlg->FrameHost().IsThrottleOverride());
    EXPECT_EQ(dlg->GetCheck(D::IdOverride), 0);
}

TEST_F(MainDialogControlsTest, speed_brake_pfd_nd_and_the_automatic_mode_commands)
{
    ASSERT_TRUE(dlg->ClickControl(D::IdSpeedBrakeOut));
    EXPECT_TRUE(dlg->Probe().IsSpeedBrakeOut());
    ASSERT_TRUE(dlg->ClickControl(D::IdSpeedBrakeIn));
    EXPECT_FALSE(dlg->Probe().IsSpeedBrakeOut());

    // Hidden or disabled in the template: reached as their commands would be.
    EXPECT_FALSE(dlg->ClickControl(D::IdPfdNd));
    EXPECT_FALSE(dlg->Probe().IsPfdNdLayout());
    ASSERT_TRUE(dlg->SendCommand(D::IdPfdNd));
    EXPECT_TRUE(dlg->Probe().IsPfdNdLayout());

    // The mode numbers come back in later tests: 1 is the mode at start, after the power action
    // and after a scenario loaded on the ground; 2 follows the automatic take-off command; 4
    // follows the climb command and a scenario loaded in the air.
    EXPECT_EQ(dlg->Probe().GetAutoMode(), 1);
    ASSERT_TRUE(dlg->SendCommand(D::IdAutoTakeOff));
    EXPECT_EQ(dlg->Probe().GetAutoMode(), 2);
    ASSERT_TRUE(dlg->SendCommand(D::IdClimb));
    EXPECT_EQ(dlg->Probe().GetAutoMode(), 4);
}

TEST_F(MainDialogControlsTest, the_power_action_puts_the_aircraft_on_ground_power)
{
    AircraftStateArea& a = record->aircraftState;
    CockpitPanelArea& p = record->panels;
    // The sources, the weather variation and the automatic mode are first set to values that
    // differ from the expected ones, so the checks below pass only if the power action writes them
    // itself.
    a.electricalBuses[0].source = 7;
    a.electricalBuses[1].source = 7;
    record->options.weatherVariation = 0.5;
    dlg->SetAutoMode(4);
    ASSERT_TRUE(dlg->ClickControl(D::IdPower));

    EXPECT_EQ(dlg->Probe().GetAutoMode(), 1);
    // Buses 0 to 8 must be powered. Bus 9 is checked apart, because it has to stay off.
    for (int bus = 0; bus < 9; ++bus) {
        EXPECT_EQ(a.electricalBuses[bus].powered, 1) << bus;
    }
    EXPECT_EQ(a.electricalBuses[9].powered, 0) << "the APU battery bus stays unpowered";
    // The first two buses get different sources, 0 and 1, so a loop that gave both the same value
    // would fail here.
    EXPECT_EQ(a.electricalBuses[0].source, 0);
    EXPECT_EQ(a.electricalBuses[1].source, 1);
    for (int system = 0; system < 3; ++system) {
        EXPECT_DOUBLE_EQ(a.hydSystemOutputs[system].pressure, 300.0) << system;
        EXPECT_EQ(a.hydSystemStatus[system].pressureNormal, 1) << system;
    }
    for (std::uint8_t pump : p.fuelPanelSwitches) {
        EXPECT_EQ(pump, 1);
    }
    EXPECT_EQ(p.fuelPanelSwitch7, 1);
    EXPECT_EQ(p.fuelPanelSwitch8, 1);
    EXPECT_EQ(p.fuelSwitchCrossfeed, 0) << "only the pumps are switched on";
    for (std::uint8_t byte : {p.resetPanelSwitch1, p.resetPanelSwitch2, p.resetPanelSwitch3,
                              p.resetPanelSwitch4, p.resetPanelSwitch5}) {
        EXPECT_EQ(byte, 1);
    }
    EXPECT_DOUBLE_EQ(record->options.weatherVariation, 0.05) << "the weather is reset";
}

TEST_F(MainDialogControlsTest, adiru_align_then_engines_on_request_and_enable_in_turn)
{
    // The three buttons start disabled and are released in stages: the ADIRU alignment enables the
    // engines button, and the engines button enables the repositions and the automatic take-off.
    EXPECT_FALSE(dlg->IsControlEnabled(D::IdEnginesOn));
    EXPECT_FALSE(dlg->IsControlEnabled(D::IdRepositions));
    EXPECT_FALSE(dlg->IsControlEnabled(D::IdAutoTakeOff));
    dlg->EnableControls();
    // These six controls are the group checked for EnableControls and again for DisableControls at
    // the end. A control added to that group belongs in both lists.
    for (int id : {D::IdPause, D::IdJoyStick, D::IdAirport, D::IdWeights, D::IdAdiruAlign, D::IdClimb}) {
        EXPECT_TRUE(dlg->IsControlEnabled(id)) << id;
    }

    ASSERT_TRUE(dlg->ClickControl(D::IdAdiruAlign));
    EXPECT_EQ(record->requests.irsAlignRequest, 1);
    EXPECT_TRUE(dlg->IsControlEnabled(D::IdEnginesOn));

    ASSERT_TRUE(dlg->ClickControl(D::IdEnginesOn));
    // One click has to set the start request, both engines' fuel feeds and all three start
    // switches on the panel.
    EXPECT_EQ(record->requests.engineStartRequest, 1);
    EXPECT_EQ(record->aircraftState.fuelFeedEngine1, 1);
    EXPECT_EQ(record->aircraftState.fuelFeedEngine2, 1);
    EXPECT_EQ(record->panels.engineStartSwitch1, 1);
    EXPECT_EQ(record->panels.engineStartSwitch2, 1);
    EXPECT_EQ(record->panels.engineStartSwitch3, 1);
    EXPECT_TRUE(dlg->IsControlEnabled(D::IdRepositions));
    EXPECT_TRUE(dlg->IsControlEnabled(D::IdAutoTakeOff));

    dlg->DisableControls();
    for (int id : {D::IdPause, D::IdJoyStick, D::IdAirport, D::IdWeights, D::IdAdiruAlign, D::IdClimb}) {
        EXPECT_FALSE(dlg->IsControlEnabled(id)) << id;
    }
}

TEST_F(MainDialogControlsTest, engines_on_with_a_joystick_in_use_leaves_auto_take_off_disabled)
{
    // The setter takes the negative, so false means that a joystick is in use.
    dlg->Joystick().SetNoJoystick(false);
    // Called directly, because the engines button is disabled until the ADIRU alignment and a
    // click on a disabled control is refused.
    dlg->OnEnginesOn();
    EXPECT_TRUE(dlg->IsControlEnabled(D::IdRepositions));
    EXPECT_FALSE(dlg->IsControlEnabled(D::IdAutoTakeOff));
}

TEST_F(MainDialogControlsTest, help_and_company_routes_open_through_the_shell_and_show_a_failure)
{
    // The help path is read from the record when the button is pressed, so writing it here, after
    // the dialog exists, is enough. The copy is limited by the size of the record's field.
    BoundedCopy(record->paths.helpFile, "/opt/zidoziz/Help/Zidoziz.pdf", sizeof record->paths.helpFile);
    ASSERT_TRUE(dlg->ClickControl(D::IdHelp));
    ASSERT_EQ(shell.Count(), 1);
    EXPECT_EQ(shell.Last().path, "/opt/zidoziz/Help/Zidoziz.pdf");
    ASSERT_TRUE(dlg->ClickControl(D::IdCompanyRoutes));
    ASSERT_EQ(shell.Count(), 2);
    EXPECT_EQ(shell.Last().path, "Rivizoza.exe");
    EXPECT_TRUE(boxes.Empty());

    // The scripted failure must not stop the click from being handled. Instead one box appears
    // that contains the system's text for the error code; only that part is compared, so the rest
    // of the wording is free.
    shell.ScriptFailure(ENOENT);
    ASSERT_TRUE(dlg->ClickControl(D::IdCompanyRoutes));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.LastText().find(std::strerror(ENOENT)), std::string::npos) << boxes.LastText();
}

// ---- About box ------------------------------------------------------------------

// What the About box showed and what its Updates button did, opened from the
// window's menu at a point of the main window's face.
struct AboutRun
{
    std::string versionText, siteText;
    // Becomes true only if the menu opened and the About command was taken. On a failure of
    // either, both texts stay empty, so callers assert this before they look at them.
    bool opened = false;
};

// The About box is modal and runs inside ChooseSystemMenu, so what the user would do in it is
// scripted first. The script reads the two texts, presses Updates, checks that the box is still
// open and then returns IdOk as the box's result.
AboutRun OpenAboutAndPressUpdates(CZidozizDlg& dlg)
{
    AboutRun run;
    ui::ModalScript::Set([&run](ui::Dialog& about) {
        EXPECT_EQ(about.GetTemplate().id, CAboutDlg::kTemplateId);
        run.versionText = about.GetControlText(CAboutDlg::IdVersionText);
        run.siteText = about.GetControlText(CAboutDlg::IdSiteText);
        EXPECT_TRUE(about.ClickControl(CAboutDlg::IdUpdates));
        EXPECT_FALSE(about.IsEnded()); // Updates leaves the box open
        return ui::IdOk;
    });
    // Under the button column, clear of every control.
    const ui::Point face{ui::DialogUnitsToPixelsX(800), ui::DialogUnitsToPixelsY(470)};
    // The command is chosen only if the menu opened at this point; otherwise the script isn't run
    // and the result is false.
    run.opened = dlg.OpenSystemMenu(face) && dlg.ChooseSystemMenu(AboutMenu::kAboutCommand);
    // The script holds a reference to the local run, so it has to be cleared before this function
    // returns. Left in place, a later modal dialog would write through a dead reference.
    ui::ModalScript::Clear();
    return run;
}

TEST_F(MainDialogControlsTest, the_window_menu_holds_the_about_entry_and_opens_only_off_the_picture)
{
    const std::vector<ui::SystemMenuEntry>& menu = dlg->GetSystemMenu();
    // Keeps the index size() - 2 from wrapping round and back() from reading an empty list.
    ASSERT_GE(menu.size(), 2u);
    EXPECT_EQ(menu[menu.size() - 2].command, 0);
    EXPECT_EQ(menu.back().command, AboutMenu::kAboutCommand);
    EXPECT_EQ(menu.back().text, "&About Zidoziz...");

    // A right click in the cockpit picture stays the cockpit's.
    EXPECT_FALSE(dlg->OpenSystemMenu({300, 300}));
    EXPECT_FALSE(dlg->IsSystemMenuOpen());

    // Any other command of the menu goes to the framework: Close shuts the trainer down.
    ASSERT_TRUE(dlg->OpenSystemMenu({ui::DialogUnitsToPixelsX(800), ui::DialogUnitsToPixelsY(470)}));
    EXPECT_TRUE(dlg->ChooseSystemMenu(ui::ScClose));
    EXPECT_TRUE(dlg->FrameHost().IsShutDown());
    // The shutdown gives up the record, so nothing after this point in the test may use it.
    EXPECT_EQ(dlg->Probe().GetRecord(), nullptr);
    EXPECT_TRUE(ui::ModalScript::Runs().empty());
}

TEST_F(MainDialogControlsTest, the_about_box_shows_the_version_and_updates_opens_the_configured_page)
{
    // The setting is written after the dialog was built, so the page has to be read when the About
    // box is used and not at start-up. The blanks around the address must be gone both in the text
    // shown and in what the shell gets, while the & of the query must survive in both.
    place.WriteConfiguration({{"UpdatePage", "  https://updates.zidoziz.test/trainer?v=3.3&os=linux  "}});
    const AboutRun run = OpenAboutAndPressUpdates(*dlg);
    ASSERT_TRUE(run.opened);
    ASSERT_EQ(ui::ModalScript::Runs().size(), 1u);
    EXPECT_EQ(ui::ModalScript::Runs()[0].caption, "About Zidoziz");
    EXPECT_EQ(run.versionText, "KW-P-0014 v 3.3\nZidoziz, the A330 flight management and guidance trainer");
    EXPECT_EQ(run.siteText, "Web site: https://updates.zidoziz.test/trainer?v=3.3&os=linux");
    ASSERT_EQ(shell.Count(), 1);
    EXPECT_EQ(shell.Last().path, "https://updates.zidoziz.test/trainer?v=3.3&os=linux");
    EXPECT_EQ(shell.Last().verb, "open");
    EXPECT_TRUE(boxes.Empty());

    // A failure of the shell shows its reason.
    shell.ScriptFailure(ENOENT);
    ASSERT_TRUE(OpenAboutAndPressUpdates(*dlg).opened);
    // A refused open is counted too, which proves that the page did go to the shell and that the
    // box reports the shell's own failure.
    EXPECT_EQ(shell.Count(), 2);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.LastText().find(std::strerror(ENOENT)), std::string::npos) << boxes.LastText();
}

TEST_F(MainDialogControlsTest, updates_refuses_a_page_that_is_unset_not_a_web_address_or_too_long)
{
    const struct
    {
        std::string setting;
        std::string message;
    } cases[] = {
        {"", "No update page is set"},
        {"Rivizoza.exe", "not an http or https address: Rivizoza.exe"},
        {"-n https://x.test", "not an http or https address"},
        {"https://x.test/" + std::string(500, 'a'), "longer than 511 characters"},
    };
    for (const auto& c : cases) {
        // The box recorder is emptied for each case, so a count of 1 means one box for this
        // setting alone.
        boxes.Clear();
        place.WriteConfiguration({{"UpdatePage", c.setting}});
        ASSERT_TRUE(OpenAboutAndPressUpdates(*dlg).opened) << c.setting;
        ASSERT_EQ(boxes.Count(), 1) << c.setting;
        EXPECT_NE(boxes.LastText().find(c.message), std::string::npos) << boxes.LastText();
    }
    // Across all four settings nothing reached the shell, so a page is judged before it is opened.
    EXPECT_EQ(shell.Count(), 0);
}

TEST_F(MainDialogControlsTest, help_that_no_browser_can_show_says_so_with_the_files_name)
{
    // The desktop's shell, with xdg-open finding no browser: it ends at once with status 3.
    DesktopShellHandler desktop;
    // The call hands back the handler that was installed, which is kept so that it can be put
    // back.
    ShellHandler* recorder = SetShellHandler(&desktop);
    const fs::path help = folder / "Help.html";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // on disk before Help is pressed.
    std::ofstream(help) << "<html></html>";
    BoundedCopy(record->paths.helpFile, help.c_str(), sizeof record->paths.helpFile);
    processes.ScriptExit(3);
    // Counted before the click, so the check below holds whatever number of processes was started
    // earlier.
    const int started = processes.Count();
    // The result is kept and asserted only after the recorder is back in place. A failing
    // assertion returns from the test at once and would leave the local desktop handler installed
    // after it is destroyed.
    const bool clicked = dlg->ClickControl(D::IdHelp);
    SetShellHandler(recorder);
    ASSERT_TRUE(clicked);
    ASSERT_EQ(processes.Count(), started + 1);
    EXPECT_EQ(processes.Last().program, "xdg-open");
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastText(),
              "KW_ShellOpenFile::ShowHelpFile\nNo browser or viewer could be started to open it\n" +
                  help.string());
}

// ---- Message line ----------------------------------------------------------------

TEST_F(MainDialogControlsTest,
       the_message_line_says_the_athr_is_not_on_at_power_up_and_keeps_the_pilots_save)
{
    FrameStep& step = dlg->Probe().GetFrameStep();
    const double dt = step.GetModelTimeStep();
    // Every text the message line shows, step by step.
    std::vector<std::string> shown;
    // Runs the model and notes the message line whenever it differs from the last text noted. A
    // text that stays for many steps is listed once; one that goes away and comes back is listed
    // again.
    const auto run = [&](int steps) {
        for (int n = 0; n < steps; ++n) {
            step.StepModel(dt);
            const std::string text = dlg->GetControlText(D::IdMessageText);
            if (shown.empty() || shown.back() != text) {
                shown.push_back(text);
            }
        }
    };
    // Power at step 40, then well past the A/THR's power-up wait, nothing touched: the A/THR's
    // move from OFF to NOT ON, 2 s after the power, is its only message.
    run(600);
    std::vector<std::string> athr;
    for (const std::string& text : shown) {
        if (text.find("A/THR") != std::string::npos)
            athr.push_back(text);
    }
    // Comparing the whole list proves that there was a single A/THR text in the 600 steps, not
    // merely that this one occurred.
    EXPECT_EQ(athr, std::vector<std::string>{"A/THR state changed to NOT ON"});

    // A reposition disconnects the AP with one message, however long it lasts.
    record->requests.repositionPending = 1;
    run(2);
    EXPECT_EQ(dlg->GetControlText(D::IdMessageText), "A/P disc. for Reposition/Reset sim function");

    // The save's message stays while the reposition lasts and while a new one is announced.
    dlg->OnSaveScenario();
    const std::string saved = dlg->GetControlText(D::IdMessageText);
    // rfind with position 0 tests whether the text starts with this prefix; the file name after it
    // is left open.
    ASSERT_EQ(saved.rfind("Saved scenario file : \n", 0), 0u) << saved;
    run(50);
    // The request drops for one step, so that setting it again counts as a new reposition and
    // gives the model a new message to announce.
    record->requests.repositionPending = 0;
    run(1);
    record->requests.repositionPending = 1;
    // 50 steps, 1 step and kMessageSteps - 51 steps add up to kMessageSteps, so this checks the
    // last step on which the save's message must still stand. One step more has to replace it.
    run(FrameStep::kMessageSteps - 51);
    EXPECT_EQ(dlg->GetControlText(D::IdMessageText), saved);
    // Then the model's message, held back meanwhile, replaces it.
    run(1);
    EXPECT_EQ(dlg->GetControlText(D::IdMessageText), "A/P disc. for Reposition/Reset sim function");
}

// ---- Status block ---------------------------------------------------------------

TEST_F(MainDialogControlsTest, status_lines_show_the_scripted_record_in_their_colours)
{
    // The record holds metres, metres per second and degrees, with vertical speed positive
    // downwards. The lines cut values off instead of rounding them: heading 95.7 shows 95 and fuel
    // 4999 shows 4. The small additions such as 0.001 keep a converted 10000 ft from falling to
    // 9999.
    AircraftStateArea& s = record->aircraftState;
    s.altitude = 10000.0 / Units::kFeetPerMetreLegacy + 0.001;
    s.verticalVelocityDown = -1500.0 / (Units::kFeetPerMetreLegacy * 60.0) - 1e-6; // climbing 1500 ft/min
    s.calibratedAirspeed = 250.0 / Units::kKnotsPerMpsLegacy + 1e-6;
    s.mach = 0.62;
    s.headingDegrees = 95.7;
    // The angles are split into degrees, minutes and seconds. For 53.353889 the fraction gives
    // 21.233 minutes, and .233 of a minute gives 14 seconds, hence N053:21:14. The longitude 2.275
    // gives 16.5 minutes, hence 16:30, and its minus sign becomes W.
    s.latitudeDegrees = 53.353889;
    s.longitudeDegrees = -2.275;
    s.trimState = 1;
    s.fuelOnBoard = 4999.0;
    s.engine1N1 = 85.25;
    s.stabiliserPosition = 2.5;
    record->simulatedTime.utc = 3 * 3600 + 4 * 60 + 5;
    record->mcduFms.fmsOutputs.fmsPhase = 3;
    record->mcduFms.fmsTargetFlightLevel = 350;
    // A target speed of 0 makes the TGT line show the Mach target, held in thousandths: 780 reads
    // 0.780. The flight level 350 reads 35000.
    record->mcduFms.fmsTargetSpeed = 0;
    record->mcduFms.fmsTargetMach = 780;

    // Nothing in the first five seconds.
    dlg->Probe().GetFrameStep().SetSimulationTime(4.9);
    dlg->FrameHost().ShowStatusTexts();
    EXPECT_STREQ(dlg->Probe().GetStatusLine(0).text, "");

    dlg->Probe().GetFrameStep().SetSimulationTime(10.0);
    dlg->FrameHost().ShowStatusTexts();
    struct Expected
    {
        const char* text;
        int colour;
    };
    // In the order of the status lines, so the index is the line number that other tests pass to
    // GetStatusLine: 6 is the flight phase, 7 the target, 9 the state of the simulation and 10 the
    // fuel.
    const Expected expected[D::kStatusLineCount] = {
        {"ALT :10000 +1500", EcamLineRecord::kGreen},
        {"IAS : 250/0.62", EcamLineRecord::kGreen},
        {"HDG : 95", EcamLineRecord::kGreen},
        {"LAT :N053:21:14", EcamLineRecord::kGreen},
        {"LNG :W002:16:30", EcamLineRecord::kGreen},
        {"TIME:03:04:05", EcamLineRecord::kGreen},
        {"POF :CLIMB", EcamLineRecord::kGreen},
        {"TGT :35000/0.780", EcamLineRecord::kGreen},
        {"_________________", 7},
        {" ", EcamLineRecord::kRed},
        {"FOB   :4  N1 :85.2", EcamLineRecord::kAmber},
        {"Flaps :UP  Stab : 2.5 ", EcamLineRecord::kCyan},
    };
    for (int i = 0; i < D::kStatusLineCount; ++i) {
        EXPECT_STREQ(dlg->Probe().GetStatusLine(i).text, expected[i].text) << "line " << i;
        EXPECT_EQ(dlg->Probe().GetStatusLine(i).type, expected[i].colour) << "line " << i;
    }
    EXPECT_EQ(dlg->Probe().GetLastFmsPhaseShown(), 3);

    // The first line is drawn into the cockpit picture in green.
    dlg->OnPaint();
    const ui::PixelBuffer window = dlg->GetWindowPixels();
    const gdi::Rect r = dlg->Probe().GetStatusLineItem(0).GetLineRect();
    int green = 0;
    // The line's rectangle is used directly as window coordinates. The limits on the window's size
    // keep the loop inside the pixel buffer if the line reaches past its edge.
    for (int y = r.top; y < r.bottom && y < window.height; ++y) {
        for (int x = r.left; x < r.right && x < window.width; ++x) {
            green += window.Row(y)[x] == ui::PixelOf(DisplayColour::Green);
        }
    }
    EXPECT_GT(green, 0);
}

TEST_F(MainDialogControlsTest, status_line_edges_clamp_vertical_speed_and_choose_texts_and_colours)
{
    dlg->Probe().GetFrameStep().SetSimulationTime(10.0);
    AircraftStateArea& s = record->aircraftState;
    s.altitude = 0.0;
    struct Case
    {
        // Down is positive, so -100 m/s is a climb of roughly 19700 ft/min, which is clamped to
        // +9999, and 100 gives -9999.
        double verticalVelocityDown, fuel;
        // The target speed is in m/s and wins over the Mach number: 130 is about 252.7 knots and
        // shows as 252, although Mach 780 is also set. With speed 0, a Mach value of 0 or 100
        // leaves the place after the slash empty.
        int phase, targetSpeed, targetMach, trimState;
        bool paused, positionHold, speedBrake;
        const char *alt, *tgt, *pof, *line9, *fob;
        int line9Colour, fobColour;
    };
    const Case cases[] = {
        {-100.0, 1999.0, 9, 0, 100, 1, false, false, false, "ALT :    0 +9999", "TGT :0/", "POF :----", " ",
         "FOB   :1  N1 : 0.0", EcamLineRecord::kRed, EcamLineRecord::kRed},
        {100.0, 5000.0, 0, 130, 780, 1, true, true, true, "ALT :    0 -9999", "TGT :0/252", "POF :-N/A-",
         "FROZEN", "FOB   :5  N1 : 0.0", EcamLineRecord::kRed, EcamLineRecord::kCyan},
        {0.0, 2000.0, 8, 0, 0, 1, false, true, true, "ALT :    0   +0", "TGT :0/", "POF :DONE",
         "POSITION FROZEN", "FOB   :2  N1 : 0.0", EcamLineRecord::kRed, EcamLineRecord::kAmber},
        {0.0, 2000.0, 7, 0, 0, 1, false, false, true, "ALT :    0   +0", "TGT :0/", "POF :G/A", "SPD BRAKE",
         "FOB   :2  N1 : 0.0", EcamLineRecord::kAmber, EcamLineRecord::kAmber},
        {0.0, 2000.0, 2, 0, 0, 2, false, false, false, "ALT :    0   +0", "TGT :0/", "POF :TAKEOFF",
         "TRIMMING LIFT     % 0", "FOB   :2  N1 : 0.0", EcamLineRecord::kRed, EcamLineRecord::kAmber},
        {0.0, 2000.0, 2, 0, 0, 6, false, false, false, "ALT :    0   +0", "TGT :0/", "POF :TAKEOFF",
         "RESETTING ON GRND % 0", "FOB   :2  N1 : 0.0", EcamLineRecord::kRed, EcamLineRecord::kAmber},
    };
    for (const Case& c : cases) {
        s.verticalVelocityDown = c.verticalVelocityDown;
        s.fuelOnBoard = c.fuel;
        s.trimState = c.trimState;
        record->mcduFms.fmsOutputs.fmsPhase = c.phase;
        record->mcduFms.fmsTargetSpeed = static_cast<std::uint16_t>(c.targetSpeed);
        record->mcduFms.fmsTargetMach = static_cast<std::uint16_t>(c.targetMach);
        record->requests.holdPosition.flag = c.positionHold ? 1 : 0;
        // OnPause switches the pause over, so it is called only if the dialog isn't yet in the
        // wanted state; an unconditional call would undo the pause that a case needs.
        if (dlg->FrameHost().IsPaused() != c.paused) {
            dlg->OnPause();
        }
        if (dlg->Probe().IsSpeedBrakeOut() != c.speedBrake) {
            c.speedBrake ? dlg->OnSpeedBrakeOut() : dlg->OnSpeedBrakeIn();
        }
        dlg->FrameHost().ShowStatusTexts();
        EXPECT_STREQ(dlg->Probe().GetStatusLine(0).text, c.alt);
        EXPECT_STREQ(dlg->Probe().GetStatusLine(7).text, c.tgt);
        EXPECT_STREQ(dlg->Probe().GetStatusLine(6).text, c.pof);
        EXPECT_STREQ(dlg->Probe().GetStatusLine(9).text, c.line9);
        EXPECT_EQ(dlg->Probe().GetStatusLine(9).type, c.line9Colour) << c.line9;
        EXPECT_STREQ(dlg->Probe().GetStatusLine(10).text, c.fob);
        EXPECT_EQ(dlg->Probe().GetStatusLine(10).type, c.fobColour) << c.fob;
    }
}

TEST_F(MainDialogControlsTest, shutdown_leaves_simulation_stopped_on_line_nine)
{
    // Beyond the first five seconds, in which the status lines stay empty.
    dlg->Probe().GetFrameStep().SetSimulationTime(10.0);
    dlg->ShutDown();
    EXPECT_STREQ(dlg->Probe().GetStatusLine(9).text, "SIMULATION STOPPED");
    EXPECT_EQ(dlg->Probe().GetStatusLine(9).type, EcamLineRecord::kRed);
    // A refresh after the shutdown must leave the line alone, so the stopped text remains for the
    // user to read.
    dlg->FrameHost().ShowStatusTexts();
    EXPECT_STREQ(dlg->Probe().GetStatusLine(9).text, "SIMULATION STOPPED");
}

// The status block as the main picture lays it out: twelve lines 4 % of the
// design square apart, 62 % wide. Every line's longest text fits its width
// and the line's height (its erase) stops above the next line.
TEST_F(MainDialogControlsTest, status_lines_fit_their_places_with_their_longest_texts)
{
    dlg->Probe().GetFrameStep().SetSimulationTime(10.0);
    dlg->FrameHost().ShowStatusTexts(); // points the surface at the picture
    // One entry for each status line, in order, with several texts where it isn't obvious which
    // one is the widest. A new or longer text of a line belongs in its entry here, or its fit goes
    // unchecked.
    const std::vector<std::vector<const char*>> longest = {
        {"ALT :-6561 -9999", "ALT :45000 +9999"},
        {"IAS : 350/0.86"},
        {"HDG : 359"},
        {"LAT :S053:21:14"},
        {"LNG :W179:59:59"},
        {"TIME:23:59:59"},
        {"POF :PREFLIGHT", "POF :APPROACH"},
        {"TGT :41000/0.860", "TGT :41000/350"},
        {"IN HOLDING PATERN", "ROUTE DISC EXISTS", "HOLD EXIT ARMED"},
        {"TRIMMING THRUST   % 100", "RESETTING ON GRND % 100", "SIMULATION STOPPED"},
        {"FOB   :120  N1 :104.5"},
        {"Flaps :FLAP LOAD RELIEF", "Flaps :-> FULL  Stab :-", "Flaps :FULL  Stab :-3.8"},
    };
    // The loop below indexes this table by line number, so a missing entry has to stop the test
    // here.
    ASSERT_EQ(longest.size(), static_cast<std::size_t>(D::kStatusLineCount));
    const int scaleTop = dlg->Probe().GetStatusLineItem(0).GetLineRect().top;
    for (int i = 0; i < D::kStatusLineCount; ++i) {
        const DisplayEcamLine& line = dlg->Probe().GetStatusLineItem(i);
        BaseDisplay* surface = line.GetSurface();
        ASSERT_NE(surface, nullptr);
        const gdi::Rect& r = line.GetLineRect();
        // The text starts at the first cell and not at the rectangle's left edge, so the room for
        // it runs from this point to the right edge.
        const int x0 = line.GetCell(0).x;
        for (const char* text : longest[i]) {
            EXPECT_LE(x0 + surface->GetTextWidth(200, text), r.right) << "line " << i << ": " << text;
        }
        // 23 characters is the length of the longest texts in the table, such as "RESETTING ON
        // GRND % 100". A row of as many W's therefore leaves room for any text of that length in
        // wide letters.
        EXPECT_LE(x0 + surface->GetTextWidth(200, "WWWWWWWWWWWWWWWWWWWWWWW"), r.right)
            << "line " << i << ": 23 characters";
        EXPECT_GT(line.GetTextHeight(), 0);
        // The next line's top, or where a thirteenth line would begin.
        const int nextTop =
            i + 1 < D::kStatusLineCount
                ? dlg->Probe().GetStatusLineItem(i + 1).GetLineRect().top
                : scaleTop + (dlg->Probe().GetStatusLineItem(1).GetLineRect().top - scaleTop) * 12;
        // For the last line the limit is worked out from the spacing: with the first top at 100
        // and the second at 120, a thirteenth line would begin at 100 + 20 * 12 = 340. Touching
        // the next line is allowed, overlapping isn't.
        EXPECT_LE(r.bottom, nextTop) << "line " << i << " overlaps the next";
    }
}

// The status block drawn with the longest texts of its lines, compared with
// its reference picture (ZZ_UPDATE_REFERENCES=1 makes the new picture the
// reference; a changed picture is written into the build folder).
TEST_F(MainDialogControlsTest, status_block_with_its_longest_texts_matches_its_reference)
{
    AircraftStateArea& s = record->aircraftState;
    // The 0.001 is subtracted here because the altitude is negative: the value has to move away
    // from zero to show -6561 once it is cut off.
    s.altitude = -6561.0 / Units::kFeetPerMetreLegacy - 0.001;
    s.verticalVelocityDown = 200.0;
    s.calibratedAirspeed = 350.0 / Units::kKnotsPerMpsLegacy + 1e-6;
    s.mach = 0.86;
    s.headingDegrees = 359.5;
    s.latitudeDegrees = -53.353889;
    // The .999 gives 59.94 minutes, and .94 of a minute gives 56 seconds, so the line reads
    // W179:59:56. The heading of 359.5 likewise has to stay 359 and not become 360.
    s.longitudeDegrees = -179.999;
    s.trimState = 6;
    s.fuelOnBoard = 120500.0;
    s.engine1N1 = 104.5;
    s.stabiliserPosition = -10.5;
    record->simulatedTime.utc = 23 * 3600 + 59 * 60 + 59;
    record->mcduFms.fmsOutputs.fmsPhase = 1;
    record->mcduFms.fmsTargetFlightLevel = 410;
    record->mcduFms.fmsTargetSpeed = 0;
    record->mcduFms.fmsTargetMach = 860;
    dlg->Probe().GetFrameStep().SetSimulationTime(10.0);
    dlg->FrameHost().ShowStatusTexts();
    // The texts are checked before the picture is, so a wrong value shows up as a text difference
    // and a failure in the comparison alone points at the drawing.
    const char* const expected[] = {
        "ALT :-6561 -9999",      "IAS : 350/0.86",        "HDG : 359",
        "LAT :S053:21:14",       "LNG :W179:59:56",       "TIME:23:59:59",
        "POF :PREFLIGHT",        "TGT :41000/0.860",      "_________________",
        "RESETTING ON GRND % 0", "FOB   :120  N1 :104.5", "Flaps :UP  Stab :-10.5 "};
    for (int i = 0; i < D::kStatusLineCount; ++i) {
        EXPECT_STREQ(dlg->Probe().GetStatusLine(i).text, expected[i]) << "line " << i;
    }

    // The block runs from the top of the first line to the bottom of the last and takes its width
    // from the first line.
    const gdi::Rect first = dlg->Probe().GetStatusLineItem(0).GetLineRect();
    const gdi::Rect last = dlg->Probe().GetStatusLineItem(D::kStatusLineCount - 1).GetLineRect();
    const int width = first.right - first.left;
    const int height = last.bottom - first.top;
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    gdi::Bitmap block;
    ASSERT_TRUE(block.CreateBitmap(width, height));
    // Declared after the bitmap, so it is destroyed before it and doesn't outlive the bitmap
    // selected into it.
    gdi::DeviceContext blockDc;
    blockDc.SelectObject(&block);
    ASSERT_NE(dlg->Probe().GetMainPicture().SelectedInto(), nullptr);
    // Copies only the status block: the first line's corner in the main picture becomes 0, 0 of
    // the new bitmap, so the reference doesn't depend on the rest of the cockpit.
    blockDc.BitBlt(0, 0, width, height, dlg->Probe().GetMainPicture().SelectedInto(), first.left, first.top);

    ExpectMatchesReferenceFile(block, blockDc,
                               ZZ_SOURCE_DIR "/app/tests/reference/status_block_longest_texts.png",
                               ZZ_BINARY_DIR "/test-output/app");
}

// ---- Scenarios ------------------------------------------------------------------

TEST_F(MainDialogControlsTest, a_scenario_saved_on_the_ground_loads_back_with_auto_take_off_and_idle)
{
    AircraftStateArea& s = record->aircraftState;
    s.latitudeDegrees = 53.353889;
    s.longitudeDegrees = -2.275;
    s.headingDegrees = 233.0;
    s.heightAboveTerrain = 0.0;
    s.trueAirspeed = 0.0;
    s.onGround = 1;
    // The flight phase goes into the file's name: phase 1 gives PREFLT here, and phase 3 gives CLB
    // in the test in the air.
    record->autoflight.fmgsFlightPhase = 1;
    dlg->OnSaveScenario();

    const fs::path saved = folder / "Logs" / "__PREFLT_X_0.zuz";
    ASSERT_TRUE(fs::exists(saved));
    const std::vector<std::string> lines = Lines(saved);
    ASSERT_GE(lines.size(), 22u);
    EXPECT_EQ(lines[0], "Scenario Created :: " + saved.string());
    // The FCU selections of an FCU that never ran.
    const std::vector<std::string> head = {" ",
                                           "[FCU_DATA]",
                                           "SPD     = 0.000000",
                                           "MACH    = 0.000000",
                                           "ALT     = 0.000000",
                                           "HDG     = 0.000000",
                                           "VS\t\t= 0.000000",
                                           "FPA\t\t= 0.000000",
                                           "FPATRK\t= FALSE",
                                           " ",
                                           " ",
                                           "[AIRCAFT]"};
    // The seven selections from SPD to FPATRK. The positions after them are written as an offset
    // plus this count: GND is at 16 + 7 = 23, and the five lines that follow are 24 to 28.
    constexpr std::size_t kFcuLines = 7;
    ASSERT_GE(lines.size(), 22u + kFcuLines);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 13), head);
    EXPECT_EQ(lines[16 + kFcuLines], "GND    = TRUE");
    // The FMC's two sections follow, each opening with the plan's origin.
    const std::vector<std::string> tail = {" ", " ", " ", "[FMGS_ACT]", "ORIG     = "};
    ASSERT_GE(lines.size(), 22u + kFcuLines + 2u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 17 + kFcuLines, lines.begin() + 22 + kFcuLines), tail);
    // The search starts behind the lines already compared, because the length of the active plan's
    // section isn't fixed here.
    const auto secondary = std::find(lines.begin() + 22 + kFcuLines, lines.end(), "[FMGS_SEC]");
    ASSERT_NE(secondary, lines.end());
    EXPECT_EQ(*(secondary + 1), "ORIG     = ");
    EXPECT_EQ(dlg->GetControlText(D::IdMessageText), "Saved scenario file : \n__PREFLT_X_0.zuz");

    // A second save at the same state overwrites the first.
    dlg->OnSaveScenario();
    // Equal contents also mean that the file holds nothing that changes from one save to the next,
    // such as a time of day.
    EXPECT_EQ(Lines(saved), lines);

    // Moved away, then loaded back.
    s.latitudeDegrees = 10.0;
    record->pilotInputs.throttleLever1 = 60.0;
    record->pilotInputs.throttleLever2 = 60.0;
    files.ScriptChoice(saved.string());
    dlg->OnLoadScenario();
    ASSERT_EQ(files.Count(), 1);
    EXPECT_EQ(files.Last().title, "Scenario File");
    EXPECT_EQ(files.Last().defaultExtension, "zuz");
    EXPECT_EQ(files.Last().initialFolder, (folder / "Logs").string());
    ASSERT_FALSE(files.Last().filters.empty());
    EXPECT_EQ(files.Last().filters[0].first, "Scenario File");
    EXPECT_TRUE(boxes.Empty()) << boxes.LastText();

    EXPECT_EQ(record->requests.onGroundReposition, 1);
    // The load puts the saved place into a reposition request and doesn't have its effect on the
    // aircraft state checked here. The tolerance matches the six decimals that the file's numbers
    // are written with.
    EXPECT_NEAR(record->requests.value3Latitude.value, 53.353889, 1e-6);
    EXPECT_EQ(dlg->Probe().GetAutoMode(), 1);
    EXPECT_TRUE(dlg->FrameHost().IsThrottleOverride());
    EXPECT_EQ(dlg->GetCheck(D::IdOverride), 1);
    // The slider's scale runs against the lever's, so position 100 is idle and both levers read 0.
    // Override has to be on as well, since the slider moves the levers only then.
    EXPECT_EQ(dlg->Probe().GetThrottlePosition(), 100);
    EXPECT_DOUBLE_EQ(record->pilotInputs.throttleLever1, 0.0);
    EXPECT_DOUBLE_EQ(record->pilotInputs.throttleLever2, 0.0);
    EXPECT_EQ(record->panels.gearLeverUp, 0);
    EXPECT_TRUE(dlg->IsControlEnabled(D::IdAutoTakeOff));
    EXPECT_EQ(record->requests.holdPosition.flag, 1);
    EXPECT_TRUE(dlg->Probe().GetFrameStep().IsPositionHoldPending());
}

// Both flight plans go into the scenario with Save and come back with Load.
TEST_F(MainDialogControlsTest, a_loaded_scenario_gives_both_flight_plans_back)
{
    // Lists the names of a route in order, with GetWayPointIndex as the number of waypoints, so an
    // empty plan gives an empty list.
    auto idents = [](CRouteManager& route) {
        std::vector<std::string> names;
        for (int i = 0; i < route.GetWayPointIndex(); ++i) {
            names.emplace_back(route.GetWayPoint(i)->GetName());
        }
        return names;
    };
    CRouteManager& active = fmc->GetRouteManager(0);
    CRouteManager& secondary = fmc->GetRouteManager(1);
    // PlaceRecord is expected to return the index it was given, so each assertion also proves that
    // the point landed where the plan needs it.
    ASSERT_EQ(PlaceRecord(active, 0, PositionPoint("EGCC", FIRST_WAYPOINT, 53.35, -2.27)), 0);
    ASSERT_EQ(PlaceRecord(active, 1, PositionPoint("WAL", STANDARD_WAYPOINT, 53.39, -3.13)), 1);
    ASSERT_EQ(PlaceRecord(active, 2, PositionPoint("LIFFY", STANDARD_WAYPOINT, 53.48, -5.50)), 2);
    ASSERT_EQ(PlaceRecord(secondary, 0, PositionPoint("EGLL", FIRST_WAYPOINT, 51.47, -0.46)), 0);
    ASSERT_EQ(PlaceRecord(secondary, 1, PositionPoint("BIG", STANDARD_WAYPOINT, 51.33, 0.03)), 1);
    // The names are taken from the routes as they stand before the save, so the comparison after
    // the load is a true round trip.
    const std::vector<std::string> activeIdents = idents(active);
    const std::vector<std::string> secondaryIdents = idents(secondary);
    ASSERT_EQ(activeIdents.size(), 3u);
    ASSERT_EQ(secondaryIdents.size(), 2u);

    record->aircraftState.onGround = 1;
    dlg->OnSaveScenario();
    fs::path saved;
    // The file is found by its extension, because this test doesn't set the flight phase that its
    // name depends on.
    for (const auto& entry : fs::directory_iterator(folder / "Logs")) {
        if (entry.path().extension() == ".zuz") {
            saved = entry.path();
        }
    }
    ASSERT_FALSE(saved.empty());
    // Both plans are emptied, so the waypoints found after the load can only have come from the
    // file.
    active.ClearFlightPlan();
    secondary.ClearFlightPlan();
    ASSERT_EQ(active.GetWayPointIndex(), 0);

    files.ScriptChoice(saved.string());
    dlg->OnLoadScenario();
    EXPECT_TRUE(boxes.Empty()) << boxes.LastText();
    EXPECT_EQ(idents(active), activeIdents);
    EXPECT_EQ(idents(secondary), secondaryIdents);
    // Names alone wouldn't show a lost position, so one coordinate of the last waypoint of each
    // plan is checked too.
    EXPECT_NEAR(active.GetWayPoint(2)->GetLatitude(), 53.48, 1e-6);
    EXPECT_NEAR(secondary.GetWayPoint(1)->GetLongitude(), 0.03, 1e-6);
}

TEST_F(MainDialogControlsTest, a_scenario_saved_in_the_air_loads_back_climbing_at_half_throttle)
{
    AircraftStateArea& s = record->aircraftState;
    s.heightAboveTerrain = 3000.0;
    s.trueAirspeed = 150.0;
    s.onGround = 0;
    record->autoflight.fmgsFlightPhase = 3;
    dlg->OnSaveScenario();
    const fs::path saved = folder / "Logs" / "__CLB_X_0.zuz";
    ASSERT_TRUE(fs::exists(saved));

    files.ScriptChoice(saved.string());
    dlg->OnLoadScenario();
    EXPECT_TRUE(boxes.Empty()) << boxes.LastText();
    EXPECT_EQ(record->requests.inAirReposition, 1);
    EXPECT_EQ(dlg->Probe().GetAutoMode(), 4);
    // In the air the aircraft needs its systems running at once, so the load makes the same
    // requests as the ADIRU and engines buttons do.
    EXPECT_EQ(record->requests.irsAlignRequest, 1);
    EXPECT_EQ(record->requests.engineStartRequest, 1);
    EXPECT_TRUE(dlg->FrameHost().IsThrottleOverride());
    // Half of the slider's way is also half thrust: 100 - 50 = 50 for both levers, where a load on
    // the ground gives slider 100 and levers 0.
    EXPECT_EQ(dlg->Probe().GetThrottlePosition(), 50);
    EXPECT_DOUBLE_EQ(record->pilotInputs.throttleLever1, 50.0);
    EXPECT_DOUBLE_EQ(record->pilotInputs.throttleLever2, 50.0);
    EXPECT_TRUE(dlg->Probe().GetFrameStep().IsPositionHoldPending());
}

TEST_F(MainDialogControlsTest, a_failed_or_cancelled_load_changes_nothing)
{
    const fs::path empty = folder / "Logs" / "empty.zuz";
    std::ofstream(empty).close();
    // The FCU section stops after SPD, so the loader fails on the next entry it expects, MACH, and
    // names it in the box.
    const fs::path other = folder / "Logs" / "other.zuz";
    std::ofstream(other) << "Scenario Created :: elsewhere\n \n[FCU_DATA]\nSPD     = 250.0\n";

    struct Case
    {
        const char* name;
        // A function rather than a ready answer, so that the recorder is scripted when the case's
        // turn comes and each load meets only its own script.
        std::function<void()> script;
        const char* box; // null: no box
    };
    const Case cases[] = {
        {"cancel", [&] { files.ScriptCancel(); }, nullptr},
        {"dialog failure", [&] { files.ScriptFailure(); }, "Unable to Open file"},
        {"empty file", [&] { files.ScriptChoice(empty.string()); }, "Unable to read file"},
        {"damaged FCU section", [&] { files.ScriptChoice(other.string()); },
         "Unable to read file\n[FCU_DATA] MACH missing"},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        // Taken just before the load, so any byte of the snapshot that the failed load changes
        // makes the comparison fail.
        const std::vector<unsigned char> before = Snapshot();
        c.script();
        dlg->OnLoadScenario();
        if (c.box == nullptr) {
            EXPECT_TRUE(boxes.Empty()) << c.name;
        } else {
            ASSERT_EQ(boxes.Count(), 1) << c.name;
            EXPECT_EQ(boxes.LastText(), c.box) << c.name;
        }
        // Compared inside EXPECT_TRUE, so a failure prints the case's name and not the two byte
        // arrays.
        EXPECT_TRUE(Snapshot() == before) << c.name;
        EXPECT_EQ(dlg->Probe().GetAutoMode(), 1) << c.name;
        EXPECT_FALSE(dlg->FrameHost().IsThrottleOverride()) << c.name;
        EXPECT_FALSE(dlg->Probe().GetFrameStep().IsPositionHoldPending()) << c.name;
    }
}

TEST_F(MainDialogControlsTest, a_failed_save_says_why_and_leaves_the_file_under_its_name_as_it_was)
{
    record->autoflight.fmgsFlightPhase = 1;
    const fs::path logs = folder / "Logs";
    const std::string name = "__PREFLT_X_0.zuz";
    const fs::path saved = logs / name;
    const std::string old = "an earlier scenario\n";
    const fs::path notAFolder = logs / "plain-file";
    std::ofstream(notAFolder) << "x";
    // A name of 240 characters is still within the usual limit of 255 for one folder, so the
    // folder can be created, but the path becomes too long for the save once the scenario's name
    // is added.
    const std::string deep = (logs / std::string(240, 'd')).string();
    fs::create_directories(deep);

    struct Case
    {
        const char* name;
        std::string logFolder;
        // Makes the object that simulates the full disk. It is built for the case just before the
        // save, so that the files the test itself prepares are written normally.
        std::function<std::unique_ptr<FullDiskStreams>()> streams;
        bool nameIsAFolder;
        const char* reason;
        const char* step;
    };
    // No simulated disk fault: these cases fail through the state of the folders alone. The return
    // type is spelled out because the function has to give an empty pointer of this type.
    const auto none = [] { return std::unique_ptr<FullDiskStreams>(); };
    const Case cases[] = {
        {"open: the folder is a file", notAFolder.string(), none, false, "Not a directory", "opening"},
        {"open: the path is too long", deep, none, false, "File name too long", "naming the file in"},
        {"write", logs.string(),
         [] { return std::make_unique<FullDiskStreams>(FullDiskStreams::FailAt::Write); }, false,
         "No space left on device", "writing the header of"},
        {"close", logs.string(),
         [] { return std::make_unique<FullDiskStreams>(FullDiskStreams::FailAt::Close); }, false,
         "No space left on device", "closing"},
        {"rename: the name is a folder", logs.string(), none, true, "Is a directory", "renaming"},
    };
    ASSERT_FALSE(LogFileClass::IsEnabled()); // as in the trainer: failures are logged all the same
    for (const Case& c : cases) {
        // Removes whatever is there, file or folder, since the cases leave different things under
        // this name.
        fs::remove_all(saved);
        if (c.nameIsAFolder) {
            // The folder isn't empty, so the check that "inside" still exists proves that the
            // failed rename removed nothing.
            fs::create_directories(saved / "inside");
        } else {
            std::ofstream(saved) << old;
        }
        BoundedCopy(record->paths.logFilePath, c.logFolder.c_str(), sizeof record->paths.logFilePath);
        // A known text, so the message compared below must have been written by this case's save.
        dlg->FrameHost().SetControlText(D::IdMessageText, "before");
        {
            // The fault lasts as long as this object lives. The inner block ends it right after
            // the save, so the reads that follow work with normal streams.
            const std::unique_ptr<FullDiskStreams> streams = c.streams();
            dlg->OnSaveScenario();
        }
        EXPECT_EQ(dlg->GetControlText(D::IdMessageText),
                  std::string("Scenario file not saved : ") + c.reason + "\n" + name)
            << c.name;
        if (c.nameIsAFolder) {
            EXPECT_TRUE(fs::is_directory(saved / "inside")) << c.name;
        } else {
            EXPECT_EQ(Lines(saved), std::vector<std::string>{"an earlier scenario"}) << c.name;
        }
        // The save writes to a .tmp file and renames it at the end, which is how the earlier
        // scenario survives a failure. After a failure at any step the temporary file must be gone
        // too.
        EXPECT_FALSE(fs::exists(logs / (name + ".tmp"))) << c.name;
        EXPECT_TRUE(fs::is_empty(deep)) << c.name;
        const std::vector<std::string> log = Lines(dlg->Probe().GetLogFilePath());
        ASSERT_FALSE(log.empty()) << c.name;
        // A result of 0 means that the log's last line begins with this text, so it names both the
        // method and the step that failed.
        EXPECT_EQ(log.back().find("CZidozizDlg::OnSaveScenario : scenario not saved, " + std::string(c.step)),
                  0u)
            << c.name << ": " << log.back();
        EXPECT_NE(log.back().find(c.reason), std::string::npos) << c.name << ": " << log.back();
    }

    // Once the disk takes it, the same save replaces the earlier file.
    fs::remove_all(saved);
    std::ofstream(saved) << old;
    BoundedCopy(record->paths.logFilePath, logs.string().c_str(), sizeof record->paths.logFilePath);
    dlg->OnSaveScenario();
    EXPECT_EQ(dlg->GetControlText(D::IdMessageText), "Saved scenario file : \n" + name);
    // at() throws on an empty list, so a file that is missing or empty fails the test and isn't
    // read out of bounds.
    EXPECT_EQ(Lines(saved).at(0), "Scenario Created :: " + saved.string());
    EXPECT_FALSE(fs::exists(logs / (name + ".tmp")));
}

TEST_F(MainDialogControlsTest, a_scenario_with_a_value_no_aircraft_can_have_is_refused_with_the_reason)
{
    const fs::path bad = folder / "Logs" / "bad.zuz";
    // The FCU section is complete, so the loader gets past it and fails on the altitude. 1e309 is
    // beyond the largest double, about 1.8e308, and so can't be held as a finite number.
    std::ofstream(bad)
        << "Scenario Created :: x\n \n[FCU_DATA]\nSPD     = 0\nMACH    = 0\nALT     = 0\n"
           "HDG     = 0\nVS\t\t= 0\nFPA\t\t= 0\nFPATRK\t= FALSE\n \n \n[AIRCAFT]\nALT     = 1e309\n"
           "GND    = FALSE\n \n";
    const std::vector<unsigned char> before = Snapshot();
    files.ScriptChoice(bad.string());
    dlg->OnLoadScenario();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastText(), "Unable to read file\n[AIRCAFT] ALT = 1e309 is not a number");
    EXPECT_EQ(dlg->GetControlText(D::IdMessageText),
              "Scenario file not loaded : \n[AIRCAFT] ALT = 1e309 is not a number");
    // The FCU values ahead of the bad altitude were readable, yet they must not reach the record
    // either: a scenario is taken over as a whole or not at all.
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(dlg->Probe().GetAutoMode(), 1);
    EXPECT_FALSE(dlg->FrameHost().IsThrottleOverride());
    EXPECT_FALSE(dlg->Probe().GetFrameStep().IsPositionHoldPending());
}

// The lamps beside the message and under the joystick name switch between the pictures loaded at
// start-up: a model message lights the message lamp until its timer runs out, and no step reads
// a file for it.
TEST_F(MainDialogControlsTest, the_lamps_switch_between_pictures_loaded_at_start_up_and_read_no_file)
{
    ui::Bitmap lit, off, commanded;
    ASSERT_TRUE(lit.LoadResource(FrameStep::kMessageLitBitmap));
    ASSERT_TRUE(off.LoadResource(FrameStep::kLampOffBitmap));
    ASSERT_TRUE(commanded.LoadResource(FrameStep::kCommandLitBitmap));
    // Compares size and pixels, because the control's bitmap and the one loaded here are different
    // objects. A control with no picture counts as not showing it.
    const auto shows = [&](int lamp, const ui::Bitmap& want) {
        const ui::Bitmap* shown = dlg->GetControlBitmap(lamp);
        if (shown == nullptr || shown->Width() != want.Width() || shown->Height() != want.Height()) {
            return false;
        }
        for (int y = 0; y < want.Height(); ++y) {
            for (int x = 0; x < want.Width(); ++x) {
                if (shown->GetPixel(x, y) != want.GetPixel(x, y)) {
                    return false;
                }
            }
        }
        return true;
    };
    // The lamp can match both pictures only if the two are alike, and then the checks below could
    // not tell lit from off.
    ASSERT_FALSE(shows(D::IdMessageLamp, lit) && shows(D::IdMessageLamp, off));
    FrameStep& step = dlg->Probe().GetFrameStep();
    // The welcome, and what the models say at their start, come and go.
    const auto untilOff = [&] {
        for (int n = 0; n < 600 && !shows(D::IdMessageLamp, off); ++n) {
            step.StepModel(FrameStep::kModelTimeStep);
        }
        return shows(D::IdMessageLamp, off);
    };
    for (int n = 0; n < 21; ++n) {
        step.StepModel(FrameStep::kModelTimeStep);
    }
    EXPECT_TRUE(shows(D::IdMessageLamp, lit));
    ASSERT_TRUE(untilOff());

    // Started only after the test's own pictures are loaded and the start-up messages have gone,
    // so the count covers nothing but the switching of the lamps.
    FileAccessCounter::Start();
    for (int message = 0; message < 3; ++message) {
        ModelMessageArea& area = step.GetModelMessageArea();
        // The text goes in before the flag that announces it, as the next step takes both.
        BoundedCopy(area.text, "CHECK GW", sizeof area.text);
        area.newMessage = 1;
        step.StepModel(FrameStep::kModelTimeStep);
        // The loop holds only EXPECT checks, so a failure doesn't leave the test early and the
        // counter is stopped in any case.
        EXPECT_TRUE(shows(D::IdMessageLamp, lit)) << message;
        EXPECT_TRUE(untilOff()) << message;
        dlg->FrameHost().ShowBitmap(D::IdCommandLamp, FrameStep::kCommandLitBitmap);
        EXPECT_TRUE(shows(D::IdCommandLamp, commanded)) << message;
        dlg->FrameHost().ShowBitmap(D::IdCommandLamp, FrameStep::kLampOffBitmap);
        EXPECT_TRUE(shows(D::IdCommandLamp, off)) << message;
    }
    EXPECT_EQ(FileAccessCounter::Stop(), 0);
}

} // namespace
