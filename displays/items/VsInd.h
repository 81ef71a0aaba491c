#pragma once
// The A330 vertical speed scale at the right edge of the PFD: a grey band
// with dots at 0, 1000, 2000, 2500 and 3000 ft/min each way, a green pointer
// turning about a pivot to its right, the value in hundreds of ft/min, and
// the red "V/S" flag when the vertical speed is not valid.
#include "cockpit/DisplayItemRegistry.h"

struct PfdOutputBlock;

class VsInd : public VerticalSpeedScaleItem
{
public:
    VsInd();
    ~VsInd();

    void OnPlaced() override;
    void Update(const PfdOutputBlock* block) override;

    // The pointer's left and right ends for a value held within +-3000 ft/min.
    void PointerFor(double value, gdi::Point& left, gdi::Point& right) const;
    // The digits of the last update and where they went.
    enum DigitsPlace
    {
        NoDigits,
        AboveScale,
        BelowScale,
        InScale
    };
    const char* GetDigits() const { return m_digits; }
    DigitsPlace GetDigitsPlace() const { return m_place; }

private:
    double m_pivot = 0.0;
    double m_halfHeight = 0.0;
    double m_width = 0.0;
    int m_cy = 0;
    char m_label[6] = "V/S";
    gdi::Rect m_dots[9];
    gdi::Point m_above, m_below;
    int m_inScaleX = 0;
    int m_digitHeight = 0;
    gdi::Rect m_topBand, m_bottomBand;
    double m_verticalSpeed = 0.0;
    double m_held = 0.0;
    bool m_valid = false;
    char m_digits[6] = {};
    DigitsPlace m_place = NoDigits;
};
