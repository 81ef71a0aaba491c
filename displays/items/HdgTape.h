#pragma once
// The heading scale along the bottom of the PFD: a grey tape on which the
// heading scrolls under a fixed yellow reference line, labelled every 10
// degrees (large every 30), with the green track diamond, the cyan
// selected-heading triangle and the magenta ILS course bar; a selected
// heading or ILS course outside the 50 degrees shown appears as three digits
// at the end of the tape.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/Tape.h"

struct PfdOutputBlock;

// The ILS course bar on the heading tape: a vertical line with a cross-bar.
class PfdCrs : public BaseDisplayItem
{
public:
    PfdCrs();
    ~PfdCrs();

    void OnPlaced() override;
    void Draw(int x);

    int GetCrossBarY() const { return m_crossBarY; }
    int GetHalfWidth() const { return m_halfWidth; }

private:
    using BaseDisplayItem::Draw;
    gdi::Rect m_rect;
    int m_crossBarY = 0;
    int m_halfWidth = 0;
};

class HdgTape : public HeadingTapeItem
{
public:
    // ValueToX for a value left or right of the tape.
    static constexpr int kLeftOfTape = -1;
    static constexpr int kRightOfTape = -2;

    HdgTape();
    ~HdgTape() override;

    void OnPlaced() override;
    void DrawLabel(int x, int y, double value) override;

    void Update(const PfdOutputBlock& block);
    void Update(const PfdOutputBlock* block) override
    {
        if (block) {
            Update(*block);
        }
    }

    int ValueToX(double heading, double value) const;

    // Geometry of the last placement and texts of the last frame.
    gdi::Rect GetTapeRect() const { return m_tape; }
    const PfdCrs& GetCourseBar() const { return m_course; }
    int GetDiamondY() const { return m_diamondY; }
    const char* GetSelectedText() const { return m_selectedText; }
    const char* GetCourseText() const { return m_courseText; }

private:
    void DrawSelectedHeading();
    void DrawIlsCourse();

    gdi::Rect m_rect;
    int m_labelHeight99 = 0;
    int m_labelWidth36 = 0;
    double m_selectedHeading = 0.0;
    double m_ilsCourse = 0.0;
    double m_drift = 0.0;
    int m_trianglePen = 1;
    int m_triangleHalfWidth = 0;
    int m_triangleHeight = 0;
    int m_triangleInset = 0;
    int m_apexY = 0;
    double m_heading = 0.0;
    gdi::Rect m_leftMask;
    gdi::Rect m_rightMask;
    PfdCrs m_course;
    int m_diamondSize = 0;
    int m_diamondY = 0;
    int m_width888 = 0;
    int m_height888 = 0;
    char m_label[8] = {};
    char m_selectedText[8] = {};
    char m_courseText[8] = {};
};
