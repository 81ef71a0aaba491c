/*
 * Reads data files line by line into fixed buffers, opens them from normalised paths and turns
 * field texts into numbers that are checked against a range. A reader opens its file, calls
 * ReadDataLine until it returns false, and passes the fields on to the number checks; latitude and
 * longitude go through ReadNumberIn. Look-ups get their error text in the caller's report, while
 * OpenDataFile leaves it in the file object for the caller to fetch.
 */
#include "navdata/DataLine.h"

#include "core/CLocaleScope.h"
#include "core/InputFileClass.h"
#include "core/TextFunctions.h"
#include "platform/ProgramPaths.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace navdata {

namespace {

// A read filled the buffer when its last place holds the terminator, unless the line
// ended with its line feed just there (the carriage-return drop moves the terminator).
bool FilledBuffer(const char (&buffer)[kLineBufferSize])
{
    if (buffer[kLineBufferSize - 1] != '\0')
        return false;
    const std::size_t n = std::strlen(buffer);
    return n == 0 || buffer[n - 1] != '\n';
}

} // namespace

bool ReadDataLine(InputFileClass& file, char (&buffer)[kLineBufferSize])
{
    static_assert(kLineBufferSize <= InputFileClass::kTextSize);
    // A marker in the last place: only a read that fills the whole buffer overwrites it with the
    // terminator, which is what FilledBuffer tests.
    buffer[kLineBufferSize - 1] = 'x';
    if (!file.ReadFromInputFile(buffer))
        return false;
    if (!FilledBuffer(buffer))
        return true;
    char rest[kLineBufferSize];
    // The marker is set anew for each piece, or the terminator of the previous one would look like
    // another full read. If the file ends here, the kept first part still counts as a line.
    do {
        rest[kLineBufferSize - 1] = 'x';
        if (!file.ReadFromInputFile(rest))
            break;
    } while (FilledBuffer(rest));
    return true;
}

bool CheckLookUpPath(const char* path, int maxLength, KW_ErrorReport& errors)
{
    const std::size_t length = path ? std::strlen(path) : 0;
    if (length == 0) {
        errors.SetErrorText("File Path seems too small");
        return false;
    }
    if (length > static_cast<std::size_t>(maxLength)) {
        errors.SetErrorText("File Path seems too big");
        return false;
    }
    return true;
}

bool OpenLookUpFile(const char* path, InputFileClass& file, KW_ErrorReport& errors)
{
    // A name that no longer fits the file's name buffer would open another file.
    char fileName[InputFileClass::kTextSize];
    if (!NormalisePath(path, fileName, sizeof fileName)) {
        errors.SetErrorText("File Path seems too big");
        return false;
    }
    if (!file.Open(fileName)) {
        errors.CopyErrorText(file.GetErrorText());
        return false;
    }
    return true;
}

bool OpenDataFile(const char* path, InputFileClass& file)
{
    char fileName[1100];
    NormalisePath(path, fileName, sizeof fileName);
    return file.Open(fileName);
}

// With limit 2, "A BC" equals the key "AB", since comparing stops after two kept characters. A
// text longer than the key fails at the key's terminator, so the key is not read beyond its end.
bool EqualsIgnoringBlanks(const char* text, const char* key, int limit, const char* stops)
{
    if (!text || !key)
        return false;
    int kept = 0;
    for (; *text && kept != limit && !std::strchr(stops, *text); ++text) {
        if (*text == ' ')
            continue;
        if (*text != key[kept])
            return false;
        ++kept;
    }
    return key[kept] == '\0';
}

void StripLineEnd(char* text)
{
    for (char* p = text; *p; ++p)
        if (*p == '\r' || *p == '\n') {
            *p = '\0';
            return;
        }
}

void SeparateMinusSigns(char* line, int size)
{
    char out[2 * kLineBufferSize];
    int n = 0;
    // Each turn may write two characters, a blank and the sign, so two places are held back
    // besides the test to leave room for the terminator. "12-5" becomes "12 -5".
    for (int i = 0; line[i] && n < static_cast<int>(sizeof out) - 2; ++i) {
        if (line[i] == '-' && i > 0 && line[i - 1] != ' ')
            out[n++] = ' ';
        out[n++] = line[i];
    }
    out[n] = '\0';
    BoundedCopy(line, out, size);
}

bool ReadNumberIn(const char* text, double low, double high, double* out)
{
    const double value = CLocaleScope::Atof(text);
    // The finite test is needed because a NaN would pass both range comparisons.
    if (!std::isfinite(value) || value < low || value > high)
        return false;
    *out = value;
    return true;
}

bool ReadWholeNumberIn(const char* text, long low, long high, long* out)
{
    if (!text)
        return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old value would look like a
    // failure.
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || value < low || value > high)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return false;
    *out = value;
    return true;
}

bool ReadLatitude(const char* text, double* out)
{
    return ReadNumberIn(text, -90.0, 90.0, out);
}

bool ReadLongitude(const char* text, double* out)
{
    return ReadNumberIn(text, -180.0, 180.0, out);
}

} // namespace navdata
