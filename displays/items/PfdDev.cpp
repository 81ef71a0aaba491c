/*
 * Maps a deviation value to a pixel along a row or column of dots and draws a pointer there.
 * SetRange has to come before OnPlaced, which turns the range into pixels per unit and stores the
 * dots, the centre mark and the zero position. The draw methods then only combine DrawScale and
 * DrawPointer according to status and flags.
 */
#include "displays/items/PfdDev.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-020 PfdDev.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-020 PfdDev.h $Revision: 1.1 $";

} // namespace

PfdDev::PfdDev() : DeviationScaleItem(kSourceRevision, kHeaderRevision) {}

PfdDev::~PfdDev() = default;

void PfdDev::SetRange(double minimum, double maximum, int)
{
    // Always four dots, whatever the count asked for.
    m_minimum = minimum;
    m_maximum = maximum;
    m_range = maximum - minimum;
}

void PfdDev::OnPlaced()
{
    const int r = ScaleLength(8);
    m_r = r;
    gdi::Point lc, rc, tc, bc;
    GetLeftCentre(lc);
    GetRightCentre(rc);
    GetTopCentre(tc);
    GetBottomCentre(bc);
    // Guards the divisions below against an empty range.
    const double range = m_range != 0.0 ? m_range : 1.0;
    if (IsVertical()) {
        const int c = lc.y;
        const int q = (m_bottom - m_top) / 4;
        const int x = m_left + 2 * r;
        // For a height of 200 with its centre at 100, the dots lie at 0, 50, 150 and 200. The gap
        // in the middle is left for the yellow mark.
        const int ys[4] = {c - 2 * q, c - q, c + q, c + 2 * q};
        for (int i = 0; i < 4; ++i) {
            m_dots[i] = {x - r, ys[i] - r, x + r, ys[i] + r};
        }
        m_markX1 = lc.x + r, m_markY1 = c, m_markX2 = rc.x - r, m_markY2 = rc.y;
        m_fixed = x;
        // Value 0 sits on the centre mark whatever the range. With the default range of 4 and a
        // height of 200 one unit is 50 pixels, so a value of 1 lies on the third dot. Positive
        // values move down here and to the right in the horizontal case.
        m_zero = c;
        m_pixelsPerUnit = (m_bottom - m_top) / range;
    } else {
        const int c = tc.x;
        const int q = (m_right - m_left) / 4;
        const int y = m_top + 2 * r;
        const int xs[4] = {c - 2 * q, c - q, c + q, c + 2 * q};
        for (int i = 0; i < 4; ++i) {
            m_dots[i] = {xs[i] - r, y - r, xs[i] + r, y + r};
        }
        m_markX1 = c, m_markY1 = tc.y + r, m_markX2 = bc.x, m_markY2 = bc.y - r;
        m_fixed = y;
        m_zero = c;
        m_pixelsPerUnit = (m_right - m_left) / range;
    }
}

void PfdDev::DrawScale()
{
    if (!m_surface) {
        return;
    }
    if (!m_noDots) {
        for (const gdi::Rect& dot : m_dots) {
            m_surface->DrawEllipse(dot, static_cast<unsigned>(m_lineWidth), DisplayColour::White);
        }
    }
    m_surface->DrawLine({m_markX1, m_markY1, m_markX2, m_markY2}, static_cast<unsigned>(ScaleLength(10)),
                        DisplayColour::Yellow);
}

int PfdDev::GetPointerPosition(double value) const
{
    // Limiting the value first stops the pointer at the end of the scale: with a maximum of 2, a
    // value of 3 is drawn where 2 would be.
    return static_cast<int>(std::trunc(Clamp(m_minimum, value, m_maximum) * m_pixelsPerUnit)) + m_zero;
}

void PfdDev::DrawPointer(double v)
{
    if (!m_surface) {
        return;
    }
    BaseDisplay& s = *m_surface;
    const unsigned w = static_cast<unsigned>(m_thickLineWidth);
    const gdi::ColorRef c = DisplayColour::Magenta;
    const int p = GetPointerPosition(v);
    const int r = m_r;
    // Compared with the raw value, since the limited position p no longer shows that the value is
    // off the scale.
    const bool below = v < m_minimum;
    const bool above = v > m_maximum;
    if (!IsVertical()) {
        const int y = m_fixed;
        const gdi::Point left{p - 3 * r, y}, top{p, y - 2 * r}, right{p + 3 * r, y}, bottom{p, y + 2 * r};
        // Beyond either limit only the outer half of the diamond is drawn: the right half above
        // the maximum, the left half below the minimum.
        if (!above) {
            s.DrawLine({top.x, top.y, left.x, left.y}, w, c);
            s.DrawLine({left.x, left.y, bottom.x, bottom.y}, w, c);
        }
        if (!below) {
            s.DrawLine({top.x, top.y, right.x, right.y}, w, c);
            s.DrawLine({right.x, right.y, bottom.x, bottom.y}, w, c);
        }
        return;
    }
    const int x = m_fixed;
    // The circle and the rectangle exist only for vertical scales, and the circle wins if both are
    // set. Neither is halved at the ends.
    if (m_noDots) {
        s.DrawEllipse({x - r, p - r, x + r, p + r}, w, c);
        return;
    }
    if (m_rectanglePointer) {
        const int hw = static_cast<int>(std::trunc(2.5 * r));
        const int hh = static_cast<int>(std::trunc(1.5 * r));
        s.DrawRect({x - hw, p - hh, x + hw, p + hh}, w, c);
        return;
    }
    const gdi::Point left{x - 2 * r, p}, top{x, p - 3 * r}, right{x + 2 * r, p}, bottom{x, p + 3 * r};
    // Pixels grow downward, so a value above the maximum keeps the bottom half and one below the
    // minimum keeps the top half.
    if (!above) {
        s.DrawLine({left.x, left.y, top.x, top.y}, w, c);
        s.DrawLine({top.x, top.y, right.x, right.y}, w, c);
    }
    if (!below) {
        s.DrawLine({left.x, left.y, bottom.x, bottom.y}, w, c);
        s.DrawLine({bottom.x, bottom.y, right.x, right.y}, w, c);
    }
}

// Status 4 draws nothing and status 1 leaves out the pointer; hideScale removes dots and centre
// mark but not the pointer.
void PfdDev::DrawWithStatus(float value, int status, bool hideScale)
{
    if (status == 4) {
        return;
    }
    if (!hideScale) {
        DrawScale();
    }
    if (status != 1) {
        DrawPointer(value);
    }
}

void PfdDev::DrawScaleAndPointerIf(double value, bool showPointer)
{
    DrawScale();
    if (showPointer) {
        DrawPointer(value);
    }
}

void PfdDev::DrawScaleAndPointer(double value)
{
    DrawScaleAndPointerIf(value, true);
}
