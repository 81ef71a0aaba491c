#pragma once
// The course pointer of the ROSE VOR and ROSE ILS pages with its lateral
// deviation scale and bar: two segments along the selected course through the
// rose centre with a cross-bar, two white dots on each side across the
// course, and the bar between the segments displaced across the course by
// the deviation (left of the pointer for a positive deviation). In ROSE VOR
// the symbol is cyan, scaled 5 degrees per dot, with a TO/FROM arrowhead on
// the bar; in ROSE ILS it is magenta, scaled 0.8 per dot, without arrowhead.
// Only the placement and the last frame's geometry are kept.
#include "cockpit/BaseDisplayItem.h"

#include <cstdint>

struct LateralDeviationInput
{
    double deviation = 0.0; // degrees of radial (VOR) or localiser deviation (ILS)
    double course = 0.0;    // selected course, degrees
    double heading = 0.0;   // degrees, the reference of the heading-up rose
    std::uint8_t isVor = 0;
    std::uint8_t deviationValid = 0;
    std::uint8_t toFlag = 0; // VOR only: set TO, clear FROM
    int roseRadius = 0;      // pixels
};

class LateralDeviation : public BaseDisplayItem
{
public:
    LateralDeviation();
    ~LateralDeviation() override;

    void OnPlaced() override;
    void Draw(const LateralDeviationInput& input);

    // Geometry of the placement and of the last draw.
    gdi::Point GetCentre() const { return {m_roseCentreX, m_roseCentreY}; }
    int GetPointerWidth() const { return m_pointerWidth; }
    int GetBarHalfLength() const { return m_barHalfLength; }
    int GetCrossBarHalfLength() const { return m_crossBarHalfLength; }
    int GetOuterDotDistance() const { return m_outerDot; }
    int GetInnerDotDistance() const { return m_innerDot; }
    gdi::Point GetHeadEnd() const { return m_headEnd; }
    gdi::Point GetTailEnd() const { return m_tailEnd; }
    // Degrees clockwise from straight up of the line from the tail end to the head end.
    double GetLineAngle() const { return m_lineAngle; }
    // The bar's centre of the last draw with a valid deviation.
    gdi::Point GetBarCentre() const { return m_barCentre; }

private:
    int m_roseCentreX = 0;
    int m_roseCentreY = 0;
    int m_pointerWidth = 0;
    int m_barHalfLength = 0;
    int m_crossBarHalfLength = 0;

    std::uint8_t m_isVor = 0;
    std::uint8_t m_toFlag = 0;
    int m_halfRadius = 0;
    int m_outerDot = 0;
    int m_innerDot = 0;
    gdi::Point m_headEnd;
    gdi::Point m_tailEnd;
    double m_lineAngle = 0.0;
    gdi::Point m_barCentre;
};
