/*
 * Renders the 256 character codes of a font once into one-byte-per-pixel masks and keeps the
 * result for the life of the program. A request is looked up by family, pixel size, weight and
 * slant, and an atlas is built when none matches. The same font settings serve measuring and
 * rendering, so cell sizes and masks agree. A running QGuiApplication is needed, since Qt's fonts
 * depend on it.
 */
#include "platform/qt/GlyphAtlas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <memory>

namespace gdi {

namespace {

// Texts are 8-bit texts in the desktop's Western code page: Latin-1 with the
// printable characters of 0x80-0x9F. Codes without a character map to 0.
char16_t UnicodeOf(unsigned code)
{
    static constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (code < 0x20 || code == 0x7F) {
        return 0;
    }
    if (code >= 0x80 && code < 0xA0) {
        // The table starts at 0x80, so code 0x85 reads entry 5. Codes from 0xA0 up equal their
        // Unicode values and fall through.
        return kHigh[code - 0x80];
    }
    return static_cast<char16_t>(code);
}

QFont MakeQFont(const char* family, int pixelSize, int weight, bool italic)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
    // Weights outside Qt's usual 100 to 900 fall back to normal.
    font.setWeight(weight >= 100 && weight <= 900 ? static_cast<QFont::Weight>(weight) : QFont::Normal);
    font.setItalic(italic);
    // Characters are measured and drawn singly, so an adjustment between pairs would have no place
    // in the atlas.
    font.setKerning(false);
    // Full hinting would widen advances beyond the faces' own metrics.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    return font;
}

std::vector<std::unique_ptr<GlyphAtlas>>& Cache()
{
    // Holds pointers rather than atlases, so those already handed out stay valid when the vector
    // grows. Entries are never removed.
    static std::vector<std::unique_ptr<GlyphAtlas>> cache;
    return cache;
}

} // namespace

const GlyphAtlas* GlyphAtlas::Get(const char* family, int pixelSize, int weight, bool italic)
{
    if (!QGuiApplication::instance() || !family) {
        return nullptr;
    }
    for (const auto& atlas : Cache()) {
        if (atlas->m_pixelSize == pixelSize && atlas->m_weight == weight && atlas->m_italic == italic &&
            std::strcmp(atlas->m_family, family) == 0) {
            return atlas.get();
        }
    }
    auto atlas = std::make_unique<GlyphAtlas>();
    if (!atlas->Build(family, pixelSize, weight, italic)) {
        return nullptr;
    }
    Cache().push_back(std::move(atlas));
    return Cache().back().get();
}

// Finds the font size whose ascent plus descent comes near cellHeight. It measures a font of that
// pixel size and scales in proportion: if 13 pixels give a cell of 15, the result is (169 + 7) /
// 15 = 11. Without an application or a positive height the input is returned unchanged.
int GlyphAtlas::PixelSizeForCellHeight(const char* family, int cellHeight, int weight, bool italic)
{
    if (!QGuiApplication::instance() || cellHeight <= 0) {
        return cellHeight;
    }
    const QFontMetrics metrics(MakeQFont(family, cellHeight, weight, italic));
    const int cell = metrics.ascent() + metrics.descent();
    if (cell <= 0) {
        return cellHeight;
    }
    const int size = (cellHeight * cellHeight + cell / 2) / cell;
    return size > 0 ? size : 1;
}

bool GlyphAtlas::Build(const char* family, int pixelSize, int weight, bool italic)
{
    std::strncpy(m_family, family, sizeof m_family - 1);
    m_pixelSize = pixelSize;
    m_weight = weight;
    m_italic = italic;

    const QFont font = MakeQFont(family, pixelSize, weight, italic);
    const QFontMetrics metrics(font);
    m_ascent = metrics.ascent();
    m_descent = metrics.descent();
    m_maxCharWidth = 0;

    // Each character is drawn alone, white on black, with its pen position at
    // (margin, margin) and its baseline one ascent lower; the lit pixels are
    // its mask.
    const int margin = pixelSize + 4;
    QImage scratch(pixelSize * 3 + 2 * margin, pixelSize * 2 + 2 * margin, QImage::Format_RGB32);
    m_masks.clear();
    // An estimate to save reallocations; more masks than this still fit, as the vector grows.
    m_masks.reserve(static_cast<std::size_t>(pixelSize) * pixelSize * 150);
    for (unsigned code = 0; code < 256; ++code) {
        Glyph& glyph = m_glyphs[code];
        // Codes skipped below keep this empty glyph, with no advance and no mask.
        glyph = Glyph{};
        const char16_t unicode = UnicodeOf(code);
        if (unicode == 0) {
            continue;
        }
        const QChar character(unicode);
        glyph.advance = metrics.horizontalAdvance(character);
        if (glyph.advance > m_maxCharWidth) {
            m_maxCharWidth = glyph.advance;
        }
        scratch.fill(Qt::black);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&scratch);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(QPoint(margin, margin + m_ascent), QString(character));
        }
        // Starts with the box inside out, so the first lit pixel sets every side and maxX stays -1
        // when there is none.
        int minX = scratch.width(), minY = scratch.height(), maxX = -1, maxY = -1;
        for (int y = 0; y < scratch.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
            for (int x = 0; x < scratch.width(); ++x) {
                // Text is white on black, so one channel is enough to judge a pixel.
                if (qGreen(row[x]) >= 128) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
            }
        }
        if (maxX < 0) {
            // The advance is already stored, so a blank still takes its width.
            continue; // a blank such as the space
        }
        // Offsets count from the pen position and the top of the cell, and may be negative. With a
        // margin of 16, lit columns 17 to 22 give left 1 and width 6.
        glyph.left = minX - margin;
        glyph.top = minY - margin;
        glyph.width = maxX - minX + 1;
        glyph.height = maxY - minY + 1;
        // Taken before the rows are added: the mask starts here and runs row by row for width *
        // height bytes. An index stays right when m_masks reallocates, where a pointer would not.
        glyph.offset = m_masks.size();
        for (int y = minY; y <= maxY; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
            for (int x = minX; x <= maxX; ++x) {
                m_masks.push_back(qGreen(row[x]) >= 128 ? 1 : 0);
            }
        }
    }
    m_aveCharWidth = metrics.averageCharWidth();
    return true;
}

} // namespace gdi
