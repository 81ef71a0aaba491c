#pragma once
// Free functions on zero-terminated single-byte texts in caller-owned
// buffers: bounded copies and formats, in-place editing, tests and
// conversions, the latitude, longitude and time formats, the tokenisers and
// two file-name helpers. Nothing here allocates; most functions accept null
// pointers and then do nothing.
//
// Every function that writes into a caller's buffer is bounded by that
// buffer's size and always terminates inside it. Where the size is not an
// argument of its own, an overload for arrays takes it from the array.
#include <cstdarg>
#include <cstddef>
#include <ctime>

class TextFunctions
{
public:
    // Registers the library's revision strings once.
    static void RegisterVersion();
};

// ---- Bounded copy and formatting --------------------------------------------

// Copies at most size - 1 characters, zero-fills the rest of the destination
// up to size and always terminates; null pointers or a negative size return
// null, a size of 0 writes nothing.
char* BoundedCopy(char* destination, const char* source, int size);

// Copies at most n characters (and at most capacity - 1) and terminates.
void CopyTextN(char* destination, const char* source, int n, int capacity);
template <std::size_t N> void CopyTextN(char (&destination)[N], const char* source, int n)
{
    CopyTextN(destination, source, n, static_cast<int>(N));
}

// Copies until the source ends or 20 characters (at most capacity - 1) have
// been copied, and terminates.
void CopyUpTo20(char* destination, const char* source, int capacity);
template <std::size_t N> void CopyUpTo20(char (&destination)[N], const char* source)
{
    CopyUpTo20(destination, source, static_cast<int>(N));
}

// printf into a buffer of size characters: always terminated inside it (at
// most size - 1 characters remain). Returns the text's length when it had at
// most size characters, a negative number when it was longer; 0 for a null buffer.
int BoundedFormat(char* buffer, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int BoundedFormatV(char* buffer, int size, const char* format, va_list arguments);

// printf of at most size characters followed by a terminator, bounded by the
// buffer's capacity as well (at most capacity - 1 characters). Returns as
// BoundedFormat: negative when the text was cut; 0 for a null buffer.
int BoundedFormatRaw(char* buffer, int capacity, int size, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// ---- In-place editing --------------------------------------------------------

char* StripNewLine(char* text); // cuts at the first "\n"
// A line read from a file written on the desktop platform ends in "\r\n": makes it "\n".
void DropCarriageReturn(char* line);
void StripTrailingTab(char* text);   // removes one tab at the end
char* SkipLeadingSpaces(char* text); // first character that is not a blank
const char* SkipLeadingSpaces(const char* text);
char* RemoveSpaces(char* text);                 // removes every blank
void TrimTrailingSpaces(char* text);            // removes the blanks at the end
void CollapseTabs(char* text);                  // each run of tabs to one (at most 1023 kept)
void CollapseRepeats(char* text, char c);       // each run of c to one (at most 1023 kept)
void ReplaceWithUnderscore(char* text, char c); // every c to "_"
void ReplaceChar(char* text, char from, char to);
// The source with every occurrence of the pattern replaced, into the
// destination (bounded by its size); the source is left unchanged.
void ReplaceAll(const char* source, char* destination, int size, const char* pattern,
                const char* replacement);
template <std::size_t N>
void ReplaceAll(const char* source, char (&destination)[N], const char* pattern, const char* replacement)
{
    ReplaceAll(source, destination, static_cast<int>(N), pattern, replacement);
}
void CompactLine(char* text);             // removes every blank, then cuts at the first "\n"
char* TruncateAtChar(char* text, char c); // cuts at the first c
char* TabsToSpaces(char* text);           // every tab to a blank; null for null
void RemoveChar(char* text, char c);      // removes every c
// The source without the first occurrence of the pattern, into the
// destination (bounded by its size).
void RemoveSubstring(const char* source, char* destination, int size, const char* pattern);
template <std::size_t N> void RemoveSubstring(const char* source, char (&destination)[N], const char* pattern)
{
    RemoveSubstring(source, destination, static_cast<int>(N), pattern);
}
// Removes the blanks outside double quotes; texts over 1024 characters stay.
void RemoveSpacesOutsideQuotes(char* text);

// ---- Tests and conversions ----------------------------------------------------

int GetMaxTextLength(); // 1024
bool IsEmptyText(const char* text);
// Equal after removing all blanks from both (each at most 999 characters); case counts.
bool MatchIgnoringSpaces(const char* a, const char* b);
bool ContainsAnyChar(const char* text, const char* set);
// Sum of the characters, the first four weighted by 2^24, 2^16, 2^8 and 1.
int TextToKey(const char* text);
// Hexadecimal number after the first "0x"; -1 for a text of more than 18
// characters or any character that is not a hexadecimal digit; 0 for null.
int ParseHex(const char* text);
char BoolToChar(bool value); // 'T' or 'F'

// ---- Formats --------------------------------------------------------------------
// Kind 0 is a latitude (N/S), kind 1 a longitude (E/W). Seconds and minutes
// that round to 60 carry into the next field.

// "% 10.<d>f" with decimals 0 to 4 (any other value 5) into a buffer shared by all calls.
const char* FormatFixed(double value, int decimals);
// "% 5d:% 2d:% 2.5f" hours, minutes and seconds of a time in seconds.
void FormatHoursMinSec(char* buffer, int size, double seconds);
// "%c%03d:%02d:%02d" with "+" or "-", seconds truncated.
void FormatSignedDegMinSec(char* buffer, int size, double arcSeconds);
// "%c%03d:%02d:%02d" with the hemisphere letter, seconds rounded.
void FormatLatLonArcSeconds(char* buffer, int size, double arcSeconds, int kind);
// Axis 0 is a longitude, axis 1 a latitude.
void FormatArcSecondsByAxis(char* buffer, int size, double arcSeconds, int axis);
// As FormatLatLonArcSeconds from degrees; "?" as the letter for another kind.
char* FormatLatLonDegrees(char* buffer, int size, double degrees, int kind);
void FormatLatLonRadians(char* buffer, int size, double radians, int kind);
// "%+4d:%05.3f" signed degrees and minutes with three decimals.
void FormatDegMinDecimal(char* buffer, int size, double arcSeconds);
// "%02d%02d.%1d%c" (latitude) or "%03d%02d.%1d%c" (longitude), e.g. 5128.6N;
// empty outside -360..360.
void FormatLatLonMcdu(char* buffer, int size, double degrees, int kind);
// "%02d%c" or "%03d%c", e.g. 51N; empty outside -360..360.
void FormatLatLonWholeDegrees(char* buffer, int size, double degrees, int kind);
// "%c%02d%02d.%1d" or "%c%03d%02d.%1d", letter first, e.g. N5128.6; empty outside -360..360.
void FormatLatLonHemisphereFirst(char* buffer, int size, double degrees, bool latitude);
// "%02d:%02d" of the UTC hour and minute, "xx:xx" when the time cannot be converted.
void FormatUtcHoursMinutes(char* buffer, int size, std::time_t time);

template <std::size_t N> void FormatHoursMinSec(char (&b)[N], double s)
{
    FormatHoursMinSec(b, int(N), s);
}
template <std::size_t N> void FormatSignedDegMinSec(char (&b)[N], double a)
{
    FormatSignedDegMinSec(b, int(N), a);
}
template <std::size_t N> void FormatLatLonArcSeconds(char (&b)[N], double a, int kind)
{
    FormatLatLonArcSeconds(b, int(N), a, kind);
}
template <std::size_t N> void FormatArcSecondsByAxis(char (&b)[N], double a, int axis)
{
    FormatArcSecondsByAxis(b, int(N), a, axis);
}
template <std::size_t N> char* FormatLatLonDegrees(char (&b)[N], double d, int kind)
{
    return FormatLatLonDegrees(b, int(N), d, kind);
}
template <std::size_t N> void FormatLatLonRadians(char (&b)[N], double r, int kind)
{
    FormatLatLonRadians(b, int(N), r, kind);
}
template <std::size_t N> void FormatDegMinDecimal(char (&b)[N], double a)
{
    FormatDegMinDecimal(b, int(N), a);
}
template <std::size_t N> void FormatLatLonMcdu(char (&b)[N], double d, int kind)
{
    FormatLatLonMcdu(b, int(N), d, kind);
}
template <std::size_t N> void FormatLatLonWholeDegrees(char (&b)[N], double d, int kind)
{
    FormatLatLonWholeDegrees(b, int(N), d, kind);
}
template <std::size_t N> void FormatLatLonHemisphereFirst(char (&b)[N], double d, bool latitude)
{
    FormatLatLonHemisphereFirst(b, int(N), d, latitude);
}
template <std::size_t N> void FormatUtcHoursMinutes(char (&b)[N], std::time_t t)
{
    FormatUtcHoursMinutes(b, int(N), t);
}

// ---- Tokenisers -------------------------------------------------------------------
// Each writes terminators into the text it splits and fills the caller's
// array with pointers into it. They keep no state between calls.

// Splits at every occurrence of the delimiter text's first character, keeping
// empty fields, into at most capacity fields (the last holds the rest of the
// text). Returns the number of fields; an empty text gives one empty field.
int SplitFields(char* text, const char* delimiters, char** fields, int capacity);
template <std::size_t N> int SplitFields(char* text, const char* delimiters, char* (&fields)[N])
{
    return SplitFields(text, delimiters, fields, static_cast<int>(N));
}
// As SplitFields, splitting at most n times (at most n + 1 fields); the array
// holds n + 1 entries.
int SplitFieldsN(char* text, const char* delimiters, char** fields, int n);
template <std::size_t N> int SplitFieldsN(char* text, const char* delimiters, char* (&fields)[N], int n)
{
    return SplitFieldsN(text, delimiters, fields, n < int(N) - 1 ? n : int(N) - 1);
}

// Splits at runs of any characters of the set, skipping empty tokens; stores
// the tokens and a null after the last, at most capacity entries in all.
// Returns the number of tokens, except that a text with no token gives 1 (and
// two nulls); a null text gives 0.
int Tokenise(char* text, const char* set, char** tokens, int capacity);
template <std::size_t N> int Tokenise(char* text, const char* set, char* (&tokens)[N])
{
    return Tokenise(text, set, tokens, static_cast<int>(N));
}
// As Tokenise, stopping after the token at index n: with more than n tokens,
// tokens 0 to n are stored, n is returned and the rest of the text stays
// unsplit. The array holds n + 1 entries.
int TokeniseN(char* text, const char* set, char** tokens, int n);
template <std::size_t N> int TokeniseN(char* text, const char* set, char* (&tokens)[N], int n)
{
    return TokeniseN(text, set, tokens, n < int(N) - 1 ? n : int(N) - 1);
}

// ---- File names --------------------------------------------------------------------

// Cuts the path at its last separator ("\" or "/"); nothing when it has none.
char* RemoveFileName(char* path);
// The running program's folder (at most size - 1 characters), no trailing separator.
void GetProgramFolder(char* buffer, int size);
