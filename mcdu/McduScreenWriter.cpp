// The screen writer of the base page: texts, titles, arrows, whole lines and
// entries with boxes or dashes, into the side's screen block.
#include "mcdu/CMcduBasePage.h"

#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstdio>
#include <cstring>

namespace {

// Writes characters and their attribute bytes into the cells of the side's screen block. Page rows
// go through SendText, which checks column and row before it touches a cell; the title row goes
// through WriteTitle. The entry functions first build the text in the caller's record, from the
// entered value, a default or a fill of boxes or dashes, and then pass it to SendText. Functions
// that write report failure by returning false, and the screen block must be set before any of
// them can succeed.
const char kWhere[] = "CMcduBasePage::SendText";
constexpr int kColumns = McduScreenBlock::kColumns;
constexpr int kMaxWidth = McduScreenBlock::kVisibleColumns;

// The length is bounded by the array, so a text that fills the record without a terminating zero
// is still measured correctly.
int TextLength(const McduTextRecord& record)
{
    return static_cast<int>(strnlen(record.text, sizeof record.text));
}

// Puts the text into the record, cut to the record's size.
void SetRecordText(McduTextRecord& record, const char* text)
{
    const std::size_t length = text ? strnlen(text, sizeof record.text) : 0;
    // Clearing the whole array removes the tail of a longer earlier text. The source must
    // therefore not lie inside record.text, or it would be wiped before the copy.
    std::memset(record.text, 0, sizeof record.text);
    if (length > 0) {
        std::memcpy(record.text, text, length);
    }
}

} // namespace

bool CMcduBasePage::CheckShared()
{
    if (ScreenBlock() == nullptr) {
        SetError(kWhere, "Shared Memory Not Yet Set");
        return false;
    }
    return true;
}

// Only the cells under the text change, so a shorter text leaves the end of a longer one standing.
// To blank cells, the text must contain spaces.
bool CMcduBasePage::SendText(const McduTextRecord& record)
{
    if (!CheckShared()) {
        return false;
    }
    const std::uint8_t attribute = static_cast<std::uint8_t>(record.colour + (record.large ? 2 : 0));
    const int length = TextLength(record);
    const int column = record.column;
    // The last column is kept for the terminator, hence >= here: a text may end at kColumns - 2 at
    // the furthest.
    if (column + length >= kColumns) {
        SetError(kWhere, "String too Far over to right");
        return false;
    }
    if (column < 0) {
        SetError(kWhere, "String starts past left side");
        return false;
    }
    if (record.row >= McduScreenBlock::kRows) {
        SetErrorValue(kWhere, "Invalid Row", record.row);
        return false;
    }
    if (record.row < 0) {
        SetErrorValue(kWhere, "Negative Row", record.row);
        return false;
    }
    McduScreenBlock& block = *ScreenBlock();
    McduCell* line = record.label ? block.labelLines[record.row] : block.dataLines[record.row];
    for (int i = 0; i < length; ++i) {
        line[column + i] = {record.text[i], attribute};
    }
    // Both lines of the row are terminated, whichever of them was written.
    block.dataLines[record.row][kColumns - 1].character = '\0';
    block.labelLines[record.row][kColumns - 1].character = '\0';
    return true;
}

// Uses the screen block without testing it, so callers run CheckShared first. With blank set the
// whole row is cleared before the text goes in; with terminate set the last cell ends the row,
// even if the text reached it.
bool CMcduBasePage::WriteTitle(int column, const McduTextRecord& record, std::uint8_t attribute, bool blank,
                               bool terminate)
{
    const int length = TextLength(record);
    // The caller's column is bounded here, so a text never runs past the title row.
    if (column < 0 || column + length > kColumns) {
        SetError(kWhere, "String too Far over to right");
        return false;
    }
    McduCell* title = ScreenBlock()->title;
    if (blank) {
        for (int c = 0; c < kColumns; ++c) {
            title[c] = {' ', attribute};
        }
    }
    for (int i = 0; i < length; ++i) {
        title[column + i] = {record.text[i], attribute};
    }
    if (terminate) {
        title[kColumns - 1].character = '\0';
    }
    return true;
}

bool CMcduBasePage::SendTitle(const McduTextRecord& record)
{
    if (!CheckShared()) {
        return false;
    }
    const int length = TextLength(record);
    // Centres the text around column 12: seven characters start at 12 - 3 = 9 and end at 15. From
    // 26 characters on the start is negative, and WriteTitle refuses it.
    return WriteTitle(12 - length / 2, record, static_cast<std::uint8_t>(record.colour | 1), true, true);
}

// The column comes from the argument; record.column is not used.
bool CMcduBasePage::SendTitleAt(int column, const McduTextRecord& record)
{
    if (!CheckShared()) {
        return false;
    }
    return WriteTitle(column, record, static_cast<std::uint8_t>(record.colour | 1), true, true);
}

// Adds to the title row without clearing it. It has to follow SendTitle or SendTitleAt, which
// blank the row and would remove the added text.
bool CMcduBasePage::SendTitleText(const McduTextRecord& record)
{
    if (!CheckShared()) {
        return false;
    }
    const std::uint8_t attribute = static_cast<std::uint8_t>((record.colour | 1) + (record.large ? 2 : 0));
    return WriteTitle(record.column, record, attribute, false, false);
}

bool CMcduBasePage::SendArrow(int kind, int colour)
{
    if (!CheckShared()) {
        return false;
    }
    if (kind != 0 && kind != 1) {
        return false;
    }
    // Column 23 belongs to the title row, so a later SendTitle or SendTitleAt erases the arrow;
    // send the title first.
    ScreenBlock()->title[23] = {kind == 0 ? '{' : '}', static_cast<std::uint8_t>(colour | 1)};
    return true;
}

bool CMcduBasePage::SendLine(int row, bool label, const char* text, int colour)
{
    McduTextRecord record{};
    SetRecordText(record, text);
    record.colour = static_cast<std::uint8_t>(colour);
    // Label lines are written small and data lines large.
    record.large = !label;
    record.row = row;
    record.column = 0;
    record.label = label;
    return SendText(record);
}

bool CMcduBasePage::SendLines(const char (&lines)[12][kLineSize], int colour)
{
    return SendLinesColoured(lines, colour, colour);
}

bool CMcduBasePage::SendLinesColoured(const char (&lines)[12][kLineSize], int labelColour, int dataColour)
{
    bool written = true;
    for (int r = 0; r < kRows; ++r) {
        // SendLine stands before "&& written" so that it runs even after a failure; one refused
        // line does not stop the others. Lines alternate label and data: row 2 takes lines[4] and
        // lines[5].
        written = SendLine(r, true, lines[2 * r], labelColour) && written;
        written = SendLine(r, false, lines[2 * r + 1], dataColour) && written;
    }
    return written;
}

// Dashes mark an optional entry and '@' a required one. The width is not checked here; callers
// must have limited it to 0..kMaxWidth.
void CMcduBasePage::FillEmptyEntry(McduTextRecord& record, int width) const
{
    std::memset(record.text, 0, sizeof record.text);
    std::memset(record.text, record.optional ? '-' : '@', static_cast<std::size_t>(width));
}

bool CMcduBasePage::ShowTextEntry(FmcTextEntry& entry, McduTextRecord& record, int width)
{
    // Checked before the fills, because a negative width would turn into a huge size in memset.
    if (width < 0 || width > kMaxWidth) {
        return false;
    }
    if (entry.entered) {
        std::memset(record.text, 0, sizeof record.text);
        std::memcpy(record.text, entry.text, strnlen(entry.text, static_cast<std::size_t>(width)));
        // An entry flagged as entered but holding no text is put back to not entered and marked as
        // changed, so the next call takes the empty-entry path.
        if (record.text[0] == '\0') {
            std::memset(record.text, '@', static_cast<std::size_t>(width));
            entry.changed = true;
            entry.entered = false;
        }
    } else {
        FillEmptyEntry(record, width);
    }
    return SendText(record);
}

bool CMcduBasePage::ShowIntEntry(const FmcIntEntry& entry, McduTextRecord& record, int width)
{
    if (width < 0 || width > kMaxWidth) {
        return false;
    }
    if (entry.entered) {
        static const char* const kFormats[] = {"%1d", "%2d", "%3d", "%4d", "%5d", "%6d"};
        // The width is a minimum, not a limit: with width 4, 42 becomes two spaces and "42", while
        // 12345 is written in full. Widths outside 1 to 6 use seven places.
        const char* format = (width >= 1 && width <= 6) ? kFormats[width - 1] : "%7d";
        std::memset(record.text, 0, sizeof record.text);
        std::snprintf(record.text, sizeof record.text, format, entry.value);
    } else {
        FillEmptyEntry(record, width);
    }
    return SendText(record);
}

bool CMcduBasePage::ShowEntryOrDefault(FmcTextEntry& entry, McduTextRecord& record, const char* defaultText)
{
    const char* fallback = defaultText ? defaultText : "";
    if (entry.entered) {
        SetRecordText(record, entry.text);
        // An entered but empty text falls back to the default and the entry is reset. The default
        // goes only into the record, never into the entry itself.
        if (record.text[0] == '\0' && std::strlen(fallback) < sizeof record.text) {
            SetRecordText(record, fallback);
            entry.changed = true;
            entry.entered = false;
        }
    } else {
        SetRecordText(record, fallback);
    }
    return SendText(record);
}
