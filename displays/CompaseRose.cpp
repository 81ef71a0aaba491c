/*
 * Draws the heading scale and its symbols by turning each value into an offset from the heading,
 * clockwise from straight up, and that offset into pixels around a stored centre. OnPlaced derives
 * tick, label and pen sizes from the placement, so it has to run before a useful frame. DrawRose
 * then stores centre, radius and form, draws the scale and adds the symbols whose values are
 * usable. The separate operations, such as the range circle and the arc labels, read that stored
 * geometry and therefore follow the last DrawRose.
 */
#include "displays/CompaseRose.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/ItemPlacement.h"
#include "core/Limiters.h"
#include "core/NavFcns.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "displays/CompassPoint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 KW-P-0001-02-1303 CompaseRose.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-1303 CompaseRose.h $Revision: 1.1 $";

using ndgeometry::CompassPoint;
using ndgeometry::Normalise360;

// Symbols within this window are drawn.
bool InWindow(double v)
{
    // Both bounds are exclusive and NaN fails them, so an unusable value is skipped by its number
    // alone: -400 is out, 359.9 is in.
    return v > -180.0 && v < 360.0;
}

// Beyond this many degrees off the heading the arc shows an off-scale value.
constexpr double kArcHalfWindow = 40.0;

} // namespace

CompaseRose::CompaseRose() = default;

CompaseRose::~CompaseRose() = default;

void CompaseRose::RegisterRevisions()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision, kHeaderRevision});
}

void CompaseRose::OnPlaced()
{
    m_lubberLength = PercentToPixels(4);
    gdi::Point top;
    // The form is read here, so SetArcForm has to come before placement. A later DrawRose may
    // change m_arcForm but does not recompute this height.
    ToPixel(50.0, m_arcForm != 0 ? 13.0 : 10.0, top);
    m_lubberTop = top.y;
    m_labelSize = m_fontSize;
    m_smallLabelSize = kSmallLabelSize;
    m_longTick = PercentToPixels(2);
    m_shortTick = m_longTick / 2 + 1;
    m_labelInset = PercentToPixels(8);
    m_lineWidthStored = m_lineWidth;
    m_tickPenWidth = ClampInt(1, m_lineWidth / 2 + 1, 10);

    m_tru.SetPlacement(ChildPlacement(7.0, 4.0, 50.0, 2.0));

    m_indexMarkSize = ScaleLength(10);

    // The ARC page draws its 10-degree labels before the rose of the frame:
    // start from the arc of the placement rather than from nothing.
    if (m_arcForm != 0) {
        m_centreX = GetCentreX();
        m_centreY = GetNinetyPercentY();
        m_radius = GetThreeQuarterHeight();
    }
}

void CompaseRose::DrawRose(const RoseInput& in)
{
    // The geometry is stored before the surface test, so the getters and LabelPosition return this
    // input's values even when there is nothing to draw on.
    m_centreX = in.centreX;
    m_centreY = in.centreY;
    m_radius = in.radius;
    m_arcForm = in.arcForm;
    m_trackDrawn = false;
    if (m_surface == nullptr) {
        return;
    }
    DrawScale(in.heading);
    if (m_arcForm == 0) {
        DrawIndexMarks();
    }
    // A heading that is not a number has no scale to place symbols on.
    const double heading = std::isfinite(in.heading) ? in.heading : 0.0;
    if (InWindow(in.selectedHeading)) {
        DrawSelectedHeading(heading, in.selectedHeading);
    }
    if (InWindow(in.track)) {
        DrawTrackDiamond(heading, in.track);
    }
    if (InWindow(in.ilsCourse)) {
        DrawIlsCourse(heading, in.ilsCourse);
    }
    // Only to a diamond of this frame: a stale tip would draw a line to an old
    // track or to the corner of the display.
    if (in.trackLine != 0 && m_trackDrawn) {
        m_surface->DrawLine({m_centreX, m_centreY, m_trackTip.x, m_trackTip.y}, 1, DisplayColour::Green);
    }
    if (in.tru != 0) {
        m_tru.Draw();
    }
}

// Tests against the arc ends that DrawScale has just stored, so it has no meaning before them.
// With a radius of 100 the ends lie 70 pixels to each side of the centre: a tick at 60 degrees
// lies 86 out and fails on x, while one at 160 degrees lies only 34 out and fails because it is
// below the centre.
bool CompaseRose::OutsideArc(gdi::Point p) const
{
    return p.x < m_arcLeftEnd.x || p.x > m_arcRightEnd.x || p.y > m_centreY;
}

void CompaseRose::DrawScale(double headingIn)
{
    // NaN fails this comparison and turns the scale red, as -400 does. For NaN the ticks then
    // stand as for heading 0.
    const bool valid = headingIn > kInvalidHeadingLimit;
    const gdi::ColorRef colour = valid ? DisplayColour::White : DisplayColour::Red;
    const double heading = std::isfinite(headingIn) ? headingIn : 0.0;
    const int cx = m_centreX;
    const int cy = m_centreY;
    const int r = m_radius;
    const gdi::Rect circle{cx - r, cy - r, cx + r, cy + r};
    const bool arc = m_arcForm != 0;
    const unsigned tickPen = static_cast<unsigned>(m_tickPenWidth);

    if (arc) {
        m_arcRightEnd = CompassPoint(cx, cy, r, 45.0);
        m_arcLeftEnd = CompassPoint(cx, cy, r, -45.0);
        m_arcRightEnd.x = std::max(m_arcRightEnd.x, 0);
        m_arcLeftEnd.x = std::max(m_arcLeftEnd.x, 0);
        m_surface->DrawArc(circle, m_arcRightEnd, m_arcLeftEnd, 1, colour);
    } else {
        // Equal start and end points make a GDI arc the full circle.
        const gdi::Point top{cx, cy - r};
        m_surface->DrawArc(circle, top, top, tickPen, colour);
    }

    // i counts tens of degrees and each third tick is labelled with it: at heading 90, i = 12
    // stands 30 degrees right of the top and reads 12.
    for (int i = 0; i < 36; ++i) {
        const double alpha = 10.0 * i - heading;
        const gdi::Point p = CompassPoint(cx, cy, r, alpha);
        if (arc && OutsideArc(p)) {
            continue;
        }
        const gdi::Point q = CompassPoint(cx, cy, r + m_longTick, alpha);
        m_surface->DrawLine({p.x, p.y, q.x, q.y}, tickPen, colour);
        if (valid && i % 3 == 0) {
            char label[4];
            BoundedFormat(label, sizeof label, "%d", i);
            DrawLabel(alpha, label, m_labelSize);
        }
    }
    // Even values of j repeat the 10-degree positions, where the short tick starts at the same
    // point as the long one, so only the odd values add new marks.
    for (int j = 0; j < 72; ++j) {
        const double alpha = 5.0 * j - heading;
        const gdi::Point p = CompassPoint(cx, cy, r, alpha);
        if (arc && OutsideArc(p)) {
            continue;
        }
        const gdi::Point q = CompassPoint(cx, cy, r + m_shortTick, alpha);
        m_surface->DrawLine({p.x, p.y, q.x, q.y}, tickPen, colour);
    }
}

gdi::Point CompaseRose::LabelPosition(double alphaDeg, const char* text, int size) const
{
    // Text of the main label size stands a full inset outside the circle, other sizes about four
    // fifths of it: 40 pixels against 32.
    const int radius =
        size == m_labelSize ? m_radius + m_labelInset : m_radius + m_labelInset - m_labelInset / 5;
    const int tens = std::atoi(text) / 10;
    // Two-digit labels need more shift than one-digit ones. Size 213 gives 1.64 degrees for 9,
    // 1.84 for 12 and 1.94 for 24.
    const double k = tens == 0 ? 0.0 : tens == 1 ? 0.2 : 0.3;
    // The text starts at its left end: shifting it back by about half its
    // width in degrees centres it on the tick.
    const double shift = size / 130.0 + k;
    return CompassPoint(m_centreX, m_centreY, radius, alphaDeg - shift);
}

void CompaseRose::DrawLabel(double alphaDeg, const char* text, int size)
{
    const gdi::Point p = LabelPosition(alphaDeg, text, size);
    // The offset can be negative: mark 1 at heading 350 gives -340, which is passed on as a
    // rotation of 20.
    m_surface->DrawRotatedText(p.x, p.y, text, size, DisplayColour::White, Normalise360(alphaDeg));
}

void CompaseRose::DrawArcLabels(int, int, double heading)
{
    if (m_surface == nullptr || !(heading > kInvalidHeadingLimit) || !std::isfinite(heading)) {
        return;
    }
    for (int i = 0; i < 36; ++i) {
        // Multiples of 30 degrees are left to DrawScale, which labels them in the main size.
        if (i % 3 == 0) {
            continue;
        }
        const double alpha = Normalise360(10.0 * i - heading);
        // The limit of 35 degrees keeps labels clear of the arc's ends at 45. At heading 100, 11
        // stands at 10 degrees and is drawn; 14 stands at 40 and is not.
        if (alpha < 35.0 || alpha > 325.0) {
            char label[4];
            BoundedFormat(label, sizeof label, "%02d", i);
            DrawLabel(alpha, label, m_smallLabelSize);
        }
    }
}

void CompaseRose::DrawIndexMarks()
{
    const int s = 2 * m_indexMarkSize;
    const int cx = m_centreX;
    const int cy = m_centreY;
    const int r = m_radius;
    const gdi::Point lowerRight = CompassPoint(cx, cy, r, 135.0);
    const gdi::Point lowerLeft = CompassPoint(cx, cy, r, -135.0);
    const gdi::Point upperRight = CompassPoint(cx, cy, r, 45.0);
    const gdi::Point upperLeft = CompassPoint(cx, cy, r, -45.0);
    const gdi::ColorRef white = DisplayColour::White;
    m_surface->FillTriangle({lowerRight.x, lowerRight.y, lowerRight.x + s, lowerRight.y + s}, 2, white);
    m_surface->FillTriangle({lowerLeft.x - s, lowerLeft.y, lowerLeft.x, lowerLeft.y + s}, 3, white);
    m_surface->FillTriangle({upperRight.x, upperRight.y - s, upperRight.x + s, upperRight.y}, 0, white);
    m_surface->FillTriangle({upperLeft.x - s, upperLeft.y - s, upperLeft.x, upperLeft.y}, 1, white);
}

bool CompaseRose::DrawOffScale(double heading, double value, bool ils)
{
    if (m_arcForm == 0) {
        return false;
    }
    // Negative means the value lies clockwise, to the right: heading 100 and value 160 give -60,
    // shown on the right. A difference of exactly 40 still counts as on the arc.
    const double rel = Wrap180(heading - value);
    int side = -1;
    if (rel < -kArcHalfWindow) {
        side = 0;
    } else if (rel > kArcHalfWindow) {
        side = 1;
    }
    if (side < 0) {
        return false;
    }
    char text[8];
    // The callers have passed the value through InWindow, so the cast is defined and the text has
    // at most four characters, as in -179.
    BoundedFormat(text, sizeof text, "%03d", static_cast<int>(value));
    // The ILS course stands farther out, so that it and a selected heading off the same side do
    // not share one spot.
    const int distance = m_radius + ScaleLength(ils ? 110 : 85);
    const gdi::Point p = CompassPoint(m_centreX, m_centreY, distance, side == 0 ? 30.0 : -35.0);
    m_surface->DrawRotatedText(p.x, p.y, text, m_smallLabelSize,
                               ils ? DisplayColour::Magenta : DisplayColour::Cyan, side == 0 ? 30.0 : 330.0);
    return true;
}

void CompaseRose::DrawSelectedHeading(double heading, double selected)
{
    const bool arc = m_arcForm != 0;
    if (DrawOffScale(heading, selected, false)) {
        return;
    }
    const int d = arc ? m_radius / 28 : m_radius / 14;
    const double half = arc ? 1.8 : 3.0;
    const double alpha = selected - heading;
    const gdi::Point p0 = CompassPoint(m_centreX, m_centreY, m_radius, alpha);
    const gdi::Point p1 = CompassPoint(m_centreX, m_centreY, m_radius + d, alpha + half);
    const gdi::Point p2 = CompassPoint(m_centreX, m_centreY, m_radius + d, alpha - half);
    const gdi::ColorRef cyan = DisplayColour::Cyan;
    m_surface->DrawLine({p0.x, p0.y, p1.x, p1.y}, 1, cyan);
    m_surface->DrawLine({p0.x, p0.y, p2.x, p2.y}, 1, cyan);
    m_surface->DrawLine({p1.x, p1.y, p2.x, p2.y}, 1, cyan);
}

void CompaseRose::DrawTrackDiamond(double heading, double track)
{
    const bool arc = m_arcForm != 0;
    const int d = arc ? m_radius / 34 : m_radius / 20;
    const double half = arc ? 1.0 : 2.0;
    const double alpha = track - heading;
    const int cx = m_centreX;
    const int cy = m_centreY;
    const gdi::Point p0 = CompassPoint(cx, cy, m_radius, alpha);
    const gdi::Point p1 = CompassPoint(cx, cy, m_radius - d, alpha + half);
    const gdi::Point p2 = CompassPoint(cx, cy, m_radius - d, alpha - half);
    const gdi::Point p3 = CompassPoint(cx, cy, m_radius - 2 * d, alpha);
    const gdi::ColorRef green = DisplayColour::Green;
    m_surface->DrawCappedLine({p0.x, p0.y, p1.x, p1.y}, 2, green);
    m_surface->DrawCappedLine({p0.x, p0.y, p2.x, p2.y}, 2, green);
    m_surface->DrawCappedLine({p2.x, p2.y, p3.x, p3.y}, 2, green);
    m_surface->DrawCappedLine({p1.x, p1.y, p3.x, p3.y}, 2, green);
    // The inner corner is the end of the track line, so the line stops at the diamond. DrawRose
    // tests the flag before it uses the point.
    m_trackTip = p3;
    m_trackDrawn = true;
}

void CompaseRose::DrawIlsCourse(double heading, double course)
{
    const bool arc = m_arcForm != 0;
    if (DrawOffScale(heading, course, true)) {
        return;
    }
    const int d = arc ? m_radius / 32 : m_radius / 18;
    const double half = arc ? 1.0 : 2.0;
    const double alpha = course - heading;
    const int cx = m_centreX;
    const int cy = m_centreY;
    const gdi::Point p0 = CompassPoint(cx, cy, m_radius, alpha);
    const gdi::Point p1 = CompassPoint(cx, cy, m_radius + d + 1, alpha + half);
    const gdi::Point p2 = CompassPoint(cx, cy, m_radius + d + 1, alpha - half);
    const gdi::Point p3 = CompassPoint(cx, cy, m_radius + 3 * d, alpha);
    const unsigned width = static_cast<unsigned>(m_thickLineWidth);
    m_surface->DrawLine({p0.x, p0.y, p3.x, p3.y}, width, DisplayColour::Magenta);
    m_surface->DrawLine({p1.x, p1.y, p2.x, p2.y}, width, DisplayColour::Magenta);
}

void CompaseRose::DrawLubberLine()
{
    if (m_surface == nullptr) {
        return;
    }
    m_surface->DrawLine({m_centreX, m_lubberTop, m_centreX, m_lubberTop + m_lubberLength},
                        static_cast<unsigned>(m_thickLineWidth), DisplayColour::Amber);
}

void CompaseRose::DrawAircraftSymbol()
{
    if (m_surface == nullptr) {
        return;
    }
    const int cx = m_centreX;
    const int cy = m_centreY;
    const gdi::ColorRef yellow = DisplayColour::Yellow;
    m_surface->DrawLine({cx, cy + 32, cx, cy - 18}, 4, yellow);
    m_surface->DrawLine({cx - 20, cy, cx + 20, cy}, 4, yellow);
    m_surface->DrawLine({cx - 10, cy + 25, cx + 10, cy + 25}, 4, yellow);
}

void CompaseRose::DrawRangeCircle(int divisor, bool headingValid)
{
    // A zero divisor is turned away ahead of the integer division, which truncates: radius 281 and
    // divisor 2 give 140.
    if (m_surface == nullptr || divisor == 0) {
        return;
    }
    const int q = m_radius / divisor;
    const gdi::Point top{m_centreX, m_centreY - q};
    m_surface->DrawDashedArc({m_centreX - q, m_centreY - q, m_centreX + q, m_centreY + q}, top, top, 1,
                             headingValid ? DisplayColour::White : DisplayColour::Red);
}
