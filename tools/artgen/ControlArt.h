#pragma once
// Drawing helpers for the cockpit control images that the panels draw over the
// main picture: push-buttons with their lamp bars, the FCU knobs, the EFIS
// selectors and levers, the liquid-crystal legends and the segment glyphs of
// the digital windows. A control image carries the part of the main picture it
// covers as its background, so that it sits in the picture without a seam.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace art {

// The main picture, drawn once per run.
const QImage& MainPictureImage();
// Paints the part of the main picture under an image placed at (x, y).
void PaintUnderlay(QPainter& p, const QSize& size, int x, int y);

// The unlit liquid-crystal windows and their amber segments.
QColor LcdBlack();
QColor LcdAmber();

// A square push-button cap with a three-bar lamp above its legend.
void DrawPushButton(QPainter& p, const QRect& r, const QString& legend, bool in, bool lit);
// A small round push-button without a lamp.
void DrawSmallButton(QPainter& p, const QRect& r, bool in);
// An FCU knob: state 0 pulled, 1 pushed, 2 normal; ringTab -1 none, 0 toward
// the left legend (100 ft), 1 toward the right legend (1000 ft).
void DrawFcuKnob(QPainter& p, const QRect& r, int state, int ringTab);
// The EFIS baro knob: its unit ring turned toward inHg (left) or hPa (right).
void DrawBaroKnob(QPainter& p, const QRect& r, bool pulled, bool inHg);
// An eight-position selector pointing at a clock position (0 up, clockwise by 45 degrees).
void DrawSelectorKnob(QPainter& p, const QRect& r, int clockPosition);
// A three-position lever: 0 left (ADF), 1 up (OFF), 2 right (VOR).
void DrawLeverSwitch(QPainter& p, const QRect& r, int position);
// A legend of a liquid-crystal window: amber when lit, absent when dark.
void DrawLcdLabel(QPainter& p, const QRect& r, const QString& text, bool lit, int pixelSize);
// One character cell of a digital window.
void DrawSegmentGlyph(QPainter& p, const QSize& size, unsigned segments);

// Segment bits of DrawSegmentGlyph.
enum Segment : unsigned
{
    SegA = 1u << 0,     // top
    SegB = 1u << 1,     // upper right
    SegC = 1u << 2,     // lower right
    SegD = 1u << 3,     // bottom
    SegE = 1u << 4,     // lower left
    SegF = 1u << 5,     // upper left
    SegG1 = 1u << 6,    // middle, left half
    SegG2 = 1u << 7,    // middle, right half
    SegH = 1u << 8,     // diagonal, upper left
    SegI = 1u << 9,     // centre, upper
    SegJ = 1u << 10,    // diagonal, upper right
    SegK = 1u << 11,    // diagonal, lower left
    SegL = 1u << 12,    // centre, lower
    SegM = 1u << 13,    // diagonal, lower right
    SegDp = 1u << 14,   // decimal point
    SegPlus = 1u << 15, // a small cross in the middle
};

} // namespace art
