#pragma once
// The N1 dial of one engine on the engine and warning display: the scale arc
// over the top with its "5" and "10" marks and red sector, the pointer, the
// boxed digital value, the commanded-N1 circle, the amber limit mark, the
// green trend figure and the AVAIL legend. The A320 style changes the
// geometry and several drawing steps.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/Dial.h"

#include <cstdint>

// The draw record, filled by the owner every frame.
struct N1GaugeData
{
    float n1 = 0.0f;        // %
    int status = 0;         // 0 normal, 1 invalid, 2 amber, 3 red, 4 not shown
    double command = 0.0;   // commanded N1 (%), 0 when not available
    double limitMark = 0.0; // N1 of the amber limit mark
    double trend = 0.0;     // commanded change of N1 (%)
    std::uint8_t avail = 0;
    std::uint8_t eprEngine = 0; // no value box
};

class DisplayN1Data : public BaseDisplayItem
{
public:
    DisplayN1Data();
    ~DisplayN1Data();

    // Before placement.
    void SetA320Style() { m_a320Style = 1; }
    void OnPlaced() override;
    void Draw(const N1GaugeData& data);
    void DrawA320(const N1GaugeData& data);

    const Dial& GetDial() const { return m_dial; }
    int GetRadius() const { return m_radius; }
    // x of the value for three, two and one integer digits, and the end.
    int GetDigitX(int k) const { return m_digitX[k < 0 ? 0 : k > 3 ? 3 : k]; }
    gdi::Point GetValuePoint() const { return m_valuePoint; }
    gdi::Point GetAvailPoint() const { return m_availPoint; }
    gdi::Rect GetValueBox() const { return m_valueBox; }
    gdi::Point GetLabelPoint(int k) const { return m_labelPoints[k == 2 ? 1 : 0]; }

private:
    void DrawAvail();
    void DrawNumber(const N1GaugeData& data, int status);
    void DrawCommand(const N1GaugeData& data);
    void DrawTrend(const N1GaugeData& data);
    void DrawTick(int k, unsigned widthClass);

    std::uint8_t m_a320Style = 0;
    gdi::Rect m_rect;
    int m_cx = 0;
    int m_cy = 0;
    N1GaugeData m_reading;
    gdi::Point m_valuePoint;
    gdi::Point m_availPoint;
    int m_digitX[4] = {};
    Dial m_dial;
    int m_radius = 0;
    gdi::Point m_arcFrom, m_arcTo;
    gdi::Point m_redFromPoint, m_redToPoint;
    gdi::Point m_tickOuter[3], m_tickInner[3]; // at -135, 130 and -106
    gdi::Point m_labelPoints[2];
    gdi::Rect m_valueBox;
    double m_redFrom = 0.0;
    double m_redTo = 0.0;
    int m_pointerInner = 0;
    int m_pointerOuter = 0;
};
