#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawRecord.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/qt/GdiObjectsQt.h"
#include "platform/qt/GlyphAtlas.h"
#include "platform/qt/RotatedText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <type_traits>
#include <vector>

namespace gdi {

// Lines, shapes and arcs go through a painter kept open on the selected
// bitmap; text and block transfers write the pixels directly, so that they are
// exact and cost no painter state. Both write the same pixel buffer, in the
// order of the calls.
struct DeviceContext::Impl
{
    QPainter painter;
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0; // pixels per row

    QPen pen;
    QBrush brush;
    bool penStyled = false;
    // One-pixel pens draw their lines here, pixel by pixel, as the desktop
    // does: the first pixel in, the last one out, whatever the direction;
    // styled ones walk their dash pattern along the line.
    bool penThin = false;
    bool penNull = false;
    bool penRoundDots = false; // wide round pen drawn as dots along the line
    int penWidth = 1;
    // The round dot of a wide pen: dotSize x dotSize pixels from dotLow.
    static constexpr int kMaxDot = 16;
    bool dot[kMaxDot][kMaxDot] = {};
    int dotSize = 1;
    int dotLow = 0;
    std::uint32_t penInk = 0;
    int dashPattern[6] = {};
    int dashCount = 0;
    int dashIndex = 0;
    int dashLeft = 0;
    bool backgroundApplied = false;
    ColorRef appliedBackground = 0;

    const GlyphAtlas* atlas = nullptr;
    bool rotated = false;
    double cosine = 1.0;
    double sine = 0.0;

    std::vector<QPoint> points;

    // Where drawing reaches: the whole picture, or the part of it a clipped
    // replay keeps to (DrawRecord::Replay with a clip).
    int clipLeft = 0;
    int clipTop = 0;
    int clipRight = 0;
    int clipBottom = 0;
    // A replay that only gathers where it would draw (DrawRecord::Extent).
    bool measuring = false;
    // The pixels of a painter figure's box that lie outside the clip, kept
    // while the painter draws the whole figure and put back after it.
    std::vector<std::uint32_t> kept;
    Rect keptBox{};
    bool keptValid = false;

    void ClipToPicture()
    {
        clipLeft = 0;
        clipTop = 0;
        clipRight = width;
        clipBottom = height;
    }

    // The tiles of the picture drawn into since the last copy of its changes
    // (BitBltChanges), so that the copy compares only those.
    static constexpr int kTileWidth = 64;
    static constexpr int kTileHeight = 16;
    std::vector<std::uint8_t> touched;
    int tileColumns = 0;
    int tileRows = 0;
    // The picture whose drawing is gathered into bounds (DrawRecord::BeginBounds).
    static inline const Impl* boundsOf = nullptr;
    static inline Rect bounds{};
    static bool IsEmptyRect(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }

    void Touch(int left, int top, int right, int bottom)
    {
        left = std::max(left, clipLeft);
        top = std::max(top, clipTop);
        right = std::min(right, clipRight);
        bottom = std::min(bottom, clipBottom);
        if (left >= right || top >= bottom) {
            return;
        }
        if (this == boundsOf) {
            bounds = IsEmptyRect(bounds)
                         ? Rect{left, top, right, bottom}
                         : Rect{std::min(bounds.left, left), std::min(bounds.top, top),
                                std::max(bounds.right, right), std::max(bounds.bottom, bottom)};
        }
        for (int row = top / kTileHeight; row <= (bottom - 1) / kTileHeight; ++row) {
            std::uint8_t* tiles = touched.data() + static_cast<std::ptrdiff_t>(row) * tileColumns;
            std::fill(tiles + left / kTileWidth, tiles + (right - 1) / kTileWidth + 1, std::uint8_t{1});
        }
    }
    bool IsTouched(int left, int top, int right, int bottom) const
    {
        for (int row = top / kTileHeight; row <= (bottom - 1) / kTileHeight; ++row) {
            const std::uint8_t* tiles = touched.data() + static_cast<std::ptrdiff_t>(row) * tileColumns;
            for (int column = left / kTileWidth; column <= (right - 1) / kTileWidth; ++column) {
                if (tiles[column]) {
                    return true;
                }
            }
        }
        return false;
    }
    // Forgets the tiles that lie wholly within the rectangle.
    void Untouch(int left, int top, int right, int bottom)
    {
        const int firstRow = (top + kTileHeight - 1) / kTileHeight;
        const int lastRow = bottom == height ? tileRows : bottom / kTileHeight;
        const int firstColumn = (left + kTileWidth - 1) / kTileWidth;
        const int lastColumn = right == width ? tileColumns : right / kTileWidth;
        for (int row = firstRow; row < lastRow; ++row) {
            std::uint8_t* tiles = touched.data() + static_cast<std::ptrdiff_t>(row) * tileColumns;
            for (int column = firstColumn; column < lastColumn; ++column) {
                tiles[column] = 0;
            }
        }
    }
};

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
    static StockObjects stock;
    if (!stock.pen.IsCreated()) {
        stock.pen.CreatePen(PenStyle::Solid, 1, 0x000000);
    }
    if (!stock.brush.IsCreated()) {
        stock.brush.CreateSolidBrush(0xFFFFFF);
    }
    if (!stock.font.IsCreated()) {
        LogFont description;
        std::strcpy(description.faceName, "Arial");
        stock.font.CreateFontIndirect(description);
    }
    return stock;
}

int TextLength(const char* text, int count)
{
    return count < 0 ? static_cast<int>(std::strlen(text)) : count;
}

int FloorToInt(double v)
{
    return static_cast<int>(std::floor(v));
}

} // namespace

DeviceContext::DeviceContext() : m_impl(std::make_unique<Impl>())
{
    m_impl->points.reserve(512);
    StockObjects& stock = Stock();
    SelectObject(&stock.pen);
    SelectObject(&stock.brush);
    SelectObject(&stock.font);
}

DeviceContext::~DeviceContext()
{
    SelectObject(static_cast<Bitmap*>(nullptr));
}

Pen* DeviceContext::SelectObject(Pen* pen)
{
    if (!pen || !pen->IsCreated()) {
        return nullptr;
    }
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::SelectPen), sizeof pen + 4 * sizeof(int))) {
        record->PutValue(pen);
        record->PutValue(static_cast<int>(pen->Style()));
        record->PutValue(pen->Width());
        record->PutValue(static_cast<int>(pen->Colour()));
        record->PutValue(static_cast<int>(pen->Cap()));
    }
    Pen* previous = m_pen;
    m_pen = pen;
    m_impl->pen = pen->GetImpl()->pen;
    m_impl->penStyled = pen->Style() != PenStyle::Solid && pen->Style() != PenStyle::Null;
    m_impl->penThin = pen->Width() == 1 && pen->Style() != PenStyle::Null;
    m_impl->penNull = pen->Style() == PenStyle::Null;
    m_impl->penWidth = pen->Width();
    MakeDot(pen->Width());
    m_impl->penRoundDots = pen->Width() > 1 && pen->Width() <= Impl::kMaxDot &&
                           pen->Cap() == LineCap::Round && pen->Style() == PenStyle::Solid;
    m_impl->penInk = PixelOf(pen->Colour());
    m_impl->dashCount = 0;
    if (m_impl->penStyled) {
        const QList<qreal> pattern = m_impl->pen.dashPattern();
        for (qsizetype i = 0; i < pattern.size() && i < 6; ++i) {
            m_impl->dashPattern[m_impl->dashCount++] = static_cast<int>(pattern[i]);
        }
    }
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
    Brush* previous = m_brush;
    m_brush = brush;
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
    Font* previous = m_font;
    m_font = font;
    const Font::Impl* impl = font->GetImpl();
    m_impl->atlas = impl->atlas;
    m_impl->rotated = impl->rotated;
    m_impl->cosine = impl->cosine;
    m_impl->sine = impl->sine;
    return previous;
}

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
        m_impl->painter.end();
        previous->GetImpl()->selectedInto = nullptr;
        m_impl->bits = nullptr;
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
        m_impl->tileColumns = (m_impl->width + Impl::kTileWidth - 1) / Impl::kTileWidth;
        m_impl->tileRows = (m_impl->height + Impl::kTileHeight - 1) / Impl::kTileHeight;
        // Whatever the picture held before is new to a copy of its changes.
        m_impl->touched.assign(static_cast<std::size_t>(m_impl->tileColumns) * m_impl->tileRows, 1);
        m_impl->painter.setRenderHint(QPainter::Antialiasing, false);
        m_impl->backgroundApplied = false;
        bitmap->GetImpl()->selectedInto = this;
        ApplyPen();
        ApplyBrush();
    }
    return previous;
}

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
    const ColorRef previous = m_textColour;
    m_textColour = colour;
    return previous;
}

ColorRef DeviceContext::SetBkColor(ColorRef colour)
{
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::BkColour), sizeof colour)) {
        record->PutValue(colour);
    }
    const ColorRef previous = m_bkColour;
    m_bkColour = colour;
    return previous;
}

BkMode DeviceContext::SetBkMode(BkMode mode)
{
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::BkMode), sizeof(int))) {
        record->PutValue(static_cast<int>(mode));
    }
    const BkMode previous = m_bkMode;
    m_bkMode = mode;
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
    if (m_bkMode == BkMode::Opaque) {
        if (!m_impl->backgroundApplied || m_impl->appliedBackground != m_bkColour) {
            painter.setBackground(QBrush(QColorOf(m_bkColour)));
            m_impl->appliedBackground = m_bkColour;
            m_impl->backgroundApplied = true;
        }
        painter.setBackgroundMode(Qt::OpaqueMode);
    } else {
        painter.setBackgroundMode(Qt::TransparentMode);
    }
}

bool DeviceContext::BeginFigure(int left, int top, int right, int bottom)
{
    Impl& d = *m_impl;
    const int reach = d.penWidth + 2;
    d.Touch(left - reach, top - reach, right + reach, bottom + reach);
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
    if (box.left >= box.right || box.top >= box.bottom || box.right <= d.clipLeft ||
        box.left >= d.clipRight || box.bottom <= d.clipTop || box.top >= d.clipBottom) {
        return false;
    }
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
    for (int y = box.top; y < box.bottom; ++y) {
        const std::uint32_t* row = d.bits + static_cast<std::ptrdiff_t>(y) * d.stride + box.left;
        std::memcpy(d.kept.data() + static_cast<std::ptrdiff_t>(y - box.top) * boxWidth, row,
                    static_cast<std::size_t>(boxWidth) * sizeof(std::uint32_t));
    }
    d.keptBox = box;
    d.keptValid = true;
    return true;
}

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
    const Point previous = m_position;
    m_position = {x, y};
    RestartDashes();
    return previous;
}

bool DeviceContext::LineTo(int x, int y)
{
    const Point from = m_position;
    m_position = {x, y};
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

void DeviceContext::RestartDashes()
{
    m_impl->dashIndex = 0;
    m_impl->dashLeft = m_impl->dashCount > 0 ? m_impl->dashPattern[0] : 0;
}

void DeviceContext::DrawThinLine(int x0, int y0, int x1, int y1)
{
    Impl& d = *m_impl;
    // Nothing to draw when both ends lie beyond the same edge.
    if ((x0 < 0 && x1 < 0) || (y0 < 0 && y1 < 0) || (x0 >= d.width && x1 >= d.width) ||
        (y0 >= d.height && y1 >= d.height)) {
        return;
    }
    d.Touch(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1);
    if (d.measuring) {
        return;
    }
    const bool styled = d.dashCount > 0;
    const bool opaque = m_bkMode == BkMode::Opaque;
    const std::uint32_t paper = PixelOf(m_bkColour);
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    int x = x0;
    int y = y0;
    while (x != x1 || y != y1) {
        bool ink = true;
        if (styled) {
            ink = (d.dashIndex & 1) == 0;
            if (--d.dashLeft <= 0) {
                d.dashIndex = (d.dashIndex + 1) % d.dashCount;
                d.dashLeft = d.dashPattern[d.dashIndex];
            }
        }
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
        RestartDashes();
        for (int i = 1; i < count; ++i) {
            DrawThinLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
        }
        return true;
    }
    if (m_impl->penRoundDots) {
        for (int i = 1; i < count; ++i) {
            DrawWideLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
        }
        return true;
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
    m_impl->painter.drawPolyline(buffer.data(), count);
    EndFigure();
    return true;
}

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
    m_impl->painter.drawPolygon(buffer.data(), count, Qt::OddEvenFill);
    EndFigure();
    return true;
}

namespace {

// The figure of a rectangle whose right and bottom edges are outside: the
// painter's rectangle runs from left to right - 1.
bool FigureOf(const Rect& r, QRect& figure)
{
    const int left = std::min(r.left, r.right);
    const int right = std::max(r.left, r.right);
    const int top = std::min(r.top, r.bottom);
    const int bottom = std::max(r.top, r.bottom);
    if (right - left < 1 || bottom - top < 1) {
        return false;
    }
    figure = QRect(left, top, right - left - 1, bottom - top - 1);
    return true;
}

} // namespace

bool DeviceContext::Rectangle(const Rect& r)
{
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::Rectangle), sizeof r)) {
        record->PutValue(r);
        return true;
    }
    QRect figure;
    if (!m_bitmap || !FigureOf(r, figure)) {
        return false;
    }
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
    const double a = figure.width() / 2.0;
    const double b = figure.height() / 2.0;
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
    const int size = std::clamp(width, 1, Impl::kMaxDot);
    const double shift = size % 2 ? 0.0 : 0.5;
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
    d.Touch(FloorToInt(cx - a) - reach, FloorToInt(cy - b) - reach, FloorToInt(cx + a) + reach + 1,
            FloorToInt(cy + b) + reach + 1);
    if (d.measuring) {
        return;
    }
    const bool styled = d.dashCount > 0;
    const bool opaque = m_bkMode == BkMode::Opaque;
    const std::uint32_t paper = PixelOf(m_bkColour);
    auto plot = [&](int x, int y) {
        bool ink = true;
        if (styled) {
            ink = (d.dashIndex & 1) == 0;
            if (--d.dashLeft <= 0) {
                d.dashIndex = (d.dashIndex + 1) % d.dashCount;
                d.dashLeft = d.dashPattern[d.dashIndex];
            }
        }
        if (ink || opaque) {
            StampDot(x, y, ink ? d.penInk : paper);
        }
    };

    const int steps = std::max(2, static_cast<int>(std::ceil(span * std::max(a, b) * 2.0)));
    const double step = span / steps;
    const double stepCos = std::cos(step);
    const double stepSin = std::sin(step);
    double c = std::cos(startAngle);
    double s = std::sin(startAngle);
    // The last two pixels not yet drawn.
    int ax = 0, ay = 0, bx = 0, by = 0;
    int pending = 0;
    for (int k = 0; k <= steps; ++k) {
        const int x = static_cast<int>(std::lround(cx + a * c));
        const int y = static_cast<int>(std::lround(cy - b * s));
        const double nextC = c * stepCos - s * stepSin;
        s = s * stepCos + c * stepSin;
        c = nextC;
        if (pending > 0 && x == bx && y == by) {
            continue;
        }
        if (pending == 2 && std::abs(x - ax) <= 1 && std::abs(y - ay) <= 1) {
            bx = x; // the middle one was a corner
            by = y;
            continue;
        }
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
    if (pending == 2) {
        plot(ax, ay);
    }
    if (pending >= 1) {
        plot(bx, by);
    }
}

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
        std::fill(row + left, row + std::max(left, right), pixel);
    }
}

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

bool DeviceContext::TextOut(int x, int y, const char* text, int count)
{
    if (!m_impl->atlas || !text) {
        return false;
    }
    count = TextLength(text, count);
    if (DrawRecord* record =
            Recorder(int(DrawRecord::Op::TextOut), 3 * sizeof(int) + static_cast<std::size_t>(count))) {
        record->PutValue(x);
        record->PutValue(y);
        record->PutValue(count);
        record->Put(text, static_cast<std::size_t>(count));
        return true;
    }
    if (!m_bitmap) {
        return false;
    }
    const auto* codes = reinterpret_cast<const unsigned char*>(text);
    if (m_impl->rotated) {
        return DrawRotatedText(x, y, codes, count);
    }
    const GlyphAtlas& atlas = *m_impl->atlas;
    if (m_bkMode == BkMode::Opaque) {
        int extent = 0;
        for (int i = 0; i < count; ++i) {
            extent += atlas.Advance(codes[i]);
        }
        FillPixels(x, y, x + extent, y + atlas.CellHeight(), m_bkColour);
    }
    const std::uint32_t ink = PixelOf(m_textColour);
    int penX = x;
    for (int i = 0; i < count; ++i) {
        const GlyphAtlas::Glyph& glyph = atlas.GlyphOf(codes[i]);
        const std::uint8_t* mask = atlas.MaskOf(glyph);
        const int gx = penX + glyph.left;
        const int gy = y + glyph.top;
        const int x0 = std::max(0, m_impl->clipLeft - gx);
        const int x1 = std::min(glyph.width, m_impl->clipRight - gx);
        const int y0 = std::max(0, m_impl->clipTop - gy);
        const int y1 = std::min(glyph.height, m_impl->clipBottom - gy);
        m_impl->Touch(gx + x0, gy + y0, gx + x1, gy + y1);
        if (m_impl->measuring) {
            penX += glyph.advance;
            continue;
        }
        for (int row = y0; row < y1; ++row) {
            std::uint32_t* target =
                m_impl->bits + static_cast<std::ptrdiff_t>(gy + row) * m_impl->stride + gx;
            const std::uint8_t* source = mask + static_cast<std::ptrdiff_t>(row) * glyph.width;
            for (int column = x0; column < x1; ++column) {
                if (source[column]) {
                    target[column] = ink;
                }
            }
        }
        penX += glyph.advance;
    }
    return true;
}

// Rotated text (see RotatedText.h), from its kept picture when it has one.
// The cell's top-left corner stays at (x, y).
bool DeviceContext::DrawRotatedText(int x, int y, const unsigned char* codes, int count)
{
    const GlyphAtlas& atlas = *m_impl->atlas;
    const double c = m_impl->cosine;
    const double s = m_impl->sine;
    const bool opaque = m_bkMode == BkMode::Opaque;
    const std::uint32_t paper = PixelOf(m_bkColour);
    const std::uint32_t ink = PixelOf(m_textColour);
    // The picture relative to the cell corner.
    const rotated::Box clip{m_impl->clipLeft - x, m_impl->clipTop - y, m_impl->clipRight - x,
                            m_impl->clipBottom - y};
    const bool measuring = m_impl->measuring;
    auto touch = [&](const rotated::Box& box) {
        m_impl->Touch(box.left + x, box.top + y, box.right + x, box.bottom + y);
    };

    if (const RotatedTextCache::Picture* picture =
            RotatedTextCache::Instance().Find(atlas, c, s, codes, count)) {
        if (opaque) {
            touch(picture->paper.Within(clip));
        }
        touch(picture->ink.Within(clip));
        if (measuring) {
            return true;
        }
        const rotated::Box box = picture->box.Within(clip);
        const int width = picture->box.right - picture->box.left;
        for (int py = box.top; py < box.bottom; ++py) {
            const std::uint8_t* source =
                picture->mask + (py - picture->box.top) * width + (box.left - picture->box.left);
            std::uint32_t* target = m_impl->bits + static_cast<std::ptrdiff_t>(py + y) * m_impl->stride + x;
            for (int px = box.left; px < box.right; ++px, ++source) {
                if (*source & 2) {
                    target[px] = ink;
                } else if (opaque && (*source & 1)) {
                    target[px] = paper;
                }
            }
        }
        return true;
    }

    auto at = [&](int px, int py) -> std::uint32_t& {
        return m_impl->bits[static_cast<std::ptrdiff_t>(py + y) * m_impl->stride + px + x];
    };
    rotated::Rasterise(
        atlas, c, s, codes, count, opaque, clip, [&](const rotated::Box& box, bool) { touch(box); },
        [&](int px, int py) {
            if (!measuring) {
                at(px, py) = paper;
            }
        },
        [&](int px, int py) {
            if (!measuring) {
                at(px, py) = ink;
            }
        });
    return true;
}

Size DeviceContext::GetTextExtent(const char* text, int count) const
{
    if (!m_impl->atlas || !text) {
        return {};
    }
    count = TextLength(text, count);
    Size size{0, m_impl->atlas->CellHeight()};
    for (int i = 0; i < count; ++i) {
        size.cx += m_impl->atlas->Advance(static_cast<unsigned char>(text[i]));
    }
    return size;
}

bool DeviceContext::GetTextMetrics(TextMetrics& metrics) const
{
    const GlyphAtlas* atlas = m_impl->atlas;
    if (!atlas) {
        return false;
    }
    metrics.height = atlas->CellHeight();
    metrics.ascent = atlas->Ascent();
    metrics.descent = atlas->Descent();
    metrics.internalLeading = std::max(0, atlas->CellHeight() - atlas->PixelSize());
    metrics.aveCharWidth = atlas->AveCharWidth();
    metrics.maxCharWidth = atlas->MaxCharWidth();
    return true;
}

bool DeviceContext::GetCharWidth(unsigned first, unsigned last, int* widths) const
{
    if (!m_impl->atlas || !widths || first > last || last > 255) {
        return false;
    }
    for (unsigned code = first; code <= last; ++code) {
        widths[code - first] = m_impl->atlas->Advance(static_cast<unsigned char>(code));
    }
    return true;
}

bool DeviceContext::ClipTransfer(int& x, int& y, int& width, int& height, const DeviceContext* source,
                                 int& sourceX, int& sourceY) const
{
    const Impl& from = *source->m_impl;
    // Clip against the source, then against the destination.
    if (sourceX < 0) {
        x -= sourceX;
        width += sourceX;
        sourceX = 0;
    }
    if (sourceY < 0) {
        y -= sourceY;
        height += sourceY;
        sourceY = 0;
    }
    width = std::min(width, from.width - sourceX);
    height = std::min(height, from.height - sourceY);
    const Impl& to = *m_impl;
    if (x < to.clipLeft) {
        sourceX += to.clipLeft - x;
        width -= to.clipLeft - x;
        x = to.clipLeft;
    }
    if (y < to.clipTop) {
        sourceY += to.clipTop - y;
        height -= to.clipTop - y;
        y = to.clipTop;
    }
    width = std::min(width, to.clipRight - x);
    height = std::min(height, to.clipBottom - y);
    return width > 0 && height > 0;
}

bool DeviceContext::BitBlt(int x, int y, int width, int height, const DeviceContext* source, int sourceX,
                           int sourceY)
{
    if (!source) {
        return false;
    }
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::BitBlt),
                                      6 * sizeof(int) + sizeof source + sizeof source->m_bitmap)) {
        const int values[] = {x, y, width, height, sourceX, sourceY};
        record->PutValue(values);
        record->PutValue(source);
        record->PutValue(source->m_bitmap);
        return true;
    }
    if (!m_bitmap || !source->m_bitmap) {
        return false;
    }
    if (!ClipTransfer(x, y, width, height, source, sourceX, sourceY)) {
        return true;
    }
    const Impl& from = *source->m_impl;
    m_impl->Touch(x, y, x + width, y + height);
    if (m_impl->measuring) {
        return true;
    }
    // Rows are copied in the order that keeps an overlapping copy within one
    // bitmap correct.
    const bool upwards = from.bits == m_impl->bits && y > sourceY;
    for (int i = 0; i < height; ++i) {
        const int row = upwards ? height - 1 - i : i;
        const std::uint32_t* src =
            from.bits + static_cast<std::ptrdiff_t>(sourceY + row) * from.stride + sourceX;
        std::uint32_t* dst = m_impl->bits + static_cast<std::ptrdiff_t>(y + row) * m_impl->stride + x;
        std::memmove(dst, src, static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    }
    return true;
}

int DeviceContext::BitBltChanges(int x, int y, int width, int height, const DeviceContext* source,
                                 int sourceX, int sourceY, Rect* changed, int capacity)
{
    if (DrawRecord* record = DrawRecord::Recording()) {
        record->Overflow();
    }
    if (!m_bitmap || !source || !source->m_bitmap || source->m_bitmap == m_bitmap || !changed ||
        capacity <= 0 || !ClipTransfer(x, y, width, height, source, sourceX, sourceY)) {
        return 0;
    }
    constexpr int kTileWidth = Impl::kTileWidth;
    constexpr int kTileHeight = Impl::kTileHeight;
    Impl& from = *source->m_impl;
    auto sourceRow = [&](int row) {
        return from.bits + static_cast<std::ptrdiff_t>(sourceY + row) * from.stride + sourceX;
    };
    auto targetRow = [&](int row) {
        return m_impl->bits + static_cast<std::ptrdiff_t>(y + row) * m_impl->stride + x;
    };
    int count = 0;
    auto add = [&](Rect r) {
        // A run below one of the same width extends it.
        for (int i = count - 1; i >= 0; --i) {
            Rect& c = changed[i];
            if (c.bottom == r.top && c.left == r.left && c.right == r.right) {
                c.bottom = r.bottom;
                return;
            }
            if (c.bottom < r.top) {
                break;
            }
        }
        if (count < capacity) {
            changed[count++] = r;
            return;
        }
        Rect& last = changed[capacity - 1];
        last = {std::min(last.left, r.left), std::min(last.top, r.top), std::max(last.right, r.right),
                std::max(last.bottom, r.bottom)};
    };
    for (int top = 0; top < height; top += kTileHeight) {
        const int bottom = std::min(height, top + kTileHeight);
        int runLeft = -1;
        for (int left = 0; left < width; left += kTileWidth) {
            const int right = std::min(width, left + kTileWidth);
            const std::size_t bytes = static_cast<std::size_t>(right - left) * sizeof(std::uint32_t);
            // Tiles of the source not drawn into since the last such copy are as they were.
            bool differs = false;
            const bool drawn =
                from.IsTouched(sourceX + left, sourceY + top, sourceX + right, sourceY + bottom);
            for (int row = top; drawn && row < bottom && !differs; ++row) {
                differs = std::memcmp(targetRow(row) + left, sourceRow(row) + left, bytes) != 0;
            }
            if (differs) {
                m_impl->Touch(x + left, y + top, x + right, y + bottom);
                for (int row = top; row < bottom; ++row) {
                    std::memcpy(targetRow(row) + left, sourceRow(row) + left, bytes);
                }
                if (runLeft < 0) {
                    runLeft = left;
                }
            } else if (runLeft >= 0) {
                add({x + runLeft, y + top, x + left, y + bottom});
                runLeft = -1;
            }
        }
        if (runLeft >= 0) {
            add({x + runLeft, y + top, x + width, y + bottom});
        }
    }
    from.Untouch(sourceX, sourceY, sourceX + width, sourceY + height);
    return count;
}

bool DeviceContext::StretchBlt(int x, int y, int width, int height, const DeviceContext* source, int sourceX,
                               int sourceY, int sourceWidth, int sourceHeight)
{
    if (width == sourceWidth && height == sourceHeight) {
        return BitBlt(x, y, width, height, source, sourceX, sourceY);
    }
    if (!source) {
        return false;
    }
    if (DrawRecord* record = Recorder(int(DrawRecord::Op::StretchBlt),
                                      8 * sizeof(int) + sizeof source + sizeof source->m_bitmap)) {
        const int values[] = {x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight};
        record->PutValue(values);
        record->PutValue(source);
        record->PutValue(source->m_bitmap);
        return true;
    }
    if (!m_bitmap || !source || !source->m_bitmap || width <= 0 || height <= 0 || sourceWidth <= 0 ||
        sourceHeight <= 0) {
        return false;
    }
    const Impl& from = *source->m_impl;
    m_impl->Touch(x, y, x + width, y + height);
    if (m_impl->measuring) {
        return true;
    }
    for (int row = std::max(0, m_impl->clipTop - y); row < height && y + row < m_impl->clipBottom; ++row) {
        const int sy = sourceY + static_cast<int>(static_cast<long long>(row) * sourceHeight / height);
        if (sy < 0 || sy >= from.height) {
            continue;
        }
        const std::uint32_t* src = from.bits + static_cast<std::ptrdiff_t>(sy) * from.stride;
        std::uint32_t* dst = m_impl->bits + static_cast<std::ptrdiff_t>(y + row) * m_impl->stride;
        for (int column = std::max(0, m_impl->clipLeft - x); column < width && x + column < m_impl->clipRight;
             ++column) {
            const int sx = sourceX + static_cast<int>(static_cast<long long>(column) * sourceWidth / width);
            if (sx >= 0 && sx < from.width) {
                dst[x + column] = src[sx];
            }
        }
    }
    return true;
}

ColorRef DeviceContext::GetPixel(int x, int y) const
{
    // A picture read while drawing is recorded: what was recorded is drawn first.
    if (DrawRecord* record = DrawRecord::Recording()) {
        record->Overflow();
    }
    if (!m_bitmap || x < 0 || y < 0 || x >= m_impl->width || y >= m_impl->height) {
        return kInvalidColour;
    }
    return ColourOf(m_impl->bits[static_cast<std::ptrdiff_t>(y) * m_impl->stride + x]);
}

// ---- Recording ---------------------------------------------------------

DrawRecord* DrawRecord::s_recording = nullptr;

DrawRecord::DrawRecord() : m_bytes(std::make_unique<unsigned char[]>(kCapacity)) {}

DrawRecord::~DrawRecord()
{
    End();
}

void DrawRecord::Begin()
{
    m_size = 0;
    m_seenCount = 0;
    m_overflow = false;
    m_seenCount = 0;
    s_recording = this;
}

void DrawRecord::End()
{
    if (s_recording == this) {
        s_recording = nullptr;
    }
}

bool DrawRecord::SameAs(const DrawRecord& other) const
{
    if (m_overflow || other.m_overflow || m_size != other.m_size || m_seenCount != other.m_seenCount) {
        return false;
    }
    // The contexts' first states are left out: what the calls draw with is in
    // the record either as set by it or as inherited.
    std::size_t from = 0;
    for (int i = 0; i < m_seenCount; ++i) {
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

Rect DrawRecord::Extent(const DeviceContext* picture) const
{
    // The bounds gathered around this call are left as they were.
    const DeviceContext::Impl* const outerPicture = DeviceContext::Impl::boundsOf;
    const Rect outerBounds = DeviceContext::Impl::bounds;
    BeginBounds(picture);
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

DrawRecord::ContextState DrawRecord::KeepState(DeviceContext* dc)
{
    ContextState state;
    if (dc == nullptr) {
        return state;
    }
    state.dc = dc;
    state.pen = dc->m_pen;
    state.brush = dc->m_brush;
    state.font = dc->m_font;
    state.text = dc->m_textColour;
    state.background = dc->m_bkColour;
    state.mode = dc->m_bkMode;
    state.position = dc->m_position;
    state.dashIndex = dc->m_impl->dashIndex;
    state.dashLeft = dc->m_impl->dashLeft;
    return state;
}

void DrawRecord::RestoreState(const ContextState& state)
{
    DeviceContext* dc = state.dc;
    if (dc == nullptr) {
        return;
    }
    if (state.pen && dc->m_pen != state.pen) {
        dc->SelectObject(state.pen);
    }
    if (state.brush && dc->m_brush != state.brush) {
        dc->SelectObject(state.brush);
    }
    if (state.font && dc->m_font != state.font) {
        dc->SelectObject(state.font);
    }
    dc->m_textColour = state.text;
    dc->m_bkColour = state.background;
    dc->m_bkMode = state.mode;
    dc->m_position = state.position;
    dc->m_impl->dashIndex = state.dashIndex;
    dc->m_impl->dashLeft = state.dashLeft;
}

void DrawRecord::Overflow()
{
    if (s_recording != this) {
        return;
    }
    s_recording = nullptr;
    m_overflow = true;
    Replay();
}

namespace {

// A context's state as a record keeps it: what its next calls draw with.
struct RecordedState
{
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

constexpr std::size_t kCallHeader = 1 + sizeof(DeviceContext*);

} // namespace

bool DrawRecord::BeginCall(DeviceContext* dc, Op op, std::size_t payload)
{
    int context = 0;
    while (context < m_seenCount && m_seen[context] != dc) {
        ++context;
    }
    const bool seen = context < m_seenCount;
    const std::size_t state = seen ? 0 : kCallHeader + sizeof(RecordedState);
    constexpr std::size_t kInherited = kCallHeader + sizeof(unsigned) + sizeof(RecordedState);
    if ((!seen && m_seenCount == kMaxContexts) ||
        m_size + state + kInherited + kCallHeader + payload > kCapacity) {
        Overflow();
        return false;
    }
    if (!seen) {
        m_seen[m_seenCount] = dc;
        m_known[m_seenCount] = 0;
        m_stateAt[m_seenCount] = m_size;
        ++m_seenCount;
        // Field by field, so that no padding byte takes part in a comparison.
        PutValue(Op::State);
        PutValue(dc);
        PutValue(dc->m_bitmap);
        PutValue(dc->m_pen);
        const int pen[] = {dc->m_pen ? static_cast<int>(dc->m_pen->Style()) : 0,
                           dc->m_pen ? dc->m_pen->Width() : 0,
                           dc->m_pen ? static_cast<int>(dc->m_pen->Colour()) : 0,
                           dc->m_pen ? static_cast<int>(dc->m_pen->Cap()) : 0};
        PutValue(pen);
        PutValue(dc->m_brush);
        PutValue(dc->m_brush ? dc->m_brush->Colour() : ColorRef{0});
        PutValue(dc->m_font);
        PutValue(dc->m_font ? dc->m_font->GetPointSizeTenths() : 0);
        PutValue(dc->m_textColour);
        PutValue(dc->m_bkColour);
        PutValue(static_cast<int>(dc->m_bkMode));
        PutValue(dc->m_position);
        PutValue(dc->m_impl->dashIndex);
        PutValue(dc->m_impl->dashLeft);
        m_stateEnd[context] = m_size;
    }
    const unsigned uses = UsesOf(op);
    Inherit(context, uses & ~m_known[context]);
    // A call that sets a part of the state makes it known.
    m_known[context] |= SetsOf(op);
    PutValue(op);
    PutValue(dc);
    return true;
}

void DrawRecord::Inherit(int context, unsigned uses)
{
    if (uses == 0) {
        return;
    }
    const DeviceContext* dc = m_seen[context];
    m_known[context] |= uses;
    PutValue(Op::Inherited);
    PutValue(dc);
    PutValue(uses);
    if (uses & UsesPen) {
        PutValue(dc->m_pen);
        const int pen[] = {dc->m_pen ? static_cast<int>(dc->m_pen->Style()) : 0,
                           dc->m_pen ? dc->m_pen->Width() : 0,
                           dc->m_pen ? static_cast<int>(dc->m_pen->Colour()) : 0,
                           dc->m_pen ? static_cast<int>(dc->m_pen->Cap()) : 0};
        PutValue(pen);
    }
    if (uses & UsesBrush) {
        PutValue(dc->m_brush);
        PutValue(dc->m_brush ? dc->m_brush->Colour() : ColorRef{0});
    }
    if (uses & UsesFont) {
        PutValue(dc->m_font);
        PutValue(dc->m_font ? dc->m_font->GetPointSizeTenths() : 0);
    }
    if (uses & UsesText) {
        PutValue(dc->m_textColour);
    }
    if (uses & UsesBkColour) {
        PutValue(dc->m_bkColour);
    }
    if (uses & UsesBkMode) {
        PutValue(static_cast<int>(dc->m_bkMode));
    }
    if (uses & UsesPosition) {
        PutValue(dc->m_position);
        PutValue(dc->m_impl->dashIndex);
        PutValue(dc->m_impl->dashLeft);
    }
}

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
    default:
        return 0;
    }
}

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

void DrawRecord::Replay() const
{
    // Replayed calls draw; a record that records meanwhile is left aside.
    DrawRecord* const recording = s_recording;
    s_recording = nullptr;
    const unsigned char* at = m_bytes.get();
    const unsigned char* const end = at + m_size;
    auto get = [&](auto& value) {
        std::memcpy(&value, at, sizeof value);
        at += sizeof value;
    };
    while (at < end) {
        Op op;
        DeviceContext* dc;
        get(op);
        get(dc);
        switch (op) {
        case Op::State: {
            Bitmap* bitmap;
            Pen* pen;
            int penValues[4];
            Brush* brush;
            ColorRef brushColour;
            Font* font;
            int fontSize, mode;
            get(bitmap);
            get(pen);
            get(penValues);
            get(brush);
            get(brushColour);
            get(font);
            get(fontSize);
            get(dc->m_textColour);
            get(dc->m_bkColour);
            get(mode);
            get(dc->m_position);
            dc->m_bkMode = static_cast<BkMode>(mode);
            if (pen && dc->m_pen != pen) {
                dc->SelectObject(pen);
            }
            if (brush && dc->m_brush != brush) {
                dc->SelectObject(brush);
            }
            if (font && dc->m_font != font) {
                dc->SelectObject(font);
            }
            get(dc->m_impl->dashIndex);
            get(dc->m_impl->dashLeft);
            break;
        }
        case Op::Inherited: {
            // Compared only; the state it tells of is the context's already.
            unsigned uses;
            get(uses);
            at += (uses & UsesPen ? sizeof(Pen*) + 4 * sizeof(int) : 0) +
                  (uses & UsesBrush ? sizeof(Brush*) + sizeof(ColorRef) : 0) +
                  (uses & UsesFont ? sizeof(Font*) + sizeof(int) : 0) +
                  (uses & UsesText ? sizeof(ColorRef) : 0) + (uses & UsesBkColour ? sizeof(ColorRef) : 0) +
                  (uses & UsesBkMode ? sizeof(int) : 0) +
                  (uses & UsesPosition ? sizeof(Point) + 2 * sizeof(int) : 0);
            break;
        }
        case Op::SelectPen: {
            Pen* pen;
            int values[4];
            get(pen);
            get(values);
            dc->SelectObject(pen);
            break;
        }
        case Op::SelectBrush: {
            Brush* brush;
            ColorRef colour;
            get(brush);
            get(colour);
            dc->SelectObject(brush);
            break;
        }
        case Op::SelectFont: {
            Font* font;
            int size;
            get(font);
            get(size);
            dc->SelectObject(font);
            break;
        }
        case Op::TextColour: {
            ColorRef colour;
            get(colour);
            dc->SetTextColor(colour);
            break;
        }
        case Op::BkColour: {
            ColorRef colour;
            get(colour);
            dc->SetBkColor(colour);
            break;
        }
        case Op::BkMode: {
            int mode;
            get(mode);
            dc->SetBkMode(static_cast<BkMode>(mode));
            break;
        }
        case Op::MoveTo:
        case Op::LineTo: {
            int x, y;
            get(x);
            get(y);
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
            get(count);
            // The points stay in the record's bytes, whose alignment a Point may not have.
            static_assert(std::is_trivially_copyable_v<Point>);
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
            get(r);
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
            get(r);
            get(start);
            get(finish);
            dc->Arc(r, start, finish);
            break;
        }
        case Op::FillRect: {
            Rect r;
            const Brush* brush;
            ColorRef colour;
            get(r);
            get(brush);
            get(colour);
            dc->FillRect(r, brush);
            break;
        }
        case Op::TextOut: {
            int x, y, count;
            get(x);
            get(y);
            get(count);
            dc->TextOut(x, y, reinterpret_cast<const char*>(at), count);
            at += count;
            break;
        }
        case Op::BitBlt:
        case Op::StretchBlt: {
            int values[8] = {};
            const DeviceContext* source;
            const Bitmap* sourceBitmap;
            std::memcpy(values, at, (op == Op::BitBlt ? 6 : 8) * sizeof(int));
            at += (op == Op::BitBlt ? 6 : 8) * sizeof(int);
            get(source);
            get(sourceBitmap);
            if (op == Op::BitBlt) {
                dc->BitBlt(values[0], values[1], values[2], values[3], source, values[4], values[5]);
            } else {
                dc->StretchBlt(values[0], values[1], values[2], values[3], source, values[4], values[5],
                               values[6], values[7]);
            }
            break;
        }
        }
    }
    s_recording = recording;
}

// Point lists up to kMaxRecordedPoints go into a record; a longer one draws
// what was recorded and then itself.
bool DeviceContext::RecordPoints(int op, const Point* points, int count)
{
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

DrawRecord* DeviceContext::Recorder(int op, std::size_t payload)
{
    DrawRecord* record = DrawRecord::Recording();
    if (record == nullptr || !record->BeginCall(this, static_cast<DrawRecord::Op>(op), payload)) {
        return nullptr;
    }
    return record;
}

} // namespace gdi
