#pragma once
// The attitude area in the middle of the PFD: the attitude sphere, and what
// stays fixed to the aircraft around it: side masks, roll scale with its bank
// marks, the fixed roll index, the aircraft symbol, the flight director (bars,
// flight path director, yaw bar or sidestick indicator, by the display mode),
// the flight path vector and the "ATT", "CHECK ATT" and "FD" flags.
#include "cockpit/DisplayItemRegistry.h"
#include "displays/items/ADIBall.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Pen.h"

struct PfdOutputBlock;

class Adi : public AttitudeItem
{
public:
    Adi();
    ~Adi();

    void OnPlaced() override;
    void Update(const PfdOutputBlock* block) override;

    const ADIBall* GetBall() const { return m_ball; }
    gdi::Point GetFpvCentre() const { return m_fpvCentre; }
    // x of the vertical FD bar or yaw bar for a roll command.
    int RollBarX(double rollCommand) const;

private:
    struct RollMark
    {
        gdi::Point innerPlus, outerPlus, innerMinus, outerMinus;
    };

    void DrawFrame();
    void DrawAircraftSymbol();
    void DrawFlightDirector();
    void DrawSidestick();
    void DrawFlightPathDirector();
    void DrawFlightPathVector();
    void DrawFdFlag();
    void Line(gdi::Point a, gdi::Point b, unsigned width, gdi::ColorRef colour);
    gdi::Point RollPoint(int radius, double angleDeg) const;

    ADIBall* m_ball = nullptr;
    gdi::Pen m_yellowPen, m_blackPen, m_greenPen;
    gdi::Brush m_blackBrush;

    int m_cx = 0, m_cy = 0, m_w = 0;
    gdi::Rect m_leftMask, m_rightMask;
    double m_pitchScale = 0.0, m_rollScale = 0.0, m_driftScale = 0.0;
    int m_barLeftX = 0, m_barTopY = 0, m_barLength = 0;
    gdi::Rect m_wingBar[2], m_wingLeg[2], m_centreSquare;
    gdi::Point m_wingOutline[2][7];
    int m_symbolTop = 0;
    gdi::Rect m_box;
    int m_bracket = 0;
    gdi::Point m_fdFlag, m_checkAttFlag;
    int m_fpvRadius = 0, m_fpvWing = 0, m_fpvTail = 0;
    int m_zoneUpper = 0, m_zoneLower = 0, m_zoneHalfWidth = 0;
    int m_yawHalf = 0, m_yawTop = 0, m_yawHeight = 0;
    RollMark m_marks[10]; // +-10, +-20, +-31, +-45, +-67
    gdi::Point m_arcLeft[7], m_arcRight[7];

    // Inputs of the paint.
    double m_pitch = 0.0;
    int m_pitchStatus = 0;
    double m_roll = 0.0;
    bool m_attitudeValid = false;
    double m_fdPitch = 0.0, m_fdRoll = 0.0;
    int m_mode = 0;
    unsigned m_stickPitch = 0, m_stickRoll = 0;
    double m_fpa = 0.0, m_drift = 0.0;
    gdi::Point m_fpvCentre;
};
