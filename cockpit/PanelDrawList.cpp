/*
 * Collects the image copies a panel's controls make between Begin and End, so that the panel can
 * compare them with its last drawing and replay them later. Blit is static and finds the recording
 * list through s_recording, which is shared by all lists; with none recording it draws directly.
 * PanelPicture holds two such lists and makes the new one the drawn one after replaying it.
 */
#include "cockpit/PanelDrawList.h"
#include "cockpit/DamageList.h"
#include "platform/gdi/DeviceContext.h"

PanelDrawList* PanelDrawList::s_recording = nullptr;

void PanelDrawList::Begin()
{
    m_count = 0;
    m_overflow = false;
    m_bounds = {};
    s_recording = this;
}

void PanelDrawList::End()
{
    // An End on a list that is not the recording one leaves the other's recording running.
    if (s_recording == this) {
        s_recording = nullptr;
    }
}

void PanelDrawList::Blit(gdi::DeviceContext* dc, int x, int y, int width, int height,
                         const gdi::DeviceContext* image)
{
    if (dc == nullptr) {
        return;
    }
    PanelDrawList* list = s_recording;
    if (list == nullptr) {
        dc->BitBlt(x, y, width, height, image, 0, 0);
        return;
    }
    if (list->m_count >= kCapacity) {
        // Past the capacity the copy is drawn at once; the panel is redrawn whole.
        list->m_overflow = true;
        dc->BitBlt(x, y, width, height, image, 0, 0);
    } else {
        list->m_copies[list->m_count++] = {dc, image, x, y, width, height};
    }
    // Copies past the capacity count too, so the bounds also cover what was drawn at once.
    list->m_bounds = DamageList::Union(list->m_bounds, {x, y, x + width, y + height});
}

void PanelDrawList::Replay(gdi::DeviceContext* dc) const
{
    for (int i = 0; i < m_count; ++i) {
        const Copy& c = m_copies[i];
        // A null dc sends each copy to the context it was recorded for.
        gdi::DeviceContext* target = dc != nullptr ? dc : c.dc;
        target->BitBlt(c.x, c.y, c.width, c.height, c.image, 0, 0);
    }
}

bool PanelDrawList::SameAs(const PanelDrawList& other) const
{
    // An overflowed list lacks some copies, so it equals no list, not even itself.
    if (m_count != other.m_count || m_overflow || other.m_overflow) {
        return false;
    }
    for (int i = 0; i < m_count; ++i) {
        const Copy& a = m_copies[i];
        const Copy& b = other.m_copies[i];
        if (a.dc != b.dc || a.image != b.image || a.x != b.x || a.y != b.y || a.width != b.width ||
            a.height != b.height) {
            return false;
        }
    }
    return true;
}

gdi::Rect PanelPicture::Bounds() const
{
    return m_drawnValid ? DamageList::Union(m_current.Bounds(), m_drawn.Bounds()) : m_current.Bounds();
}

void PanelPicture::Draw(gdi::DeviceContext* dc)
{
    m_current.Replay(dc);
    m_drawn = m_current;
    m_drawnValid = true;
}
