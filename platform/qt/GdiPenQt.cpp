/*
 * Builds QPens from the drawing layer's styles, widths and caps, and remembers those values next
 * to the QPen. Both public creators settle the style, width and cap by their own rules and then
 * share Create().
 */
#include "platform/gdi/Pen.h"
#include "platform/qt/GdiObjectsQt.h"

namespace gdi {

Pen::Pen() = default;
Pen::~Pen() = default;

bool Pen::CreatePen(PenStyle style, int width, ColorRef colour)
{
    if (width < 1) {
        width = 1;
    }
    // A pen wider than one pixel loses its dashes here; a null pen stays null at any width.
    if (width > 1 && style != PenStyle::Null) {
        style = PenStyle::Solid;
    }
    return Create(style, width, colour, width > 1 ? LineCap::Round : LineCap::Flat);
}

// Unlike CreatePen(), keeps the dash style of a wide pen and takes the cap from the caller.
bool Pen::CreateGeometricPen(PenStyle style, int width, ColorRef colour, LineCap cap)
{
    return Create(style, width < 1 ? 1 : width, colour, cap);
}

bool Pen::Create(PenStyle style, int width, ColorRef colour, LineCap cap)
{
    auto impl = std::make_unique<Impl>();
    QPen& pen = impl->pen;
    pen.setColor(QColorOf(colour));
    pen.setWidth(width);
    pen.setCapStyle(cap == LineCap::Square  ? Qt::SquareCap
                    : cap == LineCap::Round ? Qt::RoundCap
                                            : Qt::FlatCap);
    pen.setJoinStyle(width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    // Dash lengths in pixels of a one-pixel pen (Qt counts them in pen widths).
    switch (style) {
    case PenStyle::Solid:
        pen.setStyle(Qt::SolidLine);
        break;
    case PenStyle::Dash:
        // Qt scales these by the width: 18 on and 6 off stay so at width 1 but become 36 and 12 at
        // width 2. Setting a pattern also switches the pen to a custom dash style.
        pen.setDashPattern({18, 6});
        break;
    case PenStyle::Dot:
        pen.setDashPattern({3, 3});
        break;
    case PenStyle::DashDot:
        pen.setDashPattern({9, 6, 3, 6});
        break;
    case PenStyle::DashDotDot:
        pen.setDashPattern({9, 3, 3, 3, 3, 3});
        break;
    case PenStyle::Null:
        pen.setStyle(Qt::NoPen);
        break;
    }
    m_impl = std::move(impl);
    m_style = style;
    m_width = width;
    m_colour = colour;
    m_cap = cap;
    return true;
}

void Pen::DeleteObject()
{
    m_impl.reset();
}

} // namespace gdi
