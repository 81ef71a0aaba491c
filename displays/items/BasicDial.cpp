#include "displays/items/BasicDial.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"
#include "core/Limiters.h"

#include <numbers>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1138 BasicDial.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1138 BasicDial.h $Revision: 1.1 $";

} // namespace

BasicDial::BasicDial() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

BasicDial::~BasicDial() = default;

void BasicDial::SetParameters(const BasicDialParams& params)
{
    m_params = params;
    m_params.label1[sizeof m_params.label1 - 1] = '\0';
    m_params.label2[sizeof m_params.label2 - 1] = '\0';
    // A scale arc of no extent keeps the value as the dial input.
    const double extent = params.arcTo - params.arcFrom;
    m_params.valueDivisor = extent != 0.0 ? 360.0 / extent : 1.0;
}

gdi::Point BasicDial::ScalePoint(int r, double angleDeg) const
{
    gdi::Point offset;
    BaseDisplay::PolarPoint(offset, r, angleDeg * (std::numbers::pi / 180.0));
    return {m_centreX + offset.x, m_centreY + offset.y};
}

void BasicDial::OnPlaced()
{
    const gdi::Rect rect = ComputeRect();
    const int radius = (rect.right - rect.left) / 2;
    m_params.centreX = m_centreX;
    m_params.centreY = m_centreY;
    m_params.radius = radius;
    m_dial.SetParameters(m_params.GetDialParams());

    m_arcFromPoint = ScalePoint(radius, m_params.arcFrom);
    m_arcToPoint = ScalePoint(radius, m_params.arcTo);
    m_redFromPoint = ScalePoint(radius, m_params.redFrom);
    m_redToPoint = ScalePoint(radius, m_params.redTo);
    const double ticks[3] = {m_params.tick1Angle, m_params.tick2Angle, m_params.tick3Angle};
    for (int k = 0; k < 3; ++k) {
        m_tickOuter[k] = ScalePoint(radius, ticks[k]);
        m_tickInner[k] = ScalePoint(radius - radius * 10 / 100, ticks[k]);
    }

    ToPixel(50.0, 40.0, m_valuePointBoxed);
    ToPixel(50.0, 60.0, m_valuePoint);
    m_valueBox.left = m_valuePointBoxed.x - ScaleLength(30);
    m_valueBox.right = m_valueBox.left + ScaleLength(70);
    m_valueBox.top = m_valuePointBoxed.y - ScaleLength(6);
    m_valueBox.bottom = m_valueBox.top + ScaleLength(40);

    m_pointerInner = ScaleLength(50);
    m_pointerOuter = ScaleLength(90);
    m_maxMarkInner = ScaleLength(70);
    m_maxMarkOuter = ScaleLength(90);
    m_labelPoints[0] = ScalePoint(radius - ScaleLength(12), m_params.label1Angle);
    m_labelPoints[1] = ScalePoint(radius - ScaleLength(12), m_params.label2Angle);

    SetDialFrame(6, radius, m_centreX, m_centreY);
}

void BasicDial::Draw(const DialGaugeReading& reading)
{
    DrawGauge(reading, GetValueColour(reading.status), true);
}

void BasicDial::DrawInColour(const DialGaugeReading& reading, gdi::ColorRef colour)
{
    DrawGauge(reading, reading.status == 1 ? DisplayColour::Amber : colour, false);
}

void BasicDial::DrawGauge(const DialGaugeReading& reading, gdi::ColorRef colour, bool basicArc)
{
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
    if (basicArc) {
        s.DrawArc(rect, m_arcToPoint, m_arcFromPoint, thin, colour);
        if (p.showRedArc) {
            s.DrawArc(rect, m_redFromPoint, m_redToPoint, thick, DisplayColour::Red);
        }
    } else {
        s.DrawArc(rect, m_arcToPoint, m_arcFromPoint, thin, colour);
        if (status != 1 && p.redFrom * p.redTo > 1.0) {
            DrawDialArc(p.redTo, p.redFrom, DisplayColour::Red);
        }
    }

    if (p.showValueBox && status != 1) {
        s.FillRect(m_valueBox, DisplayColour::Black);
    }

    if (status != 4) {
        const gdi::Point at = p.showValueBox ? m_valuePointBoxed : m_valuePoint;
        if (status == 1) {
            if (p.showInvalidText) {
                TextRecord text;
                text.x = at.x, text.y = at.y, text.text = "  xx ";
                text.background = DisplayColour::Black, text.textColour = DisplayColour::Amber;
                text.flags = TextRecord::kCentre | TextRecord::kSize213;
                s.DrawTextRecord(text);
            }
        } else {
            NumberRecord number;
            number.x = at.x, number.y = at.y, number.value = reading.value, number.status = status;
            number.flags = NumberRecord::kCentre | NumberRecord::kSize213;
            s.DrawNumberRecord(number);
        }
    }

    if (status != 1) {
        // Statuses without a colour of their own show amber.
        const gdi::ColorRef pointerColour = status == 0   ? DisplayColour::Green
                                            : status == 3 ? DisplayColour::Red
                                                          : DisplayColour::Amber;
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
            s.DrawLine({m_tickOuter[k].x, m_tickOuter[k].y, m_tickInner[k].x, m_tickInner[k].y}, thick,
                       colour);
        }
    }

    if (p.showMaxMark) {
        s.DrawDialTick({m_centreX, m_centreY, maxMark / p.valueDivisor}, m_dial, m_maxMarkInner,
                       m_maxMarkOuter, thick, DisplayColour::Amber);
    }

    if (p.showLabels) {
        const gdi::ColorRef labelColour = colour == DisplayColour::Green || colour == DisplayColour::White
                                              ? DisplayColour::White
                                          : colour == DisplayColour::Amber ? DisplayColour::Amber
                                                                           : DisplayColour::Red;
        s.DrawTextCentred(m_labelPoints[0], p.label1, DisplayColour::Black, labelColour, 160);
        s.DrawTextCentred(m_labelPoints[1], p.label2, DisplayColour::Black, labelColour, 160);
    }
}
