#pragma once
// What the navigation-data readers share: one whole line of a data file at a time, the
// line-end and minus-sign handling of their fields, and the checks that every number
// read must pass before a record holds it.

#include <cstring>

class InputFileClass;
class KW_ErrorReport;

namespace navdata {

constexpr int kLineBufferSize = 1024;

// Extremes of a point on the earth's surface, m: a value beyond them is no real elevation.
constexpr double kMinElevationM = -1000.0;
constexpr double kMaxElevationM = 9000.0;

// The next line of the file, its first kLineBufferSize - 1 characters kept: the rest of a
// longer line is read and dropped, so it never becomes a line of its own. False at the end.
bool ReadDataLine(InputFileClass& file, char (&buffer)[kLineBufferSize]);

// The path of a look-up that reads its file at every request: true when it has 1 to
// maxLength characters, else false with "File Path seems too small" or "File Path seems
// too big" as the error text.
bool CheckLookUpPath(const char* path, int maxLength, KW_ErrorReport& errors);
// Opens the look-up's file, the path read with both separators; on failure the error text
// is the file's.
bool OpenLookUpFile(const char* path, InputFileClass& file, KW_ErrorReport& errors);

// Opens a table file, the path read with both separators (a folder beginning with ..\ lies
// beside the program's folder); on failure the error text is the file's.
bool OpenDataFile(const char* path, InputFileClass& file);

// Empties a reader's process-wide table: its slots zeroed, no record, not loaded.
template <typename Table> void UnloadTable(Table& table)
{
    std::memset(table.slots, 0, sizeof table.slots);
    table.count = 0;
    table.loaded = false;
}

// Whether the text, its blanks removed and at most limit characters of it kept, is the key
// (a text without blanks); a negative limit keeps every character. The text ends at its
// terminator or at the first of the stop characters.
bool EqualsIgnoringBlanks(const char* text, const char* key, int limit = -1, const char* stops = "");

// Cuts the text at its first carriage return or line feed.
void StripLineEnd(char* text);

// A blank before every "-" that follows a character other than a blank, so that a negative
// number written against the previous field becomes a field of its own; the result is cut
// to size - 1 characters.
void SeparateMinusSigns(char* line, int size);

// The field read as a decimal number, in the C locale; true when it is finite and within
// low..high (both included). On false the output is left as it was.
bool ReadNumberIn(const char* text, double low, double high, double* out);
bool ReadLatitude(const char* text, double* out);
// The field read as a whole decimal number (blanks around it allowed); true when nothing
// else follows it and it lies within low..high. On false the output is left as it was.
bool ReadWholeNumberIn(const char* text, long low, long high, long* out);
bool ReadLongitude(const char* text, double* out);

} // namespace navdata
