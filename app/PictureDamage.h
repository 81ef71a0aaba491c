#pragma once
// What one paint of the main picture draws and shows: the units draw where
// their picture changed (or everything after a layout change, or every paint
// when a full redraw is asked for), the status lines drawn since the last
// paint are added, and the window takes the changed parts, at most
// kMaxChangedRects of them.
#include "cockpit/DamageList.h"
#include "platform/gdi/GdiTypes.h"

class PictureDamage
{
public:
    // The changed parts of the picture that one paint shows at most (the last one takes the rest in).
    static constexpr int kMaxChangedRects = 64;

    // The next paint draws every unit, as the first one does (after a layout change).
    void InvalidatePicture() { m_paintAll = true; }
    // Every paint draws every unit (a full redraw of each frame).
    void SetPaintEverything(bool on) { m_paintEverything = on; }

    // A status line drawn into the picture between two paints.
    void AddStatusLine(const gdi::Rect& rect) { m_statusDamage.Add(rect); }

    // Starts a paint: the damage holds the status lines drawn since the last paint; whether every
    // unit draws in this paint.
    bool BeginPaint();
    // Where the units drew in the paint under way.
    DamageList& Damage() { return m_damage; }
    // Starts the window's copy: no part taken yet.
    void ClearChanged() { m_changedCount = 0; }
    // A part the window takes; false, and nothing kept, when the paint's parts are all used.
    bool AddChanged(const gdi::Rect& rect);

    // The parts of the window's picture that the last paint changed.
    const DamageList& GetDamage() const { return m_damage; }
    int GetChangedRectCount() const { return m_changedCount; }
    const gdi::Rect& GetChangedRect(int i) const { return m_changed[i]; }

private:
    gdi::Rect m_changed[kMaxChangedRects];
    // Where the units drew in the last paint; the next paint draws every unit while m_paintAll is set.
    DamageList m_damage;
    // The status lines drawn since the last paint.
    DamageList m_statusDamage;
    bool m_paintAll = true;
    bool m_paintEverything = false;
    int m_changedCount = 0;
};
