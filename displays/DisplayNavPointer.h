#pragma once
// The two bearing pointers of the navigation display: the single pointer of
// the first bearing source (VOR 1 or ADF 1: one line with an arrowhead and a
// tail chevron) and the double pointer of the second (VOR 2 or ADF 2: a
// double shaft with an arrowhead and a closed tail), turned with the
// heading-up display. A plain drawing class: its owner sets its sizes once
// and hands it the side's two bearing-source entries every frame.
//
// Set-up and frame entry in DisplayNavPointer.cpp, the single pointer in
// DisplayNavPointerSingle.cpp, the double pointer in
// DisplayNavPointerDouble.cpp.
#include "core/record/NdOutputBlock.h"
#include "platform/gdi/GdiTypes.h"

class BaseDisplay;

// Sizes in pixels, scaled by the owner.
struct NavPointerLayout
{
    int referenceX1 = 0; // kept, not used for drawing
    int referenceY1 = 0;
    int referenceX2 = 0;
    int referenceY2 = 0;
    int largeRadius = 0;
    int smallRadius = 0;
    int arrowheadDepth = 0;
    int shaftWidth = 0;
};

// One frame of both pointers.
struct NavPointerFrame
{
    BaseDisplay* surface = nullptr;
    NdPointerRecord first{};
    NdPointerRecord second{};
    int outerRadius = 0;
    int innerRadius = 0;
    double heading = 0.0; // degrees
    std::uint8_t largeSymbols = 0;
    std::uint8_t magenta = 0; // the side's true-reference flag
    int centreX = 0;
    int centreY = 0;
};

class DisplayNavPointer
{
public:
    static const char* const kSourceRevision;
    static const char* const kHeaderRevision;
    static const char* const kSingleRevision;
    static const char* const kDoubleRevision;

    DisplayNavPointer();
    ~DisplayNavPointer() = default;

    void SetLayout(const NavPointerLayout& layout);
    void Draw(const NavPointerFrame& frame);

private:
    void DrawSingle();
    void DrawDouble();
    // The point at distance rho along the direction deg (clockwise from up).
    gdi::Point Along(double rho, double deg) const;
    void Line(gdi::Point a, gdi::Point b, gdi::ColorRef colour) const;
    void LineAlong(double rho1, double rho2, double deg, gdi::ColorRef colour) const;
    gdi::ColorRef Colour(const NdPointerRecord& entry) const;
    // Direction of an entry's bearing on the heading-up display, degrees.
    double Direction(const NdPointerRecord& entry) const;

    NavPointerLayout m_layout;
    NdPointerRecord m_first{};
    NdPointerRecord m_second{};
    BaseDisplay* m_surface = nullptr;
    int m_outer = 0;
    int m_inner = 0;
    double m_heading = 0.0;
    std::uint8_t m_largeSymbols = 0;
    std::uint8_t m_magenta = 0;
    int m_centreX = 0;
    int m_centreY = 0;

    // From the set-up.
    int m_largeWidth = 0;
    int m_largeShaft = 0;
    int m_smallWidth = 0;
    int m_smallShaft = 0;
    int m_pen = 1;
    double m_largeAngle = 0.0; // degrees
    double m_smallAngle = 0.0;

    // Per frame.
    int m_middle = 0;
    int m_p1 = 0;
    int m_p2 = 0;
    int m_d = 0;
    int m_width = 0;
    int m_shaft = 0;
    double m_angle = 0.0;
    int m_arrowBase = 0;
    int m_shaftEnd = 0;
};
