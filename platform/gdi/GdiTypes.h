#pragma once
// Plain values of the drawing layer: colours, points, rectangles, font
// descriptions. The conventions are those of the desktop device contexts the
// displays were designed on.
#include <cstdint>

namespace gdi {

// Colour value, 0x00BBGGRR (red in the low byte).
using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(int red, int green, int blue)
{
    return static_cast<ColorRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(ColorRef colour)
{
    return static_cast<int>(colour & 0xFF);
}
constexpr int GreenOf(ColorRef colour)
{
    return static_cast<int>((colour >> 8) & 0xFF);
}
constexpr int BlueOf(ColorRef colour)
{
    return static_cast<int>((colour >> 16) & 0xFF);
}

// What GetPixel returns outside the picture.
constexpr ColorRef kInvalidColour = 0xFFFFFFFF;

// The one DPI basis of the system: every device context, the screen and every
// memory picture alike, has 96 logical dots per inch, so a point is 96/72 pixels
// and a font of n tenths of a point has a character height of n * 96 / 720
// pixels, rounded.
constexpr int kLogPixelsY = 96;

// Character height of a font asked for with height 0 (the device's default):
// 12 points.
constexpr int kDefaultFontPixels = 16;

constexpr int kWeightNormal = 400;
constexpr int kWeightBold = 700;

struct Point
{
    int x = 0;
    int y = 0;
};

struct Size
{
    int cx = 0;
    int cy = 0;
};

// Right and bottom edges lie outside the area the rectangle covers.
struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

enum class PenStyle
{
    Solid,
    Dash,       // 18 pixels on, 6 off
    Dot,        // 3 on, 3 off
    DashDot,    // 9 on, 6 off, 3 on, 6 off
    DashDotDot, // 9 on, 3 off, 3 on, 3 off, 3 on, 3 off
    Null
};

enum class LineCap
{
    Round,
    Square,
    Flat
};

// What the gaps of text cells and of dashed lines show.
enum class BkMode
{
    Transparent = 1,
    Opaque = 2
};

constexpr int kFaceNameSize = 32;

// Logical font description. height < 0: character height in pixels; > 0: cell
// height in pixels; 0: the default height. escapement: angle of the baseline in
// tenths of a degree, counter-clockwise; the characters turn with it.
struct LogFont
{
    int height = 0;
    int width = 0; // not used: characters keep the face's own proportions
    int escapement = 0;
    int orientation = 0;
    int weight = 0; // 0 or 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    char faceName[kFaceNameSize] = {};
};

struct TextMetrics
{
    int height = 0; // ascent + descent: the height of a text cell
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0; // cell height minus character height
    int aveCharWidth = 0;
    int maxCharWidth = 0;
};

} // namespace gdi
