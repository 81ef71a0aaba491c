#pragma once
// A surface at half scale (a 400-pixel design square, one-pixel thin pen) with
// an item box of 243 by 161 pixels at (40, 40), sized so that no percentage
// of it used by the outlines falls on a whole pixel. X, Y and S compute
// points and lengths from the layout rules, independently of the item base.
#include "testsupport/SurfaceFixture.h"

#include "cockpit/BaseDisplayItem.h"
#include "cockpit/TextRecord.h"

#include <vector>

class HalfScaleFixture : public SurfaceFixture
{
protected:
    static constexpr int L = 40, T = 40, W = 243, H = 161;

    double Scale() const override { return 0.5; }
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        Clear();
    }
    // The item box: 243 by 161 pixels at (40, 40).
    void Place(BaseDisplayItem& item) { item.SetPlacement(Placement(60.75, 40.25, 10, 10)); }
    ItemPlacement Placement(double width, double height, double x, double y)
    {
        ItemPlacement p;
        p.width = width;
        p.height = height;
        p.x = x;
        p.y = y;
        p.scale = Scale();
        p.surface = &surface;
        return p;
    }
    void Clear() { surface.FillRect({0, 0, kSize, kSize}, DisplayColour::Black); }

    static int X(double percent) { return L + static_cast<int>(percent / 100.0 * W); }
    static int Y(double percent) { return T + static_cast<int>(percent / 100.0 * H); }
    static int S(int n) { return static_cast<int>(n * 0.5 + 0.5); }

    gdi::ColorRef At(int x, int y) const { return dc.GetPixel(x, y); }
    PixelBox In(gdi::ColorRef c, const gdi::Rect& r) const { return FindColour(dc, c, r); }
    std::vector<gdi::ColorRef> Snapshot() const
    {
        std::vector<gdi::ColorRef> pixels;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                pixels.push_back(dc.GetPixel(x, y));
            }
        }
        return pixels;
    }
    // The box of a text drawn alone at a point, size 213, left-aligned.
    PixelBox TextAlone(const char* text, gdi::Point at, const gdi::Rect& window,
                       gdi::ColorRef colour = DisplayColour::White)
    {
        ExpectedPicture expected;
        BaseDisplay other;
        other.SetTarget(&expected.dc, nullptr);
        other.SetScale(Scale());
        other.FillRect({0, 0, kSize, kSize}, DisplayColour::Black);
        TextRecord record;
        record.x = at.x;
        record.y = at.y;
        record.text = text;
        record.textColour = colour;
        record.flags = TextRecord::kSize213;
        other.DrawTextRecord(record);
        return FindColour(expected.dc, colour, window);
    }
};
