/*
 * Helpers for C strings: bounded copying and formatting, editing in place, conversions, angle and
 * time formats, and tokenisers. Most angle formats share one path: Split breaks the absolute angle
 * into degrees, minutes and a fraction, WholeSeconds or Tenths reduces the fraction, and the sign
 * comes back through Hemisphere or a sign character. The tokenisers write terminators into the
 * caller's text and return pointers into it, so that text must be writable and outlive the fields.
 * FormatFixed alone returns a static buffer; the other formats write to the caller's.
 */
#include "core/TextFunctions.h"
#include "core/MathConstants.h"

#include "core/RevisionRegistry.h"
#include "platform/ProgramPaths.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-CORE-022 TextFunctions.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-CORE-022 TextFunctions.h $Revision: 1.1 $";

constexpr int kMaxText = 1024;

// An angle split into whole degrees, whole minutes and a remainder, from its
// absolute value in degrees.
struct SplitAngle
{
    int degrees;
    int minutes;
    double minuteFraction; // minutes - whole minutes, 0 <= f < 1
};

// Integer part of a value that fits an int; values far outside every angle
// and time the system formats are held at the limit.
double Whole(double value)
{
    // Only a NaN differs from itself. It must not reach the callers' casts to int, where its
    // result would be undefined.
    if (!(value == value))
        return 0.0;
    // 1e9 still fits a 32-bit int, whose largest value is 2147483647.
    if (value > 1e9)
        return 1e9;
    if (value < -1e9)
        return -1e9;
    return std::trunc(value);
}

// The whole part of a value and its remainder in sixtieths (hours and minutes, degrees and minutes).
void WholeAndSixtieths(double value, double& whole, double& sixtieths)
{
    // Truncation goes toward zero, so both parts carry the sign of the value: -1.5 gives -1 and
    // -30.
    whole = Whole(value);
    sixtieths = (value - whole) * 60.0;
}

SplitAngle Split(double absDegrees)
{
    if (!(absDegrees == absDegrees))
        absDegrees = 0.0;
    if (absDegrees > 1e9)
        absDegrees = 1e9;
    // For 10.53125 degrees: 10 whole degrees, 0.53125 * 60 = 31.875, so 31 minutes and a fraction
    // of 0.875.
    SplitAngle s;
    double d = std::floor(absDegrees);
    double m = (absDegrees - d) * 60.0;
    double wm = std::floor(m);
    s.degrees = static_cast<int>(d);
    s.minutes = static_cast<int>(wm);
    s.minuteFraction = m - wm;
    return s;
}

// Whole seconds of the split, rounded or truncated, with 60 carried into the
// minutes and 60 minutes into the degrees.
void WholeSeconds(const SplitAngle& s, bool round, int& degrees, int& minutes, int& seconds)
{
    double sec = s.minuteFraction * 60.0;
    // The fraction 0.875 is 52.5 seconds, giving 53 rounded and 52 truncated. The sum stays below
    // 60.5, so rounding reaches 60 at most and one subtraction is enough.
    seconds = static_cast<int>(round ? sec + 0.5 : sec);
    degrees = s.degrees;
    minutes = s.minutes;
    // Seconds must carry before minutes are tested: 10 degrees 59 minutes 59.6 seconds rounds to
    // 10:59:60, then 10:60:00, then 11:00:00.
    if (seconds >= 60) {
        seconds -= 60;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes -= 60;
        ++degrees;
    }
}

// Whole tenths of a minute (truncated); never 10.
int Tenths(const SplitAngle& s)
{
    int t = static_cast<int>(s.minuteFraction * 10.0);
    // Holds the digit to one character, since the MCDU fields have a fixed width.
    return t > 9 ? 9 : t;
}

char Hemisphere(double value, int kind)
{
    // Zero counts as north or east.
    if (kind == 0)
        return value >= 0 ? 'N' : 'S';
    if (kind == 1)
        return value >= 0 ? 'E' : 'W';
    return '?';
}

bool InMcduRange(double degrees)
{
    // A NaN fails both comparisons and so counts as out of range.
    return degrees >= -360.0 && degrees <= 360.0;
}

// Copies a result into a buffer the way the MCDU forms do: with 10 characters,
// zero-padded, and always terminated within the buffer.
void CopyPadded10(char* buffer, int size, const char* result)
{
    if (!buffer || size <= 0)
        return;
    // Ten characters and a terminator; bytes of a larger buffer beyond the eleventh are left as
    // they were.
    int n = size < 11 ? size : 11;
    std::memset(buffer, 0, static_cast<std::size_t>(n));
    for (int i = 0; i < n - 1 && result[i]; ++i)
        buffer[i] = result[i];
}

bool InSet(char c, const char* set)
{
    for (; *set; ++set)
        if (*set == c)
            return true;
    return false;
}

// strtok without its hidden state: the position lives with the caller.
char* NextToken(char*& position, const char* set)
{
    // Leading separators are skipped, so a run of them acts as one and no empty token arises:
    // "a,,b" split at commas gives "a", then "b", then null.
    char* p = position;
    while (*p && InSet(*p, set))
        ++p;
    if (!*p) {
        position = p;
        return nullptr;
    }
    char* start = p;
    while (*p && !InSet(*p, set))
        ++p;
    // At the end of the text the position stays on the terminator, so the next call finds nothing
    // and does not run past it.
    if (*p) {
        *p = '\0';
        ++p;
    }
    position = p;
    return start;
}

} // namespace

void TextFunctions::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "Text Functions ", {kSourceRevision, kHeaderRevision});
}

// ---- Bounded copy and formatting --------------------------------------------

char* BoundedCopy(char* destination, const char* source, int size)
{
    // Null pointers or a negative size give null with nothing written.
    if (!destination || !source || size < 0)
        return nullptr;
    if (size == 0)
        return destination;
    int i = 0;
    for (; i < size - 1 && source[i]; ++i)
        destination[i] = source[i];
    // The rest is zeroed up to size, so all size bytes are written even for a short text: "ab"
    // with size 6 writes two letters and four zeros. The destination must really have that many
    // bytes.
    for (; i < size; ++i)
        destination[i] = '\0';
    return destination;
}

void CopyTextN(char* destination, const char* source, int n, int capacity)
{
    if (!destination || !source || capacity <= 0)
        return;
    if (n < 0)
        n = 0;
    // n counts characters and capacity counts bytes with the terminator: "hello" with n 5 and
    // capacity 4 becomes "hel".
    int limit = n < capacity - 1 ? n : capacity - 1;
    int i = 0;
    for (; i < limit && source[i]; ++i)
        destination[i] = source[i];
    // A shorter source is zero-filled up to n, as a fixed field is.
    for (; i <= limit; ++i)
        destination[i] = '\0';
}

void CopyUpTo20(char* destination, const char* source, int capacity)
{
    CopyTextN(destination, source, 20, capacity);
}

int BoundedFormatV(char* buffer, int size, const char* format, va_list arguments)
{
    if (!buffer || size <= 0 || !format)
        return 0;
    // The whole buffer is cleared before formatting, so an argument that points into it would
    // print as empty.
    std::memset(buffer, 0, static_cast<std::size_t>(size));
    int n = std::vsnprintf(buffer, static_cast<std::size_t>(size), format, arguments);
    buffer[size - 1] = '\0';
    if (n < 0 || n > size)
        return -1;
    return n;
}

int BoundedFormat(char* buffer, int size, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    int n = BoundedFormatV(buffer, size, format, arguments);
    va_end(arguments);
    return n;
}

int BoundedFormatRaw(char* buffer, int capacity, int size, const char* format, ...)
{
    if (!buffer || capacity <= 0 || !format)
        return 0;
    if (size < 0)
        size = 0;
    // Here size leaves out the terminator while capacity includes it. With size 5 and capacity 4
    // the limit is 3, so "hello" leaves "hel" in the buffer and returns -1. Bytes after the
    // terminator are not cleared.
    int limit = size < capacity - 1 ? size : capacity - 1;
    va_list arguments;
    va_start(arguments, format);
    int n = std::vsnprintf(buffer, static_cast<std::size_t>(limit) + 1, format, arguments);
    va_end(arguments);
    if (n < 0)
        buffer[0] = '\0';
    if (n < 0 || n > limit)
        return -1;
    return n;
}

// ---- In-place editing --------------------------------------------------------

char* StripNewLine(char* text)
{
    if (!text)
        return text;
    // Cuts at the first line feed, so any text after it is lost too.
    if (char* nl = std::strchr(text, '\n'))
        *nl = '\0';
    return text;
}

void StripTrailingTab(char* text)
{
    if (!text || !*text)
        return;
    // The text is not empty here, so n - 1 is a valid index. One tab is removed, not a run.
    std::size_t n = std::strlen(text);
    if (text[n - 1] == '\t')
        text[n - 1] = '\0';
}

char* SkipLeadingSpaces(char* text)
{
    if (!text)
        return text;
    // Moves the pointer, not the text: the result points into the caller's string. Tabs are not
    // skipped.
    while (*text == ' ')
        ++text;
    return text;
}

const char* SkipLeadingSpaces(const char* text)
{
    // The cast only reaches the other overload, which reads the text without changing it.
    return SkipLeadingSpaces(const_cast<char*>(text));
}

void RemoveChar(char* text, char c)
{
    if (!text)
        return;
    // The write position never passes the read position, so the text can be compacted in place.
    char* out = text;
    for (char* in = text; *in; ++in)
        if (*in != c)
            *out++ = *in;
    *out = '\0';
}

char* RemoveSpaces(char* text)
{
    RemoveChar(text, ' ');
    return text;
}

void TrimTrailingSpaces(char* text)
{
    if (!text)
        return;
    // Testing n first ends the loop on a text made of blanks alone, which becomes empty.
    std::size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = '\0';
}

void CollapseRepeats(char* text, char c)
{
    if (!text)
        return;
    char* out = text;
    int kept = 0;
    for (char* in = text; *in && kept < kMaxText - 1; ++in) {
        // Compared with the last character kept, so three tabs in a row leave one. The test on out
        // keeps the first character from looking in front of the text.
        if (*in == c && out > text && out[-1] == c)
            continue;
        *out++ = *in;
        ++kept;
    }
    *out = '\0';
}

void CollapseTabs(char* text)
{
    CollapseRepeats(text, '\t');
}

void ReplaceChar(char* text, char from, char to)
{
    if (!text)
        return;
    for (; *text; ++text)
        if (*text == from)
            *text = to;
}

void ReplaceWithUnderscore(char* text, char c)
{
    ReplaceChar(text, c, '_');
}

void ReplaceAll(const char* source, char* destination, int size, const char* pattern, const char* replacement)
{
    if (!source || !destination || size <= 0)
        return;
    if (!replacement)
        replacement = "";
    // An empty pattern must skip the search loop: strstr would match it at once each time and p
    // would not move on.
    std::size_t patternLength = pattern ? std::strlen(pattern) : 0;
    std::size_t replacementLength = std::strlen(replacement);
    std::size_t capacity = static_cast<std::size_t>(size) - 1;
    std::size_t out = 0;
    // Appends as much as still fits, leaving one byte for the terminator. It uses memcpy, so
    // source and destination must not overlap.
    auto put = [&](const char* s, std::size_t n) {
        std::size_t room = capacity - out;
        if (n > room)
            n = room;
        std::memcpy(destination + out, s, n);
        out += n;
    };
    const char* p = source;
    if (patternLength > 0) {
        while (const char* hit = std::strstr(p, pattern)) {
            put(p, static_cast<std::size_t>(hit - p));
            put(replacement, replacementLength);
            // The search goes on in the source behind the match, so inserted text is not searched
            // again: replacing "-" by "+-" in "a--b" gives "a+-+-b".
            p = hit + patternLength;
        }
    }
    put(p, std::strlen(p));
    destination[out] = '\0';
}

void CompactLine(char* text)
{
    if (!text || !*text)
        return;
    RemoveSpaces(text);
    StripNewLine(text);
}

char* TruncateAtChar(char* text, char c)
{
    if (!text)
        return text;
    if (char* hit = std::strchr(text, c))
        *hit = '\0';
    return text;
}

char* TabsToSpaces(char* text)
{
    ReplaceChar(text, '\t', ' ');
    return text;
}

void RemoveSubstring(const char* source, char* destination, int size, const char* pattern)
{
    if (!source || !destination || size <= 0)
        return;
    // Only the first occurrence is removed.
    const char* hit = (pattern && *pattern) ? std::strstr(source, pattern) : nullptr;
    if (!hit) {
        BoundedCopy(destination, source, size);
        return;
    }
    std::size_t capacity = static_cast<std::size_t>(size) - 1;
    std::size_t head = static_cast<std::size_t>(hit - source);
    if (head > capacity)
        head = capacity;
    // memmove allows destination and source to be the same buffer. For "abXcd" without "X" the
    // head is "ab", and the tail "cd" moves down one place.
    std::memmove(destination, source, head);
    const char* tail = hit + std::strlen(pattern);
    std::size_t tailLength = std::strlen(tail);
    if (tailLength > capacity - head)
        tailLength = capacity - head;
    std::memmove(destination + head, tail, tailLength);
    destination[head + tailLength] = '\0';
}

void RemoveSpacesOutsideQuotes(char* text)
{
    // A text longer than 1024 characters is left unchanged.
    if (!text || std::strlen(text) > static_cast<std::size_t>(kMaxText))
        return;
    bool inside = false;
    char* out = text;
    for (char* in = text; *in; ++in) {
        // The quotes themselves are kept: a b "c d" e becomes ab"c d"e. After a quote that is not
        // closed, blanks stay up to the end.
        if (*in == '"')
            inside = !inside;
        else if (*in == ' ' && !inside)
            continue;
        *out++ = *in;
    }
    *out = '\0';
}

// ---- Tests and conversions ----------------------------------------------------

int GetMaxTextLength()
{
    return kMaxText;
}

bool IsEmptyText(const char* text)
{
    // Null gives false: it is no text, rather than an empty one.
    return text && !*text;
}

bool MatchIgnoringSpaces(const char* a, const char* b)
{
    if (!a || !b)
        return false;
    char ca[1000];
    char cb[1000];
    // Works on copies so that the callers' texts stay unchanged. The first 999 characters of each
    // text take part, blanks counted before they are removed.
    BoundedCopy(ca, a, sizeof(ca));
    BoundedCopy(cb, b, sizeof(cb));
    RemoveSpaces(ca);
    RemoveSpaces(cb);
    return std::strcmp(ca, cb) == 0;
}

bool ContainsAnyChar(const char* text, const char* set)
{
    if (!text || !set)
        return false;
    char bounded[kMaxText];
    BoundedCopy(bounded, set, sizeof(bounded));
    if (!*bounded)
        return false;
    return std::strpbrk(text, bounded) != nullptr;
}

int TextToKey(const char* text)
{
    if (!text)
        return 0;
    // Unsigned arithmetic: the sum wraps as a 32-bit value would.
    static const unsigned kWeights[4] = {16777216u, 65536u, 256u, 1u};
    // "ABCD" gives 65 * 16777216 + 66 * 65536 + 67 * 256 + 68 = 1094861636. Characters from the
    // fourth on all weigh 1, so their order does not affect the key.
    unsigned key = 0;
    for (int i = 0; text[i]; ++i) {
        // Going through signed char makes characters above 127 count as negative whether or not
        // plain char is signed.
        unsigned c = static_cast<unsigned>(static_cast<int>(static_cast<signed char>(text[i])));
        key += c * (i < 4 ? kWeights[i] : 1u);
    }
    return static_cast<int>(key);
}

int ParseHex(const char* text)
{
    if (!text)
        return 0;
    if (std::strlen(text) > 18)
        return -1;
    if (const char* x = std::strstr(text, "0x"))
        text = x + 2;
    unsigned value = 0;
    unsigned weight = 1;
    // Works from the last digit up: "0x1F" gives 15 + 1 * 16 = 31. After eight digits the 32-bit
    // weight has wrapped to 0, so higher digits are still checked but add nothing. No digits give
    // 0.
    for (int i = static_cast<int>(std::strlen(text)) - 1; i >= 0; --i) {
        char c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else
            return -1;
        value += digit * weight;
        weight *= 16u;
    }
    return static_cast<int>(value);
}

char BoolToChar(bool value)
{
    return value ? 'T' : 'F';
}

// ---- Formats --------------------------------------------------------------------

const char* FormatFixed(double value, int decimals)
{
    // Each call overwrites the former result, so a caller that needs two values at once must copy
    // the first.
    static char shared[64];
    static const char* const kFormats[6] = {"% 10.0f", "% 10.1f", "% 10.2f", "% 10.3f", "% 10.4f", "% 10.5f"};
    // A count outside 0 to 4 prints five decimals.
    const char* format = (decimals >= 0 && decimals <= 4) ? kFormats[decimals] : kFormats[5];
    BoundedFormat(shared, sizeof(shared), format, value);
    return shared;
}

void FormatHoursMinSec(char* buffer, int size, double seconds)
{
    if (!buffer)
        return;
    double h, minutesValue, m, s;
    // 3599.999999 seconds split into 0 hours, 59 minutes and 59.999999 seconds; the carry below
    // turns that into 1 hour, 0 minutes and 0 seconds. For a negative time all parts are negative,
    // so the carry subtracts.
    WholeAndSixtieths(seconds / 3600.0, h, minutesValue);
    WholeAndSixtieths(minutesValue, m, s);
    int hours = static_cast<int>(h);
    int minutes = static_cast<int>(m);
    // Seconds that would print as 60.00000 carry into the minutes.
    if (std::fabs(s) >= 59.999995) {
        s = 0.0;
        minutes += seconds < 0 ? -1 : 1;
        if (minutes == 60 || minutes == -60) {
            minutes = 0;
            hours += seconds < 0 ? -1 : 1;
        }
    }
    BoundedFormat(buffer, size, "% 5d:% 2d:% 2.5f", hours, minutes, s);
}

void FormatSignedDegMinSec(char* buffer, int size, double arcSeconds)
{
    if (!buffer)
        return;
    int d, m, s;
    // Truncates where the latitude and longitude forms round: 3661.9 gives "+001:01:01".
    WholeSeconds(Split(std::fabs(arcSeconds) / 3600.0), false, d, m, s);
    BoundedFormat(buffer, size, "%c%03d:%02d:%02d", arcSeconds >= 0 ? '+' : '-', d, m, s);
}

void FormatLatLonArcSeconds(char* buffer, int size, double arcSeconds, int kind)
{
    if (!buffer)
        return;
    int d, m, s;
    // Rounds with carry: -3599.6 with kind 1 gives "W001:00:00".
    WholeSeconds(Split(std::fabs(arcSeconds) / 3600.0), true, d, m, s);
    BoundedFormat(buffer, size, "%c%03d:%02d:%02d", Hemisphere(arcSeconds, kind), d, m, s);
}

void FormatArcSecondsByAxis(char* buffer, int size, double arcSeconds, int axis)
{
    // Axis 0 is formatted as a longitude, any other axis as a latitude.
    FormatLatLonArcSeconds(buffer, size, arcSeconds, axis == 0 ? 1 : 0);
}

char* FormatLatLonDegrees(char* buffer, int size, double degrees, int kind)
{
    if (!buffer)
        return buffer;
    int d, m, s;
    // Goes to arc seconds and back so that the digits match those of FormatLatLonArcSeconds for
    // the same angle.
    WholeSeconds(Split(std::fabs(degrees * 3600.0) / 3600.0), true, d, m, s);
    BoundedFormat(buffer, size, "%c%03d:%02d:%02d", Hemisphere(degrees, kind), d, m, s);
    return buffer;
}

void FormatLatLonRadians(char* buffer, int size, double radians, int kind)
{
    FormatLatLonDegrees(buffer, size, radians * MathConstants::kRadToDeg, kind);
}

void FormatDegMinDecimal(char* buffer, int size, double arcSeconds)
{
    if (!buffer)
        return;
    double d, minutes;
    WholeAndSixtieths(arcSeconds / 3600.0, d, minutes);
    int degrees = static_cast<int>(d);
    // Minutes that would print as 60.000 carry into the degrees.
    if (std::fabs(minutes) >= 59.9995) {
        minutes = 0.0;
        degrees += arcSeconds < 0 ? -1 : 1;
    }
    BoundedFormat(buffer, size, "%+4d:%05.3f", degrees, minutes);
}

// An MCDU angle field: the absolute angle split and formatted, padded to ten characters; empty when
// the angle is out of the MCDU range.
template <class Format> static void FormatMcduAngle(char* buffer, int size, double degrees, Format format)
{
    if (!buffer || size <= 0)
        return;
    // The limit of 360 also keeps the degrees to three digits, so that the result fits the
    // ten-character field.
    if (!InMcduRange(degrees)) {
        buffer[0] = '\0';
        return;
    }
    char result[32];
    format(result, static_cast<int>(sizeof(result)), Split(std::fabs(degrees)));
    CopyPadded10(buffer, size, result);
}

void FormatLatLonMcdu(char* buffer, int size, double degrees, int kind)
{
    FormatMcduAngle(buffer, size, degrees, [degrees, kind](char* result, int n, const SplitAngle& a) {
        // 10.53125 with kind 1 gives "01031.8E"; -45.5 with kind 0 gives "4530.0S". Any kind but 0
        // counts as longitude, so no '?' appears.
        BoundedFormat(result, n, kind == 0 ? "%02d%02d.%1d%c" : "%03d%02d.%1d%c", a.degrees, a.minutes,
                      Tenths(a), Hemisphere(degrees, kind == 0 ? 0 : 1));
    });
}

void FormatLatLonWholeDegrees(char* buffer, int size, double degrees, int kind)
{
    FormatMcduAngle(buffer, size, degrees, [degrees, kind](char* result, int n, const SplitAngle& a) {
        // Degrees are truncated, not rounded: 45.9 gives "45N".
        BoundedFormat(result, n, kind == 0 ? "%02d%c" : "%03d%c", a.degrees,
                      Hemisphere(degrees, kind == 0 ? 0 : 1));
    });
}

void FormatLatLonHemisphereFirst(char* buffer, int size, double degrees, bool latitude)
{
    FormatMcduAngle(buffer, size, degrees, [degrees, latitude](char* result, int n, const SplitAngle& a) {
        // The same digits with the letter in front: -10.53125 as a longitude gives "W01031.8".
        BoundedFormat(result, n, latitude ? "%c%02d%02d.%1d" : "%c%03d%02d.%1d",
                      Hemisphere(degrees, latitude ? 0 : 1), a.degrees, a.minutes, Tenths(a));
    });
}

void FormatUtcHoursMinutes(char* buffer, int size, std::time_t time)
{
    if (!buffer)
        return;
    std::tm utc;
    // gmtime_r gives null when the year does not fit its field; the placeholder is then written.
    if (gmtime_r(&time, &utc))
        BoundedFormat(buffer, size, "%02d:%02d", utc.tm_hour % 100, utc.tm_min % 100);
    else
        BoundedCopy(buffer, "xx:xx", size);
}

// ---- Tokenisers -------------------------------------------------------------------

int SplitFields(char* text, const char* delimiters, char** fields, int capacity)
{
    if (!text || !fields || capacity <= 0)
        return 0;
    // Only the first character of delimiters separates fields.
    char d = delimiters ? delimiters[0] : '\0';
    int count = 0;
    fields[count++] = text;
    if (!d)
        return count;
    // Unlike the tokenisers below, this keeps empty fields: "a,,b" gives "a", "" and "b". Once
    // capacity is reached, the last field holds the rest of the text with its delimiters.
    for (char* p = text; *p && count < capacity; ++p) {
        if (*p == d) {
            *p = '\0';
            fields[count++] = p + 1;
        }
    }
    return count;
}

int SplitFieldsN(char* text, const char* delimiters, char** fields, int n)
{
    if (n < 0)
        n = 0;
    // The array must have n + 1 places, one more than the number of separators to cut at.
    return SplitFields(text, delimiters, fields, n + 1);
}

int Tokenise(char* text, const char* set, char** tokens, int capacity)
{
    if (!text || !tokens || capacity <= 0)
        return 0;
    if (!set)
        set = "";
    char* position = text;
    int count = 0;
    // One place is held back for the closing null, so at most capacity - 1 tokens are stored.
    while (count < capacity - 1) {
        char* token = NextToken(position, set);
        if (!token)
            break;
        tokens[count++] = token;
    }
    tokens[count] = nullptr;
    // A text without tokens also returns 1, with a null first entry, so the caller must test
    // tokens[0] and not the count alone.
    if (count == 0) {
        if (capacity > 1)
            tokens[1] = nullptr;
        return 1;
    }
    return count;
}

int TokeniseN(char* text, const char* set, char** tokens, int n)
{
    if (!text || !tokens || n < 0)
        return 0;
    if (!set)
        set = "";
    char* position = text;
    int count = 0;
    char* token = NextToken(position, set);
    tokens[0] = token;
    while (token) {
        // One token beyond n is already stored by now: "a b c" split at blanks with n 2 returns 2
        // while tokens[2] points to "c". The array therefore needs n + 1 places.
        if (count == n)
            return n;
        ++count;
        token = NextToken(position, set);
        tokens[count] = token;
    }
    if (count == 0) {
        if (n >= 1)
            tokens[1] = nullptr;
        return 1;
    }
    return count;
}

// ---- File names --------------------------------------------------------------------

char* RemoveFileName(char* path)
{
    if (!path)
        return path;
    char* cut = std::strrchr(path, '\\');
    char* slash = std::strrchr(path, '/');
    // Both separators count and the later one wins. A path without either stays unchanged.
    if (!cut || (slash && slash > cut))
        cut = slash;
    if (cut)
        *cut = '\0';
    return path;
}

void GetProgramFolder(char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    BoundedCopy(buffer, ProgramFolder().c_str(), size);
}

void DropCarriageReturn(char* line)
{
    if (!line)
        return;
    const std::size_t n = std::strlen(line);
    // Only a CR directly before the closing line feed goes: "ab", CR, LF becomes "ab", LF. A CR
    // elsewhere stays.
    if (n >= 2 && line[n - 2] == '\r' && line[n - 1] == '\n') {
        line[n - 2] = '\n';
        line[n - 1] = '\0';
    }
}
