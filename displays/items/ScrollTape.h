#pragma once
// The scale of the altitude window's 20-ft drum: where the rows of the last
// two digits lie for an altitude, and their values. The rows are computed,
// not drawn: the altitude tape's tens strip shows those digits.
#include "cockpit/DisplayItemRegistry.h"

class ScrollTape final : public ScrollTapeItem
{
public:
    static constexpr int kMaxRows = 16;
    static constexpr int kRowTextSize = 10; // at most 9 characters

    struct Row
    {
        int x = 0;
        int y = 0; // where the row's text is anchored
        char text[kRowTextSize] = {};
    };

    ScrollTape();
    ~ScrollTape();

    void Setup(const ScrollTapeSetup& setup) override;
    void Draw(double value) override;

    double GetFirstRowOffset() const { return m_firstRowOffset; }
    double GetValuePerPixel() const { return m_valuePerPixel; }
    int GetRowCount() const { return m_rowCount; }
    int GetRowPitch() const { return m_rowPitch; }
    double GetFraction() const { return m_fraction; }
    const Row& GetRow(int i) const { return m_rows[i]; }

private:
    double m_span = 0.0;
    double m_step = 0.0;
    double m_firstRowOffset = 0.0;
    double m_valuePerPixel = 0.0;
    int m_rowCount = 0;
    int m_rowPitch = 0;
    gdi::Point m_rightCentre;
    int m_width = 0;
    bool m_measured = false;
    int m_textHeight = 0;
    int m_halfTextHeight = 0;
    int m_rowZeroY = 0;
    double m_fraction = 0.0;
    Row m_rows[kMaxRows];
};
