// Block transfers of a device context: pixel copies between pictures, whole,
// by changed tiles or scaled.
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawRecord.h"
#include "platform/qt/DeviceContextImpl.h"
#include "platform/qt/GdiObjectsQt.h"

#include <algorithm>
#include <cstring>

namespace gdi {

// Copies pixel rectangles from one device context to another. ClipTransfer trims a request in
// place, moving both origins together, and returns false when nothing is left; BitBlt and
// BitBltChanges go through it, while StretchBlt limits its own loops because its two sides differ
// in scale. BitBlt and StretchBlt can be stored in a draw record or run as a measuring pass that
// only reports the area through Touch. BitBltChanges depends on the touched marks of the source,
// which it reads to skip tiles and clears when done.
bool DeviceContext::ClipTransfer(int& x, int& y, int& width, int& height, const DeviceContext* source,
                                 int& sourceX, int& sourceY) const
{
    const Impl& from = *source->m_impl;
    // Clip against the source, then against the destination.
    if (sourceX < 0) {
        // Cutting off the part left of the source shifts the target by the same amount. With x =
        // 10, width = 20 and sourceX = -5, this gives x = 15, width = 15 and sourceX = 0.
        x -= sourceX;
        width += sourceX;
        sourceX = 0;
    }
    if (sourceY < 0) {
        y -= sourceY;
        height += sourceY;
        sourceY = 0;
    }
    // Width and height may turn negative here or below when the areas don't meet; the steps in
    // between tolerate that and the final test catches it.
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
    // The record keeps the pointer to the source and not its pixels, together with the bitmap
    // selected in it at the time of the call.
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
    // A copy clipped down to nothing counts as success, unlike a missing bitmap.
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

// Copies only the tiles that differ and lists the changed areas in target coordinates, returning
// how many entries were filled. Tiles whose source is untouched are skipped without comparing, so
// the target must still hold what the previous such copy left there. Source and target may not
// share a bitmap, which is also why memcpy is enough.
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
    // Rows are counted from the top of the clipped area, so the same row and left offset address
    // matching pixels on both sides.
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
        // With the list full, the last entry grows to enclose the new run. The result still covers
        // every change but may include unchanged pixels: {0,0,16,16} joined with {32,16,48,32}
        // becomes {0,0,48,32}.
        Rect& last = changed[capacity - 1];
        last = {std::min(last.left, r.left), std::min(last.top, r.top), std::max(last.right, r.right),
                std::max(last.bottom, r.bottom)};
    };
    for (int top = 0; top < height; top += kTileHeight) {
        const int bottom = std::min(height, top + kTileHeight);
        // Neighbouring changed tiles in a row of tiles are gathered into one run; -1 means no run
        // is open.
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
                // The first unchanged tile closes the run, so its left edge is the run's exclusive
                // right edge. A run reaching the end of the row is closed after the loop.
                add({x + runLeft, y + top, x + left, y + bottom});
                runLeft = -1;
            }
        }
        if (runLeft >= 0) {
            add({x + runLeft, y + top, x + width, y + bottom});
        }
    }
    // Cleared only after all tiles have been looked at, since the marks decide which ones get
    // compared. The next call then skips whatever isn't drawn into again.
    from.Untouch(sourceX, sourceY, sourceX + width, sourceY + height);
    return count;
}

bool DeviceContext::StretchBlt(int x, int y, int width, int height, const DeviceContext* source, int sourceX,
                               int sourceY, int sourceWidth, int sourceHeight)
{
    // Equal sizes need no scaling, and BitBlt also handles overlap within one bitmap, which the
    // loops below don't.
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
    // Starts at the first row inside the clip area: with y = -10 and clipTop = 0 that is row 10.
    // Counting from the unclipped top keeps the scaling the same however much is cut off.
    for (int row = std::max(0, m_impl->clipTop - y); row < height && y + row < m_impl->clipBottom; ++row) {
        // Picks one source row without interpolating: 2 source rows stretched to 4 give 0, 0, 1,
        // 1. The product is taken in 64 bits so that large sizes don't overflow before the
        // division.
        const int sy = sourceY + static_cast<int>(static_cast<long long>(row) * sourceHeight / height);
        if (sy < 0 || sy >= from.height) {
            continue;
        }
        const std::uint32_t* src = from.bits + static_cast<std::ptrdiff_t>(sy) * from.stride;
        std::uint32_t* dst = m_impl->bits + static_cast<std::ptrdiff_t>(y + row) * m_impl->stride;
        for (int column = std::max(0, m_impl->clipLeft - x); column < width && x + column < m_impl->clipRight;
             ++column) {
            const int sx = sourceX + static_cast<int>(static_cast<long long>(column) * sourceWidth / width);
            // Where the source rectangle reaches outside its picture, the target pixels keep their
            // old colour.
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
    // Checked against the whole picture and not the clip area, so pixels outside the clip can
    // still be read.
    if (!m_bitmap || x < 0 || y < 0 || x >= m_impl->width || y >= m_impl->height) {
        return kInvalidColour;
    }
    return ColourOf(m_impl->bits[static_cast<std::ptrdiff_t>(y) * m_impl->stride + x]);
}

} // namespace gdi
