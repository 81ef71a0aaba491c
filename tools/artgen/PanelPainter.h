#pragma once
// Drawing helpers for flight-deck art: textured panel grey, display bezels,
// engraved legends, screw heads, lamps and knob wells. Everything is drawn
// without antialiasing noise from randomness: the same input gives the same
// picture, bit for bit.
#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>

namespace art {

// The flight deck's panel grey and its legend white.
QColor PanelGrey();
QColor PanelGreyDark();
QColor LegendWhite();

// A panel face: the grey with a faint deterministic grain, a bevelled edge
// and a screw head in each corner.
void DrawPanelFace(QPainter& p, const QRect& r, quint32 seed, bool screws = true);

// Grain only (no edge).
void FillPanelGrain(QPainter& p, const QRect& r, QColor base, quint32 seed);

// A display unit's bezel around its screen rectangle (the screen is black).
void DrawDisplayBezel(QPainter& p, const QRect& screen, int border);

// A white legend engraved in the panel: the text with a dark lower-right
// shadow, centred on the point unless `align` says otherwise.
void DrawLegend(QPainter& p, const QPoint& at, const QString& text, int pixelSize,
                Qt::Alignment align = Qt::AlignCenter, bool bold = true);

// A cross-head screw, radius r.
void DrawScrew(QPainter& p, const QPoint& centre, int r);

// A round recess in the panel (under a knob).
void DrawKnobWell(QPainter& p, const QPoint& centre, int radius);

// An engraved line (a divider between panel groups).
void DrawEngravedLine(QPainter& p, const QPoint& from, const QPoint& to);

// A round lamp, lit in a colour or dark.
void DrawLamp(QPainter& p, const QRect& r, QColor colour, bool lit);

} // namespace art
