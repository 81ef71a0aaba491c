/*
 * Draws an engine gauge whose readings pass through one conversion, EprToDial, before they reach
 * the dial. Placement computes the fixed points, boxes and radii; Draw and DrawA320 then store the
 * reading in m_reading, where the helper methods find it, and each paints its own layout. The
 * helpers use the surface without testing it and rely on the check at the start of those two
 * methods. The status picks the colours and decides whether value, pointer and command appear.
 */
#include "displays/items/DisplayEpr.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "displays/items/DisplayN1Data.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1107 DisplayEpr.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1107 DisplayEpr.h $Revision: 1.1 $";

// Scale angles, counter-clockwise from straight down: -90 points left, 90 right and 179 almost
// straight up. The loops index this table up to kTickCount, so it needs an entry for each tick.
constexpr double kTickAngles[] = {-65.0, -90.0, -135.0, 179.0, 135.0, 90.0};
constexpr const char* kLabelTexts[] = {"1", "1.2", "1.4", "1.6", "1.8"};

gdi::ColorRef ScaleColour(int status)
{
    return status == 0 ? DisplayColour::White : DisplayColour::Amber;
}

// The pointer shows for every status but the invalid one and those beyond the list.
bool ShowsPointer(int status)
{
    return status >= 0 && status <= 4 && status != 1;
}

} // namespace

DisplayEpr::DisplayEpr() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

DisplayEpr::~DisplayEpr() = default;

double DisplayEpr::EprToDial(double epr)
{
    const double x = Clamp(0.8, epr, 1.9);
    const double below = x < 1.2 ? Clamp(0.0, 1.2 - x, 0.1) : 0.0;
    return x - below - 0.6;
}

double DisplayEpr::EprToScaleAngle(double epr)
{
    if (epr >= 1.4) {
        return Clamp(65.0, 65.0 + (epr - 1.4) * 287.5, 180.0);
    }
    return Clamp(-180.0, -65.0 - (epr - 1.0) * 287.5, -65.0);
}

void DisplayEpr::OnPlaced()
{
    m_rect = ComputeRect();
    m_cx = m_centreX;
    m_cy = m_centreY;
    const int w = m_rect.right - m_rect.left;
    // Multiplying first matters in integer arithmetic, where 10 / 19 would be 0: a width of 190
    // gives radius 100, a little more than half the width.
    m_radius = w * 10 / 19;
    m_dial.SetParameters(DialAbout(m_cx, m_cy, m_radius, 1.6, 0.0, -179.0));

    ToPixel(80.0, 65.0, m_valuePoint);
    m_arcFrom = DialScalePoint(m_cx, m_cy, m_radius, 90.0);
    m_arcTo = DialScalePoint(m_cx, m_cy, m_radius, -45.0);
    for (int k = 0; k < kTickCount; ++k) {
        m_tickInner[k] = DialScalePoint(m_cx, m_cy, m_radius - ScaleLength(14), kTickAngles[k]);
        m_tickOuter[k] = DialScalePoint(m_cx, m_cy, m_radius - ScaleLength(5), kTickAngles[k]);
    }

    const int labelRadius = m_radius - ScaleLength(16);
    m_labelPoints[Label1] = DialScalePoint(m_cx, m_cy, m_radius - ScaleLength(35), -75.0);
    m_labelPoints[Label12] = DialScalePoint(m_cx, m_cy, labelRadius, -135.0);
    m_labelPoints[Label14] = DialScalePoint(m_cx, m_cy, labelRadius, 179.0);
    m_labelPoints[Label16] = DialScalePoint(m_cx, m_cy, labelRadius, 135.0);
    m_labelPoints[Label18] = DialScalePoint(m_cx, m_cy, labelRadius, 100.0);
    m_labelPoints[Label18].x -= ScaleLength(15);
    m_label14Point = m_labelPoints[Label14];

    m_legendPoint = {m_cx - ScaleLength(15), m_cy - ScaleLength(20)};

    const int textWidth = m_surface ? m_surface->GetTextWidth(213, "X.XXX") : 0;
    const int textHeight = m_surface ? m_surface->GetTextHeight(213, "X.XXX") : 0;
    // The margins are uneven: with a text 60 wide centred on 200 and no scaling, the box runs from
    // 163 to 235, 7 before the text and 5 after it.
    m_valueBox.left = m_valuePoint.x - textWidth / 2 - ScaleLength(7);
    m_valueBox.right = m_valueBox.left + textWidth + ScaleLength(12);
    m_valueBox.top = m_valuePoint.y - ScaleLength(3);
    m_valueBox.bottom = m_valuePoint.y + textHeight + ScaleLength(3);

    m_trendInner = ScaleLength(80);
    m_trendOuter = ScaleLength(90);
    SetDialFrame(6, m_radius, m_cx, m_cy);
    // Holds the trend arc 5 to 10 pixels outside the item box; a line width of 1 with
    // ScaleLength(3) at 3 gives 3, raised to 5.
    const int grow = ClampInt(5, ScaleLength(3) * m_lineWidth, 10);
    m_trendRect = {m_rect.left - grow, m_rect.top - grow, m_rect.right + grow, m_rect.bottom + grow};
}

void DisplayEpr::DrawScale(int status)
{
    m_surface->DrawArc(m_rect, m_arcFrom, m_arcTo, static_cast<unsigned>(m_lineWidth), ScaleColour(status));
}

void DisplayEpr::DrawValueText(const char* text, gdi::ColorRef colour)
{
    m_surface->DrawTextRecord(
        TextOnBlack(m_valuePoint, text, colour, TextRecord::kCentre | TextRecord::kSize213));
}

void DisplayEpr::DrawEprValue()
{
    char text[16];
    BoundedFormat(text, sizeof text, "%5.3f", static_cast<double>(m_reading.epr));
    DrawValueText(text, DisplayColour::Green);
}

void DisplayEpr::DrawCommand(gdi::ColorRef colour)
{
    // The negated comparison drops a NaN command as well as one above 9. A command of 2.5 passes
    // and is held at 1.9, dial input 1.3.
    if (!(m_reading.command <= 9.0) || m_reading.status != 0) {
        return;
    }
    DrawDialCommandCircle(*this, m_dial, EprToDial(Clamp(0.8, m_reading.command, 1.9)), colour);
}

void DisplayEpr::DrawLabel(Label label, gdi::Point point, gdi::ColorRef colour)
{
    // The Label value indexes kLabelTexts, so the two must keep the same order.
    m_surface->DrawTextCentred(point, kLabelTexts[label], DisplayColour::Black, colour, 160);
}

void DisplayEpr::DrawPointerAndLimit()
{
    BaseDisplay& s = *m_surface;
    const gdi::ColorRef colour = ScaleColour(m_reading.status);
    for (int k = 0; k < kTickCount; ++k) {
        s.DrawLine({m_tickInner[k].x, m_tickInner[k].y, m_tickOuter[k].x, m_tickOuter[k].y},
                   static_cast<unsigned>(m_thickLineWidth), colour);
    }
    if (ShowsPointer(m_reading.status)) {
        s.DrawDialMark({m_cx, m_cy, EprToDial(m_reading.epr)}, m_dial);
    }
    // The limit does without EprToDial: from 1.2 up both only subtract 0.6, so they agree up to
    // 1.9, but a limit of 2.0 still reaches 1.4 where EprToDial would stop at 1.3.
    const double limit = m_reading.limitMark;
    if (limit >= 1.2 && limit <= 2.0) {
        s.DrawDialTick({m_cx, m_cy, limit - 0.6}, m_dial, m_trendInner, m_trendOuter,
                       static_cast<unsigned>(m_thickLineWidth), DisplayColour::Amber);
    }
}

// The N1 dials' trend figure with each value placed through the dial input.
void DisplayEpr::DrawTrendFigure()
{
    if (!(std::fabs(m_reading.trend) >= 0.1)) {
        return;
    }
    DrawDialTrendFigure(*this, m_dial, m_reading.epr, m_reading.trend, &EprToDial);
}

void DisplayEpr::DrawTrendArc()
{
    const EprGaugeData& d = m_reading;
    if (!(std::fabs(d.trend) >= 0.1) || d.status != 0) {
        return;
    }
    // The difference is tested after clamping: at 1.6 with a trend of 0.2 the target stays 1.6 and
    // nothing is drawn, while 1.5 with 0.3 runs to 1.6.
    const double target = Clamp(0.9, d.epr + d.trend, 1.6);
    if (!(std::fabs(target - d.epr) >= 0.01)) {
        return;
    }
    BaseDisplay& s = *m_surface;
    const double dc = EprToDial(d.epr);
    const double dt = EprToDial(target);
    const unsigned thick = static_cast<unsigned>(m_thickLineWidth);
    s.DrawDialTick({m_cx, m_cy, dc}, m_dial, m_trendInner, m_trendOuter, thick, DisplayColour::Blue);
    s.DrawDialTick({m_cx, m_cy, dt}, m_dial, m_trendInner, m_trendOuter, thick, DisplayColour::Blue);
    gdi::Point m, unused, t;
    BaseDisplay::GetDialTickPoints({m_cx, m_cy, dc}, m_dial, m_trendInner, m_trendOuter, m, unused);
    BaseDisplay::GetDialTickPoints({m_cx, m_cy, dt}, m_dial, m_trendInner, m_trendOuter, t, unused);
    const bool g = m.x >= t.x;
    const bool h = m.y >= t.y;
    // The order of the two points selects which of the two arcs between them is drawn. On a rising
    // trend it starts at the present value only when that point lies above the target's and not
    // left of it. On a falling one it starts at the target only when the present point lies left
    // of the target's and not above it.
    const bool fromM = dc > dt ? !(!g && h) : (g && !h);
    const unsigned thin = static_cast<unsigned>(m_lineWidth);
    if (fromM) {
        s.DrawArc(m_trendRect, m, t, thin, DisplayColour::Blue);
    } else {
        s.DrawArc(m_trendRect, t, m, thin, DisplayColour::Blue);
    }
}

void DisplayEpr::DrawLegend(const char* text, gdi::ColorRef textColour, gdi::ColorRef boxColour)
{
    m_surface->DrawTextRecord(TextOnBlack(m_legendPoint, text, textColour,
                                          TextRecord::kCentre | TextRecord::kBox | TextRecord::kSize213,
                                          boxColour));
}

void DisplayEpr::Draw(const EprGaugeData& data)
{
    // Stored before anything is drawn, as the helpers read m_reading and not the argument.
    m_reading = data;
    if (!m_surface) {
        return;
    }
    const int status = data.status;
    const gdi::ColorRef colour = ScaleColour(status);
    DrawScale(status);
    if (status == 0) {
        DrawEprValue();
    } else {
        // Status 1 writes blanks and the other non-zero states XX; box and scale turn amber for
        // all of them.
        DrawValueText(status == 1 ? "     " : " XX  ", DisplayColour::Amber);
    }
    m_surface->DrawRect(m_valueBox, static_cast<unsigned>(m_lineWidth), colour);
    DrawCommand(DisplayColour::Blue);
    DrawLabel(Label14, m_label14Point, colour);
    DrawLabel(Label18, m_labelPoints[Label18], colour);
    DrawPointerAndLimit();
    DrawTrendFigure();
    if (data.avail) {
        DrawLegend("AVAIL", DisplayColour::Green, DisplayColour::White);
    }
}

void DisplayEpr::DrawA320(const EprGaugeData& data)
{
    m_reading = data;
    if (!m_surface) {
        return;
    }
    const int status = data.status;
    const gdi::ColorRef colour = ScaleColour(status);
    DrawScale(status);
    if (status == 0) {
        DrawEprValue();
        // Here the box appears only for status 0, and status 1 shows XX like the other non-zero
        // states.
        m_surface->DrawRect(m_valueBox, static_cast<unsigned>(m_lineWidth), DisplayColour::White);
    } else {
        DrawValueText(" XX  ", DisplayColour::Amber);
    }
    DrawCommand(DisplayColour::White);
    for (Label label : {Label1, Label12, Label14, Label16}) {
        DrawLabel(label, m_labelPoints[label], colour);
    }
    DrawPointerAndLimit();
    DrawTrendArc();
    if (data.avail) {
        DrawLegend("AVAIL", DisplayColour::Green, DisplayColour::White);
    }
    // Comes after AVAIL and uses the same point, so REV is drawn over it. Amber needs reverser1
    // alone; reverser2, alone or with reverser1, gives green.
    if (data.reverser1 || data.reverser2) {
        const gdi::ColorRef rev =
            data.reverser1 && !data.reverser2 ? DisplayColour::Amber : DisplayColour::Green;
        DrawLegend("REV", rev, rev);
    }
}
