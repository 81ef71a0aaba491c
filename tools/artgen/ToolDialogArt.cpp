// The tool dialogs' pictures: the six world-region buttons of the airport
// dialog (139 to 144), each a small map tile of its region with the region
// outlined, and the title strip across the top of the airport and weights
// dialogs (145).
#include "tools/artgen/ArtCatalogue.h"
#include "tools/artgen/PanelPainter.h"

#include <QPainterPath>

namespace art {
namespace {

constexpr int kRegionWidth = 72;
constexpr int kRegionHeight = 40;
constexpr int kTitleWidth = 450;
constexpr int kTitleHeight = 40;

// One region tile: ocean blue, a land mass of the region in green, an
// engraved legend under it. The land is a rough polygon in tile fractions.
struct RegionShape
{
    const char* legend;
    QPointF land[8];
};

template <int Region> void RegionTile(QPainter& p, const QSize& size)
{
    static const RegionShape kShapes[] = {
        {"EUR",
         {{.30, .15}, {.55, .10}, {.70, .25}, {.62, .45}, {.50, .60}, {.35, .55}, {.25, .40}, {.28, .25}}},
        {"ASIA",
         {{.15, .20}, {.50, .10}, {.85, .18}, {.90, .35}, {.70, .55}, {.55, .62}, {.35, .50}, {.18, .38}}},
        {"N AM",
         {{.10, .15}, {.45, .08}, {.75, .15}, {.65, .35}, {.50, .45}, {.42, .62}, {.30, .45}, {.15, .30}}},
        {"S AM",
         {{.40, .08}, {.62, .12}, {.72, .28}, {.62, .45}, {.52, .62}, {.45, .60}, {.42, .40}, {.35, .22}}},
        {"M E",
         {{.20, .20}, {.50, .12}, {.85, .15}, {.80, .35}, {.60, .45}, {.45, .60}, {.35, .45}, {.22, .35}}},
        {"AFR",
         {{.30, .10}, {.60, .10}, {.72, .25}, {.65, .42}, {.55, .62}, {.48, .60}, {.40, .38}, {.28, .25}}},
    };
    const RegionShape& shape = kShapes[Region];
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRect(QPoint(0, 0), size), QColor(24, 64, 120));
    QPolygonF land;
    for (const QPointF& f : shape.land) {
        land << QPointF(f.x() * size.width(), f.y() * size.height());
    }
    p.setPen(QPen(QColor(200, 220, 170), 1));
    p.setBrush(QColor(70, 130, 60));
    p.drawPolygon(land);
    p.setPen(QPen(QColor(12, 30, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    DrawLegend(p, QPoint(size.width() / 2, size.height() - 7), shape.legend, 9);
}

// The title strip: panel grey with a display-blue band and the trainer's name.
void TitleStrip(QPainter& p, const QSize& size)
{
    DrawPanelFace(p, QRect(QPoint(0, 0), size), 145u, false);
    p.fillRect(QRect(6, 6, size.width() - 12, size.height() - 12), QColor(20, 60, 120));
    DrawEngravedLine(p, QPoint(6, size.height() - 5), QPoint(size.width() - 7, size.height() - 5));
    DrawLegend(p, QPoint(14, size.height() / 2), "ZIDOZIZ  A330-200  INSTRUCTOR", 14,
               Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

void AddToolDialogArt(ArtCatalogue& catalogue)
{
    const std::string main = ResourceFolder("Zidoziz");
    catalogue.Add(main + "/139.bmp", kRegionWidth, kRegionHeight, RegionTile<5>); // Africa
    catalogue.Add(main + "/140.bmp", kRegionWidth, kRegionHeight, RegionTile<1>); // Asia
    catalogue.Add(main + "/141.bmp", kRegionWidth, kRegionHeight, RegionTile<0>); // Europe
    catalogue.Add(main + "/142.bmp", kRegionWidth, kRegionHeight, RegionTile<3>); // South America
    catalogue.Add(main + "/143.bmp", kRegionWidth, kRegionHeight, RegionTile<4>); // Middle East and Russia
    catalogue.Add(main + "/144.bmp", kRegionWidth, kRegionHeight, RegionTile<2>); // North America
    catalogue.Add(main + "/145.bmp", kTitleWidth, kTitleHeight, TitleStrip);
}

} // namespace art
