#pragma once
// The half-circle gauge of the SD pages: an arc over the top that turns amber
// when the value is not normal, an optional red band, up to three scale
// marks, a needle or a short bar pointer and a digital value over a filled
// box at the centre. Mark, band and arc-end angles are scale angles (degrees
// from straight down, counter-clockwise); the pointer goes through a Dial
// fed with half the value, so the value range spreads over 180 degrees.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/Dial.h"
#include "cockpit/DisplayLine.h"

#include <cstdint>

struct SemiCircleParams
{
    double max = 100.0;
    double min = 0.0;
    double spare = 0.0;
    double startAngle = 270.0; // pointer angle of the value 0
    double mark1Angle = 0.0;
    std::uint8_t mark1On = 0;
    int mark1Colour = 0;
    double mark2Angle = 0.0;
    std::uint8_t mark2On = 0;
    int mark2Colour = 0;
    double mark3Angle = 0.0;
    std::uint8_t mark3On = 0;
    int mark3Colour = 0;
    double redFrom = 0.0;
    double redTo = 0.0;
    std::uint8_t valueBoxed = 0;
    std::uint8_t valueCentred = 0;
    std::uint8_t valueTenths = 0;
    std::uint8_t barPointer = 0;
};

class SemiCircle : public BaseDisplayItem
{
public:
    static constexpr int kMarkCount = 3;

    SemiCircle();
    ~SemiCircle();

    // Before the placement; the placement recomputes everything from it.
    void SetParameters(const SemiCircleParams& params);
    void OnPlaced() override;
    void HideValue() { m_hideValue = 1; }

    void Draw(float value, int status);
    void DrawClamped(float value, int status, double lo, double hi, int boxFill);
    void DrawClampedBlack(float value, int status, double lo, double hi);
    void DrawClampedPointer(float value, int status, double lo, double hi, int pointerColour);
    using BaseDisplayItem::Draw;

    const Dial& GetDial() const { return m_dial; }
    int GetRadius() const { return m_radius; }
    gdi::Point GetArcRight() const { return m_arcRight; }
    gdi::Point GetArcLeft() const { return m_arcLeft; }
    bool HasRedBand() const { return m_redBandOn != 0; }
    gdi::Point GetRedA() const { return m_redA; }
    gdi::Point GetRedB() const { return m_redB; }
    const DisplayLine& GetMark(int i) const { return m_marks[i]; }
    const gdi::Rect& GetValueBox() const { return m_valueBox; }
    gdi::Point GetValuePos() const { return m_valuePos; }
    std::uint16_t GetValueFlags() const { return m_valueFlags; }

private:
    gdi::Point RimPoint(double angleDeg, int radius) const;
    void ComputeBandAndMarks();
    // The drawing of every draw operation; a pointer colour of -1 draws the
    // needle as a dial mark, another one as a radial in that colour.
    void DrawGauge(gdi::ColorRef boxFill, bool whiteArc, long long pointerColour);

    std::uint8_t m_hideValue = 0;
    float m_value = 0.0f;
    int m_status = 0;
    SemiCircleParams m_params;
    Dial m_dial;
    int m_dialCentreX = 0;
    int m_dialCentreY = 0;
    gdi::Rect m_rect;
    int m_radius = 0;
    gdi::Point m_arcRight;
    gdi::Point m_arcLeft;
    gdi::Point m_redA;
    gdi::Point m_redB;
    DisplayLine m_marks[kMarkCount]; // outer point, inner point
    gdi::Rect m_valueBox;
    std::uint8_t m_redBandOn = 0;
    std::uint16_t m_valueFlags = 0;
    gdi::Point m_valuePos;
};
