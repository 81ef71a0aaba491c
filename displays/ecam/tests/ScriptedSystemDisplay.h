#pragma once
// The real system-display unit over a zeroed record at 337 x 337 pixels,
// initialised as the display manager initialises it, with the real pages and
// strip registered while the fixture lives. A test writes the page data, shows a
// page code (one "PLEASE WAIT" draw, then the page) and looks at what is
// drawn.
#include "EcamPageMakers.h"
#include "ExpectedPixels.h"
#include "RevisionListing.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SystemDisplay.h"
#include "cockpit/TextRecord.h"
#include "cockpit/tests/AllocationCounter.h"
#include "cockpit/tests/PictureCheck.h"
#include "cockpit/tests/SurfaceFixture.h"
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

class ScriptedSystemDisplay : public SurfaceFixture
{
public:
    static constexpr double kScale = 337.0 / 800.0;
    static constexpr std::uint8_t kSdPowerBit = 0x01; // the unit keeps display index 0

protected:
    double Scale() const override { return kScale; }

    void SetUp() override
    {
        SurfaceFixture::SetUp();
        record = std::make_unique<GenericSimSharedMemory>();
        std::memset(record.get(), 0, sizeof(GenericSimSharedMemory));
        expectedSurface.SetTarget(&expected.dc, nullptr);
        expectedSurface.SetScale(kScale);

        record->frameControl.modelStepCounter = 1000;
        // The unit takes its pages from the registry when it is built.
        ecamtest::RegisterPages();
        sd = std::make_unique<SystemDisplay>();
        DisplayInit init;
        init.scale = kScale;
        init.left = 0;
        init.top = 0;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        sd->Initialise(init);

        SdPermanentData& p = block().permanent;
        p.totalAirTemperature = 15.0f;
        p.outsideAirTemperature = -45.0f;
        p.grossWeight = 182000.0f;
        p.centreOfGravity = 28.5f;
        p.utcHours = 14;
        p.utcMinutes = 35;
    }

    void TearDown() override
    {
        sd.reset();
        BaseDisplayHead::SetRecord(nullptr);
        DisplayItems::Clear();
    }

    SdOutputBlock& block() { return record->displayOutputs.sd; }

    void Frame() { sd->Draw(&block()); }

    // Powered, with data, the page code set; one draw of "PLEASE WAIT", then the page.
    void Show(int code)
    {
        block().powerBits = kSdPowerBit;
        block().sourceAvailable = 1;
        block().pageCode = code;
        Frame();
        Frame();
    }

    // The page drawn once more, the screen cleared first.
    void Redraw()
    {
        surface.FillRect({0, 0, kSize, kSize}, DisplayColour::Black);
        Frame();
    }

    void ExpectPicture(const char* name)
    {
        ExpectMatchesReferenceFile(
            bitmap, dc, std::string(ZZ_SOURCE_DIR "/displays/ecam/tests/reference/") + name + ".png",
            ZZ_BINARY_DIR "/test-output/display_ecam");
    }

    // Pixels of a colour in an area.
    int Count(gdi::ColorRef colour, const gdi::Rect& area) const
    {
        return FindColour(dc, colour, area).count;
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
    // A percentage of the design square in pixels.
    static int Percent(double p) { return static_cast<int>(p / 100.0 * 800.0 * kScale); }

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

    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<SystemDisplay> sd;
    ExpectedPicture expected;
    BaseDisplay expectedSurface;
};
