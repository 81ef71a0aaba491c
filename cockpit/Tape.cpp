/*
 * Draws a moving scale, vertical or horizontal, that slides past a fixed reference point as the
 * value changes. Setup runs in order: OnPlaced fixes the rectangle, one of the SetBase methods
 * picks the edge that carries the reference and the ticks, and SetScale turns the units into
 * pixels from the tape's size. Update then redraws everything for one value: background,
 * graduations, labels, and last the masks that hide what runs past the ends. DrawFailed takes the
 * place of Update when there is no usable value.
 */
#include "cockpit/Tape.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"

#include <cmath>
#include <cstring>

namespace {

int Trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

} // namespace

Tape::Tape(const char* sourceRevision, const char* headerRevision)
    : BaseDisplayItem(sourceRevision, headerRevision)
{
}

Tape::~Tape() = default;

// Derives the masks and the failure label's point from the rectangle. Everything here is in pixels
// and has to be computed again when the tape is moved.
void Tape::OnPlaced()
{
    m_tape = ComputeRect();
    const int w = m_tape.right - m_tape.left;
    const int h = m_tape.bottom - m_tape.top;
    m_tapeWidth = w;
    m_tapeHeight = h;
    if (IsVertical()) {
        // The vertical masks lie above and below the tape and are wider than it, to cover ticks
        // and labels that overrun. A tape from 100 to 170 across and 100 to 500 down gets a first
        // mask from 90 to 177 across and 0 to 100 down.
        m_firstMask = {m_tape.left - w / 7, m_tape.top - h / 4, m_tape.right + w / 10, m_tape.top};
        m_secondMask = {m_tape.left - w / 7, m_tape.bottom, m_tape.right + w / 10, m_tape.bottom + h / 4};
    } else {
        m_firstMask = {m_tape.left - w / 10, m_tape.top, m_tape.left, m_tape.bottom};
        m_secondMask = {m_tape.right, m_tape.top, m_tape.right + w / 10, m_tape.bottom};
    }
    int labelWidth = 0;
    int labelHeight = 0;
    if (m_surface) {
        // A label of fewer than two characters is measured as "XXX". Without a surface both sizes
        // stay 0 and the point is the tape's centre.
        if (std::strlen(m_failureLabel) >= 2) {
            labelWidth = m_surface->GetTextWidth(240, m_failureLabel);
            labelHeight = m_surface->GetTextHeight(240, m_failureLabel);
        } else {
            labelWidth = m_surface->GetTextWidth(240, "XXX");
            labelHeight = m_surface->GetTextHeight(240, "XXX");
            m_labelHeight = labelHeight;
        }
    }
    m_failureLabelPoint = {m_tape.left + w / 2 - labelWidth / 2, m_tape.top + h / 2 - labelHeight / 2};
}

// Puts the reference halfway down the left edge. Ticks grow rightwards from that edge and the
// labels start just beyond the right edge, by a twentieth of the width. It reads the rectangle, so
// it must follow OnPlaced.
void Tape::SetBaseLeft()
{
    const int w = m_tape.right - m_tape.left;
    m_reference = {m_tape.left, m_tape.top + (m_tape.bottom - m_tape.top) / 2};
    m_sideCode = 0;
    m_tickOriginX = m_tape.left;
    m_labelColumnX = m_tape.right + w / 20;
}

// Mirrors the left base for the ticks, which grow leftwards from the right edge, but the labels
// start inside the tape, a twentieth of the width in from the left.
void Tape::SetBaseRight()
{
    const int w = m_tape.right - m_tape.left;
    m_reference = {m_tape.right, m_tape.top + (m_tape.bottom - m_tape.top) / 2};
    m_sideCode = 1;
    m_tickOriginX = m_tape.right;
    m_labelColumnX = m_tape.left + w / 20;
}

// Puts the reference at the middle of the top edge; side code 2 makes the horizontal ticks point
// down into the tape.
void Tape::SetBaseTop()
{
    m_reference = {m_tape.left + (m_tape.right - m_tape.left) / 2, m_tape.top};
    m_sideCode = 2;
}

void Tape::SetBaseBottom()
{
    m_reference = {m_tape.left + (m_tape.right - m_tape.left) / 2, m_tape.bottom};
    m_sideCode = 3;
}

// Keeps a copy of the record, with its half range recomputed, and derives the pixel steps. A null
// pointer leaves the previous scale in force. It reads the tape's width and height, so it must be
// called again after the tape changes size.
void Tape::SetScale(const TapeScale* scale)
{
    if (!scale) {
        return;
    }
    m_scaleRecord = *scale;
    TapeScale& s = m_scaleRecord;
    s.halfRange = s.visibleRange / 2.0;
    const bool vertical = IsVertical();
    const int longSide = vertical ? m_tapeHeight : m_tapeWidth;
    const int shortSide = vertical ? m_tapeWidth : m_tapeHeight;
    m_majorTickLength = Trunc(shortSide * s.majorTickPercent / 100.0);
    m_minorTickLength = Trunc(shortSide * s.minorTickPercent / 100.0);
    // A zero step gives a count of 0 instead of a division by zero.
    m_majorStepsVisible = s.majorStep != 0.0 ? Trunc(s.visibleRange / s.majorStep) : 0;
    // An empty tape or range has no pixel mapping; one unit per pixel keeps
    // the arithmetic finite.
    m_unitsPerPixel = (longSide > 0 && s.visibleRange > 0.0) ? s.visibleRange / longSide : 1.0;
    // With 400 pixels for a range of 100, one pixel is 0.25 units: 4 pixels per unit, 40 for a
    // major step of 10 and 20 for a minor step of 5. The steps are cut to whole pixels, while the
    // pixels per unit are rounded.
    const double u = m_unitsPerPixel;
    m_pixelsPerUnit = Trunc(1.0 / u + 0.5);
    m_pixelsPerMajor = Trunc(s.majorStep / u);
    m_pixelsPerMinor = Trunc(s.minorStep / u);
    m_minorStepsVisible = s.minorStep != 0.0 ? Trunc(s.visibleRange / s.minorStep) : 0;
}

void Tape::SetLimits(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

// Accepts only the listed display colours; any other falls back to red, while the colour asked for
// is kept separately.
void Tape::SetLabelColour(gdi::ColorRef colour)
{
    m_requestedLabelColour = colour;
    switch (colour) {
    case DisplayColour::Red:
    case DisplayColour::Yellow:
    case DisplayColour::Cyan:
    case DisplayColour::Blue:
    case DisplayColour::Green:
    case DisplayColour::White:
    case DisplayColour::Magenta:
    case DisplayColour::Amber:
        m_labelColour = colour;
        break;
    default:
        m_labelColour = DisplayColour::Red;
        break;
    }
}

// A null text becomes an empty label. The label's point is not recomputed here but in OnPlaced.
void Tape::SetLabel(const char* text)
{
    BoundedCopy(m_failureLabel, text ? text : "", sizeof m_failureLabel);
}

// Larger values lie higher, at a smaller y. With the tape at 103 and 0.25 units per pixel, 150 is
// 188 pixels above the reference. It uses the value of the last Update.
int Tape::ValueToY(double value) const
{
    return Trunc((m_value - value) / m_unitsPerPixel) + m_reference.y;
}

void Tape::Update(double value)
{
    FillBackground();
    const TapeScale& s = m_scaleRecord;
    m_value = value;
    m_lowEnd = value - s.halfRange;
    m_highEnd = value + s.halfRange;
    // The drawn range reaches one minor step past each end, so that graduations slide in from
    // under the masks instead of popping up, and it is cut at the limits. A value of 103 with a
    // range of 100 and a minor step of 5 gives 48 to 158.
    m_extendedHigh = Clamp(m_lowEnd - s.minorStep, m_highEnd + s.minorStep, m_maximum);
    m_extendedLow = Clamp(m_minimum, m_lowEnd - s.minorStep, m_extendedHigh);
    const double u = m_unitsPerPixel;
    if (s.majorStep != 0.0) {
        if (IsVertical()) {
            // The vertical scale is built upwards from a graduation near the low end. For 103 the
            // low end is 53, so g is 50; at 0.25 units per pixel it lies 212 pixels below the
            // reference, 12 past the end of a 400-pixel tape.
            const double g = s.majorStep * std::trunc(m_lowEnd / s.majorStep);
            m_referenceGraduation = g;
            m_referencePoint = {m_reference.x, Trunc((value - g) / u) + m_reference.y};
            if (g >= s.referenceTickFloor) {
                DrawTick(m_referencePoint.x, m_referencePoint.y, true);
            }
            DrawGraduations(true);
            DrawMinorTicks();
        } else {
            // The horizontal scale starts from the graduation next to the value itself and works
            // outwards both ways. For 103, g is 100, drawn 12 pixels left of the reference at 0.25
            // units per pixel.
            const double g = s.majorStep * std::trunc(value / s.majorStep);
            m_referenceGraduation = g;
            m_referencePoint = {m_reference.x - Trunc((value - g) / u), m_reference.y};
            DrawTickHorizontal(m_referencePoint.x, m_referencePoint.y, true);
            DrawHorizontalGraduations();
        }
    }
    // Filled last, because they paint over the parts of ticks and labels that stick out beyond the
    // tape.
    if (m_masks) {
        FillFirstMask();
        FillSecondMask();
    }
}

void Tape::DrawGraduations(bool major)
{
    if (!major || m_scaleRecord.majorStep == 0.0) {
        return;
    }
    const double g = m_referenceGraduation;
    // Continuing with g at 50 and an upper end of 158, n is 10 and the graduations run from 50 to
    // 150. The range test in the loop drops those below the lower end.
    const int n = Trunc((m_extendedHigh - g) / m_scaleRecord.majorStep);
    for (int i = 0; i <= n; ++i) {
        const int y = m_referencePoint.y - i * m_pixelsPerMajor;
        const double v = g + i * m_scaleRecord.majorStep;
        if (m_extendedLow <= v && v <= m_extendedHigh) {
            DrawTick(m_referencePoint.x, y, major);
            DrawLabel(m_referencePoint.x, y, v);
        }
    }
}

// Lets a label run into the masks but not past them. For a vertical tape from 100 to 500, the
// label's top must lie between 0 and 560, both excluded. The value must also be above the label
// floor, not equal to it.
bool Tape::LabelVisible(int labelTop, double value) const
{
    const int h = m_tape.bottom - m_tape.top;
    return labelTop > m_firstMask.top && labelTop < m_secondMask.bottom - h / 10 &&
           value > m_scaleRecord.labelFloor;
}

void Tape::DrawLabel(int, int y, double value)
{
    // The fraction is dropped before formatting. The space flag keeps a blank where a minus sign
    // would stand, so 150 and -150 take the same width; a code without a case shows dashes.
    const int n = Trunc(value);
    switch (m_scaleRecord.digitCode) {
    case 1:
        BoundedFormat(m_labelBuffer, sizeof m_labelBuffer, "%01d", n);
        break;
    case 3:
        BoundedFormat(m_labelBuffer, sizeof m_labelBuffer, "% 2d", n);
        break;
    case 4:
        BoundedFormat(m_labelBuffer, sizeof m_labelBuffer, "% 3d", n);
        break;
    case 5:
        BoundedFormat(m_labelBuffer, sizeof m_labelBuffer, "% 4d", n);
        break;
    case 6:
        BoundedFormat(m_labelBuffer, sizeof m_labelBuffer, "% 5d", n);
        break;
    default:
        BoundedCopy(m_labelBuffer, "----", sizeof m_labelBuffer);
        break;
    }
    // y is the graduation's own height, so half the text height is taken off to centre the label
    // on its tick.
    const int top = y - m_labelHeight / 2;
    if (m_surface && LabelVisible(top, value)) {
        m_surface->DrawText({m_labelColumnX, top}, m_labelBuffer, m_background, m_labelColour, 240);
    }
}

void Tape::DrawMinorTicks()
{
    if (m_scaleRecord.minorStep == 0.0) {
        return;
    }
    const double g = m_referenceGraduation;
    const int n = Trunc((m_extendedHigh - g) / m_scaleRecord.minorStep);
    int drawn = 0;
    for (int i = 0; i <= n; ++i) {
        // Counting starts one minor step above the reference graduation, which already has its
        // major tick.
        const double v = g + (i + 1) * m_scaleRecord.minorStep;
        const int y = m_referencePoint.y - (i + 1) * m_pixelsPerMinor - drawn;
        if (m_extendedLow <= v && v <= m_extendedHigh) {
            DrawTick(m_referencePoint.x, y, false);
            ++drawn;
        }
    }
}

void Tape::DrawHorizontalGraduations()
{
    // The graduations scroll with the reference graduation's point.
    const double g = m_referenceGraduation;
    const double step = m_scaleRecord.majorStep;
    const int x0 = m_referencePoint.x;
    const int labelY = m_reference.y + m_majorTickLength + ScaleLength(4);
    // Each direction tries as many steps as the whole visible range holds, more than half a tape
    // needs; the edge tests drop the surplus. The tape's edges bound these graduations, not the
    // value limits.
    for (int i = 0; i <= m_majorStepsVisible; ++i) {
        const int x = x0 + i * m_pixelsPerMajor;
        if (x < m_tape.right) {
            DrawTickHorizontal(x, 0, true);
            DrawLabel(x, labelY, g + i * step);
        }
    }
    for (int i = 0; i <= m_majorStepsVisible; ++i) {
        const int x = x0 - i * m_pixelsPerMajor;
        if (x > m_tape.left) {
            DrawTickHorizontal(x, 0, true);
            DrawLabel(x, labelY, g - i * step);
        }
    }
    for (int i = 0; i <= m_majorStepsVisible; ++i) {
        const int right = x0 + i * m_pixelsPerMajor + m_pixelsPerMinor;
        if (right < m_tape.right) {
            DrawTickHorizontal(right, 0, false);
        }
        const int left = x0 - i * m_pixelsPerMajor - m_pixelsPerMinor;
        if (left > m_tape.left) {
            DrawTickHorizontal(left, 0, false);
        }
    }
}

void Tape::DrawTick(int, int y, bool major)
{
    if (!m_surface) {
        return;
    }
    // Side code 0 draws to the right and any other to the left, so for both vertical bases the
    // tick points into the tape.
    const int dir = m_sideCode == 0 ? 1 : -1;
    const int length = major ? m_majorTickLength : m_minorTickLength;
    const gdi::ColorRef colour = major ? m_majorTickColour : m_minorTickColour;
    m_surface->DrawLine({m_reference.x, y, m_tickOriginX + dir * length, y},
                        static_cast<unsigned>(m_lineWidth), colour);
}

// The y argument is ignored, which is why callers can pass 0: the tick always starts on the
// reference edge.
void Tape::DrawTickHorizontal(int x, int, bool major)
{
    if (!m_surface) {
        return;
    }
    const int length = major ? m_majorTickLength : m_minorTickLength;
    const gdi::ColorRef colour = major ? m_majorTickColour : m_minorTickColour;
    const int end = m_sideCode == 2 ? m_reference.y + length : m_reference.y - length;
    m_surface->DrawLine({x, m_reference.y, x, end}, static_cast<unsigned>(m_lineWidth), colour);
}

void Tape::FillBackground()
{
    if (m_surface) {
        m_surface->FillRect(m_tape, m_background);
    }
}

void Tape::FillFirstMask()
{
    if (m_surface) {
        // Black, not the tape's background colour, so that the mask merges with the display around
        // the tape.
        m_surface->FillRect(m_firstMask, DisplayColour::Black);
    }
}

void Tape::FillSecondMask()
{
    if (m_surface) {
        m_surface->FillRect(m_secondMask, DisplayColour::Black);
    }
}

void Tape::DrawLeftEdge(gdi::ColorRef colour)
{
    if (m_surface) {
        m_surface->DrawLine({m_tape.left, m_tape.top, m_tape.left, m_tape.bottom},
                            static_cast<unsigned>(m_lineWidth), colour);
    }
}

void Tape::DrawRightEdge(gdi::ColorRef colour)
{
    if (m_surface) {
        m_surface->DrawLine({m_tape.right, m_tape.top, m_tape.right, m_tape.bottom},
                            static_cast<unsigned>(m_lineWidth), colour);
    }
}

// The line runs on past the right edge by a fifth of the width: 14 pixels for a tape 70 wide.
void Tape::DrawTopEdge(gdi::ColorRef colour)
{
    if (m_surface) {
        const int w = m_tape.right - m_tape.left;
        m_surface->DrawLine({m_tape.left, m_tape.top, m_tape.right + w / 5, m_tape.top},
                            static_cast<unsigned>(m_lineWidth), colour);
    }
}

void Tape::DrawBottomEdge(gdi::ColorRef colour)
{
    if (m_surface) {
        const int w = m_tape.right - m_tape.left;
        m_surface->DrawLine({m_tape.left, m_tape.bottom, m_tape.right + w / 5, m_tape.bottom},
                            static_cast<unsigned>(m_lineWidth), colour);
    }
}

// Repaints the background first, which wipes the scale, and then adds the red frame and the label
// at the point found in OnPlaced. It needs neither a value nor a scale.
void Tape::DrawFailed()
{
    FillBackground();
    DrawFrameRed();
    if (m_surface) {
        m_surface->DrawTextRecord(
            TextOnBlack(m_failureLabelPoint, m_failureLabel, DisplayColour::Red, TextRecord::kSize213));
    }
}
