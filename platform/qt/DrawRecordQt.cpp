// The draw recorder: drawing calls kept as bytes instead of drawn, compared
// and replayed into their contexts.
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawRecord.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/qt/DeviceContextImpl.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace gdi {

// Shared by the contexts: while it is non-null, drawing calls are offered to this one record. Null
// means that calls draw directly.
DrawRecord* DrawRecord::s_recording = nullptr;

// The whole capacity is allocated once, so recording never moves the bytes. Begin() rewinds m_size
// over the same buffer.
DrawRecord::DrawRecord() : m_bytes(std::make_unique<unsigned char[]>(kCapacity)) {}

DrawRecord::~DrawRecord()
{
    // Without this, s_recording could go on pointing at a destroyed record.
    End();
}

// Starts from empty: resetting m_seenCount is enough to forget the contexts, because BeginCall()
// rewrites a context's entries when it meets it again. Another record that was recording is
// replaced, not stacked.
void DrawRecord::Begin()
{
    m_size = 0;
    m_seenCount = 0;
    m_overflow = false;
    s_recording = this;
}

// Does nothing unless this record is the current one, so a late End() or a destructor cannot stop
// another record.
void DrawRecord::End()
{
    if (s_recording == this) {
        s_recording = nullptr;
    }
}

// Equal means the same calls in the same order, with the same arguments, object addresses and
// object attributes. An overflowed record equals nothing, not even itself, since its bytes are
// only part of what was drawn.
bool DrawRecord::SameAs(const DrawRecord& other) const
{
    if (m_overflow || other.m_overflow || m_size != other.m_size || m_seenCount != other.m_seenCount) {
        return false;
    }
    // The contexts' first states are left out: what the calls draw with is in
    // the record either as set by it or as inherited.
    std::size_t from = 0;
    // Walks the gaps between the State blocks. With blocks at 0-100 and 300-400 in 600 bytes, it
    // compares the context pointers at 1 and 301 and the bytes 100-300, and the last line compares
    // 400-600.
    for (int i = 0; i < m_seenCount; ++i) {
        // The offsets must agree first, or the two memcmp ranges would not cover corresponding
        // bytes.
        if (m_stateAt[i] != other.m_stateAt[i] || m_stateEnd[i] != other.m_stateEnd[i] ||
            std::memcmp(m_bytes.get() + from, other.m_bytes.get() + from, m_stateAt[i] - from) != 0) {
            return false;
        }
        from = m_stateEnd[i];
        // The context itself is compared.
        if (std::memcmp(m_bytes.get() + m_stateAt[i] + 1, other.m_bytes.get() + m_stateAt[i] + 1,
                        sizeof(DeviceContext*)) != 0) {
            return false;
        }
    }
    return std::memcmp(m_bytes.get() + from, other.m_bytes.get() + from, m_size - from) == 0;
}

// Clears the shared rectangle even for a null context, so bounds from an earlier gathering never
// leak into a new one. The pair keeps one level only; Extent() saves and restores the outer one
// itself.
void DrawRecord::BeginBounds(const DeviceContext* dc)
{
    DeviceContext::Impl::boundsOf = dc != nullptr ? dc->m_impl.get() : nullptr;
    DeviceContext::Impl::bounds = {};
}

Rect DrawRecord::EndBounds()
{
    DeviceContext::Impl::boundsOf = nullptr;
    return DeviceContext::Impl::bounds;
}

// Replays with the clip cut down to each context's own size: a clip from -10 to 500 across a
// 320-pixel-wide context becomes 0 to 320. The clip fields lie outside the recorded state, so they
// are set before the replay and replaced through ClipToPicture() after it.
void DrawRecord::Replay(const Rect& clip) const
{
    for (int i = 0; i < m_seenCount; ++i) {
        DeviceContext::Impl& d = *m_seen[i]->m_impl;
        d.clipLeft = std::max(clip.left, 0);
        d.clipTop = std::max(clip.top, 0);
        d.clipRight = std::min(clip.right, d.width);
        d.clipBottom = std::min(clip.bottom, d.height);
    }
    Replay();
    for (int i = 0; i < m_seenCount; ++i) {
        m_seen[i]->m_impl->ClipToPicture();
    }
}

// Finds the bounds by running the calls again with the contexts in measuring mode, so the extent
// comes from the same code paths as the drawing.
Rect DrawRecord::Extent(const DeviceContext* picture) const
{
    // The bounds gathered around this call are left as they were.
    const DeviceContext::Impl* const outerPicture = DeviceContext::Impl::boundsOf;
    const Rect outerBounds = DeviceContext::Impl::bounds;
    BeginBounds(picture);
    // The flag goes on every context of the record, not just the measured one, because the replay
    // passes through them all.
    for (int i = 0; i < m_seenCount; ++i) {
        m_seen[i]->m_impl->measuring = true;
    }
    Replay();
    for (int i = 0; i < m_seenCount; ++i) {
        m_seen[i]->m_impl->measuring = false;
    }
    const Rect extent = EndBounds();
    DeviceContext::Impl::boundsOf = outerPicture;
    DeviceContext::Impl::bounds = outerBounds;
    return extent;
}

// Gives up recording but loses no call: what was kept is drawn now, and the call that did not fit
// is then drawn by its caller, so the order on the picture holds.
void DrawRecord::Overflow()
{
    if (s_recording != this) {
        return;
    }
    // Cleared before the replay, so that this record takes no more calls and later ones go
    // straight to their contexts.
    s_recording = nullptr;
    m_overflow = true;
    Replay();
}

namespace {

// A context's state as a record keeps it: what its next calls draw with.
struct RecordedState
{
    // The struct is never filled; BeginCall() takes its size as the upper limit for a stored
    // state, which PutParts() writes without the padding.
    Bitmap* bitmap;
    Pen* pen;
    int penStyle, penWidth, penColour, penCap;
    Brush* brush;
    ColorRef brushColour;
    Font* font;
    int fontSize;
    ColorRef text, background;
    int mode;
    Point position;
    int dashIndex, dashLeft;
};

// One byte of operation and the context's address, 9 bytes with 8-byte pointers. SameAs() steps
// over the same single byte to reach the address.
constexpr std::size_t kCallHeader = 1 + sizeof(DeviceContext*);

// Reads a value from the record's bytes, whose alignment it may not have.
template <class T> void Get(const unsigned char*& at, T& value)
{
    // Nothing in the bytes tells a value's type or length, so reads must follow the order and
    // types of the writes exactly.
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
}

} // namespace

// Writes everything that goes before a call's arguments. After true the caller must put exactly
// payload bytes; after false the earlier calls have been drawn and the caller draws this one
// itself.
bool DrawRecord::BeginCall(DeviceContext* dc, Op op, std::size_t payload)
{
    int context = 0;
    while (context < m_seenCount && m_seen[context] != dc) {
        ++context;
    }
    const bool seen = context < m_seenCount;
    // Room is checked for the worst case before the first byte is written, so no call is ever half
    // recorded. The Inherited block is counted even when none turns out to be needed, so a record
    // may overflow slightly before it is full.
    const std::size_t state = seen ? 0 : kCallHeader + sizeof(RecordedState);
    constexpr std::size_t kInherited = kCallHeader + sizeof(unsigned) + sizeof(RecordedState);
    if ((!seen && m_seenCount == kMaxContexts) ||
        m_size + state + kInherited + kCallHeader + payload > kCapacity) {
        Overflow();
        return false;
    }
    // The first call on a context stores its whole state for Replay() to start from. m_state is
    // read as it stands, so a caller that changes it must do so after recording.
    if (!seen) {
        m_seen[m_seenCount] = dc;
        m_known[m_seenCount] = 0;
        m_stateAt[m_seenCount] = m_size;
        ++m_seenCount;
        PutValue(Op::State);
        PutValue(dc);
        PutValue(dc->m_bitmap);
        PutParts(dc->m_state, kAllParts);
        // The search stopped at the old m_seenCount, so context is already the index of the new
        // entry.
        m_stateEnd[context] = m_size;
    }
    const unsigned uses = UsesOf(op);
    // Writes just the parts this call draws with that the record has neither set nor noted yet.
    // After a recorded SelectPen, a first Polyline inherits the background colour and mode but not
    // the pen; a second Polyline inherits nothing.
    Inherit(context, uses & ~m_known[context]);
    // A call that sets a part of the state makes it known.
    m_known[context] |= SetsOf(op);
    PutValue(op);
    PutValue(dc);
    return true;
}

// Notes state that came from before the recording, so that SameAs() tells apart equal calls made
// with different inherited pens, fonts or colours.
void DrawRecord::Inherit(int context, unsigned uses)
{
    if (uses == 0) {
        return;
    }
    const DeviceContext* dc = m_seen[context];
    // Once noted, a part can be followed through the record's own calls, so it need not be written
    // again.
    m_known[context] |= uses;
    PutValue(Op::Inherited);
    PutValue(dc);
    // The mask goes ahead of the parts because GetParts() needs it to know which ones follow.
    PutValue(uses);
    PutParts(dc->m_state, uses);
}

// Field by field, so that no padding byte takes part in a comparison; the
// objects with what they draw with, so that a changed object compares unequal.
void DrawRecord::PutParts(const ContextState& state, unsigned parts)
{
    if (parts & UsesPen) {
        const Pen* pen = state.pen;
        PutValue(state.pen);
        // A null pen is written as four zeros, which keeps the length the same for GetParts().
        const int values[] = {pen ? static_cast<int>(pen->Style()) : 0, pen ? pen->Width() : 0,
                              pen ? static_cast<int>(pen->Colour()) : 0, pen ? static_cast<int>(pen->Cap()) : 0};
        PutValue(values);
    }
    if (parts & UsesBrush) {
        PutValue(state.brush);
        PutValue(state.brush ? state.brush->Colour() : ColorRef{0});
    }
    if (parts & UsesFont) {
        PutValue(state.font);
        PutValue(state.font ? state.font->GetPointSizeTenths() : 0);
    }
    if (parts & UsesText) {
        PutValue(state.text);
    }
    if (parts & UsesBkColour) {
        PutValue(state.background);
    }
    if (parts & UsesBkMode) {
        PutValue(static_cast<int>(state.mode));
    }
    if (parts & UsesPosition) {
        PutValue(state.position);
        PutValue(state.dashIndex);
        PutValue(state.dashLeft);
    }
}

// Mirror of PutParts(): the parts, their order and their types must be changed in both together.
// Object attributes are read merely to step over them; a replay uses the objects themselves, which
// the record does not own, so they must still exist then.
void DrawRecord::GetParts(const unsigned char*& at, unsigned parts, ContextState& state)
{
    if (parts & UsesPen) {
        int values[4];
        Get(at, state.pen);
        Get(at, values);
    }
    if (parts & UsesBrush) {
        ColorRef colour;
        Get(at, state.brush);
        Get(at, colour);
    }
    if (parts & UsesFont) {
        int size;
        Get(at, state.font);
        Get(at, size);
    }
    if (parts & UsesText) {
        Get(at, state.text);
    }
    if (parts & UsesBkColour) {
        Get(at, state.background);
    }
    if (parts & UsesBkMode) {
        int mode;
        Get(at, mode);
        state.mode = static_cast<BkMode>(mode);
    }
    if (parts & UsesPosition) {
        Get(at, state.position);
        Get(at, state.dashIndex);
        Get(at, state.dashLeft);
    }
}

// Lists the state a call's result depends on. A part left out here would let two records that draw
// differently compare equal.
unsigned DrawRecord::UsesOf(Op op)
{
    constexpr unsigned kBackground = UsesBkColour | UsesBkMode;
    switch (op) {
    case Op::LineTo:
        return UsesPen | kBackground | UsesPosition;
    case Op::Polyline:
    case Op::Arc:
        return UsesPen | kBackground;
    case Op::Polygon:
    case Op::Rectangle:
    case Op::Ellipse:
        return UsesPen | UsesBrush | kBackground;
    case Op::TextOut:
        return UsesFont | UsesText | kBackground;
    // The remaining calls take nothing from the listed parts; FillRect and the blits carry their
    // brush or source among their arguments.
    default:
        return 0;
    }
}

// Besides marking parts as known, this decides in Replay() which calls are settings and tells
// ReplaySetting() which part to read.
unsigned DrawRecord::SetsOf(Op op)
{
    switch (op) {
    case Op::SelectPen:
        return UsesPen;
    case Op::SelectBrush:
        return UsesBrush;
    case Op::SelectFont:
        return UsesFont;
    case Op::TextColour:
        return UsesText;
    case Op::BkColour:
        return UsesBkColour;
    case Op::BkMode:
        return UsesBkMode;
    case Op::MoveTo:
        return UsesPosition;
    default:
        return 0;
    }
}

// Runs the bytes from the start. Each context is put back to its state at first meeting, and the
// recorded settings then bring it forward again, so a record can be replayed repeatedly.
void DrawRecord::Replay() const
{
    // Replayed calls draw; a record that records meanwhile is left aside.
    DrawRecord* const recording = s_recording;
    s_recording = nullptr;
    const unsigned char* at = m_bytes.get();
    const unsigned char* const end = at + m_size;
    // No lengths are stored: each branch must consume exactly what was written for its operation,
    // or the next operation would be read from the middle of a value.
    while (at < end) {
        Op op;
        DeviceContext* dc;
        Get(at, op);
        Get(at, dc);
        if (op == Op::State) {
            // The state the context had when the record first met it.
            Bitmap* bitmap;
            ContextState state;
            // Read to move past it; the replay does not select the bitmap again.
            Get(at, bitmap);
            GetParts(at, kAllParts, state);
            dc->RestoreState(state);
        } else if (op == Op::Inherited) {
            // Compared only; the state it tells of is the context's already.
            unsigned uses;
            ContextState state;
            Get(at, uses);
            GetParts(at, uses, state);
        } else if ((SetsOf(op) & ~UsesPosition) != 0) {
            // Selections, colours and the mode, recorded as their parts of the state.
            ReplaySetting(dc, op, at);
        } else {
            ReplayDrawing(dc, op, at);
        }
    }
    s_recording = recording;
}

void DrawRecord::ReplaySetting(DeviceContext* dc, Op op, const unsigned char*& at)
{
    ContextState state;
    // Fills the one part this operation sets; the other fields of state are not used below.
    GetParts(at, SetsOf(op), state);
    switch (op) {
    case Op::SelectPen:
        dc->SelectObject(state.pen);
        break;
    case Op::SelectBrush:
        dc->SelectObject(state.brush);
        break;
    case Op::SelectFont:
        dc->SelectObject(state.font);
        break;
    case Op::TextColour:
        dc->SetTextColor(state.text);
        break;
    case Op::BkColour:
        dc->SetBkColor(state.background);
        break;
    case Op::BkMode:
        dc->SetBkMode(state.mode);
        break;
    default:
        break;
    }
}

void DrawRecord::ReplayDrawing(DeviceContext* dc, Op op, const unsigned char*& at)
{
    switch (op) {
    case Op::MoveTo:
    case Op::LineTo: {
        int x, y;
        Get(at, x);
        Get(at, y);
        if (op == Op::MoveTo) {
            dc->MoveTo(x, y);
        } else {
            dc->LineTo(x, y);
        }
        break;
    }
    case Op::Polyline:
    case Op::Polygon: {
        int count;
        Get(at, count);
        // The points stay in the record's bytes, whose alignment a Point may not have.
        static_assert(std::is_trivially_copyable_v<Point>);
        // A fixed array is enough because RecordPoints() refuses longer lists.
        Point points[kMaxRecordedPoints];
        std::memcpy(points, at, static_cast<std::size_t>(count) * sizeof(Point));
        at += static_cast<std::size_t>(count) * sizeof(Point);
        if (op == Op::Polyline) {
            dc->Polyline(points, count);
        } else {
            dc->Polygon(points, count);
        }
        break;
    }
    case Op::Rectangle:
    case Op::Ellipse: {
        Rect r;
        Get(at, r);
        if (op == Op::Rectangle) {
            dc->Rectangle(r);
        } else {
            dc->Ellipse(r);
        }
        break;
    }
    case Op::Arc: {
        Rect r;
        Point start, finish;
        Get(at, r);
        Get(at, start);
        Get(at, finish);
        dc->Arc(r, start, finish);
        break;
    }
    case Op::FillRect: {
        Rect r;
        const Brush* brush;
        ColorRef colour;
        Get(at, r);
        Get(at, brush);
        // The colour is there for comparison; the fill uses the brush itself.
        Get(at, colour);
        dc->FillRect(r, brush);
        break;
    }
    case Op::TextOut: {
        int x, y, count;
        Get(at, x);
        Get(at, y);
        Get(at, count);
        // Characters need no alignment, so the text is passed straight from the record, with its
        // count instead of a terminator.
        dc->TextOut(x, y, reinterpret_cast<const char*>(at), count);
        at += count;
        break;
    }
    case Op::BitBlt:
    case Op::StretchBlt: {
        int values[8] = {};
        const DeviceContext* source;
        const Bitmap* sourceBitmap;
        // BitBlt stores six numbers and StretchBlt eight, the last two being the source size.
        std::memcpy(values, at, (op == Op::BitBlt ? 6 : 8) * sizeof(int));
        at += (op == Op::BitBlt ? 6 : 8) * sizeof(int);
        Get(at, source);
        // Stored for comparison; the source is whatever its context holds at this point of the
        // replay.
        Get(at, sourceBitmap);
        if (op == Op::BitBlt) {
            dc->BitBlt(values[0], values[1], values[2], values[3], source, values[4], values[5]);
        } else {
            dc->StretchBlt(values[0], values[1], values[2], values[3], source, values[4], values[5], values[6],
                           values[7]);
        }
        break;
    }
    default:
        break;
    }
}

// Point lists up to kMaxRecordedPoints go into a record; a longer one draws
// what was recorded and then itself.
bool DeviceContext::RecordPoints(int op, const Point* points, int count)
{
    // True means the call is recorded and must not be drawn now; false leaves the drawing to the
    // caller.
    DrawRecord* record = DrawRecord::Recording();
    if (record == nullptr) {
        return false;
    }
    if (count > DrawRecord::kMaxRecordedPoints) {
        record->Overflow();
        return false;
    }
    const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(Point);
    if (!record->BeginCall(this, static_cast<DrawRecord::Op>(op), sizeof count + bytes)) {
        return false;
    }
    record->PutValue(count);
    record->Put(points, bytes);
    return true;
}

// Null covers both no recording and a record that just overflowed; either way the caller draws
// directly. Otherwise the caller puts its payload into the returned record.
DrawRecord* DeviceContext::Recorder(int op, std::size_t payload)
{
    DrawRecord* record = DrawRecord::Recording();
    if (record == nullptr || !record->BeginCall(this, static_cast<DrawRecord::Op>(op), payload)) {
        return nullptr;
    }
    return record;
}

} // namespace gdi
