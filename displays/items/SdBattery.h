#pragma once
// The battery box of the electrical pages: its title, volts and amperes with
// their cyan units, or "OFF", in three variants that differ in what turns the
// box off and what colours its values.
#include "displays/items/SystemBox.h"

class SdBattery : public SystemBox
{
public:
    SdBattery();
    ~SdBattery() = default;

    void SetTitle(const char* text);
    void OnPlaced() override;

    // Values green from 1 up, else in lowColour; title white above 1 volt.
    void Draw(float volts, int voltsStatus, float amps, int ampsStatus, gdi::ColorRef lowColour);
    // "OFF" for a nonzero status, else both values in green.
    void DrawWithOff(float volts, int status, float amps, int ampsStatus);
    // "OFF" up to 0.1 volt, else the values, amber for status 2.
    void DrawByVoltage(float volts, int voltsStatus, float amps, int ampsStatus);
    void DrawTitle(gdi::ColorRef colour);

    const char* GetTitle() const { return m_batteryTitle; }
    gdi::Point GetVoltsValuePoint() const { return m_voltsValue; }
    gdi::Point GetAmpsValuePoint() const { return m_ampsValue; }
    gdi::Point GetVoltsLabelPoint() const { return m_voltsLabel; }
    gdi::Point GetAmpsLabelPoint() const { return m_ampsLabel; }
    gdi::Point GetBatteryTitlePoint() const { return m_batteryTitlePoint; }
    gdi::Point GetOffPoint() const { return m_offPoint; }

private:
    void DrawOutline(int voltsStatus);
    void DrawRow(gdi::Point label, const char* unit, gdi::Point point, float value, int status,
                 gdi::ColorRef colour);
    void DrawOffText();

    char m_batteryTitle[kTextSize] = {};
    gdi::Point m_voltsLabel;
    gdi::Point m_voltsValue;
    gdi::Point m_ampsLabel;
    gdi::Point m_ampsValue;
    gdi::Point m_batteryTitlePoint;
    gdi::Point m_offPoint;
};
