#pragma once
// A screen-writer record filled in one expression.
#include "core/TextFunctions.h"
#include "mcdu/McduPageRecords.h"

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
