#pragma once
// The Qt state behind a gdi::DeviceContext, shared by the sources of the
// context (DeviceContextQt.cpp, DeviceContextTextQt.cpp,
// DeviceContextTransferQt.cpp) and of the draw recorder (DrawRecordQt.cpp).
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiTypes.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QPoint>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gdi {

class GlyphAtlas;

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
    int dashCount = 0; // the phase along it is the context's state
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

} // namespace gdi
