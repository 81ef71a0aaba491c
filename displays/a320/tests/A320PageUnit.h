#pragma once
// The real system-display unit over a zeroed record at 337 x 337 pixels,
// initialised as the display manager initialises it, with the A320 CAB PRESS,
// COND, CRUISE, DOOR/OXY and WHEEL pages and the permanent-data strip
// registered while the fixture lives. A test writes the page data, shows a page
// code (one "PLEASE WAIT" draw, then the page) and looks at what is drawn.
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
#include "displays/a320/A320_Cond.h"
#include "displays/a320/A320_Crz.h"
#include "displays/a320/A320_Doors.h"
#include "displays/a320/A320_Press.h"
#include "displays/a320/A320_SdWheel.h"
#include "displays/items/StandardSd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace a320test {

namespace colour = DisplayColour;

inline std::unique_ptr<SdPage> MakeCabinPage(SdPageId page)
{
    switch (page) {
    case SdPageId::A320Press:
        return std::make_unique<A320_Press>();
    case SdPageId::A320Cond:
        return std::make_unique<A320_Cond>();
    case SdPageId::A320Doors:
        return std::make_unique<A320_Doors>();
    case SdPageId::A320Wheel:
        return std::make_unique<A320_SdWheel>();
    case SdPageId::A320Cruise:
        return std::make_unique<A320_Crz>();
    default:
        return nullptr;
    }
}

// The configuration-control listing that one registration of a page writes.
template <typename Page> std::string RevisionListingOf(const char* name)
{
    const std::string path = ::testing::TempDir() + name + "_revisions.txt";
    // Made before the report opens: what its members register when they are
    // made (the error report, once in a run) is not the page's registration.
    Page page;
    OpenConfigurationReport(path.c_str());
    page.RegisterRevisions();
    CloseConfigurationReport();
    std::ifstream in(path);
    std::stringstream listing;
    listing << in.rdbuf();
    return listing.str();
}

// The revision rows of a listing, in order, each as its fields joined by one
// blank: product, part number, file, version.
inline std::vector<std::string> RevisionLines(const std::string& listing)
{
    std::vector<std::string> rows;
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);) {
        if (line.find("KW-P-") == std::string::npos) {
            continue;
        }
        std::string row;
        std::istringstream fields(line);
        for (std::string field; fields >> field;) {
            if (field != "|") {
                row += (row.empty() ? "" : " ") + field;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// Page data filled with one byte throughout: 0xFF gives NaN floats and -1 codes,
// 0x7F huge floats and codes, 0x80 tiny negative floats and the lowest codes.
constexpr std::uint8_t kBadBytes[] = {0xFF, 0x7F, 0x80, 0x01};

class A320PageUnit : public SurfaceFixture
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
        std::memset(static_cast<void*>(record.get()), 0, sizeof(GenericSimSharedMemory));
        expectedSurface.SetTarget(&expected.dc, nullptr);
        expectedSurface.SetScale(kScale);

        record->frameControl.modelStepCounter = 1000;
        DisplayItemMakers makers;
        makers.sdPage = MakeCabinPage;
        makers.dataStrip = DisplayItems::MakerOf<DataStripItem, StandardSd>;
        DisplayItems::Register(makers);
        sd = std::make_unique<SystemDisplay>();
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
        p.grossWeight = 64000.0f;
        p.centreOfGravity = 27.5f;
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
    template <typename Data> Data& PageData() { return *reinterpret_cast<Data*>(block().pageData); }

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
        surface.FillRect({0, 0, kSize, kSize}, colour::Black);
        Frame();
    }

    void ExpectPicture(const char* name)
    {
        ExpectMatchesReferenceFile(
            bitmap, dc, std::string(ZZ_SOURCE_DIR "/displays/a320/tests/reference/") + name + ".png",
            ZZ_BINARY_DIR "/test-output/display_a320");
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

    int Count(gdi::ColorRef c, const gdi::Rect& area) const { return FindColour(dc, c, area).count; }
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
    bool ShowsExpected(gdi::ColorRef c)
    {
        const PixelBox box = FindColour(expected.dc, c, {0, 0, kSize, kSize});
        if (box.count == 0) {
            return false;
        }
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) {
                if ((expected.dc.GetPixel(x, y) == c) != (dc.GetPixel(x, y) == c)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Whether every pixel of a colour in the expected drawing has that colour in
    // the picture; nothing of the colour expected is no match.
    bool ContainsExpected(gdi::ColorRef c)
    {
        int pixels = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (expected.dc.GetPixel(x, y) == c) {
                    ++pixels;
                    if (dc.GetPixel(x, y) != c) {
                        return false;
                    }
                }
            }
        }
        return pixels > 0;
    }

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

    // A percentage of the design square in pixels.
    static int Percent(double p) { return static_cast<int>(p / 100.0 * 800.0 * kScale); }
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

    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<SystemDisplay> sd;
    DisplayInit init;
    ExpectedPicture expected;
    BaseDisplay expectedSurface;
};

} // namespace a320test
