#pragma once
// What the Qt back end keeps inside each object of the drawing layer. Private
// to platform/qt.
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"

#include <QBrush>
#include <QImage>
#include <QPen>

namespace gdi {

class GlyphAtlas;

struct Pen::Impl
{
    QPen pen;
};

struct Brush::Impl
{
    QBrush brush;
};

struct Font::Impl
{
    const GlyphAtlas* atlas = nullptr;
    // Direction of the baseline on the screen, from the escapement.
    bool rotated = false;
    double cosine = 1.0;
    double sine = 0.0;
};

struct Bitmap::Impl
{
    QImage image; // always Format_RGB32
    DeviceContext* selectedInto = nullptr;
};

// 0x00BBGGRR to a 32-bit picture pixel and back.
inline std::uint32_t PixelOf(ColorRef colour)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(RedOf(colour)) << 16) |
           (static_cast<std::uint32_t>(GreenOf(colour)) << 8) | static_cast<std::uint32_t>(BlueOf(colour));
}

inline ColorRef ColourOf(std::uint32_t pixel)
{
    return Rgb(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
               static_cast<int>(pixel & 0xFF));
}

inline QColor QColorOf(ColorRef colour)
{
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

} // namespace gdi
