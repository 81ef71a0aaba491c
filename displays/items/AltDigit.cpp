/*
 * Prepares a digit strip in a memory context and passes it, with window and drum parameters, to
 * the surface's rolling blit. Draw stays silent until a positive resource id, a surface, a
 * successful Load and a usable layout are all present.
 */
#include "displays/items/AltDigit.h"

#include "cockpit/BaseDisplay.h"
#include "platform/ui/Bitmap.h"

#include <cmath>
#include <string>

AltDigit::AltDigit() = default;

AltDigit::~AltDigit()
{
    // GDI cannot delete a bitmap that is still selected, and m_bitmap is destroyed before
    // m_memory.
    m_memory.SelectObject(static_cast<gdi::Bitmap*>(nullptr));
}

void AltDigit::SetResource(int id)
{
    m_resourceId = id;
    m_idValid = id > 0;
}

void AltDigit::SetSurface(BaseDisplay* surface)
{
    m_surface = surface;
    m_hasSurface = surface != nullptr;
}

bool AltDigit::Load(const gdi::DeviceContext*)
{
    m_memory.SelectObject(static_cast<gdi::Bitmap*>(nullptr));
    m_loaded = false;
    m_bitmapWidth = 0;
    m_bitmapHeight = 0;
    if (!m_idValid) {
        return false;
    }
    const std::string path = ui::Bitmap::ResourcePath(m_resourceId);
    if (!m_bitmap.LoadFile(path.c_str())) {
        return false;
    }
    m_memory.SelectObject(&m_bitmap);
    m_bitmapWidth = m_bitmap.Width();
    m_bitmapHeight = m_bitmap.Height();
    m_loaded = true;
    return true;
}

void AltDigit::SetLayout(const AltDigitLayout& layout, int dx, int dy)
{
    // The window is centred on the layout, not fitted to it: scale 0.5 gives b = 10, so top 100
    // and bottom 140 become 110 to 130.
    const int b = static_cast<int>(std::trunc(layout.scale * 20.0));
    const int t = layout.top + dy;
    const int u = layout.bottom + dy;
    const int c = t + (u - t) / 2;
    m_window = {layout.left + dx, c - b, layout.right + dx, c + b};
    m_digitStep = layout.digitStep;
    // Without parameters the earlier ones stay in force.
    if (layout.parameters) {
        m_parameters = *layout.parameters;
    }
}

void AltDigit::Draw(double value)
{
    if (!m_hasSurface || !m_loaded || !m_idValid) {
        return;
    }
    // The blit divides by both: a digit without its layout draws nothing.
    if (!(m_digitStep > 0.0) || !(m_parameters.rollSpan > 0.0)) {
        return;
    }
    m_strip.source = &m_memory;
    m_strip.bitmap = &m_bitmap;
    m_strip.destination = &m_window;
    m_strip.referenceValue = m_parameters.first;
    m_strip.span = m_parameters.second;
    m_strip.pixelsPerUnit = m_parameters.pixelsPerUnit;
    m_strip.vertical = m_parameters.vertical != 0;
    m_strip.rollWindow = m_parameters.rollSpan;
    m_strip.period = m_digitStep;
    m_surface->BlitRollingDigit(value, m_strip);
}
