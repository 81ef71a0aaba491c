#pragma once
// The rudder of the F/CTL page: an arc scale below a pivot with its stops and
// ticks, the rudder drawn from the pivot down to its deflection, the travel
// limits on both sides and the cyan trim index. Angles are degrees from
// straight down, positive to the left.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"
#include "platform/gdi/GdiTypes.h"

class FltCtlsRudder : public BaseDisplayItem
{
public:
    // Each value of Draw is a fraction of this many degrees.
    static constexpr double kFullDeflection = 45.0;
    static constexpr double kLimit = 55.0;

    FltCtlsRudder();
    ~FltCtlsRudder() = default;

    void OnPlaced() override;
    void Draw(gdi::ColorRef colour, double rudder, double limit, double trim);
    void DrawDegrees(gdi::ColorRef colour, double rudderDegrees, double limitDegrees);
    void DrawSweepTest();

    // The point at radius r from the pivot for the angle clamped to ±m.
    gdi::Point RudderPoint(double angleDeg, double r, double m) const;
    gdi::Point ScalePoint(double angleDeg) const { return RudderPoint(angleDeg, m_radius, 40.0); }
    gdi::Point GetPivot() const { return m_pivot; }
    double GetRadius() const { return m_radius; }
    double GetOuterRadius() const { return m_outerRadius; }
    double GetSweepAngle() const { return m_sweepAngle; }

private:
    void DrawRadialPair(double angleDeg, gdi::ColorRef colour);

    gdi::Rect m_box;
    gdi::Rect m_arcRect;
    gdi::Rect m_outerArcRect;
    gdi::Point m_arcStart;
    gdi::Point m_arcEnd;
    gdi::Point m_leftStopStart;
    gdi::Point m_leftStopEnd;
    gdi::Point m_rightStopStart;
    gdi::Point m_rightStopEnd;
    DisplayLine m_ticks[4];
    gdi::Rect m_markPlus;
    gdi::Rect m_markMinus;
    gdi::Point m_pivot;
    gdi::Rect m_pivotCircle;
    double m_radius = 0.0;
    double m_outerRadius = 0.0;
    gdi::Rect m_maskLeft;
    gdi::Rect m_maskRight;
    double m_sweepAngle = 0.0;
    DisplayLine m_trimLine;
};
