/*
 * Turns font descriptions into a pixel size and family, then fetches the matching glyph atlas. The
 * point-size calls convert to a negative pixel height and pass through CreateFontIndirect(), where
 * the work is done. Atlases belong to the GlyphAtlas cache, so a font holds a plain pointer and
 * deleting it frees no glyphs. A failed creation leaves the previous font in place.
 */
#include "platform/gdi/Font.h"
#include "platform/qt/GdiObjectsQt.h"
#include "platform/qt/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <strings.h>

namespace gdi {

namespace {

// The desktop faces the displays name, and the installed faces drawn for them.
const char* FamilyFor(const char* faceName)
{
    struct FaceMapping
    {
        const char* face;
        const char* family;
    };
    static constexpr FaceMapping kFaces[] = {
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
    };
    if (faceName[0] == '\0') {
        return "Liberation Sans";
    }
    for (const FaceMapping& mapping : kFaces) {
        if (strcasecmp(faceName, mapping.face) == 0) {
            return mapping.family;
        }
    }
    return faceName;
}

constexpr int kCourierSmallestCell = 13; // pixels

// a * b / c rounded to the nearest, halves away from zero.
int MulDiv(int a, int b, int c)
{
    // The product is widened so it cannot overflow. Half the divisor is added away from zero: -5 *
    // 1 / 2 gives (-5 - 1) / 2 = -3, and 5 gives 3.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

} // namespace

Font::Font() = default;
Font::~Font() = default;

bool Font::CreatePointFont(int tenthsOfPoint, const char* faceName, const DeviceContext* dc)
{
    LogFont description;
    description.height = tenthsOfPoint;
    if (faceName) {
        std::strncpy(description.faceName, faceName, kFaceNameSize - 1);
    }
    return CreatePointFontIndirect(description, dc);
}

bool Font::CreatePointFontIndirect(const LogFont& description, const DeviceContext*)
{
    // Every device has kLogPixelsY dots per inch, the screen included.
    LogFont converted = description;
    // Tenths of a point are 1/720 inch, so 120 asks for a sixth of kLogPixelsY. The negative sign
    // makes CreateFontIndirect() take the value as the pixel size instead of a cell height.
    converted.height = -std::abs(MulDiv(kLogPixelsY, description.height, 720));
    if (!CreateFontIndirect(converted)) {
        return false;
    }
    // Replaces the size CreateFontIndirect() worked back from whole pixels, so the requested size
    // is reported without rounding.
    m_pointSizeTenths = description.height;
    return true;
}

bool Font::CreateFontIndirect(const LogFont& description)
{
    LogFont stored = description;
    // Ends the name even if the caller filled the whole array.
    stored.faceName[kFaceNameSize - 1] = '\0';
    const char* family = FamilyFor(stored.faceName);
    const int weight = stored.weight == 0 ? kWeightNormal : stored.weight;
    // A height of zero keeps this default.
    int pixels = kDefaultFontPixels;
    if (stored.height < 0) {
        pixels = -stored.height;
    } else if (stored.height > 0) {
        pixels = GlyphAtlas::PixelSizeForCellHeight(family, stored.height, weight, stored.italic);
    }
    // "Courier" is a bitmap face on the desktop: a smaller request gets its
    // smallest size, a 13-pixel cell.
    if (strcasecmp(stored.faceName, "Courier") == 0) {
        pixels = std::max(
            pixels, GlyphAtlas::PixelSizeForCellHeight(family, kCourierSmallestCell, weight, stored.italic));
    }
    const GlyphAtlas* atlas = GlyphAtlas::Get(family, pixels, weight, stored.italic);
    if (!atlas) {
        return false;
    }
    auto impl = std::make_unique<Impl>();
    impl->atlas = atlas;
    // The escapement is in tenths of a degree, so full turns count as unrotated; 900 is 90
    // degrees, with cosine about 0 and sine 1.
    if (stored.escapement % 3600 != 0) {
        const double radians = stored.escapement / 10.0 * std::numbers::pi / 180.0;
        impl->rotated = true;
        impl->cosine = std::cos(radians);
        impl->sine = std::sin(radians);
    }
    m_impl = std::move(impl);
    m_description = stored;
    // The inverse of the point-size conversion, from the pixels really used.
    m_pointSizeTenths = MulDiv(pixels, 720, kLogPixelsY);
    return true;
}

void Font::DeleteObject()
{
    m_impl.reset();
}

bool Font::GetLogFont(LogFont& description) const
{
    if (!m_impl) {
        return false;
    }
    description = m_description;
    return true;
}

} // namespace gdi
