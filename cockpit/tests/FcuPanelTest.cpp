// The FCU panel from the mouse: buttons and knobs into the FCU input block,
// the SPD/MACH and HDG-V/S / TRK-FPA modes, altitude steps, pushes and pulls,
// the windows' digits and dashes, lamps from the lamp block and the set-up's
// failures.
#include "PanelTestFolder.h"

#include "cockpit/CDisplaySegment.h"
#include "cockpit/CFcuPanel.h"
#include "cockpit/CockpitMouse.h"
#include "cockpit/CockpitPointer.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Places on the panel (origin 0, 0): knob halves, buttons.
constexpr int kKnobY = 125;
// A click on a knob's right half turns it one step up, a click on the left half one step down.
constexpr int kSpeedRight = 95, kSpeedLeft = 65;
constexpr int kHeadingRight = 185;
constexpr int kAltitudeRight = 385;
constexpr int kVsRight = 505, kVsLeft = 475;
constexpr int kAp1X = 260, kAp1Y = 123;
constexpr int kSpdMachX = 42, kSpdMachY = 79;
constexpr int kTrkFpaX = 280, kTrkFpaY = 79;

// Drives a panel in the way the cockpit does: a pointer position and a mouse state go in, and the
// results are read from the input block of the shared record. The panel is declared last, so it is
// destroyed before the record and the device context.
class FcuPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The glyph set is shared beyond a single panel. Releasing it before and after each test
        // makes the next panel load its digits from its own folder.
        CDisplaySegment::ReleaseGlyphSet();
        folder.WriteFcuArt();
        // The record is set for the class, not for one panel, and must be there before Initialise,
        // which otherwise fails.
        BasePanel::SetSharedRecord(record.get());
        ASSERT_TRUE(picture.CreateBitmap(600, 220));
        // The bitmap must be selected before drawing, as tests read the panel's pixels back
        // through this context.
        dc.SelectObject(&picture);
    }
    void TearDown() override
    {
        // The record is freed with the fixture after this function, so the shared pointer must not
        // outlive it.
        BasePanel::SetSharedRecord(nullptr);
        CockpitPointer::Set(0, 0);
        CDisplaySegment::ReleaseGlyphSet();
    }
    void Start()
    {
        // A failed assertion here only leaves this helper; the calling test goes on.
        ASSERT_TRUE(fcu.Initialise(folder.Folder(), 0, 0)) << fcu.GetMessage();
        // One update without a button brings the input block up to date before a test looks at it.
        Step(CockpitMouse::Clear);
    }
    // One update of the panel. The position goes through the shared pointer and the button state
    // through the mouse object, so both have to be set before Update.
    void Step(int state, int x = 0, int y = 0)
    {
        CockpitPointer::Set(x, y);
        CockpitMouse mouse;
        mouse.state = state;
        fcu.Update(mouse);
    }
    void Click(int x, int y)
    {
        // Press and release are separate updates: one press gives one step, and the release lets
        // the next press count as a new one.
        Step(CockpitMouse::LeftDown, x, y);
        Step(CockpitMouse::Clear, x, y);
    }
    void Select(int speed, int heading, int altitude, int verticalSpeed)
    {
        FcuSelections sel;
        sel.speed = speed;
        sel.heading = heading;
        sel.altitude = altitude;
        // Both altitude knobs, the one for 1000-ft and the one for 100-ft steps, get the same
        // value, so the window is right whichever is in use.
        sel.altitude100Ft = altitude;
        sel.verticalSpeed = verticalSpeed;
        fcu.SetSelections(sel);
        // The selections reach the input block with the next update.
        Step(CockpitMouse::Clear);
    }
    std::string Texts()
    {
        // The texts are written while drawing, so the panel must be drawn before they are read.
        // Changes of time or lamps therefore show here without an update.
        fcu.Draw(&dc);
        const FcuInputBlock& b = block();
        return std::string(b.speedText) + "|" + b.headingText + "|" + b.altitudeText + "|" +
               b.verticalSpeedText;
    }
    FcuInputBlock& block() { return record->panels.fcuInput; }
    FcuLampBlock& lamps() { return record->panels.fcuLamps; }

    PanelTestFolder folder{"fcu"};
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    gdi::Bitmap picture;
    gdi::DeviceContext dc;
    CFcuPanel fcu;
};

TEST_F(FcuPanelTest, set_up_needs_the_record_a_known_fit_and_every_control_image)
{
    BasePanel::SetSharedRecord(nullptr);
    EXPECT_FALSE(fcu.Initialise(folder.Folder(), 0, 0));
    EXPECT_EQ(fcu.GetMessage(), "CFcuPanel::Initialise --> SharedMemory ptr not set");
    BasePanel::SetSharedRecord(record.get());
    {
        CFcuPanel panel;
        panel.SetAircraftType(6);
        // An unknown type stops the set-up, and the panel is left without an input block.
        EXPECT_FALSE(panel.Initialise(folder.Folder(), 0, 0));
        EXPECT_EQ(panel.GetMessage(), "CFcuPanel::Initialise --> Incorrect aircraft fit");
        EXPECT_EQ(panel.GetBlock(), nullptr);
    }
    {
        folder.Remove("Buttons/AutoP2/OffIn.bmp");
        CFcuPanel panel;
        EXPECT_FALSE(panel.Initialise(folder.Folder(), 0, 0));
        EXPECT_NE(panel.GetMessage().find("Buttons/AutoP2/OffIn.bmp"), std::string::npos)
            << panel.GetMessage();
        folder.WriteFcuArt();
    }
    {
        // All three images of one knob are removed. The message must begin with the text of the
        // control's own failure, hence the search at position 0 only.
        for (const char* file : {"HdgKnobPull", "HdgKnobPush", "HdgKnob"}) {
            folder.Remove(std::string("RotaryKnobs/") + file + ".bmp");
        }
        CFcuPanel panel;
        EXPECT_FALSE(panel.Initialise(folder.Folder(), 0, 0));
        EXPECT_EQ(
            panel.GetMessage().rfind("CBaseCockpitControl::Initialise\n This image was not loaded\n", 0), 0u)
            << panel.GetMessage();
        folder.WriteFcuArt();
    }
    {
        // No blank face: no failure. The A320 fit takes EXPED and its own blocks.
        folder.Remove("Blanks/Fcu/On.bmp");
        folder.Remove("Blanks/Fcu/Off.bmp");
        // The A320 fit does without this button's image, so its absence must not stop the set-up.
        // The type has to be set before Initialise for that.
        folder.Remove("Buttons/FcuAlt/OnIn.bmp");
        CFcuPanel panel;
        panel.SetAircraftType(13);
        ASSERT_TRUE(panel.Initialise(folder.Folder(), 0, 0)) << panel.GetMessage();
        EXPECT_TRUE(panel.IsA320());
        EXPECT_EQ(panel.GetBlock(), &record->a320Cockpit.fcuInput);
        EXPECT_EQ(record->a320Cockpit.fcuInput.selectedSpeed, 100);
    }
}

TEST_F(FcuPanelTest, buttons_are_in_while_held_and_their_lamps_follow_the_lamp_block)
{
    Start();
    // The press is held over this update to show that the block has 1 only while the button is in.
    Step(CockpitMouse::LeftDown, kAp1X, kAp1Y);
    EXPECT_EQ(block().ap1Button, 1);
    EXPECT_EQ(block().ap2Button, 0);
    Step(CockpitMouse::Clear, kAp1X, kAp1Y);
    EXPECT_EQ(block().ap1Button, 0);
    Step(CockpitMouse::LeftDown, 185, 178); // LOC
    EXPECT_EQ(block().locButton, 1);
    Step(CockpitMouse::Clear);

    lamps().ap1Lamp = 1;
    Step(CockpitMouse::Clear);
    EXPECT_EQ(fcu.GetButton(0).GetLamp(), CButtonClass::kLampLit);
    EXPECT_EQ(fcu.GetButton(1).GetLamp(), CButtonClass::kLampDark);
    lamps().lampTest = 1;
    // UpdateLights alone is enough to carry the lamp test to the second button, which has no lamp
    // of its own lit.
    fcu.UpdateLights();
    EXPECT_EQ(fcu.GetButton(1).GetLamp(), CButtonClass::kLampLit);
    Step(CockpitMouse::Clear);
    EXPECT_EQ(fcu.GetButton(6).GetLamp(), CButtonClass::kLampLit); // the small buttons too
}

TEST_F(FcuPanelTest, speed_is_limited_in_knots_and_in_mach)
{
    Start();
    EXPECT_EQ(block().selectedSpeed, 100);
    // 399 is the upper limit in knots: a step up changes nothing, and the step down gives 398 at
    // once, so no surplus was stored.
    Select(399, 0, 10000, 0);
    Click(kSpeedRight, kKnobY);
    EXPECT_EQ(block().selectedSpeed, 399);
    Click(kSpeedLeft, kKnobY);
    EXPECT_EQ(block().selectedSpeed, 398);

    // A Mach target from the autoflight selects Mach.
    lamps().speedTargetGiven = 1;
    // In Mach mode the selected speed is in thousandths, so 0.999 becomes 999, which is also the
    // limit.
    lamps().speedTarget = 0.999f;
    Step(CockpitMouse::Clear);
    // The target is withdrawn before the click, so that the limit of the knob is tested and not
    // the target. The Mach mode stays on without it.
    lamps().speedTargetGiven = 0;
    EXPECT_TRUE(fcu.IsMachSelected());
    Click(kSpeedRight, kKnobY);
    EXPECT_EQ(block().selectedSpeed, 999);
    EXPECT_EQ(block().machSelected, 1);
}

TEST_F(FcuPanelTest, spd_mach_converts_at_the_altitude_and_not_below_mach_0_44)
{
    Start();
    Select(250, 0, 10000, 0);
    // At sea level 250 kt is only about Mach 0.38, below 0.44, so the button is refused and both
    // mode and value stay.
    record->autoflight.fcuSpeedMachAltitude = 0.0;
    Click(kSpdMachX, kSpdMachY);
    EXPECT_FALSE(fcu.IsMachSelected());
    EXPECT_EQ(block().selectedSpeed, 250);

    // The altitude is in metres: 10668 m is 35000 ft.
    record->autoflight.fcuSpeedMachAltitude = 10668.0; // FL350
    Click(kSpdMachX, kSpdMachY);
    EXPECT_TRUE(fcu.IsMachSelected());
    Step(CockpitMouse::Clear);
    EXPECT_EQ(block().selectedSpeed, 741); // 250 kt CAS at FL350 in the ISA: M.7412
    EXPECT_FALSE(fcu.GetSpeedLabel().IsLit());
    Click(kSpdMachX, kSpdMachY);
    Step(CockpitMouse::Clear);
    EXPECT_FALSE(fcu.IsMachSelected());
    EXPECT_EQ(block().selectedSpeed, 250); // M.741 is 249.93 kt: rounded, not cut
    EXPECT_TRUE(fcu.GetSpeedLabel().IsLit());
    for (int i = 0; i < 5; ++i) { // toggling back and forth does not drift
        Click(kSpdMachX, kSpdMachY);
        Step(CockpitMouse::Clear);
        EXPECT_EQ(block().selectedSpeed, 741);
        Click(kSpdMachX, kSpdMachY);
        Step(CockpitMouse::Clear);
        EXPECT_EQ(block().selectedSpeed, 250);
    }

    // With the speed managed only the mode and the label change.
    lamps().speedManaged = 1;
    Click(kSpdMachX, kSpdMachY);
    Step(CockpitMouse::Clear);
    EXPECT_TRUE(fcu.IsMachSelected());
    // A conversion would have given 741, so a value near 250 shows that the number was left alone.
    EXPECT_NEAR(block().selectedSpeed, 250, 2);

    // The autoflight's requests.
    lamps().speedManaged = 0;
    // These requests set the mode without the button. The first is cleared before the second is
    // set, so that only one is active at a time.
    lamps().selectSpeedRequest = 1;
    Step(CockpitMouse::Clear);
    EXPECT_FALSE(fcu.IsMachSelected());
    lamps().selectSpeedRequest = 0;
    lamps().selectMachRequest = 1;
    Step(CockpitMouse::Clear);
    EXPECT_TRUE(fcu.IsMachSelected());
}

TEST_F(FcuPanelTest, trk_fpa_zeroes_the_vertical_knob_and_limits_it_to_nine_degrees)
{
    Start();
    Select(250, 90, 10000, 1500);
    EXPECT_EQ(block().selectedVerticalSpeed, 1500);
    Click(kTrkFpaX, kTrkFpaY);
    EXPECT_TRUE(fcu.IsTrkFpaSelected());
    EXPECT_EQ(block().selectedVerticalSpeed, 0);
    EXPECT_EQ(block().trkFpaSelected, 1);
    // In TRK-FPA mode the knob counts tenths of a degree: 90 is 9.0 degrees, and the three clicks
    // below give 3, which is 0.3 degrees.
    EXPECT_EQ(fcu.GetVerticalSpeedKnob().GetMaximum(), 90);
    EXPECT_EQ(fcu.GetVerticalSpeedKnob().GetMinimum(), -90);
    for (int i = 0; i < 3; ++i) {
        Click(kVsRight, kKnobY);
    }
    EXPECT_EQ(block().selectedVerticalSpeed, 3);
    Click(kTrkFpaX, kTrkFpaY);
    EXPECT_FALSE(fcu.IsTrkFpaSelected());
    Click(kVsLeft, kKnobY);
    // One step of 100 ft/min down ends at exactly -100, so the 3 left over from the other mode was
    // set to zero on the way back.
    EXPECT_EQ(block().selectedVerticalSpeed, -100);
    EXPECT_EQ(block().trkFpaSelected, 0);
}

TEST_F(FcuPanelTest, heading_wraps_and_a_right_click_switches_the_altitude_step)
{
    Start();
    Select(250, 359, 12000, 0);
    Click(kHeadingRight, kKnobY);
    EXPECT_EQ(block().selectedHeading, 0);

    // 1000-ft steps; a right click enters 100-ft steps, once per click.
    Click(kAltitudeRight, kKnobY);
    // The block holds the altitude in hundreds of feet: 12000 + 1000 is 13000 ft, written as 130.
    EXPECT_EQ(block().selectedAltitude, 130);
    Step(CockpitMouse::RightDown, kAltitudeRight, kKnobY);
    // Without a release in between this is still the same click. If it counted again, it would
    // switch straight back to 1000-ft steps.
    Step(CockpitMouse::RightDown, kAltitudeRight, kKnobY);
    EXPECT_TRUE(fcu.IsAltitude100Ft());
    EXPECT_EQ(block().altitude100Ft, 1);
    Step(CockpitMouse::Clear);
    for (int i = 0; i < 3; ++i) {
        Click(kAltitudeRight, kKnobY);
    }
    // The 100-ft knob takes over the 13000 ft already set, and three steps make 13300.
    EXPECT_EQ(block().selectedAltitude, 133);

    // Leaving 100-ft steps rounds to the nearest 1000 ft.
    struct Case
    {
        int feet;
        int expected;
    };
    // 12300 goes down to 12000 and 12500, exactly half-way, goes up to 13000.
    for (const Case c : {Case{12300, 120}, Case{12500, 130}}) {
        FcuSelections sel;
        sel.speed = 250;
        sel.altitude = c.feet;
        sel.altitude100Ft = c.feet;
        // Each case has to start in 100-ft steps, because the case before it left them.
        sel.step100Ft = 1;
        fcu.SetSelections(sel);
        Step(CockpitMouse::Clear);
        EXPECT_EQ(block().selectedAltitude, c.feet / 100);
        Step(CockpitMouse::RightDown, kAltitudeRight, kKnobY);
        Step(CockpitMouse::Clear);
        EXPECT_FALSE(fcu.IsAltitude100Ft());
        EXPECT_EQ(block().selectedAltitude, c.expected) << c.feet;
    }

    // An altitude target holds the window.
    lamps().altitudeTargetGiven = 1;
    // The target is in hundreds of feet. While its flag is set the block keeps the 130 of the last
    // case in spite of the click; once the flag is cleared, the next update brings 350, so the
    // click leaves no trace.
    lamps().altitudeTarget = 350.0f;
    Click(kAltitudeRight, kKnobY);
    EXPECT_EQ(block().selectedAltitude, 130);
    lamps().altitudeTargetGiven = 0;
    Step(CockpitMouse::Clear);
    EXPECT_EQ(block().selectedAltitude, 350);
}

TEST_F(FcuPanelTest, a_pull_shows_in_the_block_for_ten_updates_and_repeats_while_the_wheel_state_holds)
{
    Start();
    // The back state of the wheel is a pull, shown as 2, and the forward state a push, shown as 1.
    // It acts only on the knob under the pointer.
    Step(CockpitMouse::Back, kSpeedRight, kKnobY);
    EXPECT_EQ(block().spdKnob, 2);
    EXPECT_EQ(block().hdgKnob, 0);
    int updates = 0;
    // The limit of 20 ends the loop if the pull never runs out, so the test fails instead of
    // hanging.
    while (block().spdKnob == 2 && updates < 20) {
        Step(CockpitMouse::Clear, kSpeedRight, kKnobY);
        ++updates;
    }
    EXPECT_EQ(updates, 10); // the pull shows at ten updates
    EXPECT_EQ(block().spdKnob, 0);

    // Held in the back state, the pull repeats every five updates.
    for (int i = 0; i < 30; ++i) {
        Step(CockpitMouse::Back, kSpeedRight, kKnobY);
        // A pull lasts ten updates and is renewed every five, so the block never falls back to 0
        // in between.
        EXPECT_EQ(block().spdKnob, 2) << i;
    }
    Step(CockpitMouse::Clear);
    // These updates let the last pull run out; otherwise the speed knob would not be at 0 when the
    // push is checked.
    for (int i = 0; i < 10; ++i) {
        Step(CockpitMouse::Clear);
    }
    // A push of the vertical-speed knob.
    Step(CockpitMouse::Forward, kVsRight, kKnobY);
    EXPECT_EQ(block().vsKnob, 1);
    EXPECT_EQ(block().spdKnob, 0);
}

TEST_F(FcuPanelTest, windows_show_the_selections_and_the_vertical_speed_format)
{
    Start();
    struct Case
    {
        bool trkFpa;
        int value;
        const char* text;
    };
    // Vertical speeds show sign and hundreds, followed by two small zeros written as "o"; the
    // angle is in tenths and ends in a blank, so both forms fill five places. Zero has a minus
    // sign as a vertical speed but a plus sign as an angle.
    const Case cases[] = {
        {false, 1500, "+15oo"}, {false, -1500, "-15oo"}, {false, 0, "-00oo"},  {false, 100, "+01oo"},
        {true, 0, "+0.0 "},     {true, 25, "+2.5 "},     {true, -25, "-2.5 "},
    };
    for (const Case& c : cases) {
        FcuSelections sel;
        sel.speed = 250;
        sel.heading = 45;
        sel.altitude = 5000;
        sel.verticalSpeed = c.value;
        sel.trkFpa = c.trkFpa;
        fcu.SetSelections(sel);
        Step(CockpitMouse::Clear);
        EXPECT_EQ(Texts(), std::string("250|045|05000|") + c.text) << c.value;
    }
}

TEST_F(FcuPanelTest, lamp_test_shows_eights_and_a_blank_fcu_shows_its_face)
{
    Start();
    Select(250, 45, 5000, 0);
    const std::string before = Texts();
    lamps().lampTest = 1;
    EXPECT_EQ(Texts(), before); // the block keeps its texts
    // The windows start at y 29 and their digit cells are 14 pixels wide. The samples lie in the
    // middle of the first speed digit, at 56 + 7, and in the fifth digit of the vertical-speed
    // window, at 440 + 4 * 14 + 7.
    EXPECT_EQ(dc.GetPixel(56 + 7, 29 + 11), PanelTestFolder::GlyphColour(8));
    EXPECT_EQ(dc.GetPixel(440 + 4 * 14 + 7, 29 + 11), PanelTestFolder::GlyphColour(8));
    lamps().lampTest = 0;

    lamps().fcuBlank = 1;
    fcu.Draw(&dc);
    // This is the third cell of the speed window; it must hold the blank glyph and not a digit.
    EXPECT_EQ(dc.GetPixel(56 + 2 * 14 + 7, 29 + 18),
              PanelTestFolder::GlyphColour(CDisplaySegment::kBlankGlyph));
    EXPECT_EQ(dc.GetPixel(300, 20), PanelTestFolder::ImageColour(0)); // the blank face
    lamps().fcuBlank = 0;
    Step(CockpitMouse::Clear);
    EXPECT_EQ(Texts(), before);
    // The first speed digit is the 2 of 250 again, so the blank state left nothing behind.
    EXPECT_EQ(dc.GetPixel(56 + 7, 29 + 11), PanelTestFolder::GlyphColour(2));
}

TEST_F(FcuPanelTest, managed_values_dash_their_windows_and_a_turned_knob_shows_its_value_for_a_while)
{
    Start();
    Select(250, 45, 5000, 700);
    record->simulatedTime.utc = 1000;
    lamps().speedManaged = 1;
    lamps().headingManaged = 1;
    lamps().altitudeManaged = 1;
    lamps().managedSpeed = 280;
    Step(CockpitMouse::Clear);
    // The altitude window keeps its number although the altitude is managed; the other three show
    // dashes.
    EXPECT_EQ(Texts(), "---|---|05000|-----");
    // The knob follows the managed speed, so turning it starts from 280 and not from the old
    // selection of 250: one step gives 281 below.
    EXPECT_EQ(fcu.GetSpeedKnob().GetValue(), 280);
    EXPECT_EQ(block().speedManaged, 1);
    fcu.Draw(&dc);
    EXPECT_TRUE(fcu.GetSpeedDot().IsLit());

    // Turning the managed speed shows the selection for 10 s.
    Step(CockpitMouse::LeftDown, kSpeedRight, kKnobY);
    EXPECT_EQ(Texts(), "281|---|05000|-----");
    Step(CockpitMouse::Clear);
    // The time is in seconds and the limit is exclusive: turned at 1000, the value still shows at
    // 1009 and is gone at 1010.
    record->simulatedTime.utc = 1009;
    EXPECT_EQ(Texts().substr(0, 3), "281");
    record->simulatedTime.utc = 1010;
    EXPECT_EQ(Texts().substr(0, 3), "---");

    // Turning the vertical speed shows it for 45 s.
    Step(CockpitMouse::LeftDown, kVsRight, kKnobY);
    // The vertical-speed text starts at character 14, after 3, 3 and 5 places and three
    // separators. One step from 700 gives 800, shown as +08oo.
    EXPECT_EQ(Texts().substr(14), "+08oo");
    Step(CockpitMouse::Clear);
    // This knob was turned at 1010, so its 45 seconds end at 1055.
    record->simulatedTime.utc = 1054;
    EXPECT_EQ(Texts().substr(14), "+08oo");
    record->simulatedTime.utc = 1055;
    EXPECT_EQ(Texts().substr(14), "-----");

    lamps().speedManaged = 0;
    Step(CockpitMouse::Clear);
    fcu.Draw(&dc);
    EXPECT_FALSE(fcu.GetSpeedDot().IsLit());
}

TEST_F(FcuPanelTest, selections_from_outside_hold_the_altitude_inside_its_step_limits)
{
    Start();
    FcuSelections sel;
    sel.speed = 300;
    sel.heading = 180;
    sel.altitude = 60000;
    sel.altitude100Ft = 4100;
    fcu.SetSelections(sel);
    // 60000 is cut to 49000, the limit of the 1000-ft knob, while the 100-ft knob keeps its own
    // 4100. The two values are held apart on purpose here.
    EXPECT_EQ(fcu.GetAltitudeKnob(false).GetValue(), 49000);
    EXPECT_EQ(fcu.GetAltitudeKnob(true).GetValue(), 4100);
    Step(CockpitMouse::Clear);
    EXPECT_EQ(block().selectedSpeed, 300);
    EXPECT_EQ(block().selectedHeading, 180);
    // 1000-ft steps are in use, so the block takes the 49000 and not the 4100.
    EXPECT_EQ(block().selectedAltitude, 490);
}

} // namespace
