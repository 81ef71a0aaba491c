#pragma once
// The A320 page fixture for the cabin pages (CAB PRESS, COND, CRUISE,
// DOOR/OXY and WHEEL), with their own permanent data, the unit powered only
// when a page is shown, and an expected surface to draw what a page should
// draw. A test writes the page data, shows a page code (one "PLEASE WAIT"
// draw, then the page) and looks at what is drawn.
#include "displays/a320/tests/A320PageFixture.h"
#include "displays/ecam/tests/ExpectedPixels.h"
#include "displays/ecam/tests/RevisionListing.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "cockpit/tests/AllocationCounter.h"
#include "cockpit/tests/PictureCheck.h"
#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/a320/A320_Cond.h"
#include "displays/a320/A320_Crz.h"
#include "displays/a320/A320_Doors.h"
#include "displays/a320/A320_Press.h"
#include "displays/a320/A320_SdWheel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace a320test {

namespace colour = DisplayColour;

class A320PageUnit : public A320PageFixture
{
public:
    static constexpr std::uint8_t kSdPowerBit = kPowerBit; // the unit keeps display index 0

protected:
    void SetUp() override
    {
        A320PageFixture::SetUp();
        // Powered and with data only once a page is shown.
        block->powerBits = 0;
        block->sourceAvailable = 0;
        expectedSurface.SetTarget(&expected.dc, nullptr);
        expectedSurface.SetScale(kScale);
    }
    void FillPermanentData(SdPermanentData& p) override
    {
        p.totalAirTemperature = 15.0f;
        p.outsideAirTemperature = -45.0f;
        p.grossWeight = 64000.0f;
        p.centreOfGravity = 27.5f;
        p.utcHours = 14;
        p.utcMinutes = 35;
    }

    template <typename Data> Data& PageData() { return *reinterpret_cast<Data*>(block->pageData); }

    // Powered, with data, the page code set; one draw of "PLEASE WAIT", then the page.
    void Show(int code)
    {
        block->powerBits = kSdPowerBit;
        block->sourceAvailable = 1;
        block->pageCode = code;
        Frame();
        Frame();
    }

    // The page drawn once more, the screen cleared first.
    void Redraw()
    {
        surface.FillRect({0, 0, kSize, kSize}, colour::Black);
        Frame();
    }

    // The picture, and a second draw of the same data gives the same picture.
    void ExpectPictureTwice(const char* name)
    {
        ExpectPicture(name);
        ExpectedPicture first;
        ASSERT_TRUE(first.dc.BitBlt(0, 0, kSize, kSize, &dc, 0, 0));
        Redraw();
        EXPECT_EQ(CountDifferences(dc, first.dc, kSize, kSize), 0) << name;
    }

    PixelBox FindIn(gdi::ColorRef c, const gdi::Rect& area) const { return FindColour(dc, c, area); }

    // Starts a drawing on the black expected surface.
    BaseDisplay& Expect()
    {
        expectedSurface.FillRect({0, 0, kSize, kSize}, colour::Black);
        return expectedSurface;
    }

    // Whether the picture holds the expected drawing's pixels of a colour
    // exactly, over the box of those pixels: no pixel of the colour missing or
    // extra. Nothing of the colour expected is no match.
    bool ShowsExpected(gdi::ColorRef c) { return ShowsExpectedPixels(expected.dc, dc, c, kSize); }

    // Whether every pixel of a colour in the expected drawing has that colour in
    // the picture; nothing of the colour expected is no match.
    bool ContainsExpected(gdi::ColorRef c) { return Contains(expected, c); }

    // Whether a text record drawn alone matches the picture over the text's box.
    bool ShowsText(int x, int y, const char* text, gdi::ColorRef c, std::uint16_t flags)
    {
        TextRecord r;
        r.x = x;
        r.y = y;
        r.text = text;
        r.background = colour::Black;
        r.textColour = c;
        r.flags = flags;
        r.lineColour = c;
        Expect().DrawTextRecord(r);
        return ShowsExpected(c);
    }
    bool ShowsText(gdi::Point p, const char* text, gdi::ColorRef c, std::uint16_t flags)
    {
        return ShowsText(p.x, p.y, text, c, flags);
    }

    // n design units at the scale, truncated.
    static int Units(double n) { return static_cast<int>(n * kScale); }

    // An item placed as a page places it, drawing on the expected surface.
    void PlaceExpected(BaseDisplayItem& item, double x, double y, double width, double height)
    {
        ItemPlacement p;
        p.width = width;
        p.height = height;
        p.x = x;
        p.y = y;
        p.scale = kScale;
        p.surface = &expectedSurface;
        item.SetPlacement(p);
    }

    ExpectedPicture expected;
    BaseDisplay expectedSurface;
};

} // namespace a320test
