#pragma once
// The real system display over a zeroed record, as the display manager sets
// it up: 337 by 337 pixels at the origin, scale 337 / 800, display index 0
// (power bit 0x01). A test writes a page's record into the page data, shows
// the page (the first draw after a code change is "PLEASE WAIT") and checks
// what is drawn: texts at their points in their colours, and pictures
// compared with the references beside the tests.
#include "EcamPageMakers.h"

#include "cockpit/BaseDisplayHead.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/SystemDisplay.h"
#include "cockpit/TextRecord.h"
#include "testsupport/PictureCheck.h"
#include "testsupport/SurfaceFixture.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/items/SystemLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace ecamtest {

namespace colour = DisplayColour;

class SdUnitFixture : public SurfaceFixture
{
public:
    static constexpr double kScale = 337.0 / 800.0;
    static constexpr std::uint8_t kPowerBit = 0x01;

protected:
    double Scale() const override { return kScale; }

    void SetUp() override
    {
        SurfaceFixture::SetUp();
        record = std::make_unique<GenericSimSharedMemory>();
        std::memset(record.get(), 0, sizeof(GenericSimSharedMemory));
        init.scale = kScale;
        init.left = 0;
        init.top = 0;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        block = &record->displayOutputs.sd;
        block->powerBits = kPowerBit;
        block->sourceAvailable = 1;
        FillPermanentData(block->permanent);
        record->frameControl.modelStepCounter = 1000;
        // The unit takes its pages from the registry when it is built.
        RegisterPages();
        sd = std::make_unique<SystemDisplay>();
        BeforeInitialise(*sd);
        sd->Initialise(init);
    }
    void TearDown() override
    {
        sd.reset();
        BaseDisplayHead::SetRecord(nullptr);
        DisplayItems::Clear();
    }
    // For the A320 types: called between the unit's construction and its
    // initialisation.
    virtual void BeforeInitialise(SystemDisplay&) {}
    // The makers the unit takes its pages and strip from.
    virtual void RegisterPages() { ecamtest::RegisterPages(); }
    // Fixed permanent data for the strip.
    virtual void FillPermanentData(SdPermanentData& p)
    {
        p.totalAirTemperature = 15.0f;
        p.outsideAirTemperature = -45.0f;
        p.grossWeight = 182340.0f;
        p.centreOfGravity = 28.5f;
        p.utcHours = 12;
        p.utcMinutes = 34;
    }
    // The library whose tests' reference pictures are compared.
    virtual const char* Library() const { return "ecam"; }

    void Frame() { sd->Draw(block); }
    // The page of the code, past its "PLEASE WAIT".
    void Show(int code)
    {
        block->pageCode = code;
        Frame();
        Frame();
    }

    // True when every pixel of the text, drawn alone on black as the surface
    // draws it, is in the picture in the text's colour.
    bool ShowsText(gdi::Point point, const char* text, gdi::ColorRef textColour, int size,
                   bool centred = false)
    {
        ExpectedPicture expected;
        BaseDisplay reference;
        Prepare(reference, expected);
        if (centred) {
            reference.DrawTextCentred(point, text, colour::Black, textColour, size);
        } else {
            reference.DrawText(point, text, colour::Black, textColour, size);
        }
        return Contains(expected, textColour);
    }
    // The same for a text drawn as a text record with its flags.
    bool ShowsTextRecord(gdi::Point point, const char* text, gdi::ColorRef textColour, std::uint16_t flags)
    {
        ExpectedPicture expected;
        BaseDisplay reference;
        Prepare(reference, expected);
        TextRecord record;
        record.x = point.x;
        record.y = point.y;
        record.text = text;
        record.background = colour::Black;
        record.textColour = textColour;
        record.flags = flags;
        reference.DrawTextRecord(record);
        return Contains(expected, textColour);
    }
    void Prepare(BaseDisplay& reference, ExpectedPicture& expected) const
    {
        reference.SetTarget(&expected.dc, nullptr);
        reference.SetScale(kScale);
        reference.FillRect({0, 0, kSize, kSize}, colour::Black);
    }
    // Every pixel of the colour in the expected picture has it in the picture.
    bool Contains(const ExpectedPicture& expected, gdi::ColorRef textColour) const
    {
        int pixels = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (expected.dc.GetPixel(x, y) != textColour) {
                    continue;
                }
                ++pixels;
                if (dc.GetPixel(x, y) != textColour) {
                    return false;
                }
            }
        }
        return pixels > 0;
    }
    // True when the area of the picture is exactly what `draw` draws on a
    // black reference surface; the area must hold something drawn.
    template <typename Draw> bool AreaMatches(const gdi::Rect& area, Draw draw)
    {
        ExpectedPicture expected;
        BaseDisplay reference;
        Prepare(reference, expected);
        DisplayInit at = init;
        at.surface = &reference;
        draw(at);
        int lit = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (dc.GetPixel(x, y) != expected.dc.GetPixel(x, y)) {
                    return false;
                }
                lit += expected.dc.GetPixel(x, y) != colour::Black;
            }
        }
        return lit > 0;
    }
    // True when every pixel that `draw` draws in the colour on a black
    // reference surface is in the picture in that colour.
    template <typename Draw> bool DrawsInPicture(gdi::ColorRef c, Draw draw)
    {
        ExpectedPicture expected;
        BaseDisplay reference;
        Prepare(reference, expected);
        DisplayInit at = init;
        at.surface = &reference;
        draw(at);
        return Contains(expected, c);
    }
    int Count(gdi::ColorRef c, const gdi::Rect& area) const { return FindColour(dc, c, area).count; }
    int CountNotBlackIn(const gdi::Rect& area) const
    {
        return (area.right - area.left) * (area.bottom - area.top) - Count(colour::Black, area);
    }
    // A box of pixels around a point.
    static gdi::Rect Around(gdi::Point p, int half)
    {
        return {p.x - half, p.y - half, p.x + half + 1, p.y + half + 1};
    }
    // Pixels of a colour along a line's ends (inclusive), a pixel to each side.
    int OnLine(gdi::ColorRef c, const SystemLine& line) const
    {
        int x1, y1, x2, y2;
        line.GetEnds(x1, y1, x2, y2);
        return Count(
            c, {std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::max(x1, x2) + 2, std::max(y1, y2) + 2});
    }
    // The middle of a line, away from the items at its ends.
    static gdi::Point Middle(const SystemLine& line)
    {
        int x1, y1, x2, y2;
        line.GetEnds(x1, y1, x2, y2);
        return {(x1 + x2) / 2, (y1 + y2) / 2};
    }

    void ExpectPicture(const char* name)
    {
        ExpectMatchesReferenceFile(bitmap, dc,
                                   std::string(ZZ_SOURCE_DIR "/displays/") + Library() + "/tests/reference/" +
                                       name + ".png",
                                   std::string(ZZ_BINARY_DIR "/test-output/display_") + Library());
    }
    // Draws the page once more and compares the picture with the first.
    void ExpectSameOnRedraw()
    {
        ExpectedPicture first;
        ASSERT_TRUE(first.dc.BitBlt(0, 0, kSize, kSize, &dc, 0, 0));
        Frame();
        EXPECT_EQ(CountDifferences(dc, first.dc, kSize, kSize), 0);
    }

    // trunc(n / 100 × 800 × scale): a percentage of the design square.
    static int Percent(double n) { return static_cast<int>(n / 100.0 * 800.0 * kScale); }

    std::unique_ptr<GenericSimSharedMemory> record;
    DisplayInit init;
    SdOutputBlock* block = nullptr;
    std::unique_ptr<SystemDisplay> sd;
};

} // namespace ecamtest
