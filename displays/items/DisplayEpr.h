#pragma once
// The EPR dial of one engine on the engine and warning display, the primary
// thrust gauge of the engines that use EPR as thrust parameter. Its scale is
// not linear: from EPR 1.1 to 1.2 the pointer turns twice as far per unit as
// elsewhere. Besides the arc, ticks, labels, pointer and boxed value it draws
// the commanded-EPR circle, the amber limit mark, a trend figure and "AVAIL";
// the A320 drawing adds a cyan trend arc and the "REV" legend.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/Dial.h"

#include <cstdint>

// The draw record, filled by the owner every frame.
struct EprGaugeData
{
    float epr = 0.0f;
    int status = 0;         // 0 normal, 1 invalid, 2 amber, 3 red, 4 not shown
    double command = 0.0;   // commanded EPR, 0 when not available
    double limitMark = 0.0; // EPR of the amber limit mark
    double trend = 0.0;     // commanded change of EPR
    std::uint8_t avail = 0;
    std::uint8_t reverser1 = 0; // "REV" inputs, A320 drawing only
    std::uint8_t reverser2 = 0;
};

class DisplayEpr : public BaseDisplayItem
{
public:
    DisplayEpr();
    ~DisplayEpr();

    void OnPlaced() override;
    void Draw(const EprGaugeData& data);
    void DrawA320(const EprGaugeData& data);

    // The dial input of an EPR: 0.1 at EPR 0.8 up to 1.3 at EPR 1.9.
    static double EprToDial(double epr);
    // A scale angle of an EPR that no drawing uses.
    static double EprToScaleAngle(double epr);

    const Dial& GetDial() const { return m_dial; }
    int GetRadius() const { return m_radius; }
    gdi::Point GetValuePoint() const { return m_valuePoint; }
    gdi::Rect GetValueBox() const { return m_valueBox; }
    gdi::Point GetLegendPoint() const { return m_legendPoint; }
    gdi::Rect GetTrendRect() const { return m_trendRect; }

private:
    enum Label
    {
        Label1,
        Label12,
        Label14,
        Label16,
        Label18,
        LabelCount
    };
    static constexpr int kTickCount = 6;

    gdi::Point ScalePoint(int r, double angleDeg) const;
    gdi::Point DialPoint(double dialValue, int r) const;
    void DrawScale(int status);
    void DrawValueText(const char* text, gdi::ColorRef colour);
    void DrawEprValue();
    void DrawCommand(gdi::ColorRef colour);
    void DrawLabel(Label label, gdi::Point point, gdi::ColorRef colour);
    void DrawPointerAndLimit();
    void DrawTrendFigure();
    void DrawTrendArc();
    void DrawLegend(const char* text, gdi::ColorRef textColour, gdi::ColorRef boxColour);

    gdi::Rect m_rect;
    int m_cx = 0;
    int m_cy = 0;
    EprGaugeData m_reading;
    gdi::Point m_valuePoint;
    Dial m_dial;
    int m_radius = 0;
    gdi::Point m_arcFrom; // scale angle 90
    gdi::Point m_arcTo;   // scale angle -45
    gdi::Point m_labelPoints[LabelCount];
    gdi::Point m_label14Point; // the A330 drawing's own copy
    gdi::Rect m_valueBox;
    gdi::Point m_legendPoint;
    gdi::Rect m_trendRect;
    gdi::Point m_tickOuter[kTickCount];
    gdi::Point m_tickInner[kTickCount];
    int m_trendInner = 0;
    int m_trendOuter = 0;
};
