// The captain's MCDU control images: the line-select keys, the arrow, page,
// character and CLR keys, pushed in and out, and the four annunciator lights.
// The panel never lights a key, so the lit images repeat the dark ones. Each
// image carries the main picture under its place as background.
#include "tools/artgen/ArtCatalogue.h"
#include "tools/artgen/CockpitLayout.h"
#include "tools/artgen/ControlArt.h"
#include "tools/artgen/PanelPainter.h"
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPolygon>
#include <QStringList>
#include <cstddef>
#include <utility>

namespace art {
namespace {

// DrawKeyImage relies on this order: the first two names are the pushed-in images, the last two
// the released ones.
const char* const kButtonFiles[4] = {"OnIn.bmp", "OffIn.bmp", "OnOut.bmp", "OffOut.bmp"};

// The kind selects the cap colours and the legend style in DrawKey, and the image size in AddKey.
// A new kind needs a case in DrawKey, or only the background is painted.
enum class KeyKind
{
    // Dark cap with a drawn dash and no text; the one kind with its own image size.
    LineSelect,
    Page,      // dark cap, small white legend
    Character, // light cap, large black legend
    Arrow,     // page cap with an arrow instead of a text
};

// Arrow directions of the arrow keys.
enum Arrow
{
    // For keys of the other kinds; DrawArrowLegend draws nothing for it.
    NoArrow,
    ArrowLeft,
    ArrowUp,
    ArrowRight,
    ArrowDown,
};

struct KeyArt
{
    const char* folder;
    // Empty for the line-select and arrow keys, whose marks are drawn as shapes.
    const char* legend; // "\n" breaks a two-line legend
    int x, y;           // panel units; a shared folder takes its first key's place
    KeyKind kind;
    Arrow arrow;
};

// The row number is the template argument K of DrawKeyImage and AddKey. Places are relative to the
// MCDU origin, which DrawKey adds. A Page row with an empty legend, such as McduBlank, shows just
// the cap.
constexpr KeyArt kKeys[] = {
    {"Lsk", "", 14, 68, KeyKind::LineSelect, NoArrow},
    {"McduLeft", "", 47, 307, KeyKind::Arrow, ArrowLeft},
    {"McduUp", "", 87, 307, KeyKind::Arrow, ArrowUp},
    {"McduRight", "", 47, 335, KeyKind::Arrow, ArrowRight},
    {"McduDown", "", 87, 335, KeyKind::Arrow, ArrowDown},
    {"McduClr", "CLR", 254, 450, KeyKind::Character, NoArrow},
    {"McduDir", "DIR", 47, 223, KeyKind::Page, NoArrow},
    {"McduProg", "PROG", 87, 223, KeyKind::Page, NoArrow},
    {"McduPerf", "PERF", 130, 223, KeyKind::Page, NoArrow},
    {"McduInit", "INIT", 170, 223, KeyKind::Page, NoArrow},
    {"McduData", "DATA", 210, 223, KeyKind::Page, NoArrow},
    {"McduFPlan", "F-PLN", 47, 251, KeyKind::Page, NoArrow},
    {"McduRadNav", "RAD\nNAV", 87, 251, KeyKind::Page, NoArrow},
    {"McduFuel", "FUEL\nPRED", 130, 251, KeyKind::Page, NoArrow},
    {"McduSec", "SEC\nF-PLN", 170, 251, KeyKind::Page, NoArrow},
    {"McduBlank", "", 210, 251, KeyKind::Page, NoArrow},
    {"McduMenu", "MCDU\nMENU", 250, 251, KeyKind::Page, NoArrow},
    {"McduAprt", "AIR\nPORT", 47, 279, KeyKind::Page, NoArrow},
    {"McduA", "A", 130, 305, KeyKind::Character, NoArrow},
    {"McduB", "B", 161, 305, KeyKind::Character, NoArrow},
    {"McduC", "C", 192, 305, KeyKind::Character, NoArrow},
    {"McduD", "D", 223, 305, KeyKind::Character, NoArrow},
    {"McduE", "E", 254, 305, KeyKind::Character, NoArrow},
    {"McduF", "F", 130, 334, KeyKind::Character, NoArrow},
    {"McduG", "G", 161, 334, KeyKind::Character, NoArrow},
    {"McduH", "H", 192, 334, KeyKind::Character, NoArrow},
    {"McduI", "I", 223, 334, KeyKind::Character, NoArrow},
    {"McduJ", "J", 254, 334, KeyKind::Character, NoArrow},
    {"McduK", "K", 130, 363, KeyKind::Character, NoArrow},
    {"McduL", "L", 161, 363, KeyKind::Character, NoArrow},
    {"McduM", "M", 192, 363, KeyKind::Character, NoArrow},
    {"McduN", "N", 223, 363, KeyKind::Character, NoArrow},
    {"McduO", "O", 254, 363, KeyKind::Character, NoArrow},
    {"McduP", "P", 130, 392, KeyKind::Character, NoArrow},
    {"McduQ", "Q", 161, 392, KeyKind::Character, NoArrow},
    {"McduR", "R", 192, 392, KeyKind::Character, NoArrow},
    {"McduS", "S", 223, 392, KeyKind::Character, NoArrow},
    {"McduT", "T", 254, 392, KeyKind::Character, NoArrow},
    {"McduU", "U", 130, 421, KeyKind::Character, NoArrow},
    {"McduV", "V", 161, 421, KeyKind::Character, NoArrow},
    {"McduW", "W", 192, 421, KeyKind::Character, NoArrow},
    {"McduX", "X", 223, 421, KeyKind::Character, NoArrow},
    {"McduY", "Y", 254, 421, KeyKind::Character, NoArrow},
    {"McduZ", "Z", 130, 450, KeyKind::Character, NoArrow},
    {"McduMinus", "-", 161, 450, KeyKind::Character, NoArrow},
    {"McduPlus", "+", 192, 450, KeyKind::Character, NoArrow},
    {"McduOvfy", "OVFY", 223, 450, KeyKind::Character, NoArrow},
    {"Mcdu1", "1", 37, 370, KeyKind::Character, NoArrow},
    {"Mcdu2", "2", 67, 370, KeyKind::Character, NoArrow},
    {"Mcdu3", "3", 99, 370, KeyKind::Character, NoArrow},
    {"Mcdu4", "4", 37, 400, KeyKind::Character, NoArrow},
    {"Mcdu5", "5", 67, 400, KeyKind::Character, NoArrow},
    {"Mcdu6", "6", 99, 400, KeyKind::Character, NoArrow},
    {"Mcdu7", "7", 37, 430, KeyKind::Character, NoArrow},
    {"Mcdu8", "8", 67, 430, KeyKind::Character, NoArrow},
    {"Mcdu9", "9", 99, 430, KeyKind::Character, NoArrow},
    {"McduPoint", ".", 37, 460, KeyKind::Character, NoArrow},
    {"Mcdu0", "0", 67, 460, KeyKind::Character, NoArrow},
    {"McduSlash", "/", 99, 460, KeyKind::Character, NoArrow},
};
// Stops the build when a row is lost or added without changing the number. It does not notice a
// duplicated folder or a wrong place.
static_assert(std::size(kKeys) == 59, "one folder per key image set");

struct LightArt
{
    const char* folder;
    const char* legend;
    int x, y; // panel units
    QColor colour;
};
// Row numbers are the template argument L of DrawLight and AddLight. The colour is that of the lit
// legend; the lit glass and its frame are darker shades of it.
const LightArt kLights[] = {
    {"McduTopLeft", "FAIL", 15, 348, QColor(255, 150, 40)},
    {"McduBotLeft", "MENU", 15, 388, QColor(240, 240, 240)},
    {"McduTopRight", "FM", 288, 350, QColor(240, 240, 240)},
    {"McduBotRight", "IND", 286, 381, QColor(255, 150, 40)},
};

// The size is set in pixels and not in points, so the lettering does not depend on the resolution
// of the paint device. That matters here, where legends are 6 to 13 pixels high and have to fit
// fixed caps.
QFont KeyFont(int pixelSize)
{
    QFont f("Liberation Sans");
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The cap of a key inside its recess: raised (out) with a lit upper-left
// edge, or pushed (in) one pixel down and right and darker.
QRect DrawKeyCap(QPainter& p, const QRect& r, bool in, QColor top, QColor bottom)
{
    // The whole rectangle is darkened first; the rim that the cap leaves uncovered is the recess.
    // Both caps have the same size. In a 20 by 20 image the released cap covers pixels 1 to 17 and
    // the pushed one 2 to 18, which makes the key seem to move.
    p.fillRect(r, QColor(16, 17, 19));
    const QRect cap = in ? r.adjusted(2, 2, -1, -1) : r.adjusted(1, 1, -2, -2);
    QLinearGradient g(cap.topLeft(), cap.bottomLeft());
    // darker(125) divides the brightness by 1.25, so a pushed key keeps its hue but looks shaded.
    g.setColorAt(0.0, in ? top.darker(125) : top);
    g.setColorAt(1.0, in ? bottom.darker(125) : bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(cap, 2, 2);
    // Only a raised cap catches light on its upper and left edges. The lines stop one pixel short
    // of the corners, which are rounded.
    if (!in) {
        p.setPen(top.lighter(135));
        p.drawLine(cap.left() + 1, cap.top(), cap.right() - 1, cap.top());
        p.drawLine(cap.left(), cap.top() + 1, cap.left(), cap.bottom() - 1);
    }
    // The dark lower and right edges belong to both states and are taken from the unshaded bottom
    // colour.
    p.setPen(bottom.darker(170));
    p.drawLine(cap.left() + 1, cap.bottom(), cap.right() - 1, cap.bottom());
    p.drawLine(cap.right(), cap.top() + 1, cap.right(), cap.bottom() - 1);
    p.setBrush(Qt::NoBrush);
    // Callers place the legend by this rectangle, so that it moves along with the cap when the key
    // is pushed.
    return cap;
}

void DrawArrowLegend(QPainter& p, const QRect& cap, Arrow arrow, QColor colour)
{
    // QRect::center() rounds down when the size is even: columns 0 to 9 give 4. The shift makes
    // that 5, where a line two pixels wide lies evenly about the middle.
    const QPoint c = cap.center() + QPoint(1, 1);
    p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(colour);
    // l is the reach from the centre to the tip and to the tail, h half the width of the head. The
    // left arrow thus has its tip at x - 6, the base of its head at x - 1 and its tail at x + 6.
    const int l = 6, h = 4;
    switch (arrow) {
    case ArrowLeft:
        p.drawLine(c.x() - 1, c.y(), c.x() + l, c.y());
        // The pen is switched off for the head, as its two-pixel outline would make the triangle
        // larger and blunt the tip. The shaft needs the pen and so is drawn before this; the other
        // directions follow the same order.
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygon({QPoint(c.x() - l, c.y()), QPoint(c.x() - 1, c.y() - h), QPoint(c.x() - 1, c.y() + h)}));
        break;
    case ArrowRight:
        p.drawLine(c.x() - l, c.y(), c.x() + 1, c.y());
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygon({QPoint(c.x() + l, c.y()), QPoint(c.x() + 1, c.y() - h), QPoint(c.x() + 1, c.y() + h)}));
        break;
    case ArrowUp:
        p.drawLine(c.x(), c.y() - 1, c.x(), c.y() + l);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygon({QPoint(c.x(), c.y() - l), QPoint(c.x() - h, c.y() - 1), QPoint(c.x() + h, c.y() - 1)}));
        break;
    case ArrowDown:
        p.drawLine(c.x(), c.y() - l, c.x(), c.y() + 1);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygon({QPoint(c.x(), c.y() + l), QPoint(c.x() - h, c.y() + 1), QPoint(c.x() + h, c.y() + 1)}));
        break;
    case NoArrow:
        break;
    }
    p.setBrush(Qt::NoBrush);
}

// An engraved legend of one or two lines, centred on the cap.
void DrawKeyLegend(QPainter& p, const QRect& cap, const char* legend, int pixelSize, QColor colour,
                   QColor shadow)
{
    // An empty legend still yields one empty line, so the loop runs once and draws nothing
    // visible.
    const QStringList lines = QString(legend).split('\n');
    const QFont font = KeyFont(pixelSize);
    p.setFont(font);
    const QFontMetrics fm(font);
    // The ascent is enough for the line pitch because the legends are capitals, digits and signs;
    // the full font height would push two lines too far apart for the cap.
    const int lineH = fm.ascent() + 1;
    // Centres the block of lines as a whole. With a cap 20 pixels high and a pitch of 7, two lines
    // take 14 and start 3 below the cap's top; a single line starts 6 below.
    const int top = cap.top() + (cap.height() - lineH * static_cast<int>(lines.size())) / 2;
    for (int i = 0; i < lines.size(); ++i) {
        const QRect line(cap.left(), top + i * lineH, cap.width(), lineH);
        // An invalid colour, the default QColor(), means no shadow. Otherwise the shadow goes
        // first, one pixel down and right, so that the legend covers it and only its edge shows.
        if (shadow.isValid()) {
            p.setPen(shadow);
            p.drawText(line.translated(1, 1), Qt::AlignHCenter | Qt::AlignBottom, lines[i]);
        }
        p.setPen(colour);
        p.drawText(line, Qt::AlignHCenter | Qt::AlignBottom, lines[i]);
    }
}

// Paints one key image in a fixed order: the background, then the cap, then the legend on the
// rectangle that DrawKeyCap returns. The painter state is saved and restored around the key so
// that hints, pen, brush and font do not leak to the caller.
void DrawKey(QPainter& p, const QSize& size, const KeyArt& key, bool in)
{
    PaintUnderlay(p, size, kMcduOriginX + key.x, kMcduOriginY + key.y);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QRect r(QPoint(0, 0), size);
    switch (key.kind) {
    case KeyKind::LineSelect: {
        // The pushed cap is already one pixel lower, and this adds another. In an image 20 pixels
        // high the dash goes from row 9 to row 11.
        const QRect cap = DrawKeyCap(p, r, in, QColor(88, 93, 99), QColor(54, 58, 63));
        // The short engraved dash of a line-select key.
        const int y = cap.center().y() + (in ? 1 : 0);
        p.setPen(QPen(in ? LegendWhite().darker(120) : LegendWhite(), 2.0, Qt::SolidLine, Qt::FlatCap));
        // The margins are equal although the numbers differ: right() is the last pixel inside the
        // cap, and a flat-capped line ends at its coordinate. On a cap from 1 to 20 the line runs
        // from 7 to 15 and leaves six pixels on either side.
        p.drawLine(cap.left() + 6, y, cap.right() - 5, y);
        break;
    }
    case KeyKind::Page: {
        const QRect cap = DrawKeyCap(p, r, in, QColor(80, 85, 91), QColor(46, 50, 55));
        const bool twoLines = QString(key.legend).contains('\n');
        const QString text(key.legend);
        // Two-line legends and single lines of more than four characters get the smaller size:
        // F-PLN has five and takes 7 pixels, PROG has four and takes 8.
        const int pixels = twoLines ? 7 : (text.size() > 4 ? 7 : 8);
        DrawKeyLegend(p, cap, key.legend, pixels, in ? LegendWhite().darker(120) : LegendWhite(),
                      QColor(18, 19, 21));
        break;
    }
    case KeyKind::Arrow: {
        const QRect cap = DrawKeyCap(p, r, in, QColor(80, 85, 91), QColor(46, 50, 55));
        DrawArrowLegend(p, cap, key.arrow, in ? LegendWhite().darker(120) : LegendWhite());
        break;
    }
    case KeyKind::Character: {
        const QRect cap = DrawKeyCap(p, r, in, QColor(206, 208, 204), QColor(160, 162, 158));
        const QString text(key.legend);
        // The longer the text, the smaller the letters: A takes 13 pixels, CLR 9 and OVFY 7.
        const int pixels = text.size() > 3 ? 7 : (text.size() > 1 ? 9 : 13);
        // The black legend on a light cap is drawn without a shadow, hence the invalid colour at
        // the end.
        DrawKeyLegend(p, cap, key.legend, pixels, in ? QColor(40, 40, 40) : QColor(12, 12, 12), QColor());
        break;
    }
    }
    p.restore();
}

template <std::size_t K, int Image> void DrawKeyImage(QPainter& p, const QSize& size)
{
    // Images 0 and 1 are pushed in, 2 and 3 out; lit and dark look the same.
    DrawKey(p, size, kKeys[K], Image < 2);
}

// Registers the four images of one key. The size chosen here applies to all four, so the pushed
// and released pictures can replace each other in the same place.
template <std::size_t K> void AddKey(ArtCatalogue& c)
{
    const bool lsk = kKeys[K].kind == KeyKind::LineSelect;
    const int w = lsk ? kMcduLskW : kMcduKeyW;
    const int h = lsk ? kMcduLskH : kMcduKeyH;
    const std::string folder = CockpitFolder() + "/Buttons/" + kKeys[K].folder + "/";
    // The index into kButtonFiles and the Image argument must agree in each line, or a pushed
    // picture would land in a file named for the released key.
    c.Add(folder + kButtonFiles[0], w, h, DrawKeyImage<K, 0>);
    c.Add(folder + kButtonFiles[1], w, h, DrawKeyImage<K, 1>);
    c.Add(folder + kButtonFiles[2], w, h, DrawKeyImage<K, 2>);
    c.Add(folder + kButtonFiles[3], w, h, DrawKeyImage<K, 3>);
}

// Expands to one AddKey call per row, in table order.
template <std::size_t... K> void AddKeys(ArtCatalogue& c, std::index_sequence<K...>)
{
    (AddKey<K>(c), ...);
}

// An annunciator: a dark window whose legend glows when lit.
template <std::size_t L, bool On> void DrawLight(QPainter& p, const QSize& size)
{
    const LightArt& light = kLights[L];
    PaintUnderlay(p, size, kMcduOriginX + light.x, kMcduOriginY + light.y);
    p.save();
    const QRect r(QPoint(0, 0), size);
    p.fillRect(r, QColor(14, 15, 16));
    p.setPen(QColor(96, 102, 108));
    // Only the lower and right edges are light, which makes the window look sunk into the panel.
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    const QRect glass = r.adjusted(1, 1, -1, -1);
    if (On) {
        // The lit glass is a dim shade of the legend's colour: 260 divides the brightness by 2.6,
        // so 255 becomes about 98. The text in the full colour stands out against it.
        p.fillRect(glass, light.colour.darker(260));
        p.setPen(light.colour.darker(140));
        // drawRect with a one-pixel pen paints one pixel beyond the width and height it is given;
        // the adjustment keeps the frame inside the glass.
        p.drawRect(glass.adjusted(0, 0, -1, -1));
    }
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(KeyFont(6));
    // The unlit legend is dark grey, so it stays faintly readable on the dark window.
    p.setPen(On ? light.colour : QColor(66, 68, 70));
    p.drawText(glass, Qt::AlignCenter, light.legend);
    p.restore();
}

// Both states get the same size and differ only in the On argument, which must match the file
// name.
template <std::size_t L> void AddLight(ArtCatalogue& c)
{
    const std::string folder = CockpitFolder() + "/Lights/" + kLights[L].folder + "/";
    c.Add(folder + "On.bmp", kMcduLightW, kMcduLightH, DrawLight<L, true>);
    c.Add(folder + "Off.bmp", kMcduLightW, kMcduLightH, DrawLight<L, false>);
}

template <std::size_t... L> void AddLights(ArtCatalogue& c, std::index_sequence<L...>)
{
    (AddLight<L>(c), ...);
}

} // namespace

// The counts come from the tables: 59 keys with four images each give 236 button files, and four
// lights with two each give 8. A new light needs only a row in kLights; a new key also needs the
// asserted count raised.
void AddMcduControls(ArtCatalogue& c)
{
    AddKeys(c, std::make_index_sequence<std::size(kKeys)>());
    AddLights(c, std::make_index_sequence<std::size(kLights)>());
}

} // namespace art
