#pragma once
// The parts of a picture drawn into during one paint: a fixed list of
// rectangles. Past its capacity the last rectangle grows to take the rest in,
// so nothing drawn is ever left out.
#include "platform/gdi/GdiTypes.h"

#include <algorithm>

class DamageList
{
public:
    static constexpr int kCapacity = 32;

    void Clear() { m_count = 0; }
    int Count() const { return m_count; }
    const gdi::Rect& operator[](int i) const { return m_rects[i]; }

    void Add(const gdi::Rect& r)
    {
        if (r.left >= r.right || r.top >= r.bottom) {
            return;
        }
        if (m_count < kCapacity) {
            m_rects[m_count++] = r;
            return;
        }
        m_rects[kCapacity - 1] = Union(m_rects[kCapacity - 1], r);
    }

    bool Intersects(const gdi::Rect& r) const
    {
        for (int i = 0; i < m_count; ++i) {
            if (Overlap(m_rects[i], r)) {
                return true;
            }
        }
        return false;
    }

    static bool IsEmpty(const gdi::Rect& r) { return r.left >= r.right || r.top >= r.bottom; }
    static bool Overlap(const gdi::Rect& a, const gdi::Rect& b)
    {
        return !IsEmpty(a) && !IsEmpty(b) && a.left < b.right && b.left < a.right && a.top < b.bottom &&
               b.top < a.bottom;
    }
    // The bounding rectangle; an empty one takes no part.
    static gdi::Rect Union(const gdi::Rect& a, const gdi::Rect& b)
    {
        if (IsEmpty(a)) {
            return b;
        }
        if (IsEmpty(b)) {
            return a;
        }
        return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
    }

private:
    gdi::Rect m_rects[kCapacity] = {};
    int m_count = 0;
};
