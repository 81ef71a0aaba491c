#pragma once
// The needle dial of the SD pages: a circular arc of one of four fixed
// geometries with up to ten scale ticks (optionally joined in pairs), an
// optional arrowhead on the needle, and a second drawing in which the arc
// runs only from the scale start to the needle. Angles are scale angles:
// degrees from straight down, counter-clockwise on the screen.
//
// The owner places the dial, then chooses its type, adds the ticks and the
// marker; a new placement discards ticks and marker.
#include "cockpit/BaseDisplayItem.h"

#include <cstdint>

struct DialTick
{
    int x1 = -1; // on the arc
    int y1 = -1;
    int x2 = -1; // inner or outer end
    int y2 = -1;
    int colour = 0;
    int link = -1; // index of the tick whose inner end this one's joins, or -1
};

struct DialReading
{
    double value = 0.0;
    int arcColour = 0;
    int needleColour = 0;
};

class DisplayDial : public BaseDisplayItem
{
public:
    static constexpr int kMaxTicks = 10;

    DisplayDial();
    ~DisplayDial();

    void OnPlaced() override;

    // Types 1 (zone temperature), 3 (cabin altitude and delta P), 4 (cabin
    // vertical speed) and 5 (outflow valve); another code keeps the angles.
    void SetDialType(int type, double min, double max);
    void AddTick(double value, bool inward, double lengthPercent, int colour);
    void AddLinkedTick(double value, bool inward, double lengthPercent, int colour, int link);
    void SetMarker(double insetPercent);
    void UseThickArc() { m_arcWidth = m_thickLineWidth; }
    void UseThickTicks() { m_tickWidth = m_thickLineWidth; }

    void Draw(const DialReading& reading);
    void DrawToValue(const DialReading& reading);
    void DrawArcWhite();
    using BaseDisplayItem::Draw;

    void GetCentre(gdi::Point& centre) const { centre = {m_dialCentreX, m_dialCentreY}; }
    int GetRadius() const { return m_radius; }
    // The needle angle of a value, and of the last drawn one with its tip.
    double NeedleAngleOf(double value) const;
    double GetNeedleAngle() const { return m_needleAngle; }
    gdi::Point GetNeedleTip() const { return m_needleTip; }
    gdi::Point GetArcStart() const { return m_arcStart; }
    gdi::Point GetArcEnd() const { return m_arcEnd; }
    int GetTickCount() const { return m_tickCount; }
    const DialTick& GetTick(int i) const { return m_ticks[i]; }
    int GetArcWidth() const { return m_arcWidth; }
    int GetTickWidth() const { return m_tickWidth; }
    bool HasMarker() const { return m_markerOn != 0; }
    int GetMarkerRadius() const { return m_markerRadius; }

private:
    gdi::Point PointAt(double angleDeg, int radius) const;
    void ComputeNeedle(double value);
    void DrawNeedle(gdi::ColorRef colour);
    void DrawTicks();

    int m_dialCentreX = 0;
    int m_dialCentreY = 0;
    int m_radius = 0;
    gdi::Rect m_rect;
    double m_sweep = 0.0;
    double m_range = 0.0;
    gdi::Point m_needleTip;
    double m_zeroAngle = 0.0;
    std::uint8_t m_markerOn = 0;
    int m_markerRadius = 0;
    double m_needleAngle = 0.0;
    gdi::Point m_arcStart;
    double m_min = 0.0;
    gdi::Point m_arcEnd;
    double m_max = 0.0;
    DialTick m_ticks[kMaxTicks];
    int m_tickCount = 0;
    int m_tickWidth = 1;
    int m_arcWidth = 1;
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
};
