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
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiTypes.h"

#include <cstddef>
#include <cstring>
#include <memory>

namespace gdi {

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
    // The same, each context drawing only within clip (its own picture's
    // coordinates): the pixels outside it stay as they are.
    void Replay(const Rect& clip) const;
    // Where Replay would draw into picture's bitmap, drawing nothing (empty
    // when nothing); the contexts' state changes as a replay changes it.
    Rect Extent(const DeviceContext* picture) const;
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
    static constexpr unsigned kAllParts =
        UsesPen | UsesBrush | UsesFont | UsesText | UsesBkColour | UsesBkMode | UsesPosition;

    // Called by a context about to draw or change its state while this record
    // records: the context's whole state goes in first when the record has not
    // seen it yet. False when the call does not fit: the record has then drawn
    // what it held and stopped, and the context makes the call itself.
    bool BeginCall(DeviceContext* dc, Op op, std::size_t payload);
    // A call about to draw with the given parts of dc's state: those the
    // record has not set yet come from before it and take part in comparisons.
    void Inherit(int context, unsigned uses);
    // The given parts of a context's state, in their order: put into the
    // record, and read back from at (the objects and values only).
    void PutParts(const ContextState& state, unsigned parts);
    static void GetParts(const unsigned char*& at, unsigned parts, ContextState& state);
    // The replay of a call that selects an object or sets a colour or the
    // mode, and of one that moves or draws; at is past the call's header.
    static void ReplaySetting(DeviceContext* dc, Op op, const unsigned char*& at);
    static void ReplayDrawing(DeviceContext* dc, Op op, const unsigned char*& at);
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

namespace gdi {

// A unit's drawing in parts, each recorded at every paint and compared with
// the part as drawn last. A paint draws only where a changed part drew before
// or draws now: each such place is drawn again by every part that reaches it,
// in their order, kept within the place (the first part is expected to clear
// the unit's area). When forced or not drawn yet, all parts draw whole.
// A part's last record is replayed at later paints: the objects it names must
// last from one paint to the next. The places are within the area given;
// what a part draws beyond it is drawn only when all parts draw.
class PartedDrawing
{
public:
    static constexpr int kMaxParts = 12;

    explicit PartedDrawing(int parts)
        : m_parts(parts < 1           ? 1
                  : parts > kMaxParts ? kMaxParts
                                      : parts),
          m_records(std::make_unique<DrawRecord[]>(2 * static_cast<std::size_t>(m_parts)))
    {
    }

    int Parts() const { return m_parts; }
    // drawPart(i) draws part i (0 to Parts() - 1) into picture; what lies
    // outside area is drawn only when all parts draw. True when it drew;
    // Changed then tells where, within area.
    template <class DrawPart>
    bool DrawChanges(DrawPart&& drawPart, bool force, DeviceContext* picture, const Rect& area)
    {
        m_changedCount = 0;
        bool overflow = false;
        for (int i = 0; i < m_parts; ++i) {
            DrawRecord& current = Current(i);
            current.Begin();
            drawPart(i);
            current.End();
            overflow = overflow || current.Overflowed();
        }
        if (overflow) {
            // A part too large for its record drew itself among the records:
            // the parts draw again, straight away and in their order.
            for (int i = 0; i < m_parts; ++i) {
                drawPart(i);
            }
            m_drawnValid = false;
            m_changed[m_changedCount++] = area;
            return true;
        }
        const ContextState state = picture != nullptr ? picture->SaveState() : ContextState{};
        if (force || !m_drawnValid) {
            for (int i = 0; i < m_parts; ++i) {
                m_bounds[i] = Current(i).Extent(picture);
                Current(i).Replay();
                m_current[i] = 1 - m_current[i];
            }
            Restore(picture, state);
            m_drawnValid = true;
            m_changed[m_changedCount++] = area;
            return true;
        }
        for (int i = 0; i < m_parts; ++i) {
            if (Current(i).SameAs(Drawn(i))) {
                continue;
            }
            const Rect now = Current(i).Extent(picture);
            const Rect place = Within(Union(m_bounds[i], now), area);
            m_bounds[i] = now;
            m_current[i] = 1 - m_current[i];
            if (!IsEmpty(place)) {
                m_changed[m_changedCount++] = place;
            }
        }
        // The parts just drawn are now the drawn ones.
        for (int c = 0; c < m_changedCount; ++c) {
            for (int i = 0; i < m_parts; ++i) {
                if (Overlap(m_bounds[i], m_changed[c])) {
                    Drawn(i).Replay(m_changed[c]);
                }
            }
        }
        Restore(picture, state);
        return m_changedCount > 0;
    }
    void Invalidate() { m_drawnValid = false; }
    // The places the last paint drew into.
    int ChangedCount() const { return m_changedCount; }
    const Rect& Changed(int i) const { return m_changed[i]; }
    // Where a part drew when last drawn (empty when nothing).
    const Rect& PartBounds(int part) const { return m_bounds[part]; }

private:
    // The picture's state is left as the parts found it, replays out of their order notwithstanding.
    static void Restore(DeviceContext* picture, const ContextState& state)
    {
        if (picture != nullptr) {
            picture->RestoreState(state);
        }
    }
    DrawRecord& Current(int part) { return m_records[2 * part + m_current[part]]; }
    DrawRecord& Drawn(int part) { return m_records[2 * part + 1 - m_current[part]]; }
    static bool IsEmpty(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }
    static bool Overlap(const Rect& a, const Rect& b)
    {
        return !IsEmpty(a) && !IsEmpty(b) && a.left < b.right && b.left < a.right && a.top < b.bottom &&
               b.top < a.bottom;
    }
    static Rect Union(const Rect& a, const Rect& b)
    {
        if (IsEmpty(a)) {
            return b;
        }
        if (IsEmpty(b)) {
            return a;
        }
        return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
    }
    static Rect Within(const Rect& r, const Rect& area)
    {
        return {r.left > area.left ? r.left : area.left, r.top > area.top ? r.top : area.top,
                r.right < area.right ? r.right : area.right, r.bottom < area.bottom ? r.bottom : area.bottom};
    }

    int m_parts;
    std::unique_ptr<DrawRecord[]> m_records;
    int m_current[kMaxParts] = {};
    Rect m_bounds[kMaxParts] = {};
    Rect m_changed[kMaxParts] = {};
    int m_changedCount = 0;
    bool m_drawnValid = false;
};

} // namespace gdi
