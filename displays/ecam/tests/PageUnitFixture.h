#pragma once
// The real system-display unit over a zeroed record, drawn offscreen at 337 x 337 pixels as the
// display manager places it, with the ELEC AC, ELEC DC, FUEL, BLEED and HYD pages and the
// permanent-data strip registered. A test writes a page's data, shows its page code and looks at
// the picture: colours inside small areas and whole reference pictures.
#include "cockpit/BaseDisplayHead.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/SystemDisplay.h"
#include "cockpit/TextRecord.h"
#include "cockpit/tests/PictureCheck.h"
#include "cockpit/tests/SurfaceFixture.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/DisplayBleed.h"
#include "displays/ecam/DisplayFuel.h"
#include "displays/ecam/DisplayHydraulics.h"
#include "displays/ecam/ElexAc.h"
#include "displays/ecam/ElexDc.h"
#include "displays/items/StandardSd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace pageunit {

namespace colour = DisplayColour;

inline std::unique_ptr<SdPage> MakePage(SdPageId page)
{
    switch (page) {
    case SdPageId::ElecAc:
        return std::make_unique<ElexAc>();
    case SdPageId::ElecDc:
        return std::make_unique<ElexDc>();
    case SdPageId::Fuel:
        return std::make_unique<DisplayFuel>();
    case SdPageId::Bleed:
        return std::make_unique<DisplayBleed>();
    case SdPageId::Hydraulics:
        return std::make_unique<DisplayHydraulics>();
    default:
        return nullptr;
    }
}

// A box of pixels around a point.
inline gdi::Rect Around(gdi::Point p, int half)
{
    return {p.x - half, p.y - half, p.x + half + 1, p.y + half + 1};
}

class PageUnit : public SurfaceFixture
{
protected:
    double Scale() const override { return 337.0 / 800.0; }

    void SetUp() override
    {
        SurfaceFixture::SetUp();
        DisplayItemMakers makers;
        makers.sdPage = MakePage;
        makers.dataStrip = DisplayItems::MakerOf<DataStripItem, StandardSd>;
        DisplayItems::Register(makers);
        record = std::make_unique<GenericSimSharedMemory>();
        std::memset(static_cast<void*>(record.get()), 0, sizeof(GenericSimSharedMemory));
        sd = std::make_unique<SystemDisplay>();
        DisplayInit init;
        init.scale = Scale();
        init.left = 0;
        init.top = 0;
        init.right = kSize;
        init.bottom = kSize;
        init.surface = &surface;
        init.record = record.get();
        sd->Initialise(init);
        SdOutputBlock& b = block();
        b.sourceAvailable = 1;
        b.powerBits = 0x01; // the SD unit keeps display index 0
        SdPermanentData& p = b.permanent;
        p.totalAirTemperature = 15.0f;
        p.outsideAirTemperature = -5.0f;
        p.grossWeight = 182000.0f;
        p.centreOfGravity = 28.5f;
        p.utcHours = 12;
        p.utcMinutes = 34;
    }
    void TearDown() override
    {
        sd.reset();
        BaseDisplayHead::SetRecord(nullptr);
        DisplayItems::Clear();
    }

    SdOutputBlock& block() { return record->displayOutputs.sd; }
    void Frame() { sd->Draw(&block()); }
    // Shows the page of the code: the first draw after a change is "PLEASE WAIT".
    void Show(int code)
    {
        if (block().pageCode != code) {
            block().pageCode = code;
            Frame();
        }
        Frame();
    }
    template <typename Page> Page& PageOf(SdPageId id) { return static_cast<Page&>(sd->GetPage(id)); }

    int Count(gdi::ColorRef c, const gdi::Rect& area) const { return FindColour(dc, c, area).count; }
    bool Has(gdi::ColorRef c, const gdi::Rect& area) const { return Count(c, area) > 0; }
    int CountNotBlackIn(const gdi::Rect& area) const
    {
        return (area.right - area.left) * (area.bottom - area.top) - Count(colour::Black, area);
    }
    bool HasAt(gdi::ColorRef c, gdi::Point p, int half = 2) const { return Has(c, Around(p, half)); }
    // Pixels of a colour along a line's ends (inclusive), a pixel to each side.
    int OnLine(gdi::ColorRef c, const SystemLine& line) const
    {
        int x1, y1, x2, y2;
        line.GetEnds(x1, y1, x2, y2);
        const gdi::Rect area{std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::max(x1, x2) + 2,
                             std::max(y1, y2) + 2};
        return Count(c, area);
    }
    // The middle of a line, away from the items at its ends.
    gdi::Point Middle(const SystemLine& line) const
    {
        int x1, y1, x2, y2;
        line.GetEnds(x1, y1, x2, y2);
        return {(x1 + x2) / 2, (y1 + y2) / 2};
    }

    // The area of a text drawn from its top point, centred on its x.
    static gdi::Rect TextArea(gdi::Point p, int halfWidth, int height = 11)
    {
        return {p.x - halfWidth, p.y, p.x + halfWidth + 1, p.y + height};
    }
    std::vector<gdi::ColorRef> Snapshot() const
    {
        std::vector<gdi::ColorRef> pixels;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                pixels.push_back(dc.GetPixel(x, y));
            }
        }
        return pixels;
    }
    int DifferencesFrom(const std::vector<gdi::ColorRef>& pixels) const
    {
        int n = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                n += dc.GetPixel(x, y) != pixels[static_cast<std::size_t>(y * kSize + x)];
            }
        }
        return n;
    }
    // Whether the area shows exactly the text the surface draws with these flags at the point.
    bool ShowsText(gdi::Point p, const char* text, gdi::ColorRef c, std::uint16_t flags,
                   const gdi::Rect& area)
    {
        std::vector<gdi::ColorRef> drawn;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                drawn.push_back(dc.GetPixel(x, y));
            }
        }
        surface.FillRect(area, colour::Black);
        TextRecord record;
        record.x = p.x;
        record.y = p.y;
        record.text = text;
        record.background = colour::Black;
        record.textColour = c;
        record.flags = flags;
        record.lineColour = colour::White;
        surface.DrawTextRecord(record);
        std::size_t i = 0;
        bool same = true;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                same = same && dc.GetPixel(x, y) == drawn[i++];
            }
        }
        return same;
    }

    // The reference picture, and a second draw of the same data gives the same picture.
    void ExpectReferenceTwice(const char* name)
    {
        ExpectReference(name);
        const std::vector<gdi::ColorRef> first = Snapshot();
        Frame();
        EXPECT_EQ(DifferencesFrom(first), 0) << name;
    }

    void ExpectReference(const char* name)
    {
        ExpectMatchesReferenceFile(
            bitmap, dc, std::string(ZZ_SOURCE_DIR "/displays/ecam/tests/reference/") + name + ".png",
            ZZ_BINARY_DIR "/test-output/ecam");
    }

    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<SystemDisplay> sd;
};

} // namespace pageunit
