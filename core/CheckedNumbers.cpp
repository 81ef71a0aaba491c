#include "core/CheckedNumbers.h"

#include "core/CLocaleScope.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

bool ReadLeadingInteger(const char* text, long long low, long long high, long long& value)
{
    if (text == nullptr) {
        return false;
    }
    errno = 0;
    const long long number = std::strtoll(text, nullptr, 10);
    if (errno == ERANGE || number < low || number > high) {
        return false;
    }
    value = number;
    return true;
}

} // namespace

bool ReadLeadingInt(const char* text, int& value)
{
    long long number = 0;
    if (!ReadLeadingInteger(text, INT_MIN, INT_MAX, number)) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

bool ReadLeadingShort(const char* text, short& value)
{
    long long number = 0;
    if (!ReadLeadingInteger(text, SHRT_MIN, SHRT_MAX, number)) {
        return false;
    }
    value = static_cast<short>(number);
    return true;
}

bool ReadLeadingLong(const char* text, long& value)
{
    long long number = 0;
    if (!ReadLeadingInteger(text, LONG_MIN, LONG_MAX, number)) {
        return false;
    }
    value = static_cast<long>(number);
    return true;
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
    if (!ReadLeadingDouble(text, number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return false;
    }
    value = static_cast<float>(number);
    return true;
}
