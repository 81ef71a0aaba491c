#pragma once
// The SD unit fixture, powered and with data only once a page is shown, with
// an expected surface to draw what a page should draw. A test writes the page
// data, shows a page code (one "PLEASE WAIT" draw, then the page) and looks at
// what is drawn.
#include "EcamPageMakers.h"
#include "ExpectedPixels.h"
#include "RevisionListing.h"
#include "SdUnitFixture.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SystemDisplay.h"
#include "cockpit/TextRecord.h"
#include "testsupport/AllocationCounter.h"
#include "testsupport/PictureCheck.h"
#include "testsupport/SurfaceFixture.h"
#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/DisplayCabPressure.h"
#include "displays/ecam/DisplayCond.h"
#include "displays/ecam/DisplayDoors.h"
#include "displays/ecam/DisplayFltCtls.h"
#include "displays/ecam/DisplayWheels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Page data filled with one byte throughout: 0xFF gives NaN floats and -1 codes,
// 0x7F huge floats and codes, 0x80 tiny negative floats and the lowest codes.
constexpr std::uint8_t kBadBytes[] = {0xFF, 0x7F, 0x80, 0x01};

class ScriptedSystemDisplay : public ecamtest::SdUnitFixture
{
public:
    static constexpr std::uint8_t kSdPowerBit = kPowerBit; // the unit keeps display index 0

protected:
    void SetUp() override
    {
        SdUnitFixture::SetUp();
        // Powered and with data only once a page is shown.
        block->powerBits = 0;
        block->sourceAvailable = 0;
        expectedSurface.SetTarget(&expected.dc, nullptr);
        expectedSurface.SetScale(kScale);
    }
    void FillPermanentData(SdPermanentData& p) override
    {
        SdUnitFixture::FillPermanentData(p);
        p.grossWeight = 182000.0f;
        p.utcHours = 14;
        p.utcMinutes = 35;
    }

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
        surface.FillRect({0, 0, kSize, kSize}, DisplayColour::Black);
        Frame();
    }

    PixelBox FindIn(gdi::ColorRef colour, const gdi::Rect& area) const
    {
        return FindColour(dc, colour, area);
    }

    // Starts a drawing on the black expected surface.
    BaseDisplay& Expect()
    {
        expectedSurface.FillRect({0, 0, kSize, kSize}, DisplayColour::Black);
        return expectedSurface;
    }

    // Whether the picture holds the expected drawing's pixels of a colour exactly,
    // over the box of those pixels: no pixel of the colour missing or extra.
    bool ShowsExpected(gdi::ColorRef colour) { return ShowsExpectedPixels(expected.dc, dc, colour, kSize); }

    // Whether a text record drawn alone matches the picture over the text's box.
    bool ShowsText(const TextRecord& record)
    {
        Expect().DrawTextRecord(record);
        return ShowsExpected(record.textColour);
    }

    bool ShowsText(int x, int y, const char* text, gdi::ColorRef colour, std::uint16_t flags)
    {
        TextRecord record;
        record.x = x;
        record.y = y;
        record.text = text;
        record.background = DisplayColour::Black;
        record.textColour = colour;
        record.flags = flags;
        record.lineColour = colour;
        return ShowsText(record);
    }

    // n design units at the scale, as the items turn them into pixels.
    static int Units(int n) { return static_cast<int>(n * kScale + 0.5); }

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
