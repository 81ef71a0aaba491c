#pragma once
// What a drawn panel puts into the picture in one paint: the list of image
// copies of its controls, in order. While a list records, the controls' image
// copies go into it instead of the picture; the panel then compares the list
// with the one it drew last and copies the images only when they differ (or
// when something else drew over its place), so that an unchanged panel costs
// the picture nothing. Main window thread only.
#include "platform/gdi/GdiTypes.h"

namespace gdi {
class DeviceContext;
}

class PanelDrawList
{
public:
    static constexpr int kCapacity = 512;

    // Starts recording: the image copies of every control go here until End.
    void Begin();
    void End();
    // The controls' image copy: recorded while a list records, else drawn.
    static void Blit(gdi::DeviceContext* dc, int x, int y, int width, int height,
                     const gdi::DeviceContext* image);

    // Draws the recorded copies into dc, in their order.
    void Replay(gdi::DeviceContext* dc) const;
    bool SameAs(const PanelDrawList& other) const;
    // The bounding rectangle of the copies (empty without any).
    gdi::Rect Bounds() const { return m_bounds; }
    int Count() const { return m_count; }
    // True when more copies came than the list holds: it cannot stand for the panel then.
    bool Overflowed() const { return m_overflow; }

private:
    struct Copy
    {
        gdi::DeviceContext* dc;
        const gdi::DeviceContext* image;
        int x, y, width, height;
    };
    Copy m_copies[kCapacity] = {};
    int m_count = 0;
    bool m_overflow = false;
    gdi::Rect m_bounds{};

    static PanelDrawList* s_recording;
};

// One panel's drawing with its memory of the last drawn list.
class PanelPicture
{
public:
    // Records the panel's drawing; true when it differs from the last drawn.
    template <class Draw> bool Record(Draw&& draw)
    {
        m_current.Begin();
        draw();
        m_current.End();
        return !m_drawnValid || m_current.Overflowed() || !m_current.SameAs(m_drawn);
    }
    // Where the panel drew last and draws now.
    gdi::Rect Bounds() const;
    // Copies the recorded images into dc and remembers them as drawn.
    void Draw(gdi::DeviceContext* dc);
    void Invalidate() { m_drawnValid = false; }

private:
    PanelDrawList m_current;
    PanelDrawList m_drawn;
    bool m_drawnValid = false;
};
