/*
 * Typed text passes through here in stages: character tests tell what kind of entry it is, slash
 * splitting cuts it into parts, and the number readers turn a part into a value. Field splitting
 * works on a local copy, because Tokenise takes a writable text and the caller's is const. The
 * formatters go the other way, from metres or feet to a bounded text. The rounding functions and
 * FormatAltitudeAbove share TruncatedInt, so a value outside the int range becomes 0 instead of an
 * undefined conversion.
 */
#include "mcdu/McduTextFunctions.h"

#include "core/CheckedNumbers.h"
#include "core/TextFunctions.h"
#include "core/Units.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace McduTextFunctions {

namespace {

// A caller's buffer size as the bounded copies take it.
int CopySize(std::size_t size)
{
    // A plain cast of a larger size could turn negative, so it is capped first.
    return size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}

// The first 24 characters of the text.
void CopyScratchpadText(char (&local)[kScratchpadTextSize], const char* text)
{
    CopyTextN(local, text, kScratchpadTextSize - 1);
}

} // namespace

// ---- Character tests ----

bool IsEmpty(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

bool IsClr(const char* text)
{
    return text != nullptr && MatchIgnoringSpaces(text, "CLR");
}

bool StartsWithSlash(const char* text)
{
    return text != nullptr && text[0] == '/';
}

bool HasSlash(const char* text)
{
    return text != nullptr && std::strchr(text, '/') != nullptr;
}

bool HasMinus(const char* text)
{
    return text != nullptr && std::strchr(text, '-') != nullptr;
}

bool HasSingleSlash(const char* text)
{
    if (text == nullptr)
        return false;
    const char* slash = std::strchr(text, '/');
    return slash != nullptr && std::strchr(slash + 1, '/') == nullptr;
}

bool IsAllDigits(const char* text)
{
    return text != nullptr && std::strspn(text, "0123456789") == std::strlen(text);
}

bool IsWhollyOf(const char* text, const char* set)
{
    // The empty test is needed because both lengths are 0 for "", which would otherwise count as
    // wholly of the set.
    return text != nullptr && text[0] != '\0' && std::strspn(text, set) == std::strlen(text);
}

bool IsDecimalText(const char* text)
{
    // Only the characters are tested, not their order, so "1.2.3" and "." pass as well;
    // LeadingDecimal then reads the number they start with, or 0.0.
    return IsWhollyOf(text, ".0123456789");
}

bool IsOriginDestinationText(const char* text)
{
    return IsWhollyOf(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ/") && HasSingleSlash(text);
}

// ---- Numbers of texts ----

int ReadWholeNumber(const char* text)
{
    if (text == nullptr)
        return 0;
    // A run of 24 digits does not fit an int: it reads as the largest one, so
    // that the callers' range tests refuse it.
    const long long number = std::strtoll(text, nullptr, 10);
    if (number > INT_MAX)
        return INT_MAX;
    if (number < INT_MIN)
        return INT_MIN;
    return static_cast<int>(number);
}

double LeadingDecimal(const char* text)
{
    double value = 0.0;
    // The result is dropped, so a typed 0 and a text without a number look the same; callers that
    // must tell them apart test the text first or call ReadLeadingDouble themselves.
    ReadLeadingDouble(text, value);
    return value;
}

// ---- Slash splitting ----

int SplitTokens(char* text, const char* set, char** tokens, int capacity)
{
    const int count = Tokenise(text, set, tokens, capacity);
    // Reads the first entry whatever the count, so the capacity must be at least one.
    return tokens[0] ? count : 0;
}

int SplitSlashFields(char (&local)[kScratchpadTextSize], const char* text,
                     char* (&fields)[kSlashFieldCapacity])
{
    CopyScratchpadText(local, text);
    // The fields point into local, which must outlive them. 24 characters hold at most 12 fields,
    // as in "1/2/3" carried on, so the capacity of 16 is enough.
    return SplitTokens(local, "/", fields, kSlashFieldCapacity);
}

bool GetSlashPart(char* buffer, const char* text, std::size_t size, bool first)
{
    if (text == nullptr)
        return false;
    const char* slash = std::strchr(text, '/');
    if (slash == nullptr)
        return false;
    if (first)
        CopyTextN(buffer, text, static_cast<int>(slash - text), CopySize(size));
    else
        BoundedCopy(buffer, slash + 1, CopySize(size));
    return true;
}

int SplitAtSlash(const char* text, char* first, std::size_t firstSize, char* second, std::size_t secondSize)
{
    if (IsEmpty(text))
        return 0;
    char local[kScratchpadTextSize];
    CopyScratchpadText(local, text);
    const int length = static_cast<int>(std::strlen(local));
    char* slash = std::strchr(local, '/');
    if (slash == nullptr) {
        BoundedCopy(first, local, CopySize(firstSize));
        return 0;
    }
    // A leading slash is tested before a trailing one, so a lone "/" gives an empty second part
    // and returns 1.
    if (slash == local) {
        BoundedCopy(second, local + 1, CopySize(secondSize));
        return 1;
    }
    if (local[length - 1] == '/') {
        CopyTextN(first, local, length - 1, CopySize(firstSize));
        return 1;
    }
    CopyTextN(first, local, static_cast<int>(slash - local), CopySize(firstSize));
    BoundedCopy(second, slash + 1, CopySize(secondSize));
    return 2;
}

bool GetSlashFieldText(const char* text, char* buffer, std::size_t size, int index)
{
    if (IsEmpty(text) || buffer == nullptr || size == 0)
        return false;
    char local[kScratchpadTextSize];
    char* fields[kSlashFieldCapacity] = {};
    // Empty fields are skipped, so index 0 of "/250" is "250" and an index does not tell on which
    // side of the slash the field stood.
    if (index < 0 || index >= SplitSlashFields(local, text, fields))
        return false;
    BoundedCopy(buffer, fields[index], CopySize(size));
    return true;
}

bool GetSlashFieldDouble(const char* text, double& value, int index)
{
    if (IsEmpty(text))
        return false;
    char local[kScratchpadTextSize];
    char* fields[kSlashFieldCapacity] = {};
    if (index < 0 || index >= SplitSlashFields(local, text, fields))
        return false;
    return ReadLeadingDouble(fields[index], value);
}

void CopyIdent(char* destination, const char* source)
{
    BoundedCopy(destination, source, 10);
}

// ---- Truncation and rounding ----

int TruncatedInt(double value)
{
    // Casting a double that int cannot hold is undefined, so such values stop here. Both bounds
    // are themselves refused: 2147483647.0 gives 0.
    if (!std::isfinite(value) || value >= 2147483647.0 || value <= -2147483648.0)
        return 0;
    return static_cast<int>(value);
}

int RoundToFifty(double x)
{
    // The half is added before the division, so this rounds down except within 0.5 of the next
    // multiple: 1234 gives 24.69, then 24, then 1200, while 1249.6 gives 1250.
    return TruncatedInt((x + 0.5) / 50.0) * 50;
}

int RoundToMultiple(double x, double step)
{
    // A zero step has no multiple to round to: 0.
    if (step == 0.0)
        return 0;
    // The outer truncation matters for a fractional step: 7.3 with step 2.5 gives 3.12, then 3,
    // then 7.5, and returns 7.
    return TruncatedInt(TruncatedInt((x + 0.5) / step) * step);
}

// ---- Formats ----

void FormatFeet(char* buffer, std::size_t length, int feet)
{
    if (!buffer || length == 0)
        return;
    char text[6];
    int rest = feet < 0 ? 0 : feet;
    bool leading = true;
    int position = 0;
    for (int unit = 10000; unit >= 10; unit /= 10) {
        int digit = rest / unit;
        // Above 99999 feet the leading quotient exceeds 9; the limit keeps it one character, and
        // the remainder left over makes the following digits 9 too, so 123456 shows as "99990".
        digit = digit < 0 ? 0 : (digit > 9 ? 9 : digit);
        rest -= digit * unit;
        // Zeros turn blank only until the first other digit: 5000 gives " 5000", and 0 or a
        // negative value gives four blanks and the final "0".
        leading = leading && digit == 0;
        text[position++] = leading ? ' ' : static_cast<char>('0' + digit);
    }
    text[position++] = '0';
    text[position] = '\0';
    BoundedCopy(buffer, text, CopySize(length));
}

void FormatAltitudeAbove(char* buffer, std::size_t length, double altitude, double transition)
{
    if (!buffer || length == 0)
        return;
    // Rounded to the nearest foot before the hundreds are cut, so 9999.8 feet shows as FL100 here,
    // but as FL099 in FormatFlightLevel, which adds no half.
    const int feet = TruncatedInt(altitude * Units::kFeetPerMetreLegacy + 0.5);
    if (altitude > transition) {
        const std::size_t size = length < 7 ? length : 7; // at most six characters
        BoundedFormat(buffer, static_cast<int>(size), "FL%03d", feet / 100);
    } else {
        FormatFeet(buffer, length, feet);
    }
}

void FormatFlightLevel(char* buffer, std::size_t size, double altitude)
{
    const double hundreds = altitude * Units::kFeetPerMetreLegacy / 100.0;
    // An altitude that no flight level can show is limited to the int range.
    const int level = std::isfinite(hundreds)
                          ? static_cast<int>(std::clamp(hundreds, double(INT_MIN), double(INT_MAX)))
                          : 0;
    BoundedFormat(buffer, static_cast<int>(std::min<std::size_t>(size, INT_MAX)), "FL%03d", level);
}

} // namespace McduTextFunctions
