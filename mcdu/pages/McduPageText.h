#pragma once
// A screen-writer record filled in one expression.
#include "core/TextFunctions.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/McduPageRecords.h"

// The screen colours as the text records take them.
namespace McduColours {
inline constexpr int kGreen = McduScreenBlock::kGreen;
inline constexpr int kYellow = McduScreenBlock::kYellow;
inline constexpr int kRed = McduScreenBlock::kRed;
inline constexpr int kWhite = McduScreenBlock::kWhite;
inline constexpr int kCyan = McduScreenBlock::kCyan;
inline constexpr int kAmber = McduScreenBlock::kAmber;
inline constexpr int kMagenta = McduScreenBlock::kMagenta;
} // namespace McduColours

inline McduTextRecord McduText(const char* text, int colour, bool large, int row, int column,
                               bool label = false)
{
    McduTextRecord record{};
    BoundedCopy(record.text, text, static_cast<int>(sizeof record.text));
    record.colour = static_cast<std::uint8_t>(colour);
    record.large = large;
    record.row = row;
    record.column = column;
    record.label = label;
    return record;
}

// A label block of blank lines: labels and data lines of all six rows.
inline constexpr char kMcduBlankLines[12][25] = {
    "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ",
};
