#pragma once
// The SD unit fixture for the ELEC AC, ELEC DC, FUEL, BLEED and HYD page tests, with their own
// permanent data. A test writes a page's data, shows its page code and looks at the picture:
// colours inside small areas and whole reference pictures.
#include "SdUnitFixture.h"

#include "cockpit/TextRecord.h"
#include "testsupport/PictureCheck.h"
#include "displays/ecam/DisplayBleed.h"
#include "displays/ecam/DisplayFuel.h"
#include "displays/ecam/DisplayHydraulics.h"
#include "displays/ecam/ElexAc.h"
#include "displays/ecam/ElexDc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace pageunit {

namespace colour = DisplayColour;

using ecamtest::MakePage;

class PageUnit : public ecamtest::SdUnitFixture
{
protected:
    void FillPermanentData(SdPermanentData& p) override
    {
        SdUnitFixture::FillPermanentData(p);
        p.outsideAirTemperature = -5.0f;
        p.grossWeight = 182000.0f;
    }

    // Shows the page of the code: the first draw after a change is "PLEASE WAIT".
    void Show(int code)
    {
        if (block->pageCode != code) {
            block->pageCode = code;
            Frame();
        }
        Frame();
    }
    template <typename Page> Page& PageOf(SdPageId id) { return static_cast<Page&>(sd->GetPage(id)); }

    bool Has(gdi::ColorRef c, const gdi::Rect& area) const { return Count(c, area) > 0; }
    bool HasAt(gdi::ColorRef c, gdi::Point p, int half = 2) const { return Has(c, Around(p, half)); }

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
};

} // namespace pageunit
