#pragma once
// A moving map's drawing layer over a 337 by 337 surface at the trainer's
// scale, with the map circle of radius 150 about the picture's centre, and a
// second surface on which a test draws what it expects.
#include "cockpit/DisplayColours.h"
#include "testsupport/SurfaceFixture.h"
#include "core/MathConstants.h"
#include "displays/MapCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

class MapFixture : public SurfaceFixture
{
public:
    static constexpr double kScale = 337.0 / 800.0;
    static constexpr int kCx = 168;
    static constexpr int kCy = 168;
    static constexpr int kR = 150;

protected:
    double Scale() const override { return kScale; }

    void SetUp() override
    {
        SurfaceFixture::SetUp();
        expectedSurface.SetTarget(&expected.dc, nullptr);
        expectedSurface.SetScale(kScale);
        map = std::make_unique<MapCanvas>();
        map->SetSymbolSizes(kScale);
        map->MeasureTexts(&surface);
        map->PlaceItems(kScale, 0, 0, &surface);
        map->SetClipRect(0, 0, kSize, kSize);
        Clear();
    }

    void Frame(double latitude, double longitude, double heading, std::uint16_t range)
    {
        map->BeginFrame(&surface, kCx, kCy, kR, latitude, longitude, heading, range);
    }

    void Clear()
    {
        surface.FillRect({0, 0, kSize, kSize}, DisplayColour::Black);
        expectedSurface.FillRect({0, 0, kSize, kSize}, DisplayColour::Black);
    }

    int Differences() const { return CountDifferences(dc, expected.dc, kSize, kSize); }
    gdi::ColorRef Pixel(int x, int y) const { return dc.GetPixel(x, y); }

    // (trunc(r sin a), trunc(r cos a)) about the map centre, a in degrees.
    static gdi::Point Polar(int r, double degrees)
    {
        const double a = degrees * MathConstants::kDegToRad;
        return {kCx + static_cast<int>(r * std::sin(a)), kCy + static_cast<int>(r * std::cos(a))};
    }

    ExpectedPicture expected;
    BaseDisplay expectedSurface;
    std::unique_ptr<MapCanvas> map;
};
