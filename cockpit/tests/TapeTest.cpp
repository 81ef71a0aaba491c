// The scrolling tape: graduations, numbers and ticks at the window's edges
// and limits, the label colour and the minor ticks' upward drift.
#include "testsupport/SurfaceFixture.h"

#include "cockpit/Tape.h"

#include <vector>

namespace {

namespace colour = DisplayColour;

// A vertical tape that notes which graduations it numbers.
class NotingTape : public Tape
{
public:
    NotingTape() : Tape("--", "--") {}
    // The value and the visibility are noted before the base class draws, and a graduation that
    // gets no number is noted too. Both vectors grow together, so one index serves both; nothing
    // clears them, so each test uses a fresh tape for its one Update.
    void DrawLabel(int x, int y, double value) override
    {
        values.push_back(value);
        // LabelVisible is asked about the label's top edge, half a label height above the
        // graduation's y.
        numbered.push_back(LabelVisible(y - m_labelHeight / 2, value));
        Tape::DrawLabel(x, y, value);
    }
    // Shows the text of the latest label only, since each label is formatted into the same buffer.
    const char* LastText() const { return m_labelBuffer; }
    std::vector<double> values;
    std::vector<bool> numbered;
};

class TapeTest : public SurfaceFixture
{
protected:
    void Place(NotingTape& tape, double labelFloor, int digitCode = 3)
    {
        ItemPlacement p;
        p.width = 10, p.height = 60, p.x = 40, p.y = 20, p.scale = 337.0 / 800.0, p.surface = &surface;
        p.options[1] = 1;
        tape.SetPlacement(p);
        TapeScale scale;
        scale.visibleRange = 1100, scale.majorStep = 500, scale.minorStep = 100,
        scale.labelFloor = labelFloor;
        scale.referenceTickFloor = 50000, scale.majorTickPercent = 40, scale.minorTickPercent = 10;
        scale.digitCode = digitCode;
        tape.SetScale(&scale);
        tape.SetBaseRight();
        tape.SetLabelColour(colour::White);
    }
};

TEST_F(TapeTest, window_of_1100_at_zero_numbers_by_the_label_floor)
{
    // The window runs from -550 to 550. A floor of -550 lets -500 have its number, while a floor
    // of exactly -500 does not: the value must lie above the floor.
    for (double floor : {-550.0, -500.0}) {
        NotingTape tape;
        Place(tape, floor);
        tape.Update(0.0);
        // The extended range reaches 100 past each end of the window, which equals the minor step.
        EXPECT_DOUBLE_EQ(tape.GetExtendedLow(), -650.0);
        EXPECT_DOUBLE_EQ(tape.GetExtendedHigh(), 650.0);
        EXPECT_DOUBLE_EQ(tape.GetReferenceGraduation(), -500.0);
        // The graduation at -500 is passed to DrawLabel for both floors; only its visibility
        // differs. The assertion also guards the indexing below.
        ASSERT_EQ(tape.values, (std::vector<double>{-500.0, 0.0, 500.0}));
        EXPECT_EQ(tape.numbered[0], floor < -500.0) << floor;
        EXPECT_TRUE(tape.numbered[1]);
        EXPECT_TRUE(tape.numbered[2]);
    }
}

TEST_F(TapeTest, no_graduation_beyond_the_limits_or_below_a_negative_reference)
{
    // At 99990 the window's top is 100540, so a graduation at 100500 would fit inside it and has
    // to be held back by the limit of 100000.
    NotingTape high;
    Place(high, -550);
    high.Update(99990.0);
    for (double v : high.values) {
        EXPECT_LE(v, 100000.0);
    }
    NotingTape low;
    // A floor this low keeps the label floor from having a say in the result.
    Place(low, -100000);
    low.Update(-180.0); // low end -730: the reference graduation rounds to -500
    EXPECT_DOUBLE_EQ(low.GetReferenceGraduation(), -500.0);
    EXPECT_EQ(low.values.front(), -500.0);
}

TEST_F(TapeTest, digit_code_2_prints_dashes_and_an_unknown_label_colour_draws_red)
{
    NotingTape tape;
    Place(tape, -550, 2);
    tape.Update(0.0);
    EXPECT_STREQ(tape.LastText(), "----");
    // The colour is resolved when it is asked for, so no new Update is needed between setting and
    // reading it.
    tape.SetLabelColour(0x123456);
    EXPECT_EQ(tape.GetEffectiveLabelColour(), colour::Red);
    tape.SetLabelColour(colour::Magenta);
    EXPECT_EQ(tape.GetEffectiveLabelColour(), colour::Magenta);
}

TEST_F(TapeTest, minor_ticks_drift_up_one_pixel_per_tick_drawn)
{
    NotingTape tape;
    Place(tape, -550);
    tape.SetBackgroundColour(colour::Grey);
    tape.SetMajorTickColour(colour::White);
    tape.SetMinorTickColour(colour::Cyan);
    // A black surface ensures that the cyan pixels counted below come from the tape's minor ticks.
    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    tape.Update(0.0);
    // Minor ticks above the reference graduation -500: at 100 ft intervals of
    // trunc(100 / u) pixels, each drawn tick one pixel higher than the last.
    const gdi::Rect r = tape.GetRect();
    const int x = r.right - 2;
    std::vector<int> rows;
    // The scan goes from the bottom up, so rows holds falling y values and the lower index is the
    // lower tick.
    for (int y = r.bottom - 1; y >= r.top; --y) {
        if (dc.GetPixel(x, y) == colour::Cyan) {
            rows.push_back(y);
        }
    }
    // The spacing checks read up to rows[3], hence four rows at least.
    ASSERT_GE(rows.size(), 4u);
    const int step = rows[1] - rows[2];
    EXPECT_EQ(rows[2] - rows[3], step);
    const double unitsPerPixel = 1100.0 / r.Height();
    // The extra pixel is the drift. On a tape 200 pixels high a pixel would be worth 5.5 units,
    // 100 / 5.5 = 18.2 is cut to 18, and the ticks would lie 19 apart.
    EXPECT_EQ(step, static_cast<int>(100.0 / unitsPerPixel) + 1);
}

TEST_F(TapeTest, failed_tape_shows_its_red_label_on_the_background)
{
    NotingTape tape;
    Place(tape, -550);
    tape.SetLabel("ALT");
    tape.SetBackgroundColour(colour::Grey);
    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    tape.DrawFailed();
    const gdi::Rect r = tape.GetRect();
    // The search area is drawn in by two pixels on each side, so red along the edge cannot pass
    // for the label.
    EXPECT_GT(FindColour(dc, colour::Red, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}).count, 10);
    // Place set the label colour to white, so a single white pixel would mean that normal numbers
    // were drawn on a failed tape.
    EXPECT_EQ(FindColour(dc, colour::White, r).count, 0);
}

} // namespace
