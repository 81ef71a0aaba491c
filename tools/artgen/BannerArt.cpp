// The loading banner's picture: the trainer's name engraved on a strip of
// glareshield grey with a display-blue band.
#include "tools/artgen/ArtCatalogue.h"
#include "tools/artgen/PanelPainter.h"
#include <QLinearGradient>

namespace art {
namespace {

// 530 x 29 dialog units of the banner's picture control.
constexpr int kBannerWidth = 795;
// The pixel sizes match dialog base units of 6 by 13 pixels: 530 * 6 / 4 = 795, and 29 * 13 / 8 =
// 47.1, cut to 47.
constexpr int kBannerHeight = 47;

void DrawBanner(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRect all(QPoint(0, 0), size);
    DrawPanelFace(p, all, 71, false);
    // The gradient spans the full width but the fill covers two thirds of it, 530 of 795 pixels
    // from x = 4. The band therefore ends shortly after the 0.6 stop, still mostly blue.
    QLinearGradient band(0, 0, size.width(), 0);
    band.setColorAt(0.0, QColor(10, 30, 70));
    band.setColorAt(0.6, QColor(20, 60, 120));
    band.setColorAt(1.0, QColor(72, 78, 84));
    p.fillRect(QRect(4, 4, size.width() * 2 / 3, size.height() - 8), band);
    // A small planform at the left.
    const double s = 1.2, x0 = 10, y0 = 4;
    // The outline starts at the nose and runs clockwise, mirrored about x = 16 units. Scaled by
    // 1.2 and offset, it spans x from 13.6 to 44.8, clear of the legends that start at 58, and
    // reaches down to y = 38.2 of 47.
    const QPointF planform[] = {
        {x0 + 16 * s, y0 + 3 * s},    {x0 + 17.5 * s, y0 + 11 * s}, {x0 + 29 * s, y0 + 18 * s},
        {x0 + 29 * s, y0 + 20 * s},   {x0 + 17.5 * s, y0 + 17 * s}, {x0 + 17 * s, y0 + 24 * s},
        {x0 + 21 * s, y0 + 27 * s},   {x0 + 21 * s, y0 + 28.5 * s}, {x0 + 16 * s, y0 + 27 * s},
        {x0 + 11 * s, y0 + 28.5 * s}, {x0 + 11 * s, y0 + 27 * s},   {x0 + 15 * s, y0 + 24 * s},
        {x0 + 14.5 * s, y0 + 17 * s}, {x0 + 3 * s, y0 + 20 * s},    {x0 + 3 * s, y0 + 18 * s},
        {x0 + 14.5 * s, y0 + 11 * s},
    };
    p.setPen(Qt::NoPen);
    p.setBrush(LegendWhite());
    p.drawPolygon(planform, static_cast<int>(std::size(planform)));
    DrawLegend(p, QPoint(58, size.height() / 2 - 6), "ZIDOZIZ", 18, Qt::AlignLeft);
    DrawLegend(p, QPoint(60, size.height() / 2 + 12), "A330-200 FLIGHT MANAGEMENT AND GUIDANCE TRAINER", 9,
               Qt::AlignLeft, false);
    DrawLegend(p, QPoint(size.width() - 14, size.height() / 2), "FMGS", 16, Qt::AlignRight);
}

} // namespace

void AddBannerArt(ArtCatalogue& catalogue)
{
    // The path becomes "resources/Zirizuv/129.bmp", relative to the data folder.
    catalogue.Add(ResourceFolder("Zirizuv") + "/129.bmp", kBannerWidth, kBannerHeight, DrawBanner);
}

} // namespace art
