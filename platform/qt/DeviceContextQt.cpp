/*
 * Draws lines, shapes, arcs and fills on the selected bitmap, or hands the call to the draw
 * recorder while one is recording. A drawing call records and returns if there is a recorder,
 * fails without a bitmap, and otherwise writes pixels directly or runs the painter between
 * BeginFigure and EndFigure. Lines of one-pixel and of wide solid round pens, arcs and fills are
 * written directly; the other figures use the painter. SelectObject keeps m_state, the values
 * cached in Impl and the painter in step, so pens, brushes, fonts and bitmaps must be changed
 * through it.
 */
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawRecord.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/qt/DeviceContextImpl.h"
#include "platform/qt/GdiObjectsQt.h"
#include "platform/qt/GlyphAtlas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <type_traits>
#include <vector>

namespace gdi {

namespace {

struct StockObjects
{
    Pen pen;
    Brush brush;
    Font font;
};

// The objects a new context starts with, made once (the font as soon as the
// GUI application exists).
StockObjects& Stock()
{
    // Each object is tested on every call, so a font that could not be made before the application
    // existed is tried again for the next context.
    static StockObjects stock;
    if (!stock.pen.IsCreated()) {
        stock.pen.CreatePen(PenStyle::Solid, 1, 0x000000);
    }
    if (!stock.brush.IsCreated()) {
        stock.brush.CreateSolidBrush(0xFFFFFF);
    }
    if (!stock.font.IsCreated()) {
        // The height stays 0, which asks for the default character height of 16 pixels.
        LogFont description;
        std::strcpy(description.faceName, "Arial");
        stock.font.CreateFontIndirect(description);
    }
    return stock;
}

// Rounds towards minus infinity, where a plain cast goes towards zero: -0.5 gives -1 and not 0.
// Boxes left of or above the picture need this.
int FloorToInt(double v)
{
    return static_cast<int>(std::floor(v));
}

} // namespace

// There is no bitmap yet, so these selections only fill m_state and Impl. Selecting a bitmap later
// passes pen and brush to the painter.
DeviceContext::DeviceContext() : m_impl(std::make_unique<Impl>())
{
    m_impl->points.reserve(512);
    StockObjects& stock = Stock();
    SelectObject(&stock.pen);
    SelectObject(&stock.brush);
    SelectObject(&stock.font);
}

// Ends the painter and clears the bitmap's selectedInto; otherwise the bitmap would stay marked as
// taken by a context that is gone.
DeviceContext::~DeviceContext()
{
    SelectObject(static_cast<Bitmap*>(nullptr));
}

// Keeps the caller's pointer without owning it, so the pen must outlive its selection. A null or
// uncreated pen changes nothing and gives null. The pen's properties are copied into Impl, where
// the line loops read them.
Pen* DeviceContext::SelectObject(Pen* pen)
{
    if (!pen || !pen->IsCreated()) {
        return nullptr;
    }
    // Unlike a drawing call, a selection goes on after being recorded, so the context's own state
    // stays current while recording.
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::SelectPen), sizeof pen + 4 * sizeof(int))) {
        record->PutValue(pen);
        record->PutValue(static_cast<int>(pen->Style()));
        record->PutValue(pen->Width());
        record->PutValue(static_cast<int>(pen->Colour()));
        record->PutValue(static_cast<int>(pen->Cap()));
    }
    Pen* previous = m_state.pen;
    m_state.pen = pen;
    m_impl->pen = pen->GetImpl()->pen;
    m_impl->penStyled = pen->Style() != PenStyle::Solid && pen->Style() != PenStyle::Null;
    // Dashed one-pixel pens count as thin too. The null pen is neither thin nor drawn with dots,
    // so its lines fall through to the painter.
    m_impl->penThin = pen->Width() == 1 && pen->Style() != PenStyle::Null;
    m_impl->penNull = pen->Style() == PenStyle::Null;
    m_impl->penWidth = pen->Width();
    MakeDot(pen->Width());
    // Wide pens with flat or square ends, and those wider than the dot table, have their lines
    // drawn by the painter.
    m_impl->penRoundDots = pen->Width() > 1 && pen->Width() <= Impl::kMaxDot &&
                           pen->Cap() == LineCap::Round && pen->Style() == PenStyle::Solid;
    m_impl->penInk = PixelOf(pen->Colour());
    m_impl->dashCount = 0;
    if (m_impl->penStyled) {
        // The entries alternate between ink and gap, so an even index is ink. Six are enough for
        // the longest style, DashDotDot.
        const QList<qreal> pattern = m_impl->pen.dashPattern();
        for (qsizetype i = 0; i < pattern.size() && i < 6; ++i) {
            m_impl->dashPattern[m_impl->dashCount++] = static_cast<int>(pattern[i]);
        }
    }
    // Must come after the pattern is copied, because it loads the length of the first dash from
    // it.
    RestartDashes();
    ApplyPen();
    return previous;
}

Brush* DeviceContext::SelectObject(Brush* brush)
{
    if (!brush || !brush->IsCreated()) {
        return nullptr;
    }
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::SelectBrush), sizeof brush + sizeof(ColorRef))) {
        record->PutValue(brush);
        record->PutValue(brush->Colour());
    }
    Brush* previous = m_state.brush;
    m_state.brush = brush;
    m_impl->brush = brush->GetImpl()->brush;
    ApplyBrush();
    return previous;
}

Font* DeviceContext::SelectObject(Font* font)
{
    if (!font || !font->IsCreated()) {
        return nullptr;
    }
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::SelectFont), sizeof font + sizeof(int))) {
        record->PutValue(font);
        record->PutValue(font->GetPointSizeTenths());
    }
    Font* previous = m_state.font;
    m_state.font = font;
    const Font::Impl* impl = font->GetImpl();
    // The atlas is only pointed to, so the font must stay alive and unchanged while it is
    // selected.
    m_impl->atlas = impl->atlas;
    m_impl->rotated = impl->rotated;
    m_impl->cosine = impl->cosine;
    m_impl->sine = impl->sine;
    return previous;
}

// Null takes the present bitmap out. A bitmap sits in one context at a time: one that is already
// selected elsewhere, or not created, is refused with null and the present one stays. Asking again
// for the present one changes nothing.
Bitmap* DeviceContext::SelectObject(Bitmap* bitmap)
{
    if (bitmap == m_bitmap) {
        return m_bitmap;
    }
    // Another picture under a context: what was recorded is drawn first.
    if (DrawRecord* record = DrawRecord::Recording()) {
        record->Overflow();
    }
    if (bitmap && (!bitmap->IsCreated() || bitmap->SelectedInto())) {
        return nullptr;
    }
    Bitmap* previous = m_bitmap;
    if (previous) {
        // The painter has to end before the image is let go, since an image must not be destroyed
        // or replaced while it is painted on.
        m_impl->painter.end();
        previous->GetImpl()->selectedInto = nullptr;
        m_impl->bits = nullptr;
        // With no size the clip becomes empty, so direct writers find no pixel to write through
        // the null pointer.
        m_impl->width = m_impl->height = m_impl->stride = 0;
        m_impl->ClipToPicture();
    }
    m_bitmap = bitmap;
    if (bitmap) {
        QImage& image = bitmap->GetImpl()->image;
        // Detach before the painter opens, so that painter and direct writes
        // share one buffer.
        m_impl->bits = reinterpret_cast<std::uint32_t*>(image.bits());
        m_impl->painter.begin(&image);
        m_impl->width = image.width();
        m_impl->height = image.height();
        m_impl->stride = static_cast<int>(image.bytesPerLine() / 4);
        m_impl->ClipToPicture();
        // Rounded up, so a partial tile at the edge counts: a width of 130 pixels gives 3 columns
        // of 64.
        m_impl->tileColumns = (m_impl->width + Impl::kTileWidth - 1) / Impl::kTileWidth;
        m_impl->tileRows = (m_impl->height + Impl::kTileHeight - 1) / Impl::kTileHeight;
        // Whatever the picture held before is new to a copy of its changes.
        m_impl->touched.assign(static_cast<std::size_t>(m_impl->tileColumns) * m_impl->tileRows, 1);
        m_impl->painter.setRenderHint(QPainter::Antialiasing, false);
        // begin() has reset the painter, so the background remembered from the last bitmap no
        // longer holds.
        m_impl->backgroundApplied = false;
        bitmap->GetImpl()->selectedInto = this;
        // Pen and brush were reset by begin() as well, and may have been selected while there was
        // no bitmap.
        ApplyPen();
        ApplyBrush();
    }
    return previous;
}

// Selects only what differs, because each selection refreshes cached values and is recorded when a
// recorder is running. Null objects in the saved state are skipped.
void DeviceContext::RestoreState(const ContextState& state)
{
    if (state.pen && m_state.pen != state.pen) {
        SelectObject(state.pen);
    }
    if (state.brush && m_state.brush != state.brush) {
        SelectObject(state.brush);
    }
    if (state.font && m_state.font != state.font) {
        SelectObject(state.font);
    }
    // Plain values come after the selections: selecting a pen restarts the dashes and would
    // overwrite dashIndex and dashLeft.
    m_state.text = state.text;
    m_state.background = state.background;
    m_state.mode = state.mode;
    m_state.position = state.position;
    m_state.dashIndex = state.dashIndex;
    m_state.dashLeft = state.dashLeft;
}

// Without a bitmap the painter is not open and cannot take a pen. The cached one is applied when a
// bitmap is selected.
void DeviceContext::ApplyPen()
{
    if (m_bitmap) {
        m_impl->painter.setPen(m_impl->pen);
    }
}

void DeviceContext::ApplyBrush()
{
    if (m_bitmap) {
        m_impl->painter.setBrush(m_impl->brush);
    }
}

ColorRef DeviceContext::SetTextColor(ColorRef colour)
{
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::TextColour), sizeof colour)) {
        record->PutValue(colour);
    }
    const ColorRef previous = m_state.text;
    m_state.text = colour;
    return previous;
}

// This colour also fills the gaps of dashed lines and arcs when the mode is opaque.
ColorRef DeviceContext::SetBkColor(ColorRef colour)
{
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::BkColour), sizeof colour)) {
        record->PutValue(colour);
    }
    const ColorRef previous = m_state.background;
    m_state.background = colour;
    return previous;
}

BkMode DeviceContext::SetBkMode(BkMode mode)
{
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::BkMode), sizeof(int))) {
        record->PutValue(static_cast<int>(mode));
    }
    const BkMode previous = m_state.mode;
    m_state.mode = mode;
    return previous;
}

// The gaps of a dashed pen show the background colour in opaque mode. The
// painter's background is changed only when the colour changes.
void DeviceContext::PrepareStroke()
{
    if (!m_impl->penStyled) {
        return;
    }
    QPainter& painter = m_impl->painter;
    if (m_state.mode == BkMode::Opaque) {
        if (!m_impl->backgroundApplied || m_impl->appliedBackground != m_state.background) {
            painter.setBackground(QBrush(QColorOf(m_state.background)));
            m_impl->appliedBackground = m_state.background;
            m_impl->backgroundApplied = true;
        }
        painter.setBackgroundMode(Qt::OpaqueMode);
    } else {
        painter.setBackgroundMode(Qt::TransparentMode);
    }
}

// Goes before each painter figure; right and bottom lie outside the box. True means draw and then
// call EndFigure, false means do neither. When the figure crosses the clip, the pixels under its
// box are saved first.
bool DeviceContext::BeginFigure(int left, int top, int right, int bottom)
{
    Impl& d = *m_impl;
    // The pen reaches past the points of the figure, so the box grows on every side, by 3 pixels
    // for a one-pixel pen.
    const int reach = d.penWidth + 2;
    d.Touch(left - reach, top - reach, right + reach, bottom + reach);
    // Touch has already noted the area, and a measuring replay must not change a pixel.
    if (d.measuring) {
        return false;
    }
    const bool clipped = d.clipLeft > 0 || d.clipTop > 0 || d.clipRight < d.width || d.clipBottom < d.height;
    if (!clipped) {
        return true;
    }
    // The painter draws the whole figure; what it draws outside the clip is undone.
    const Rect box{std::max(left - reach, 0), std::max(top - reach, 0), std::min(right + reach, d.width),
                   std::min(bottom + reach, d.height)};
    // Nothing of the figure would show, so the painter need not run.
    if (box.left >= box.right || box.top >= box.bottom || box.right <= d.clipLeft ||
        box.left >= d.clipRight || box.bottom <= d.clipTop || box.top >= d.clipBottom) {
        return false;
    }
    // Wholly inside the clip there is nothing to undo, so the copy is saved.
    if (box.left >= d.clipLeft && box.top >= d.clipTop && box.right <= d.clipRight &&
        box.bottom <= d.clipBottom) {
        return true;
    }
    const int boxWidth = box.right - box.left;
    const std::size_t size = static_cast<std::size_t>(boxWidth) * (box.bottom - box.top);
    if (d.kept.size() < size) {
        // Made once, for the largest box the picture holds.
        d.kept.resize(std::max(size, static_cast<std::size_t>(d.width) * d.height));
    }
    // Saved rows are packed boxWidth pixels apart, not a stride apart as in the picture. EndFigure
    // relies on the same layout.
    for (int y = box.top; y < box.bottom; ++y) {
        const std::uint32_t* row = d.bits + static_cast<std::ptrdiff_t>(y) * d.stride + box.left;
        std::memcpy(d.kept.data() + static_cast<std::ptrdiff_t>(y - box.top) * boxWidth, row,
                    static_cast<std::size_t>(boxWidth) * sizeof(std::uint32_t));
    }
    d.keptBox = box;
    d.keptValid = true;
    return true;
}

// Reads the first point unchecked, so count must be at least 1; Polyline and Polygon ask for 2.
// The added 1 puts right and bottom outside the box.
bool DeviceContext::BeginFigure(const Point* points, int count)
{
    int left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, points[i].x);
        right = std::max(right, points[i].x);
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    return BeginFigure(left, top, right + 1, bottom + 1);
}

// Does nothing unless BeginFigure saved pixels. Rows above and below the clip are put back whole,
// other rows only beside it: with a box from 10 to 50 and a clip from 20 to 40, columns 10 to 19
// and 40 to 49 return.
void DeviceContext::EndFigure()
{
    Impl& d = *m_impl;
    if (!d.keptValid) {
        return;
    }
    d.keptValid = false;
    const Rect& box = d.keptBox;
    const int boxWidth = box.right - box.left;
    auto restore = [&](int y, int left, int right) {
        if (left < right) {
            std::memcpy(d.bits + static_cast<std::ptrdiff_t>(y) * d.stride + left,
                        d.kept.data() + static_cast<std::ptrdiff_t>(y - box.top) * boxWidth +
                            (left - box.left),
                        static_cast<std::size_t>(right - left) * sizeof(std::uint32_t));
        }
    };
    for (int y = box.top; y < box.bottom; ++y) {
        if (y < d.clipTop || y >= d.clipBottom) {
            restore(y, box.left, box.right);
        } else {
            restore(y, box.left, std::min(box.right, d.clipLeft));
            restore(y, std::max(box.left, d.clipRight), box.right);
        }
    }
}

Point DeviceContext::MoveTo(int x, int y)
{
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::MoveTo), 2 * sizeof(int))) {
        record->PutValue(x);
        record->PutValue(y);
    }
    const Point previous = m_state.position;
    m_state.position = {x, y};
    // LineTo has no such restart, so a chain of LineTo calls carries the dash pattern on around
    // its corners.
    RestartDashes();
    return previous;
}

bool DeviceContext::LineTo(int x, int y)
{
    const Point from = m_state.position;
    // Set before the exits below, so the position moves on even when the line is only recorded or
    // there is no bitmap.
    m_state.position = {x, y};
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::LineTo), 2 * sizeof(int))) {
        record->PutValue(x);
        record->PutValue(y);
        return true;
    }
    if (!m_bitmap) {
        return false;
    }
    if (m_impl->penThin) {
        DrawThinLine(from.x, from.y, x, y);
        return true;
    }
    if (m_impl->penRoundDots) {
        DrawWideLine(from.x, from.y, x, y);
        return true;
    }
    if (BeginFigure(std::min(from.x, x), std::min(from.y, y), std::max(from.x, x), std::max(from.y, y))) {
        PrepareStroke();
        m_impl->painter.drawLine(QPoint(from.x, from.y), QPoint(x, y));
        EndFigure();
    }
    return true;
}

// dashLeft counts the pixels left in the current dash or gap. A solid pen has no pattern and gets
// 0, which is not read.
void DeviceContext::RestartDashes()
{
    m_state.dashIndex = 0;
    m_state.dashLeft = m_impl->dashCount > 0 ? m_impl->dashPattern[0] : 0;
}

// Bresenham's line, with dy held negative so that one loop serves all directions. The end is
// tested before drawing and so is left out: from (0,0) to (3,1) it draws (0,0), (1,0) and (2,1). A
// line of no length draws nothing.
void DeviceContext::DrawThinLine(int x0, int y0, int x1, int y1)
{
    Impl& d = *m_impl;
    // Nothing to draw when both ends lie beyond the same edge.
    if ((x0 < 0 && x1 < 0) || (y0 < 0 && y1 < 0) || (x0 >= d.width && x1 >= d.width) ||
        (y0 >= d.height && y1 >= d.height)) {
        return;
    }
    // The 1 is added because right and bottom lie outside the touched area.
    d.Touch(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1);
    if (d.measuring) {
        return;
    }
    const bool styled = d.dashCount > 0;
    const bool opaque = m_state.mode == BkMode::Opaque;
    const std::uint32_t paper = PixelOf(m_state.background);
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    int x = x0;
    int y = y0;
    while (x != x1 || y != y1) {
        bool ink = true;
        // The pattern moves on for clipped pixels too; otherwise a clipped replay would place its
        // dashes differently from the full drawing.
        if (styled) {
            ink = (m_state.dashIndex & 1) == 0;
            if (--m_state.dashLeft <= 0) {
                m_state.dashIndex = (m_state.dashIndex + 1) % d.dashCount;
                m_state.dashLeft = d.dashPattern[m_state.dashIndex];
            }
        }
        // In transparent mode a gap leaves the pixel as it was; in opaque mode it gets the
        // background colour.
        if ((ink || opaque) && x >= d.clipLeft && y >= d.clipTop && x < d.clipRight && y < d.clipBottom) {
            d.bits[static_cast<std::ptrdiff_t>(y) * d.stride + x] = ink ? d.penInk : paper;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

// Neither uses nor moves the current position. False means bad arguments or no bitmap, not that
// the clip hid the line.
bool DeviceContext::Polyline(const Point* points, int count)
{
    if (!points || count < 2) {
        return false;
    }
    if (RecordPoints(int(DrawRecord::Op::Polyline), points, count)) {
        return true;
    }
    if (!m_bitmap) {
        return false;
    }
    if (m_impl->penThin) {
        // Restarted once for the whole chain, so the dashes run on across the inner points. Each
        // segment omits its end, which the next one draws as its start; only the last point stays
        // out.
        RestartDashes();
        for (int i = 1; i < count; ++i) {
            DrawThinLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
        }
        return true;
    }
    // Neighbouring segments both stamp the point they share, which makes the join round.
    if (m_impl->penRoundDots) {
        for (int i = 1; i < count; ++i) {
            DrawWideLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
        }
        return true;
    }
    if (!BeginFigure(points, count)) {
        return true;
    }
    // The buffer lives in Impl and keeps its capacity, so repeated figures need no new memory.
    auto& buffer = m_impl->points;
    buffer.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        buffer[static_cast<std::size_t>(i)] = QPoint(points[i].x, points[i].y);
    }
    PrepareStroke();
    m_impl->painter.drawPolyline(buffer.data(), count);
    EndFigure();
    return true;
}

// Goes through the painter even for thin pens, because the inside is filled with the brush. The
// painter closes the outline from the last point to the first.
bool DeviceContext::Polygon(const Point* points, int count)
{
    if (!points || count < 2) {
        return false;
    }
    if (RecordPoints(int(DrawRecord::Op::Polygon), points, count)) {
        return true;
    }
    if (!m_bitmap) {
        return false;
    }
    if (!BeginFigure(points, count)) {
        return true;
    }
    auto& buffer = m_impl->points;
    buffer.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        buffer[static_cast<std::size_t>(i)] = QPoint(points[i].x, points[i].y);
    }
    PrepareStroke();
    // With the odd-even rule, parts that the outline encloses twice stay unfilled.
    m_impl->painter.drawPolygon(buffer.data(), count, Qt::OddEvenFill);
    EndFigure();
    return true;
}

namespace {

// The figure of a rectangle whose right and bottom edges are outside: the
// painter's rectangle runs from left to right - 1.
bool FigureOf(const Rect& r, QRect& figure)
{
    // The corners may come in either order, so they are sorted first.
    const int left = std::min(r.left, r.right);
    const int right = std::max(r.left, r.right);
    const int top = std::min(r.top, r.bottom);
    const int bottom = std::max(r.top, r.bottom);
    if (right - left < 1 || bottom - top < 1) {
        return false;
    }
    // An outline of a one-pixel pen covers one column more than the width given to the painter.
    // Edges 10 and 20 become left 10 and width 9, drawn in columns 10 to 19.
    figure = QRect(left, top, right - left - 1, bottom - top - 1);
    return true;
}

} // namespace

bool DeviceContext::Rectangle(const Rect& r)
{
    // A recorded call returns true before the rectangle or the bitmap is looked at.
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::Rectangle), sizeof r)) {
        record->PutValue(r);
        return true;
    }
    QRect figure;
    if (!m_bitmap || !FigureOf(r, figure)) {
        return false;
    }
    // QRect::right() is left + width - 1, here 18 for columns 10 to 19. The margin added by
    // BeginFigure covers the last column.
    if (BeginFigure(figure.left(), figure.top(), figure.right() + 1, figure.bottom() + 1)) {
        PrepareStroke();
        m_impl->painter.drawRect(figure);
        EndFigure();
    }
    return true;
}

bool DeviceContext::Ellipse(const Rect& bounds)
{
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::Ellipse), sizeof bounds)) {
        record->PutValue(bounds);
        return true;
    }
    QRect figure;
    if (!m_bitmap || !FigureOf(bounds, figure)) {
        return false;
    }
    if (BeginFigure(figure.left(), figure.top(), figure.right() + 1, figure.bottom() + 1)) {
        PrepareStroke();
        m_impl->painter.drawEllipse(figure);
        EndFigure();
    }
    return true;
}

// Start and end need not lie on the ellipse; only their directions from its centre count. The
// brush is not used.
bool DeviceContext::Arc(const Rect& bounds, Point start, Point end)
{
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::Arc), sizeof bounds + 2 * sizeof start)) {
        record->PutValue(bounds);
        record->PutValue(start);
        record->PutValue(end);
        return true;
    }
    QRect figure;
    if (!m_bitmap || !FigureOf(bounds, figure)) {
        return false;
    }
    // Half axes run between pixel centres. Edges 0 and 11 give a figure 10 wide, so a is 5, the
    // centre is 5 and the ellipse spans pixels 0 to 10.
    const double a = figure.width() / 2.0;
    const double b = figure.height() / 2.0;
    // Bounds one pixel wide or high have a zero half axis, by which the angles below would divide.
    // Nothing is drawn, yet the call succeeds.
    if (a <= 0.0 || b <= 0.0 || m_impl->penNull) {
        return true;
    }
    const double cx = figure.left() + a;
    const double cy = figure.top() + b;
    // The rays through the two points cut the ellipse at the parameters t of
    // (cx + a cos t, cy - b sin t); the arc runs from the first to the second
    // with t growing, counter-clockwise on the screen.
    const double startAngle = std::atan2(-(start.y - cy) / b, (start.x - cx) / a);
    const double endAngle = std::atan2(-(end.y - cy) / b, (end.x - cx) / a);
    constexpr double kFullTurn = 2.0 * std::numbers::pi;
    double span = endAngle - startAngle;
    // atan2 answers within half a turn either way, so the difference can be negative: from the top
    // (pi/2) to the right (0) it is -pi/2 and becomes 3pi/2. Equal directions give the whole
    // ellipse, and the small limit catches rounding.
    while (span <= 1e-12) {
        span += kFullTurn;
    }
    while (span > kFullTurn) {
        span -= kFullTurn;
    }
    RestartDashes();
    DrawArcPixels(cx, cy, a, b, startAngle, span);
    return true;
}

// A disc of the pen's width: the pixels whose centres lie within half the
// width of the point (of the pixel's centre for odd widths, of its corner for
// even ones).
void DeviceContext::MakeDot(int width)
{
    Impl& d = *m_impl;
    // The table holds no more than 16 x 16 pixels; lines of wider pens are left to the painter.
    const int size = std::clamp(width, 1, Impl::kMaxDot);
    const double shift = size % 2 ? 0.0 : 0.5;
    // The tiny addition keeps pixels that lie exactly on the rim. Width 4 has offsets -1.5 to 1.5
    // and a squared radius of 4: a corner has 4.5 and drops out, its neighbour has 2.5 and stays.
    const double radiusSquared = size * size / 4.0 + 1e-9;
    d.dotSize = size;
    d.dotLow = -(size / 2);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const double ex = d.dotLow + column + shift;
            const double ey = d.dotLow + row + shift;
            d.dot[row][column] = ex * ex + ey * ey <= radiusSquared;
        }
    }
}

// Clips each pixel itself, so the point may lie outside the picture. It does not mark tiles; the
// caller must have called Touch for the whole line or arc.
void DeviceContext::StampDot(int x, int y, std::uint32_t pixel)
{
    Impl& d = *m_impl;
    for (int row = 0; row < d.dotSize; ++row) {
        const int py = y + d.dotLow + row;
        if (py < d.clipTop || py >= d.clipBottom) {
            continue;
        }
        std::uint32_t* target = d.bits + static_cast<std::ptrdiff_t>(py) * d.stride;
        for (int column = 0; column < d.dotSize; ++column) {
            const int px = x + d.dotLow + column;
            if (d.dot[row][column] && px >= d.clipLeft && px < d.clipRight) {
                target[px] = pixel;
            }
        }
    }
}

// A wide round pen covers every point within half its width of the segment:
// its dot at every pixel of the line, both ends included.
void DeviceContext::DrawWideLine(int x0, int y0, int x1, int y1)
{
    Impl& d = *m_impl;
    const int reach = d.dotSize;
    // The margin of one dot keeps lines that run just outside the picture but whose thickness
    // still shows.
    if ((x0 < -reach && x1 < -reach) || (y0 < -reach && y1 < -reach) ||
        (x0 >= d.width + reach && x1 >= d.width + reach) ||
        (y0 >= d.height + reach && y1 >= d.height + reach)) {
        return;
    }
    d.Touch(std::min(x0, x1) - reach, std::min(y0, y1) - reach, std::max(x0, x1) + reach + 1,
            std::max(y0, y1) + reach + 1);
    if (d.measuring) {
        return;
    }
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    int x = x0;
    int y = y0;
    // The same walk as DrawThinLine, but the end is tested after stamping. The last point is
    // therefore drawn, and a line of no length leaves one dot.
    for (;;) {
        StampDot(x, y, d.penInk);
        if (x == x1 && y == y1) {
            break;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

// Walks the ellipse in steps of at most half a pixel, keeps each pixel once
// and drops the corner pixel of every L-shaped triple, so that the arc is a
// thin 8-connected chain; wider pens put a round dot on every pixel of it.
void DeviceContext::DrawArcPixels(double cx, double cy, double a, double b, double startAngle, double span)
{
    Impl& d = *m_impl;
    const int reach = d.dotSize + 1;
    // Marks the box of the whole ellipse even for a short arc, which may be more than is drawn but
    // not less.
    d.Touch(FloorToInt(cx - a) - reach, FloorToInt(cy - b) - reach, FloorToInt(cx + a) + reach + 1,
            FloorToInt(cy + b) + reach + 1);
    if (d.measuring) {
        return;
    }
    const bool styled = d.dashCount > 0;
    const bool opaque = m_state.mode == BkMode::Opaque;
    const std::uint32_t paper = PixelOf(m_state.background);
    // Must be called once for each final pixel, in order along the arc, because every call uses up
    // one pixel of the dash pattern.
    auto plot = [&](int x, int y) {
        bool ink = true;
        if (styled) {
            ink = (m_state.dashIndex & 1) == 0;
            if (--m_state.dashLeft <= 0) {
                m_state.dashIndex = (m_state.dashIndex + 1) % d.dashCount;
                m_state.dashLeft = d.dashPattern[m_state.dashIndex];
            }
        }
        if (ink || opaque) {
            StampDot(x, y, ink ? d.penInk : paper);
        }
    };

    // The arc is no longer than span times the larger half axis, and twice as many steps keep each
    // within half a pixel. A full circle of radius 5 gives 62.8, so 63 steps.
    const int steps = std::max(2, static_cast<int>(std::ceil(span * std::max(a, b) * 2.0)));
    const double step = span / steps;
    // Turning (c, s) by a fixed step with these two values spares a sine and a cosine call for
    // every step.
    const double stepCos = std::cos(step);
    const double stepSin = std::sin(step);
    double c = std::cos(startAngle);
    double s = std::sin(startAngle);
    // The last two pixels not yet drawn.
    int ax = 0, ay = 0, bx = 0, by = 0;
    // How many of the two are held: b is the newest, a the one before it. A pixel waits here until
    // it is known not to be a corner.
    int pending = 0;
    for (int k = 0; k <= steps; ++k) {
        const int x = static_cast<int>(std::lround(cx + a * c));
        const int y = static_cast<int>(std::lround(cy - b * s));
        // Held apart because the new s still needs the old c.
        const double nextC = c * stepCos - s * stepSin;
        s = s * stepCos + c * stepSin;
        c = nextC;
        if (pending > 0 && x == bx && y == by) {
            continue;
        }
        // With a at (4,4) and b at (5,4), a new pixel (5,5) already touches a diagonally, so it
        // takes the place of b.
        if (pending == 2 && std::abs(x - ax) <= 1 && std::abs(y - ay) <= 1) {
            bx = x; // the middle one was a corner
            by = y;
            continue;
        }
        // The new pixel does not touch a, so b is needed between them and a is final. It is drawn,
        // and b moves into its place.
        if (pending == 2) {
            plot(ax, ay);
            --pending;
        }
        if (pending == 1) {
            ax = bx;
            ay = by;
        }
        bx = x;
        by = y;
        ++pending;
    }
    // Draws what still waits, so an arc includes its last pixel, unlike a thin line.
    if (pending == 2) {
        plot(ax, ay);
    }
    if (pending >= 1) {
        plot(bx, by);
    }
}

// Limits the area to the clip before writing. Without a bitmap the clip is empty and no row is
// visited.
void DeviceContext::FillPixels(int left, int top, int right, int bottom, ColorRef colour)
{
    left = std::max(left, m_impl->clipLeft);
    top = std::max(top, m_impl->clipTop);
    right = std::min(right, m_impl->clipRight);
    bottom = std::min(bottom, m_impl->clipBottom);
    m_impl->Touch(left, top, right, bottom);
    if (m_impl->measuring) {
        return;
    }
    const std::uint32_t pixel = PixelOf(colour);
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* row = m_impl->bits + static_cast<std::ptrdiff_t>(y) * m_impl->stride;
        // A reversed or fully clipped area can have right below left; the maximum turns that into
        // an empty range, where std::fill would otherwise run on past the row.
        std::fill(row + left, row + std::max(left, right), pixel);
    }
}

// Draws no outline and ignores the selected brush. The corners are not sorted as in Rectangle, so
// a reversed rectangle fills nothing and still gives true.
bool DeviceContext::FillRect(const Rect& r, const Brush* brush)
{
    if (!brush || !brush->IsCreated()) {
        return false;
    }
    if (DrawRecord* record =
            Recorder(int(DrawRecord::Op::FillRect), sizeof r + sizeof brush + sizeof(ColorRef))) {
        record->PutValue(r);
        record->PutValue(brush);
        record->PutValue(brush->Colour());
        return true;
    }
    if (!m_bitmap) {
        return false;
    }
    FillPixels(r.left, r.top, r.right, r.bottom, brush->Colour());
    return true;
}
} // namespace gdi
