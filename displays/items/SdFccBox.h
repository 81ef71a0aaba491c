#pragma once
// A flight-control computer box of the F/CTL page: a frame open on its left
// and top left, the computer's digit at its top right and, on the first box
// of a kind, the computer's name at its top left.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"
#include "cockpit/TextRecord.h"
#include "platform/gdi/GdiTypes.h"

class SdFccBox : public BaseDisplayItem
{
public:
    SdFccBox();
    ~SdFccBox() = default;

    void OnPlaced() override;
    void Draw() override { DrawFrameRed(); }
    // Frame white and digit green when valid, both amber otherwise.
    void DrawNumber(char digit, bool valid);
    // The same and the name in white.
    void DrawLabelled(const char* name, char digit, bool valid);

    DisplayLine GetLine(int i) const { return m_lines[i]; }
    gdi::Point GetNumberPoint() const { return {m_numberRecord.x, m_numberRecord.y}; }
    gdi::Point GetNamePoint() const { return {m_nameRecord.x, m_nameRecord.y}; }

private:
    gdi::Rect m_box;
    DisplayLine m_lines[3]; // bottom, right, top
    TextRecord m_numberRecord;
    TextRecord m_nameRecord;
};
