#include "displays/items/SdBattery.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1108 SdBattery.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1108 SdBattery.h $Revision: 1.1 $";

constexpr int kFont = 213;

} // namespace

SdBattery::SdBattery() : SystemBox(kSourceRevision, kHeaderRevision) {}

void SdBattery::SetTitle(const char* text)
{
    BoundedCopy(m_batteryTitle, text != nullptr ? text : "", kTextSize);
}

void SdBattery::OnPlaced()
{
    ToPixel(76.0, 35.0, m_voltsLabel);
    ToPixel(50.0, 35.0, m_voltsValue);
    ToPixel(76.0, 62.0, m_ampsLabel);
    ToPixel(50.0, 62.0, m_ampsValue);
    ToPixel(50.0, 10.0, m_batteryTitlePoint);
    ToPixel(50.0, 40.0, m_offPoint);
    m_box = ComputeRect();
}

void SdBattery::DrawOutline(int voltsStatus)
{
    m_surface->DrawRect(m_box, static_cast<unsigned>(m_lineWidth),
                        voltsStatus == 2 ? DisplayColour::Amber : DisplayColour::White);
}

void SdBattery::DrawRow(gdi::Point label, const char* unit, gdi::Point point, float value, int status,
                        gdi::ColorRef colour)
{
    m_surface->DrawText(label, unit, DisplayColour::Black, DisplayColour::Cyan, kFont);
    m_surface->DrawValueOrXXX(point.x, point.y, value, status, false, DisplayColour::Black, colour);
}

void SdBattery::DrawOffText()
{
    m_surface->DrawTextCentred(m_offPoint, "OFF", DisplayColour::Black, DisplayColour::White, kFont);
}

void SdBattery::DrawTitle(gdi::ColorRef colour)
{
    if (m_surface != nullptr) {
        m_surface->DrawTextCentred(m_batteryTitlePoint, m_batteryTitle, DisplayColour::Black, colour, kFont);
    }
}

void SdBattery::Draw(float volts, int voltsStatus, float amps, int ampsStatus, gdi::ColorRef lowColour)
{
    if (m_surface == nullptr) {
        return;
    }
    DrawOutline(voltsStatus);
    DrawRow(m_voltsLabel, "V", m_voltsValue, volts, voltsStatus,
            volts >= 1.0f ? DisplayColour::Green : lowColour);
    DrawRow(m_ampsLabel, "A", m_ampsValue, amps, ampsStatus, amps >= 1.0f ? DisplayColour::Green : lowColour);
    DrawTitle(volts > 1.0f ? DisplayColour::White : DisplayColour::Amber);
}

void SdBattery::DrawWithOff(float volts, int status, float amps, int ampsStatus)
{
    if (m_surface == nullptr) {
        return;
    }
    DrawOutline(status);
    if (status != 0) {
        DrawOffText();
    } else {
        DrawRow(m_voltsLabel, "V", m_voltsValue, volts, status, DisplayColour::Green);
        DrawRow(m_ampsLabel, "A", m_ampsValue, amps, ampsStatus, DisplayColour::Green);
    }
    DrawTitle(status == 0 ? DisplayColour::White : DisplayColour::Amber);
}

void SdBattery::DrawByVoltage(float volts, int voltsStatus, float amps, int ampsStatus)
{
    if (m_surface == nullptr) {
        return;
    }
    DrawOutline(voltsStatus);
    if (!(volts > 0.1f)) {
        DrawOffText();
    } else {
        DrawRow(m_voltsLabel, "V", m_voltsValue, volts, voltsStatus,
                voltsStatus == 2 ? DisplayColour::Amber : DisplayColour::Green);
        DrawRow(m_ampsLabel, "A", m_ampsValue, amps, ampsStatus,
                ampsStatus == 2 ? DisplayColour::Amber : DisplayColour::Green);
    }
    DrawTitle(voltsStatus == 0 ? DisplayColour::White : DisplayColour::Amber);
}
