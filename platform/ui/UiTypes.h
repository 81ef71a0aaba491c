#pragma once
// Plain types of the dialog framework: points and rectangles in client
// pixels, colours as 0x00BBGGRR values, a view of a 32-bit picture's pixels,
// and the standard dialog results.
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

namespace ui {

// A colour as the Windows colour value 0x00BBGGRR, shared with the drawing layer.
using Colour = gdi::ColorRef;
using gdi::BlueOf;
using gdi::GreenOf;
using gdi::RedOf;

constexpr Colour MakeColour(int red, int green, int blue)
{
    return gdi::Rgb(red, green, blue);
}

struct Point
{
    int x = 0;
    int y = 0;
};

// Right and bottom are exclusive.
struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

// A view of the pixels of a picture in 32-bit 0xFFRRGGBB words (the layout of
// a QImage in Format_RGB32), row after row, stride words per row. Valid while
// the picture it came from lives and keeps its size.
struct PixelBuffer
{
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    bool IsNull() const { return bits == nullptr; }
    std::uint32_t* Row(int y) const { return bits + static_cast<long>(y) * stride; }
};

// 0xFFRRGGBB pixel words and colour values.
constexpr std::uint32_t PixelOf(Colour c)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(RedOf(c)) << 16) |
           (static_cast<std::uint32_t>(GreenOf(c)) << 8) | static_cast<std::uint32_t>(BlueOf(c));
}
constexpr Colour ColourOf(std::uint32_t pixel)
{
    return MakeColour(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                      static_cast<int>(pixel & 0xFF));
}

// Dialog results.
constexpr int IdOk = 1;
constexpr int IdCancel = 2;

// Standard commands of the window's menu.
constexpr int ScMinimise = 0xF020;
constexpr int ScClose = 0xF060;

} // namespace ui
