#pragma once
// One wheel of a main-gear bogie on the WHEEL system-display page: its brake
// temperature above, its wheel number in the middle, its tyre pressure in psi
// below, the upper and lower arcs of the wheel outline and the green bar marks
// beside the number.
#include "cockpit/BaseDisplayItem.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

struct WheelStatus
{
    float temperature = 0.0f; // degrees C
    int temperatureStatus = 0;
    float pressure = 0.0f; // Pa
    int pressureStatus = 0;
    // Byte 1 set: upper arc green; byte 2 set: bar marks shown.
    std::uint8_t flags[4] = {};
};

class Wheel : public BaseDisplayItem
{
public:
    static constexpr int kNumberTextSize = 5;

    Wheel();
    ~Wheel();

    void OnPlaced() override;

    void SetNumber(int n);
    // The A330 page: temperature, number, pressure, both arcs and bar marks.
    void Draw(WheelStatus status);
    void DrawPressureOnly(WheelStatus status);
    // The A320 page: temperature as a number record, number, both arcs in
    // white, bar marks.
    void DrawA320(WheelStatus status);
    void DrawArc(gdi::ColorRef colour, bool upper);
    void DrawArcWhite(bool upper);

    int GetNumber() const { return m_number; }
    const char* GetNumberText() const { return m_numberText; }
    gdi::Point GetTemperaturePoint() const { return m_temperaturePoint; }
    gdi::Point GetNumberPoint() const { return m_numberPoint; }
    gdi::Point GetPressurePoint() const { return m_pressurePoint; }
    gdi::Point GetMarkLeft() const { return m_markLeft; }
    gdi::Point GetMarkRight() const { return m_markRight; }

private:
    void DrawTemperature(const WheelStatus& status);
    void DrawNumber();
    void DrawPressure(const WheelStatus& status);
    void DrawMarks(const WheelStatus& status);

    int m_number = 0;
    char m_numberText[kNumberTextSize] = {};
    gdi::Rect m_box;
    float m_pressureFactor = 0.000145039958f; // psi per Pa
    gdi::Point m_markLeft;
    gdi::Point m_markRight;
    gdi::ColorRef m_temperatureColour = 0;
    gdi::Point m_bottomPoint;
    gdi::Point m_topPoint;
    gdi::Point m_temperaturePoint;
    gdi::Point m_numberPoint;
    gdi::Point m_pressurePoint;
    gdi::Point m_upperArcStart;
    gdi::Point m_upperArcEnd;
    gdi::Point m_lowerArcStart;
    gdi::Point m_lowerArcEnd;
};
