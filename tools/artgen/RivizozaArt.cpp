// The company-route viewer's resources: the program icon (128) and the world
// map picture of the route plot (130), a plate carree of 3 pixels per degree
// whose zero meridian lies at column 542 and equator at row 266.
#include "tools/artgen/ArtCatalogue.h"

#include <QPainter>

namespace art {
namespace {

// 360 degrees by 180 degrees at 3 pixels each.
constexpr int kMapWidth = 1080;
constexpr int kMapHeight = 540;
// The origin is not the middle of the picture (540, 270), so longitude -180 falls on column 2 and
// latitude 90 on row -4, above the top edge. These two constants do not follow the width and
// height.
constexpr int kMeridianColumn = 542;
constexpr int kEquatorRow = 266;
constexpr double kPixelsPerDegree = 3.0;

void DrawWorldMap(QPainter& p, const QSize& size)
{
    p.fillRect(0, 0, size.width(), size.height(), QColor(18, 46, 92));
    p.setPen(QPen(QColor(52, 92, 150), 1));
    // Lines are 45 pixels apart. The last one, at 180 degrees, comes to column 1082, past the last
    // column 1079, and the painter clips it.
    for (int lon = -180; lon <= 180; lon += 15) {
        const int x = kMeridianColumn + static_cast<int>(lon * kPixelsPerDegree);
        p.drawLine(x, 0, x, size.height() - 1);
    }
    for (int lat = -90; lat <= 90; lat += 15) {
        // Rows count downwards and latitude upwards, hence the subtraction: 75 north is row 266 -
        // 225 = 41.
        const int y = kEquatorRow - static_cast<int>(lat * kPixelsPerDegree);
        p.drawLine(0, y, size.width() - 1, y);
    }
    p.setPen(QColor(150, 180, 220));
    QFont font("Liberation Sans");
    font.setPixelSize(10);
    p.setFont(font);
    // Starting at -165 in steps of 30 labels every second meridian, which leaves the numbers room;
    // 0 and 180 carry none.
    for (int lon = -165; lon <= 165; lon += 30)
        p.drawText(kMeridianColumn + static_cast<int>(lon * kPixelsPerDegree) + 2, size.height() - 4,
                   QString::number(lon));
    // The poles are left out; each number stands 2 pixels above its own parallel.
    for (int lat = -75; lat <= 75; lat += 15)
        p.drawText(2, kEquatorRow - static_cast<int>(lat * kPixelsPerDegree) - 2, QString::number(lat));
}

// All positions follow from the size. At 32 x 32 the red line runs from (8, 21) to (24, 10),
// rising to the right over the disc and its cross.
void DrawIcon(QPainter& p, const QSize& size)
{
    p.fillRect(0, 0, size.width(), size.height(), QColor(192, 192, 192));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(40, 90, 170));
    p.drawEllipse(2, 2, size.width() - 5, size.height() - 5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(140, 180, 230), 1));
    p.drawLine(size.width() / 2, 3, size.width() / 2, size.height() - 4);
    p.drawLine(3, size.height() / 2, size.width() - 4, size.height() / 2);
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.drawLine(size.width() / 4, size.height() * 2 / 3, size.width() * 3 / 4, size.height() / 3);
}

} // namespace

void AddRivizozaArt(ArtCatalogue& catalogue)
{
    catalogue.Add(ResourceFolder("Rivizoza") + "/128.bmp", 32, 32, DrawIcon);
    catalogue.Add(ResourceFolder("Rivizoza") + "/130.bmp", kMapWidth, kMapHeight, DrawWorldMap);
}

} // namespace art
