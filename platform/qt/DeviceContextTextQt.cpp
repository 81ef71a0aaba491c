// Text of a device context: written into the pixels from the font's glyph
// atlas, or turned for a rotated font.
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawRecord.h"
#include "platform/gdi/Font.h"
#include "platform/qt/DeviceContextImpl.h"
#include "platform/qt/GdiObjectsQt.h"
#include "platform/qt/GlyphAtlas.h"
#include "platform/qt/RotatedText.h"

#include <cmath>
#include <cstring>

namespace gdi {

namespace {

// Draws text into the device context's pixels and answers size queries from the same glyph atlas.
// TextOut resolves the length first, then takes one of three ways: it stores the call in a draw
// record, hands rotated text to DrawRotatedText, or copies upright glyph masks one by one. Both
// drawing ways pass the area they cover to Touch before writing, and in a measuring pass they stop
// there and leave the pixels alone. A negative count means the text ends at its null character.
int TextLength(const char* text, int count)
{
    return count < 0 ? static_cast<int>(std::strlen(text)) : count;
}

} // namespace

bool DeviceContext::TextOut(int x, int y, const char* text, int count)
{
    if (!m_impl->atlas || !text) {
        return false;
    }
    count = TextLength(text, count);
    // The record holds exactly count bytes without a terminator, so a negative count has to be
    // resolved before this point. Once stored, nothing is drawn here.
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
    // Codes are read as unsigned so that characters above 127 index the atlas as 128 to 255 and
    // not as negative numbers.
    const auto* codes = reinterpret_cast<const unsigned char*>(text);
    if (m_impl->rotated) {
        return DrawRotatedText(x, y, codes, count);
    }
    const GlyphAtlas& atlas = *m_impl->atlas;
    // The background of the whole run is filled before any glyph. Filling cell by cell would wipe
    // out the part of a glyph that reaches into its neighbour's cell.
    if (m_state.mode == BkMode::Opaque) {
        int extent = 0;
        for (int i = 0; i < count; ++i) {
            extent += atlas.Advance(codes[i]);
        }
        FillPixels(x, y, x + extent, y + atlas.CellHeight(), m_state.background);
    }
    const std::uint32_t ink = PixelOf(m_state.text);
    int penX = x;
    for (int i = 0; i < count; ++i) {
        const GlyphAtlas::Glyph& glyph = atlas.GlyphOf(codes[i]);
        const std::uint8_t* mask = atlas.MaskOf(glyph);
        const int gx = penX + glyph.left;
        const int gy = y + glyph.top;
        // The glyph is cut to the clip area in mask coordinates. With gx = -3, clipLeft = 0 and
        // width 8, columns 3 to 7 remain and column 3 lands on pixel 0. A glyph wholly outside
        // gets an empty range, so the loops do nothing.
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
                // Any nonzero mask value writes full ink; there is no blending with the pixel
                // below.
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
    const bool opaque = m_state.mode == BkMode::Opaque;
    const std::uint32_t paper = PixelOf(m_state.background);
    const std::uint32_t ink = PixelOf(m_state.text);
    // The picture relative to the cell corner.
    const rotated::Box clip{m_impl->clipLeft - x, m_impl->clipTop - y, m_impl->clipRight - x,
                            m_impl->clipBottom - y};
    // From here on boxes and pixels are relative to (x, y), so one kept picture serves every
    // position; touch and the pixel writes add x and y back.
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
        // The row length of the mask comes from the unclipped box. If that box spans -4 to 6 and
        // clipping moves the left edge to 0, rows are still 10 bytes apart and reading starts 4
        // bytes in.
        const int width = picture->box.right - picture->box.left;
        for (int py = box.top; py < box.bottom; ++py) {
            const std::uint8_t* source =
                picture->mask + (py - picture->box.top) * width + (box.left - picture->box.left);
            std::uint32_t* target = m_impl->bits + static_cast<std::ptrdiff_t>(py + y) * m_impl->stride + x;
            for (int px = box.left; px < box.right; ++px, ++source) {
                // Bit 2 marks ink and bit 1 paper. Ink is tested first, so a value of 3 draws ink;
                // paper counts only in opaque mode.
                if (*source & 2) {
                    target[px] = ink;
                } else if (opaque && (*source & 1)) {
                    target[px] = paper;
                }
            }
        }
        return true;
    }

    // Does no bounds check of its own, so it relies on the clip box given to Rasterise.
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

// Sums the advances along the unrotated baseline, whatever the font's angle. Empty text still has
// the height of a cell.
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
    // The limit of 255 checked above keeps the cast lossless and lets the loop end. Both ends are
    // included, so widths needs room for last - first + 1 entries.
    for (unsigned code = first; code <= last; ++code) {
        widths[code - first] = m_impl->atlas->Advance(static_cast<unsigned char>(code));
    }
    return true;
}

} // namespace gdi
