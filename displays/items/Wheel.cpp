/*
 * Paints one wheel from points fixed at placement and a status passed with each call. The public
 * draw methods check for a surface and then combine the same private steps in different ways for
 * the A330 page, the pressure-only picture and the A320 page. Those private steps use the surface
 * without a check, so a new caller must test it first. The temperature step also leaves its colour
 * behind for the upper arc.
 */
#include "displays/items/Wheel.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/NumberRecord.h"
#include "cockpit/TextRecord.h"
#include "core/MathConstants.h"
#include "core/TextFunctions.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1119 Wheel.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1119 Wheel.h $Revision: 1.1 $";

constexpr int kTextSize = 213;

double Radians(double degrees)
{
    return degrees * MathConstants::kPi / 180.0;
}

} // namespace

Wheel::Wheel() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

Wheel::~Wheel() = default;

// Zero or a negative number leaves the text empty, so no number shows. The five-byte buffer holds
// up to 9999.
void Wheel::SetNumber(int n)
{
    m_number = n;
    if (n > 0) {
        BoundedFormat(m_numberText, sizeof m_numberText, "%d", n);
    } else {
        m_numberText[0] = '\0';
    }
}

void Wheel::OnPlaced()
{
    ToPixel(50, 10, m_temperaturePoint);
    ToPixel(50, 38, m_numberPoint);
    ToPixel(50, 67, m_pressurePoint);
    ToPixel(50, 100, m_bottomPoint);
    ToPixel(50, 0, m_topPoint);

    // Far points in the direction of each angle: the arcs' rays only need
    // their direction from the ellipse centre.
    const int r = 100 * m_bottomPoint.y;
    // Each arc spans 60 degrees, and the two pairs of angles are half a turn apart, so the arcs
    // face each other.
    BaseDisplay::PolarPoint(m_lowerArcStart, r, Radians(-30.0));
    BaseDisplay::PolarPoint(m_lowerArcEnd, r, Radians(30.0));
    BaseDisplay::PolarPoint(m_upperArcStart, r, Radians(150.0));
    BaseDisplay::PolarPoint(m_upperArcEnd, r, Radians(210.0));

    m_box = GetRect();
    m_pressureFactor = 0.000145039958f;
    // The marks share the number's height and stand equally far to its left and right.
    m_markLeft = {m_numberPoint.x - ScaleLength(20), m_numberPoint.y};
    m_markRight = {m_numberPoint.x + ScaleLength(20), m_numberPoint.y};
}

void Wheel::DrawArc(gdi::ColorRef colour, bool upper)
{
    if (!m_surface) {
        return;
    }
    if (upper) {
        m_surface->DrawArc(m_box, m_upperArcStart, m_upperArcEnd, static_cast<unsigned>(m_lineWidth), colour);
    } else {
        m_surface->DrawArc(m_box, m_lowerArcStart, m_lowerArcEnd, static_cast<unsigned>(m_lineWidth), colour);
    }
}

void Wheel::DrawArcWhite(bool upper)
{
    DrawArc(DisplayColour::White, upper);
}

void Wheel::DrawTemperature(const WheelStatus& status)
{
    // Draw reads this stored colour afterwards to choose the upper arc's colour.
    m_temperatureColour = GetStatusTextColour(status.temperatureStatus);
    m_surface->DrawValueCentred(m_temperaturePoint.x, m_temperaturePoint.y, status.temperature, false,
                                DisplayColour::Black, m_temperatureColour);
}

void Wheel::DrawNumber()
{
    m_surface->DrawTextCentred(m_numberPoint, m_numberText, DisplayColour::Black, DisplayColour::White,
                               kTextSize);
}

void Wheel::DrawPressure(const WheelStatus& status)
{
    const gdi::ColorRef colour = GetStatusTextColour(status.pressureStatus);
    // The status carries pascals: 1400000 Pa is shown as about 203 psi.
    m_surface->DrawValueCentred(m_pressurePoint.x, m_pressurePoint.y, status.pressure * m_pressureFactor,
                                false, DisplayColour::Black, colour);
}

void Wheel::DrawMarks(const WheelStatus& status)
{
    if (status.flags[2] == 0) {
        return;
    }
    m_surface->DrawTextCentred(m_markLeft, "|||", DisplayColour::Black, DisplayColour::Green, kTextSize);
    m_surface->DrawTextCentred(m_markRight, "|||", DisplayColour::Black, DisplayColour::Green, kTextSize);
}

void Wheel::Draw(WheelStatus status)
{
    if (!m_surface) {
        return;
    }
    // The temperature must be drawn before the upper arc colour is chosen, otherwise the arc would
    // follow the colour of the previous frame.
    DrawTemperature(status);
    DrawNumber();
    DrawPressure(status);
    gdi::ColorRef upper = DisplayColour::White;
    // With flag byte 1 set the arc is green, but an amber temperature turns it amber too; with the
    // byte clear it stays white whatever the temperature.
    if (status.flags[1] != 0) {
        upper = m_temperatureColour == DisplayColour::Amber ? DisplayColour::Amber : DisplayColour::Green;
    }
    DrawArc(upper, true);
    DrawArc(DisplayColour::White, false);
    DrawMarks(status);
}

// The upper arc, number, temperature and marks are left out, and the flags have no effect here.
void Wheel::DrawPressureOnly(WheelStatus status)
{
    if (!m_surface) {
        return;
    }
    DrawPressure(status);
    DrawArc(DisplayColour::White, false);
}

void Wheel::DrawA320(WheelStatus status)
{
    if (!m_surface) {
        return;
    }
    // Status 1 replaces the value by an amber XX; any other status goes on to the number record
    // together with the value.
    if (status.temperatureStatus == 1) {
        m_surface->DrawTextRecord(TextOnBlack(m_temperaturePoint, "XX", DisplayColour::Amber,
                                              TextRecord::kCentre | TextRecord::kSize213));
    } else {
        m_surface->DrawNumberRecord(
            NumberOnBlack(m_temperaturePoint, status.temperature, status.temperatureStatus,
                          NumberRecord::kCentre | NumberRecord::kSize213, DisplayColour::Green));
    }
    DrawNumber();
    // Flag byte 1 is not read on this page, so the upper arc stays white; byte 2 still controls
    // the marks.
    DrawArc(DisplayColour::White, true);
    DrawArc(DisplayColour::White, false);
    DrawMarks(status);
}
