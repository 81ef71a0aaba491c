#pragma once
// The drawing calls of one paint of a unit, kept instead of drawn: while a
// record records, the drawing operations of every device context go into it
// and leave the pictures as they are (selections, colours and the current
// position still change as they would). Two records of equal bytes draw the
// same pixels, each call with the state its context had when it was made, so
// a unit compares its record with the one it drew last and draws it (Replay)
// only when they differ.
//
// The pens, brushes, fonts and source pictures a record names must stay as
// they were recorded until it is replayed. The buffer is made once; past its
// capacity the record draws what it holds at once, and every later call of
// that paint draws straight away (Overflowed). Main window thread only.
#include "platform/gdi/GdiTypes.h"

#include <cstddef>
#include <cstring>
#include <memory>

namespace gdi {

class DeviceContext;

class DrawRecord
{
public:
    static constexpr std::size_t kCapacity = 96 * 1024;
    // The longest point list kept; a longer one ends the recording (Overflowed).
    static constexpr int kMaxRecordedPoints = 1024;

    DrawRecord();
    ~DrawRecord();
    DrawRecord(const DrawRecord&) = delete;
    DrawRecord& operator=(const DrawRecord&) = delete;

    // Starts recording, emptied first; only one record records at a time.
    void Begin();
    void End();
    static bool IsRecording() { return s_recording != nullptr; }

    // Draws the recorded calls into their contexts, in their order.
    void Replay() const;
    bool SameAs(const DrawRecord& other) const;
    bool Overflowed() const { return m_overflow; }
    // Gathers the part of dc's picture drawn into from now on (recorded calls
    // draw nothing) until EndBounds, which returns it (empty when nothing).
    static void BeginBounds(const DeviceContext* dc);
    static Rect EndBounds();
    std::size_t Size() const { return m_size; }

private:
    friend class DeviceContext;

    enum class Op : unsigned char
    {
        State,
        SelectPen,
        SelectBrush,
        SelectFont,
        TextColour,
        BkColour,
        BkMode,
        MoveTo,
        LineTo,
        Polyline,
        Polygon,
        Rectangle,
        Ellipse,
        Arc,
        FillRect,
        TextOut,
        BitBlt,
        StretchBlt,
        Inherited,
    };
    // The parts of a context's state a call draws with.
    enum Uses : unsigned
    {
        UsesPen = 1,
        UsesBrush = 2,
        UsesFont = 4,
        UsesText = 8,
        UsesBkColour = 16,
        UsesBkMode = 32,
        UsesPosition = 64, // and the dashes' phase
    };

    // Called by a context about to draw or change its state while this record
    // records: the context's whole state goes in first when the record has not
    // seen it yet. False when the call does not fit: the record has then drawn
    // what it held and stopped, and the context makes the call itself.
    bool BeginCall(DeviceContext* dc, Op op, std::size_t payload);
    // A call about to draw with the given parts of dc's state: those the
    // record has not set yet come from before it and take part in comparisons.
    void Inherit(int context, unsigned uses);
    // What each drawing call draws with.
    static unsigned UsesOf(Op op);
    // The part of a context's state each state call sets.
    static unsigned SetsOf(Op op);
    // Inline, so that a value's copy is a move of its known size.
    void Put(const void* data, std::size_t size)
    {
        std::memcpy(m_bytes.get() + m_size, data, size);
        m_size += size;
    }
    template <class T> void PutValue(const T& value) { Put(&value, sizeof value); }
    void Overflow();
    static DrawRecord* Recording() { return s_recording; }

    std::unique_ptr<unsigned char[]> m_bytes;
    std::size_t m_size = 0;
    bool m_overflow = false;
    // The contexts whose state is in the record.
    static constexpr int kMaxContexts = 8;
    // Their state as it was when the record first met them is replayed but not
    // compared (m_stateAt: where it lies); the parts set since, or inherited
    // and put in, are in m_known.
    const DeviceContext* m_seen[kMaxContexts] = {};
    std::size_t m_stateAt[kMaxContexts] = {};
    std::size_t m_stateEnd[kMaxContexts] = {};
    unsigned m_known[kMaxContexts] = {};
    int m_seenCount = 0;

    static DrawRecord* s_recording;
};

} // namespace gdi

namespace gdi {

// A unit's drawing recorded at each paint and drawn only when its record
// differs from the one drawn last (or when forced).
class RecordedDrawing
{
public:
    // True when it drew; Bounds then tells where it drew into picture's bitmap.
    template <class Draw> bool DrawChanges(Draw&& draw, bool force, const DeviceContext* picture = nullptr)
    {
        DrawRecord::BeginBounds(picture);
        DrawRecord& current = m_records[m_current];
        current.Begin();
        draw();
        current.End();
        if (current.Overflowed()) {
            // Drawn already, and no record of it to compare with.
            m_drawnValid = false;
            m_bounds = DrawRecord::EndBounds();
            return true;
        }
        if (!force && m_drawnValid && current.SameAs(m_records[1 - m_current])) {
            DrawRecord::EndBounds();
            return false;
        }
        current.Replay();
        m_bounds = DrawRecord::EndBounds();
        m_current = 1 - m_current;
        m_drawnValid = true;
        return true;
    }
    void Invalidate() { m_drawnValid = false; }
    // The part of the picture the last drawing drew into.
    const Rect& Bounds() const { return m_bounds; }

private:
    DrawRecord m_records[2];
    int m_current = 0;
    bool m_drawnValid = false;
    Rect m_bounds{};
};

} // namespace gdi
