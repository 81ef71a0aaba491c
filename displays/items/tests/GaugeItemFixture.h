#pragma once
// The item tests' surface at the trainer's scale, with placements in percent
// of the design square and helpers that compute pixels from the placement.
#include "testsupport/SurfaceFixture.h"

#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"

#include <cmath>
#include <numbers>

class GaugeItemFixture : public SurfaceFixture
{
protected:
    static constexpr double kTrainerScale = 0.42125;

    double Scale() const override { return kTrainerScale; }

    ItemPlacement Placement(double width, double height, double x, double y, double scale = kTrainerScale)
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

    // Percent of the design square to pixels, truncated.
    static int Pixels(double percent, double scale = kTrainerScale)
    {
        return static_cast<int>(std::trunc(percent / 100.0 * 800.0 * scale));
    }

    void Clear(gdi::ColorRef colour = DisplayColour::Black)
    {
        surface.FillRect({0, 0, kSize, kSize}, colour);
    }

    gdi::ColorRef At(int x, int y) const { return dc.GetPixel(x, y); }
    gdi::ColorRef At(gdi::Point p) const { return dc.GetPixel(p.x, p.y); }

    // Pixels of the colour in the rectangle (right and bottom excluded).
    int Count(gdi::ColorRef colour, const gdi::Rect& area) const
    {
        return FindColour(dc, colour, area).count;
    }

    // Whether the colour is at the point or one of its eight neighbours (a
    // thin line's pixels may lie half a pixel off its ideal course).
    bool Near(gdi::Point p, gdi::ColorRef colour) const
    {
        return Count(colour, {p.x - 1, p.y - 1, p.x + 2, p.y + 2}) > 0;
    }

    // The point at scale angle a (degrees from straight down, counter-clockwise
    // on the screen) and radius r from a centre, truncated.
    static gdi::Point ScaleAngleFrom(gdi::Point centre, double a, double r)
    {
        const double rad = a * std::numbers::pi / 180.0;
        return {centre.x + static_cast<int>(std::trunc(r * std::sin(rad))),
                centre.y + static_cast<int>(std::trunc(r * std::cos(rad)))};
    }

    // The point a fraction of the way along a line.
    static gdi::Point Along(const DisplayLine& line, double f)
    {
        return {static_cast<int>(std::lround(line.x1 + f * (line.x2 - line.x1))),
                static_cast<int>(std::lround(line.y1 + f * (line.y2 - line.y1)))};
    }
};
