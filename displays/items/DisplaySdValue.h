#pragma once
// A numeric value of the system-display pages in its status colour, large or
// small, left-aligned or centred, with an optional small tenths digit and an
// optional cyan units text beside it.
#include "cockpit/BaseDisplayItem.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

class DisplaySdValue : public BaseDisplayItem
{
public:
    static constexpr int kUnitsSize = 10;
    // Style bytes: 0 not used, 1 one small decimal, 2 large (else small),
    // 3 centred.
    using Style = std::uint8_t[4];

    DisplaySdValue();
    ~DisplaySdValue() = default;

    void OnPlaced() override;
    void SetStyle(const Style& style);
    void SetUnitsPosition(int x, int y) { m_unitsPoint = {x, y}; }
    void SetUnits(const char* text, const Style& style);

    // Status 0 green, 1 nothing, 2 amber, 3 red, 4 amber; any other nothing.
    void DrawValue(double value);
    void DrawValue(double value, int status);
    // The value and, once units are set, the units a line below their point.
    void Draw(double value, int status);
    void DrawOnBackground(double value, int status, gdi::ColorRef background);
    // value × factor, with the units at their point.
    void DrawConverted(double factor, int status, double value);

    gdi::Point GetValuePoint() const { return m_valuePoint; }
    gdi::Point GetUnitsPoint() const { return m_unitsPoint; }
    std::uint16_t GetNumberFlags() const { return m_numberFlags; }

private:
    void DrawNumber(double value, int status, gdi::ColorRef background);
    void DrawUnits(gdi::Point point, gdi::ColorRef background);

    gdi::Point m_valuePoint;
    gdi::Point m_unitsPoint;
    char m_unitsText[kUnitsSize] = {};
    bool m_unitsShown = false;
    std::uint16_t m_numberFlags = 0;
};
