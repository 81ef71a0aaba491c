// The SD permanent data strip: each value's text and colour by status, drawn
// where the hand-drawn text of the same characters stands.
#include "testsupport/SurfaceFixture.h"

#include "displays/items/StandardSd.h"

#include <string>

namespace {

namespace colour = DisplayColour;
using Anchor = StandardSd::Anchor;

// Feeds the strip with permanent data and checks the text, colour and place of its fields. Draw
// blanks the surface and draws the strip from data; Shows then draws the expected text on a second
// surface, at the strip's own anchor, and compares the pixels under it. A test therefore changes
// data, calls Draw and only then asks Shows, which looks at the last picture drawn. SetUp fills
// data with plausible values, so a test sets just the fields it is about.
constexpr double kScale = 337.0 / 800.0;

class StripTest : public SurfaceFixture
{
protected:
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        expectedSurface.SetTarget(&expected.dc, nullptr);
        // Both surfaces need the same scale, or font size 213 would give letters of different
        // sizes and the texts could not match.
        expectedSurface.SetScale(kScale);
        ItemPlacement p;
        // The strip takes the full width and the bottom tenth of the picture.
        p.width = 100, p.height = 10, p.x = 0, p.y = 90, p.scale = kScale, p.surface = &surface;
        strip.SetPlacement(p);
        data.outsideAirTemperature = -20.0f;
        data.totalAirTemperature = 15.0f;
        data.grossWeight = 184567.0f;
        data.centreOfGravity = 27.35f;
        data.utcHours = 12;
        data.utcMinutes = 5;
    }
    double Scale() const override { return kScale; }

    void Draw()
    {
        // Several tests draw more than once; without the fill, the end of a longer text could
        // remain beside a shorter one.
        surface.FillRect({0, 0, kSize, kSize}, colour::Black);
        strip.Draw(data);
    }
    // The strip shows exactly this text in this colour at the anchor.
    ::testing::AssertionResult Shows(Anchor anchor, const char* text, gdi::ColorRef c)
    {
        const gdi::Point p = strip.GetAnchor(anchor);
        expectedSurface.FillRect({0, 0, kSize, kSize}, colour::Black);
        expectedSurface.DrawText(p, text, colour::Black, c, 213);
        const int w = expectedSurface.GetTextWidth(213, text);
        const int h = expectedSurface.GetTextHeight(213, text);
        int differences = 0;
        // Only the box of the expected text is compared, so what the strip draws outside it does
        // not count.
        for (int y = p.y; y < p.y + h; ++y) {
            for (int x = p.x; x < p.x + w; ++x) {
                differences += dc.GetPixel(x, y) != expected.dc.GetPixel(x, y);
            }
        }
        if (differences != 0) {
            return ::testing::AssertionFailure() << differences << " pixels differ from \"" << text << "\"";
        }
        // Equal pixels are not enough, since two blank areas are equal too; the colour must really
        // be present.
        if (FindColour(dc, c, {p.x, p.y, p.x + w, p.y + h}).count == 0) {
            return ::testing::AssertionFailure() << "no pixel of the colour in \"" << text << "\"";
        }
        return ::testing::AssertionSuccess();
    }

    StandardSd strip;
    SdPermanentData data{};
    // Declared before expectedSurface, which draws into its context, so the context outlives the
    // surface that points to it.
    ExpectedPicture expected;
    BaseDisplay expectedSurface;
};

TEST_F(StripTest, frame_lines_cut_the_strip_in_three)
{
    Draw();
    const gdi::Rect r = strip.GetRect();
    // The second divider is measured from the right edge, so pixels left over by the integer
    // division go to the middle part.
    const int w = (r.right - r.left) / 3;
    EXPECT_EQ(dc.GetPixel(r.left + 5, r.top), colour::White);
    EXPECT_EQ(dc.GetPixel(r.right - 5, r.top), colour::White);
    EXPECT_EQ(dc.GetPixel(r.left + w, r.bottom - 2), colour::White);
    EXPECT_EQ(dc.GetPixel(r.right - w, r.bottom - 2), colour::White);
    // Three pixels beside the divider is black again: the white found above is a thin line, not a
    // filled area.
    EXPECT_EQ(dc.GetPixel(r.left + w + 3, r.bottom - 2), colour::Black);
}

TEST_F(StripTest, labels_and_valid_values)
{
    Draw();
    EXPECT_TRUE(Shows(Anchor::TatLabel, "TAT", colour::White));
    EXPECT_TRUE(Shows(Anchor::SatLabel, "SAT", colour::White));
    EXPECT_TRUE(Shows(Anchor::GwLabel, "GW", colour::White));
    EXPECT_TRUE(Shows(Anchor::GwcgLabel, "GWCG", colour::White));
    EXPECT_TRUE(Shows(Anchor::HLabel, "H", colour::Cyan));
    EXPECT_TRUE(Shows(Anchor::SatValue, "-20", colour::Green));
    EXPECT_TRUE(Shows(Anchor::TatValue, "+15", colour::Green));
    // 27.35f is stored just above 27.35, so one decimal gives 27.4. The leading blank belongs to
    // the text and shifts the digits.
    EXPECT_TRUE(Shows(Anchor::GwcgValue, " 27.4", colour::Green));
    EXPECT_TRUE(Shows(Anchor::UtcHours, "12", colour::Green));
    EXPECT_TRUE(Shows(Anchor::UtcMinutes, "05", colour::Green));
}

TEST_F(StripTest, temperatures_are_signed_whole_degrees_or_amber_xxx)
{
    // 3.6 gives +04, so the value is rounded and not cut, with a sign and at least two digits;
    // zero counts as positive. The status is not a plain flag: 1 and 7 hide the value, 2 still
    // shows it.
    struct Case
    {
        float tat;
        int status;
        const char* text;
        gdi::ColorRef colour;
    } const cases[] = {
        {-56.4f, 0, "-56", colour::Green}, {3.6f, 0, "+04", colour::Green},  {0.0f, 0, "+00", colour::Green},
        {12.0f, 1, "XXX", colour::Amber},  {12.0f, 7, "XXX", colour::Amber}, {12.0f, 2, "+12", colour::Green},
    };
    for (const Case& c : cases) {
        data.totalAirTemperature = c.tat;
        data.totalAirInvalid = c.status;
        Draw();
        EXPECT_TRUE(Shows(Anchor::TatValue, c.text, c.colour)) << c.tat << " status " << c.status;
    }
}

TEST_F(StripTest, gross_weight_by_status)
{
    // Status 0 rounds to tens: 184567 gives 184570 and 184564 gives 184560. With 1, 2, 3 and 9 the
    // last two digits become dashes and the hundreds are cut, not rounded: 184567 leaves 1845, and
    // 98765 leaves 987. Status 4 shows four dashes without the leading blank.
    struct Case
    {
        float weight;
        int status;
        const char* text;
        gdi::ColorRef colour;
    } const cases[] = {
        {184567.0f, 0, " 184570", colour::Green}, {184567.0f, 1, " 1845--", colour::Green},
        {184567.0f, 2, " 1845--", colour::Amber}, {184567.0f, 3, " 1845--", colour::Red},
        {184567.0f, 4, "----", colour::Cyan},     {184564.0f, 0, " 184560", colour::Green},
        {98765.0f, 9, " 987--", colour::Green},
    };
    for (const Case& c : cases) {
        data.grossWeight = c.weight;
        data.grossWeightStatus = c.status;
        Draw();
        EXPECT_TRUE(Shows(Anchor::GwValue, c.text, c.colour)) << c.weight << " status " << c.status;
    }
}

TEST_F(StripTest, invalid_centre_of_gravity_and_time)
{
    data.centreOfGravityInvalid = 1;
    data.utcHours = 25;
    data.utcMinutes = 61;
    Draw();
    EXPECT_TRUE(Shows(Anchor::GwcgValue, "XXX", 0x46EBFF));
    EXPECT_TRUE(Shows(Anchor::UtcHours, "XX", colour::Amber));
    EXPECT_TRUE(Shows(Anchor::UtcMinutes, "XX", colour::Amber));

    // The last minute of the day must still count as valid.
    data.utcHours = 23;
    data.utcMinutes = 59;
    Draw();
    EXPECT_TRUE(Shows(Anchor::UtcHours, "23", colour::Green));
    EXPECT_TRUE(Shows(Anchor::UtcMinutes, "59", colour::Green));

    data.utcHours = 12;
    // The hour 12 is valid by itself, so the XX checked below can only come from the minutes.
    data.utcMinutes = 61; // either field out of range marks both
    Draw();
    EXPECT_TRUE(Shows(Anchor::UtcHours, "XX", colour::Amber));
}

TEST_F(StripTest, weight_out_of_every_range_is_drawn_without_overflow)
{
    // Values near the limit of float are far outside the range of int, where a plain conversion is
    // undefined, and written out in full they would need 39 digits.
    data.grossWeight = 3.0e38f;
    data.totalAirTemperature = -3.0e38f;
    Draw();
    EXPECT_EQ(strip.GetDrawCount(), 1);
    EXPECT_GT(FindColour(dc, colour::Green, strip.GetRect()).count, 0);
}

} // namespace
