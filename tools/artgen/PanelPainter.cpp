// Flight-deck drawing helpers.
#include "tools/artgen/PanelPainter.h"
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace art {

QColor PanelGrey()
{
    return QColor(72, 78, 84);
}
QColor PanelGreyDark()
{
    return QColor(48, 52, 57);
}
QColor LegendWhite()
{
    return QColor(236, 236, 228);
}

namespace {
// A small linear congruential generator: the grain is the same on every run.
quint32 Next(quint32& state)
{
    // Unsigned arithmetic wraps modulo 2 to the 32nd, and the generator relies on it.
    state = state * 1664525u + 1013904223u;
    // The lowest bits of such a generator repeat after very short cycles, so the bottom eight are
    // dropped before callers take a remainder.
    return state >> 8;
}
} // namespace

// Fills the rectangle, then scatters about one dot per six pixels of area; 60 x 40 gives 400 dots.
// Dots may land on the same pixel, where the later one wins. The pen is left at the last dot's
// colour.
void FillPanelGrain(QPainter& p, const QRect& r, QColor base, quint32 seed)
{
    p.fillRect(r, base);
    // The multiplier is odd, so different seeds give different start states, and neighbouring
    // seeds such as 1 and 2 start far apart.
    quint32 state = seed * 2654435761u + 1u;
    const int dots = r.width() * r.height() / 6;
    for (int i = 0; i < dots; ++i) {
        // Each dot takes three numbers from one state, in the order x, y, shade. Swapping these
        // statements or adding a draw changes the whole picture for a given seed.
        const int x = r.left() + static_cast<int>(Next(state) % static_cast<quint32>(std::max(1, r.width())));
        const int y = r.top() + static_cast<int>(Next(state) % static_cast<quint32>(std::max(1, r.height())));
        // A remainder of 0 to 8 less 4 gives a shift of -4 to 4. The same shift goes to red, green
        // and blue, so the grain changes the brightness and hardly the hue.
        const int d = static_cast<int>(Next(state) % 9) - 4;
        p.setPen(QColor(std::clamp(base.red() + d, 0, 255), std::clamp(base.green() + d, 0, 255),
                        std::clamp(base.blue() + d, 0, 255)));
        p.drawPoint(x, y);
    }
}

// The grain goes first because it fills the whole rectangle and would cover the edge lines and
// screws.
void DrawPanelFace(QPainter& p, const QRect& r, quint32 seed, bool screws)
{
    FillPanelGrain(p, r, PanelGrey(), seed);
    // Bevel: light upper-left edge, dark lower-right edge.
    p.setPen(QColor(104, 110, 116));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(30, 32, 35));
    // Drawn after the light lines, so the corners they share, lower left and upper right, end up
    // dark.
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(88, 94, 100));
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    p.setPen(QColor(40, 43, 47));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    if (screws) {
        const int m = 7;
        DrawScrew(p, QPoint(r.left() + m, r.top() + m), 3);
        DrawScrew(p, QPoint(r.right() - m, r.top() + m), 3);
        DrawScrew(p, QPoint(r.left() + m, r.bottom() - m), 3);
        DrawScrew(p, QPoint(r.right() - m, r.bottom() - m), 3);
    }
}

// The bezel grows outwards from the glass, so the caller needs `border` free pixels on every side
// of `screen`.
void DrawDisplayBezel(QPainter& p, const QRect& screen, int border)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false); // crisp edges; nothing bleeds onto the glass
    const QRect outer = screen.adjusted(-border, -border, border, border);
    QLinearGradient g(outer.topLeft(), outer.bottomRight());
    g.setColorAt(0.0, QColor(64, 68, 73));
    g.setColorAt(1.0, QColor(34, 36, 39));
    p.fillRect(outer, g);
    p.setPen(QColor(100, 105, 110));
    // With a one-pixel pen drawRect covers one column and row more than the rectangle's size,
    // hence the -1 on the right and bottom.
    p.drawRect(outer.adjusted(0, 0, -1, -1));
    // The glass sits in a dark recess.
    p.setPen(QColor(16, 17, 19));
    // Three rings step inwards and darken towards the glass. For a screen over columns 100 to 149
    // this one falls on columns 97 and 152, three pixels out on both sides, so none of the rings
    // touches the glass.
    p.drawRect(screen.adjusted(-3, -3, 2, 2));
    p.setPen(QColor(24, 26, 28));
    p.drawRect(screen.adjusted(-2, -2, 1, 1));
    p.setPen(QColor(8, 8, 9));
    p.drawRect(screen.adjusted(-1, -1, 0, 0));
    // The gradient above also covered the glass, so the black has to come after it.
    p.fillRect(screen, Qt::black);
    p.restore();
    if (border < 10) {
        return; // no room for screws
    }
    // Screw centres lie halfway across the border: a border of 20 puts them 10 pixels in from the
    // outer edge.
    const int s = border / 2;
    DrawScrew(p, QPoint(outer.left() + s, outer.top() + s), 3);
    DrawScrew(p, QPoint(outer.right() - s, outer.top() + s), 3);
    DrawScrew(p, QPoint(outer.left() + s, outer.bottom() - s), 3);
    DrawScrew(p, QPoint(outer.right() - s, outer.bottom() - s), 3);
}

// Only the horizontal part of `align` is used; the text is centred vertically on the point in
// every case. The painter keeps the legend's font and pen afterwards.
void DrawLegend(QPainter& p, const QPoint& at, const QString& text, int pixelSize, Qt::Alignment align,
                bool bold)
{
    QFont f("Liberation Sans");
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(f);
    const QFontMetrics fm(f);
    const int w = fm.horizontalAdvance(text);
    const int h = fm.height();
    // For text 40 pixels wide at x = 100, the box starts at 80 when centred, 100 when left-aligned
    // and 60 when right-aligned.
    int x = at.x() - w / 2;
    if (align & Qt::AlignLeft) {
        x = at.x();
    } else if (align & Qt::AlignRight) {
        x = at.x() - w;
    }
    const QRect box(x, at.y() - h / 2, w + 1, h);
    p.setPen(QColor(20, 22, 24));
    // The shadow goes first so that the white text lies over it.
    p.drawText(box.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.setPen(LegendWhite());
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void DrawScrew(QPainter& p, const QPoint& c, int r)
{
    p.setPen(QColor(24, 26, 28));
    p.setBrush(QColor(120, 124, 128));
    p.drawEllipse(c, r, r);
    p.setPen(QColor(40, 42, 45));
    // The slots stop one pixel short of the rim: with r = 3 they run from -2 to 2 around the
    // centre.
    p.drawLine(c.x() - r + 1, c.y(), c.x() + r - 1, c.y());
    p.drawLine(c.x(), c.y() - r + 1, c.x(), c.y() + r - 1);
    p.setBrush(Qt::NoBrush);
}

// The floor stays nearly flat to 85% of the radius, then rises to a light rim; at radius 20 the
// rim takes the last 3 pixels. The painter is left without a pen, so the next outline must set its
// own.
void DrawKnobWell(QPainter& p, const QPoint& c, int radius)
{
    QRadialGradient g(c, radius);
    g.setColorAt(0.0, QColor(30, 32, 35));
    g.setColorAt(0.85, QColor(42, 45, 49));
    g.setColorAt(1.0, QColor(96, 102, 108));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
    p.setBrush(Qt::NoBrush);
}

void DrawEngravedLine(QPainter& p, const QPoint& from, const QPoint& to)
{
    p.setPen(QColor(30, 32, 35));
    p.drawLine(from, to);
    p.setPen(QColor(100, 106, 112));
    // A horizontal line gets its light edge one row below; any other line, sloped ones included,
    // gets it one column to the right.
    if (from.y() == to.y()) {
        p.drawLine(from + QPoint(0, 1), to + QPoint(0, 1));
    } else {
        p.drawLine(from + QPoint(1, 0), to + QPoint(1, 0));
    }
}

// The lamp is the largest circle the shorter side allows: 30 x 20 gives radius 10. `colour` has no
// effect when the lamp is dark.
void DrawLamp(QPainter& p, const QRect& r, QColor colour, bool lit)
{
    const QPoint c = r.center();
    const int radius = std::min(r.width(), r.height()) / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(28, 30, 32));
    p.drawEllipse(c, radius, radius);
    // The gradient's centre is moved up and left by a third of the radius, so the light seems to
    // come from the same side as on the panel bevel.
    QRadialGradient g(c - QPoint(radius / 3, radius / 3), radius);
    if (lit) {
        g.setColorAt(0.0, colour.lighter(170));
        g.setColorAt(0.5, colour);
        g.setColorAt(1.0, colour.darker(160));
    } else {
        g.setColorAt(0.0, QColor(84, 88, 92));
        g.setColorAt(1.0, QColor(40, 42, 45));
    }
    p.setBrush(g);
    // Two pixels less than the socket, which stays visible as a dark ring.
    p.drawEllipse(c, radius - 2, radius - 2);
    p.setBrush(Qt::NoBrush);
}

} // namespace art
