// The main dialog's lamp and button pictures and the programs' icons.
#include "tools/artgen/ArtCatalogue.h"
#include "tools/artgen/PanelPainter.h"

namespace art {
namespace {

constexpr int kLampSize = 16;

template <int R, int G, int B, bool Lit> void Lamp(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRect(QPoint(0, 0), size), QColor(212, 208, 200)); // the dialog's face
    DrawLamp(p, QRect(QPoint(0, 0), size), QColor(R, G, B), Lit);
}

// The family's icon: a swept-wing planform over a display-blue disc.
void Icon(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    const double s = size.width() / 32.0;
    p.fillRect(QRect(QPoint(0, 0), size), QColor(40, 44, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 120));
    p.drawEllipse(QRectF(1 * s, 1 * s, 30 * s, 30 * s));
    const QPointF planform[] = {
        {16 * s, 3 * s},    {17.5 * s, 11 * s}, {29 * s, 18 * s}, {29 * s, 20 * s},
        {17.5 * s, 17 * s}, {17 * s, 24 * s},   {21 * s, 27 * s}, {21 * s, 28.5 * s},
        {16 * s, 27 * s},   {11 * s, 28.5 * s}, {11 * s, 27 * s}, {15 * s, 24 * s},
        {14.5 * s, 17 * s}, {3 * s, 20 * s},    {3 * s, 18 * s},  {14.5 * s, 11 * s},
    };
    p.setBrush(QColor(236, 236, 228));
    p.drawPolygon(planform, static_cast<int>(std::size(planform)));
}

} // namespace

void AddDialogResources(ArtCatalogue& catalogue)
{
    const std::string main = ResourceFolder("Zidoziz");
    catalogue.Add(main + "/128.bmp", 32, 32, Icon);
    // Lamps of the main dialog: 130 green (joystick commanding), 131 amber (a new
    // model message), 146 dark; 132 to 135 the other button lamps.
    catalogue.Add(main + "/130.bmp", kLampSize, kLampSize, Lamp<40, 220, 60, true>);
    catalogue.Add(main + "/131.bmp", kLampSize, kLampSize, Lamp<251, 160, 30, true>);
    catalogue.Add(main + "/132.bmp", kLampSize, kLampSize, Lamp<230, 40, 30, true>);
    catalogue.Add(main + "/133.bmp", kLampSize, kLampSize, Lamp<80, 200, 250, true>);
    catalogue.Add(main + "/134.bmp", kLampSize, kLampSize, Lamp<245, 245, 235, true>);
    catalogue.Add(main + "/135.bmp", kLampSize, kLampSize, Lamp<255, 235, 70, true>);
    catalogue.Add(main + "/146.bmp", kLampSize, kLampSize, Lamp<0, 0, 0, false>);
    catalogue.Add(ResourceFolder("Zirizuv") + "/128.bmp", 32, 32, Icon);
}

} // namespace art
