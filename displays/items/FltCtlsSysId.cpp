/*
 * Draws up to three letters side by side, spaced by a character width measured at placement. The
 * draw methods take their codes as arguments and end in DrawLetter, which picks glyph and colour;
 * only DrawStored uses a letter kept by the setters. OnPlaced also computes the two mark
 * rectangles that DrawTwoMarked fills.
 */
#include "displays/items/FltCtlsSysId.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1156 FltCtlsSysId.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1156 FltCtlsSysId.h $Revision: 1.1 $";

} // namespace

FltCtlsSysId::FltCtlsSysId() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

void FltCtlsSysId::OnPlaced()
{
    m_box = GetRect();
    // The surface must be attached before placement: without it the width is 0 and all letters
    // would share one x position.
    m_charWidth = m_surface != nullptr ? m_surface->GetCharTextWidth(213, 'B') : 0;
    const int l = m_left, t = m_top, b = m_bottom, cw = m_charWidth;
    m_mark1 = {l - cw + ScaleLength(2), t - ScaleLength(5), l + cw / 2 - ScaleLength(5), b + ScaleLength(12)};
    m_mark2 = {l + cw - ScaleLength(2), t - ScaleLength(5), l + 2 * cw - ScaleLength(4), b + ScaleLength(12)};
}

void FltCtlsSysId::SetLetter(char c)
{
    m_letters[0] = c;
    // The code is the number of letters minus one, so a single letter gives 0 and three give 2.
    m_countCode = 0;
}

void FltCtlsSysId::SetTwoLetters(char a, char b)
{
    m_letters[0] = a;
    m_letters[1] = b;
    m_countCode = 1;
}

void FltCtlsSysId::SetThreeLetters(char a, char b, char c)
{
    m_letters[0] = a;
    m_letters[1] = b;
    m_letters[2] = c;
    m_countCode = 2;
}

void FltCtlsSysId::DrawLetter(int i, char code)
{
    if (m_surface == nullptr) {
        return;
    }
    const char* text = "X";
    gdi::ColorRef colour = DisplayColour::Amber;
    switch (code) {
    case 'B':
    case 'G':
    case 'Y':
        // Upper case sets green and then shares the glyph choice with lower case, which keeps the
        // amber set above.
        colour = DisplayColour::Green;
        [[fallthrough]];
    case 'b':
    case 'g':
    case 'y':
        text = code == 'B' || code == 'b' ? "B" : code == 'G' || code == 'g' ? "G" : "Y";
        break;
    default:
        break;
    }
    TextRecord record;
    record.x = m_left + i * m_charWidth;
    record.y = m_top;
    record.text = text;
    record.background = DisplayColour::Grey;
    record.textColour = colour;
    record.flags = TextRecord::kCentre | TextRecord::kSize213;
    m_surface->DrawTextRecord(record);
}

void FltCtlsSysId::DrawOne(char a)
{
    DrawLetter(0, a);
}

void FltCtlsSysId::DrawTwo(char a, char b)
{
    DrawLetter(0, a);
    DrawLetter(1, b);
}

void FltCtlsSysId::DrawThree(char a, char b, char c)
{
    DrawLetter(0, a);
    DrawLetter(1, b);
    DrawLetter(2, c);
}

void FltCtlsSysId::DrawTwoMarked(char a, char b, bool first, bool second)
{
    if (m_surface == nullptr) {
        return;
    }
    // A false flag means the mark is drawn. The marks are filled before the letters, which would
    // otherwise disappear under them.
    if (!first) {
        m_surface->FillRect(m_mark1, DisplayColour::Amber);
    }
    if (!second) {
        m_surface->FillRect(m_mark2, DisplayColour::Amber);
    }
    DrawTwo(a, b);
}

void FltCtlsSysId::DrawStored(bool normal)
{
    // Adding 32 turns an ASCII capital into its small letter, 'G' (71) into 'g' (103), which
    // DrawLetter shows in amber. This relies on the stored letter being upper case.
    DrawLetter(0, normal ? m_letters[0] : static_cast<char>(m_letters[0] + 32));
}
