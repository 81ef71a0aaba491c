// The N2, N3 and fuel-used values: when each shows, and the grey background
// of a spool at or below its low limit.
#include "testsupport/SurfaceFixture.h"
#include "displays/items/DisplayFuelUsed.h"
#include "displays/items/DisplayN2.h"
#include "displays/items/DisplayN3.h"

#include <cmath>

namespace {

namespace colour = DisplayColour;

// Draws the N2, N3 and fuel-used items on a black offscreen surface and judges them mainly by the
// colours found in given areas. Each test places an item, takes its boxes and points from the
// item's own getters, then runs a table of values and statuses, clearing the surface before each
// row so that nothing of the previous row is counted. Digits gives the colour expected for a
// status, and separate search areas keep digits, name and unit apart. One test compares two
// pictures pixel by pixel, to show that renaming an item changes its name and nothing else.
constexpr double kScale = 337.0 / 800.0;

int S(int n)
{
    return static_cast<int>(std::trunc(n * kScale + 0.5));
}

class SpoolValues : public SurfaceFixture
{
protected:
    double Scale() const override { return kScale; }
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        // The ground must be black before the first draw, because a count of non-black pixels is
        // read as the item having drawn something.
        Clear();
    }
    ItemPlacement At(double x, double y)
    {
        ItemPlacement p;
        p.width = 10, p.height = 10, p.x = x, p.y = y, p.scale = kScale, p.surface = &surface;
        return p;
    }
    void Clear() { surface.FillRect({0, 0, kSize, kSize}, colour::Black); }
    // The colour of a status's digits.
    static gdi::ColorRef Digits(int status)
    {
        return status == 2 ? colour::Amber : status == 3 ? colour::Red : colour::Green;
    }
};

struct Case
{
    float value;
    int status;
    bool drawn;
    bool grey;
};

TEST_F(SpoolValues, n2_from_2_percent_on_grey_up_to_36)
{
    DisplayN2 n2;
    n2.SetPlacement(At(20, 43));
    const gdi::Rect r = n2.GetRect();
    const gdi::Rect box = n2.GetBackgroundBox();
    EXPECT_EQ(box.left, r.left);
    EXPECT_EQ(box.right, r.right);
    EXPECT_EQ(box.top, r.top);
    EXPECT_EQ(box.bottom, r.top + S(35));
    // Both limits are inclusive: 2.0 is drawn and 36.0 is still grey, while 1.9 draws nothing and
    // 36.1 loses the grey. Status 1 and a NaN draw nothing at all, not even the background.
    const Case cases[] = {
        {1.9f, 0, false, false}, {2.0f, 0, true, true},    {36.0f, 0, true, true},
        {36.1f, 0, true, false}, {95.2f, 0, true, false},  {20.0f, 3, true, true},
        {60.0f, 2, true, false}, {20.0f, 1, false, false}, {std::nanf(""), 0, false, false}};
    for (const Case& c : cases) {
        Clear();
        n2.Draw(c.value, c.status);
        if (!c.drawn) {
            EXPECT_EQ(CountNotBlack(), 0) << c.value << " " << c.status;
            continue;
        }
        const PixelBox grey = Find(colour::Grey);
        EXPECT_EQ(grey.count > 0, c.grey) << c.value;
        if (c.grey) {
            EXPECT_EQ(grey.left, box.left) << c.value;
            EXPECT_EQ(grey.top, box.top) << c.value;
            // The right and bottom edges of the box lie just outside it, while the bounds of the
            // found pixels are inclusive, hence the minus one.
            EXPECT_EQ(grey.right, box.right - 1) << c.value;
            EXPECT_EQ(grey.bottom, box.bottom - 1) << c.value;
        }
        EXPECT_GT(FindColour(dc, Digits(c.status), box).count, 0) << c.value;
    }
}

TEST_F(SpoolValues, a320_n2_on_grey_up_to_58_4)
{
    DisplayN2 n2;
    n2.SetPlacement(At(20, 43));
    const gdi::Rect box = n2.GetBackgroundBox();
    // Unlike with Draw, 1.0 is still shown here. 58.4f is stored slightly above 58.4, so comparing
    // it with a limit held as the double 58.4 would lose the grey in the first row.
    const Case cases[] = {
        {58.4f, 0, true, true}, {58.5f, 0, true, false}, {1.0f, 0, true, true}, {40.0f, 4, false, false}};
    for (const Case& c : cases) {
        Clear();
        n2.DrawA320(c.value, c.status);
        if (!c.drawn) {
            EXPECT_EQ(CountNotBlack(), 0) << c.value;
            continue;
        }
        EXPECT_EQ(Find(colour::Grey).count > 0, c.grey) << c.value;
        EXPECT_GT(FindColour(dc, colour::Green, box).count, 0) << c.value;
    }
    Clear();
    // 40 lies below the grey limit, yet status 1 brings the amber text without a background.
    n2.DrawA320(40.0f, 1); // "XX"
    EXPECT_GT(FindColour(dc, colour::Amber, box).count, 0);
    EXPECT_EQ(Find(colour::Grey).count, 0);
}

TEST_F(SpoolValues, n3_always_shows_its_name_and_unit)
{
    DisplayN3 n3;
    n3.SetPlacement(At(3, 48));
    const gdi::Point v = n3.GetValuePoint();
    const gdi::Rect box = n3.GetBackgroundBox();
    EXPECT_EQ(box.left, v.x - S(20));
    // At this scale the box runs from the value point 8 pixels left, 13 right, 2 up and 15 down.
    EXPECT_EQ(box.right, v.x - S(20) + S(50));
    EXPECT_EQ(box.top, v.y - S(5));
    EXPECT_EQ(box.bottom, v.y - S(5) + S(40));
    const int h = surface.GetTextHeight(213, "N3");
    const gdi::Point name = n3.GetLabelPoint();
    const gdi::Point unit = n3.GetUnitPoint();
    const gdi::Rect nameArea{name.x - 10, name.y, name.x + 10, name.y + h};
    const gdi::Rect unitArea{unit.x - 8, unit.y, unit.x + 8, unit.y + h};
    // The rows below 2 lose digits and background, but must still pass the name and unit checks in
    // the loop.
    const Case cases[] = {{1.9f, 0, false, false}, {0.0f, 0, false, false}, {2.0f, 0, true, true},
                          {36.0f, 0, true, true},  {36.1f, 0, true, false}, {30.0f, 2, true, true}};
    for (const Case& c : cases) {
        Clear();
        n3.Draw(c.value, c.status);
        EXPECT_GT(FindColour(dc, colour::White, nameArea).count, 0) << c.value;
        EXPECT_GT(FindColour(dc, colour::Cyan, unitArea).count, 0) << c.value;
        EXPECT_EQ(FindColour(dc, Digits(c.status), box).count > 0, c.drawn) << c.value;
        EXPECT_EQ(Find(colour::Grey).count > 0, c.grey) << c.value;
    }
    Clear();
    n3.Draw(50.0f, 1);
    EXPECT_GT(FindColour(dc, colour::Amber, box).count, 0); // "XX"
    EXPECT_EQ(FindColour(dc, colour::Green, box).count, 0);

    // The PW4000's N2 is the same item under another name.
    Clear();
    n3.Draw(80.0f, 0);
    // Declared before the context that selects it, so that the context is destroyed first.
    gdi::Bitmap n3Bitmap;
    ASSERT_TRUE(n3Bitmap.CreateBitmap(kSize, kSize));
    gdi::DeviceContext n3Picture;
    n3Picture.SelectObject(&n3Bitmap);
    // The copy has to be taken before Clear, since the second drawing reuses the same surface.
    n3Picture.BitBlt(0, 0, kSize, kSize, &dc, 0, 0);
    Clear();
    n3.DrawLabelled(80.0f, 0, "N2");
    int differences = 0;
    int outsideName = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (dc.GetPixel(x, y) != n3Picture.GetPixel(x, y)) {
                ++differences;
                outsideName +=
                    !(x >= nameArea.left && x < nameArea.right && y >= nameArea.top && y < nameArea.bottom);
            }
        }
    }
    // Without this check the next one would also pass if the given name were ignored and both
    // pictures came out equal.
    EXPECT_GT(differences, 0);
    EXPECT_EQ(outsideName, 0);
}

TEST_F(SpoolValues, fuel_used_shows_whatever_its_value)
{
    DisplayFuelUsed used;
    used.SetPlacement(At(40, 40));
    const gdi::Point v = used.GetValuePoint();
    EXPECT_EQ(v.y, used.GetRect().top);
    const gdi::Rect area{v.x - 30, v.y, v.x + 30, v.y + 15};
    // Zero is drawn like a large value, so no lower limit applies. Digits gives green for status
    // 1, so the last row asks that no green stands in the area.
    const Case cases[] = {{0.0f, 0, true, false},
                          {1250.0f, 0, true, false},
                          {1250.0f, 2, true, false},
                          {1250.0f, 1, false, false}};
    for (const Case& c : cases) {
        Clear();
        used.Draw(c.value, c.status);
        EXPECT_EQ(FindColour(dc, Digits(c.status), area).count > 0, c.drawn) << c.value << " " << c.status;
        EXPECT_EQ(Find(colour::Grey).count, 0);
    }
}

} // namespace
