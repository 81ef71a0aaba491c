// Cockpit control drawing helpers.
#include "tools/artgen/ControlArt.h"
#include "tools/artgen/PanelPainter.h"
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace art {
namespace {

// Angles run like a clock: 0 is up and 90 is right. Sine therefore gives x, and the cosine is
// subtracted because y grows downwards. From (25, 25) with radius 10, 90 degrees gives (35, 25).
QPointF Polar(const QPointF& c, double radius, double clockDegrees)
{
    const double a = clockDegrees * M_PI / 180.0;
    return QPointF(c.x() + radius * std::sin(a), c.y() - radius * std::cos(a));
}

// Sizing in pixels rather than points keeps the lettering independent of the device's resolution.
QFont LegendFont(int pixelSize, bool bold = true)
{
    QFont f("Liberation Sans");
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// A black knob body with a knurled rim and a lit upper-left face.
void DrawKnobBody(QPainter& p, const QPointF& c, double radius, int brightness)
{
    // Drop shadow on the panel.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 11, 140));
    p.drawEllipse(c + QPointF(1.5, 2.0), radius + 1, radius + 1);
    // Knurled rim.
    p.setBrush(QColor(20, 21, 23));
    p.drawEllipse(c, radius, radius);
    p.setPen(QPen(QColor(44 + brightness / 2, 46 + brightness / 2, 50 + brightness / 2), 1.0));
    for (int i = 0; i < 36; ++i) {
        // The ticks lie between radius - 3.5 and radius - 0.5, outside the face drawn next at
        // radius - 4, so they stay visible as the rim.
        p.drawLine(Polar(c, radius - 3.5, i * 10.0), Polar(c, radius - 0.5, i * 10.0));
    }
    // Face.
    QRadialGradient face(c - QPointF(radius * 0.35, radius * 0.35), radius);
    // Brightness shifts the centre fully and the middle stop by half. The callers use -6 to 26,
    // which puts the centre's red between 64 and 96; a new value must keep the channels within 0
    // to 255.
    face.setColorAt(0.0, QColor(70 + brightness, 73 + brightness, 78 + brightness));
    face.setColorAt(0.6, QColor(30 + brightness / 2, 31 + brightness / 2, 34 + brightness / 2));
    face.setColorAt(1.0, QColor(14, 14, 16));
    p.setPen(QPen(QColor(8, 8, 9), 1.0));
    p.setBrush(face);
    p.drawEllipse(c, radius - 4, radius - 4);
    // Pen and brush are left changed here; the three knob functions that call this wrap it in save
    // and restore.
    p.setBrush(Qt::NoBrush);
}

} // namespace

QColor LcdBlack()
{
    return QColor(14, 15, 16);
}

QColor LcdAmber()
{
    return QColor(255, 154, 36);
}

// Source and target have the same size, so pixels are copied unscaled. Call it before drawing the
// control, since it paints over the whole image area.
void PaintUnderlay(QPainter& p, const QSize& size, int x, int y)
{
    p.drawImage(QPoint(0, 0), MainPictureImage(), QRect(QPoint(x, y), size));
}

void DrawPushButton(QPainter& p, const QRect& r, const QString& legend, bool in, bool lit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The recess round the cap.
    p.fillRect(r, QColor(18, 19, 21));
    // Both states give a cap of the same size; pressing moves it one pixel right and down. A 40 by
    // 26 button has a 37 by 23 cap.
    const QRect cap = in ? r.adjusted(2, 2, -1, -1) : r.adjusted(1, 1, -2, -2);
    QLinearGradient g(cap.topLeft(), cap.bottomLeft());
    g.setColorAt(0.0, in ? QColor(58, 62, 67) : QColor(84, 89, 95));
    g.setColorAt(1.0, in ? QColor(40, 43, 47) : QColor(52, 56, 61));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(cap, 2, 2);
    // The light top and left edges are left out when pressed, which makes the cap look sunken.
    if (!in) {
        p.setPen(QColor(116, 122, 128));
        p.drawLine(cap.left() + 1, cap.top(), cap.right() - 1, cap.top());
        p.drawLine(cap.left(), cap.top() + 1, cap.left(), cap.bottom() - 1);
    }
    p.setPen(QColor(22, 24, 26));
    p.drawLine(cap.left() + 1, cap.bottom(), cap.right() - 1, cap.bottom());
    p.drawLine(cap.right(), cap.top() + 1, cap.right(), cap.bottom() - 1);

    // Lamp: three green bars in a dark strip above the legend.
    const QRect strip(cap.left() + 6, cap.top() + 3, cap.width() - 12, 6);
    p.fillRect(strip, QColor(16, 18, 17));
    // The 4 pixels taken off are the two margins and the two gaps. A 37-pixel cap has a 25-pixel
    // strip, so the bars are 7 wide and start at 1, 9 and 17.
    const int barW = (strip.width() - 4) / 3;
    for (int i = 0; i < 3; ++i) {
        const QRect bar(strip.left() + 1 + i * (barW + 1), strip.top() + 2, barW, 2);
        if (lit) {
            // The glow spreads one pixel round the bar and must come before it. It reaches into
            // the gap but not onto the neighbouring bar.
            p.fillRect(bar.adjusted(-1, -1, 1, 1), QColor(30, 120, 60));
            p.fillRect(bar, QColor(90, 255, 140));
        } else {
            p.fillRect(bar, QColor(44, 58, 50));
        }
    }
    // Engraved legend.
    p.setFont(LegendFont(legend.size() > 4 ? 7 : 8));
    // QRect::bottom() is the last row inside the rectangle, hence the - 1, which keeps the text
    // box off the dark bottom edge. For a 40 by 26 button at the origin the strip ends at row 9
    // and the text gets rows 10 to 22.
    const QRect text(cap.left(), strip.bottom() + 1, cap.width(), cap.bottom() - strip.bottom() - 1);
    p.setPen(QColor(16, 17, 19));
    // A dark copy one pixel right and down, under the light one, gives the engraved look.
    p.drawText(text.translated(1, 1), Qt::AlignCenter, legend);
    p.setPen(in ? LegendWhite().darker(115) : LegendWhite());
    p.drawText(text, Qt::AlignCenter, legend);
    p.restore();
}

void DrawSmallButton(QPainter& p, const QRect& r, bool in)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF well = QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(18, 19, 21));
    // A corner radius of half the height rounds the ends fully: a 30 by 18 button gets a 27 by 15
    // well with radius 7.5.
    p.drawRoundedRect(well, well.height() / 2, well.height() / 2);
    const QRectF cap = in ? well.adjusted(2.5, 2.5, -2, -2) : well.adjusted(1.5, 1, -2.5, -2.5);
    QLinearGradient g(cap.topLeft(), cap.bottomLeft());
    g.setColorAt(0.0, in ? QColor(44, 46, 50) : QColor(78, 82, 88));
    g.setColorAt(1.0, QColor(22, 23, 25));
    p.setBrush(g);
    p.setPen(QPen(QColor(10, 10, 11), 1.0));
    p.drawRoundedRect(cap, cap.height() / 2, cap.height() / 2);
    p.restore();
}

void DrawFcuKnob(QPainter& p, const QRect& r, int state, int ringTab)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = QRectF(r).center();
    // The ring comes before the knob body, which then covers its inner part. Its sizes are fixed
    // in pixels and do not follow `r`; the lever reaches radius 25, just filling a 50-pixel image.
    if (ringTab >= 0) {
        // The step ring round the altitude knob with its lever.
        p.setPen(QPen(QColor(16, 17, 18), 1.0));
        p.setBrush(QColor(54, 57, 62));
        p.drawEllipse(c, 24.0, 24.0);
        // With 180 pointing down, 215 is lower left and 145 lower right, 35 degrees either side.
        const double angle = ringTab == 0 ? 215.0 : 145.0;
        QPainterPath tab;
        tab.moveTo(Polar(c, 20.0, angle - 14.0));
        tab.lineTo(Polar(c, 25.0, angle - 8.0));
        tab.lineTo(Polar(c, 25.0, angle + 8.0));
        tab.lineTo(Polar(c, 20.0, angle + 14.0));
        tab.closeSubpath();
        p.setBrush(QColor(96, 101, 107));
        p.drawPath(tab);
        p.setPen(QPen(LegendWhite(), 1.5));
        p.drawLine(Polar(c, 20.5, angle), Polar(c, 24.5, angle));
    }
    // A pulled knob is drawn larger and brighter, as if nearer the viewer, and a pushed one
    // smaller and darker. States other than 0 and 1 get the normal look.
    const double radius = state == 0 ? 21.0 : (state == 1 ? 17.5 : 19.5);
    const int brightness = state == 0 ? 26 : (state == 1 ? -6 : 8);
    DrawKnobBody(p, c, radius, brightness);
    p.restore();
}

void DrawBaroKnob(QPainter& p, const QRect& r, bool pulled, bool inHg)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = QRectF(r).center();
    // The unit ring with its pointer.
    p.setPen(QPen(QColor(16, 17, 18), 1.0));
    p.setBrush(QColor(56, 59, 64));
    p.drawEllipse(c, 23.5, 23.5);
    const double angle = inHg ? 270.0 : 90.0;
    p.setBrush(QColor(98, 103, 109));
    QPainterPath tab;
    tab.moveTo(Polar(c, 18.0, angle - 18.0));
    tab.lineTo(Polar(c, 24.0, angle - 7.0));
    tab.lineTo(Polar(c, 24.0, angle + 7.0));
    tab.lineTo(Polar(c, 18.0, angle + 18.0));
    tab.closeSubpath();
    p.drawPath(tab);
    p.setPen(QPen(LegendWhite(), 1.5));
    // The line starts at radius 19, beyond the larger body's 17.5, so the pointer shows whether or
    // not the knob is pulled.
    p.drawLine(Polar(c, 19.0, angle), Polar(c, 23.5, angle));
    DrawKnobBody(p, c, pulled ? 17.5 : 15.5, pulled ? 26 : 4);
    p.restore();
}

void DrawSelectorKnob(QPainter& p, const QRect& r, int clockPosition)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = QRectF(r).center();
    // Position 2 gives 90 degrees, pointing right; 8 would come round to 0 again.
    const double angle = 45.0 * clockPosition;
    // Here the body goes first, because the bar lies across it and its tip, at radius 23, reaches
    // past the body's 19.
    DrawKnobBody(p, c, 19.0, 2);
    // The pointer bar across the knob, its white line toward the selected legend.
    QPainterPath bar;
    bar.moveTo(Polar(c, 23.0, angle));
    bar.lineTo(Polar(c, 9.0, angle + 38.0));
    bar.lineTo(Polar(c, 12.0, angle + 160.0));
    bar.lineTo(Polar(c, 12.0, angle + 200.0));
    bar.lineTo(Polar(c, 9.0, angle - 38.0));
    bar.closeSubpath();
    // The gradient runs across the bar at right angles to the pointer, so its light side turns
    // with the knob.
    QLinearGradient g(Polar(c, 12.0, angle - 90.0), Polar(c, 12.0, angle + 90.0));
    g.setColorAt(0.0, QColor(74, 78, 84));
    g.setColorAt(1.0, QColor(26, 27, 30));
    p.setPen(QPen(QColor(8, 8, 9), 1.0));
    p.setBrush(g);
    p.drawPath(bar);
    p.setPen(QPen(LegendWhite(), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(Polar(c, 6.0, angle), Polar(c, 21.0, angle));
    p.restore();
}

void DrawLeverSwitch(QPainter& p, const QRect& r, int position)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The pivot sits 6 pixels below the centre to make room for the 18-pixel lever. In a 40 by 40
    // image it is at (20, 26) and the upright tip at (20, 8).
    const QPointF c = QRectF(r).center() + QPointF(0, 6);
    // Base plate and the lever's collar.
    p.setPen(QPen(QColor(16, 17, 18), 1.0));
    p.setBrush(QColor(60, 64, 69));
    p.drawEllipse(c, 9.0, 9.0);
    // Values other than 0 and 2 leave the lever upright.
    const double angle = position == 0 ? -50.0 : (position == 2 ? 50.0 : 0.0);
    const QPointF tip = Polar(c, 18.0, angle);
    QLinearGradient g(c, tip);
    g.setColorAt(0.0, QColor(150, 154, 160));
    g.setColorAt(1.0, QColor(210, 212, 216));
    // The wide dark stroke goes under the 4.5-pixel one and leaves a one-pixel outline on both
    // sides.
    p.setPen(QPen(QColor(30, 31, 34), 6.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, tip);
    p.setPen(QPen(QBrush(g), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 234, 236));
    p.drawEllipse(tip, 3.0, 3.0);
    p.setBrush(QColor(30, 32, 35));
    p.drawEllipse(c, 4.0, 4.0);
    p.restore();
}

void DrawLcdLabel(QPainter& p, const QRect& r, const QString& text, bool lit, int pixelSize)
{
    // The background is painted even for an unlit label, so a dark legend replaces a lit one drawn
    // there before.
    p.fillRect(r, LcdBlack());
    if (!lit || text.isEmpty()) {
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(LegendFont(pixelSize));
    p.setPen(LcdAmber());
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

void DrawSegmentGlyph(QPainter& p, const QSize& size, unsigned segments)
{
    p.fillRect(QRect(QPoint(0, 0), size), LcdBlack());
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Character box inside the cell, slanted a little like the FCU's segments.
    const double left = 2.5, right = size.width() - 3.5, top = 2.5, bottom = size.height() - 3.0;
    const double mid = (top + bottom) / 2.0;
    const double cx = (left + right) / 2.0;
    const double slant = 1.2; // x shift at the top
    // The shift falls from 1.2 at the top to 0 at the bottom, and is 0.6 at mid-height.
    auto at = [&](double x, double y) { return QPointF(x + slant * (bottom - y) / (bottom - top), y); };
    // Flat caps end the strokes exactly at their end points; square or round ones would add 0.95
    // pixels at both ends and close the gaps.
    QPen pen(LcdAmber(), 1.9, Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    const double g = 1.0; // gap between segments
    // Bits are tested independently, so segments may be combined freely, and 0 leaves a blank
    // cell.
    auto seg = [&](unsigned bit, QPointF a, QPointF b) {
        if (segments & bit) {
            p.drawLine(a, b);
        }
    };
    seg(SegA, at(left + g, top), at(right - g, top));
    seg(SegB, at(right, top + g), at(right, mid - g));
    seg(SegC, at(right, mid + g), at(right, bottom - g));
    seg(SegD, at(left + g, bottom), at(right - g, bottom));
    seg(SegE, at(left, mid + g), at(left, bottom - g));
    seg(SegF, at(left, top + g), at(left, mid - g));
    // The middle bar is split so that letters can use one half. A digit such as 8 needs both SegG1
    // and SegG2.
    seg(SegG1, at(left + g, mid), at(cx - g / 2, mid));
    seg(SegG2, at(cx + g / 2, mid), at(right - g, mid));
    seg(SegH, at(left + g, top + g), at(cx - g, mid - g));
    seg(SegI, at(cx, top + g), at(cx, mid - g));
    seg(SegJ, at(right - g, top + g), at(cx + g, mid - g));
    seg(SegK, at(cx - g, mid + g), at(left + g, bottom - g));
    seg(SegL, at(cx, mid + g), at(cx, bottom - g));
    seg(SegM, at(cx + g, mid + g), at(right - g, bottom - g));
    if (segments & SegPlus) {
        p.drawLine(at(cx - 3.5, mid), at(cx + 3.5, mid));
        p.drawLine(at(cx, mid - 3.5), at(cx, mid + 3.5));
    }
    if (segments & SegDp) {
        // Without this the 1.9-pixel pen would thicken the dot. The point comes last because the
        // strokes above need that pen.
        p.setPen(Qt::NoPen);
        p.setBrush(LcdAmber());
        p.drawEllipse(at(cx, bottom - 0.5), 1.5, 1.5);
    }
    p.restore();
}

} // namespace art
