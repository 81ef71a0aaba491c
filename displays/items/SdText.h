#pragma once
// A text label of the system-display pages: up to 23 characters, large or
// small, left-aligned or centred, with an optional white underline along the
// item's bottom edge and an optional box around the text. The page places it
// once, sets its text and style and draws it in a colour on each draw;
// DrawString draws any other text at the same place.
// The ND pages' message line is one.
#include "cockpit/BaseDisplay.h"
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayItemRegistry.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/DisplayLine.h"
#include "cockpit/TextRecord.h"
#include "core/TextFunctions.h"

#include <cstdint>

class SdText : public TextLineItem
{
public:
    static constexpr int kTextSize = 24;
    // Style bytes: 0 large (else small), 1 centred, 2 underline, 3 box.
    using Style = std::uint8_t[4];

    SdText() : TextLineItem(kSourceRevision, kHeaderRevision) {}
    ~SdText() = default;

    void SetText(const char* text, const Style& style)
    {
        BoundedCopy(m_text, text != nullptr ? text : "", kTextSize);
        m_textFlags = style[0] != 0 ? TextRecord::kSize213 : TextRecord::kSize160;
        if (style[1] != 0) {
            m_textFlags |= TextRecord::kCentre;
        }
        if (style[3] != 0) {
            m_textFlags |= TextRecord::kBox;
        }
        m_underline = style[2] != 0;
    }

    // The item only keeps its rectangle up to date.
    void Draw() override { ComputeRect(); }

    void OnPlaced() override
    {
        gdi::Point left, bottom, right;
        GetLeftCentre(left);
        GetBottomCentre(bottom);
        GetRightCentre(right);
        m_underlineLine = {left.x, bottom.y, right.x, bottom.y};
        m_textPoint = {m_left, m_top};
    }

    // The text in the colour, then the underline in white when it is set.
    void Draw(gdi::ColorRef colour)
    {
        DrawTextWithFlags(m_text, m_textFlags, colour);
        if (m_underline && m_surface != nullptr) {
            m_surface->DrawLine(m_underlineLine, static_cast<unsigned>(m_lineWidth), DisplayColour::White);
        }
    }

    // Any text at the item's place with the given text flags; no underline.
    void DrawString(const char* text, int flags, gdi::ColorRef colour) override
    {
        BoundedCopy(m_lastString, text != nullptr ? text : "", kLastStringSize);
        m_lastFlags = flags;
        m_lastColour = colour;
        DrawTextWithFlags(text, static_cast<std::uint16_t>(flags), colour);
    }

    const char* GetText() const { return m_text; }
    std::uint16_t GetTextFlags() const { return m_textFlags; }
    bool IsUnderlined() const { return m_underline; }
    DisplayLine GetUnderline() const { return m_underlineLine; }
    gdi::Point GetTextPoint() const { return m_textPoint; }
    // The last DrawString, for the callers' checks.
    const char* GetLastText() const { return m_lastString; }
    int GetLastFlags() const { return m_lastFlags; }
    gdi::ColorRef GetLastColour() const { return m_lastColour; }

private:
    static constexpr const char* kSourceRevision =
        "%Z% KW-P-0001-03 KW-P-0001-03-1153 SdText.cpp $Revision: 1.1 $";
    static constexpr const char* kHeaderRevision =
        "%Z% KW-P-0001-03 KW-P-0001-03-1153 SdText.h $Revision: 1.1 $";
    static constexpr int kLastStringSize = 64;

    void DrawTextWithFlags(const char* text, std::uint16_t flags, gdi::ColorRef colour)
    {
        if (m_surface == nullptr || text == nullptr) {
            return;
        }
        m_surface->DrawTextRecord(TextOnBlack(m_textPoint, text, colour, flags, colour));
    }

    char m_text[kTextSize] = "NOT SET";
    std::uint16_t m_textFlags = 0;
    bool m_underline = false;
    DisplayLine m_underlineLine;
    gdi::Point m_textPoint;
    char m_lastString[kLastStringSize] = {};
    int m_lastFlags = 0;
    gdi::ColorRef m_lastColour = 0;
};
