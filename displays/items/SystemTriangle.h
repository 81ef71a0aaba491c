#pragma once
// A triangle symbol of the system-display pages, outlined or filled, its
// apex up, down, left or right, with up to two short labels stacked below it
// or above it.
#include "cockpit/BaseDisplayItem.h"
#include "platform/gdi/GdiTypes.h"

class SystemTriangle : public BaseDisplayItem
{
public:
    static constexpr int kLabelSize = 10;
    // Shape codes: even outlined, odd filled; apex up, down, left, right.
    static constexpr int kOutlineUp = 0;
    static constexpr int kFilledUp = 1;
    static constexpr int kOutlineDown = 2;
    static constexpr int kFilledDown = 3;
    static constexpr int kOutlineLeft = 4;
    static constexpr int kFilledLeft = 5;
    static constexpr int kOutlineRight = 6;
    static constexpr int kFilledRight = 7;

    SystemTriangle();
    ~SystemTriangle() = default;

    void SetDirection(int code) { m_direction = code; }
    int GetDirection() const { return m_direction; }
    void SetLabel(const char* text);
    void SetLabels(const char* text1, const char* text2);
    void SetLabelAbove(const char* text, bool above);
    void SetLabelsAbove(const char* text1, const char* text2, bool above);

    // The shape in the colour and the labels in white; a code outside 0 to 7
    // draws nothing, labels included.
    void Draw(gdi::ColorRef colour);
    void DrawLabelled(gdi::ColorRef colour, gdi::ColorRef labelColour);
    void UseWidePen() { m_lineWidth = m_thickLineWidth; }

    const char* GetLabel1() const { return m_label1; }
    const char* GetLabel2() const { return m_label2; }
    int GetLabelStep() const { return m_labelStep; }

private:
    void TakeLabels(const char* text1, const char* text2, bool second, bool above);
    bool DrawShape(gdi::ColorRef colour);
    void DrawLabels();

    int m_direction = 0;
    gdi::ColorRef m_labelColour = 0xFFFFFF;
    int m_labelStep = 0;
    bool m_label1Shown = false;
    bool m_labelsAbove = false;
    bool m_label2Shown = false;
    char m_label1[kLabelSize] = " ";
    char m_label2[kLabelSize] = " ";
};
