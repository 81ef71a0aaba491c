/*
 * Draws a short stored text through the item's surface, centred on a pixel anchor that OnPlaced
 * works out, so placing has to come before drawing. The text and font size stay in the object
 * between calls, and without a surface nothing is drawn.
 */
#include "cockpit/TextBox.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-027 TextBox.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-COCKPIT-027 TextBox.h $Revision: 1.1 $";

} // namespace

TextBox::TextBox() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

TextBox::~TextBox() = default;

void TextBox::OnPlaced()
{
    ToPixel(0.0, 0.0, m_anchor);
    const int w = m_surface ? m_surface->GetTextWidth(160, "C") : 0;
    const int h = m_surface ? m_surface->GetTextHeight(160, "C") : 0;
    // The sign takes the upper left quarter of a "C" cell that ends at the anchor's column: with w
    // 9, h 15 and the anchor at (100, 50) it is {91, 50, 95, 57}, halves rounded down.
    m_degree = {m_anchor.x - w, m_anchor.y, m_anchor.x - w + w / 2, m_anchor.y + h / 2};
}

void TextBox::SetText(const char* text, int fontSize)
{
    BoundedCopy(m_text, text ? text : "", kTextSize);
    m_font = fontSize;
}

void TextBox::Draw(gdi::ColorRef colour)
{
    if (m_surface) {
        m_surface->DrawTextCentred(m_anchor, m_text, DisplayColour::Black, colour, m_font);
    }
}

void TextBox::DrawText(const char* text, gdi::ColorRef colour)
{
    BoundedCopy(m_text, text ? text : "", kTextSize);
    Draw(colour);
}

void TextBox::DrawBoxed(const char* text, gdi::ColorRef textColour, unsigned boxWidth,
                        gdi::ColorRef boxColour)
{
    // Stored before the surface check, so GetText gives the new text even when nothing can be
    // drawn.
    BoundedCopy(m_text, text ? text : "", kTextSize);
    if (!m_surface) {
        return;
    }
    m_surface->DrawTextCentred({m_anchor.x + 6, m_anchor.y + 2}, m_text, DisplayColour::Black, textColour,
                               m_font);
    // The box follows the item's rectangle, not the extent of the text.
    m_surface->DrawRect(GetRect(), boxWidth, boxColour);
}

void TextBox::DrawDegreeC(gdi::ColorRef colour)
{
    if (!m_surface) {
        return;
    }
    m_surface->DrawEllipse(m_degree, 1, colour);
    m_surface->DrawTextCentred(m_anchor, "C", DisplayColour::Black, colour, m_font);
}
