#pragma once
// Stand-in for the SD text item until the display items are built: it is
// placed like the item and keeps the last text it was given; it draws nothing.
#include "cockpit/DisplayItemRegistry.h"
#include "core/TextFunctions.h"

class SdText : public TextLineItem
{
public:
    static constexpr int kTextSize = 64;

    SdText() : TextLineItem("--", "--") {}
    void DrawString(const char* text, int flags, unsigned colour) override
    {
        BoundedCopy(m_text, text, kTextSize);
        m_flags = flags;
        m_colour = colour;
    }
    const char* GetLastText() const { return m_text; }
    int GetLastFlags() const { return m_flags; }
    unsigned GetLastColour() const { return m_colour; }

private:
    char m_text[kTextSize] = {};
    int m_flags = 0;
    unsigned m_colour = 0;
};
