#pragma once
// The title of a system-display page: one or two short texts in the large
// size-266 font at the item's top-left corner, normally underlined. The ND
// unit uses two for its "MODE CHANGE" and "MAP PARTIALLY DISPLAYED" lines.
#include "cockpit/BaseDisplayItem.h"
#include "platform/gdi/GdiTypes.h"

class SdTitle : public BaseDisplayItem
{
public:
    SdTitle();
    ~SdTitle() = default;

    void SetColour(gdi::ColorRef colour) { m_colour = colour; }
    gdi::ColorRef GetColour() const { return m_colour; }
    void OnPlaced() override;

    // Texts of fewer than two characters are not drawn.
    void DrawTitle(const char* text, bool underlined);
    void DrawTitleLines(const char* first, const char* second);

    gdi::Point GetFirstLinePoint() const { return m_first; }
    gdi::Point GetSecondLinePoint() const { return m_second; }
    int GetLetterHeight() const { return m_letterHeight; }

private:
    gdi::ColorRef m_colour;
    int m_letterHeight = 0;
    gdi::Point m_first;
    gdi::Point m_second;
};
