/*
 * The integer readers share ReadLeadingInteger and the float reader builds on ReadLeadingDouble,
 * while the whole-text readers also check what follows the number. A result is written only on
 * success, so a refused text leaves the caller's value as it was.
 */
#include "core/CheckedNumbers.h"

#include "core/CLocaleScope.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

template <typename T> bool ReadLeadingInteger(const char* text, T& value)
{
    if (text == nullptr) {
        return false;
    }
    // strtoll sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier call would refuse a good number.
    errno = 0;
    const long long number = std::strtoll(text, nullptr, 10);
    if (errno == ERANGE || number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
        return false;
    }
    value = static_cast<T>(number);
    return true;
}

} // namespace

bool ReadLeadingInt(const char* text, int& value)
{
    return ReadLeadingInteger(text, value);
}

bool ReadLeadingShort(const char* text, short& value)
{
    return ReadLeadingInteger(text, value);
}

bool ReadLeadingLong(const char* text, long& value)
{
    return ReadLeadingInteger(text, value);
}

// Checks the form first, then converts from the sign on: "12 " passes, while "", "-", "+ 5" and
// "12a" are refused before any conversion.
bool ReadWholeInt(const char* text, int& value)
{
    if (text == nullptr) {
        return false;
    }
    const char* c = text;
    while (*c == ' ' || *c == '\t') {
        ++c;
    }
    const char* start = c;
    if (*c == '+' || *c == '-') {
        ++c;
    }
    if (*c < '0' || *c > '9') {
        return false;
    }
    while (*c >= '0' && *c <= '9') {
        ++c;
    }
    while (*c == ' ' || *c == '\t' || *c == '\r' || *c == '\n') {
        ++c;
    }
    if (*c != '\0') {
        return false;
    }
    return ReadLeadingInteger(start, value);
}

bool ReadLeadingDouble(const char* text, double& value)
{
    if (text == nullptr) {
        return false;
    }
    const double number = CLocaleScope::Atof(text);
    if (!std::isfinite(number)) {
        return false;
    }
    value = number;
    return true;
}

bool ReadLeadingFloat(const char* text, float& value)
{
    double number = 0.0;
    // The range is tested as a double because casting a value beyond the float range is undefined:
    // "1e39" is finite here but refused.
    if (!ReadLeadingDouble(text, number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

bool ReadWholeDouble(const char* text, double& value)
{
    if (text == nullptr) {
        return false;
    }
    // std::strtod follows the thread's locale; it is used here because Atof does not report where
    // the number ended.
    CLocaleScope cLocale;
    char* end = nullptr;
    const double number = std::strtod(text, &end);
    if (end == text) {
        return false;
    }
    while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n') {
        ++end;
    }
    if (*end != '\0' || !std::isfinite(number)) {
        return false;
    }
    value = number;
    return true;
}
