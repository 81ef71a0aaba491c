// The E/WD centre column and the SD centre labels: texts at their anchors,
// units in cyan and the white dashes, by layout.
#include "testsupport/SurfaceFixture.h"

#include "displays/items/CenterDash.h"
#include "displays/items/EwdCenter.h"

#include <cmath>

namespace {

namespace colour = DisplayColour;

// Checks where the two centre items put their texts and lines, first through their anchor and dash
// getters and then by looking for white and cyan in the drawn picture. Each test places an item,
// compares its geometry with figures scaled by S, clears the picture and draws. Modes, labels and
// dash visibility are kept in the item between draws, so the order of the setter calls within a
// test is part of what it checks.
constexpr double kScale = 337.0 / 800.0;

class CentreItems : public SurfaceFixture
{
protected:
    double Scale() const override { return kScale; }
    ItemPlacement At(double w, double h, double x, double y)
    {
        ItemPlacement p;
        p.width = w, p.height = h, p.x = x, p.y = y, p.scale = kScale, p.surface = &surface;
        return p;
    }
    void Clear() { surface.FillRect({0, 0, kSize, kSize}, colour::Black); }
    static int S(int n) { return static_cast<int>(std::trunc(n * kScale + 0.5)); }
    // Pixels of a colour in the band of a text whose top centre is the point.
    int TextAt(gdi::Point p, gdi::ColorRef c, int halfWidth = 25) const
    {
        // The band is 12 rows high and starts at the anchor. A narrower half width keeps
        // neighbouring marks out of the count.
        return FindColour(dc, c, {p.x - halfWidth, p.y, p.x + halfWidth, p.y + 12}).count;
    }
    bool On(int x, int y, gdi::ColorRef c) const { return dc.GetPixel(x, y) == c; }
    // A line passes through the point or one of its vertical neighbours.
    bool Near(int x, int y, gdi::ColorRef c) const
    {
        // A sloping line's midpoint is computed in whole pixels and can miss the drawn row by one,
        // so the rows above and below count too.
        return On(x, y - 1, c) || On(x, y, c) || On(x, y + 1, c);
    }
    bool Midpoint(const DisplayLine& d, gdi::ColorRef c) const
    {
        return Near((d.x1 + d.x2) / 2, (d.y1 + d.y2) / 2, c);
    }
};

TEST_F(CentreItems, n1_layout_names_units_and_dashes_beside_n2_and_ff)
{
    EwdCenter centre;
    centre.SetPlacement(At(100, 100, 0, 0));
    // Anchors at half the width and 10, 30, 40, 48, 58 % of the height of
    // the 337-pixel box; units 30 design units lower.
    const int ys[] = {33, 101, 134, 161, 195};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(centre.GetAnchor(i).x, 168) << i;
        EXPECT_EQ(centre.GetAnchor(i).y, ys[i]) << i;
        EXPECT_EQ(centre.GetUnitsAnchor(i).y, ys[i] + S(30)) << i;
    }
    const DisplayLine& left = centre.GetDash(0);
    // In pixels the dash runs from (155, 147) to (134, 149), falling slightly outward.
    EXPECT_EQ(left.x1, 168 - S(30));
    EXPECT_EQ(left.y1, 134 + S(30));
    EXPECT_EQ(left.x2, 168 - S(80));
    EXPECT_EQ(left.y2, 134 + S(35));
    const DisplayLine& eRight = centre.GetDash(5);
    EXPECT_EQ(eRight.x1, 168 + S(30));
    EXPECT_EQ(eRight.y1, 195 + S(20));
    EXPECT_EQ(eRight.y2, 195 + S(40));

    Clear();
    centre.Draw();
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(TextAt(centre.GetAnchor(i), colour::White, 15), 0) << i;
        EXPECT_GT(TextAt(centre.GetUnitsAnchor(i), colour::Cyan), 0) << i;
    }
    // Dash 5 starts at (181, 203), inside the band searched here, so the zero also shows that it
    // is not drawn in this layout.
    EXPECT_EQ(TextAt(centre.GetAnchor(4), colour::White), 0);
    // The dashes beside N2 and FF, at their ends' mid points.
    for (int i = 0; i < 4; ++i) {
        const DisplayLine& d = centre.GetDash(i);
        EXPECT_TRUE(Midpoint(d, colour::White)) << i;
    }
}

TEST_F(CentreItems, epr_layout_has_no_dashes_and_the_a320_variant_adds_n2)
{
    EwdCenter centre;
    // The mode changes what stands at the same anchors: EPR without a unit at the first, and
    // nothing at the third, where the other layout has N2.
    centre.SetEprMode();
    centre.SetPlacement(At(100, 100, 0, 0));
    Clear();
    centre.Draw();
    EXPECT_GT(TextAt(centre.GetAnchor(0), colour::White), 0); // EPR
    EXPECT_EQ(TextAt(centre.GetUnitsAnchor(0), colour::Cyan), 0);
    EXPECT_GT(TextAt(centre.GetAnchor(1), colour::White), 0); // EGT
    EXPECT_GT(TextAt(centre.GetUnitsAnchor(1), colour::Cyan), 0);
    EXPECT_EQ(TextAt(centre.GetAnchor(2), colour::White), 0); // no N2
    EXPECT_GT(TextAt(centre.GetAnchor(3), colour::White), 0); // N1
    EXPECT_GT(TextAt(centre.GetUnitsAnchor(3), colour::Cyan), 0);
    // White only in the text bands: no dash.
    for (int i = 0; i < 6; ++i) {
        const DisplayLine& d = centre.GetDash(i);
        // The outer end is tested because the text bands do not reach it: dash 0 ends at x 134,
        // while the band around 168 starts at 143.
        EXPECT_FALSE(On(d.x2, d.y2, colour::White)) << i;
    }

    Clear();
    centre.DrawA320();
    // N2 comes back at the fifth anchor, with dashes 4 and 5 beside it. Dash 0, from the other
    // layout, must stay away.
    EXPECT_GT(TextAt(centre.GetAnchor(4), colour::White), 0);
    EXPECT_GT(TextAt(centre.GetUnitsAnchor(4), colour::Cyan), 0);
    for (int i = 4; i < 6; ++i) {
        const DisplayLine& d = centre.GetDash(i);
        EXPECT_TRUE(Midpoint(d, colour::White)) << i;
    }
    EXPECT_FALSE(On(centre.GetDash(0).x2, centre.GetDash(0).y2, colour::White));
}

TEST_F(CentreItems, centre_dash_defaults_labels_and_single_label)
{
    CenterDash dash;
    dash.SetPlacement(At(40, 10, 30, 20)); // 134 x 33 pixels at (101, 67)
    const gdi::Rect r = dash.GetRect();
    // The middle is (168, 83), so the left dash runs from x 134 out to the box edge at 101.
    const int cx = r.left + (r.right - r.left) / 2;
    const int cy = r.top + (r.bottom - r.top) / 2;
    EXPECT_EQ(dash.GetDash(0).x1, cx - S(80));
    EXPECT_EQ(dash.GetDash(0).x2, r.left);
    EXPECT_EQ(dash.GetDash(1).x2, r.right);
    EXPECT_EQ(dash.GetDash(1).y1, cy);

    Clear();
    dash.Draw();
    EXPECT_STREQ(dash.GetName(), "NOT SET");
    EXPECT_STREQ(dash.GetUnits(), "UNKNOWN");
    EXPECT_GT(TextAt(dash.GetNameAnchor(), colour::White, 30), 0);
    EXPECT_GT(TextAt(dash.GetUnitsAnchor(), colour::Cyan, 30), 0);

    dash.SetLabels("ABCDEFGHIJKL", "PSI");
    // Names are cut to nine characters; the twelve given lose their last three.
    EXPECT_STREQ(dash.GetName(), "ABCDEFGHI");

    // Hidden first on purpose: the dashes are expected in the next picture, so setting a single
    // label has to bring them back.
    dash.HideDashes();
    dash.SetSingleLabel("OIL");
    Clear();
    dash.Draw();
    EXPECT_GT(TextAt(dash.GetSingleAnchor(), colour::White), 0);
    // A single label has no unit, so "PSI" from the labels before must not show.
    EXPECT_EQ(Find(colour::Cyan).count, 0);
    EXPECT_TRUE(On(r.left + 2, cy, colour::White));
    EXPECT_TRUE(On(r.right - 2, cy, colour::White));

    // Called after the label this time, so the dashes stay hidden.
    dash.HideDashes();
    Clear();
    dash.Draw();
    EXPECT_FALSE(On(r.left + 2, cy, colour::White));
    EXPECT_FALSE(On(r.right - 2, cy, colour::White));
}

TEST_F(CentreItems, extended_dashes_slope_down_outward)
{
    CenterDash dash;
    dash.SetPlacement(At(40, 10, 30, 20));
    // Copies, because ExtendDashes moves the item's own lines and the old ends are needed for
    // comparison.
    const DisplayLine left = dash.GetDash(0);
    const DisplayLine right = dash.GetDash(1);
    dash.HideDashes();
    dash.ExtendDashes();
    // Extending also shows the dashes again after HideDashes.
    EXPECT_TRUE(dash.AreDashesShown());
    EXPECT_EQ(dash.GetDash(0).x1, left.x1 + S(15));
    EXPECT_EQ(dash.GetDash(0).y1, left.y1 + S(10));
    EXPECT_EQ(dash.GetDash(0).x2, left.x2 + S(20));
    // The outer end drops S(20) = 8 pixels and the inner one S(10) = 4, which gives the slope.
    EXPECT_EQ(dash.GetDash(0).y2, left.y2 + S(20));
    EXPECT_EQ(dash.GetDash(1).x1, right.x1 - S(15));
    EXPECT_EQ(dash.GetDash(1).x2, right.x2 - S(20));
    EXPECT_EQ(dash.GetDash(1).y2, right.y2 + S(20));
}

} // namespace
