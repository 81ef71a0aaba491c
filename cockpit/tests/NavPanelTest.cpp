// The EFIS control panel from the mouse: option buttons, range and mode
// selectors, ADF/VOR switches and the baro setting into the EFIS block, the
// window and lamps from the lamp block, and the set-up's failures.
#include "PanelTestFolder.h"

#include "cockpit/CDisplaySegment.h"
#include "cockpit/CNavPanel.h"
#include "cockpit/CockpitMouse.h"
#include "cockpit/CockpitPointer.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Captain's panel at origin 0, 0.
constexpr int kBaroRight = 55, kBaroLeft = 25, kBaroY = 110;
// A point on the CSTR button, which is in only while the mouse holds it.
constexpr int kCstrX = 116, kCstrY = 41;
// A point on the FD button, which latches.
constexpr int kFdX = 30, kFdY = 158;
// These are reference points for the selectors, not the points clicked. Tests add an offset, which
// chooses the half of the knob and so the direction of turn.
constexpr int kRangeX = 243, kModeX = 133, kSelectorY = 90;

// Runs a real panel on generated art and a private record. Mouse input goes in through Step and
// Click, and results are read from the EFIS block, the lamp block or the drawn picture.
class NavPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The glyphs are shared between panels, so a set left by an earlier test has to go before
        // this folder's art can be used.
        CDisplaySegment::ReleaseGlyphSet();
        folder.WriteEfisArt();
        // The panel finds its record through this shared pointer, so it must be set before
        // Initialise, which fails without it.
        BasePanel::SetSharedRecord(record.get());
        ASSERT_TRUE(picture.CreateBitmap(340, 200));
        dc.SelectObject(&picture);
    }
    void TearDown() override
    {
        // The record dies with the fixture, so the shared pointer must not outlast it. Pointer
        // position and glyphs are shared too and are put back for the next test.
        BasePanel::SetSharedRecord(nullptr);
        CockpitPointer::Set(0, 0);
        CDisplaySegment::ReleaseGlyphSet();
    }
    void Start(int side = 0, int type = 9)
    {
        // The type has to be known before Initialise, which refuses a type it has no fit for and
        // picks the EFIS block by it.
        efis.SetAircraftType(type);
        ASSERT_TRUE(efis.Initialise(folder.Folder(), 0, 0, side, 1.0)) << efis.GetMessage();
        // One idle update lets the panel write its starting positions to the block before a test
        // reads them.
        Step(CockpitMouse::Clear);
    }
    // One pass of the panel with the given mouse state. The pointer is placed first because the
    // mouse state carries no position here.
    void Step(int state, int x = 0, int y = 0)
    {
        CockpitPointer::Set(x, y);
        CockpitMouse mouse;
        mouse.state = state;
        efis.Update(mouse);
    }
    // A full click is a press and a release. Without the second step the next press would count as
    // the same one still held, as the unit switching test shows for the right button.
    void Click(int x, int y, int state = CockpitMouse::LeftDown)
    {
        Step(state, x, y);
        Step(CockpitMouse::Clear, x, y);
    }
    // Draws first, because drawing is what writes the window text to the block; a changed lamp
    // block shows here without an update in between.
    std::string Window()
    {
        efis.Draw(&dc);
        // The length is limited to the field, so text that fills it with no terminator is still
        // read within its bounds.
        return std::string(block().baroText, strnlen(block().baroText, sizeof block().baroText));
    }
    EfisControlBlock& block(int side = 0) { return record->panels.efisControls[side]; }
    EfisLampBlock& lamps(int side = 0) { return record->mcduFms.efisLamps[side]; }

    PanelTestFolder folder{"efis"};
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    gdi::Bitmap picture;
    gdi::DeviceContext dc;
    CNavPanel efis;
};

TEST_F(NavPanelTest, starts_with_standard_baro_and_both_switches_at_adf)
{
    Start();
    EXPECT_EQ(block().switch1Adf, 1);
    EXPECT_EQ(block().switch1Vor, 0);
    EXPECT_EQ(block().switch2Adf, 1);
    EXPECT_EQ(block().switch2Vor, 0);
    EXPECT_FLOAT_EQ(block().baroSetting, 1013.25f);
    EXPECT_EQ(Window(), " Std");
    // Switch 1 to VOR, then OFF.
    Click(130 + 35, 170);
    // The switch has two flags and three positions: ADF is 1 and 0, VOR is 0 and 1, and OFF is 0
    // and 0.
    EXPECT_EQ(block().switch1Vor, 1);
    EXPECT_EQ(block().switch1Adf, 0);
    Click(130 + 20, 170);
    EXPECT_EQ(block().switch1Vor, 0);
    EXPECT_EQ(block().switch1Adf, 0);
    // Reset puts both at VOR; a refresh takes the positions from the block.
    efis.Reset();
    Step(CockpitMouse::Clear);
    EXPECT_EQ(block().switch1Vor, 1);
    EXPECT_EQ(block().switch2Vor, 1);
    // The block is changed behind the panel's back, so panel and block disagree until UpdateLights
    // reads it.
    block().switch2Vor = 0;
    block().switch2Adf = 1;
    block().rangeKnob = 7;
    efis.UpdateLights();
    EXPECT_EQ(efis.GetRangeKnob().GetPosition(), 7);
    // An update writes the panel's positions to the block. Had the refresh not taken over ADF,
    // this step would put VOR back.
    Step(CockpitMouse::Clear);
    EXPECT_EQ(block().switch2Adf, 1);
}

TEST_F(NavPanelTest, turning_the_baro_knob_ends_standard_and_the_wheel_pulls_it_back)
{
    Start();
    Click(kBaroRight, kBaroY);
    EXPECT_FALSE(efis.IsStandard());
    // Turning starts from 1013, the whole number behind the standard setting 1013.25, so one step
    // gives 1014.
    EXPECT_EQ(efis.GetHpa(), 1014);
    Step(CockpitMouse::Clear);
    EXPECT_FLOAT_EQ(block().baroSetting, 1014.0f);
    EXPECT_EQ(Window(), "1014");
    Click(kBaroLeft, kBaroY);
    Click(kBaroLeft, kBaroY);
    // Two steps down from 1014 pass 1013 and end at 1012.
    EXPECT_EQ(Window(), "1012");

    // Toward the user: standard. Away: only the pushed image.
    Step(CockpitMouse::Forward, kBaroRight, kBaroY);
    EXPECT_FALSE(efis.IsStandard());
    EXPECT_EQ(efis.GetBaroKnob(false).GetShownImage(), RotaryKnobClass::kShownPushed);
    // Idle passes separate the push from the pull that follows.
    for (int i = 0; i < 5; ++i) {
        Step(CockpitMouse::Clear);
    }
    Step(CockpitMouse::Back, kBaroRight, kBaroY);
    EXPECT_TRUE(efis.IsStandard());
    EXPECT_FLOAT_EQ(block().baroSetting, 1013.25f);
    EXPECT_EQ(Window(), " Std");
}

TEST_F(NavPanelTest, a_right_click_switches_units_and_converts_the_setting)
{
    Start();
    Step(CockpitMouse::RightDown, kBaroRight, kBaroY);
    // The button is still down from the step before, so this pass must not switch the units back.
    Step(CockpitMouse::RightDown, kBaroRight, kBaroY); // one switch per click
    EXPECT_TRUE(efis.IsInHg());
    EXPECT_EQ(efis.GetBaroKnob(true).GetValue(), 2991); // 1013 x 2.95287 = 2991.26
    Step(CockpitMouse::Clear);
    EXPECT_TRUE(efis.IsStandard()); // still 1013 hPa
    Click(kBaroRight, kBaroY);
    // The step goes from 2991 to 2992. Divided by 2.95287 that is 1013.25, which rounds to 1013,
    // so the setting still counts as standard.
    EXPECT_EQ(efis.GetHpa(), 1013); // 29.92 inHg = 1013.25 hPa
    EXPECT_TRUE(efis.IsStandard());
    Click(kBaroRight, kBaroY);
    EXPECT_EQ(efis.GetHpa(), 1014); // 29.93 inHg = 1013.59 hPa
    EXPECT_FALSE(efis.IsStandard());
    Step(CockpitMouse::Clear);
    EXPECT_EQ(Window(), "2993");
    // In inHg units the block holds hundredths of an inch, not hPa; a reader of baroSetting has to
    // know the unit.
    EXPECT_FLOAT_EQ(block().baroSetting, 2993.0f);
    Click(kBaroRight, kBaroY, CockpitMouse::RightDown);
    EXPECT_FALSE(efis.IsInHg());
    EXPECT_EQ(efis.GetBaroKnob(false).GetValue(), 1014);
    Step(CockpitMouse::Clear);
    EXPECT_EQ(Window(), "1014");
    Click(kBaroRight, kBaroY, CockpitMouse::RightDown);
    Step(CockpitMouse::Clear);
    // Converting 1014 afresh would give 1014 x 2.95287 = 2994.21, so 2994. The expected 2993 shows
    // that the earlier inHg value is kept while the knob is not turned.
    EXPECT_EQ(Window(), "2993") << "switching units alone keeps the inHg setting";
}

// Switching units and back keeps every setting a pilot can make, in either unit.
TEST_F(NavPanelTest, switching_units_twice_returns_every_setting_unchanged)
{
    Start();
    // From 1013 it takes 268 steps to reach 745. The remaining clicks press against the lower stop
    // and must change nothing.
    for (int i = 0; i < 300; ++i) {
        Click(kBaroLeft, kBaroY); // down to the lowest setting
    }
    ASSERT_EQ(efis.GetHpa(), 745);
    // Each round checks one setting, switches the units there and back, and then turns one step up
    // for the next.
    for (int hpa = 745; hpa <= 1100; ++hpa) {
        ASSERT_EQ(efis.GetHpa(), hpa);
        Click(kBaroRight, kBaroY, CockpitMouse::RightDown);
        ASSERT_TRUE(efis.IsInHg());
        Click(kBaroRight, kBaroY, CockpitMouse::RightDown);
        ASSERT_FALSE(efis.IsInHg());
        ASSERT_EQ(efis.GetHpa(), hpa) << "from " << hpa << " hPa";
        ASSERT_EQ(efis.GetBaroKnob(false).GetValue(), hpa);
        Click(kBaroRight, kBaroY);
    }

    // The switch takes 1100 hPa to 1100 x 2.95287 = 3248.16, so 3248.
    Click(kBaroRight, kBaroY, CockpitMouse::RightDown);
    ASSERT_TRUE(efis.IsInHg());
    // The way down from 3248 to 2200 is 1048 steps, so 1400 clicks are sure to reach the stop.
    for (int i = 0; i < 1400; ++i) {
        Click(kBaroLeft, kBaroY);
    }
    // This direction is the harder one, because several inHg settings share one hPa value: 2991
    // and 2992 both round to 1013. The top, 3500, is about 1185 hPa, beyond the 1100 where the
    // loop above ends, and it must come back unchanged too.
    for (int inHg = 2200; inHg <= 3500; ++inHg) {
        ASSERT_EQ(efis.GetInHg(), inHg);
        Click(kBaroRight, kBaroY, CockpitMouse::RightDown);
        ASSERT_FALSE(efis.IsInHg());
        Click(kBaroRight, kBaroY, CockpitMouse::RightDown);
        ASSERT_TRUE(efis.IsInHg());
        ASSERT_EQ(efis.GetInHg(), inHg) << "from " << inHg << " hundredths of an inch";
        Click(kBaroRight, kBaroY);
    }
}

TEST_F(NavPanelTest, pulling_in_inhg_units_gives_standard_whatever_the_setting)
{
    Start();
    // Seven steps from 1013 give 1020, clearly away from standard before the pull.
    for (int i = 0; i < 7; ++i) {
        Click(kBaroRight, kBaroY);
    }
    EXPECT_EQ(efis.GetHpa(), 1020);
    Click(kBaroRight, kBaroY, CockpitMouse::RightDown);
    Step(CockpitMouse::Clear);
    EXPECT_TRUE(efis.IsInHg());
    EXPECT_EQ(Window(), "3012"); // 1020 x 2.95287 = 3011.93
    Step(CockpitMouse::Back, kBaroRight, kBaroY);
    Step(CockpitMouse::Clear);
    Step(CockpitMouse::Clear);
    EXPECT_TRUE(efis.IsStandard());
    // The pull also returns the panel to hPa units, so the block gets 1013.25 and not an inHg
    // figure.
    EXPECT_FALSE(efis.IsInHg());
    EXPECT_FLOAT_EQ(block().baroSetting, 1013.25f);
    EXPECT_EQ(Window(), " Std");
}

// The same press and release is applied to both kinds of button: CSTR falls back to 0 on release,
// while FD keeps its 1 until a second click.
TEST_F(NavPanelTest, fd_and_ls_latch_and_the_others_are_in_while_held)
{
    Start();
    Step(CockpitMouse::LeftDown, kCstrX, kCstrY);
    EXPECT_EQ(block().optionButtons[EfisControlBlock::kCstr], 1);
    Step(CockpitMouse::Clear, kCstrX, kCstrY);
    EXPECT_EQ(block().optionButtons[EfisControlBlock::kCstr], 0);
    Click(kFdX, kFdY);
    EXPECT_EQ(block().optionButtons[EfisControlBlock::kFd], 1);
    Step(CockpitMouse::Clear);
    EXPECT_EQ(block().optionButtons[EfisControlBlock::kFd], 1);
    Click(kFdX, kFdY);
    EXPECT_EQ(block().optionButtons[EfisControlBlock::kFd], 0);

    lamps().wptLamp = 1;
    Step(CockpitMouse::Clear);
    EXPECT_EQ(efis.GetButton(EfisControlBlock::kWpt).GetLamp(), CButtonClass::kLampLit);
    // Only the WPT lamp was asked for, so a neighbour must stay dark until the lamp test lights
    // it.
    EXPECT_EQ(efis.GetButton(EfisControlBlock::kCstr).GetLamp(), CButtonClass::kLampDark);
    lamps().lampTest = 1;
    // UpdateLights alone carries the lamp test to the buttons, with no mouse update needed.
    efis.UpdateLights();
    EXPECT_EQ(efis.GetButton(EfisControlBlock::kCstr).GetLamp(), CButtonClass::kLampLit);
}

TEST_F(NavPanelTest, range_and_mode_selectors_and_the_a320_mode_knob)
{
    Start();
    Click(kRangeX + 45, kSelectorY + 28); // right half: clockwise to 1, then 2
    Click(kRangeX + 45, kSelectorY + 28);
    EXPECT_EQ(block().rangeKnob, 2);
    for (int n = 0; n < 4; ++n) {
        Click(kModeX + 40, kSelectorY + 45); // right half: 1, 2, 3, and no further
    }
    EXPECT_EQ(block().modeKnob, 3);
    for (int n = 0; n < 6; ++n) {
        Click(kModeX + 10, kSelectorY + 28); // left half: back to 6, and no further
    }
    // The way left passes 0 and goes on to the high numbers, so the stop is at 6 and not at 0.
    // Together with the stop at 3, this keeps the knob out of the positions between.
    EXPECT_EQ(block().modeKnob, 6);

    CNavPanel a320;
    a320.SetAircraftType(13);
    ASSERT_TRUE(a320.Initialise(folder.Folder(), 0, 0, 0, 1.0)) << a320.GetMessage();
    EXPECT_TRUE(a320.IsA320());
    // The A320 keeps its EFIS blocks in another part of the same record, so the block of the first
    // panel is not affected by these clicks.
    EXPECT_EQ(a320.GetBlock(), &record->a320Cockpit.efisControls[0]);
    CockpitMouse mouse;
    // Step drives only the fixture's own panel, so press and release are spelled out for this one.
    CockpitPointer::Set(kModeX + 40, kSelectorY + 28);
    for (int n = 0; n < 4; ++n) {
        mouse.state = CockpitMouse::LeftDown;
        a320.Update(mouse);
        mouse.state = CockpitMouse::Clear;
        a320.Update(mouse);
    }
    EXPECT_EQ(record->a320Cockpit.efisControls[0].modeKnob, 2); // no position 3 on the A320
}

TEST_F(NavPanelTest, lamp_test_and_a_blank_baro_window)
{
    Start();
    Click(kBaroRight, kBaroY);
    Step(CockpitMouse::Clear);
    EXPECT_EQ(Window(), "1014");
    lamps().lampTest = 1;
    // The lamp test replaces the text only while it lasts; the setting underneath survives, as the
    // return to 1014 shows.
    EXPECT_EQ(Window(), "8888");
    // The middle of the fourth digit: digits start at x 16 and are 14 wide, so 16 + 42 + 7 = 65.
    EXPECT_EQ(dc.GetPixel(16 + 3 * 14 + 7, 40 + 11), PanelTestFolder::GlyphColour(8));
    lamps().lampTest = 0;
    EXPECT_EQ(Window(), "1014");

    lamps().baroBlank = 1;
    Step(CockpitMouse::Clear);
    EXPECT_FALSE(efis.GetBaroLight().IsLit());
    EXPECT_EQ(Window(), "1014"); // the block keeps its last text
    // The first digit is drawn blank although the block says 1014, so the block's text alone does
    // not tell what the window shows.
    EXPECT_EQ(dc.GetPixel(16 + 7, 40 + 11), PanelTestFolder::GlyphColour(CDisplaySegment::kBlankGlyph));
    EXPECT_EQ(dc.GetPixel(20, 35), PanelTestFolder::ImageColour(1)); // the light's off image
    lamps().lampTest = 1;
    Step(CockpitMouse::Clear);
    // The lamp test wins over the blanking, which is still set.
    EXPECT_TRUE(efis.GetBaroLight().IsLit());
}

TEST_F(NavPanelTest, the_first_officers_panel_is_the_mirror_and_its_block_is_copied)
{
    Start(1);
    EXPECT_EQ(efis.GetBlock(), &record->panels.efisControls[1]);
    Click(194 + 20, 41); // CSTR on the right
    // The click above has already released CSTR, so it is held down here to have a 1 in the block.
    // That also makes the two blocks differ before the copy.
    Step(CockpitMouse::LeftDown, 194 + 20, 41);
    EXPECT_EQ(block(1).optionButtons[EfisControlBlock::kCstr], 1);
    efis.CopyToOtherSide();
    EXPECT_EQ(std::memcmp(&block(0), &block(1), sizeof(EfisControlBlock)), 0);
}

TEST_F(NavPanelTest, set_up_failures_name_their_group)
{
    {
        // This panel has art and a valid type, so the missing record is the only cause of failure;
        // it is set again for the cases below.
        BasePanel::SetSharedRecord(nullptr);
        CNavPanel panel;
        EXPECT_FALSE(panel.Initialise(folder.Folder(), 0, 0, 0, 1.0));
        EXPECT_EQ(panel.GetMessage(), "CNavPanel::Initialise --> SharedMemory ptr not set");
        BasePanel::SetSharedRecord(record.get());
    }
    {
        CNavPanel panel;
        panel.SetAircraftType(6);
        EXPECT_FALSE(panel.Initialise(folder.Folder(), 0, 0, 0, 1.0));
        EXPECT_EQ(panel.GetMessage(), "CNavPanel::Initialise --> Incorrect aircraft fit");
    }
    // One art file to take away, as a path below the folder, and the message that Initialise must
    // leave.
    struct Case
    {
        const char* missing;
        const char* text;
    };
    const Case cases[] = {
        {"Buttons/Wpt/OnOut.bmp", "CNavPanel::Initialise --> Could not set up panel buttons"},
        {"Knobs/RangeKnob/Knob315.bmp", "CNavPanel::Initialise --> Could not set up panel range knob"},
        {"Knobs/NavDisplayKnob/Knob135.bmp", "CNavPanel::Initialise --> Could not set up mode knob"},
        {"Switches/SwitchVOR.bmp", "CNavPanel::Initialise --> Could not set up switches"},
        {"DigitalDisplay/nine.bmp", "CNavPanel::Initialise --> Could not set up Baro display"},
        {"RotaryKnobs/BaroKnobHg.bmp", "CNavPanel::Initialise --> Could not set up Baro knob"},
        {"Lights/Baro/On.bmp", "CNavPanel::Initialise --> Could not set up Baro Text"},
    };
    for (const Case& c : cases) {
        // Glyphs kept from the round before would hide the missing nine.bmp.
        CDisplaySegment::ReleaseGlyphSet();
        // All art is written again each round, so a case lacks its own files and not those of the
        // case before.
        folder.WriteEfisArt();
        folder.Remove(c.missing);
        // Both images of the light are removed, so the case shows the failure with neither present
        // and says nothing about one alone.
        if (std::string(c.missing) == "Lights/Baro/On.bmp") {
            folder.Remove("Lights/Baro/Off.bmp");
        }
        // The knob case likewise takes away two images, the inHg one and the pulled one.
        if (std::string(c.missing) == "RotaryKnobs/BaroKnobHg.bmp") {
            folder.Remove("RotaryKnobs/BaroKnobPull.bmp");
        }
        CNavPanel panel;
        EXPECT_FALSE(panel.Initialise(folder.Folder(), 0, 0, 0, 1.0)) << c.missing;
        EXPECT_EQ(panel.GetMessage(), c.text) << c.missing;
    }
}

} // namespace
