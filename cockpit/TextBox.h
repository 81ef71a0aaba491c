#pragma once
// One short text drawn centred on the item's anchor point, optionally boxed
// or with a degree sign before a "C".
#include "cockpit/BaseDisplayItem.h"

class TextBox : public BaseDisplayItem
{
public:
    static constexpr int kTextSize = 50;

    TextBox();
    ~TextBox();

    void OnPlaced() override;

    void SetText(const char* text, int fontSize);
    void SetFont(int fontSize) { m_font = fontSize; }
    void SetFontSize(int fontSize) { m_font = fontSize; }
    void Draw(gdi::ColorRef colour);
    void DrawText(const char* text, gdi::ColorRef colour);
    void DrawBoxed(const char* text, gdi::ColorRef textColour, unsigned boxWidth, gdi::ColorRef boxColour);
    void DrawDegreeC(gdi::ColorRef colour);

    const char* GetText() const { return m_text; }
    gdi::Point GetAnchor() const { return m_anchor; }
    gdi::Rect GetDegreeRect() const { return m_degree; }

private:
    using BaseDisplayItem::Draw;

    char m_text[kTextSize] = " ";
    int m_font = 160;
    gdi::Point m_anchor;
    gdi::Rect m_degree;
};
