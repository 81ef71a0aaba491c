#pragma once
// The vertical position scale of an aileron or elevator on the F/CTL page,
// with one or two triangular pointers whose tips touch the scale: +1 at the
// top, −1 at the bottom, 0 at the neutral tick in the middle.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"
#include "platform/gdi/GdiTypes.h"

class SdSurfaceLine : public BaseDisplayItem
{
public:
    SdSurfaceLine();
    ~SdSurfaceLine() = default;

    // The side of the ticks and end caps; the marked draws put the pointer
    // on the other side.
    void SetLeftSide() { m_leftSide = true; }
    void SetRightSide() { m_leftSide = false; }
    void SetLimitMark(double f);
    void OnPlaced() override;

    // The plain white scale and a pointer on the ticks' side.
    void Draw(float v);
    void DrawPair(float left, float right);
    // The scale with ticks and caps, white when valid, else amber; then
    // amber "XX" for status 1, else the pointer.
    void DrawWithMarks(float v, float unused1, float unused2, int status, bool valid);
    void DrawStatus(float v, float unused1, float unused2, int status, bool valid);

    // The y of a surface position: centreY − trunc(halfHeight × v).
    int PositionY(double v) const;
    int GetScaleX() const { return m_scaleLine.x1; }
    int GetCentreLineY() const { return m_centreY; }
    bool IsLeftSide() const { return m_leftSide; }

private:
    void DrawPlainScale(gdi::ColorRef colour);
    void DrawMarkedScale(gdi::ColorRef colour);
    void DrawPointer(float v, int baseX);
    void DrawOppositeSide(float v, int status);

    DisplayLine m_scaleLine;
    DisplayLine m_neutralTick;
    DisplayLine m_limitTick;
    int m_tickEndX = 0;
    gdi::Rect m_topBox;
    gdi::Rect m_bottomBox;
    int m_leftBaseX = 0;
    int m_leftTipX = 0;
    int m_rightTipX = 0;
    int m_rightBaseX = 0;
    int m_pointerHalf = 0;
    int m_halfHeight = 0;
    int m_centreY = 0;
    bool m_leftSide = true;
    gdi::Rect m_capTopLeft;
    gdi::Rect m_capBottomLeft;
    gdi::Rect m_capTopRight;
    gdi::Rect m_capBottomRight;
    bool m_limitShown = false;
    float m_limit = 0.0f;
};
