#pragma once
// A drawing surface over a 337 by 337 display picture, for the pixel tests.
#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

#include <gtest/gtest.h>

#include <algorithm>

// Pixels of one colour: their count and bounding box (inclusive).
struct PixelBox
{
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;
    int count = 0;
};

inline PixelBox FindColour(const gdi::DeviceContext& dc, gdi::ColorRef colour, const gdi::Rect& area)
{
    PixelBox box;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (dc.GetPixel(x, y) == colour) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
                ++box.count;
            }
        }
    }
    return box;
}

// Number of pixels where two contexts' pictures differ.
inline int CountDifferences(const gdi::DeviceContext& a, const gdi::DeviceContext& b, int width, int height)
{
    int differences = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            differences += a.GetPixel(x, y) != b.GetPixel(x, y);
        }
    }
    return differences;
}

class SurfaceFixture : public ::testing::Test
{
public:
    static constexpr int kSize = 337;

protected:
    void SetUp() override
    {
        ASSERT_TRUE(bitmap.CreateBitmap(kSize, kSize));
        dc.SelectObject(&bitmap);
        surface.SetTarget(&dc, nullptr);
        surface.SetScale(Scale());
    }

    virtual double Scale() const { return 1.0; }

    PixelBox Find(gdi::ColorRef colour) const { return FindColour(dc, colour, {0, 0, kSize, kSize}); }
    int CountNotBlack() const { return kSize * kSize - Find(DisplayColour::Black).count; }

    gdi::Bitmap bitmap;
    gdi::DeviceContext dc;
    BaseDisplay surface;
};

// A second picture drawn by hand, to compare a surface operation with the
// device-context calls it should amount to.
struct ExpectedPicture
{
    ExpectedPicture()
    {
        bitmap.CreateBitmap(SurfaceFixture::kSize, SurfaceFixture::kSize);
        dc.SelectObject(&bitmap);
    }
    gdi::Bitmap bitmap;
    gdi::DeviceContext dc;
};
