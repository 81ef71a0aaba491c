/*
 * Mends or refuses numbers read from input fields and logs each offending field once per checker.
 * The free functions decide on the value; RecordInputCheck wraps them and keeps a bit mask of
 * reported fields. Later bad values are still mended or refused, only without another log line.
 */
#include "core/RecordInputs.h"

#include "core/CLocaleScope.h"
#include "core/LogFileClass.h"

#include <cmath>
#include <limits>

bool IsFiniteWithin(double value, double low, double high)
{
    return std::isfinite(value) && value >= low && value <= high;
}

double LimitInput(double value, const InputRange& range)
{
    if (!std::isfinite(value)) {
        return range.fallback;
    }
    return value < range.low ? range.low : value > range.high ? range.high : value;
}

int TruncateToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // Both limits are exact in a double; the whole part of anything between them fits.
    constexpr double kLowest = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double kHighest = static_cast<double>(std::numeric_limits<int>::max());
    // The ends are settled before the cast, because converting a double beyond the int range is
    // undefined. 3e9 gives the largest int, and -2.7 reaches the cast and gives -2.
    if (value <= kLowest) {
        return std::numeric_limits<int>::min();
    }
    if (value >= kHighest) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

double RecordInputCheck::Limit(double value, const InputRange& range, const char* field, int bit)
{
    const double limited = LimitInput(value, range);
    // Not-a-number equals nothing, so a value replaced by the fallback is reported here too.
    if (!(limited == value)) {
        ReportOnce(field, value, std::isfinite(value) ? "limited to its range" : "ignored", bit);
    }
    return limited;
}

bool RecordInputCheck::Accept(double value, double low, double high, const char* field, int bit)
{
    if (IsFiniteWithin(value, low, high)) {
        return true;
    }
    ReportOnce(field, value, "refused", bit);
    return false;
}

bool RecordInputCheck::HasReported(int bit) const
{
    return bit >= 0 && bit < kMaxFields && (m_reported & (std::uint64_t{1} << bit)) != 0;
}

void RecordInputCheck::ReportOnce(const char* field, double value, const char* action, int bit)
{
    // The range test also keeps the shift below defined.
    if (bit < 0 || bit >= kMaxFields || HasReported(bit)) {
        return;
    }
    // Marked before the write, so a line that could not be written is not tried again.
    m_reported |= std::uint64_t{1} << bit;
    CLocaleScope cLocale;
    LogFileClass log;
    log.WriteFormatted("%s: input %s = %g %s", m_reader != nullptr ? m_reader : "",
                       field != nullptr ? field : "", value, action);
}
