#pragma once
// A pen of the drawing layer: colour, width in pixels, style and line ends.
#include "platform/gdi/GdiTypes.h"

#include <memory>

namespace gdi {

class Pen
{
public:
    Pen();
    ~Pen();
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;

    // A pen as the platform's plain pen: width 0 counts as 1; one-pixel lines
    // leave out their last pixel; wider lines have round ends and joins and are
    // always solid (a styled pen wider than one pixel draws solid).
    bool CreatePen(PenStyle style, int width, ColorRef colour);
    // A geometric pen with the given line ends and round joins.
    bool CreateGeometricPen(PenStyle style, int width, ColorRef colour, LineCap cap);
    void DeleteObject();

    bool IsCreated() const { return m_impl != nullptr; }
    PenStyle Style() const { return m_style; }
    int Width() const { return m_width; }
    ColorRef Colour() const { return m_colour; }
    LineCap Cap() const { return m_cap; }

    struct Impl;
    const Impl* GetImpl() const { return m_impl.get(); }

private:
    bool Create(PenStyle style, int width, ColorRef colour, LineCap cap);

    std::unique_ptr<Impl> m_impl;
    PenStyle m_style = PenStyle::Solid;
    int m_width = 0;
    ColorRef m_colour = 0;
    LineCap m_cap = LineCap::Round;
};

} // namespace gdi
