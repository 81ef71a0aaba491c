#pragma once
// The exhaust gas temperature dial of one engine on the engine and warning
// display: the scale arc over the top from left to right with its red sector,
// three ticks, a pointer that turns amber and red at the engine's limits, the
// amber limit mark and the boxed value under the centre. The A320 style has
// another scale, "4" and "8" labels in place of the ticks, twin amber limit
// ticks and a red marker at the highest EGT reached after a red exceedance.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/Dial.h"
#include "displays/items/BasicDial.h"

#include <cstdint>

// The draw record, filled by the owner every frame.
struct EgtGaugeData
{
    float amberLimit = 0.0f; // degrees C
    float redLimit = 0.0f;
    float egt = 0.0f;
    int status = 0;
};

class EgtDial : public BaseDisplayItem
{
public:
    EgtDial();
    ~EgtDial();

    // Before placement.
    void SetA320Style();
    void OnPlaced() override;
    void Draw(const EgtGaugeData& data);

    const Dial& GetDial() const { return m_dial; }
    double GetValueDivisor() const { return m_valueDivisor; }
    int GetRadius() const { return m_radius; }
    gdi::Rect GetValueBox() const { return m_scale.valueBox; }
    gdi::Point GetValuePoint() const { return m_scale.valuePoint; }
    gdi::Point GetLabelPoint(int k) const { return m_labelPoints[k == 2 ? 1 : 0]; }
    bool IsOverLimit() const { return m_overLimit != 0; }
    double GetMaxEgt() const { return m_maxEgt; }

private:
    void DrawMark(double egt, int r1, int r2, unsigned widthClass, gdi::ColorRef colour);

    std::uint8_t m_a320Style = 0;
    float m_value = 0.0f;
    int m_status = 0;
    DialParams m_dialParams;
    double m_arcFrom = 85.0; // scale angles
    double m_arcTo = -85.0;
    double m_redFrom = 90.0;
    double m_redTo = 120.0;
    double m_tickAngles[3] = {-90.0, 180.0, 90.0};
    double m_valueDivisor = 360.0 / 170.0;
    double m_labelAngles[2] = {0.0, 0.0};
    char m_labels[2] = {'0', '0'};
    std::uint8_t m_showTicks = 1;
    std::uint8_t m_showLabels = 0;
    Dial m_dial;
    int m_cx = 0;
    int m_cy = 0;
    gdi::Rect m_rect;
    int m_radius = 0;
    DialScaleGeometry m_scale;
    int m_pointerInner = 0;
    int m_pointerOuter = 0;
    int m_markInner = 0;
    int m_markOuter = 0;
    int m_pointerWidth = 0;
    double m_amberLimit = 0.0;
    double m_redLimit = 0.0;
    gdi::Point m_labelPoints[2];
    std::uint8_t m_overLimit = 0;
    double m_maxEgt = 0.0;
};
