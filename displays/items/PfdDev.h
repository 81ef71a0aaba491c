#pragma once
// One deviation scale of the PFD: four white dots in a row or column with a
// yellow centre mark, and a magenta pointer (diamond, circle or rectangle)
// that moves along it with a deviation value.
#include "cockpit/DisplayItemRegistry.h"

class PfdDev : public DeviationScaleItem
{
public:
    PfdDev();
    ~PfdDev();

    void OnPlaced() override;

    void SetRange(double minimum, double maximum, int dots) override;
    void SetNoDotsCircle() override { m_noDots = true; }
    void SetRectanglePointer() override { m_rectanglePointer = true; }
    void DrawScale();
    void DrawPointer(double value);
    void DrawWithStatus(float value, int status, bool hideScale) override;
    void DrawScaleAndPointerIf(double value, bool showPointer) override;
    void DrawScaleAndPointer(double value) override;

    // Geometry of the last placement.
    int GetPointerPosition(double value) const;
    gdi::Rect GetDot(int i) const { return m_dots[i]; }

private:
    bool IsVertical() const { return m_options[1] != 0; }

    double m_minimum = -2.0;
    double m_maximum = 2.0;
    double m_range = 4.0;
    bool m_noDots = false;
    bool m_rectanglePointer = false;
    int m_r = 0;
    gdi::Rect m_dots[4];
    int m_markX1 = 0, m_markY1 = 0, m_markX2 = 0, m_markY2 = 0;
    double m_pixelsPerUnit = 0.0;
    int m_fixed = 0;
    int m_zero = 0;
};
