/*
 * Moves status-line damage into the paint that starts and caps the parts the window copies.
 */
#include "app/PictureDamage.h"

bool PictureDamage::BeginPaint()
{
    // Read before the one-time request is cleared; m_paintEverything persists.
    const bool all = m_paintAll || m_paintEverything;
    m_paintAll = false;
    m_damage.Clear();
    for (int i = 0; i < m_statusDamage.Count(); ++i) {
        m_damage.Add(m_statusDamage[i]);
    }
    m_statusDamage.Clear();
    return all;
}

bool PictureDamage::AddChanged(const gdi::Rect& rect)
{
    if (m_changedCount >= kMaxChangedRects) {
        return false;
    }
    m_changed[m_changedCount++] = rect;
    return true;
}
