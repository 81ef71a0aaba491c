#pragma once
// A 337 by 337 surface at the trainer's scale for the item tests, with a
// second surface of the same size on which a test draws, with the surface's
// primitives, what it expects an item to draw.
#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/ItemPlacement.h"
#include "testsupport/SurfaceFixture.h"

#include <gtest/gtest.h>

class ItemFixture : public SurfaceFixture
{
public:
    static constexpr double kScale = 337.0 / 800.0;

protected:
    double Scale() const override { return kScale; }

    void SetUp() override
    {
        SurfaceFixture::SetUp();
        expectedSurface.SetTarget(&expected.dc, nullptr);
        expectedSurface.SetScale(kScale);
        Clear();
    }

    ItemPlacement At(double width, double height, double x, double y, double scale = kScale)
    {
        ItemPlacement p;
        p.width = width;
        p.height = height;
        p.x = x;
        p.y = y;
        p.scale = scale;
        p.surface = &surface;
        return p;
    }

    void Clear()
    {
        surface.FillRect({0, 0, kSize, kSize}, DisplayColour::Black);
        expectedSurface.FillRect({0, 0, kSize, kSize}, DisplayColour::Black);
    }

    // Pixels where the item's picture and the expected one differ.
    int Differences() const { return CountDifferences(dc, expected.dc, kSize, kSize); }
    // The same within an area of the pictures.
    int DifferencesIn(const gdi::Rect& area) const
    {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                n += dc.GetPixel(x, y) != expected.dc.GetPixel(x, y);
            }
        }
        return n;
    }
    gdi::ColorRef Pixel(int x, int y) const { return dc.GetPixel(x, y); }
    PixelBox FindIn(gdi::ColorRef colour, const gdi::Rect& area) const
    {
        return FindColour(dc, colour, area);
    }

    // trunc(n / 100 × 800 × scale): a percentage of the design square.
    static int Percent(double n, double scale = kScale)
    {
        return static_cast<int>(n / 100.0 * 800.0 * scale);
    }

    ExpectedPicture expected;
    BaseDisplay expectedSurface;
};
