#pragma once
// The moving part of the PFD attitude display: a sphere seen from the front,
// sky above and ground below a horizon that shifts with pitch and turns with
// roll, with the horizon's heading scale and selected-heading mark, the pitch
// ladder, the pitch-limit marks, the radio-height ground line or ground cap,
// the red pitch chevrons, the roll pointer with the sideslip index and the
// radio height. Drawn straight on the device context it is given, with its
// own pens, brushes and fonts, all made at construction.
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"

#include <cstdint>

namespace gdi {
class DeviceContext;
}

struct ADIBallSetup
{
    int diameter = 0;
    int centreX = 0;
    int centreY = 0;
    int option = 0;
    int designMargin = 0;
    int itemWidth = 0;
    int halfItemWidth = 0;
    int upperLimitHalfLength = 0;
    int lowerLimitHalfLength = 0;
    int spare = 0;
    int rollPointerSize = 0;
    int smallFontHeight = 0; // tenths of a point
    int largeFontHeight = 0; // tenths of a point
    int chevronOuterHalfWidth = 0;
    int chevronInnerHalfWidth = 0;
};

struct ADIBallInputs
{
    double latitude = 0.0; // twice the pitch, degrees
    double rollDeg = 0.0;
    double headingDeg = 0.0;
    gdi::DeviceContext* dc = nullptr;
    double radioHeightM = 0.0;
    double sideslipRad = 0.0;
    double selectedHeadingDeg = 0.0;
    double airspeedMps = 0.0;
    std::uint8_t radioHeightValid = 0;
    std::uint8_t radioHeightInRange = 0;
    std::uint8_t attitudeValid = 0;
    std::uint8_t selectedHeadingWanted = 0;
    std::uint8_t groundLineInhibit = 0;
};

class ADIBall
{
public:
    static constexpr gdi::ColorRef kSky = 0xC97636;
    static constexpr gdi::ColorRef kGround = 0x083F82;

    explicit ADIBall(const ADIBallSetup* setup);
    ~ADIBall();
    ADIBall(const ADIBall&) = delete;
    ADIBall& operator=(const ADIBall&) = delete;

    void SetPitchLimits(double upperDeg, double lowerDeg);
    void SetAndDraw(const ADIBallInputs* inputs);
    int GetHorizonY() const { return m_horizonY; }
    int GetTenDegreeY() const { return m_tenDegreeY; }
    int GetLadderTop() const { return m_ladderTop; }
    double GetGroundLineLatitude() const { return m_groundLatitude; }
    double GetChevronLatitude(int i) const { return m_chevron[i]; }
    gdi::Point PointAt(double latitude, double along) const;

private:
    static constexpr int kRotations = 360;
    static constexpr int kArcPoints = 48;

    void DrawLineAt(double latitude, double halfLength);
    void FillSegment(double latitude, bool below, gdi::Brush& brush);
    void DrawLadder();
    void DrawLimitMarks();
    void DrawUpperChevrons();
    void DrawChevronSet(double axisOuter, double axisInner, double line);
    void DrawRollPointer();
    void DrawRadioHeight();
    void Stroke(gdi::Pen& pen, gdi::Point a, gdi::Point b);

    int m_diameter = 0;
    int m_cx = 0;
    int m_cy = 0;
    double m_radius = 0.0;
    int m_itemWidth = 0;
    int m_longMark = 0, m_mediumMark = 0, m_shortMark = 0;
    int m_headingSpacing = 0;
    int m_upperLimitLength = 0;
    int m_lowerLimitLength = 0;
    int m_rollPointerSize = 0;
    int m_smallFont = 0;
    int m_largeFont = 0;
    int m_chevronOuter = 0;
    int m_chevronInner = 0;
    double m_upperLimit = 60.0;
    double m_lowerLimit = -20.0;
    double m_chevron[3] = {85.0, 75.0, 65.0};
    bool m_chevronLatch = false;

    ADIBallInputs m_in;
    double m_cosRoll = 1.0, m_sinRoll = 0.0;
    double m_g = 0.0;
    double m_groundLatitude = 0.0;
    double m_previousGround = 0.0;
    bool m_firstPaint = true;
    bool m_radioHeightFailed = false;
    int m_ladderTop = 0;
    int m_horizonY = 0;
    int m_tenDegreeY = 0;
    gdi::DeviceContext* m_dc = nullptr;

    gdi::Pen m_white, m_black, m_cyan, m_brown, m_green, m_yellow, m_red;
    gdi::Brush m_skyBrush, m_groundBrush;
    // The two rotated Arial fonts at every whole degree, so that following the
    // roll never makes a font during a paint.
    gdi::Font m_smallFonts[kRotations];
    gdi::Font m_largeFonts[kRotations];
    double m_fontRoll = 0.0;
    bool m_fontsMade = false;
    gdi::Point m_arc[kArcPoints + 1];
    char m_text[12] = {};
};
