#pragma once
// One ECAM text line as its owner hands it to DisplayEcamLine: a text in which
// "..." separates a label from its value, flags and a colour type. 32 bytes,
// the layout the memo blocks of the record carry.
#include <cstdint>

struct EcamLineRecord
{
    static constexpr int kTextSize = 24;
    // Flags.
    static constexpr std::uint8_t kIndent = 0x01;    // the line starts one character cell in
    static constexpr std::uint8_t kUnderline = 0x02; // the first word is underlined
    static constexpr std::uint8_t kBox = 0x04;       // the rest of the line after the first word is boxed
    // Types: the colour pair of the text and its lines.
    static constexpr int kRed = 1;
    static constexpr int kAmber = 2;
    static constexpr int kCyan = 3; // cyan text, blue lines
    static constexpr int kGreen = 4;
    static constexpr int kWhite = 5;
    static constexpr int kMagenta = 6;

    char text[kTextSize] = {}; // NUL-terminated; at most 23 characters are drawn
    std::uint8_t flags = 0;
    std::int32_t type = 0;
};

static_assert(sizeof(EcamLineRecord) == 32, "an ECAM line record is 32 bytes");
