// The drawing surface's objects: which pen, brush and font each value selects,
// and the font sizes by scale.
#include "testsupport/SurfaceFixture.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"

namespace {

namespace colour = DisplayColour;

using SurfaceSelection = SurfaceFixture;

// Pen choice splits into two independent lookups. Width classes 0 to 2 give a 1-pixel pen, 3 to 5
// a 3-pixel pen, and anything from 6 up a 5-pixel pen. The colour then picks one of the prepared
// pens of that width, with substitutes for some colours.
TEST_F(SurfaceSelection, pen_width_classes_and_colours_map_to_the_prepared_pens)
{
    struct Case
    {
        unsigned widthClass;
        gdi::ColorRef asked;
        int width;
        gdi::ColorRef drawn;
    };
    // The -1 becomes the largest unsigned value and so lands in the widest class, not the
    // narrowest. Blue is drawn with the cyan pen and light grey with the grey one, while 0x102030,
    // which has no pen of its own, falls to red in the asked width: class 1 gives 1 pixel, class 7
    // gives 5.
    const Case cases[] = {
        {0, colour::Amber, 1, colour::Amber},    {2, colour::Amber, 1, colour::Amber},
        {3, colour::Amber, 3, colour::Amber},    {5, colour::Amber, 3, colour::Amber},
        {6, colour::Amber, 5, colour::Amber},    {static_cast<unsigned>(-1), colour::Amber, 5, colour::Amber},
        {1, colour::Blue, 1, colour::Cyan},      {1, colour::Cyan, 1, colour::Cyan},
        {4, colour::LightGrey, 3, colour::Grey}, {1, colour::SkyBlue, 1, colour::SkyBlue},
        {1, colour::Black, 1, colour::Black},    {1, 0x102030, 1, colour::Red},
        {7, 0x102030, 5, colour::Red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "width class " << c.widthClass << " colour " << std::hex << c.asked);
        surface.SelectPen(c.widthClass, c.asked);
        const gdi::Pen* pen = dc.GetCurrentPen();
        // A fatal check, because the lines below dereference the pen.
        ASSERT_NE(pen, nullptr);
        EXPECT_EQ(pen->Width(), c.width);
        EXPECT_EQ(pen->Colour(), c.drawn);
        EXPECT_EQ(pen->Style(), gdi::PenStyle::Solid);
    }
}

TEST_F(SurfaceSelection, a_line_in_an_unknown_colour_draws_red_and_blue_draws_cyan)
{
    surface.DrawLine({10, 10, 60, 10}, 1, 0x102030);
    surface.DrawLine({10, 30, 60, 30}, 3, colour::Blue);
    const PixelBox red = Find(colour::Red);
    // The end point of a line is not drawn, so x runs from 10 to 59, which is 50 pixels in a
    // 1-pixel pen.
    EXPECT_EQ(red.count, 50);
    EXPECT_EQ(red.top, 10);
    const PixelBox cyan = Find(colour::Cyan);
    // Width class 3 selects the 3-pixel pen, which is centred on the line: y 30 covers rows 29 to
    // 31.
    EXPECT_EQ(cyan.top, 29);
    EXPECT_EQ(cyan.bottom, 31);
    EXPECT_EQ(Find(colour::Blue).count, 0);
}

TEST_F(SurfaceSelection, brushes_by_colour_with_red_for_every_other_value)
{
    struct Case
    {
        gdi::ColorRef asked;
        gdi::ColorRef filled;
    };
    // Brushes have a smaller set of colours than pens. Cyan and sky blue exist as pens but fill in
    // red here, and blue is not turned into cyan. Light grey, which the pens draw as grey, keeps
    // its own brush.
    const Case cases[] = {
        {colour::Black, colour::Black},     {colour::Green, colour::Green},
        {colour::Amber, colour::Amber},     {colour::Yellow, colour::Yellow},
        {colour::Grey, colour::Grey},       {colour::LightGrey, colour::LightGrey},
        {colour::Magenta, colour::Magenta}, {colour::White, colour::White},
        {colour::Cyan, colour::Red},        {colour::Blue, colour::Red},
        {colour::SkyBlue, colour::Red},     {0x102030, colour::Red},
    };
    for (const Case& c : cases) {
        gdi::Brush* brush = surface.SelectBrush(c.asked);
        ASSERT_NE(brush, nullptr);
        EXPECT_EQ(brush->Colour(), c.filled) << std::hex << c.asked;
        // The returned brush must be the very object now selected in the device context, not just
        // one of equal colour.
        EXPECT_EQ(dc.GetCurrentBrush(), brush);
    }
}

TEST_F(SurfaceSelection, size_codes_outside_the_table_select_the_213_font)
{
    surface.SelectFont(213);
    const gdi::Font* font213 = dc.GetCurrentFont();
    for (int code : {0, 16, 212, 214, -1, 1000}) {
        // Selecting a known different font first makes the check meaningful: if an unknown code
        // were simply ignored, the 140 font would stay selected and the comparison would fail.
        surface.SelectFont(140);
        surface.SelectFont(code);
        EXPECT_EQ(dc.GetCurrentFont(), font213) << code;
    }
    // A code that is in the table must lead to another font object, otherwise the comparisons
    // above would hold for a surface with a single font.
    surface.SelectFont(200);
    EXPECT_NE(dc.GetCurrentFont(), font213);
}

TEST_F(SurfaceSelection, measurement_selects_the_font_and_needs_a_device_context)
{
    surface.SelectFont(140);
    const int width = surface.GetTextWidth(266, "SPD");
    EXPECT_GT(width, surface.GetTextWidth(160, "SPD"));
    // The comparison above measured with code 160 last, so 266 is measured again to make its font
    // the current one. Its size reads 270 because 266 tenths is rounded to whole points.
    surface.GetTextWidth(266, "SPD");
    EXPECT_EQ(dc.GetCurrentFont()->GetPointSizeTenths(), 270);
    EXPECT_EQ(surface.GetCharTextWidth(213, 'W'), surface.GetTextWidth(213, "W"));
    EXPECT_EQ(surface.GetLetterHeight(213), surface.GetTextHeight(213, "X"));
    // Cell heights: 28 and 21 pixels of character height for 210 and 160 tenths.
    EXPECT_EQ(surface.GetSmallTextDrop(), 7);

    // No target is set here, so there is no device context to measure with: both measurements
    // return 0 instead of failing.
    BaseDisplay unattached;
    EXPECT_EQ(unattached.GetTextWidth(213, "SPD"), 0);
    EXPECT_EQ(unattached.GetTextHeight(213, "SPD"), 0);
    EXPECT_EQ(unattached.GetDC(), nullptr);
}

// A surface on a small picture whose font sizes are read back from the fonts
// of the size codes 213, 160, 200, 266, 193, 140 and 240.
struct FontProbe
{
    FontProbe()
    {
        // Font sizes are all that is read back, so a tiny picture is enough. It must be selected
        // into the context before the surface selects any fonts for it.
        bitmap.CreateBitmap(8, 8);
        dc.SelectObject(&bitmap);
        surface.SetTarget(&dc, nullptr);
    }
    // Reads the size through the device context, so it also leaves the font of this code selected.
    int SizeOf(int code)
    {
        surface.SelectFont(code);
        return dc.GetCurrentFont()->GetPointSizeTenths();
    }
    // The reference to an array of seven makes the compiler reject a list of another length, and
    // the order of the sizes must follow the codes below.
    void ExpectSizes(const int (&sizes)[7], const char* what)
    {
        const int codes[7] = {213, 160, 200, 266, 193, 140, 240};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(SizeOf(codes[i]), sizes[i]) << what << ", code " << codes[i];
        }
    }
    // Members are destroyed in reverse order, so the surface goes before the context it points to,
    // and the context before the bitmap selected into it. Keep this order.
    gdi::Bitmap bitmap;
    gdi::DeviceContext dc;
    BaseDisplay surface;
};

struct FontSizeCase
{
    double scale;
    // What GetScale returns afterwards: the given scale held between 0 and 1, so 1.5 is stored as
    // 1.0 and -2.0 as 0.0.
    double stored;
    int size[7]; // codes 213, 160, 200, 266, 193, 140, 240
};

class SurfaceFontSizes : public ::testing::TestWithParam<FontSizeCase>
{
};

TEST_P(SurfaceFontSizes, set_scale_rounds_to_whole_points_and_holds_small_scales)
{
    const FontSizeCase& c = GetParam();
    FontProbe probe;
    probe.surface.SetScale(c.scale);
    EXPECT_DOUBLE_EQ(probe.surface.GetScale(), c.stored);
    probe.ExpectSizes(c.size, "SetScale");
}

// Each size is the code times the scale, rounded to whole points: at 0.8, 213 gives 170.4 and so
// 170, and 266 gives 212.8 and so 210. Code 240 is the exception, starting from 220. At scale 0
// the codes 213, 193, 140 and 240 keep the sizes they have at 0.4, while 160, 200 and 266 drop to
// 0.
INSTANTIATE_TEST_SUITE_P(Scales, SurfaceFontSizes,
                         ::testing::Values(FontSizeCase{1.0, 1.0, {210, 160, 200, 270, 190, 140, 220}},
                                           FontSizeCase{1.5, 1.0, {210, 160, 200, 270, 190, 140, 220}},
                                           FontSizeCase{0.8, 0.8, {170, 130, 160, 210, 150, 110, 180}},
                                           FontSizeCase{0.4, 0.4, {90, 60, 80, 110, 80, 60, 90}},
                                           FontSizeCase{0.0, 0.0, {90, 0, 0, 0, 80, 60, 90}},
                                           FontSizeCase{-2.0, 0.0, {90, 0, 0, 0, 80, 60, 90}},
                                           FontSizeCase{
                                               337.0 / 800.0, 337.0 / 800.0, {90, 70, 80, 110, 80, 60, 90}}));

TEST(SurfaceFonts, set_scale_after_set_scale_and_fonts_changes_nothing)
{
    FontProbe probe;
    // The sizes are given in the order of the codes 213, 160, 200, 266, 193, 140, 240. The later
    // SetScale must leave both scale and fonts alone, so code 213 stays at 120 * 0.8 = 96, rounded
    // to 100, and 266 at 150 * 0.8 = 120.
    probe.surface.SetScaleAndFonts(0.8, 120, 90, 110, 150, 100, 80, 0);
    probe.surface.SetScale(1.0);
    EXPECT_DOUBLE_EQ(probe.surface.GetScale(), 0.8);
    EXPECT_EQ(probe.SizeOf(213), 100);
    EXPECT_EQ(probe.SizeOf(266), 120);
}

// The configured sizes are full-scale sizes: the surface scales them as it
// scales the size codes, so a main surface with the shipped sizes draws its
// texts as large as a surface of the same scale with the codes' own sizes.
struct ConfiguredSizeCase
{
    const char* what;
    double scale;
    // A zero means that no size is configured, and the code's own size is used in its place.
    int given[7]; // codes 213, 160, 200, 266, 193, 140, 240
    int size[7];
};

class SurfaceConfiguredSizes : public ::testing::TestWithParam<ConfiguredSizeCase>
{
};

TEST_P(SurfaceConfiguredSizes, are_scaled_like_the_size_codes)
{
    const ConfiguredSizeCase& c = GetParam();
    FontProbe probe;
    probe.surface.SetScaleAndFonts(c.scale, c.given[0], c.given[1], c.given[2], c.given[3], c.given[4],
                                   c.given[5], c.given[6]);
    EXPECT_DOUBLE_EQ(probe.surface.GetScale(), c.scale);
    probe.ExpectSizes(c.size, c.what);
}

// Sizes from 40 to 720 tenths are accepted, both limits included; 39, 721 and anything further out
// fall back to the code's own size, just as 0 does. The scale is applied after that choice: 300 at
// 0.8 gives 240, whereas an out-of-range size for code 213 gives 170.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SurfaceConfiguredSizes,
    ::testing::Values(
        ConfiguredSizeCase{"shipped sizes on the main surface",
                           337.0 / 800.0,
                           {213, 160, 200, 266, 193, 140, 0},
                           {90, 70, 80, 110, 80, 60, 90}},
        ConfiguredSizeCase{"shipped sizes at full scale", 1.0, {213, 160, 200, 266, 193, 140, 0},
                           {210, 160, 200, 270, 190, 140, 220}},
        ConfiguredSizeCase{"larger sizes at 0.8", 0.8, {300, 200, 250, 400, 250, 200, 300},
                           {240, 160, 200, 320, 200, 160, 240}},
        ConfiguredSizeCase{"sizes not given", 0.8, {0, 0, 0, 0, 0, 0, 0}, {170, 130, 160, 210, 150, 110, 180}},
        ConfiguredSizeCase{"sizes out of range", 0.8, {99999999, -200, 20000, 39, 721, -99999999, 100000},
                           {170, 130, 160, 210, 150, 110, 180}},
        ConfiguredSizeCase{"range limits", 1.0, {40, 720, 40, 720, 40, 720, 720},
                           {40, 720, 40, 720, 40, 720, 720}}));

} // namespace
