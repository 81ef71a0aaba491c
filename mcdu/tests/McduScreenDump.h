#pragma once
// Test helper: an MCDU screen block as 13 text lines in screen order (title,
// then label 1, line 1, ... label 6, line 6). Each line is the 24 visible
// characters, a '|', and one colour letter per cell: '.' for a cell that is not
// drawn (attribute 0), else g y r w c a m for green, yellow, red, white, cyan,
// amber and magenta, upper case when the large-font bit is set. Characters of
// cells that are not drawn show as blanks.

#include "core/record/McduScreenBlock.h"

#include <string>
#include <vector>

namespace mcdu_test {

inline char McduColourLetter(std::uint8_t attribute)
{
    if (attribute == 0) {
        return '.';
    }
    static const char kLetters[] = {'m', 'g', 'y', 'r', 'w', 'c', 'a', 'm'};
    const char letter = kLetters[(attribute & McduScreenBlock::kColourMask) >> 2];
    return (attribute & McduScreenBlock::kLargeBit) != 0 ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// The 24 visible characters of a line as drawn.
inline std::string McduLineText(const McduCell (&line)[McduScreenBlock::kColumns])
{
    std::string text;
    for (int c = 0; c < McduScreenBlock::kVisibleColumns; ++c) {
        const McduCell& cell = line[c];
        text += (cell.attribute != 0 && cell.character != '\0') ? cell.character : ' ';
    }
    return text;
}

inline std::string McduLineColours(const McduCell (&line)[McduScreenBlock::kColumns])
{
    std::string letters;
    for (int c = 0; c < McduScreenBlock::kVisibleColumns; ++c) {
        letters += McduColourLetter(line[c].attribute);
    }
    return letters;
}

inline std::string McduLineDump(const McduCell (&line)[McduScreenBlock::kColumns])
{
    return McduLineText(line) + "|" + McduLineColours(line);
}

inline std::vector<std::string> McduScreenLines(const McduScreenBlock& block)
{
    std::vector<std::string> lines;
    lines.push_back(McduLineDump(block.title));
    for (int r = 0; r < McduScreenBlock::kRows; ++r) {
        lines.push_back(McduLineDump(block.labelLines[r]));
        lines.push_back(McduLineDump(block.dataLines[r]));
    }
    return lines;
}

// The 13 lines joined by newlines, for whole-screen comparisons.
inline std::string McduScreenDump(const McduScreenBlock& block)
{
    std::string dump;
    for (const std::string& line : McduScreenLines(block)) {
        dump += line;
        dump += '\n';
    }
    return dump;
}

} // namespace mcdu_test
