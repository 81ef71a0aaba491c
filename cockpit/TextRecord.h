#pragma once
// A text with its place, colours, size, rule line and box, drawn in one call
// by BaseDisplay::DrawTextRecord.
#include "cockpit/DisplayColours.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

struct TextRecord
{
    // Flags.
    static constexpr std::uint16_t kCentre = 0x0001;
    static constexpr std::uint16_t kRule = 0x0002;
    static constexpr std::uint16_t kBox = 0x0004;
    static constexpr std::uint16_t kSize266 = 0x0008;
    static constexpr std::uint16_t kSize213 = 0x0010;
    static constexpr std::uint16_t kSize160 = 0x0020;
    static constexpr std::uint16_t kSize200 = 0x1000; // Courier New

    int x = 0;
    int y = 0;
    const char* text = nullptr; // not owned
    gdi::ColorRef background = 0;
    gdi::ColorRef textColour = 0;
    std::uint16_t flags = 0;
    gdi::ColorRef lineColour = 0; // rule line and box
};

// A text at the point on a black ground; the line colour is that of the rule and box flags.
inline TextRecord TextOnBlack(gdi::Point at, const char* text, gdi::ColorRef textColour, std::uint16_t flags,
                              gdi::ColorRef lineColour = 0)
{
    return {.x = at.x,
            .y = at.y,
            .text = text,
            .background = DisplayColour::Black,
            .textColour = textColour,
            .flags = flags,
            .lineColour = lineColour};
}
