/*
 * Writes text into the fixed-size lines of the record's options area for one selectable page.
 * WriteHeader comes first: it tells the caller whether this page is selected and which sub-page to
 * fill. The line writers all reach their buffer through Line, which uses the record pointer
 * directly, so they need a bound record; a WriteHeader result of 0 or more proves there is one.
 */
#include "systems/DataDisplay.h"

#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>

namespace {
// The sizeof operand is not evaluated, so the size of a line is taken without an OptionsArea
// object.
constexpr int kLineSize = sizeof OptionsArea::dataScreenLines[0];
}

void DataDisplay::Initialise(const DataDisplaySetUp& setUp)
{
    SetUp = setUp;
    // WriteHeader prints the title with %s, so it must end even when the caller filled the whole
    // array.
    SetUp.Title[sizeof SetUp.Title - 1] = '\0';
    SharedRecord = setUp.SharedRecord;
}

int DataDisplay::WriteHeader()
{
    if (SetUp.PageId == 0 || SharedRecord == nullptr)
        return -1;
    OptionsArea& o = SharedRecord->options;
    if (o.dataScreenPage != SetUp.PageId)
        return -1;
    // With LastSubPage 3, a sub-page of -1 becomes 3 and one of 4 becomes 0. The wrapped value is
    // stored back in the record.
    if (o.dataScreenSubPage < 0)
        o.dataScreenSubPage = static_cast<std::int16_t>(SetUp.LastSubPage);
    if (o.dataScreenSubPage > SetUp.LastSubPage)
        o.dataScreenSubPage = 0;
    BoundedFormat(HeaderText, sizeof HeaderText, "%s...%d", SetUp.Title,
                  static_cast<int>(o.dataScreenSubPage));
    WriteString(0, "%s", HeaderText);
    return o.dataScreenSubPage;
}

char* DataDisplay::Line(int line)
{
    return SharedRecord->options.dataScreenLines[ClampInt(0, line, kLastLine)];
}

void DataDisplay::WriteText(int line, const char* text)
{
    BoundedCopy(Line(line), text, kLineSize);
}

// The formatted writers clear the whole line first, so nothing of an older text
// stays behind the terminator.
void DataDisplay::WriteInt(int line, const char* format, int value)
{
    char* l = Line(line);
    std::memset(l, 0, kLineSize);
    BoundedFormat(l, kLineSize, format, value);
}

void DataDisplay::WriteDouble(int line, const char* format, double value)
{
    char* l = Line(line);
    std::memset(l, 0, kLineSize);
    BoundedFormat(l, kLineSize, format, value);
}

void DataDisplay::WriteString(int line, const char* format, const char* text)
{
    char* l = Line(line);
    std::memset(l, 0, kLineSize);
    BoundedFormat(l, kLineSize, format, text);
}

void DataDisplay::WriteFooter(const char* text)
{
    char* l = Line(kLastLine);
    std::memset(l, 0, kLineSize);
    BoundedFormat(l, kLineSize, text);
}

void DataDisplay::ClearLine(int line)
{
    // The line is filled with spaces here, not with zero bytes as in the formatted writers.
    BoundedCopy(Line(line), "                       ", kLineSize);
}

const char* DataDisplay::Value(const char* text)
{
    BoundedCopy(ValueText, text, sizeof ValueText);
    return ValueText;
}

const char* DataDisplay::OpenClosedText(bool flag)
{
    return Value(flag ? "OPEN" : "CLOSED");
}

const char* DataDisplay::LeftRightText(bool flag)
{
    return Value(flag ? "LEFT" : "RIGHT");
}

const char* DataDisplay::UpDownText(bool flag)
{
    return Value(flag ? "UP" : "DN");
}
