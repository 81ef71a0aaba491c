#pragma once
// Text turned about the top-left corner of its cell, and the pictures of such
// texts kept once made. Private to platform/qt; main thread only.
//
// The pixels are worked out relative to the cell corner: every pixel is
// mapped back into the upright cell (u along the baseline, v downwards) and
// takes the glyph pixel found there; every glyph pixel is also turned forward
// onto its pixel, so that one-pixel strokes stay joined at any angle. A text
// so looks the same wherever it is drawn, and its picture can be kept.
#include "platform/qt/GlyphAtlas.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace gdi {

namespace rotated {

// A box of pixels relative to the cell corner: [left, right) x [top, bottom).
struct Box
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Empty() const { return left >= right || top >= bottom; }
    void Unite(const Box& b)
    {
        if (b.Empty()) {
            return;
        }
        if (Empty()) {
            *this = b;
            return;
        }
        left = left < b.left ? left : b.left;
        top = top < b.top ? top : b.top;
        right = right > b.right ? right : b.right;
        bottom = bottom > b.bottom ? bottom : b.bottom;
    }
    Box Within(const Box& clip) const
    {
        return {left > clip.left ? left : clip.left, top > clip.top ? top : clip.top,
                right < clip.right ? right : clip.right, bottom < clip.bottom ? bottom : clip.bottom};
    }
};

inline int FloorToInt(double v)
{
    return static_cast<int>(std::floor(v));
}

// The pixels that hold the cell's (u0, v0)-(u1, v1) turned by (c, s), with a
// pixel's margin.
inline Box TurnedBounds(double c, double s, double u0, double v0, double u1, double v1)
{
    const double us[4] = {u0, u1, u1, u0};
    const double vs[4] = {v0, v0, v1, v1};
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (int i = 0; i < 4; ++i) {
        const double px = us[i] * c + vs[i] * s;
        const double py = -us[i] * s + vs[i] * c;
        minX = px < minX ? px : minX;
        maxX = px > maxX ? px : maxX;
        minY = py < minY ? py : minY;
        maxY = py > maxY ? py : maxY;
    }
    return {FloorToInt(minX) - 1, FloorToInt(minY) - 1, FloorToInt(maxX) + 2, FloorToInt(maxY) + 2};
}

inline int Extent(const GlyphAtlas& atlas, const unsigned char* codes, int count)
{
    int extent = 0;
    for (int i = 0; i < count; ++i) {
        extent += atlas.Advance(codes[i]);
    }
    return extent;
}

// The box of every pixel the text can mark, its paper (the turned cell) and
// its glyphs.
inline Box TextBounds(const GlyphAtlas& atlas, double c, double s, const unsigned char* codes, int count)
{
    const int extent = Extent(atlas, codes, count);
    Box all;
    if (extent > 0) {
        all = TurnedBounds(c, s, 0, 0, extent, atlas.CellHeight());
    }
    int penU = 0;
    for (int i = 0; i < count; ++i) {
        const GlyphAtlas::Glyph& glyph = atlas.GlyphOf(codes[i]);
        if (glyph.width > 0) {
            const int gu = penU + glyph.left;
            all.Unite(TurnedBounds(c, s, gu, glyph.top, gu + glyph.width, glyph.top + glyph.height));
        }
        penU += glyph.advance;
    }
    return all;
}

// Draws the text relative to its cell corner within the clip box:
// touch(box, isPaper) for each box drawn into, paper(x, y) for the cell's pixels when withPaper,
// then ink(x, y) for the glyphs' pixels (a pixel may come more than once).
template <class Touch, class Paper, class Ink>
void Rasterise(const GlyphAtlas& atlas, double c, double s, const unsigned char* codes, int count, bool withPaper,
               const Box& clip, Touch touch, Paper paper, Ink ink)
{
    auto inverse = [&](int px, int py, double& u, double& v) {
        const double dx = px + 0.5;
        const double dy = py + 0.5;
        u = dx * c - dy * s;
        v = dx * s + dy * c;
    };
    const int extent = Extent(atlas, codes, count);
    if (withPaper && extent > 0) {
        const Box box = TurnedBounds(c, s, 0, 0, extent, atlas.CellHeight()).Within(clip);
        touch(box, true);
        for (int py = box.top; py < box.bottom; ++py) {
            for (int px = box.left; px < box.right; ++px) {
                double u, v;
                inverse(px, py, u, v);
                if (u >= 0 && u < extent && v >= 0 && v < atlas.CellHeight()) {
                    paper(px, py);
                }
            }
        }
    }
    int penU = 0;
    for (int i = 0; i < count; ++i) {
        const GlyphAtlas::Glyph& glyph = atlas.GlyphOf(codes[i]);
        if (glyph.width > 0) {
            const std::uint8_t* mask = atlas.MaskOf(glyph);
            const int gu = penU + glyph.left;
            const Box box =
                TurnedBounds(c, s, gu, glyph.top, gu + glyph.width, glyph.top + glyph.height).Within(clip);
            touch(box, false);
            for (int py = box.top; py < box.bottom; ++py) {
                for (int px = box.left; px < box.right; ++px) {
                    double u, v;
                    inverse(px, py, u, v);
                    const int column = FloorToInt(u) - gu;
                    const int row = FloorToInt(v) - glyph.top;
                    if (column >= 0 && column < glyph.width && row >= 0 && row < glyph.height &&
                        mask[row * glyph.width + column]) {
                        ink(px, py);
                    }
                }
            }
            for (int row = 0; row < glyph.height; ++row) {
                for (int column = 0; column < glyph.width; ++column) {
                    if (!mask[row * glyph.width + column]) {
                        continue;
                    }
                    const double u = gu + column + 0.5;
                    const double v = glyph.top + row + 0.5;
                    const int px = FloorToInt(u * c + v * s);
                    const int py = FloorToInt(-u * s + v * c);
                    if (px >= clip.left && px < clip.right && py >= clip.top && py < clip.bottom) {
                        ink(px, py);
                    }
                }
            }
        }
        penU += glyph.advance;
    }
}

} // namespace rotated

// The pictures of the turned texts drawn so far, in a fixed number of slots
// of a fixed size made at the first use; a text that does not fit in a slot
// is drawn directly each time. A picture holds per pixel bit 0 for the paper
// and bit 1 for the ink.
class RotatedTextCache
{
public:
    static constexpr int kMaxText = 16;
    static constexpr int kMaxPixels = 64 * 64;
    static constexpr int kWays = 4;
    static constexpr int kSets = 256;

    struct Picture
    {
        rotated::Box box;   // the pixels of the mask
        rotated::Box paper; // what the paper touches
        rotated::Box ink;   // what the glyphs touch
        const std::uint8_t* mask = nullptr;
    };

    static RotatedTextCache& Instance();

    // The picture of the text in the atlas turned by (c, s): made when it is
    // not kept yet; null when the cache is off or the text does not fit.
    const Picture* Find(const GlyphAtlas& atlas, double c, double s, const unsigned char* codes, int count);

    // Off, every text is drawn directly (for comparing the two).
    void SetEnabled(bool on) { m_enabled = on; }
    long Made() const { return m_made; }
    long Found() const { return m_found; }

private:
    struct Slot
    {
        const GlyphAtlas* atlas = nullptr;
        double c = 0.0;
        double s = 0.0;
        int count = 0;
        unsigned char text[kMaxText] = {};
        std::uint64_t used = 0;
        Picture picture;
    };

    RotatedTextCache();

    bool m_enabled = true;
    std::uint64_t m_clock = 0;
    long m_made = 0;
    long m_found = 0;
    std::vector<Slot> m_slots;
    std::vector<std::uint8_t> m_masks;
};

} // namespace gdi
