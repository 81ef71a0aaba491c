// The ND's GS, TAS and wind block, drawn offscreen at the trainer's scale in
// the page base's place and compared with the texts and the arrow it should
// show.
#include "NdItemFixture.h"
#include "core/Units.h"

#include "displays/DisplayWind.h"

#include <cmath>

namespace {

namespace colour = DisplayColour;

// 28 % x 11 % at (0, 0): the box (0, 0) to (94, 37); "GS" at (0, 0), its
// value centred on (28, 0), "TAS" at (45, 0), its value on (77, 0), the wind
// text at (0, 14), "/" at (23, 14), the arrow from (23, 36), 11 long, pen 1.
class DisplayWindTest : public NdItemFixture
{
protected:
    // The anchors are worked out when the block is placed, so they can be read before anything is
    // drawn.
    void SetUp() override
    {
        NdItemFixture::SetUp();
        wind.SetPlacement(At(28, 11, 0, 0));
    }

    // The direction is the one the wind blows toward. The speeds are in metres per second and are
    // shown in knots with the fraction cut off, 252.7 as 252, whereas the wind speed is shown as
    // given.
    static WindData Data(int toward, int speed, double heading = 0.0)
    {
        WindData d;
        d.groundSpeed = 130.0f;  // 252.7 kt
        d.trueAirspeed = 128.0f; // 248.8 kt
        d.referenceDirection = static_cast<float>(heading);
        d.track = 0.0f;
        d.windSpeed = speed;
        d.windDirection = toward;
        return d;
    }

    // Draws the part that is present in every case. With dashes the two number texts are not used.
    void ExpectSpeeds(const char* gs, const char* tas, bool dashes)
    {
        BaseDisplay& e = expectedSurface;
        const gdi::ColorRef black = colour::Black;
        // The box is filled first, as it would wipe out texts drawn before it.
        e.FillRect({0, 0, 94, 37}, black);
        e.DrawText({0, 0}, "GS", black, colour::White, 213);
        e.DrawText({45, 0}, "TAS", black, colour::White, 213);
        if (dashes) {
            e.DrawText({28, 0}, "- - -", black, colour::Green, 213);
            e.DrawText({77, 0}, "- - -", black, colour::Green, 213);
        } else {
            // Numbers are centred on their anchor, while the dashes above start at it.
            e.DrawTextCentred({28, 0}, gs, black, colour::Green, 213);
            e.DrawTextCentred({77, 0}, tas, black, colour::Green, 213);
        }
    }

    void ExpectWind(const char* text, double arrowAngle)
    {
        BaseDisplay& e = expectedSurface;
        e.DrawText({0, 14}, text, colour::Black, colour::Green, 213);
        e.DrawText({23, 14}, "/", colour::Black, colour::White, 213);
        // -999 stands for no arrow, so that real negative angles such as -90 are still drawn.
        if (arrowAngle > -999.0) {
            e.DrawArrow({23, 36}, 11, arrowAngle, 1, colour::Green);
            e.DrawRadial({23, 36}, 11, arrowAngle, 1, colour::Green);
        }
    }

    DisplayWind wind;
};

TEST_F(DisplayWindTest, anchors_follow_the_box)
{
    EXPECT_EQ(wind.GetGsValueAnchor().x, 28);
    EXPECT_EQ(wind.GetTasLabelAnchor().x, 45);
    EXPECT_EQ(wind.GetTasValueAnchor().x, 77);
    EXPECT_EQ(wind.GetWindTextAnchor().y, 14);
    EXPECT_EQ(wind.GetSeparatorAnchor().x, 23);
    EXPECT_EQ(wind.GetArrowOrigin().y, 36);
    EXPECT_EQ(wind.GetArrowLength(), 11);
    EXPECT_EQ(wind.GetArrowWidth(), 1);
}

TEST_F(DisplayWindTest, wind_text_gives_the_direction_it_comes_from_and_the_arrow_the_one_it_blows_to)
{
    struct Case
    {
        int toward;
        int speed;
        double heading;
        const char* text;
        double arrow; // -999: no arrow
    } const cases[] = {
        // Blowing toward 090 with heading 000: from 270, the arrow to the right.
        {90, 20, 0.0, "270     20", 90.0},
        {10, 5, 350.0, "190      5", 20.0},
        {270, 120, 0.0, "090     120", -90.0}, // the space flag before 120
        {180, 15, 90.0, "000     15", 90.0},
        {-90, 7, 90.0, "090      7", 180.0},
        // Calm: the dashed text and the separator, no arrow.
        {90, 0, 0.0, " - - -       - - - ", -999.0},
        {90, -3, 0.0, " - - -       - - - ", -999.0},
    };
    // The text is the direction plus 180 within 0 to 359, whatever the heading: 270 gives 450,
    // shown as 090. The arrow is the direction less the heading: 10 - 350 = -340, which is the
    // same as 20. A speed of zero or less counts as calm.
    for (const Case& c : cases) {
        Clear();
        wind.Draw(Data(c.toward, c.speed, c.heading));
        ExpectSpeeds("252", "248", false);
        ExpectWind(c.text, c.arrow);
        EXPECT_EQ(Differences(), 0) << c.text;
    }
    // The getter keeps the fraction that the text drops.
    EXPECT_NEAR(wind.GetGroundSpeedKnots(), 130.0 * Units::kKnotsPerMpsLegacy, 1e-3);
}

TEST_F(DisplayWindTest, arrow_to_the_right_lies_right_of_its_origin)
{
    wind.Draw(Data(90, 20));
    // From x 23 an arrow of 11 pixels ends at 34, inside this area. Fixed areas are used because
    // the expected picture comes from the same drawing functions and would share a mirrored
    // direction.
    EXPECT_GT(CountIn(colour::Green, {24, 30, 36, 37}), 5);
    EXPECT_EQ(CountIn(colour::Green, {10, 30, 23, 37}), 0);
}

TEST_F(DisplayWindTest, invalid_speeds_show_dashes_and_an_invalid_reference_hides_the_wind)
{
    struct Case
    {
        int gsInvalid, tasInvalid, headingInvalid, trackInvalid;
        bool dashes;
    } const cases[] = {
        {1, 0, 0, 0, true}, {0, 1, 0, 0, true}, {1, 1, 1, 1, true}, {0, 0, 1, 0, false}, {0, 0, 0, 1, false},
    };
    // The wind is never expected here, although 20 knots would normally show: any one of the four
    // flags hides it. The dashes depend on the speed flags alone, and one invalid speed dashes
    // both values.
    for (const Case& c : cases) {
        Clear();
        WindData d = Data(90, 20);
        d.groundSpeedInvalid = c.gsInvalid;
        d.trueAirspeedInvalid = c.tasInvalid;
        d.referenceDirectionInvalid = c.headingInvalid;
        d.trackInvalid = c.trackInvalid;
        wind.Draw(d);
        ExpectSpeeds("252", "248", c.dashes);
        EXPECT_EQ(Differences(), 0) << c.gsInvalid << c.tasInvalid << c.headingInvalid << c.trackInvalid;
    }
}

TEST_F(DisplayWindTest, bad_numbers_draw_without_faults)
{
    // The largest int would overflow if 180 were simply added to it, and the heading is not a
    // number.
    WindData d = Data(2147483647, 2147483647, std::nan(""));
    d.groundSpeed = 1.0e30f;
    wind.Draw(d);
    // Written as a subtraction because 2147483648 does not fit an int and so cannot be negated as
    // one.
    d = Data(-2147483647 - 1, 1);
    wind.Draw(d);
    // The surface is not cleared between the two draws, so this asks only that something green was
    // drawn by either.
    EXPECT_GT(Find(colour::Green).count, 0);
}

} // namespace
