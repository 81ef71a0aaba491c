#pragma once
// A straight connecting line of the system-display diagrams (fluid, air or
// electrical), horizontal or vertical once set up, drawn with the normal or
// the wide pen and optionally ending in an open arrow head.
#include "cockpit/BaseDisplayItem.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

class BaseDisplay;

// End points in pixels.
struct LineGeometry
{
    double scale = 0.0;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool vertical = false;
    BaseDisplay* surface = nullptr;
};

// End points in pixels, both moved by (dx, dy).
struct LineGeometryOffset
{
    double scale = 0.0;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int dx = 0;
    int dy = 0;
    bool vertical = false;
    BaseDisplay* surface = nullptr;
};

// End points in percent of the 800-unit design square from a pixel origin.
struct LineGeometryPercent
{
    bool vertical = false;
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    double scale = 0.0;
    int originX = 0;
    int originY = 0;
    BaseDisplay* surface = nullptr;
};

class SystemLine : public BaseDisplayItem
{
public:
    SystemLine();
    ~SystemLine() = default;

    // The set-ups straighten the line: a vertical one ends at x1, a
    // horizontal one at y1.
    void SetGeometry(const LineGeometry& geometry);
    void SetGeometryOffset(const LineGeometryOffset& geometry);
    void SetGeometryPercent(const LineGeometryPercent& geometry);
    // The ends exactly as given; pens and arrow size stay.
    void SetEnds(int x1, int y1, int x2, int y2);
    void GetEnds(int& x1, int& y1, int& x2, int& y2) const;

    void Draw(gdi::ColorRef colour);
    void DrawIf(gdi::ColorRef colour, bool show);
    // Drawn when every bit of the mask is set (always for mask 0).
    void DrawIfBits(gdi::ColorRef colour, std::uint16_t bits, std::uint16_t mask);
    void DrawIfWide(gdi::ColorRef colour, bool show, bool wide);
    void DrawStatus(int status);
    // 0 green, 1 black, 2 amber, 3 red, any other magenta.
    static gdi::ColorRef StatusColour(int status);

    // Up and down on a vertical line, left and right on a horizontal one; on
    // a line of the other orientation nothing is drawn.
    void DrawArrow(gdi::ColorRef colour);
    void DrawArrowDown(gdi::ColorRef colour);
    void DrawArrowLeft(gdi::ColorRef colour);
    void DrawArrowRight(gdi::ColorRef colour);

    bool IsVertical() const { return m_vertical; }
    int GetArrowLength() const { return m_arrowLength; }
    int GetArrowHalfWidth() const { return m_arrowHalfWidth; }

private:
    void Straighten(BaseDisplay* surface, double scale);
    void DrawWithPen(gdi::ColorRef colour, int pen);

    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
    bool m_vertical = false;
    int m_arrowLength = 0;
    int m_arrowHalfWidth = 0;
};
