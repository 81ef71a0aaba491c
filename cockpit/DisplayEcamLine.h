#pragma once
// One ECAM text line of up to 24 characters in the fixed-pitch size-200 font:
// a label, a run of dots and a value pushed to the right edge when the text
// holds "...", otherwise the text as it stands; optionally indented by one
// character cell, its first word underlined or the rest of the line boxed,
// in the colours of its type. The line is as high as its font, whatever
// height it was placed with.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/EcamLineRecord.h"
#include "cockpit/TextRecord.h"
#include "platform/gdi/GdiTypes.h"

class DisplayEcamLine : public BaseDisplayItem
{
public:
    static constexpr int kMaxLength = 24;
    static constexpr int kMaxDots = 50;

    DisplayEcamLine();
    ~DisplayEcamLine() = default;

    void SetBackground(gdi::ColorRef colour);
    // Clamped to 1 .. 24; takes effect at the next placement.
    void SetLength(int n);
    void OnPlaced() override;

    // Nothing before the first placement. The value and its dots are drawn in
    // valueColour.
    void Draw(const EcamLineRecord& line, gdi::ColorRef valueColour);
    // Draw with the value in cyan.
    void DrawLine(const EcamLineRecord& line);

    int GetLength() const { return m_length; }
    int GetPitch() const { return m_pitch; }
    int GetTextHeight() const { return m_textHeight; }
    int GetRightLimit() const { return m_rightLimit; }
    gdi::Point GetCell(int i) const { return m_cells[i]; }
    const gdi::Rect& GetLineRect() const { return m_lineRect; }

private:
    void DrawPiece(int x, int y, const char* text, gdi::ColorRef colour);

    bool m_placed = false;
    bool m_background = false;
    gdi::ColorRef m_backgroundColour = 0;
    int m_length = kMaxLength;
    int m_rightLimit = 0;
    int m_pitch = 0;
    int m_widthW = 0;
    int m_textHeight = 0;
    int m_underlineOffset = 0;
    gdi::Point m_cells[kMaxLength];
    gdi::Rect m_lineRect; // the item rectangle, its bottom set by the font
    TextRecord m_text;
};
