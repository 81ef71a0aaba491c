#pragma once
// What the A320 tests check in a 337-pixel picture: texts drawn as the
// surface draws them, compared pixel by pixel, and the committed references.
#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "testsupport/PictureCheck.h"
#include "testsupport/SurfaceFixture.h"

#include <string>

namespace a320test {

constexpr double kScale = 337.0 / 800.0;
constexpr int kSize = SurfaceFixture::kSize;

// Every pixel of the text record, drawn alone on black, is in the picture in
// the text's colour (and the text draws some).
inline bool ShowsText(const gdi::DeviceContext& dc, const TextRecord& text)
{
    ExpectedPicture expected;
    BaseDisplay reference;
    reference.SetTarget(&expected.dc, nullptr);
    reference.SetScale(kScale);
    reference.FillRect({0, 0, kSize, kSize}, DisplayColour::Black);
    reference.DrawTextRecord(text);
    int pixels = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (expected.dc.GetPixel(x, y) != text.textColour) {
                continue;
            }
            ++pixels;
            if (dc.GetPixel(x, y) != text.textColour) {
                return false;
            }
        }
    }
    return pixels > 0;
}

inline bool ShowsText(const gdi::DeviceContext& dc, gdi::Point at, const char* text, gdi::ColorRef colour,
                      std::uint16_t flags)
{
    TextRecord r;
    r.x = at.x;
    r.y = at.y;
    r.text = text;
    r.background = DisplayColour::Black;
    r.textColour = colour;
    r.flags = flags;
    return ShowsText(dc, r);
}

inline void ExpectPicture(const gdi::Bitmap& bitmap, const gdi::DeviceContext& dc, const char* name)
{
    ExpectMatchesReferenceFile(bitmap, dc,
                               std::string(ZZ_SOURCE_DIR "/displays/a320/tests/reference/") + name + ".png",
                               ZZ_BINARY_DIR "/test-output/display_a320");
}

} // namespace a320test
