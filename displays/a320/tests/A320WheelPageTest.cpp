// The A320 WHEEL page: the AUTO BRK flash after the autobrake leaves its
// decelerating state, the brake arcs, the ANTI SKID computer number, NORM BRK
// with its "G", the steering messages and the autobrake modes; and pictures
// after landing and with the braking faults.
#include "A320PageUnit.h"

#include "cockpit/TextBox.h"
#include "core/record/SdA320WheelPageData.h"
#include "displays/items/Wheel.h"

namespace {

using namespace a320test;

// Sets up a braking state in the page's data block, draws the page and compares its texts with the
// same texts drawn by a TextBox into an expected picture. AfterLanding gives the common starting
// state; a test then changes single fields and draws again. The first frame comes from Show(26)
// and later ones from Redraw, between which the page keeps its state, such as the count of the
// AUTO BRK flash. Places are in percent and have to agree with the page's own layout, or the
// comparisons miss.
struct TextPlace
{
    double x;
    double y;
    double width;
    double height;
};
// For these places x is the middle of the text and y about its top: Dark reaches equally far to
// both sides of x, but from just above y downwards.
constexpr TextPlace kAutoBrk = {50.0, 62.0, 6.0, 3.0};
constexpr TextPlace kMode = {50.0, 68.0, 6.0, 3.0};
constexpr TextPlace kAntiSkid = {50.0, 45.0, 6.0, 3.0};
constexpr TextPlace kComputer = {61.0, 45.0, 6.0, 3.0};
constexpr TextPlace kNormBrk = {50.0, 52.0, 6.0, 3.0};
constexpr TextPlace kGLetter = {38.0, 52.0, 6.0, 3.0};
constexpr TextPlace kSteering = {50.0, 26.0, 10.0, 5.0};
constexpr TextPlace kGearControl = {50.0, 32.0, 6.0, 3.0};

class A320WheelPageTest : public A320PageUnit
{
protected:
    // A reference into the block the page draws from, so a field set here appears with the next
    // Redraw.
    SdA320WheelPageData& data() { return block->a320WheelPage; }

    void AfterLanding()
    {
        SdA320WheelPageData& d = data();
        const float temperatures[4] = {150.0f, 320.0f, 180.0f, 140.0f};
        for (int i = 0; i < 4; ++i) {
            // Only the second wheel, at 320, is above 300 and gets status 2; it is also the one
            // marked as hottest below.
            d.wheels[i].brakeTemperature = {temperatures[i], temperatures[i] > 300.0f ? 2 : 0};
            d.wheels[i].tyrePressure = {1300000.0f, 0};
            d.wheels[i].brakesApplied = 1;
        }
        d.wheels[1].hottest = 1;
        for (int k = 0; k < 10; ++k) {
            // The twenty entries form ten pairs, 2k and 2k + 1, and both halves of every pair are
            // set.
            d.spoilers[2 * k] = 1;
            d.spoilers[2 * k + 1] = 1;
        }
        d.doorWords[0] = d.doorWords[1] = d.doorWords[2] = 2;
        d.gearWords[0] = d.gearWords[1] = d.gearWords[2] = 0;
        d.gearIndicatorA = 1;
        d.gearIndicatorB = 1;
        d.autoBrakeMode = 1;
        d.autoBrakeState = 0;
        d.antiSkidFlag = 1;
        // With flags A and B both 1 neither NORM BRK nor its "G" is drawn, just as both steering
        // flags at 1 keep N/W STEERING off. The starting state is therefore free of these
        // messages.
        d.normBrakeFlagA = 1;
        d.normBrakeFlagB = 1;
        d.steeringFlags[0] = 1;
        d.steeringFlags[1] = 1;
        // Characters, not numbers. They stay unseen here because antiSkidFlag is 1; with the flag
        // at 0 this pair shows "12".
        d.brakeComputerChars[0] = '1';
        d.brakeComputerChars[1] = '2';
    }

    // Whether the text shows in the colour as the page's text box draws it.
    bool ShowsBox(const TextPlace& at, const char* text, gdi::ColorRef c)
    {
        TextBox box;
        // The order counts: the box is placed and given its text and size, Expect starts a new
        // expected picture, and only then is the text drawn into it.
        PlaceExpected(box, at.x, at.y, at.width, at.height);
        box.SetText(text, 213);
        Expect();
        box.DrawText(text, c);
        return ShowsExpected(c);
    }
    // Nothing but black over a text box's area.
    bool Dark(const TextPlace& at, int halfWidth = 30, int height = 12)
    {
        const gdi::Point p = {Percent(at.x), Percent(at.y)};
        const gdi::Rect area = {p.x - halfWidth, p.y - 2, p.x + halfWidth, p.y + height};
        // Black pixels are counted and compared with the full area, so a single pixel of another
        // colour fails. The default area is 60 by 14 pixels, that is 840 pixels.
        return Count(colour::Black, area) == (area.right - area.left) * (area.bottom - area.top);
    }
    // Sets the blink phase by hand, so the flash tests depend on no clock.
    void Flash(bool on) { record->blink.fast = on ? 1 : 0; }
};

TEST_F(A320WheelPageTest, auto_brk_flashes_for_twenty_updates_after_leaving_state_3)
{
    AfterLanding();
    data().autoBrakeState = 3;
    Show(26);
    EXPECT_TRUE(ShowsBox(kAutoBrk, "AUTO BRK", colour::Green));
    // Leaving state 3 starts the flash; the next Redraw is its first update.
    data().autoBrakeState = 0;
    // Runs four updates past the end of the flash. The phase is on for odd updates, so the text
    // shows at 1, 3 and so on up to 19. At 21 and 23 the phase is on again but the text has to
    // stay dark, which separates the end of the flash from its off phase.
    for (int update = 1; update <= 24; ++update) {
        const bool on = update % 2 == 1;
        Flash(on);
        Redraw();
        const bool shown = update <= 20 && on;
        EXPECT_EQ(ShowsBox(kAutoBrk, "AUTO BRK", colour::Green), shown) << update;
        if (!shown) {
            EXPECT_TRUE(Dark(kAutoBrk)) << update;
        }
    }
}

TEST_F(A320WheelPageTest, auto_brk_goes_off_at_once_after_state_1)
{
    AfterLanding();
    data().autoBrakeState = 1;
    // The phase is held on, so a dark text after state 1 means the text is really off and not just
    // in the dark half of a flash.
    Flash(true);
    Show(26);
    EXPECT_TRUE(ShowsBox(kAutoBrk, "AUTO BRK", colour::Green));
    data().autoBrakeState = 0;
    Redraw();
    EXPECT_TRUE(Dark(kAutoBrk));
    // Back to 3 and out again: the flash starts over.
    data().autoBrakeState = 3;
    Redraw();
    // State 3 is left for 2 this time, not for 0. The phase is still on from above, so the first
    // update of the new flash is visible.
    data().autoBrakeState = 2;
    Redraw();
    EXPECT_TRUE(ShowsBox(kAutoBrk, "AUTO BRK", colour::Green));
}

TEST_F(A320WheelPageTest, the_autobrake_modes)
{
    struct Case
    {
        std::int32_t mode;
        const char* text; // in the mode box, green
        // Mode 3 has no mode text and turns AUTO BRK amber; 4 and -1 show neither. The state stays
        // 0 in this test, so no green AUTO BRK interferes.
        bool amberAutoBrk;
    } cases[] = {{0, "LO", false},   {1, "MED", false},   {2, "MAX", false},
                 {3, nullptr, true}, {4, nullptr, false}, {-1, nullptr, false}};
    AfterLanding();
    Show(26);
    for (const Case& c : cases) {
        data().autoBrakeMode = c.mode;
        Redraw();
        if (c.text != nullptr) {
            EXPECT_TRUE(ShowsBox(kMode, c.text, colour::Green)) << c.mode;
        } else {
            EXPECT_TRUE(Dark(kMode, 30, 6)) << c.mode; // the spoiler row starts below
        }
        EXPECT_EQ(ShowsBox(kAutoBrk, "AUTO BRK", colour::Amber), c.amberAutoBrk) << c.mode;
    }
}

TEST_F(A320WheelPageTest, the_upper_arc_is_amber_only_above_300)
{
    struct Case
    {
        float temperature;
        std::uint8_t arcFlag;
        // The limit itself is still green: 300.0 gives a green arc and 300.5 an amber one. At 350
        // with the flag at 0 there is no arc, so a high temperature alone does not draw it.
        gdi::ColorRef arc; // black: no arc overlay
    } cases[] = {{300.0f, 1, colour::Green}, {300.5f, 1, colour::Amber}, {350.0f, 0, colour::Black}};
    AfterLanding();
    Show(26);
    for (const Case& c : cases) {
        // Status 0 replaces the 2 from AfterLanding, so an amber arc can come only from the value.
        data().wheels[1].brakeTemperature = {c.temperature, 0};
        data().wheels[1].hottest = c.arcFlag;
        Redraw();
        Wheel overlay;
        PlaceExpected(overlay, 25.0, 42.0, 10.0, 15.0);
        Expect();
        // This first arc serves to find which pixels an overlay would cover, for the case without
        // one. The other cases start a new expected picture below, in their own colour.
        overlay.DrawArc(colour::Amber, true);
        if (c.arc == colour::Black) {
            // The white upper arc of the wheel itself may cross it; no colour of an overlay does.
            const PixelBox box = FindColour(expected.dc, colour::Amber, {0, 0, kSize, kSize});
            // The box from FindColour includes its last column and row while a Rect ends before
            // them, hence the + 1.
            const gdi::Rect area = {box.left, box.top, box.right + 1, box.bottom + 1};
            EXPECT_EQ(Count(colour::Amber, area) + Count(colour::Green, area), 0) << c.temperature;
            continue;
        }
        Expect();
        overlay.DrawArc(c.arc, true);
        EXPECT_TRUE(ShowsExpected(c.arc)) << c.temperature;
    }
}

TEST_F(A320WheelPageTest, anti_skid_and_the_brake_computer_number)
{
    struct Case
    {
        std::uint8_t flag;
        char first;
        char second;
        const char* number; // amber, or nullptr
    } cases[] = {
        {0, '1', '2', "12"}, {0, '2', '1', "2"}, {0, '1', '1', "1"}, {0, 0, 0, "2"}, {1, '1', '2', nullptr}};
    AfterLanding();
    Show(26);
    for (const Case& c : cases) {
        data().antiSkidFlag = c.flag;
        data().brakeComputerChars[0] = static_cast<std::uint8_t>(c.first);
        data().brakeComputerChars[1] = static_cast<std::uint8_t>(c.second);
        Redraw();
        EXPECT_TRUE(ShowsBox(kAntiSkid, "ANTI SKID", c.flag != 0 ? colour::Green : colour::Amber))
            << c.number;
        if (c.number != nullptr) {
            EXPECT_TRUE(ShowsBox(kComputer, c.number, colour::Amber)) << c.number;
        } else {
            // A narrow area, because ANTI SKID is centred 11 percent further left, about 37
            // pixels, and the default half width of 30 would run into it.
            EXPECT_TRUE(Dark(kComputer, 8));
        }
    }
}

TEST_F(A320WheelPageTest, norm_brk_with_its_flags)
{
    struct Case
    {
        std::uint8_t a;
        std::uint8_t b;
        std::uint8_t g;
        gdi::ColorRef normBrk; // black: not drawn
        // Flag A at 0 gives amber NORM BRK whatever B is, and brings the "G", green with its own
        // flag set and amber without. With A at 1 there is no "G", and NORM BRK is green only
        // while B is 0.
        gdi::ColorRef letter;  // black: not drawn
    } cases[] = {{1, 0, 0, colour::Green, colour::Black},
                 {1, 1, 1, colour::Black, colour::Black},
                 {0, 0, 1, colour::Amber, colour::Green},
                 {0, 1, 0, colour::Amber, colour::Amber}};
    AfterLanding();
    Show(26);
    for (const Case& c : cases) {
        data().normBrakeFlagA = c.a;
        data().normBrakeFlagB = c.b;
        data().gFlag = c.g;
        Redraw();
        if (c.normBrk == colour::Black) {
            EXPECT_TRUE(Dark(kNormBrk));
        } else {
            // The conversion to int prints the flags as numbers; a std::uint8_t would be streamed
            // as a character.
            EXPECT_TRUE(ShowsBox(kNormBrk, "NORM BRK", c.normBrk)) << int(c.a) << int(c.b);
        }
        if (c.letter == colour::Black) {
            EXPECT_TRUE(Dark(kGLetter, 8));
        } else {
            EXPECT_TRUE(ShowsBox(kGLetter, "G", c.letter)) << int(c.g);
        }
    }
}

TEST_F(A320WheelPageTest, steering_and_gear_control_messages)
{
    AfterLanding();
    Show(26);
    // Checked before the loop, while both steering flags are 1 and no gear control fault is set.
    // The wider area suits the longer steering text.
    EXPECT_TRUE(Dark(kSteering, 50));
    EXPECT_TRUE(Dark(kGearControl));
    // One flag at 0 is enough for the message, whichever it is. Naming std::pair once lets the
    // other elements be plain braces.
    for (auto [a, b] : {std::pair{1, 0}, {0, 1}, {0, 0}}) {
        data().steeringFlags[0] = static_cast<std::uint8_t>(a);
        data().steeringFlags[1] = static_cast<std::uint8_t>(b);
        data().gearControlFault = 1;
        Redraw();
        EXPECT_TRUE(ShowsBox(kSteering, "N/W STEERING", colour::Amber)) << a << b;
        EXPECT_TRUE(ShowsBox(kGearControl, "L/G CTL", colour::Amber));
    }
}

TEST_F(A320WheelPageTest, picture_after_landing)
{
    AfterLanding();
    Show(26);
    ExpectPictureTwice("a320_wheel_after_landing");
}

TEST_F(A320WheelPageTest, picture_braking_faults)
{
    AfterLanding();
    // Together these give an amber ANTI SKID with the number "12", an amber NORM BRK with a green
    // "G", and N/W STEERING.
    data().antiSkidFlag = 0;
    data().normBrakeFlagA = 0;
    data().gFlag = 1;
    data().steeringFlags[0] = 0;
    data().steeringFlags[1] = 0;
    // The second half of the fourth pair, so its partner at index 6 stays set.
    data().spoilers[2 * 3 + 1] = 0;
    data().gearWords[2] = 1;
    data().doorWords[1] = 1;
    Show(26);
    ExpectPicture("a320_wheel_braking_faults");
}

TEST(A320WheelPageRevisions, header_update_init_then_class_file)
{
    // Needs no page, so it uses no fixture. Whole vectors are compared, so a missing, extra or
    // reordered entry fails: the header comes first, then Update.cpp and Init.cpp, and the class
    // file last.
    const std::vector<std::string> lines = RevisionLines(RevisionListingOf<A320_SdWheel>("a320_wheel"));
    const std::vector<std::string> expected = {
        "KW-P-0023 KW-P-0023-01-1002 A320_SdWheel.h 1.1", "KW-P-0023 KW-P-0023-1000 Update.cpp 1.1",
        "KW-P-0023 KW-P-0023-1000 Init.cpp 1.1", "KW-P-0023 KW-P-0023-1000 A320_SdWheels.cpp 1.1"};
    EXPECT_EQ(lines, expected);
}

} // namespace
