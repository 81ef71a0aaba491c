// The cockpit's main picture: glareshield with the FCU and the first
// officer's EFIS control panel, the status block window, the MCDU body, the
// ND and PFD bezels and the lower instrument panel. The controls themselves
// are separate images that the panels draw over this picture.
#include "tools/artgen/ArtCatalogue.h"
#include "tools/artgen/CockpitLayout.h"
#include "tools/artgen/ControlArt.h"
#include "tools/artgen/PanelPainter.h"
#include <cmath>

namespace art {
namespace {

QRect ToRect(const Box& b)
{
    return QRect(b.left, b.top, b.Width(), b.Height());
}

// A liquid-crystal window of a panel (unlit: the glyphs and legends that the
// panels draw into it carry the same black), placed in panel units.
void DrawLcdWindow(QPainter& p, const Box& b, int ox, int oy)
{
    const QRect r(ox + b.left, oy + b.top, b.Width(), b.Height());
    p.fillRect(r, LcdBlack());
    p.setPen(QColor(30, 32, 35));
    p.drawRect(r.adjusted(-1, -1, 0, 0));
    p.setPen(QColor(100, 106, 112));
    p.drawLine(r.left(), r.bottom() + 1, r.right() + 1, r.bottom() + 1);
    p.drawLine(r.right() + 1, r.top(), r.right() + 1, r.bottom() + 1);
}

// Legends around a selector knob at its clock positions (0 up, clockwise by 45 degrees).
void DrawSelectorLegends(QPainter& p, QPoint centre, int radius, const int* positions,
                         const char* const* texts, int count)
{
    for (int i = 0; i < count; ++i) {
        const double a = positions[i] * M_PI / 4.0;
        const QPoint at(centre.x() + static_cast<int>(std::lround(radius * std::sin(a))),
                        centre.y() - static_cast<int>(std::lround(radius * std::cos(a))));
        DrawLegend(p, at, texts[i], 9);
        // A tick toward the knob.
        const QPoint t0(centre.x() + static_cast<int>(std::lround((radius - 11) * std::sin(a))),
                        centre.y() - static_cast<int>(std::lround((radius - 11) * std::cos(a))));
        const QPoint t1(centre.x() + static_cast<int>(std::lround((radius - 7) * std::sin(a))),
                        centre.y() - static_cast<int>(std::lround((radius - 7) * std::cos(a))));
        p.setPen(QPen(LegendWhite(), 1));
        p.drawLine(t0, t1);
    }
}

void DrawFcu(QPainter& p)
{
    const QRect face = ToRect(kFcuFace);
    DrawPanelFace(p, face, 11);
    const int ox = kFcuOriginX, oy = kFcuOriginY;
    // Windows: speed, heading, the mode legend, altitude and vertical speed.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const Box& lcd : {kFcuSpeedLcd, kFcuHeadingLcd, kFcuLegendLcd, kFcuAltitudeLcd}) {
        DrawLcdWindow(p, lcd, ox, oy);
    }
    p.restore();
    // Knob wells.
    const int knobX[] = {55, 145, 345, 465};
    for (int x : knobX) {
        DrawKnobWell(p, QPoint(ox + x + kFcuKnobSize / 2, oy + 100 + kFcuKnobSize / 2), kFcuKnobSize / 2 + 4);
    }
    // Legends above the three small buttons.
    const int legendY = oy + 63;
    DrawLegend(p, QPoint(ox + 27 + kFcuSmallButtonW / 2, legendY), "SPD  MACH", 9);
    DrawLegend(p, QPoint(ox + 265 + kFcuSmallButtonW / 2, legendY), "HDG V/S  TRK FPA", 9);
    DrawLegend(p, QPoint(ox + 425 + kFcuSmallButtonW / 2, legendY), "METRIC ALT", 9);
    // Altitude step ring.
    const QPoint alt(ox + 345 + kFcuKnobSize / 2, oy + 100 + kFcuKnobSize / 2);
    DrawLegend(p, QPoint(alt.x() - 20, alt.y() + 36), "100", 8);
    DrawLegend(p, QPoint(alt.x() + 20, alt.y() + 36), "1000", 8);
    const QPoint vs(ox + 465 + kFcuKnobSize / 2, oy + 100 + kFcuKnobSize / 2);
    DrawLegend(p, QPoint(vs.x() + 38, vs.y() - 14), "UP", 8);
    DrawLegend(p, QPoint(vs.x() + 38, vs.y() + 14), "DN", 8);
    // Group dividers: speed and heading | autopilot | altitude | vertical speed.
    DrawEngravedLine(p, QPoint(ox + 232, 58), QPoint(ox + 232, face.bottom() - 14));
    DrawEngravedLine(p, QPoint(ox + 336, 58), QPoint(ox + 336, face.bottom() - 14));
    DrawLegend(p, QPoint(face.center().x() - 18, face.bottom() - 7), "FCU", 8);
}

void DrawEfis(QPainter& p)
{
    const QRect face = ToRect(kEfisFace);
    DrawPanelFace(p, face, 23);
    const int ox = kEfisOriginX, oy = kEfisOriginY;
    // First officer's side positions.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    DrawLcdWindow(p, kEfisBaroLcd, ox, oy);
    p.restore();
    const QPoint baro(ox + 250 + kBaroKnobSize / 2, oy + 85 + kBaroKnobSize / 2);
    DrawKnobWell(p, baro, kBaroKnobSize / 2 + 4);
    DrawLegend(p, QPoint(baro.x() - 30, baro.y()), "inHg", 8, Qt::AlignRight);
    DrawLegend(p, QPoint(baro.x() + 30, baro.y()), "hPa", 8, Qt::AlignLeft);
    DrawLegend(p, QPoint(baro.x(), baro.y() + 31), "PULL STD", 8);

    const QPoint range(ox + 15 + kEfisKnobSize / 2, oy + 90 + kEfisKnobSize / 2);
    const QPoint mode(ox + 130 + kEfisKnobSize / 2, oy + 90 + kEfisKnobSize / 2);
    DrawKnobWell(p, range, kEfisKnobSize / 2 + 3);
    DrawKnobWell(p, mode, kEfisKnobSize / 2 + 3);
    static const int positions[] = {6, 7, 0, 1, 2, 3};
    static const char* const ranges[] = {"10", "20", "40", "80", "160", "320"};
    static const char* const modes[] = {"LS", "VOR", "NAV", "ARC", "PLAN", "ENG"};
    DrawSelectorLegends(p, range, kEfisKnobSize / 2 + 12, positions, ranges, 6);
    DrawSelectorLegends(p, mode, kEfisKnobSize / 2 + 12, positions, modes, 6);
    DrawLegend(p, QPoint(mode.x() - 24, mode.y() - 50), "ROSE", 8);
    DrawLegend(p, QPoint(range.x(), range.y() - 52), "RANGE NM", 8);

    // ADF/VOR selectors 1 and 2.
    const int switchX[] = {15, 130};
    for (int i = 0; i < 2; ++i) {
        const QPoint c(ox + switchX[i] + kEfisSwitchW / 2, oy + 150 + kEfisSwitchH / 2);
        DrawLegend(p, QPoint(c.x() - 27, c.y() - 9), "ADF", 8);
        DrawLegend(p, QPoint(c.x() + 27, c.y() - 9), "VOR", 8);
        DrawLegend(p, QPoint(c.x() - 27, c.y() + 5), i == 0 ? "1" : "2", 9);
        DrawLegend(p, QPoint(c.x() + 27, c.y() + 5), "OFF", 7, Qt::AlignCenter, false);
    }
}

void DrawStatusWindow(QPainter& p)
{
    const QRect glass = ToRect(kStatusBlock);
    const QRect surround(glass.left() - 10, 0, glass.width() + 18, 196);
    DrawPanelFace(p, surround, 31, false);
    DrawDisplayBezel(p, glass, 6);
}

void DrawMcdu(QPainter& p)
{
    const QRect body = ToRect(kMcduFace);
    DrawPanelFace(p, body, 47);
    // Screen bezel and the black screen.
    const QRect screen = ToRect(kMcduScreen);
    const QRect bezel = screen.adjusted(-8, -8, 8, 3); // the page keys begin just below
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(bezel, QColor(38, 41, 45));
    p.setPen(QColor(96, 102, 108));
    p.drawRect(bezel.adjusted(0, 0, -1, -1));
    p.fillRect(screen.adjusted(0, 0, 2, 0), Qt::black);
    p.setRenderHint(QPainter::Antialiasing, true);
    DrawLegend(p, QPoint(body.center().x(), body.top() + 12), "MCDU", 9);
    DrawLegend(p, QPoint(body.right() - 26, bezel.top() + 4), "BRT", 7);
    DrawLegend(p, QPoint(body.right() - 26, bezel.bottom() - 8), "DIM", 7);
}

void DrawDisplays(QPainter& p)
{
    DrawDisplayBezel(p, ToRect(kNd), 12);
    DrawDisplayBezel(p, ToRect(kPfd), 12);
    DrawLegend(p, QPoint(kNd.left + kNd.Width() / 2, kNd.bottom + 20), "ND", 10);
    DrawLegend(p, QPoint(kPfd.left + kPfd.Width() / 2, kPfd.bottom + 20), "PFD", 10);
}

void DrawMainPicture(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    FillPanelGrain(p, QRect(QPoint(0, 0), size), PanelGreyDark(), 3);
    // The glareshield: a darker band behind the FCU, EFIS panel and status block.
    FillPanelGrain(p, QRect(0, 0, size.width(), 198), QColor(38, 41, 45), 5);
    // The instrument panel under the glareshield.
    DrawPanelFace(p, QRect(kMcduFace.right + 2, 200, size.width() - kMcduFace.right - 2, size.height() - 200),
                  59);
    DrawFcu(p);
    DrawEfis(p);
    DrawStatusWindow(p);
    DrawMcdu(p);
    DrawDisplays(p);
    DrawLegend(p, QPoint((kNd.left + kPfd.right) / 2, size.height() - 40), "A330-200  FMGS TRAINER", 12);
    DrawLegend(p, QPoint((kNd.left + kPfd.right) / 2, size.height() - 22), "FOR TRAINING USE ONLY", 8);
}

} // namespace

const QImage& MainPictureImage()
{
    static const QImage picture = [] {
        QImage image(kMainPictureWidth, kMainPictureHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        DrawMainPicture(painter, image.size());
        painter.end();
        return image;
    }();
    return picture;
}

void AddMainPicture(ArtCatalogue& catalogue)
{
    catalogue.Add(CockpitFolder() + "/" + MainPictureName(), kMainPictureWidth, kMainPictureHeight,
                  DrawMainPicture);
}

} // namespace art
