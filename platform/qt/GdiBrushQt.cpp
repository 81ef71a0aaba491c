/*
 * Keeps a solid QBrush along with the colour it was made from; the new brush is built completely
 * before it replaces the old one.
 */
#include "platform/gdi/Brush.h"
#include "platform/qt/GdiObjectsQt.h"

namespace gdi {

Brush::Brush() = default;
Brush::~Brush() = default;

bool Brush::CreateSolidBrush(ColorRef colour)
{
    auto impl = std::make_unique<Impl>();
    impl->brush = QBrush(QColorOf(colour), Qt::SolidPattern);
    m_impl = std::move(impl);
    m_colour = colour;
    return true;
}

void Brush::DeleteObject()
{
    m_impl.reset();
}

} // namespace gdi
