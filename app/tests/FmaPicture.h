#pragma once
// The flight mode annunciator of a PFD drawn from a side's FMA block as the PFD places it (the
// top 15 % of the 337-pixel display), compared pixel for pixel with its committed reference
// picture in app/tests/reference (a changed picture is written into the build folder;
// ZZ_UPDATE_REFERENCES=1 makes it the reference).
#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "testsupport/PictureCheck.h"
#include "core/record/FmaBlock.h"
#include "displays/items/Fma.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

#include <gtest/gtest.h>

#include <string>

inline void ExpectFmaMatchesReference(const FmaBlock& block, const char* name)
{
    constexpr int kWidth = 337, kHeight = 64;
    constexpr double kScale = 337.0 / 800.0;
    gdi::Bitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(kWidth, kHeight));
    gdi::DeviceContext dc;
    dc.SelectObject(&picture);
    BaseDisplay surface;
    surface.SetTarget(&dc, nullptr);
    surface.SetScale(kScale);
    surface.FillRect({0, 0, kWidth, kHeight}, DisplayColour::Black);
    Fma fma;
    ItemPlacement p;
    p.width = 100, p.height = 15, p.x = 0, p.y = 2, p.scale = kScale, p.surface = &surface;
    fma.SetPlacement(p);
    fma.Update(block);
    ExpectMatchesReferenceFile(picture, dc, std::string(ZZ_SOURCE_DIR "/app/tests/reference/") + name + ".png",
                               ZZ_BINARY_DIR "/test-output/app");
}
