// The PFD altitude window's strips: the digit drum column and the tens strip,
// green digits on black as the display draws them.
#include "tools/artgen/ArtCatalogue.h"

#include <QFont>
#include <QFontMetrics>

namespace art {
namespace {

constexpr QRgb kDisplayGreen = 0xFF00FF00;

QFont StripFont(int pixels)
{
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setStretch(QFont::Condensed);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// 16 digits 16 pixels apart, from 3 at the top down through 0, 9 ... to 8,
// and a red mark in the last 16 rows. The drums blit a 16-row window from row
// 200 - 16 d for digit d, so digit d is centred on row 208 - 16 d (the top 3
// is cut in half) and a 0 stands above the 9 for the roll from 9 to 0. Each
// glyph is placed by its own ink, not by the font's line box.
void DigitDrum(QPainter& p, const QSize& size)
{
    p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    const QFont font = StripFont(15);
    p.setFont(font);
    p.setPen(QColor(kDisplayGreen));
    const QFontMetrics metrics(font);
    static constexpr char kDigits[] = "3210987654321098";
    for (int i = 0; i < 16; ++i) {
        const QString digit(QChar(kDigits[i]));
        const QRect ink = metrics.tightBoundingRect(digit);
        const int windowTop = 16 * i - 8;
        const int top = windowTop + 8 - ink.height() / 2;
        const int left = (size.width() - ink.width()) / 2;
        p.drawText(QPoint(left - ink.left(), top - ink.top()), digit);
    }
    p.fillRect(QRect(1, 16 * 16 + 3, size.width() - 2, 10), QColor(255, 0, 0));
}

// Two-digit tens 00, 80, 60, 40, 20 repeated from the top, a label every 10
// rows (20 ft), ending with 00: 300 ft over the height.
void TensStrip(QPainter& p, const QSize& size)
{
    p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    p.setFont(StripFont(10));
    p.setPen(QColor(kDisplayGreen));
    static const char* const kTens[] = {"00", "80", "60", "40", "20"};
    for (int k = 0; k <= 15; ++k) {
        p.drawText(QRect(0, 10 * k - 5, size.width(), 11), Qt::AlignCenter, kTens[k % 5]);
    }
}

} // namespace

void AddPfdArt(ArtCatalogue& catalogue)
{
    const std::string main = ResourceFolder("Zidoziz");
    catalogue.Add(main + "/136.bmp", 13, 151, TensStrip);
    catalogue.Add(main + "/137.bmp", 9, 272, DigitDrum);
}

} // namespace art
