/*
 * Lays out and paints a round N1 gauge in two styles. OnPlaced computes the pixel geometry once,
 * choosing sizes and angles by the A320 flag; Draw and DrawA320 then paint from that geometry and
 * the record passed in. Neither drawing method tests the flag, so the owner has to pair
 * SetA320Style, called before placement, with DrawA320. The command circle and trend figure are
 * free functions that take an item and a dial, so they don't depend on this class.
 */
#include "displays/items/DisplayN1Data.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"
#include "displays/items/BasicDial.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1107 DisplayN1Data.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1107 DisplayN1Data.h $Revision: 1.1 $";

// The dial input is N1 itself: 192 % make one full turn from -150.
constexpr double kMax = 175.0;
// The span is 175 - (-17) = 192, so one percent turns the pointer by 360 / 192 = 1.875 degrees.
constexpr double kMin = -17.0;
constexpr double kStartAngle = -150.0;
// Draw uses the first two angles, DrawA320 only the third.
constexpr double kTickAngles[3] = {-135.0, 130.0, -106.0};

} // namespace

DisplayN1Data::DisplayN1Data() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

DisplayN1Data::~DisplayN1Data() = default;

void DisplayN1Data::OnPlaced()
{
    const bool a320 = m_a320Style != 0;
    m_rect = ComputeRect();
    m_cx = GetCentreX();
    m_cy = GetCentreY();
    const int w = m_rect.right - m_rect.left;
    // Multiplying before the integer division keeps the precision. A width of 190 gives 95 in the
    // A320 style and 100 otherwise.
    m_radius = a320 ? w * 10 / 20 : w * 10 / 19;

    m_dial.SetParameters(DialAbout(m_cx, m_cy, m_radius, kMax, kMin, kStartAngle));

    if (a320) {
        ToPixel(30.0, 60.0, m_valuePoint);
    } else {
        ToPixel(55.0, 70.0, m_valuePoint);
    }
    ToPixel(50.0, 25.0, m_availPoint);

    // The red sector starts at the angle where the plain arc ends, so the two meet without a gap:
    // red covers 90 to 115, or 110 to 140 in the A320 style.
    const double arcFrom = a320 ? 110.0 : 90.0;
    m_redFrom = arcFrom;
    m_redTo = a320 ? 140.0 : 115.0;
    m_arcFrom = DialScalePoint(m_cx, m_cy, m_radius, arcFrom);
    m_arcTo = DialScalePoint(m_cx, m_cy, m_radius, -45.0);
    m_redFromPoint = DialScalePoint(m_cx, m_cy, m_radius, m_redFrom);
    m_redToPoint = DialScalePoint(m_cx, m_cy, m_radius, m_redTo);

    const int labelRadius = m_radius - ScaleLength(a320 ? 20 : 15);
    m_labelPoints[0] = DialScalePoint(m_cx, m_cy, labelRadius, a320 ? -120.0 : -135.0);
    m_labelPoints[1] = DialScalePoint(m_cx, m_cy, labelRadius, a320 ? 140.0 : 130.0);

    const int tickOuter = a320 ? m_radius - ScaleLength(4) : m_radius;
    const int tickInner = m_radius - ScaleLength(a320 ? 10 : 8);
    for (int k = 0; k < 3; ++k) {
        m_tickOuter[k] = DialScalePoint(m_cx, m_cy, tickOuter, kTickAngles[k]);
        m_tickInner[k] = DialScalePoint(m_cx, m_cy, tickInner, kTickAngles[k]);
    }

    // Text is measured here and not per frame, so the surface must be attached before placement.
    // Without one both sizes are 0 and the four digit columns fall on the same x.
    const int digitW = m_surface ? m_surface->GetTextWidth(213, "8") : 0;
    const int letterH = m_surface ? m_surface->GetTextHeight(213, "X") : 0;
    // Columns lie one digit apart: with the value point at x 100 and digits 12 wide they are 100,
    // 112, 124 and 136. The box then runs from 100 to 148, widened by the margin on both sides.
    m_digitX[0] = m_valuePoint.x;
    m_digitX[1] = m_digitX[0] + digitW;
    m_digitX[2] = m_digitX[0] + 2 * digitW;
    m_digitX[3] = m_digitX[0] + 3 * digitW;
    m_valueBox.left = m_digitX[0] - ScaleLength(20);
    m_valueBox.right = m_digitX[3] + digitW + ScaleLength(20);
    m_valueBox.top = m_valuePoint.y - letterH / 4;
    m_valueBox.bottom = m_valuePoint.y + letterH + letterH / 4;

    SetDialFrame(6, m_radius, m_cx, m_cy);
    m_pointerInner = ScaleLength(10);
    m_pointerOuter = ScaleLength(90);
}

// Uses m_surface untested, as DrawNumber and DrawTick do; Draw and DrawA320 check it before
// calling them.
void DisplayN1Data::DrawAvail()
{
    m_surface->DrawTextRecord(TextOnBlack(m_availPoint, "AVAIL", DisplayColour::White,
                                          TextRecord::kCentre | TextRecord::kBox | TextRecord::kSize213,
                                          DisplayColour::White));
}

void DisplayN1Data::DrawNumber(const N1GaugeData& data, int status)
{
    // The start column moves right as integer digits drop out, which keeps the units digit in one
    // place: 101.2 starts at column 0, 98.4 at column 1 and 7.5 at column 2.
    const int x = data.n1 >= 100.0f ? m_digitX[0] : data.n1 >= 10.0f ? m_digitX[1] : m_digitX[2];
    m_surface->DrawNumberRecord(NumberOnBlack({x, m_valuePoint.y}, data.n1, status,
                                              NumberRecord::kSmallTenths | NumberRecord::kSize213));
}

// Takes the dial's input value, so a gauge with a converted scale has to convert before calling.
// The circle's centre lies slightly outside the dial radius.
void DrawDialCommandCircle(const BaseDisplayItem& item, const Dial& dial, double dialValue,
                           gdi::ColorRef colour)
{
    BaseDisplay* surface = item.GetSurface();
    if (!surface) {
        return;
    }
    gdi::Point at{dial.GetCentreX(), dial.GetCentreY()};
    dial.ValueToPointAtRadius(dialValue, at, dial.GetRadius() + item.ScaleLength(3) * item.GetLineWidth());
    const int h = item.ScaleLength(8);
    surface->DrawEllipse({at.x - h, at.y - h, at.x + h, at.y + h}, static_cast<unsigned>(item.GetLineWidth()),
                         colour);
}

void DisplayN1Data::DrawCommand(const N1GaugeData& data)
{
    // The negated test also rejects NaN, and the 0 that stands for no command fails it too. 20.0
    // is drawn, 19.9 is not.
    if (!(data.command >= 20.0)) {
        return;
    }
    // The surface draws this blue with its cyan pen.
    DrawDialCommandCircle(*this, m_dial, data.command, DisplayColour::Blue);
}

void DisplayN1Data::DrawTick(int k, unsigned widthClass)
{
    m_surface->DrawLine({m_tickOuter[k].x, m_tickOuter[k].y, m_tickInner[k].x, m_tickInner[k].y}, widthClass,
                        DisplayColour::White);
}

// Actual and trend are in the gauge's own unit. Sums are formed in that unit and each result is
// converted by toDial afterwards, which matters on a scale that isn't linear; a null toDial means
// the values are dial inputs already.
void DrawDialTrendFigure(const BaseDisplayItem& item, const Dial& dial, double actual, double trend,
                         double (*toDial)(double))
{
    BaseDisplay* surface = item.GetSurface();
    if (!surface) {
        return;
    }
    const int w = item.GetLineWidth();
    const int radius = dial.GetRadius();
    const double n = actual;
    const double t = n + trend;
    // The head reaches half a trend past the target: actual 50 and trend 10 give t = 60 and u =
    // 65. A negative trend turns the figure the other way.
    const double u = t + trend / 2.0;
    const gdi::Point centre{dial.GetCentreX(), dial.GetCentreY()};
    auto at = [&](double v, int r) {
        gdi::Point p = centre;
        dial.ValueToPointAtRadius(toDial ? toDial(v) : v, p, r);
        return p;
    };
    auto line = [&](gdi::Point a, gdi::Point b) {
        surface->DrawLine({a.x, a.y, b.x, b.y}, static_cast<unsigned>(w), DisplayColour::Green);
    };

    const int head = radius - item.ScaleLength(35) * w;
    // One long ray to the target, a shorter one to the overshoot, and a link back to the target's
    // angle at the shorter radius form the arrow head.
    line(centre, at(t, radius - item.ScaleLength(15) * w));
    line(centre, at(u, head));
    line(at(u, head), at(t, head));
    // Each sweep from actual to target is approximated by three chords, for 50 and +10 through
    // about 53.3 and 56.7. The last step is t itself, so the sweep ends exactly on the target's
    // angle. Four sweeps follow at shrinking radii.
    const double steps[4] = {n, n + 0.3333 * trend, n + 0.6666 * trend, t};
    for (int k = 1; k <= 4; ++k) {
        const int r = radius - item.ScaleLength(10 * k) * w;
        for (int i = 0; i < 3; ++i) {
            line(at(steps[i], r), at(steps[i + 1], r));
        }
    }
}

void DisplayN1Data::DrawTrend(const N1GaugeData& data)
{
    // Trends smaller than 5 % either way draw nothing, nor does NaN; -5.0 is drawn.
    if (!(std::fabs(data.trend) >= 5.0)) {
        return;
    }
    DrawDialTrendFigure(*this, m_dial, data.n1, data.trend);
}

void DisplayN1Data::Draw(const N1GaugeData& data)
{
    // The record is kept even when there is no surface to draw on.
    m_reading = data;
    if (!m_surface) {
        return;
    }
    BaseDisplay& s = *m_surface;
    const int status = data.status;
    const unsigned thin = static_cast<unsigned>(m_lineWidth);
    const unsigned thick = static_cast<unsigned>(m_thickLineWidth);

    s.DrawArc(m_rect, m_arcFrom, m_arcTo, thin, GetValueColour(status));
    s.DrawArc(m_rect, m_redFromPoint, m_redToPoint, thick, DisplayColour::Red);

    // Status 1 gets no pointer, because an invalid N1 has no position to show. Status 4 still gets
    // one here, unlike in DrawA320.
    if (status == 0 || status == 2 || status == 3 || status == 4) {
        s.DrawDialMark({m_cx, m_cy, data.n1}, m_dial);
    }

    if (data.avail) {
        DrawAvail();
    }

    // Digits appear for status 0 only. Status 1 writes "XX", the remaining ones blanks of the same
    // five-character length.
    if (status == 0) {
        DrawNumber(data, 0);
    } else {
        DrawDialAmberText(s, m_valuePoint, status == 1 ? "  XX " : "     ");
    }
    if (!data.eprEngine) {
        s.DrawRect(m_valueBox, thin, status == 0 ? DisplayColour::White : DisplayColour::Amber);
    }

    DrawCommand(data);

    s.DrawTextCentred(m_labelPoints[0], "5", DisplayColour::Black, DisplayColour::White, 160);
    s.DrawTextCentred(m_labelPoints[1], "10", DisplayColour::Black, DisplayColour::White, 160);
    DrawTick(0, thick);
    DrawTick(1, thick);

    // The mark straddles the rim by equal amounts inside and outside, and limits below 20 are left
    // out.
    if (data.limitMark >= 20.0) {
        const int across = ScaleLength(4) * m_lineWidth;
        s.DrawDialTick({m_cx, m_cy, data.limitMark}, m_dial, m_radius + across, m_radius - across, thick,
                       DisplayColour::Amber);
    }

    DrawTrend(data);
}

void DisplayN1Data::DrawA320(const N1GaugeData& data)
{
    m_reading = data;
    if (!m_surface) {
        return;
    }
    BaseDisplay& s = *m_surface;
    const int status = data.status;
    const unsigned thin = static_cast<unsigned>(m_lineWidth);
    const unsigned thick = static_cast<unsigned>(m_thickLineWidth);

    // An invalid reading turns the arc amber and drops the red sector. The sector is drawn from
    // its angles here, not from the end points that Draw uses.
    if (status == 1) {
        s.DrawArc(m_rect, m_arcFrom, m_arcTo, thin, DisplayColour::Amber);
    } else {
        s.DrawArc(m_rect, m_arcFrom, m_arcTo, thin, DisplayColour::White);
        DrawDialArc(m_redTo, m_redFrom, DisplayColour::Red);
    }

    if (data.avail) {
        DrawAvail();
    }

    // Status 4 removes both digits and box, while scale, command and limit mark are still drawn.
    if (status != 4) {
        if (status == 1) {
            DrawDialAmberText(s, m_valuePoint, "  xx ");
        } else {
            DrawNumber(data, status);
        }
        if (!data.eprEngine) {
            s.DrawRect(m_valueBox, thin, DisplayColour::White);
        }
    }

    DrawCommand(data);

    s.DrawTextCentred(m_labelPoints[0], "4", DisplayColour::Black, DisplayColour::White, 160);
    s.DrawTextCentred(m_labelPoints[1], "10", DisplayColour::Black, DisplayColour::White, 160);
    DrawTick(2, thin);

    const int inner = m_radius - ScaleLength(2);
    // Two ticks one percent apart form the mark, the second reaching less far outward: a limit of
    // 95 gives a long tick at 95 and a short one at 96.
    s.DrawDialTick({m_cx, m_cy, data.limitMark}, m_dial, inner, m_radius + ScaleLength(7), thick,
                   DisplayColour::Amber);
    s.DrawDialTick({m_cx, m_cy, data.limitMark + 1.0}, m_dial, inner, m_radius + ScaleLength(3), thick,
                   DisplayColour::Amber);

    DrawTrend(data);

    if (status != 1 && status != 4) {
        // The limit is tested before 100 %, so red needs both. With a limit of 95, 94 is green, 97
        // amber and 101 red; with a limit of 104, 101 is still green.
        const bool overLimit = data.n1 >= data.limitMark;
        const gdi::ColorRef colour = !overLimit          ? DisplayColour::Green
                                     : data.n1 >= 100.0f ? DisplayColour::Red
                                                         : DisplayColour::Amber;
        s.DrawDialTick({m_cx, m_cy, data.n1}, m_dial, m_pointerInner, m_pointerOuter, thin, colour);
    }
}
