/*
 * Draws one or two title lines at points fixed when the item is placed. OnPlaced works out both
 * points from the surface's letter height, and the drawing calls only read them, so placement must
 * come first.
 */
#include "cockpit/SdTitle.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

#include <cstring>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-023 SdTitle.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-023 SdTitle.h $Revision: 1.1 $";
constexpr int kTitleSize = 266;

bool IsShown(const char* text)
{
    // Texts of fewer than two characters count as no title. The order of the tests keeps text[1]
    // from being read past the end of an empty string.
    return text != nullptr && text[0] != '\0' && text[1] != '\0';
}

} // namespace

SdTitle::SdTitle() : BaseDisplayItem(kSourceRevision, kHeaderRevision), m_colour(DisplayColour::White) {}

void SdTitle::OnPlaced()
{
    BaseDisplay* surface = GetSurface();
    m_letterHeight = surface != nullptr ? surface->GetLetterHeight(kTitleSize) : 0;
    ToPixel(0.0, 0.0, m_first);
    m_second.x = m_first.x;
    // One letter height plus a gap of 10/11 of it: 22 gives 22 + 20 = 42. Multiplying first
    // matters, as 10 / 11 alone is 0 in integers.
    m_second.y = m_first.y + m_letterHeight + m_letterHeight * 10 / 11;
}

void SdTitle::DrawTitle(const char* text, bool underlined)
{
    BaseDisplay* surface = GetSurface();
    if (surface == nullptr || !IsShown(text)) {
        return;
    }
    if (underlined) {
        surface->DrawTextUnderlined(m_first.x, m_first.y, text, DisplayColour::Black, m_colour, kTitleSize);
    } else {
        surface->DrawTextAt(m_first.x, m_first.y, text, DisplayColour::Black, m_colour, kTitleSize);
    }
}

void SdTitle::DrawTitleLines(const char* first, const char* second)
{
    BaseDisplay* surface = GetSurface();
    if (surface == nullptr) {
        return;
    }
    if (IsShown(first)) {
        surface->DrawTextUnderlined(m_first.x, m_first.y, first, DisplayColour::Black, m_colour, kTitleSize);
    }
    // A missing first line does not move the second one up.
    if (IsShown(second)) {
        surface->DrawTextUnderlined(m_second.x, m_second.y, second, DisplayColour::Black, m_colour,
                                    kTitleSize);
    }
}
