// The bitmap cockpit controls: image checks of the base, the push-button's
// state machine, the eight-position knob's cells, the rotary knob's stepping,
// pushes and pulls, the light and the toggle switch.
#include "PanelTestFolder.h"

#include "cockpit/CBaseCockpitControl.h"
#include "cockpit/CButtonClass.h"
#include "cockpit/CockpitBitmapPath.h"
#include "cockpit/CockpitMouse.h"
#include "cockpit/CockpitPointer.h"
#include "cockpit/ClickRepeat.h"
#include "cockpit/KnobClass.h"
#include "cockpit/LightClass.h"
#include "cockpit/RotaryKnobClass.h"
#include "cockpit/SwitchClass.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Drives each bitmap control without a real mouse or window. A test writes plain-coloured images
// to its own folder, initialises a control from them, sets the shared CockpitPointer and passes in
// a CockpitMouse holding a button state. The control is then asked for its state, or drawn into a
// blank bitmap where one pixel's colour tells which image it used. The pointer is global, so it
// has to be set before the call that reads it, and the base fixture puts it back to (0, 0) after
// each test. Derived fixtures add a Make that builds one kind of control and a helper that sends
// it one mouse update.
CockpitMouse Mouse(int state)
{
    CockpitMouse m;
    m.state = state;
    return m;
}

// Shared base of the fixtures here. It owns the image folder and the drawing target, so a fixture
// that overrides SetUp has to call this one first.
class ControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(picture.CreateBitmap(200, 200));
        dc.SelectObject(&picture);
    }
    void TearDown() override { CockpitPointer::Set(0, 0); }

    // The place of a name in the list is its image index. An empty name leaves that path untouched
    // but still uses up its index, so {"i0.bmp", "", "i2.bmp"} fills paths 0 and 2.
    ControlImageSet SetOf(int type, std::initializer_list<const char*> files)
    {
        ControlImageSet set;
        set.type = type;
        int i = 0;
        for (const char* file : files) {
            if (*file) {
                BuildBitmapPath(set.paths[i], ControlImageSet::kPathSize, folder.Folder(), nullptr, file);
            }
            ++i;
        }
        // With the 20 x 10 images used below, a control placed here covers x 20 to 39 and y 30 to
        // 39, which is why the drawing checks read the pixel at (25, 35).
        set.x = 20;
        set.y = 30;
        return set;
    }

    // The image a control drew at (x, y): its index by colour, -1 for none.
    int DrawnImage(CBaseCockpitControl& control, int x, int y)
    {
        // A new bitmap for each call keeps an earlier drawing from being read as this one, so a
        // control that draws nothing gives -1.
        gdi::Bitmap clean;
        clean.CreateBitmap(200, 200);
        dc.SelectObject(&clean);
        control.Draw(&dc);
        const gdi::ColorRef pixel = dc.GetPixel(x, y);
        // The member bitmap has to be selected again before the local one is destroyed at the end
        // of this function, or the context would be left holding a dead bitmap.
        dc.SelectObject(&picture);
        for (int i = 0; i < 8; ++i) {
            if (pixel == PanelTestFolder::ImageColour(i)) {
                return i;
            }
        }
        return -1;
    }

    // Members are destroyed in reverse order, so the context goes before the bitmap selected into
    // it. Keep dc declared after picture.
    PanelTestFolder folder{"controls"};
    gdi::Bitmap picture;
    gdi::DeviceContext dc;
};

// ---- Base -------------------------------------------------------------------

TEST_F(ControlTest, base_checks_the_images_each_type_needs)
{
    for (int i = 0; i < 8; ++i) {
        folder.Write("i" + std::to_string(i) + ".bmp", 20, 10, PanelTestFolder::ImageColour(i));
    }
    {
        CBaseCockpitControl control("s", "h");
        EXPECT_FALSE(control.Initialise(SetOf(CBaseCockpitControl::kPushButton, {})));
    }
    {
        CBaseCockpitControl control("s", "h");
        ControlImageSet set =
            SetOf(CBaseCockpitControl::kPushButton, {"i0.bmp", "i1.bmp", "i2.bmp", "i3.bmp"});
        // With the option flag set, four images are enough for a push-button. The same four
        // without it are refused further down.
        set.option = 1;
        EXPECT_TRUE(control.Initialise(set));
        EXPECT_EQ(control.GetX(), 20);
        const gdi::Rect size = control.GetSize();
        // The size is measured from zero and not from the control's place: at x 20 with an image
        // 20 wide, right is 20 and not 40.
        EXPECT_EQ(size.right, 20);
        EXPECT_EQ(size.bottom, 10);
    }
    {
        // Without the option flag a push-button needs eight images.
        CBaseCockpitControl control("s", "h");
        EXPECT_FALSE(control.Initialise(
            SetOf(CBaseCockpitControl::kPushButton, {"i0.bmp", "i1.bmp", "i2.bmp", "i3.bmp"})));
    }
    {
        CBaseCockpitControl control("s", "h");
        ControlImageSet set =
            SetOf(CBaseCockpitControl::kPushButton, {"i0.bmp", "i1.bmp", "gone.bmp", "i3.bmp"});
        set.option = 1;
        EXPECT_FALSE(control.Initialise(set));
        const std::string text = control.GetMessage();
        // Position 0 means the message begins with this text; the path of the file that failed
        // comes somewhere after it.
        EXPECT_EQ(text.find("CBaseCockpitControl::Initialise ... No image was loaded from file :\n"), 0u)
            << text;
        EXPECT_NE(text.find("gone.bmp"), std::string::npos) << text;
    }
    {
        // A knob naming only some positions initialises; a named file missing fails it.
        CBaseCockpitControl knob("s", "h");
        EXPECT_TRUE(knob.Initialise(SetOf(CBaseCockpitControl::kKnob, {"i0.bmp", "", "i2.bmp"})));
        CBaseCockpitControl broken("s", "h");
        EXPECT_FALSE(broken.Initialise(SetOf(CBaseCockpitControl::kKnob, {"i0.bmp", "gone.bmp", "i2.bmp"})));
    }
    // 0 and 7 lie just outside the valid kinds 1 to 6. All three images exist, so the kind alone
    // makes Initialise fail.
    for (int kind : {0, 7}) {
        CBaseCockpitControl control("s", "h");
        ControlImageSet set = SetOf(CBaseCockpitControl::kSwitch, {"i0.bmp", "i1.bmp", "i2.bmp"});
        set.switchKind = kind;
        EXPECT_FALSE(control.Initialise(set)) << kind;
        EXPECT_EQ(control.GetMessage(), "CBaseCockpitControl::IsSwitchValid ... Invalid switch");
    }
    {
        CBaseCockpitControl control("s", "h");
        ControlImageSet set = SetOf(CBaseCockpitControl::kSwitch, {"i0.bmp", "i1.bmp", "gone.bmp"});
        set.switchKind = 3;
        EXPECT_FALSE(control.Initialise(set));
        EXPECT_NE(control.GetMessage().find("gone.bmp"), std::string::npos);
        // The set still names gone.bmp as its third image. Kind 3 failed on it, while kind 4
        // succeeds because that image is not needed.
        set.switchKind = 4; // two positions need only two images
        CBaseCockpitControl twoWay("s", "h");
        EXPECT_TRUE(twoWay.Initialise(set));
    }
}

TEST_F(ControlTest, base_scale_is_limited_and_truncates)
{
    CBaseCockpitControl control("s", "h");
    // The scale is held between 0.1 and 5.0, so a zero scale can't shrink a control to nothing.
    control.SetScale(0.0);
    EXPECT_DOUBLE_EQ(control.GetScale(), 0.1);
    control.SetScale(10.0);
    EXPECT_DOUBLE_EQ(control.GetScale(), 5.0);
    control.SetScale(1.5);
    // 33 * 1.5 is 49.5 and gives 49. The negative case gives -49, which shows the cut goes toward
    // zero; rounding down would give -50.
    EXPECT_EQ(control.Scale(33), 49);
    EXPECT_EQ(control.Scale(-33), -49);
}

TEST_F(ControlTest, bitmap_names_are_found_whatever_their_case_and_separators)
{
    folder.Write("Buttons/Wpt/OnIn.bmp", 4, 4, 0x112233);
    char path[1024];
    // The folder part has a backslash and the wrong case, and the file name has the wrong case
    // too. Building the path only joins the parts; ResolveBitmapPath then finds the spelling that
    // is on disk.
    BuildBitmapPath(path, sizeof path, folder.Folder(), "BUTTONS\\wpt", "onin.BMP");
    char resolved[1024];
    ResolveBitmapPath(resolved, sizeof resolved, path);
    EXPECT_EQ(std::string(resolved), folder.PathOf("Buttons/Wpt/OnIn.bmp"));
    gdi::Bitmap bitmap;
    EXPECT_TRUE(bitmap.LoadFile(resolved));
}

TEST_F(ControlTest, a_path_too_long_for_its_buffer_is_cut_and_reported)
{
    char path[16];
    EXPECT_FALSE(BuildBitmapPath(path, sizeof path, "/a/very/long/folder", "Buttons", "OnIn.bmp"));
    // A buffer of 16 holds 15 characters and the terminator, so the cut path is still a proper
    // string even though the call returns false.
    EXPECT_EQ(std::strlen(path), 15u);
}

// ---- Push-button ------------------------------------------------------------

class ButtonTest : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        // The order fixes what DrawnImage returns: 0 lit and in, 1 dark and in, 2 lit and out, 3
        // dark and out.
        const char* files[4] = {"OnIn.bmp", "OffIn.bmp", "OnOut.bmp", "OffOut.bmp"};
        for (int i = 0; i < 4; ++i) {
            folder.Write(std::string("Buttons/Test/") + files[i], 40, 26, PanelTestFolder::ImageColour(i));
        }
    }
    bool Make(CButtonClass& button, bool momentary)
    {
        ButtonDesc desc;
        desc.folder = folder.Folder();
        desc.name = "Buttons\\Test";
        desc.identifier = 77;
        // The origin is added to the position: 10 + 10 gives x 20 and 20 + 10 gives y 30. The 40 x
        // 26 image then ends at 60 and 56.
        desc.originX = 10;
        desc.originY = 20;
        desc.x = 10;
        desc.y = 10;
        desc.momentary = momentary;
        return button.Initialise(desc);
    }
    // The button sits at (20, 30) .. (60, 56).
    void Step(CButtonClass& button, int state, int x = 30, int y = 40, bool lamp = false, bool test = false)
    {
        // One call is one update. The button finds presses and releases by comparing updates, so a
        // full click takes a Step with state 1 and then one with state 0.
        CockpitPointer::Set(x, y);
        const CockpitMouse mouse = Mouse(state);
        button.Update(&mouse, lamp, test);
    }
};

TEST_F(ButtonTest, momentary_button_is_in_while_held_on_it)
{
    CButtonClass button;
    ASSERT_TRUE(Make(button, true));
    EXPECT_EQ(button.GetKeyCode(), 77);
    Step(button, 0);
    EXPECT_FALSE(button.IsOn());
    Step(button, 1);
    EXPECT_TRUE(button.IsOn());
    // A second update with the button still down must not count as a new press; the control just
    // stays in.
    Step(button, 1);
    EXPECT_TRUE(button.IsOn());
    Step(button, 0);
    EXPECT_FALSE(button.IsOn());
    // Held, then the pointer leaves: out.
    Step(button, 1);
    EXPECT_TRUE(button.IsOn());
    // The mouse button is still down here, so it is the pointer leaving that lets the control out.
    Step(button, 1, 100, 100);
    EXPECT_FALSE(button.IsOn());
}

TEST_F(ButtonTest, latching_button_toggles_at_each_press_and_release)
{
    CButtonClass button;
    ASSERT_TRUE(Make(button, false));
    // The first press and release leave the button latched, and an idle update keeps it on. The
    // next press turns it off at once, before the release, and that release must not turn it on
    // again.
    Step(button, 1);
    Step(button, 0);
    EXPECT_EQ(button.GetState(), CButtonClass::kLatched);
    Step(button, 0);
    EXPECT_TRUE(button.IsOn());
    Step(button, 1);
    EXPECT_FALSE(button.IsOn());
    Step(button, 0);
    EXPECT_FALSE(button.IsOn());
}

TEST_F(ButtonTest, moving_on_with_the_button_held_presses_it_and_edges_belong_to_it)
{
    CButtonClass button;
    ASSERT_TRUE(Make(button, true));
    Step(button, 1, 100, 100); // held off the button: nothing stored
    // The far edges are inclusive here: 20 + 40 = 60 and 30 + 26 = 56 still hit. The knobs below
    // differ, since a 90 wide knob at 0 is already missed at x 90.
    Step(button, 1, 60, 56);   // right and bottom edges are on the button
    EXPECT_TRUE(button.IsOn());
    Step(button, 0, 61, 56); // just off: a momentary button goes out
    EXPECT_FALSE(button.IsOn());
}

TEST_F(ButtonTest, image_shows_state_and_lamp_of_the_update_before)
{
    CButtonClass button;
    ASSERT_TRUE(Make(button, true));
    Step(button, 0, 30, 40, false);
    EXPECT_EQ(DrawnImage(button, 30, 40), 3); // out, dark
    // The lamp shows in the same update, but the in or out part of the image is one update late.
    // IsOn would already be true here while image 2, lit and out, is drawn.
    Step(button, 1, 30, 40, true);
    EXPECT_EQ(DrawnImage(button, 30, 40), 2); // out, lit: the press shows next time
    // The lamp flag is false, so the test flag alone lights the image. The press from the update
    // before now shows as in.
    Step(button, 1, 30, 40, false, true);
    EXPECT_EQ(DrawnImage(button, 30, 40), 0); // in, lit by the lamp test
    Step(button, 1, 30, 40, false, false);
    EXPECT_EQ(DrawnImage(button, 30, 40), 1); // in, dark
}

TEST_F(ButtonTest, a_missing_image_fails_with_its_path)
{
    // The file is removed after SetUp has written it and before Make loads it, so exactly one of
    // the four images is missing.
    folder.Remove("Buttons/Test/OnOut.bmp");
    CButtonClass button;
    EXPECT_FALSE(Make(button, true));
    EXPECT_NE(button.GetMessage().find("OnOut.bmp"), std::string::npos);
}

TEST_F(ControlTest, push_button_at_position_five_draws_nothing_and_a_light_draws_on_or_off)
{
    for (int i = 0; i < 4; ++i) {
        folder.Write("i" + std::to_string(i) + ".bmp", 20, 10, PanelTestFolder::ImageColour(i));
    }
    folder.Write("Lights/L/On.bmp", 20, 10, PanelTestFolder::ImageColour(0));
    folder.Write("Lights/L/Off.bmp", 20, 10, PanelTestFolder::ImageColour(1));
    LightClass light;
    ButtonDesc desc;
    desc.folder = folder.Folder();
    desc.name = "Lights/L";
    desc.x = 20;
    desc.y = 30;
    ASSERT_TRUE(light.Initialise(desc));
    // Either flag lights the lamp: (false, true) and (true, false) both draw the on image, and
    // with both false it draws the off image.
    light.SetLight(false, true);
    EXPECT_EQ(DrawnImage(light, 25, 35), 0);
    light.SetLight(false, false);
    EXPECT_EQ(DrawnImage(light, 25, 35), 1);
    light.SetLight(true, false);
    EXPECT_EQ(DrawnImage(light, 25, 35), 0);

    // Exposes the protected position so that the base's drawing can be tested at positions no
    // mouse input would have to reach.
    struct Probe : CBaseCockpitControl
    {
        Probe() : CBaseCockpitControl("s", "h") {}
        void Put(int position) { m_position = position; }
    } probe;
    ControlImageSet set = SetOf(CBaseCockpitControl::kPushButton, {"i0.bmp", "i1.bmp", "i2.bmp", "i3.bmp"});
    set.option = 1;
    ASSERT_TRUE(probe.Initialise(set));
    probe.Put(2);
    EXPECT_EQ(DrawnImage(probe, 25, 35), 2);
    // Four images cover indexes 0 to 3, so position 5 has none and drawing leaves the bitmap
    // blank.
    probe.Put(5);
    EXPECT_EQ(DrawnImage(probe, 25, 35), -1);
    // A light type at position 2 draws its off image.
    ControlImageSet lightSet = SetOf(CBaseCockpitControl::kLight, {"i0.bmp", "i1.bmp"});
    Probe lamp;
    ASSERT_TRUE(lamp.Initialise(lightSet));
    lamp.Put(2);
    EXPECT_EQ(DrawnImage(lamp, 25, 35), 1);
}

// ---- Eight-position knob ----------------------------------------------------

class KnobTest : public ControlTest
{
protected:
    // Enables just the listed positions and writes one image for each. Its colour index equals the
    // position, so DrawnImage gives back the position itself.
    bool Make(KnobClass& knob, std::initializer_list<int> positions)
    {
        KnobDesc desc;
        for (int p : positions) {
            desc.enabled[p] = 1;
            char file[64];
            // The file name holds the angle in three digits, 45 degrees per position: position 2
            // is Knob090.bmp and position 7 is Knob315.bmp.
            std::snprintf(file, sizeof file, "Knobs/K/Knob%03d.bmp", 45 * p);
            folder.Write(file, 90, 90, PanelTestFolder::ImageColour(p));
        }
        desc.folder = folder.Folder();
        desc.name = "Knobs\\K";
        desc.x = 0;
        desc.y = 0;
        return knob.Initialise(desc);
    }
    // Sends a single update. A caller that wants a whole click has to follow it with one in the
    // Clear state, or the next call counts as the button being held.
    void Click(KnobClass& knob, int dx, int dy, int state = CockpitMouse::LeftDown)
    {
        CockpitPointer::Set(dx, dy);
        knob.HandleMouse(Mouse(state));
    }
};

TEST_F(KnobTest, a_click_on_a_half_turns_one_position_and_stops_at_the_last_it_has)
{
    // The knob has no positions 4 and 5, and it starts at 0, since the first right-hand click
    // gives 1. The 90 x 90 face splits at x 45: 44 turns left, 45 turns right.
    KnobClass knob;
    ASSERT_TRUE(Make(knob, {6, 7, 0, 1, 2, 3}));
    struct Case
    {
        int x, y, state, expected;
    };
    // Each row is one click (the button down for an update, then up).
    const Case cases[] = {
        {80, 45, CockpitMouse::LeftDown, 1},  {45, 45, CockpitMouse::LeftDown, 2}, // the centre turns right
        {60, 10, CockpitMouse::LeftDown, 3},  {89, 89, CockpitMouse::LeftDown, 3}, // no position 4: stops
        {44, 80, CockpitMouse::LeftDown, 2},  {0, 0, CockpitMouse::LeftDown, 1},
        {10, 45, CockpitMouse::LeftDown, 0},  {10, 45, CockpitMouse::LeftDown, 7},
        {10, 45, CockpitMouse::LeftDown, 6},  {10, 45, CockpitMouse::LeftDown, 6}, // no position 5
        {90, 45, CockpitMouse::LeftDown, 6},  {45, 90, CockpitMouse::LeftDown, 6}, // off the image
        {80, 45, CockpitMouse::Back, 6},      {80, 45, CockpitMouse::Forward, 6},  // the wheel, right button
        {80, 45, CockpitMouse::RightDown, 6},
        {80, 45, CockpitMouse::DoubleClick, 7}, // a second press within the double-click time
    };
    for (const Case& c : cases) {
        Click(knob, c.x, c.y, c.state);
        // The release ends the click. Without it the next row would be taken as a held button and
        // would not turn the knob.
        Click(knob, c.x, c.y, CockpitMouse::Clear);
        EXPECT_EQ(knob.GetPosition(), c.expected) << c.x << "," << c.y << " state " << c.state;
    }
    EXPECT_EQ(DrawnImage(knob, 40, 40), 7);

    // Every position of a full knob, clockwise round and round on the right half.
    KnobClass full;
    ASSERT_TRUE(Make(full, {0, 1, 2, 3, 4, 5, 6, 7}));
    std::string seen;
    // Nine clicks go once round and one further: from 0 up to 7, then across the join to 0 and on
    // to 1.
    for (int n = 0; n < 9; ++n) {
        Click(full, 70, 45);
        Click(full, 70, 45, CockpitMouse::Clear);
        seen += static_cast<char>('0' + full.GetPosition());
    }
    EXPECT_EQ(seen, "123456701");
}

TEST_F(KnobTest, a_held_button_turns_once_then_again_only_after_a_deliberate_hold)
{
    KnobClass knob;
    ASSERT_TRUE(Make(knob, {0, 1, 2, 3, 4, 5, 6, 7}));
    std::string turns;
    int last = knob.GetPosition();
    for (int update = 0; update < 14; ++update) {
        // No Clear update is sent between the calls, so the knob sees one long hold.
        Click(knob, 70, 45);
        turns += knob.GetPosition() != last ? 'x' : '.';
        last = knob.GetPosition();
    }
    // The press turns at update 0, the hold starts to repeat at update 8, and from there every
    // second update turns: 8, 10 and 12.
    EXPECT_EQ(turns, std::string("x.......x.x.x."));
    // Ties the pattern above to the delay. If the constant changes, the build stops here and the
    // strings in this file need working out again.
    static_assert(ClickRepeat::kRepeatDelay == 8);
}

// ---- Rotary knob ------------------------------------------------------------

class RotaryTest : public ControlTest
{
protected:
    // Mind the argument order: step, then maximum, then minimum. The images are 0 pulled, 1 pushed
    // and 2 at rest.
    bool Make(RotaryKnobClass& knob, int step, int maximum, int minimum)
    {
        folder.Write("RotaryKnobs/Pull.bmp", 50, 50, PanelTestFolder::ImageColour(0));
        folder.Write("RotaryKnobs/Push.bmp", 50, 50, PanelTestFolder::ImageColour(1));
        folder.Write("RotaryKnobs/Knob.bmp", 50, 50, PanelTestFolder::ImageColour(2));
        RotaryDesc desc;
        desc.folder = folder.Folder();
        desc.files[0] = "Pull.bmp";
        desc.files[1] = "Push.bmp";
        desc.files[2] = "Knob.bmp";
        desc.x = 10;
        desc.y = 10;
        desc.originX = 0;
        desc.originY = 0;
        desc.step = step;
        desc.maximum = maximum;
        desc.minimum = minimum;
        return knob.Initialise(desc);
    }
    // The face covers 10 to 59 both ways and splits at x 35, so 50 is well inside the right half
    // and 20 well inside the left.
    static constexpr int kRightX = 50, kLeftX = 20, kY = 30; // halves of the knob at (10, 10)
};

TEST_F(RotaryTest, steps_are_limited_or_wrap)
{
    RotaryKnobClass knob;
    ASSERT_TRUE(Make(knob, 1, 1100, 100));
    // The value starts at the maximum, so the step to the right can't raise it. GetChanged is
    // still true: it reports that a step was made, not that the number differs.
    knob.SetValue(1100);
    CockpitPointer::Set(kRightX, kY);
    knob.HandleMouse(Mouse(1));
    EXPECT_EQ(knob.GetValue(), 1100);
    EXPECT_TRUE(knob.GetChanged());
    knob.HandleMouse(Mouse(0));
    EXPECT_FALSE(knob.GetChanged());

    RotaryKnobClass heading;
    ASSERT_TRUE(Make(heading, 1, 359, 0));
    heading.SetValue(359);
    CockpitPointer::Set(kRightX, kY);
    // Wrapping joins the two ends: 359 + 1 gives 0, and a step to the left from 0 gives 359.
    heading.HandleMouseWrap(Mouse(1));
    EXPECT_EQ(heading.GetValue(), 0);
    // The release makes the next call a new press; otherwise it would be part of the hold and
    // would not step yet.
    heading.HandleMouseWrap(Mouse(0));
    CockpitPointer::Set(kLeftX, kY);
    heading.HandleMouseWrap(Mouse(1));
    EXPECT_EQ(heading.GetValue(), 359);

    RotaryKnobClass limited;
    ASSERT_TRUE(Make(limited, 1, 399, 100));
    // SetValue keeps to the range as well: 50 is below the minimum and becomes 100.
    limited.SetValue(50);
    EXPECT_EQ(limited.GetValue(), 100);
}

TEST_F(RotaryTest, held_button_steps_at_once_then_after_a_deliberate_hold_every_second_call_or_every_call_when_fast)
{
    for (bool fast : {false, true}) {
        RotaryKnobClass knob;
        ASSERT_TRUE(Make(knob, 1, 1000, 0));
        if (fast) {
            knob.SetFast();
        }
        CockpitPointer::Set(kRightX, kY);
        std::string steps;
        for (int call = 1; call <= 14; ++call) {
            knob.HandleMouse(Mouse(1));
            steps += knob.GetChanged() ? 'x' : '.';
        }
        EXPECT_EQ(steps, fast ? "x.......xxxxxx" : "x.......x.x.x.") << fast;
        // Counts the x marks, as each step adds 1. The normal knob steps at calls 1, 9, 11 and 13,
        // which is 4; the fast one at call 1 and calls 9 to 14, which is 7.
        EXPECT_EQ(knob.GetValue(), fast ? 7 : 4);
        // Released and pressed again: one step at once, the hold starts anew.
        knob.HandleMouse(Mouse(0));
        knob.HandleMouse(Mouse(1));
        // This second call is inside the new hold's delay and adds nothing, so the value goes up
        // by one in total, from 4 to 5 or from 7 to 8.
        knob.HandleMouse(Mouse(1));
        EXPECT_EQ(knob.GetValue(), fast ? 8 : 5) << fast;
    }
}

TEST_F(RotaryTest, the_halves_tile_the_face_and_the_wheel_takes_all_of_it)
{
    RotaryKnobClass knob;
    ASSERT_TRUE(Make(knob, 1, 1000, 0)); // 50 x 50 at (10, 10)
    // Starts in the middle of the range so that no step in either direction is cut off by a limit.
    knob.SetValue(500);
    struct Case
    {
        int x, y, step;
        bool over;
    };
    // The face includes 10 and 59 but not 9 or 60. The rows check both sides of each border and of
    // the split between 34 and 35.
    const Case cases[] = {
        {10, 10, -1, true}, {34, 59, -1, true}, {35, 35, 1, true}, // the centre column is the right half
        {59, 10, 1, true},  {59, 59, 1, true},  {9, 35, 0, false},
        {60, 35, 0, false}, {35, 9, 0, false},  {35, 60, 0, false},
    };
    bool pulled = false, pushed = false;
    for (const Case& c : cases) {
        CockpitPointer::Set(c.x, c.y);
        const int before = knob.GetValue();
        knob.HandleMouse(Mouse(CockpitMouse::LeftDown));
        knob.HandleMouse(Mouse(CockpitMouse::Clear));
        EXPECT_EQ(knob.GetValue() - before, c.step) << c.x << "," << c.y;
        EXPECT_EQ(knob.IsOver(Mouse(0)), c.over) << c.x << "," << c.y;
        // Idle calls let the hold-off from the row before run out; without them the next wheel
        // notch would be swallowed even on the knob.
        for (int i = 0; i < RotaryKnobClass::kPushPullHoldOff; ++i) {
            knob.PushPull(Mouse(0), pulled, pushed);
        }
        EXPECT_EQ(knob.PushPull(Mouse(CockpitMouse::Back), pulled, pushed), c.over) << c.x << "," << c.y;
        // The flags are kept from row to row, so on the rows off the knob this also shows that
        // PushPull sets an earlier true back to false.
        EXPECT_EQ(pulled, c.over);
    }
}

TEST_F(RotaryTest, wheel_pulls_and_pushes_once_per_five_calls)
{
    RotaryKnobClass knob;
    ASSERT_TRUE(Make(knob, 1, 1000, 0));
    CockpitPointer::Set(kRightX, kY);
    bool pulled = false, pushed = false;
    int pulls = 0;
    std::string shown;
    for (int call = 0; call < 6; ++call) {
        // Two notches toward the user, the second within the hold-off.
        const int state = (call == 0 || call == 2) ? CockpitMouse::Back : CockpitMouse::Clear;
        if (knob.PushPull(Mouse(state), pulled, pushed) && pulled) {
            ++pulls;
        }
        shown += static_cast<char>('0' + knob.GetShownImage());
    }
    EXPECT_EQ(pulls, 1);
    EXPECT_EQ(shown, "000002");
    EXPECT_EQ(DrawnImage(knob, 30, 30), 2);

    CockpitPointer::Set(kLeftX, kY);
    EXPECT_TRUE(knob.PushPull(Mouse(CockpitMouse::Forward), pulled, pushed));
    EXPECT_TRUE(pushed);
    EXPECT_FALSE(pulled);
    EXPECT_EQ(DrawnImage(knob, 30, 30), 1);
    // Off the knob the wheel does nothing.
    for (int i = 0; i < 5; ++i) {
        // Uses up the hold-off of the push before, so that the refusal below comes from the
        // pointer being off the knob and not from the wait.
        knob.PushPull(Mouse(0), pulled, pushed);
    }
    CockpitPointer::Set(100, 100);
    EXPECT_FALSE(knob.PushPull(Mouse(CockpitMouse::Back), pulled, pushed));
}

TEST_F(RotaryTest, a_knob_without_images_fails_and_never_pushes)
{
    RotaryKnobClass knob;
    RotaryDesc desc;
    desc.folder = folder.Folder();
    desc.files[0] = desc.files[1] = desc.files[2] = "none.bmp";
    // After a failed Initialise the knob must refuse wheel input, which the PushPull call below
    // checks.
    EXPECT_FALSE(knob.Initialise(desc));
    bool pulled = false, pushed = false;
    CockpitPointer::Set(5, 5);
    EXPECT_FALSE(knob.PushPull(Mouse(CockpitMouse::Back), pulled, pushed));
}

// ---- Switch -----------------------------------------------------------------

class SwitchTest : public ControlTest
{
protected:
    // Writes three images for any kind, so a failing Initialise can be put down to the kind. The
    // 30 x 30 image at (0, 0) has thirds that meet at 10 and 20.
    bool Make(SwitchClass& control, int kind)
    {
        folder.Write("Switches/A.bmp", 30, 30, PanelTestFolder::ImageColour(0));
        folder.Write("Switches/B.bmp", 30, 30, PanelTestFolder::ImageColour(1));
        folder.Write("Switches/C.bmp", 30, 30, PanelTestFolder::ImageColour(2));
        SwitchDescription desc;
        desc.folder = folder.Folder();
        desc.kind = kind;
        std::strcpy(desc.images[0], "A.bmp");
        std::strcpy(desc.images[1], "B.bmp");
        std::strcpy(desc.images[2], "C.bmp");
        desc.left = 0;
        desc.top = 0;
        desc.x = 0;
        desc.y = 0;
        return control.Initialise(desc);
    }
    // Sends the button down with no release after it. The switch goes by the zone under the
    // pointer, so presses in a row each take effect.
    void Press(SwitchClass& control, int x, int y)
    {
        CockpitPointer::Set(x, y);
        control.HandleMouse(Mouse(1));
    }
    std::string State(SwitchClass& control)
    {
        // Filled with 9 so that a byte GetState leaves alone shows up in the string.
        std::uint8_t state[2] = {9, 9};
        control.GetState(state);
        return std::to_string(state[0]) + std::to_string(state[1]);
    }
};

TEST_F(SwitchTest, three_position_zones_and_their_borders)
{
    SwitchClass horizontal;
    ASSERT_TRUE(Make(horizontal, 3));
    Press(horizontal, 5, 15);
    EXPECT_EQ(horizontal.GetPosition(), 0);
    Press(horizontal, 25, 15);
    EXPECT_EQ(horizontal.GetPosition(), 2);
    Press(horizontal, 15, 15);
    EXPECT_EQ(horizontal.GetPosition(), 1);
    // This press and the next two must leave the position at 1. Nothing after them goes back to
    // the middle, so one taken as left or right would still show as 0 or 2.
    Press(horizontal, 10, 15); // border between left and middle
    Press(horizontal, 29, 0);  // outer edge
    Press(horizontal, 30, 15);
    EXPECT_EQ(horizontal.GetPosition(), 1);
    CockpitPointer::Set(5, 15);
    horizontal.HandleMouse(Mouse(CockpitMouse::RightDown)); // only the left button moves it
    EXPECT_EQ(horizontal.GetPosition(), 1);
    EXPECT_EQ(DrawnImage(horizontal, 10, 10), 1);

    SwitchClass vertical;
    ASSERT_TRUE(Make(vertical, 1));
    Press(vertical, 15, 25);
    EXPECT_EQ(vertical.GetPosition(), 2);
    // 30 / 3 is 10, and a point exactly on the border belongs to neither zone, so the switch stays
    // at 2.
    Press(vertical, 15, 10); // one third of the height: a border
    EXPECT_EQ(vertical.GetPosition(), 2);
    Press(vertical, 15, 5);
    EXPECT_EQ(vertical.GetPosition(), 0);
}

TEST_F(SwitchTest, state_bytes_and_two_position_kinds)
{
    SwitchClass control;
    ASSERT_TRUE(Make(control, 4));
    // The first byte is set at position 0, the second at position 2, and neither at position 1. A
    // two-position kind moves between 0 and 2 when clicked.
    EXPECT_EQ(State(control), "10");
    Press(control, 25, 15);
    EXPECT_EQ(State(control), "01");
    control.SetPosition(1);
    EXPECT_EQ(State(control), "00");
    const std::uint8_t vor[2] = {0, 1};
    control.SetFromState(vor);
    EXPECT_EQ(control.GetPosition(), 2);
    const std::uint8_t none[2] = {0, 0};
    control.SetFromState(none);
    EXPECT_EQ(State(control), "00");
    // Position 3 is out of range and is dropped, not limited to 2; the 1 read afterwards was set
    // by the {0, 0} state.
    control.SetPosition(3); // ignored
    EXPECT_EQ(control.GetPosition(), 1);
}

TEST_F(SwitchTest, momentary_kind_reports_its_end_for_eleven_calls_then_springs_back)
{
    SwitchClass control;
    ASSERT_TRUE(Make(control, 6));
    control.SetPosition(1);
    // GetState counts its own calls on this kind. Reading it at rest first shows that those calls
    // don't use up the eleven that follow a press.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(State(control), "00");
    }
    Press(control, 5, 15);
    std::string states;
    for (int i = 0; i < 13; ++i) {
        states += State(control) + " ";
    }
    // The press moves the switch to position 0. Reads 1 to 11 report it, and from read 12 the
    // switch is back in the middle, so an extra GetState call would shorten the signal.
    EXPECT_EQ(states, "10 10 10 10 10 10 10 10 10 10 10 00 00 ");
}

TEST_F(SwitchTest, an_uninitialised_switch_is_inert)
{
    SwitchClass control;
    EXPECT_EQ(control.GetPosition(), -1);
    std::uint8_t state[2] = {7, 7};
    // Before Initialise the bytes are not written at all, so a caller keeps whatever it had in
    // them.
    control.GetState(state);
    EXPECT_EQ(state[0], 7);
    EXPECT_EQ(state[1], 7);
    Press(control, 1, 1);
    EXPECT_EQ(control.GetPosition(), -1);
    // A kind outside 1..6 fails with the switch text.
    SwitchClass bad;
    EXPECT_FALSE(Make(bad, 9));
    EXPECT_EQ(bad.GetMessage(), "CBaseCockpitControl::IsSwitchValid ... Invalid switch");
    EXPECT_EQ(bad.GetPosition(), -1);
}

} // namespace
