#pragma once
// A value with its place, status, size, rule line, box and digit count, drawn
// in one call by BaseDisplay::DrawNumberRecord. The text colour comes from the
// status (0 green, 1 not shown, 2 amber, 3 red, 4 the colour already set).
#include "cockpit/DisplayColours.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

struct NumberRecord
{
    // Flags.
    static constexpr std::uint16_t kCentre = 0x0001;
    static constexpr std::uint16_t kRule = 0x0002;
    static constexpr std::uint16_t kBox = 0x0004;
    static constexpr std::uint16_t kSize266 = 0x0008;
    static constexpr std::uint16_t kSize213 = 0x0010;
    static constexpr std::uint16_t kSize160 = 0x0020;
    static constexpr std::uint16_t kSmallTenths = 0x0040;
    static constexpr std::uint16_t kOneDigitBoxed = 0x0100;
    static constexpr std::uint16_t kTwoDigitsBoxed = 0x0200;
    static constexpr std::uint16_t kThreeDigitsBoxed = 0x0400;
    static constexpr std::uint16_t kFourDigitsBoxed = 0x0800;
    static constexpr std::uint16_t kDigitField = 0x0F00;

    int x = 0;
    int y = 0;
    float value = 0.0f;
    int status = 0;
    gdi::ColorRef background = 0;
    std::uint16_t flags = 0;
    gdi::ColorRef lineColour = 0; // rule line and box
};

// A number at the point on a black ground; the line colour is that of the rule and box flags.
inline NumberRecord NumberOnBlack(gdi::Point at, float value, int status, std::uint16_t flags,
                                  gdi::ColorRef lineColour = 0)
{
    return {.x = at.x,
            .y = at.y,
            .value = value,
            .status = status,
            .background = DisplayColour::Black,
            .flags = flags,
            .lineColour = lineColour};
}
