// The FCU's control images: the lit push-buttons, the three small buttons, the
// speed, heading, altitude and vertical-speed knobs pulled, pushed and at rest,
// the window legends and managed dots, and the unlit face shown while the FCU
// has no power. Each carries the main picture under its place as background.
#include "tools/artgen/ArtCatalogue.h"
#include "tools/artgen/CockpitLayout.h"
#include "tools/artgen/ControlArt.h"
#include <cstddef>
#include <utility>

namespace art {
namespace {

// Button images by index: in and lit, in and dark, out and lit, out and dark.
const char* const kButtonFiles[4] = {"OnIn.bmp", "OffIn.bmp", "OnOut.bmp", "OffOut.bmp"};

struct ButtonArt
{
    const char* folder;
    const char* legend;
    int x, y; // panel units
};
constexpr ButtonArt kButtons[] = {
    {"AutoP1", "AP1", 240, 110},     {"AutoP2", "AP2", 290, 110},  {"AutoT", "A/THR", 265, 155},
    {"FcuLoc", "LOC", 165, 165},     {"FcuApp", "APPR", 465, 165}, {"FcuAlt", "ALT", 355, 165},
    {"FcuExped", "EXPED", 355, 165},
};

template <std::size_t B, int Image> void DrawButton(QPainter& p, const QSize& size)
{
    PaintUnderlay(p, size, kFcuOriginX + kButtons[B].x, kFcuOriginY + kButtons[B].y);
    DrawPushButton(p, QRect(QPoint(0, 0), size), kButtons[B].legend, Image < 2, Image % 2 == 0);
}

template <std::size_t B> void AddButton(ArtCatalogue& c)
{
    const std::string folder = CockpitFolder() + "/Buttons/" + kButtons[B].folder + "/";
    c.Add(folder + kButtonFiles[0], kFcuButtonW, kFcuButtonH, DrawButton<B, 0>);
    c.Add(folder + kButtonFiles[1], kFcuButtonW, kFcuButtonH, DrawButton<B, 1>);
    c.Add(folder + kButtonFiles[2], kFcuButtonW, kFcuButtonH, DrawButton<B, 2>);
    c.Add(folder + kButtonFiles[3], kFcuButtonW, kFcuButtonH, DrawButton<B, 3>);
}

template <std::size_t... B> void AddButtons(ArtCatalogue& c, std::index_sequence<B...>)
{
    (AddButton<B>(c), ...);
}

// SPD/MACH, HDG-V/S / TRK-FPA and the third small button share their images;
// the background is the first one's place.
template <bool In> void DrawSmall(QPainter& p, const QSize& size)
{
    PaintUnderlay(p, size, kFcuOriginX + 27, kFcuOriginY + 70);
    DrawSmallButton(p, QRect(QPoint(0, 0), size), In);
}

struct KnobArt
{
    const char* file;
    int x;     // panel units; all at y = 100
    int state; // 0 pulled, 1 pushed, 2 normal
    int tab;   // altitude step ring: -1 none, 0 at 100, 1 at 1000
};
constexpr KnobArt kKnobs[] = {
    {"SpdKnobPull", 55, 0, -1},  {"SpdKnobPush", 55, 1, -1},  {"SpdKnob", 55, 2, -1},
    {"HdgKnobPull", 145, 0, -1}, {"HdgKnobPush", 145, 1, -1}, {"HdgKnob", 145, 2, -1},
    {"AltKnobPull", 345, 0, 1},  {"AltKnobPush", 345, 1, 1},  {"AltKnob", 345, 2, 1},
    {"AltPush100", 345, 1, 0},   {"AltKnob100", 345, 2, 0},   {"VsKnobPull", 465, 0, -1},
    {"VsKnobPush", 465, 1, -1},  {"VsKnob", 465, 2, -1},
};

template <std::size_t K> void DrawKnob(QPainter& p, const QSize& size)
{
    PaintUnderlay(p, size, kFcuOriginX + kKnobs[K].x, kFcuOriginY + 100);
    DrawFcuKnob(p, QRect(QPoint(0, 0), size), kKnobs[K].state, kKnobs[K].tab);
}

template <std::size_t... K> void AddKnobs(ArtCatalogue& c, std::index_sequence<K...>)
{
    (c.Add(CockpitFolder() + "/RotaryKnobs/" + kKnobs[K].file + ".bmp", kFcuKnobSize, kFcuKnobSize,
           DrawKnob<K>),
     ...);
}

// Window legends: the on image shows the first text, the off image the second.
struct LabelArt
{
    const char* folder;
    const char* on;
    const char* off;
    int width;
};
constexpr LabelArt kLabels[] = {
    {"FcuSpd", "SPD", "MACH", kFcuSpdLabelW}, {"HdgTrk", "TRK", "HDG", kFcuLabelW},
    {"VsFpa", "V/S", "FPA", kFcuLabelW},      {"FcuAlt", "ALT", "", kFcuAltLabelW},
    {"FcuLat", "LAT", "", kFcuLabelW},
};

template <std::size_t L, bool On> void DrawLabel(QPainter& p, const QSize& size)
{
    DrawLcdLabel(p, QRect(QPoint(0, 0), size), On ? kLabels[L].on : kLabels[L].off, true, 8);
}

template <std::size_t... L> void AddLabels(ArtCatalogue& c, std::index_sequence<L...>)
{
    (c.Add(CockpitFolder() + "/Lights/" + kLabels[L].folder + "/On.bmp", kLabels[L].width, kFcuLabelH,
           DrawLabel<L, true>),
     ...);
    (c.Add(CockpitFolder() + "/Lights/" + kLabels[L].folder + "/Off.bmp", kLabels[L].width, kFcuLabelH,
           DrawLabel<L, false>),
     ...);
}

template <bool On> void DrawDot(QPainter& p, const QSize& size)
{
    p.fillRect(QRect(QPoint(0, 0), size), LcdBlack());
    if (On) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(LcdAmber());
        p.drawEllipse(QRectF(1.5, 1.5, size.width() - 3.0, size.height() - 3.0));
    }
}

// The face of the unpowered FCU: the main picture's unlit windows.
void DrawBlankFace(QPainter& p, const QSize& size)
{
    PaintUnderlay(p, size, kFcuOriginX + kFcuBlankX, kFcuOriginY + kFcuBlankY);
}

} // namespace

void AddFcuControls(ArtCatalogue& c)
{
    AddButtons(c, std::make_index_sequence<std::size(kButtons)>());
    const std::string small = CockpitFolder() + "/Buttons/FcuButton/";
    c.Add(small + kButtonFiles[0], kFcuSmallButtonW, kFcuSmallButtonH, DrawSmall<true>);
    c.Add(small + kButtonFiles[1], kFcuSmallButtonW, kFcuSmallButtonH, DrawSmall<true>);
    c.Add(small + kButtonFiles[2], kFcuSmallButtonW, kFcuSmallButtonH, DrawSmall<false>);
    c.Add(small + kButtonFiles[3], kFcuSmallButtonW, kFcuSmallButtonH, DrawSmall<false>);
    AddKnobs(c, std::make_index_sequence<std::size(kKnobs)>());
    AddLabels(c, std::make_index_sequence<std::size(kLabels)>());
    c.Add(CockpitFolder() + "/Lights/FcuDot/On.bmp", kFcuDotSize, kFcuDotSize, DrawDot<true>);
    c.Add(CockpitFolder() + "/Lights/FcuDot/Off.bmp", kFcuDotSize, kFcuDotSize, DrawDot<false>);
    c.Add(CockpitFolder() + "/Blanks/Fcu/On.bmp", kFcuBlankW, kFcuBlankH, DrawBlankFace);
    c.Add(CockpitFolder() + "/Blanks/Fcu/Off.bmp", kFcuBlankW, kFcuBlankH, DrawBlankFace);
}

} // namespace art
