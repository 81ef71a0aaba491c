#pragma once
// A device context of the drawing layer: the selected pen, brush, font and
// bitmap, text and background colours and the background mode, and the
// drawing operations on the selected bitmap.
//
// Conventions kept from the desktop device contexts the displays were made on:
// - colours are 0x00BBGGRR; coordinates are pixels, y downwards;
// - rectangles exclude their right and bottom edges; one-pixel lines exclude
//   their end point, so a chain of LineTo calls draws each pixel once;
// - arcs run counter-clockwise (as seen on the screen) from the ray through the
//   start point to the ray through the end point; equal rays give the whole
//   ellipse;
// - text is placed by the top-left corner of its cell; in opaque mode the cell
//   is filled with the background colour first, and the gaps of dashed pens
//   show the background colour;
// - a new context has a black one-pixel pen, a white brush, the default font,
//   black text on white, opaque mode; selecting an object returns the one it
//   replaces, selecting an object that was never created changes nothing and
//   returns null.
// While a DrawRecord records (DrawRecord.h), the drawing calls go into it
// instead of the picture. Nothing is antialiased. The context keeps no pointer into the objects it has
// selected beyond what it returns from SelectObject and GetCurrent...: it takes
// what it needs at selection time.
#include "platform/gdi/GdiTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace gdi {

class Bitmap;
class Brush;
class DrawRecord;
class Font;
class Pen;

// What a context draws with besides its picture: the selected objects, the
// colours and mode, the current position and the phase of a dashed pen's
// pattern along the lines from it. A context keeps it as one, so that it can
// be saved and put back whole (SaveState, RestoreState) and a draw record
// keeps and replays it.
struct ContextState
{
    Pen* pen = nullptr;
    Brush* brush = nullptr;
    Font* font = nullptr;
    ColorRef text = 0x000000;
    ColorRef background = 0xFFFFFF;
    BkMode mode = BkMode::Opaque;
    Point position{};
    int dashIndex = 0; // the dash drawn now
    int dashLeft = 0;  // its pixels still to draw
};

class DeviceContext
{
public:
    DeviceContext();
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    // Selection. A bitmap is selected into at most one context; selecting null
    // releases the current one (returned).
    Pen* SelectObject(Pen* pen);
    Brush* SelectObject(Brush* brush);
    Font* SelectObject(Font* font);
    Bitmap* SelectObject(Bitmap* bitmap);
    Pen* GetCurrentPen() const { return m_state.pen; }
    Brush* GetCurrentBrush() const { return m_state.brush; }
    Font* GetCurrentFont() const { return m_state.font; }
    Bitmap* GetCurrentBitmap() const { return m_bitmap; }

    ColorRef SetTextColor(ColorRef colour);
    ColorRef GetTextColor() const { return m_state.text; }
    ColorRef SetBkColor(ColorRef colour);
    ColorRef GetBkColor() const { return m_state.background; }
    BkMode SetBkMode(BkMode mode);
    BkMode GetBkMode() const { return m_state.mode; }
    int GetLogPixelsY() const { return kLogPixelsY; }

    // The state as it is now, and put back: the objects saved are selected
    // again (null ones are left as they are), the rest is set as saved.
    ContextState SaveState() const { return m_state; }
    void RestoreState(const ContextState& state);

    // Lines with the selected pen.
    Point MoveTo(int x, int y);
    Point MoveTo(Point p) { return MoveTo(p.x, p.y); }
    bool LineTo(int x, int y);
    bool LineTo(Point p) { return LineTo(p.x, p.y); }
    Point GetCurrentPosition() const { return m_state.position; }
    bool Polyline(const Point* points, int count);
    bool Arc(const Rect& bounds, Point start, Point end);

    // Shapes outlined with the selected pen and filled with the selected brush.
    bool Rectangle(const Rect& r);
    bool Ellipse(const Rect& bounds);
    bool Polygon(const Point* points, int count); // alternate filling

    // Fills with the brush given (not selected), without outline.
    bool FillRect(const Rect& r, const Brush* brush);

    // Text in the selected font and colours.
    bool TextOut(int x, int y, const char* text, int count = -1);
    Size GetTextExtent(const char* text, int count = -1) const;
    bool GetTextMetrics(TextMetrics& metrics) const;
    // Advance widths of the characters first..last (codes 0 to 255).
    bool GetCharWidth(unsigned first, unsigned last, int* widths) const;

    // Block transfers (source copy) from the bitmap of another context, or of
    // this one; parts outside either picture are left out.
    bool BitBlt(int x, int y, int width, int height, const DeviceContext* source, int sourceX, int sourceY);
    // The block transfer of BitBlt, copying only the tiles of the block that
    // differ from this context's picture. Only the source's tiles drawn into
    // through a device context since its last such copy are compared: a
    // source copied this way always goes to the same place of a picture that
    // nothing else draws on. The changed parts go into changed[]
    // as rectangles of this picture, tiles merged where they meet; past the
    // capacity the last rectangle grows to take the rest in. Returns how many
    // rectangles it wrote (0 when nothing differed).
    int BitBltChanges(int x, int y, int width, int height, const DeviceContext* source, int sourceX,
                      int sourceY, Rect* changed, int capacity);
    // Scaled copy, nearest pixel (no smoothing).
    bool StretchBlt(int x, int y, int width, int height, const DeviceContext* source, int sourceX,
                    int sourceY, int sourceWidth, int sourceHeight);

    ColorRef GetPixel(int x, int y) const;

    struct Impl;

private:
    friend class DrawRecord;
    // The record this call goes into instead of the picture, or null.
    DrawRecord* Recorder(int op, std::size_t payload);
    bool RecordPoints(int op, const Point* points, int count);
    void ApplyPen();
    void ApplyBrush();
    void PrepareStroke();
    void RestartDashes();
    void DrawThinLine(int x0, int y0, int x1, int y1);
    void MakeDot(int width);
    void StampDot(int x, int y, std::uint32_t pixel);
    void DrawWideLine(int x0, int y0, int x1, int y1);
    void DrawArcPixels(double cx, double cy, double a, double b, double startAngle, double span);
    void FillPixels(int left, int top, int right, int bottom, ColorRef colour);
    bool DrawRotatedText(int x, int y, const unsigned char* text, int count);
    // Marks what a painter figure within the bounds may draw, its pen's width
    // around it; false when nothing of it is to be drawn (outside the clip, or
    // only measured). Within a clip, the pixels of its box outside the clip are
    // kept until EndFigure puts them back.
    bool BeginFigure(int left, int top, int right, int bottom);
    bool BeginFigure(const Point* points, int count);
    void EndFigure();
    // Clips a block transfer against both pictures; false when nothing is left.
    bool ClipTransfer(int& x, int& y, int& width, int& height, const DeviceContext* source, int& sourceX,
                      int& sourceY) const;

    std::unique_ptr<Impl> m_impl;
    Bitmap* m_bitmap = nullptr;
    ContextState m_state;
};

} // namespace gdi
