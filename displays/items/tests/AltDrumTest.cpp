// The altitude window's drums: the digit window's layout, nothing drawn
// until the strip is loaded, the shipped digit strip read through the drum
// parameters of the trainer's scale, and the 20-ft scale's rows.
#include "testsupport/SurfaceFixture.h"
#include "displays/items/AltDigit.h"
#include "displays/items/ScrollTape.h"
#include "platform/ui/Bitmap.h"

#include <string>

namespace {

namespace colour = DisplayColour;

constexpr double kScale = 337.0 / 800.0;
constexpr int kDigitResource = 137;

// The altitude tape's drum parameters above scale 0.3.
const AltDigitParameters kTrainerDrum{12.65, 0.2, 16, 1, 20.0};

class AltDrum : public SurfaceFixture
{
protected:
    double Scale() const override { return kScale; }
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        ui::Bitmap::SetResourceFolder(std::string(ZZ_DATA_DIR) + "/resources/Zidoziz");
    }
    void TearDown() override { ui::Bitmap::SetResourceFolder(""); }
    void Clear() { surface.FillRect({0, 0, kSize, kSize}, colour::Black); }
};

TEST_F(AltDrum, window_is_forty_pixels_high_at_scale_one_centred_on_the_layout_box)
{
    AltDigit digit;
    struct Case
    {
        double scale;
        int halfHeight;
    } const cases[] = {{1.0, 20}, {kScale, 8}, {0.6, 12}};
    for (const Case& c : cases) {
        const AltDigitLayout layout{10, 100, 33, 151, c.scale, 100.0, &kTrainerDrum};
        digit.SetLayout(layout, 5, 7);
        const gdi::Rect w = digit.GetWindow();
        const int centre = 107 + (158 - 107) / 2;
        EXPECT_EQ(w.left, 15) << c.scale;
        EXPECT_EQ(w.right, 38) << c.scale;
        EXPECT_EQ(w.top, centre - c.halfHeight) << c.scale;
        EXPECT_EQ(w.bottom, centre + c.halfHeight) << c.scale;
    }
}

TEST_F(AltDrum, nothing_is_drawn_before_load_without_a_surface_or_without_a_resource)
{
    const AltDigitLayout layout{100, 100, 110, 120, kScale, 100.0, &kTrainerDrum};
    struct Case
    {
        int id;
        bool surface, load, draws;
    } const cases[] = {
        {kDigitResource, true, false, false},
        {kDigitResource, false, true, false},
        {0, true, true, false},
        {-137, true, true, false},
        {999, true, true, false}, // no such bitmap
        {kDigitResource, true, true, true},
    };
    for (const Case& c : cases) {
        AltDigit digit;
        digit.SetResource(c.id);
        digit.SetSurface(c.surface ? &surface : nullptr);
        if (c.load) {
            EXPECT_EQ(digit.Load(&dc), c.draws || !c.surface) << c.id;
        }
        digit.SetLayout(layout, 0, 0);
        Clear();
        digit.Draw(1234.0);
        EXPECT_EQ(CountNotBlack() > 0, c.draws) << c.id << " " << c.surface << " " << c.load;
    }
}

TEST_F(AltDrum, a_digit_without_its_layout_draws_nothing)
{
    AltDigit digit;
    digit.SetResource(kDigitResource);
    digit.SetSurface(&surface);
    ASSERT_TRUE(digit.Load(&dc));
    Clear();
    digit.Draw(1234.0); // digit step and roll span 0
    EXPECT_EQ(CountNotBlack(), 0);
}

// The drums of the altitude window as the altitude tape sets them up at the
// trainer's scale: ten-thousands, thousands and hundreds side by side.
class DrumWindows : public AltDrum
{
protected:
    void SetUp() override
    {
        AltDrum::SetUp();
        const double steps[3] = {10000.0, 1000.0, 100.0};
        for (int i = 0; i < 3; ++i) {
            digits[i].SetResource(kDigitResource);
            ASSERT_TRUE(digits[i].Load(&dc));
            digits[i].SetSurface(&surface);
            const AltDigitLayout layout{270 + 10 * i, 165,      280 + 10 * i, 173,
                                        kScale,       steps[i], &kTrainerDrum};
            digits[i].SetLayout(layout, 0, 0);
        }
    }
    void Draw(double feet)
    {
        Clear();
        for (AltDigit& d : digits) {
            d.Draw(feet);
        }
    }
    // The green rows of a window of 9 x 16 pixels at (x, y) of a context.
    static PixelBox Ink(const gdi::DeviceContext& c, int x, int y)
    {
        return FindColour(c, colour::Green, {x, y, x + 9, y + 16});
    }
    // One glyph, whole and centred: blank rows above and below it, differing
    // by at most one, and ink on every row between.
    static ::testing::AssertionResult Centred(const gdi::DeviceContext& c, int x, int y)
    {
        const PixelBox ink = Ink(c, x, y);
        if (ink.count == 0) {
            return ::testing::AssertionFailure() << "no digit";
        }
        const int above = ink.top - y;
        const int below = y + 15 - ink.bottom;
        if (above < 1 || below < 1 || std::abs(above - below) > 1) {
            return ::testing::AssertionFailure() << "rows above " << above << ", below " << below;
        }
        for (int row = ink.top; row <= ink.bottom; ++row) {
            if (FindColour(c, colour::Green, {x, row, x + 9, row + 1}).count == 0) {
                return ::testing::AssertionFailure() << "blank row " << row - y << " inside the digit";
            }
        }
        return ::testing::AssertionSuccess();
    }
    static bool SameWindow(const gdi::DeviceContext& a, int ax, int ay, const gdi::DeviceContext& b, int bx,
                           int by)
    {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 9; ++x) {
                if (a.GetPixel(ax + x, ay + y) != b.GetPixel(bx + x, by + y)) {
                    return false;
                }
            }
        }
        return true;
    }

    AltDigit digits[3];
};

TEST_F(DrumWindows, each_window_shows_its_digit_centred)
{
    ASSERT_EQ(digits[0].GetBitmapWidth(), 9);
    ASSERT_EQ(digits[0].GetBitmapHeight(), 272);
    const gdi::DeviceContext& strip = digits[0].GetStrip();
    struct Case
    {
        double feet;
        int shown[3];
    } const cases[] = {
        {0.0, {0, 0, 0}},     {5000.0, {0, 5, 0}},  {10000.0, {1, 0, 0}},
        {33300.0, {3, 3, 3}}, {49980.0, {4, 9, 9}}, // each drum at the start of its roll
    };
    for (const Case& c : cases) {
        Draw(c.feet);
        for (int i = 0; i < 3; ++i) {
            const gdi::Rect w = digits[i].GetWindow();
            ASSERT_EQ(w.bottom - w.top, 16);
            const int d = c.shown[i];
            // The blit reads the strip from row 200 - 16 d ...
            EXPECT_TRUE(SameWindow(dc, w.left, w.top, strip, 0, 200 - 16 * d)) << c.feet << " drum " << i;
            // ... where digit d stands centred on row 208 - 16 d.
            EXPECT_TRUE(Centred(dc, w.left, w.top)) << c.feet << " drum " << i;
            const PixelBox ink = Ink(dc, w.left, w.top);
            EXPECT_LE(std::abs(ink.top + ink.bottom - 2 * (w.top + 8)), 1) << c.feet << " drum " << i;
        }
    }
}

TEST_F(DrumWindows, the_strip_holds_ten_different_digits_and_a_zero_above_the_nine)
{
    const gdi::DeviceContext& strip = digits[0].GetStrip();
    for (int d = 0; d <= 10; ++d) {
        EXPECT_TRUE(Centred(strip, 0, 200 - 16 * d)) << d;
        const PixelBox ink = Ink(strip, 0, 200 - 16 * d);
        EXPECT_LE(std::abs(ink.top + ink.bottom - 2 * (208 - 16 * d)), 1) << d;
        for (int e = 0; e < d && d < 10; ++e) {
            EXPECT_FALSE(SameWindow(strip, 0, 200 - 16 * d, strip, 0, 200 - 16 * e)) << d << " " << e;
        }
    }
    // The roll from 9 to 0 ends on the same 0.
    EXPECT_TRUE(SameWindow(strip, 0, 200 - 16 * 10, strip, 0, 200));
    // Halfway through the roll from 9 to 0 (990 ft on the hundreds drum) the
    // window shows the lower half of the 0 over the upper half of the 9.
    Draw(990.0);
    const gdi::Rect w = digits[2].GetWindow();
    EXPECT_TRUE(SameWindow(dc, w.left, w.top, strip, 0, 200 - 16 * 9 - 8));
}

TEST_F(AltDrum, scroll_tape_rows_twenty_feet_apart_computed_not_drawn)
{
    // The tens drum as the altitude tape places it: 4 % x 9 %, 30 pixels high.
    ScrollTape tens;
    ItemPlacement p;
    p.width = 4, p.height = 9, p.x = 89, p.y = 46, p.scale = kScale, p.surface = &surface;
    tens.SetPlacement(p);
    tens.Setup({80.0, 20.0});
    const gdi::Rect r = tens.GetRect();
    ASSERT_EQ(r.bottom - r.top, 30);
    EXPECT_DOUBLE_EQ(tens.GetFirstRowOffset(), 40.0);
    EXPECT_EQ(tens.GetRowCount(), 4);
    EXPECT_EQ(tens.GetRowPitch(), 7); // 20 / (80 / 30)

    Clear();
    tens.Draw(12345.0);
    EXPECT_EQ(CountNotBlack(), 0);
    // F = |(12345 - 617 x 20) - 40| = 35.
    EXPECT_DOUBLE_EQ(tens.GetFraction(), 35.0);
    const int h = surface.GetTextHeight(213, "80");
    const int rowZero = r.top + 15 + static_cast<int>(80.0 / 30.0 * 35.0);
    const char* const texts[4] = {"35", "55", "75", "95"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(tens.GetRow(i).text, texts[i]) << i;
        EXPECT_EQ(tens.GetRow(i).x, r.right + (r.right - r.left) / 20) << i;
        EXPECT_EQ(tens.GetRow(i).y, rowZero - 7 * i + h / 2) << i;
    }
}

TEST_F(AltDrum, scroll_tape_of_zero_height_or_step_computes_no_rows)
{
    struct Case
    {
        double height;
        double step;
    } const cases[] = {{0.0, 20.0}, {9.0, 0.0}};
    for (const Case& c : cases) {
        ScrollTape tens;
        ItemPlacement p;
        p.width = 4, p.height = c.height, p.scale = kScale, p.surface = &surface;
        tens.SetPlacement(p);
        tens.Setup({80.0, c.step});
        EXPECT_EQ(tens.GetRowCount(), 0) << c.height << " " << c.step;
        tens.Draw(12345.0);
        EXPECT_EQ(tens.GetRowCount(), 0);
    }
}

} // namespace
