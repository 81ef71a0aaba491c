#pragma once
// The real system display over a zeroed record, as the display manager sets it up: 337 by 337
// pixels at the origin, scale 337 / 800, display index 0 (power bit 0x01), with the trainer's
// registration of every page and item. A test writes a page's record into
// the page data, shows its page code (the first draw after a change is "PLEASE WAIT") and checks
// what is drawn: texts at their points in their colours, and pictures compared with the
// references beside the tests.
#include "displays/ecam/tests/SdUnitFixture.h"

#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"
#include "testsupport/PictureCheck.h"
#include "displays/DisplayItemsRegistration.h"
#include "displays/a320/A320_SdBleed.h"
#include "displays/a320/CA320SdEng.h"
#include "displays/a320/Elex.h"
#include "displays/a320/Fuel.h"
#include "displays/a320/Hyd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace a320test {

namespace colour = DisplayColour;

// Page data filled with one byte throughout: 0xFF gives NaN floats and -1 codes, 0x7F huge
// floats and codes, 0x80 tiny negative floats and the lowest codes.
constexpr std::uint8_t kBadBytes[] = {0xFF, 0x7F, 0x80, 0x01};

class A320PageFixture : public ecamtest::SdUnitFixture
{
protected:
    void RegisterPages() override { RegisterDisplayItems(); }
    void FillPermanentData(SdPermanentData& p) override
    {
        SdUnitFixture::FillPermanentData(p);
        p.grossWeight = 62340.0f;
    }
    const char* Library() const override { return "a320"; }

    // The page of the code, past its "PLEASE WAIT".
    void Show(int code)
    {
        if (block->pageCode != code) {
            block->pageCode = code;
            Frame();
        }
        Frame();
    }
    template <typename Page> Page& PageOf(SdPageId id) { return static_cast<Page&>(sd->GetPage(id)); }
    std::uint8_t* PageBytes() { return reinterpret_cast<std::uint8_t*>(&block->pageData); }

    // True when every pixel of the text, drawn alone on black as a text record with its flags,
    // is in the picture in the text's colour.
    bool ShowsText(gdi::Point point, const char* text, gdi::ColorRef textColour, std::uint16_t flags,
                   gdi::ColorRef background = colour::Black)
    {
        ExpectedPicture expected;
        BaseDisplay reference;
        Prepare(reference, expected);
        TextRecord r;
        r.x = point.x;
        r.y = point.y;
        r.text = text;
        r.background = background;
        r.textColour = textColour;
        r.flags = flags;
        r.lineColour = textColour;
        reference.DrawTextRecord(r);
        return Contains(expected, textColour);
    }
    // A centred size-213 text on a background, as the boxes draw their numbers.
    bool ShowsTextOn(gdi::Point point, const char* text, gdi::ColorRef textColour, gdi::ColorRef background)
    {
        ExpectedPicture expected;
        BaseDisplay reference;
        Prepare(reference, expected);
        reference.DrawTextCentred(point, text, background, textColour, 213);
        return Contains(expected, textColour);
    }
    // The same for a number record with its flags, in the colour of its status.
    bool ShowsNumber(gdi::Point point, float value, gdi::ColorRef c, std::uint16_t flags)
    {
        ExpectedPicture expected;
        BaseDisplay reference;
        Prepare(reference, expected);
        NumberRecord r;
        r.x = point.x;
        r.y = point.y;
        r.value = value;
        r.status = c == colour::Green ? 0 : c == colour::Amber ? 2 : 3;
        r.background = colour::Black;
        r.flags = flags;
        r.lineColour = colour::White;
        reference.DrawNumberRecord(r);
        return Contains(expected, c);
    }
    // True when every pixel that `draw` draws in the colour on a black reference surface is in
    // the picture in that colour.
    template <typename Draw> bool DrawsInPicture(gdi::ColorRef c, Draw draw)
    {
        ExpectedPicture expected;
        BaseDisplay reference;
        Prepare(reference, expected);
        draw(reference);
        return Contains(expected, c);
    }

    // The reference picture, and a second draw of the same data gives the same picture.
    void ExpectPictureTwice(const char* name)
    {
        ExpectPicture(name);
        ExpectSameOnRedraw();
    }
};

} // namespace a320test
