#pragma once
// The glyphs of one face at one pixel size, rasterised once without
// antialiasing, with the advance widths and cell metrics that text output and
// measurement use. Atlases are shared by every font of the same face, size,
// weight and slant (also the rotated ones) and live until the process ends.
// Main thread only.
#include <cstdint>
#include <vector>

namespace gdi {

class GlyphAtlas
{
public:
    // Mask of one character: a box of width x height pixels whose top-left
    // corner lies (left, top) from the pen position at the top of the cell.
    struct Glyph
    {
        int advance = 0;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::size_t offset = 0; // into the mask pool, one byte per pixel (0 or 1)
    };

    // The atlas of the (already mapped) family; null without a GUI application.
    static const GlyphAtlas* Get(const char* family, int pixelSize, int weight, bool italic);
    // The character size in pixels that gives a cell of cellHeight pixels.
    static int PixelSizeForCellHeight(const char* family, int cellHeight, int weight, bool italic);

    const Glyph& GlyphOf(unsigned char code) const { return m_glyphs[code]; }
    const std::uint8_t* MaskOf(const Glyph& glyph) const { return m_masks.data() + glyph.offset; }
    int Advance(unsigned char code) const { return m_glyphs[code].advance; }
    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; }
    int CellHeight() const { return m_ascent + m_descent; }
    int PixelSize() const { return m_pixelSize; }
    int AveCharWidth() const { return m_aveCharWidth; }
    int MaxCharWidth() const { return m_maxCharWidth; }

private:
    bool Build(const char* family, int pixelSize, int weight, bool italic);

    char m_family[64] = {};
    int m_pixelSize = 0;
    int m_weight = 0;
    bool m_italic = false;
    int m_ascent = 0;
    int m_descent = 0;
    int m_aveCharWidth = 0;
    int m_maxCharWidth = 0;
    Glyph m_glyphs[256];
    std::vector<std::uint8_t> m_masks;
};

} // namespace gdi
