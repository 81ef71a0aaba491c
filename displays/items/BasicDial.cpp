/*
 * Draws a gauge set up by a parameter block: arc, red sector, value, pointer, ticks, maximum mark
 * and labels, most of them switched by flags. SetParameters comes first, then OnPlaced, which adds
 * the centre and radius to the parameters and derives the pixel geometry. Draw and DrawInColour
 * choose a colour and the style of the red sector, then share DrawGauge, where the order of the
 * steps decides what covers what.
 */
#include "displays/items/BasicDial.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"
#include "core/Limiters.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1138 BasicDial.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1138 BasicDial.h $Revision: 1.1 $";

} // namespace

BasicDial::BasicDial() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

BasicDial::~BasicDial() = default;

void BasicDial::SetParameters(const BasicDialParams& params)
{
    // This also overwrites the centre and radius that OnPlaced filled in, and the geometry keeps
    // its old angles, so a later call needs OnPlaced again.
    m_params = params;
    m_params.label1[sizeof m_params.label1 - 1] = '\0';
    m_params.label2[sizeof m_params.label2 - 1] = '\0';
    // A scale arc of no extent keeps the value as the dial input.
    const double extent = params.arcTo - params.arcFrom;
    // Dividing by this scales a value by extent / 360: an arc of 180 gives a divisor of 2, and a
    // value of 100 becomes a dial input of 50.
    m_params.valueDivisor = extent != 0.0 ? 360.0 / extent : 1.0;
}

void DialScaleGeometry::LayOut(const BaseDisplayItem& item, int radius, const Angles& angles)
{
    // The centre is read from the item, so the item must be placed before this is called.
    const int cx = item.GetCentreX();
    const int cy = item.GetCentreY();
    arcFrom = DialScalePoint(cx, cy, radius, angles.arcFrom);
    arcTo = DialScalePoint(cx, cy, radius, angles.arcTo);
    redFrom = DialScalePoint(cx, cy, radius, angles.redFrom);
    redTo = DialScalePoint(cx, cy, radius, angles.redTo);
    for (int k = 0; k < 3; ++k) {
        tickOuter[k] = DialScalePoint(cx, cy, radius, angles.ticks[k]);
        tickInner[k] = DialScalePoint(cx, cy, radius - radius * 10 / 100, angles.ticks[k]);
    }
    item.ToPixel(50.0, 40.0, valuePoint);
    // The box is not centred on the value point: it reaches 30 units left and 40 right of it, 6 up
    // and 34 down.
    valueBox.left = valuePoint.x - item.ScaleLength(30);
    valueBox.right = valueBox.left + item.ScaleLength(70);
    valueBox.top = valuePoint.y - item.ScaleLength(6);
    valueBox.bottom = valueBox.top + item.ScaleLength(40);
}

void DrawDialAmberText(BaseDisplay& surface, gdi::Point at, const char* text)
{
    surface.DrawTextRecord(
        TextOnBlack(at, text, DisplayColour::Amber, TextRecord::kCentre | TextRecord::kSize213));
}

void BasicDial::OnPlaced()
{
    const gdi::Rect rect = ComputeRect();
    const int radius = (rect.right - rect.left) / 2;
    m_params.centreX = m_centreX;
    m_params.centreY = m_centreY;
    m_params.radius = radius;
    // The centre and radius must be in the parameters by now, as the dial is built from them.
    m_dial.SetParameters(m_params.GetDialParams());

    const BasicDialParams& p = m_params;
    m_scale.LayOut(*this, radius,
                   {p.arcFrom, p.arcTo, p.redFrom, p.redTo, {p.tick1Angle, p.tick2Angle, p.tick3Angle}});
    // This point is used without a value box; with one, the value goes to the point inside the
    // box.
    ToPixel(50.0, 60.0, m_valuePoint);

    m_pointerInner = ScaleLength(50);
    m_pointerOuter = ScaleLength(90);
    m_maxMarkInner = ScaleLength(70);
    m_maxMarkOuter = ScaleLength(90);
    m_labelPoints[0] = DialScalePoint(m_centreX, m_centreY, radius - ScaleLength(12), p.label1Angle);
    m_labelPoints[1] = DialScalePoint(m_centreX, m_centreY, radius - ScaleLength(12), p.label2Angle);

    SetDialFrame(6, radius, m_centreX, m_centreY);
}

void BasicDial::Draw(const DialGaugeReading& reading)
{
    DrawGauge(reading, GetValueColour(reading.status), true);
}

void BasicDial::DrawInColour(const DialGaugeReading& reading, gdi::ColorRef colour)
{
    // Status 1 overrides the caller's colour, so an invalid reading looks the same whatever colour
    // was asked for.
    DrawGauge(reading, reading.status == 1 ? DisplayColour::Amber : colour, false);
}

void BasicDial::DrawGauge(const DialGaugeReading& reading, gdi::ColorRef colour, bool basicArc)
{
    // The reading is stored even when there is no surface to draw on.
    m_reading = reading;
    if (!m_surface) {
        return;
    }
    BaseDisplay& s = *m_surface;
    const BasicDialParams& p = m_params;
    const int status = reading.status;
    const unsigned thin = static_cast<unsigned>(m_lineWidth);
    const unsigned thick = static_cast<unsigned>(m_thickLineWidth);
    const gdi::Rect rect = GetRect();

    // Scale arc and red sector.
    s.DrawArc(rect, m_scale.arcTo, m_scale.arcFrom, thin, colour);
    if (basicArc) {
        if (p.showRedArc) {
            s.DrawArc(rect, m_scale.redFrom, m_scale.redTo, thick, DisplayColour::Red);
        }
    } else {
        // The product exceeds 1 only when both angles have the same sign, so angles left at 0 draw
        // no band. 200 and 240 draw one; -30 and 40 do not.
        if (status != 1 && p.redFrom * p.redTo > 1.0) {
            DrawDialArc(p.redTo, p.redFrom, DisplayColour::Red);
        }
    }

    // The fill has to come after the arcs and before the digits: it blanks what lies under the box
    // and would otherwise erase the value.
    if (p.showValueBox && status != 1) {
        s.FillRect(m_scale.valueBox, DisplayColour::Black);
    }

    // Status 4 hides the value but not the pointer, which is drawn in amber below.
    if (status != 4) {
        const gdi::Point at = p.showValueBox ? m_scale.valuePoint : m_valuePoint;
        if (status == 1) {
            if (p.showInvalidText) {
                DrawDialAmberText(s, at, "  xx ");
            }
        } else {
            s.DrawNumberRecord(
                NumberOnBlack(at, reading.value, status, NumberRecord::kCentre | NumberRecord::kSize213));
        }
    }

    if (status != 1) {
        // Statuses without a colour of their own show amber.
        const gdi::ColorRef pointerColour = status == 0   ? DisplayColour::Green
                                            : status == 3 ? DisplayColour::Red
                                                          : DisplayColour::Amber;
        // The limits are in the units of the reading, so the clamp comes before the division. With
        // limits of 0 to 100 and a divisor of 2, a reading of 130 is held at 100 and gives 50.
        const double v = ClampFloat(p.lowerLimit, reading.value, p.upperLimit) / p.valueDivisor;
        const DialPointer pointer{m_centreX, m_centreY, v};
        if (p.radialPointer) {
            s.DrawDialRadial(pointer, m_dial, pointerColour);
        } else {
            s.DrawDialTick(pointer, m_dial, m_pointerInner, m_pointerOuter, thick, pointerColour);
        }
    }

    if (p.showTicks) {
        for (int k = 0; k < 3; ++k) {
            const gdi::Point a = m_scale.tickOuter[k], b = m_scale.tickInner[k];
            s.DrawLine({a.x, a.y, b.x, b.y}, thick, colour);
        }
    }

    if (p.showMaxMark) {
        // The mark uses the same divisor as the pointer, so the two can be compared on the scale.
        // Unlike the pointer it is not clamped, and it is drawn for status 1 too.
        s.DrawDialTick({m_centreX, m_centreY, maxMark / p.valueDivisor}, m_dial, m_maxMarkInner,
                       m_maxMarkOuter, thick, DisplayColour::Amber);
    }

    if (p.showLabels) {
        // Labels do not simply take the gauge colour: green and white give white, amber stays
        // amber, and any other colour, cyan for example, gives red.
        const gdi::ColorRef labelColour = colour == DisplayColour::Green || colour == DisplayColour::White
                                              ? DisplayColour::White
                                          : colour == DisplayColour::Amber ? DisplayColour::Amber
                                                                           : DisplayColour::Red;
        s.DrawTextCentred(m_labelPoints[0], p.label1, DisplayColour::Black, labelColour, 160);
        s.DrawTextCentred(m_labelPoints[1], p.label2, DisplayColour::Black, labelColour, 160);
    }
}
